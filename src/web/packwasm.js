// Build step: the module's WebAssembly, gzip-compressed and in base64, for
// the page to carry inline. Compressed, it takes less than half the room;
// the page unpacks it with the browser's own DecompressionStream.
// Usage: node packwasm.js MODULE.wasm OUTPUT.txt
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [wasm, output] = process.argv.slice(2);
const packed = zlib.gzipSync(fs.readFileSync(wasm), { level: 9 });
fs.writeFileSync(output, packed.toString('base64'));
