#include "dezimalumgebung.h"

#include <QLocale>
#include <QString>

namespace morvalen::umwerten {

std::string NumerischeLocale(const Umgebung& umgebung)
{
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* wert = umgebung(name);
        if (wert != nullptr && *wert != '\0')
            return wert;
    }
    return {};
}

Dezimalzeichen DezimalzeichenDerLocale(std::string_view localeName)
{
    if (localeName.empty())
        return DezimalzeichenOderPunkt({});
    // Qt reads LC_NUMERIC the same way for QLocale::system(); a name it cannot
    // parse gives the C locale, whose separator is ".".
    const QLocale locale(
        QString::fromLatin1(localeName.data(), static_cast<qsizetype>(localeName.size())));
    const QByteArray symbol = locale.decimalPoint().toUtf8();
    return DezimalzeichenOderPunkt(
        std::string_view(symbol.constData(), static_cast<std::size_t>(symbol.size())));
}

Dezimalzeichen DezimalzeichenAusUmgebung(const Umgebung& umgebung)
{
    return DezimalzeichenDerLocale(NumerischeLocale(umgebung));
}

}  // namespace morvalen::umwerten
