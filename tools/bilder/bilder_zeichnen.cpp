// Draws every picture of the window and writes them as 16-colour PNGs into
// the folder given as the only argument. The output is committed in
// ui/bilder; run this again after changing a drawing.

#include "bild16.h"
#include "zeichnungen.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

using namespace bilder;

struct Auftrag {
    const char* Name;
    std::function<QImage()> Zeichne;
    bool Methode;  // smoothed greys on white instead of pixel art
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: bilder_zeichnen ZIELORDNER\n");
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

    const auto mitStreifen = [](QImage (*motiv)(bool), bool gedruecktWieUnten) {
        return [=] { return Streifen(motiv(false), motiv(gedruecktWieUnten), motiv(true)); };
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

    int fehler = 0;
    for (const Auftrag& a : auftraege) {
        QImage bild = Indiziert(a.Zeichne(), a.Methode ? grau : alle, Qt::white);
        if (a.Methode)
            RandFreistellen(bild);
        const QString datei = ziel.filePath(QString::fromLatin1(a.Name) + QStringLiteral(".png"));
        if (!bild.save(datei, "PNG")) {
            std::fprintf(stderr, "%s nicht geschrieben\n", qPrintable(datei));
            ++fehler;
        }
    }
    return fehler == 0 ? 0 : 1;
}
