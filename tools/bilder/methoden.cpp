/*
 * Draws the Vickers, Brinell and Rockwell method pictures on canvases of 91 by 199 logical pixels.
 * Vickers and Brinell show a side view of the indenter on a hatched specimen and a top view of the
 * impression with dimension arrows. Rockwell shows two load stations with their depths. Below the
 * drawings, formulas are built with the formel boxes and stacked with Setze, each call returning
 * the row below its box plus a few pixels of spacing. Helpers paint arrows, extension lines and
 * the specimen in whole pixels straight onto the painter.
 */
#include "bild16.h"
#include "formel.h"
#include "zeichnungen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace bilder {

namespace {

// Logical size of each picture. Every Setze call here passes an explicit left edge, so the width
// is never used for centring.
constexpr int Breite = 91;
constexpr int Hoehe = 199;

// The two greys used for hatching, extension lines and shaded faces.
const QColor Dunkelgrau(128, 128, 128);
const QColor Hellgrau(192, 192, 192);

// Smoothed type turns the stems of 9-pixel digits grey; at 1x the lettering
// is set in whole black pixels.
Schrift MethodenSchrift(qreal massstab)
{
    // Main, index and exponent sizes are 9, 8 and 7 pixels. For scales up to 1, the loop turns off
    // antialiasing in all three fonts.
    Schrift s = FormelSchrift(9, 8, 7);
    if (massstab <= 1)
        for (QFont* f : {&s.Haupt, &s.Index, &s.Exponent})
            f->setStyleStrategy(QFont::NoAntialias);
    return s;
}

// Downward force arrow whose tip touches y1.
void Kraftpfeil(QPainter& p, int x, int y0, int y1)
{
    // The one-pixel shaft stops at y1 - 4, where the head's widest row begins. The head's 4 rows
    // are 7, 5, 3 and 1 wide, so its tip is row y1 - 1. With y0 = 1 and y1 = 14, the shaft fills
    // rows 1 to 10 and the head rows 10 to 13.
    p.fillRect(x, y0, 1, y1 - y0 - 3, Qt::black);
    for (int i = 0; i < 4; ++i)
        p.fillRect(x - 3 + i, y1 - 4 + i, 7 - 2 * i, 1, Qt::black);
}

// Dimension arrows: a line with a small head at both ends.
void MassSenkrecht(QPainter& p, int x, int y0, int y1)
{
    // The line covers y0 to y1 inclusive. Heads of 3 and then 5 pixels sit one and two rows inside
    // each end, so each tip is the single end pixel.
    p.fillRect(x, y0, 1, y1 - y0 + 1, Qt::black);
    for (int i = 1; i <= 2; ++i) {
        p.fillRect(x - i, y0 + i, 2 * i + 1, 1, Qt::black);
        p.fillRect(x - i, y1 - i, 2 * i + 1, 1, Qt::black);
    }
}

void MassWaagerecht(QPainter& p, int x0, int x1, int y)
{
    // The same arrow on its side: the heads are columns of 3 and 5 pixels next to each end.
    p.fillRect(x0, y, x1 - x0 + 1, 1, Qt::black);
    for (int i = 1; i <= 2; ++i) {
        p.fillRect(x0 + i, y - i, 1, 2 * i + 1, Qt::black);
        p.fillRect(x1 - i, y - i, 1, 2 * i + 1, Qt::black);
    }
}

void Hilfslinie(QPainter& p, int x0, int y0, int x1, int y1)
{
    // save and restore keep the caller's pen and render hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Dunkelgrau, 1));
    p.drawLine(x0, y0, x1, y1);
    p.restore();
}

// A specimen seen from the side: white, hatched at 45 degrees, black outline.
void Probe(QPainter& p, const QRect& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, Qt::white);
    p.setClipRect(r);
    p.setPen(QPen(Dunkelgrau, 1));
    // Diagonals every 4 pixels rise to the right from the bottom edge. Starting d at minus the
    // height lets lines that begin left of the rectangle still hatch its lower-left corner, and
    // the clip cuts off whatever runs past it.
    for (int d = -r.height(); d < r.width(); d += 4)
        p.drawLine(r.left() + d, r.bottom(), r.left() + d + r.height(), r.top());
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 1));
    // With a one-pixel pen, drawRect covers one more column and row than its size, so the shrink
    // by one keeps the outline inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void Beschriftung(QPainter& p, const KastenPtr& k, int x, int grundlinie)
{
    // Labels are placed by baseline, while Setze takes the top edge.
    k->Zeichne(p, x, grundlinie);
}

KastenPtr IndexText(const Schrift& s, const QString& basis, const QString& index)
{
    // A letter in the main font followed by its lowered index, such as d with index 1.
    return Folge({Text(s.Haupt, basis), Tief(s, index)});
}

// d = (d1 + d2) / 2, shared by Vickers and Brinell.
KastenPtr MittlererDurchmesser(const Schrift& s)
{
    // The plus gets one pixel of space on each side, and the fraction bar spans the wider
    // numerator.
    return Folge({Text(s.Haupt, QStringLiteral("d =")), Luecke(3),
                  Bruch(s,
                        Folge({IndexText(s, QStringLiteral("d"), QStringLiteral("1")), Luecke(1),
                               Text(s.Haupt, QStringLiteral("+")), Luecke(1),
                               IndexText(s, QStringLiteral("d"), QStringLiteral("2"))}),
                        Text(s.Haupt, QStringLiteral("2")))});
}

KastenPtr Haerte(const Schrift& s, const QString& name)
{
    // Sets name = 0,102 × F/A, the last formula of both Vickers and Brinell.
    return Folge(
        {Text(s.Haupt, name + QStringLiteral(" =")), Luecke(3),
         Text(s.Haupt, QStringLiteral("0,102")), Kreuz(s),
         Bruch(s, Text(s.Haupt, QStringLiteral("F")), Text(s.Haupt, QStringLiteral("A")))});
}

}  // namespace

QImage MethodeVickers(qreal massstab)
{
    QImage bild = Leinwand(Breite, Hoehe, massstab, Qt::white);
    QPainter p(&bild);
    // At scale 1 or below, the fonts from MethodenSchrift carry their own no-antialias strategy.
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const Schrift s = MethodenSchrift(massstab);

    // Side view: force, holder, pyramid pressed into the specimen.
    Kraftpfeil(p, 45, 1, 14);
    Beschriftung(p, Text(s.Haupt, QStringLiteral("F")), 50, 10);
    // The specimen is drawn first, so the pyramid drawn later covers it; the pyramid's tip at row
    // 32 reaches 3 rows below the surface at row 29.
    Probe(p, QRect(5, 29, 81, 15));
    // The holder: a 13 by 6 grey fill, which drawRect with size 12 by 5 outlines exactly. The
    // arrow's tip at row 13 touches its top.
    p.fillRect(39, 14, 13, 6, Hellgrau);
    p.setPen(Qt::black);
    p.drawRect(39, 14, 12, 5);
    // The two halves meet at x 45 below the holder; the right face is the darker one.
    const QPolygon links({QPoint(31, 20), QPoint(45, 20), QPoint(45, 32)});
    const QPolygon rechts({QPoint(45, 20), QPoint(59, 20), QPoint(45, 32)});
    p.setBrush(Hellgrau);
    p.drawPolygon(links);
    p.setBrush(Dunkelgrau);
    p.drawPolygon(rechts);
    p.setBrush(Qt::NoBrush);

    // Top view: the impression stands on one corner, both diagonals drawn.
    const int mx = 38, my = 72, r = 20;
    // The corners lie r = 20 pixels from the centre (38, 72), so each diagonal is 40 pixels.
    // Opposite triangle pairs are shaded alike to show the four faces.
    const QPoint oben(mx, my - r), rechtsP(mx + r, my), unten(mx, my + r), linksP(mx - r, my);
    const QPoint mitte(mx, my);
    p.setBrush(Hellgrau);
    p.drawPolygon(QPolygon({oben, rechtsP, mitte}));
    p.drawPolygon(QPolygon({unten, linksP, mitte}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({rechtsP, unten, mitte}));
    p.drawPolygon(QPolygon({linksP, oben, mitte}));
    p.setBrush(Qt::NoBrush);

    // Extension lines from the top and bottom corners run out to x 71 and carry the vertical
    // dimension at x 69, labelled d1 to its right.
    Hilfslinie(p, mx + 2, my - r, 71, my - r);
    Hilfslinie(p, mx + 2, my + r, 71, my + r);
    MassSenkrecht(p, 69, my - r, my + r);
    Beschriftung(p, IndexText(s, QStringLiteral("d"), QStringLiteral("1")), 73, my + 3);
    // The side corners get lines down to row 101. The horizontal dimension runs on row 99, with d2
    // below it at baseline 110.
    Hilfslinie(p, mx - r, my + 2, mx - r, my + r + 9);
    Hilfslinie(p, mx + r, my + 2, mx + r, my + r + 9);
    MassWaagerecht(p, mx - r, mx + r, my + r + 7);
    Beschriftung(p, IndexText(s, QStringLiteral("d"), QStringLiteral("2")), mx - 5, my + r + 18);

    // Formulas stack from row 118, each starting at x 3, with 6 pixels between them.
    int y = 118;
    y = Setze(p, MittlererDurchmesser(s), 3, y, Breite) + 6;
    y = Setze(
            p,
            Folge(
                {Text(s.Haupt, QStringLiteral("A =")), Luecke(3),
                 Bruch(s, Folge({Text(s.Haupt, QStringLiteral("d")), Hoch(s, QStringLiteral("2"))}),
                       Folge({Text(s.Haupt, QStringLiteral("2")), Kreuz(s),
                              Text(s.Haupt, QStringLiteral("sin 68°"))}))}),
            3, y, Breite) +
        6;
    Setze(p, Haerte(s, QStringLiteral("HV")), 3, y, Breite);
    // Ending the painter completes the drawing before the image is returned.
    p.end();
    return bild;
}

QImage MethodeBrinell(qreal massstab)
{
    QImage bild = Leinwand(Breite, Hoehe, massstab, Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const Schrift s = MethodenSchrift(massstab);

    Kraftpfeil(p, 40, 1, 12);
    Beschriftung(p, Text(s.Haupt, QStringLiteral("F")), 45, 9);
    // The specimen's surface is row 33, and the ball's lower edge reaches row 36, three rows into
    // it.
    Probe(p, QRect(5, 33, 81, 13));
    // The ball sinks a little into the specimen.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Hellgrau);
    // The half-pixel centre and radius put the top and bottom of the outline on rows 13 and 36,
    // the rows the extension lines and the D dimension mark.
    p.drawEllipse(QPointF(40.5, 24.5), 11.5, 11.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(36.5, 20.5), 3.0, 3.0);
    p.setBrush(Qt::NoBrush);
    // Antialiasing goes off again so the straight lines and arrows stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    Hilfslinie(p, 42, 13, 63, 13);
    Hilfslinie(p, 42, 36, 63, 36);
    MassSenkrecht(p, 61, 13, 36);
    Beschriftung(p, Text(s.Haupt, QStringLiteral("D")), 65, 28);

    // The round impression shares the Vickers centre, so the dimension layout matches the
    // diamond's.
    const int mx = 38, my = 72, r = 18;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Hellgrau);
    p.drawEllipse(QPointF(mx + 0.5, my + 0.5), r, r);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    // These extension lines start at the circle's centre column, not two pixels past a corner as
    // for Vickers.
    Hilfslinie(p, mx, my - r, 71, my - r);
    Hilfslinie(p, mx, my + r, 71, my + r);
    MassSenkrecht(p, 69, my - r, my + r);
    Beschriftung(p, IndexText(s, QStringLiteral("d"), QStringLiteral("1")), 73, my + 3);
    Hilfslinie(p, mx - r, my, mx - r, my + r + 9);
    Hilfslinie(p, mx + r, my, mx + r, my + r + 9);
    MassWaagerecht(p, mx - r, mx + r, my + r + 7);
    Beschriftung(p, IndexText(s, QStringLiteral("d"), QStringLiteral("2")), mx - 5, my + r + 18);

    // Formulas start at row 114 here, with 4 pixels between them.
    int y = 114;
    y = Setze(p, MittlererDurchmesser(s), 3, y, Breite) + 4;
    const KastenPtr dQuadrat =
        Folge({Text(s.Haupt, QStringLiteral("D")), Hoch(s, QStringLiteral("2"))});
    const KastenPtr kleinQuadrat =
        Folge({Text(s.Haupt, QStringLiteral("d")), Hoch(s, QStringLiteral("2"))});
    // The area formula spans two rows. This row ends in a cross, and only 1 pixel separates it
    // from the root term that continues the product.
    y = Setze(p,
              Folge({Text(s.Haupt, QStringLiteral("A =")), Luecke(3),
                     Bruch(s,
                           Folge({Text(s.Haupt, QStringLiteral("D")), Kreuz(s),
                                  Text(s.Haupt, QStringLiteral("π"))}),
                           Text(s.Haupt, QStringLiteral("2"))),
                     Kreuz(s)}),
              3, y, Breite) +
        1;
    // Indented to x 12 to set the continuation apart from the formula's start.
    y = Setze(p,
              Folge({Text(s.Haupt, QStringLiteral("(D")), Minus(s),
                     Wurzel(Folge({dQuadrat, Minus(s), kleinQuadrat})),
                     Text(s.Haupt, QStringLiteral(")"))}),
              12, y, Breite) +
        5;
    Setze(p, Haerte(s, QStringLiteral("HB")), 3, y, Breite);
    p.end();
    return bild;
}

QImage MethodeRockwell(qreal massstab)
{
    QImage bild = Leinwand(Breite, Hoehe, massstab, Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const Schrift s = MethodenSchrift(massstab);

    // One indenter: shank, cone with a rounded tip; `tiefe` below the surface.
    const auto eindringkoerper = [&p](int x, int oberflaeche, int tiefe) {
        // spitze is the tip's row. The shank covers rows spitze - 22 to spitze - 13, because
        // drawRect takes one more than its size. The cone narrows from x - 5..x + 5 to a flat tip
        // from x - 1 to x + 1.
        const int spitze = oberflaeche + tiefe;
        p.setPen(Qt::black);
        p.setBrush(Hellgrau);
        p.drawRect(x - 5, spitze - 22, 10, 9);
        p.setBrush(Dunkelgrau);
        p.drawPolygon(QPolygon({QPoint(x - 5, spitze - 13), QPoint(x + 5, spitze - 13),
                                QPoint(x + 1, spitze), QPoint(x - 1, spitze)}));
        p.setBrush(Qt::NoBrush);
    };

    const auto station = [&](int oben, int tiefe, const KastenPtr& kraft, const KastenPtr& mass) {
        // The surface lies 34 rows below the station's top. The arrow's y1 is the shank's top row,
        // so its tip touches the shank.
        const int oberflaeche = oben + 34;
        Kraftpfeil(p, 30, oben, oberflaeche + tiefe - 22);
        // The force label's baseline is 8 rows below the station's top, to the right of the arrow
        // at x 30.
        kraft->Zeichne(p, 35, oben + 8);
        Probe(p, QRect(5, oberflaeche, 55, 11));
        // The indenter is drawn after the specimen, so its tip covers the tiefe rows it has sunk
        // in.
        eindringkoerper(30, oberflaeche, tiefe);
        // One extension line marks the surface right of the specimen, the other marks the tip's
        // row from just right of the tip; both end at x 72.
        Hilfslinie(p, 60, oberflaeche, 72, oberflaeche);
        Hilfslinie(p, 32, oberflaeche + tiefe, 72, oberflaeche + tiefe);
        // The depth is small: the arrows point at it from outside.
        p.fillRect(68, oberflaeche - 6, 1, 6, Qt::black);
        // Each arrow is a 6-pixel stem with a 3-pixel crossbar one row from its tip. The upper
        // stem ends on the row above the surface, and the lower one starts on the row below the
        // tip.
        p.fillRect(67, oberflaeche - 2, 3, 1, Qt::black);
        p.fillRect(68, oberflaeche + tiefe + 1, 1, 6, Qt::black);
        p.fillRect(67, oberflaeche + tiefe + 2, 3, 1, Qt::black);
        // The depth label's baseline is (tiefe + 7) / 2 below the surface: 5 for the depth of 3,
        // and 7 for the depth of 7.
        mass->Zeichne(p, 74, oberflaeche + (tiefe + 7) / 2);
    };
    const KastenPtr f0 = Folge({Text(s.Haupt, QStringLiteral("F")), Tief(s, QStringLiteral("0"))});
    // The stations sit 48 rows apart: preload F0 with depth t0 from row 1 (surface 35), then F0 +
    // F1 with depth t1 from row 49 (surface 83).
    station(1, 3, f0, Folge({Text(s.Haupt, QStringLiteral("t")), Tief(s, QStringLiteral("0"))}));
    station(49, 7,
            Folge({Text(s.Haupt, QStringLiteral("F")), Tief(s, QStringLiteral("0")), Luecke(1),
                   Text(s.Haupt, QStringLiteral("+")), Luecke(1),
                   Text(s.Haupt, QStringLiteral("F")), Tief(s, QStringLiteral("1"))}),
            Folge({Text(s.Haupt, QStringLiteral("t")), Tief(s, QStringLiteral("1"))}));

    int y = 99;
    // tb is built once and shared by the first formula and all three scale rows.
    const KastenPtr tb = Folge({Text(s.Haupt, QStringLiteral("t")), Tief(s, QStringLiteral("b"))});
    y = Setze(p,
              Folge({tb, Text(s.Haupt, QStringLiteral(" =")), Luecke(3),
                     Text(s.Haupt, QStringLiteral("t")), Tief(s, QStringLiteral("1")), Minus(s),
                     Text(s.Haupt, QStringLiteral("t")), Tief(s, QStringLiteral("0"))}),
              3, y, Breite) +
        6;
    // Each scale row holds two scale names stacked before a brace, then = basis − tb / teiler.
    const auto zeile = [&](const QString& a, const QString& b, const QString& basis,
                           const QString& teiler) {
        return Folge({Klammerpaar(s, a, b), Luecke(2), Text(s.Haupt, QStringLiteral("=")),
                      Luecke(2), Text(s.Haupt, basis), Minus(s),
                      Bruch(s, tb, Text(s.Haupt, teiler))});
    };
    // The scale rows start at x 1 rather than 3, with 5 pixels between them.
    y = Setze(p,
              zeile(QStringLiteral("HRA"), QStringLiteral("HRC"), QStringLiteral("100"),
                    QStringLiteral("0,002")),
              1, y, Breite) +
        5;
    y = Setze(p,
              zeile(QStringLiteral("HRB"), QStringLiteral("HRF"), QStringLiteral("130"),
                    QStringLiteral("0,002")),
              1, y, Breite) +
        5;
    Setze(p,
          zeile(QStringLiteral("HRN"), QStringLiteral("HRT"), QStringLiteral("100"),
                QStringLiteral("0,001")),
          1, y, Breite);
    p.end();
    return bild;
}

}  // namespace bilder
