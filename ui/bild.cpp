#include "bild.h"

#include <QBitmap>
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
    QIcon symbol;
    const Bildsatz bilder(QStringLiteral(":/bilder/morvalen.png"));
    for (qreal verhaeltnis : Bildfaktoren)
        symbol.addPixmap(bilder.Fuer(verhaeltnis));
    return symbol;
}

}  // namespace morvalen
