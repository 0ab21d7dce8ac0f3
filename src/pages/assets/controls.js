// The step controls, copied once from the page's data and kept from table
// to table: their buttons, the projector layout, the step keys and links
// to a step. A control's keys are the ones its aria-keyshortcuts names, as
// the page wrote them.

// The control region, made once.
let controls = null;

// What keeps its own keys from the step keys: a field takes them all, and
// a control that Space presses takes Space.
const textentry = 'input, textarea, select, [contenteditable]:not([contenteditable="false"])';
const pressable = 'a[href], button, summary, [role=button], [role=link]';

// The step button (or setting) whose data-move is move.
function control(move) {
  return controls.querySelector('[data-move="' + move + '"]');
}

// Tells a screen reader, through the controls' live region.
function speak(text) {
  controls.querySelector('.spoken').textContent = text;
}

// The control whose keys include key (a KeyboardEvent's), or null.
function shortcut(key) {
  const name = key === ' ' ? 'Space' : key;
  return controls.querySelector('[aria-keyshortcuts~="' + CSS.escape(name) + '"]');
}

// Whether a key is free for a control's own key: no Alt, Ctrl or Meta, not
// taken already, not typed into a field.
function free(event) {
  return !event.altKey && !event.ctrlKey && !event.metaKey && !event.defaultPrevented &&
    !(event.target instanceof Element && event.target.closest(textentry));
}

function makecontrols() {
  const region = piece('section.stepcontrols');
  placewords(region);
  region.addEventListener('click', (event) => {
    const b = event.target.closest('button[data-move]');
    if (!b || !run) {
      return;
    }
    const move = b.getAttribute('data-move');
    if (move === 'all') {
      setsheet(stepping());
    } else if (move === 'substeps') {
      setsubsteps(!mode.comparisons);
    } else if (move === 'exercise') {
      setexercise(!mode.exercise, true);
    } else {
      domove(move);
    }
  });
  projector(region.querySelector('[data-layout="projector"]'));
  player(region.querySelector('[data-move="play"]'));
  return region;
}

// The line on the keys and the key to the marks, in the page's own words:
// those of the table set up last, whose sort has marks of its own.
function placewords(region) {
  for (const old of region.querySelectorAll(':scope > [data-words]')) {
    old.remove();
  }
  const words = document.querySelector('template.stepwords');
  for (const node of words ? words.content.children : []) {
    const copy = node.cloneNode(true);
    copy.dataset.words = '';
    region.querySelector('.spoken').before(copy);
  }
}

// A step button's move: next, back, start or end.
function domove(move) {
  if (move === 'next') {
    forward();
  } else if (move === 'back') {
    backward();
  } else if (move === 'end' && mode.exercise && stepping()) {
    // To the next open question; at one, said first, then every one left skipped.
    const open = nextasking(asks() ? run.current : run.current + 1);
    if (open < 0 || (open === run.current && warnfirst('end'))) {
      go(run.last);
    } else if (open !== run.current) {
      go(open);
      // Reached by End, the question is said: a second End skips the rest.
      const answers = run.answers.get(open);
      run.warned = { move: 'end', step: open, asked: answers ? currentquestion(answers) : questions()[0].dataset.question };
    }
  } else if (move === 'start' || move === 'end') {
    go(move === 'start' ? 0 : run.last);
  }
}

// The projector layout: the current step in large type, for the back of a
// room. Its button and its key, which a field keeps, toggle it.
function projector(toggle) {
  const flip = () => {
    setting('projector', !mode.projector);
    document.body.classList.toggle('projector', mode.projector);
    toggle.setAttribute('aria-pressed', String(mode.projector));
    if (run && stepping()) {
      run.rows[run.current].scrollIntoView({ block: 'nearest' });
    }
  };
  toggle.addEventListener('click', flip);
  document.addEventListener('keydown', (event) => {
    if (free(event) && shortcut(event.key) === toggle) {
      flip();
    }
  });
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
  if (!stepping()) {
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
  const computed = getComputedStyle(region);
  return [computed.overflowX, computed.overflowY].some((overflow) => /auto|scroll/.test(overflow));
}

// The step keys, where the focus leaves them to the page. A key is taken
// from the page (no scrolling) only when it moves the step: at the last
// step, Space and Page Down scroll on.
function onkey(event) {
  if (!run || !stepping() || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey ||
    event.isComposing || event.defaultPrevented) {
    return;
  }
  const focus = event.target instanceof Element ? event.target : null;
  const own = focus && (focus.closest(textentry) || scrollregion(focus));
  // A digit answers the open question or prompt: it chooses the range
  // of that number, or goes to the field there.
  if (/^[0-9]$/.test(event.key)) {
    const choice = own ? null : openchoice(event.key);
    const field = own || choice ? null : openfield();
    if (choice) {
      event.preventDefault();
      choice.click();
    } else if (field) {
      field.focus();
    }
    return;
  }
  const control = shortcut(event.key);
  const move = control && control.dataset.move;
  if (!['next', 'back', 'start', 'end'].includes(move)) {
    return;
  }
  if (own || (event.key === ' ' && focus && focus.closest(pressable))) {
    return;
  }
  if (move === 'next' ? canforward() : move === 'back' ? canback() : run.current !== (move === 'start' ? 0 : run.last)) {
    event.preventDefault();
    domove(move);
  }
}

// The field that takes a typed answer now: the exercise's question or the
// prediction prompt of the current step, when one is open.
function openfield() {
  const row = run.rows[run.current];
  const field = row && row.querySelector('.quiz input:not(:disabled), .predictbox input:not(:disabled)');
  return field && field.checkVisibility() ? field : null;
}

// The open question's choice with that number key, where it offers one.
function openchoice(key) {
  const row = run.rows[run.current];
  const choice = row && [...row.querySelectorAll('.quiz .answerrow button[aria-keyshortcuts]')]
    .find((b) => b.getAttribute('aria-keyshortcuts') === key);
  return choice && choice.checkVisibility() ? choice : null;
}

function updatebuttons() {
  control('start').disabled = run.current === 0 && mode.sub <= 0;
  control('back').disabled = !canback();
  control('next').disabled = !canforward();
  control('end').disabled = run.current === run.last;
}

// A button that a move disables would drop the focus to the page: hand it
// to the step button that still works.
function keepfocus() {
  const focused = document.activeElement;
  if (focused && focused.disabled) {
    const next = control('next');
    (next.disabled ? control('back') : next).focus();
  }
}
