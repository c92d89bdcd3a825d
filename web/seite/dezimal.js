// The decimal separator: the browser's language decides, as the system's
// regional settings decide for the window, unless the user chooses one.

export function SpracheDezimal(sprache) {
  try {
    const teile = new Intl.NumberFormat(sprache).formatToParts(1.5);
    const teil = teile.find((t) => t.type === 'decimal');
    if (teil) return teil.value;
  } catch (e) {
    // An unknown language tag: as when the settings cannot be read.
  }
  return '.';
}

// The chooser's value, or the language's separator when it says "as the
// browser". The engine refuses what cannot separate decimals; then ".".
export function WendeDezimalAn(sitzung, wahl) {
  const zeichen = wahl || SpracheDezimal(navigator.language);
  if (!sitzung.SetzeDezimal(zeichen)) sitzung.SetzeDezimal('.');
  return sitzung.Dezimal();
}
