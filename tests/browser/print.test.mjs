// The view's page on paper, as Chromium prints it to PDF and pdftotext
// (poppler-utils) reads the PDF back: the lesson, the run shown whole; the
// worksheet, printed in the exercise or by the print choice, a blank trace
// table in which nothing before the answer key answers a question, with the
// key and the run's text after it, each from a page of its own.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { assertClean, goldenRuns, goldenpages, open, outDir, recursionmodel } from './lib.mjs';

const golden = goldenpages();
const { pages } = golden;

// The PDF's text, page by page, each page's words on one line with single blanks between them.
async function printed(page, file) {
  const pdf = path.join(outDir(), file);
  await page.pdf({ path: pdf, format: 'A4', printBackground: true });
  return execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' })
    .split('\f')
    .map((text) => text.replace(/\s+/g, ' ').trim())
    .filter((text) => text !== '');
}

// What the run's trace holds, read from its text as a learner would: each
// pass's five numbers, each result's two, and the split headings' ranges.
function traced(trace) {
  const text = readFileSync(trace, 'utf8');
  const passes = [...text.matchAll(/a\(a'first\)\n((?: +\d+){5})/g)].map((m) => m[1].trim().split(/ +/).join(' '));
  const results = [...text.matchAll(/a\(splitIndex\) \n((?: +\d+){2})/g)].map((m) => m[1].trim().split(/ +/).join(' '));
  return { passes, results, recursion: recursionmodel(trace) };
}

// The words each row of the page says, as the page holds them.
function sentences(page) {
  return page.evaluate(() => [...document.querySelectorAll('table.run tr.step:not(.initial) td.say > p')]
    .map((s) => s.textContent.replace(/\s+/g, ' ').trim()));
}

// The worksheet's text before the answer key: blanks, and nothing that a question asks.
function assertblank(name, sheet, { passes, results, recursion }, said) {
  const keyat = sheet.findIndex((text) => text.startsWith('Answer key'));
  assert.ok(keyat > 0, `${name}: the answer key starts a page, after the worksheet`);
  const before = sheet.slice(0, keyat).join(' ');
  assert.equal((before.match(/split of _+ \.\. _+, pivot _+/g) || []).length, results.length,
    `${name}: a heading's blanks for each split`);
  assert.equal((before.match(/left stops at _+; right stops at _+ or does not run; exchanged: yes \/ no/g) || []).length,
    passes.length, `${name}: a pass's blanks for each pass`);
  assert.equal((before.match(/the pivot lands at _+/g) || []).length, results.length,
    `${name}: a result's blank for each result`);
  // The recursion's: the range split next where the page asks it, and the depth once, at the end.
  assert.equal((before.match(/split next: _+ \.\. _+/g) || []).length, recursion.splits.filter((sp) => sp.next).length,
    `${name}: a blank for each range split next the page asks`);
  assert.match(before, /sorted array the recursion went _+ deep/);
  for (const leak of [/split of \d/, /pivot \d/, /lands at \d/, /stops at \d/, /stays at \d/, /Predict/, /Position/,
    /splitIndex \d/, /sorted array \d/, /\d+\.\.\d+ is split next/, /went \d/]) {
    assert.doesNotMatch(before, leak, `${name}: nothing before the key answers a question`);
  }
  // A pass's five numbers, where they are not the given array's or the positions' own run of numbers.
  const given = sheet[0].slice(0, sheet[0].indexOf('step 1 2 3') + 60);
  for (const numbers of passes.filter((line) => !given.includes(line))) {
    assert.ok(!before.includes(' ' + numbers + ' '), `${name}: no trace line before the key (${numbers})`);
  }
  for (const sentence of said) {
    assert.ok(!before.includes(sentence), `${name}: no row's words before the key ("${sentence}")`);
  }
  const key = sheet[keyat];
  assert.match(key, /the pivot \d+ lands at \d+/, `${name}: the key gives the landings`);
  const textat = sheet.findIndex((text) => text.startsWith('The run\'s whole text'));
  assert.ok(textat > keyat, `${name}: the run's text last, from a page of its own`);
  assert.ok(sheet.slice(textat).join(' ').includes('testing quick sort'));
}

describe('the page on paper', () => {
  for (const { name, trace } of goldenRuns()) {
    test(`${name}: the exercise prints a worksheet, its key and the run's text after it; the lesson prints whole`,
      async () => {
        const run = traced(trace);
        const s = await open(golden.browser, pages[name] + '#mode=exercise');
        const said = await sentences(s.page);
        assert.ok(said.length > 3);
        assertblank(name, await printed(s.page, `${name}-worksheet.pdf`), run, said);

        // Leaving the exercise, the page prints as the lesson: every row's
        // words and each prediction's answer, no blank and no key.
        await s.page.getByRole('button', { name: 'exercise' }).click();
        const lesson = (await printed(s.page, `${name}-lesson.pdf`)).join(' ');
        assert.doesNotMatch(lesson, /Answer key|_{3}/, `${name}: the lesson prints no key and no blank`);
        const predictions = await s.page.evaluate(() => [...document.querySelectorAll('tr.predict details p')]
          .map((p) => p.textContent.replace(/\s+/g, ' ').trim()));
        for (const answer of predictions) {
          assert.ok(lesson.includes(answer), `${name}: the lesson prints each prediction's answer ("${answer}")`);
        }
        assert.doesNotMatch(lesson, /Open for the answer/, `${name}: no fold that paper cannot open`);
        for (const numbers of [...run.passes, ...run.results]) {
          assert.ok(lesson.includes(numbers), `${name}: the lesson prints each trace line (${numbers})`);
        }
        assert.ok(lesson.includes('The run\'s whole text'));
        assertClean(s);
        await s.close();
      });
  }

  test('the print choice under the table prints either way, whatever the mode, and the mode\'s way after', async () => {
    const { name, trace } = goldenRuns().find((run) => run.name === 'duplicates');
    const run = traced(trace);
    const s = await open(golden.browser, pages[name]);
    // The browser's print dialog stands in for a printer: counted, not opened.
    await s.page.evaluate(() => {
      window.printed = 0;
      window.print = () => { window.printed += 1; };
    });
    const said = await sentences(s.page);
    const choice = s.page.locator('p.printchoice');
    await choice.getByRole('button', { name: 'a worksheet to fill in, its answers last' }).click();
    assert.equal(await s.page.evaluate(() => window.printed), 1);
    assertblank(name, await printed(s.page, 'choice-worksheet.pdf'), run, said);
    // The printing over, the page prints as its mode says again: the lesson.
    await s.page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.match((await printed(s.page, 'choice-after.pdf')).join(' '), /pivot \d+ lands at \d+|stays at \d+/);
    assert.equal(await s.page.evaluate(() => document.documentElement.classList.contains('worksheet')), false);

    // In the exercise, the lesson by the choice.
    await s.page.getByRole('button', { name: 'exercise' }).click();
    await choice.getByRole('button', { name: 'the lesson' }).click();
    const lesson = (await printed(s.page, 'choice-lesson.pdf')).join(' ');
    assert.doesNotMatch(lesson, /Answer key/);
    for (const numbers of run.passes) {
      assert.ok(lesson.includes(numbers));
    }
    // The choice is for the screen: it never prints.
    assert.doesNotMatch(lesson, /Print: the lesson/);
    assertClean(s);
    await s.close();
  });

  test('without scripts the page prints as the lesson, and has no print choice', async () => {
    const { name, trace } = goldenRuns()[0];
    const s = await open(golden.browser, pages[name], { javaScriptEnabled: false });
    assert.equal(await s.page.locator('p.printchoice').count(), 0);
    const lesson = (await printed(s.page, 'noscript-lesson.pdf')).join(' ');
    assert.doesNotMatch(lesson, /Answer key|_{3}/);
    for (const numbers of traced(trace).passes) {
      assert.ok(lesson.includes(numbers));
    }
    await s.close();
  });
});
