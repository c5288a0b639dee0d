// The browser release as a player meets it: the unpacked page served from 127.0.0.1 and played
// in Debian's Chromium, headless, through the DevTools protocol (puppeteer-core; no browser is
// downloaded).
//
//   node check.mjs --site DIR [--reference BUTTONS.rgb] [--screens DIR]
//   node check.mjs --site DIR --late-game SECONDS
//
// The check: only the page's three files are fetched; the title comes up with its five buttons
// pixel-identical to the desktop build's drawn in software, as the page draws
// (BUTTONS.rgb, from desktop_title.py); at rest the title
// draws nothing; a click on Yorl scores; SAVE then a reload keeps the points; EXPORT downloads the
// slot's twelve lines; a damaged file is refused by IMPORT with nothing changed, a sound one is
// taken; a second tab, or a browser whose storage cannot be read, plays without saving; QUIT leaves a line saying the tab can be closed;
// FULLSCREEN and F11 take the page to the whole screen and back; a tab frozen for 20 s in the
// background earns, when it shows again, what it earns in front; and the console holds no error. With --late-game it measures the late game (100 kids at full
// speed) for 10 s after SECONDS of play instead, and prints frames and points per second.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import puppeteer from 'puppeteer-core';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) {
  args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
if (!args.site) {
  throw new Error('usage: check.mjs --site DIR [--reference BUTTONS.rgb] [--screens DIR] [--late-game SECONDS]');
}

// Where things are in the 960 by 540 page (as on the desktop).
const PLAY = [480, 248];
const SAVE = [530, 34], SAVES = [640, 34], MENU = [750, 34];
const MAIN_MENU = [480, 268], TITLE_QUIT = [480, 404], FULLSCREEN = [480, 456];
const EXPORT = [397, 379], IMPORT = [562, 379];  // the saves panel's last row
const TITLE_BUTTONS = [248, 300, 352, 404, 456].map((y) => [480, y]);
const YORL_ORANGE = [239, 137, 74];  // his shirt
const HUNDRED_KIDS = 'PULPSLING_SAVE_1\n0\n100\n6\n' + '0\n'.repeat(8);

class Failure extends Error {}
function check(condition, message) {
  if (!condition) {
    throw new Failure(message);
  }
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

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

// --- The page's server: the unpacked folder, as a static host serves it ----------------------
const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm'};
function serve(folder) {
  const requested = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requested.push(name);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                             'Cache-Control': 'no-store'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({server, requested, url: `http://127.0.0.1:${server.address().port}/`}));
  });
}

// --- A tab of the game ------------------------------------------------------------------------
// Counts the animation frames in which the page drew: the frames it presented.
function countPresentedFrames() {
  window.pulpslingPresented = 0;
  let drew = false;
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of ['drawArrays', 'drawElements', 'clear']) {
      const original = proto[name];
      proto[name] = function (...rest) {
        drew = true;
        return original.apply(this, rest);
      };
    }
  }
  // SDL's software renderer presents through a 2D canvas instead.
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...rest) {
    drew = true;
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
}

class Tab {
  constructor(browser, url, name, screens) {
    this.browser = browser;
    this.url = url;
    this.name = name;
    this.screens = screens;
    this.lines = [];   // every console message: {type, text}
    this.errors = [];  // console errors and uncaught exceptions
  }

  async open() {
    this.page = await this.browser.newPage();
    await this.page.setViewport({width: 960, height: 540, hasTouch: true});
    await this.page.evaluateOnNewDocument(countPresentedFrames);
    this.page.on('console', (message) => {
      this.lines.push({type: message.type(), text: message.text()});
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
    await this.page.mouse.click(x, y);
  }

  // Until the play screen shows: the SHOP button's fill at the top right.
  async waitForPlay() {
    const deadline = Date.now() + 10000;
    for (;;) {
      const pixel = crop(await this.picture(), 850, 20, 1, 1);
      if (pixel.equals(Buffer.from([255, 224, 235]))) return;
      check(Date.now() < deadline, `${this.name}: the play screen did not come up`);
      await sleep(50);
    }
  }

  async presented() {
    return this.page.evaluate(() => window.pulpslingPresented);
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

  // IMPORT with `file` picked in the page's file chooser.
  async importFile(file) {
    const [chooser] = await Promise.all([this.page.waitForFileChooser({timeout: 5000}), this.click(IMPORT)]);
    await chooser.accept([file]);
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

async function launch(profile) {
  return puppeteer.launch({
    executablePath: process.env.PULPSLING_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required', '--window-size=960,540'],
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
    check(JSON.stringify([...new Set(requested)].sort()) === JSON.stringify(['/', '/pulpsling.js', '/pulpsling.wasm']),
          `the page fetches its three files and nothing else: ${requested}`);
    await sleep(500);
    const before = await tab.presented();
    await sleep(3000);
    const atRest = (await tab.presented()) - before;
    console.log(`check-web: the title at rest presented ${atRest} frames in 3 s`);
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

    // A browser whose storage cannot be read (blocked, broken): the game plays but saves
    // nothing, rather than write over what it could not read.
    const blocked = new Tab(browser, url, 'storage-blocked', screens);
    await blocked.open();
    await blocked.page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {get: () => ({open: () => { throw new Error('blocked'); }})});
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
    const fullscreen = () => reloaded.page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id);
    await reloaded.click(FULLSCREEN);
    await reloaded.waitForLine((t) => t === 'Fullscreen: ON', '"Fullscreen: ON"');
    await sleep(500);
    check(await fullscreen() === 'canvas', 'FULLSCREEN shows the game on the whole screen');
    await reloaded.page.keyboard.press('F11');
    await reloaded.waitForLine((t) => t === 'Fullscreen: OFF', '"Fullscreen: OFF"');
    await sleep(500);
    check(await fullscreen() === null, 'F11 leaves the whole screen');
    console.log('check-web: FULLSCREEN and F11 take the page to the whole screen and back');

    // 7. A tab behind another gets no frames at all (frozen here, as a browser may treat a tab
    // in the background): when it shows again, the kids have earned what they earn in front.
    // The tabs before close first, so that this one holds the saves.
    await tab.page.close();
    await reloaded.page.close();
    const behind = await new Tab(browser, url, 'background', screens).open();
    await behind.load(reference);
    await behind.click(PLAY);
    await behind.waitForPlay();
    await behind.click(SAVES);
    const kids = path.join(work, 'kids.dat');
    fs.writeFileSync(kids, HUNDRED_KIDS);
    // On a busy machine the panel may open a moment later than the press: IMPORT is pressed
    // again until the file chooser answers.
    for (let attempt = 1; ; attempt++) {
      await sleep(300);
      try {
        await behind.importFile(kids);
        break;
      } catch (error) {
        check(attempt < 5, `${behind.name}: IMPORT opened no file chooser: ${error}`);
      }
    }
    await behind.waitForLine((t) => t === 'Imported kids.dat into slot 1.', 'taking a save with a hundred kids');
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

    const errors = [...tab.errors, ...peek.errors, ...second.errors, ...blocked.errors, ...reloaded.errors,
                    ...behind.errors];
    check(errors.length === 0, `the console holds no error: ${JSON.stringify(errors)}`);
    console.log('check-web: no error in the console');
  } finally {
    await browser.close();
    server.close();
  }
}

async function lateGame(site, seconds, work) {
  const {server, url} = await serve(site);
  const browser = await launch(path.join(work, 'profile'));
  try {
    const tab = await new Tab(browser, url, 'late-game', null).open();
    await tab.load(null);
    await tab.click(PLAY);
    await sleep(500);
    await tab.click(SAVES);
    await sleep(300);
    const save = path.join(work, 'late.dat');
    fs.writeFileSync(save, HUNDRED_KIDS);
    await tab.importFile(save);
    await tab.waitForLine((t) => t.startsWith('Imported late.dat'), 'taking the late game');
    await sleep(seconds * 1000);
    const frames0 = await tab.presented(), points0 = tab.lastPoints(), t0 = Date.now();
    await sleep(10000);
    const frames1 = await tab.presented(), points1 = tab.lastPoints(), t1 = Date.now();
    const s = (t1 - t0) / 1000;
    console.log(JSON.stringify({fps: (frames1 - frames0) / s, points_per_s: (points1 - points0) / s}));
  } finally {
    await browser.close();
    server.close();
  }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pulpsling-web-check-'));
try {
  const site = path.resolve(args.site);
  if (args['late-game']) {
    await lateGame(site, Number(args['late-game']), work);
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
