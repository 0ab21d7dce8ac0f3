// The teacher's report, sorted by a column and filtered by status or mistake.
// The page reads and prints without this script: the program writes every
// word, the rows in the order of mistake then file, each cell's rank in its
// column (data-k), and each row's status and mistakes (data-status,
// data-mistakes, data-mistake). The script only shows the controls the
// program wrote hidden, and reorders and hides rows by those values.
(() => {
  'use strict';

  // A column's button sorts its table's rows by their cells' ranks there:
  // ascending, then descending on the next press.
  for (const button of document.querySelectorAll('th button.sort')) {
    const head = button.closest('th');
    button.hidden = false;
    head.querySelector('span.label').hidden = true;
    button.addEventListener('click', () => {
      const table = head.closest('table');
      const column = head.cellIndex;
      const sign = head.getAttribute('aria-sort') === 'ascending' ? -1 : 1;
      const body = table.tBodies[0];
      const rows = [...body.rows];
      const rank = (row) => Number(row.cells[column].dataset.k);
      rows.sort((a, b) => sign * (rank(a) - rank(b)));
      body.append(...rows);
      for (const other of head.parentElement.children) {
        other.removeAttribute('aria-sort');
      }
      head.setAttribute('aria-sort', sign === 1 ? 'ascending' : 'descending');
    });
  }

  // The filters: a status, a mistake's id, or "-" for files that name no
  // mistake; empty for every one. A file's row and its entry go together.
  const filters = document.querySelector('.filters');
  if (filters === null) {
    return;
  }
  filters.hidden = false;
  const status = filters.querySelector('select.status');
  const mistake = filters.querySelector('select.mistake');
  const shown = filters.querySelector('p.shown');
  const apply = () => {
    const wanted = (element) => {
      const ids = element.dataset.mistakes === '' ? [] : element.dataset.mistakes.split(' ');
      return (status.value === '' || element.dataset.status === status.value) &&
        (mistake.value === '' || (mistake.value === '-' ? ids.length === 0 : ids.includes(mistake.value)));
    };
    let count = 0;
    for (const row of document.querySelectorAll('table.files tr[data-status]')) {
      row.hidden = !wanted(row);
      count += row.hidden ? 0 : 1;
    }
    for (const entry of document.querySelectorAll('section.entry')) {
      entry.hidden = !wanted(entry);
    }
    for (const row of document.querySelectorAll('table.mistakes tr[data-mistake]')) {
      row.hidden = mistake.value !== '' && row.dataset.mistake !== mistake.value;
    }
    shown.textContent = count + shown.dataset.of;
  };
  status.addEventListener('change', apply);
  mistake.addEventListener('change', apply);
  apply();
})();
