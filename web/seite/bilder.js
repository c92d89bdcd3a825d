// The pictures, as the window draws them: the colour of the bottom-left
// pixel is transparent. The page is built with that transparency in the
// PNGs already (buendeln.py), so they show as they come. The page lists
// them by name with their 1x and, where there is one, 2x source.

function quellen() {
  const element = document.getElementById('Bilder');
  return element ? JSON.parse(element.textContent) : {};
}

// {name: {x1: url, x2: url | undefined}}
export async function LadeBilder() {
  return quellen();
}

export function BildSatz(bild) {
  return bild.x2 ? `image-set(url("${bild.x1}") 1x, url("${bild.x2}") 2x)` : `url("${bild.x1}")`;
}
