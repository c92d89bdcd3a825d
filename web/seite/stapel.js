// Batch in the page: a CSV file, chosen or dropped, converted by the same
// engine function as the command line's --csv, offered as a download. The
// run lies in workers (stapel_arbeiter.js), which read the file in pieces:
// the page answers meanwhile, shows how far it got and can cancel it. The
// bytes go in and come out unchanged: the engine alone reads and writes them.
//
// A large file is cut into parts, one per worker, each converted on its own
// core: part i starts after the first "\n" at or after its share's start
// (part 0 at 0) and ends with the first "\n" at or after the next share's,
// so that every line, however long, lies in one part. Its first line's
// number is one more than the "\n" before it, which the workers count in
// their shares before they convert; the parts' outputs, in order, are the
// whole file's.

import { EingebetteteWasm } from './engine.js';
import { ZeigeFehler } from './meldung.js';
import { SageAn } from './zugang.js';

const $ = (id) => document.getElementById(id);

// The worker: in the single file from the glue, the worker's text and the
// wasm that the page carries (compiled), served as files from stapel_arbeiter.js
// beside the page.
function NeuerArbeiter() {
  const quelle = $('StapelArbeiter');
  if (!quelle) {
    const arbeiter = new Worker('stapel_arbeiter.js');
    arbeiter.postMessage({ art: 'lade' });
    return arbeiter;
  }
  const text = [$('MorvalenGlue').textContent, '\n', quelle.textContent];
  const adresse = URL.createObjectURL(new Blob(text, { type: 'text/javascript' }));
  const arbeiter = new Worker(adresse);
  URL.revokeObjectURL(adresse);
  // Messages wait in the worker until it takes them, in their order. The
  // compiled module goes over as it is: the worker need not compile it.
  EingebetteteWasm().then((modul) => arbeiter.postMessage({ art: 'lade', modul }));
  return arbeiter;
}

// Below this size a file goes to one worker: the others' start and the
// counting would cost more than they gain. At most four, as the command
// line's threads, and one core left to the page.
const KleinBytes = 1 << 20;

const RuheMs = 3000;

function Arbeiterzahl(groesse) {
  if (groesse < KleinBytes) return 1;
  return Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 1) - 1));
}

// [year, month, day, hour, minute, second], local time.
function Zeitpunkt(datum) {
  return [datum.getFullYear(), datum.getMonth() + 1, datum.getDate(), datum.getHours(),
    datum.getMinutes(), datum.getSeconds()];
}

export function RichteStapelEin(engine, sitzung, texte) {
  const feld = $('Stapelfeld');
  if (typeof engine.Stapelergebnis !== 'function' || typeof Worker !== 'function') {
    feld.hidden = true;
    return;
  }
  const auswahl = $('StapelDatei');
  const link = $('StapelErgebnis');
  const lauf = $('StapelLauf');
  const fortschritt = $('StapelFortschritt');
  const stand = $('StapelStand');
  const abbrechen = $('StapelAbbrechen');
  abbrechen.textContent = texte.Abbrechen;

  let arbeiter = [];  // started as needed, kept for the next run
  // The workers beyond the first end when no run has come for a while, and
  // give their memory back: a run after that starts them anew.
  let ruhe = null;
  const Ruhe = () => {
    clearTimeout(ruhe);
    ruhe = setTimeout(() => {
      for (const w of arbeiter.splice(1)) w?.terminate();
    }, RuheMs);
  };
  let adresse = null;
  let laufend = null;  // {name} of the run under way

  const holeArbeiter = (i) => {
    arbeiter[i] ??= NeuerArbeiter();
    return arbeiter[i];
  };

  function LinkWeg() {
    if (adresse) URL.revokeObjectURL(adresse);
    adresse = null;
    link.hidden = true;
    link.removeAttribute('href');
    link.removeAttribute('download');
    link.textContent = '';
  }

  // The workers of a run are ended with it: nothing of the run stays.
  function Beende() {
    for (const w of arbeiter) w?.terminate();
    arbeiter = [];
    laufend = null;
    const hatteFokus = lauf.contains(document.activeElement);
    lauf.hidden = true;
    if (hatteFokus) auswahl.focus();
  }

  function Zeige(text, ansagen) {
    stand.textContent = text;
    if (ansagen) SageAn(text);
  }

  function Umwerten(datei) {
    if (laufend) Beende();
    clearTimeout(ruhe);
    LinkWeg();
    performance.mark('stapel-start');
    const start = Zeitpunkt(new Date());
    const name = datei.name;
    laufend = { name };
    const diesmal = laufend;
    const gesamt = datei.size;
    const n = Arbeiterzahl(gesamt);
    lauf.dataset.arbeiter = n;
    let angesagt = -1;  // quarters of the file announced: the first state at once
    fortschritt.value = 0;
    fortschritt.max = 1;
    lauf.hidden = false;
    Zeige('', false);
    const dezimal = sitzung.Dezimal();
    // Shares [grenze[i], grenze[i + 1]); of each part its bytes and lines
    // so far and its result.
    const grenze = Array.from({ length: n + 1 }, (_, i) => Math.floor((i * gesamt) / n));
    const gelesen = new Array(n).fill(0);
    const zeilen = new Array(n).fill(0);
    const fertig = new Array(n).fill(null);
    const enden = new Array(n).fill(null);  // "\n" in share i, counted by worker i
    let nummeriert = 1;  // parts 1 .. nummeriert - 1 have their first line's number

    const summe = (werte) => werte.reduce((a, b) => a + b, 0);

    // A part's first line is numbered once the "\n" before it are all
    // counted: the parts in their order, as the counts come in.
    const nummeriere = () => {
      for (; nummeriert < n && enden[nummeriert - 1] !== null; ++nummeriert) {
        arbeiter[nummeriert].postMessage({ art: 'nummer',
          ersteZeile: summe(enden.slice(0, nummeriert)) + 2 });
      }
    };

    const melde = () => {
      const bytes = summe(gelesen);
      fortschritt.value = gesamt > 0 ? bytes / gesamt : 1;
      const viertel = gesamt > 0 ? Math.floor((4 * bytes) / gesamt) : 4;
      // A screen reader hears the state at every quarter, not at every piece.
      Zeige(engine.Stapelstand(bytes, gesamt, summe(zeilen)), viertel > angesagt && viertel < 4);
      angesagt = Math.max(angesagt, viertel);
    };

    const abschliessen = () => {
      if (laufend !== diesmal || !fertig.every((f) => f !== null)) return;
      laufend = null;
      const hatteFokus = lauf.contains(document.activeElement);
      lauf.hidden = true;
      const teile = fertig.flatMap((f) => f.ergebnis);
      const bytes = summe(fertig.map((f) => f.bytes));
      const satz = engine.Stapelsatz(summe(fertig.map((f) => f.zeilen)),
        summe(fertig.map((f) => f.fehlerhaft)));
      const ergebnis = engine.Stapelergebnis(name, start, bytes, satz);
      adresse = URL.createObjectURL(new Blob(teile, { type: 'text/csv' }));
      link.href = adresse;
      link.download = ergebnis.dateiname;
      link.textContent = ergebnis.linktext;
      link.hidden = false;
      if (hatteFokus) link.focus();
      SageAn(ergebnis.linktext);
      performance.mark('stapel-fertig');
      Ruhe();
    };

    const scheitere = (grund) => {
      Beende();
      ZeigeFehler(engine.Stapelfehler(name, grund));
    };

    for (let i = 0; i < n; ++i) {
      const w = holeArbeiter(i);
      w.onmessage = ({ data }) => {
        if (laufend !== diesmal) return;
        if (data.art === 'gezaehlt') {
          enden[i] = data.enden;
          nummeriere();
        } else if (data.art === 'stand') {
          gelesen[i] = data.gelesen;
          zeilen[i] = data.zeilen;
          melde();
        } else if (data.art === 'fertig') {
          fertig[i] = data;
          zeilen[i] = data.zeilen;
          abschliessen();
        } else if (data.art === 'fehler') {
          scheitere(data.grund);
        }
      };
      w.onerror = (e) => {
        if (laufend !== diesmal) return;
        e.preventDefault();
        scheitere(e.message || 'Fehler im Hintergrund');
      };
      w.postMessage({ art: 'lauf', datei, dezimal, anfang: grenze[i], bis: grenze[i + 1],
        erster: i === 0, arbeiter: n });
    }
  }

  abbrechen.addEventListener('click', () => {
    if (!laufend) return;
    const { name } = laufend;
    Beende();
    const satz = engine.Stapelabbruch(name);
    $('StapelMeldung').textContent = satz;
    SageAn(satz);
  });

  auswahl.addEventListener('change', () => {
    const datei = auswahl.files[0];
    if (!datei) return;
    // Emptied, so that choosing the same file again, edited or not, is a
    // change too and converts it anew.
    auswahl.value = '';
    $('StapelMeldung').textContent = '';
    Umwerten(datei);
  });

  // Dropped anywhere on the page; the browser must not open the file instead.
  const zusatz = $('Zusatz');
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    zusatz.classList.add('ziel');
  });
  document.addEventListener('dragleave', () => zusatz.classList.remove('ziel'));
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    zusatz.classList.remove('ziel');
    const datei = e.dataTransfer?.files?.[0];
    if (datei) {
      $('StapelMeldung').textContent = '';
      Umwerten(datei);
    }
  });

  // Started once the page can convert, so that the first file need not
  // wait for the engine in the worker.
  setTimeout(() => holeArbeiter(0), 0);
}
