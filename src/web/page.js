// The browser page's glue: the address, the buttons and the fields, each
// handed to the WebAssembly module, which reads, runs, checks and writes the
// page's content with the same C++ as the programs.
'use strict';
var Module = {
  onRuntimeInitialized() {
    sorttracepage.start();
  },
};

const sorttracepage = (() => {
  const byid = (id) => document.getElementById(id);
  const text = (call) => Module.UTF8ToString(call());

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

  // The address holds #key=value&key=value: a= the run's values, step= a step of it.
  function readaddress() {
    const fields = new Map();
    for (const pair of location.hash.replace(/^#/, '').split('&')) {
      if (pair !== '') {
        const equals = pair.indexOf('=');
        const key = equals < 0 ? pair : pair.slice(0, equals);
        const value = equals < 0 ? '' : pair.slice(equals + 1);
        try {
          fields.set(key, decodeURIComponent(value));
        } catch {
          fields.set(key, value);
        }
      }
    }
    return fields;
  }

  function writeaddress(fields) {
    const pairs = [];
    for (const [key, value] of fields) {
      pairs.push(key + '=' + encodeURIComponent(value).replace(/%2C/g, ','));
    }
    const hash = '#' + pairs.join('&');
    if (location.hash !== hash) {
      history.replaceState(null, '', hash);
    }
  }

  function say(id, message, good) {
    const element = byid(id);
    element.textContent = message;
    element.classList.toggle('good', Boolean(good));
  }

  let drawn = null; // the values of the run on the page

  // Draws the run the module holds, and the address that names it.
  function drawrun() {
    const run = byid('run');
    if (text(Module._sorttrace_values) !== drawn) {
      drawn = text(Module._sorttrace_values);
      clearcheck();
    }
    run.innerHTML = text(Module._sorttrace_fragment);
    byid('trace').textContent = text(Module._sorttrace_text);
    document.title = text(Module._sorttrace_title);
    const fields = readaddress();
    const values = text(Module._sorttrace_values);
    if (fields.get('a') !== values) {
      fields.delete('step');
    }
    fields.delete('a');
    writeaddress(new Map([['a', values], ...fields]));
    // The step mode takes the new table; it reads the step from the address.
    window.sorttracesteps.setup(run.querySelector('table.run'));
  }

  function showvalues(values) {
    const shown = withbytes(new TextEncoder().encode(values + '\0'), (at) => Module._sorttrace_showvalues(at));
    if (shown) {
      say('values-message', '');
    } else {
      say('values-message', text(Module._sorttrace_message));
    }
    return shown;
  }

  // Opens the run the address names; a bad one leaves the run as it was, with the field's message.
  function followaddress() {
    const fields = readaddress();
    const values = fields.get('a');
    if (values === undefined || values === text(Module._sorttrace_values)) {
      drawrun();
      return;
    }
    byid('values').value = values;
    showvalues(values);  // a bad address keeps the run shown, with the field's message
    drawrun();
  }

  // The checker's verdict: its message and note as sorttrace-view writes them
  // (the note on a line of its own), and for a run that departs the module's
  // section that shows where, below the check box.
  function check(bytes) {
    const outcome = withbytes(bytes, (at, length) => Module._sorttrace_check(at, length));
    if (outcome === 0) {
      drawrun();
      say('check-message', 'This is the quick sort\'s own run, byte for byte; it is shown above.', true);
      return;
    }
    const note = text(Module._sorttrace_note);
    say('check-message', text(Module._sorttrace_message) + (note === '' ? '' : '\nnote: ' + note));
    byid('explanation').innerHTML = text(Module._sorttrace_explanation);
  }

  // A new run leaves nothing of the last check on the page.
  function clearcheck() {
    say('check-message', '');
    byid('explanation').replaceChildren();
  }

  function save() {
    const blob = new Blob([byid('trace').textContent], { type: 'text/plain' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'sorttrace-' + text(Module._sorttrace_values).replace(/,/g, '-') + '.txt';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function start() {
    const style = document.createElement('style');
    style.textContent = text(Module._sorttrace_style);
    document.head.append(style);
    Module._sorttrace_start();
    followaddress();
    addEventListener('hashchange', followaddress);
    byid('own').addEventListener('submit', (event) => {
      event.preventDefault();
      if (showvalues(byid('values').value)) {
        drawrun();
      }
    });
    byid('random').addEventListener('click', () => {
      Module._sorttrace_showrandom();
      say('values-message', '');
      drawrun();
    });
    byid('save').addEventListener('click', save);
    byid('check').addEventListener('click', () => {
      clearcheck();
      check(new TextEncoder().encode(byid('check-input').value));
    });
    byid('check-file').addEventListener('change', async (event) => {
      const file = event.target.files[0];
      if (file) {
        clearcheck();
        check(new Uint8Array(await file.arrayBuffer()));
        event.target.value = '';
      }
    });
  }

  return { start };
})();
