#pragma once
// The conversion curve of the window's table and scales, the engine's SVG
// drawn at the screen's pixel ratio. The SVG is read through Qt's image
// plugin for it, loaded only when a curve is first shown, so that a plain
// start of the window does not load it. Without the plugin the window
// shows the curve's description instead.

#include <QDialog>

#include "bericht/kurve.h"
#include "formate/dezimalzeichen.h"

class QLabel;

namespace morvalen {

class Kurvenfenster : public QDialog {
    Q_OBJECT
public:
    explicit Kurvenfenster(QWidget* eltern);

    void Zeige(const Kurve& kurve, const Dezimalzeichen& dezimal);
    // Whether the picture could be drawn (and not only its description).
    bool Gezeichnet() const { return gezeichnet_; }

private:
    QLabel* bild_ = nullptr;
    bool gezeichnet_ = false;
};

}  // namespace morvalen
