/*
 * Holds the converter page's state between the front-end's calls. That state is the per-material
 * scale choices, the loaded table and units, the field input state, the separator, the result
 * field text and the last Start answer. Every change of material or scale goes through Auswahl,
 * which reloads the table and units and makes the result stale. Field edits and Start route the
 * front-end's fields through a Beobachter, so any staleness the engine reports also drops Start's
 * answer. Kurve reads that answer, so the curve is marked only while it stands.
 */
#include "sitzung/umrechnersitzung.h"

#include <array>

#include "sitzung/fensterwerkzeuge.h"

namespace morvalen {

// The front-end's fields as the engine's steps see them: everything is
// passed on, and a result going stale drops Start's answer first.
class Umrechnersitzung::Beobachter final : public Feldzugriff {
public:
    Beobachter(Umrechnersitzung& sitzung, Feldzugriff& felder) : sitzung_(sitzung), felder_(felder)
    {
    }
    std::string Text(int feld) const override { return felder_.Text(feld); }
    void SetzeText(int feld, const std::string& text) override { felder_.SetzeText(feld, text); }
    void SetzeCursor(int feld, int position) override { felder_.SetzeCursor(feld, position); }
    void ErgebnisVeraltet() override
    {
        // Veralte resets the result field every time but returns true only if a Start answer
        // existed. So markenWeg_ records that marks were actually removed, not merely that the
        // result went stale.
        if (sitzung_.Veralte())
            markenWeg_ = true;
        felder_.ErgebnisVeraltet();
    }
    bool MarkenWeg() const { return markenWeg_; }

private:
    Umrechnersitzung& sitzung_;
    Feldzugriff& felder_;
    bool markenWeg_ = false;
};

Umrechnersitzung::Umrechnersitzung()
{
    for (std::size_t m = 0; m < Werkstoffkatalog.size(); ++m) {
        skalaEin_[m] = Werkstoffkatalog[m].StandardEin;
        skalaAus_[m] = Werkstoffkatalog[m].StandardAus;
    }
    // Runs after the scale arrays are filled, since Auswahl indexes the material's Skalen with
    // Skala(). It loads the table and units for material 0.
    Auswahl();
}

int Umrechnersitzung::Skala(int werkstoff, Skalenseite seite) const
{
    if (werkstoff < 0 || werkstoff >= AnzahlWerkstoffe)
        return -1;
    const auto m = static_cast<std::size_t>(werkstoff);
    return seite == Skalenseite::Ein ? skalaEin_[m] : skalaAus_[m];
}

std::string_view Umrechnersitzung::Einheit(Skalenseite seite) const
{
    return seite == Skalenseite::Ein ? einheitEin_ : einheitAus_;
}

Skalenwahl Umrechnersitzung::Wahl() const
{
    return {werkstoff_, Skala(Skalenseite::Ein), Skala(Skalenseite::Aus), einheitEin_, einheitAus_};
}

Auswahlantwort Umrechnersitzung::WaehleWerkstoff(int werkstoff)
{
    if (werkstoff < 0 || werkstoff >= AnzahlWerkstoffe)
        return {};
    werkstoff_ = werkstoff;
    Auswahlantwort antwort = Auswahl();
    antwort.Ansage = anzeige::WerkstoffAnsage(werkstoff_, einheitEin_, einheitAus_);
    return antwort;
}

Auswahlantwort Umrechnersitzung::WaehleSkala(Skalenseite seite, int skala)
{
    const auto m = static_cast<std::size_t>(werkstoff_);
    // The index is checked against the chosen material's own scale list. On a bad index, the
    // default answer (Angenommen false) returns before any member is touched.
    if (skala < 0 || static_cast<std::size_t>(skala) >= Werkstoffkatalog[m].Skalen.size())
        return {};
    (seite == Skalenseite::Ein ? skalaEin_ : skalaAus_)[m] = skala;
    Auswahlantwort antwort = Auswahl();
    antwort.Ansage = anzeige::SkalenAnsage(seite == Skalenseite::Aus, Einheit(seite));
    return antwort;
}

// What every change of material or scale does: the material's table
// loaded afresh, its scales taken, the result "?" and the curve unmarked.
// The fields keep their texts.
Auswahlantwort Umrechnersitzung::Auswahl()
{
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(werkstoff_)];
    LadeTabelle(tabelle_, werkstoff_);
    einheitEin_ = eintrag.Skalen[static_cast<std::size_t>(Skala(Skalenseite::Ein))];
    einheitAus_ = eintrag.Skalen[static_cast<std::size_t>(Skala(Skalenseite::Aus))];
    Veralte();
    Auswahlantwort antwort;
    antwort.Angenommen = true;
    antwort.Fokusfeld = 0;
    return antwort;
}

bool Umrechnersitzung::Veralte()
{
    ergebnisfeld_ = VeraltetesErgebnis;
    const bool hatte = letzterStart_.has_value();
    letzterStart_.reset();
    return hatte;
}

bool Umrechnersitzung::Feldaenderung(Feldzugriff& felder, int feld)
{
    // A fresh Beobachter is made per call, so a nested call made while undoing an edit reports
    // only its own dropped marks.
    Beobachter beobachter(*this, felder);
    morvalen::Feldaenderung(eingabe_, beobachter, feld, dezimal_);
    return beobachter.MarkenWeg();
}

void Umrechnersitzung::MerkeCursor(int feld, int position)
{
    if (feld >= 0 && feld < AnzahlFelder)
        eingabe_.CursorPos[static_cast<std::size_t>(feld)] = position;
}

Startantwort Umrechnersitzung::Start(Feldzugriff& felder)
{
    Beobachter beobachter(*this, felder);
    const Umwertungsanfrage anfrage{
        tabelle_, Skala(Skalenseite::Ein), Skala(Skalenseite::Aus), einheitEin_, einheitAus_,
        dezimal_};
    // Umwertung may report the result stale through the Beobachter, which clears the previous
    // answer before this assignment replaces it. The new answer is kept whatever its Art.
    letzterStart_ = Umwertung(anfrage, beobachter);
    const Umwertungsergebnis& ergebnis = *letzterStart_;
    Startantwort antwort;
    antwort.Art = ergebnis.Art;
    // Only a result with a field text changes ergebnisfeld_, and the view's characters are copied
    // into that string. On a Fehler the field keeps its earlier text, and the answer carries
    // Fehlertext instead.
    if (const std::optional<std::string_view> text = Ergebnisfeldtext(ergebnis)) {
        ergebnisfeld_ = *text;
        antwort.Ergebnisfeld = ergebnisfeld_;
    } else {
        antwort.Fehlertext = Fehlertext(ergebnis);
    }
    return antwort;
}

Kurvenanfrage Umrechnersitzung::Kurve() const
{
    return Fensterkurvenanfrage(tabelle_.TabellenName, einheitEin_, einheitAus_, LetzterStart());
}

std::string_view Seitentaste(anzeige::Seitenknopf knopf)
{
    using anzeige::Seitenknopf;
    switch (knopf) {
    case Seitenknopf::Umwerten:
        return "U";
    case Seitenknopf::Vickers:
        return "V";
    case Seitenknopf::Brinell:
        return "B";
    case Seitenknopf::Rockwell:
        return "R";
    case Seitenknopf::Hilfe:
        return "H";
    case Seitenknopf::Info:
        return "I";
    case Seitenknopf::Ende:
        // Ende has no letter and falls through to the empty view.
        break;
    }
    return {};
}

}  // namespace morvalen
