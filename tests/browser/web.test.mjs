// The web edition, build-web/sorttrace.html, in headless Chromium with every
// request refused: the runs of the golden arrays against sorttrace-view's
// page and the golden texts, the table of fixed seeds, the replay's and the
// view's messages, accessibility and layout.
// Run: SORTTRACE_WEB=build-web/sorttrace.html SORTTRACE_VIEW=build/sorttrace-view node --test web.test.mjs
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';
import { chromium } from 'playwright-core';
import { goldenRuns, keysin } from './lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const golden = resolve(here, '..', 'golden');
const webpage = pathToFileURL(resolve(process.env.SORTTRACE_WEB ?? 'build-web/sorttrace.html')).href;
const view = resolve(process.env.SORTTRACE_VIEW ?? 'build/sorttrace-view');
const axesource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const scratch = mkdtempSync(join(tmpdir(), 'sorttrace-web-'));

// The golden runs as tests/golden/runs.txt lists them.
const runs = goldenRuns().map(({ name, trace }) => ({ name: `${name}.txt`, text: readFileSync(trace, 'utf8') }));
const arrayof = (run) => run.split('\n')[1].trim().split(/ +/).join(',');
const pivotlargest = readFileSync(join(golden, 'pivotlargest.txt'), 'utf8');

let browser;
before(async () => {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
});
after(async () => {
  await browser?.close();
});

// A page whose every request but the opening of a local file is refused and
// counted, with its console's errors and warnings and its uncaught errors kept;
// prepare, when given, runs in the page before any of its own scripts.
async function open(address, viewport = { width: 1280, height: 800 }, prepare = null) {
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  const refused = [];
  await context.route('**/*', (route) => {
    const request = route.request();
    if (request.isNavigationRequest() && request.url().startsWith('file:')) {
      return route.continue();
    }
    refused.push(request.url().slice(0, 80));
    return route.abort();
  });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(message.text());
    }
  });
  page.on('pageerror', (error) => problems.push(error.message));
  if (prepare) {
    await page.addInitScript(prepare);
  }
  page.on('request', (request) => {
    if (!request.url().startsWith('file:') && !request.url().startsWith('blob:')) {
      refused.push(request.url().slice(0, 80));
    }
  });
  await page.goto(address);
  // The module starts once its WebAssembly is unpacked, and then shows the page.
  await page.waitForFunction(() => !document.querySelector('main')?.hidden);
  assert.deepEqual(problems, [], 'console errors, policy refusals or uncaught errors while opening');
  const done = async () => {
    assert.deepEqual(refused, [], 'requests left the page');
    assert.deepEqual(problems, [], 'console errors, policy refusals or uncaught errors');
    await context.close();
  };
  return { page, done };
}

// Every row of the table of steps: its kind and step, and each cell's classes and text.
function steprows(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('table tbody tr')].map((row) => [
      row.className,
      row.dataset.step ?? '',
      ...[...row.cells].map((cell) => `${cell.className}|${cell.textContent}`),
    ]),
  );
}

describe('a golden array in the address', () => {
  for (const run of runs) {
    test(run.name, async () => {
      const values = arrayof(run.text);
      const { page, done } = await open(`${webpage}#a=${values}`);
      assert.equal(await page.locator('#trace').textContent(), run.text);
      assert.equal(await page.title(), `Quick sort of ${values.replace(/,/g, ' ')}`);
      assert.equal(await page.locator('#values-message').textContent(), '');

      const viewfile = join(scratch, run.name.replace('.txt', '.html'));
      writeFileSync(viewfile, execFileSync(view, [join(golden, run.name)]));
      const theirs = await open(pathToFileURL(viewfile).href);
      const expected = await steprows(theirs.page);
      assert.ok(expected.length > 10, 'the view page has its rows');
      assert.deepEqual(await steprows(page), expected);
      await theirs.done();
      await done();
    });
  }
});

test('a link with step= opens the run at that step, and the steps keep the run in the address', async () => {
  const values = arrayof(pivotlargest);
  const { page, done } = await open(`${webpage}#a=${values}&step=5`);
  const current = () => page.evaluate(() => document.querySelector('tr.step.current')?.dataset.step);
  assert.equal(await current(), '5');
  assert.equal(await page.locator('tr.step.ahead').first().getAttribute('data-step'), '6');
  await page.keyboard.press('ArrowRight');
  assert.equal(await current(), '6');
  assert.equal(new URL(page.url()).hash, `#a=${values}&step=6`);
  // Another run pasted into the open tab starts at its first step.
  await page.evaluate(() => {
    location.hash = '#a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15';
  });
  await page.waitForFunction(() => document.title === 'Quick sort of 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15');
  assert.equal(await current(), '0');
  await done();
});

test('the exercise runs in the web page from its own key, and a new run keeps the mode', async () => {
  const duplicates = readFileSync(join(golden, 'duplicates.txt'), 'utf8');
  const { page, done } = await open(`${webpage}#a=${arrayof(duplicates)}&mode=exercise&step=2`);
  assert.match(await page.locator('tr.current .quiz .question').textContent(), /^Pass 1: the left scan starts at 2/);
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('tr.current .quiz .said').textContent(),
    'Not right: you started at 1, on the pivot itself, which is not below itself: the first left scan of a split ' +
    'starts just after the pivot. One more try.');
  await page.evaluate(() => {
    location.hash = '#a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15&mode=exercise';
  });
  await page.waitForFunction(() => document.title === 'Quick sort of 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15');
  assert.equal(await page.locator('[data-move="exercise"]').getAttribute('aria-pressed'), 'true');
  assert.equal(await page.locator('.stepcontrols .score').textContent(), 'your answers: none given');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  assert.match(await page.locator('tr.current .quiz .question').textContent(), /^Pass 1: /);
  await done();
});

// The sort is the address's sort=: each simple sort's page is sorttrace-view
// --sort's own main, the buttons say which is shown, a new run keeps the
// sort and a name the page does not know leaves the quick sort.
test('the run under each of the four sorts, chosen by its button or by sort= in the address', async () => {
  const duplicates = readFileSync(join(golden, 'duplicates.txt'), 'utf8');
  const file = join(scratch, 'duplicates.txt');
  writeFileSync(file, duplicates);
  const { page, done } = await open(`${webpage}#a=${arrayof(duplicates)}&sort=bubble`);
  const pressed = () => page.evaluate(() =>
    [...document.querySelectorAll('#sorts button')].map((b) => `${b.dataset.sort} ${b.getAttribute('aria-pressed')}`).join(', '));
  const mainof = (sort) => {
    const html = execFileSync(view, [`--sort=${sort}`, file], { maxBuffer: 1 << 24 }).toString();
    return html.slice(html.indexOf('<main>') + 6, html.indexOf('</main>'));
  };
  const rowsof = (html) => page.evaluate((fragment) => {
    const box = document.createElement('div');
    box.innerHTML = fragment;
    return [...box.querySelectorAll('table.run tr.step')].map((row) => row.querySelector('th').textContent + ': ' +
      [...row.querySelectorAll('td:not(.say)')].map((cell) => cell.textContent).join(' '));
  }, html);
  const shownrows = () => page.evaluate(() => [...document.querySelectorAll('#run table.run tr.step')].map((row) =>
    row.querySelector('th').textContent + ': ' + [...row.querySelectorAll('td:not(.say)')].map((cell) => cell.textContent).join(' ')));
  assert.equal(await pressed(), 'quick false, exchange true, insertion false, selection false');
  assert.equal(await page.title(), 'The exchange sort of the run\'s array, sweep by sweep');
  assert.match(await page.evaluate(() => location.hash), /&sort=exchange/);
  assert.deepEqual(await shownrows(), await rowsof(mainof('exchange')));
  for (const sort of ['insertion', 'selection']) {
    await page.locator(`#sorts button[data-sort=${sort}]`).click();
    assert.deepEqual(await shownrows(), await rowsof(mainof(sort)), sort);
    assert.match(await page.evaluate(() => location.hash), new RegExp(`&sort=${sort}`));
    assert.equal(await page.locator('.stepcontrols .where').textContent(), `step 0 of ${(await shownrows()).length - 1}`);
  }
  // A new run keeps the sort; the quick sort leaves sort= out of the address.
  await page.locator('#sorts button[data-sort=selection]').focus();
  await page.evaluate(() => { location.hash = '#a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15&sort=selection'; });
  await page.waitForFunction(() => document.querySelector('#run h1')?.textContent.startsWith('The selection sort'));
  assert.equal((await shownrows())[0], 'initial array: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15');
  await page.locator('#sorts button[data-sort=quick]').click();
  assert.equal(await page.title(), 'Quick sort of 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15');
  assert.doesNotMatch(await page.evaluate(() => location.hash), /sort=/);
  await page.evaluate(() => { location.hash = '#a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15&sort=heap'; });
  await page.waitForFunction(() => !location.hash.includes('heap'));
  assert.equal(await pressed(), 'quick true, exchange false, insertion false, selection false');
  await done();
});

test('without scripts no control stands dead on the page; printed, a worksheet with its answer key', async () => {
  const visible = (page) => page.evaluate(() => ({
    controls: [...document.querySelectorAll('button, input, textarea, select, form')].filter((n) => n.checkVisibility())
      .map((n) => n.outerHTML.slice(0, 40)),
    notice: document.querySelector('noscript') !== null,
    trace: document.querySelector('#trace')?.checkVisibility() ?? false,
    key: document.querySelector('section.answerkey')?.checkVisibility() ?? false,
    keypage: document.querySelector('section.answerkey') ? getComputedStyle(document.querySelector('section.answerkey')).breakBefore : '',
  }));
  const context = await browser.newContext({ javaScriptEnabled: false });
  const plain = await context.newPage();
  await plain.goto(`${webpage}#a=${arrayof(pivotlargest)}`);
  const off = await visible(plain);
  assert.deepEqual(off.controls, [], 'no dead control without scripts');
  assert.equal(await plain.locator('noscript p').count() + await plain.getByText('needs JavaScript and WebAssembly').count() > 0, true);
  await context.close();

  const { page, done } = await open(`${webpage}#a=${arrayof(pivotlargest)}&mode=exercise&step=2`);
  await page.emulateMedia({ media: 'print' });
  const printed = await visible(page);
  assert.deepEqual(printed.controls, [], 'no form, field or button on paper');
  assert.equal(printed.trace, true, "the run's text printed");
  assert.equal(printed.key, true, 'the answer key printed');
  assert.equal(printed.keypage, 'page', 'on a page of its own');
  await done();
});

test('each ready-made array fills the values field and shows the run sorttrace-replay writes for it', async () => {
  const replay = join(dirname(view), 'sorttrace-replay');
  const { page, done } = await open(webpage);
  const labels = await page.locator('#shapes button').allTextContents();
  assert.deepEqual(labels, ['ascending', 'descending', 'all equal', 'two values alternating', 'few distinct values',
    'first the largest', 'first the smallest']);
  assert.equal(await page.getByRole('group', { name: 'Ready-made arrays:' }).count(), 1);
  for (const label of labels) {
    await page.getByRole('button', { name: label, exact: true }).click();
    const values = await page.locator('#values').inputValue();
    assert.match(values, /^\d+(,\d+){14}$/, label);
    assert.equal(new URL(page.url()).hash, `#a=${values}&step=0`, `${label}: the address names the run, from its start`);
    const expected = execFileSync(replay, values.split(',')).toString('latin1');
    assert.equal(await page.locator('#trace').textContent(), expected, `${label}: ${values}`);
  }
  await done();
});

// Where the page stands: the current step, the address, the run's text and the field's message.
function standing(page) {
  return page.evaluate(() => ({
    step: document.querySelector('tr.step.current')?.dataset.step,
    hash: location.hash,
    trace: document.querySelector('#trace').textContent,
    message: document.querySelector('#values-message').textContent,
  }));
}

// Sets the address as a reader would, and waits until the page has handled the change.
function gothere(page, hash) {
  return page.evaluate((hash) => new Promise((resolve) => {
    // Listeners run in the order they were added: this one after the page's.
    addEventListener('hashchange', resolve, { once: true });
    location.hash = hash;
  }), hash);
}

test('a link with escaped values or an escaped step opens at its step, and names the run plainly', async () => {
  const values = arrayof(pivotlargest);
  const links = [
    [`#a=${values.replace(/,/g, '%20')}&step=4`, '4'],
    [`#a=${values.replace(/,/g, '%2C%20')}&step=%37`, '7'],
    [`#a=${values.replace(/,/g, ' ')}&step=%20%33`, '3'],
    [`#step=5&a=${values.replace(/,/g, '%20')}`, '5'],
    [`#a=${values}&step=%E0%A4`, '0'],
  ];
  for (const [link, step] of links) {
    const { page, done } = await open(`${webpage}${link}`);
    const at = await standing(page);
    assert.equal(at.trace, pivotlargest, link);
    assert.equal(at.message, '', link);
    assert.equal(at.step, step, `${link} opens at step ${step}`);
    assert.equal(at.hash, link.startsWith('#step') ? `#step=${step}&a=${values}` : `#a=${values}&step=${step}`, link);
    await done();
  }
});

test('a malformed escape in the address throws nothing and leaves the page working', async () => {
  const values = arrayof(pivotlargest);
  const { page, done } = await open(`${webpage}#a=200%2017%E0%A4%2093&step=2`);
  assert.equal(await page.locator('#values-message').textContent(), 'value 2 is not a whole number: "17%E0%A4"');
  assert.equal(await page.inputValue('#values'), '200 17%E0%A4 93');
  assert.equal(await page.locator('#run table').count(), 0, 'no run the address did not name');
  await gothere(page, `#a=${values}&step=%E0%A4%35`);
  const at = await standing(page);
  assert.deepEqual([at.step, at.hash, at.trace, at.message], ['0', `#a=${values}&step=0`, pivotlargest, '']);
  await page.keyboard.press('ArrowRight');
  assert.equal((await standing(page)).hash, `#a=${values}&step=1`);
  await done();
});

// Counts the listeners of hashchange the page adds, before its scripts run.
function countlisteners() {
  window.hashlisteners = 0;
  const add = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function (type, ...rest) {
    if (type === 'hashchange') {
      window.hashlisteners += 1;
    }
    return add.call(this, type, ...rest);
  };
}

test('one hashchange listener moves the run and its step together, each change handled once', async () => {
  const values = arrayof(pivotlargest);
  const ascending = runs.find((run) => run.name === 'ascending.txt').text;
  const { page, done } = await open(`${webpage}#a=${values}&step=1`, undefined, countlisteners);
  assert.equal(await page.evaluate(() => window.hashlisteners), 1, 'one listener of the address');
  await page.evaluate(() => {
    window.setups = 0;
    const setup = window.sorttracesteps.setup;
    window.sorttracesteps.setup = (table) => {
      window.setups += 1;
      setup(table);
    };
  });
  // 200 lands at 14: a right prediction, whose verdict shows at step 4.
  await page.locator('tr.predict[data-step="1"]').getByRole('button', { name: '14', exact: true }).click();
  const changes = [
    // the address set, the step it shows, the address it leaves, the run, whether the table is drawn anew
    [`#a=${values}&step=6`, '6', `#a=${values}&step=6`, pivotlargest, false],
    [`#a=${values.replace(/,/g, '%20')}&step=%35`, '5', `#a=${values}&step=5`, pivotlargest, false],
    ['#step=3', '3', `#step=3&a=${values}`, pivotlargest, false],
    [`#a=${arrayof(ascending)}&step=4`, '4', `#a=${arrayof(ascending)}&step=4`, ascending, true],
  ];
  for (const [hash, step, written, trace, redrawn] of changes) {
    await page.evaluate(() => {
      window.setups = 0;
      window.shown = document.querySelector('table.run');
      // Any change to the rows of the table shown before, such as a step taken in it.
      window.stepped = new MutationObserver(() => {});
      window.stepped.observe(window.shown, { attributes: true, subtree: true });
    });
    await gothere(page, hash);
    const seen = await page.evaluate(() => ({
      setups: window.setups,
      same: document.querySelector('table.run') === window.shown,
      oldrows: window.stepped.takeRecords().length,
      chosen: document.querySelector('tr.predict[data-step="1"] button[aria-pressed=true]')?.textContent ?? null,
      verdict: document.querySelector('tr.result[data-step="4"] .verdict')?.textContent ?? null,
    }));
    const at = await standing(page);
    assert.deepEqual([at.step, at.hash, at.trace], [step, written, trace], hash);
    assert.equal(seen.setups, redrawn ? 1 : 0, `${hash}: the table set up ${redrawn ? 'once' : 'not at all'}`);
    assert.equal(seen.same, !redrawn, hash);
    if (redrawn) {
      assert.equal(seen.oldrows, 0, `${hash}: the table replaced was not stepped first`);
      assert.equal(seen.chosen, null, `${hash}: a new run's predictions begin anew`);
    } else {
      assert.equal(seen.chosen, '14', `${hash}: the prediction made stays`);
      assert.equal(seen.verdict, ' Your prediction, 14, was right.', hash);
    }
  }
  await done();
});

test('the run is saved as a text file, byte for byte', async () => {
  const { page, done } = await open(`${webpage}#a=${arrayof(pivotlargest)}`);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
  assert.match(download.suggestedFilename(), /\.txt$/);
  const saved = join(scratch, 'saved.txt');
  await download.saveAs(saved);
  assert.equal(readFileSync(saved, 'utf8'), pivotlargest);
  await done();
});

test('the fixed seeds give the same arrays as natively', async () => {
  const { page, done } = await open(webpage);
  const table = readFileSync(join(golden, 'seeds.txt'), 'utf8').trim().split('\n');
  assert.ok(table.length > 0);
  const drawn = await page.evaluate((seeds) => {
    const values = [];
    for (const seed of seeds) {
      const bytes = new TextEncoder().encode(seed + '\0');
      const at = Module._malloc(bytes.length);
      Module.HEAPU8.set(bytes, at);
      const shown = Module._sorttrace_showseed(at);
      Module._free(at);
      values.push(shown ? Module.UTF8ToString(Module._sorttrace_values()) : 'refused');
    }
    return values;
  }, table.map((line) => line.split(' ')[0]));
  assert.deepEqual(
    drawn,
    table.map((line) => line.split(' ').slice(1).join(',')),
  );
  await done();
});

test('a new random array is shown and written in the address', async () => {
  const { page, done } = await open(webpage);
  const first = new URL(page.url()).hash;
  // A run is shown from its first step, and the step mode keeps the step in the address.
  assert.match(first, /^#a=(\d{1,3},){14}\d{1,3}&step=0$/);
  await page.waitForTimeout(5); // the next millisecond is the next seed
  await page.click('#random');
  const second = new URL(page.url()).hash;
  assert.match(second, /^#a=(\d{1,3},){14}\d{1,3}&step=0$/);
  assert.notEqual(second, first);
  const values = second.slice(3, second.indexOf('&')).replace(/,/g, ' ');
  assert.equal(await page.title(), `Quick sort of ${values}`);
  assert.equal((await page.locator('#trace').textContent()).split('\n')[1].trim().split(/ +/).join(' '), values);
  assert.equal((await page.locator('#values').inputValue()).trim().split(/[ ,]+/).join(' '), values,
    'the values field holds the new array');
  await page.reload();
  assert.equal(new URL(page.url()).hash, second);
  assert.equal(await page.title(), `Quick sort of ${values}`);
  await done();
});

test('the learner\'s own values, typed or pasted, and a link pasted into the open tab', async () => {
  const { page, done } = await open(webpage);
  await page.fill('#values', '200 17, 93,5 250 61 17 140 8 199 33 76 120 2 45');
  await page.press('#values', 'Enter');
  assert.equal(await page.locator('#trace').textContent(), pivotlargest);
  assert.equal(new URL(page.url()).hash, `#a=${arrayof(pivotlargest)}&step=0`);

  const duplicates = runs.find((run) => run.name === 'duplicates.txt').text;
  await page.fill('#values', duplicates.split('\n')[1]);
  await page.click('button[type=submit]');
  assert.equal(await page.locator('#trace').textContent(), duplicates);

  await page.evaluate((values) => {
    location.hash = `a=${values}`;
  }, arrayof(pivotlargest));
  await page.waitForFunction((title) => document.title === title, `Quick sort of ${arrayof(pivotlargest).replace(/,/g, ' ')}`);
  assert.equal(await page.locator('#trace').textContent(), pivotlargest);
  await done();
});

const badvalues = [
  ['1,2,abc,4,5,6,7,8,9,10,11,12,13,14,15', 'value 3 is not a whole number: "abc"'],
  ['200,17,300,5,250,61,17,140,8,199,33,76,120,2,45', 'the 3rd value, 300, is not a whole number from 1 to 250'],
  ['2.5 2 3 4 5 6 7 8 9 10 11 12 13 14 15', 'value 1 is not a whole number: "2.5"'],
  ['9 -5', 'the 2nd value, -5, is not a whole number from 1 to 250'],
  ['9,9,9,9,9,9,9,9,9,9,9,9,9,9', 'expected 15 values, got 14'],
  ['9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9', 'expected 15 values, got 16'],
  [' , ', 'no values given: expected 15'],
];

test('bad values get the replay\'s message, and the page does not change', async () => {
  const { page, done } = await open(`${webpage}#a=${arrayof(pivotlargest)}`);
  for (const [values, message] of badvalues) {
    await page.fill('#values', values);
    await page.press('#values', 'Enter');
    assert.equal(await page.locator('[role=alert]#values-message').textContent(), message, values);
    assert.equal(await page.locator('#trace').textContent(), pivotlargest, values);
    assert.equal(new URL(page.url()).hash, `#a=${arrayof(pivotlargest)}&step=0`, values);
  }
  await page.fill('#values', arrayof(pivotlargest));
  await page.press('#values', 'Enter');
  assert.equal(await page.locator('#values-message').textContent(), '');
  await done();
});

test('a bad address gets the field\'s message and its values to mend, and no run it did not name', async () => {
  for (const hash of ['#a=1,2,300', `#a=${'1,'.repeat(40000)}`]) {
    const { page, done } = await open(`${webpage}${hash}`);
    assert.notEqual(await page.locator('#values-message').textContent(), '', hash.slice(0, 20));
    assert.equal(await page.locator('#run table').count(), 0, 'no run drawn');
    assert.equal(await page.locator('#trace-heading').isVisible(), false, 'no run\'s text');
    assert.ok(await page.locator('#values').isVisible(), 'the field to mend them');
    if (hash === '#a=1,2,300') {
      assert.equal(await page.locator('#values-message').textContent(), 'the 3rd value, 300, is not a whole number from 1 to 250');
      assert.equal(await page.inputValue('#values'), '1,2,300');
    }
    // Mended, the values show their run.
    await page.fill('#values', arrayof(pivotlargest));
    await page.press('#values', 'Enter');
    assert.equal(await page.locator('#values-message').textContent(), '');
    assert.equal(await page.locator('#trace').textContent(), pivotlargest);
    assert.ok(await page.locator('#trace-heading').isVisible());
    await done();
  }
});

test('the step keys are the values field\'s own: they type and move its caret, and step nothing', async () => {
  const { page, done } = await open(`${webpage}#a=${arrayof(pivotlargest)}&step=3`);
  await page.fill('#values', 'ab');
  // each key, then the field's value and where its caret stands
  const presses = [
    ['Home', 'ab', 0], ['j', 'jab', 1], ['End', 'jab', 3], ['k', 'jabk', 4], ['ArrowLeft', 'jabk', 3],
    [' ', 'jab k', 4], ['ArrowRight', 'jab k', 5], ['PageUp', 'jab k', 5], ['PageDown', 'jab k', 5],
  ];
  for (const [key, value, caret] of presses) {
    await page.keyboard.press(key);
    const field = await page.evaluate(() => [document.activeElement.id, document.activeElement.value, document.activeElement.selectionStart]);
    assert.deepEqual(field, ['values', value, caret], JSON.stringify(key));
    assert.deepEqual([(await standing(page)).step, new URL(page.url()).hash], ['3', `#a=${arrayof(pivotlargest)}&step=3`], JSON.stringify(key));
  }
  await done();
});

test('each step key scrolls the run\'s text that has the focus at a phone\'s width, and steps nothing', async () => {
  const { page, done } = await open(`${webpage}#a=${arrayof(pivotlargest)}&step=3`, { width: 390, height: 844 });
  await page.getByText('The run\'s whole text', { exact: true }).click();
  assert.deepEqual(await keysin(page, '#trace'), [
    ['ArrowRight', 'right', false, false], ['j', 'nothing', false, false], ['PageDown', 'down', false, false],
    [' ', 'down', false, false], ['ArrowLeft', 'left', false, false], ['k', 'nothing', false, false],
    ['PageUp', 'to the top', false, false], ['Home', 'to the top', false, false], ['End', 'to the bottom', false, false],
  ]);
  assert.equal((await standing(page)).step, '3');
  // The table's own region, which holds the focus after a click on the table, leaves the keys to the steps.
  await page.locator('#run').focus();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press(' ');
  assert.equal((await standing(page)).step, '5');
  await done();
});

test('the run\'s text is folded until the last step, and folded anew for a new run', async () => {
  const { page, done } = await open(`${webpage}#a=${arrayof(pivotlargest)}&step=3`);
  const text = () => page.evaluate(() => ({
    open: document.querySelector('details.runtext').open,
    shown: document.querySelector('#trace').checkVisibility(),
    summary: document.querySelector('details.runtext > summary').textContent,
  }));
  const folded = { open: false, shown: false, summary: 'The run\'s whole text' };
  const unfolded = { ...folded, open: true, shown: true };
  assert.deepEqual(await text(), folded);
  assert.equal(await page.locator('.stepcontrols .keys').textContent(),
    'keys: \u2192, j, Space, Page Down next; \u2190, k, Page Up back; Home, End; digits and Enter answer; a play');
  await page.keyboard.press('End');
  assert.deepEqual(await text(), unfolded);
  await page.keyboard.press('Home');
  assert.deepEqual(await text(), unfolded, 'it stays open');
  // The same run named again is not drawn anew; another run is.
  await gothere(page, `#a=${arrayof(pivotlargest)}&step=2`);
  assert.deepEqual(await text(), unfolded);
  const duplicates = runs.find((run) => run.name === 'duplicates.txt').text;
  await gothere(page, `#a=${arrayof(duplicates)}&step=999`);
  assert.deepEqual(await text(), unfolded, 'a new run opened at its last step');
  await gothere(page, `#a=${arrayof(pivotlargest)}`);
  assert.deepEqual(await text(), folded, 'a new run at its first step');
  assert.equal((await standing(page)).trace, pivotlargest);
  await done();
});

const linesof = (text) => text.split('\n');
const spacingnote =
  'only the spacing differs: the trace\'s fields are right-aligned in 11 characters and the array lines\' in 5; ' +
  'the title and the two headings of a partition result end with a space, the two headings of a pass do not';
const changedfield = pivotlargest.replace('         15        250         14', '         14        250         14');
// Each case: the input, the checker's first line and its note (null for none),
// and whether it is a run that departs (and so gets the lines beside the run's
// and the run of its array, at the step whose row shows where: of
// pivotlargest's, 0 the initial array, 2 and 3 its first split's passes).
const changes = [
  {
    name: 'a changed field',
    input: changedfield,
    message: 'line 8, column 11: the left field of pass 2 of split of 1..15 should be 15, found 14',
    note: null,
    departs: true,
    step: 3,
  },
  {
    name: 'a missing line',
    input: [...linesof(pivotlargest).slice(0, 5), ...linesof(pivotlargest).slice(6)].join('\n'),
    message:
      'line 6, column 2: the first heading of pass 2 of split of 1..15 should be " diagnostic output from split", ' +
      'found " left   a(left)   right   a(right) a(a\'first)"',
    note: null,
    departs: true,
    step: 3,
  },
  { name: 'an empty input', input: '', message: 'the input is empty', note: null, departs: false },
  {
    name: 'a title without its spaces',
    input: pivotlargest.replace(' testing quick sort ', 'testing quick sort'),
    message: 'line 1, column 1: the title line should be " testing quick sort ", found "testing quick sort"',
    note: spacingnote,
    departs: true,
    step: 0,
  },
  {
    name: 'tabs between fields',
    input: pivotlargest.replace('          5        250         15         45        200\n', '\t5\t250\t15\t45\t200\n'),
    message: 'line 5, column 1: the left field of pass 1 of split of 1..15 should be 5, found a tab',
    note:
      'this line has a tab where the run has spaces: every field is right-aligned with spaces, ' +
      'in 11 characters in the trace and 5 on the array lines',
    departs: true,
    step: 2,
  },
  {
    name: 'another title',
    input: pivotlargest.replace(' testing quick sort ', ' testing bubble sort '),
    message: 'line 1 is not the title line " testing quick sort "',
    note: null,
    departs: false,
  },
];
const shown = (message, note) => (note === null ? message : `${message}\nnote: ${note}`);

// The explanation's two texts: for each, the line marked ▶ and the marked byte in it.
function explained(page) {
  return page.evaluate(() =>
    ['input', 'expected'].map((kind) => {
      const lines = [...document.querySelectorAll(`#explanation pre.${kind} .line.differs`)];
      return {
        lines: lines.map((line) => line.textContent),
        marks: [...document.querySelectorAll(`#explanation pre.${kind} mark`)].map((mark) => ({
          text: mark.textContent,
          inmarkedline: lines.some((line) => line.contains(mark)),
        })),
      };
    }),
  );
}

test('the checker gives the view\'s lines for a typed trace, and takes an exact one as the run', async () => {
  const { page, done } = await open(`${webpage}#a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15`);
  let before = new URL(page.url()).hash;
  for (const { name, input, message, note, departs, step } of changes) {
    await page.fill('#check-input', input);
    await page.click('#check');
    assert.equal(await page.locator('[role=alert]#check-message').textContent(), shown(message, note), name);
    assert.equal(await page.locator('#explanation section.explain').count(), departs ? 1 : 0, name);
    if (departs) {
      assert.equal(await page.locator('#explanation p.message').textContent(), message, name);
      // The run of the trace's array, at the step where it departs.
      assert.equal(new URL(page.url()).hash, `#a=${arrayof(pivotlargest)}&step=${step}`, name);
      assert.equal(await page.locator('#trace').textContent(), pivotlargest, name);
      assert.deepEqual(
        await page.evaluate(() => [...document.querySelectorAll('#run tr.current, #run tr.departs')]
          .map((row) => [...row.classList].filter((name) => !/^p[tu]\d+$/.test(name)).join(' '))),
        [`step ${step === 0 ? 'initial' : 'pass'} departs current`],
        name,
      );
    } else {
      // Input that is not a run leaves the run shown as it was.
      assert.equal(new URL(page.url()).hash, before, name);
    }
    before = new URL(page.url()).hash;
  }
  // The box gives LF line ends whatever was pasted into it. The run shown
  // already was this one, and keeps its step.
  await page.fill('#check-input', pivotlargest.replace(/\n/g, '\r\n'));
  await page.click('#check');
  assert.match(await page.locator('#check-message').textContent(), /quick sort's own run/);
  assert.equal(await page.locator('#explanation').innerHTML(), '');
  assert.equal(await page.locator('#trace').textContent(), pivotlargest);
  assert.equal(new URL(page.url()).hash, `#a=${arrayof(pivotlargest)}&step=2`);
  assert.equal(await page.locator('#run tr.departs').count(), 0, 'an exact run marks no row');
  // The element just past the range in a(left), which the trace leaves to the
  // program, in pass 1 of the split of 10..11: right, and said so.
  const zero = '         12          0         11         93        120';
  assert.ok(pivotlargest.includes(zero));
  await page.fill('#check-input', pivotlargest.replace(zero, '         12        140         11         93        120'));
  await page.click('#check');
  assert.equal(await page.locator('#check-message').textContent(),
    'This is the quick sort\'s run; a(left) past the range holds the element just past it, a choice the '
    + 'description leaves open. It is shown above.');
  assert.equal(await page.locator('#explanation').innerHTML(), '');
  assert.equal(await page.locator('#trace').textContent(), pivotlargest);

  // A new run clears what the last check left.
  await page.fill('#check-input', changedfield);
  await page.click('#check');
  assert.equal(await page.locator('#explanation section.explain').count(), 1);
  await page.waitForTimeout(5); // the next millisecond is the next seed
  await page.click('#random');
  assert.equal(await page.locator('#check-message').textContent(), '');
  assert.equal(await page.locator('#explanation').innerHTML(), '');
  await done();
});

test('a departing trace checked: its array\'s lesson opens where it departs, as sorttrace-view --explain has it', async () => {
  const ascending = runs.find((run) => run.name === 'ascending.txt').text;
  const { page, done } = await open(`${webpage}#a=${arrayof(ascending)}&step=5`);
  await page.evaluate(() => scrollTo(0, document.body.scrollHeight));
  await page.fill('#check-input', changedfield);
  // Where the checker stands in the window: the run above it is drawn anew, of another height.
  const checker = () => page.evaluate(() => document.querySelector('#check').getBoundingClientRect().top);
  const place = await checker();
  await page.click('#check');
  const at = await standing(page);
  assert.deepEqual([at.step, at.hash, at.trace], ['3', `#a=${arrayof(pivotlargest)}&step=3`, pivotlargest]);
  assert.equal(await page.title(), `Quick sort of ${arrayof(pivotlargest).replace(/,/g, ' ')}`);
  assert.ok(Math.abs((await checker()) - place) <= 1, 'the page stays at the checker');

  // The same table, step for step and mark for mark, as the view's page of the same trace.
  const made = spawnSync(view, ['--explain'], { input: changedfield });
  assert.equal(made.status, 1, 'sorttrace-view --explain: the run departs');
  const viewfile = join(scratch, 'explained.html');
  writeFileSync(viewfile, made.stdout);
  const theirs = await open(pathToFileURL(viewfile).href);
  const expected = await steprows(theirs.page);
  assert.ok(expected.some((row) => /^step pass .*\bdeparts current$/.test(row[0])), 'the view page opens at the departing row');
  assert.deepEqual(await steprows(page), expected);
  await theirs.done();

  // Back to the start; the explanation's link comes back to the step, and the address keeps its run.
  await page.keyboard.press('Home');
  assert.equal((await standing(page)).step, '0');
  await page.locator('#explanation p.departsat a').click();
  const back = await standing(page);
  assert.deepEqual([back.step, back.hash], ['3', `#a=${arrayof(pivotlargest)}&step=3`]);
  await done();
});

const crinside = pivotlargest.replace(' diagnostic output from split\n', ' diagnostic output\r from split\n');
const files = [
  { name: 'CR LF line ends', bytes: pivotlargest.replace(/\n/g, '\r\n'), message: null },
  {
    name: 'a CR inside a line',
    bytes: crinside,
    message:
      'line 3, column 19: the first heading of pass 1 of split of 1..15 should be " diagnostic output from split", ' +
      'found " diagnostic output" then a carriage return',
    note: 'the input writes this heading otherwise than the run does: each heading is written character for ' +
      'character as the run writes it, spaces included',
  },
  {
    name: 'a CR in place of a line end',
    bytes: pivotlargest.replace(' diagnostic output from split\n', ' diagnostic output from split\r'),
    message:
      'line 3, column 30: the first heading of pass 1 of split of 1..15 should end here, found a carriage return',
    note: "this line ends in a carriage return alone (CR): the run's lines end in a line feed (LF), or CR LF",
  },
  {
    name: 'a byte-order mark',
    bytes: '\ufeff' + pivotlargest,
    message: 'line 1, column 1: the title line should be " testing quick sort ", found a UTF-8 byte-order mark',
    note:
      'the input starts with a UTF-8 byte-order mark, which some editors add: save the run without it, ' +
      'as UTF-8 without a mark or as plain ASCII',
  },
];

async function openfile(page, bytes) {
  await page.evaluate(() => {
    document.querySelector('#check-message').textContent = '';
  });
  await page.setInputFiles('#check-file', { name: 'run.txt', mimeType: 'text/plain', buffer: Buffer.from(bytes, 'utf8') });
  await page.waitForFunction(() => document.querySelector('#check-message').textContent !== '');
}

test('an opened file reaches the checker as its bytes', async () => {
  const { page, done } = await open(`${webpage}#a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15`);
  for (const { name, bytes, message, note } of files) {
    await openfile(page, bytes);
    if (message === null) {
      assert.match(await page.locator('#check-message').textContent(), /own run/, name);
      assert.equal(await page.locator('#trace').textContent(), pivotlargest, name);
    } else {
      assert.equal(await page.locator('#check-message').textContent(), shown(message, note), name);
      assert.equal(await page.locator('#explanation section.explain').count(), 1, name);
    }
  }
  await done();
});

test('a CR inside a line of an opened file is marked where the message says', async () => {
  const { page, done } = await open(`${webpage}#a=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15`);
  await openfile(page, crinside);
  // Line 3, column 19: the CR in the input, the space before "from" in the run.
  assert.deepEqual(await explained(page), [
    { lines: ['▶ 3 ·diagnostic·output<CR>·from·split↵'], marks: [{ text: '<CR>', inmarkedline: true }] },
    { lines: ['▶ 3 ·diagnostic·output·from·split↵'], marks: [{ text: '·', inmarkedline: true }] },
  ]);
  // The mark stands on the byte the message names: 18 bytes of the line come before it.
  const before = await page.evaluate(() =>
    ['input', 'expected'].map((kind) => {
      const mark = document.querySelector(`#explanation pre.${kind} mark`);
      const range = document.createRange();
      range.setStart(mark.closest('.line'), 0);
      range.setEndBefore(mark);
      return range.toString().replace(/^▶ 3 /, '');
    }),
  );
  assert.deepEqual(before, [' diagnostic output'.replace(/ /g, '·'), ' diagnostic output'.replace(/ /g, '·')]);
  assert.equal(before[0].length, 18);
  await done();
});

for (const viewport of [
  { width: 1280, height: 800 },
  { width: 390, height: 844 },
]) {
  test(`accessible, with no page-level horizontal scroll, at ${viewport.width}x${viewport.height}`, async () => {
    const { page, done } = await open(`${webpage}#a=${arrayof(pivotlargest)}`, viewport);
    await page.fill('#values', '1,2,300');
    await page.press('#values', 'Enter');
    // A trace that departs, so that the checker's lines and the explanation are on the page too.
    await page.fill('#check-input', changedfield);
    await page.click('#check');
    assert.equal(await page.locator('#explanation section.explain').count(), 1);
    await page.evaluate(axesource);
    const results = await page.evaluate(() => axe.run());
    assert.deepEqual(
      results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
      [],
    );
    const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} wide in a ${widths[1]} window`);
    await done();
  });
}

test('printed in the exercise, the web page is a worksheet: no answer before the key, the run\'s text last', async () => {
  const { page, done } = await open(`${webpage}#a=${arrayof(pivotlargest)}&mode=exercise`);
  const pdf = join(scratch, 'worksheet.pdf');
  await page.pdf({ path: pdf, format: 'A4' });
  const pages = execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' }).split('\f')
    .map((text) => text.replace(/\s+/g, ' ').trim());
  const keyat = pages.findIndex((text) => text.startsWith('Answer key'));
  const textat = pages.findIndex((text) => text.startsWith('The run\'s text'));
  assert.ok(keyat > 0 && textat > keyat, 'the key from a page of its own, then the run\'s text');
  const before = pages.slice(0, keyat).join(' ');
  assert.match(before, /split of _+ \.\. _+, pivot _+/);
  for (const leak of [/split of \d/, /lands at \d/, /stops at \d/, /testing quick sort/, /Show|New random array|Check a trace/]) {
    assert.doesNotMatch(before, leak);
  }
  await done();
});
