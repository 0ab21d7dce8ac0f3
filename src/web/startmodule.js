// Starts the module once its WebAssembly is unpacked: the bytes the page
// carries (sorttracewasm, gzip in base64) go through the browser's own
// DecompressionStream, nothing fetched, and the module compiles them
// synchronously as its glue is run with them (startsorttrace, the glue
// Emscripten wrote, taking the page's Module).
const packedwasm = Uint8Array.from(atob(sorttracewasm), (c) => c.charCodeAt(0));
new Response(new Blob([packedwasm]).stream().pipeThrough(new DecompressionStream('gzip')))
  .arrayBuffer()
  .then((wasm) => {
    Module.wasmBinary = new Uint8Array(wasm);
    startsorttrace(Module);
  });
