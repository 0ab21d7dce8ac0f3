// Shared helpers for the browser tests: launching Debian's chromium through
// playwright-core with no network, making pages with the built programs, and
// the checks every page must pass. Nothing here downloads a browser.
//
// Exports:
//   buildDir()                 the build folder, from SORTTRACE_BUILD (default: build)
//   goldenRuns()               [{ name, trace }] for the runs listed in tests/golden/runs.txt
//   makePage(name, trace)      runs BUILD/sorttrace-view on the trace file, writes
//                              BUILD/browser/NAME.html and returns its path
//   outDir()                   BUILD/browser, made if missing (pages, screenshots)
//   launch()                   a headless chromium (CHROMIUM or /usr/bin/chromium)
//   goldenpages()              for a test file: hooks that launch chromium before its tests
//                              and make the golden runs' pages, and close it after them;
//                              returns { browser, pages: { NAME: file URL } }, filled in then
//   open(browser, url, opts)   a new context and page at url; opts: width, height,
//                              colorScheme ('light' | 'dark'), javaScriptEnabled,
//                              media ('screen' | 'print'). Every request other than
//                              url's own document is aborted and counted. Returns
//                              { context, page, requests, console, errors, close() }
//   assertClean(session)       no request made, no policy refusal, no page error
//   axeViolations(page, skip)  runs axe-core with all its rules but those in skip
//                              (none by default, so the AAA 7:1 contrast too), injected
//                              through evaluate (never a script tag); returns the
//                              violations as short strings (rule: targets), [] if none
//   horizontalOverflow(page)   how many px the page scrolls sideways (0 when it fits)
//   stillscroll(page, selector)  { left, top, bottom } of the element at selector (the
//                              page when null) once it stands still: a scroll may glide
//   foreignstyle(page)         adds style by script as another hand might: a <style>
//                              element, a style attribute set and one parsed from HTML;
//                              returns { before, after, refused }: the colours each aims
//                              at before and after, and the directives the page's
//                              policy reported broken, in order
//   stepkeys                   the keys that step, as KeyboardEvent.key names
//   keysin(page, selector)     presses each step key with the focus in the scrolling
//                              element at selector, its scroll set to 40 across and 100
//                              down first; returns [key, what it did there, whether the
//                              address changed, whether the page took the key from it]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const require = createRequire(import.meta.url);

export function buildDir() {
  return path.resolve(root, process.env.SORTTRACE_BUILD || 'build');
}

export function outDir() {
  const out = path.join(buildDir(), 'browser');
  mkdirSync(out, { recursive: true });
  return out;
}

export function goldenRuns() {
  const golden = path.join(root, 'tests', 'golden');
  return readFileSync(path.join(golden, 'runs.txt'), 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split(' ')[0])
    .map((name) => ({ name, trace: path.join(golden, name + '.txt') }));
}

// The splits in the order the quick sort takes them, each with the ranges
// waiting as it begins (the top first), its depth and the deepest so far,
// from an explicit stack that knows only the trace's text: a split's left
// part goes on top of its right part. After each split but the last, the
// question on the range split next, where two ranges or more could be
// chosen: the ranges waiting as the next split begins and the split's parts
// of one element, by first position, the answer the next split's range,
// and the choices a mistake gives (a part of one element; the right part
// while the left part is split next). Then the depth and the split count.
export function recursionmodel(trace) {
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
    const ranges = stack.filter((r) => r.last - r.first >= 1).reverse();
    const waiting = ranges.map((r) => `${r.first}..${r.last}`);
    stack.pop();
    const at = landings[splits.length];
    const pivot = pivots[splits.length];
    splits.push({ range: `${top.first}..${top.last}`, first: top.first, last: top.last, ranges, waiting,
      depth: `depth ${top.depth}, the deepest so far ${deepest}`, at, pivot });
    stack.push({ first: at + 1, last: top.last, depth: top.depth + 1 });
    stack.push({ first: top.first, last: at - 1, depth: top.depth + 1 });
  }
  for (const [index, split] of splits.entries()) {
    const next = splits[index + 1];
    if (!next) {
      continue;
    }
    const offered = next.ranges.map((r) => ({ first: r.first, last: r.last }));
    const ones = [];
    if (split.at - 1 === split.first) {
      ones.push(`${split.first}..${split.first}`);
      offered.push({ first: split.first, last: split.first });
    }
    if (split.at + 1 === split.last) {
      ones.push(`${split.last}..${split.last}`);
      offered.push({ first: split.last, last: split.last });
    }
    if (offered.length < 2) {
      continue;
    }
    offered.sort((a, b) => a.first - b.first);
    const choices = offered.map((r) => `${r.first}..${r.last}`);
    const leftnext = next.first === split.first && next.last === split.at - 1;
    const right = `${split.at + 1}..${split.last}`;
    split.next = { choices, answer: next.range, ones, rightfirst: leftnext && choices.includes(right) ? right : null };
  }
  return { splits, depth: deepest, count: splits.length };
}

export function makePage(name, trace) {
  const html = execFileSync(path.join(buildDir(), 'sorttrace-view'), [trace], { maxBuffer: 1 << 24 });
  const file = path.join(outDir(), name + '.html');
  writeFileSync(file, html);
  return file;
}

export function fileUrl(file) {
  return pathToFileURL(file).href;
}

export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-background-networking', '--no-first-run', '--disable-extensions'],
  });
}

export function goldenpages() {
  const golden = { browser: null, pages: {} };
  before(async () => {
    golden.browser = await launch();
    for (const { name, trace } of goldenRuns()) {
      golden.pages[name] = fileUrl(makePage(name, trace));
    }
  });
  after(async () => {
    await golden.browser?.close();
  });
  return golden;
}

export async function open(browser, url, opts = {}) {
  const context = await browser.newContext({
    viewport: { width: opts.width || 1280, height: opts.height || 800 },
    colorScheme: opts.colorScheme || 'light',
    javaScriptEnabled: opts.javaScriptEnabled !== false,
    offline: true,
    reducedMotion: 'reduce',
  });
  const document = url.split('#')[0];
  const session = { context, requests: [], console: [], errors: [] };
  await context.route('**/*', (route) => {
    if (route.request().url().split('#')[0] === document && route.request().isNavigationRequest()) {
      return route.continue();
    }
    session.requests.push(route.request().url());
    return route.abort();
  });
  const page = await context.newPage();
  page.on('request', (request) => {
    if (request.url().split('#')[0] !== document) {
      session.requests.push(request.url());
    }
  });
  page.on('console', (message) => session.console.push(message.text()));
  page.on('pageerror', (error) => session.errors.push(error.message));
  if (opts.media) {
    await page.emulateMedia({ media: opts.media });
  }
  await page.goto(url);
  session.page = page;
  session.close = () => context.close();
  return session;
}

export function assertClean(session) {
  assert.deepEqual([...new Set(session.requests)], [], 'the page asked for something from outside');
  // Chromium's words for a refusal have changed over time.
  assert.deepEqual(session.console.filter((text) => /Refused to|Content Security Policy/.test(text)), [],
    'the page broke its own policy');
  assert.deepEqual(session.errors, [], 'the page threw');
}

// Every rule axe-core has, those it leaves off by default (the enhanced
// contrast of 7:1 among them) included; a caller may name rules to skip.

const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

export async function axeViolations(page, skip = []) {
  const injected = await page.evaluate(() => typeof window.axe === 'object');
  if (!injected) {
    await page.evaluate(axeSource);
  }
  return page.evaluate(async (skip) => {
    const rules = window.axe.getRules().map((rule) => rule.ruleId).filter((rule) => !skip.includes(rule));
    const result = await window.axe.run(document, { runOnly: { type: 'rule', values: rules } });
    return result.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).slice(0, 5).join(', '));
  }, skip);
}

export async function horizontalOverflow(page) {
  return page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
}

export const stepkeys = ['ArrowRight', 'j', 'PageDown', ' ', 'ArrowLeft', 'k', 'PageUp', 'Home', 'End'];

export async function stillscroll(page, selector = null) {
  await page.evaluate(() => {
    window.lastscroll = null;
  });
  const handle = await page.waitForFunction((selector) => {
    const element = selector === null ? document.scrollingElement : document.querySelector(selector);
    const now = [element.scrollLeft, element.scrollTop];
    const still = window.lastscroll !== null && now.join() === window.lastscroll.join();
    window.lastscroll = now;
    return still && { left: now[0], top: now[1], bottom: element.scrollHeight - element.clientHeight };
  }, selector, { polling: 100 });
  return handle.jsonValue();
}

export async function keysin(page, selector) {
  await page.evaluate(() => {
    // The page's own listener is on document; this one runs after it.
    window.addEventListener('keydown', (event) => {
      window.keytaken = event.defaultPrevented;
    });
  });
  const done = [];
  for (const key of stepkeys) {
    const address = await page.evaluate((selector) => {
      const element = document.querySelector(selector);
      element.scrollTo(40, 100);
      element.focus();
      return location.hash;
    }, selector);
    await page.keyboard.press(key);
    const taken = await page.evaluate(() => window.keytaken);
    const scroll = await stillscroll(page, selector);
    const did = scroll.left > 40 ? 'right' : scroll.left < 40 ? 'left'
      : scroll.top === 0 ? 'to the top' : scroll.top >= scroll.bottom - 1 ? 'to the bottom'
        : scroll.top > 100 ? 'down' : scroll.top < 100 ? 'up' : 'nothing';
    done.push([key, did, address !== (await page.evaluate(() => location.hash)), taken]);
  }
  return done;
}

export async function foreignstyle(page) {
  return page.evaluate(async () => {
    const refused = [];
    let allrefused;
    const reported = new Promise((resolve) => {
      allrefused = resolve;
    });
    document.addEventListener('securitypolicyviolation', (event) => {
      refused.push(event.effectiveDirective);
      if (refused.length === 3) {
        allrefused();
      }
    });
    const heading = document.querySelector('h1');
    const holder = document.createElement('div');
    document.body.append(holder);
    const colours = () => ({
      page: getComputedStyle(document.body).backgroundColor,
      heading: getComputedStyle(heading).color,
      parsed: getComputedStyle(holder.querySelector('p') ?? holder).color,
    });
    const before = colours();
    const style = document.createElement('style');
    style.textContent = 'body { background-color: rgb(1, 2, 3) !important; }';
    document.head.append(style);
    heading.setAttribute('style', 'color: rgb(4, 5, 6) !important');
    holder.innerHTML = '<p style="color: rgb(7, 8, 9) !important">parsed</p>';
    // The policy's reports come as tasks of their own; a page that refuses
    // less makes fewer, and is not waited for long.
    await Promise.race([reported, new Promise((resolve) => setTimeout(resolve, 3000))]);
    const after = colours();
    style.remove();
    heading.removeAttribute('style');
    holder.remove();
    return { before, after, refused };
  });
}
