// How long one step move takes in the browser, on the deepest run (the
// descending array): a key press handled, the page restyled and laid out.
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
await browser.close();
