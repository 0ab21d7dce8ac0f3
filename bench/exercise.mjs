// How long the exercise takes to grade an answer and show what comes next
// (the next question, or the pass once its questions are done), on the
// deepest run (the equal array: the longest scans): the answer handled, the
// page restyled and laid out. A measurement, not a test: it prints the times;
// the aim is under one frame (16 ms) at the median. Needs the build
// (SORTTRACE_BUILD, default build) and `npm ci` in tests/browser.
// Usage: node bench/exercise.mjs
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { fileUrl, launch, makePage, open } from '../tests/browser/lib.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const page = makePage('bench-equal', path.join(root, 'tests', 'golden', 'equal.txt'));
const browser = await launch();

for (const [width, height] of [[1280, 800], [390, 844]]) {
  const session = await open(browser, fileUrl(page) + '#mode=exercise', { width, height });
  const times = await session.page.evaluate(async () => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const graded = { right: [], wrong: [] };
    const last = Math.max(...[...document.querySelectorAll('tr.step')].map((row) => Number(row.dataset.step)));
    // Answers each question of the current pass: a wrong position first
    // where one is asked, then the key's answer, each timed with the layout
    // it forces; a frame between answers lets the page settle.
    const give = async (row, kind, value) => {
      await frame();
      const form = row.querySelector('.quiz form.ask');
      const start = performance.now();
      if (/^\d+$/.test(value)) {
        form.querySelector('input').value = value;
        form.requestSubmit();
      } else {
        form.querySelector(`button[data-answer="${value}"]`).click();
      }
      row.getBoundingClientRect();
      graded[kind].push(performance.now() - start);
    };
    for (let step = 0; step < last; ++step) {
      const row = document.querySelector('tr.step.current');
      for (const asked of ['left', 'right', 'exchange']) {
        const key = document.querySelector(`section.answerkey li[data-step="${row.dataset.step}"] [data-key="${asked}"]`);
        if (!key || !row.querySelector('.quiz form.ask')) {
          break;
        }
        if (asked !== 'exchange') {
          await give(row, 'wrong', '0');
        }
        await give(row, 'right', key.dataset.answer);
      }
      document.querySelector('.stepcontrols [data-move="next"]').click();
    }
    return graded;
  });
  const report = Object.entries(times).map(([kind, list]) => {
    const sorted = [...list].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    return `${kind} answer (${list.length}) median ${median.toFixed(2)} ms, max ${sorted[sorted.length - 1].toFixed(2)} ms`;
  });
  console.log(`equal run in exercise mode, ${width}x${height}: ${report.join('; ')} (aim: under 16 ms)`);
  await session.close();
}
await browser.close();
