// Print, two ways: the lesson, the run shown whole; or the worksheet, a
// blank trace table to fill in with the answer key after it. The exercise
// prints its worksheet, anything else the lesson; the print choice under
// the table picks one for the printing it starts. The root's class
// worksheet tells the stylesheet which.

// The way the print choice picked, until its printing ends; null for the mode's.
let printing = null;

// The root's class, as the choice or the mode has it.
function printclass() {
  const sheet = printing === null ? mode.exercise : printing === 'worksheet';
  document.documentElement.classList.toggle('worksheet', sheet);
}

// The print choice, once, after the lesson that holds the table.
function placeprintchoice(table) {
  const box = table.closest('.lesson') || table.closest('.tablebox') || table;
  if (box.nextElementSibling && box.nextElementSibling.matches('p.printchoice')) {
    return;
  }
  const choice = piece('p.printchoice');
  choice.addEventListener('click', (event) => {
    const b = event.target.closest('button[data-print]');
    if (b) {
      printing = b.dataset.print;
      printclass();
      window.print();
    }
  });
  box.after(choice);
}

// Folds the run's whole text while the steps lead up to its answers. Print
// shows it whole: by the stylesheet, and where that cannot open a fold, by
// opening it for the printing.
function fold(text) {
  if (text) {
    text.open = false;
  }
}

// The text opened for printing.
let unfolded = null;
window.addEventListener('beforeprint', () => {
  printclass();
  if (run && run.text && !run.text.open) {
    unfolded = run.text;
    unfolded.open = true;
  }
});
window.addEventListener('afterprint', () => {
  fold(unfolded);
  unfolded = null;
  printing = null;
  printclass();
});
