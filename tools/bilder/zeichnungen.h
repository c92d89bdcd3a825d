#pragma once
// Every picture of the program, drawn on a transparent canvas (see bild16.h).
// Sizes are the pictures' own at 96 dpi; `massstab` draws them that many
// times larger for high-DPI screens, with the same coordinates.

#include <QImage>

namespace bilder {

// Method pictures, 91 x 199, black and greys on white.
QImage MethodeVickers(qreal massstab);
QImage MethodeBrinell(qreal massstab);
QImage MethodeRockwell(qreal massstab);

// Page-button motifs, 32 x 32. `gedrueckt` is the pressed or down look
// where the motif has one.
QImage KnopfUmwerten(bool unten, qreal massstab);
QImage KnopfVickers(bool gedrueckt, qreal massstab);
QImage KnopfBrinell(bool gedrueckt, qreal massstab);
QImage KnopfRockwell(bool gedrueckt, qreal massstab);
QImage KnopfHilfe(bool offen, qreal massstab);
QImage KnopfInfo(bool leuchtend, qreal massstab);
QImage KnopfEnde(qreal massstab);

// The four-state strip of a page button: up, disabled (greyed from up),
// pressed and down, 32 x 32 each.
QImage Streifen(const QImage& oben, const QImage& gedrueckt, const QImage& unten);

QImage Taschenrechner(qreal massstab);  // 30 x 18, the Start button
QImage Programmsymbol(qreal massstab);  // 32 x 32

// The icon for the desktop, `groesse` pixels square (16, 22, 24, 32, 48, 64,
// 128 or 256): the small sizes drawn as pixel art of their own, the large
// ones whole-number enlargements of a small one, square pixel by pixel.
QImage Desktopsymbol(int groesse);

}  // namespace bilder
