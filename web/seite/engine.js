// Starts the engine compiled to WebAssembly. The single file carries the
// wasm as base64 in the page; served as separate files, the glue loads
// morvalen.wasm beside it.

function eingebettet() {
  const element = document.getElementById('MorvalenWasm');
  if (!element) return null;
  const text = atob(element.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

export async function LadeEngine() {
  const fabrik = globalThis.MorvalenModul;
  if (typeof fabrik !== 'function') throw new Error('Die Rechenmaschine fehlt (morvalen.js).');
  const optionen = {};
  const wasm = eingebettet();
  if (wasm) optionen.wasmBinary = wasm;
  return fabrik(optionen);
}
