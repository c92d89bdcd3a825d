#pragma once
// A tiny box layout for the formulas of the method pictures: text runs,
// sub- and superscripts, fractions with a bar, a root with its bar and a
// small cross for the multiplication. Sizes are whole pixels, so every bar
// and stroke lands on the pixel grid.

#include <QFont>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace bilder {

struct Kasten {
    int Breite = 0;
    int Ueber = 0;  // pixels above the baseline
    int Unter = 0;  // pixels below it
    std::function<void(QPainter&, int x, int grundlinie)> Zeichne;
};

using KastenPtr = std::shared_ptr<const Kasten>;

// Fonts of the formulas: the main size, the size of indices and the smaller
// size of exponents.
struct Schrift {
    QFont Haupt;
    QFont Index;
    QFont Exponent;
    int Achse = 3;  // height of fraction bars and the cross above the baseline
};

Schrift FormelSchrift(int pixel, int indexPixel, int exponentPixel);
QFont FetteSchrift(int pixel);

KastenPtr Text(const QFont& schrift, const QString& text);
KastenPtr Folge(std::vector<KastenPtr> teile);
KastenPtr Luecke(int breite);
KastenPtr Tief(const Schrift& s, const QString& text);  // subscript
KastenPtr Hoch(const Schrift& s, const QString& text);  // superscript
KastenPtr Bruch(const Schrift& s, KastenPtr oben, KastenPtr unten);
KastenPtr Wurzel(KastenPtr inhalt);
KastenPtr Kreuz(const Schrift& s);
KastenPtr Minus(const Schrift& s);
// Two lines stacked and closed on the right by a curly brace.
KastenPtr Klammerpaar(const Schrift& s, const QString& oben, const QString& unten);

// Draws a box with its left edge at x, centred when x < 0 in a picture of
// the given width; returns the y below the box.
int Setze(QPainter& p, const KastenPtr& k, int x, int oberkante, int bildbreite);

}  // namespace bilder
