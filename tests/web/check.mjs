// The browser release as a player meets it: the unpacked page served from 127.0.0.1 and played
// in Debian's Chromium, headless, through the DevTools protocol (puppeteer-core; no browser is
// downloaded).
//
//   node check.mjs --site DIR [--reference BUTTONS.rgb] [--screens DIR]
//   node check.mjs --site DIR --late-game SECONDS [--profile FILE] [--pad on] [--scales 1,2]
//   node check.mjs --site DIR --ends SECONDS
//   node check.mjs --site DIR --saves killed,no-locks,take-over,full,no-storage
//
// The check: only the page's three files are fetched; the title comes up with its five buttons
// pixel-identical to the desktop build's drawn in software, as the page draws (BUTTONS.rgb, from
// desktop_title.py); at rest the title draws nothing; a click on Yorl scores; SAVE then a reload
// keeps the points; EXPORT downloads the slot's twelve lines; a damaged file is refused by IMPORT
// with nothing changed, a sound one is taken; a second tab, or a browser whose storage cannot be
// read, plays without saving; QUIT leaves a line saying the tab can be closed; FULLSCREEN and F11
// take the page to the whole screen and back; a tab frozen for 20 s in the background earns, when
// it shows again, what it earns in front; the letters are sharp at every density; a phone's
// screen held either way keeps the picture's proportions; forced WebGL draws as software does; the
// loading says how far it has come; served from a sub-folder, or where service workers are
// refused, it plays; a swipe scrolls the shop and a tap buys; a pad plays; the page installs,
// plays offline after one visit, opens offline as an installed app in a window of its own (where
// FULLSCREEN and F11 work too) and takes a new version whole; the saves hold: the browser killed
// in the late game loses no announced point, tabs at an origin without Web Locks never delete or
// overwrite each other's saves, a waiting tab takes over when the saving one closes (its last
// save kept aside), a full storage prints no success line, and where storage is refused (site
// data blocked, a sandboxed frame) the page plays and says it cannot save; and the console holds
// no error.
// With --late-game it measures the late game (100 kids at full speed) for 10 s after SECONDS of
// play instead, and prints frames and points per second and the IndexedDB transactions that
// write each second (--scales keeps to those pixels a point of the 960 by 540 page). With --ends
// it plays the late game SECONDS and ends it each way a page ends (the browser killed or asked
// to end, the tab crashed, the last window closed), and prints the points announced against
// those the next start loaded.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import puppeteer from 'puppeteer-core';

import {checkBrowserLanguage} from './languages.mjs';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) {
  args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
if (!args.site) {
  throw new Error('usage: check.mjs --site DIR [--reference BUTTONS.rgb] [--screens DIR] ' +
                  '[--late-game SECONDS [--profile FILE] [--pad on] [--scales 1,2]] [--ends SECONDS]');
}

// Where things are in the 960 by 540 page, as on the desktop: the harnesses' one list of places
// (tests/e2e/places.json, copied beside this file).
const PLACES = JSON.parse(fs.readFileSync(new URL('./places.json', import.meta.url), 'utf8'));
const TITLE_BUTTONS = PLACES.TITLE_BUTTONS;
const [PLAY, , , TITLE_QUIT, FULLSCREEN] = TITLE_BUTTONS;
const [SAVE, SAVES, MENU, SHOP] = ['SAVE', 'SAVES', 'MENU', 'SHOP'].map(
    (name) => [960 - PLACES.TOP_ROW_FROM_RIGHT[name], PLACES.TOP_ROW_Y]);
const {HIRE_KID_ROW, MAIN_MENU, NEW_SAVE, EXPORT, IMPORT} = PLACES;
const YORL_ORANGE = [239, 137, 74];  // his shirt
const HUNDRED_KIDS = 'PULPSLING_SAVE_1\n0\n100\n6\n' + '0\n'.repeat(8);

class Failure extends Error {}
function check(condition, message) {
  if (!condition) {
    throw new Failure(message);
  }
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Until `holds` answers true, for at most ten seconds.
async function waitUntil(holds, what) {
  const deadline = Date.now() + 10000;
  while (!(await holds())) {
    check(Date.now() < deadline, what);
    await sleep(50);
  }
}

// --- A small PNG reader for the screenshots (8-bit RGB or RGBA, not interlaced) --------------
function readPng(png) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('ascii', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      check(body[8] === 8 && body[12] === 0 && (body[9] === 2 || body[9] === 6), 'unexpected PNG format');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; x++) {
      line.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    }
    previous = line;
  }
  return {width, height, rgb};
}

function crop(picture, x, y, w, h) {
  const out = Buffer.alloc(w * h * 3);
  for (let row = 0; row < h; row++) {
    picture.rgb.copy(out, row * w * 3, ((y + row) * picture.width + x) * 3, ((y + row) * picture.width + x + w) * 3);
  }
  return out;
}

function largestDifference(a, b) {
  let most = 0;
  for (let i = 0; i < a.length; i++) most = Math.max(most, Math.abs(a[i] - b[i]));
  return most;
}

function differingPixels(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 3) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++;
  }
  return n;
}

const PINK = Buffer.from([255, 224, 235]);  // the buttons' fill

// The runs of the buttons' fill along a line of the picture: [{from, to}] in its pixels.
function pinkRuns(picture, along, at, from, to) {
  const runs = [];
  let start = -1;
  for (let i = from; i <= to; i++) {
    const pixel = along === 'row' ? crop(picture, i, at, 1, 1) : crop(picture, at, i, 1, 1);
    const pink = i < to && pixel.equals(PINK);
    if (pink && start < 0) start = i;
    if (!pink && start >= 0) {
      if (i - start >= 4) runs.push({from: start, to: i - 1});
      start = -1;
    }
  }
  return runs;
}

// How soft the edges of the dark letters on a button's pink are: the mean length, in pixels, of
// the runs along each row of pixels between the two. About a pixel where the letters were
// rasterised for the pixels they land on; more where they were enlarged afterwards.
function meanEdgeWidth(rgb, width) {
  let runs = 0, inRuns = 0, ink = 255;
  for (let i = 1; i < rgb.length; i += 3) ink = Math.min(ink, rgb[i]);
  const low = ink + 0.2 * (224 - ink), high = 224 - 0.2 * (224 - ink);
  for (let row = 0; row < rgb.length / 3 / width; row++) {
    let run = 0;
    for (let x = 0; x < width; x++) {
      const green = rgb[(row * width + x) * 3 + 1];
      if (green > low && green < high) {
        run++;
      } else if (run > 0) {
        runs++;
        inRuns += run;
        run = 0;
      }
    }
  }
  return runs === 0 ? 0 : inRuns / runs;
}

// --- The page's server: the unpacked folder, as a static host serves it ----------------------
const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png'};
// The files the page may fetch: its own, and what makes it an installable app.
const PAGE_FILES = ['/', '/index.html', '/pulpsling.js', '/pulpsling.wasm', '/manifest.webmanifest', '/service-worker.js',
                    '/icon-192.png', '/icon-512.png', '/icon-maskable-512.png'];
function serve(folder, port = 0) {
  const requested = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requested.push(name);
    const file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);  // a folder's page
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    // Open to every origin, as a portal's host serves a game to a frame sandboxed without
    // same-origin (whose origin is opaque).
    response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                             'Content-Length': fs.statSync(file).size, 'Cache-Control': 'no-store',
                             'Access-Control-Allow-Origin': '*'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => resolve({server, requested, url: `http://127.0.0.1:${server.address().port}/`}));
  });
}

// --- A tab of the game ------------------------------------------------------------------------
// Counts the animation frames in which the page drew: the frames it presented.
// Also says which way the page draws (window.pulpslingDrewWith: 'webgl' or '2d').
function countPresentedFrames() {
  window.pulpslingPresented = 0;
  let drew = false;
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of ['drawArrays', 'drawElements', 'clear']) {
      const original = proto[name];
      proto[name] = function (...rest) {
        drew = true;
        window.pulpslingDrewWith = 'webgl';
        return original.apply(this, rest);
      };
    }
  }
  // SDL's software renderer presents through a 2D canvas instead.
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...rest) {
    drew = true;
    window.pulpslingDrewWith = '2d';
    return put.apply(this, rest);
  };
  const tick = () => {
    if (drew) {
      window.pulpslingPresented++;
      drew = false;
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  // The transactions that write to IndexedDB, counted as they complete.
  window.pulpslingStoreWrites = 0;
  if (window.IDBDatabase) {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
      const made = transaction.call(this, names, mode, ...rest);
      if (mode === 'readwrite') made.addEventListener('complete', () => window.pulpslingStoreWrites++);
      return made;
    };
  }
}

class Tab {
  constructor(browser, url, name, screens) {
    this.browser = browser;
    this.url = url;
    this.name = name;
    this.screens = screens;
    this.factor = 1;   // device pixels per CSS pixel
    this.lines = [];   // every console line: {type, text}
    this.errors = [];  // console errors and uncaught exceptions
    // In a page drawn through WebGL, a click right after a screenshot taken through DevTools
    // reaches the game at half its place (seen at 2 pixels a point; with the pointer moved there
    // first, and no screenshot between, it lands where it should): there each click points first,
    // as a player's hand does anyway.
    this.pointFirst = false;
  }

  async open(viewport = {width: 960, height: 540, hasTouch: true}) {
    return this.adopt(await this.browser.newPage(), viewport);
  }

  // A page the browser opened itself (an installed app's window), from its next load on.
  async adopt(page, viewport = {width: 960, height: 540, hasTouch: true}) {
    this.page = page;
    await this.page.setViewport(viewport);
    this.factor = viewport.deviceScaleFactor || 1;
    await this.page.evaluateOnNewDocument(countPresentedFrames);
    this.page.on('console', (message) => {
      // The page passes on a frame's lines in one message: a line each here.
      for (const text of message.text().split('\n')) this.lines.push({type: message.type(), text});
      if (message.type() === 'error') this.errors.push(message.text());
    });
    this.page.on('pageerror', (error) => this.errors.push(String(error)));
    return this;
  }

  texts() {
    return this.lines.map((line) => line.text);
  }

  async waitForLine(test, what, timeoutMs = 10000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const found = this.lines.find((line) => test(line.text));
      if (found) return found;
      check(Date.now() < deadline, `${this.name}: no line ${what}; the console held: ${JSON.stringify(this.texts())}`);
      await sleep(50);
    }
  }

  async picture() {
    return readPng(Buffer.from(await this.page.screenshot({type: 'png'})));
  }

  async shot(name) {
    if (this.screens) {
      await this.page.screenshot({path: path.join(this.screens, `${this.name}-${name}.png`)});
    }
  }

  // Loads the page and waits for the title: its buttons as the desktop draws them (with a
  // reference), or the splash gone and the title's dimmed preview up.
  async load(reference, reload = false) {
    const started = Date.now();
    if (reload) {
      await this.page.reload();
    } else {
      await this.page.goto(this.url + (process.env.PULPSLING_WEB_QUERY || ''));
    }
    const deadline = started + 20000;
    for (;;) {
      const picture = await this.picture();
      const corner = crop(picture, 5, 5, 1, 1);
      if (corner[0] < 170 && corner[0] > 0) {
        const buttons = TITLE_BUTTONS.map(([x, y]) => crop(picture, x - 136, y - 18, 272, 36));
        if (!reference || buttons.every((b, i) => differingPixels(b, reference[i]) === 0)) {
          return {ms: Date.now() - started, buttons};
        }
      }
      if (Date.now() > deadline) {
        await this.shot('no-title');
        if (reference) {
          const buttons = TITLE_BUTTONS.map(([x, y]) => crop(picture, x - 136, y - 18, 272, 36));
          const counts = buttons.map((b, i) => `${differingPixels(b, reference[i])} pixels by up to ` +
                                                   `${largestDifference(b, reference[i])} levels`);
          throw new Failure(`${this.name}: the title's buttons differ from the desktop build's: ${counts.join(', ')}`);
        }
        throw new Failure(`${this.name}: the title did not come up`);
      }
      await sleep(50);
    }
  }

  async click([x, y]) {
    if (this.pointFirst) {
      await this.page.mouse.move(x, y);
      await sleep(300);
    }
    await this.page.mouse.click(x, y);
  }

  // Until the play screen shows: the SHOP button's fill at the top right.
  async waitForPlay() {
    const deadline = Date.now() + 10000;
    for (;;) {
      const pixel = crop(await this.picture(), 850 * this.factor, 20 * this.factor, 1, 1);
      if (pixel.equals(PINK)) return;
      check(Date.now() < deadline, `${this.name}: the play screen did not come up`);
      await sleep(50);
    }
  }

  async presented() {
    return this.page.evaluate(() => window.pulpslingPresented);
  }

  // Until a whole second passes with no frame presented (the title's backdrop eases into place
  // after its buttons are final, and on a busy machine that can take a while). Returns the wait.
  async waitForStill(limitMs = 20000) {
    const started = Date.now();
    let count = await this.presented(), since = Date.now();
    while (Date.now() - since < 1000) {
      check(Date.now() - started < limitMs, `${this.name}: the page kept drawing for ${limitMs} ms`);
      await sleep(100);
      const now = await this.presented();
      if (now !== count) {
        count = now;
        since = Date.now();
      }
    }
    return since - started;
  }

  async findYorl() {
    const picture = await this.picture();
    const xs = [], ys = [];
    for (let y = 90; y < 540; y += 2) {
      for (let x = 0; x < 960; x += 2) {
        const i = (y * 960 + x) * 3;
        if (picture.rgb[i] === YORL_ORANGE[0] && picture.rgb[i + 1] === YORL_ORANGE[1] && picture.rgb[i + 2] === YORL_ORANGE[2]) {
          xs.push(x);
          ys.push(y);
        }
      }
    }
    if (xs.length < 20) return null;
    xs.sort((a, b) => a - b);
    ys.sort((a, b) => a - b);
    return [xs[xs.length >> 1], ys[ys.length >> 1]];
  }

  async tap([x, y]) {
    await this.page.touchscreen.tap(x, y);
  }

  // Throws at Yorl (clicks, or taps with `touch`) until a tomato lands and he munches it.
  async scoreAPoint(touch = false) {
    for (let throwAt = 0; throwAt < 12; throwAt++) {
      const yorl = await this.findYorl();
      check(yorl !== null, `${this.name}: Yorl is not on the play field`);
      const before = this.lines.length;
      await (touch ? this.tap(yorl) : this.click(yorl));
      const deadline = Date.now() + 3000;
      while (Date.now() < deadline) {
        if (this.lines.slice(before).some((line) => line.text.startsWith('Tomato Points: '))) return;
        await sleep(50);
      }
    }
    throw new Failure(`${this.name}: no point after 12 throws at Yorl`);
  }

  lastPoints() {
    const points = this.texts().filter((t) => t.startsWith('Tomato Points: '));
    return points.length ? Number(points[points.length - 1].slice('Tomato Points: '.length)) : 0;
  }

  // IMPORT with `file` picked in the page's file chooser. On a busy machine the chooser may not
  // answer a press (or the panel may open a moment after it): IMPORT is pressed again until it
  // does.
  async importFile(file) {
    for (let attempt = 1; ; attempt++) {
      try {
        const [chooser] = await Promise.all([this.page.waitForFileChooser({timeout: 5000}), this.click(IMPORT)]);
        await chooser.accept([file]);
        return;
      } catch (error) {
        check(attempt < 4, `${this.name}: IMPORT opened no file chooser: ${error}`);
        await sleep(300);
      }
    }
  }

  // From the title into play, with `text` imported into slot 1 as the file `file`.
  async playImported(file, text) {
    await this.click(PLAY);
    await this.waitForPlay();
    await this.click(SAVES);
    fs.writeFileSync(file, text);
    await sleep(300);
    await this.importFile(file);
    const name = path.basename(file);
    await this.waitForLine((t) => t === `Imported ${name} into slot 1.`, `taking ${name}`);
  }
}

async function exportSave(tab, downloads, name) {
  const target = path.join(downloads, name);
  fs.rmSync(target, {force: true});
  await tab.click(EXPORT);
  const deadline = Date.now() + 10000;
  while (!fs.existsSync(target)) {
    check(Date.now() < deadline, `${tab.name}: EXPORT downloaded no ${name}: ${fs.readdirSync(downloads)}`);
    await sleep(100);
  }
  await sleep(200);  // the browser renames the finished download into place
  return fs.readFileSync(target, 'utf8');
}

function saveValues(text) {
  const lines = text.split('\n');
  check(lines.length === 13 && lines[12] === '', `a save has twelve lines: ${JSON.stringify(text)}`);
  check(lines[0] === 'PULPSLING_SAVE_1', `bad header: ${JSON.stringify(text)}`);
  return lines.slice(1, 12).map(Number);
}

async function launch(profile, extraArgs = []) {
  return puppeteer.launch({
    executablePath: process.env.PULPSLING_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    pipe: true,  // the browser's PWA domain, which installs the page as an app, answers only here
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required', '--window-size=960,540', ...extraArgs],
  });
}

async function checkRelease(site, reference, screens, work) {
  const {server, requested, url} = await serve(site);
  const browser = await launch(path.join(work, 'profile'));
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  try {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    const tab = await new Tab(browser, url, 'web', screens).open();

    // 1. The title, its buttons, and rest.
    const title = await tab.load(reference);
    console.log(`check-web: page load to the title in ${title.ms} ms` +
                (reference ? '; its five buttons are pixel-identical to the desktop build\'s' : ''));
    check(['/', '/pulpsling.js', '/pulpsling.wasm'].every((file) => requested.includes(file)) &&
          requested.every((file) => PAGE_FILES.includes(file)),
          `the page fetches its own files and nothing else: ${requested}`);
    const settled = await tab.waitForStill();
    const before = await tab.presented();
    await sleep(3000);
    const atRest = (await tab.presented()) - before;
    console.log(`check-web: the title came to rest ${settled} ms after its buttons showed; ` +
                `then presented ${atRest} frames in 3 s`);
    check(atRest === 0, `the title at rest draws nothing: ${atRest} frames in 3 s`);
    await tab.shot('title');

    // 2. A point, SAVE, and a reload that keeps it.
    await tab.click(PLAY);
    await sleep(1000);
    await tab.scoreAPoint();
    await tab.click(SAVE);
    await tab.waitForLine((t) => t === 'Saved slot 1!', '"Saved slot 1!"');
    const saved = tab.lastPoints();
    check(saved >= 1, `points before the reload: ${saved}`);
    await tab.shot('play');
    await sleep(1500);
    tab.lines.length = 0;
    await tab.load(reference, true);
    const loaded = await tab.waitForLine((t) => t.startsWith('Save loaded! Points: '), '"Save loaded! ..."');
    const loadedPoints = Number(loaded.text.match(/Points: (\d+)/)[1]);
    check(loadedPoints >= saved, `the reload keeps the points: saved ${saved}, loaded ${loadedPoints}`);
    console.log(`check-web: SAVE then a reload kept the points (${loadedPoints})`);

    // 3. A tap scores as a click does; EXPORT, IMPORT of a damaged file (refused), IMPORT of a
    // sound one.
    await tab.click(PLAY);
    await sleep(500);
    await tab.scoreAPoint(true);
    await sleep(1500);  // a second tomato from the same tap would have landed by now
    check(tab.lastPoints() === loadedPoints + 1, `a tap throws one tomato: ${loadedPoints} then ${tab.lastPoints()}`);
    console.log('check-web: a tap on Yorl scores');
    // That point was saved as scoring saves (no SAVE): in the browser's storage within about a
    // second, where another tab reads it.
    const peek = await new Tab(browser, url, 'peek', screens).open();
    await peek.load(reference);
    await peek.waitForLine((t) => t.startsWith('Save loaded! Points: '), '"Save loaded! ..."');
    check(peek.texts().includes(`Save loaded! Points: ${loadedPoints + 1}, helpers: 0, speed upgrades: 0`),
          `a point scored is in the browser's storage within about two seconds: ${peek.texts()}`);
    await peek.page.close();
    console.log('check-web: a point scored reached the browser\'s storage within about a second');
    await tab.click(SAVES);
    await sleep(300);
    await tab.shot('saves-panel');
    // The panel keeps the desktop's top, half the height less 142, and grows downward by the row
    // of EXPORT and IMPORT.
    const framed = await tab.picture();
    const FRAME = Buffer.from([240, 125, 155]);
    check(crop(framed, 480, 128, 1, 1).equals(FRAME) && !crop(framed, 480, 127, 1, 1).equals(FRAME) &&
          crop(framed, 480, 461, 1, 1).equals(FRAME),
          `the saves panel's edges stand at y 128 and 461: ${[127, 128, 461].map((y) => [...crop(framed, 480, y, 1, 1)])}`);
    console.log("check-web: the saves panel stands at the desktop's top and grows downward");
    const exported = await exportSave(tab, downloads, 'save.dat');
    const values = saveValues(exported);
    check(values[0] >= loadedPoints, `the exported save holds the points: ${values}`);
    await tab.waitForLine((t) => t === 'Exported slot 1 as save.dat', '"Exported slot 1 as save.dat"');
    console.log(`check-web: EXPORT downloaded the slot's twelve lines (${values[0]} points)`);

    const damaged = path.join(work, 'damaged.dat');
    fs.writeFileSync(damaged, 'PULPSLING_SAVE_1\n12\nlots\n');
    await tab.importFile(damaged);
    await tab.waitForLine((t) => t === 'Import refused: damaged.dat is not a whole save file; nothing was changed.',
                          'refusing the damaged file');
    await sleep(300);
    await tab.shot('import-refused');
    await tab.click(SAVES);  // the panel stays open after a refusal: close it, open it again
    await sleep(200);
    await tab.click(SAVES);
    await sleep(200);
    const after = await exportSave(tab, downloads, 'save.dat');
    check(saveValues(after)[0] >= values[0] && saveValues(after)[1] === values[1],
          `the refused file changed nothing: ${exported} then ${after}`);
    console.log('check-web: IMPORT refused the damaged file and changed nothing');

    const good = path.join(work, 'good.dat');
    fs.writeFileSync(good, 'PULPSLING_SAVE_1\n4242\n0\n2\n' + '0\n'.repeat(8));
    await tab.importFile(good);
    await tab.waitForLine((t) => t === 'Imported good.dat into slot 1.', 'taking the sound file');
    await tab.waitForLine((t) => t === 'Save loaded! Points: 4242, helpers: 0, speed upgrades: 2', 'the imported save');

    // 4. A second tab plays without saving.
    const second = await new Tab(browser, url, 'second-tab', screens).open();
    await second.load(reference);
    await second.waitForLine((t) => t === 'Progress is not being saved: the game is already open in another tab',
                             'saying the second tab does not save');
    await second.page.close();
    console.log('check-web: a second tab says it is not saving');

    // A browser whose storage opens but cannot be read (broken): the game plays but saves
    // nothing, rather than write over what it could not read.
    const blocked = new Tab(browser, url, 'storage-unreadable', screens);
    await blocked.open();
    await blocked.page.evaluateOnNewDocument(() => {
      IDBObjectStore.prototype.getAll = () => { throw new DOMException('broken', 'UnknownError'); };
    });
    await blocked.load(null);
    await blocked.waitForLine((t) => t === 'Progress is not being saved: the saves this browser keeps could not be read',
                              'saying the storage could not be read');
    await blocked.page.close();
    console.log('check-web: with the browser\'s storage unreadable the game says it is not saving');

    // 5. Back to the title, its QUIT, and what the canvas says then.
    await tab.click(MENU);
    await sleep(300);
    await tab.click(MAIN_MENU);
    await sleep(500);
    await tab.click(TITLE_QUIT);
    await sleep(1000);
    await tab.shot('quit');
    const picture = await tab.picture();
    let red = 0;
    for (let i = 0; i < picture.rgb.length; i += 3) {
      if (picture.rgb[i] > 150 && picture.rgb[i] - picture.rgb[i + 1] > 80) red++;  // the lines' red ink
    }
    check(red > 200 && crop(picture, 5, 5, 1, 1).equals(Buffer.from([255, 255, 255])),
          `after QUIT the canvas says the tab can be closed (${red} text pixels)`);
    const reloaded = await new Tab(browser, url, 'after-quit', screens).open();
    await reloaded.load(reference);
    await reloaded.waitForLine((t) => /^Save loaded! Points: (\d+)/.test(t) && Number(t.match(/Points: (\d+)/)[1]) >= 4242,
                               'the imported points after QUIT');
    console.log('check-web: QUIT saved and left a line on the canvas; the imported save loads again');

    // 6. FULLSCREEN and F11 use the browser's fullscreen.
    await fullscreenAndBack(reloaded, 'in the page');
    console.log('check-web: FULLSCREEN and F11 take the page to the whole screen and back');

    // 7. A tab behind another gets no frames at all (frozen here, as a browser may treat a tab
    // in the background): when it shows again, the kids have earned what they earn in front.
    // The tabs before close first, so that this one holds the saves.
    await tab.page.close();
    await reloaded.page.close();
    const behind = await new Tab(browser, url, 'background', screens).open();
    await behind.load(reference);
    await behind.playImported(path.join(work, 'kids.dat'), HUNDRED_KIDS);
    await behind.waitForLine((t) => t.startsWith('Tomato Points: '), 'the kids scoring', 15000);
    await sleep(5000);  // every kid throwing at its pace
    const shownFrom = [Date.now(), behind.lastPoints()];
    await sleep(10000);
    const shownRate = (behind.lastPoints() - shownFrom[1]) / ((Date.now() - shownFrom[0]) / 1000);
    const lifecycle = await behind.page.target().createCDPSession();
    const hiddenFrom = [Date.now(), behind.lastPoints()];
    // Frozen, the page is hidden and gets no frames; thawed, it stays hidden until focused.
    await lifecycle.send('Page.setWebLifecycleState', {state: 'frozen'});
    await sleep(20000);
    const saidWhileHidden = behind.lastPoints() - hiddenFrom[1];
    await lifecycle.send('Page.setWebLifecycleState', {state: 'active'});
    await lifecycle.send('Emulation.setFocusEmulationEnabled', {enabled: true});
    // Caught up at its first frame; a few seconds more in front, then the whole stretch is held
    // against the rate in front. Counted from the save (EXPORT), as the console may not pass on
    // every line of a burst.
    await sleep(3000);
    await behind.click(SAVES);
    await sleep(300);
    const awaySeconds = (Date.now() - hiddenFrom[0]) / 1000;
    const savedAfter = saveValues(await exportSave(behind, downloads, 'save.dat'))[0];
    const awayRate = (savedAfter - hiddenFrom[1]) / awaySeconds;
    console.log(`check-web: in front ${shownRate.toFixed(1)} points/s; 20 s in the background and 3 s back in ` +
                `front (${saidWhileHidden} points said while hidden) earned ${awayRate.toFixed(1)} points/s ` +
                `(${behind.lastPoints()} points said by then, ${savedAfter} saved)`);
    check(awayRate >= 0.95 * shownRate,
          `a tab in the background earns as one in front: ${awayRate.toFixed(1)} against ${shownRate.toFixed(1)} points/s`);
    await lifecycle.detach();

    // 8. Sharp at the device's density, a page that fits any screen, and loading that shows
    // how far it has come: each in a browser context of its own, a new player's.
    await Promise.all((await browser.pages()).map((page) => page.close()));
    const fresh = () => browser.createBrowserContext();
    const dense = [];
    for (const factor of [1, 1.5, 2]) dense.push(await checkDensity(await fresh(), url, factor, screens));
    const enlarged = meanEdgeWidth(enlargedTwice(dense[0].label, 100), 200);
    console.log(`check-web: PLAY's letter edges: ${dense.map((t) => t.edge.toFixed(2)).join(', ')} pixels at 1, 1.5 ` +
                `and 2; ${enlarged.toFixed(2)} for the letters at 1 enlarged two times`);
    check(dense[1].edge < 1.35 * dense[0].edge && dense[2].edge < 1.35 * dense[0].edge,
          'the letters are drawn for the device\'s pixels at every density, as sharp as at 1');
    check(enlarged > 1.5 * dense[2].edge, 'the letters at 2 are clearly sharper than the letters at 1 enlarged');
    const small = [];
    for (const [width, height] of [[844, 390], [390, 844]]) {
      small.push(await checkSmallScreen(await fresh(), url, width, height, screens));
    }
    const webGl = await checkForcedWebGl(await fresh(), url, dense[2], work, screens);
    const loading = await checkLoadingProgress(await fresh(), url);
    const hosted = await checkHostedElsewhere(await fresh(), site, screens);
    const shopTouch = await checkShopByTouch(await fresh(), url, work, screens);
    const pad = await checkGamepad(await fresh(), url, screens);
    const app = await checkOfflineApp(site, work, screens);
    const saving = await checkSavesHold(site, work, screens);
    await checkBrowserLanguage(await fresh(), url, screens, {Tab, check, differingPixels, english: title.buttons});

    const errors = [...tab.errors, ...peek.errors, ...second.errors, ...blocked.errors, ...reloaded.errors,
                    ...behind.errors, ...dense.flatMap((t) => t.errors), ...webGl.errors,
                    ...small.flatMap((t) => t.errors),
                    ...loading.errors, ...hosted.flatMap((t) => t.errors), ...shopTouch.errors, ...pad.errors,
                    ...app.flatMap((t) => t.errors), ...saving.flatMap((t) => t.errors)];
    check(errors.length === 0, `the console holds no error: ${JSON.stringify(errors)}`);
    console.log('check-web: no error in the console');
  } finally {
    await browser.close();
    server.close();
  }
}

// FULLSCREEN, then F11: the game on the whole screen and back, each change said on its line, and
// no request refused.
async function fullscreenAndBack(tab, where) {
  const shown = () => tab.page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id);
  await tab.click(FULLSCREEN);
  await tab.waitForLine((t) => t === 'Fullscreen: ON', `"Fullscreen: ON" ${where}`);
  await waitUntil(async () => await shown() === 'canvas', `FULLSCREEN ${where} shows the game on the whole screen`);
  await tab.page.keyboard.press('F11');
  await tab.waitForLine((t) => t === 'Fullscreen: OFF', `"Fullscreen: OFF" ${where}`);
  await waitUntil(async () => await shown() === null, `F11 ${where} leaves the whole screen`);
  const refused = tab.texts().filter((t) => t.startsWith('Fullscreen toggle failed'));
  check(refused.length === 0, `no fullscreen request ${where} is refused: ${JSON.stringify(refused)}`);
}

// At a device scale factor of 1, 1.5 and 2: the canvas keeps its CSS size and has that many
// pixels per CSS pixel, PLAY stands at its place times the factor, its letters are as sharp as
// at 1 (not enlarged), and a click on it starts play.
async function checkDensity(browser, url, factor, screens) {
  const tab = await new Tab(browser, url, `density-${factor * 100}`, screens).open(
      {width: 960, height: 540, deviceScaleFactor: factor, hasTouch: true});
  await tab.load(null);
  await tab.page.mouse.move(5, 5);  // off the buttons: none shaded
  await sleep(300);
  const canvas = await tab.page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return {w: c.width, h: c.height, cssW: r.width, cssH: r.height};
  });
  check(canvas.cssW === 960 && canvas.cssH === 540, `at ${factor}: the canvas keeps its CSS size: ${JSON.stringify(canvas)}`);
  check(Math.abs(canvas.w - 960 * factor) <= 1 && Math.abs(canvas.h - 540 * factor) <= 1,
        `at ${factor}: the canvas has ${factor} pixels per CSS pixel: ${JSON.stringify(canvas)}`);
  const picture = await tab.picture();
  // PLAY spans 340 to 620 across at 262 down (CSS pixels), inside its outline.
  const runs = pinkRuns(picture, 'row', Math.round(262 * factor), Math.round(300 * factor), Math.round(660 * factor));
  check(runs.length >= 1 && Math.abs(runs[0].from - 341 * factor) <= 2 && Math.abs(runs[runs.length - 1].to - 619 * factor) <= 2,
        `at ${factor}: PLAY spans its place times ${factor}: ${JSON.stringify(runs)}`);
  const label = crop(picture, Math.round(350 * factor), Math.round(236 * factor), Math.round(100 * factor),
                     Math.round(24 * factor));
  const edge = meanEdgeWidth(label, Math.round(100 * factor));
  tab.drewWith = await tab.page.evaluate(() => window.pulpslingDrewWith);
  await tab.shot('title');
  await tab.click(PLAY);
  await tab.waitForPlay();
  await tab.shot('play');
  await tab.page.close();
  console.log(`check-web: at a device scale factor of ${factor} the canvas is ${canvas.w} by ${canvas.h} pixels ` +
              `for ${canvas.cssW} by ${canvas.cssH}; PLAY's letters have edges ${edge.toFixed(2)} pixels wide; a click starts play`);
  tab.edge = edge;
  tab.label = label;
  tab.title = picture;
  return tab;
}

// How far two pictures of the same size are apart: the share of pixels whose colours differ by
// more than `levels` in some channel, and the mean difference over every channel.
function pictureDistance(a, b, levels) {
  let far = 0, sum = 0;
  for (let i = 0; i < a.length; i += 3) {
    const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
    if (d > levels) far++;
    sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
  }
  return {share: far / (a.length / 3), mean: sum / a.length};
}

// SDL's GLES renderer, forced ("?renderer=opengles2"), at 2 pixels a point: what a device with a
// graphics card draws with (WebGL on the processor here). The title is the software renderer's
// picture within a small tolerance (the two fill and filter edges their own way), its letters as
// sharp, a click on PLAY starts play, and the late game's top row, which nothing in play moves,
// is the software frame's.
async function checkForcedWebGl(browser, url, software, work, screens) {
  const tab = await new Tab(browser, `${url}?renderer=opengles2`, 'webgl-200', screens).open(
      {width: 960, height: 540, deviceScaleFactor: 2, hasTouch: true});
  tab.pointFirst = true;
  await tab.load(null);
  await tab.page.mouse.move(5, 5);  // off the buttons, as for the software picture
  await sleep(300);
  const drewWith = await tab.page.evaluate(() => window.pulpslingDrewWith);
  check(drewWith === 'webgl' && software.drewWith === '2d',
        `the forced renderer draws through WebGL (${drewWith}), the chosen one here in software (${software.drewWith})`);
  const picture = await tab.picture();
  const title = pictureDistance(picture.rgb, software.title.rgb, 48);
  const edge = meanEdgeWidth(crop(picture, 350 * 2, 236 * 2, 100 * 2, 24 * 2), 100 * 2);  // PLAY, as checkDensity
  await tab.shot('title');
  // PLAY, then the late game imported: a click that starts play and presses that land.
  const lateRow = await lateGameTopRow(tab, path.join(work, 'webgl-kids.dat'));
  await tab.page.close();
  const reference = await new Tab(browser, url, 'software-200', screens).open(
      {width: 960, height: 540, deviceScaleFactor: 2, hasTouch: true});
  await reference.load(null);
  const referenceRow = await lateGameTopRow(reference, path.join(work, 'software-kids.dat'));
  await reference.page.close();
  const row = pictureDistance(lateRow, referenceRow, 48);
  console.log(`check-web: forced WebGL at 2 pixels a point: the title differs from the software renderer's in ` +
              `${(title.share * 100).toFixed(2)} % of its pixels by more than 48 levels (mean ${title.mean.toFixed(2)} ` +
              `levels), the late game's top row in ${(row.share * 100).toFixed(2)} % (mean ${row.mean.toFixed(2)}); ` +
              `PLAY's letter edges ${edge.toFixed(2)} pixels wide (${software.edge.toFixed(2)} in software)`);
  // GL and the software renderer round some edges to the next pixel (a button's lower edge, a
  // letter's side): about 1 % of the title's pixels, 2 levels on average, measured.
  check(title.share < 0.02 && title.mean < 4, 'the forced WebGL title looks as the software one does');
  check(row.share < 0.02 && row.mean < 4, 'the forced WebGL late game\'s top row looks as the software one does');
  check(edge < 1.35 * software.edge, 'the forced WebGL title is as sharp as the software one');
  tab.errors.push(...reference.errors);
  return tab;
}

// The top row of buttons (which nothing in play moves) in the late game, imported into slot 1
// from the title, once the kids score.
async function lateGameTopRow(tab, file) {
  await tab.playImported(file, HUNDRED_KIDS);
  await tab.click(SAVES);  // the panel closed: the whole field in view
  await tab.waitForLine((t) => t.startsWith('Tomato Points: '), 'the kids scoring', 15000);
  await tab.page.mouse.move(480, 300);  // off the buttons
  await sleep(500);
  await tab.shot('late-game');
  const f = tab.factor;
  return crop(await tab.picture(), 420 * f, 8 * f, 530 * f, 52 * f);
}

// A picture enlarged two times, each new pixel between its four nearest old ones (as a browser
// enlarges a canvas drawn at one pixel per CSS pixel).
function enlargedTwice(rgb, width) {
  const height = rgb.length / 3 / width;
  const out = Buffer.alloc(rgb.length * 4);
  for (let y = 0; y < height * 2; y++) {
    for (let x = 0; x < width * 2; x++) {
      const sx = Math.max(0, Math.min(width - 1, (x + 0.5) / 2 - 0.5));
      const sy = Math.max(0, Math.min(height - 1, (y + 0.5) / 2 - 0.5));
      const x0 = Math.floor(sx), y0 = Math.floor(sy);
      const x1 = Math.min(width - 1, x0 + 1), y1 = Math.min(height - 1, y0 + 1);
      const fx = sx - x0, fy = sy - y0;
      for (let c = 0; c < 3; c++) {
        const at = (px, py) => rgb[(py * width + px) * 3 + c];
        out[(y * width * 2 + x) * 3 + c] = Math.round(
            (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy);
      }
    }
  }
  return out;
}

// A phone on its side and upright (touch, 3 pixels a point): the whole game is in view, and
// every button of the play screen's top row answers a tap.
async function checkSmallScreen(browser, url, width, height, screens) {
  const name = `small-${width}x${height}`;
  const tab = await new Tab(browser, url, name, screens).open(
      {width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  await tab.page.goto(url);
  const f = 3;
  // Held upright, the page asks for the phone to be turned; the game goes on beneath, as it
  // would show once turned.
  const turn = await tab.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  check((width < height) === (turn !== 'none'), `${name}: the page asks to turn the phone only when upright: ${turn}`);
  if (turn !== 'none') {
    await tab.shot('turn');
    await tab.page.evaluate(() => { document.getElementById('turn').style.display = 'none'; });
  }
  const rect = await tab.page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.x, y: r.y, w: r.width, h: r.height};
  });
  check(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= width + 0.5 && rect.y + rect.h <= height + 0.5 &&
        rect.w >= width - 1 && rect.h >= height - 1,
        `${name}: the canvas fills the screen: ${JSON.stringify(rect)}`);
  // Layout units to device pixels, as the game scales them: one scale for both axes, the least
  // layout (778 by 500) fitted where the screen is smaller.
  const unit = Math.min(f, (rect.w * f) / 778, (rect.h * f) / 500);
  const toCss = (px) => px / f;
  const centreX = Math.round((rect.x + rect.w / 2) * f);
  const top = Math.round(rect.y * f), bottom = Math.round((rect.y + rect.h) * f) - 1;
  const left = Math.round(rect.x * f), right = Math.round((rect.x + rect.w) * f) - 1;
  // The title's first button down the middle is PLAY.
  const findPlay = async () => {
    const deadline = Date.now() + 20000;
    for (;;) {
      const picture = await tab.picture();
      const corner = crop(picture, left + 4, top + 4, 1, 1);
      const runs = pinkRuns(picture, 'column', centreX, top, bottom);
      if (corner[0] < 170 && runs.length >= 5) return runs[0];
      check(Date.now() < deadline, `${name}: the title did not come up`);
      await sleep(100);
    }
  };
  const play = await findPlay();
  await tab.shot('title');
  await tab.tap([toCss(centreX), toCss((play.from + play.to) / 2)]);
  // The top row's buttons, found by their fill below their labels (48 units down) and tapped 34
  // units down.
  const rowY = Math.round(top + 34 * unit);
  const fillY = Math.round(top + 48 * unit);
  const topRow = async () => pinkRuns(await tab.picture(), 'row', fillY, left, right);
  let buttons = [];
  const deadline = Date.now() + 10000;
  while ((buttons = await topRow()).length !== 5) {
    check(Date.now() < deadline, `${name}: the play screen's top row did not come up: ${JSON.stringify(buttons)}`);
    await sleep(100);
  }
  await tab.shot('play');
  const [speaker, save, saves, menu, shop] = buttons.slice(-5);
  // Never stretched: the speaker button is as tall as it is wide.
  const speakerColumn = pinkRuns(await tab.picture(), 'column', speaker.from + 3, top, Math.round(top + 70 * unit));
  const speakerHeight = speakerColumn.length ? speakerColumn[speakerColumn.length - 1].to - speakerColumn[0].from : 0;
  const speakerWidth = speaker.to - speaker.from;
  check(Math.abs(speakerHeight - speakerWidth) <= 2,
        `${name}: the speaker button stays square: ${speakerWidth} by ${speakerHeight} pixels of fill`);
  const tapOn = async (run) => {
    await tab.tap([toCss((run.from + run.to) / 2), toCss(rowY)]);
    await sleep(150);
  };
  // What opens over the field shows a button down the middle; the field alone shows none.
  const panelShown = async () => pinkRuns(await tab.picture(), 'column', centreX, rowY + 30 * f, bottom).length > 0;
  const until = async (test, what) => {
    const end = Date.now() + 5000;
    while (!(await test())) {
      check(Date.now() < end, `${name}: ${what}`);
      await sleep(100);
    }
  };
  const before = crop(await tab.picture(), speaker.from, rowY - 6 * f, speaker.to - speaker.from, 12 * f);
  await tapOn(speaker);
  await until(async () => !crop(await tab.picture(), speaker.from, rowY - 6 * f, speaker.to - speaker.from, 12 * f).equals(before),
              'a tap on the speaker did not change it');
  await tapOn(speaker);
  await tapOn(save);
  await tab.waitForLine((t) => t === 'Saved slot 1!', `${name}: "Saved slot 1!" after a tap on SAVE`);
  for (const [run, what] of [[saves, 'SAVES'], [shop, 'SHOP']]) {
    await tapOn(run);
    await until(panelShown, `a tap on ${what} opened nothing`);
    await tab.shot(what.toLowerCase());
    await tapOn(run);
    await until(async () => !(await panelShown()), `a second tap on ${what} did not close it`);
  }
  await tapOn(menu);
  await until(panelShown, 'a tap on MENU did not pause');
  await tab.shot('pause');
  await tab.page.close();
  console.log(`check-web: at ${width} by ${height} (touch, 3 pixels a point) the canvas is ${rect.w.toFixed(0)} by ` +
              `${rect.h.toFixed(0)} at (${rect.x.toFixed(0)}, ${rect.y.toFixed(0)}); the speaker button's fill is ` +
              `${speakerWidth} by ${speakerHeight} pixels; every top-row button answers a tap` +
              (turn !== 'none' ? '; upright, the page asks to turn the phone' : ''));
  return tab;
}

// The shop by touch: a swipe over its rows scrolls them and buys nothing; a tap buys.
// A gamepad with the standard mapping plugged into the page, as the browser's Gamepad API shows
// one; window.pulpslingPad(button, down) presses and releases its buttons.
async function plugInStandInPad(page) {
  await page.evaluate(() => {
    const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
    const pad = {id: 'Stand-in pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
                 timestamp: performance.now(), axes: [0, 0, 0, 0], buttons};
    navigator.getGamepads = () => [pad, null, null, null];
    window.pulpslingPad = (button, down) => {
      buttons[button] = {pressed: down, touched: down, value: down ? 1 : 0};
      pad.timestamp = performance.now();
    };
    const connected = new Event('gamepadconnected');
    connected.gamepad = pad;
    window.dispatchEvent(connected);
  });
}

// A gamepad with the standard mapping, as the browser's Gamepad API shows one, stood in for on
// the page (navigator.getGamepads and the "gamepadconnected" event): plugged in at the title,
// the game says what its buttons do; Start begins play, A shows the aim mark on Yorl, A again
// throws, and the tomato scores.
async function checkGamepad(browser, url, screens) {
  const tab = await new Tab(browser, url, 'gamepad', screens).open();
  await tab.load(null);
  await plugInStandInPad(tab.page);
  const press = async (button) => {
    await tab.page.evaluate((b) => window.pulpslingPad(b, true), button);
    await sleep(150);
    await tab.page.evaluate((b) => window.pulpslingPad(b, false), button);
    await sleep(150);
  };
  await sleep(300);
  await tab.shot('title');
  await press(9);  // Start
  await tab.waitForPlay();
  // A few frames apart, so that SDL sees each press in order, and quickly: Yorl walks on.
  const quickly = async (buttons) => {
    for (const button of buttons) {
      await tab.page.evaluate((b) => window.pulpslingPad(b, true), button);
      await sleep(50);
      await tab.page.evaluate((b) => window.pulpslingPad(b, false), button);
      await sleep(50);
    }
  };
  await press(5);  // RB, the first use of the pad: the focus shows, on the field, the mark on Yorl
  let scored = false;
  for (let attempt = 0; attempt < 8 && !scored; attempt++) {
    // Once round the play screen's six targets with RB, back on the field with the mark on Yorl
    // where he is now, and A throws at it.
    await quickly(attempt === 0 ? [0] : [5, 5, 5, 5, 5, 5, 0]);
    const deadline = Date.now() + 3000;
    while (Date.now() < deadline && !(scored = tab.lastPoints() >= 1)) await sleep(100);
  }
  await tab.shot('play');
  check(scored, `gamepad: Start began play and A threw at Yorl and scored: ${JSON.stringify(tab.texts())}`);
  await tab.page.close();
  console.log('check-web: a gamepad (standard mapping, stood in for on the page) starts play with Start and ' +
              'throws with A; a tomato from it scores');
  return tab;
}

async function checkShopByTouch(browser, url, work, screens) {
  const tab = await new Tab(browser, url, 'shop-touch', screens).open();
  await tab.load(null);
  await tab.playImported(path.join(work, 'rich.dat'), 'PULPSLING_SAVE_1\n1000\n0\n0\n' + '0\n'.repeat(8));
  // Inside the panel's rows: Yorl walks behind the panel's edges.
  const rows = async () => crop(await tab.picture(), 330, 130, 300, 300);
  const closed = await rows();
  await tab.tap(SHOP);
  const deadline = Date.now() + 5000;
  while ((await rows()).equals(closed)) {
    check(Date.now() < deadline, `${tab.name}: a tap on SHOP did not open it`);
    await sleep(100);
  }
  await sleep(300);
  const before = await rows();
  const cdp = await tab.page.createCDPSession();
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
                                         {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
  const swipe = async (fromY, toY) => {
    await touch('touchStart', HIRE_KID_ROW[0], fromY);
    for (let step = 1; step <= 10; step++) {
      await touch('touchMove', HIRE_KID_ROW[0], fromY + ((toY - fromY) * step) / 10);
      await sleep(20);
    }
    await touch('touchEnd', 0, 0);
    await sleep(300);
  };
  const lines = tab.lines.length;
  await swipe(HIRE_KID_ROW[1] + 150, HIRE_KID_ROW[1] + 30);
  const scrolled = await rows();
  await tab.shot('shop-swiped');
  check(!scrolled.equals(before), `${tab.name}: a swipe up moved the shop's rows`);
  await swipe(HIRE_KID_ROW[1], HIRE_KID_ROW[1] + 200);
  check((await rows()).equals(before), `${tab.name}: a swipe down moved them back to the top`);
  const bought = tab.lines.slice(lines).filter((line) => /hired|unlocked|equipped|upgraded/.test(line.text));
  check(bought.length === 0, `${tab.name}: the swipes bought nothing: ${JSON.stringify(bought)}`);
  await tab.tap(HIRE_KID_ROW);
  await tab.waitForLine((t) => t === 'You hired your first kid!', 'a tap on HIRE KID buying a kid');
  await cdp.detach();
  await tab.page.close();
  console.log('check-web: a swipe over the shop scrolls its rows and buys nothing; a tap buys');
  return tab;
}

// Installable, and playable with no network after one visit; a new version replaces the kept
// files whole. On a server of its own, so that the check can cut it and bring it back changed.
async function checkOfflineApp(site, work, screens) {
  const first = path.join(work, 'site-first');
  fs.cpSync(site, first, {recursive: true});
  let {server, url} = await serve(first);
  const port = Number(new URL(url).port);
  const browser = await launch(path.join(work, 'profile-app'));
  const stores = (tab) => tab.page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('pulpsling')));
  const tabs = [];
  try {
    const tab = await new Tab(browser, url, 'app', screens).open();
    tabs.push(tab);
    await tab.load(null);
    const cdp = await tab.page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `the page is installable: ${JSON.stringify(installabilityErrors)}`);
    const {errors: manifestErrors} = await cdp.send('Page.getAppManifest');
    check(manifestErrors.length === 0, `the manifest reads without errors: ${JSON.stringify(manifestErrors)}`);
    await cdp.detach();
    await tab.page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await stores(tab);
    check(kept.length === 1, `one store of the page's files: ${kept}`);
    await tab.page.close();
    // Installed as an app, as a player's "Install" or "Add to Home Screen" does, in a window of
    // its own.
    const apps = await browser.target().createCDPSession();
    await apps.send('PWA.install', {manifestId: url, installUrlOrBundleUrl: url});
    await apps.send('PWA.changeAppUserSettings', {manifestId: url, displayMode: 'standalone'});

    // The network cut: nothing answers at the page's address any more.
    await new Promise((resolve) => server.close(resolve));
    const offline = await new Tab(browser, url, 'offline', screens).open();
    tabs.push(offline);
    await offline.load(null);
    await offline.click(PLAY);
    await offline.waitForPlay();
    await offline.shot('play');
    await offline.page.close();
    console.log('check-web: installable (no installability errors); after one visit the game starts and plays offline');

    // The installed app, opened with the network still cut: its own window, where FULLSCREEN
    // and F11 take the game to the whole screen and back without an error.
    const pagesBefore = new Set(browser.targets());
    await apps.send('PWA.launch', {manifestId: url});
    const opened = await browser.waitForTarget(
        (target) => target.type() === 'page' && target.url().startsWith(url) && !pagesBefore.has(target),
        {timeout: 10000});
    const installed = await new Tab(browser, url, 'installed', screens).adopt(await opened.page());
    tabs.push(installed);
    await installed.load(null);
    const mode = await installed.page.evaluate(() => ['fullscreen', 'standalone', 'minimal-ui', 'browser'].find(
        (name) => matchMedia(`(display-mode: ${name})`).matches));
    check(mode === 'standalone', `the installed app opens in a window of its own: display-mode ${mode}`);
    await fullscreenAndBack(installed, 'in the installed app');
    await installed.shot('title');
    await installed.page.close();
    await apps.detach();
    console.log('check-web: the installed app opens offline in its own window; FULLSCREEN and F11 there go to the ' +
                'whole screen and back');

    // A new version on the server: the open page keeps the version it started with, the new one
    // is kept whole meanwhile and takes over when no page of the old one is open.
    const second = path.join(work, 'site-second');
    fs.cpSync(first, second, {recursive: true});
    const page = path.join(second, 'index.html');
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', '<head>\n<meta name="check" content="second">'));
    const worker = path.join(second, 'service-worker.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-second'"));
    ({server} = await serve(second, port));
    const version = (tab) => tab.page.evaluate(() => document.querySelector('meta[name="check"]') ? 'second' : 'first');
    const old = await new Tab(browser, url, 'update-old', screens).open();
    tabs.push(old);
    await old.load(null);
    check(await version(old) === 'first', 'the page open when an update arrives is the version it started with');
    const waiting = Date.now() + 20000;
    while (!(await old.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return Boolean(registration && registration.waiting);
    }))) {
      check(Date.now() < waiting, 'the new version was not kept while the old page was open');
      await sleep(100);
    }
    await old.page.close();
    const taking = Date.now() + 20000;
    for (;;) {
      const next = await new Tab(browser, url, 'update-new', screens).open();
      tabs.push(next);
      await next.load(null);
      if (await version(next) === 'second') {
        const left = await stores(next);
        check(left.length === 1 && left[0].endsWith('-second'), `only the new version's files are kept: ${left}`);
        await next.page.close();
        break;
      }
      await next.page.close();
      check(Date.now() < taking, 'the new version never took over');
      await sleep(200);
    }
    console.log('check-web: a new version was kept whole beside the open page and replaced the old files after it');
    return tabs;
  } finally {
    await browser.close();
    server.close();
  }
}

// As a game portal may host it: the zip's folder served from a sub-folder of the site, where the
// page plays and its service worker keeps to that folder; and in a frame where service workers
// are refused outright (reading navigator.serviceWorker throws, as in a sandboxed frame), where
// it plays all the same, without installing.
async function checkHostedElsewhere(browser, site, screens) {
  const portal = fs.mkdtempSync(path.join(os.tmpdir(), 'pulpsling-portal-'));
  fs.cpSync(site, path.join(portal, 'games', 'pulpsling'), {recursive: true});
  const {server, url} = await serve(portal);
  try {
    const nested = await new Tab(browser, `${url}games/pulpsling/`, 'sub-folder', screens).open();
    await nested.load(null);
    await nested.click(PLAY);
    await nested.waitForPlay();
    const scope = await nested.page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
    check(scope === `${url}games/pulpsling/`, `the service worker keeps to the game's folder: ${scope}`);
    await nested.page.close();
    const refused = await new Tab(browser, `${url}games/pulpsling/`, 'no-service-worker', screens).open();
    await refused.page.evaluateOnNewDocument(() => {
      Object.defineProperty(Navigator.prototype, 'serviceWorker', {
        get() { throw new DOMException('service workers are not allowed here', 'SecurityError'); },
      });
    });
    await refused.load(null);
    await refused.click(PLAY);
    await refused.waitForPlay();
    await refused.page.close();
    console.log('check-web: served from a sub-folder it plays and keeps its files for that folder; where service ' +
                'workers are refused it plays all the same');
    return [nested, refused];
  } finally {
    server.close();
    fs.rmSync(portal, {recursive: true, force: true});
  }
}

// While the module arrives (here at 4 MB/s), the page says how much of it has.
async function checkLoadingProgress(browser, url) {
  const tab = await new Tab(browser, url, 'loading', null).open();
  const cdp = await tab.page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: false, latency: 20, downloadThroughput: 4e6, uploadThroughput: 4e6});
  await tab.page.goto(url, {waitUntil: 'domcontentloaded'});
  const seen = new Set();
  const deadline = Date.now() + 20000;
  for (;;) {
    const text = await tab.page.evaluate(() => {
      const status = document.getElementById('status-text');
      return status && document.body.contains(status) ? status.textContent : null;
    });
    if (text === null) break;
    if (/\d+ %$/.test(text)) seen.add(text);
    check(Date.now() < deadline, 'the page did not finish loading');
    await sleep(20);
  }
  const percents = [...seen].map((t) => Number(t.match(/(\d+) %$/)[1]));
  await tab.page.close();
  console.log(`check-web: while loading the page said ${percents.length} percentages, from ${Math.min(...percents)} to ` +
              `${Math.max(...percents)}`);
  check(percents.length >= 3 && Math.max(...percents) > Math.min(...percents),
        `the page says how much has arrived while it loads: ${JSON.stringify([...seen])}`);
  return tab;
}

// --- Saves that hold --------------------------------------------------------------------------
// A tab in a window of its own, so that the tabs before it stay in view (a tab behind another in
// the same window is hidden, and gets no frames).
async function openInNewWindow(browser, url, name, screens) {
  const cdp = await browser.target().createCDPSession();
  const {targetId} = await cdp.send('Target.createTarget', {url: 'about:blank', newWindow: true});
  await cdp.detach();
  const target = await browser.waitForTarget((t) => t._targetId === targetId);
  return new Tab(browser, url, name, screens).adopt(await target.page());
}

// What the browser's storage holds for the page's origin, read from a page there: {name: text}.
async function storedSaves(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/saves');
    opening.onerror = () => reject(String(opening.error));
    opening.onsuccess = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        resolve({});
        return;
      }
      const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      const keys = store.getAllKeys(), values = store.getAll();
      values.onerror = () => reject(String(values.error));
      values.onsuccess = () => {
        const files = {};
        keys.result.forEach((key, i) => {
          const value = values.result[i];
          if (value && value.contents) files[key.replace(/^\/saves\//, '')] = new TextDecoder().decode(value.contents);
        });
        db.close();
        resolve(files);
      };
    };
  }));
}

function storedPoints(files, name) {
  return files[name] === undefined ? null : saveValues(files[name])[0];
}

function loadedPoints(tab) {
  const line = tab.texts().find((t) => t.startsWith('Save loaded! Points: '));
  return line ? Number(line.match(/Points: (\d+)/)[1]) : 0;
}

async function exited(process) {
  if (process.exitCode !== null || process.signalCode !== null) return;
  await new Promise((resolve) => process.once('exit', resolve));
}

// The late game (the kids at `url` already hired, or `save` imported first) played for about
// `seconds` in a browser on `profile`, then ended as `end` says: the browser killed outright
// (SIGKILL) or asked to end (SIGTERM, as a logout does), the tab crashed, or the last window
// closed. Then the browser is started again: its "Save loaded!" against the last point the
// game announced.
const ENDS = ['SIGKILL', 'tab crash', 'SIGTERM', 'last window closed'];
async function endAndReopen(url, profile, end, seconds, save) {
  let browser = await launch(profile);
  const process = browser.process();
  const tab = await new Tab(browser, url, `end-${end.replace(/ /g, '-')}`, null).open();
  try {
    await tab.load(null);
    if (save) {
      await tab.playImported(save, HUNDRED_KIDS);
      await tab.click(SAVES);
    } else {
      await tab.page.keyboard.press('Enter');
    }
    await tab.waitForLine((t) => t.startsWith('Tomato Points: '), 'the kids scoring', 20000);
    // The kids start together and throw in volleys at first, with quiet between (the storage
    // catches up then); after `seconds`, the end comes while points pour in: a point in each
    // of the last four quarters of a second.
    const from = Date.now();
    const seen = [];
    while (Date.now() - from < seconds * 1000 || seen.slice(-5).some((points, i, all) => i > 0 && points === all[i - 1])) {
      check(Date.now() - from < (seconds + 30) * 1000, `${tab.name}: the points never poured in`);
      seen.push(tab.lastPoints());
      await sleep(250);
    }
    switch (end) {
      case 'SIGKILL':
      case 'SIGTERM':
        process.kill(end);
        break;
      case 'tab crash': {
        const cdp = await tab.page.createCDPSession();
        cdp.send('Page.crash').catch(() => {});
        await sleep(1000);
        await browser.close().catch(() => {});
        break;
      }
      case 'last window closed':
        await browser.close();
        break;
    }
    await exited(process);
  } catch (error) {
    process.kill('SIGKILL');
    throw error;
  }
  await browser.disconnect().catch(() => {});
  const announced = tab.lastPoints();  // every line that reached the console, the last included
  browser = await launch(profile);
  try {
    const next = await new Tab(browser, url, 'after-end', null).open();
    await next.load(null);
    await next.waitForLine((t) => t.startsWith('Save loaded! Points: '), '"Save loaded!" after the end');
    return {announced, stored: loadedPoints(next), errors: [...tab.errors, ...next.errors]};
  } finally {
    await browser.close();
  }
}

// Tabs at an origin where the browser keeps no Web Locks (plain http at a host name that is not
// localhost): a second tab does not save while the first does, and neither deletes nor
// overwrites the other's saves; when the first closes, the second takes over, keeping the
// first's last save aside before its own progress replaces it.
async function checkTabsWithoutWebLocks(site, work, screens) {
  const {server, url: local} = await serve(site);
  const url = local.replace('127.0.0.1', 'pulpsling.test');
  const browser = await launch(path.join(work, 'profile-no-locks'), ['--host-resolver-rules=MAP pulpsling.test 127.0.0.1']);
  try {
    const first = await new Tab(browser, url, 'no-locks-first', screens).open();
    await first.load(null);
    check(await first.page.evaluate(() => !isSecureContext && !navigator.locks),
          'the origin at a host name over plain http has no Web Locks');
    await first.playImported(path.join(work, 'no-locks.dat'), HUNDRED_KIDS);
    await first.click(SAVES);
    await first.waitForLine((t) => t.startsWith('Tomato Points: '), 'the kids scoring', 15000);
    const second = await openInNewWindow(browser, url, 'no-locks-second', screens);
    await second.load(null);
    await second.waitForLine((t) => t === 'Progress is not being saved: the game is already open in another tab',
                             'the second tab saying it does not save');
    // The second tab plays on, and asks for a new slot and a save: neither may land.
    await second.click(PLAY);
    await second.waitForPlay();
    await second.click(SAVES);
    await sleep(300);
    await second.click(NEW_SAVE);
    await sleep(300);
    await second.click(SAVES);
    await second.click(SAVE);
    // The first tab's copies go on meanwhile; the second's kids score, not saved.
    await second.waitForLine((t) => t.startsWith('Tomato Points: '), 'the second tab\'s kids scoring', 15000);
    const wrongly = second.texts().filter((t) => /^(Saved slot|Created new save)/.test(t));
    const files = await storedSaves(first.page);
    for (const line of wrongly) {
      const slot = Number(line.match(/slot (\d+)/)[1]);
      check(files[slot === 1 ? 'save.dat' : `save-slot-${slot}.dat`] !== undefined,
            `the second tab said "${line}" and its slot is no longer stored: ${Object.keys(files)}`);
    }
    check(storedPoints(files, 'save.dat') >= first.lastPoints(),
          `the first tab's slot holds what it announced: ${storedPoints(files, 'save.dat')} stored, ` +
          `${first.lastPoints()} announced`);
    console.log(`check-web: without Web Locks the second tab does not save (${wrongly.length} success lines) and ` +
                `the first tab's slot holds its ${first.lastPoints()} announced points`);

    // The first tab closes: the second, which played on meanwhile, takes over and keeps aside
    // the first's last save.
    const firstLast = first.lastPoints();
    await first.page.close();
    await second.waitForLine((t) => t === 'Kept the original save file as /saves/save.dat.rejected-1',
                             'the second tab keeping aside the first tab\'s last save', 15000);
    await second.click(SAVE);
    await second.waitForLine((t) => t === 'Saved slot 1!', '"Saved slot 1!" once the second tab saves');
    const after = await storedSaves(second.page);
    check(storedPoints(after, 'save.dat.rejected-1') >= firstLast,
          `the first tab's last save is kept aside: ${storedPoints(after, 'save.dat.rejected-1')} points, ` +
          `${firstLast} announced`);
    check(storedPoints(after, 'save.dat') >= second.lastPoints(), 'the second tab\'s slot holds what it announced');
    await second.page.close();
    console.log(`check-web: without Web Locks, when the first tab closed the second took over and kept the first's ` +
                `last save aside (${storedPoints(after, 'save.dat.rejected-1')} points)`);
    return [first, second];
  } finally {
    await browser.close();
    server.close();
  }
}

// With Web Locks: a second tab that played on takes over when the first closes, the first's
// last save kept aside; a third that did not play takes on what was stored.
async function checkTakeOver(browser, site, work, screens) {
  const {server, url} = await serve(site);
  try {
    const first = await new Tab(browser, url, 'take-over-first', screens).open();
    await first.load(null);
    await first.playImported(path.join(work, 'take-over.dat'), HUNDRED_KIDS);
    await first.click(SAVES);
    await first.waitForLine((t) => t.startsWith('Tomato Points: '), 'the kids scoring', 15000);
    const second = await openInNewWindow(browser, url, 'take-over-second', screens);
    await second.load(null);
    await second.page.keyboard.press('Enter');
    await second.waitForLine((t) => t.startsWith('Tomato Points: '), 'the second tab\'s kids scoring', 15000);
    const third = await openInNewWindow(browser, url, 'take-over-third', screens);
    await third.load(null);
    await sleep(1000);
    await first.click(SAVE);
    await first.waitForLine((t) => t === 'Saved slot 1!', '"Saved slot 1!"');
    const firstLast = first.lastPoints();
    await first.page.close();
    await second.waitForLine((t) => t === 'Kept the original save file as /saves/save.dat.rejected-1',
                             'the second tab keeping aside the first tab\'s last save', 15000);
    const after = await storedSaves(second.page);
    check(storedPoints(after, 'save.dat.rejected-1') >= firstLast,
          `the first tab's last save is kept aside: ${storedPoints(after, 'save.dat.rejected-1')}, ${firstLast} announced`);
    await second.click(SAVE);
    await second.waitForLine((t) => t === 'Saved slot 1!', '"Saved slot 1!" once the second tab saves');
    const secondLast = second.lastPoints();
    await second.page.close();
    // The third tab sat on the title: it takes on the second's progress as stored. A title at
    // rest draws no frame until something happens: the pointer moves over it now and then.
    const loads = () => third.texts().filter((t) => t.startsWith('Save loaded!')).length;
    const waiting = Date.now() + 15000;
    while (loads() < 2) {
      check(Date.now() < waiting, `the third tab did not take on what the second stored: ${third.texts()}`);
      await third.page.mouse.move(5 + (Date.now() % 7), 5);
      await sleep(200);
    }
    const taken = Number(third.texts().filter((t) => t.startsWith('Save loaded!')).pop().match(/Points: (\d+)/)[1]);
    check(taken >= secondLast, `the third tab took on the second's save: ${taken}, ${secondLast} announced`);
    await third.page.close();
    console.log(`check-web: a waiting tab took over when the saving tab closed, the closed tab's last save kept ` +
                `aside (${storedPoints(after, 'save.dat.rejected-1')} points); a third, on the title, took on the ` +
                `second's ${taken}`);
    return [first, second, third];
  } finally {
    server.close();
  }
}

// The origin's storage limited to 4,000 bytes: once copies fail, SAVE and NEW SAVE print no
// success line, the game says it is not saving, and EXPORT still hands over the progress.
async function checkStorageFull(browser, site, work, screens) {
  const {server, url} = await serve(site);
  const downloads = path.join(work, 'downloads-full');
  fs.mkdirSync(downloads);
  try {
    const session = await browser.target().createCDPSession();  // kept: the downloads go there while it is
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    const tab = await new Tab(browser, url, 'storage-full', screens).open();
    const cdp = await tab.page.createCDPSession();
    await cdp.send('Storage.overrideQuotaForOrigin', {origin: new URL(url).origin, quotaSize: 4000});
    await tab.load(null);
    await tab.playImported(path.join(work, 'full.dat'), HUNDRED_KIDS);
    await tab.click(SAVES);
    await tab.waitForLine((t) => t === 'Save failed: the browser\'s storage is full', 'a copy failing', 20000);
    // The save EXPORT makes first fails too; the download holds the progress all the same.
    const exported = saveValues(await exportSave(tab, downloads, 'save.dat'));
    check(exported[1] === 100, `EXPORT hands over the played slot while the storage is full: ${exported}`);
    await tab.waitForLine((t) => t === 'Exported slot 1 as save.dat', '"Exported slot 1 as save.dat"');
    const from = tab.lines.length;
    await tab.click(SAVE);
    await sleep(300);
    await tab.click(SAVES);
    await sleep(300);
    await tab.click(NEW_SAVE);
    await sleep(2000);
    await tab.shot('not-saving');
    const said = tab.texts().slice(from);
    const success = said.filter((t) => /^(Saved slot|Created new save)/.test(t));
    check(success.length === 0, `no success line while the storage is full: ${JSON.stringify(success)}`);
    check(said.includes('Save failed: the browser\'s storage is full'), 'SAVE says it failed');
    // Room again: copies work, and the game says so.
    await cdp.send('Storage.overrideQuotaForOrigin', {origin: new URL(url).origin});
    await tab.click(SAVES);
    await tab.waitForLine((t) => t === 'Saving works again.', '"Saving works again."', 15000);
    await cdp.detach();
    await tab.page.close();
    console.log('check-web: with the storage full, SAVE and NEW SAVE print no success line and say they failed, ' +
                'EXPORT hands over the progress; with room again "Saving works again."');
    return [tab];
  } finally {
    server.close();
  }
}

// Where the browser keeps no storage for the page, it plays, says it cannot save, and EXPORT
// still hands over the slot: site data blocked for every site, and a frame sandboxed without
// same-origin (as a portal may embed it).
async function playsWithoutStorage(tab, downloads) {
  await tab.load(null);
  await tab.waitForLine((t) => t.startsWith('Progress is not being saved: this browser keeps no saves'),
                        'saying it cannot keep saves here');
  await tab.click(PLAY);
  await tab.waitForPlay();
  await tab.scoreAPoint();
  if (downloads) {
    await tab.click(SAVES);
    await sleep(300);
    const exported = saveValues(await exportSave(tab, downloads, 'save.dat'));
    check(exported[0] >= 1, `EXPORT keeps the points where nothing is stored: ${exported}`);
  }
}

async function checkWithoutStorage(site, work, screens) {
  const {server, url} = await serve(site);
  const profile = path.join(work, 'profile-blocked');
  fs.mkdirSync(path.join(profile, 'Default'), {recursive: true});
  fs.writeFileSync(path.join(profile, 'Default', 'Preferences'),
                   JSON.stringify({profile: {default_content_setting_values: {cookies: 2}}}));
  const browser = await launch(profile);
  const downloads = path.join(work, 'downloads-blocked');
  fs.mkdirSync(downloads);
  const portal = fs.mkdtempSync(path.join(os.tmpdir(), 'pulpsling-sandbox-'));
  fs.cpSync(site, path.join(portal, 'game'), {recursive: true});
  fs.writeFileSync(path.join(portal, 'index.html'),
                   '<!doctype html><link rel="icon" href="game/icon-192.png"><body style="margin:0">' +
                   '<iframe sandbox="allow-scripts" src="game/index.html" ' +
                   'style="border:0;width:960px;height:540px;display:block"></iframe></body>');
  const framed = await serve(portal);
  try {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    const blocked = await new Tab(browser, url, 'site-data-blocked', screens).open();
    await playsWithoutStorage(blocked, downloads);
    await blocked.page.close();
    console.log('check-web: with site data blocked the page plays, says it cannot keep saves, and EXPORT works');
    const sandboxed = await new Tab(browser, framed.url, 'sandboxed-frame', screens).open();
    await playsWithoutStorage(sandboxed, null);
    await sandboxed.page.close();
    console.log('check-web: in a frame sandboxed without same-origin the page plays and says it cannot keep saves');
    return [blocked, sandboxed];
  } finally {
    await browser.close();
    server.close();
    framed.server.close();
    fs.rmSync(portal, {recursive: true, force: true});
  }
}

// The browser killed outright three times in the late game: no announced point lost.
async function checkKilled(site, work) {
  const {server, url} = await serve(site);
  const profile = path.join(work, 'profile-killed');
  const tabs = [];
  try {
    for (let round = 0; round < 3; round++) {
      const result = await endAndReopen(url, profile, 'SIGKILL', 8, round === 0 ? path.join(work, 'killed.dat') : null);
      tabs.push(result);
      console.log(`check-web: the browser killed (SIGKILL) in the late game: ${result.announced} points announced, ` +
                  `${result.stored} loaded at the next start`);
      check(result.stored >= result.announced,
            `the browser killed lost ${result.announced - result.stored} announced points`);
    }
    return tabs;
  } finally {
    server.close();
  }
}

// Each part of checkSavesHold alone, each in a browser of its own, told passed or failed in
// turn (to run against an older zip): --saves killed,no-locks,take-over,full,no-storage.
const SAVES_PARTS = {
  'killed': (site, work) => checkKilled(site, work),
  'no-locks': (site, work, screens) => checkTabsWithoutWebLocks(site, work, screens),
  'take-over': (site, work, screens, browser) => checkTakeOver(browser, site, work, screens),
  'full': (site, work, screens, browser) => checkStorageFull(browser, site, work, screens),
  'no-storage': (site, work, screens) => checkWithoutStorage(site, work, screens),
};
async function checkSavesParts(site, work, screens, names) {
  let failed = 0;
  for (const name of names) {
    const folder = fs.mkdtempSync(path.join(work, `${name}-`));
    const browser = await launch(path.join(folder, 'profile-part'));
    try {
      await SAVES_PARTS[name](site, folder, screens, browser);
      console.log(`check-web: ${name}: passed`);
    } catch (error) {
      failed++;
      console.log(`check-web: ${name}: FAILED: ${String(error.message || error).slice(0, 600)}`);
    } finally {
      await browser.close().catch(() => {});
    }
  }
  if (failed) process.exitCode = 1;
}

async function checkSavesHold(site, work, screens) {
  const killed = await checkKilled(site, work);
  const withoutLocks = await checkTabsWithoutWebLocks(site, work, screens);
  const browser = await launch(path.join(work, 'profile-saves'));
  try {
    const takeOver = await checkTakeOver(browser, site, work, screens);
    const full = await checkStorageFull(browser, site, work, screens);
    const without = await checkWithoutStorage(site, work, screens);
    return [...killed, ...withoutLocks, ...takeOver, ...full, ...without];
  } finally {
    await browser.close();
  }
}

// The measuring mode (not part of the check): the late game imported into slot 1, then played
// from the title (Return) in a page of each size and density in turn; after SECONDS of play,
// frames and points over ten seconds. With --profile FILE, Chromium's CPU profile of those ten
// seconds is summed by function and its top entries printed (FILE.<page>.cpuprofile keeps it);
// with --pad on, a stood-in gamepad is plugged in while it plays.
const MEASURED = [
  {width: 960, height: 540, deviceScaleFactor: 1},
  {width: 960, height: 540, deviceScaleFactor: 2},
  {width: 960, height: 540, deviceScaleFactor: 3},
  {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true},
];

async function lateGame(site, seconds, work, profile, withPad, sizes) {
  const {server, url} = await serve(site);
  const browser = await launch(path.join(work, 'profile'));
  try {
    const importing = await new Tab(browser, url, 'late-game', null).open();
    await importing.load(null);
    await importing.click(PLAY);
    await sleep(500);
    await importing.click(SAVES);
    await sleep(300);
    const save = path.join(work, 'late.dat');
    fs.writeFileSync(save, HUNDRED_KIDS);
    await importing.importFile(save);
    await importing.waitForLine((t) => t.startsWith('Imported late.dat'), 'taking the late game');
    await importing.page.close();
    const factors = sizes ? sizes.split(',').map(Number) : null;
    for (const viewport of MEASURED.filter((v) => !factors || (!v.isMobile && factors.includes(v.deviceScaleFactor)))) {
      const tab = await new Tab(browser, url, 'late-game', null).open({hasTouch: true, ...viewport});
      await tab.load(null);
      await tab.page.keyboard.press('Enter');
      await tab.waitForLine((t) => t.startsWith('Tomato Points: '), 'of points in play', 40000);
      if (withPad) await plugInStandInPad(tab.page);
      await sleep(seconds * 1000);
      const session = profile ? await tab.page.createCDPSession() : null;
      if (session) {
        await session.send('Profiler.enable');
        await session.send('Profiler.start');
      }
      const writes = () => tab.page.evaluate(() => window.pulpslingStoreWrites);
      const frames0 = await tab.presented(), points0 = tab.lastPoints(), writes0 = await writes(), t0 = Date.now();
      await sleep(10000);
      const frames1 = await tab.presented(), points1 = tab.lastPoints(), writes1 = await writes(), t1 = Date.now();
      const s = (t1 - t0) / 1000;
      const size = `${viewport.width}x${viewport.height}@${viewport.deviceScaleFactor}`;
      const canvas = await tab.page.evaluate(() => {
        const c = document.getElementById('canvas');
        return `${c.width}x${c.height}`;
      });
      console.log(JSON.stringify({page: size, canvas, fps: +((frames1 - frames0) / s).toFixed(1),
                                  points_per_s: +((points1 - points0) / s).toFixed(1),
                                  store_writes_per_s: +((writes1 - writes0) / s).toFixed(1)}));
      if (session) {
        const {profile: taken} = await session.send('Profiler.stop');
        fs.writeFileSync(`${profile}.${size}.cpuprofile`, JSON.stringify(taken));
        printProfileTop(taken, size);
      }
      await tab.page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
}

// The measuring mode for ends: the late game played SECONDS, then each kind of end in turn,
// each on a browser profile of its own; what was announced against what the next start loaded.
async function measureEnds(site, seconds, work) {
  const {server, url} = await serve(site);
  try {
    for (const end of ENDS) {
      const profile = path.join(work, `profile-${end.replace(/ /g, '-')}`);
      const {announced, stored} = await endAndReopen(url, profile, end, seconds, path.join(work, 'ends.dat'));
      console.log(JSON.stringify({end, announced, stored, lost: Math.max(0, announced - stored)}));
    }
  } finally {
    server.close();
  }
}

// Self time by function name over a whole CPU profile, the heaviest first.
function printProfileTop(taken, size) {
  const byId = new Map(taken.nodes.map((node) => [node.id, node]));
  const self = new Map();
  const intervals = taken.timeDeltas;
  let total = 0;
  taken.samples.forEach((id, i) => {
    const frame = byId.get(id).callFrame;
    const name = frame.functionName || `(${frame.url.split('/').pop() || 'program'})`;
    const dt = intervals[i] || 0;
    self.set(name, (self.get(name) || 0) + dt);
    total += dt;
  });
  const top = [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 15);
  console.log(`profile at ${size}: ` + top.map(([name, us]) => `${name} ${(100 * us / total).toFixed(1)} %`).join('; '));
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pulpsling-web-check-'));
try {
  const site = path.resolve(args.site);
  if (args['late-game']) {
    await lateGame(site, Number(args['late-game']), work, args.profile ? path.resolve(args.profile) : null,
                   args.pad === 'on', args.scales);
  } else if (args.saves) {
    if (args.screens) fs.mkdirSync(args.screens, {recursive: true});
    await checkSavesParts(site, work, args.screens, args.saves.split(','));
  } else if (args.ends) {
    await measureEnds(site, Number(args.ends), work);
  } else {
    let reference = null;
    if (args.reference) {
      const raw = fs.readFileSync(args.reference);
      const size = 272 * 36 * 3;
      reference = [0, 1, 2, 3, 4].map((i) => raw.subarray(i * size, (i + 1) * size));
    }
    if (args.screens) fs.mkdirSync(args.screens, {recursive: true});
    await checkRelease(site, reference, args.screens, work);
  }
} catch (error) {
  console.error(`check-web: ${error instanceof Failure ? 'failed: ' : ''}${error.stack || error}`);
  process.exitCode = 1;
} finally {
  fs.rmSync(work, {recursive: true, force: true});
}
