// The view's page in a real browser: step mode, predictions, the address,
// the fit to a laptop and a phone, accessibility, print and no scripts.
// Pages come from BUILD/sorttrace-view (SORTTRACE_BUILD) on the golden runs.
import assert from 'node:assert/strict';
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { describe, test } from 'node:test';
import {
  assertClean, axeViolations, buildDir, fileUrl, goldenRuns, goldenpages, horizontalOverflow, keysin, open, outDir, stepkeys, stillscroll, recursionmodel,
} from './lib.mjs';

const laptop = { width: 1280, height: 800 };
const phone = { width: 390, height: 844 };
const projector = { width: 1024, height: 768 };

const golden = goldenpages();
const { pages } = golden;

async function session(name, opts = {}, hash = '') {
  return open(golden.browser, pages[name] + hash, opts);
}

// What the page shows: the step rows on screen, the current one, the address,
// the live region, the outline's marked parts, and where the current row is.
function snapshot(page) {
  return page.evaluate(() => {
    const visible = (node) => node.checkVisibility();
    const steps = (rows) => rows.map((row) => Number(row.dataset.step));
    const all = [...document.querySelectorAll('table.run tr.step')];
    const current = all.filter((row) => row.classList.contains('current'));
    const row = current[0];
    const box = row?.getBoundingClientRect();
    const head = document.querySelector('table.run thead').getBoundingClientRect();
    const bar = document.querySelector('.stepcontrols')?.getBoundingClientRect();
    return {
      shown: steps(all.filter(visible)),
      last: Math.max(...steps(all)),
      current: steps(current),
      ariacurrent: steps(all.filter((r) => r.getAttribute('aria-current') === 'step')),
      headings: [...document.querySelectorAll('table.run tr.heading')].filter(visible).length,
      headingsdue: [...document.querySelectorAll('table.run tr.heading')]
        .filter((h) => row && Number(h.dataset.step) <= Number(row.dataset.step)).length,
      hash: location.hash,
      spoken: document.querySelector('.stepcontrols [aria-live=polite]')?.textContent,
      say: row?.querySelector('td.say > p')?.textContent,
      pivot: row?.dataset.pivot,
      outline: [...document.querySelectorAll('ol.outline li.now')].map((li) => li.dataset.part).join(' '),
      outlinewant: row?.dataset.outline,
      inview: box ? box.top >= head.bottom - 1 && box.bottom <= (bar ? bar.top : innerHeight) + 1 : false,
      history: history.length,
    };
  });
}

function range(from, to) {
  return Array.from({ length: to - from + 1 }, (_, i) => from + i);
}

function checkat(state, step) {
  assert.deepEqual(state.shown, range(0, step), `step ${step}: the rows up to it shown, no more`);
  assert.deepEqual(state.current, [step], `step ${step} is current`);
  assert.deepEqual(state.ariacurrent, [step]);
  assert.equal(state.headings, state.headingsdue, `step ${step}: the headings of the splits begun`);
  assert.equal(state.hash, `#step=${step}`);
  assert.equal(state.outline, state.outlinewant ?? '', `step ${step}: the outline marks the row's parts`);
  if (state.say !== undefined) {
    assert.ok(state.spoken.endsWith(state.say), `step ${step}: the live region tells ${state.say}`);
  } else {
    assert.match(state.spoken, new RegExp(`Where will the pivot ${state.pivot} land\\?`));
  }
}

describe('the page', () => {
  // Counted from the trace text itself: a pass per split trace, a result per
  // quicksort trace.
  test('a row for every pass and result, headers, a legend entry per mark, nothing from outside', async () => {
    for (const { name, trace } of goldenRuns()) {
      const run = readFileSync(trace, 'utf8');
      const passes = run.split(' diagnostic output from split\n').length - 1;
      const results = run.split(' diagnostic output from quicksort \n').length - 1;
      const values = run.split('\n')[1].trim().split(/\s+/).join(' ');
      const s = await session(name, laptop, '#step=0');
      const seen = await s.page.evaluate(() => {
        const count = (selector) => document.querySelectorAll(selector).length;
        return {
          lang: document.documentElement.lang,
          title: document.title,
          h1: document.querySelector('main h1')?.textContent,
          pass: count('table.run tr.step.pass'),
          result: count('table.run tr.step.result'),
          predict: count('table.run tr.step.predict'),
          heading: count('table.run tr.heading'),
          columns: count('table.run thead th[scope=col]'),
          legend: [...document.querySelectorAll('ul.legend .cell')].map((c) => [...c.classList].filter((k) => k !== 'cell')).flat(),
          marks: [...document.querySelectorAll('table.run .marks')].map((m) => m.textContent).join(''),
          open: count('table.run details[open]'),
          // Links to the page's own steps alone.
          outside: [...document.querySelectorAll('[src], [href], [action], [srcset], [poster], link, iframe, img, object, embed')]
            .filter((n) => !(n.matches('a') && /^#step=\d+$/.test(n.getAttribute('href'))))
            .map((n) => n.outerHTML.slice(0, 80)),
          scripts: [...document.scripts].map((script) => script.src),
        };
      });
      assert.equal(seen.lang, 'en');
      assert.equal(seen.title, 'Quick sort of ' + values);
      assert.equal(seen.h1, seen.title);
      assert.equal(seen.pass, passes, `${name}: a row per pass`);
      assert.equal(seen.result, results, `${name}: a row per result`);
      assert.equal(seen.predict, results, `${name}: a prompt per split`);
      assert.equal(seen.heading, results, `${name}: a heading per split`);
      assert.equal(seen.columns, 19);
      for (const mark of ['pivot', 'left', 'leftpass', 'right', 'rightpass', 'rightstop', 'swap', 'settled', 'outside', 'pastend']) {
        assert.ok(seen.legend.includes(mark), `${name}: a legend entry for ${mark}`);
      }
      assert.deepEqual([...new Set(seen.marks)].filter((c) => !'PLR\u2192\u2190\u21e4\u21c4\u2713\u2219'.includes(c)), []);
      assert.equal(seen.open, 0, 'no prompt shown open');
      assert.deepEqual(seen.outside, []);
      assert.deepEqual(seen.scripts, [''], 'one script, inline');
      const size = statSync(new URL(pages[name])).size;
      assert.ok(size < 150 * 1000, `${name}: the page is ${size} bytes, over 150 KB`);
      assertClean(s);
      await s.close();
    }
  });
});

describe('step mode', () => {
  for (const { name } of goldenRuns()) {
    test(`${name}: the keys walk to the end and back, one row per press`, async () => {
      for (const size of [laptop, phone]) {
        const s = await session(name, size);
        let state = await snapshot(s.page);
        checkat(state, 0);
        const last = state.last;
        const history = state.history;
        for (let step = 1; step <= last; ++step) {
          await s.page.keyboard.press(step % 2 ? 'ArrowRight' : 'j');
          state = await snapshot(s.page);
          checkat(state, step);
          assert.ok(state.inview, `step ${step}: the current row is in view at ${size.width}px`);
        }
        await s.page.keyboard.press('ArrowRight');
        checkat(await snapshot(s.page), last);
        for (let step = last - 1; step >= 0; --step) {
          await s.page.keyboard.press(step % 2 ? 'ArrowLeft' : 'k');
          state = await snapshot(s.page);
          checkat(state, step);
          assert.ok(state.inview, `back at step ${step}: the current row is in view`);
        }
        await s.page.keyboard.press('ArrowLeft');
        checkat(await snapshot(s.page), 0);
        await s.page.keyboard.press('End');
        checkat(await snapshot(s.page), last);
        await s.page.keyboard.press('Home');
        state = await snapshot(s.page);
        checkat(state, 0);
        assert.equal(state.history, history, 'the steps replace the address, adding no history');
        assertClean(s);
        await s.close();
      }
    });
  }

  test('the buttons move and "show all" gives the sheet back until toggled', async () => {
    const s = await session('pivotlargest');
    const { page } = s;
    const button = (name) => page.getByRole('button', { name, exact: true });
    assert.equal(await page.getByRole('region', { name: 'Step through the run' }).count(), 1);
    assert.equal(await page.locator('.stepcontrols .keys').textContent(),
      'keys: \u2192, j, Space, Page Down next; \u2190, k, Page Up back; Home, End; digits and Enter answer; a play');
    await button('Next ▶').click();
    await button('Next ▶').click();
    checkat(await snapshot(page), 2);
    await button('◀ Back').click();
    checkat(await snapshot(page), 1);
    await button('End').click();
    const last = (await snapshot(page)).last;
    checkat(await snapshot(page), last);
    assert.ok(await button('Next ▶').isDisabled());
    await button('Start').click();
    checkat(await snapshot(page), 0);
    assert.ok(await button('◀ Back').isDisabled());
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');

    await button('show all').click();
    let state = await snapshot(page);
    assert.deepEqual(state.shown, range(0, last), 'show all: every row');
    assert.deepEqual(state.current, []);
    assert.equal(await button('show all').getAttribute('aria-pressed'), 'true');
    assert.equal(await page.locator('tr.predict details:visible').count(), await page.locator('tr.predict').count());
    assert.equal(await page.locator('.predictbox:visible').count(), 0);
    await page.keyboard.press('ArrowRight');
    assert.equal((await snapshot(page)).hash, '#step=2', 'the step keys rest while every row is shown');

    await button('show all').click();
    checkat(await snapshot(page), 2);
    assert.equal(await button('show all').getAttribute('aria-pressed'), 'false');
    assertClean(s);
    await s.close();
  });

  test('the step keys do nothing in a text field, a select or editable text', async () => {
    const s = await session('duplicates', laptop, '#step=3');
    const { page } = s;
    await page.evaluate(() => {
      const box = document.createElement('div');
      box.innerHTML = '<input id="t" aria-label="t"><textarea id="a" aria-label="a"></textarea>' +
        '<select id="s" aria-label="s"><option>1</option><option>2</option></select>' +
        '<div id="e" contenteditable="true">edit</div>';
      document.querySelector('main').prepend(box);
    });
    for (const id of ['t', 'a', 's', 'e']) {
      await page.focus('#' + id);
      for (const key of stepkeys) {
        await page.keyboard.press(key);
      }
      assert.equal((await snapshot(page)).hash, '#step=3', `keys typed into #${id} move nothing`);
    }
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press('j');
    checkat(await snapshot(page), 4);
    assertClean(s);
    await s.close();
  });
});

describe('keys belong to the focused widget', () => {
  // What a key does to a text that scrolls both ways, from 40 across and 100 down.
  const scrolled = [
    ['ArrowRight', 'right'], ['j', 'nothing'], ['PageDown', 'down'], [' ', 'down'], ['ArrowLeft', 'left'],
    ['k', 'nothing'], ['PageUp', 'to the top'], ['Home', 'to the top'], ['End', 'to the bottom'],
  ];

  test('each step key scrolls the run\'s text that has the focus, and steps nothing', async () => {
    const s = await session('pivotlargest', phone, '#step=3');
    const { page } = s;
    await page.getByText('The run\'s whole text', { exact: true }).click();
    const done = await keysin(page, '#trace');
    assert.deepEqual(done, scrolled.map(([key, did]) => [key, did, false, false]));
    assert.equal((await snapshot(page)).hash, '#step=3');
    assertClean(s);
    await s.close();
  });

  test('Page Down, Space and Page Up step as Next and Back from the page, and are taken only when they step', async () => {
    const s = await session('descending', laptop, '#step=3');
    const { page } = s;
    await page.evaluate(() => {
      window.addEventListener('keydown', (event) => {
        window.keytaken = event.defaultPrevented;
      });
    });
    const last = (await snapshot(page)).last;
    // the key, the step before, the step after
    const presses = [
      ['PageDown', 3, 4], [' ', 4, 5], ['PageUp', 5, 4], ['PageUp', 4, 3],
      ['End', 3, last], ['PageDown', last, last], [' ', last, last],
      ['Home', last, 0], ['PageUp', 0, 0], [' ', 0, 1],
    ];
    for (const [key, from, to] of presses) {
      assert.deepEqual((await snapshot(page)).current, [from]);
      assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
      await page.keyboard.press(key);
      checkat(await snapshot(page), to);
      assert.equal(await page.evaluate(() => window.keytaken), from !== to,
        `${JSON.stringify(key)} at ${from}: the page scrolls only when the step stays`);
      await stillscroll(page);
    }
    // At the last step Space scrolls the page on, down to the run's text.
    await page.keyboard.press('End');
    const { top } = await stillscroll(page);
    await page.keyboard.press(' ');
    assert.ok((await stillscroll(page)).top > top, 'Space at the last step scrolls the page');
    checkat(await snapshot(page), last);
    assertClean(s);
    await s.close();
  });

  test('Space on a focused control presses that control alone; the other step keys step from a step button', async () => {
    const s = await session('pivotlargest', laptop, '#step=1');
    const { page } = s;
    const button = (name) => page.getByRole('button', { name, exact: true });
    const prompt = page.locator('tr.predict[data-step="1"]').getByRole('button', { name: '14', exact: true });
    const summary = page.getByText('The run\'s whole text', { exact: true });
    const runtext = () => page.evaluate(() => document.querySelector('details.runtext').open);
    // what has the focus, the step before, the key, the step after, and what else the key did
    const presses = [
      [prompt, 1, ' ', 2, async () => assert.equal(await prompt.getAttribute('aria-pressed'), 'true')],
      [button('Next ▶'), 2, ' ', 3, null],
      [button('◀ Back'), 3, ' ', 2, null],
      [summary, 2, ' ', 2, async () => assert.equal(await runtext(), true, 'the run\'s text opened')],
      [summary, 2, ' ', 2, async () => assert.equal(await runtext(), false, 'and folded again')],
      [button('Next ▶'), 2, 'PageDown', 3, null],
      [button('Next ▶'), 3, 'ArrowRight', 4, null],
      [button('◀ Back'), 4, 'k', 3, null],
      [button('Start'), 3, 'End', 'last', null],
      [button('show all'), 'last', ' ', 'sheet', async () => assert.equal(await button('show all').getAttribute('aria-pressed'), 'true')],
    ];
    const last = (await snapshot(page)).last;
    for (const [control, from, key, to, also] of presses) {
      await control.focus();
      assert.deepEqual((await snapshot(page)).current, [from === 'last' ? last : from]);
      await page.keyboard.press(key);
      const state = await snapshot(page);
      if (to === 'sheet') {
        assert.deepEqual(state.current, []);
        assert.equal(state.hash, `#step=${last}`, 'show all moves no step');
      } else {
        checkat(state, to === 'last' ? last : to);
      }
      await also?.();
    }
    assertClean(s);
    await s.close();
  });
});

describe('the run\'s whole text', () => {
  const folded = (page) => page.evaluate(() => {
    const text = document.querySelector('details.runtext');
    return { open: text.open, shown: document.querySelector('#trace').checkVisibility() };
  });

  test('folded until the last step is reached, then as the learner leaves it', async () => {
    const s = await session('duplicates', laptop, '#step=0');
    const { page } = s;
    const last = (await snapshot(page)).last;
    const summary = page.getByText('The run\'s whole text', { exact: true });
    // a key or a click, the step after it, and whether the text is open
    const steps = [
      [null, 0, false],
      ...range(1, last - 1).map((step) => ['ArrowRight', step, false]),
      ['ArrowRight', last, true],
      ['Home', 0, true],
      [summary, 0, false],
      ['End', last, false],
      ['ArrowLeft', last - 1, false],
      [summary, last - 1, true],
      ['ArrowRight', last, true],
    ];
    for (const [how, step, open] of steps) {
      if (typeof how === 'string') {
        await page.keyboard.press(how);
      } else if (how) {
        await how.click();
        await page.evaluate(() => document.activeElement.blur());
      }
      checkat(await snapshot(page), step);
      assert.deepEqual(await folded(page), { open, shown: open }, `step ${step}`);
    }
    assertClean(s);
    await s.close();
  });

  test('a page opened at the last step, every row shown, or the text opened early', async () => {
    // the address, what is done, whether the text is open after it
    const cases = [
      ['#step=2', null, false],
      ['#step=999', null, true],
      ['#step=2', (page) => page.getByRole('button', { name: 'show all' }).click(), true],
      ['#step=2', (page) => page.getByRole('button', { name: 'End' }).click(), true],
      ['#step=2', async (page) => {
        await page.getByText('The run\'s whole text', { exact: true }).click();
        await page.getByRole('button', { name: 'Next ▶' }).click();
        await page.getByRole('button', { name: 'Start' }).click();
      }, true],
    ];
    for (const [hash, act, open] of cases) {
      const s = await session('ascending', laptop, hash);
      await act?.(s.page);
      assert.deepEqual(await folded(s.page), { open, shown: open }, `${hash} ${act ?? ''}`);
      assertClean(s);
      await s.close();
    }
  });

  test('the run\'s text byte for byte, open and whole without scripts and in print', async () => {
    for (const { name, trace } of goldenRuns()) {
      for (const opts of [{ media: 'print' }, { media: 'print', ...phone }, { javaScriptEnabled: false },
        { javaScriptEnabled: false, ...phone }]) {
        const s = await session(name, opts, '#step=0');
        const how = JSON.stringify(opts);
        const seen = await s.page.evaluate(() => {
          const pre = document.querySelector('details.runtext > pre#trace');
          return {
            text: pre.textContent,
            open: document.querySelector('details.runtext').open,
            shown: pre.checkVisibility(),
            summary: document.querySelector('details.runtext > summary').textContent,
            cut: [pre.scrollWidth - pre.clientWidth, pre.scrollHeight - pre.clientHeight],
          };
        });
        assert.equal(seen.text, readFileSync(trace, 'latin1'), `${name}, ${how}`);
        assert.equal(seen.summary, 'The run\'s whole text');
        assert.equal(seen.shown, true, `${name}, ${how}: the text shows`);
        if (opts.media === 'print') {
          assert.equal(seen.open, false, 'folded on screen, at step 0');
          assert.deepEqual(seen.cut, [0, 0], `${name}, ${how}: printed whole, no line or column cut`);
        } else {
          assert.equal(seen.open, true, `${name}, ${how}: open without scripts`);
        }
        assertClean(s);
        await s.close();
      }
    }
  });
});

describe('predict first', () => {
  // The pivotlargest run, 200 17 93 5 250 61 17 140 8 199 33 76 120 2 45, worked
  // by hand: split 1..15 (step 1) has 13 elements below 200, so 200 lands at
  // 14, its result at step 4; split 1..13 (step 5) has none below 2, which
  // stays at 1, result at step 7; split 2..13 (step 8) has 5 and 8 below 17,
  // which lands at 4, result at step 11; split 2..3 (step 12), result at 14.
  test('a right and a wrong prediction, the tally, a revisited prompt and a skipped one', async () => {
    const s = await session('pivotlargest');
    const { page } = s;
    const tally = () => page.locator('.stepcontrols .tally').textContent();
    const verdict = (step) => page.locator(`tr.result[data-step="${step}"] .verdict`).textContent();
    const choose = (step, position) =>
      page.locator(`tr.predict[data-step="${step}"]`).getByRole('button', { name: String(position), exact: true }).click();
    const next = () => page.keyboard.press('ArrowRight');

    await next();
    checkat(await snapshot(page), 1);
    const offered = await page.locator('tr.predict[data-step="1"] .positions button').allTextContents();
    assert.deepEqual(offered, range(1, 15).map(String), 'one button per position of the range');
    assert.equal(await page.getByRole('group', { name: /Where will the pivot 200 land\?/ }).count(), 1);
    assert.equal(await tally(), 'pivot landings predicted: 0 of 0 right');

    await choose(1, 14);
    checkat(await snapshot(page), 2);
    await next();
    assert.equal(await tally(), 'pivot landings predicted: 0 of 0 right', 'not counted before its result shows');
    await next();
    checkat(await snapshot(page), 4);
    assert.equal(await verdict(4), ' Your prediction, 14, was right.');
    assert.equal(await tally(), 'pivot landings predicted: 1 of 1 right');

    await next();
    await choose(5, 5);
    await next();
    checkat(await snapshot(page), 7);
    assert.equal(await verdict(7), ' Your prediction, 5, was not right. No element of the range is below 2, ' +
      "so it stays where it stood, at the range's first position 1.");
    assert.equal(await tally(), 'pivot landings predicted: 1 of 2 right');

    await next();
    await choose(8, 3);
    await next();
    await next();
    checkat(await snapshot(page), 11);
    assert.equal(await verdict(11), ' Your prediction, 3, was not right. 2 elements of the range are below 17, ' +
      "so it lands 2 places after the range's first position 2, at 4.");
    assert.equal(await tally(), 'pivot landings predicted: 1 of 3 right');

    // Back to the prompt: it keeps its first answer.
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press('ArrowLeft');
    }
    checkat(await snapshot(page), 8);
    const prompt = page.locator('tr.predict[data-step="8"]');
    assert.equal(await prompt.locator('button[aria-pressed=true]').textContent(), '3');
    assert.equal(await prompt.locator('button:enabled').count(), 0);
    assert.match((await snapshot(page)).spoken, /You said 3\./);
    await prompt.getByRole('button', { name: '4', exact: true }).click({ force: true });
    checkat(await snapshot(page), 8);
    assert.equal(await prompt.locator('button[aria-pressed=true]').textContent(), '3');

    // Next without choosing skips a prompt: no verdict, nothing counted.
    await page.keyboard.press('End');
    assert.equal(await page.locator('tr.predict button:enabled').count(), 0, 'only the current prompt takes answers');
    await page.keyboard.press('Home');
    for (let i = 0; i < 12; ++i) {
      await next();
    }
    checkat(await snapshot(page), 12);
    await next();
    await next();
    checkat(await snapshot(page), 14);
    assert.equal(await verdict(14), '');
    assert.equal(await tally(), 'pivot landings predicted: 1 of 3 right');
    // A prompt whose result has been shown takes no late answer.
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press('ArrowLeft');
    }
    assert.equal(await page.locator('tr.predict[data-step="12"] button:enabled').count(), 0);
    assertClean(s);
    await s.close();
  });
});

describe('the address', () => {
  test('#step=N opens that step, out of range is clamped, keys the page does not know are dropped', async () => {
    const junk = (count) => '%FF'.repeat(count);
    const cases = [
      ['#step=7', 7, '#step=7'],
      ['#step=999', 'last', '#step=last'],
      ['#step=-4', 0, '#step=0'],
      ['#step=two', 0, '#step=0'],
      // The view's page keeps no a= (the web page's): it and x are dropped.
      ['#a=200%2017&step=3&x', 3, '#step=3'],
      ['#a=5', 0, '#step=0'],
      // Escapes are read as what they stand for; the step is written back plainly, the known keys as they were.
      ['#step=%34', 4, '#step=4'],
      ['#step=%20%36', 6, '#step=6'],
      ['#x=%E0%A4&step=%35&pace=%32', 5, '#step=5&pace=%32'],
      ['#step=%E0%A4', 0, '#step=0'],
      // Junk in a key the page does not know is read once and dropped.
      [`#x=${junk(10000)}&step=4`, 4, '#step=4'],
      // An address longer than 64 KiB is not read at all: as one whose values are bad.
      [`#x=${junk(100000)}&step=4`, 0, '#step=0'],
      // 65536 characters after # are read; one more is not.
      [`#step=4&x=${'a'.repeat(65536 - 9)}`, 4, '#step=4'],
      [`#step=4&x=${'a'.repeat(65536 - 8)}`, 0, '#step=0'],
    ];
    for (const [hash, step, written] of cases) {
      const s = await session('descending', laptop, hash);
      let state = await snapshot(s.page);
      const shown = hash.length > 60 ? `${hash.slice(0, 40)}... (${hash.length})` : hash;
      const answering = await s.page.evaluate(() => [...document.querySelectorAll('tr.predict')]
        .filter((row) => row.querySelector('button:enabled')).map((row) => Number(row.dataset.step)));
      const prompt = await s.page.evaluate(() => document.querySelector('tr.step.current').classList.contains('predict'));
      assert.deepEqual(answering, prompt ? state.current : [], `${shown}: only a current prompt takes answers`);
      const at = step === 'last' ? state.last : step;
      assert.deepEqual(state.current, [at], `${shown} opens step ${at}`);
      assert.deepEqual(state.shown, range(0, at), shown);
      assert.equal(state.hash, written.replace('last', String(state.last)), shown);
      await s.page.keyboard.press(at === state.last ? 'ArrowLeft' : 'ArrowRight');
      state = await snapshot(s.page);
      const moved = at === state.last ? at - 1 : at + 1;
      assert.equal(state.hash, written.replace('last', String(state.last)).replace(/step=\d+/, `step=${moved}`), shown);
      assertClean(s);
      await s.close();
    }
  });

  test('a changed address moves the page', async () => {
    const s = await session('duplicates', laptop, '#step=2');
    await s.page.evaluate(() => {
      location.hash = '#step=6';
    });
    await s.page.waitForFunction(() => document.querySelector('tr.step.current')?.dataset.step === '6');
    checkat(await snapshot(s.page), 6);
    await s.page.evaluate(() => {
      location.hash = '#step=500';
    });
    await s.page.waitForFunction(() => location.hash !== '#step=500');
    const state = await snapshot(s.page);
    checkat(state, state.last);
    assertClean(s);
    await s.close();
  });

  test('a changed address with escapes, good or malformed, moves the page and leaves it working', async () => {
    const s = await session('duplicates', laptop, '#step=2');
    const changes = [
      ['#step=%36', 6, '#step=6'],
      ['#x=%E0&step=%33', 3, '#step=3'],
      ['#step=%35&step=1', 5, '#step=5'],
      ['#step=%E0%A4', 0, '#step=0'],
    ];
    for (const [hash, step, written] of changes) {
      await s.page.evaluate((hash) => new Promise((resolve) => {
        // Listeners run in the order they were added: this one after the page's.
        addEventListener('hashchange', resolve, { once: true });
        location.hash = hash;
      }), hash);
      const state = await snapshot(s.page);
      assert.deepEqual(state.current, [step], `${hash} moves to step ${step}`);
      assert.deepEqual(state.shown, range(0, step), hash);
      assert.equal(state.hash, written, hash);
    }
    await s.page.keyboard.press('ArrowRight');
    checkat(await snapshot(s.page), 1);
    assertClean(s);
    await s.close();
  });

  // The step script reads and writes the address for the web page's glue too.
  test('the shared reader and writer of the address', async () => {
    const s = await session('descending', laptop, '#step=0');
    // Sets the address as the browser would on a link followed: the page reads it once, at the change.
    const goto = (hash) => s.page.evaluate((hash) => {
      history.replaceState(null, '', hash);
      dispatchEvent(new HashChangeEvent('hashchange'));
    }, hash);
    const reads = [
      ['#a=88%2017%2C93&x&step=%34&step=9&k%65y=%E0%A4%41', [['a', '88 17,93'], ['x', ''], ['step', '4'], ['key', '%E0%A4A']]],
      ['#%=100%&&b==&%C3%A9=%F0%9F%98%80', [['%', '100%'], ['b', '='], ['\u00e9', '\u{1f600}']]],
      // What makes no UTF-8 character stays as written, escape by escape: a lone
      // continuation byte, an overlong form, a surrogate, beyond U+10FFFF, a cut
      // escape, and the largest and smallest of each length, which decode.
      ['#x=%80%C0%AF%ED%A0%80%F4%90%80%80%4&y=%2G%ZZ%%41',
        [['x', '%80%C0%AF%ED%A0%80%F4%90%80%80%4'], ['y', '%2G%ZZ%A']]],
      ['#x=%00%7F%C2%80%DF%BF%E0%A0%80%EF%BF%BF%F0%90%80%80%F4%8F%BF%BF',
        [['x', '\u0000\u007f\u0080\u07ff\u0800\uffff\u{10000}\u{10ffff}']]],
      ['#', []],
      [`#step=2&x=${'%FF'.repeat(30000)}`, []],
    ];
    // What a listener hears, before the page moves to the step and writes the address anew.
    await s.page.evaluate(() => window.sorttracesteps.address.listen((fields) => {
      window.heard = [[...fields], fields.refused === true];
    }));
    for (const [hash, fields] of reads) {
      await goto(hash);
      const read = await s.page.evaluate(() => window.heard);
      assert.deepEqual(read, [fields, hash.length > 65537], hash.slice(0, 60));
    }
    // (Addresses without a step, which the page would move to and write itself.)
    const writes = [
      // The keys the page knows, and those written, stay; the rest are dropped.
      ['#a=88%2017&x&mode=%41', { step: '5' }, '#mode=%41&step=5'],
      ['#x=%E0%A4&a=5&pace=%31', [['a', '1,2 3'], ['step', null], ['new', '\u00e9&=']], '#a=1,2%203&pace=%31&new=%C3%A9%26%3D'],
      ['#new=1&a=2&x=3', { step: '3' }, '#new=1&a=2&step=3'],
      ['#pace=1&pace=2', { step: '3' }, '#pace=1&step=3'],
      ['#', { gone: null }, ''],
    ];
    const history = (await snapshot(s.page)).history;
    for (const [hash, changes, written] of writes) {
      await goto(hash);
      const after = await s.page.evaluate((changes) => {
        window.sorttracesteps.address.write(Array.isArray(changes) ? new Map(changes) : changes);
        return location.hash;
      }, changes);
      assert.equal(after, written, `${hash} with ${JSON.stringify(changes)}`);
    }
    // A key another script of the page keeps is kept from the first write on.
    await goto('#kept=1&x=2&pace=1');
    const kept = await s.page.evaluate(() => {
      window.sorttracesteps.address.keep('kept');
      window.sorttracesteps.address.write({ step: '2' });
      return location.hash;
    });
    assert.equal(kept, '#kept=1&pace=1&step=2');
    assert.equal((await snapshot(s.page)).history, history, 'a write adds no history');
    assertClean(s);
    await s.close();
  });
});

describe('every screen', () => {
  test('no sideways scrolling on a laptop, a projector or a phone, in step mode and sheet mode', async () => {
    for (const { name } of goldenRuns()) {
      for (const size of [laptop, projector, phone]) {
        const s = await session(name, size, '#step=999');
        assert.equal(await horizontalOverflow(s.page), 0, `${name} at ${size.width}px, step mode`);
        await s.page.getByRole('button', { name: 'show all' }).click();
        assert.equal(await horizontalOverflow(s.page), 0, `${name} at ${size.width}px, every row`);
        const smallest = await s.page.evaluate(() =>
          Math.min(...[...document.querySelectorAll('table.run td:not(.trace, .say, [colspan])')].map((v) => parseFloat(getComputedStyle(v).fontSize))));
        assert.ok(smallest >= 12, `${name} at ${size.width}px: values at least 12 px, found ${smallest}`);
        assertClean(s);
        await s.close();
      }
    }
  });

  test('the positions stay in view; the outline stands beside the table or above it', async () => {
    for (const [size, beside] of [[laptop, true], [phone, false]]) {
      const s = await session('descending', size, '#step=999');
      const place = await s.page.evaluate(() => {
        // To the table's foot: what stands below it (the tree of splits) scrolls on past the header.
        scrollTo(0, scrollY + document.querySelector('table.run').getBoundingClientRect().bottom - innerHeight);
        const head = document.querySelector('table.run thead').getBoundingClientRect();
        const outline = document.querySelector('ol.outline').getBoundingClientRect();
        const table = document.querySelector('table.run').getBoundingClientRect();
        return { headtop: head.top, scrolled: scrollY, outline, table };
      });
      assert.ok(place.scrolled > 1000, 'the page scrolled');
      assert.ok(Math.abs(place.headtop) <= 1, `the header row of positions stays at the top, at ${place.headtop}`);
      if (beside) {
        assert.ok(place.outline.right <= place.table.left, 'the outline beside the table');
      } else {
        const top = await s.page.evaluate(() => {
          scrollTo(0, 0);
          return [document.querySelector('ol.outline').getBoundingClientRect().bottom,
            document.querySelector('table.run').getBoundingClientRect().top];
        });
        assert.ok(top[0] <= top[1], 'the outline above the table');
      }
      assertClean(s);
      await s.close();
    }
  });
});

describe('every reader', () => {
  for (const { name } of goldenRuns()) {
    test(`${name}: axe-core finds nothing, all rules, both modes, sizes and schemes`, async () => {
      for (const size of [laptop, phone]) {
        for (const colorScheme of ['light', 'dark']) {
          const s = await session(name, { ...size, colorScheme }, '#step=5');
          const where = `${size.width}px ${colorScheme}`;
          assert.deepEqual(await axeViolations(s.page), [], `${where}, step mode`);
          await s.page.getByRole('button', { name: 'show all' }).click();
          assert.deepEqual(await axeViolations(s.page), [], `${where}, every row`);
          assertClean(s);
          await s.close();
        }
      }
    });
  }

  test('printed, the exercise is a worksheet with its answer key, and otherwise the lesson whole; without scripts every row and no controls', async () => {
    for (const { name, trace } of goldenRuns()) {
      const landings = [...readFileSync(trace, 'utf8').matchAll(/a\(splitIndex\) \n *(\d+)/g)].map((m) => m[1]);
      for (const [how, opts, hash] of [['worksheet', { media: 'print' }, '#step=3&mode=exercise'],
        ['lesson', { media: 'print' }, '#step=3'], ['no scripts', { javaScriptEnabled: false }, '#step=3&mode=exercise']]) {
        const s = await session(name, opts, hash);
        const seen = await s.page.evaluate(() => {
          const rows = [...document.querySelectorAll('table.run tr')];
          const key = document.querySelector('section.answerkey');
          const shown = (selector) => [...document.querySelectorAll(selector)].filter((n) => n.checkVisibility());
          return {
            hidden: rows.filter((row) => !row.checkVisibility()).map((row) => row.className),
            rows: rows.length,
            controls: shown('.stepcontrols, .predictbox, .quiz, button, input, textarea, select, form').length,
            folds: shown('table.run details summary').length,
            prompts: shown('tr.predict details').filter((d) => !d.open).length,
            answers: shown('tr.predict details p').length,
            predicts: document.querySelectorAll('tr.predict').length,
            passes: document.querySelectorAll('tr.pass').length,
            marked: document.querySelectorAll('tr.current').length,
            key: key.checkVisibility(),
            keypage: getComputedStyle(key).breakBefore,
            keysplits: [...key.querySelectorAll(':scope > ol > li:has(> ul) > p')].map((p) => p.textContent),
            keypasses: key.querySelectorAll('ul > li:has([data-key=left])').length,
            keynext: [...key.querySelectorAll('ul > li [data-key=next]')].map((p) => p.dataset.answer),
            keydepth: key.querySelector(':scope > ol > li:last-child [data-key=depth]')?.textContent,
          };
        });
        assert.ok(seen.rows > 10);
        assert.equal(seen.controls, 0, `${name}, ${how}: no controls`);
        if (how === 'worksheet') {
          // The predictions are the results' blanks; the key on a page of its own.
          assert.ok(seen.hidden.length > 0 && seen.hidden.every((c) => c.split(' ').includes('predict')), `${name}: only the prompts go`);
          assert.equal(seen.hidden.length, seen.predicts);
          assert.equal(seen.key, true, `${name}: the answer key printed`);
          assert.equal(seen.keypage, 'page');
          assert.deepEqual(seen.keysplits.map((line) => line.match(/: the pivot \d+ lands at (\d+)$/)?.[1]), landings,
            `${name}: the key's landings are the trace's`);
          assert.equal(seen.keypasses, seen.passes);
          // The recursion's questions: each range split next, and the depth last.
          const recursion = recursionmodel(trace);
          assert.deepEqual(seen.keynext, recursion.splits.filter((sp) => sp.next).map((sp) => sp.next.answer));
          assert.match(seen.keydepth, new RegExp(`^${recursion.depth}: 1\\.\\.15, `));
        } else {
          assert.deepEqual(seen.hidden, [], `${name}, ${how}: every row`);
          assert.equal(seen.key, false, `${name}, ${how}: the rows say what the key says`);
        }
        if (how === 'lesson') {
          // No fold that paper cannot open: each prediction's answer shows.
          assert.equal(seen.folds, 0, `${name}: nothing folded on paper`);
          assert.equal(seen.answers, seen.predicts);
        }
        if (how === 'no scripts') {
          assert.equal(seen.prompts, seen.predicts, `${name}, ${how}: each prompt a collapsed details`);
          assert.equal(seen.marked, 0);
          assert.equal(await s.page.locator('.stepcontrols').count(), 0);
        }
        assertClean(s);
        await s.close();
      }
    }
  });
});

describe('the explanation of a departing run', () => {
  const run = readFileSync(path.join(path.dirname(goldenRuns()[0].trace), 'pivotlargest.txt'), 'latin1');
  const lines = run.split('\n');
  const dots = (text) => text.replace(/ /g, '\u00b7');
  // Each mistake: the marked text in the input and in the run (a number's
  // whole field, else the character that differs), and the step whose row
  // shows the place: of pivotlargest's, 2 and 3 are its first split's passes.
  const mistakes = [
    {
      name: 'a changed field',
      input: run.replace('         15        250         14', '         14        250         14'),
      marks: [dots('         14'), dots('         15')],
      step: 3,
    },
    {
      name: 'a tab between fields',
      input: run.replace('          5        250', '          5\t250'),
      marks: ['\u21e5', dots('        250')],
      step: 2,
    },
    { name: 'a missing line', input: [...lines.slice(0, 5), ...lines.slice(6)].join('\n'), marks: ['l', 'd'], step: 3 },
  ];
  const explain = (input, index) => {
    const made = spawnSync(path.join(buildDir(), 'sorttrace-view'), ['--explain'], { input, maxBuffer: 1 << 24 });
    assert.equal(made.status, 1);
    const file = path.join(outDir(), `explain-${index + 1}.html`);
    writeFileSync(file, made.stdout);
    return { file, message: made.stderr.toString().split('\n')[0].replace(/^sorttrace-view: /, '') };
  };
  for (const [index, { name, input, marks }] of mistakes.entries()) {
    test(`${name}: the place marked in both texts holds the first difference; axe-core finds nothing`, async () => {
      const { file, message } = explain(input, index);
      const [, line, column] = message.match(/^line (\d+), column (\d+): /).map(Number);
      const s = await open(golden.browser, fileUrl(file));
      const shown = await s.page.evaluate(() => {
        const marked = (pre) => {
          const row = document.querySelector(`pre.${pre} .line.differs`);
          const mark = row.querySelector('mark');
          const before = document.createRange();
          before.setStart(row, 0);
          before.setEndBefore(mark);
          return {
            marks: document.querySelectorAll(`pre.${pre} mark`).length,
            rows: document.querySelectorAll(`pre.${pre} .differs`).length,
            before: before.toString(),
            mark: mark.textContent,
          };
        };
        return { message: document.querySelector('section.explain p.message').textContent, input: marked('input'), expected: marked('expected') };
      });
      assert.equal(shown.message, message);
      assert.deepEqual([shown.input.mark, shown.expected.mark], marks, name);
      for (const side of [shown.input, shown.expected]) {
        assert.equal(side.marks, 1, `${name}: one place marked`);
        assert.equal(side.rows, 1, `${name}: one line marked`);
        assert.ok(side.before.startsWith(`\u25b6 ${line} `), `${name}: the message's line is marked`);
        // "▶ 8 " and then one character for each byte before the mark; the
        // mark holds the message's column.
        const at = `\u25b6 ${line} `.length + column - 1;
        assert.ok(side.before.length <= at && at < side.before.length + side.mark.length, `${name}: ${side.before}`);
      }
      assert.equal(shown.input.before, shown.expected.before, `${name}: the texts agree up to the place`);
      assert.deepEqual(await axeViolations(s.page), [], name);
      // Each text keeps the step keys while it has the focus: the steps stay
      // where the page opened them, at the step where the run departs.
      const opened = await s.page.evaluate(() => location.hash);
      assert.match(opened, /^#step=\d+$/, name);
      for (const text of ['pre.input', 'pre.expected']) {
        await s.page.focus(text);
        for (const key of stepkeys) {
          await s.page.keyboard.press(key);
        }
        assert.equal(await s.page.evaluate(() => location.hash), opened, `${name}: keys in ${text}`);
      }
      assertClean(s);
      await s.close();
    });
  }

  test('the steps open where the run departs, that row current and marked, the page at its top', async () => {
    for (const [index, { name, input, step }] of mistakes.entries()) {
      const { file } = explain(input, index);
      const s = await open(golden.browser, fileUrl(file), laptop);
      const state = await snapshot(s.page);
      checkat(state, step);
      const seen = await s.page.evaluate(() => ({
        open: document.querySelector('table.run').dataset.openStep,
        departs: [...document.querySelectorAll('tr.departs')].map((row) => [row.dataset.step, row.id]),
        note: document.querySelector('tr.departs .departsnote')?.textContent,
        link: document.querySelector('section.explain p.departsat a')?.getAttribute('href'),
        top: scrollY,
      }));
      // The row's id serves a page without scripts; the step mode follows the address itself.
      assert.deepEqual(seen, {
        open: String(step),
        departs: [[String(step), '']],
        note: '\u2717 The checked trace departs from the run in this step\'s lines.',
        link: `#step=${step}`,
        top: 0,
      }, name);
      // Back to the start, and the explanation's link comes back to the step.
      await s.page.keyboard.press('Home');
      checkat(await snapshot(s.page), 0);
      await s.page.locator('section.explain p.departsat a').click();
      await s.page.waitForFunction((step) => document.querySelector('tr.current')?.dataset.step === String(step), step);
      const back = await snapshot(s.page);
      checkat(back, step);
      assert.ok(back.inview, `${name}: the linked row is in view`);
      // With every row shown, the link scrolls to the row.
      await s.page.locator('.stepcontrols [data-move="all"]').click();
      await s.page.evaluate(() => scrollTo(0, 0));
      await s.page.evaluate(() => history.replaceState(null, '', '#'));
      await s.page.locator('section.explain p.departsat a').click();
      await s.page.waitForFunction((step) => {
        const box = document.querySelector(`tr.departs[data-step="${step}"]`).getBoundingClientRect();
        return box.top >= 0 && box.bottom <= innerHeight;
      }, step);
      assertClean(s);
      await s.close();
      // An address's own step still wins over the page's.
      const named = await open(golden.browser, fileUrl(file) + '#step=1', laptop);
      checkat(await snapshot(named.page), 1);
      assertClean(named);
      await named.close();
    }
  });

  test('without scripts the departing row is marked and the link reaches it', async () => {
    const { file } = explain(mistakes[0].input, 0);
    const s = await open(golden.browser, fileUrl(file), { ...laptop, javaScriptEnabled: false });
    await s.page.locator('section.explain p.departsat a').click();
    const seen = await s.page.evaluate(() => {
      const row = document.querySelector('tr:target');
      const box = row?.getBoundingClientRect();
      return {
        hash: location.hash,
        target: row ? [row.dataset.step, row.classList.contains('departs')] : null,
        note: row?.querySelector('.departsnote')?.textContent,
        inview: box ? box.top >= 0 && box.bottom <= innerHeight : false,
      };
    });
    assert.deepEqual(seen, {
      hash: '#step=3',
      target: ['3', true],
      note: '\u2717 The checked trace departs from the run in this step\'s lines.',
      inview: true,
    });
    await s.page.screenshot({ path: path.join(outDir(), 'explain-noscript.png') });
    assertClean(s);
    await s.close();
  });

  test('a line of 1 MiB shows a stretch of 80 bytes and the count of those left out', async () => {
    const head = lines.slice(0, 2).join('\n') + '\n';
    const input = Buffer.concat([Buffer.from(head, 'latin1'), Buffer.alloc((1 << 20) - head.length, 0xef)]);
    const { file } = explain(input, 3);
    assert.ok(statSync(file).size < 150 * 1000, `the page is ${statSync(file).size} bytes, over the lesson's 150 KB`);
    const s = await open(golden.browser, fileUrl(file), phone);
    const line = await s.page.evaluate(() => document.querySelector('pre.input .line.differs').textContent);
    assert.equal(line, `\u25b6 3 ${'<0xEF>'.repeat(80)}\u20261048399 bytes left out\u2026(end)`);
    assert.equal(await horizontalOverflow(s.page), 0);
    assert.deepEqual(await axeViolations(s.page), []);
    await s.page.screenshot({ path: path.join(outDir(), 'explain-megabyte-390x844.png') });
    assertClean(s);
    await s.close();
  });
});

describe('a redrawn table', () => {
  test('setup again on the same table or a new one: one set of controls, state anew', async () => {
    const s = await session('pivotlargest', laptop, '#step=1');
    const { page } = s;
    await page.locator('tr.predict[data-step="1"]').getByRole('button', { name: '14', exact: true }).click();
    await page.evaluate(() => window.sorttracesteps.setup(document.querySelector('table.run')));
    let state = await snapshot(page);
    checkat(state, 2);
    assert.equal(await page.locator('section.stepcontrols').count(), 1);
    assert.equal(await page.locator('.predictbox').count(), await page.locator('tr.predict').count());
    assert.equal(await page.locator('tr.predict[data-step="1"] button[aria-pressed=true]').count(), 0,
      'predictions begin anew');

    await page.evaluate(() => {
      const old = document.querySelector('table.run');
      const redrawn = old.cloneNode(true);
      old.replaceWith(redrawn);
      history.replaceState(null, '', '#step=4');
      window.sorttracesteps.setup(redrawn);
    });
    state = await snapshot(page);
    checkat(state, 4);
    assert.equal(await page.locator('section.stepcontrols').count(), 1);
    assert.equal(await page.locator('.predictbox').count(), await page.locator('tr.predict').count());
    await page.keyboard.press('ArrowRight');
    checkat(await snapshot(page), 5);
    await page.locator('tr.predict[data-step="5"]').getByRole('button', { name: '1', exact: true }).click();
    checkat(await snapshot(page), 6);
    assertClean(s);
    await s.close();
  });
});

describe('screenshots', () => {
  test('a laptop and a phone part-way through a run, a prediction made', async () => {
    for (const [size, colorScheme, file] of [
      [laptop, 'light', 'step-1280x800.png'], [phone, 'light', 'step-390x844.png'],
      [laptop, 'dark', 'step-1280x800-dark.png'], [phone, 'dark', 'step-390x844-dark.png']]) {
      const s = await session('pivotlargest', { ...size, colorScheme }, '#step=1');
      await s.page.locator('tr.predict[data-step="1"]').getByRole('button', { name: '14', exact: true }).click();
      await s.page.keyboard.press('ArrowRight');
      await s.page.keyboard.press('ArrowRight');
      await s.page.keyboard.press('ArrowRight');
      await s.page.locator('tr.predict[data-step="5"]').getByRole('button', { name: '3', exact: true }).click();
      checkat(await snapshot(s.page), 6);
      await s.page.screenshot({ path: path.join(outDir(), file) });
      assertClean(s);
      await s.close();
    }
  });

  test('the run\'s whole text, opened at the last step, on a projector and a phone', async () => {
    for (const [size, file] of [[projector, 'runtext-1024x768.png'], [phone, 'runtext-390x844.png']]) {
      const s = await session('pivotlargest', size, '#step=999');
      await s.page.locator('details.runtext').scrollIntoViewIfNeeded();
      await s.page.screenshot({ path: path.join(outDir(), file) });
      assertClean(s);
      await s.close();
    }
  });
});
