// The pictures, drawn as the window draws them: the colour of the bottom-
// left pixel is transparent. The page lists them by name with their 1x and,
// where there is one, 2x source.

function quellen() {
  const element = document.getElementById('Bilder');
  return element ? JSON.parse(element.textContent) : {};
}

function geladen(quelle) {
  return new Promise((fertig, fehler) => {
    const bild = new Image();
    bild.onload = () => fertig(bild);
    bild.onerror = () => fehler(new Error(`Bild fehlt: ${quelle}`));
    bild.src = quelle;
  });
}

async function transparent(quelle) {
  const bild = await geladen(quelle);
  const leinwand = document.createElement('canvas');
  leinwand.width = bild.naturalWidth;
  leinwand.height = bild.naturalHeight;
  const maler = leinwand.getContext('2d');
  maler.drawImage(bild, 0, 0);
  const pixel = maler.getImageData(0, 0, leinwand.width, leinwand.height);
  const d = pixel.data;
  const u = (leinwand.height - 1) * leinwand.width * 4;
  const [r, g, b] = [d[u], d[u + 1], d[u + 2]];
  for (let i = 0; i < d.length; i += 4) {
    if (d[i] === r && d[i + 1] === g && d[i + 2] === b) d[i + 3] = 0;
  }
  maler.putImageData(pixel, 0, 0);
  return leinwand.toDataURL('image/png');
}

// {name: {x1: url, x2: url | undefined}} with the background made transparent.
export async function LadeBilder() {
  const liste = quellen();
  const fertig = {};
  await Promise.all(Object.entries(liste).map(async ([name, q]) => {
    fertig[name] = { x1: await transparent(q.x1), x2: q.x2 ? await transparent(q.x2) : undefined };
  }));
  return fertig;
}

export function BildSatz(bild) {
  return bild.x2 ? `image-set(url("${bild.x1}") 1x, url("${bild.x2}") 2x)` : `url("${bild.x1}")`;
}
