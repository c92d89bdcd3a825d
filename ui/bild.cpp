#include "bild.h"

#include <QBitmap>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <utility>

namespace morvalen {
namespace {

// Read as PNG and nothing else: left to guess, Qt asks every image plugin
// whether it reads the file, and so loads them all (its SVG support among
// them) at start.
QImage LiesPng(const QString& pfad)
{
    QImageReader leser(pfad, "png");
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

}  // namespace

QPixmap TransparentesBild(const QString& pfad)
{
    const QImage bild = LiesPng(pfad);
    if (bild.isNull())
        return {};
    QPixmap ergebnis = QPixmap::fromImage(bild);
    ergebnis.setMask(ergebnis.createMaskFromColor(bild.pixelColor(0, bild.height() - 1)));
    return ergebnis;
}

Bildsatz::Bildsatz(const QString& pfad) : stamm_(pfad.chopped(4)) {}

QString Bildsatz::Dateiname(std::size_t faktor) const
{
    const qreal verhaeltnis = Bildfaktoren[faktor];
    const QString endung = verhaeltnis == 1.0 ? QString() : QStringLiteral("@%1x").arg(verhaeltnis);
    return stamm_ + endung + QStringLiteral(".png");
}

const QPixmap& Bildsatz::Variante(std::size_t faktor) const
{
    if (!gelesen_[faktor]) {
        gelesen_[faktor] = true;
        QPixmap bild = TransparentesBild(Dateiname(faktor));
        if (!bild.isNull())
            bild.setDevicePixelRatio(Bildfaktoren[faktor]);
        geladen_[faktor] = std::move(bild);
    }
    return geladen_[faktor];
}

QPixmap Bildsatz::Fuer(qreal pixelverhaeltnis) const
{
    for (std::size_t i = 0; i < AnzahlFaktoren; ++i)
        if (Bildfaktoren[i] >= pixelverhaeltnis - 0.01 && !Variante(i).isNull())
            return Variante(i);
    for (std::size_t i = AnzahlFaktoren; i-- > 0;)
        if (!Variante(i).isNull())
            return Variante(i);
    return {};
}

QIcon Programmsymbol()
{
    // Every size the desktop installs, each drawn for its size, so that the
    // window manager and the task bar take theirs instead of scaling one.
    QIcon symbol;
    const QDir ordner(QStringLiteral(":/symbole"));
    for (const QString& groesse : ordner.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        symbol.addPixmap(QPixmap::fromImage(
            LiesPng(ordner.filePath(groesse + QStringLiteral("/morvalen.png")))));
    return symbol;
}

}  // namespace morvalen
