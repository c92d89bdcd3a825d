// Starts the engine compiled to WebAssembly. The single file carries the
// wasm gzip-compressed as base64 in the page (a third of its size raw);
// served as separate files, the glue loads morvalen.wasm beside it.

let eingebettetGelesen = null;

async function lies(element) {
  const text = atob(element.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  if (element.dataset.packung !== 'gzip') return bytes;
  const strom = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(strom).arrayBuffer());
}

// The wasm the page carries, null when served as files; read once.
export function EingebetteteWasm() {
  const element = document.getElementById('MorvalenWasm');
  if (!element) return Promise.resolve(null);
  eingebettetGelesen ??= lies(element);
  return eingebettetGelesen;
}

export async function LadeEngine() {
  const fabrik = globalThis.MorvalenModul;
  if (typeof fabrik !== 'function') throw new Error('Die Rechenmaschine fehlt (morvalen.js).');
  const optionen = {};
  const wasm = await EingebetteteWasm();
  if (wasm) optionen.wasmBinary = wasm;
  return fabrik(optionen);
}
