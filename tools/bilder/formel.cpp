/*
 * Builds formulas from pixel-exact boxes. Each builder returns a shared Kasten that holds its
 * width, its height above and below the baseline, and a drawing closure that takes a left edge and
 * a baseline. Composite builders measure their parts once, when they are built, and keep those
 * parts in their closures, so a formula is a tree of closures drawn in one pass. Nothing is
 * painted until Setze turns a top edge into a baseline and calls the root closure. Fraction bars,
 * the cross and the minus all sit on the Achse row of the Schrift.
 */
#include "formel.h"

#include <QFontMetrics>

#include <algorithm>

namespace bilder {

namespace {

// Solid black bar of breite by hoehe pixels with its top-left at (x, y); fraction and root bars
// use it.
void Strich(QPainter& p, int x, int y, int breite, int hoehe = 1)
{
    p.fillRect(x, y, breite, hoehe, Qt::black);
}

}  // namespace

QFont FetteSchrift(int pixel)
{
    // The style hint lets Qt fall back to another sans-serif face when this family is not
    // installed.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixel);
    f.setBold(true);
    // Full hinting keeps the stems of small bold type two pixels wide.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Schrift FormelSchrift(int pixel, int indexPixel, int exponentPixel)
{
    Schrift s{FetteSchrift(pixel), FetteSchrift(indexPixel), FetteSchrift(exponentPixel), 3};
    // The axis replaces the default of 3 with half the main x-height, rounded up: an x-height of 5
    // or 6 gives 3, and one of 7 gives 4.
    s.Achse = (QFontMetrics(s.Haupt).xHeight() + 1) / 2;
    return s;
}

KastenPtr Text(const QFont& schrift, const QString& text)
{
    const QFontMetrics fm(schrift);
    const QRect eng = fm.tightBoundingRect(text);
    auto k = std::make_shared<Kasten>();
    // Width is the advance rather than the ink, so runs placed side by side in a Folge keep the
    // font's own spacing.
    k->Breite = fm.horizontalAdvance(text);
    // The tight rect is relative to the baseline, so a negative top is the ink height above it.
    // Its bottom is the last inked row, inclusive, hence the +1; the clamp keeps Unter at 0 when
    // nothing reaches below.
    k->Ueber = std::max(0, -eng.top());
    k->Unter = std::max(0, eng.bottom() + 1);
    // Font and text are captured by value, so the closure stays usable after the caller's strings
    // are gone.
    k->Zeichne = [schrift, text](QPainter& p, int x, int grundlinie) {
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.drawText(x, grundlinie, text);
    };
    return k;
}

KastenPtr Folge(std::vector<KastenPtr> teile)
{
    // Parts share one baseline. Their widths add up, and the box is as high and as deep as its
    // highest and deepest part. An empty list gives a zero-size box that draws nothing.
    auto k = std::make_shared<Kasten>();
    for (const auto& t : teile) {
        k->Breite += t->Breite;
        k->Ueber = std::max(k->Ueber, t->Ueber);
        k->Unter = std::max(k->Unter, t->Unter);
    }
    // The closure holds the shared pointers, so the parts live as long as the sequence. Each part
    // starts where the advance of the previous part ended.
    k->Zeichne = [teile](QPainter& p, int x, int grundlinie) {
        for (const auto& t : teile) {
            t->Zeichne(p, x, grundlinie);
            x += t->Breite;
        }
    };
    return k;
}

KastenPtr Luecke(int breite)
{
    auto k = std::make_shared<Kasten>();
    k->Breite = breite;
    // Draws nothing. Only its width counts, and with zero height it never enlarges the box around
    // it.
    k->Zeichne = [](QPainter&, int, int) {};
    return k;
}

KastenPtr Tief(const Schrift& s, const QString& text)
{
    const KastenPtr t = Text(s.Index, text);
    // The index is lowered 3 pixels. Its height above the baseline shrinks by 3, but never below
    // 0, and its depth grows by 3.
    constexpr int senkung = 3;
    auto k = std::make_shared<Kasten>();
    k->Breite = t->Breite;
    k->Ueber = std::max(0, t->Ueber - senkung);
    k->Unter = t->Unter + senkung;
    k->Zeichne = [t](QPainter& p, int x, int grundlinie) {
        t->Zeichne(p, x, grundlinie + senkung);
    };
    return k;
}

KastenPtr Hoch(const Schrift& s, const QString& text)
{
    const KastenPtr t = Text(s.Exponent, text);
    // Lifts the exponent until its top is one pixel above the cap height of the main font. With a
    // cap height of 7 and an exponent 5 pixels high, the lift is 3 and the box reaches 8 above the
    // baseline.
    const int hebung = QFontMetrics(s.Haupt).capHeight() - t->Ueber + 1;
    auto k = std::make_shared<Kasten>();
    k->Breite = t->Breite;
    k->Ueber = t->Ueber + hebung;
    k->Unter = std::max(0, t->Unter - hebung);
    k->Zeichne = [t, hebung](QPainter& p, int x, int grundlinie) {
        t->Zeichne(p, x, grundlinie - hebung);
    };
    return k;
}

KastenPtr Bruch(const Schrift& s, KastenPtr oben, KastenPtr unten)
{
    constexpr int ueberstand = 1;  // the bar reaches one pixel past the wider part
    constexpr int abstand = 2;     // between the bar and each part
    const int achse = s.Achse;
    auto k = std::make_shared<Kasten>();
    // The wider part plus one pixel of overhang on each side. With parts 20 and 7 wide, the bar is
    // 22, the numerator starts at x+1 and the denominator at x+7; integer halving puts an odd
    // spare pixel on the right.
    k->Breite = std::max(oben->Breite, unten->Breite) + 2 * ueberstand;
    // Above the baseline: the axis up to the bar, the gap, then the whole numerator. Below: the
    // one-pixel bar, the gap and the whole denominator, minus the part of the axis that lies above
    // the baseline.
    k->Ueber = achse + abstand + oben->Unter + oben->Ueber;
    k->Unter = std::max(0, -achse + 1 + abstand + unten->Ueber + unten->Unter);
    k->Zeichne = [oben, unten, achse, b = k->Breite](QPainter& p, int x, int grundlinie) {
        // The numerator's baseline is raised by its depth, so its lowest row ends abstand rows
        // above the bar. The denominator's baseline drops by its height, so its top starts abstand
        // rows below the bar.
        const int balken = grundlinie - achse;
        Strich(p, x, balken, b);
        oben->Zeichne(p, x + (b - oben->Breite) / 2, balken - abstand - oben->Unter);
        unten->Zeichne(p, x + (b - unten->Breite) / 2, balken + 1 + abstand + unten->Ueber);
    };
    return k;
}

KastenPtr Wurzel(KastenPtr inhalt)
{
    // The sign: a short tick up, a long stroke down, then the rise to the bar.
    constexpr int zeichenbreite = 7;
    auto k = std::make_shared<Kasten>();
    // The sign takes 7 columns. The bar starts at column 6 and runs one pixel past the content,
    // hence the extra 1.
    k->Breite = zeichenbreite + inhalt->Breite + 1;
    // The bar sits two rows above the content's top, leaving one clear row. Unter is at least 1
    // because the long stroke ends one row below the baseline.
    k->Ueber = inhalt->Ueber + 3;
    k->Unter = std::max(inhalt->Unter, 1);
    k->Zeichne = [inhalt](QPainter& p, int x, int grundlinie) {
        const int oben = grundlinie - inhalt->Ueber - 2;
        const int unten = grundlinie + 1;
        p.save();
        // With antialiasing off, the diagonal strokes come out as whole pixels; save and restore
        // keep the caller's pen and hints.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(x, unten - 4, x + 1, unten - 4);
        p.drawLine(x + 1, unten - 4, x + 3, unten);
        p.drawLine(x + 2, unten - 4, x + 3, unten - 1);
        // The long stroke rises from the bottom of the sign to the bar's row, where Strich
        // continues it over the content.
        p.drawLine(x + 3, unten, x + 6, oben);
        p.restore();
        Strich(p, x + 6, oben, inhalt->Breite + 1);
        inhalt->Zeichne(p, x + zeichenbreite, grundlinie);
    };
    return k;
}

KastenPtr Kreuz(const Schrift& s)
{
    // A 5 x 5 cross with a gap of two pixels on both sides.
    const int achse = s.Achse;
    auto k = std::make_shared<Kasten>();
    // Nine columns, with the cross in columns 2 to 6 around column 4. Ueber covers its top row at
    // axis + 2, and Unter stays 0.
    k->Breite = 9;
    k->Ueber = achse + 2;
    k->Zeichne = [achse](QPainter& p, int x, int grundlinie) {
        const int mitte = grundlinie - achse;
        // Both diagonals are set pixel by pixel and share the centre pixel.
        for (int i = -2; i <= 2; ++i) {
            p.fillRect(x + 4 + i, mitte + i, 1, 1, Qt::black);
            p.fillRect(x + 4 + i, mitte - i, 1, 1, Qt::black);
        }
    };
    return k;
}

KastenPtr Minus(const Schrift& s)
{
    const int achse = s.Achse;
    auto k = std::make_shared<Kasten>();
    k->Breite = 9;
    k->Ueber = achse + 1;
    k->Zeichne = [achse](QPainter& p, int x, int grundlinie) {
        // A 5-pixel bar in columns 2 to 6 on the axis row, lined up with the cross and the
        // fraction bars.
        Strich(p, x + 2, grundlinie - achse, 5);
    };
    return k;
}

KastenPtr Klammerpaar(const Schrift& s, const QString& oben, const QString& unten)
{
    const KastenPtr o = Text(s.Haupt, oben);
    const KastenPtr u = Text(s.Haupt, unten);
    constexpr int zeilenabstand = 3;
    const int achse = s.Achse;
    const int hoeheO = o->Ueber + o->Unter;
    const int hoeheU = u->Ueber + u->Unter;
    const int gesamt = hoeheO + zeilenabstand + hoeheU;
    // The pair is centred on the axis of the formula it stands in front of.
    const int kopf = achse + (gesamt + 1) / 2;
    auto k = std::make_shared<Kasten>();
    const int textbreite = std::max(o->Breite, u->Breite);
    // Both lines are right-aligned on the wider one. One gap column follows, then the brace in the
    // next 4 columns.
    k->Breite = textbreite + 5;
    k->Ueber = kopf;
    k->Unter = gesamt - kopf;
    k->Zeichne = [=](QPainter& p, int x, int grundlinie) {
        const int y0 = grundlinie - kopf;
        o->Zeichne(p, x + textbreite - o->Breite, y0 + o->Ueber);
        u->Zeichne(p, x + textbreite - u->Breite, y0 + hoeheO + zeilenabstand + u->Ueber);
        // Curly brace: two arcs meeting in a point on the axis.
        const int bx = x + textbreite + 1;
        const int mitte = grundlinie - achse;
        const int y1 = y0 + gesamt - 1;
        // The brace runs from the block's top row y0 to its bottom row y1. It has corner pixels at
        // both ends, a column one step in, and a point reaching column bx+3 on the axis row.
        p.fillRect(bx, y0, 1, 1, Qt::black);
        p.fillRect(bx + 1, y0 + 1, 1, mitte - y0 - 2, Qt::black);
        p.fillRect(bx + 2, mitte - 1, 1, 1, Qt::black);
        p.fillRect(bx + 3, mitte, 1, 1, Qt::black);
        p.fillRect(bx + 2, mitte + 1, 1, 1, Qt::black);
        p.fillRect(bx + 1, mitte + 2, 1, y1 - mitte - 2, Qt::black);
        p.fillRect(bx, y1, 1, 1, Qt::black);
    };
    return k;
}

int Setze(QPainter& p, const KastenPtr& k, int x, int oberkante, int bildbreite)
{
    // A negative x centres the box: a 60-pixel box in a 91-pixel picture starts at x 15.
    const int links = x >= 0 ? x : (bildbreite - k->Breite) / 2;
    // The top edge plus the height above the baseline gives the baseline. The return value is the
    // row just below the box, ready for the next formula.
    k->Zeichne(p, links, oberkante + k->Ueber);
    return oberkante + k->Ueber + k->Unter;
}

}  // namespace bilder
