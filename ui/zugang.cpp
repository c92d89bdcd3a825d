#include "zugang.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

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

// What a screen reader reads at, before or after an offset: the piece of
// the text between two of its starts of that kind. Found here from the text
// alone, in one pass; Qt's own search never returns for some texts (a word
// asked of "?", a sentence in a long memo).
enum class Lage { Davor, Dabei, Danach };

bool Wortzeichen(const QString& text, qsizetype i)
{
    const QChar z = text.at(i);
    if (z.isLetterOrNumber() || z.isMark())
        return true;
    // "45,3" and "B.2" are one word each.
    return (z == u',' || z == u'.') && i > 0 && i + 1 < text.size() &&
           text.at(i - 1).isLetterOrNumber() && text.at(i + 1).isDigit();
}

// The starts of the pieces of a kind, the first 0; lines and paragraphs of
// single-line text are the whole text.
QList<int> Anfaenge(const QString& text, QAccessible::TextBoundaryType art)
{
    QList<int> anfaenge{0};
    const auto anzahl = text.size();
    for (qsizetype i = 1; i < anzahl; ++i) {
        bool anfang = false;
        switch (art) {
        case QAccessible::CharBoundary:
            anfang = !text.at(i).isLowSurrogate() || !text.at(i - 1).isHighSurrogate();
            break;
        case QAccessible::WordBoundary:
            anfang = Wortzeichen(text, i) && !Wortzeichen(text, i - 1);
            break;
        case QAccessible::SentenceBoundary: {
            // After a line break, or after ".", "!" or "?" and a space.
            if (text.at(i).isSpace())
                break;
            qsizetype j = i - 1;
            bool umbruch = false;
            while (j >= 0 && text.at(j).isSpace()) {
                umbruch = umbruch || text.at(j) == u'\n';
                --j;
            }
            const bool schluss =
                j >= 0 && (text.at(j) == u'.' || text.at(j) == u'!' || text.at(j) == u'?');
            anfang = j >= 0 && (umbruch || (schluss && j < i - 1));
            break;
        }
        default:
            break;
        }
        if (anfang)
            anfaenge.append(static_cast<int>(i));
    }
    return anfaenge;
}

// The piece before, at or after `offset` (-2 the caret, -1 the end) between
// the given starts; none is an empty text from -1 to -1. At the end of the
// text the last piece is the one there, except for a character.
QString Abschnitt(const QString& text, const QList<int>& anfaenge, int offset, int caret,
                  QAccessible::TextBoundaryType art, Lage lage, int* anfang, int* ende)
{
    *anfang = *ende = -1;
    const int anzahl = static_cast<int>(text.size());
    if (offset == -2)
        offset = caret;
    else if (offset == -1)
        offset = anzahl;
    if (anzahl == 0 || offset < 0 || offset > anzahl || anfaenge.isEmpty())
        return {};
    if (art == QAccessible::NoBoundary) {
        if (lage != Lage::Dabei)
            return {};
        *anfang = 0;
        *ende = anzahl;
        return text;
    }
    qsizetype stueck =
        std::upper_bound(anfaenge.begin(), anfaenge.end(), offset) - anfaenge.begin() - 1;
    if (offset == anzahl)
        stueck = art == QAccessible::CharBoundary ? anfaenge.size() : anfaenge.size() - 1;
    if (lage == Lage::Davor)
        --stueck;
    else if (lage == Lage::Danach)
        ++stueck;
    if (stueck < 0 || stueck >= anfaenge.size())
        return {};
    *anfang = anfaenge.at(stueck);
    *ende = stueck + 1 < anfaenge.size() ? anfaenge.at(stueck + 1) : anzahl;
    return text.mid(*anfang, *ende - *anfang);
}

// The three queries of a text interface, each answered by Abschnitt from
// the starts the control gives.
class Textabschnitte : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                             int* ende) const override
    {
        return Frage(offset, art, Lage::Davor, anfang, ende);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                         int* ende) const override
    {
        return Frage(offset, art, Lage::Dabei, anfang, ende);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                            int* ende) const override
    {
        return Frage(offset, art, Lage::Danach, anfang, ende);
    }

protected:
    virtual QList<int> Stuecke(const QString& text, QAccessible::TextBoundaryType art) const
    {
        return Anfaenge(text, art);
    }

private:
    QString Frage(int offset, QAccessible::TextBoundaryType art, Lage lage, int* anfang,
                  int* ende) const
    {
        const QString ganz = text(0, characterCount());
        return Abschnitt(ganz, Stuecke(ganz, art), offset, cursorPosition(), art, lage, anfang,
                         ende);
    }
};

// An item of a scale list's list: a scale. Shown, focused and selected as
// the list on the screen: an item of a closed or covered list, or one
// scrolled out of the open list, is not showing, and only the current item
// of the open list has the focus. Qt's own items stay showing and focused
// after the list has closed.
class SkaleneintragZugang : public QAccessibleInterface {
public:
    SkaleneintragZugang(QAbstractItemView* liste, QComboBox* box, int zeile)
        : liste_(liste), box_(box), zeile_(zeile)
    {
    }

    bool isValid() const override
    {
        return liste_ && box_ && zeile_ < liste_->model()->rowCount(liste_->rootIndex());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return liste_ ? liste_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(liste_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Name && isValid() ? Index().data().toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!Offen())
            return {};
        const QRect ort = liste_->visualRect(Index());
        return QRect(liste_->viewport()->mapToGlobal(ort.topLeft()), ort.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        if (!isValid())
            return zustand;
        zustand.selectable = true;
        zustand.focusable = true;
        const bool offen = Offen();
        const bool imBild =
            offen && liste_->viewport()->rect().intersects(liste_->visualRect(Index()));
        zustand.invisible = !imBild;
        zustand.offscreen = !imBild;
        zustand.selected =
            offen ? liste_->currentIndex().row() == zeile_ : box_->currentIndex() == zeile_;
        zustand.focused = offen && liste_->hasFocus() && liste_->currentIndex().row() == zeile_;
        return zustand;
    }

private:
    bool Offen() const { return liste_ && box_ && liste_->isVisible() && !VerdecktImFenster(box_); }
    QModelIndex Index() const
    {
        return liste_->model()->index(zeile_, box_->modelColumn(), liste_->rootIndex());
    }

    QPointer<QAbstractItemView> liste_;
    QPointer<QComboBox> box_;
    int zeile_;
};

// The open list of a scale list: named as its box, its scales as items, not
// showing while closed.
class SkalenlistenZugang : public QAccessibleWidget {
public:
    SkalenlistenZugang(QAbstractItemView* liste, QComboBox* box)
        : QAccessibleWidget(liste, QAccessible::List), box_(box)
    {
    }
    ~SkalenlistenZugang() override
    {
        for (QAccessible::Id id : std::as_const(eintraege_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(box_.data());
    }
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name && box_)
            return box_->accessibleName();
        return QAccessibleWidget::text(art);
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.invisible = zustand.invisible || !box_ || VerdecktImFenster(box_);
        return zustand;
    }
    int childCount() const override { return box_ ? box_->count() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (eintraege_.size() <= index)
            eintraege_.resize(index + 1, 0);
        QAccessible::Id& id = eintraege_[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new SkaleneintragZugang(static_cast<QAbstractItemView*>(widget()), box_, index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        for (qsizetype i = 0; i < eintraege_.size(); ++i)
            if (eintraege_.at(i) && QAccessible::accessibleInterface(eintraege_.at(i)) == kind)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        const auto* liste = static_cast<QAbstractItemView*>(widget());
        return liste->hasFocus() && liste->currentIndex().isValid()
                   ? child(liste->currentIndex().row())
                   : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const auto* liste = static_cast<QAbstractItemView*>(widget());
        const QModelIndex index = liste->indexAt(liste->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    QPointer<QComboBox> box_;
    mutable QList<QAccessible::Id> eintraege_;
};

// A scale list: its name says which list it is, its value and its text the
// scale chosen, and its one child is the list of all scales (a list item
// each), shown while the list is open.
class SkalenZugang : public QAccessibleWidget, public Textabschnitte {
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

// Every other control of the window: each gets exactly one interface, made
// here, that says what Qt's own would for its kind and adds whether it is
// covered; a screen reader asks each control, not only its page. The
// control with the focus is never covered, so that it can always be
// presented.
class Verdeckbar : public QAccessibleWidget {
public:
    Verdeckbar(QWidget* widget, QAccessible::Role rolle) : QAccessibleWidget(widget, rolle) {}

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.invisible = zustand.invisible || VerdecktImFenster(widget());
        return zustand;
    }
};

// "&&" stands for "&", a single "&" marks the access key.
QString OhneKuerzel(const QString& text)
{
    QString ohne;
    ohne.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && ++i == text.size())
            break;
        ohne.append(text.at(i));
    }
    return ohne;
}

// A label: its text, or a picture under its name; it labels its buddy.
class AnzeigeZugang : public Verdeckbar, public QAccessibleImageInterface {
public:
    explicit AnzeigeZugang(QLabel* label) : Verdeckbar(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return Verdeckbar::interface_cast(art);
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = Verdeckbar::state();
        zustand.readOnly = true;
        return zustand;
    }
    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override { return Label()->pixmap().deviceIndependentSize().toSize(); }
    QPoint imagePosition() const override
    {
        return widget()->mapToGlobal(widget()->contentsRect().topLeft());
    }

    QAccessible::Role role() const override
    {
        return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QString text(QAccessible::Text art) const override
    {
        if (art != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return Verdeckbar::text(art);
        QString text = Label()->text();
        if (Label()->textFormat() == Qt::RichText ||
            (Label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument dokument;
            dokument.setHtml(text);
            text = dokument.toPlainText();
        }
        return OhneKuerzel(text);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation art) const override
    {
        auto beziehungen = Verdeckbar::relations(art);
        if (art & QAccessible::Labelled)
            if (QWidget* partner = Label()->buddy())
                beziehungen.append(
                    {QAccessible::queryAccessibleInterface(partner), QAccessible::Labelled});
        return beziehungen;
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// A frame with a title groups what lies in it, and the title labels it all.
class GruppenZugang : public Verdeckbar {
public:
    explicit GruppenZugang(QGroupBox* gruppe) : Verdeckbar(gruppe, QAccessible::Grouping) {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return OhneKuerzel(Gruppe()->title());
        return Verdeckbar::text(art);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation art) const override
    {
        auto beziehungen = Verdeckbar::relations(art);
        if ((art & QAccessible::Labelled) && !Gruppe()->title().isEmpty())
            for (QObject* kind : widget()->children())
                if (auto* w = qobject_cast<QWidget*>(kind); w && !w->isWindow())
                    beziehungen.append(
                        {QAccessible::queryAccessibleInterface(w), QAccessible::Labelled});
        return beziehungen;
    }

private:
    QGroupBox* Gruppe() const { return static_cast<QGroupBox*>(widget()); }
};

// A material item: a radio button, checked or not, toggled to choose.
class AuswahlZugang : public Verdeckbar {
public:
    explicit AuswahlZugang(QRadioButton* knopf) : Verdeckbar(knopf, QAccessible::RadioButton) {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return OhneKuerzel(Knopf()->text());
        return Verdeckbar::text(art);
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = Verdeckbar::state();
        zustand.checkable = true;
        zustand.checked = Knopf()->isChecked();
        zustand.pressed = Knopf()->isDown();
        return zustand;
    }
    // The item is where it takes a click: its circle and its caption.
    QRect rect() const override
    {
        const QRadioButton* knopf = Knopf();
        if (!knopf->isVisible())
            return {};
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = knopf->text();
        option.icon = knopf->icon();
        option.iconSize = knopf->iconSize();
        option.state |= knopf->isChecked() ? QStyle::State_On : QStyle::State_Off;
        if (knopf->isDown())
            option.state |= QStyle::State_Sunken;
        return knopf->style()
            ->subElementRect(QStyle::SE_RadioButtonClickRect, &option, knopf)
            .translated(knopf->mapToGlobal(QPoint(0, 0)));
    }
    QStringList actionNames() const override
    {
        QStringList namen;
        if (widget()->isEnabled())
            namen << toggleAction();
        return namen + Verdeckbar::actionNames();
    }
    void doAction(const QString& aktion) override
    {
        if (aktion == toggleAction() || aktion == pressAction()) {
            if (widget()->isEnabled())
                Knopf()->animateClick();
            return;
        }
        Verdeckbar::doAction(aktion);
    }

private:
    QRadioButton* Knopf() const { return static_cast<QRadioButton*>(widget()); }
};

// A memo's scroll bar, its position the value.
class LeisteZugang : public Verdeckbar, public QAccessibleValueInterface {
public:
    explicit LeisteZugang(QScrollBar* leiste) : Verdeckbar(leiste, QAccessible::ScrollBar)
    {
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return Verdeckbar::interface_cast(art);
    }
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value)
            return QString::number(Leiste()->value());
        return Verdeckbar::text(art);
    }

    QVariant currentValue() const override { return Leiste()->value(); }
    void setCurrentValue(const QVariant& wert) override { Leiste()->setValue(wert.toInt()); }
    QVariant maximumValue() const override { return Leiste()->maximum(); }
    QVariant minimumValue() const override { return Leiste()->minimum(); }
    QVariant minimumStepSize() const override { return Leiste()->singleStep(); }

private:
    QScrollBar* Leiste() const { return static_cast<QScrollBar*>(widget()); }
};

// An entry field: its text as value, and as text to read, select and edit.
class FeldZugang : public Verdeckbar,
                   public Textabschnitte,
                   public QAccessibleEditableTextInterface {
public:
    explicit FeldZugang(QLineEdit* feld) : Verdeckbar(feld, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return Verdeckbar::interface_cast(art);
    }
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value)
            return Feld()->text();
        return Verdeckbar::text(art);
    }
    void setText(QAccessible::Text art, const QString& text) override
    {
        if (art != QAccessible::Value)
            Verdeckbar::setText(art, text);
        else if (!Feld()->isReadOnly())
            Feld()->setText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = Verdeckbar::state();
        // As Qt says it: a read-only field is editable text all the same.
        zustand.readOnly = Feld()->isReadOnly();
        zustand.editable = true;
        zustand.selectableText = true;
        return zustand;
    }

    QString text(int anfang, int ende) const override
    {
        return Feld()->text().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(Feld()->text().size()); }
    int cursorPosition() const override { return Feld()->cursorPosition(); }
    void setCursorPosition(int position) override { Feld()->setCursorPosition(position); }
    int selectionCount() const override { return Feld()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        if (index == 0 && Feld()->hasSelectedText()) {
            *anfang = Feld()->selectionStart();
            *ende = *anfang + Feld()->selectionLength();
        }
    }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Feld()->deselect();
    }
    void setSelection(int index, int anfang, int ende) override
    {
        if (index == 0)
            Feld()->setSelection(anfang, ende - anfang);
    }
    QRect characterRect(int offset) const override
    {
        // Measured from the caret, which is where the field has scrolled to;
        // it lies in the middle of its rectangle.
        const QLineEdit* feld = Feld();
        const QString text = feld->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics masse = feld->fontMetrics();
        const QRect zeiger = feld->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int links = zeiger.left() + zeiger.width() / 2 -
                          masse.horizontalAdvance(text.left(feld->cursorPosition())) +
                          masse.horizontalAdvance(text.left(offset));
        const QRect zeichen(links, zeiger.top(), masse.horizontalAdvance(text.at(offset)),
                            zeiger.height());
        return QRect(feld->mapToGlobal(zeichen.topLeft()), zeichen.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        return Feld()->cursorPositionAt(Feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int anfang, int ende) override
    {
        Feld()->setCursorPosition(ende);
        Feld()->setCursorPosition(anfang);
    }
    // No attributes: the whole text is one run. A run of no characters would
    // make Orca read the text only as far as the last offset it asked at,
    // without its last character.
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    void deleteText(int anfang, int ende) override { replaceText(anfang, ende, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int anfang, int ende, const QString& text) override
    {
        if (Feld()->isReadOnly())
            return;
        const QString alt = Feld()->text();
        Feld()->setText(alt.left(anfang) + text + alt.mid(ende));
    }

private:
    QLineEdit* Feld() const { return static_cast<QLineEdit*>(widget()); }
};

// A memo: read-only text of several lines; offsets are those of the
// document, a line break one character.
class MemoZugang : public Verdeckbar,
                   public Textabschnitte,
                   public QAccessibleEditableTextInterface {
public:
    explicit MemoZugang(QPlainTextEdit* memo) : Verdeckbar(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return Verdeckbar::interface_cast(art);
    }
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value)
            return Memo()->toPlainText();
        return Verdeckbar::text(art);
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = Verdeckbar::state();
        zustand.readOnly = Memo()->isReadOnly();
        zustand.editable = !Memo()->isReadOnly();
        zustand.selectableText = true;
        zustand.multiLine = true;
        return zustand;
    }

    QString text(int anfang, int ende) const override
    {
        return Memo()->toPlainText().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return Memo()->document()->characterCount() - 1; }
    int cursorPosition() const override { return Memo()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor zeiger = Memo()->textCursor();
        zeiger.setPosition(Begrenzt(position));
        Memo()->setTextCursor(zeiger);
    }
    int selectionCount() const override { return Memo()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        const QTextCursor zeiger = Memo()->textCursor();
        if (index == 0 && zeiger.hasSelection()) {
            *anfang = zeiger.selectionStart();
            *ende = zeiger.selectionEnd();
        }
    }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor zeiger = Memo()->textCursor();
        zeiger.clearSelection();
        Memo()->setTextCursor(zeiger);
    }
    void setSelection(int index, int anfang, int ende) override
    {
        if (index != 0)
            return;
        QTextCursor zeiger = Memo()->textCursor();
        zeiger.setPosition(Begrenzt(anfang));
        zeiger.setPosition(Begrenzt(ende), QTextCursor::KeepAnchor);
        Memo()->setTextCursor(zeiger);
    }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor zeiger(Memo()->document());
        zeiger.setPosition(offset);
        const QRect links = Memo()->cursorRect(zeiger);
        zeiger.movePosition(QTextCursor::NextCharacter);
        const QRect rechts = Memo()->cursorRect(zeiger);
        const int breite = rechts.top() == links.top() ? rechts.left() - links.left() : 0;
        const QRect zeichen(links.left(), links.top(), breite, links.height());
        return QRect(Memo()->viewport()->mapToGlobal(zeichen.topLeft()), zeichen.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        const QPoint ort = Memo()->viewport()->mapFromGlobal(punkt);
        if (!Memo()->viewport()->rect().contains(ort))
            return -1;
        return Memo()->cursorForPosition(ort).position();
    }
    void scrollToSubstring(int anfang, int ende) override
    {
        setSelection(0, anfang, ende);
        Memo()->ensureCursorVisible();
    }
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    // Our memos are read-only, and so nothing is changed.
    void deleteText(int anfang, int ende) override { replaceText(anfang, ende, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int anfang, int ende, const QString& text) override
    {
        if (Memo()->isReadOnly())
            return;
        QTextCursor zeiger(Memo()->document());
        zeiger.setPosition(Begrenzt(anfang));
        zeiger.setPosition(Begrenzt(ende), QTextCursor::KeepAnchor);
        zeiger.insertText(text);
    }

private:
    QPlainTextEdit* Memo() const { return static_cast<QPlainTextEdit*>(widget()); }
    int Begrenzt(int position) const { return std::clamp(position, 0, characterCount()); }
    // A line as it is laid out, a paragraph as far as its line break; each
    // with the break after it. Characters, words and sentences from the text.
    QList<int> Stuecke(const QString& text, QAccessible::TextBoundaryType art) const override
    {
        if (art != QAccessible::LineBoundary && art != QAccessible::ParagraphBoundary)
            return Textabschnitte::Stuecke(text, art);
        QList<int> anfaenge;
        const int anzahl = characterCount();
        for (QTextBlock block = Memo()->document()->begin(); block.isValid();
             block = block.next()) {
            if (block.position() >= anzahl && !anfaenge.isEmpty())
                break;
            anfaenge.append(block.position());
            const QTextLayout* satz = block.layout();
            if (art == QAccessible::LineBoundary && satz)
                for (int z = 1; z < satz->lineCount(); ++z)
                    anfaenge.append(block.position() + satz->lineAt(z).textStart());
        }
        return anfaenge;
    }
};

// Asked first with the control's own class name, then with those of its
// base classes; the first answer is the control's one interface in Qt's
// cache, deleted with the control. Only the controls of the window itself,
// and the scale lists' open lists; other pop-ups keep Qt's interfaces.
QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("morvalen::Bildknopf"))
        return new KnopfZugang(static_cast<QAbstractButton*>(objekt));
    if (klasse == QLatin1String("morvalen::Skalenbox"))
        return new SkalenZugang(static_cast<QComboBox*>(objekt));
    if (klasse == QLatin1String("QWidget") && IstSeite(objekt))
        return new SeitenZugang(static_cast<QWidget*>(objekt));
    // A scale list's open list lies in a window of its own, the box's pop-up.
    if (klasse == QLatin1String("QComboBoxListView"))
        for (QObject* o = objekt->parent(); o; o = o->parent())
            if (o->inherits("morvalen::Skalenbox"))
                return new SkalenlistenZugang(static_cast<QAbstractItemView*>(objekt),
                                              static_cast<QComboBox*>(o));
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget || klasse != QLatin1String(objekt->metaObject()->className()) ||
        widget->isWindow() || !widget->window()->inherits("TFormular1") ||
        objekt->inherits("morvalen::Ergebnisansage"))
        return nullptr;
    if (auto* feld = qobject_cast<QLineEdit*>(objekt))
        return new FeldZugang(feld);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(objekt))
        return new MemoZugang(memo);
    if (auto* knopf = qobject_cast<QRadioButton*>(objekt))
        return new AuswahlZugang(knopf);
    if (auto* label = qobject_cast<QLabel*>(objekt))
        return new AnzeigeZugang(label);
    if (auto* gruppe = qobject_cast<QGroupBox*>(objekt))
        return new GruppenZugang(gruppe);
    if (auto* leiste = qobject_cast<QScrollBar*>(objekt))
        return new LeisteZugang(leiste);
    // Plain frames and containers; a kind not named here keeps Qt's interface.
    if (klasse == QLatin1String("QFrame"))
        return new Verdeckbar(widget, QAccessible::Border);
    if (klasse == QLatin1String("QWidget"))
        return new Verdeckbar(widget, QAccessible::Client);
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
