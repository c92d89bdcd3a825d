// Keys that add to the mouse and change nothing it does: Alt+Down or F4 in
// an entry field opens the scale list beside it, Alt and the page's letter
// (Seitentaste; F1 for the help) works as a click on the button.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <tuple>
#include <utility>

#include "bildknopf.h"
#include "eingabefeld.h"
#include "formular1.h"
#include "skalenbox.h"
#include "texte.h"
#include "zugang.h"

void TFormular1::RichteTastenEin()
{
    // The reading fields open the measured scale's list, the result field the
    // wanted scale's: the lists in front, of the material chosen.
    const std::pair<QLineEdit*, QComboBox * TFormular1::*> felder[] = {
        {Edit1, &TFormular1::ComboEin},
        {Edit2, &TFormular1::ComboEin},
        {Edit3, &TFormular1::ComboEin},
        {EditResult, &TFormular1::ComboAus}};
    for (const auto& [feld, liste] : felder) {
        for (const QKeySequence& taste :
             {QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::Key_F4)}) {
            auto* kurz = new QShortcut(taste, feld);
            kurz->setContext(Qt::WidgetShortcut);
            connect(kurz, &QShortcut::activated, this,
                    [this, feld = feld, liste = liste] { OeffneSkalenliste(this->*liste, feld); });
        }
    }

    // Each page key then puts the focus on the page's first tab stop, so it
    // never stays behind on a covered page.
    const auto ersterTabstopp = [this](QWidget* seite) -> QWidget* {
        if (seite == PanelUmwerten)
            return WerkstoffGruppe->checkedButton() != nullptr ? WerkstoffGruppe->checkedButton()
                                                               : WerkstoffGruppe->button(0);
        return seite->findChild<QPlainTextEdit*>();
    };
    using morvalen::anzeige::Seitenknopf;
    const std::tuple<morvalen::Bildknopf*, QWidget*, Seitenknopf> seiten[] = {
        {SpeedButtonUmwertung, PanelUmwerten, Seitenknopf::Umwerten},
        {SpeedButtonInfo2, PanelHV, Seitenknopf::Vickers},
        {SpeedButtonInfo3, PanelHB, Seitenknopf::Brinell},
        {SpeedButtonInfo4, PanelHR, Seitenknopf::Rockwell},
        {SpeedButtonHilfe, PanelHilfe, Seitenknopf::Hilfe},
        {SpeedButtonInfo, PanelInfo, Seitenknopf::Info}};
    for (const auto& [knopf, seite, art] : seiten) {
        const auto bringeNachVorn = [knopf = knopf, seite = seite, ersterTabstopp] {
            knopf->click();
            if (QWidget* ziel = ersterTabstopp(seite))
                ziel->setFocus(Qt::ShortcutFocusReason);
        };
        const QString buchstabe = morvalen::AlsText(morvalen::Seitentaste(art));
        auto* kurz = new QShortcut(QKeySequence(QStringLiteral("Alt+") + buchstabe), this);
        connect(kurz, &QShortcut::activated, this, bringeNachVorn);
        if (knopf == SpeedButtonHilfe) {
            auto* hilfe = new QShortcut(QKeySequence(Qt::Key_F1), this);
            connect(hilfe, &QShortcut::activated, this, bringeNachVorn);
        }
    }
}

void TFormular1::OeffneSkalenliste(QComboBox* box, QWidget* feld)
{
    // Only a list that can be seen: on a covered page the keys do nothing.
    if (!box || morvalen::Verdeckt(PanelUmwerten))
        return;
    // As a click: the list takes the focus while it is open, so taking an item
    // sends the focus to Nr. 1 afresh, whichever field it came from. Closed
    // with nothing taken, it gives the focus back to that field.
    box->setFocus(Qt::OtherFocusReason);
    auto* skalenbox = static_cast<morvalen::Skalenbox*>(box);
    connect(
        skalenbox, &morvalen::Skalenbox::ListeGeschlossen, this,
        [box, feld = QPointer<QWidget>(feld)] {
            if (box->hasFocus() && feld)
                feld->setFocus(Qt::PopupFocusReason);
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    box->showPopup();
}
