// The view's page against style another hand adds: its policy allows its own
// style element by hash and nothing else, so a script's style element or
// style attribute does not apply while the page's own rules do; and its run's
// text is a region its fold's summary names.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fileUrl, foreignstyle, goldenRuns, launch, makePage, open } from './lib.mjs';

let browser;
let address;
before(async () => {
  browser = await launch();
  const { name, trace } = goldenRuns().find((run) => run.name === 'pivotlargest');
  address = fileUrl(makePage(`policy-${name}`, trace));
});
after(async () => {
  await browser?.close();
});

test('style added by script does not apply; the page\'s own does, in both colour schemes', async () => {
  // Each scheme's colours of the marks passed over by the left scan, from the swatch table in marks.h.
  for (const [colorScheme, colours] of [
    ['light', ['rgb(0, 0, 0)', 'rgb(212, 235, 249)']],
    ['dark', ['rgb(255, 255, 255)', 'rgb(31, 78, 110)']],
  ]) {
    const s = await open(browser, address, { colorScheme });
    const { before: was, after: now, refused } = await foreignstyle(s.page);
    assert.deepEqual(now, was, colorScheme);
    assert.deepEqual(refused, ['style-src-elem', 'style-src-attr', 'style-src-attr'], colorScheme);
    assert.equal(s.errors.length, 0, 'the page threw');
    const cell = s.page.locator('.legend .cell.leftpass');
    assert.deepEqual(await cell.evaluate((element) => [getComputedStyle(element).color,
      getComputedStyle(element).backgroundColor]), colours, colorScheme);
    await s.close();
  }
});

test('the run\'s text is a region named by its fold\'s summary', async () => {
  const s = await open(browser, `${address}#step=0`);
  await s.page.click('details.runtext > summary');
  const region = s.page.getByRole('region', { name: 'The run\'s whole text', exact: true });
  assert.equal(await region.getAttribute('id'), 'trace');
  await s.close();
});
