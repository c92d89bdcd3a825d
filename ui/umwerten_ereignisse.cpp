// The converter page's events forwarded to the engine's session (the
// choice of material and scales, the entry fields, Start) and its answers
// shown.

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include "ansage.h"
#include "eingabefeld.h"
#include "fehlermeldung.h"
#include "formular1.h"
#include "texte.h"

void TFormular1::FormCreate()
{
    using morvalen::Skalenseite;
    for (int m = 0; m < morvalen::AnzahlWerkstoffe; ++m) {
        ComboBoxEin[static_cast<std::size_t>(m)]->setCurrentIndex(
            Sitzung.Skala(m, Skalenseite::Ein));
        ComboBoxAus[static_cast<std::size_t>(m)]->setCurrentIndex(
            Sitzung.Skala(m, Skalenseite::Aus));
    }
    Anzeige();
}

void TFormular1::Anzeige()
{
    const int m = Sitzung.Werkstoff();
    // The pair of a material beyond the seven items shows only while it is
    // chosen, so that the stack under the front pair is the seven's alone.
    for (int k = morvalen::AnzahlWerkstoffpunkte; k < morvalen::AnzahlWerkstoffe; ++k) {
        ComboBoxEin[static_cast<std::size_t>(k)]->setVisible(k == m);
        ComboBoxAus[static_cast<std::size_t>(k)]->setVisible(k == m);
    }
    const auto i = static_cast<std::size_t>(m);
    ComboBoxEin[i]->raise();
    ComboBoxAus[i]->raise();
    ComboEin = ComboBoxEin[i];
    ComboAus = ComboBoxAus[i];
    EditResult->setText(morvalen::AlsText(Sitzung.Ergebnisfeld()));
    Ansage->Verstumme();
    Auswahlansage->Verstumme();
    ZeichneKurve();
}

// Told after the focus has moved, so that it is the last thing said: a
// screen reader starts each new utterance afresh.
void TFormular1::WerkstoffClick()
{
    const morvalen::Auswahlantwort antwort = Sitzung.WaehleWerkstoff(AktuellerWerkstoff());
    if (!antwort.Angenommen)
        return;
    Anzeige();
    Feld(antwort.Fokusfeld)->setFocus();
    Auswahlansage->Sage(QString::fromStdString(antwort.Ansage));
}

void TFormular1::EingabeChange()
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (box == nullptr)
        return;
    const auto seite = box == ComboAus ? morvalen::Skalenseite::Aus : morvalen::Skalenseite::Ein;
    const morvalen::Auswahlantwort antwort = Sitzung.WaehleSkala(seite, box->currentIndex());
    if (!antwort.Angenommen)
        return;
    Anzeige();
    Feld(antwort.Fokusfeld)->setFocus();
    Auswahlansage->Sage(QString::fromStdString(antwort.Ansage));
}

void TFormular1::Edit1Change()
{
    if (Sitzung.Feldaenderung(*this, 0))
        ZeichneKurve();
}

void TFormular1::Edit2Change()
{
    if (Sitzung.Feldaenderung(*this, 1))
        ZeichneKurve();
}

void TFormular1::Edit3Change()
{
    if (Sitzung.Feldaenderung(*this, 2))
        ZeichneKurve();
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
        Sitzung.MerkeCursor(feld, Feld(feld)->Cursorposition());
}

void TFormular1::SpeedButtonStartClick()
{
    Auswahlansage->Verstumme();
    const morvalen::Startantwort antwort = Sitzung.Start(*this);
    if (antwort.Ergebnisfeld) {
        EditResult->setText(QString::fromStdString(*antwort.Ergebnisfeld));
        Ansage->Sage(EditResult->text());
    } else
        morvalen::Fehlermeldung(this, QString::fromStdString(antwort.Fehlertext));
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
    EditResult->setText(morvalen::AlsText(Sitzung.Ergebnisfeld()));
    Ansage->Verstumme();
    Auswahlansage->Verstumme();
}
