// Play steps on by itself at the pace chosen among those its select offers
// (kept in the address as pace=SECONDS), passing a prediction after the
// pace's time as Next does (not predicted), and pauses in the exercise at a
// question or prediction still open, at the end, and at any key or click
// elsewhere. Its key plays and pauses.

// The timer of the next step, while playing.
let timer = null;

function player(toggle) {
  const pace = toggle.parentElement.querySelector('select.pace');
  toggle.addEventListener('click', () => (mode.playing ? pause() : play()));
  pace.addEventListener('change', () => writeaddress({ pace: pace.value }));
  // Any other key or click takes the steps back from Play.
  document.addEventListener('keydown', (event) => {
    if (free(event) && shortcut(event.key) === toggle) {
      event.preventDefault();
      toggle.click();
    } else if (mode.playing) {
      pause();
    }
  }, true);
  document.addEventListener('pointerdown', (event) => {
    if (mode.playing && !(event.target instanceof Element && event.target.closest('[data-move="play"], select.pace'))) {
      pause();
    }
  }, true);
}

// The pace in milliseconds: the address's, where the select offers it.
function pacems() {
  const asked = readaddress().get('pace');
  const select = controls.querySelector('select.pace');
  if (asked !== undefined && [...select.options].some((option) => option.value === asked)) {
    select.value = asked;
  }
  return Number(select.value) * 1000;
}

// Whether Play stops at the current step: in the exercise, a question or a
// prediction still open; the end. In step mode Play passes predictions by.
function waits() {
  const row = run.rows[run.current];
  const prompt = row.classList.contains('predict') && !run.predictions.has(run.current) &&
    !(run.results.get(run.current) && Number(run.results.get(run.current).dataset.step) <= run.reached);
  return (mode.exercise && (prompt || asks())) || !canforward();
}

// Play waits while the current step asks something: it starts once that
// is answered (or passed by with Next).
function play() {
  if (!run || !stepping()) {
    return;
  }
  if (waits()) {
    speak(word(canforward() ? 'playwaits' : 'theend'));
    return;
  }
  setting('playing', true);
  control('play').setAttribute('aria-pressed', 'true');
  speak(word('playing'));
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
  setting('playing', false);
  const toggle = controls && control('play');
  if (toggle && toggle.getAttribute('aria-pressed') === 'true') {
    toggle.setAttribute('aria-pressed', 'false');
  }
}
