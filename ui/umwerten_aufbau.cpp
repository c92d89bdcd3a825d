// The controls of the converter page; what they do is in umwerten_ereignisse.cpp.

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "ansage.h"
#include "bildknopf.h"
#include "eingabefeld.h"
#include "fokus.h"
#include "formular1.h"
#include "schriften.h"
#include "skalenbox.h"
#include "texte.h"
#include "texte/anzeigetexte.h"

namespace {

// The arrow keys move the selection round the items like a click, so the
// group's handler runs and can send the focus on; Qt's own arrow handling
// would take the focus back to the item afterwards.
class Werkstoffknopf : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override
    {
        int schritt = 0;
        switch (ereignis->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            schritt = 1;
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            schritt = -1;
            break;
        default:
            QRadioButton::keyPressEvent(ereignis);
            return;
        }
        const QList<QAbstractButton*> knoepfe = group()->buttons();
        const auto anzahl = knoepfe.size();
        QAbstractButton* ziel = knoepfe.at((knoepfe.indexOf(this) + schritt + anzahl) % anzahl);
        ziel->setFocus(schritt > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        ziel->setChecked(true);
    }

    // Fusion draws the focus of a radio item faintly, and only after a key
    // moved it; this frame shows it always, dark against the page.
    void paintEvent(QPaintEvent* ereignis) override
    {
        QRadioButton::paintEvent(ereignis);
        if (!hasFocus())
            return;
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect rahmen =
            style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        QPainter maler(this);
        maler.setPen(QPen(morvalen::Fokusfarbe(palette()), 1));
        maler.drawRect(rahmen.adjusted(0, 0, -1, -1));
    }
};

QGroupBox* NeueGruppe(QWidget* eltern, const char* name, std::string_view titel, QRect lage)
{
    auto* gruppe = new QGroupBox(morvalen::AlsText(titel), eltern);
    gruppe->setObjectName(QString::fromLatin1(name));
    gruppe->setGeometry(lage);
    gruppe->setFont(morvalen::Schrift(11, true));
    return gruppe;
}

// "ComboBox1", "ComboBox2" ... for the input, the output twin with "a" appended;
// numbered by material.
QString ComboName(int werkstoff, const char* zusatz)
{
    return QStringLiteral("ComboBox%1%2").arg(werkstoff + 1).arg(QLatin1String(zusatz));
}

QComboBox* NeueSkalenbox(QWidget* eltern, const morvalen::Werkstoffeintrag& eintrag,
                         const QString& name, QRect lage)
{
    auto* box = new morvalen::Skalenbox(eltern);
    box->setObjectName(name);
    for (std::string_view skala : eintrag.Skalen)
        box->addItem(QString::fromLatin1(skala.data(), static_cast<qsizetype>(skala.size())));
    box->setGeometry(lage);
    box->setFont(morvalen::Schrift(13, true));
    // Reached by the mouse only.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

// The label's right edge stays next to its field, whatever the text's width.
QLabel* NeuesLabel(QWidget* eltern, const char* name, std::string_view text, int rechts)
{
    auto* label = new QLabel(morvalen::AlsText(text), eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int breite = label->fontMetrics().horizontalAdvance(label->text());
    label->setGeometry(rechts - breite, 24, breite, 14);
    return label;
}

morvalen::Eingabefeld* NeuesEingabefeld(QWidget* eltern, const char* name, int links)
{
    auto* feld = new morvalen::Eingabefeld(morvalen::AlsText(morvalen::Feldanfangstext), eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setGeometry(links, 19, 53, 24);
    feld->setFont(morvalen::Schrift(13, true));
    feld->setMaxLength(morvalen::MaxFeldzeichen);
    return feld;
}

}  // namespace

void TFormular1::BaueSeiteUmwerten()
{
    using morvalen::Werkstoffkatalog;
    QWidget* seite = PanelUmwerten;

    SpeedButtonStart =
        new morvalen::Bildknopf(QStringLiteral(":/bilder/start.png"), 1,
                                morvalen::AlsText(morvalen::anzeige::StartText()), 4, seite);
    SpeedButtonStart->setObjectName(QStringLiteral("SpeedButtonStart"));
    SpeedButtonStart->setGeometry(419, 164, 48, 45);
    SpeedButtonStart->setFont(morvalen::Schrift(11, true));
    connect(SpeedButtonStart, &QAbstractButton::clicked, this, &TFormular1::SpeedButtonStartClick);

    Werkstoff = NeueGruppe(seite, "Werkstoff", morvalen::anzeige::WerkstoffUeberschrift(),
                           {10, 6, 458, 147});
    WerkstoffGruppe = new QButtonGroup(this);
    WerkstoffGruppe->setExclusive(true);
    {
        // One column; the rows share the group box's inside evenly.
        const QRect innen = Werkstoff->contentsRect();
        const int zeilen = morvalen::AnzahlWerkstoffpunkte;
        const int zeilenhoehe = innen.height() / zeilen;
        const int oben = innen.top() + (innen.height() % zeilen) / 2;
        for (int i = 0; i < zeilen; ++i) {
            auto* knopf = new Werkstoffknopf(morvalen::AlsText(morvalen::anzeige::Werkstofftext(i)),
                                             Werkstoff);
            knopf->setGeometry(8, oben + i * zeilenhoehe, Werkstoff->width() - 10, zeilenhoehe);
            knopf->setAccessibleName(morvalen::AlsText(morvalen::anzeige::NameWerkstoff(i)));
            WerkstoffGruppe->addButton(knopf, i);
        }
        WerkstoffGruppe->button(0)->setChecked(true);
    }
    // The materials beyond the seven items: a menu of the group, by the right
    // mouse button or the menu key on an item. The drawn page stays as it is.
    if (morvalen::AnzahlWerkstoffe > morvalen::AnzahlWerkstoffpunkte) {
        std::vector<QWidget*> ziele{Werkstoff};
        for (QAbstractButton* knopf : WerkstoffGruppe->buttons())
            ziele.push_back(knopf);
        for (QWidget* ziel : ziele) {
            ziel->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(ziel, &QWidget::customContextMenuRequested, this,
                    [this, ziel](QPoint wo) { ZeigeWeitereWerkstoffe(ziel, wo); });
        }
    }
    MarkiereWerkstoffTabstopp();
    // Toggled, not clicked: a click on the item that is already selected changes nothing.
    connect(WerkstoffGruppe, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (!an)
            return;
        WeitererWerkstoff = -1;
        MarkiereWerkstoffTabstopp();
        WerkstoffClick();
    });

    GroupBoxEingabe = NeueGruppe(seite, "GroupBoxEingabe", morvalen::anzeige::EingabeUeberschrift(),
                                 {10, 158, 401, 52});
    Label4 = NeuesLabel(GroupBoxEingabe, "Label4", morvalen::anzeige::Nummerntext(0), 135);
    Label5 = NeuesLabel(GroupBoxEingabe, "Label5", morvalen::anzeige::Nummerntext(1), 235);
    Label6 = NeuesLabel(GroupBoxEingabe, "Label6", morvalen::anzeige::Nummerntext(2), 335);
    Edit1 = NeuesEingabefeld(GroupBoxEingabe, "Edit1", 136);
    Edit2 = NeuesEingabefeld(GroupBoxEingabe, "Edit2", 236);
    Edit3 = NeuesEingabefeld(GroupBoxEingabe, "Edit3", 336);
    connect(Edit1, &QLineEdit::textChanged, this, &TFormular1::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormular1::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TFormular1::Edit3Change);
    for (morvalen::Eingabefeld* feld : {Edit1, Edit2, Edit3}) {
        // Return or Enter runs Start: Start itself takes no keyboard focus.
        connect(feld, &QLineEdit::returnPressed, this, &TFormular1::SpeedButtonStartClick);
        connect(feld, &morvalen::Eingabefeld::TasteLosgelassen, this, &TFormular1::EditKeyUp);
        connect(feld, &morvalen::Eingabefeld::MaustasteLosgelassen, this, &TFormular1::EditMouseUp);
    }

    // Created after the group box, so they lie in front of its left end.
    for (int m : morvalen::SkalenboxfolgeEin()) {
        const auto& eintrag = Werkstoffkatalog[static_cast<std::size_t>(m)];
        ComboBoxEin[static_cast<std::size_t>(m)] =
            NeueSkalenbox(seite, eintrag, ComboName(m, ""), {22, 177, 70, 24});
    }

    GroupBoxResult = NeueGruppe(seite, "GroupBoxResult", morvalen::anzeige::ErgebnisUeberschrift(),
                                {10, 214, 458, 52});
    for (int m : morvalen::SkalenboxfolgeAus()) {
        const auto& eintrag = Werkstoffkatalog[static_cast<std::size_t>(m)];
        ComboBoxAus[static_cast<std::size_t>(m)] =
            NeueSkalenbox(GroupBoxResult, eintrag, ComboName(m, "a"), {12, 19, 70, 24});
    }
    for (QComboBox* box : ComboBoxEin)
        connect(box, &QComboBox::activated, this, &TFormular1::EingabeChange);
    for (QComboBox* box : ComboBoxAus)
        connect(box, &QComboBox::activated, this, &TFormular1::EingabeChange);

    EditResult = new QLineEdit(morvalen::AlsText(morvalen::VeraltetesErgebnis), GroupBoxResult);
    EditResult->setObjectName(QStringLiteral("EditResult"));
    EditResult->setGeometry(91, 19, 354, 24);
    EditResult->setFont(morvalen::Schrift(13, true));
    EditResult->setReadOnly(true);
    Ansage = new morvalen::Ergebnisansage(GroupBoxResult);
    Auswahlansage = new morvalen::Ergebnisansage(GroupBoxResult, QStringLiteral("Auswahlansage"));

    // For screen readers: the fields under their labels' names.
    using morvalen::anzeige::NameMesswert;
    const std::pair<QLabel*, morvalen::Eingabefeld*> paare[] = {
        {Label4, Edit1}, {Label5, Edit2}, {Label6, Edit3}};
    for (int i = 0; i < morvalen::AnzahlFelder; ++i) {
        const auto& [label, feld] = paare[static_cast<std::size_t>(i)];
        label->setBuddy(feld);
        feld->setAccessibleName(morvalen::AlsText(NameMesswert(i)));
    }
    EditResult->setAccessibleName(morvalen::AlsText(morvalen::anzeige::NameErgebnis()));
    for (QComboBox* box : ComboBoxEin)
        box->setAccessibleName(morvalen::AlsText(morvalen::anzeige::NameMessgroesse()));
    for (QComboBox* box : ComboBoxAus)
        box->setAccessibleName(morvalen::AlsText(morvalen::anzeige::NameGesuchteGroesse()));
}

void TFormular1::MarkiereWerkstoffTabstopp()
{
    // Of a radio group only the selected item is a tab stop; the others can
    // still be clicked, and the arrow keys move between all of them. While a
    // material of the menu is chosen, the first item is the tab stop.
    QAbstractButton* tabstopp = WerkstoffGruppe->checkedButton();
    if (tabstopp == nullptr)
        tabstopp = WerkstoffGruppe->button(0);
    for (QAbstractButton* knopf : WerkstoffGruppe->buttons())
        knopf->setFocusPolicy(knopf == tabstopp ? Qt::StrongFocus : Qt::ClickFocus);
}

int TFormular1::AktuellerWerkstoff() const
{
    return WeitererWerkstoff >= 0 ? WeitererWerkstoff : WerkstoffGruppe->checkedId();
}

void TFormular1::ZeigeWeitereWerkstoffe(QWidget* an, QPoint wo)
{
    QMenu menu(an);
    menu.setTitle(morvalen::AlsText(morvalen::anzeige::WeitereWerkstoffeText()));
    menu.setAccessibleName(menu.title());
    menu.addSection(menu.title());
    for (int m = morvalen::AnzahlWerkstoffpunkte; m < morvalen::AnzahlWerkstoffe; ++m) {
        QAction* eintrag = menu.addAction(morvalen::AlsText(morvalen::anzeige::NameWerkstoff(m)));
        eintrag->setCheckable(true);
        eintrag->setChecked(m == WeitererWerkstoff);
        connect(eintrag, &QAction::triggered, this, [this, m] { WaehleWeiterenWerkstoff(m); });
    }
    // The menu key asks for the menu at the middle of the item, not at the mouse.
    const QPoint ort = wo.isNull() || !an->rect().contains(wo) ? an->rect().center() : wo;
    menu.exec(an->mapToGlobal(ort));
}

void TFormular1::WaehleWeiterenWerkstoff(int werkstoff)
{
    if (werkstoff < morvalen::AnzahlWerkstoffpunkte || werkstoff >= morvalen::AnzahlWerkstoffe)
        return;
    // None of the seven items stays selected: the radio group lets go of
    // its item only while it is not exclusive.
    WerkstoffGruppe->setExclusive(false);
    if (QAbstractButton* knopf = WerkstoffGruppe->checkedButton())
        knopf->setChecked(false);
    WerkstoffGruppe->setExclusive(true);
    WeitererWerkstoff = werkstoff;
    MarkiereWerkstoffTabstopp();
    WerkstoffClick();
}
