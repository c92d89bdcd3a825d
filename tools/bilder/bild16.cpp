/*
 * Holds the 16-entry palette, indexed in the order of the Farbe enumeration, and turns ARGB
 * drawings into pictures that use only its colours. Leinwand makes the canvas a drawing is painted
 * on. Indiziert maps each pixel to an allowed palette index or to the key colour. RandFreistellen
 * can then flood the white that reaches the border with the key. Ausgegraut works apart from these
 * and makes a greyed ARGB copy painted in palette colours. The nearest colour is chosen by the
 * weighted squared distance that Abstand computes.
 */
#include "bild16.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <QPoint>

namespace bilder {

namespace {

constexpr std::array<QRgb, 16> Palette{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// Example: colours that differ by 10 in every channel give 3·100 + 4·100 + 2·100 = 900. The
// largest result, 9·255², still fits in an int.
int Abstand(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    // Weighted like the eye, so that dark greys do not turn navy.
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

}  // namespace

QColor Vga(Farbe farbe)
{
    // The enumeration value is used directly as the palette index.
    return QColor::fromRgb(Palette[static_cast<std::size_t>(farbe)]);
}

QImage Leinwand(int breite, int hoehe, qreal massstab)
{
    return Leinwand(breite, hoehe, massstab, Qt::transparent);
}

QImage Leinwand(int breite, int hoehe, qreal massstab, QColor grund)
{
    // The pixel size is rounded to the nearest whole number: 20×20 at 1.25 gives 25×25.
    QImage bild(qRound(breite * massstab), qRound(hoehe * massstab), QImage::Format_ARGB32);
    // A painter on the canvas then draws in the coordinates of the 1x picture.
    bild.setDevicePixelRatio(massstab);
    bild.fill(grund);
    return bild;
}

QImage Indiziert(const QImage& zeichnung, const QList<Farbe>& erlaubt, QColor grund)
{
    // Converting first means pixel() returns ARGB values whatever the source format.
    const QImage quelle = zeichnung.convertToFormat(QImage::Format_ARGB32);
    QImage ziel(quelle.size(), QImage::Format_Indexed8);
    // The full table is set even when erlaubt is smaller, so every pixel index equals its Farbe
    // value.
    QList<QRgb> tabelle(Palette.begin(), Palette.end());
    ziel.setColorTable(tabelle);
    for (int y = 0; y < quelle.height(); ++y) {
        for (int x = 0; x < quelle.width(); ++x) {
            const QRgb p = quelle.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 128) {
                ziel.setPixel(x, y, Schluessel);
                continue;
            }
            const auto mische = [a](int vorn, int hinten) {
                // Example: a red channel of 0 at alpha 128 over a white ground gives (0·128 +
                // 255·127)/255 = 127.
                return (vorn * a + hinten * (255 - a)) / 255;
            };
            const QRgb gemischt =
                qRgb(mische(qRed(p), grund.red()), mische(qGreen(p), grund.green()),
                     mische(qBlue(p), grund.blue()));
            // erlaubt must hold at least one colour, because front() is read before the search.
            int beste = erlaubt.front();
            int besterAbstand = std::numeric_limits<int>::max();
            for (Farbe f : erlaubt) {
                const int d = Abstand(gemischt, Palette[static_cast<std::size_t>(f)]);
                // The comparison is strict, so on a tie the colour listed earlier in erlaubt is
                // kept.
                if (f != Schluessel && d < besterAbstand) {
                    beste = f;
                    besterAbstand = d;
                }
            }
            ziel.setPixel(x, y, static_cast<uint>(beste));
        }
    }
    return ziel;
}

void RandFreistellen(QImage& indiziert)
{
    const int b = indiziert.width();
    const int h = indiziert.height();
    std::vector<QPoint> offen;
    const auto nimm = [&](int x, int y) {
        // Only pixels that are still Weiss are taken, and each is turned into the key at once. A
        // pixel is therefore pushed at most once, and the loop ends. Neighbours are the four
        // direct sides, so white that touches only at a corner is not reached.
        if (x >= 0 && y >= 0 && x < b && y < h && indiziert.pixelIndex(x, y) == Weiss) {
            indiziert.setPixel(x, y, Schluessel);
            offen.emplace_back(x, y);
        }
    };
    for (int x = 0; x < b; ++x) {
        nimm(x, 0);
        nimm(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        nimm(0, y);
        nimm(b - 1, y);
    }
    // An explicit stack rather than recursion keeps large white areas from deepening the call
    // stack.
    while (!offen.empty()) {
        const QPoint q = offen.back();
        offen.pop_back();
        nimm(q.x() + 1, q.y());
        nimm(q.x() - 1, q.y());
        nimm(q.x(), q.y() + 1);
        nimm(q.x(), q.y() - 1);
    }
}

QImage Ausgegraut(const QImage& zeichnung)
{
    const QImage quelle = zeichnung.convertToFormat(QImage::Format_ARGB32);
    QImage ziel(quelle.size(), QImage::Format_ARGB32);
    ziel.fill(Qt::transparent);
    ziel.setDevicePixelRatio(quelle.devicePixelRatio());
    // The embossed edge lies one picture pixel off, however large it is drawn.
    const int kante = std::max(1, qRound(quelle.devicePixelRatio()));
    const auto grauwert = [&quelle](int x, int y) {
        if (x < 0 || y < 0 || x >= quelle.width() || y >= quelle.height())
            return -1;
        const QRgb p = quelle.pixel(x, y);
        // Out-of-bounds pixels and pixels with alpha below 128 both count as empty (−1).
        return qAlpha(p) < 128 ? -1 : qGray(p);
    };
    for (int y = 0; y < quelle.height(); ++y) {
        for (int x = 0; x < quelle.width(); ++x) {
            const int g = grauwert(x, y);
            if (g >= 0)
                ziel.setPixel(x, y, Palette[g < 150 ? Grau : g < 230 ? Silber : Weiss]);
            else if (const int links = grauwert(x - kante, y - kante); links >= 0 && links < 150)
                ziel.setPixel(x, y, Palette[Weiss]);  // the embossed edge
        }
    }
    return ziel;
}

}  // namespace bilder
