#pragma once
// Every picture of the program, drawn on a transparent canvas (see bild16.h).

#include <QImage>

namespace bilder {

// Method pictures, 91 x 199, black and greys on white.
QImage MethodeVickers();
QImage MethodeBrinell();
QImage MethodeRockwell();

// Page-button motifs, 32 x 32. `gedrueckt` is the pressed or down look
// where the motif has one.
QImage KnopfUmwerten(bool unten);
QImage KnopfVickers(bool gedrueckt);
QImage KnopfBrinell(bool gedrueckt);
QImage KnopfRockwell(bool gedrueckt);
QImage KnopfHilfe(bool offen);
QImage KnopfInfo(bool leuchtend);
QImage KnopfEnde();

// The four-state strip of a page button: up, disabled (greyed from up),
// pressed and down, 32 x 32 each.
QImage Streifen(const QImage& oben, const QImage& gedrueckt, const QImage& unten);

QImage Taschenrechner();  // 30 x 18, the Start button
QImage Programmsymbol();  // 32 x 32

}  // namespace bilder
