// Setting a table up for step mode, the address followed, and the
// script's face to the rest of the page, window.sorttracesteps:
//   setup(table)     sets up the table (a new one, or the same drawn again)
//                    anew, at the address's step, else at its own
//                    data-open-step (the step where a checked trace departs),
//                    else at step 0
//   fill(pattern, slots)  the pattern, as the C++ writes one, with each {name}
//                    that slots gives filled
//   address          for any script of the page that keeps keys there (the
//                    web page's a=):
//     read()           the keys and their values, percent-decoded, as a Map not
//                      to be changed; for an address longer than limit, an
//                      empty Map whose refused is true
//     write(changes)   a Map or object of key: value to set, or key: null to
//                      drop; keys the page does not know are dropped
//     listen(listener) listener(read()) on each change of the address
//     keep(...keys)    keys this other script keeps, which a write keeps too
//     limit            the most characters after # that an address is read with

// The table being stepped and what the script knows of it.
let run = null;
let listening = false;
// Tables set up so far: tells the address's listener a new table already took its step.
let setups = 0;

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
  if (run) {
    pacems();
  }
  if (run && setups === before && exercise !== mode.exercise) {
    setexercise(exercise, false);
  }
  if (run && setups === before && step !== undefined) {
    if (!stepping()) {
      // Every row shown: a link just goes there.
      run.rows[clamp(step)].scrollIntoView({ block: 'nearest' });
    } else {
      go(clamp(step));
    }
  }
}

function setup(table) {
  if (!(table instanceof HTMLTableElement)) {
    return;
  }
  readdata();
  if (!controls) {
    controls = document.querySelector('section.stepcontrols') || makecontrols();
  } else {
    placewords(controls);
  }
  if (!controls.isConnected) {
    (table.closest('.lesson') || table.closest('.tablebox') || table).before(controls);
  }
  // Room at the foot for the controls.
  document.body.classList.add('stepmode');
  if (!listening) {
    document.addEventListener('keydown', onkey);
    document.addEventListener('click', onclick);
    // The toggle event does not bubble.
    document.addEventListener('toggle', ontoggle, true);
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
  // Each comparison's words, from its pattern and numbers.
  for (const item of table.querySelectorAll('details.substeps li[data-w]')) {
    item.textContent = comparisonwords(item.dataset.w);
  }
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
  // A simple sort's row left at a sub-step shows its own cells again.
  for (const row of run ? [...run.cells.keys()] : []) {
    restorecells(row);
  }
  // A new table is a new start: the address is read again, as another
  // script of the page may have set it.
  address = parseaddress(location.hash);
  run = {
    table,
    groups,
    rows,
    last: rows.length - 1,
    results: new Map(),
    // A simple sort's row shown at a sub-step: its cells as the page wrote them.
    cells: new Map(),
    prompts: [],
    predictions: new Map(),
    current: rows.length - 1,
    reached: 0,
    // The run's whole text, written open.
    text: document.querySelector('details.runtext'),
    // Step of a pass: the answers given to its questions.
    answers: new Map(),
    // Every wrong answer: { kind, step }.
    mistakes: [],
    // The move (next or end) said once at the open question, which a second
    // skips: { move, step, asked }, or null.
    warned: null,
  };
  newtable(readaddress().get('mode') === 'exercise');
  // The address's pace shows in its select at once.
  pacems();
  run.table.classList.toggle('exercise', mode.exercise);
  printclass();
  placeprintchoice(table);
  foldtree();
  control('exercise').setAttribute('aria-pressed', String(mode.exercise));
  control('substeps').setAttribute('aria-pressed', 'false');
  for (const old of table.querySelectorAll('.quiz, .summary')) {
    old.remove();
  }
  for (const row of table.querySelectorAll('tr.asking, tr.walking, tr.stepwalk')) {
    row.classList.remove('asking', 'walking', 'stepwalk');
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
  if (mode.exercise) {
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

window.addEventListener('hashchange', onhash);
window.sorttracesteps = {
  setup,
  fill,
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
