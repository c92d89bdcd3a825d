// The decimal separator: the browser's language decides, as the system's
// regional settings decide for the window, unless the user chooses one.
// What to do with a separator that cannot be read is the engine's rule.

export function SpracheDezimal(sprache) {
  try {
    const teile = new Intl.NumberFormat(sprache).formatToParts(1.5);
    const teil = teile.find((t) => t.type === 'decimal');
    if (teil) return teil.value;
  } catch (e) {
    // An unknown language tag: as when the settings cannot be read.
  }
  return '';
}

// The chooser's value, or the language's separator when it says "as the
// browser" ("" when the language gives none). Returns the separator now in
// force: the engine's fallback where the text cannot separate decimals.
export function WendeDezimalAn(sitzung, wahl) {
  return sitzung.WaehleDezimal(wahl || SpracheDezimal(navigator.language));
}
