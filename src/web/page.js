// The browser page's glue: the address, the buttons and the fields, each
// handed to the WebAssembly module, which reads, runs, checks and writes the
// page's content with the same C++ as the programs. The glue's own sentences
// are the C++'s too, written into the shell as the page is built.
'use strict';
var Module = {
  onRuntimeInitialized() {
    sorttracepage.start();
  },
};

const sorttracepage = (() => {
  const byid = (id) => document.getElementById(id);
  const text = (call) => Module.UTF8ToString(call());

  // The shell's template of the glue's sentences (pagedata.h's
  // webpagedata()), read as the page starts; a sentence is its data-
  // attribute of that key, its {names} filled.
  let words = null;
  const word = (key, slots) => window.sorttracesteps.fill(words.dataset[key], slots || {});

  // Hands bytes to the module in its own memory for the length of one call.
  function withbytes(bytes, call) {
    const at = Module._malloc(Math.max(bytes.length, 1));
    try {
      Module.HEAPU8.set(bytes, at);
      return call(at, bytes.length);
    } finally {
      Module._free(at);
    }
  }

  // The address, #a=values&step=N among other keys, is read, written and
  // followed through the step script, which keeps the step there and drops
  // the keys the page does not know.
  const address = window.sorttracesteps.address;
  address.keep('a', 'sort');
  const current = () => text(Module._sorttrace_values);
  const sortshown = () => text(Module._sorttrace_sort);

  // Writes the run the module holds into the address as a=, and its sort as
  // sort= but for the quick sort's; the address's step stays only when it is
  // a step of that run.
  function nameaddress(keepstep) {
    const changes = new Map([['a', current()], ['sort', sortshown() === 'quick' ? null : sortshown()]]);
    if (!keepstep) {
      changes.set('step', null);
    }
    address.write(changes);
  }

  // Shows the run under the sort the name names; a name the module does not
  // know leaves the sort as it was. Returns whether the sort shown changed.
  function showsort(name) {
    const before = sortshown();
    withbytes(new TextEncoder().encode(name + '\0'), (at) => Module._sorttrace_showsort(at));
    return sortshown() !== before;
  }

  // The sort's buttons say which one is shown.
  function marksort() {
    for (const b of byid('sorts').querySelectorAll('button[data-sort]')) {
      b.setAttribute('aria-pressed', String(b.dataset.sort === sortshown()));
    }
  }

  function say(id, message, good) {
    const element = byid(id);
    element.textContent = message;
    element.classList.toggle('good', Boolean(good));
  }

  let drawn = null; // the values of the run on the page
  let drawnsort = null; // and the sort it is shown under

  // Draws the run the module holds, and the address that names it; keepstep
  // when the address's step is one of this run. By default that is when the
  // address already names this run.
  function drawrun(keepstep = address.read().get('a') === current()) {
    const run = byid('run');
    if (current() !== drawn) {
      drawn = current();
      clearcheck();
    }
    drawnsort = sortshown();
    marksort();
    run.innerHTML = text(Module._sorttrace_fragment);
    byid('trace-heading').parentElement.hidden = false;
    // The run's text (#trace) comes folded in the view's own HTML; a new run's folds anew.
    byid('runtext').innerHTML = text(Module._sorttrace_runtext);
    document.title = text(Module._sorttrace_title);
    nameaddress(keepstep);
    // The step mode takes the new table; it reads the step from the address.
    window.sorttracesteps.setup(run.querySelector('table.run'));
  }

  // The values go as their bytes and length: a NUL among them is refused as
  // the replay refuses it, not taken as their end.
  function showvalues(values) {
    const shown = withbytes(new TextEncoder().encode(values), (at, length) => Module._sorttrace_showvalues(at, length));
    if (shown) {
      say('values-message', '');
    } else {
      say('values-message', text(Module._sorttrace_message));
    }
    return shown;
  }

  // Opens the run the address names, at its step. An address that names no
  // run is about the run shown (when there is one yet), and a bad one, or
  // one too long to be read, leaves the run as it was, with the field's
  // message, from its first step; as the page opens, it leaves no run at
  // all, not one the link never named, until values are given or chosen.
  // The run shown again is not drawn anew: the step mode alone follows the
  // step.
  function followaddress(fields) {
    const values = fields.get('a');
    // The sort first: the run the values name is shown under it.
    const resorted = showsort(fields.get('sort') ?? 'quick');
    let named; // the address names the run the module now holds
    if (fields.refused) {
      say('values-message', word('refused', { limit: address.limit }));
      named = false;
    } else if (values === undefined) {
      named = drawn !== null;
    } else if (values === current()) {
      named = true;
    } else {
      byid('values').value = values;
      named = showvalues(values); // the same values in other words (spaces for commas) name the same run
    }
    if (named && current() === drawn && (!resorted || sortshown() === drawnsort)) {
      nameaddress(true);
    } else if (named || drawn !== null || (values === undefined && !fields.refused)) {
      drawrun(named);
    } else {
      byid('trace-heading').parentElement.hidden = true;
    }
  }

  // The checker's verdict: its message and note as sorttrace-view writes them
  // (the note on a line of its own), and for a run that departs the module's
  // section that shows where, below the check box, while the run shown
  // becomes the quick sort's run of the trace's array.
  function check(bytes) {
    // The module's own room for the input, at most sizelimit + 1 bytes (cut() and checkfile() take no more).
    const at = Module._sorttrace_checkinput();
    Module.HEAPU8.set(bytes, at);
    const outcome = Module._sorttrace_check(at, bytes.length);
    if (outcome === 0) {
      drawrun();
      const choice = text(Module._sorttrace_note);
      say('check-message', choice === '' ? word('same') : word('samenoted', { note: choice }), true);
      return;
    }
    if (outcome === 1) {
      // Without a step in the address the table opens where the trace departs.
      drawrun(false);
    }
    const message = text(Module._sorttrace_message);
    const note = text(Module._sorttrace_note);
    say('check-message', note === '' ? message : word('noted', { message: message, note: note }));
    byid('explanation').innerHTML = text(Module._sorttrace_explanation);
  }

  // A new run leaves nothing of the last check on the page.
  function clearcheck() {
    say('check-message', '');
    byid('explanation').replaceChildren();
  }

  // The most bytes the checker takes, the module's own number. It refuses
  // more as too large, so it is handed at most this and one byte: the
  // module's memory grows to hold what it is handed, and never shrinks.
  let sizelimit = 0;
  const cut = (bytes) => bytes.subarray(0, sizelimit + 1);

  // Checks at most the first sizelimit + 1 bytes of an opened file, all it
  // reads of it. A file that cannot be read (it changed or went away since
  // it was chosen, or the reading failed) gets the fault in the message.
  async function checkfile(file) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, sizelimit + 1).arrayBuffer());
    } catch (error) {
      say('check-message', word('unread', { name: file.name, error: error.message || error.name }));
      return;
    }
    check(bytes);
  }

  // The bytes text takes in UTF-8, as the check button hands it over.
  const utf8size = (text) => new Blob([text]).size;

  // Refuses, before the browser lays it out, text pasted or dropped into the
  // check box that would make its content larger than the checker takes: a
  // few megabytes in a text area keep the page busy for many seconds. The
  // refusal is the key of its sentence: paste or drop.
  function guardsize(event, added, replacing, refusal) {
    const box = event.target;
    // The box keeps LF line ends, whatever the pasted text has.
    const text = added.replace(/\r\n?/g, '\n');
    const kept = replacing
      ? box.value.slice(0, box.selectionStart) + box.value.slice(box.selectionEnd)
      : box.value;
    const size = utf8size(kept) + utf8size(text);
    if (size > sizelimit) {
      event.preventDefault();
      say('check-message', word(refusal, { size: size, limit: sizelimit }));
    }
  }

  function save() {
    const blob = new Blob([byid('trace').textContent], { type: 'text/plain' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'sorttrace-' + current().replace(/,/g, '-') + '.txt';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  // The page's controls stay hidden until the module runs them: without
  // scripts none would work.
  function start() {
    words = document.querySelector('template.webwords');
    document.querySelector('main').hidden = false;
    sizelimit = Module._sorttrace_sizelimit();
    Module._sorttrace_start();
    // The ready-made arrays, as the module names and makes them: each fills
    // the values field and shows its run. They stand before a linked step is
    // scrolled to, so that they move nothing after it.
    const shapes = byid('shapes');
    text(Module._sorttrace_shapes).split('\n').forEach((label, index) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.shape = String(index);
      b.textContent = label;
      shapes.append(b);
    });
    shapes.addEventListener('click', (event) => {
      const b = event.target.closest('button[data-shape]');
      if (b && Module._sorttrace_showshape(Number(b.dataset.shape))) {
        byid('values').value = current();
        say('values-message', '');
        drawrun();
      }
    });
    // The sorts, as the module names them: each shows the run under it, from its first step.
    const sorts = byid('sorts');
    text(Module._sorttrace_sorts).split('\n').forEach((line) => {
      const space = line.indexOf(' ');
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.sort = line.slice(0, space);
      b.textContent = line.slice(space + 1);
      b.setAttribute('aria-pressed', 'false');
      sorts.append(b);
    });
    sorts.addEventListener('click', (event) => {
      const b = event.target.closest('button[data-sort]');
      if (b && showsort(b.dataset.sort)) {
        drawrun(false);
      }
    });
    followaddress(address.read());
    address.listen(followaddress);
    byid('own').addEventListener('submit', (event) => {
      event.preventDefault();
      if (showvalues(byid('values').value)) {
        drawrun();
      }
    });
    byid('random').addEventListener('click', () => {
      Module._sorttrace_showrandom();
      byid('values').value = current(); // the field holds the run shown, to edit or keep
      say('values-message', '');
      drawrun();
    });
    byid('save').addEventListener('click', save);
    byid('check').addEventListener('click', () => {
      clearcheck();
      check(cut(new TextEncoder().encode(byid('check-input').value)));
    });
    byid('check-input').addEventListener('paste', (event) => {
      guardsize(event, event.clipboardData.getData('text/plain'), true, 'paste');
    });
    byid('check-input').addEventListener('drop', (event) => {
      guardsize(event, event.dataTransfer.getData('text/plain'), false, 'drop');
    });
    byid('check-file').addEventListener('change', async (event) => {
      const file = event.target.files[0];
      if (file) {
        clearcheck();
        event.target.value = '';
        await checkfile(file);
      }
    });
  }

  return { start };
})();
