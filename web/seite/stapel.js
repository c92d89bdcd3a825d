// Batch in the page: a CSV file, chosen or dropped, converted by the same
// engine function as the command line's --csv, offered as a download. The
// run lies in a worker (stapel_arbeiter.js), which reads the file in pieces:
// the page answers meanwhile, shows how far it got and can cancel it. The
// bytes go in and come out unchanged: the engine alone reads and writes them.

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

  let arbeiter = null;
  let adresse = null;
  let laufend = null;  // {name} of the run under way

  const holeArbeiter = () => {
    arbeiter ??= NeuerArbeiter();
    return arbeiter;
  };

  function LinkWeg() {
    if (adresse) URL.revokeObjectURL(adresse);
    adresse = null;
    link.hidden = true;
    link.removeAttribute('href');
    link.removeAttribute('download');
    link.textContent = '';
  }

  // The worker of a run is ended with it: nothing of the run stays.
  function Beende() {
    if (arbeiter) arbeiter.terminate();
    arbeiter = null;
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
    LinkWeg();
    performance.mark('stapel-start');
    const start = Zeitpunkt(new Date());
    const name = datei.name;
    laufend = { name };
    const diesmal = laufend;
    let angesagt = -1;  // quarters of the file announced: the first state at once
    fortschritt.value = 0;
    fortschritt.max = 1;
    lauf.hidden = false;
    Zeige('', false);
    const w = holeArbeiter();
    w.onmessage = ({ data }) => {
      if (laufend !== diesmal) return;
      if (data.art === 'stand') {
        fortschritt.value = data.gesamt > 0 ? data.gelesen / data.gesamt : 1;
        const viertel = data.gesamt > 0 ? Math.floor((4 * data.gelesen) / data.gesamt) : 4;
        // A screen reader hears the state at every quarter, not at every piece.
        Zeige(data.text, viertel > angesagt && viertel < 4);
        angesagt = Math.max(angesagt, viertel);
      } else if (data.art === 'fertig') {
        laufend = null;
        const hatteFokus = lauf.contains(document.activeElement);
        lauf.hidden = true;
        const ergebnis = engine.Stapelergebnis(name, start, data.bytes, data.satz);
        adresse = URL.createObjectURL(data.ergebnis);
        link.href = adresse;
        link.download = ergebnis.dateiname;
        link.textContent = ergebnis.linktext;
        link.hidden = false;
        if (hatteFokus) link.focus();
        SageAn(ergebnis.linktext);
        performance.mark('stapel-fertig');
      } else if (data.art === 'fehler') {
        Beende();
        ZeigeFehler(engine.Stapelfehler(name, data.grund));
      }
    };
    w.onerror = (e) => {
      if (laufend !== diesmal) return;
      e.preventDefault();
      Beende();
      ZeigeFehler(engine.Stapelfehler(name, e.message || 'Fehler im Hintergrund'));
    };
    w.postMessage({ art: 'lauf', datei, dezimal: sitzung.Dezimal() });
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
  setTimeout(holeArbeiter, 0);
}
