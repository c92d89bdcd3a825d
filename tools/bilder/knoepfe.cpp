#include "bild16.h"
#include "zeichnungen.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include <initializer_list>
#include <vector>

namespace bilder {

namespace {

// Pixel art: no smoothing, whole pixels, the 16 colours only.
class Pixelmaler {
public:
    explicit Pixelmaler(QImage& bild) : p_(&bild)
    {
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setRenderHint(QPainter::TextAntialiasing, false);
    }

    void Fuelle(int x, int y, int b, int h, Farbe f) { p_.fillRect(x, y, b, h, Vga(f)); }
    void Punkt(int x, int y, Farbe f) { Fuelle(x, y, 1, 1, f); }
    void Linie(int x0, int y0, int x1, int y1, Farbe f)
    {
        p_.setPen(QPen(Vga(f), 1));
        p_.drawLine(x0, y0, x1, y1);
    }
    // A filled box with a one-pixel outline, x .. x+b-1 and y .. y+h-1.
    void Kasten(int x, int y, int b, int h, Farbe fuellung, Farbe rand)
    {
        Fuelle(x, y, b, h, rand);
        Fuelle(x + 1, y + 1, b - 2, h - 2, fuellung);
    }
    void Vieleck(const QPolygon& ecken, Farbe fuellung, Farbe rand)
    {
        p_.setPen(QPen(Vga(rand), 1));
        p_.setBrush(Vga(fuellung));
        p_.drawPolygon(ecken);
        p_.setBrush(Qt::NoBrush);
    }
    void Kreis(int x, int y, int durchmesser, Farbe fuellung, Farbe rand)
    {
        p_.setPen(QPen(Vga(rand), 1));
        p_.setBrush(Vga(fuellung));
        p_.drawEllipse(x, y, durchmesser - 1, durchmesser - 1);
        p_.setBrush(Qt::NoBrush);
    }
    void Schrift(int pixel, int x, int grundlinie, const QString& text, Farbe f)
    {
        QFont schrift(QStringLiteral("Liberation Sans"));
        schrift.setPixelSize(pixel);
        schrift.setBold(true);
        schrift.setStyleStrategy(QFont::NoAntialias);
        schrift.setHintingPreference(QFont::PreferFullHinting);
        p_.setFont(schrift);
        p_.setPen(Vga(f));
        p_.drawText(x, grundlinie, text);
    }
    // Text centred on x with a one-pixel outline all round.
    void UmrandeteSchrift(int pixel, int mitte, int grundlinie, const QString& text, Farbe f,
                          Farbe rand)
    {
        QFont schrift(QStringLiteral("Liberation Sans"));
        schrift.setPixelSize(pixel);
        schrift.setBold(true);
        const int breite = QFontMetrics(schrift).horizontalAdvance(text);
        const int x = mitte - breite / 2;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0)
                    Schrift(pixel, x + dx, grundlinie + dy, text, rand);
        Schrift(pixel, x, grundlinie, text, f);
    }
    QPainter& Maler() { return p_; }

private:
    QPainter p_;
};

int Textbreite(int pixel, const QString& text)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(pixel);
    schrift.setBold(true);
    return QFontMetrics(schrift).horizontalAdvance(text);
}

// Downward red arrow with its tip on row `spitze`.
void Druckpfeil(Pixelmaler& m, int mitte, int oben, int spitze)
{
    m.Fuelle(mitte - 1, oben, 3, spitze - oben - 2, Rot);
    for (int i = 0; i < 3; ++i)
        m.Fuelle(mitte - 3 + i, spitze - 2 + i, 7 - 2 * i, 1, Rot);
    m.Fuelle(mitte - 1, oben, 3, 1, Dunkelrot);
}

// Hatched specimen with its surface on row `oberflaeche`.
void Probe(Pixelmaler& m, int oberflaeche)
{
    m.Kasten(3, oberflaeche, 26, 6, Silber, Schwarz);
    for (int x = 4; x < 28; ++x)
        for (int y = oberflaeche + 1; y < oberflaeche + 5; ++y)
            if ((x + y) % 3 == 0)
                m.Punkt(x, y, Grau);
}

// Letters of a method button, centred at the top.
void Kuerzel(Pixelmaler& m, const QString& text)
{
    m.Schrift(11, 16 - Textbreite(11, text) / 2, 8, text, Marine);
}

void Pyramide(Pixelmaler& m, int oben)
{
    m.Kasten(13, oben, 5, 3, Silber, Schwarz);
    m.Vieleck(QPolygon({QPoint(8, oben + 3), QPoint(22, oben + 3), QPoint(15, oben + 10)}), Silber,
              Schwarz);
    // Right face in shade, the edge between the faces in the middle.
    m.Vieleck(QPolygon({QPoint(15, oben + 3), QPoint(22, oben + 3), QPoint(15, oben + 10)}), Grau,
              Schwarz);
}

void Kugel(Pixelmaler& m, int oben)
{
    m.Kreis(10, oben, 11, Silber, Schwarz);
    m.Fuelle(16, oben + 7, 2, 2, Grau);
    m.Fuelle(17, oben + 5, 2, 2, Grau);
    m.Fuelle(13, oben + 2, 2, 2, Weiss);
}

void Kegel(Pixelmaler& m, int oben)
{
    m.Kasten(12, oben, 7, 5, Silber, Schwarz);
    m.Fuelle(16, oben + 1, 2, 3, Grau);
    m.Vieleck(QPolygon({QPoint(12, oben + 5), QPoint(18, oben + 5), QPoint(16, oben + 11),
                        QPoint(14, oben + 11)}),
              Grau, Schwarz);
}

QImage Methodenknopf(const QString& kuerzel, void (*koerper)(Pixelmaler&, int), bool gedrueckt,
                     qreal massstab)
{
    QImage bild = Leinwand(32, 32, massstab);
    Pixelmaler m(bild);
    Kuerzel(m, kuerzel);
    Probe(m, 24);
    if (gedrueckt) {
        koerper(m, 16);
        Druckpfeil(m, 15, 9, 15);
    } else {
        koerper(m, 11);
    }
    return bild;
}

// A crystal standing on its flat foot at row `fuss`.
void Kristall(Pixelmaler& m, int mitte, int fuss, int hoehe, Farbe hell, Farbe dunkel, Farbe rand)
{
    const int oben = fuss - hoehe + 1;
    m.Vieleck(QPolygon({QPoint(mitte - 3, fuss), QPoint(mitte - 3, oben + 3), QPoint(mitte, oben),
                        QPoint(mitte + 3, oben + 3), QPoint(mitte + 3, fuss)}),
              hell, rand);
    m.Vieleck(QPolygon({QPoint(mitte, oben), QPoint(mitte + 3, oben + 3), QPoint(mitte + 3, fuss),
                        QPoint(mitte, fuss)}),
              dunkel, rand);
    m.Punkt(mitte - 2, oben + 4, Weiss);
    m.Punkt(mitte - 2, oben + 5, Weiss);
}

void Ball(Pixelmaler& m, int x, int unten)
{
    m.Kreis(x, unten - 8, 9, Rot, Dunkelrot);
    m.Fuelle(x + 2, unten - 6, 2, 2, Weiss);
}

void Sockel(Pixelmaler& m)
{
    m.Kasten(2, 23, 28, 3, Silber, Schwarz);
    m.Kasten(5, 25, 22, 5, Grau, Schwarz);
    m.Fuelle(6, 26, 20, 1, Silber);
}

// Closed book seen from the front, the pages showing at the right.
void GeschlossenesBuch(Pixelmaler& m)
{
    m.Kasten(9, 3, 17, 26, Weiss, Schwarz);
    for (int y = 5; y < 27; y += 2)
        m.Fuelle(23, y, 2, 1, Silber);
    m.Kasten(7, 2, 17, 27, Blau, Marine);
    m.Fuelle(8, 3, 2, 25, Marine);
    m.UmrandeteSchrift(18, 17, 22, QStringLiteral("?"), Gelb, Schwarz);
}

void OffenesBuch(Pixelmaler& m)
{
    // Cover, then two pages bending down to the fold.
    m.Vieleck(QPolygon({QPoint(1, 8), QPoint(15, 10), QPoint(30, 8), QPoint(30, 27), QPoint(15, 29),
                        QPoint(1, 27)}),
              Blau, Marine);
    m.Vieleck(QPolygon({QPoint(2, 6), QPoint(8, 5), QPoint(15, 8), QPoint(15, 27), QPoint(8, 24),
                        QPoint(2, 25)}),
              Weiss, Schwarz);
    m.Vieleck(QPolygon({QPoint(15, 8), QPoint(22, 5), QPoint(29, 6), QPoint(29, 25), QPoint(22, 24),
                        QPoint(15, 27)}),
              Weiss, Schwarz);
    for (int y = 10; y < 24; y += 3)
        m.Linie(4, y, 12, y + 1, Grau);
    m.UmrandeteSchrift(16, 22, 22, QStringLiteral("?"), Rot, Dunkelrot);
}

void Gluehbirne(Pixelmaler& m, bool leuchtend)
{
    if (leuchtend) {
        // Rays all round the glass.
        const Farbe strahl = Oliv;
        m.Linie(15, 0, 15, 1, strahl);
        m.Linie(16, 0, 16, 1, strahl);
        m.Linie(4, 3, 6, 5, strahl);
        m.Linie(27, 3, 25, 5, strahl);
        m.Linie(1, 11, 3, 11, strahl);
        m.Linie(28, 11, 30, 11, strahl);
        m.Linie(4, 19, 6, 17, strahl);
        m.Linie(27, 19, 25, 17, strahl);
    }
    const Farbe glas = leuchtend ? Gelb : Weiss;
    m.Kreis(8, 3, 16, glas, Schwarz);
    m.Vieleck(QPolygon({QPoint(11, 16), QPoint(20, 16), QPoint(19, 21), QPoint(12, 21)}), glas,
              Schwarz);
    m.Fuelle(12, 16, 8, 2, glas);
    // Screw base and contact.
    m.Kasten(12, 21, 8, 6, Silber, Schwarz);
    m.Fuelle(13, 23, 6, 1, Grau);
    m.Fuelle(13, 25, 6, 1, Grau);
    m.Fuelle(14, 27, 4, 2, Schwarz);
    // Exclamation mark inside the glass.
    const Farbe zeichen = leuchtend ? Rot : Schwarz;
    m.Fuelle(15, 6, 2, 7, zeichen);
    m.Fuelle(14, 7, 4, 4, zeichen);
    m.Fuelle(15, 15, 2, 2, zeichen);
}

}  // namespace

QImage Streifen(const QImage& oben, const QImage& gedrueckt, const QImage& unten)
{
    QImage streifen = Leinwand(128, 32, oben.devicePixelRatio());
    QPainter p(&streifen);
    p.drawImage(0, 0, oben);
    p.drawImage(32, 0, Ausgegraut(oben));
    p.drawImage(64, 0, gedrueckt);
    p.drawImage(96, 0, unten);
    return streifen;
}

QImage KnopfVickers(bool gedrueckt, qreal massstab)
{
    return Methodenknopf(QStringLiteral("HV"), Pyramide, gedrueckt, massstab);
}

QImage KnopfBrinell(bool gedrueckt, qreal massstab)
{
    return Methodenknopf(QStringLiteral("HB"), Kugel, gedrueckt, massstab);
}

QImage KnopfRockwell(bool gedrueckt, qreal massstab)
{
    return Methodenknopf(QStringLiteral("HR"), Kegel, gedrueckt, massstab);
}

QImage KnopfUmwerten(bool unten, qreal massstab)
{
    QImage bild = Leinwand(32, 32, massstab);
    Pixelmaler m(bild);
    Sockel(m);
    if (unten) {
        Kristall(m, 6, 22, 11, Gruen, Dunkelgruen, Schwarz);
        Ball(m, 11, 22);
        Kristall(m, 25, 22, 15, Tuerkis, Blau, Marine);
    } else {
        Ball(m, 3, 22);
        Kristall(m, 16, 22, 15, Tuerkis, Blau, Marine);
        Kristall(m, 25, 22, 11, Gruen, Dunkelgruen, Schwarz);
    }
    return bild;
}

QImage KnopfHilfe(bool offen, qreal massstab)
{
    QImage bild = Leinwand(32, 32, massstab);
    Pixelmaler m(bild);
    if (offen)
        OffenesBuch(m);
    else
        GeschlossenesBuch(m);
    return bild;
}

QImage KnopfInfo(bool leuchtend, qreal massstab)
{
    QImage bild = Leinwand(32, 32, massstab);
    Pixelmaler m(bild);
    Gluehbirne(m, leuchtend);
    return bild;
}

QImage KnopfEnde(qreal massstab)
{
    QImage bild = Leinwand(32, 32, massstab);
    Pixelmaler m(bild);
    // Door frame with the dark opening, the leaf swung open towards us.
    m.Kasten(11, 2, 14, 28, Schwarz, Grau);
    m.Fuelle(10, 29, 16, 1, Grau);
    m.Vieleck(QPolygon({QPoint(24, 2), QPoint(30, 5), QPoint(30, 31), QPoint(24, 29)}), Dunkelrot,
              Schwarz);
    m.Punkt(26, 17, Gelb);
    // The arrow passes through the opening.
    m.Fuelle(2, 14, 15, 4, Gruen);
    m.Fuelle(2, 14, 15, 1, Dunkelgruen);
    for (int i = 0; i < 6; ++i)
        m.Fuelle(17 + i, 10 + i, 1, 12 - 2 * i, Gruen);
    m.Linie(17, 10, 22, 15, Dunkelgruen);
    return bild;
}

QImage Taschenrechner(qreal massstab)
{
    QImage bild = Leinwand(30, 18, massstab);
    Pixelmaler m(bild);
    m.Kasten(6, 0, 18, 18, Grau, Schwarz);
    m.Kasten(8, 2, 14, 4, Gruen, Schwarz);
    m.Fuelle(15, 3, 1, 2, Dunkelgruen);
    m.Fuelle(17, 3, 1, 2, Dunkelgruen);
    m.Fuelle(19, 3, 2, 2, Dunkelgruen);
    for (int reihe = 0; reihe < 3; ++reihe)
        for (int spalte = 0; spalte < 5; ++spalte)
            m.Fuelle(8 + 3 * spalte, 7 + 3 * reihe, 2, 2, spalte == 4 ? Rot : Weiss);
    return bild;
}

QImage Programmsymbol(qreal massstab)
{
    QImage bild = Leinwand(32, 32, massstab);
    Pixelmaler m(bild);
    m.Kasten(1, 1, 11, 11, Rot, Schwarz);
    m.Kasten(20, 1, 11, 11, Gelb, Schwarz);
    m.Kasten(20, 20, 11, 11, Gruen, Schwarz);
    m.Kasten(1, 20, 11, 11, Blau, Schwarz);
    // One arrow in the top gap pointing right; turned by quarters it gives the
    // four arrows that lead clockwise from square to square round the centre.
    std::vector<QPoint> pfeil;
    for (int x = 12; x <= 16; ++x)
        pfeil.insert(pfeil.end(), {QPoint(x, 5), QPoint(x, 6)});
    for (int y = 3; y <= 8; ++y)
        pfeil.emplace_back(17, y);
    for (int y = 4; y <= 7; ++y)
        pfeil.emplace_back(18, y);
    pfeil.insert(pfeil.end(), {QPoint(19, 5), QPoint(19, 6)});
    for (QPoint q : pfeil) {
        for (int viertel = 0; viertel < 4; ++viertel) {
            m.Punkt(q.x(), q.y(), Schwarz);
            q = QPoint(31 - q.y(), q.x());  // a quarter turn clockwise about the centre
        }
    }
    return bild;
}

namespace {

// The icon's motif in a small size of its own, pixel by pixel: four squares
// of `seite` pixels, one pixel in from the corners as in the 32 px icon (the
// corners stay transparent), and one arrow in the top gap, drawn as rows of
// '#' from `ecke`, that turns by quarters into the four arrows circling the
// centre.
QImage KleinesSymbol(int groesse, int seite, QPoint ecke, std::initializer_list<const char*> pfeil)
{
    QImage bild = Leinwand(groesse, groesse, 1);
    Pixelmaler m(bild);
    const int nah = 1;
    const int fern = groesse - 1 - seite;
    m.Kasten(nah, nah, seite, seite, Rot, Schwarz);
    m.Kasten(fern, nah, seite, seite, Gelb, Schwarz);
    m.Kasten(fern, fern, seite, seite, Gruen, Schwarz);
    m.Kasten(nah, fern, seite, seite, Blau, Schwarz);
    int y = ecke.y();
    for (const char* reihe : pfeil) {
        for (int x = ecke.x(); *reihe; ++reihe, ++x) {
            if (*reihe != '#')
                continue;
            QPoint q(x, y);
            for (int viertel = 0; viertel < 4; ++viertel) {
                m.Punkt(q.x(), q.y(), Schwarz);
                q = QPoint(groesse - 1 - q.y(), q.x());
            }
        }
        ++y;
    }
    return bild;
}

}  // namespace

QImage Desktopsymbol(int groesse)
{
    // Each arrow leaves a pixel free before the square it points at.
    switch (groesse) {
    case 16:
        return KleinesSymbol(16, 5, {6, 2}, {" #", "###", " #"});
    case 22:
        return KleinesSymbol(22, 7, {8, 2}, {"   #", "   ##", "#####", "   ##", "   #"});
    case 24:
    case 48:
        return KleinesSymbol(24, 8, {9, 3}, {"   #", "#####", "#####", "   #"})
            .scaled(groesse, groesse);
    default:
        // 32 and its whole multiples: the window's icon, every pixel a square.
        return Programmsymbol(groesse / 32.0);
    }
}

}  // namespace bilder
