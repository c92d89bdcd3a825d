// A picture with a 2x drawing shows the drawing made for the display's
// pixel ratio: the 1x one at ratio 1, the 2x one above it, and it changes
// when the ratio does (another screen, the browser's zoom). Both are data
// URLs, and in one srcset a browser may keep whichever it decoded first.

function beobachteDichte(rueckruf) {
  const abfrage = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  abfrage.addEventListener('change', () => {
    rueckruf();
    beobachteDichte(rueckruf);
  }, { once: true });
}

export function ZeigeNachDichte(img, bild) {
  const setze = () => {
    const quelle = bild.x2 && window.devicePixelRatio > 1 ? bild.x2 : bild.x1;
    if (img.getAttribute('src') !== quelle) img.src = quelle;
  };
  setze();
  if (!bild.x2) return;
  beobachteDichte(setze);
  // Zoom and an emulated ratio come as a resize, not always as a media
  // change, and the new ratio may only hold after it.
  window.addEventListener('resize', () => {
    requestAnimationFrame(setze);
    setTimeout(setze, 250);
  });
}
