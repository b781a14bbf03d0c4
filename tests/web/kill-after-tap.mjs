// What a player loses when the tab dies right after a tap: the home screen's Play is touched
// (it saves the level to go on with at once), then Chromium is killed (SIGKILL, as a phone
// ends a tab it needs the memory of) a few milliseconds later, started again on the same
// profile, and the game asked whether the save came back. Prints one line per delay; fails
// when a save that the page had finished copying to IndexedDB was lost.
//   node tests/web/kill-after-tap.mjs BUILD_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as web from './browser.mjs';

const buildDir = path.resolve(process.argv[2] || path.join(web.sourceDir, 'build/web'));
const delays = [0, 8, 16, 33, 66, 150, 500];
const server = await web.serve(buildDir);
let status = 0;
for (const delay of delays) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'eightdoors-kill-'));
  let browser = await web.launch(profile);
  let page = await web.phonePage(browser);
  await web.open(page, server.url, 'fresh=1&adfill=0&lang=en');
  await web.waitGame(page, 1);
  await web.savesSettled(page);
  const copiesBefore = await page.evaluate(() => Module.edPage.stats.copies);
  const [x, y] = await web.tapPoint(page, 'Canvas_scene/homePanel/root/start');
  await web.touch(page, x, y);
  const touched = Date.now();
  if (delay) await web.sleep(delay);
  const state = await page.evaluate(() => ({ ...Module.edPage.stats })).catch(() => null);
  browser.process().kill('SIGKILL');
  const killedAfter = Date.now() - touched;
  await new Promise((r) => browser.process().once('exit', r)).catch(() => {});

  browser = await web.launch(profile);
  page = await web.phonePage(browser);
  await web.open(page, server.url, 'adfill=0&lang=en');
  const why = await page.evaluate(() => Module.ccall('ed_web_script_line', 'string', ['string'], ['expect-pref curLevel 1']));
  const kept = why === '';
  const copied = state && state.copies > copiesBefore && !state.copying;
  console.log(`killed ${killedAfter} ms after the touch: the save was ${kept ? 'kept' : 'lost'}` +
    (state ? ` (page had ${copied ? 'finished' : state.copying ? 'begun' : 'not begun'} copying it; last copy took ${state.lastCopyMs.toFixed(1)} ms)` : ''));
  if (copied && !kept) status = 1;
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
server.stop();
console.log(status === 0 ? '1 passed, 0 failed' : '0 passed, 1 failed');
process.exit(status);
