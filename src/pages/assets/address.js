// The page's address, #step=N among other keys, as one codec for every
// script of the page (the web page's glue keeps its a= here too, through
// window.sorttracesteps.address): read once per change, percent-decoded in
// one pass, and written back with the keys the page knows and no others.

// The byte a percent-escape at text[at] stands for, or -1 where none stands.
function escapedbyte(text, at) {
  if (text.charCodeAt(at) !== 0x25 || at + 2 >= text.length) {
    return -1;
  }
  const digits = text.slice(at + 1, at + 3);
  return /^[0-9a-f]{2}$/i.test(digits) ? parseInt(digits, 16) : -1;
}

// The character that the UTF-8 bytes escaped at text[at] make, as
// [character, escapes taken], or null when they make none: a cut
// sequence, a lone continuation byte, an overlong form, a surrogate or a
// code point beyond Unicode.
function escapedcharacter(text, at) {
  const lead = escapedbyte(text, at);
  const length = lead < 0 ? 0 : lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length === 0) {
    return null;
  }
  // The second byte's range rules out the overlong forms, the surrogates and what lies beyond U+10FFFF.
  const low = lead === 0xE0 ? 0xA0 : lead === 0xF0 ? 0x90 : 0x80;
  const high = lead === 0xED ? 0x9F : lead === 0xF4 ? 0x8F : 0xBF;
  let code = length === 1 ? lead : lead & (0xFF >> (length + 1));
  for (let next = 1; next < length; ++next) {
    const byte = escapedbyte(text, at + 3 * next);
    if (byte < (next === 1 ? low : 0x80) || byte > (next === 1 ? high : 0xBF)) {
      return null;
    }
    code = (code << 6) | (byte & 0x3F);
  }
  return [String.fromCodePoint(code), length];
}

// Decodes percent-escapes in one pass. One that is no part of a UTF-8
// character (a cut sequence, a lone byte) stays as written, so that a
// mangled link still opens; nothing throws, and each escape is looked at
// a bounded number of times.
function decode(text) {
  let out = '';
  for (let at = 0; at < text.length;) {
    if (escapedbyte(text, at) < 0) {
      const next = text.indexOf('%', at + 1);
      const end = next < 0 ? text.length : next;
      out += text.slice(at, end);
      at = end;
      continue;
    }
    const character = escapedcharacter(text, at);
    out += character ? character[0] : text.slice(at, at + 3);
    at += character ? 3 * character[1] : 3;
  }
  return out;
}

// Commas stay as they are: a run's values read as they are written.
function encode(text) {
  return encodeURIComponent(text).replace(/%2C/g, ',');
}

// The longest address read, after its #: a longer one is refused whole, as
// if it held no key, so that no address costs more than a frame to open.
const addresslimit = 65536;

// The address as read: its key=value pairs after #, joined by &, each as
// written and with its key and value decoded (a key without = has ''),
// and its fields, the keys and their values (of a key given twice, the
// first counts). The fields of a refused address are an empty Map whose
// refused is true.
function parseaddress(hash) {
  const text = hash.startsWith('#') ? hash.slice(1) : hash;
  if (text.length > addresslimit) {
    return { pairs: [], fields: Object.assign(new Map(), { refused: true }), hash };
  }
  const pairs = text.split('&').filter((pair) => pair !== '').map((pair) => {
    const at = pair.indexOf('=');
    return at < 0 ? { text: pair, key: decode(pair), value: '' }
      : { text: pair, key: decode(pair.slice(0, at)), value: decode(pair.slice(at + 1)) };
  });
  const fields = new Map();
  for (const { key, value } of pairs) {
    if (!fields.has(key)) {
      fields.set(key, value);
    }
  }
  return { pairs, fields, hash };
}

// The page's address, read as it opens, at each hashchange and as a table
// is set up, and set by each write: a step reads none of it.
let address = parseaddress(location.hash);

// The keys the page knows: the step script's own, those another script
// of the page keeps (the web page's a=), and any key written. Others are
// dropped from the address as it is written.
const known = new Set(['step', 'mode', 'pace']);

// The fields of the page's address, not to be changed; hash, a link's
// address, is read anew.
function readaddress(hash) {
  return hash === undefined ? address.fields : parseaddress(hash).fields;
}

// Sets the keys named in changes (in place, or at the end for a new key)
// and drops those set to null; the other keys the page knows keep their
// text as written, and the rest, with any key given again, are dropped.
// Replaces the address, adding no history.
function writeaddress(changes) {
  const wanted = new Map(changes instanceof Map ? changes : Object.entries(changes));
  const pair = (key, value) => ({ text: encode(key) + '=' + encode(value), key, value });
  const written = [];
  const seen = new Set();
  for (const old of address.pairs) {
    if (seen.has(old.key) || !(known.has(old.key) || wanted.has(old.key))) {
      continue;
    }
    seen.add(old.key);
    if (!wanted.has(old.key)) {
      written.push(old);
    } else if (wanted.get(old.key) !== null) {
      written.push(pair(old.key, wanted.get(old.key)));
    }
  }
  for (const [key, value] of wanted) {
    known.add(key);
    if (!seen.has(key) && value !== null) {
      written.push(pair(key, value));
    }
  }
  const hash = '#' + written.map((one) => one.text).join('&');
  const fields = new Map();
  for (const { key, value } of written) {
    fields.set(key, value);
  }
  const before = address.hash;
  address = { pairs: written, fields, hash };
  if (hash !== before) {
    history.replaceState(history.state, '', hash);
  }
}

// The other scripts' listeners of the address (address.listen), which the
// one hashchange listener (start.js) calls first.
const listeners = [];
