// Keeps the page's files, so that after one visit the game starts with no network. Each version
// of the page has a store of its own, filled whole before this worker may take over; a page a
// player has open keeps the worker it started with, and so the files it started with: old and
// new files never mix. The release stamps the version (a digest of the page's files) below.
// Where service workers are not allowed (some game portals' frames), the page plays without one.
const VERSION = '@PAGE_VERSION@';
const PREFIX = 'pulpsling ' + self.registration.scope + ' ';  // two copies on one site keep apart
const STORE = PREFIX + VERSION;
const FILES = ['./', 'index.html', 'pulpsling.js', 'pulpsling.wasm', 'manifest.webmanifest', 'icon-192.png',
               'icon-512.png', 'icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  // Fetched anew, past the browser's own cache: the store holds this version's files, whole.
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
      Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== STORE).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page's address may carry a query (?renderer=...): the stored page is the same page.
  event.respondWith(caches.open(STORE)
                        .then((store) => store.match(event.request, {ignoreSearch: true}))
                        .then((stored) => stored || fetch(event.request)));
});
