// What a screen reader meets. The window stacks its pages and scale lists
// instead of hiding them; here only what lies in front is exposed: a covered
// page and a covered pair of scale lists are inert (out of the accessibility
// tree, not reachable or changeable by keys), and their look stays the same.
//
// Tab and Shift+Tab go round the stops of the page in front and the
// controls below the window, never into a covered page; the page that
// holds the focus stays exposed while it does, so the focus is never inside
// something hidden.

const $ = (id) => document.getElementById(id);

// The tab stops in their order: the selected material item, the three
// fields, the result and the five memos.
function Stopps() {
  return [...$('Formular1').querySelectorAll(
    'input[name=Werkstoff]:checked:not(.weiterer), input.feld, #EditResult, textarea.memo')];
}

// The last raised of a set lies in front.
function vorderstes(elemente) {
  let vorn = null;
  let hoehe = -Infinity;
  for (const e of elemente) {
    const z = Number(e.style.zIndex || 0);
    if (z >= hoehe) {
      hoehe = z;
      vorn = e;
    }
  }
  return vorn;
}

function setzeInert(element, inert) {
  if (element.inert !== inert) element.inert = inert;
}

// Exposes the front page and pair and the page that holds `fokus`; makes
// the rest inert.
export function ZeigeNurVorn(fokus = document.activeElement) {
  const seiten = [...document.querySelectorAll('#Formular1 > .seite')];
  const vorn = vorderstes(seiten);
  for (const seite of seiten) {
    setzeInert(seite, seite !== vorn && !(fokus && seite.contains(fokus)));
  }
  for (const ort of [$('SkalenEin'), $('SkalenAus')]) {
    const boxen = [...ort.children];
    const vorne = vorderstes(boxen);
    for (const box of boxen) setzeInert(box, box !== vorne);
  }
}

// Whether the page of `element` lies in front.
export function LiegtVorn(element) {
  const seite = element.closest('.seite');
  return seite === vorderstes(document.querySelectorAll('#Formular1 > .seite'));
}

// The first tab stop of a page: its memo; on the converter page the
// selected material item, or Nr. 1 while a material of the list below the
// window is chosen.
export function ErsterStopp(seite) {
  return seite.querySelector('input[name=Werkstoff]:checked:not(.weiterer), input.feld, '
    + 'textarea.memo');
}

// Puts the focus on a tab stop, on a covered page too.
function fokussiere(ziel) {
  ZeigeNurVorn(ziel);
  ziel.focus();
}

// Whether Tab can reach an element below the window: shown, enabled, not
// inert, in the tab order.
function erreichbar(e) {
  return e.tabIndex >= 0 && !e.disabled && !e.closest('[hidden], [inert]') &&
    e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
}

// The stops Tab goes round: those of the page in front, then the
// controls below the window; the covered pages' are none.
function Runde() {
  const formular = $('Formular1');
  const fenster = Stopps().filter((e) => LiegtVorn(e));
  const darunter = [...document.querySelectorAll(
    'a[href], button, input, select, textarea, [tabindex]')]
    .filter((e) => !formular.contains(e) && !e.closest('dialog, #Skalenliste') && erreichbar(e));
  return [...fenster, ...darunter];
}

function richteTabEin() {
  // Round and round, never to the body or out of the page: from a control
  // left on a covered page, into the page in front.
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey || e.defaultPrevented) return;
    // A message and an open list keep their own keys.
    if (document.activeElement?.closest('dialog, #Skalenliste')) return;
    const reihe = Runde();
    if (reihe.length === 0) return;
    let i = reihe.indexOf(document.activeElement);
    // From no stop (the body, a covered control): to the first, or the last.
    if (i < 0) i = e.shiftKey ? reihe.length : -1;
    const ziel = reihe[(i + (e.shiftKey ? -1 : 1) + reihe.length) % reihe.length];
    e.preventDefault();
    fokussiere(ziel);
  }, true);
}

// The result line for screen readers, said politely without moving the focus.
export function SageAn(text) {
  const ansage = $('Ansage');
  if (!ansage) return;
  // Emptied first, so that the same line after the next Start is said again.
  ansage.textContent = '';
  setTimeout(() => { ansage.textContent = text; }, 50);
}

export function RichteZugangEin() {
  // A memo is read from its first line: the caret starts there.
  for (const memo of document.querySelectorAll('textarea.memo')) memo.setSelectionRange(0, 0);
  ZeigeNurVorn();
  // Pages and boxes are raised by their z-index.
  const beobachter = new MutationObserver(() => ZeigeNurVorn());
  for (const e of document.querySelectorAll('#Formular1 > .seite, #Formular1 select.skala')) {
    beobachter.observe(e, { attributes: true, attributeFilter: ['style'] });
  }
  document.addEventListener('focusin', (e) => {
    // A message or a scale list gives the focus back where it came from.
    if (e.target.closest('dialog, #Skalenliste')) return;
    ZeigeNurVorn(e.target);
  });
  document.addEventListener('focusout', (e) => {
    if (!e.relatedTarget) setTimeout(() => ZeigeNurVorn(), 0);
  });
  richteTabEin();
}
