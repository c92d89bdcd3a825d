#pragma once
// The 16-colour palette of the pictures and the conversion of a drawing into
// an indexed image. Every drawing is painted on a transparent canvas; where
// nothing was painted the picture gets the key colour, which the window makes
// transparent (it reads the key from the bottom-left pixel).

#include <QColor>
#include <QImage>
#include <QList>

namespace bilder {

enum Farbe : int {
    Schwarz,
    Dunkelrot,
    Dunkelgruen,
    Oliv,
    Marine,
    Purpur,
    Petrol,
    Silber,
    Grau,
    Rot,
    Gruen,
    Gelb,
    Blau,
    Magenta,
    Tuerkis,
    Weiss,
};

inline constexpr Farbe Schluessel = Magenta;  // used nowhere in a drawing

QColor Vga(Farbe farbe);

// An empty canvas, ARGB32, `massstab` times the given size: transparent, or
// filled with one colour.
QImage Leinwand(int breite, int hoehe, qreal massstab);
QImage Leinwand(int breite, int hoehe, qreal massstab, QColor grund);

// Indexed8 with the 16-colour table. Pixels more transparent than the half get
// the key colour; the rest are blended over `grund` and mapped to the nearest
// colour among `erlaubt` (the key is never chosen).
QImage Indiziert(const QImage& zeichnung, const QList<Farbe>& erlaubt, QColor grund);

// Gives the white area that reaches the picture's edge the key colour.
// Drawings with smoothed edges are painted on white for a clean blend; this
// turns their surroundings back into background, while white inside an
// outline stays white.
void RandFreistellen(QImage& indiziert);

// The greyed look of a disabled button: dark parts grey, light parts silver
// or white, with a white edge one pixel down and right of the dark parts.
QImage Ausgegraut(const QImage& zeichnung);

}  // namespace bilder
