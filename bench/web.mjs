// How fast the browser page answers, in headless Chromium with the network
// off: from a click on "New random array" to the new run shown (the handler,
// then the style and layout it forces, and separately to the first frame
// after it), and from opening the file to a usable page (the run's table in
// step mode and its text). A measurement, not a test: it prints medians; the
// aims are under 50 ms for a new array and under 300 ms for the opening.
// Needs the page (emcmake build, SORTTRACE_WEB, default build-web/sorttrace.html)
// and `npm ci` in tests/browser.
// Usage: node bench/web.mjs [OPENINGS] [ARRAYS]
import path from 'node:path';
import { existsSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launch } from '../tests/browser/lib.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const file = path.resolve(root, process.env.SORTTRACE_WEB || 'build-web/sorttrace.html');
if (!existsSync(file)) {
  console.error(`no page at ${file}: build it with emcmake first`);
  process.exit(1);
}
const address = pathToFileURL(file).href;
const openings = Number(process.argv[2] || 20);
const arrays = Number(process.argv[3] || 100);

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const summary = (list) =>
  `median ${median(list).toFixed(1)} ms, min ${Math.min(...list).toFixed(1)}, max ${Math.max(...list).toFixed(1)}`;

// A fresh context each time, offline, every request but the file itself refused.
async function newpage(browser) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, offline: true });
  const refused = [];
  await context.route('**/*', (route) => {
    if (route.request().isNavigationRequest() && route.request().url().startsWith('file:')) {
      return route.continue();
    }
    refused.push(route.request().url());
    return route.abort();
  });
  const page = await context.newPage();
  return { context, page, refused };
}

// Notes the moment, in ms since the navigation began, when the page is first
// usable: the run's table set up for stepping and the run's text in place.
function watchusable() {
  const usable = () =>
    document.querySelector('table.run.stepping tr.step.current') !== null &&
    (document.getElementById('trace')?.textContent ?? '') !== '';
  new MutationObserver((changes, observer) => {
    if (usable()) {
      window.benchusable = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true, attributes: true });
}

const browser = await launch();
const opened = [];
for (let i = 0; i < openings; ++i) {
  const { context, page, refused } = await newpage(browser);
  await page.addInitScript(watchusable);
  await page.goto(`${address}#a=200,17,93,5,250,61,17,140,8,199,33,76,120,2,45`);
  await page.waitForFunction(() => window.benchusable !== undefined);
  opened.push(await page.evaluate(() => window.benchusable));
  if (refused.length > 0) {
    throw new Error(`the page asked for ${refused[0]}`);
  }
  await context.close();
}

const { context, page } = await newpage(browser);
await page.goto(address);
const times = await page.evaluate(async (count) => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const button = document.getElementById('random');
  const handled = [];
  const painted = [];
  for (let i = 0; i < count; ++i) {
    await frame();
    // The next millisecond gives the next seed, so each click draws a new array.
    await new Promise((resolve) => setTimeout(resolve, 2));
    const before = location.hash;
    const start = performance.now();
    button.click();
    document.querySelector('tr.step.current').getBoundingClientRect();
    handled.push(performance.now() - start);
    await frame();
    painted.push(performance.now() - start);
    if (location.hash === before) {
      throw new Error('the click showed no new array');
    }
  }
  return { handled, painted };
}, arrays);
await context.close();
await browser.close();

// Other work on the machine slows both; the load says how much to trust them.
console.log(`load average ${loadavg()[0].toFixed(2)} on ${cpus().length} cores`);
console.log(`opening the file to a usable page (${openings} openings): ${summary(opened)} (aim: under 300 ms)`);
console.log(
  `"New random array" to the run shown (${arrays} clicks): handled and laid out ${summary(times.handled)}; ` +
    `to the next frame ${summary(times.painted)} (aim: under 50 ms)`,
);
