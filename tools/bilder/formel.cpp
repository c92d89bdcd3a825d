#include "formel.h"

#include <QFontMetrics>

#include <algorithm>

namespace bilder {

namespace {

void Strich(QPainter& p, int x, int y, int breite, int hoehe = 1)
{
    p.fillRect(x, y, breite, hoehe, Qt::black);
}

}  // namespace

QFont FetteSchrift(int pixel)
{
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
    s.achse = (QFontMetrics(s.haupt).xHeight() + 1) / 2;
    return s;
}

KastenPtr Text(const QFont& schrift, const QString& text)
{
    const QFontMetrics fm(schrift);
    const QRect eng = fm.tightBoundingRect(text);
    auto k = std::make_shared<Kasten>();
    k->breite = fm.horizontalAdvance(text);
    k->ueber = std::max(0, -eng.top());
    k->unter = std::max(0, eng.bottom() + 1);
    k->zeichne = [schrift, text](QPainter& p, int x, int grundlinie) {
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.drawText(x, grundlinie, text);
    };
    return k;
}

KastenPtr Folge(std::vector<KastenPtr> teile)
{
    auto k = std::make_shared<Kasten>();
    for (const auto& t : teile) {
        k->breite += t->breite;
        k->ueber = std::max(k->ueber, t->ueber);
        k->unter = std::max(k->unter, t->unter);
    }
    k->zeichne = [teile](QPainter& p, int x, int grundlinie) {
        for (const auto& t : teile) {
            t->zeichne(p, x, grundlinie);
            x += t->breite;
        }
    };
    return k;
}

KastenPtr Luecke(int breite)
{
    auto k = std::make_shared<Kasten>();
    k->breite = breite;
    k->zeichne = [](QPainter&, int, int) {};
    return k;
}

KastenPtr Tief(const Schrift& s, const QString& text)
{
    const KastenPtr t = Text(s.index, text);
    constexpr int senkung = 3;
    auto k = std::make_shared<Kasten>();
    k->breite = t->breite;
    k->ueber = std::max(0, t->ueber - senkung);
    k->unter = t->unter + senkung;
    k->zeichne = [t](QPainter& p, int x, int grundlinie) {
        t->zeichne(p, x, grundlinie + senkung);
    };
    return k;
}

KastenPtr Hoch(const Schrift& s, const QString& text)
{
    const KastenPtr t = Text(s.exponent, text);
    const int hebung = QFontMetrics(s.haupt).capHeight() - t->ueber + 1;
    auto k = std::make_shared<Kasten>();
    k->breite = t->breite;
    k->ueber = t->ueber + hebung;
    k->unter = std::max(0, t->unter - hebung);
    k->zeichne = [t, hebung](QPainter& p, int x, int grundlinie) {
        t->zeichne(p, x, grundlinie - hebung);
    };
    return k;
}

KastenPtr Bruch(const Schrift& s, KastenPtr oben, KastenPtr unten)
{
    constexpr int ueberstand = 1;  // the bar reaches one pixel past the wider part
    constexpr int abstand = 2;     // between the bar and each part
    const int achse = s.achse;
    auto k = std::make_shared<Kasten>();
    k->breite = std::max(oben->breite, unten->breite) + 2 * ueberstand;
    k->ueber = achse + abstand + oben->unter + oben->ueber;
    k->unter = std::max(0, -achse + 1 + abstand + unten->ueber + unten->unter);
    k->zeichne = [oben, unten, achse, b = k->breite](QPainter& p, int x, int grundlinie) {
        const int balken = grundlinie - achse;
        Strich(p, x, balken, b);
        oben->zeichne(p, x + (b - oben->breite) / 2, balken - abstand - oben->unter);
        unten->zeichne(p, x + (b - unten->breite) / 2, balken + 1 + abstand + unten->ueber);
    };
    return k;
}

KastenPtr Wurzel(KastenPtr inhalt)
{
    // The sign: a short tick up, a long stroke down, then the rise to the bar.
    constexpr int zeichenbreite = 7;
    auto k = std::make_shared<Kasten>();
    k->breite = zeichenbreite + inhalt->breite + 1;
    k->ueber = inhalt->ueber + 3;
    k->unter = std::max(inhalt->unter, 1);
    k->zeichne = [inhalt](QPainter& p, int x, int grundlinie) {
        const int oben = grundlinie - inhalt->ueber - 2;
        const int unten = grundlinie + 1;
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(x, unten - 4, x + 1, unten - 4);
        p.drawLine(x + 1, unten - 4, x + 3, unten);
        p.drawLine(x + 2, unten - 4, x + 3, unten - 1);
        p.drawLine(x + 3, unten, x + 6, oben);
        p.restore();
        Strich(p, x + 6, oben, inhalt->breite + 1);
        inhalt->zeichne(p, x + zeichenbreite, grundlinie);
    };
    return k;
}

KastenPtr Kreuz(const Schrift& s)
{
    // A 5 x 5 cross with a gap of two pixels on both sides.
    const int achse = s.achse;
    auto k = std::make_shared<Kasten>();
    k->breite = 9;
    k->ueber = achse + 2;
    k->zeichne = [achse](QPainter& p, int x, int grundlinie) {
        const int mitte = grundlinie - achse;
        for (int i = -2; i <= 2; ++i) {
            p.fillRect(x + 4 + i, mitte + i, 1, 1, Qt::black);
            p.fillRect(x + 4 + i, mitte - i, 1, 1, Qt::black);
        }
    };
    return k;
}

KastenPtr Minus(const Schrift& s)
{
    const int achse = s.achse;
    auto k = std::make_shared<Kasten>();
    k->breite = 9;
    k->ueber = achse + 1;
    k->zeichne = [achse](QPainter& p, int x, int grundlinie) {
        Strich(p, x + 2, grundlinie - achse, 5);
    };
    return k;
}

KastenPtr Klammerpaar(const Schrift& s, const QString& oben, const QString& unten)
{
    const KastenPtr o = Text(s.haupt, oben);
    const KastenPtr u = Text(s.haupt, unten);
    constexpr int zeilenabstand = 3;
    const int achse = s.achse;
    const int hoeheO = o->ueber + o->unter;
    const int hoeheU = u->ueber + u->unter;
    const int gesamt = hoeheO + zeilenabstand + hoeheU;
    // The pair is centred on the axis of the formula it stands in front of.
    const int kopf = achse + (gesamt + 1) / 2;
    auto k = std::make_shared<Kasten>();
    const int textbreite = std::max(o->breite, u->breite);
    k->breite = textbreite + 5;
    k->ueber = kopf;
    k->unter = gesamt - kopf;
    k->zeichne = [=](QPainter& p, int x, int grundlinie) {
        const int y0 = grundlinie - kopf;
        o->zeichne(p, x + textbreite - o->breite, y0 + o->ueber);
        u->zeichne(p, x + textbreite - u->breite, y0 + hoeheO + zeilenabstand + u->ueber);
        // Curly brace: two arcs meeting in a point on the axis.
        const int bx = x + textbreite + 1;
        const int mitte = grundlinie - achse;
        const int y1 = y0 + gesamt - 1;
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
    const int links = x >= 0 ? x : (bildbreite - k->breite) / 2;
    k->zeichne(p, links, oberkante + k->ueber);
    return oberkante + k->ueber + k->unter;
}

}  // namespace bilder
