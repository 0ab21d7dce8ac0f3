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
      const cells = [...row.querySelectorAll(':scope > td:not(.trace, .say, [colspan]), :scope > th[scope=col]')]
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
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: 'tr.current td:not(.trace, .say, [colspan])' });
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
  parseFloat(getComputedStyle(document.querySelector('tr.step.current td:not(.trace, .say, [colspan])')).fontSize));

// A 1280x720 and a 1920x1080 screen zoomed to 200%, and a phone with its
// on-screen keyboard open, in CSS pixels and the device's pixels to one.
const zoomed = [
  { name: '1280x720 at 200%', width: 640, height: 360, scale: 2 },
  { name: '1920x1080 at 200%', width: 960, height: 540, scale: 2 },
  { name: 'a phone with its keyboard open', width: 390, height: 500, scale: 3 },
];

// A page at hash, in a window of size, drawn at its scale: open's own
// context, given the device's pixels to one.
async function atscale(name, hash, size) {
  const scaled = { newContext: (options) => browser.newContext({ ...options, deviceScaleFactor: size.scale }) };
  const s = await open(scaled, addresses[name] + hash, size);
  assert.equal(await s.page.evaluate(() => devicePixelRatio), size.scale);
  await s.page.waitForSelector('table.run tr.step.current');
  return s;
}

// What of the current step is not wholly between the foot of the sticky
// positions and the top of the controls: its cells (a prediction's row
// whole, having none), and the exercise's open question.
function uncovered(page) {
  return page.evaluate(() => {
    const head = document.querySelector('table.run thead').getBoundingClientRect().bottom;
    const bar = document.querySelector('.stepcontrols').getBoundingClientRect().top;
    const row = document.querySelector('table.run tr.step.current');
    const cells = [...row.querySelectorAll(':scope > td:not(.trace, .say, [colspan])')];
    const parts = [[cells.length > 0 ? 'cells' : 'row', cells.length > 0 ? cells : [row]]];
    const question = row.querySelector('.quiz form.ask');
    if (question) {
      parts.push(['question', [question]]);
    }
    const faults = [];
    for (const [what, nodes] of parts) {
      const boxes = nodes.map((node) => node.getBoundingClientRect());
      const top = Math.min(...boxes.map((b) => b.top));
      const bottom = Math.max(...boxes.map((b) => b.bottom));
      if (top < head - 1 || bottom > bar + 1) {
        faults.push(`step ${row.dataset.step}: its ${what} from ${Math.round(top)} to ${Math.round(bottom)}, not between ${Math.round(head)} and ${Math.round(bar)}`);
      }
    }
    return faults;
  });
}

// The controls' items as they stand: how many lines they take (items whose
// heights overlap share a line), those that reach past the bar's top or
// foot, and the bar's height.
function controlsline(page) {
  return page.evaluate(() => {
    const bar = document.querySelector('.stepcontrols');
    const outer = bar.getBoundingClientRect();
    const items = [...bar.querySelectorAll('.stepbuttons > *, .stepcontrols > :not(.stepbuttons)')]
      .filter((node) => node.checkVisibility() && getComputedStyle(node).position !== 'absolute')
      .map((node) => ({ name: node.className || node.textContent, box: node.getBoundingClientRect() }));
    const lines = [];
    for (const { box } of items.sort((a, b) => a.box.top - b.box.top)) {
      const line = lines.find((l) => box.top < l.bottom && box.bottom > l.top);
      if (line) {
        line.top = Math.min(line.top, box.top);
        line.bottom = Math.max(line.bottom, box.bottom);
      } else {
        lines.push({ top: box.top, bottom: box.bottom });
      }
    }
    return {
      lines: lines.length,
      off: items.filter(({ box }) => box.top < outer.top || box.bottom > outer.bottom).map(({ name }) => name),
      height: outer.height,
    };
  });
}

// WCAG's relative luminance and contrast, and a colour with alpha laid over
// an opaque one, as the browser blends them; colours as [r, g, b, alpha].
function luminance([r, g, b]) {
  const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

function over(top, ground) {
  return [0, 1, 2].map((i) => top[i] * top[3] + ground[i] * (1 - top[3]));
}

// A stop as Chromium computes it (12px, 35.2%, calc(35.2% - 2px),
// min(35.2% + 1px, 100%)) in px, its percentages of height.
function resolve(stop, height) {
  const js = stop.replace(/(-?[\d.]+)%/g, `($1*${height}/100)`).replace(/(-?[\d.]+)px/g, '($1)')
    .replace(/\bcalc\(/g, '(').replace(/\b(min|max)\(/g, 'Math.$1(');
  return Function(`return ${js};`)();
}

// How often the colour changes along each line of pixels { x0, x1, y } of
// the page as drawn: a change counted where a pixel's luminance crosses the
// middle of the line's range, only when that range is more than a hint.
async function scanlines(page, lines) {
  if (lines.length === 0) {
    return [];
  }
  const png = await page.screenshot();
  const decoder = await browser.newPage();
  try {
    return await decoder.evaluate(async ({ data, lines }) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return lines.map(({ value, x0, x1, y }) => {
        const pixels = context.getImageData(x0, y, x1 - x0, 1).data;
        const lum = [];
        for (let at = 0; at < pixels.length; at += 4) {
          lum.push(0.2126 * pixels[at] + 0.7152 * pixels[at + 1] + 0.0722 * pixels[at + 2]);
        }
        const low = Math.min(...lum);
        const high = Math.max(...lum);
        let changes = 0;
        if (high - low > 40) {
          const middle = (low + high) / 2;
          for (let at = 1; at < lum.length; ++at) {
            changes += (lum[at] > middle) !== (lum[at - 1] > middle) ? 1 : 0;
          }
        }
        return { value, changes };
      });
    }, { data: png.toString('base64'), lines });
  } finally {
    await decoder.context().close();
  }
}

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
      getComputedStyle(document.querySelector(`tr.current td:not(.trace, .say, [colspan]):nth-child(${position + 1})`), '::before').content, position);
    await s.page.hover('tr.current td:not(.trace, .say, [colspan]):nth-child(16)');
    assert.equal(await tip(15), '"R right stands here\\a ⇤ the right scan stops here\\a ⇄ exchanged\\a " / ""',
      'a pointer on a marked cell: each symbol with its words');
    await s.page.hover('tr.current td:not(.trace, .say, [colspan]):nth-child(5)');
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
          const cells = [...row.querySelectorAll(':scope > td:not(.trace, .say, [colspan]):not(.pastend)')];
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

  // At 200% zoom (a 1280x720 screen's window at 640x360 CSS pixels, a
  // 1920x1080 one's at 960x540) and on a phone whose on-screen keyboard
  // leaves 390x500: the step keys forward and back, then the exercise's
  // questions as the keys open them, its warning on a skip too.
  test('at 200% zoom and on a phone with its keyboard open, the current row and the open question between the positions and the controls', async () => {
    for (const size of zoomed) {
      const s = await atscale(deepest, 'step=0', size);
      const { page } = s;
      const found = [];
      for (const key of [...Array(45).fill('ArrowRight'), ...Array(12).fill('ArrowLeft'), 'PageUp', 'k', 'Home', 'End']) {
        await page.keyboard.press(key);
        found.push(...(await uncovered(page)).map((fault) => `${key}, ${fault}`));
      }
      assert.deepEqual(found.slice(0, 6), [], `${size.name}: ${found.length} faults`);
      await page.keyboard.press('Home');
      for (let step = 0; step < 6; ++step) {
        await page.keyboard.press('ArrowRight');
      }
      await shot(s, `zoom-steps-${size.width}x${size.height}`);
      assertClean(s);
      await s.close();

      const e = await atscale(deepest, 'mode=exercise&step=0', size);
      const asked = [];
      for (let press = 0; press < 14; ++press) {
        await e.page.keyboard.press('ArrowRight');
        const state = await e.page.evaluate(() => ({
          open: document.querySelector('tr.step.current .quiz form.ask') !== null,
          focus: document.activeElement.matches('.quiz input, .quiz form.ask'),
          said: document.querySelector('tr.step.current .quiz .said')?.textContent ?? '',
        }));
        if (state.open) {
          asked.push(state.said === '' ? 'asked' : 'warned');
          found.push(...(await uncovered(e.page)).map((fault) => `exercise, press ${press + 1}, ${fault}`));
          if (asked.length === 2) {
            await shot(e, `zoom-exercise-${size.width}x${size.height}`);
          }
        }
        if (state.focus) {
          // Warned, the focus is in the question; from the page, Next skips it.
          await e.page.evaluate(() => document.activeElement.blur());
        }
      }
      assert.ok(asked.includes('asked') && asked.includes('warned'), `${size.name}: questions asked and warned of, ${asked}`);
      assert.deepEqual(found.slice(0, 6), [], `${size.name}: ${found.length} faults`);
      assertClean(e);
      await e.close();
    }
  });

  test('the controls on one line: on a phone, at 200%, at the last step and in the exercise; the projector\'s button in reach and the key to the marks above them', async () => {
    for (const size of [phone, ...zoomed, laptop, wide]) {
      for (const hash of ['step=0', 'step=999', 'mode=exercise&step=999']) {
        const s = await atscale('duplicates', hash, { scale: 1, ...size });
        const line = await controlsline(s.page);
        const where = `${size.width}x${size.height} ${hash}`;
        assert.deepEqual(line.off, [], `${where}: every control within the bar's height`);
        assert.ok(line.lines === 1, `${where}: the controls on ${line.lines} lines`);
        assert.ok(line.height <= 4.7 * 16, `${where}: the controls ${line.height} px high`);
        assert.equal(await sideways(s.page), 0, `${where}: the page itself does not scroll sideways`);
        if (hash === 'mode=exercise&step=999' && [390, 640, 1280].includes(size.width)) {
          await shot(s, `controls-last-${size.width}x${size.height}`);
        }
        assertClean(s);
        await s.close();
      }
    }
    for (const size of zoomed.slice(0, 2)) {
      const s = await atscale(deepest, 'step=20', size);
      const { page } = s;
      const toggle = page.locator('.stepcontrols button[aria-keyshortcuts=p]');
      await toggle.click();
      assert.equal(await toggle.getAttribute('aria-pressed'), 'true', `${size.name}: the projector's button pressed`);
      const reach = await page.evaluate(() => {
        const button = document.querySelector('.stepcontrols button[aria-keyshortcuts=p]');
        const { left, right, top, bottom } = button.getBoundingClientRect();
        return {
          inside: left >= 0 && right <= innerWidth && top >= 0 && bottom <= innerHeight,
          uncovered: document.elementFromPoint((left + right) / 2, (top + bottom) / 2) === button,
          projector: document.body.classList.contains('projector'),
        };
      });
      assert.deepEqual(reach, { inside: true, uncovered: true, projector: true }, size.name);
      assert.deepEqual(await uncovered(page), [], `${size.name}, the projector layout`);
      await shot(s, `zoom-projector-${size.width}x${size.height}`);
      await toggle.click();
      assert.equal(await toggle.getAttribute('aria-pressed'), 'false', `${size.name}: and back`);

      await page.locator('.stepcontrols details.markkey summary').click();
      const key = await page.evaluate(() => {
        const list = document.querySelector('.stepcontrols details.markkey ul').getBoundingClientRect();
        const bar = document.querySelector('.stepcontrols').getBoundingClientRect();
        return { top: list.top, gap: bar.top - list.bottom, height: list.height };
      });
      assert.ok(key.top >= 0 && Math.abs(key.gap) <= 1 && key.height > 40, `${size.name}: the key to the marks just above the controls, ${JSON.stringify(key)}`);
      assert.deepEqual(await axe(page), [], `${size.name}, the key open`);
      assertClean(s);
      await s.close();
    }
  });

  // The bar's colour against what stands behind it, both read from the
  // computed styles: the cell's background colour or, where it has none,
  // its row's, table's or page's, and the colours of its background's
  // gradients (two marks' halves, the hatching of a cell outside the range).
  test('every bar at 3:1 or more against its cell\'s background, plain and marked, in both schemes', async () => {
    for (const colorScheme of ['light', 'dark']) {
      const seen = new Set();
      const faults = [];
      for (const name of ['duplicates', 'pivotlargest']) {
        const s = await at(name, 0, { ...laptop, colorScheme });
        await s.page.locator('.stepcontrols [data-move="all"]').click();
        const cells = await s.page.evaluate(() => {
          const colours = (text) => [...text.matchAll(/color\(srgb ([\d.]+) ([\d.]+) ([\d.]+)(?: \/ ([\d.]+))?\)|rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)/g)]
            .map((m) => (m[1] !== undefined ? [m[1] * 255, m[2] * 255, m[3] * 255, m[4] ?? 1] : [m[5], m[6], m[7], m[8] ?? 1]).map(Number));
          const behind = (node) => {
            for (let at = node; at; at = at.parentElement) {
              const [colour] = colours(getComputedStyle(at).backgroundColor);
              if (colour[3] > 0) {
                return colour;
              }
            }
            return [255, 255, 255, 1];
          };
          return [...document.querySelectorAll('table.run tr.step > td:not(.trace, .say, [colspan]):not(.pastend)')].map((cell) => {
            const layers = getComputedStyle(cell, '::after').backgroundImage.split(/,\s*(?=(?:repeating-)?linear-gradient)/);
            const style = getComputedStyle(cell);
            const image = colours(style.backgroundImage).filter((c) => c[3] > 0);
            return {
              classes: [...cell.classList].filter((c) => !/^[tu]\d+$/.test(c) && c !== 'cell').sort().join('.') || 'plain',
              bar: colours(layers.at(-1))[0],
              hatch: colours(layers[1])[0],
              behind: image.length > 0 ? image : [behind(cell)],
            };
          });
        });
        for (const cell of cells) {
          seen.add(cell.classes);
          assert.deepEqual(cell.hatch, cell.bar, `${name} ${cell.classes}: the hatching in the bar's colour`);
          for (const ground of cell.behind) {
            const ratio = contrast(over(cell.bar, ground), ground);
            if (ratio < 3) {
              faults.push(`${name}, ${colorScheme}, ${cell.classes}: ${ratio.toFixed(2)}:1 against rgb(${ground.slice(0, 3).join(' ')})`);
            }
          }
        }
        assertClean(s);
        await s.close();
      }
      assert.deepEqual([...new Set(faults)], [], colorScheme);
      for (const mark of ['plain', 'pivot', 'left', 'right', 'leftpass', 'rightpass', 'outside', 'settled', 'left.right']) {
        assert.ok([...seen].some((classes) => mark.split('.').every((name) => classes.split('.').includes(name))),
          `${colorScheme}: a ${mark} cell among ${[...seen].join(' ')}`);
      }
    }
  });

  // The bars as drawn: along a line of pixels across a bar, the hatching of
  // one below the pivot changes between the bar's colour and the ground
  // several times; a bar not below it is one colour.
  test('a bar below the pivot hatched, one not below it solid, as the pixels show, in both schemes', async () => {
    for (const colorScheme of ['light', 'dark']) {
      const told = { hatched: 0, solid: 0 };
      for (const name of [deepest, 'pivotlargest', 'duplicates']) {
        const s = await at(name, 0, { ...laptop, colorScheme });
        const last = await s.page.evaluate(() => Math.max(...[...document.querySelectorAll('table.run tr.step')].map((row) => Number(row.dataset.step))));
        for (let step = 1; step <= Math.min(last, 40); ++step) {
          await s.page.keyboard.press('ArrowRight');
          const row = await s.page.evaluate(() => {
            const row = document.querySelector('table.run tr.step.current.pass');
            const pivot = Number(row?.querySelector('td.trace')?.textContent.split(' ').at(-1));
            if (!row || !pivot) {
              return null;
            }
            return {
              step: row.dataset.step,
              pivot,
              cells: [...row.querySelectorAll(':scope > td:not(.trace, .say, [colspan]):not(.outside):not(.pastend)')].map((cell) => {
                const box = cell.getBoundingClientRect();
                const style = getComputedStyle(cell);
                const strip = parseFloat(getComputedStyle(cell, '::after').height);
                return {
                  value: Number(cell.firstChild.textContent),
                  left: box.left + parseFloat(style.borderLeftWidth), right: box.right - parseFloat(style.borderRightWidth),
                  foot: box.bottom - parseFloat(style.borderBottomWidth) - 6, strip,
                };
              }),
            };
          });
          if (row === null) {
            continue;
          }
          // A line of pixels across each bar tall enough to hold one, clear of
          // the pivot's line and its rim, and of the marks' edges at the sides.
          const lines = [];
          for (const cell of row.cells) {
            const height = cell.value * cell.strip / 250;
            const line = row.pivot * cell.strip / 250;
            const y = [2, 3, 4, 5, height - 2].map((up) => Math.round(cell.foot - up))
              .find((at) => at < cell.foot - 1 && at > cell.foot - height + 1 && Math.abs(cell.foot - line - at) > 3.5);
            if (height >= 6 && y !== undefined) {
              lines.push({ value: cell.value, x0: Math.ceil(cell.left + 7), x1: Math.floor(cell.right - 7), y });
            }
          }
          for (const { value, changes } of await scanlines(s.page, lines)) {
            const hatched = changes >= 4;
            assert.equal(hatched, value < row.pivot,
              `${name} ${colorScheme} step ${row.step}: ${value} against the pivot ${row.pivot}, ${changes} changes along the bar`);
            told[hatched ? 'hatched' : 'solid'] += 1;
          }
        }
        assertClean(s);
        await s.close();
      }
      assert.ok(told.hatched >= 20 && told.solid >= 5, `${colorScheme}: bars looked at, ${JSON.stringify(told)}`);
    }
    const s = await at('pivotlargest', 2, { ...laptop, colorScheme: 'light' });
    await s.page.locator('tr.step.current').screenshot({ path: path.join(outDir(), `layout-${edition}-bars-light.png`) });
    await s.close();
  });

  test('the strip of bars grows with the type: on a laptop, a phone and in the projector layout', async () => {
    const strip = (page) => page.evaluate(() => {
      const cell = document.querySelector('tr.step.current td:not(.trace, .say, [colspan])');
      return { strip: parseFloat(getComputedStyle(cell, '::after').height), type: parseFloat(getComputedStyle(cell).fontSize) };
    });
    const seen = [];
    for (const [size, large] of [[laptop, false], [phone, false], [projector, true], [wide, true]]) {
      const s = await at(deepest, 20, size);
      if (large) {
        await s.page.keyboard.press('p');
      }
      seen.push({ ...(await strip(s.page)), where: `${size.width}x${size.height}${large ? ' projector' : ''}` });
      if (size === wide) {
        await shot(s, 'bars-projector-1920x1080');
      }
      await s.close();
    }
    for (const { strip, type, where } of seen) {
      assert.ok(Math.abs(strip / type - seen[0].strip / seen[0].type) < 0.02, `${where}: a strip of ${strip} px for type of ${type} px`);
      assert.ok(strip >= 18, `${where}: a strip of ${strip} px`);
    }
    assert.ok(seen.at(-1).strip >= 2.5 * seen[0].strip, `the projector's strip ${seen.at(-1).strip} px, a laptop's ${seen[0].strip} px`);
  });

  // A gradient's stop outside its box, or a line's layer painted where no
  // line is, can print as a black box: on paper every row without a pivot
  // paints no line's layer at all, and every stop of a line stands within
  // its strip. The stops as Chromium computes them, resolved against the
  // strip's height, each raised to the one before it as a gradient's stops
  // are.
  test('in print, no line in a row without a pivot and every stop of a line within its strip', async () => {
    for (const { name } of goldenRuns()) {
      const s = await at(name, 0, { media: 'print' });
      const rows = await s.page.evaluate(() => [...document.querySelectorAll('table.run tr.step:not(.predict)')].map((row) => ({
        step: row.dataset.step,
        pivot: row.matches('.pass, .result') && row.querySelector('td.trace')?.textContent.trim() !== '',
        cells: [...row.querySelectorAll(':scope > td:not(.trace, .say, [colspan])')].map((cell) => {
          const after = getComputedStyle(cell, '::after');
          const line = after.backgroundImage.split(/,\s*(?=(?:repeating-)?linear-gradient)/)[0];
          return {
            inside: !cell.matches('.outside, .pastend'),
            strip: parseFloat(after.height),
            size: after.backgroundSize.split(',')[0].trim(),
            stops: [...line.matchAll(/(?:calc|min|max)\([^()]*\)|-?[\d.]+(?:px|%)/g)].map((m) => m[0]),
          };
        }),
      })));
      const faults = [];
      for (const row of rows) {
        for (const [at, cell] of row.cells.entries()) {
          const where = `${name} step ${row.step}, cell ${at + 1}`;
          const drawn = cell.size !== '100% 0%' && cell.size !== '100% 0px';
          if (drawn !== (row.pivot && cell.inside)) {
            faults.push(`${where}: the line's layer ${cell.size}`);
          }
          // Each stop where it is painted: no lower than any stop before it.
          let painted = -Infinity;
          for (const stop of drawn ? cell.stops : []) {
            painted = Math.max(painted, resolve(stop, cell.strip));
            if (!(painted >= -0.01 && painted <= cell.strip + 0.01)) {
              faults.push(`${where}: a stop at ${stop}, painted at ${painted} px of ${cell.strip}`);
            }
          }
        }
      }
      assert.ok(rows.some((row) => row.pivot) && rows.some((row) => !row.pivot), name);
      assert.deepEqual(faults.slice(0, 6), [], `${name}: ${faults.length} faults`);
      if (name === 'pivotlargest') {
        await s.page.locator('table.run').screenshot({ path: path.join(outDir(), `layout-${edition}-print-bars.png`) });
      }
      await s.close();
    }
  });
});
