// The report as a view laid out for printing on A4: the engine makes the
// document, the same that the command line writes as a PDF; this lays its
// blocks out, and the browser's print dialog makes the PDF. While the view
// is open, the rest of the page is hidden and inert; Escape or the back
// button returns to where the report was opened.

const $ = (id) => document.getElementById(id);

// Now, as the engine's report takes it: local time and its offset.
function jetzt() {
  const d = new Date();
  return [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(),
    d.getSeconds(), -d.getTimezoneOffset()];
}

function neu(tag, klasse, text) {
  const e = document.createElement(tag);
  if (klasse) e.className = klasse;
  if (text !== undefined) e.textContent = text;
  return e;
}

// The engine's SVG as a picture, as the curve below the window shows it:
// its description is the picture's text, and the caption below it is for
// the eye (and the print) only, so a screen reader says it once.
function kurve(block) {
  const abbildung = neu('figure', 'kurve');
  const bild = neu('img');
  bild.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(block.svg)}`;
  bild.alt = block.text;
  const unterschrift = neu('figcaption', '', block.text);
  unterschrift.setAttribute('aria-hidden', 'true');
  abbildung.append(bild, unterschrift);
  return abbildung;
}

function tabelle(block) {
  const t = neu('table', 'tabelle');
  const kopf = neu('tr');
  for (const k of block.kopf) kopf.append(Object.assign(neu('th', '', k), { scope: 'col' }));
  t.append(neu('thead'));
  t.tHead.append(kopf);
  const koerper = neu('tbody');
  for (const zeile of block.zeilen) {
    const tr = neu('tr');
    zeile.forEach((zelle, i) => {
      const td = neu('td', '', zelle);
      td.dataset.kopf = block.kopf[i];
      tr.append(td);
    });
    koerper.append(tr);
  }
  t.append(koerper);
  return t;
}

function baue(bericht) {
  const teile = [];
  for (const b of bericht.bloecke) {
    let e;
    switch (b.art) {
      case 'Titel':
        e = neu('h1', '', b.text);
        e.id = 'BerichtTitel';
        e.tabIndex = -1;
        break;
      case 'Angaben':
        e = neu('dl', 'angaben');
        for (const [name, wert] of b.angaben) e.append(neu('dt', '', name), neu('dd', '', wert));
        break;
      case 'Ueberschrift':
        e = neu('h2', '', b.text);
        break;
      case 'Ergebnis':
        e = neu('p', 'ergebnis', b.text);
        break;
      case 'Hinweis':
        e = neu('p', 'hinweis', b.text);
        break;
      case 'Tabelle':
        e = tabelle(b);
        break;
      case 'Kurve':
        e = kurve(b);
        break;
      case 'Schluss':
        e = neu('p', 'schluss', b.text);
        break;
      case 'Unterschriften':
        // A line to sign on for each: the name above it, the caption below.
        e = neu('div', 'unterschriften');
        for (const [name, wert] of b.angaben) {
          const feld = neu('div', 'unterschrift');
          feld.append(neu('p', 'name', wert), neu('p', 'linie', name));
          e.append(feld);
        }
        break;
      default:
        e = neu('p', 'absatz', b.text);
    }
    if (b.auffaellig) e.dataset.auffaellig = 'ja';
    teile.push(e);
  }
  return teile;
}

// A text as a CSS string.
function cssText(text) {
  return `"${text.replace(/["\\]/g, '\\$&').replace(/\n/g, '\\a ')}"`;
}

let zurueckZu = null;

function schliesse() {
  const ansicht = $('Berichtsansicht');
  if (ansicht.hidden) return;
  ansicht.hidden = true;
  erzeugeOffen = null;
  document.body.classList.remove('bericht-offen');
  for (const e of document.body.children) {
    if (e.dataset.berichtInert) {
      e.inert = false;
      delete e.dataset.berichtInert;
    }
  }
  zurueckZu?.focus();
}

// The view's fields: the free line, then the labelled ones.
let kopffelder = [];

// The page foot for print: the report's number and "Seite n von m".
let fussStil = null;
function setzeFuss(bericht) {
  const t = bericht.fuss;
  fussStil.textContent = `@page { @bottom-right { content: ${cssText(t[0])} counter(page) `
    + `${cssText(t[1])} counter(pages) ${cssText(t[2])}; } }`;
}

// The engine's document for the fields as typed, or null when it has none.
function dokument(erzeuge) {
  const json = erzeuge(kopffelder.map((f) => f.value));
  const bericht = json ? JSON.parse(json) : null;
  if (!bericht || bericht.fehlersatz) return null;
  setzeFuss(bericht);
  return bericht;
}

// What the open view shows: the document for a free line.
let erzeugeOffen = null;

// Opens the view with the document `erzeuge` gives for the free line (the
// engine's JSON); `knopf` gets the focus back when it closes. The field
// keeps its text while the page lives, for the next report too.
export function ZeigeBericht(erzeuge, knopf) {
  const bericht = dokument(erzeuge);
  if (!bericht) return;
  const ansicht = $('Berichtsansicht');
  $('BerichtInhalt').replaceChildren(...baue(bericht));
  erzeugeOffen = erzeuge;
  zurueckZu = knopf;
  for (const e of document.body.children) {
    if (e !== ansicht && !e.inert && e.tagName !== 'SCRIPT' && e.tagName !== 'DIALOG') {
      e.inert = true;
      e.dataset.berichtInert = 'ja';
    }
  }
  document.body.classList.add('bericht-offen');
  ansicht.hidden = false;
  window.scrollTo(0, 0);
  $('BerichtTitel')?.focus();
}

// The captions, the page numbers for print, and the view's keys; the
// engine's texts, or null when this engine has no report.
export function RichteBerichtEin(engine) {
  if (typeof engine.Berichtstexte !== 'function') return null;
  const t = engine.Berichtstexte();
  fussStil = document.createElement('style');
  document.head.append(fussStil);
  $('Berichtsansicht').setAttribute('aria-label', t.ansicht);
  $('BerichtDrucken').textContent = t.drucken;
  $('BerichtZurueck').textContent = t.zurueck;
  $('BerichtHinweis').textContent = t.hinweis;
  $('BerichtBezeichnungText').textContent = t.bezeichnung;
  // The labelled fields after the free line, captioned by the engine.
  kopffelder = [$('BerichtBezeichnung')];
  let davor = $('BerichtBezeichnungFeld');
  t.felder.forEach((name, i) => {
    const feld = neu('label', 'berichtfeld');
    const eingabe = Object.assign(neu('input'), { id: `BerichtFeld${i}`, autocomplete: 'off',
      spellcheck: false });
    feld.append(neu('span', '', name), eingabe);
    davor.after(feld);
    davor = feld;
    kopffelder.push(eingabe);
  });
  // The document follows the fields at once, each made harmless by the
  // engine as the command line's are.
  for (const f of kopffelder) {
    f.addEventListener('input', () => {
      const bericht = erzeugeOffen && dokument(erzeugeOffen);
      if (bericht) $('BerichtInhalt').replaceChildren(...baue(bericht));
    });
  }
  $('BerichtDrucken').addEventListener('click', () => window.print());
  $('BerichtZurueck').addEventListener('click', schliesse);
  $('Berichtsansicht').addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      schliesse();
    }
  });
  return { texte: t, jetzt };
}
