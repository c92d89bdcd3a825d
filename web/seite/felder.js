// The three entry fields and the result field, lent to the engine as its
// Feldzugriff. The engine decides what a change means; this only reads and
// writes the inputs.

export const Feldnamen = ['Edit1', 'Edit2', 'Edit3'];

// veraltet: the engine's text for a result field whose inputs changed.
export function NeueFelder(sitzung, veraltet) {
  const felder = Feldnamen.map((id) => document.getElementById(id));
  const ergebnis = document.getElementById('EditResult');
  const zugriff = {
    Text: (feld) => felder[feld].value,
    // Only a differing text is written, and then its change handling runs
    // at once, nested, as a window's field does on setText.
    SetzeText: (feld, text) => {
      if (felder[feld].value === text) return;
      felder[feld].value = text;
      sitzung.Feldaenderung(zugriff, feld);
    },
    SetzeCursor: (feld, position) => {
      const p = Math.max(0, Math.min(position, felder[feld].value.length));
      felder[feld].setSelectionRange(p, p);
    },
    ErgebnisVeraltet: () => {
      ergebnis.value = veraltet;
    },
  };

  // After every release of a key or mouse button in any field, the caret
  // positions of all three: a refused keystroke returns there.
  const cursorMerken = () => {
    felder.forEach((f, i) => sitzung.MerkeCursor(i, f.selectionStart ?? 0));
  };

  felder.forEach((f, i) => {
    f.addEventListener('input', () => sitzung.Feldaenderung(zugriff, i));
    f.addEventListener('keyup', cursorMerken);
    f.addEventListener('mouseup', cursorMerken);
  });

  return { zugriff, felder, ergebnis };
}
