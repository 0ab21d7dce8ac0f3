// The exchange, insertion and selection sorts' exercise and sub-steps, in a
// real browser: each sort's exercise played by keyboard alone on arrays
// with and without equal elements, every answer right, in both schemes at a
// laptop's and a phone's size; the words on a wrong answer a known mistake
// gives; a row's sub-steps walked forward and back. The answers and the
// arrays come from the tests' own run of each sort on the page's initial
// array, never from the page's key. Screenshots go to BUILD/browser/.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  assertClean, axeViolations, buildDir, fileUrl, goldenRuns, horizontalOverflow, launch, open, outDir,
} from './lib.mjs';

const laptop = { width: 1280, height: 800 };
const phone = { width: 390, height: 844 };

// Each sort on the golden run with equal elements and on one that takes
// its routine to an edge: descending input sweeps 15 times, the last with
// no pair left to ask of; equal input sends every held element to 1 (it
// goes before its equals); sorted input finds every smallest in place.
// With each, the questions it asks, counted by hand: duplicates' 30 and 1
// have 10 larger elements before them, so 10 sweeps exchange and an 11th
// finds nothing, 2 questions each; descending 14 sweeps of 2 and one of 1;
// the selection sort finds the smallest in place only at 7 of duplicates.
const plays = {
  exchange: { duplicates: 22, descending: 29 },
  insertion: { duplicates: 14, equal: 14 },
  selection: { duplicates: 15, ascending: 28 },
};
const shots = new Set(['laptop-light', 'phone-dark']);

let browser;
const pages = {};
before(async () => {
  browser = await launch();
  const traces = Object.fromEntries(goldenRuns().map(({ name, trace }) => [name, trace]));
  for (const [sort, runs] of Object.entries(plays)) {
    for (const run of Object.keys(runs)) {
      const html = execFileSync(path.join(buildDir(), 'sorttrace-view'), [`--sort=${sort}`, traces[run]],
        { maxBuffer: 1 << 24 });
      const file = path.join(outDir(), `simpleexercise-${sort}-${run}.html`);
      writeFileSync(file, html);
      pages[`${sort}-${run}`] = fileUrl(file);
    }
  }
});
after(async () => {
  await browser?.close();
});

// The tests' own runs of the sorts on a(1..15), as arrays indexed from 0.
// Each row: the array after each of its sub-steps (a compare leaves it as
// it was), the array after the row, and its questions in the order asked,
// each [id, answer].
const models = {
  exchange(initial) {
    const a = [...initial];
    const rows = [];
    for (let sweep = 1; ; ++sweep) {
      const s = 16 - sweep;
      const steps = [];
      let exchanges = 0;
      let pair = false;
      for (let i = 0; i < 14; ++i) {
        steps.push([...a]);
        if (a[i] > a[i + 1]) {
          [a[i], a[i + 1]] = [a[i + 1], a[i]];
          steps.push([...a]);
          exchanges += 1;
          pair ||= i + 2 === s;
        }
      }
      const questions = s >= 2 ? [['pair', pair ? 'yes' : 'no']] : [];
      questions.push(['settles', String(a[s - 1])]);
      rows.push({ steps, after: [...a], questions });
      if (exchanges === 0) {
        return rows;
      }
    }
  },
  insertion(initial) {
    // As the routine has it: the scan compares down to the first smaller
    // element, then the elements it passed move up one by one, from the top.
    const a = [...initial];
    const rows = [];
    for (let i = 1; i < 15; ++i) {
      const held = a[i];
      const steps = [];
      let j = i - 1;
      for (; j >= 0; --j) {
        steps.push([...a]);
        if (a[j] < held) {
          break;
        }
      }
      for (let k = i - 1; k > j; --k) {
        a[k + 1] = a[k];
        steps.push([...a]);
      }
      a[j + 1] = held;
      steps.push([...a]);
      rows.push({ steps, after: [...a], questions: [['goes', String(j + 2)]] });
    }
    return rows;
  },
  selection(initial) {
    const a = [...initial];
    const rows = [];
    for (let i = 0; i < 14; ++i) {
      const steps = [];
      let smallest = i;
      for (let j = i + 1; j < 15; ++j) {
        steps.push([...a]);
        if (a[j] < a[smallest]) {
          smallest = j;
        }
      }
      [a[i], a[smallest]] = [a[smallest], a[i]];
      steps.push([...a]);
      const questions = [['smallest', String(smallest + 1)]];
      if (smallest === i) {
        questions.push(['selfswap', 'yes']);
      }
      rows.push({ steps, after: [...a], questions });
    }
    return rows;
  },
};

// The page's initial array, from its first row's cells.
function initialof(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('table.run.simple tr.step.initial td:not(.say)')].map((td) => Number(td.firstChild.textContent)));
}

function state(page) {
  return page.evaluate(() => {
    const row = document.querySelector('table.run.simple tr.step.current');
    const form = row?.querySelector('.quiz form.ask');
    return {
      step: Number(row?.dataset.step),
      // The open question's id, from its words': ask-STEP-ID.
      asked: form ? form.getAttribute('aria-labelledby').replace(/^ask-\d+-/, '') : null,
      typed: Boolean(form?.querySelector('input')),
      focused: Boolean(form && form.contains(document.activeElement)),
      focus: document.activeElement?.outerHTML.slice(0, 60),
      cells: [...(row?.querySelectorAll('td:not(.say)') ?? [])].map((td) => Number(td.firstChild.textContent)),
      said: row?.querySelector('.quiz .said')?.textContent ?? '',
      answered: [...(row?.querySelectorAll('.quiz .answered li') ?? [])].map((li) => li.textContent),
      spoken: document.querySelector('.stepcontrols .spoken').textContent,
      score: document.querySelector('.stepcontrols .score').textContent,
      summary: row?.querySelector('.summary')?.innerText ?? null,
      last: document.querySelectorAll('table.run.simple tr.step').length - 1,
    };
  });
}

// Answers the open question by keyboard alone: a number as its digits and
// Enter; yes or no as its button, reached by Tab, yes pressed by Enter and
// no by Space.
async function answer(page, given) {
  if (/^\d+$/.test(given)) {
    await page.keyboard.type(given);
    await page.keyboard.press('Enter');
    return;
  }
  for (let tries = 0; tries < 64; ++tries) {
    const focused = await page.evaluate(() => document.activeElement?.closest('.quiz')
      ? document.activeElement.dataset.answer ?? '' : '');
    if (focused === given) {
      await page.keyboard.press(given === 'yes' ? 'Enter' : ' ');
      return;
    }
    await page.keyboard.press('Tab');
  }
  assert.fail(`no button "${given}" reached by Tab`);
}

describe('the simple sorts\' exercise', () => {
  const cases = [];
  for (const [sort, runs] of Object.entries(plays)) {
    for (const [run, count] of Object.entries(runs)) {
      for (const colorScheme of ['light', 'dark']) {
        for (const [size, viewport] of [['laptop', laptop], ['phone', phone]]) {
          cases.push({ sort, run, count, colorScheme, size, viewport });
        }
      }
    }
  }
  for (const { sort, run, count, colorScheme, size, viewport } of cases) {
    test(`${sort} sort, ${run}: every answer right by keyboard alone, ${colorScheme}, ${size}`, async () => {
      const s = await open(browser, pages[`${sort}-${run}`] + '#mode=exercise', { ...viewport, colorScheme });
      const { page } = s;
      try {
        const initial = await initialof(page);
        const rows = models[sort](initial);
        assert.equal(rows.flatMap((row) => row.questions).length, count, 'the tests\' own run asks as counted');
        let now = await state(page);
        assert.equal(now.last, rows.length + 1, 'a row per sweep, element inserted or position filled');
        assert.equal(now.score, 'your answers: none given');
        let questions = 0;
        for (const [index, row] of rows.entries()) {
          await page.keyboard.press('ArrowRight');
          for (const [at, [id, key]] of row.questions.entries()) {
            now = await state(page);
            assert.equal(now.step, index + 1);
            assert.equal(now.asked, id, `step ${now.step}: the question asked`);
            if (at === 0) {
              assert.deepEqual(now.cells, row.steps[0], `step ${now.step}: asking, the row shows the array as it finds it`);
            } else {
              assert.ok(now.focused, `step ${now.step} ${id}: the focus on the question, not on ${now.focus}`);
            }
            if (index === 1 && at === 0) {
              assert.deepEqual(await axeViolations(page), [], 'a question open');
              if (size === 'phone') {
                assert.equal(await horizontalOverflow(page), 0, 'a question open scrolls sideways');
              }
              if (run === 'duplicates' && shots.has(`${size}-${colorScheme}`)) {
                await page.screenshot({ path: path.join(outDir(), `simpleexercise-${sort}-${size}-${colorScheme}.png`) });
              }
            }
            await answer(page, key);
            questions += 1;
          }
          now = await state(page);
          assert.equal(now.asked, null, `step ${now.step}: every question answered`);
          assert.ok(now.answered.length === row.questions.length && now.answered.every((line) => line.endsWith('\u2714 right')),
            `step ${now.step}: ${now.answered.join('; ')}`);
          assert.deepEqual(now.cells, row.after, `step ${now.step}: the array after the row`);
        }
        await page.keyboard.press('ArrowRight');
        now = await state(page);
        assert.equal(now.step, rows.length + 1, 'the last step reached');
        assert.deepEqual(now.cells, initial.toSorted((x, y) => x - y));
        assert.equal(questions, count);
        const score = `your answers: ${count} of ${count} right at the first try`;
        assert.equal(now.score, score);
        assert.equal(now.summary, `${score}\n\nNo wrong answers.`);
        assert.deepEqual(await axeViolations(page), [], 'at the end');
        if (size === 'phone') {
          assert.equal(await horizontalOverflow(page), 0, 'the end scrolls sideways');
        }
        assertClean(s);
      } finally {
        await s.close();
      }
    });
  }

  // A question answered by buttons alone (yes or no) takes the focus as its
  // row is reached, so that Tab comes to its buttons first; a typed one
  // leaves the step keys their own (Next again skips it) and its field is a
  // digit away.
  test('a row reached by Next: a yes or no in the focus, a typed answer a digit away', async () => {
    const seen = {};
    const expected = {};
    for (const sort of Object.keys(plays)) {
      const s = await open(browser, pages[`${sort}-duplicates`] + '#mode=exercise', laptop);
      const { page } = s;
      try {
        const rows = models[sort](await initialof(page));
        seen[sort] = [];
        expected[sort] = [];
        for (const at of [0, 1]) {
          await page.keyboard.press('ArrowRight');
          const reached = await state(page);
          const [asked, key] = rows[at].questions[0];
          const typed = /^\d+$/.test(key);
          let how = reached.focused ? 'focused' : 'not focused';
          if (typed) {
            await page.keyboard.press(key[0]);
            how += await page.evaluate(() => `, a digit typed: ${document.activeElement.value}`);
            await page.keyboard.press('Backspace');
          }
          seen[sort].push([reached.step, reached.asked, how]);
          expected[sort].push([at + 1, asked, typed ? `not focused, a digit typed: ${key[0]}` : 'focused']);
          for (const [, given] of rows[at].questions) {
            await answer(page, given);
          }
        }
      } finally {
        await s.close();
      }
    }
    assert.deepEqual(seen, expected);
  });

  test('a wrong answer a known mistake gives is named, with one more try', async () => {
    // Each row: the sort, the step, the answers before the wrong one, the
    // wrong answer, the words on it, the score then (the rows before a linked
    // step skipped), the right answer and the line it leaves.
    // Duplicates: 88 17 203 88 5 150 17 240 88 61 1 203 99 88 30.
    const rows = [
      // Sweep 2 leaves 203 at 14; 1 is the smallest of a(1)..a(14).
      ['exchange', 2, ['yes'], '1',
        'Not right: 1 is the smallest of a(1)..a(14), but a sweep leaves the largest of them, not the smallest, in its final place: a sweep carries the largest element not yet in place to the end of the part still to sort; the smallest moves at most one place toward the front in a sweep. One more try.',
        'your answers: 1 of 2 right at the first try, 2 skipped', '203', 'the value left in its final place: you said 1, then 203 \u2714 right'],
      // 5 held, before 17 88 88 203: it goes to 1, not after the first larger, 17.
      ['insertion', 4, [], '2',
        'Not right: a(1) = 17 is the first element from the left larger than the held 5: the held element goes before it, at 1, not after it: the held element goes just before the first element from the left that is not smaller than it, which moves up one place. One more try.',
        'your answers: 0 of 1 right at the first try, 3 skipped', '1',
        'where the held element goes: you said 2, then 1 \u2714 right'],
      // Filling 1: 17 at 2 is the first smaller than 88, 1 at 11 the smallest.
      ['selection', 1, [], '2',
        'Not right: a(2) = 17 is the first element smaller than a(1) = 88, but a(11) = 1 is smaller still: the selection sort compares every element of the rest with the smallest so far, to the end: the first element smaller than the one in place need not be the smallest. One more try.',
        'your answers: 0 of 1 right at the first try', '11',
        'where the smallest of the rest stands: you said 2, then 11 \u2714 right'],
    ];
    for (const [sort, step, earlier, wrong, words, score, right, line] of rows) {
      const s = await open(browser, pages[`${sort}-duplicates`] + `#mode=exercise&step=${step}`, laptop);
      const { page } = s;
      try {
        // The tests' own run agrees with the right answer written here.
        const model = models[sort](await initialof(page))[step - 1];
        assert.equal(model.questions[earlier.length][1], right);
        for (const given of earlier) {
          await answer(page, given);
        }
        await answer(page, wrong);
        let now = await state(page);
        assert.equal(now.said, words, `${sort}: ${wrong}`);
        assert.equal(now.spoken, words, `${sort}: ${wrong} is told`);
        assert.equal(now.score, score);
        await answer(page, right);
        now = await state(page);
        assert.equal(now.answered.at(-1), line);
        assertClean(s);
      } finally {
        await s.close();
      }
    }
  });
});

describe('a simple sort\'s row one sub-step at a time', () => {
  // In step mode each row first asks its questions as a prediction, the
  // array as the row finds it; Next passes each question by and, with the
  // comparisons on, then walks the row from its first sub-step.
  test('Next walks the first three rows\' sub-steps, each in the row\'s own cells, and Back returns', async () => {
    for (const sort of Object.keys(plays)) {
      const s = await open(browser, pages[`${sort}-duplicates`] + '#step=1', laptop);
      const { page } = s;
      try {
        const initial = await initialof(page);
        const rows = models[sort](initial);
        // Rows 1 to 3 in order: the prediction, [step, the array as the row
        // finds it, asking], then every sub-step, [step, the array after it, not asking].
        const walked = rows.slice(0, 3).flatMap((row, index) => [
          ...row.questions.map(() => [index + 1, index === 0 ? initial : rows[index - 1].after, true]),
          ...row.steps.map((values) => [index + 1, values, false])]);
        await page.locator('.stepcontrols [data-move="substeps"]').focus();
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('.stepcontrols [data-move="substeps"]').getAttribute('aria-pressed'), 'true');
        for (const [index, [step, values, asking]] of walked.entries()) {
          if (index > 0) {
            await page.keyboard.press('ArrowRight');
          }
          const now = await state(page);
          assert.deepEqual([now.step, now.cells, now.asked !== null], [step, values, asking],
            `${sort}: ${index + 1} of ${walked.length}`);
        }
        // Back: the sub-steps alone, the predictions passed by.
        const back = walked.filter(([, , asking]) => !asking);
        for (let index = back.length - 2; index >= 0; --index) {
          await page.keyboard.press('ArrowLeft');
          const now = await state(page);
          assert.deepEqual([now.step, now.cells, now.asked !== null], back[index], `${sort}: back to sub-step ${index + 1}`);
        }
        await page.keyboard.press('ArrowLeft');
        const start = await state(page);
        assert.deepEqual([start.step, start.cells], [0, initial], `${sort}: back to the initial array`);
        // Predictions passed by make no score.
        assert.equal(start.score, '');
        assertClean(s);
      } finally {
        await s.close();
      }
    }
  });

  // A prediction in step mode is graded as the exercise grades, its mistake
  // named; Next passes one by at once, no warning first; the score counts them.
  test('in step mode a row\'s questions are predictions: graded, named, passed by with Next', async () => {
    const s = await open(browser, pages['exchange-duplicates'] + '#step=1', laptop);
    const { page } = s;
    try {
      // Duplicates: 88 17 203 88 5 150 17 240 88 61 1 203 99 88 30; sweep 1 exchanges 240 and 30 last.
      await answer(page, 'yes');
      await answer(page, '1');
      let now = await state(page);
      assert.equal(now.said, 'Not right: 1 is the smallest of a(1)..a(15), but a sweep leaves the largest of them, ' +
        'not the smallest, in its final place: a sweep carries the largest element not yet in place to the end of ' +
        'the part still to sort; the smallest moves at most one place toward the front in a sweep. One more try.');
      await answer(page, '240');
      now = await state(page);
      assert.deepEqual([now.asked, now.score], [null, 'your answers: 1 of 2 right at the first try']);
      await page.locator('.stepcontrols [data-move="next"]').focus();
      await page.keyboard.press('ArrowRight');
      now = await state(page);
      assert.deepEqual([now.step, now.asked], [2, 'pair']);
      await page.keyboard.press('ArrowRight');
      now = await state(page);
      const rows = models.exchange(await initialof(page));
      assert.deepEqual([now.step, now.asked, now.cells, now.said], [2, 'settles', rows[0].after, '']);
      await page.keyboard.press('ArrowRight');
      now = await state(page);
      assert.deepEqual([now.step, now.asked, now.cells], [2, null, rows[1].after]);
      assert.equal(now.score, 'your answers: 1 of 2 right at the first try');
      assertClean(s);
    } finally {
      await s.close();
    }
  });

  test('the row\'s fold opened by its summary walks from its first sub-step; closed, the row shows whole', async () => {
    for (const sort of Object.keys(plays)) {
      const s = await open(browser, pages[`${sort}-duplicates`] + '#step=2', laptop);
      const { page } = s;
      try {
        const row = models[sort](await initialof(page))[1];
        // The row's prediction passed by first: its questions, one Next each.
        for (let asked = (await state(page)).asked; asked !== null; asked = (await state(page)).asked) {
          await page.keyboard.press('ArrowRight');
        }
        const summary = page.locator('tr.step.current details.substeps summary');
        // The fold tells of its toggle in a task of its own: the walk starts, or ends, then.
        const walking = (on) => page.waitForFunction((on) =>
          document.querySelector('tr.step.current').classList.contains('stepwalk') === on, on);
        await summary.focus();
        await page.keyboard.press('Enter');
        await walking(true);
        const first = await state(page);
        await page.keyboard.press('ArrowRight');
        const second = await state(page);
        await summary.focus();
        await page.keyboard.press('Enter');
        await walking(false);
        const closed = await state(page);
        assert.deepEqual([first.cells, second.cells, closed.cells], [row.steps[0], row.steps[1], row.after], sort);
        assert.deepEqual([first.step, second.step, closed.step], [2, 2, 2]);
        assertClean(s);
      } finally {
        await s.close();
      }
    }
  });
});
