// The recursion beside the table: the current split's depth and ranges
// waiting, and its node in the tree of splits, each marked by a class on
// what the page wrote for that split (data-split, counted from 0).

// The split a step belongs to, by the split headings up to it; -1 for the
// initial and the sorted array, which belong to none.
function splitof(step) {
  const row = run.rows[step];
  if (row.classList.contains('initial') || row.classList.contains('sorted')) {
    return -1;
  }
  let split = -1;
  for (let at = 0; at <= step; ++at) {
    split += run.groups[at].some((r) => r.classList.contains('heading')) ? 1 : 0;
  }
  return split;
}

// The current split's ranges waiting and its node of the tree: the page
// holds one table, and one of each for every split.
function marksplit(step, on) {
  const split = splitof(step);
  if (split >= 0) {
    for (const node of document.querySelectorAll('[data-split="' + split + '"]')) {
      node.classList.toggle('now', on);
    }
  }
}

// On a phone the tree starts folded; print shows it whole.
function foldtree() {
  const tree = document.querySelector('details.splits');
  if (tree && matchMedia('(max-width:48rem)').matches) {
    tree.open = false;
  }
}
