// The page's one mode, which every module asks, and the transitions that
// alone change it. Its view is one of
//   sheet  every row shown, as on paper: nothing steps, nothing plays
//   step   the rows up to the current step shown, the current one whole
//   walk   the current pass shown one comparison at a time: walking is
//          its row and sub the comparison shown
//   ask    the current pass's questions open, the pass's outcome held
//          back until they are answered or skipped: the exercise's, or
//          on a table that predicts (predicts()) in step mode too
// and beside the view its settings: exercise (a pass not yet answered asks
// before it shows), comparisons (every pass opens into its comparisons),
// playing (the steps go on by themselves) and projector (the current step
// alone, in large type). A new table starts in step with comparisons off
// and the exercise as its address says; playing and projector are the
// page's, kept from table to table.
const mode = {
  view: 'step',
  walking: null,
  sub: -1,
  exercise: false,
  comparisons: false,
  playing: false,
  projector: false,
};

// Whether the steps move: in every view but the sheet.
function stepping() {
  return mode.view !== 'sheet';
}

// Whether the current pass asks its questions: the guard of every move
// that would show the pass or its comparisons.
function asks() {
  return mode.view === 'ask';
}

function newtable(exercise) {
  Object.assign(mode, { view: 'step', walking: null, sub: -1, exercise, comparisons: false });
}

// The sheet (Play pauses first), or back to the steps, which the move to a
// step then settles.
function tosheet(sheet) {
  mode.view = sheet ? 'sheet' : 'step';
}

// Arrived at a step with no pass walked: the exercise asks there while
// that pass has a question open, and so does a table that predicts.
function arrive(step) {
  if (stepping()) {
    mode.view = (mode.exercise || predicts()) && asking(step) ? 'ask' : 'step';
  }
}

// Every question of the current pass answered or skipped: the pass shows.
function answered() {
  if (asks()) {
    mode.view = 'step';
  }
}

// A pass walked from its comparison sub, or (row null) none: the current
// row shows whole. No pass is walked while it asks, nor in the sheet.
function towalk(row, sub) {
  mode.walking = row;
  mode.sub = row === null ? -1 : sub;
  if (row !== null && mode.view === 'step') {
    mode.view = 'walk';
  } else if (row === null && mode.view === 'walk') {
    mode.view = 'step';
  }
}

function setting(name, on) {
  mode[name] = on;
}
