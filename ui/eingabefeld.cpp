#include "eingabefeld.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace morvalen {

int Eingabefeld::Cursorposition() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void Eingabefeld::focusInEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusInEvent(ereignis);
    // Coming back from a popup or another window is no entering of the field.
    switch (ereignis->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        selectAll();
        break;
    }
}

void Eingabefeld::keyReleaseEvent(QKeyEvent* ereignis)
{
    QLineEdit::keyReleaseEvent(ereignis);
    // X11 sends a release for every auto-repeat; a held key has none until it is let go.
    if (!ereignis->isAutoRepeat())
        emit TasteLosgelassen();
}

void Eingabefeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QLineEdit::mouseReleaseEvent(ereignis);
    emit MaustasteLosgelassen();
}

}  // namespace morvalen
