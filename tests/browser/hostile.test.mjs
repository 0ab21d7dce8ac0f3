// The web edition, build-web/sorttrace.html, against hostile input: an opened
// file that cannot be read or is far too large, a paste far over what the
// checker takes, large checks one after another, a NUL in the values, junk
// in the address, and style that another hand adds.
// Run: SORTTRACE_WEB=build-web/sorttrace.html node --test hostile.test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { foreignstyle } from './lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const webpage = pathToFileURL(resolve(process.env.SORTTRACE_WEB ?? 'build-web/sorttrace.html')).href;
const pivotlargest = readFileSync(resolve(here, '..', 'golden', 'pivotlargest.txt'), 'utf8');
const values = pivotlargest.split('\n')[1].trim().split(/ +/).join(',');
const scratch = mkdtempSync(join(tmpdir(), 'sorttrace-hostile-'));
const limit = 1 << 20; // the checker's, runsizelimit in runcheck.h

let browser;
before(async () => {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
});
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// The page at the run of pivotlargest, every request but its own refused; its
// console's errors and warnings and its uncaught errors are kept in problems.
async function open(address = `${webpage}#a=${values}`) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.route('**/*', (route) =>
    route.request().isNavigationRequest() && route.request().url().startsWith('file:') ? route.continue() : route.abort(),
  );
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(message.text());
    }
  });
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(address);
  return { context, page, problems };
}

// What the page shows: the check message, the run's text, and whether a check
// left its lines below.
function standing(page) {
  return page.evaluate(() => ({
    check: document.querySelector('#check-message').textContent,
    values: document.querySelector('#values-message').textContent,
    trace: document.querySelector('#trace').textContent,
    explained: document.querySelector('#explanation').childElementCount > 0,
  }));
}

test('a file far over the limit gets the checker\'s too-large message; the module reads no more of it', async () => {
  // 2.2 GB, sparse: more than an ArrayBuffer can hold.
  const huge = join(scratch, 'huge.txt');
  execFileSync('truncate', ['-s', '2200M', huge]);
  const { context, page, problems } = await open();
  const memory = () => page.evaluate(() => Module.HEAPU8.length);
  const was = await memory();
  await page.setInputFiles('#check-file', huge);
  await page.waitForFunction(() => document.querySelector('#check-message').textContent !== '');
  assert.deepEqual(await standing(page), {
    check: 'the input holds more than 1048576 bytes',
    values: '',
    trace: pivotlargest,
    explained: false,
  });
  // The module took the limit and one byte: its memory, which never shrinks, grew by no more.
  const now = await memory();
  assert.ok(now - was <= 2 * limit, `the module's memory grew from ${was} to ${now} bytes`);
  assert.equal(await page.inputValue('#check-file'), '', 'the field is ready for the next file');
  assert.deepEqual(problems, []);
  await context.close();
});

// Files that the page can no longer read when it reads them: the change
// event that would read a chosen file is held back until the file has gone
// or changed on disk, then let through.
for (const { name, spoil } of [
  { name: 'removed', spoil: (file) => rmSync(file) },
  { name: 'changed', spoil: (file) => writeFileSync(file, pivotlargest + 'more') },
]) {
  test(`a file ${name} after it was chosen names the fault in the message, and throws nothing`, async () => {
    const file = join(scratch, `${name}.txt`);
    writeFileSync(file, pivotlargest);
    const { context, page, problems } = await open(`${webpage}#a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15`);
    const first = (await standing(page)).trace;
    await page.evaluate(() => {
      window.held = new Promise((resolve) => {
        window.addEventListener('change', (event) => {
          event.stopImmediatePropagation();
          const file = event.target.files[0];
          resolve(`${file.name} ${file.size}`); // the browser notes the file's size and time here
        }, { capture: true, once: true });
      });
    });
    await page.setInputFiles('#check-file', file);
    assert.equal(await page.evaluate(() => window.held), `${name}.txt ${Buffer.byteLength(pivotlargest)}`);
    spoil(file);
    await page.evaluate(() => document.querySelector('#check-file').dispatchEvent(new Event('change')));
    await page.waitForFunction(() => document.querySelector('#check-message').textContent !== '');
    const shown = await standing(page);
    assert.match(shown.check, new RegExp(`^The file ${name}\\.txt could not be read: \\S`));
    assert.deepEqual([shown.trace, shown.explained], [first, false], 'the run shown stays');
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('a real paste over the limit is refused before it reaches the box; one within it is pasted', async () => {
  const { context, page, problems } = await open();
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const paste = async (text) => {
    await page.evaluate((text) => navigator.clipboard.writeText(text), text);
    await page.focus('#check-input');
    await page.keyboard.press('Control+V');
  };
  await paste('x'.repeat(2 * limit));
  assert.equal(await page.inputValue('#check-input'), '');
  assert.equal((await standing(page)).check,
    'The text was not pasted: the box would then hold 2097152 bytes, more than the 1048576 the checker takes.');
  await paste(pivotlargest);
  assert.equal(await page.inputValue('#check-input'), pivotlargest);
  await page.click('#check');
  assert.match((await standing(page)).check, /quick sort's own run/);
  assert.deepEqual(problems, []);
  await context.close();
});

// Pastes and drops as events of the page's own making, which the browser
// carries out for no one: whether the page refuses each. The box holds
// "abc" with "b" selected: a paste replaces the selection, a drop keeps all three.
const over = [
  ['a paste that brings the box to the limit exactly', 'paste', 'x'.repeat(limit - 2), false],
  ['a paste one byte over', 'paste', 'x'.repeat(limit - 1), true],
  ['a drop that brings the box to the limit exactly', 'drop', 'x'.repeat(limit - 3), false],
  ['a drop one byte over', 'drop', 'x'.repeat(limit - 2), true],
  ['characters of two bytes, counted as two', 'paste', 'é'.repeat(limit / 2 - 1) + 'x', true],
  ['CR LF line ends, which the box keeps as LF', 'paste', 'x\r\n'.repeat((limit - 2) / 2), false],
];

const messages = {
  paste: 'The text was not pasted: the box would then hold 1048577 bytes, more than the 1048576 the checker takes.',
  drop: 'The text was not dropped: the box would then hold 1048577 bytes, more than the 1048576 the checker takes.',
};

test('a paste or a drop is refused when the box would then hold more than the checker takes', async () => {
  const { context, page, problems } = await open();
  for (const [name, kind, text, refused] of over) {
    const prevented = await page.evaluate(({ kind, text }) => {
      const box = document.querySelector('#check-input');
      box.value = 'abc';
      box.setSelectionRange(1, 2);
      document.querySelector('#check-message').textContent = '';
      const data = new DataTransfer();
      data.setData('text/plain', text);
      const event = kind === 'paste'
        ? new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true })
        : new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
      box.dispatchEvent(event);
      return event.defaultPrevented;
    }, { kind, text });
    assert.equal(prevented, refused, name);
    assert.equal((await standing(page)).check, refused ? messages[kind] : '', name);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

// Checks of 1 MiB, the most the checker takes, that depart where the
// checker has the most to say: a bad heading and then only line ends, one
// long line, and headings alone.
const lines = pivotlargest.split('\n');
const twolines = `${lines[0]}\n${lines[1]}\n`;
// Each with where its message places the difference.
const large = {
  'line ends': [(twolines + 'bad heading\n').padEnd(limit, '\n'), 'line 3, column 1: '],
  'one long line': [(twolines + 'x').padEnd(limit, 'x'), 'line 3, column 1: '],
  'headings alone': [twolines + `${lines[2]}\n`.repeat(Math.floor((limit - twolines.length) / (lines[2].length + 1))),
    'line 4, column 2: '],
};

test('a second and a tenth large check add nothing to the module\'s memory', async () => {
  const { context, page, problems } = await open();
  const memory = () => page.evaluate(() => Module.HEAPU8.length);
  // Each check through the file field, as a reader opens a file; a new
  // random array drawn in between.
  const check = async (name) => {
    const file = join(scratch, 'large.txt');
    const [text, place] = large[name];
    writeFileSync(file, text);
    await page.evaluate(() => {
      document.querySelector('#check-message').textContent = '';
    });
    await page.setInputFiles('#check-file', file);
    await page.waitForFunction(() => document.querySelector('#check-message').textContent !== '');
    assert.ok((await standing(page)).check.startsWith(place), name);
    await page.click('#random');
  };
  await check('line ends');
  const first = await memory();
  const grown = [];
  for (let count = 2; count <= 10; ++count) {
    await check('line ends');
    grown.push((await memory()) - first);
  }
  assert.deepEqual(grown, [0, 0, 0, 0, 0, 0, 0, 0, 0], `after a first check of ${first} bytes of memory`);
  for (const name of ['one long line', 'headings alone']) {
    await check(name);
    const after = await memory();
    await check(name);
    assert.equal(await memory(), after, `a second check of ${name}`);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

// An address of more than 64 KiB, and junk in a key the page does not know.
const junk = (count) => '%FF'.repeat(count);
const refusal = 'the address holds more than 65536 characters after its #, more than the page reads';

test('an address over 64 KiB is refused as bad values are, and a good one then opens as ever', async () => {
  for (const address of [`#a=${values}&step=3&x=${junk(100000)}`, `#a=${values}&step=3&x=${'a'.repeat(65536)}`]) {
    const { context, page, problems } = await open(`${webpage}${address}`);
    const at = await page.evaluate(() => ({
      tables: document.querySelectorAll('#run table').length,
      message: document.querySelector('#values-message').textContent,
    }));
    // As for bad values as the page opens: the message, and no run that the address did not name.
    assert.deepEqual(at, { tables: 0, message: refusal }, address.slice(0, 40));
    await page.keyboard.press('ArrowRight');
    // A good address then opens as ever, and the message goes.
    await page.evaluate((values) => {
      location.hash = `a=${values}&step=2`;
    }, values);
    await page.waitForFunction(() => document.querySelector('tr.step.current')?.dataset.step === '2');
    assert.deepEqual(await standing(page), { check: '', values: '', trace: pivotlargest, explained: false });
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test('junk in a key the page does not know is read once and dropped; the run opens at its step', async () => {
  const { context, page, problems } = await open(`${webpage}#a=${values}&x=${junk(10000)}&step=3`);
  const at = () => page.evaluate(() => [document.querySelector('tr.step.current')?.dataset.step, location.hash]);
  assert.deepEqual(await at(), ['3', `#a=${values}&step=3`]);
  assert.deepEqual(await standing(page), { check: '', values: '', trace: pivotlargest, explained: false });
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await at(), ['4', `#a=${values}&step=4`]);
  assert.deepEqual(problems, []);
  await context.close();
});

// A NUL ends nothing: the value it stands in is refused as the replay refuses it.
test('a NUL in the address or in the values field is refused, not taken as the end of the values', async () => {
  const nul = '1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\u0000,999,abc';
  const message = 'value 15 is not a whole number: "15?"';
  const { context, page, problems } = await open();
  await page.evaluate(() => {
    location.hash = 'a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15%00,999,abc';
  });
  await page.waitForFunction(() => document.querySelector('#values-message').textContent !== '');
  assert.deepEqual(await standing(page), { check: '', values: message, trace: pivotlargest, explained: false });
  assert.equal(await page.inputValue('#values'), nul);

  await page.evaluate(() => {
    document.querySelector('#values-message').textContent = '';
  });
  await page.fill('#values', '');
  await page.evaluate((nul) => {
    document.querySelector('#values').value = nul;
  }, nul);
  await page.press('#values', 'Enter');
  assert.deepEqual(await standing(page), { check: '', values: message, trace: pivotlargest, explained: false });
  assert.deepEqual(problems, []);
  await context.close();
});

test('style added by script does not apply; the page\'s own two style sheets do', async () => {
  const { context, page, problems } = await open();
  const { before, after, refused } = await foreignstyle(page);
  assert.deepEqual(after, before);
  assert.deepEqual(refused, ['style-src-elem', 'style-src-attr', 'style-src-attr']);
  assert.equal(problems.length, 3, 'the browser says what it refused');
  assert.ok(problems.every((problem) => /inline style.*Content Security Policy/.test(problem)), problems.join('\n'));
  // The shell's rules, and the view's, with a mark's colour from its swatch.
  assert.deepEqual(await page.evaluate(() => [
    getComputedStyle(document.querySelector('.tool')).maxWidth,
    getComputedStyle(document.querySelector('.legend .cell.pivot')).backgroundColor,
  ]), ['960px', 'rgb(230, 159, 0)']);
  await context.close();
});

test('the run\'s text is a region named by its fold\'s summary', async () => {
  const { context, page, problems } = await open();
  await page.click('details.runtext > summary');
  const region = page.getByRole('region', { name: 'The run\'s whole text', exact: true });
  assert.equal(await region.getAttribute('id'), 'trace');
  assert.deepEqual(problems, []);
  await context.close();
});
