// Headless Chromium on the browser build: the build served on 127.0.0.1, a phone-sized page
// with touch, and the game's test functions (exported by app/web/BrowserGame.cpp).
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../..');

// The build's folder served by tools/web-serve.py on a free port; resolves to its address.
export function serve(buildDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(sourceDir, 'tools/web-serve.py'), buildDir, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`web-serve ended (${code})`)));
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/[0-9.]+:[0-9]+\//.exec(String(chunk));
      if (m) resolve({ url: m[0], stop: () => server.kill() });
    });
  });
}

export async function launch(userDataDir) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir,
    // Phones start audio only after a touch; SwiftShader stands in for the GPU.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required',
      '--enable-precise-memory-info'],
  });
}

// Errors the game's pages raised (a trap in the game's code, an exception in the page's).
export const pageErrors = [];

// A page the size of a phone held upright, taking touches.
export async function phonePage(browser, log) {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  page.on('console', (m) => log && log(m.text()));
  page.on('pageerror', (e) => {
    pageErrors.push(`${e.message}\n${e.stack || ''}`);
    if (log) log(`page error: ${e.message}\n${e.stack || ''}`);
  });
  return page;
}

// Opens the game with QUERY and waits for its first frame; resolves to the milliseconds from
// the start of the page load to that frame.
export async function open(page, url, query) {
  await page.goto(url + 'index.html?' + query);
  await page.waitForFunction(() => window.Module && Module.edPage && Module.edPage.stats.firstFrameMs > 0,
    { timeout: 120000, polling: 50 });
  return page.evaluate(() => Module.edPage.stats.firstFrameMs);
}

export const frames = (page) => page.evaluate(() => Module._ed_web_frames());
export const gameTime = (page) => page.evaluate(() => Module._ed_web_time());
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function waitFrames(page, count) {
  const start = await frames(page);
  await page.waitForFunction((n) => Module._ed_web_frames() >= n, { polling: 'raf', timeout: 60000 }, start + count);
}

// Waits until the game's clock has run SECONDS.
export async function waitGame(page, seconds) {
  const until = (await gameTime(page)) + seconds - 1e-6;
  await page.waitForFunction((t) => Module._ed_web_time() >= t, { polling: 'raf', timeout: 120000 + seconds * 4000 }, until);
}

// Until every saved change has reached IndexedDB.
export async function savesSettled(page) {
  await page.waitForFunction(() => {
    const s = Module.edPage.stats;
    return !s.copying && !s.copyAgain;
  }, { polling: 'raf', timeout: 30000 });
}

// A finger down and up at page point X Y, as the phone's touch screen sends it.
export async function touch(page, x, y) {
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Where the game says a "tap PATH" / "tap-at X Y" line lands, in page pixels; throws why not.
export async function tapPoint(page, nodePath, x = 0, y = 0) {
  const answer = await page.evaluate((p, px, py) =>
    Module.ccall('ed_web_tap_point', 'string', ['string', 'number', 'number'], [p, px, py]), nodePath, x, y);
  if (answer.startsWith('!')) throw new Error(answer.slice(1));
  const [cx, cy] = answer.split(' ').map(Number);
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top]; });
  return [box[0] + cx, box[1] + cy];
}

// Runs one script line in the page; throws why it failed.
export async function scriptLine(page, line) {
  const why = await page.evaluate((l) => Module.ccall('ed_web_script_line', 'string', ['string'], [l]), line);
  if (why) throw new Error(why);
}
