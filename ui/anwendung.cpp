#include "anwendung.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "bild.h"

namespace morvalen {

bool RichteAnwendungEin(QApplication& anwendung)
{
    QApplication::setApplicationName(QStringLiteral("Morvalen"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morvalen"));
    QApplication::setWindowIcon(QIcon(TransparentesBild(QStringLiteral(":/bilder/morvalen.png"))));

    auto* qtTexte = new QTranslator(&anwendung);
    if (!qtTexte->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexte;
        return false;
    }
    QApplication::installTranslator(qtTexte);
    return true;
}

}  // namespace morvalen
