// How long the exchange, insertion and selection sorts' pages take to step
// and to grade, on their largest pages (the descending array: the exchange
// sort exchanges every pair, the insertion sort shifts every element): a
// step moved by its key (a row's prediction passed by, or the row shown), a
// sub-step of the row walked in its own cells, and
// an answer in the exercise graded with what comes next (the next question,
// or the row once its questions are done), each with the restyle and layout
// it forces. A measurement, not a test: it prints the times; the aim is
// under one frame (16 ms) at the median. Needs the build (SORTTRACE_BUILD,
// default build) and `npm ci` in tests/browser.
// Usage: node bench/simplesorts.mjs
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildDir, fileUrl, launch, open, outDir } from '../tests/browser/lib.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const trace = path.join(root, 'tests', 'golden', 'descending.txt');
const browser = await launch();

const summary = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return `(${list.length}) median ${sorted[Math.floor(sorted.length / 2)].toFixed(2)} ms, ` +
    `max ${sorted[sorted.length - 1].toFixed(2)} ms`;
};

for (const sort of ['exchange', 'insertion', 'selection']) {
  const file = path.join(outDir(), `bench-${sort}.html`);
  writeFileSync(file, execFileSync(path.join(buildDir(), 'sorttrace-view'), [`--sort=${sort}`, trace]));
  for (const [width, height] of [[1280, 800], [390, 844]]) {
    const stepping = await open(browser, fileUrl(file), { width, height });
    const moves = await stepping.page.evaluate(async () => {
      const key = (name) => document.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true }));
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
      const times = { step: [], substep: [] };
      const time = async (kind, name) => {
        await frame();
        const start = performance.now();
        key(name);
        document.querySelector('tr.step.current').getBoundingClientRect();
        times[kind].push(performance.now() - start);
      };
      const last = Math.max(...[...document.querySelectorAll('tr.step')].map((row) => Number(row.dataset.step)));
      const current = () => document.querySelector('tr.step.current').dataset.step;
      // Each row's predictions passed by with Next, one move each, then the row.
      for (let at = 0; at < 2000 && current() !== String(last); ++at) {
        await time('step', 'ArrowRight');
      }
      // Every row's sub-steps, walked from its first with every row open.
      key('Home');
      document.querySelector('.stepcontrols [data-move="substeps"]').click();
      for (let at = 0; at < 2000 && current() !== String(last); ++at) {
        await time('substep', 'ArrowRight');
      }
      return times;
    });
    await stepping.close();
    const exercise = await open(browser, fileUrl(file) + '#mode=exercise', { width, height });
    const graded = await exercise.page.evaluate(async () => {
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
      const times = { right: [], wrong: [] };
      const last = Math.max(...[...document.querySelectorAll('tr.step')].map((row) => Number(row.dataset.step)));
      // A typed question answered wrong first, then each with the key's
      // answer; a frame between answers.
      const give = async (row, kind, value) => {
        await frame();
        const form = row.querySelector('.quiz form.ask');
        const start = performance.now();
        const b = form.querySelector(`button[data-answer="${value}"]`);
        if (b) {
          b.click();
        } else {
          form.querySelector('input').value = value;
          form.requestSubmit();
        }
        row.getBoundingClientRect();
        times[kind].push(performance.now() - start);
      };
      for (let step = 0; step < last; ++step) {
        const row = document.querySelector('tr.step.current');
        for (const key of document.querySelectorAll(`section.answerkey li[data-step="${row.dataset.step}"] [data-key]`)) {
          if (!row.querySelector('.quiz form.ask')) {
            break;
          }
          if (!row.querySelector('.quiz form.ask button[data-answer]')) {
            await give(row, 'wrong', key.dataset.answer === '1' ? '2' : '1');
          }
          await give(row, 'right', key.dataset.answer);
        }
        document.querySelector('.stepcontrols [data-move="next"]').click();
      }
      return times;
    });
    await exercise.close();
    console.log(`${sort} sort, descending array, ${width}x${height}: step ${summary(moves.step)}; ` +
      `sub-step ${summary(moves.substep)}; right answer ${summary(graded.right)}; ` +
      `wrong answer ${summary(graded.wrong)} (aim: under 16 ms)`);
  }
}
await browser.close();
