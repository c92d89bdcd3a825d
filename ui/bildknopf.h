#pragma once
// A picture button: one picture, or a strip of four side by side for the
// states up, disabled, pressed and down, drawn above the caption. It never
// takes the keyboard focus. The picture is the variant for the screen the
// button is painted on.

#include "bild.h"
#include <QAbstractButton>

namespace morvalen {

class Bildknopf : public QAbstractButton {
    Q_OBJECT
public:
    // bilder: 1 or 4 pictures in the strip; abstand: pixels between picture and caption.
    Bildknopf(const QString& bildpfad, int bilder, const QString& text, int abstand,
              QWidget* eltern);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Bildsatz streifen_;
    int bilder_;
    int abstand_;
};

}  // namespace morvalen
