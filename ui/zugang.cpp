#include "zugang.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace morvalen {
namespace {

// The pages and combo boxes are known by their names.
bool IstSeite(const QObject* objekt)
{
    return objekt->isWidgetType() && objekt->objectName().startsWith(QLatin1String("Panel")) &&
           objekt->objectName() != QLatin1String("PanelButton");
}

class SeitenZugang : public QAccessibleWidget {
public:
    explicit SeitenZugang(QWidget* seite) : QAccessibleWidget(seite, QAccessible::Pane) {}

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.invisible = zustand.invisible || VerdecktImFenster(widget());
        return zustand;
    }
};

// A scale list: its name says which list it is, its value and its text the
// scale chosen, and its one child is the list of all scales (a list item
// each), shown while the list is open.
class SkalenZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SkalenZugang(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind && kind->object() == Box()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(art);
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.invisible = zustand.invisible || VerdecktImFenster(widget());
        zustand.expandable = true;
        zustand.expanded = Box()->view()->isVisible();
        zustand.collapsed = !zustand.expanded;
        return zustand;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& aktion) override
    {
        if (aktion == showMenuAction() || aktion == pressAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(aktion);
    }

    // The text is the scale shown, read only.
    QString text(int anfang, int ende) const override
    {
        return Box()->currentText().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(Box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// A page button is a tab of the page bar; " Ende " and Start are buttons.
class KnopfZugang : public QAccessibleWidget {
public:
    explicit KnopfZugang(QAbstractButton* knopf) : QAccessibleWidget(knopf, QAccessible::Button) {}

    // Asked each time: the interface may be made before the button is checkable.
    QAccessible::Role role() const override
    {
        return Knopf()->isCheckable() ? QAccessible::PageTab : QAccessible::Button;
    }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Knopf()->text().trimmed();
        return QAccessibleWidget::text(art);
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.checkable = Knopf()->isCheckable();
        zustand.checked = Knopf()->isChecked();
        zustand.selected = Knopf()->isChecked();
        zustand.pressed = Knopf()->isDown();
        zustand.invisible = zustand.invisible || VerdecktImFenster(widget());
        return zustand;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& aktion) override
    {
        if (aktion == pressAction())
            Knopf()->click();
        else
            QAccessibleWidget::doAction(aktion);
    }

private:
    QAbstractButton* Knopf() const { return static_cast<QAbstractButton*>(widget()); }
};

// Every other control of the window keeps Qt's own interface, and this one
// in front of it adds to its state whether it is covered: a screen reader
// asks each control, not only its page. The control with the focus is
// never covered, so that it can always be presented.
class VerdeckbarZugang : public QAccessibleInterface {
public:
    explicit VerdeckbarZugang(QAccessibleInterface* qt) : qt_(qt) {}

    bool isValid() const override { return qt_->isValid(); }
    QObject* object() const override { return qt_->object(); }
    QWindow* window() const override { return qt_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation art) const override
    {
        return qt_->relations(art);
    }
    QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qt_->parent(); }
    QAccessibleInterface* child(int index) const override { return qt_->child(index); }
    int childCount() const override { return qt_->childCount(); }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return qt_->indexOfChild(kind);
    }
    QString text(QAccessible::Text art) const override { return qt_->text(art); }
    void setText(QAccessible::Text art, const QString& text) override { qt_->setText(art, text); }
    QRect rect() const override { return qt_->rect(); }
    QAccessible::Role role() const override { return qt_->role(); }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = qt_->state();
        zustand.invisible = zustand.invisible || VerdecktImFenster(static_cast<QWidget*>(object()));
        return zustand;
    }
    QColor foregroundColor() const override { return qt_->foregroundColor(); }
    QColor backgroundColor() const override { return qt_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        return qt_->interface_cast(art);
    }
    void virtual_hook(int id, void* daten) override { qt_->virtual_hook(id, daten); }

private:
    // Qt's interface for the same control. Qt's cache holds and deletes it
    // with the control, next to this one, which it hands out first.
    QAccessibleInterface* qt_;
};

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt);

// Qt's own interface for a control of the window, made while this factory
// stands aside.
QAccessibleInterface* MitVerdeckung(QWidget* widget)
{
    QAccessible::removeFactory(Fabrik);
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(widget);
    QAccessible::installFactory(Fabrik);
    return qt ? new VerdeckbarZugang(qt) : nullptr;
}

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("morvalen::Bildknopf"))
        return new KnopfZugang(static_cast<QAbstractButton*>(objekt));
    if (klasse == QLatin1String("morvalen::Skalenbox"))
        return new SkalenZugang(static_cast<QComboBox*>(objekt));
    if (klasse == QLatin1String("QWidget") && IstSeite(objekt))
        return new SeitenZugang(static_cast<QWidget*>(objekt));
    // Asked first with the control's own class: one wrapper for each control
    // of the window (its pop-up lists are windows of their own).
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget && klasse == QLatin1String(objekt->metaObject()->className()) &&
        !widget->isWindow() && widget->window()->inherits("TFormular1") &&
        !objekt->inherits("morvalen::Bildknopf") && !objekt->inherits("morvalen::Skalenbox") &&
        !objekt->inherits("morvalen::Ergebnisansage") && !IstSeite(objekt))
        return MitVerdeckung(widget);
    return nullptr;
}

}  // namespace

void RichteZugangEin()
{
    QAccessible::installFactory(Fabrik);
}

bool VerdecktImFenster(const QWidget* widget)
{
    if (widget->hasFocus())
        return false;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (Verdeckt(w))
            return true;
    return false;
}

bool Verdeckt(const QWidget* widget)
{
    const QWidget* eltern = widget->parentWidget();
    if (!eltern)
        return false;
    const QObjectList& geschwister = eltern->children();
    for (qsizetype i = geschwister.indexOf(const_cast<QWidget*>(widget)) + 1;
         i > 0 && i < geschwister.size(); ++i) {
        const auto* spaeter = qobject_cast<const QWidget*>(geschwister.at(i));
        // A frame drawn over the widget lets the clicks through: it covers nothing.
        if (spaeter && !spaeter->isWindow() && spaeter->isVisible() &&
            !spaeter->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            spaeter->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

}  // namespace morvalen
