#include "skalenbox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace morvalen {
namespace {

// The application's style, but the list of a box drops down instead of
// opening as a menu. One for all boxes: a style sheet on each of them made
// a style and a cache of rules per box and per part of its list, the
// biggest share of the window's memory beyond a bare window's.
class Listenstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override
    {
        if (hinweis == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hinweis, option, widget, antwort);
    }
};

QStyle* GemeinsamerListenstil()
{
    // Made with the application and gone with it; the boxes are gone first.
    static QPointer<Listenstil> stil;
    if (!stil) {
        stil = new Listenstil(QStyleFactory::create(QApplication::style()->name()));
        stil->setParent(QCoreApplication::instance());
    }
    return stil;
}

// The rows of the list at their fixed height.
class Zeilen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Skalenbox::ZeilenHoehe};
    }
};

}  // namespace

Skalenbox::Skalenbox(QWidget* eltern) : QComboBox(eltern)
{
    // The style first: the list is built when it is set, and built in menu
    // mode it would never show a scroll bar.
    setStyle(GemeinsamerListenstil());
    setItemDelegate(new Zeilen(this));
    setMaxVisibleItems(MaxZeilen);
}

void Skalenbox::showPopup()
{
    // Installed after the list's own key handling, so it comes first.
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
