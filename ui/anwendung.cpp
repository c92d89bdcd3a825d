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
    // The id of the desktop entry, so that docks and Wayland match the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.morvalen.Morvalen"));
    QApplication::setWindowIcon(Programmsymbol());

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
