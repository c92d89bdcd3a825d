// Starts the engine compiled to WebAssembly. The single file carries the
// wasm gzip-compressed as base64 in the page (a third of its size raw),
// compiled while the page is read (wasm_vorab.js); served as separate
// files, the glue loads morvalen.wasm beside it.

// The compiled wasm the page carries, null when served as files.
export function EingebetteteWasm() {
  return globalThis.MorvalenWasmVorab ?? Promise.resolve(null);
}

// Glue options that make an instance of the compiled module at once: with
// its code compiled already, that is quick.
function MitModul(modul) {
  return {
    instantiateWasm(importe, fertig) {
      const instanz = new WebAssembly.Instance(modul, importe);
      fertig(instanz, modul);
      return instanz.exports;
    },
  };
}

export async function LadeEngine() {
  const fabrik = globalThis.MorvalenModul;
  if (typeof fabrik !== 'function') throw new Error('Die Rechenmaschine fehlt (morvalen.js).');
  const modul = await EingebetteteWasm();
  return fabrik(modul ? MitModul(modul) : {});
}
