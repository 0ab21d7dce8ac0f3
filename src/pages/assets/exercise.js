// The exercise (mode=exercise in the address): before each pass shows, the
// reader answers its questions, in the order and by the rules the page's
// data gives (questions()): where its scans stop and whether it exchanges;
// at a split's result, which range is split next, and at the end how deep
// the recursion went, which the step mode asks too, as predictions. Each is
// graded from the answer key the page holds. A record per row keeps the
// answers given to each question.

// Whether the row asks its questions now: a pass in the exercise, a result
// or the end in either, and a row of a table that predicts in either.
function exercisable(row) {
  return Boolean(row && row.querySelector('template.exercise')) && (mode.exercise || predicts() || !walkable(row));
}

// Whether the table's rows of work ask their questions in step mode too,
// as predictions (data-predicts: a simple sort's table): the row waits for
// an answer, and Next shows it without one, counted as passed by.
function predicts() {
  return run.table.hasAttribute('data-predicts');
}

// The right answer to a question on the pass at row, from the answer key.
function keyof(row, asked) {
  return document.querySelector(`section.answerkey li[data-step="${row.dataset.step}"] [data-key="${asked}"]`);
}

function record(step) {
  const row = run.rows[step];
  if (!exercisable(row)) {
    return null;
  }
  if (!run.answers.has(step)) {
    const entries = {};
    for (const q of row.querySelector('template.exercise').content.querySelectorAll('[data-ask]')) {
      const asked = q.dataset.ask;
      entries[asked] = { key: keyof(row, asked).dataset.answer, tries: [], right: [], done: false, skipped: false };
    }
    run.answers.set(step, { questions: entries });
  }
  return run.answers.get(step);
}

// Skips the question the pass at step asks now, counted as skipped.
function skipquestion(step) {
  const answers = record(step);
  const asked = answers && currentquestion(answers);
  if (asked === undefined || asked === null) {
    return;
  }
  Object.assign(answers.questions[asked], { done: true, skipped: true });
  if (currentquestion(answers) === undefined) {
    finishpass(step);
  } else {
    showquiz(step);
    showtally();
    // A prediction's typed answer leaves the step keys their own: its field
    // is a digit away, and Next passes it by too.
    if (mode.exercise || !openfield()) {
      focusquestion(step);
    }
    speak(run.rows[step].querySelector('.quiz .question').textContent);
  }
}

// The focus to the open question: its field, or for a yes or no the
// question itself, so that a reflexive Enter answers nothing.
function focusquestion(step) {
  const row = run.rows[step];
  const field = row.querySelector('.quiz input') ?? row.querySelector('.quiz form.ask');
  if (field) {
    field.focus();
  }
}

// A move that would skip the open question is said once first: the focus
// goes to the question, with the words on what a second move does. Returns
// whether the move may go on.
function warnfirst(move) {
  const answers = run.answers.get(run.current);
  const asked = answers ? currentquestion(answers) : questions()[0].dataset.question;
  const warned = run.warned;
  if (warned && warned.move === move && warned.step === run.current && warned.asked === asked) {
    run.warned = null;
    return true;
  }
  run.warned = { move, step: run.current, asked };
  focusquestion(run.current);
  const warning = move === 'end' ? word('endwarn') : word('nextwarn');
  speak(warning);
  const said = run.rows[run.current].querySelector('.quiz .said');
  if (said) {
    said.textContent = warning;
  }
  return false;
}

// The first pass from step on that still has a question open, or -1.
function nextasking(step) {
  for (let at = step; at <= run.last; ++at) {
    if (asking(at)) {
      return at;
    }
  }
  return -1;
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
  for (const answer of answers ? Object.values(answers.questions) : []) {
    if (!answer.done) {
      answer.done = true;
      answer.skipped = true;
    }
  }
}

// The question the pass asks now: the first not done, in the page's order.
function currentquestion(answers) {
  return Object.keys(answers.questions).find((asked) => !answers.questions[asked].done);
}

// Grades an answer to the open question of the pass at step. Wrong, the
// word names the mistake, and another try is offered while the question's
// tries last; then the answer is shown. The pass shows once all are done.
function give(step, asked, given) {
  const answers = run.answers.get(step);
  if (step !== run.current || !answers || currentquestion(answers) !== asked) {
    return;
  }
  const answer = answers.questions[asked];
  const row = run.rows[step];
  run.warned = null;
  answer.tries.push(given);
  // Right is the key's answer, or another the pass's exercise counts right
  // with words of its own.
  const also = alsoright(row, asked, given);
  answer.right.push(given === answer.key || also !== null);
  let spoken;
  if (answer.right[answer.right.length - 1]) {
    answer.done = true;
    spoken = word('right', { answer: also ?? keyof(row, asked).textContent });
  } else {
    const wrong = wrongword(row, asked, given);
    run.mistakes.push({ kind: wrong.kind, step });
    if (answer.tries.length >= Number(questionof(asked).dataset.tries)) {
      answer.done = true;
      spoken = word('shown', { wrong: notright(wrong), answer: keyof(row, asked).textContent });
    } else {
      spoken = word('tryagain', { wrong: notright(wrong) });
    }
  }
  if (currentquestion(answers) === undefined) {
    finishpass(step, spoken);
  } else {
    showquiz(step);
    showtally();
    speak(answer.done
      ? word('nextquestion', { said: spoken, question: row.querySelector('.quiz .question').textContent }) : spoken);
    focusquestion(step);
  }
}

// Every question of the row answered or skipped: a pass is shown.
function finishpass(step, spoken) {
  answered();
  showquiz(step);
  showtally();
  showsummary();
  const row = run.rows[step];
  if (walkable(row)) {
    walk(isopen(row) ? row : null, 0);
    speak(spoken ? word('saidpass', { said: spoken, pass: sayof(row) })
      : word('thepass', { pass: sayof(row) }));
  } else if (spoken) {
    speak(spoken);
  }
  updatebuttons();
  if (!document.activeElement || row.contains(document.activeElement) || document.activeElement === document.body) {
    control('next').focus();
  }
}

// The score: the questions answered, how many right at the first try, and
// how many skipped.
function showscore() {
  let asked = 0;
  let first = 0;
  let skipped = 0;
  for (const answers of run.answers.values()) {
    for (const answer of Object.values(answers.questions)) {
      asked += answer.tries.length > 0 ? 1 : 0;
      first += answer.right.length > 0 && answer.right[0] ? 1 : 0;
      skipped += answer.skipped && answer.tries.length === 0 ? 1 : 0;
    }
  }
  let score = '';
  if (mode.exercise && asked > 0) {
    score = word(skipped > 0 ? 'scoreskipped' : 'score', { right: first, asked, skipped });
  } else if (predicts() && asked > 0) {
    // Predictions passed by are no part of their score.
    score = word('score', { right: first, asked });
  } else if (mode.exercise) {
    score = skipped > 0 ? word('noanswersskipped', { skipped }) : word('noanswers');
  }
  controls.querySelector('.score').textContent = score;
}

// Enters or leaves exercise mode. Entered at a step, the passes before it
// count as skipped; a pass at the step asks its questions.
function setexercise(on, byhand) {
  setting('exercise', on);
  run.table.classList.toggle('exercise', on);
  printclass();
  control('exercise').setAttribute('aria-pressed', String(on));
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
  if (stepping()) {
    go(run.current, false);
  } else {
    showsummary();
    showtally();
  }
}
