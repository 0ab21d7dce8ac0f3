// How long one step move takes in the browser, on the deepest run (the
// descending array): a key press handled, the page restyled and laid out;
// and, with junk in the address (10,000 and 100,000 malformed escapes in a
// key the page does not know), how long a change of the address and a step
// take.
// A measurement, not a test: it prints the times; the aim is under one frame
// (16 ms). Needs the build (SORTTRACE_BUILD, default build) and
// `npm ci` in tests/browser.
// Usage: node bench/step.mjs
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { fileUrl, launch, makePage, open } from '../tests/browser/lib.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const page = makePage('bench-descending', path.join(root, 'tests', 'golden', 'descending.txt'));
const browser = await launch();

for (const [width, height] of [[1280, 800], [390, 844]]) {
  const session = await open(browser, fileUrl(page), { width, height });
  const times = await session.page.evaluate(async () => {
    const key = (name) => document.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true }));
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const last = Math.max(...[...document.querySelectorAll('tr.step')].map((row) => Number(row.dataset.step)));
    const moves = { next: [], back: [], end: [], start: [] };
    // Each move: the handler, then the style and layout it forces, timed
    // together; a frame between moves lets the page settle.
    const time = async (kind, name) => {
      await frame();
      const start = performance.now();
      key(name);
      document.querySelector('tr.step.current').getBoundingClientRect();
      moves[kind].push(performance.now() - start);
    };
    for (let round = 0; round < 3; ++round) {
      for (let step = 0; step < last; ++step) {
        await time('next', 'ArrowRight');
      }
      for (let step = last; step > 0; --step) {
        await time('back', 'ArrowLeft');
      }
      await time('end', 'End');
      await time('start', 'Home');
    }
    return moves;
  });
  const report = Object.entries(times).map(([kind, list]) => {
    const sorted = [...list].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    return `${kind} median ${median.toFixed(2)} ms, max ${sorted[sorted.length - 1].toFixed(2)} ms`;
  });
  console.log(`descending run, ${width}x${height}: ${report.join('; ')} (aim: under 16 ms)`);
  await session.close();
}
// Junk in the address: the change that brings it is read once, and a step
// then reads none of it.
for (const count of [10000, 100000]) {
  const session = await open(browser, fileUrl(page), { width: 1280, height: 800 });
  const times = await session.page.evaluate(async (count) => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const key = (name) => document.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true }));
    const changes = [];
    const steps = [];
    for (let round = 0; round < 5; ++round) {
      await frame();
      const hash = `#x=${'%FF'.repeat(count)}${round}&step=${round}`;
      history.replaceState(null, '', hash);
      const start = performance.now(); // the page's handling of the change, not the browser's of the address
      dispatchEvent(new HashChangeEvent('hashchange'));
      changes.push(performance.now() - start);
      for (let step = 0; step < 5; ++step) {
        await frame();
        const begun = performance.now();
        key('ArrowRight');
        document.querySelector('tr.step.current').getBoundingClientRect();
        steps.push(performance.now() - begun);
      }
    }
    return { changes, steps };
  }, count);
  const most = (list) => Math.max(...list).toFixed(2);
  console.log(`${count} malformed escapes in the address: a change read in at most ${most(times.changes)} ms, ` +
    `a step at most ${most(times.steps)} ms (aim: under 16 ms)`);
  await session.close();
}
await browser.close();
