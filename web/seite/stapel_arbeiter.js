// The batch run off the page's thread: a part of the file read in pieces,
// each piece through the engine's batch form, which carries the partial
// line to the next, so the output is byte for byte the command line's. The
// output is held as a few chunks at a time and joined into one Blob as it
// grows: the page's memory stays bounded whatever the file's size.
//
// A large file is converted by several such workers at once, each a part
// of it (see stapel.js). A worker reads its share once: it counts the "\n"
// in it, which give the later parts their first lines' numbers, finds
// where its part starts, and keeps the pieces for the run unless the share
// is large.
//
// A classic worker script. Served as files it loads the engine's glue
// beside it; the single file puts the glue in front of this text.
//
// Messages in:  {art: 'lade', modul?: WebAssembly.Module}  start the engine
//               early, from the page's compiled wasm where it has one
//               {art: 'lauf', datei: File, dezimal, anfang?, bis?, erster?,
//               arbeiter?}  one run, one of `arbeiter` (1) at once, over
//               the part of the share [anfang (0), bis (the file's
//               size)): the first part from anfang,
//               any other from just after the first "\n" at or after
//               anfang, if that lies in the share (else the part is
//               empty); to the first "\n" at or after bis, or to the
//               file's end. The page ends a run it no longer wants by
//               ending the worker.
//               {art: 'nummer', ersteZeile}  for a part not the first: the
//               number of its first line, once the "\n" before it are
//               counted; the run waits for it
// Messages out: {art: 'gezaehlt', enden}  the "\n" in the share
//               {art: 'stand', gelesen, zeilen}, after every piece: the
//               part's bytes converted and data lines so far
//               {art: 'fertig', ergebnis: [Blob or Uint8Array ...], bytes,
//               zeilen, fehlerhaft}
//               {art: 'fehler', grund}

/* global MorvalenModul, importScripts */

if (typeof MorvalenModul !== 'function') importScripts('morvalen.js');

// A piece's output is several times its size and stays in the engine's
// memory, once in each worker: small pieces keep that small.
const StueckBytes = 1 << 18;
// A share is read in larger pieces: each read costs the browser a round
// trip.
const LeseBytes = 1 << 20;
const Zeilenende = 10;
// A share up to this size is kept from the count to the run, so that it
// is read once; a larger one is read again.
const HaltenBytes = 16 << 20;
// The output is held as chunks until the run ends and then handed to the
// page, transferred, not copied: the page makes one Blob of all parts,
// which the browser may keep outside the page's memory. Only beyond this
// many bytes held are the chunks folded into a Blob before, so that the
// memory stays bounded: making a Blob occupies the browser, and a click on
// the page waits for it. The workers of one run share it.
const GehaltenBytes = 128 << 20;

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

async function Stueck(datei, anfang, ende) {
  return new Uint8Array(await datei.slice(anfang, ende).arrayBuffer());
}

// The number of the part's first line, from the page.
let nummerDa;
let nummer = null;

async function Laufe({ datei, dezimal, anfang = 0, bis = datei.size, erster = true,
  arbeiter = 1 }) {
  const grenze = Math.ceil(GehaltenBytes / arbeiter);
  // The share read and counted; the engine starts meanwhile.
  const engineDa = Engine();
  if (!erster) nummer = new Promise((fertig) => { nummerDa = fertig; });
  const behalten = [];
  const halten = bis - anfang <= HaltenBytes;
  let enden = 0;
  let start = erster ? anfang : -1;
  for (let pos = anfang; pos < bis;) {
    const stueck = await Stueck(datei, pos, Math.min(pos + LeseBytes, bis));
    if (start < 0) {
      const i = stueck.indexOf(Zeilenende);
      if (i >= 0) start = pos + i + 1;
    }
    // A plain loop: many times faster here than indexOf from "\n" to "\n".
    for (let i = 0; i < stueck.length; ++i) {
      if (stueck[i] === Zeilenende) ++enden;
    }
    if (halten) behalten.push({ pos, daten: stueck });
    pos += stueck.length;
  }
  postMessage({ art: 'gezaehlt', enden });
  if (start < 0) {
    // No line starts in this share: the part before holds its bytes.
    postMessage({ art: 'fertig', ergebnis: [], bytes: 0, zeilen: 0, fehlerhaft: 0 });
    return;
  }
  const ersteZeile = erster ? 1 : await nummer;
  const e = await engineDa;
  const lauf = new e.Stapellauf(dezimal, ersteZeile);
  try {
    const ergebnis = [];
    let teile = [];
    let gehalten = 0;
    let bytes = 0;
    const nimm = (ausgabe) => {
      if (ausgabe.length === 0) return;
      teile.push(ausgabe);
      gehalten += ausgabe.length;
      bytes += ausgabe.length;
      if (gehalten >= grenze) {
        ergebnis.push(new Blob(teile));
        teile = [];
        gehalten = 0;
      }
    };
    // The kept pieces first, then read: the next while this one is converted.
    let k = 0;
    const hole = (pos) => {
      while (k < behalten.length && behalten[k].pos + behalten[k].daten.length <= pos) ++k;
      if (k < behalten.length) {
        const von = pos - behalten[k].pos;
        return Promise.resolve(behalten[k].daten.subarray(von, von + StueckBytes));
      }
      return Stueck(datei, pos, Math.min(pos + StueckBytes, datei.size));
    };
    let naechstes = start < datei.size ? hole(start) : null;
    for (let pos = start; naechstes;) {
      let stueck = await naechstes;
      const ende = pos + stueck.length;
      // The part ends with the first "\n" at or after bis.
      const schluss = ende > bis ? stueck.indexOf(Zeilenende, Math.max(0, bis - pos)) : -1;
      if (schluss >= 0) stueck = stueck.subarray(0, schluss + 1);
      naechstes = schluss < 0 && ende < datei.size ? hole(ende) : null;
      lauf.Platz(stueck.length).set(stueck);
      nimm(lauf.Weiter());
      pos += stueck.length;
      postMessage({ art: 'stand', gelesen: pos - start, zeilen: lauf.Zeilen() });
    }
    behalten.length = 0;
    nimm(lauf.Ende());
    ergebnis.push(...teile);
    postMessage({ art: 'fertig', ergebnis, bytes, zeilen: lauf.Zeilen(),
      fehlerhaft: lauf.Fehlerhaft() }, teile.map((t) => t.buffer));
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
    } else if (art === 'nummer') {
      nummerDa(nachricht.data.ersteZeile);
    } else if (art === 'lauf') {
      await Laufe(nachricht.data);
    }
  } catch (fehler) {
    postMessage({ art: 'fehler', grund: String(fehler?.message ?? fehler) });
  }
};
