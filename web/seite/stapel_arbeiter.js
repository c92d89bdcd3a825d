// The batch run off the page's thread: a part of the file read in pieces,
// each piece through the engine's batch form, which carries the partial
// line to the next, so the output is byte for byte the command line's. The
// output is held as a few chunks at a time and joined into one Blob as it
// grows: the page's memory stays bounded whatever the file's size.
//
// A large file is converted by several such workers at once, each a part
// of it that starts just after a "\n" (see stapel.js); a part other than
// the first needs its first line's number, which the "\n" before it give.
//
// A classic worker script. Served as files it loads the engine's glue
// beside it; the single file puts the glue in front of this text.
//
// Messages in:  {art: 'lade', modul?: WebAssembly.Module}  start the engine
//               early, from the page's compiled wasm where it has one
//               {art: 'zaehle', datei: File, anfang, ende}  count the "\n"
//               in [anfang, ende) and find the first "\n" at or after ende
//               {art: 'lauf', datei: File, dezimal, anfang?, bis?,
//               ersteZeile?, gehalten?}  one run over the part that starts
//               at anfang (0) with line ersteZeile (1) and ends with the
//               first "\n" at or after bis (the file's size), or with the
//               file; the page ends a run it no longer wants by ending the
//               worker.
// Messages out: {art: 'gezaehlt', enden, naechstes}  naechstes: the first
//               "\n"'s position, -1 if there is none
//               {art: 'stand', gelesen, zeilen}, after every piece: the
//               part's bytes converted and data lines so far
//               {art: 'fertig', ergebnis: Blob, bytes, zeilen, fehlerhaft}
//               {art: 'fehler', grund}

/* global MorvalenModul, importScripts */

if (typeof MorvalenModul !== 'function') importScripts('morvalen.js');

// A piece's output is several times its size and stays in the engine's
// memory, once in each worker: small pieces keep that small.
const StueckBytes = 1 << 18;
const Zeilenende = 10;
// Output chunks beyond this many bytes go into the Blob, which the browser
// may keep outside the page's memory; the workers of one run share it.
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

async function Stueck(datei, anfang, ende) {
  return new Uint8Array(await datei.slice(anfang, ende).arrayBuffer());
}

// Needs no engine: it runs while the engine starts.
async function Zaehle(datei, anfang, ende) {
  let enden = 0;
  for (let pos = anfang; pos < ende; pos += StueckBytes) {
    const stueck = await Stueck(datei, pos, Math.min(pos + StueckBytes, ende));
    // A plain loop: many times faster here than indexOf from "\n" to "\n".
    for (let i = 0; i < stueck.length; ++i) {
      if (stueck[i] === Zeilenende) ++enden;
    }
  }
  // A line however long is read in pieces, never held: small ones first,
  // as the "\n" is near as a rule.
  let naechstes = -1;
  for (let pos = ende, laenge = 4096; pos < datei.size && naechstes < 0;) {
    const bis = Math.min(pos + laenge, datei.size);
    const i = (await Stueck(datei, pos, bis)).indexOf(Zeilenende);
    if (i >= 0) naechstes = pos + i;
    pos = bis;
    laenge = Math.min(2 * laenge, StueckBytes);
  }
  postMessage({ art: 'gezaehlt', enden, naechstes });
}

async function Laufe({ datei, dezimal, anfang = 0, bis = datei.size, ersteZeile = 1,
  gehalten: grenze = GehaltenBytes }) {
  const e = await Engine();
  const lauf = new e.Stapellauf(dezimal, ersteZeile);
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
      if (gehalten >= grenze) {
        ergebnis = new Blob([ergebnis, ...teile]);
        teile = [];
        gehalten = 0;
      }
    };
    // The next piece is read while this one is converted.
    const lies = (pos) => Stueck(datei, pos, Math.min(pos + StueckBytes, datei.size));
    let naechstes = anfang < datei.size ? lies(anfang) : null;
    for (let pos = anfang; naechstes;) {
      let stueck = await naechstes;
      const ende = pos + stueck.length;
      // The part ends with the first "\n" at or after bis.
      const schluss = ende > bis ? stueck.indexOf(Zeilenende, Math.max(0, bis - pos)) : -1;
      if (schluss >= 0) stueck = stueck.subarray(0, schluss + 1);
      naechstes = schluss < 0 && ende < datei.size ? lies(ende) : null;
      lauf.Platz(stueck.length).set(stueck);
      nimm(lauf.Weiter());
      pos += stueck.length;
      postMessage({ art: 'stand', gelesen: pos - anfang, zeilen: lauf.Zeilen() });
    }
    nimm(lauf.Ende());
    ergebnis = new Blob([ergebnis, ...teile], { type: 'text/csv' });
    postMessage({ art: 'fertig', ergebnis, bytes, zeilen: lauf.Zeilen(),
      fehlerhaft: lauf.Fehlerhaft() });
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
    } else if (art === 'zaehle') {
      await Zaehle(nachricht.data.datei, nachricht.data.anfang, nachricht.data.ende);
    } else if (art === 'lauf') {
      await Laufe(nachricht.data);
    }
  } catch (fehler) {
    postMessage({ art: 'fehler', grund: String(fehler?.message ?? fehler) });
  }
};
