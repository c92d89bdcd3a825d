// Draws every picture of the window and writes them as 16-colour PNGs into
// the folder given as the first argument, each at 1x and, for high-DPI
// screens, at 1.25x, 1.5x, 1.75x, 2x, 2.5x and 3x (name@1.25x.png ...
// name@3x.png), every one drawn at its own size. The output is
// committed in ui/bilder; run this again after changing a drawing. A second
// argument names the folder for the desktop icons, with transparency, in
// the hicolor layout (16x16/morvalen.png ...).

#include "bild16.h"
#include "zeichnungen.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

using namespace bilder;

struct Auftrag {
    const char* Name;
    std::function<QImage(qreal)> Zeichne;
    bool Methode;  // smoothed greys on white instead of pixel art
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "Aufruf: bilder_zeichnen ZIELORDNER [SYMBOLORDNER]\n");
        return 2;
    }
    const QFontInfo schrift(QFont(QStringLiteral("Liberation Sans")));
    if (schrift.family() != QStringLiteral("Liberation Sans"))
        std::fprintf(stderr, "Warnung: Liberation Sans fehlt, die Schrift der Bilder weicht ab\n");

    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Ordner %s nicht anlegbar\n", argv[1]);
        return 1;
    }

    const auto mitStreifen = [](QImage (*motiv)(bool, qreal), bool gedruecktWieUnten) {
        return [=](qreal m) {
            return Streifen(motiv(false, m), motiv(gedruecktWieUnten, m), motiv(true, m));
        };
    };
    const Auftrag auftraege[] = {
        {"knopf_umwerten", mitStreifen(KnopfUmwerten, false), false},
        {"knopf_vickers", mitStreifen(KnopfVickers, true), false},
        {"knopf_brinell", mitStreifen(KnopfBrinell, true), false},
        {"knopf_rockwell", mitStreifen(KnopfRockwell, true), false},
        {"knopf_hilfe", mitStreifen(KnopfHilfe, false), false},
        {"knopf_info", mitStreifen(KnopfInfo, true), false},
        {"knopf_ende", KnopfEnde, false},
        {"start", Taschenrechner, false},
        {"morvalen", Programmsymbol, false},
        {"methode_vickers", MethodeVickers, true},
        {"methode_brinell", MethodeBrinell, true},
        {"methode_rockwell", MethodeRockwell, true},
    };
    const QList<Farbe> alle{Schwarz, Dunkelrot, Dunkelgruen, Oliv, Marine, Purpur,  Petrol, Silber,
                            Grau,    Rot,       Gruen,       Gelb, Blau,   Tuerkis, Weiss};
    const QList<Farbe> grau{Schwarz, Grau, Silber, Weiss};

    const std::pair<qreal, const char*> massstaebe[] = {
        {1.0, ""},    {1.25, "@1.25x"}, {1.5, "@1.5x"}, {1.75, "@1.75x"},
        {2.0, "@2x"}, {2.5, "@2.5x"},   {3.0, "@3x"}};

    int fehler = 0;
    for (const Auftrag& a : auftraege) {
        for (const auto& [massstab, endung] : massstaebe) {
            QImage bild = Indiziert(a.Zeichne(massstab), a.Methode ? grau : alle, Qt::white);
            if (a.Methode)
                RandFreistellen(bild);
            const QString datei = ziel.filePath(
                QString::fromLatin1(a.Name) + QString::fromLatin1(endung) + QStringLiteral(".png"));
            if (!bild.save(datei, "PNG")) {
                std::fprintf(stderr, "%s nicht geschrieben\n", qPrintable(datei));
                ++fehler;
            }
        }
    }
    if (argc == 3) {
        const QDir symbole(QString::fromLocal8Bit(argv[2]));
        for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString ordner = QStringLiteral("%1x%1").arg(groesse);
            const QString datei = symbole.filePath(ordner + QStringLiteral("/morvalen.png"));
            QImage bild = Desktopsymbol(groesse);
            bild.setDevicePixelRatio(1);
            if (!symbole.mkpath(ordner) || !bild.save(datei, "PNG")) {
                std::fprintf(stderr, "%s nicht geschrieben\n", qPrintable(datei));
                ++fehler;
            }
        }
    }
    return fehler == 0 ? 0 : 1;
}
