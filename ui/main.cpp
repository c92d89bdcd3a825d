#include <QApplication>

#include "anwendung.h"
#include "formular1.h"

int main(int argc, char* argv[])
{
    // The layout is in pixels; it must not grow with the screen's DPI.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication anwendung(argc, argv);
    morvalen::RichteAnwendungEin(anwendung);

    TFormular1 Formular1;
    Formular1.show();
    return QApplication::exec();
}
