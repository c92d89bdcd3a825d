#pragma once
// The application object's settings: title, icon, and Qt's own texts (the
// edit fields' context menu, message-box buttons) in German.

class QApplication;

namespace morvalen {

// Returns whether Qt's German texts could be loaded; without them Qt's
// texts stay English.
bool RichteAnwendungEin(QApplication& anwendung);

}  // namespace morvalen
