// Step mode for the quick sort page: shows the run one step at a time.
//
// The table the program writes is complete and readable without this script;
// every row of a step carries data-step="N" (0 the initial array, then for
// each split its prediction prompt, its passes and its result, and last the
// sorted array). This script only shows and hides those rows, marks the
// current one, keeps the step in the address (#step=N among other keys),
// records the reader's predictions and keeps the run's whole text folded
// until the last step. It knows nothing of the sort itself: the answers come
// from the rows' own attributes. A table opens at the address's step, else at
// its own data-open-step (the step where a checked trace departs), else at
// step 0.
//
// It also owns the address for any script of the page that keeps keys there
// (the web page's a=), through window.sorttracesteps.address:
//   read()           the keys and their values, percent-decoded, as a Map
//   write(changes)   a Map or object of key: value to set, or key: null to drop
//   listen(listener) listener(read()) on each change of the address
(function () {
  'use strict';

  let run = null; // the table being stepped and what the script knows of it
  let controls = null; // the control region, made once
  let listening = false;
  let setups = 0; // tables set up so far: tells the address's listener a new table already took its step

  // What keeps its own keys from the step keys: a field takes them all, and
  // a control that Space presses takes Space.
  const textentry = 'input, textarea, select, [contenteditable]:not([contenteditable="false"])';
  const pressable = 'a[href], button, summary, [role=button], [role=link]';

  function decoded(escapes) {
    try {
      return decodeURIComponent(escapes);
    } catch {
      return null;
    }
  }

  // Decodes percent-escapes. One that is no part of a UTF-8 character (a
  // cut sequence, a lone byte) stays as written, so that a mangled link
  // still opens.
  function decode(text) {
    return text.replace(/(?:%[0-9a-f]{2})+/gi, (escapes) => {
      let out = '';
      for (let at = 0; at < escapes.length;) {
        // A character takes one to four bytes: the longest run here that decodes.
        let bytes = Math.min(4, (escapes.length - at) / 3);
        while (bytes > 0 && decoded(escapes.slice(at, at + 3 * bytes)) === null) {
          bytes -= 1;
        }
        out += bytes > 0 ? decoded(escapes.slice(at, at + 3 * bytes)) : escapes.slice(at, at + 3);
        at += 3 * Math.max(bytes, 1);
      }
      return out;
    });
  }

  // Commas stay as they are: a run's values read as they are written.
  function encode(text) {
    return encodeURIComponent(text).replace(/%2C/g, ',');
  }

  // The address holds key=value pairs after #, joined by &: each pair as
  // written and its key and value decoded, a key without = having ''.
  function hashpairs(hash = location.hash) {
    return hash.replace(/^#/, '').split('&').filter((pair) => pair !== '').map((pair) => {
      const at = pair.indexOf('=');
      return at < 0 ? { text: pair, key: decode(pair), value: '' }
        : { text: pair, key: decode(pair.slice(0, at)), value: decode(pair.slice(at + 1)) };
    });
  }

  // Of a key given twice, the first counts; hash, by default the page's own
  // address, may also be a link's.
  function readaddress(hash = location.hash) {
    const fields = new Map();
    for (const { key, value } of hashpairs(hash)) {
      if (!fields.has(key)) {
        fields.set(key, value);
      }
    }
    return fields;
  }

  // Sets the keys named in changes (in place, or at the end for a new key)
  // and drops those set to null; the others keep their text as written.
  // Replaces the address, adding no history.
  function writeaddress(changes) {
    const wanted = new Map(changes instanceof Map ? changes : Object.entries(changes));
    const written = [];
    const seen = new Set();
    for (const pair of hashpairs()) {
      if (!wanted.has(pair.key)) {
        written.push(pair.text);
      } else if (!seen.has(pair.key)) {
        seen.add(pair.key);
        if (wanted.get(pair.key) !== null) {
          written.push(encode(pair.key) + '=' + encode(wanted.get(pair.key)));
        }
      }
    }
    for (const [key, value] of wanted) {
      if (!seen.has(key) && value !== null) {
        written.push(encode(key) + '=' + encode(value));
      }
    }
    const hash = '#' + written.join('&');
    if (hash !== location.hash) {
      history.replaceState(history.state, '', hash);
    }
  }

  const listeners = [];

  // The one hashchange listener of the page. The page's own listeners come
  // first, since one may draw a new table, which takes its step from the
  // address as it sets up; otherwise the table shown moves to the step.
  function onhash() {
    const before = setups;
    for (const listener of listeners) {
      listener(readaddress());
    }
    const step = readaddress().get('step');
    if (run && setups === before && step !== undefined) {
      if (run.sheet) {
        run.rows[clamp(step)].scrollIntoView({ block: 'nearest' }); // every row shown: a link just goes there
      } else {
        go(clamp(step));
      }
    }
  }

  function clamp(text) {
    const step = /^\s*-?\d+\s*$/.test(text || '') ? parseInt(text, 10) : 0;
    return Math.min(Math.max(step, 0), run.last);
  }

  function make(tag, attributes, text) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) {
      node.setAttribute(name, value);
    }
    if (text !== undefined) {
      node.textContent = text;
    }
    return node;
  }

  function makecontrols() {
    const region = make('section', { class: 'stepcontrols', 'aria-label': 'Step through the run' });
    const buttons = make('div', { class: 'stepbuttons' });
    const button = (name, label, keys) => {
      const b = make('button', { type: 'button', 'data-move': name, 'aria-keyshortcuts': keys }, label);
      buttons.append(b);
      return b;
    };
    button('start', 'Start', 'Home');
    button('back', '\u25c0 Back', 'ArrowLeft k PageUp');
    button('next', 'Next \u25b6', 'ArrowRight j PageDown Space');
    button('end', 'End', 'End');
    const all = make('button', { type: 'button', 'data-move': 'all', 'aria-pressed': 'false' }, 'show all');
    buttons.append(all);
    projector(buttons);
    region.append(buttons);
    region.append(make('p', { class: 'where' }));
    region.append(make('p', { class: 'tally' }));
    // The line on the keys, in the page's own words.
    const words = document.querySelector('template.stepwords');
    for (const node of words ? words.content.children : []) {
      region.append(node.cloneNode(true));
    }
    region.append(make('p', { class: 'spoken', 'aria-live': 'polite' }));
    region.addEventListener('click', (event) => {
      const b = event.target.closest('button[data-move]');
      if (!b || !run) {
        return;
      }
      const move = b.getAttribute('data-move');
      if (move === 'all') {
        setsheet(!run.sheet);
      } else {
        go({ start: 0, back: run.current - 1, next: run.current + 1, end: run.last }[move]);
      }
    });
    return region;
  }

  // The projector layout: the current step in large type, for the back of a
  // room. Its button and the key p, which a field keeps, toggle it.
  function projector(buttons) {
    const toggle = make('button', {
      type: 'button', 'aria-pressed': 'false', 'aria-keyshortcuts': 'p', title: 'large type for a room (key p)',
    }, 'projector');
    const flip = () => {
      toggle.setAttribute('aria-pressed', String(document.body.classList.toggle('projector')));
      if (run && !run.sheet) {
        run.rows[run.current].scrollIntoView({ block: 'nearest' });
      }
    };
    toggle.addEventListener('click', flip);
    document.addEventListener('keydown', (event) => {
      if (event.key === 'p' && !event.altKey && !event.ctrlKey && !event.metaKey && !event.defaultPrevented &&
        !(event.target instanceof Element && event.target.closest(textentry))) {
        flip();
      }
    });
    buttons.append(toggle);
  }

  // A link within the page to a step, "#step=7" for one, moves there
  // and keeps the address's other keys. Left to the browser it would drop
  // them, and do nothing at all when the address already names that step.
  function onclick(event) {
    const link = event.target instanceof Element ? event.target.closest('a[href^="#"]') : null;
    if (!link || !run || event.defaultPrevented || event.button !== 0 || event.altKey || event.ctrlKey ||
      event.metaKey || event.shiftKey) {
      return;
    }
    const step = readaddress(link.getAttribute('href')).get('step');
    if (step === undefined) {
      return;
    }
    event.preventDefault();
    if (run.sheet) {
      writeaddress({ step: String(clamp(step)) });
      run.rows[clamp(step)].scrollIntoView({ block: 'nearest' });
    } else {
      go(clamp(step));
    }
  }

  // A focused element of its own (with a tabindex) that scrolls its content,
  // such as the run's text, takes the keys that scroll it. The region that
  // holds the table being stepped (the web page's) leaves them to the steps.
  function scrollregion(focus) {
    const region = focus.closest('[tabindex]');
    if (!region || region.contains(run.table)) {
      return false;
    }
    const style = getComputedStyle(region);
    return /auto|scroll/.test(style.overflowX + ' ' + style.overflowY);
  }

  // The step keys, where the focus leaves them to the page. A key is taken
  // from the page (no scrolling) only when it moves the step: at the last
  // step, Space and Page Down scroll on.
  function onkey(event) {
    if (!run || run.sheet || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey ||
      event.isComposing || event.defaultPrevented) {
      return;
    }
    const moves = {
      ArrowRight: run.current + 1,
      j: run.current + 1,
      PageDown: run.current + 1,
      ' ': run.current + 1,
      ArrowLeft: run.current - 1,
      k: run.current - 1,
      PageUp: run.current - 1,
      Home: 0,
      End: run.last,
    };
    if (!Object.hasOwn(moves, event.key)) {
      return;
    }
    const focus = event.target instanceof Element ? event.target : null;
    if (focus && (focus.closest(textentry) || scrollregion(focus) ||
      (event.key === ' ' && focus.closest(pressable)))) {
      return;
    }
    if (Math.min(Math.max(moves[event.key], 0), run.last) !== run.current) {
      event.preventDefault();
      go(moves[event.key]);
    }
  }

  // The prompt a predict row shows in step mode: one button per position of
  // the split's range.
  function promptfor(step, row) {
    const first = Number(row.dataset.first);
    const last = Number(row.dataset.last);
    const box = make('div', { class: 'predictbox' });
    const id = 'predict-' + step;
    box.append(make('p', { id: id }, 'Where will the pivot ' + row.dataset.pivot + ' land? Choose its position:'));
    const group = make('div', { class: 'positions', role: 'group', 'aria-labelledby': id });
    for (let position = first; position <= last; ++position) {
      const b = make('button', { type: 'button', 'data-position': String(position), 'aria-pressed': 'false' },
        String(position));
      group.append(b);
    }
    box.append(group);
    box.append(make('p', { class: 'chosen' }));
    group.addEventListener('click', (event) => {
      const b = event.target.closest('button[data-position]');
      if (b && run && run.rows.includes(row)) {
        predict(step, row, Number(b.dataset.position));
      }
    });
    return box;
  }

  function predict(step, row, position) {
    if (step !== run.current || run.sheet) {
      return;
    }
    if (!run.predictions.has(step)) {
      const land = Number(row.dataset.land);
      run.predictions.set(step, position);
      const verdict = position === land
        ? ' Your prediction, ' + position + ', was right.'
        : ' Your prediction, ' + position + ', was not right: ' + row.dataset.why + '.';
      const result = run.results.get(step);
      const slot = result && result.querySelector('.verdict');
      if (slot) {
        slot.textContent = verdict;
      }
    }
    go(step + 1);
  }

  function showtally() {
    let placed = 0;
    let right = 0;
    for (const [step, position] of run.predictions) {
      const result = run.results.get(step);
      if (result && Number(result.dataset.step) <= run.reached) {
        placed += 1;
        right += position === Number(run.rows[step].dataset.land) ? 1 : 0;
      }
    }
    controls.querySelector('.tally').textContent = 'pivots placed: ' + right + ' right of ' + placed + ' predicted';
  }

  function sayof(row) {
    if (row.classList.contains('predict')) {
      const chosen = run.predictions.get(Number(row.dataset.step));
      return 'Where will the pivot ' + row.dataset.pivot + ' land? ' +
        (chosen === undefined ? 'Positions ' + row.dataset.first + ' to ' + row.dataset.last + '.'
          : 'You said ' + chosen + '.');
    }
    const header = row.querySelector('th');
    const say = row.querySelector('td.say');
    return (header ? header.textContent + ': ' : '') + (say ? say.textContent : '');
  }

  function markoutline(row) {
    const parts = row ? (row.dataset.outline || '').split(/\s+/).filter(Boolean) : [];
    for (const item of document.querySelectorAll('ol.outline li[data-part]')) {
      const now = parts.includes(item.dataset.part);
      item.classList.toggle('now', now);
      if (now) {
        item.setAttribute('aria-current', 'step');
      } else {
        item.removeAttribute('aria-current');
      }
    }
  }

  function setcurrent(step, on) {
    for (const row of run.groups[step]) {
      if (row.classList.contains('step')) {
        row.classList.toggle('current', on);
        if (on) {
          row.setAttribute('aria-current', 'step');
        } else {
          row.removeAttribute('aria-current');
        }
      }
    }
  }

  function showrows(from, to, shown) {
    for (let step = from; step <= to; ++step) {
      for (const row of run.groups[step] || []) {
        row.classList.toggle('ahead', !shown);
      }
    }
  }

  // Moves to a step; scroll false leaves the page where it is (opening at the
  // start, the title and introduction come first).
  function go(target, scroll) {
    const step = Math.min(Math.max(target, 0), run.last);
    if (run.sheet) {
      return;
    }
    const before = run.current;
    if (step > before) {
      showrows(before + 1, step, true);
    } else if (step < before) {
      showrows(step + 1, before, false);
    }
    setcurrent(before, false);
    setcurrent(step, true);
    run.current = step;
    reach(step);
    const row = run.rows[step];
    markoutline(row);
    writeaddress({ step: String(step) });
    controls.querySelector('.where').textContent = 'step ' + step + ' of ' + run.last;
    controls.querySelector('[data-move="start"]').disabled = step === 0;
    controls.querySelector('[data-move="back"]').disabled = step === 0;
    controls.querySelector('[data-move="next"]').disabled = step === run.last;
    controls.querySelector('[data-move="end"]').disabled = step === run.last;
    showtally();
    controls.querySelector('.spoken').textContent = sayof(row);
    const group = run.groups[step];
    if (scroll !== false) {
      group[0].scrollIntoView({ block: 'nearest' });
      group[group.length - 1].scrollIntoView({ block: 'nearest' });
    }
    for (const at of run.prompts) {
      if (at >= Math.min(before, step) && at <= Math.max(before, step)) {
        promptstate(at);
      }
    }
    keepfocus();
  }

  // Marks the steps up to step as seen. The run's whole text holds every
  // answer: it opens when the last step is first seen (or every row shown),
  // and from then on stays as the learner leaves it.
  function reach(step) {
    if (step === run.last && run.reached < run.last && run.text) {
      run.text.open = true;
    }
    run.reached = Math.max(run.reached, step);
  }

  // A button that a move disables would drop the focus to the page: hand it
  // to the step button that still works.
  function keepfocus() {
    const focused = document.activeElement;
    if (focused && focused.disabled) {
      const next = controls.querySelector('[data-move="next"]');
      (next.disabled ? controls.querySelector('[data-move="back"]') : next).focus();
    }
  }

  // A prompt takes an answer while it is the current step, has none yet and
  // its result has not been shown.
  function promptstate(step) {
    const row = run.rows[step];
    const result = run.results.get(step);
    const chosen = run.predictions.get(step);
    const open = chosen === undefined && step === run.current &&
      !(result && Number(result.dataset.step) <= run.reached);
    for (const b of row.querySelectorAll('button[data-position]')) {
      b.disabled = !open;
      b.setAttribute('aria-pressed', String(Number(b.dataset.position) === chosen));
    }
    row.querySelector('.chosen').textContent = chosen !== undefined ? 'Your prediction: position ' + chosen + '.'
      : open ? '' : 'No prediction made.';
  }

  // Leaves sheet mode or enters it; leaving, moves to target (by default the
  // current step), scrolling to it when scroll says so (by default when the
  // target is not the first step).
  function setsheet(sheet, target, scroll) {
    run.sheet = sheet;
    run.table.classList.toggle('stepping', !sheet);
    controls.classList.toggle('sheet', sheet);
    controls.querySelector('[data-move="all"]').setAttribute('aria-pressed', String(sheet));
    for (const b of controls.querySelectorAll('.stepbuttons [data-move]:not([data-move="all"])')) {
      b.disabled = sheet;
    }
    if (sheet) {
      setcurrent(run.current, false);
      markoutline(null);
      reach(run.last);
      showtally();
      controls.querySelector('.where').textContent = 'every step shown';
      controls.querySelector('.spoken').textContent = 'Every step is shown.';
    } else {
      go(target === undefined ? run.current : target, scroll === undefined ? target !== 0 : scroll);
    }
    keepfocus();
  }

  function setup(table) {
    if (!(table instanceof HTMLTableElement)) {
      return;
    }
    if (!controls) {
      controls = document.querySelector('section.stepcontrols') || makecontrols();
    }
    if (!controls.isConnected) {
      (table.closest('.lesson') || table.closest('.tablebox') || table).before(controls);
    }
    document.body.classList.add('stepmode'); // room at the foot for the controls
    if (!listening) {
      document.addEventListener('keydown', onkey);
      document.addEventListener('click', onclick);
      listening = true;
    }
    if (run && run.table !== table) {
      run.table.classList.remove('stepping');
    }
    // A row the page links to carries the address of its step as its id,
    // for a page without scripts. Here the step mode follows the address
    // itself, and the browser would scroll to the row whenever the address
    // names that step, even as the page opens.
    for (const row of table.querySelectorAll('tr[id^="step="]')) {
      row.removeAttribute('id');
    }
    const groups = [];
    const rows = [];
    for (const row of table.querySelectorAll('tr[data-step]')) {
      const step = Number(row.dataset.step);
      (groups[step] = groups[step] || []).push(row);
      row.classList.remove('current', 'ahead');
      row.removeAttribute('aria-current');
      if (row.classList.contains('step') && !rows[step]) {
        rows[step] = row;
      }
    }
    if (rows.length === 0) {
      return;
    }
    setups += 1;
    run = {
      table: table,
      groups: groups,
      rows: rows,
      last: rows.length - 1,
      results: new Map(),
      prompts: [],
      predictions: new Map(),
      current: rows.length - 1,
      reached: 0,
      sheet: false,
      text: document.querySelector('details.runtext'), // the run's whole text, written open
    };
    fold(run.text);
    // A step the page opens at on its own leaves the page at its top, where
    // whatever stands before the table (an explanation) comes first.
    const asked = readaddress().get('step');
    const target = clamp(asked !== undefined ? asked : table.dataset.openStep);
    let prompt = null;
    for (const [step, row] of rows.entries()) {
      if (row.classList.contains('predict')) {
        prompt = step;
        run.prompts.push(step);
        const old = row.querySelector('.predictbox');
        if (old) {
          old.remove();
        }
        row.querySelector('td').append(promptfor(step, row));
      } else if (row.classList.contains('result') && prompt !== null) {
        run.results.set(prompt, row);
        const slot = row.querySelector('.verdict');
        if (slot) {
          slot.textContent = '';
        }
        prompt = null;
      }
    }
    setsheet(false, target, asked !== undefined && target !== 0);
    for (const at of run.prompts) {
      promptstate(at);
    }
  }

  // Folds the run's whole text while the steps lead up to its answers. Print
  // shows it whole: by the stylesheet, and where that cannot open a fold, by
  // opening it for the printing.
  function fold(text) {
    if (text) {
      text.open = false;
    }
  }

  let unfolded = null; // the text opened for printing
  window.addEventListener('beforeprint', () => {
    if (run && run.text && !run.text.open) {
      unfolded = run.text;
      unfolded.open = true;
    }
  });
  window.addEventListener('afterprint', () => {
    fold(unfolded);
    unfolded = null;
  });

  window.addEventListener('hashchange', onhash);
  window.sorttracesteps = {
    setup: setup,
    address: { read: readaddress, write: writeaddress, listen: (listener) => { listeners.push(listener); } },
  };
  const table = document.querySelector('table.run');
  if (table) {
    setup(table);
  }
})();
