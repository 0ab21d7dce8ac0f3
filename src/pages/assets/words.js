// The page's data, as the C++ writes it in template.pagedata (pagedata.h):
// the step mode's sentences by key, as patterns, and the pieces the script
// copies: the controls, a prediction prompt, the exercise's questions. The
// script says nothing of its own: every word it shows comes from here, each
// pattern's {names} filled with what the page holds.

// The template.pagedata read as the last table was set up, and beside it
// the patterns of a pass's comparisons.
let data = null;
let comparisons = null;

// The web page draws each run's data with its table: it is read anew.
function readdata() {
  data = document.querySelector('template.pagedata');
  comparisons = document.querySelector('template.comparisons');
}

// The pattern with each {name} that slots gives filled; another stays as
// written, where a reader (or a test) sees it.
function fill(pattern, slots) {
  return pattern.replace(/\{(\w+)\}/g, (whole, name) => (Object.hasOwn(slots, name) ? String(slots[name]) : whole));
}

// The sentence the page's data has for key, filled.
function word(key, slots) {
  return fill(data.dataset[key], slots || {});
}

// A comparison's sentence from its words as the page writes them: its
// pattern's key, then the numbers its names take in the order they first
// stand in the pattern ("rp 15 42 42 14").
function comparisonwords(words) {
  const [key, ...values] = words.split(' ');
  const names = [];
  return comparisons.dataset[key].replace(/\{(\w+)\}/g, (whole, name) => {
    if (!names.includes(name)) {
      names.push(name);
    }
    return values[names.indexOf(name)] ?? whole;
  });
}

// The same as nodes, where a name stands for nodes (links) as well as text.
function wordnodes(key, slots) {
  const nodes = document.createDocumentFragment();
  data.dataset[key].split(/\{(\w+)\}/).forEach((part, at) => {
    nodes.append(at % 2 === 0 ? part : Object.hasOwn(slots, part) ? slots[part] : '{' + part + '}');
  });
  return nodes;
}

// Whether the page's data has a sentence for key.
function hasword(key) {
  return Object.hasOwn(data.dataset, key);
}

// A copy of the piece of the page's data that selector finds.
function piece(selector) {
  return data.content.querySelector(selector).cloneNode(true);
}

// The exercise's questions, in the order it asks them: each an element of
// the page's data that names it (data-question) and holds its rules and the
// controls that answer it.
function questions() {
  return [...data.content.querySelectorAll('[data-question]')];
}

function questionof(asked) {
  return questions().find((q) => q.dataset.question === asked);
}

function make(tag, attributes, text) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes || {})) {
    node.setAttribute(name, value);
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}
