#pragma once
// The one error report of the window: a message box, or whatever a test
// puts in its place so that nothing blocks.

#include <QString>
#include <functional>

class QWidget;

namespace morvalen {

using Fehlerausgabe = std::function<void(QWidget* eltern, const QString& text)>;

void Fehlermeldung(QWidget* eltern, const QString& text);

// Replaces the output and returns the one before; an empty function brings
// back the message box.
Fehlerausgabe SetzeFehlerausgabe(Fehlerausgabe ausgabe);

}  // namespace morvalen
