// The check against a drawing's limits, below the window: the engine
// converts the limits and judges the readings; the page shows its lines as
// they come, marks the readings the engine judged out, and has a screen
// reader announce the series' judgment.

import { SageAn } from './zugang.js';
import { ZeigeBericht } from './bericht.js';

const $ = (id) => document.getElementById(id);

// A select filled with a table's scales; a scale chosen before stays chosen
// when the new table has it.
function fuelleSkalen(box, skalen, standard) {
  const vorher = box.value;
  box.replaceChildren(...skalen.map((skala) => new Option(skala, skala)));
  box.value = skalen.includes(vorher) ? vorher : skalen[standard];
}

// bericht: what RichteBerichtEin gave, or null without a report.
export function RichteGrenzenEin(engine, sitzung, katalog, bericht) {
  const bereich = $('Grenzwerte');
  if (typeof engine.PruefeGrenzen !== 'function') {
    bereich.hidden = true;
    return;
  }
  const texte = engine.Grenztexte();
  $('GrenzUeberschrift').textContent = texte.ueberschrift;
  $('GrenzTabelleText').textContent = texte.tabelle;
  $('GrenzSkalaText').textContent = texte.skalaGrenzen;
  $('GrenzUntenText').textContent = texte.unten;
  $('GrenzObenText').textContent = texte.oben;
  $('GrenzMessskalaText').textContent = texte.skalaMessung;
  $('GrenzMesswerteText').textContent = texte.messwerte;
  $('GrenzKnopf').textContent = texte.knopf;
  $('GrenzUnsicherheitText').textContent = texte.unsicherheit;
  $('GrenzSpalteText').textContent = texte.spalte;
  $('GrenzTeilText').textContent = texte.teil;

  const tabelle = $('GrenzTabelle');
  const skala = $('GrenzSkala');
  const messskala = $('GrenzMessskala');
  const antwort = $('GrenzAntwort');

  // The table is the one chosen in the window.
  function zurTabelle() {
    const gewaehlt = document.querySelector('input[name=Werkstoff]:checked');
    const werkstoff = katalog[Number(gewaehlt?.value)] ?? katalog[0];
    tabelle.value = werkstoff.tabelle;
    fuelleSkalen(skala, werkstoff.skalen, werkstoff.standardAus);
    fuelleSkalen(messskala, werkstoff.skalen, werkstoff.standardEin);
  }
  for (const knopf of document.querySelectorAll('input[name=Werkstoff]')) {
    knopf.addEventListener('change', zurTabelle);
  }
  zurTabelle();

  // The report of the last check, offered until the form changes.
  const berichtKnopf = $('GrenzBericht');
  let geprueft = null;
  if (bericht) {
    berichtKnopf.textContent = bericht.texte.knopf;
    berichtKnopf.addEventListener('click', () => {
      if (!geprueft) return;
      const anfrage = geprueft;
      const zeit = bericht.jetzt();
      ZeigeBericht((bezeichnung) => engine.Grenzenbericht(...anfrage, zeit, bezeichnung),
        berichtKnopf);
    });
    const veraltet = () => {
      berichtKnopf.hidden = true;
      geprueft = null;
    };
    $('GrenzFormular').addEventListener('input', veraltet);
    $('GrenzFormular').addEventListener('change', veraltet);
    for (const knopf of document.querySelectorAll('input[name=Werkstoff]')) {
      knopf.addEventListener('change', veraltet);
    }
  }

  function pruefe() {
    const angaben = [tabelle.value, skala.value, $('GrenzUnten').value, $('GrenzOben').value,
      messskala.value, $('GrenzMesswerte').value, sitzung.Dezimal(),
      $('GrenzUnsicherheit').value, $('GrenzSpalte').value.trim(), $('GrenzTeil').value.trim()];
    const ergebnis = engine.PruefeGrenzen(...angaben);
    antwort.replaceChildren(...ergebnis.zeilen.map((zeile) => {
      const absatz = document.createElement('p');
      absatz.className = `grenzzeile ${zeile.art}`;
      if (zeile.art === 'Messwert' || zeile.art === 'Reihe') absatz.dataset.urteil = zeile.urteil;
      absatz.textContent = zeile.text;
      return absatz;
    }));
    antwort.dataset.status = String(ergebnis.status);
    if (bericht) {
      geprueft = ergebnis.status === 2 ? null : angaben;
      berichtKnopf.hidden = geprueft === null;
    }
    // Through the page's one polite live region, as the result line.
    SageAn(ergebnis.ansage);
  }
  $('GrenzFormular').addEventListener('submit', (e) => {
    e.preventDefault();
    pruefe();
  });
}
