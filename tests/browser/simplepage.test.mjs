// The exchange, insertion and selection sorts' pages (sorttrace-view
// --sort=NAME): each clean by axe-core in both schemes at a phone's and a
// laptop's width, never scrolling sideways, breaking no policy and loading
// nothing; every row, its sentence and the costs' bars shown without
// scripts; with the step script, the sub-steps worded in a fold and in print. Screenshots go to BUILD/browser/.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  assertClean, axeViolations, buildDir, fileUrl, goldenRuns, horizontalOverflow, launch, open, outDir,
} from './lib.mjs';

const sorts = ['exchange', 'insertion', 'selection'];
const phone = { width: 390, height: 844 };
const laptop = { width: 1280, height: 800 };
// The largest page of the golden runs' arrays (the exchange sort's of
// descending input, every pair exchanged) and one with equal elements.
const runs = ['descending', 'duplicates'];

let browser;
const pages = {};
before(async () => {
  browser = await launch();
  const traces = Object.fromEntries(goldenRuns().map(({ name, trace }) => [name, trace]));
  for (const sort of sorts) {
    for (const run of runs) {
      const html = execFileSync(path.join(buildDir(), 'sorttrace-view'), [`--sort=${sort}`, traces[run]],
        { maxBuffer: 1 << 24 });
      const file = path.join(outDir(), `simple-${sort}-${run}.html`);
      writeFileSync(file, html);
      pages[`${sort}-${run}`] = fileUrl(file);
    }
  }
});
after(async () => {
  await browser?.close();
});

// How many rows the table has, how many of them show whole, and the costs'
// bars that have a width: a bar's length is its class's, with or without scripts.
function shown(page) {
  return page.evaluate(() => {
    const rows = [...document.querySelectorAll('table.run tr.step')];
    const whole = rows.filter((row) => {
      const box = row.getBoundingClientRect();
      return box.height > 0 && box.width > 0 && getComputedStyle(row).visibility === 'visible';
    });
    const bars = [...document.querySelectorAll('table.shapes .bar')].map((bar) => bar.getBoundingClientRect().width);
    const sentences = [...document.querySelectorAll('table.run td.say > p')].filter((p) => p.getBoundingClientRect().height > 0);
    return { rows: rows.length, whole: whole.length, bars, sentences: sentences.length };
  });
}

for (const sort of sorts) {
  describe(`the ${sort} sort's page`, () => {
    for (const colorScheme of ['light', 'dark']) {
      for (const [size, viewport] of [['phone', phone], ['laptop', laptop]]) {
        test(`is clean and fits at ${viewport.width} px in the ${colorScheme} scheme`, async () => {
          for (const run of runs) {
            const s = await open(browser, pages[`${sort}-${run}`], { ...viewport, colorScheme });
            try {
              assert.deepEqual(await axeViolations(s.page), [], `${run}`);
              assert.equal(await horizontalOverflow(s.page), 0, `${run} scrolls sideways`);
              assertClean(s);
              if (run === 'duplicates') {
                await s.page.screenshot({ path: path.join(outDir(), `simple-${sort}-${size}-${colorScheme}.png`), fullPage: true });
              }
            } finally {
              await s.close();
            }
          }
        });
      }
    }

    test('shows every row, its sentence and the bars without scripts, its sub-steps with the script', async () => {
      for (const run of runs) {
        const s = await open(browser, pages[`${sort}-${run}`], { ...phone, javaScriptEnabled: false });
        try {
          const seen = await shown(s.page);
          assert.ok(seen.rows >= 3, `${run}: ${seen.rows} rows`);
          assert.equal(seen.whole, seen.rows, `${run}: rows hidden`);
          assert.equal(seen.sentences, seen.rows, `${run}: sentences hidden`);
          assert.equal(seen.bars.length, 28);
          assert.ok(seen.bars.every((width) => width > 0), `${run}: a bar without a width`);
          // The longest bar is the exchange sort's on descending input, 210 comparisons.
          const longest = Math.max(...seen.bars);
          assert.equal(seen.bars.indexOf(longest), 5);
          // A sub-step's words are the script's to make from the page's patterns.
          assert.equal(await s.page.locator('table.run details.substeps').first().isVisible(), false);
          assertClean(s);
        } finally {
          await s.close();
        }
        const scripted = await open(browser, `${pages[`${sort}-${run}`]}#step=1`, phone);
        try {
          // The row's prediction passed by with Next, one question at a time.
          while (await scripted.page.locator('tr.step.current .quiz form.ask').count() > 0) {
            await scripted.page.locator('.stepcontrols [data-move="next"]').click();
          }
          const fold = scripted.page.locator('table.run details.substeps').first();
          await fold.locator('summary').click();
          assert.ok(await fold.locator('li').first().isVisible(), `${run}: a sub-step hidden in its open fold`);
          assert.match(await fold.locator('li').first().textContent(), /^a\(\d+\) = \d+ is /);
          assertClean(scripted);
        } finally {
          await scripted.close();
        }
      }
    });

    test('prints every row and every sub-step, worded', async () => {
      const s = await open(browser, pages[`${sort}-duplicates`], laptop);
      try {
        await s.page.emulateMedia({ media: 'print' });
        const seen = await shown(s.page);
        assert.equal(seen.whole, seen.rows);
        const hidden = await s.page.evaluate(() =>
          [...document.querySelectorAll('table.run details.substeps li')].filter((li) => li.getBoundingClientRect().height === 0 || li.textContent === '').length);
        assert.equal(hidden, 0);
        await s.page.pdf({ path: path.join(outDir(), `simple-${sort}.pdf`) });
      } finally {
        await s.close();
      }
    });

    // Printed in the exercise, the page is a worksheet: the rows' blanks and
    // empty cells, nothing that answers a row before the answer key, which
    // prints from a page of its own. What answers a row: the row's sentence
    // and its cells, and the key's answers, each read from the page's HTML.
    test('prints a worksheet in the exercise, every answer in the key after it alone', async () => {
      const html = readFileSync(new URL(pages[`${sort}-duplicates`]), 'utf8');
      const s = await open(browser, `${pages[`${sort}-duplicates`]}#mode=exercise`, laptop);
      try {
        await s.page.emulateMedia({ media: 'print' });
        const answers = await s.page.evaluate(() => ({
          sentences: [...document.querySelectorAll('table.run tr.step:not(.initial) td.say > p')].map((p) => p.textContent),
          keys: [...document.querySelectorAll('section.answerkey [data-key]')].map((p) => p.textContent),
          rows: document.querySelectorAll('table.run tr.step').length,
        }));
        const pdf = path.join(outDir(), `simple-${sort}-worksheet.pdf`);
        await s.page.pdf({ path: pdf, format: 'A4', printBackground: true });
        const pages = execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' }).split('\f')
          .map((text) => text.replace(/\s+/g, ' ').trim()).filter((text) => text !== '');
        const key = pages.findIndex((text) => text.startsWith('Answer key'));
        assert.ok(key > 0, 'the answer key on a page of its own');
        const before = pages.slice(0, key).join(' ');
        for (const said of [...answers.sentences, ...answers.keys]) {
          assert.ok(!before.includes(said), `answered before the key: ${said}`);
        }
        const keytext = pages.slice(key).join(' ');
        for (const said of answers.keys) {
          assert.ok(keytext.includes(said.replace(/\s+/g, ' ')), `not in the key: ${said}`);
        }
        // A blank for each row between the initial and the sorted array.
        const blank = { exchange: 'left in its final place: ______', insertion: 'the held element goes to ______',
          selection: 'the smallest stands at ______' }[sort];
        assert.equal(before.split(blank).length - 1, answers.rows - 2);
        assert.ok(html.includes('<table class="run simple'), 'the sort\'s own table');
        assertClean(s);
      } finally {
        await s.close();
      }
    });
  });
}
