#pragma once
// Arial by pixel size: the layout is in pixels and must not grow with the
// screen's DPI. On Linux fontconfig maps Arial to a metric twin.

#include <QFont>

namespace morvalen {

inline QFont Schrift(int pixel, bool fett)
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

}  // namespace morvalen
