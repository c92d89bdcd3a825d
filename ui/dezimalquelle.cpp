/*
 * Turns a locale's decimal symbol, by default the system locale's, into the window's separator,
 * falling back to a point.
 */
#include "dezimalquelle.h"

#include <QLocale>

namespace morvalen {

Dezimalzeichen DezimalzeichenAus(const QString& symbol)
{
    return DezimalzeichenOderPunkt(symbol.toStdString());
}

Dezimalzeichen SystemDezimalzeichen()
{
    return DezimalzeichenAus(QLocale::system().decimalPoint());
}

}  // namespace morvalen
