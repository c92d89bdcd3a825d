// Batch in the page: a CSV file, chosen or dropped, converted by the same
// engine function as the command line's --csv, offered as a download. The
// bytes go in and come out unchanged: the engine alone reads and writes them.

import { ZeigeFehler } from './meldung.js';

const $ = (id) => document.getElementById(id);

function ergebnisName(name) {
  const stamm = name.replace(/\.(csv|txt)$/i, '');
  return `${stamm || 'messwerte'}-umgewertet.csv`;
}

export function RichteStapelEin(engine, sitzung) {
  const feld = $('Stapelfeld');
  if (typeof engine.UmwerteStapeltext !== 'function') {
    feld.hidden = true;
    return;
  }
  const link = $('StapelErgebnis');
  let adresse = null;

  async function umwerten(datei) {
    let ausgabe;
    let satz;
    try {
      const eingabe = new Uint8Array(await datei.arrayBuffer());
      ({ ausgabe, satz } = engine.UmwerteStapeltext(eingabe, sitzung.Dezimal()));
    } catch (fehler) {
      // Too large for the browser's memory, or unreadable: the command line
      // reads any length.
      ZeigeFehler(`„${datei.name}“ lässt sich im Browser nicht umwerten (${fehler.message}). `
        + 'Bitte die Seite neu laden oder morvalen-umwerten --csv verwenden.');
      return;
    }
    if (adresse) URL.revokeObjectURL(adresse);
    adresse = URL.createObjectURL(new Blob([ausgabe], { type: 'text/csv' }));
    link.href = adresse;
    link.download = ergebnisName(datei.name);
    link.textContent = `Ergebnis herunterladen: ${link.download} (${ausgabe.length} Bytes)`
      + (satz ? ` – ${satz}` : '');
    link.hidden = false;
  }

  const auswahl = $('StapelDatei');
  auswahl.addEventListener('change', () => {
    if (auswahl.files.length > 0) umwerten(auswahl.files[0]);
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
    if (datei) umwerten(datei);
  });
}
