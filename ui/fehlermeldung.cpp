/*
 * Errors go to a replaceable function held in a function-local static. While that function is
 * empty, Fehlermeldung shows a critical message box titled Morvalen instead.
 */
#include "fehlermeldung.h"

#include <QMessageBox>
#include <utility>

namespace morvalen {
namespace {

Fehlerausgabe& Ausgabe()
{
    static Fehlerausgabe ausgabe;
    return ausgabe;
}

}  // namespace

void Fehlermeldung(QWidget* eltern, const QString& text)
{
    if (Ausgabe()) {
        Ausgabe()(eltern, text);
        return;
    }
    QMessageBox::critical(eltern, QStringLiteral("Morvalen"), text);
}

Fehlerausgabe SetzeFehlerausgabe(Fehlerausgabe ausgabe)
{
    return std::exchange(Ausgabe(), std::move(ausgabe));
}

}  // namespace morvalen
