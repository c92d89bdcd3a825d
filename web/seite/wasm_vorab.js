// Run where the page carries its wasm (the single file), as a classic
// script right after it: the engine starts compiling while the rest of the
// page is still read, on the browser's compiler threads. The page's modules
// run only after that, and take the compiled module from here.

/* exported MorvalenWasmVorab */

globalThis.MorvalenWasmVorab = (() => {
  const element = document.getElementById('MorvalenWasm');
  const text = element.textContent.trim();
  let bytes;
  if (typeof Uint8Array.fromBase64 === 'function') {
    bytes = Uint8Array.fromBase64(text);
  } else {
    const roh = atob(text);
    bytes = new Uint8Array(roh.length);
    for (let i = 0; i < roh.length; ++i) bytes[i] = roh.charCodeAt(i);
  }
  if (element.dataset.packung !== 'gzip') return WebAssembly.compile(bytes);
  const strom = new Response(bytes).body.pipeThrough(new DecompressionStream('gzip'));
  return new Response(strom).arrayBuffer().then((wasm) => WebAssembly.compile(wasm));
})();
