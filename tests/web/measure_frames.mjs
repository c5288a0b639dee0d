// What the browser build costs left open: the page in Debian's headless Chromium (no graphics
// card here, so it draws in software), at 1 and 2 pixels a point, for the late game (a save of
// 100 kids and 6 speed upgrades, brought in by IMPORT) and the first minutes (a new game):
// frames drawn a second, the share of one core all of the browser's processes take together,
// the points a second the game says, and how often the page writes to the console and polls
// for gamepads. Each site is a folder holding an unzipped web build.
//
//   node tests/web/measure_frames.mjs [--warm 30] [--count 10] SITE...
//
// One line per measurement, each site's figure in the order given, " | " between them.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';

const require = createRequire(path.join(process.env.PULPSLING_WEB_MODULES || '.', 'x.js'));
const puppeteer = require('puppeteer-core');

const HUNDRED_KIDS = 'PULPSLING_SAVE_1\n0\n100\n6\n' + '0\n'.repeat(8);
// The harnesses' one list of places (tests/e2e/places.json).
const PLACES = JSON.parse(fs.readFileSync(new URL('../e2e/places.json', import.meta.url), 'utf8'));
const PLAY = PLACES.TITLE_BUTTONS[0];
const SAVES = [960 - PLACES.TOP_ROW_FROM_RIGHT.SAVES, PLACES.TOP_ROW_Y];
const IMPORT = [562, 392];  // where the saves panel's last row stands, now and before it grew downward
const TICKS = 100;  // the kernel's clock ticks a second (/proc/<pid>/stat)

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function serve(site) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png'};
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                             'Cache-Control': 'no-store'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({server, url: `http://127.0.0.1:${server.address().port}/`})));
}

// The processor time of a process and all below it, in seconds.
function treeCpuSeconds(root) {
  const children = new Map();
  const used = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      used.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / TICKS);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop();
    total += used.get(pid) || 0;
    stack.push(...(children.get(pid) || []));
  }
  return total;
}

// Counts the animation frames in which the page drew, the console's messages and the page's
// polls for gamepads.
function countPresentedFrames() {
  window.pulpslingPresented = 0;
  window.pulpslingConsoleMessages = 0;
  window.pulpslingGamepadPolls = 0;
  const log = console.log;
  console.log = function (...rest) {
    window.pulpslingConsoleMessages++;
    return log.apply(this, rest);
  };
  const getGamepads = Navigator.prototype.getGamepads;
  Navigator.prototype.getGamepads = function (...rest) {
    window.pulpslingGamepadPolls++;
    return getGamepads.apply(this, rest);
  };
  let drew = false;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...rest) {
    drew = true;
    return put.apply(this, rest);
  };
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    const clear = proto.clear;
    proto.clear = function (...rest) {
      drew = true;
      return clear.apply(this, rest);
    };
  }
  const tick = () => {
    if (drew) window.pulpslingPresented++;
    drew = false;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

async function measure(site, scale, save, warm, count, work) {
  const {server, url} = await serve(site);
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.PULPSLING_CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--window-size=960,540'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 960, height: 540, deviceScaleFactor: scale});
    await page.evaluateOnNewDocument(countPresentedFrames);
    let points = 0;
    page.on('console', (message) => {
      for (const line of message.text().split('\n')) {  // the page may pass on a frame's lines at once
        const found = /^Tomato Points: (\d+)$/.exec(line);
        if (found) points = Number(found[1]);
      }
    });
    await page.goto(url);
    await sleep(8000);  // the splash, then the title
    await page.mouse.click(...PLAY);
    await sleep(1500);
    if (save) {
      const file = path.join(work, 'save.dat');
      fs.writeFileSync(file, save);
      // On a busy machine the panel may open late: it is opened again until IMPORT answers.
      for (let attempt = 1; ; attempt++) {
        await page.mouse.click(...SAVES);
        await sleep(1500);
        try {
          const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 5000}),
                                               page.mouse.click(...IMPORT)]);
          await chooser.accept([file]);
          break;
        } catch (error) {
          if (attempt === 4) throw error;
          await page.keyboard.press('Escape');  // whatever is open closes; the next try opens the panel
          await sleep(500);
        }
      }
      await sleep(1500);
    }
    await sleep(warm * 1000);
    const pid = browser.process().pid;
    const read = async () => ({cpu: treeCpuSeconds(pid), points, at: Date.now(), ...await page.evaluate(() => ({
      frames: window.pulpslingPresented, messages: window.pulpslingConsoleMessages, polls: window.pulpslingGamepadPolls,
    }))});
    const before = await read();
    await sleep(count * 1000);
    const after = await read();
    const seconds = (after.at - before.at) / 1000;
    const rate = (key) => (after[key] - before[key]) / seconds;
    return {fps: rate('frames'), cpu: rate('cpu') * 100, points: rate('points'), messages: rate('messages'),
            polls: rate('polls')};
  } finally {
    await browser.close();
    server.close();
  }
}

async function main() {
  const args = process.argv.slice(2);
  let warm = 30, count = 10;
  const sites = [];
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--warm') warm = Number(args[++i]);
    else if (args[i] === '--count') count = Number(args[++i]);
    else sites.push(path.resolve(args[i]));
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pulpsling-web-frames-'));
  try {
    for (const [scenario, save] of [['late game', HUNDRED_KIDS], ['first minutes', null]]) {
      for (const scale of [1, 2]) {
        // Each site at once, so that they see the same machine.
        const results = await Promise.all(sites.map((site) => measure(site, scale, save, warm, count, work)));
        const f = (key) => results.map((r) => r[key].toFixed(1)).join(' | ');
        console.log(`browser ${scenario.padEnd(13)} at ${scale} pixel${scale > 1 ? 's' : ''} a point: ` +
                    `${f('fps')} frames/s, ${f('cpu')} % of a core, ${f('points')} points/s; ` +
                    `${f('messages')} console messages/s, ${f('polls')} gamepad polls/s`);
      }
    }
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error(`measure-frames (browser): ${error.message}`);
  process.exit(1);
});
