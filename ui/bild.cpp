#include "bild.h"

#include <QBitmap>
#include <QDir>
#include <QImage>
#include <utility>

namespace morvalen {

QPixmap TransparentesBild(const QString& pfad)
{
    const QImage bild(pfad);
    if (bild.isNull())
        return {};
    QPixmap ergebnis = QPixmap::fromImage(bild);
    ergebnis.setMask(ergebnis.createMaskFromColor(bild.pixelColor(0, bild.height() - 1)));
    return ergebnis;
}

Bildsatz::Bildsatz(const QString& pfad)
{
    const QString stamm = pfad.chopped(4);  // without ".png"
    for (qreal verhaeltnis : Bildfaktoren) {
        const QString endung =
            verhaeltnis == 1.0 ? QString() : QStringLiteral("@%1x").arg(verhaeltnis);
        QPixmap bild = TransparentesBild(stamm + endung + QStringLiteral(".png"));
        if (bild.isNull())
            continue;
        bild.setDevicePixelRatio(verhaeltnis);
        varianten_.push_back(bild);
    }
}

QPixmap Bildsatz::Fuer(qreal pixelverhaeltnis) const
{
    if (varianten_.empty())
        return {};
    for (const QPixmap& bild : varianten_)
        if (bild.devicePixelRatio() >= pixelverhaeltnis - 0.01)
            return bild;
    return varianten_.back();
}

QIcon Programmsymbol()
{
    // Every size the desktop installs, each drawn for its size, so that the
    // window manager and the task bar take theirs instead of scaling one.
    QIcon symbol;
    const QDir ordner(QStringLiteral(":/symbole"));
    for (const QString& groesse : ordner.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        symbol.addFile(ordner.filePath(groesse + QStringLiteral("/morvalen.png")));
    return symbol;
}

}  // namespace morvalen
