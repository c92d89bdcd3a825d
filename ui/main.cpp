#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "bild.h"
#include "formular1.h"

int main(int argc, char* argv[])
{
    // The layout is in pixels; it must not grow with the screen's DPI.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvalen"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morvalen"));
    QApplication::setWindowIcon(
        QIcon(morvalen::TransparentesBild(QStringLiteral(":/bilder/morvalen.png"))));

    // Qt's own texts (context menu, message-box buttons) in German; without
    // the translation they stay English.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    TFormular1 Formular1;
    Formular1.show();
    return QApplication::exec();
}
