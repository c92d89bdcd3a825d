// The phone's column: below 480 CSS pixels the page lays the window's parts
// out in one column (morvalen.css, the same width), and what is drawn or
// broken for the window's width is taken in its narrow form.

const abfrage = window.matchMedia('(max-width: 479.98px)');

export function Telefonspalte() {
  return abfrage.matches;
}

// Calls rueckruf now and whenever the page goes into or out of the column.
export function NachSpalte(rueckruf) {
  rueckruf();
  abfrage.addEventListener('change', rueckruf);
}
