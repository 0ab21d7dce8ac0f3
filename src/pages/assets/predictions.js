// The predictions: before each split's passes, a prompt asks where its
// pivot lands, one button per position of its range (the row's data-first
// to data-last) or the position typed; the split's result says whether the
// prediction was right (data-land), and why not (its answer), and the tally
// counts the predictions whose results have been shown.

// The prompt a predict row shows in step mode, from the page's piece.
function promptfor(step, row) {
  const first = Number(row.dataset.first);
  const last = Number(row.dataset.last);
  const box = piece('div.predictbox');
  const id = 'predict-' + step;
  const question = box.firstElementChild;
  question.id = id;
  question.textContent = word('choose', { question: word('pivotquestion', { pivot: row.dataset.pivot }) });
  const group = box.querySelector('.positions');
  group.setAttribute('aria-labelledby', id);
  for (let position = first; position <= last; ++position) {
    group.append(make('button', { type: 'button', 'data-position': String(position), 'aria-pressed': 'false' },
      String(position)));
  }
  const typed = box.querySelector('form.typed');
  const field = typed.querySelector('input');
  typed.querySelector('label').id = id + '-type';
  field.setAttribute('aria-labelledby', [id, id + '-type'].join(' '));
  typed.addEventListener('submit', (event) => {
    event.preventDefault();
    const position = Number(field.value.trim());
    if (/^\s*\d+\s*$/.test(field.value) && position >= first && position <= last && run.rows.includes(row)) {
      field.value = '';
      predict(step, row, position);
    } else {
      row.querySelector('.chosen').textContent = word('typerange', { first, last });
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
  if (step !== run.current || !stepping()) {
    return;
  }
  if (!run.predictions.has(step)) {
    run.predictions.set(step, position);
    const verdict = position === Number(row.dataset.land) ? word('predictedright', { position })
      : word('predictedwrong', { position, why: row.querySelector('details p').textContent });
    const result = run.results.get(step);
    const slot = result && result.querySelector('.verdict');
    if (slot) {
      slot.textContent = verdict;
    }
  }
  go(step + 1);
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
  row.querySelector('.chosen').textContent = chosen !== undefined ? word('prediction', { position: chosen })
    : open ? '' : word('noprediction');
}

// The tally of the predictions whose results have been shown, and the
// exercise's score.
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
  // A page without predictions keeps no tally of them.
  controls.querySelector('.tally').textContent = run.prompts.length > 0 ? word('tally', { right, placed }) : '';
  showscore();
}
