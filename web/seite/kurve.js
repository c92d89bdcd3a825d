// The conversion curve below the window: the engine's SVG of the table and
// scales after each Start, its description as the picture's text; gone
// once the material or a scale changes, as the result goes back to "?". In
// a phone's column the engine's narrow drawing, whose labels stay large.

import { Telefonspalte, NachSpalte } from './telefon.js';

const $ = (id) => document.getElementById(id);

let gezeigt = null;

function zeichne() {
  if (!gezeigt) return;
  const svg = Telefonspalte() && gezeigt.svgSchmal ? gezeigt.svgSchmal : gezeigt.svg;
  const quelle = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  if ($('KurvenBild').getAttribute('src') !== quelle) $('KurvenBild').src = quelle;
}
NachSpalte(zeichne);

// kurve: {svg, svgSchmal, beschreibung} from Start, or null where there is no curve.
export function ZeigeKurve(kurve) {
  if (!kurve) {
    VerbergeKurve();
    return;
  }
  gezeigt = kurve;
  zeichne();
  const bild = $('KurvenBild');
  bild.alt = kurve.beschreibung;
  $('Kurve').hidden = false;
}

export function VerbergeKurve() {
  gezeigt = null;
  $('Kurve').hidden = true;
  $('KurvenBild').removeAttribute('src');
  $('KurvenBild').alt = '';
}
