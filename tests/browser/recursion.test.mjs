// The recursion beside the table, in a real browser: at every step of the
// golden runs the ranges waiting (the one split now on top), the depth, the
// deepest so far and the tree's current node are what a model of their own
// makes from the trace's splitIndex values alone; the tree's links go to
// their split's first step, by keyboard too; on a phone the tree starts
// folded; axe-core finds nothing in either scheme.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { assertClean, axeViolations, goldenRuns, goldenpages, open, outDir, recursionmodel } from './lib.mjs';

const golden = goldenpages();
const { pages } = golden;

// The current row's question as the reader has it.
function quizof(page) {
  return page.evaluate(() => {
    const row = document.querySelector('table.run tr.step.current');
    return {
      step: Number(row?.dataset.step),
      question: row?.querySelector('.quiz .question')?.textContent ?? null,
      choices: [...(row?.querySelectorAll('.quiz .answerrow button[aria-keyshortcuts]') ?? [])].map((b) => b.textContent),
      said: row?.querySelector('.quiz .said')?.textContent ?? '',
      field: row?.querySelector('.quiz input')?.value ?? null,
      answered: [...(row?.querySelectorAll('.quiz .answered li') ?? [])].map((li) => li.textContent),
      spoken: document.querySelector('.stepcontrols [aria-live=polite]').textContent,
      score: document.querySelector('.stepcontrols .score').textContent,
      summary: row?.querySelector('.summary')?.innerText ?? '',
    };
  });
}

function shown(page) {
  return page.evaluate(() => {
    const visible = (node) => node.checkVisibility();
    const nest = [...document.querySelectorAll('section.recursion .nest')].filter(visible);
    const now = [...document.querySelectorAll('details.splits li.now')];
    return {
      nests: nest.length,
      depth: nest[0]?.querySelector('p').textContent,
      waiting: nest[0] ? [...nest[0].querySelectorAll('li')].map((li) => li.textContent) : [],
      tree: now.map((li) => li.querySelector(':scope > a').textContent),
      step: Number(document.querySelector('tr.step.current')?.dataset.step),
      kind: document.querySelector('tr.step.current')?.className.split(' ')[1],
    };
  });
}

describe('the recursion beside the table', () => {
  for (const { name, trace } of goldenRuns()) {
    test(`${name}: at every step the ranges waiting, the depth and the tree's node are the model's`, async () => {
      const { splits } = recursionmodel(trace);
      const s = await open(golden.browser, pages[name] + '#step=0');
      const { page } = s;
      // The tree: one node a split, in the order they come, each naming where its pivot lands.
      const nodes = await page.evaluate(() => [...document.querySelectorAll('details.splits li')]
        .map((li) => li.querySelector(':scope > a').textContent));
      assert.deepEqual(nodes.map((n) => n.split(':')[0]), splits.map((sp) => sp.range));
      assert.deepEqual(nodes.map((n) => Number(n.match(/lands at (\d+)$/)[1])), splits.map((sp) => sp.at));
      let split = -1;
      await page.locator('body').focus();
      for (;;) {
        const at = await shown(page);
        if (at.kind === 'predict') {
          split += 1;
        }
        if (at.kind === 'initial' || at.kind === 'sorted') {
          assert.equal(at.nests, 0, `${name}, step ${at.step}: no split, no ranges waiting`);
          assert.deepEqual(at.tree, []);
        } else {
          const want = splits[split];
          assert.equal(at.nests, 1, `${name}, step ${at.step}`);
          assert.deepEqual(at.waiting, want.waiting, `${name}, step ${at.step}: the ranges waiting`);
          assert.equal(at.depth, want.depth, `${name}, step ${at.step}`);
          assert.deepEqual(at.tree, [`${want.range}: ${want.pivot} lands at ${want.at}`]);
        }
        if (at.kind === 'sorted') {
          break;
        }
        await page.keyboard.press('ArrowRight');
      }
      assert.equal(split, splits.length - 1);
      assertClean(s);
      await s.close();
    });
  }

  test('a node of the tree, reached by Tab and Enter, opens its split\'s first step; the step keys still step', async () => {
    const { name } = goldenRuns().find((run) => run.name === 'pivotlargest');
    const s = await open(golden.browser, pages[name] + '#step=0');
    const { page } = s;
    const link = page.locator('details.splits a', { hasText: '5..13:' });
    const href = await link.getAttribute('href');
    await link.focus();
    await page.keyboard.press('Enter');
    await page.waitForFunction((h) => location.hash.includes(h.slice(1)), href);
    const step = Number(href.match(/step=(\d+)/)[1]);
    let at = await shown(page);
    assert.equal(at.step, step);
    assert.equal(at.kind, 'predict', 'the split\'s first step is its prompt');
    assert.deepEqual(at.tree, ['5..13: 45 lands at 7']);
    // The focus on the link, the arrows still step.
    await page.keyboard.press('ArrowRight');
    at = await shown(page);
    assert.equal(at.step, step + 1);
    assertClean(s);
    await s.close();
  });

  test('on a phone the tree starts folded and opens; printed, it shows whole; axe-core finds nothing', async () => {
    const { name } = goldenRuns().find((run) => run.name === 'duplicates');
    for (const colorScheme of ['light', 'dark']) {
      for (const size of [{ width: 390, height: 844 }, { width: 1280, height: 800 }, { width: 1920, height: 1080 }]) {
        const s = await open(golden.browser, pages[name] + '#step=14', { ...size, colorScheme });
        const { page } = s;
        const folded = await page.evaluate(() => !document.querySelector('details.splits').open);
        assert.equal(folded, size.width < 500, `${size.width}: folded on a phone alone`);
        assert.deepEqual(await axeViolations(page), [], `${colorScheme} ${size.width}`);
        await page.screenshot({ path: path.join(outDir(), `recursion-${size.width}-${colorScheme}.png`) });
        if (folded) {
          await page.locator('details.splits > summary').click();
          assert.ok(await page.locator('details.splits li.now').isVisible());
          await page.emulateMedia({ media: 'print' });
          await page.locator('details.splits > summary').click();
          assert.ok(await page.locator('details.splits li').last().isVisible(), 'printed whole, folded or not');
        }
        assertClean(s);
        await s.close();
      }
    }
  });

  test('which range is split next: in step mode a prediction, each range a number key, the wrong ones named; Next goes on', async () => {
    const { name, trace } = goldenRuns().find((run) => run.name === 'duplicates');
    const { splits } = recursionmodel(trace);
    const s = await open(golden.browser, pages[name] + '#step=0');
    const { page } = s;
    const results = await page.evaluate(() => [...document.querySelectorAll('tr.step.result')].map((r) => Number(r.dataset.step)));
    const asked = async (step) => {
      await page.evaluate((at) => { location.hash = 'step=' + at; }, step);
      await page.waitForFunction((at) => document.querySelector('tr.step.current')?.dataset.step === String(at), step);
      return quizof(page);
    };
    // After 1..15 (88 lands at 7): the right part taken first is named, with its rule, then the answer.
    let at = await asked(results[0]);
    assert.equal(at.question, 'The split of 1..15 is done. Which range is split next? Choose it, or press its number:');
    assert.deepEqual(at.choices, splits[0].next.choices.map((range, k) => `${k + 1}: ${range}`));
    assert.deepEqual(at.choices, ['1: 1..6', '2: 8..15']);
    await page.locator('body').focus();
    await page.keyboard.press('2');
    at = await quizof(page);
    assert.deepEqual(at.answered, ['range split next: you said 8..15 \u2718 the answer: 1..6']);
    assert.equal(at.spoken, 'Not right: 8..15 is the right part of 1..15, and its left part, 1..6, is split before it: '
      + 'the quick sort sorts a left part completely before the right part. '
      + '1..6 is split next: the left part of 1..15, on top of the ranges waiting');
    assert.equal(at.score, '', 'step mode keeps no score');
    // After 1..2 (the pivot stays at 1): a part of one element is never split.
    at = await asked(results[2]);
    assert.deepEqual(at.choices, ['1: 2..2', '2: 4..6', '3: 8..15']);
    assert.deepEqual(splits[2].next.ones, ['2..2']);
    await page.keyboard.press('1');
    assert.equal((await quizof(page)).spoken, 'Not right: 2..2 holds one element, in its final place already: a part of '
      + 'one element is never split. 4..6 is split next: it waits on top, neither part of 1..2 holding two elements or more');
    // After 1..6: a range waiting beneath, which no known mistake gives: the stack's rule.
    at = await asked(results[1]);
    assert.deepEqual(at.choices, ['1: 1..2', '2: 4..6', '3: 8..15']);
    await page.keyboard.press('3');
    assert.equal((await quizof(page)).spoken, 'Not right: the ranges waiting are a stack: a split puts its right part on '
      + 'it, then its left part on top, each only when it holds two elements or more, and the range on top is split next. '
      + '1..2 is split next: the left part of 1..6, on top of the ranges waiting');
    // Right, by a click this time; and a question left open does not hold Next back.
    const later = splits.map((sp, k) => (k > 2 && sp.next ? k : -1)).filter((k) => k >= 0);
    assert.ok(later.length >= 2);
    at = await asked(results[later[0]]);
    const { answer } = splits[later[0]].next;
    await page.locator('tr.current .quiz button', { hasText: answer }).click();
    assert.ok((await quizof(page)).spoken.startsWith(`Right: ${answer} is split next: `));
    at = await asked(results[later[1]]);
    assert.ok(at.question);
    // A split whose parts are both too small asks nothing.
    const none = splits.findIndex((sp, k) => k < splits.length - 1 && !sp.next);
    assert.equal((await asked(results[none])).question, null);
    at = await asked(results[later[1]]);
    await page.locator('body').focus();
    await page.keyboard.press('ArrowRight');
    at = await quizof(page);
    assert.equal(at.step, results[later[1]] + 1, 'Next moves on from an open prediction');
    assertClean(s);
    await s.close();
  });

  test('in the exercise the recursion\'s questions are counted; the depth typed, its wrong answers named, then shown', async () => {
    const { name, trace } = goldenRuns().find((run) => run.name === 'duplicates');
    const { depth, count } = recursionmodel(trace);
    assert.equal(depth, 6);
    assert.equal(count, 9);
    const s = await open(golden.browser, pages[name] + '#mode=exercise&step=0');
    const { page } = s;
    const last = await page.evaluate(() => Number(document.querySelector('tr.step.sorted').dataset.step));
    // End skips every question before the last (warned first), and stops at the depth.
    await page.locator('body').focus();
    await page.keyboard.press('End');
    await page.keyboard.press('End');
    let at = await quizof(page);
    assert.equal(at.step, last);
    assert.equal(at.question, 'How deep did the recursion go? Type the most splits nested one inside another, the first '
      + 'split alone being depth 1.');
    // Out of range: refused in the depth's own words, and cleared.
    await page.keyboard.type('15');
    await page.keyboard.press('Enter');
    at = await quizof(page);
    assert.equal(at.said, 'Type a depth from 1 to 14, then Enter.');
    assert.equal(at.field, '');
    // The number of splits: named; then another wrong one: the rule; then the answer, with a deepest chain.
    await page.keyboard.type(String(count));
    await page.keyboard.press('Enter');
    at = await quizof(page);
    assert.equal(at.spoken, 'Not right: you counted every split, 9 of them, but a split nests only inside the split '
      + 'whose call made it. One more try.');
    await page.keyboard.type('5');
    await page.keyboard.press('Enter');
    at = await quizof(page);
    assert.equal(at.spoken, 'Not right: the depth is the most splits nested one inside another: the first split is depth '
      + '1, and a split is one deeper than the split whose call made it. '
      + '6: 1..15, 8..15, 8..14, 8..12, 8..10, 9..10, each split made by the one before it');
    assert.deepEqual(at.answered, ['depth of the recursion: you said 9, then 5 \u2718 the answer: 6']);
    assert.match(at.score, /^your answers: 0 of 1 right at the first try, \d+ skipped$/);
    assert.match(at.summary, /the depth taken as the number of splits: 1 time, at step \d+/);
    assert.match(at.summary, /the depth: the most splits nested one inside another: 1 time, at step \d+/);
    assertClean(s);
    await s.close();
  });

  test('a range split next asked at a projector\'s and a phone\'s width: axe-core finds nothing, in both schemes', async () => {
    const { name } = goldenRuns().find((run) => run.name === 'duplicates');
    for (const colorScheme of ['light', 'dark']) {
      for (const size of [{ width: 390, height: 844 }, { width: 1920, height: 1080 }]) {
        const s = await open(golden.browser, pages[name] + '#mode=exercise&step=0', { ...size, colorScheme });
        const { page } = s;
        const step = await page.evaluate(() => Number(document.querySelectorAll('tr.step.result')[1].dataset.step));
        await page.evaluate((at) => { location.hash = 'mode=exercise&step=' + at; }, step);
        await page.waitForFunction(() => document.querySelector('tr.current .quiz .answerrow button'));
        assert.ok(await page.locator('tr.current .quiz .answerrow button').first().isVisible());
        assert.deepEqual(await axeViolations(page), [], `${colorScheme} ${size.width}`);
        await page.screenshot({ path: path.join(outDir(), `next-${size.width}-${colorScheme}.png`) });
        assertClean(s);
        await s.close();
      }
    }
  });
});
