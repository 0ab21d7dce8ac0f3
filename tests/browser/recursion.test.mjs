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
import { assertClean, axeViolations, goldenRuns, goldenpages, open, outDir } from './lib.mjs';

const golden = goldenpages();
const { pages } = golden;

// The splits in the order the quick sort takes them, each with the ranges
// waiting as it begins (the top first), its depth and the deepest so far,
// from an explicit stack: a split's left part goes on top of its right part.
function model(trace) {
  const text = readFileSync(trace, 'utf8');
  // Each split's pivot (its first pass's last number) and where it lands, in the trace's order.
  const landings = [];
  const pivots = [];
  let open = false;
  for (const m of text.matchAll(/a\(a'first\)\n(?: +\d+){4} +(\d+)|a\(splitIndex\) \n *(\d+)/g)) {
    if (m[1] !== undefined && !open) {
      pivots.push(Number(m[1]));
      open = true;
    } else if (m[2] !== undefined) {
      landings.push(Number(m[2]));
      open = false;
    }
  }
  const stack = [{ first: 1, last: 15, depth: 1 }];
  const splits = [];
  let deepest = 0;
  while (stack.length > 0) {
    const top = stack.at(-1);
    if (top.last - top.first < 1) {
      stack.pop();
      continue;
    }
    deepest = Math.max(deepest, top.depth);
    const waiting = stack.filter((r) => r.last - r.first >= 1).reverse().map((r) => `${r.first}..${r.last}`);
    stack.pop();
    const at = landings[splits.length];
    const pivot = pivots[splits.length];
    splits.push({ range: `${top.first}..${top.last}`, waiting, depth: `depth ${top.depth}, the deepest so far ${deepest}`, at, pivot });
    stack.push({ first: at + 1, last: top.last, depth: top.depth + 1 });
    stack.push({ first: top.first, last: at - 1, depth: top.depth + 1 });
  }
  return { splits };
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
      const { splits } = model(trace);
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
});
