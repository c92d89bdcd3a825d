#include "bild.h"

#include <QBitmap>
#include <QImage>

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

}  // namespace morvalen
