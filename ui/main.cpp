#include <QApplication>

#include "anwendung.h"
#include "formular1.h"

int main(int argc, char* argv[])
{
    // Qt's high-DPI scaling stays on: the layout is in 96-dpi pixels, and on
    // a high-DPI screen the window is scaled as a whole.
    QApplication anwendung(argc, argv);
    morvalen::RichteAnwendungEin(anwendung);
    TFormular1 Formular1;
    Formular1.show();
    return QApplication::exec();
}
