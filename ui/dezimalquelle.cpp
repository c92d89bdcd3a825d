#include "dezimalquelle.h"

#include <QLocale>

namespace morvalen {

Dezimalzeichen DezimalzeichenAus(const QString& symbol)
{
    return Dezimalzeichen::AusText(symbol.toStdString()).value_or(Punkt);
}

Dezimalzeichen SystemDezimalzeichen()
{
    return DezimalzeichenAus(QLocale::system().decimalPoint());
}

}  // namespace morvalen
