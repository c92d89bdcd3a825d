#include <QApplication>

#include "anwendung.h"
#include "fehlermeldung.h"
#include "formular1.h"
#include "texte.h"
#include "werkstoffkatalog.h"

int main(int argc, char* argv[])
{
    // Qt's high-DPI scaling stays on: the layout is in 96-dpi pixels, and on
    // a high-DPI screen the window is scaled as a whole.
    QApplication anwendung(argc, argv);
    morvalen::RichteAnwendungEin(anwendung);
    // A catalogue with more items than the material group has rows is a
    // build that cannot be used: said once, and no window.
    if (const std::string_view fehler = morvalen::Katalogfehler(); !fehler.empty()) {
        morvalen::Fehlermeldung(nullptr, morvalen::AlsText(fehler));
        return 1;
    }

    TFormular1 Formular1;
    Formular1.show();
    return QApplication::exec();
}
