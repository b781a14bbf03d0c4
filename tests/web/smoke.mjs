// The browser build in headless Chromium with touch, on a phone-sized page held upright:
//  1. plays walkthrough scripts from the home screen (level 1 by default, to its open door),
//     each in a page of its own: every "tap" is a real touch at the point the game says the
//     node is, "type" and "key" are real key presses into the page's hidden text field (which
//     the game must have focused, as it raises a phone's keyboard), "wait" waits for the
//     game's clock, "restart" reloads the page (progress must come back from IndexedDB), and
//     the expectations run in the page;
//  2. checks that audio runs after the first touch;
//  3. takes screenshots of the home screen and the first room in zh, ja and en;
//  4. prints the figures: download sizes, page load to first frame, frame times in a room,
//     memory.
//   node tests/web/smoke.mjs BUILD_DIR [SCRIPT.script ...] [OUT_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import * as web from './browser.mjs';

const buildDir = path.resolve(process.argv[2] || path.join(web.sourceDir, 'build/web'));
const rest = process.argv.slice(3);
const scriptFiles = rest.filter((a) => a.endsWith('.script')).map((a) => path.resolve(a));
if (!scriptFiles.length) scriptFiles.push(path.join(web.sourceDir, 'tests/scenarios/level1.script'));
const outDir = path.resolve(rest.find((a) => !a.endsWith('.script')) || path.join(buildDir, 'smoke'));
fs.mkdirSync(outDir, { recursive: true });
const pageLog = fs.createWriteStream(path.join(outDir, 'page.log'));
const figures = [];
const say = (line) => { console.log(line); figures.push(line); };

// Keys the walkthroughs name, as the page's keyboard knows them.
const keyNames = { Return: 'Enter', BackSpace: 'Backspace', Escape: 'Escape', Delete: 'Delete' };

// A phone types into the page's hidden field, which the game focuses while it wants text.
async function typeIntoField(page, press) {
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  if (focused !== 'keyboard') throw new Error(`the game asked for no typing: the page's focus is on "${focused || 'nothing'}", not its text field`);
  await press();
  await web.waitFrames(page, 2);
}

async function play(page, url, scriptFile, lines) {
  let reloads = 0;
  let number = 0;
  for (const raw of lines) {
    ++number;
    const line = raw.trim();
    const words = line.split(/\s+/);
    const where = `${path.basename(scriptFile)}:${number}`;
    try {
      if (!line || line.startsWith('#')) continue;
      if (words[0] === 'tap' || words[0] === 'tap-at') {
        const [x, y] = words[0] === 'tap' ? await web.tapPoint(page, words[1])
          : await web.tapPoint(page, '', Number(words[1]), Number(words[2]));
        await web.touch(page, x, y);
        await web.waitFrames(page, 2);
      } else if (words[0] === 'type') {
        await typeIntoField(page, () => page.keyboard.type(line.slice('type'.length).trim()));
      } else if (words[0] === 'key') {
        if (!keyNames[words[1]]) throw new Error(`no key "${words[1]}" on a phone's keyboard`);
        await typeIntoField(page, () => page.keyboard.press(keyNames[words[1]]));
      } else if (words[0] === 'wait') {
        await web.waitGame(page, Number(words[1]));
      } else if (words[0] === 'restart') {
        // A new start of the game: the page loaded again, its saves read back from IndexedDB.
        await web.savesSettled(page);
        await web.open(page, url, 'adfill=0&lang=en');
        ++reloads;
        console.log(`${where}: page reloaded, the game started again from its saves`);
      } else if (words[0] === 'screenshot') {
        await page.screenshot({ path: path.join(outDir, path.basename(words[1])) });
      } else if (words[0] === 'wait-real') {
        await web.sleep(Number(words[1]) * 1000);
      } else {
        await web.scriptLine(page, line);
      }
    } catch (e) {
      await page.screenshot({ path: path.join(outDir, 'failed.png') }).catch(() => {});
      throw new Error(`${where}: ${e.message}\n  ${line}`);
    }
  }
  return reloads;
}

function sizes() {
  const row = (name, file) => {
    const bytes = fs.readFileSync(file);
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    say(`download ${name}: ${(bytes.length / 1e6).toFixed(2)} MB, gzip -9 ${(gz / 1e6).toFixed(2)} MB`);
    return gz;
  };
  let total = 0;
  for (const f of ['eightdoors.wasm', 'eightdoors.data', 'eightdoors.js', 'index.html']) total += row(f, path.join(buildDir, f));
  const fontsDir = path.join(buildDir, 'fonts');
  if (fs.existsSync(fontsDir)) {
    for (const f of fs.readdirSync(fontsDir).filter((n) => n.endsWith('.otf'))) row(`(in the data) fonts/${f}`, path.join(fontsDir, f));
  }
  say(`download total gzip: ${(total / 1e6).toFixed(2)} MB`);
}

// The game's own frame work and the browser's frame period over SECONDS in the current view.
async function frameTimes(page, seconds, what) {
  await page.evaluate(() => Module.ccall('ed_web_take_frame_times', 'string', [], []));
  const intervals = await page.evaluate((ms) => new Promise((resolve) => {
    const times = [];
    const tick = (t) => { times.push(t); if (t - times[0] < ms) requestAnimationFrame(tick); else resolve(times); };
    requestAnimationFrame(tick);
  }), seconds * 1000);
  const [n, total, max] = (await page.evaluate(() => Module.ccall('ed_web_take_frame_times', 'string', [], []))).split(' ').map(Number);
  const periods = intervals.slice(1).map((t, i) => t - intervals[i]).sort((a, b) => a - b);
  const median = periods[Math.floor(periods.length / 2)];
  say(`frame ${what}: game work ${(total / Math.max(n, 1)).toFixed(2)} ms mean, ${max.toFixed(1)} ms max over ${n} frames; ` +
      `browser frame period median ${median.toFixed(1)} ms (${(1000 / median).toFixed(0)} frames/s), ` +
      `95th ${periods[Math.floor(periods.length * 0.95)].toFixed(1)} ms`);
}

async function memory(page, when) {
  const m = await page.evaluate(() => ({ wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 }));
  say(`memory ${when}: wasm heap ${(m.wasm / 1048576).toFixed(0)} MiB, JS heap used ${(m.js / 1048576).toFixed(1)} MiB`);
}

async function screenshots(browser, url) {
  for (const lang of ['zh', 'ja', 'en']) {
    const page = await web.phonePage(browser, (t) => pageLog.write(`[${lang}] ${t}\n`));
    await web.open(page, url, `fresh=1&adfill=0&lang=${lang}`);
    await web.waitGame(page, 1);
    await page.screenshot({ path: path.join(outDir, `home-${lang}.png`) });
    await page.setViewport({ width: 640, height: 360, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await web.waitFrames(page, 5);
    const [x, y] = await web.tapPoint(page, 'Canvas_scene/homePanel/root/start');
    await web.touch(page, x, y);
    await web.waitGame(page, 5);
    await page.screenshot({ path: path.join(outDir, `room-${lang}.png`) });
    await page.close();
  }
}

const server = await web.serve(buildDir);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'eightdoors-chromium-'));
const browser = await web.launch(profile);
let status = 0;
try {
  sizes();
  let audioBefore = 'none';
  for (const [i, scriptFile] of scriptFiles.entries()) {
    const page = await web.phonePage(browser, (t) => pageLog.write(t + '\n'));
    const firstFrame = await web.open(page, server.url, 'fresh=1&adfill=0&lang=en');
    if (i === 0) {
      say(`page load to first frame: ${firstFrame.toFixed(0)} ms (served on 127.0.0.1)`);
      audioBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
      await memory(page, 'at home');
    }

    const lines = fs.readFileSync(scriptFile, 'utf8').split('\n');
    // Audio is asked for at the first touch; the walkthrough's first line that taps is one.
    const started = Date.now();
    const reloads = await play(page, server.url, scriptFile, lines);
    say(`walkthrough ${path.basename(scriptFile)}: passed with touch, ${reloads} page reloads, ` +
        `${((Date.now() - started) / 1000).toFixed(0)} s`);
    if (reloads === 0) throw new Error(`${path.basename(scriptFile)} reloaded the page nowhere: progress surviving a reload was not seen`);

    await page.close();
    if (web.pageErrors.length) throw new Error(`the game's pages raised errors:\n${web.pageErrors.join('\n')}`);
  }

  // A new player: audio runs once the first touch (Play) has come, and the first room's frames.
  const fresh = await web.phonePage(browser, (t) => pageLog.write(t + '\n'));
  await web.open(fresh, server.url, 'fresh=1&adfill=0&lang=en');
  const held = await fresh.evaluate(() => Module.SDL2.audioContext.state);
  const [hx, hy] = await web.tapPoint(fresh, 'Canvas_scene/homePanel/root/start');
  await web.touch(fresh, hx, hy);
  await web.waitGame(fresh, 1);
  const after = await fresh.evaluate(() => Module.SDL2.audioContext.state);
  // (Headless Chromium lets audio start without a touch, so "before" shows whether it did here;
  // a phone's browser keeps it suspended until the touch.)
  say(`audio: ${audioBefore} at the first load, ${held} before the first touch, ${after} after it`);
  if (after !== 'running') throw new Error('audio is not running after the first touch');
  await web.waitGame(fresh, 3);
  await frameTimes(fresh, 4, "in level 1's first room (360×640 at 2×, SwiftShader)");
  await memory(fresh, 'in a room');
  await fresh.close();

  await screenshots(browser, server.url);
  say(`screenshots: ${outDir}`);
  if (web.pageErrors.length) throw new Error(`the game's pages raised errors:\n${web.pageErrors.join('\n')}`);
} catch (e) {
  console.error(`web smoke test FAILED: ${e.message}`);
  status = 1;
} finally {
  await browser.close();
  server.stop();
  fs.rmSync(profile, { recursive: true, force: true });
  fs.writeFileSync(path.join(outDir, 'figures.txt'), figures.join('\n') + '\n');
  pageLog.end();
}
console.log(status === 0 ? '1 passed, 0 failed' : '0 passed, 1 failed');
process.exit(status);
