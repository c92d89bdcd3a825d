// The window in the page: page bar, material and scale choice, entry
// fields and Start. It shows what the engine answers and forwards what the
// user does; the engine keeps the working state (table, entry state).

import { LadeEngine } from './engine.js';
import { LadeBilder, BildSatz } from './bilder.js';
import { SpracheDezimal, WendeDezimalAn } from './dezimal.js';
import { NeueFelder } from './felder.js';
import { ZeigeFehler } from './meldung.js';
import { RichteStapelEin } from './stapel.js';
import { ZeigeNachDichte } from './bilddichte.js';
import { RichteTastenEin } from './tasten.js';
import { RichteZugangEin, SageAn } from './zugang.js';
import { RichteGrenzenEin } from './grenzen.js';
import { ZeigeKurve, VerbergeKurve } from './kurve.js';
import { Telefonspalte, NachSpalte } from './telefon.js';
import { RichteBerichtEin, ZeigeBericht } from './bericht.js';

const $ = (id) => document.getElementById(id);

// Stacking as the window's raise(): the last raised lies in front.
let oberste = 1;
function nachVorn(element) {
  element.style.zIndex = String(++oberste);
}

// The group's items; a material beyond them is a hidden item of the group,
// chosen from a list below the window, so that whatever follows the
// selected item follows it too.
function baueWerkstoffe(katalog, punkte, weitereText) {
  const gruppe = $('Werkstoff');
  katalog.forEach((w, i) => {
    const knopf = document.createElement('input');
    knopf.type = 'radio';
    knopf.name = 'Werkstoff';
    knopf.value = String(i);
    knopf.checked = i === 0;
    if (i >= punkte) {
      knopf.hidden = true;
      knopf.className = 'weiterer';
      gruppe.append(knopf);
      return;
    }
    const punkt = document.createElement('label');
    punkt.className = 'werkstoffpunkt';
    punkt.style.top = `${18 + i * 18}px`;
    punkt.append(knopf, document.createTextNode(w.text));
    gruppe.append(punkt);
  });
  if (katalog.length <= punkte) return;
  // A landmark of its own below the window, laid out as the one after it.
  const feld = document.createElement('form');
  feld.id = 'WeitereWerkstoffe';
  feld.setAttribute('aria-label', weitereText);
  feld.addEventListener('submit', (e) => e.preventDefault());
  const beschriftung = document.createElement('label');
  const liste = document.createElement('select');
  liste.id = 'WeitereWahl';
  liste.add(new Option('', ''));
  for (let m = punkte; m < katalog.length; ++m) liste.add(new Option(katalog[m].name, String(m)));
  beschriftung.append(`${weitereText} `, liste);
  feld.append(beschriftung);
  $('Zusatz').before(feld);
  liste.addEventListener('change', () => {
    const knopf = gruppe.querySelector(`input.weiterer[value="${liste.value}"]`);
    if (!knopf) return;
    knopf.checked = true;
    knopf.dispatchEvent(new Event('change'));
  });
  for (const knopf of gruppe.querySelectorAll('input[name=Werkstoff]:not(.weiterer)')) {
    knopf.addEventListener('change', () => { liste.value = ''; });
  }
}

// An input and an output box per material at one place each, created in
// the engine's order; the pair of the chosen material lies in front.
function baueSkalen(katalog, ordnung, namen) {
  const boxen = { ein: [], aus: [] };
  const neu = (w, id, bezeichnung, standard) => {
    const box = document.createElement('select');
    box.id = id;
    box.className = 'skala';
    box.tabIndex = -1;
    box.setAttribute('aria-label', bezeichnung);
    for (const skala of w.skalen) box.add(new Option(skala, skala));
    box.selectedIndex = standard;
    return box;
  };
  for (const m of ordnung.ein) {
    boxen.ein[m] = neu(katalog[m], `ComboBox${m + 1}`, namen.messgroesse, katalog[m].standardEin);
    $('SkalenEin').append(boxen.ein[m]);
  }
  for (const m of ordnung.aus) {
    boxen.aus[m] = neu(katalog[m], `ComboBox${m + 1}a`, namen.gesuchteGroesse, katalog[m].standardAus);
    $('SkalenAus').append(boxen.aus[m]);
  }
  return boxen;
}

function fuelleTexte(texte) {
  const seiten = [
    ['GroupBoxHelp1', 'MemoHilfe', texte.Hilfe],
    ['GroupBoxVickers', 'MemoVickers', texte.Vickers],
    ['GroupBoxBrinell', 'MemoBrinell', texte.Brinell],
    ['GroupBoxRockwell', 'MemoRockwell', texte.Rockwell],
    ['GroupBoxNutzung', 'MemoInfo', texte.Info],
  ];
  for (const [gruppe, memo, text] of seiten) {
    $(gruppe).querySelector('legend').textContent = text.ueberschrift;
    $(memo).setAttribute('aria-label', text.name);
    // The window's lines, or in a phone's column the method texts as running text.
    NachSpalte(() => {
      $(memo).value = Telefonspalte() && text.fliesstext ? text.fliesstext : text.zeilen.join('\n');
    });
  }
  const u = texte.Umwerten;
  $('Werkstoff').querySelector('legend').textContent = u.werkstoff;
  $('GroupBoxEingabe').querySelector('legend').textContent = u.eingabe;
  $('GroupBoxResult').querySelector('legend').textContent = u.ergebnis;
  u.nummern.forEach((text, i) => { $(`Label${i + 4}`).textContent = text; });
  $('SpeedButtonStart').textContent = u.start;
  $('SpeedButtonStart').setAttribute('aria-label', u.start);
  for (const knopf of document.querySelectorAll('[data-knopf]')) {
    const k = texte.Seitenleiste[knopf.dataset.knopf];
    knopf.textContent = k.text;
    knopf.setAttribute('aria-label', k.name);
    if (k.taste) knopf.accessKey = k.taste;
    // A page is named after its button, as in the window.
    if (knopf.dataset.seite) $(knopf.dataset.seite).setAttribute('aria-label', k.name);
  }
  for (const feld of ['Edit1', 'Edit2', 'Edit3']) {
    $(feld).value = texte.Felder.anfang;
    $(feld).maxLength = texte.Felder.maxZeichen;
  }
  $('EditResult').value = texte.Felder.veraltet;
  for (const [bild, text] of [['Image1', texte.Vickers], ['Image3', texte.Brinell],
    ['Image2', texte.Rockwell]]) {
    $(bild).alt = text.bildtext;
  }
  $('TastenUeberschrift').textContent = texte.Tasten.ueberschrift;
  $('TastenZeilen').replaceChildren(...texte.Tasten.zeilen.map((zeile) => {
    const punkt = document.createElement('li');
    punkt.textContent = zeile;
    return punkt;
  }));
  $('TastenHinweis').textContent = texte.Tasten.hinweis;
  texte.Namen.messwert.forEach((name, i) => $(`Edit${i + 1}`).setAttribute('aria-label', name));
  $('EditResult').setAttribute('aria-label', texte.Namen.ergebnis);
}

function zeigeBilder(bilder) {
  for (const knopf of document.querySelectorAll('.bildknopf[data-bild]')) {
    const bild = bilder[knopf.dataset.bild];
    if (!bild) continue;
    knopf.style.setProperty('--bild', BildSatz(bild));
    if (knopf.dataset.bilder === '4') knopf.style.setProperty('--streifenbreite', '128px');
  }
  for (const img of document.querySelectorAll('img.methode')) {
    const bild = bilder[img.dataset.bild];
    if (!bild) continue;
    ZeigeNachDichte(img, bild);
  }
}

function richteSeitenleisteEin(texte) {
  const knoepfe = [...document.querySelectorAll('.bildknopf')];
  for (const knopf of knoepfe) {
    // Picture buttons never take the focus: it stays where it was.
    knopf.addEventListener('mousedown', (e) => e.preventDefault());
    knopf.addEventListener('pointerdown', () => knopf.classList.add('gedrueckt'));
    for (const ende of ['pointerup', 'pointerleave', 'pointercancel']) {
      knopf.addEventListener(ende, () => knopf.classList.remove('gedrueckt'));
    }
  }
  const seitenknoepfe = knoepfe.filter((k) => k.dataset.seite);
  for (const knopf of seitenknoepfe) {
    knopf.addEventListener('click', () => {
      for (const k of seitenknoepfe) {
        k.classList.toggle('unten', k === knopf);
        k.setAttribute('aria-pressed', String(k === knopf));
      }
      nachVorn($(knopf.dataset.seite));
      // Help and information open at their first line on every click.
      if (knopf.id === 'SpeedButtonHilfe') $('MemoHilfe').scrollTop = 0;
      if (knopf.id === 'SpeedButtonInfo') $('MemoInfo').scrollTop = 0;
    });
  }
  // A page cannot close a tab the user opened: where the browser keeps it
  // open, a line says that it may now be closed.
  $('SpeedButtonEnde').addEventListener('click', () => {
    window.close();
    $('EndeHinweis').textContent = texte.EndeHinweis;
    $('EndeHinweis').scrollIntoView({ block: 'nearest' });
  });
}

async function starte() {
  const laden = Promise.all([LadeEngine(), LadeBilder()]);
  // The language's number format is slow to set up the first time: done
  // while the engine compiles, it costs nothing later.
  SpracheDezimal(navigator.language);
  const [engine, bilder] = await laden;
  const sitzung = new engine.Sitzung();
  const katalog = engine.Katalog();
  const ordnung = engine.Katalogordnung();
  const texte = engine.Seitentexte();
  baueWerkstoffe(katalog, ordnung.punkte, texte.Umwerten.weitere);
  const boxen = baueSkalen(katalog, ordnung, texte.Namen);
  fuelleTexte(texte);
  zeigeBilder(bilder);
  richteSeitenleisteEin(texte);
  const { zugriff, felder, ergebnis } = NeueFelder(sitzung, texte.Felder.veraltet);
  // The report of the last Start, offered while its result stands: any
  // change that makes the result field "?" takes the button away.
  const bericht = RichteBerichtEin(engine);
  if (bericht) {
    const knopf = $('BerichtKnopf');
    knopf.textContent = bericht.texte.knopf;
    const veraltet = zugriff.ErgebnisVeraltet;
    zugriff.ErgebnisVeraltet = () => {
      veraltet();
      $('BerichtLeiste').hidden = true;
    };
    knopf.addEventListener('click', () => {
      const texte = felder.map((f) => f.value);
      const zeit = bericht.jetzt();
      ZeigeBericht((bezeichnung) => sitzung.Bericht(texte, zeit, bezeichnung), knopf);
    });
  }

  // The pair of scale boxes in front, for the keys that open their lists.
  const wahl = { ein: null, aus: null };

  // The session's choice shown: the material's pair in front, the result
  // field as the engine answers, the curve and the report gone.
  function Anzeige(ergebnisText) {
    const m = sitzung.Werkstoff();
    // The pair of a material beyond the items shows only while it is chosen.
    for (let k = ordnung.punkte; k < katalog.length; ++k) {
      boxen.ein[k].style.display = k === m ? '' : 'none';
      boxen.aus[k].style.display = k === m ? '' : 'none';
    }
    nachVorn(boxen.ein[m]);
    nachVorn(boxen.aus[m]);
    wahl.ein = boxen.ein[m];
    wahl.aus = boxen.aus[m];
    ergebnis.value = ergebnisText;
    VerbergeKurve();
    $('BerichtLeiste').hidden = true;
  }

  // After a change of material or scale the next reading replaces the
  // text of the field the engine names; then its sentence is said once,
  // after the focus has moved, as the window says it.
  function ZeigeAuswahl(antwort) {
    if (!antwort.angenommen) return;
    Anzeige(antwort.ergebnis);
    felder[antwort.fokus].focus();
    felder[antwort.fokus].select();
    SageAn(antwort.ansage);
  }

  function SpeedButtonStartClick() {
    const antwort = sitzung.Start(zugriff);
    if (antwort.feld !== null) {
      ergebnis.value = antwort.feld;
      SageAn(antwort.feld);
      if (bericht) $('BerichtLeiste').hidden = false;
    }
    ZeigeKurve(antwort.kurve);
    if (antwort.art === 'Fehler') ZeigeFehler(antwort.text);
  }

  for (const knopf of document.querySelectorAll('input[name=Werkstoff]')) {
    knopf.addEventListener('change', () => ZeigeAuswahl(sitzung.WaehleWerkstoff(Number(knopf.value))));
  }
  for (const box of [...boxen.ein, ...boxen.aus]) {
    box.addEventListener('change', () => {
      ZeigeAuswahl(sitzung.WaehleSkala(box === wahl.aus, box.selectedIndex));
    });
  }
  $('SpeedButtonStart').addEventListener('click', SpeedButtonStartClick);
  for (const f of felder) {
    f.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        SpeedButtonStartClick();
      }
    });
  }

  const dezimalwahl = $('Dezimalwahl');
  WendeDezimalAn(sitzung, dezimalwahl.value);
  dezimalwahl.addEventListener('change', () => WendeDezimalAn(sitzung, dezimalwahl.value));

  RichteStapelEin(engine, sitzung, texte);
  RichteGrenzenEin(engine, sitzung, katalog, bericht);

  Anzeige(texte.Felder.veraltet);
  nachVorn($('PanelUmwerten'));
  RichteZugangEin();
  RichteTastenEin(wahl);
  document.querySelector('input[name=Werkstoff]:checked').focus();

  // For tests and users' own scripts: the engine's entry state.
  globalThis.Morvalen = { Zustand: () => sitzung.Zustand() };
  // The page can convert from here on: tests and users' scripts wait for
  // this, and the load time is read from the mark.
  document.documentElement.dataset.bereit = 'ja';
  performance.mark('bereit');
}

starte().catch((fehler) => {
  document.documentElement.dataset.bereit = 'fehler';
  ZeigeFehler(`Morvalen konnte nicht starten: ${fehler.message}`);
});
