// The exercise as the reader sees it: in a pass row, a line per question
// done and the open question's box, its controls copied from the page's
// data; the word on a wrong answer, from the pass's own template; and at the
// last step, the score and the mistakes made, grouped by kind.

// Builds or updates the exercise's box in the pass row at step.
function showquiz(step) {
  const row = run.rows[step];
  if (!exercisable(row)) {
    return;
  }
  const answers = record(step);
  const asked = currentquestion(answers) ?? null;
  // A pass asking holds back what it shows; a result or the end shows as it is.
  // A simple sort's row asking shows the array as it finds the row.
  const holds = asked !== null && walkable(row);
  row.classList.toggle('asking', holds);
  const first = row.querySelector('details.substeps li[data-m]');
  if (first && holds) {
    showcells(row, first, false);
  } else if (first && mode.walking !== row) {
    restorecells(row);
  }
  let box = row.querySelector('.quiz');
  if (!box) {
    box = make('div', { class: 'quiz' });
    row.querySelector('td.say').append(box);
  }
  box.replaceChildren();
  const log = make('ul', { class: 'answered' });
  for (const [q, answer] of Object.entries(answers.questions)) {
    if (answer.done) {
      log.append(make('li', {}, answerline(q, answer)));
    }
  }
  if (log.children.length > 0) {
    box.append(log);
  }
  if (asked !== null) {
    box.append(askbox(step, row, asked, answers.questions[asked]));
  }
}

// An answer in words: the label of the button that gives it, else itself
// (a position).
function answerword(asked, answer) {
  const b = questionof(asked).querySelector('[data-answer="' + answer + '"]');
  return b ? b.textContent : answer;
}

// A done question in a line: what was said and whether it was right.
function answerline(asked, answer) {
  const name = questionof(asked).dataset.name;
  const key = answerword(asked, answer.key);
  if (answer.skipped && answer.tries.length === 0) {
    return word('skipped', { question: name, answer: key });
  }
  const said = answer.tries.map((given) => answerword(asked, given))
    .reduce((earlier, later) => word('then', { earlier, later }));
  const right = answer.right[answer.right.length - 1];
  return word(right ? 'saidright' : 'saidwrong', { question: name, said, answer: key });
}

// The open question: its words, the controls that answer it, and the word
// on the last try.
function askbox(step, row, asked, answer) {
  const template = row.querySelector('template.exercise').content;
  const q = questionof(asked);
  const id = 'ask-' + step + '-' + asked;
  const box = make('form', { class: 'ask', 'aria-labelledby': id, tabindex: '-1' });
  box.append(make('p', { id, class: 'question' }, template.querySelector('[data-ask="' + asked + '"]').textContent));
  const controlsrow = make('div', { class: 'answerrow' });
  // The question's own controls, then the row's: the ranges it offers.
  const choices = template.querySelector('[data-choices="' + asked + '"]');
  for (const node of [...q.children, ...(choices ? choices.children : [])]) {
    controlsrow.append(node.cloneNode(true));
  }
  const field = controlsrow.querySelector('input');
  if (field) {
    field.setAttribute('aria-labelledby', id);
    field.setAttribute('aria-describedby', id + '-said');
  }
  box.append(controlsrow);
  const said = make('p', { id: id + '-said', class: 'said' });
  if (answer.tries.length > 0) {
    said.textContent = word('tryagain', { wrong: notright(wrongword(row, asked, answer.tries[answer.tries.length - 1])) });
  }
  box.append(said);
  // A typed number: digits, no more than the last has, from the first to the last.
  box.addEventListener('submit', (event) => {
    event.preventDefault();
    const first = Number(q.dataset.first);
    const last = Number(q.dataset.last);
    const typed = field.value.trim();
    if (!/^\d+$/.test(typed) || typed.length > q.dataset.last.length || Number(typed) < first || Number(typed) > last) {
      // Refused, the entry is cleared, so that the next digits start afresh.
      field.value = '';
      said.textContent = q.dataset.refuse ? fill(q.dataset.refuse, { first, last }) : word('askrange', { first, last });
      return;
    }
    give(step, asked, String(Number(typed)));
  });
  box.addEventListener('click', (event) => {
    const b = event.target.closest('button[data-answer]');
    if (b) {
      give(step, asked, b.dataset.answer);
    }
  });
  return box;
}

// The word on a wrong answer: the mistake that gives it, where the pass's
// template names one, with the rule of its kind; else nothing but the kind
// the page gives the question's other wrong answers.
function wrongword(row, asked, given) {
  const template = row.querySelector('template.exercise').content;
  const found = [...template.querySelectorAll('[data-for="' + asked + '"]')]
    .find((p) => p.dataset.answer === given);
  if (found) {
    const kinds = document.querySelector('template.mistakekinds');
    const kind = kinds && kinds.content.querySelector('[data-kind="' + found.dataset.kind + '"]');
    return { kind: found.dataset.kind, note: found.textContent, rule: kind ? kind.dataset.rule : '' };
  }
  // No mistake gives it: the scan's own rule, where the question has one.
  const q = questionof(asked);
  return { kind: q.dataset.otherkind, note: q.dataset.rule ?? '', rule: '' };
}

// The words on an answer the pass's exercise counts right besides the
// key's (right's own place where the scans have crossed), or null.
function alsoright(row, asked, given) {
  const ask = row.querySelector('template.exercise').content.querySelector('[data-ask="' + asked + '"]');
  return ask.dataset.also === given ? word('rightstays', { right: given }) : null;
}

function notright(wrong) {
  return wrong.note === '' ? word('wrong') : word(wrong.rule ? 'wrongrule' : 'wrongnote', wrong);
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
  if (!mode.exercise) {
    if (box) {
      box.remove();
    }
    return;
  }
  if (!box) {
    box = make('div', { class: 'summary' });
    cell.append(box);
  }
  box.replaceChildren(make('p', {}, controls.querySelector('.score').textContent || word('noanswers')));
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
    box.append(make('p', {}, word('nowrong')));
    return;
  }
  box.append(make('p', {}, word('bykind')));
  const list = make('ul', {});
  for (const [kind, steps] of grouped) {
    const links = [...new Set(steps)].map((at) => make('a', { href: '#step=' + at }, word('steplink', { step: at })))
      .reduce((earlier, later) => wordnodes('list', { earlier, later }));
    // The page's words for a kind's count: its own for that count where it has them.
    const times = hasword('times' + steps.length) ? 'times' + steps.length : 'times';
    const item = make('li', {});
    item.append(wordnodes(times, { kind: names.get(kind) || kind, count: steps.length, steps: links }));
    list.append(item);
  }
  box.append(list);
}
