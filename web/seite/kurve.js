// The conversion curve below the window: the engine's SVG of the table and
// scales after each Start, its description as the picture's text; gone
// once the material or a scale changes, as the result goes back to "?".

const $ = (id) => document.getElementById(id);

// kurve: {svg, beschreibung} from Start, or null where there is no curve.
export function ZeigeKurve(kurve) {
  if (!kurve) {
    VerbergeKurve();
    return;
  }
  const bild = $('KurvenBild');
  bild.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(kurve.svg)}`;
  bild.alt = kurve.beschreibung;
  $('Kurve').hidden = false;
}

export function VerbergeKurve() {
  $('Kurve').hidden = true;
  $('KurvenBild').removeAttribute('src');
  $('KurvenBild').alt = '';
}
