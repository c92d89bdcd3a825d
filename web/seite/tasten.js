// Keys that add to the mouse and change nothing it does: the scale lists
// opened from the fields, the pages by their access keys and F1.
//
// A native list's popup cannot be opened or driven from a script in every
// browser, so the keys open a list of our own over the scale box; the mouse
// keeps the native one.

import { ErsterStopp, LiegtVorn, ZeigeNurVorn } from './zugang.js';

const $ = (id) => document.getElementById(id);

// The open list shows six items at a time, 16 pixels each as the window's
// (taller on a phone, as the style sheet says).
const SICHTBAR = 6;

function neueListe() {
  const liste = document.createElement('div');
  liste.id = 'Skalenliste';
  liste.setAttribute('role', 'listbox');
  // Focusable, as a list that scrolls must be; Tab closes it.
  liste.tabIndex = 0;
  liste.hidden = true;
  // In a region of its own, named as the list while it is open, so that
  // nothing of the page lies outside a landmark.
  const ort = document.createElement('div');
  ort.id = 'Skalenort';
  ort.setAttribute('role', 'region');
  ort.append(liste);
  document.body.append(ort);
  return liste;
}

// The list of `box` over it, the focus in it; `zurueck` gets the focus
// back when it closes without a pick.
function Skalenliste(liste) {
  let box = null;
  let zurueck = null;
  let markiert = 0;

  const punkte = () => [...liste.children];

  function markiere(i) {
    const alle = punkte();
    markiert = Math.max(0, Math.min(i, alle.length - 1));
    alle.forEach((p, k) => p.setAttribute('aria-selected', String(k === markiert)));
    liste.setAttribute('aria-activedescendant', alle[markiert].id);
    const p = alle[markiert];
    if (p.offsetTop < liste.scrollTop) liste.scrollTop = p.offsetTop;
    else if (p.offsetTop + p.offsetHeight > liste.scrollTop + liste.clientHeight) {
      liste.scrollTop = p.offsetTop + p.offsetHeight - liste.clientHeight;
    }
  }

  function schliesse(fokusZurueck) {
    if (!box) return;
    const ziel = zurueck;
    // First, because hiding the focused list blurs it at once.
    box = null;
    zurueck = null;
    if (fokusZurueck && ziel) ziel.focus();
    liste.hidden = true;
    liste.replaceChildren();
    liste.removeAttribute('aria-activedescendant');
  }

  // A pick as a click in the box's own list: its change handler runs.
  function uebernimm(i) {
    const gewaehlt = box;
    schliesse(false);
    gewaehlt.selectedIndex = i;
    gewaehlt.dispatchEvent(new Event('change', { bubbles: true }));
  }

  function oeffne(neueBox, herkunft) {
    box = neueBox;
    zurueck = herkunft;
    liste.setAttribute('aria-label', box.getAttribute('aria-label') || '');
    liste.parentElement.setAttribute('aria-label', liste.getAttribute('aria-label'));
    liste.replaceChildren(...[...box.options].map((o, i) => {
      const p = document.createElement('div');
      p.id = `Skalenliste${i}`;
      p.setAttribute('role', 'option');
      p.textContent = o.text;
      p.addEventListener('mousedown', (e) => e.preventDefault());
      p.addEventListener('click', () => uebernimm(i));
      return p;
    }));
    const r = box.getBoundingClientRect();
    liste.style.left = `${r.left + window.scrollX}px`;
    liste.style.top = `${r.bottom + window.scrollY}px`;
    liste.style.minWidth = `${r.width}px`;
    liste.style.maxHeight = '';
    liste.hidden = false;
    liste.style.maxHeight = `${SICHTBAR * liste.firstElementChild.offsetHeight + 2}px`;
    markiere(box.selectedIndex);
    liste.focus();
  }

  liste.addEventListener('keydown', (e) => {
    if (!box) return;
    const schritte = {
      ArrowUp: markiert - 1,
      ArrowDown: markiert + 1,
      Home: 0,
      End: punkte().length - 1,
      PageUp: markiert - (SICHTBAR - 1),
      PageDown: markiert + (SICHTBAR - 1),
    };
    if (e.key in schritte && !e.altKey) markiere(schritte[e.key]);
    else if (e.key === 'ArrowUp' && e.altKey) schliesse(true);
    else if (e.key === 'Enter' || e.key === ' ') uebernimm(markiert);
    else if (e.key === 'Escape' || e.key === 'F4' || e.key === 'Tab') schliesse(true);
    else return;
    e.preventDefault();
    e.stopPropagation();
  });
  // A click elsewhere, or the focus gone, closes it with nothing changed.
  liste.addEventListener('focusout', () => schliesse(false));

  return { oeffne, offen: () => box !== null };
}

function richteListenEin(wahl) {
  const liste = Skalenliste(neueListe());
  const oeffnen = (e) => (e.altKey && e.key === 'ArrowDown') || (e.key === 'F4' && !e.altKey);
  for (const id of ['Edit1', 'Edit2', 'Edit3', 'EditResult']) {
    const feld = $(id);
    feld.addEventListener('keydown', (e) => {
      // Only the pair in front can be operated.
      if (!oeffnen(e) || !LiegtVorn(feld)) return;
      e.preventDefault();
      const box = id === 'EditResult' ? wahl.aus : wahl.ein;
      if (box) liste.oeffne(box, feld);
    });
  }
  return liste;
}

// A page button pressed by its access key (a click without a pointer) puts
// the focus on that page's first tab stop; the mouse leaves it where it was.
function richteSeitentastenEin() {
  const knoepfe = [...document.querySelectorAll('.seitenknopf[data-seite]')];
  for (const knopf of knoepfe) {
    knopf.addEventListener('click', (e) => {
      if (e.pointerType || e.detail > 0) return;
      const seite = $(knopf.dataset.seite);
      const stopp = ErsterStopp(seite);
      ZeigeNurVorn(stopp);
      // A memo shown from its first line gets the caret there, so the focus
      // does not scroll it away.
      if (stopp.type === 'textarea' && stopp.scrollTop === 0) stopp.setSelectionRange(0, 0);
      stopp.focus();
    });
  }
}

export function RichteTastenEin(wahl) {
  const liste = richteListenEin(wahl);
  richteSeitentastenEin();
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'F1' || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    e.preventDefault();
    if (liste.offen() || document.querySelector('dialog[open]')) return;
    $('SpeedButtonHilfe').click();
  });
}
