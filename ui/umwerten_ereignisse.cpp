// What the converter page does: the choice of material and scales, the
// change handling of the entry fields, and Start.

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <optional>
#include <string_view>

#include "ansage.h"
#include "eingabefeld.h"
#include "fehlermeldung.h"
#include "formular1.h"
#include "tabellen/berechnewert.h"
#include "texte.h"
#include "texte/anzeigetexte.h"
#include "umwertung/umwertung.h"

void TFormular1::FormCreate()
{
    for (std::size_t m = 0; m < morvalen::Werkstoffkatalog.size(); ++m) {
        ComboBoxEin[m]->setCurrentIndex(morvalen::Werkstoffkatalog[m].StandardEin);
        ComboBoxAus[m]->setCurrentIndex(morvalen::Werkstoffkatalog[m].StandardAus);
    }
    Anzeige();
}

void TFormular1::Anzeige()
{
    const int m = AktuellerWerkstoff();
    // The pair of a material beyond the seven items shows only while it is
    // chosen, so that the stack under the front pair is the seven's alone.
    for (int k = morvalen::AnzahlWerkstoffpunkte; k < morvalen::AnzahlWerkstoffe; ++k) {
        ComboBoxEin[static_cast<std::size_t>(k)]->setVisible(k == m);
        ComboBoxAus[static_cast<std::size_t>(k)]->setVisible(k == m);
    }
    if (m >= 0 && m < morvalen::AnzahlWerkstoffe) {
        const auto i = static_cast<std::size_t>(m);
        ComboBoxEin[i]->raise();
        ComboBoxAus[i]->raise();
        ComboEin = ComboBoxEin[i];
        ComboAus = ComboBoxAus[i];
        morvalen::LadeTabelle(Tabelle, m);
    }
    EinheitEin = ComboEin->currentText().toStdString();
    EinheitAus = ComboAus->currentText().toStdString();
    EditResult->setText(morvalen::AlsText(morvalen::VeraltetesErgebnis));
    Ansage->Verstumme();
    Auswahlansage->Verstumme();
    LetzterStart.reset();
    ZeichneKurve();
}

// Told after the focus has moved to Nr. 1, so that it is the last thing
// said: a screen reader starts each new utterance afresh.
void TFormular1::WerkstoffClick()
{
    Anzeige();
    Edit1->setFocus();
    Auswahlansage->Sage(QString::fromStdString(
        morvalen::anzeige::WerkstoffAnsage(WerkstoffGruppe->checkedId(), EinheitEin, EinheitAus)));
}

void TFormular1::EingabeChange()
{
    const bool gesucht = sender() == ComboAus;
    Anzeige();
    Edit1->setFocus();
    Auswahlansage->Sage(QString::fromStdString(
        morvalen::anzeige::SkalenAnsage(gesucht, gesucht ? EinheitAus : EinheitEin)));
}

void TFormular1::Edit1Change()
{
    morvalen::Feldaenderung(Eingabe, *this, 0, Dezimal);
}

void TFormular1::Edit2Change()
{
    morvalen::Feldaenderung(Eingabe, *this, 1, Dezimal);
}

void TFormular1::Edit3Change()
{
    morvalen::Feldaenderung(Eingabe, *this, 2, Dezimal);
}

void TFormular1::EditKeyUp()
{
    EditCursorMerken();
}

void TFormular1::EditMouseUp()
{
    EditCursorMerken();
}

void TFormular1::EditCursorMerken()
{
    for (int feld = 0; feld < morvalen::AnzahlFelder; ++feld)
        Eingabe.CursorPos[static_cast<std::size_t>(feld)] = Feld(feld)->Cursorposition();
}

void TFormular1::SpeedButtonStartClick()
{
    Auswahlansage->Verstumme();
    const morvalen::Umwertungsanfrage anfrage{
        Tabelle, ComboEin->currentIndex(), ComboAus->currentIndex(), EinheitEin, EinheitAus,
        Dezimal};
    const morvalen::Umwertungsergebnis ergebnis = morvalen::Umwertung(anfrage, *this);
    if (const std::optional<std::string_view> text = morvalen::Ergebnisfeldtext(ergebnis)) {
        EditResult->setText(morvalen::AlsText(*text));
        Ansage->Sage(EditResult->text());
    } else
        morvalen::Fehlermeldung(this, QString::fromStdString(morvalen::Fehlertext(ergebnis)));
    LetzterStart = ergebnis;
    ZeichneKurve();
}

morvalen::Eingabefeld* TFormular1::Feld(int feld) const
{
    switch (feld) {
    case 0:
        return Edit1;
    case 1:
        return Edit2;
    default:
        return Edit3;
    }
}

std::string TFormular1::Text(int feld) const
{
    return Feld(feld)->text().toStdString();
}

void TFormular1::SetzeText(int feld, const std::string& text)
{
    // setText raises textChanged only for a differing text, at once and
    // nested: the engine's undo relies on both.
    Feld(feld)->setText(QString::fromStdString(text));
}

void TFormular1::SetzeCursor(int feld, int position)
{
    morvalen::Eingabefeld* f = Feld(feld);
    f->setCursorPosition(qBound(0, position, static_cast<int>(f->text().size())));
}

void TFormular1::ErgebnisVeraltet()
{
    EditResult->setText(morvalen::AlsText(morvalen::VeraltetesErgebnis));
    Ansage->Verstumme();
    Auswahlansage->Verstumme();
    // The curve loses its marks with the result, once.
    if (LetzterStart) {
        LetzterStart.reset();
        ZeichneKurve();
    }
}
