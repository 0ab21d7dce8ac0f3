// The exercise mode and the comparisons one at a time, in a real browser, on
// the view's pages: every golden run answered right from its own trace, by
// keyboard alone; a row per mistake of the catalogue that changes a scan's
// answer, named; a pass walked forward and back; links into an exercise;
// axe-core with a question open.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { axeViolations, buildDir, fileUrl, goldenRuns, goldenpages, makePage, open, outDir, recursionmodel } from './lib.mjs';

const laptop = { width: 1280, height: 800 };
const phone = { width: 390, height: 844 };

const golden = goldenpages();
const { pages } = golden;

// The page of the run of 15 values, its trace written by sorttrace-replay.
function pageof(name, values) {
  const trace = path.join(outDir(), name + '.txt');
  writeFileSync(trace, execFileSync(path.join(buildDir(), 'sorttrace-replay'), values.map(String)));
  return fileUrl(makePage(name, trace));
}

// The tests' own reading of a trace: per split, its passes' five numbers and
// the pivot's landing place. The answers follow from the trace alone: a pass
// followed by another of its split exchanged, its right scan stopping one
// above where the next pass's right begins; the last pass exchanged nothing,
// and its right scan, when it ran (left not past right), stopped where the
// pivot lands.
function answersof(text) {
  const line = / diagnostic output from split\n left {3}a\(left\) {3}right {3}a\(right\) a\(a'first\)\n *(\d+) +(\d+) +(\d+) +(\d+) +(\d+)\n|\n diagnostic output from quicksort \n {2}splitIndex {8}a\(splitIndex\) \n *(\d+) +(\d+)/g;
  const splits = [];
  let passes = [];
  for (const match of text.matchAll(line)) {
    if (match[1] !== undefined) {
      passes.push({ left: Number(match[1]), right: Number(match[3]) });
    } else {
      splits.push({ passes: passes, land: Number(match[6]) });
      passes = [];
    }
  }
  assert.ok(splits.length > 0, 'the trace has splits');
  return splits.map((split) => ({
    land: split.land,
    passes: split.passes.map((pass, at) => {
      const next = split.passes[at + 1];
      if (next) {
        return { left: pass.left, right: String(next.right + 1), exchange: 'yes' };
      }
      return { left: pass.left, right: pass.left > pass.right ? 'none' : String(split.land), exchange: 'no' };
    }),
  }));
}

function state(page) {
  return page.evaluate(() => {
    const row = document.querySelector('table.run tr.step.current');
    return {
      step: Number(row?.dataset.step),
      kind: row ? ['predict', 'pass', 'result', 'sorted', 'initial'].find((k) => row.classList.contains(k)) : '',
      question: row?.querySelector('.quiz .question')?.textContent ?? null,
      asked: row?.querySelector('.quiz form.ask')?.id ?? null,
      said: row?.querySelector('.quiz .said')?.textContent ?? '',
      answered: [...(row?.querySelectorAll('.quiz .answered li') ?? [])].map((li) => li.textContent),
      choices: [...(row?.querySelectorAll('.quiz .answerrow button[aria-keyshortcuts]') ?? [])].map((b) => b.textContent),
      spoken: document.querySelector('.stepcontrols [aria-live=polite]').textContent,
      score: document.querySelector('.stepcontrols .score').textContent,
      summary: row?.querySelector('.summary')?.innerText ?? null,
      focus: document.activeElement?.outerHTML.slice(0, 60),
      hash: location.hash,
    };
  });
}

// Answers the open question by keyboard alone: a position as its digits and
// Enter, "it does not run" and yes or no as the button the focus reaches.
async function answer(page, given) {
  if (/^\d+$/.test(given)) {
    await page.keyboard.type(given);
    await page.keyboard.press('Enter');
    return;
  }
  const label = { none: 'it does not run', yes: 'yes', no: 'no' }[given];
  for (let tries = 0; tries < 8; ++tries) {
    const focused = await page.evaluate(() => document.activeElement?.textContent ?? '');
    if (focused === label) {
      await page.keyboard.press('Enter');
      return;
    }
    await page.keyboard.press('Tab');
  }
  assert.fail(`no button "${label}" reached by Tab`);
}

describe('the exercise', () => {
  test('every golden run answered right from its own trace, by keyboard alone: a full score', async () => {
    for (const { name, trace } of goldenRuns()) {
      const splits = answersof(readFileSync(trace, 'utf8'));
      const recursion = recursionmodel(trace);
      const s = await open(golden.browser, pages[name] + '#mode=exercise', laptop);
      const { page } = s;
      await page.keyboard.press('ArrowRight');
      let questions = 0;
      for (const split of splits) {
        let now = await state(page);
        assert.equal(now.kind, 'predict', `${name}: a prediction before each split`);
        await page.keyboard.type(String(split.land));
        await page.keyboard.press('Enter');
        for (const pass of split.passes) {
          now = await state(page);
          assert.equal(now.kind, 'pass', `${name} step ${now.step}`);
          assert.match(now.question, /Where does the left scan stop\?$/);
          assert.equal(now.spoken, now.question, 'the question is told');
          await answer(page, String(pass.left));
          assert.match((await state(page)).question, /^Left stopped at \d+\. The right scan starts at \d+: where does it stop, or does it not run\?$/);
          await answer(page, pass.right);
          assert.match((await state(page)).question, /^Are a\(\d+\) and a\(\d+\) exchanged\?$|^The right scan did not run: is anything exchanged in this pass\?$/);
          await answer(page, pass.exchange);
          now = await state(page);
          assert.equal(now.question, null, `${name} step ${now.step}: every question answered`);
          assert.equal(now.answered.length, 3);
          assert.ok(now.answered.every((line) => line.endsWith('\u2714 right')), now.answered.join('; '));
          assert.match(now.spoken, /^Right: .*The pass: pass \d+: /);
          questions += 3;
          await page.keyboard.press('ArrowRight');
        }
        now = await state(page);
        assert.equal(now.kind, 'result');
        // Which range is split next, where more than one could be: its number key.
        const next = recursion.splits[splits.indexOf(split)].next;
        assert.equal(now.question !== null, next !== undefined, `${name} step ${now.step}: asked where a choice is`);
        if (next) {
          assert.deepEqual(now.choices, next.choices.map((range, at) => `${at + 1}: ${range}`));
          await page.keyboard.press(String(next.choices.indexOf(next.answer) + 1));
          now = await state(page);
          assert.deepEqual(now.answered, [`range split next: you said ${next.answer} \u2714 right`]);
          assert.match(now.spoken, new RegExp(`^Right: ${next.answer} is split next: `));
          questions += 1;
        }
        await page.keyboard.press('ArrowRight');
      }
      let end = await state(page);
      assert.equal(end.kind, 'sorted', `${name}: the last step reached`);
      // How deep the recursion went, typed.
      assert.match(end.question, /How deep did the recursion go\?/);
      await page.keyboard.type(String(recursion.depth));
      await page.keyboard.press('Enter');
      questions += 1;
      end = await state(page);
      assert.deepEqual(end.answered, [`depth of the recursion: you said ${recursion.depth} \u2714 right`]);
      assert.equal(end.score, `your answers: ${questions} of ${questions} right at the first try`);
      assert.match(end.summary, new RegExp(`your answers: ${questions} of ${questions} right at the first try\\n+No wrong answers\\.`));
      assert.deepEqual(s.errors, []);
      await s.close();
    }
  });

  test('a wrong answer that a mistake gives is named, with one more try; then the answer is shown', async () => {
    const runs = {
      equalleft: [50, 10, 50, 70, 20, 30, 50, 60, 40, 90, 50, 80, 95, 99, 45],
      equalright: [50, 60, 20, 30, 40, 10, 50, 70, 80, 50, 55, 65, 75, 85, 95],
      allabove: [50, 60, 70, 80, 90, 95, 99, 55, 65, 75, 85, 88, 66, 77, 58],
      allbelow: [50, 10, 20, 30, 40, 45, 5, 15, 25, 35, 1, 2, 3, 4, 6],
    };
    // Each row: the run, the answers before the wrong one, the wrong answer
    // and the words on it.
    const rows = [
      ['equalleft', [], '4', 'left-scan-passes-equal', 'Not right: you went on past 3, whose 50 equals the pivot 50: the left scan stops at the first element that is not below the pivot; going on past equal elements is a scan with <= in place of <. One more try.'],
      ['equalleft', [], '1', 'left-scan-starts-at-first', 'Not right: you started at 1, on the pivot itself, which is not below itself: the first left scan of a split starts just after the pivot. One more try.'],
      ['equalright', ['2'], '10', 'right-scan-stops-at-equal', 'Not right: you stopped at 10, whose 50 equals the pivot 50: the right scan goes on past every element that is not below the pivot, equal ones too; stopping at equal elements is a scan with > in place of >=. One more try.'],
      ['allabove', ['2'], '0', 'right-scan-unbounded', 'Not right: you went on past 1, which is past left, at 2: the right scan goes on only while left <= right; going past left is a scan without that bound. One more try.'],
      ['allbelow', [], '15', 'left-scan-stops-at-right', 'Not right: you stopped at right, 15, whose 6 is below the pivot 50: the left scan goes on while left <= right, so it may pass right; stopping at right is a scan bounded by left < right. One more try.'],
      ['allbelow', ['16'], '14', 'other', 'Not right: the right scan passes every element not below the pivot and stops at the first one below it, or once it is past left; where left is already past right, it does not run. One more try.'],
      ['equalleft', [], '9', 'other', 'Not right: the left scan stops at the first element, from where it starts, that is not below the pivot, and goes no further than just past right. One more try.'],
    ];
    const urls = Object.fromEntries(Object.entries(runs).map(([name, values]) => [name, pageof('exercise-' + name, values)]));
    for (const [run, before, wrong, kind, words] of rows) {
      const s = await open(golden.browser, urls[run] + '#mode=exercise&step=2', laptop);
      const { page } = s;
      for (const given of before) {
        await answer(page, given);
      }
      await answer(page, wrong);
      const now = await state(page);
      assert.equal(now.said, words, `${run}: ${wrong} is ${kind}`);
      assert.equal(now.spoken, words, 'and it is told');
      assert.equal(now.score, `your answers: ${before.length} of ${before.length + 1} right at the first try`);
      // Wrong again: the answer is shown, and the next question comes.
      await answer(page, wrong);
      const shown = await state(page);
      assert.match(shown.answered.at(-1), new RegExp(`you said ${wrong}, then ${wrong} \u2718 the answer: (\\d+|it does not run)$`));
      assert.notEqual(shown.question, now.question);
      // The summary at the end groups the mistake by its kind, with a link to
      // its step. (End in the answer's field is the field's own key.) End at
      // an open question says so first; a second End skips the rest.
      await page.locator('.stepcontrols [data-move="end"]').click();
      const warned = await state(page);
      assert.equal(warned.spoken, 'Answer it, or press End again to skip every question left.');
      assert.equal(warned.step, 2, 'the first End stays at the question');
      await page.locator('.stepcontrols [data-move="end"]').click();
      const end = await state(page);
      const name = await page.evaluate((id) => document.querySelector('template.mistakekinds').content
        .querySelector(`[data-kind="${id}"]`).textContent, kind);
      assert.match(end.summary, new RegExp(`Wrong answers, by kind:\\n+${name.replace(/[()<>=]/g, '.')}: 2 times, at step 2`));
      await page.getByRole('link', { name: 'step 2' }).click();
      assert.equal((await state(page)).step, 2, 'the link opens the step');
      assert.deepEqual(s.errors, []);
      await s.close();
    }
  });

  test('where the scans have crossed, right\'s own place is right; Next at a question says so first, then skips it, counted', async () => {
    const s = await open(golden.browser, pageof('exercise-crossed', [50, 10, 20, 30, 40, 45, 5, 15, 25, 35, 1, 2, 3, 4, 6]) +
      '#mode=exercise&step=2', laptop);
    const { page } = s;
    await answer(page, '16');
    await answer(page, '15');
    let now = await state(page);
    assert.equal(now.answered.at(-1), 'right scan stops at: you said 15 \u2714 right');
    assert.match(now.spoken, /^Right: right stays at 15: the scans have crossed, left being past right, so the right scan does not run Next: /);
    assert.equal(now.score, 'your answers: 2 of 2 right at the first try');
    const question = now.question;
    await page.keyboard.press('ArrowRight');
    now = await state(page);
    assert.equal(now.question, question, 'the first Next stays at the question');
    assert.equal(now.spoken, 'Answer it, or press Next again to skip it.');
    assert.equal(now.said, 'Answer it, or press Next again to skip it.');
    assert.match(now.focus, /^<form class="ask"/, 'the focus is on the question, not on yes or no');
    await page.keyboard.press('ArrowRight');
    now = await state(page);
    assert.equal(now.answered.at(-1), 'exchanged: skipped; the answer: no');
    assert.equal(now.score, 'your answers: 2 of 2 right at the first try, 1 skipped');
    assert.deepEqual(s.errors, []);
    await s.close();
  });

  test('a wrong yes or no is shown at once with the rule, and counted by kind', async () => {
    const s = await open(golden.browser, pages.duplicates + '#mode=exercise&step=2', laptop);
    const { page } = s;
    await answer(page, '3');
    await answer(page, '15');
    await answer(page, 'no');
    const now = await state(page);
    assert.equal(now.answered.at(-1), 'exchanged: you said no \u2718 the answer: yes');
    assert.match(now.spoken, /^Not right\. Yes: left \(3\) is not past right \(15\), so a\(3\) = 203 and a\(15\) = 30 are exchanged\. The pass: /);
    // End goes to the next open question, and a second End skips every one left.
    await page.keyboard.press('End');
    assert.match((await state(page)).question, /^Pass 2: /);
    await page.keyboard.press('End');
    assert.match((await state(page)).score, /, \d+ skipped$/);
    assert.match((await state(page)).summary, /the exchange: it is made only while left is not past right: 1 time, at step 2/);
    await s.close();
  });

  test('a link into an exercise skips the questions before it; Back, Start and answered passes keep their answers', async () => {
    const s = await open(golden.browser, pages.duplicates + '#step=4&mode=exercise', laptop);
    const { page } = s;
    let now = await state(page);
    assert.equal(now.step, 4);
    assert.match(now.question, /^Pass 3: /, 'the linked pass asks');
    assert.equal(now.score, 'your answers: none given, 6 skipped');
    const skipped = await page.evaluate(() => [...document.querySelectorAll('tr[data-step="2"] .quiz .answered li')]
      .map((li) => li.textContent));
    assert.deepEqual(skipped, ['left scan stops at: skipped; the answer: 3', 'right scan stops at: skipped; the answer: 15',
      'exchanged: skipped; the answer: yes']);
    await answer(page, '6');
    await answer(page, '11');
    await answer(page, '10');
    await answer(page, 'yes');
    now = await state(page);
    assert.equal(now.score, 'your answers: 2 of 3 right at the first try, 6 skipped');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowRight');
    now = await state(page);
    assert.equal(now.question, null, 'an answered pass is not asked again');
    assert.deepEqual(now.answered, ['left scan stops at: you said 6 \u2714 right',
      'right scan stops at: you said 11, then 10 \u2714 right', 'exchanged: you said yes \u2714 right']);
    await page.keyboard.press('Home');
    assert.equal((await state(page)).step, 0);
    assert.match((await state(page)).hash, /mode=exercise/);
    // The mode leaves the address and comes back with it.
    await page.getByRole('button', { name: 'exercise' }).click();
    assert.doesNotMatch((await state(page)).hash, /mode=/);
    assert.equal((await state(page)).score, '');
    await page.evaluate(() => { location.hash = '#step=5&mode=exercise'; });
    await page.waitForFunction(() => document.querySelector('.stepcontrols .score').textContent !== '');
    assert.match((await state(page)).question, /^Pass 4: /);
    assert.deepEqual(s.errors, []);
    await s.close();
  });

  test('a prediction typed as digits and Enter, the focus anywhere but a field', async () => {
    const s = await open(golden.browser, pages.duplicates + '#step=1', laptop);
    const { page } = s;
    await page.locator('.stepcontrols [data-move="next"]').focus();
    await page.keyboard.type('7');
    await page.keyboard.press('Enter');
    const now = await state(page);
    assert.equal(now.step, 2, 'the prediction taken, the next step shown');
    assert.equal(await page.locator('tr[data-step="1"] .chosen').textContent(), 'Your prediction: position 7.');
    await s.close();
  });
});

describe('a pass one comparison at a time', () => {
  test('Next and Back walk the comparisons across passes, each told and counted, its outline part lit, the pivot, left and right marked', async () => {
    // The golden rows list each pass's comparisons, said by the tests' own model.
    const rows = readFileSync(path.join(path.dirname(goldenRuns()[0].trace), 'view', 'duplicates.rows'), 'utf8')
      .split('\n');
    const passes = [];
    for (const line of rows) {
      if (line.startsWith('pass ')) {
        // Where the pass's marks put the pivot and right's start: "88P", "30R⇤⇄".
        const cells = line.slice(line.indexOf(':') + 2).split(' | ')[0].split(' ');
        const at = (symbol) => cells.findIndex((cell) => cell.includes(symbol)) + 1;
        passes.push({ name: line.slice(0, line.indexOf(':')), steps: [], pivot: at('P'), right: at('R') });
      } else if (line.startsWith('  - ')) {
        passes.at(-1).steps.push(line.slice(4));
      }
    }
    // Where left and right stand after each of a pass's sub-steps, read from their words.
    const scanned = (words, scan) => {
      const compared = words.match(/^a\((\d+)\) = \d+ is (?:not )?below the pivot \d+: (left moves on|the left scan stops|right moves down|the right scan stops)/);
      if (compared) {
        return compared[2].includes(scan) ? Number(compared[1]) : null;
      }
      const crossed = words.match(/^(left|right), at (\d+), is past (?:left|right), at \d+: the \w+ scan stops there/);
      return crossed && crossed[1] === scan ? Number(crossed[2]) : null;
    };
    const s = await open(golden.browser, pages.duplicates + '#step=1', laptop);
    const { page } = s;
    await page.getByRole('button', { name: 'comparisons' }).click();
    assert.equal(await page.getByRole('button', { name: 'comparisons' }).getAttribute('aria-pressed'), 'true');
    const seen = () => page.evaluate(() => ({
      spoken: document.querySelector('.stepcontrols [aria-live=polite]').textContent,
      outline: [...document.querySelectorAll('ol.outline li.now')].map((li) => li.dataset.part),
      now: (() => {
        const li = document.querySelector('tr.current details.substeps li.now');
        return li?.parentElement.dataset.parts.split(' ')[[...li.parentElement.children].indexOf(li)];
      })(),
      comparing: [...document.querySelectorAll('tr.current td:not(.trace, .say, [colspan])')].findIndex((c) => c.classList.contains('comparing')) + 1,
      at: Number(document.querySelector('tr.current details.substeps li.now')?.dataset.at ?? 0),
      marks: [...document.querySelectorAll('tr.current .marks:not(.walk)')].some((m) => m.checkVisibility({ visibilityProperty: true }) && m.textContent !== '' && !m.closest('.comparing')),
      walk: [...document.querySelectorAll('tr.current td:not(.trace, .say, [colspan])')].map((cell, at) => [at + 1, cell.querySelector('.marks.walk')])
        .filter(([, m]) => m && m.checkVisibility({ visibilityProperty: true })).map(([at, m]) => `${at}:${m.textContent}`),
      where: document.querySelector('.stepcontrols .where').textContent,
      step: Number(document.querySelector('tr.current').dataset.step),
    }));
    await page.keyboard.press('Escape');
    await page.locator('body').focus();
    await page.keyboard.press('ArrowRight');
    const walked = [];
    for (const pass of passes.slice(0, 2)) {
      const count = pass.steps.filter((words) => /^a\(\d+\) = /.test(words)).length;
      let [left, right, n] = [0, pass.right, 0];
      pass.steps.forEach((words, at) => {
        left = scanned(words, 'left') ?? left;
        right = scanned(words, 'right') ?? right;
        const compares = /^a\(\d+\) = /.test(words);
        n += compares ? 1 : 0;
        // The marks kept, as "position:symbols": pivot, then left, then right.
        const kept = new Map();
        for (const [place, symbol] of [[pass.pivot, 'P'], [left, 'L'], [right, 'R']]) {
          kept.set(place, (kept.get(place) || '') + symbol);
        }
        walked.push({
          pass: pass.name, words, at, last: at === pass.steps.length - 1,
          spoken: compares ? `${pass.name}, comparison ${n} of ${count}: ${words}` : `${pass.name}: ${words}`,
          where: compares ? `, comparison ${n} of ${count}` : '',
          kept: [...kept].filter(([place]) => place > 0).sort((a, b) => a[0] - b[0]).map(([place, s]) => `${place}:${s}`),
        });
      });
    }
    for (const [index, expected] of walked.entries()) {
      const now = await seen();
      assert.equal(now.spoken, expected.spoken);
      assert.equal(now.at > 0, expected.where !== '', 'a comparison, and it alone, names the cell it compares');
      assert.match(now.where, new RegExp(`^step ${now.step} of \\d+${expected.where}$`));
      assert.deepEqual(now.outline, [now.now], 'one outline line lit, the one that does it');
      if (!expected.last) {
        assert.equal(now.comparing, now.at, 'the compared cell is marked');
        assert.equal(now.marks, false, 'the pass\'s marks wait for its end');
        assert.deepEqual(now.walk, expected.kept, `the pivot, left and right keep their marks: ${expected.words}`);
      } else {
        assert.equal(now.comparing, 0);
        assert.equal(now.marks, true, 'the whole pass shows at its end');
        assert.deepEqual(now.walk, [], 'at its end the pass\'s own marks alone');
      }
      if (index < walked.length - 1) {
        await page.keyboard.press('ArrowRight');
      }
    }
    // Back across the passes, to the first comparison of the first pass.
    for (let index = walked.length - 1; index > 0; --index) {
      await page.keyboard.press('ArrowLeft');
      const now = await seen();
      const expected = walked[index - 1];
      assert.ok(now.spoken.endsWith(expected.words), `back to "${expected.words}", heard "${now.spoken}"`);
    }
    assert.match(await page.locator('.stepcontrols .where').textContent(), /^step 2 of/);
    await s.close();
  });
});

describe('play', () => {
  // The page's timers run on a clock the test moves, so nothing here waits on real time.
  const where = (page) => page.evaluate(() => ({
    step: Number(document.querySelector('tr.step.current').dataset.step),
    playing: document.querySelector('.stepcontrols [data-move="play"]').getAttribute('aria-pressed') === 'true',
    pace: document.querySelector('.stepcontrols select.pace').value,
    hash: location.hash,
  }));

  test('Play steps on at the pace in the address, passes a prediction as Next does, and stops at the end and at a key', async () => {
    for (const reducedMotion of ['no-preference', 'reduce']) {
      const s = await open(golden.browser, pages.pivotlargest + '#step=2&pace=0.5', laptop);
      const { page } = s;
      await page.emulateMedia({ reducedMotion });
      await page.clock.install();
      assert.equal((await where(page)).pace, '0.5', 'the address\'s pace shows before Play is pressed');
      await page.getByRole('button', { name: 'play' }).click();
      assert.deepEqual(await where(page), { step: 2, playing: true, pace: '0.5', hash: '#step=2&pace=0.5' });
      await page.clock.runFor(1100);
      assert.equal((await where(page)).step, 4, `${reducedMotion}: a step each half second`);
      await page.clock.runFor(500);
      assert.deepEqual(await where(page), { step: 5, playing: true, pace: '0.5', hash: '#step=5&pace=0.5' },
        'at the next prediction, still playing');
      await page.clock.runFor(500);
      const passed = await where(page);
      assert.equal(passed.step, 6, 'the prediction passed after the pace\'s time');
      assert.match(await page.locator('tr.predict[data-step="5"]').innerText(), /No prediction made\./);
      // A key stops it, and does its own work; the play key plays again.
      await page.keyboard.press('Shift');
      await page.keyboard.press('a');
      await page.clock.runFor(600);
      const moved = await where(page);
      assert.equal(moved.playing, true);
      assert.equal(moved.step, 7);
      await page.keyboard.press('Shift');
      await page.clock.runFor(3000);
      assert.deepEqual(await where(page), { ...moved, playing: false }, 'a key stops it');
      // To the end: it stops there.
      await page.keyboard.press('End');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('a');
      await page.clock.runFor(3000);
      const end = await where(page);
      assert.equal(end.playing, false);
      assert.equal(end.step, Number(await page.locator('tr.step.sorted').getAttribute('data-step')), 'stopped at the end');
      // The pace chosen goes into the address.
      await page.locator('.stepcontrols select.pace').selectOption('2');
      assert.match((await where(page)).hash, /pace=2(&|$)/);
      assert.deepEqual(s.errors, []);
      await s.close();
    }
  });

  test('in exercise mode Play stops at the questions of a pass, and a click stops it', async () => {
    const s = await open(golden.browser, pages.pivotlargest + '#step=0&mode=exercise&pace=1', laptop);
    const { page } = s;
    await page.clock.install();
    await page.keyboard.press('a');
    await page.clock.runFor(1100);
    assert.equal((await where(page)).step, 1);
    assert.equal((await where(page)).playing, false, 'stopped at the prediction');
    await page.keyboard.type('14');
    await page.keyboard.press('Enter');
    assert.equal((await where(page)).step, 2);
    assert.equal(await page.locator('tr.current .quiz .question').count(), 1);
    await page.keyboard.press('a');
    await page.clock.runFor(3000);
    assert.deepEqual([(await where(page)).step, (await where(page)).playing], [2, false],
      'Play waits while a pass asks its questions');
    assert.equal(await page.locator('.stepcontrols .spoken').textContent(), 'Play waits for your answer.');
    await answer(page, '5');
    await answer(page, '15');
    await answer(page, 'yes');
    await page.locator('.stepcontrols [data-move="play"]').click();
    assert.equal((await where(page)).playing, true);
    await page.locator('h1').click();
    await page.clock.runFor(3000);
    assert.equal((await where(page)).playing, false, 'a click stops it');
    assert.deepEqual(s.errors, []);
    await s.close();
  });
});

describe('accessibility', () => {
  test('axe-core finds nothing with a question open or a pass walked, in both schemes and sizes', async () => {
    for (const colorScheme of ['light', 'dark']) {
      for (const size of [laptop, phone]) {
        const s = await open(golden.browser, pages.pivotlargest + '#mode=exercise&step=2', { ...size, colorScheme });
        const { page } = s;
        assert.deepEqual(await axeViolations(page), [], `${colorScheme} ${size.width}: a question open`);
        await answer(page, '4');
        assert.deepEqual(await axeViolations(page), [], `${colorScheme} ${size.width}: a wrong answer's words`);
        await page.getByRole('button', { name: 'comparisons' }).click();
        await page.getByRole('button', { name: 'exercise' }).click();
        assert.deepEqual(await axeViolations(page), [], `${colorScheme} ${size.width}: a pass walked`);
        await page.screenshot({ path: path.join(outDir(), `exercise-${colorScheme}-${size.width}.png`) });
        await s.close();
      }
    }
  });
});
