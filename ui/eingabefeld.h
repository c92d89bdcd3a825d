#pragma once
// An entry field for one reading. Focus from the keyboard or the program
// selects the whole text, so the next reading typed replaces it; a click
// places the caret. Key and mouse-button releases are reported, so the
// window can remember the caret positions.

#include <QLineEdit>

namespace morvalen {

class Eingabefeld : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Selection start, or the caret when nothing is selected.
    int Cursorposition() const;

signals:
    void TasteLosgelassen();
    void MaustasteLosgelassen();

protected:
    void focusInEvent(QFocusEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

}  // namespace morvalen
