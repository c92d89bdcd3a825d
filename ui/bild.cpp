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
    const std::pair<qreal, const char*> stufen[] = {{1.0, ""}, {1.5, "@1.5x"}, {2.0, "@2x"}};
    for (const auto& [verhaeltnis, endung] : stufen) {
        QPixmap bild = TransparentesBild(stamm + QLatin1String(endung) + QStringLiteral(".png"));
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
    for (qreal verhaeltnis : {1.0, 1.5, 2.0})
        symbol.addPixmap(bilder.Fuer(verhaeltnis));
    return symbol;
}

}  // namespace morvalen
