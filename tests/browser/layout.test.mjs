// The page in class: what stays in view and legible at any width, on the
// view's page or, with SORTTRACE_WEB set (tests/web-check.sh), on the web
// page: the positions and the outline at a deep step, a linked step's row
// whole between them and the controls, every value, position and mark inside
// its cell from 320 to 1920 px, the marks named where they stand, a key to
// them at hand, and the projector layout. Screenshots go to BUILD/browser/.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { readFileSync } from 'node:fs';
import {
  assertClean, axeViolations, fileUrl, goldenRuns, horizontalOverflow, launch, makePage, open, outDir,
} from './lib.mjs';

const web = process.env.SORTTRACE_WEB;
const edition = web ? 'web' : 'view';
const laptop = { width: 1280, height: 800 };
const projector = { width: 1024, height: 768 };
const phone = { width: 390, height: 844 };
const wide = { width: 1920, height: 1080 };
// The deepest of the golden runs, 14 splits deep, with three-digit values.
const deepest = 'descending';

let browser;
const addresses = {};
before(async () => {
  browser = await launch();
  for (const { name, trace } of goldenRuns()) {
    const values = readFileSync(trace, 'utf8').split('\n')[1].trim().split(/ +/).join(',');
    addresses[name] = web ? `${pathToFileURL(path.resolve(web)).href}#a=${values}&` : `${fileUrl(makePage(name, trace))}#`;
  }
});
after(async () => {
  await browser?.close();
});

async function at(name, step, opts) {
  const s = await open(browser, addresses[name] + `step=${step}`, opts);
  await s.page.waitForSelector('table.run tr.step.current');
  return s;
}

function shot(s, name) {
  return s.page.screenshot({ path: path.join(outDir(), `layout-${edition}-${name}.png`) });
}

// Where the page stands: the header of positions, the controls, the current
// row, the outline and its lit parts (each found uncovered at its middle),
// and the controls' outline numbers, each with whether it is lit.
function standing(page) {
  return page.evaluate(() => {
    const box = (node) => {
      const { top, bottom, left, right } = node.getBoundingClientRect();
      return { top, bottom, left, right };
    };
    const row = document.querySelector('table.run tr.step.current');
    const outline = document.querySelector('.lesson ol.outline');
    const lit = [...outline.querySelectorAll('li.now')];
    const numbers = document.querySelector('.stepcontrols .parts');
    return {
      scrolled: scrollY,
      head: box(document.querySelector('table.run thead')),
      bar: box(document.querySelector('.stepcontrols')),
      row: box(row),
      parts: row.dataset.outline ?? '',
      outline: outline.checkVisibility() ? box(outline) : null,
      uncovered: lit.filter((li) => {
        const { left, right, top, bottom } = li.getBoundingClientRect();
        return li.contains(document.elementFromPoint((left + right) / 2, (top + bottom) / 2));
      }).map((li) => li.dataset.part).join(' '),
      numbers: numbers?.checkVisibility() ? box(numbers) : null,
      numberslit: [...numbers?.children ?? []].filter((n) => getComputedStyle(n).fontWeight === '700')
        .map((n) => n.textContent).join(' '),
    };
  });
}

// Every place where a value, a position or a mark's symbol leaves the inside
// of its cell's borders (each measured by a Range over its text), or a
// value's bar its cell (the cell its containing box, the bar no taller), where two
// neighbouring values come closer than 2 px, and where a cell's symbols wrap
// with more than one to a line; a mark under 11 px counts too.
function spills(page) {
  return page.evaluate(() => {
    const found = [];
    const inside = (cell) => {
      const style = getComputedStyle(cell);
      const { left, right, top, bottom } = cell.getBoundingClientRect();
      return {
        left: left + parseFloat(style.borderLeftWidth), right: right - parseFloat(style.borderRightWidth),
        top: top + parseFloat(style.borderTopWidth), bottom: bottom - parseFloat(style.borderBottomWidth),
      };
    };
    const textbox = (node, from = 0, to = node.length) => {
      const range = document.createRange();
      range.setStart(node, from);
      range.setEnd(node, to);
      return range.getBoundingClientRect();
    };
    const within = (text, room) => text.left >= room.left - 0.5 && text.right <= room.right + 0.5 &&
      text.top >= room.top - 0.5 && text.bottom <= room.bottom + 0.5;
    const name = (row) => row.dataset.step === undefined ? 'positions' : `step ${row.dataset.step}`;
    for (const row of [...document.querySelectorAll('table.run tr')].filter((r) => r.checkVisibility())) {
      const cells = [...row.querySelectorAll(':scope > td.cell, :scope > th[scope=col]')]
        .filter((c) => c.checkVisibility() && (c.matches('td') || /^\d+$/.test(c.textContent)));
      let before = null;
      for (const [at, cell] of cells.entries()) {
        const value = cell.firstChild;
        if (value === null || value.nodeType !== Node.TEXT_NODE) {
          before = null;
          continue;
        }
        const room = inside(cell);
        const text = textbox(value);
        if (!within(text, room)) {
          found.push(`${name(row)}, cell ${at + 1}: ${value.data} leaves its cell`);
        }
        if (before && text.left - before.right < 2) {
          found.push(`${name(row)}, cell ${at + 1}: ${value.data} runs into the value before it`);
        }
        before = text;
        // The value's bar: drawn within its cell, the cell its box.
        if (cell.matches('td')) {
          const bar = getComputedStyle(cell, '::after');
          const height = parseFloat(bar.height) + parseFloat(bar.bottom);
          if (getComputedStyle(cell).position === 'static' || bar.position !== 'absolute' ||
            parseFloat(bar.left) < 0 || parseFloat(bar.right) < 0 || height > cell.clientHeight + 0.5) {
            found.push(`${name(row)}, cell ${at + 1}: the bar of ${value.data} leaves its cell`);
          }
        }
        const marks = cell.querySelector('.marks')?.firstChild;
        if (!marks) {
          continue;
        }
        if (parseFloat(getComputedStyle(marks.parentElement).fontSize) < 11) {
          found.push(`${name(row)}, cell ${at + 1}: marks under 11 px`);
        }
        const symbols = [...marks.data].map((symbol, i) => ({ symbol, box: textbox(marks, i, i + 1) }));
        for (const { symbol, box } of symbols) {
          if (!within(box, room)) {
            found.push(`${name(row)}, cell ${at + 1}: mark ${symbol} leaves its cell`);
          }
        }
        const lines = new Set(symbols.map(({ box }) => Math.round(box.top)));
        if (lines.size > 1 && lines.size < symbols.length) {
          found.push(`${name(row)}, cell ${at + 1}: ${marks.data} wraps with two symbols to a line`);
        }
      }
    }
    return found;
  });
}

// The accessible names of the current row's cells, as Chromium gives them to a screen reader.
async function cellnames(s) {
  const cdp = await s.context.newCDPSession(s.page);
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: 'tr.current td.cell' });
  const names = [];
  for (const nodeId of nodeIds) {
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    names.push(nodes[0].name?.value ?? '');
  }
  await cdp.detach();
  return names;
}

// How far the page scrolls sideways, or on the web page, whose form is not
// the lesson's, how far the lesson reaches past the window.
function sideways(page) {
  return web ? page.evaluate(() => Math.max(0, ...[...document.querySelectorAll('.lesson, .lesson *')]
    .map((node) => node.getBoundingClientRect().right - document.documentElement.clientWidth)))
    : horizontalOverflow(page);
}

// Both pages held to every rule, AAA contrast too: the web page's buttons take
// the page's colours in both schemes.
const axe = (page) => axeViolations(page);

const rowsshown = (page) => page.evaluate(() =>
  [...document.querySelectorAll('table.run tbody tr')].filter((row) => row.checkVisibility())
    .map((row) => `${[...row.classList].filter((name) => ['step', 'heading', 'initial', 'predict', 'pass', 'result', 'sorted'].includes(name)).join(' ')} ${row.dataset.step}`));

const valuesize = (page) => page.evaluate(() =>
  parseFloat(getComputedStyle(document.querySelector('tr.step.current td.cell')).fontSize));

describe(`the ${edition} page in class`, () => {
  test('a deep step: the positions and the outline in view, the linked step\'s row whole between them and the controls', async () => {
    for (const size of [laptop, projector, phone]) {
      for (const step of [17, 20, 30, 42]) {
        const s = await at(deepest, step, size);
        const where = `${size.width}x${size.height}, step ${step}`;
        const seen = await standing(s.page);
        assert.ok(seen.scrolled > 1000, `${where}: the page scrolled down to the step`);
        assert.ok(Math.abs(seen.head.top) <= 1, `${where}: the positions stay at the top, at ${seen.head.top}`);
        assert.ok(seen.row.top >= seen.head.bottom - 1, `${where}: the row's top ${seen.row.top} below the positions ${seen.head.bottom}`);
        assert.ok(seen.row.bottom <= seen.bar.top + 1, `${where}: the row's foot ${seen.row.bottom} above the controls ${seen.bar.top}`);
        assert.notEqual(seen.parts, '', `${where}: a step with parts of the outline`);
        if (size.width >= 1024) {
          // The outline beside the table, whole above the controls, its lit parts uncovered.
          assert.ok(seen.outline.top >= 0 && seen.outline.bottom <= seen.bar.top, `${where}: the outline in view`);
          assert.ok(seen.outline.right <= seen.row.left, `${where}: the outline beside the table`);
          assert.equal(seen.uncovered, seen.parts, `${where}: the outline's lit parts in sight`);
          assert.equal(seen.numbers, null, `${where}: no numbers in the controls beside the outline`);
        } else {
          // Above the table and scrolled away: the controls light the parts' numbers.
          assert.ok(seen.numbers && seen.numbers.top >= seen.bar.top && seen.numbers.bottom <= size.height,
            `${where}: the outline's numbers in the controls`);
          assert.equal(seen.numberslit, seen.parts, `${where}: the numbers of the step's parts lit`);
        }
        if (step === 20) {
          await shot(s, `step20-${size.width}x${size.height}`);
        }
        assertClean(s);
        await s.close();
      }
    }
    for (const [size, colorScheme] of [[phone, 'dark'], [projector, 'dark'], [wide, 'light']]) {
      const s = await at(deepest, 20, { ...size, colorScheme });
      await shot(s, `step20-${size.width}x${size.height}-${colorScheme}`);
      await s.close();
    }
  });

  for (const name of [deepest, 'duplicates']) {
    test(`${name}: no value, bar, position or mark leaves its cell at any width from 320 to 1920 px`, async () => {
      const s = await at(name, 999, { width: 320, height: 800 });
      const found = [];
      for (let width = 320; width <= 1920; width += 10) {
        await s.page.setViewportSize({ width, height: 800 });
        found.push(...(await spills(s.page)).map((fault) => `${width}px, ${fault}`));
        const past = await sideways(s.page);
        if (past > 0) {
          found.push(`${width}px: ${past} px past the window's edge`);
        }
      }
      assert.deepEqual(found.slice(0, 8), [], `${found.length} faults`);
      assertClean(s);
      await s.close();
    });
  }

  test('each marked cell names its marks to a screen reader and a pointer; a key to them at hand', async () => {
    const s = await at('duplicates', 2, laptop);
    // Pass 1 of the split of 1..15: 88P 17→ 203L⇄ 88 5 150 17 240 88 61 1 203 99 88 30R⇤⇄, nothing past the end.
    assert.deepEqual(await cellnames(s), [
      '88 P (pivot)', '17 → (passed over by the left scan)', '203 L⇄ (left stands here) (exchanged)',
      '88', '5', '150', '17', '240', '88', '61', '1', '203', '99', '88',
      '30 R⇤⇄ (right stands here) (the right scan stops here) (exchanged)', '',
    ]);
    const tip = (position) => s.page.evaluate((position) =>
      getComputedStyle(document.querySelector(`tr.current td.cell:nth-child(${position + 1})`), '::before').content, position);
    await s.page.hover('tr.current td.cell:nth-child(16)');
    assert.equal(await tip(15), '"R right stands here\\a ⇤ the right scan stops here\\a ⇄ exchanged\\a " / ""',
      'a pointer on a marked cell: each symbol with its words');
    await s.page.hover('tr.current td.cell:nth-child(5)');
    assert.equal(await tip(4), 'none', 'nothing for a cell without marks');

    const key = s.page.locator('.stepcontrols details.markkey');
    await key.locator('summary').click();
    const keyopen = await s.page.evaluate(() => {
      const list = document.querySelector('.stepcontrols details.markkey ul').getBoundingClientRect();
      return {
        items: [...document.querySelectorAll('.stepcontrols details.markkey li')].map((li) => li.textContent.replace(/\s+/g, ' ').trim()),
        inview: list.top >= 0 && list.bottom <= document.querySelector('.stepcontrols').getBoundingClientRect().top + 1,
      };
    });
    assert.deepEqual(keyopen, {
      items: ['P pivot', 'L left stands here', '→ passed over by the left scan', 'R right stands here',
        '← passed over by the right scan', '⇤ the right scan stops here', '⇄ exchanged', '✓ settled', '∙ outside the range'],
      inview: true,
    });
    assert.deepEqual(await axe(s.page), [], 'the key open');
    await s.page.keyboard.press('ArrowRight');
    assert.equal(await s.page.evaluate(() => document.querySelector('tr.step.current').dataset.step), '3',
      'the steps go on with the key open');
    await shot(s, 'key-1280x800');
    assertClean(s);
    await s.close();

    for (const colorScheme of ['light', 'dark']) {
      const p = await at('duplicates', 2, { ...phone, colorScheme });
      const smallest = await p.page.evaluate(() =>
        Math.min(...[...document.querySelectorAll('table.run .marks')].map((m) => parseFloat(getComputedStyle(m).fontSize))));
      assert.ok(smallest >= 11, `marks at ${smallest} px on a phone`);
      assert.deepEqual(await spills(p.page), [], 'a phone\'s marks each whole inside their cells');
      await p.page.locator('.stepcontrols details.markkey summary').click();
      assert.deepEqual(await axe(p.page), [], `a phone, ${colorScheme}, the key open`);
      await shot(p, `key-390x844-${colorScheme}`);
      assertClean(p);
      await p.close();
    }
  });

  test('the projector layout: the key p or the button; the current step alone in large type, whole and in view', async () => {
    const s = await at(deepest, 20, projector);
    const { page } = s;
    const toggle = page.locator('.stepcontrols button[aria-keyshortcuts=p]');
    assert.equal(await toggle.getAttribute('aria-pressed'), 'false');
    const plain = await valuesize(page);
    const fits = async (how) => {
      const seen = await standing(page);
      assert.ok(seen.row.top >= seen.head.bottom - 1 && seen.row.bottom <= seen.bar.top + 1, `${how}: the row whole in view`);
      assert.deepEqual(await spills(page), [], how);
      assert.equal(await sideways(page), 0, how);
    };
    for (const [how, press] of [['the key p', () => page.keyboard.press('p')], ['the button', () => toggle.click()]]) {
      await press();
      assert.equal(await toggle.getAttribute('aria-pressed'), 'true', how);
      const large = await valuesize(page);
      assert.ok(large >= 1.6 * plain, `${how}: values at ${large} px, were ${plain} px`);
      assert.deepEqual(await rowsshown(page), ['heading 19', 'step pass 20'], `${how}: the step alone, under its split's heading`);
      assert.ok(await page.locator('table.run thead').isVisible(), `${how}: the positions shown`);
      await fits(how);
      await press();
      assert.equal(await toggle.getAttribute('aria-pressed'), 'false', how);
      assert.equal(await valuesize(page), plain, `${how}: and back`);
    }

    await page.keyboard.press('p');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await rowsshown(page), ['heading 19', 'step result 21'], 'the steps go on in large type');
    await fits('the next step');
    assert.deepEqual(await axe(page), [], 'projector layout');
    await shot(s, 'projector-1024x768');
    // A field keeps its p.
    await page.evaluate(() => {
      const field = document.createElement('input');
      field.id = 'typed';
      field.setAttribute('aria-label', 'typed');
      document.querySelector('.stepcontrols').append(field);
    });
    await page.locator('#typed').press('p');
    assert.equal(await page.inputValue('#typed'), 'p');
    assert.equal(await toggle.getAttribute('aria-pressed'), 'true', 'p typed in a field leaves the layout');
    assertClean(s);
    await s.close();

    const big = await at(deepest, 30, { ...wide, colorScheme: 'dark' });
    await big.page.keyboard.press('p');
    assert.ok(await valuesize(big.page) >= 40, 'type for the back of a room on a wide screen');
    assert.deepEqual(await spills(big.page), []);
    await shot(big, 'projector-1920x1080-dark');
    assertClean(big);
    await big.close();
  });

  // The bars and the pivot's line as the browser draws them: the stops of
  // each cell's gradients, resolved by the browser from the classes the
  // program wrote, read against the numbers in the cells.
  test('every value a bar of its height and every split\'s pivot a line at its height across its range, in both schemes and in print', async () => {
    for (const { name } of goldenRuns()) {
      for (const opts of [{ ...laptop, colorScheme: 'light' }, { ...phone, colorScheme: 'dark' }, { media: 'print' }]) {
        const s = await at(name, 0, opts);
        if (!opts.media) {
          await s.page.locator('.stepcontrols [data-move="all"]').click(); // every row shown, as print shows them
        }
        const rows = await s.page.evaluate(() => [...document.querySelectorAll('table.run tr.step:not(.predict)')].map((row) => {
          const cells = [...row.querySelectorAll(':scope > td.cell:not(.pastend)')];
          const stops = (cell) => {
            const image = getComputedStyle(cell, '::after').backgroundImage;
            const percents = [...image.matchAll(/(-?[\d.]+)%/g)].map((m) => Number(m[1]));
            return { line: percents[0] + 0, bar: percents.at(-1) };
          };
          return {
            step: row.dataset.step,
            pivot: row.querySelector('td.trace')?.textContent.split(' ').at(-1) ?? '',
            cells: cells.map((cell) => ({ value: Number(cell.firstChild.textContent), outside: cell.classList.contains('outside'), ...stops(cell), height: parseFloat(getComputedStyle(cell, '::after').height) })),
          };
        }));
        assert.ok(rows.length > 5);
        for (const row of rows) {
          const where = `${name} ${JSON.stringify(opts)} step ${row.step}`;
          for (const cell of row.cells) {
            assert.ok(Math.abs(cell.bar - cell.value * 100 / 250) < 0.01, `${where}: the bar of ${cell.value} at ${cell.bar}%`);
            assert.ok(cell.height > 10, `${where}: a strip for the bar`);
          }
          // The heights order as the values do.
          const sorted = [...row.cells].sort((a, b) => a.value - b.value);
          for (let at = 1; at < sorted.length; ++at) {
            assert.equal(Math.sign(sorted[at].bar - sorted[at - 1].bar), Math.sign(sorted[at].value - sorted[at - 1].value), where);
          }
          // The pivot's line: in a pass or result row of a split, at the pivot's height within its range only.
          if (row.pivot !== '') {
            const pivot = Number(row.pivot);
            for (const cell of row.cells) {
              const expected = cell.outside ? -10 * 100 / 250 : pivot * 100 / 250;
              assert.ok(Math.abs(cell.line - expected) < 0.01, `${where}: the line at ${cell.line}%, the pivot ${pivot}`);
            }
          } else {
            assert.ok(row.cells.every((cell) => cell.line < 0), `${where}: no pivot's line outside a split`);
          }
        }
        await s.close();
      }
    }
  });
});
