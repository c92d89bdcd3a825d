#include "skalenbox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyleOptionComboBox>

namespace morvalen {

void Skalenbox::showPopup()
{
    // Watched from the first opening on: by then the list has been built in
    // the drop-down mode of the style sheet. Installed after the list's own
    // key handling, so it comes first.
    if (!listeBeobachtet_) {
        view()->installEventFilter(this);
        listeBeobachtet_ = true;
    }
    QComboBox::showPopup();
    // The current scale has the focus in the open list: a screen reader says it.
    if (QAccessible::isActive() && view()->currentIndex().isValid()) {
        QAccessibleEvent fokus(view(), QAccessible::Focus);
        fokus.setChild(view()->currentIndex().row());
        QAccessible::updateAccessibility(&fokus);
    }
}

void Skalenbox::hidePopup()
{
    QComboBox::hidePopup();
    emit ListeGeschlossen();
}

void Skalenbox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    if (hasFocus())
        option->state |= QStyle::State_KeyboardFocusChange;
}

bool Skalenbox::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == view() && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Space && taste->modifiers() == Qt::NoModifier) {
            QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(view(), &eingabe);
            return true;
        }
    }
    return QComboBox::eventFilter(objekt, ereignis);
}

}  // namespace morvalen
