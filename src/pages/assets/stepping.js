// The steps: which rows show, the current one marked and told, a pass
// walked one comparison at a time from the list of its comparisons the row
// holds, the outline's parts lit, and the sheet of every row.

// The step a text names, as a number within the table's steps (0 for none).
function clamp(text) {
  const step = /^\s*-?\d+\s*$/.test(text || '') ? parseInt(text, 10) : 0;
  return Math.min(Math.max(step, 0), run.last);
}

// What the live region tells of a row, in the page's words and the row's.
function sayof(row) {
  if (row.classList.contains('predict')) {
    const chosen = run.predictions.get(Number(row.dataset.step));
    const question = word('pivotquestion', { pivot: row.dataset.pivot });
    return chosen === undefined ? word('offered', { question, first: row.dataset.first, last: row.dataset.last })
      : word('chose', { question, position: chosen });
  }
  return word('told', { header: row.querySelector('th').textContent, sentence: row.querySelector('td.say > p').textContent });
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
  marksplit(step, on);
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
  if (!stepping()) {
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
  if (mode.exercise) {
    // Passes left behind forward, the one left too, count as skipped.
    for (let at = before; at < step; ++at) {
      if (asking(at)) {
        skip(at);
        showquiz(at);
      }
    }
  }
  reach(step);
  controls.querySelector('.where').textContent = word('where', { step, last: run.last });
  walk(null);
  arrive(step);
  const row = run.rows[step];
  if (!asks() && walkable(row) && isopen(row)) {
    walk(row, onward ? 0 : substepsof(row).length - 1);
  }
  writeaddress({ step: String(step) });
  showquiz(step);
  showtally();
  showsummary();
  updatebuttons();
  if (asks()) {
    speak(row.querySelector('.quiz .question').textContent);
    // A question answered by its buttons alone takes the focus, so that
    // Tab reaches them first; a typed answer's field is a digit away.
    if (walkable(row) && !openfield()) {
      focusquestion(step);
    }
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

function canforward() {
  return run.current < run.last || (mode.walking !== null && mode.sub < substepsof(mode.walking).length - 1);
}

function canback() {
  return run.current > 0 || (mode.walking !== null && mode.sub > 0);
}

function forward() {
  if (mode.walking !== null && mode.sub < substepsof(mode.walking).length - 1) {
    walk(mode.walking, mode.sub + 1);
  } else if (asks()) {
    // A prediction is passed by at once; the exercise's question, said first.
    if (!mode.exercise || warnfirst('next')) {
      skipquestion(run.current);
    }
  } else if (run.current < run.last) {
    go(run.current + 1, undefined, true);
  }
}

function backward() {
  if (mode.walking !== null && mode.sub > 0) {
    walk(mode.walking, mode.sub - 1);
  } else if (run.current > 0) {
    go(run.current - 1);
  }
}

// A pass's comparisons, walked one at a time.
function substepsof(row) {
  return [...row.querySelectorAll('details.substeps li')];
}

// Whether the row opens into sub-steps: a pass, or a simple sort's row.
// Such a row is walked one sub-step at a time, and the exercise asks its
// questions before it shows.
function walkable(row) {
  return Boolean(row && row.querySelector('details.substeps'));
}

// The outline's part that does a comparison, as its list names them in
// order; none on a page without an outline.
function partof(li) {
  const list = li.parentElement;
  return list.dataset.parts === undefined ? undefined : list.dataset.parts.split(' ')[[...list.children].indexOf(li)];
}

// The cells of a row's values.
function valuecells(row) {
  return [...row.querySelectorAll('td:not(.trace, .say, [colspan])')];
}

// A simple sort's sub-step in the row's own cells: its values, as its item
// or the nearest before it holds them (data-v), and its marks (data-m), runs
// of positions with their symbols, each symbol the key to the marks' own;
// each value with the classes of its height as a cell of the row holding it
// has them (a row holds the same values throughout). The cells as the row
// shows them are kept, to go back to. Unmarked: the array as the row finds it.
function showcells(row, li, marked) {
  const cells = valuecells(row);
  if (!run.cells.has(row)) {
    run.cells.set(row, cells.map((cell) => cell.cloneNode(true)));
  }
  const kept = run.cells.get(row);
  const keyed = [...controls.querySelectorAll('.markkey .cell')]
    .map((cell) => ({ symbol: cell.textContent, name: [...cell.classList].find((name) => name !== 'cell') }));
  const names = new Set(keyed.map((k) => k.name));
  const heights = new Map(kept.map((cell) => [cell.firstChild.textContent,
    [...cell.classList].filter((name) => !names.has(name) && name !== 'many')]));
  const marks = new Map();
  for (const entry of (marked ? li.dataset.m : '').split(' ').filter(Boolean)) {
    const [span, symbols] = entry.split(':');
    const [first, last] = span.split('-').map(Number);
    const own = [];
    for (let rest = symbols; rest.length > 0;) {
      const k = keyed.find((one) => rest.startsWith(one.symbol));
      if (!k) {
        break;
      }
      own.push(k);
      rest = rest.slice(k.symbol.length);
    }
    for (let position = first; position <= (last || first); ++position) {
      marks.set(position, own);
    }
  }
  let holder = li;
  while (holder.dataset.v === undefined && holder.previousElementSibling) {
    holder = holder.previousElementSibling;
  }
  holder.dataset.v.split(' ').forEach((value, at) => {
    const cell = cells[at];
    const own = marks.get(at + 1) || [];
    cell.className = [...heights.get(value), ...own.map((k) => k.name)].join(' ');
    cell.replaceChildren(value);
    if (own.length > 0) {
      cell.append(make('span', { class: 'marks', 'aria-hidden': 'true' }, own.map((k) => k.symbol).join('')));
    }
  });
}

// The row's cells as the page wrote them again, after its sub-steps.
function restorecells(row) {
  const kept = run.cells.get(row);
  if (kept) {
    valuecells(row).forEach((cell, at) => cell.replaceWith(kept[at].cloneNode(true)));
    run.cells.delete(row);
  }
}

function isopen(row) {
  const details = row.querySelector('details.substeps');
  return Boolean(details && (mode.comparisons || details.open));
}

// Shows the comparison at index of the pass row, the cells' marks and the
// pass's words hidden until its last; null shows the current row whole.
function walk(row, index) {
  const old = mode.walking;
  if (old !== null && old !== row) {
    old.classList.remove('walking', 'stepwalk');
    restorecells(old);
    for (const li of substepsof(old)) {
      li.classList.remove('later', 'now');
    }
    for (const cell of old.querySelectorAll('.comparing')) {
      cell.classList.remove('comparing');
    }
    walkmarks(old, [], [], true);
  }
  if (row === null) {
    towalk(null);
    const current = run.rows[run.current];
    if (!current.classList.contains('asking')) {
      restorecells(current);
      current.classList.remove('stepwalk');
    }
    markoutline(current);
    speak(sayof(current));
    return;
  }
  const items = substepsof(row);
  towalk(row, Math.min(Math.max(index === undefined ? 0 : index, 0), items.length - 1));
  const sub = mode.sub;
  row.querySelector('details.substeps').open = true;
  const whole = sub === items.length - 1;
  // A simple sort's sub-step shows its own array, marks and all; a pass's
  // waits for its end but for the compared cell and its scans' marks.
  const own = items[sub].dataset.m !== undefined;
  row.classList.toggle('walking', !whole && !own);
  row.classList.toggle('stepwalk', !whole && own);
  items.forEach((li, at) => {
    li.classList.toggle('later', at > sub);
    li.classList.toggle('now', at === sub);
  });
  if (own && !whole) {
    showcells(row, items[sub], true);
  } else if (own) {
    restorecells(row);
  }
  const cells = valuecells(row);
  // The compared cell, where the sub-step compares.
  const at = own ? 0 : Number(items[sub].dataset.at);
  cells.forEach((cell, position) => cell.classList.toggle('comparing', !whole && position + 1 === at));
  if (!own) {
    walkmarks(row, cells, items.slice(0, sub + 1), whole);
  }
  markoutline(row, partof(items[sub]));
  // A comparison is counted among the pass's: "comparison 3 of 7".
  const compared = items.filter((li) => li.dataset.at !== undefined);
  const counted = items[sub].dataset.at !== undefined;
  const slots = {
    header: row.querySelector('th').textContent, at: compared.indexOf(items[sub]) + 1, count: compared.length,
    comparison: (items[sub].querySelector('.say') || items[sub]).textContent, step: run.current, last: run.last,
  };
  speak(word(counted ? 'walked' : 'walkedother', slots));
  controls.querySelector('.where').textContent = word(counted ? 'wherewalked' : 'where', slots);
  if (controls.isConnected) {
    updatebuttons();
  }
}

// The marks a pass walked one comparison at a time keeps, the others
// waiting for its end: the pivot's, and where left and right stand after
// the sub-steps done (each item names the position of the scan its part
// does; right stands where the row's marks start it until its scan runs).
function walkmarks(row, cells, done, whole) {
  for (const old of row.querySelectorAll('.marks.walk')) {
    old.remove();
  }
  if (whole) {
    return;
  }
  const stand = (part, from) => done.reduce((at, li) => (partof(li) === part ? Number(li.dataset.at ?? li.dataset.on) : at), from);
  const marked = (name) => cells.findIndex((cell) => cell.classList.contains(name)) + 1;
  for (const [name, at] of [['pivot', marked('pivot')], ['left', stand('2', 0)], ['right', stand('4', marked('right'))]]) {
    const cell = cells[at - 1];
    if (cell) {
      let span = cell.querySelector('.marks.walk');
      if (!span) {
        span = cell.appendChild(make('span', { 'aria-hidden': 'true' }, ''));
        span.classList.add('marks', 'walk');
      }
      span.textContent += symbolof(name);
    }
  }
}

// A mark's symbol, as the key to the marks in the controls shows it.
function symbolof(name) {
  return [...controls.querySelectorAll('.markkey .cell')].find((cell) => cell.classList.contains(name)).textContent;
}

// The setting that opens every pass into its comparisons.
function setsubsteps(on) {
  setting('comparisons', on);
  control('substeps').setAttribute('aria-pressed', String(on));
  for (const details of run.table.querySelectorAll('details.substeps')) {
    details.open = on;
  }
  const row = run.rows[run.current];
  walk(on && walkable(row) && !asks() ? row : null, 0);
  updatebuttons();
}

// A pass's comparisons opened or closed by hand: the current pass starts
// at its first comparison, or shows whole.
function ontoggle(event) {
  const details = event.target;
  if (!run || !stepping() || !(details instanceof HTMLDetailsElement) || !details.classList.contains('substeps')) {
    return;
  }
  const row = details.closest('tr');
  if (row !== run.rows[run.current] || asks()) {
    return;
  }
  if (details.open && mode.walking !== row) {
    walk(row, 0);
  } else if (!details.open && !mode.comparisons && mode.walking === row) {
    walk(null);
  }
  updatebuttons();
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

// Leaves sheet mode or enters it; leaving, moves to target (by default the
// current step), scrolling to it when scroll says so (by default when the
// target is not the first step).
function setsheet(sheet, target, scroll) {
  pause();
  tosheet(sheet);
  run.table.classList.toggle('stepping', !sheet);
  controls.classList.toggle('sheet', sheet);
  control('all').setAttribute('aria-pressed', String(sheet));
  for (const b of controls.querySelectorAll('.stepbuttons [data-move]:not([data-move="all"])')) {
    b.disabled = sheet;
  }
  if (sheet) {
    setcurrent(run.current, false);
    walk(null);
    markoutline(null);
    reach(run.last);
    showtally();
    controls.querySelector('.where').textContent = word('sheet');
    speak(word('everyshown'));
  } else {
    go(target === undefined ? run.current : target, scroll === undefined ? target !== 0 : scroll);
  }
  keepfocus();
}
