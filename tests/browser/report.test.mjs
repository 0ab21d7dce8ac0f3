// The teacher's report for the class fixture (tests/golden/class), as
// sorttrace-view --report writes it: axe-core clean in both schemes at a
// phone's, a laptop's and a projector's width; without scripts its tables in
// the order of mistake and then file; with them sorted by a column and
// filtered by status and by mistake from the keyboard; a mistake's links
// reaching the files' entries; and on paper every file's name and verdict,
// and every line of its explanation, in the PDF's text.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { assertClean, axeViolations, buildDir, fileUrl, horizontalOverflow, launch, open, outDir } from './lib.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const classdir = path.resolve(here, '..', 'golden', 'class');
// The files in the order of their names' bytes, as the shell's *.txt gives them under LC_ALL=C.
const files = readdirSync(classdir).filter((name) => name.endsWith('.txt'))
  .sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
// The class as the committed JSON report has it: its summary's mistakes, the most shown first, and its files.
const expected = JSON.parse(readFileSync(path.join(classdir, 'report.json'), 'utf8'));

let browser;
let address;
before(async () => {
  browser = await launch();
  // The status is the worst verdict's: some of the class's files are not runs.
  const written = spawnSync(path.join(buildDir(), 'sorttrace-view'),
    ['--report', '--names', 'names.tsv', '--', ...files], { cwd: classdir, maxBuffer: 1 << 24 });
  assert.equal(written.status, 2, written.stderr.toString());
  const file = path.join(outDir(), 'report.html');
  writeFileSync(file, written.stdout);
  address = fileUrl(file);
});
after(async () => {
  await browser?.close();
});

// The files table's files, top to bottom, as the rows' links name them.
function rowfiles(page) {
  return page.evaluate(() => [...document.querySelectorAll('table.files tbody tr')]
    .filter((row) => !row.hidden).map((row) => row.querySelector('th a').textContent));
}

// Without scripts: a file's row comes by the first of its mistakes in the
// summary's order, then the next; a departing run that names none, a file
// that is not a run and an exact run after them all; then by the file's name.
function mistakethenfile() {
  const kinds = expected.summary.mistakes.map((kind) => kind.mistake);
  const key = (entry) => {
    const found = kinds.map((kind, index) => [kind, index])
      .filter(([kind]) => expected.summary.mistakes[kinds.indexOf(kind)].files.includes(entry.file))
      .map(([, index]) => index);
    return found.length > 0 ? found : [kinds.length + [3, 1, 2][entry.status]];
  };
  const compare = (a, b) => {
    const [x, y] = [key(a), key(b)];
    for (let i = 0; i < Math.min(x.length, y.length); i += 1) {
      if (x[i] !== y[i]) {
        return x[i] - y[i];
      }
    }
    return x.length - y.length || Buffer.compare(Buffer.from(a.file), Buffer.from(b.file));
  };
  return [...expected.files].sort(compare).map((entry) => entry.file);
}

describe('the teacher\'s report', () => {
  test('axe-core finds nothing in either scheme at a phone\'s, a laptop\'s and a projector\'s width', async () => {
    for (const width of [390, 1280, 1920]) {
      for (const colorScheme of ['light', 'dark']) {
        const s = await open(browser, address, { width, height: 900, colorScheme });
        assert.deepEqual(await axeViolations(s.page), [], `${width} ${colorScheme}`);
        assert.equal(await horizontalOverflow(s.page), 0, `${width} ${colorScheme}: nothing scrolls sideways`);
        await s.page.screenshot({ path: path.join(outDir(), `report-${width}-${colorScheme}.png`) });
        // With a filter set, hidden rows and all.
        await s.page.locator('select.status').selectOption('notrun');
        assert.deepEqual(await axeViolations(s.page), [], `${width} ${colorScheme}, filtered`);
        assertClean(s);
        await s.close();
      }
    }
  });

  test('without scripts the tables stand in the order of mistake, then file, and nothing sorts or filters', async () => {
    const s = await open(browser, address, { javaScriptEnabled: false });
    assert.deepEqual(await rowfiles(s.page), mistakethenfile());
    assert.deepEqual(await s.page.locator('table.mistakes tbody code').allTextContents(),
      expected.summary.mistakes.map((kind) => kind.mistake));
    assert.equal(await s.page.locator('.filters').isVisible(), false);
    assert.equal(await s.page.locator('button.sort:visible').count(), 0);
    assert.equal(await s.page.locator('th span.label:visible').count(), 8);
    await s.page.screenshot({ path: path.join(outDir(), 'report-noscript.png'), fullPage: false });
    await s.close();
  });

  test('a column\'s button sorts its rows from the keyboard, one way and then the other', async () => {
    const s = await open(browser, address);
    const button = s.page.getByRole('button', { name: 'File', exact: true });
    await button.focus();
    await s.page.keyboard.press('Enter');
    assert.deepEqual(await rowfiles(s.page), files);
    assert.equal(await s.page.locator('table.files th[aria-sort]').count(), 1);
    assert.equal(await s.page.locator('table.files th[aria-sort=ascending] button').textContent(), 'File');
    await s.page.keyboard.press(' ');
    assert.deepEqual(await rowfiles(s.page), [...files].reverse());
    assert.equal(await s.page.locator('table.files th[aria-sort=descending] button').textContent(), 'File');

    // By status: the exact runs, then those that depart, then the files that are not runs, each by mistake and file.
    await s.page.getByRole('button', { name: 'Status', exact: true }).focus();
    await s.page.keyboard.press('Enter');
    const order = mistakethenfile();
    const status = (file) => expected.files.find((entry) => entry.file === file).status;
    assert.deepEqual(await rowfiles(s.page), [0, 1, 2].flatMap((wanted) => order.filter((file) => status(file) === wanted)));

    // The mistakes' table by how many files show each, the fewest first.
    await s.page.getByRole('button', { name: 'Files', exact: true }).focus();
    await s.page.keyboard.press('Enter');
    const counts = await s.page.locator('table.mistakes tbody td.count').allTextContents();
    assert.deepEqual(counts.map(Number), expected.summary.mistakes.map((kind) => kind.count).sort((a, b) => a - b));
    assertClean(s);
    await s.close();
  });

  test('the filters, from the keyboard, show the files of a status or of a mistake, rows and entries alike', async () => {
    const s = await open(browser, address);
    const shown = s.page.locator('p.shown');
    assert.equal(await shown.textContent(), `${files.length} of ${files.length} files shown`);

    // The status "departs" is the list's third choice.
    await s.page.locator('select.status').focus();
    await s.page.keyboard.press('ArrowDown');
    await s.page.keyboard.press('ArrowDown');
    assert.equal(await s.page.locator('select.status').inputValue(), 'departs');
    const departing = mistakethenfile().filter((file) => expected.files.find((entry) => entry.file === file).status === 1);
    assert.deepEqual(await rowfiles(s.page), departing);
    assert.equal(await s.page.locator('section.entry:visible').count(), expected.summary.departs);
    assert.equal(await shown.textContent(), `${expected.summary.departs} of ${files.length} files shown`);

    // A mistake, found by typing the start of its name.
    await s.page.locator('select.mistake').focus();
    await s.page.keyboard.type('the pivot taken');
    assert.equal(await s.page.locator('select.mistake').inputValue(), 'pivot-last');
    const pivotlast = expected.summary.mistakes.find((kind) => kind.mistake === 'pivot-last').files;
    assert.deepEqual(await rowfiles(s.page), mistakethenfile().filter((file) => pivotlast.includes(file)));
    assert.deepEqual(await s.page.locator('table.mistakes tbody tr:visible code').allTextContents(), ['pivot-last']);
    assert.equal(await s.page.locator('section.entry:visible').count(), pivotlast.length);

    // Every status again: the mistake alone filters.
    await s.page.locator('select.status').focus();
    await s.page.keyboard.press('Home');
    assert.equal(await s.page.locator('select.status').inputValue(), '');
    assert.deepEqual(await rowfiles(s.page), mistakethenfile().filter((file) => pivotlast.includes(file)));
    assertClean(s);
    await s.close();
  });

  test('a mistake\'s links reach the entries of its files', async () => {
    const s = await open(browser, address, { width: 390, height: 800 });
    for (const kind of expected.summary.mistakes) {
      const links = s.page.locator(`table.mistakes tr[data-mistake="${kind.mistake}"] ul.links a`);
      assert.equal(await links.count(), kind.count, kind.mistake);
      for (let i = 0; i < kind.count; i += 1) {
        await links.nth(i).focus();
        await s.page.keyboard.press('Enter');
        const reached = await s.page.evaluate(() => {
          const entry = document.querySelector(location.hash);
          const box = entry.getBoundingClientRect();
          // Named by its own name where no learner's name is given.
          const file = entry.querySelector('p.file')?.textContent.replace(/^File: /, '') ??
            entry.querySelector('h3').textContent;
          return { file, mistakes: entry.dataset.mistakes.split(' '), inview: box.top >= -1 && box.top < innerHeight };
        });
        assert.ok(kind.files.includes(reached.file), `${kind.mistake}: ${reached.file}`);
        assert.ok(reached.mistakes.includes(kind.mistake), `${kind.mistake}: the entry names it`);
        assert.ok(reached.inview, `${kind.mistake}: ${reached.file}'s entry in view`);
      }
    }
    await s.close();
  });

  test('on paper nothing is cut: every file\'s name and verdict, and every line of its explanation', async () => {
    const s = await open(browser, address);
    const pdf = path.join(outDir(), 'report.pdf');
    await s.page.pdf({ path: pdf, format: 'A4', printBackground: true });
    const text = execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' });
    // Wrapped lines break where paper needs them: the words are compared without blanks.
    const bare = (words) => words.replace(/\s+/g, '');
    const printed = bare(text);
    for (const file of files) {
      assert.ok(printed.includes(bare(file)), `${file}: its name`);
    }
    const entries = await s.page.evaluate(() => [...document.querySelectorAll('section.entry')].map((entry) => ({
      id: entry.id,
      said: [...entry.querySelectorAll('p.status, p.message, p.note')].map((p) => p.textContent),
      lines: [...entry.querySelectorAll('pre .line')].map((line) => line.textContent),
    })));
    assert.equal(entries.length, files.length);
    for (const { id, said, lines } of entries) {
      for (const words of [...said, ...lines]) {
        assert.ok(printed.includes(bare(words)), `${id}: "${words}"`);
      }
    }
    await s.page.emulateMedia({ media: 'print' });
    await s.page.setViewportSize({ width: 794, height: 1123 });
    await s.page.screenshot({ path: path.join(outDir(), 'report-print.png'), fullPage: false });
    assertClean(s);
    await s.close();
  });
});
