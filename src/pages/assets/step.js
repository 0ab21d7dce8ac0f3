// Step mode for the quick sort page: shows the run one step at a time.
//
// The table the program writes is complete and readable without this script;
// every row of a step carries data-step="N" (0 the initial array, then for
// each split its prediction prompt, its passes and its result, and last the
// sorted array). This script only shows and hides those rows, marks the
// current one, keeps the step in the address (#step=N among other keys),
// records the reader's predictions and keeps the run's whole text folded
// until the last step. A pass can be walked one comparison at a time, from
// the list of its comparisons the row holds; and in exercise mode (mode=exercise
// in the address) the reader answers, before each pass is shown, where its
// scans stop and whether it exchanges, graded from the answer key the row
// holds. It knows nothing of the sort itself: every answer and every word on
// one comes from the rows' own attributes and templates. A table opens at the address's step, else at
// its own data-open-step (the step where a checked trace departs), else at
// step 0.
//
// It also owns the address for any script of the page that keeps keys there
// (the web page's a=), through window.sorttracesteps.address:
//   read()           the keys and their values, percent-decoded, as a Map not to
//                    be changed; for an address longer than limit, an empty Map
//                    whose refused is true
//   write(changes)   a Map or object of key: value to set, or key: null to drop;
//                    keys the page does not know are dropped
//   listen(listener) listener(read()) on each change of the address
//   keep(...keys)    keys this other script keeps, which a write keeps too
//   limit            the most characters after # that an address is read with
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

  // The byte a percent-escape at text[at] stands for, or -1 where none stands.
  function escapedbyte(text, at) {
    if (text.charCodeAt(at) !== 0x25 || at + 2 >= text.length) {
      return -1;
    }
    const digits = text.slice(at + 1, at + 3);
    return /^[0-9a-f]{2}$/i.test(digits) ? parseInt(digits, 16) : -1;
  }

  // The character that the UTF-8 bytes escaped at text[at] make, as
  // [character, escapes taken], or null when they make none: a cut
  // sequence, a lone continuation byte, an overlong form, a surrogate or a
  // code point beyond Unicode.
  function escapedcharacter(text, at) {
    const lead = escapedbyte(text, at);
    const length = lead < 0 ? 0 : lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length === 0) {
      return null;
    }
    // The second byte's range rules out the overlong forms, the surrogates and what lies beyond U+10FFFF.
    const low = lead === 0xE0 ? 0xA0 : lead === 0xF0 ? 0x90 : 0x80;
    const high = lead === 0xED ? 0x9F : lead === 0xF4 ? 0x8F : 0xBF;
    let code = length === 1 ? lead : lead & (0xFF >> (length + 1));
    for (let next = 1; next < length; ++next) {
      const byte = escapedbyte(text, at + 3 * next);
      if (byte < (next === 1 ? low : 0x80) || byte > (next === 1 ? high : 0xBF)) {
        return null;
      }
      code = (code << 6) | (byte & 0x3F);
    }
    return [String.fromCodePoint(code), length];
  }

  // Decodes percent-escapes in one pass. One that is no part of a UTF-8
  // character (a cut sequence, a lone byte) stays as written, so that a
  // mangled link still opens; nothing throws, and each escape is looked at
  // a bounded number of times.
  function decode(text) {
    let out = '';
    for (let at = 0; at < text.length;) {
      if (escapedbyte(text, at) < 0) {
        const next = text.indexOf('%', at + 1);
        const end = next < 0 ? text.length : next;
        out += text.slice(at, end);
        at = end;
        continue;
      }
      const character = escapedcharacter(text, at);
      out += character ? character[0] : text.slice(at, at + 3);
      at += character ? 3 * character[1] : 3;
    }
    return out;
  }

  // Commas stay as they are: a run's values read as they are written.
  function encode(text) {
    return encodeURIComponent(text).replace(/%2C/g, ',');
  }

  // The longest address read, after its #: a longer one is refused whole, as
  // if it held no key, so that no address costs more than a frame to open.
  const addresslimit = 65536;

  // The address as read: its key=value pairs after #, joined by &, each as
  // written and with its key and value decoded (a key without = has ''),
  // and its fields, the keys and their values (of a key given twice, the
  // first counts). The fields of a refused address are an empty Map whose
  // refused is true.
  function parseaddress(hash) {
    const text = hash.startsWith('#') ? hash.slice(1) : hash;
    if (text.length > addresslimit) {
      return { pairs: [], fields: Object.assign(new Map(), { refused: true }), hash };
    }
    const pairs = text.split('&').filter((pair) => pair !== '').map((pair) => {
      const at = pair.indexOf('=');
      return at < 0 ? { text: pair, key: decode(pair), value: '' }
        : { text: pair, key: decode(pair.slice(0, at)), value: decode(pair.slice(at + 1)) };
    });
    const fields = new Map();
    for (const { key, value } of pairs) {
      if (!fields.has(key)) {
        fields.set(key, value);
      }
    }
    return { pairs, fields, hash };
  }

  // The page's address, read as it opens, at each hashchange and as a table
  // is set up, and set by each write: a step reads none of it.
  let address = parseaddress(location.hash);

  // The keys the page knows: the step script's own, those another script
  // of the page keeps (the web page's a=), and any key written. Others are
  // dropped from the address as it is written.
  const known = new Set(['step', 'mode', 'pace']);

  // The fields of the page's address, not to be changed; hash, a link's
  // address, is read anew.
  function readaddress(hash) {
    return hash === undefined ? address.fields : parseaddress(hash).fields;
  }

  // Sets the keys named in changes (in place, or at the end for a new key)
  // and drops those set to null; the other keys the page knows keep their
  // text as written, and the rest, with any key given again, are dropped.
  // Replaces the address, adding no history.
  function writeaddress(changes) {
    const wanted = new Map(changes instanceof Map ? changes : Object.entries(changes));
    const pair = (key, value) => ({ text: encode(key) + '=' + encode(value), key, value });
    const written = [];
    const seen = new Set();
    for (const old of address.pairs) {
      if (seen.has(old.key) || !(known.has(old.key) || wanted.has(old.key))) {
        continue;
      }
      seen.add(old.key);
      if (!wanted.has(old.key)) {
        written.push(old);
      } else if (wanted.get(old.key) !== null) {
        written.push(pair(old.key, wanted.get(old.key)));
      }
    }
    for (const [key, value] of wanted) {
      known.add(key);
      if (!seen.has(key) && value !== null) {
        written.push(pair(key, value));
      }
    }
    const hash = '#' + written.map((one) => one.text).join('&');
    const fields = new Map();
    for (const { key, value } of written) {
      fields.set(key, value);
    }
    const before = address.hash;
    address = { pairs: written, fields, hash };
    if (hash !== before) {
      history.replaceState(history.state, '', hash);
    }
  }

  const listeners = [];

  // The one hashchange listener of the page. The page's own listeners come
  // first, since one may draw a new table, which takes its step from the
  // address as it sets up; otherwise the table shown moves to the step.
  function onhash() {
    address = parseaddress(location.hash);
    const before = setups;
    for (const listener of listeners) {
      listener(readaddress());
    }
    const step = readaddress().get('step');
    const exercise = readaddress().get('mode') === 'exercise';
    if (run && setups === before && exercise !== run.exercise) {
      setexercise(exercise, false);
    }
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
    buttons.append(make('button', { type: 'button', 'data-move': 'substeps', 'aria-pressed': 'false' },
      'comparisons'));
    buttons.append(make('button', { type: 'button', 'data-move': 'exercise', 'aria-pressed': 'false' },
      'exercise'));
    projector(buttons);
    player(buttons);
    region.append(buttons);
    region.append(make('p', { class: 'where' }));
    region.append(make('p', { class: 'tally' }));
    region.append(make('p', { class: 'score' }));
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
      } else if (move === 'substeps') {
        setsubsteps(!run.allsubsteps);
      } else if (move === 'exercise') {
        setexercise(!run.exercise, true);
      } else if (move === 'next') {
        forward();
      } else if (move === 'back') {
        backward();
      } else if (move === 'start' || move === 'end') {
        go(move === 'start' ? 0 : run.last);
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

  // Play steps on by itself at the pace chosen (kept in the address as
  // pace=SECONDS), and pauses at a question or prediction still open, at the
  // end, and at any key or click elsewhere. Key a plays and pauses.
  const paces = ['0.5', '1', '1.5', '2', '3'];
  let timer = null;

  function player(buttons) {
    const toggle = make('button', {
      type: 'button', 'data-move': 'play', 'aria-pressed': 'false', 'aria-keyshortcuts': 'a',
      title: 'step on by itself (key a)',
    }, 'play');
    const pace = make('select', { 'aria-label': 'pace, seconds a step', class: 'pace' });
    for (const seconds of paces) {
      pace.append(make('option', { value: seconds }, seconds + ' s'));
    }
    pace.value = '1.5';
    toggle.addEventListener('click', () => (timer === null ? play() : pause()));
    pace.addEventListener('change', () => writeaddress({ pace: pace.value }));
    // Any other key or click takes the steps back from Play.
    document.addEventListener('keydown', (event) => {
      if (event.key === 'a' && !event.altKey && !event.ctrlKey && !event.metaKey && !event.defaultPrevented &&
        !(event.target instanceof Element && event.target.closest(textentry))) {
        event.preventDefault();
        toggle.click();
      } else if (timer !== null) {
        pause();
      }
    }, true);
    document.addEventListener('pointerdown', (event) => {
      if (timer !== null && !(event.target instanceof Element && event.target.closest('[data-move="play"], select.pace'))) {
        pause();
      }
    }, true);
    buttons.append(toggle, pace);
  }

  function pacems() {
    const asked = readaddress().get('pace');
    const select = controls.querySelector('select.pace');
    if (asked !== undefined && paces.includes(asked)) {
      select.value = asked;
    }
    return Number(select.value) * 1000;
  }

  // Whether Play stops at the current step: a prediction still open, a
  // question of the exercise, or the end.
  function waits() {
    const row = run.rows[run.current];
    const prompt = row.classList.contains('predict') && !run.predictions.has(run.current) &&
      !(run.results.get(run.current) && Number(run.results.get(run.current).dataset.step) <= run.reached);
    return prompt || (run.exercise && asking(run.current)) || !canforward();
  }

  // Play waits while the current step asks something: it starts once that
  // is answered (or passed by with Next).
  function play() {
    if (!run || run.sheet) {
      return;
    }
    if (waits()) {
      controls.querySelector('.spoken').textContent = canforward() ? 'Play waits for your answer.' : 'This is the end.';
      return;
    }
    controls.querySelector('[data-move="play"]').setAttribute('aria-pressed', 'true');
    controls.querySelector('.spoken').textContent = 'Playing.';
    const tick = () => {
      forward();
      if (waits()) {
        pause();
      } else {
        timer = setTimeout(tick, pacems());
      }
    };
    timer = setTimeout(tick, pacems());
  }

  function pause() {
    if (timer !== null) {
      clearTimeout(timer);
      timer = null;
    }
    const toggle = controls && controls.querySelector('[data-move="play"]');
    if (toggle && toggle.getAttribute('aria-pressed') === 'true') {
      toggle.setAttribute('aria-pressed', 'false');
    }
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
    const focus = event.target instanceof Element ? event.target : null;
    const own = focus && (focus.closest(textentry) || scrollregion(focus));
    // A digit answers the open question or prompt: it goes to the field there.
    if (/^[0-9]$/.test(event.key)) {
      const field = own ? null : openfield();
      if (field) {
        field.focus();
      }
      return;
    }
    const moves = {
      ArrowRight: 1, j: 1, PageDown: 1, ' ': 1,
      ArrowLeft: -1, k: -1, PageUp: -1,
      Home: 'start', End: 'end',
    };
    if (!Object.hasOwn(moves, event.key)) {
      return;
    }
    if (own || (event.key === ' ' && focus && focus.closest(pressable))) {
      return;
    }
    const move = moves[event.key];
    if (move === 1 ? canforward() : move === -1 ? canback() : run.current !== (move === 'start' ? 0 : run.last)) {
      event.preventDefault();
      if (move === 1) {
        forward();
      } else if (move === -1) {
        backward();
      } else if (move === 'start' || move === 'end') {
        go(move === 'start' ? 0 : run.last);
      }
    }
  }

  // The field that takes a typed answer now: the exercise's question or the
  // prediction prompt of the current step, when one is open.
  function openfield() {
    const row = run.rows[run.current];
    const field = row && row.querySelector('.quiz input:not(:disabled), .predictbox input:not(:disabled)');
    return field && field.checkVisibility() ? field : null;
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
    const typed = make('form', { class: 'typed' });
    const field = make('input', {
      type: 'text', inputmode: 'numeric', autocomplete: 'off', size: '3', 'aria-labelledby': id + ' ' + id + '-type',
    });
    typed.append(make('label', { id: id + '-type' }, 'or type it:'), field,
      make('button', { type: 'submit' }, 'Enter'));
    box.append(typed);
    box.append(make('p', { class: 'chosen' }));
    typed.addEventListener('submit', (event) => {
      event.preventDefault();
      const position = Number(field.value.trim());
      if (/^\s*\d+\s*$/.test(field.value) && position >= first && position <= last && run.rows.includes(row)) {
        field.value = '';
        predict(step, row, position);
      } else {
        row.querySelector('.chosen').textContent = 'Type a position from ' + first + ' to ' + last + '.';
      }
    });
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
    controls.querySelector('.tally').textContent = 'pivot landings predicted: ' + right + ' of ' + placed + ' right';
    let asked = 0;
    let first = 0;
    for (const record of run.answers.values()) {
      for (const answer of Object.values(record.questions)) {
        asked += answer.tries.length > 0 ? 1 : 0;
        first += answer.tries.length > 0 && answer.tries[0] === answer.key ? 1 : 0;
      }
    }
    controls.querySelector('.score').textContent = run.exercise
      ? 'your answers: ' + first + ' of ' + asked + ' right at the first try' : '';
  }

  function sayof(row) {
    if (row.classList.contains('predict')) {
      const chosen = run.predictions.get(Number(row.dataset.step));
      return 'Where will the pivot ' + row.dataset.pivot + ' land? ' +
        (chosen === undefined ? 'Positions ' + row.dataset.first + ' to ' + row.dataset.last + '.'
          : 'You said ' + chosen + '.');
    }
    const header = row.querySelector('th');
    const say = row.querySelector('td.say .sentence');
    return (header ? header.textContent + ': ' : '') + (say ? say.textContent : '');
  }

  // Lights the outline's parts the row comes from, or those given.
  function markoutline(row, given) {
    const parts = (given !== undefined ? given : row ? row.dataset.outline || '' : '').split(/\s+/).filter(Boolean);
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
  // start, the title and introduction come first). A pass reached by Next
  // from the step before it, when it is open, starts at its first comparison;
  // reached any other way it shows whole. In exercise mode a pass not yet
  // answered asks its questions, and passes jumped over are skipped.
  function go(target, scroll, onward) {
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
    if (run.exercise) {
      // Passes left behind forward, the one left too, count as skipped.
      for (let at = before; at < step; ++at) {
        if (asking(at)) {
          skip(at);
          showquiz(at);
        }
      }
    }
    reach(step);
    walk(null);
    const row = run.rows[step];
    if (!(run.exercise && asking(step)) && row.classList.contains('pass') && isopen(row)) {
      walk(row, onward ? 0 : substepsof(row).length - 1);
    }
    writeaddress({ step: String(step) });
    controls.querySelector('.where').textContent = 'step ' + step + ' of ' + run.last;
    showquiz(step);
    showtally();
    showsummary();
    updatebuttons();
    const question = run.exercise && asking(step) ? row.querySelector('.quiz .question') : null;
    if (question) {
      controls.querySelector('.spoken').textContent = question.textContent;
    }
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

  function updatebuttons() {
    controls.querySelector('[data-move="start"]').disabled = run.current === 0 && run.sub <= 0;
    controls.querySelector('[data-move="back"]').disabled = !canback();
    controls.querySelector('[data-move="next"]').disabled = !canforward();
    controls.querySelector('[data-move="end"]').disabled = run.current === run.last;
  }

  function canforward() {
    return run.current < run.last || (run.walking !== null && run.sub < substepsof(run.walking).length - 1);
  }

  function canback() {
    return run.current > 0 || (run.walking !== null && run.sub > 0);
  }

  function forward() {
    if (run.walking !== null && run.sub < substepsof(run.walking).length - 1) {
      walk(run.walking, run.sub + 1);
    } else if (run.exercise && asking(run.current)) {
      skip(run.current);
      finishpass(run.current);
    } else if (run.current < run.last) {
      go(run.current + 1, undefined, true);
    }
  }

  function backward() {
    if (run.walking !== null && run.sub > 0) {
      walk(run.walking, run.sub - 1);
    } else if (run.current > 0) {
      go(run.current - 1);
    }
  }

  // A pass's comparisons, walked one at a time.
  function substepsof(row) {
    return [...row.querySelectorAll('details.substeps li')];
  }

  function isopen(row) {
    const details = row.querySelector('details.substeps');
    return Boolean(details && (run.allsubsteps || details.open));
  }

  // Shows the comparison at index of the pass row, the cells' marks and the
  // pass's words hidden until its last; null shows the current row whole.
  function walk(row, index) {
    if (run.walking !== null && run.walking !== row) {
      run.walking.classList.remove('walking');
      for (const li of substepsof(run.walking)) {
        li.classList.remove('later', 'now');
      }
      for (const cell of run.walking.querySelectorAll('.comparing')) {
        cell.classList.remove('comparing');
      }
    }
    run.walking = row;
    if (row === null) {
      run.sub = -1;
      const current = run.rows[run.current];
      markoutline(current);
      controls.querySelector('.spoken').textContent = sayof(current);
      return;
    }
    const items = substepsof(row);
    run.sub = Math.min(Math.max(index === undefined ? 0 : index, 0), items.length - 1);
    row.querySelector('details.substeps').open = true;
    const whole = run.sub === items.length - 1;
    row.classList.toggle('walking', !whole);
    items.forEach((li, at) => {
      li.classList.toggle('later', at > run.sub);
      li.classList.toggle('now', at === run.sub);
    });
    const cells = row.querySelectorAll('td.cell');
    const at = Number(items[run.sub].dataset.at);
    cells.forEach((cell, position) => cell.classList.toggle('comparing', !whole && position + 1 === at));
    markoutline(row, items[run.sub].dataset.part);
    controls.querySelector('.spoken').textContent = row.querySelector('th').textContent + ', ' + (run.sub + 1) +
      ' of ' + items.length + ': ' + items[run.sub].textContent;
    if (controls.isConnected) {
      updatebuttons();
    }
  }

  // The setting that opens every pass into its comparisons.
  function setsubsteps(on) {
    run.allsubsteps = on;
    controls.querySelector('[data-move="substeps"]').setAttribute('aria-pressed', String(on));
    for (const details of run.table.querySelectorAll('details.substeps')) {
      details.open = on;
    }
    const row = run.rows[run.current];
    walk(on && row.classList.contains('pass') && !(run.exercise && asking(run.current)) ? row : null, 0);
    updatebuttons();
  }

  // A pass's comparisons opened or closed by hand: the current pass starts
  // at its first comparison, or shows whole.
  function ontoggle(event) {
    const details = event.target;
    if (!run || run.sheet || !(details instanceof HTMLDetailsElement) || !details.classList.contains('substeps')) {
      return;
    }
    const row = details.closest('tr');
    if (row !== run.rows[run.current] || (run.exercise && asking(run.current))) {
      return;
    }
    if (details.open && run.walking !== row) {
      walk(row, 0);
    } else if (!details.open && !run.allsubsteps && run.walking === row) {
      walk(null);
    }
    updatebuttons();
  }

  // The exercise: a record per pass of the answers given to its questions.
  const questions = ['left', 'right', 'exchange'];

  // Whether the row is a pass the exercise asks about.
  function exercisable(row) {
    return Boolean(row && row.classList.contains('pass') && row.querySelector('template.exercise'));
  }

  // The right answer to a question on the pass at row, from the answer key.
  function keyof(row, asked) {
    return document.querySelector('section.answerkey li[data-step="' + row.dataset.step + '"] [data-key="' +
      asked + '"]');
  }

  function record(step) {
    const row = run.rows[step];
    if (!exercisable(row)) {
      return null;
    }
    if (!run.answers.has(step)) {
      const entries = {};
      for (const asked of questions) {
        entries[asked] = { key: keyof(row, asked).dataset.answer, tries: [], done: false, skipped: false };
      }
      run.answers.set(step, { questions: entries });
    }
    return run.answers.get(step);
  }

  // Whether the pass at step still has a question open.
  function asking(step) {
    const row = run.rows[step];
    if (!exercisable(row)) {
      return false;
    }
    const answers = run.answers.get(step);
    return !answers || currentquestion(answers) !== undefined;
  }

  // A pass left without its answers: its open questions count as skipped.
  function skip(step) {
    const answers = record(step);
    if (answers) {
      for (const asked of questions) {
        const answer = answers.questions[asked];
        if (!answer.done) {
          answer.done = true;
          answer.skipped = true;
        }
      }
    }
  }

  function currentquestion(answers) {
    return questions.find((asked) => !answers.questions[asked].done);
  }

  // Builds or updates the exercise's box in the pass row at step.
  function showquiz(step) {
    const row = run.rows[step];
    if (!run.exercise || !exercisable(row)) {
      return;
    }
    const answers = record(step);
    const asked = currentquestion(answers) ?? null;
    row.classList.toggle('asking', asked !== null);
    let box = row.querySelector('.quiz');
    if (!box) {
      box = make('div', { class: 'quiz' });
      row.querySelector('td.say').append(box);
    }
    box.replaceChildren();
    const log = make('ul', { class: 'answered' });
    for (const q of questions) {
      if (answers.questions[q].done) {
        log.append(make('li', {}, answerline(q, answers.questions[q])));
      }
    }
    if (log.children.length > 0) {
      box.append(log);
    }
    if (asked !== null) {
      box.append(askbox(step, row, asked, answers.questions[asked]));
    }
  }

  function answerword(answer) {
    return answer === 'none' ? 'it does not run' : answer;
  }

  // A done question in a line: what was said and whether it was right.
  function answerline(asked, answer) {
    const name = { left: 'left scan stops at', right: 'right scan stops at', exchange: 'exchanged' };
    if (answer.skipped && answer.tries.length === 0) {
      return name[asked] + ': skipped; the answer: ' + answerword(answer.key);
    }
    const said = answer.tries.map(answerword).join(', then ');
    const right = answer.tries[answer.tries.length - 1] === answer.key;
    return name[asked] + ': you said ' + said + (right ? ' \u2714 right' : ' \u2718 the answer: ' +
      answerword(answer.key));
  }

  // The open question: its words, a field for a position (and the right
  // scan's "does not run"), or yes and no; and the word on the last try.
  function askbox(step, row, asked, answer) {
    const template = row.querySelector('template.exercise').content;
    const id = 'ask-' + step + '-' + asked;
    const box = make('form', { class: 'ask', 'aria-labelledby': id });
    box.append(make('p', { id: id, class: 'question' }, template.querySelector('[data-ask="' + asked + '"]').textContent));
    const controlsrow = make('div', { class: 'answerrow' });
    if (asked === 'exchange') {
      controlsrow.append(make('button', { type: 'button', 'data-answer': 'yes' }, 'yes'),
        make('button', { type: 'button', 'data-answer': 'no' }, 'no'));
    } else {
      const field = make('input', {
        type: 'text', inputmode: 'numeric', autocomplete: 'off', size: '3', 'aria-labelledby': id,
        'aria-describedby': id + '-said',
      });
      controlsrow.append(field, make('button', { type: 'submit' }, 'check'));
      if (asked === 'right') {
        controlsrow.append(make('button', { type: 'button', 'data-answer': 'none' }, 'it does not run'));
      }
    }
    box.append(controlsrow);
    const said = make('p', { id: id + '-said', class: 'said' });
    if (answer.tries.length > 0) {
      said.textContent = notright(wrongword(row, asked, answer.tries[answer.tries.length - 1]).note) +
        ' One more try.';
    }
    box.append(said);
    box.addEventListener('submit', (event) => {
      event.preventDefault();
      const field = box.querySelector('input');
      if (!/^\s*\d{1,2}\s*$/.test(field.value) || Number(field.value) > 16) {
        said.textContent = 'Type a position from 0 to 16, then Enter.';
        return;
      }
      give(step, asked, String(Number(field.value)));
    });
    box.addEventListener('click', (event) => {
      const b = event.target.closest('button[data-answer]');
      if (b) {
        give(step, asked, b.dataset.answer);
      }
    });
    return box;
  }

  // The word on a wrong answer: the mistake that gives it, where the key
  // names one, else the kind of question it missed.
  function wrongword(row, asked, given) {
    const template = row.querySelector('template.exercise').content;
    const found = [...template.querySelectorAll('[data-for="' + asked + '"]')]
      .find((p) => p.dataset.answer === given);
    if (found) {
      const kind = document.querySelector('template.mistakekinds');
      const rule = kind && kind.content.querySelector('[data-kind="' + found.dataset.kind + '"]');
      return { kind: found.dataset.kind, note: found.textContent + (rule && rule.dataset.rule ? ': ' + rule.dataset.rule : '') };
    }
    return { kind: asked === 'exchange' ? 'exchange-rule' : 'other', note: '' };
  }

  function notright(note) {
    return note ? 'Not right: ' + note + '.' : 'Not right.';
  }

  // Grades an answer to the open question of the pass at step. Wrong, the
  // word names the mistake and one more try is offered (none on yes or no);
  // wrong twice, the answer is shown. The pass shows once all are done.
  function give(step, asked, given) {
    const answers = run.answers.get(step);
    if (step !== run.current || !answers || currentquestion(answers) !== asked) {
      return;
    }
    const answer = answers.questions[asked];
    const row = run.rows[step];
    answer.tries.push(given);
    let spoken;
    if (given === answer.key) {
      answer.done = true;
      spoken = 'Right: ' + keyof(row, asked).textContent;
    } else {
      const wrong = wrongword(row, asked, given);
      run.mistakes.push({ kind: wrong.kind, step: step });
      // Yes or no leaves nothing to try again.
      if (answer.tries.length >= 2 || asked === 'exchange') {
        answer.done = true;
        spoken = notright(wrong.note) + ' ' + keyof(row, asked).textContent;
      } else {
        spoken = notright(wrong.note) + ' One more try.';
      }
    }
    if (currentquestion(answers) === undefined) {
      finishpass(step, spoken);
    } else {
      showquiz(step);
      showtally();
      controls.querySelector('.spoken').textContent = spoken + (answer.done ? ' Next: ' +
        row.querySelector('.quiz .question').textContent : '');
      const field = row.querySelector('.quiz input, .quiz button');
      if (field) {
        field.focus();
      }
    }
  }

  // Every question of the pass answered or skipped: the pass is shown.
  function finishpass(step, spoken) {
    showquiz(step);
    showtally();
    const row = run.rows[step];
    walk(isopen(row) ? row : null, 0);
    controls.querySelector('.spoken').textContent = (spoken ? spoken + ' ' : '') + 'The pass: ' + sayof(row);
    updatebuttons();
    if (!document.activeElement || row.contains(document.activeElement) || document.activeElement === document.body) {
      controls.querySelector('[data-move="next"]').focus();
    }
  }

  // At the last step in exercise mode, the score and the mistakes made,
  // grouped by kind, each with links to the steps where it happened.
  function showsummary() {
    const row = run.rows[run.last];
    const cell = row.querySelector('td.say');
    let box = cell && cell.querySelector('.summary');
    if (!cell) {
      return;
    }
    if (!run.exercise) {
      if (box) {
        box.remove();
      }
      return;
    }
    if (!box) {
      box = make('div', { class: 'summary' });
      cell.append(box);
    }
    box.replaceChildren(make('p', {}, controls.querySelector('.score').textContent ||
      'your answers: none given'));
    const kinds = document.querySelector('template.mistakekinds');
    const names = new Map([...(kinds ? kinds.content.querySelectorAll('[data-kind]') : [])]
      .map((p) => [p.dataset.kind, p.textContent]));
    const grouped = new Map();
    for (const mistake of run.mistakes) {
      if (!grouped.has(mistake.kind)) {
        grouped.set(mistake.kind, []);
      }
      grouped.get(mistake.kind).push(mistake.step);
    }
    if (grouped.size === 0) {
      box.append(make('p', {}, run.mistakes.length === 0 ? 'No wrong answers.' : ''));
      return;
    }
    box.append(make('p', {}, 'Wrong answers, by kind:'));
    const list = make('ul', {});
    for (const [kind, steps] of grouped) {
      const item = make('li', {}, (names.get(kind) || kind) + ': ' + steps.length + (steps.length === 1 ? ' time, at ' : ' times, at '));
      [...new Set(steps)].forEach((at, index) => {
        if (index > 0) {
          item.append(', ');
        }
        item.append(make('a', { href: '#step=' + at }, 'step ' + at));
      });
      list.append(item);
    }
    box.append(list);
  }

  // Enters or leaves exercise mode. Entered at a step, the passes before it
  // count as skipped; a pass at the step asks its questions.
  function setexercise(on, byhand) {
    run.exercise = on;
    run.table.classList.toggle('exercise', on);
    controls.querySelector('[data-move="exercise"]').setAttribute('aria-pressed', String(on));
    if (byhand) {
      writeaddress({ mode: on ? 'exercise' : null });
    }
    for (const row of run.table.querySelectorAll('tr.asking')) {
      row.classList.remove('asking');
    }
    if (on) {
      for (let at = 0; at < run.current; ++at) {
        skip(at);
        showquiz(at);
      }
    }
    if (!run.sheet) {
      go(run.current, false);
    } else {
      showsummary();
      showtally();
    }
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
    for (const control of row.querySelectorAll('.typed input, .typed button')) {
      control.disabled = !open;
    }
    row.querySelector('.chosen').textContent = chosen !== undefined ? 'Your prediction: position ' + chosen + '.'
      : open ? '' : 'No prediction made.';
  }

  // Leaves sheet mode or enters it; leaving, moves to target (by default the
  // current step), scrolling to it when scroll says so (by default when the
  // target is not the first step).
  function setsheet(sheet, target, scroll) {
    pause();
    run.sheet = sheet;
    run.table.classList.toggle('stepping', !sheet);
    controls.classList.toggle('sheet', sheet);
    controls.querySelector('[data-move="all"]').setAttribute('aria-pressed', String(sheet));
    for (const b of controls.querySelectorAll('.stepbuttons [data-move]:not([data-move="all"])')) {
      b.disabled = sheet;
    }
    if (sheet) {
      setcurrent(run.current, false);
      walk(null);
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
      document.addEventListener('toggle', ontoggle, true); // toggle does not bubble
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
    pause();
    // A new table is a new start: the address is read again, as another
    // script of the page may have set it.
    address = parseaddress(location.hash);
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
      walking: null, // the pass row being walked one comparison at a time
      sub: -1, // the comparison shown there
      allsubsteps: false,
      exercise: readaddress().get('mode') === 'exercise',
      answers: new Map(), // step of a pass: the answers given to its questions
      mistakes: [], // every wrong answer: { kind, step }
    };
    run.table.classList.toggle('exercise', run.exercise);
    controls.querySelector('[data-move="exercise"]').setAttribute('aria-pressed', String(run.exercise));
    controls.querySelector('[data-move="substeps"]').setAttribute('aria-pressed', 'false');
    for (const old of table.querySelectorAll('.quiz, .summary')) {
      old.remove();
    }
    for (const row of table.querySelectorAll('tr.asking, tr.walking')) {
      row.classList.remove('asking', 'walking');
    }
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
    if (run.exercise) {
      // Opened in the middle of an exercise: the passes before count as skipped.
      for (let at = 0; at < target; ++at) {
        skip(at);
        showquiz(at);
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
    address: {
      read: () => readaddress(),
      write: writeaddress,
      listen: (listener) => { listeners.push(listener); },
      keep: (...keys) => keys.forEach((key) => known.add(key)),
      limit: addresslimit,
    },
  };
  const table = document.querySelector('table.run');
  if (table) {
    setup(table);
  }
})();
