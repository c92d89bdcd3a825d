// The batch run off the page's thread: the file read in pieces, each piece
// through the engine's batch form, which carries the partial line to the
// next, so the output is byte for byte the command line's. The output is
// held as a few chunks at a time and joined into one Blob as it grows: the
// page's memory stays bounded whatever the file's size.
//
// A classic worker script. Served as files it loads the engine's glue
// beside it; the single file puts the glue in front of this text.
//
// Messages in:  {art: 'lade', modul?: WebAssembly.Module}  start the engine
//               early, from the page's compiled wasm where it has one
//               {art: 'lauf', datei: File, dezimal}  one run; the page ends
//               a run it no longer wants by ending the worker.
// Messages out: {art: 'stand', gelesen, gesamt, text}, after every piece
//               {art: 'fertig', ergebnis: Blob, bytes, satz}
//               {art: 'fehler', grund}

/* global MorvalenModul, importScripts */

if (typeof MorvalenModul !== 'function') importScripts('morvalen.js');

const StueckBytes = 1 << 20;
// Output chunks beyond this many bytes go into the Blob, which the browser
// may keep outside the page's memory.
const GehaltenBytes = 8 << 20;

// The engine starts with the wasm of the first 'lade', which may come
// after a 'lauf'.
let wasmDa;
const wasm = new Promise((fertig) => { wasmDa = fertig; });
let engine = null;

function Engine() {
  engine ??= wasm.then((modul) => MorvalenModul(modul ? {
    instantiateWasm(importe, fertig) {
      WebAssembly.instantiate(modul, importe).then((instanz) => fertig(instanz, modul));
      return {};
    },
  } : {}));
  return engine;
}

async function Laufe(datei, dezimal) {
  const e = await Engine();
  const lauf = new e.Stapellauf(dezimal);
  try {
    let ergebnis = new Blob([]);
    let teile = [];
    let gehalten = 0;
    let bytes = 0;
    const nimm = (ausgabe) => {
      if (ausgabe.length === 0) return;
      teile.push(ausgabe);
      gehalten += ausgabe.length;
      bytes += ausgabe.length;
      if (gehalten >= GehaltenBytes) {
        ergebnis = new Blob([ergebnis, ...teile]);
        teile = [];
        gehalten = 0;
      }
    };
    for (let anfang = 0; anfang < datei.size; anfang += StueckBytes) {
      const ende = Math.min(anfang + StueckBytes, datei.size);
      const stueck = new Uint8Array(await datei.slice(anfang, ende).arrayBuffer());
      lauf.Platz(stueck.length).set(stueck);
      nimm(lauf.Weiter());
      postMessage({ art: 'stand', gelesen: ende, gesamt: datei.size, text: lauf.Stand(ende, datei.size) });
    }
    nimm(lauf.Ende());
    ergebnis = new Blob([ergebnis, ...teile], { type: 'text/csv' });
    postMessage({ art: 'fertig', ergebnis, bytes, satz: lauf.Satz() });
  } finally {
    lauf.delete();
  }
}

onmessage = async (nachricht) => {
  const { art } = nachricht.data;
  try {
    if (art === 'lade') {
      wasmDa(nachricht.data.modul);
      await Engine();
    } else if (art === 'lauf') {
      await Laufe(nachricht.data.datei, nachricht.data.dezimal);
    }
  } catch (fehler) {
    postMessage({ art: 'fehler', grund: String(fehler?.message ?? fehler) });
  }
};
