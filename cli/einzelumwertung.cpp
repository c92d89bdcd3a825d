/*
 * Resolves table and scale names to indices, words the German messages for unknown names and
 * invalid readings, keeps the loaded tables, and runs one conversion. The conversion types the
 * readings into fields the way an input form would. WaehleSkalen yields the Skalenwahl that
 * Umwerter::Umwerte and GeladeneTabelle use.
 */
#include "einzelumwertung.h"

#include <cassert>

#include "werkstoffkatalog.h"

namespace morvalen::umwerten {

Wahl WaehleSkalen(std::string_view tabelle, std::string_view ein, std::string_view aus)
{
    Wahl wahl;
    const std::optional<int> werkstoff = WerkstoffZuTabelle(tabelle);
    if (!werkstoff) {
        wahl.Fehler = Wahlfehler::Tabelle;
        return wahl;
    }
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(*werkstoff)];
    const std::optional<int> spalteEin = SpalteVon(eintrag, ein);
    const std::optional<int> spalteAus = SpalteVon(eintrag, aus);
    // An unknown input scale is reported before an unknown output scale. Skalen is set only when
    // table and both scales were found.
    if (!spalteEin)
        wahl.Fehler = Wahlfehler::SkalaEin;
    else if (!spalteAus)
        wahl.Fehler = Wahlfehler::SkalaAus;
    else
        wahl.Skalen = {*werkstoff, *spalteEin, *spalteAus,
                       eintrag.Skalen[static_cast<std::size_t>(*spalteEin)],
                       eintrag.Skalen[static_cast<std::size_t>(*spalteAus)]};
    return wahl;
}

std::string Wahlmeldung(Wahlfehler fehler, std::string_view tabelle, std::string_view ein,
                        std::string_view aus)
{
    std::string meldung;
    if (fehler == Wahlfehler::Tabelle) {
        meldung = "Unbekannte Tabelle „";
        meldung += tabelle;
        meldung += "“ (bekannt sind A.1, B.2, B.3, B.4, C.2, D.2 und E.2).";
        return meldung;
    }
    const Werkstoffeintrag& eintrag =
        Werkstoffkatalog[static_cast<std::size_t>(WerkstoffZuTabelle(tabelle).value_or(0))];
    meldung = "Die Skala „";
    meldung += fehler == Wahlfehler::SkalaEin ? ein : aus;
    meldung += "“ gibt es in Tabelle ";
    meldung += eintrag.TabellenName;
    meldung += " nicht (bekannt sind ";
    // Three scales such as HV, HB and HRC come out as "HV, HB und HRC".
    for (std::size_t i = 0; i < eintrag.Skalen.size(); ++i) {
        if (i > 0)
            meldung += i + 1 == eintrag.Skalen.size() ? " und " : ", ";
        meldung += eintrag.Skalen[i];
    }
    meldung += ").";
    return meldung;
}

std::string Wertmeldung(std::string_view wert, const Dezimalzeichen& dezimal)
{
    std::string meldung = "„";
    meldung += wert;
    meldung += "“ ist kein gültiger Messwert (Dezimalzeichen „";
    meldung += dezimal.Text();
    meldung += "“).";
    return meldung;
}

const Arbeitstabelle& GeladeneTabelle(int werkstoff)
{
    // A function-local static is initialised exactly once, even with concurrent callers; all
    // tables are loaded on the first call. werkstoff must lie in 0 to AnzahlWerkstoffe - 1, since
    // the index is not checked.
    static const std::array<Arbeitstabelle, AnzahlWerkstoffe> tabellen = [] {
        std::array<Arbeitstabelle, AnzahlWerkstoffe> geladen;
        for (int i = 0; i < AnzahlWerkstoffe; ++i)
            LadeTabelle(geladen[static_cast<std::size_t>(i)], i);
        return geladen;
    }();
    return tabellen[static_cast<std::size_t>(werkstoff)];
}

const Einzelergebnis& Umwerter::Umwerte(const Skalenwahl& wahl,
                                        std::span<const std::string_view> werte)
{
    assert(werte.size() <= static_cast<std::size_t>(MaxWerte));
    // Clearing the field state, the fields and the refusal index first keeps nothing from a
    // previous conversion.
    zustand_.LetzterWert = 0.0f;
    for (std::size_t i = 0; i < AnzahlFelder; ++i) {
        zustand_.GuterText[i].clear();
        zustand_.CursorPos[i] = 0;
    }
    felder_.Zuruecksetzen();
    ergebnis_.AbgelehntesFeld = -1;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const int feld = static_cast<int>(i);
        getippt_.assign(werte[i]);
        felder_.SetzeText(feld, getippt_);
        // A refused text is undone: the field no longer shows what was typed.
        if (felder_.Inhalt(feld) != getippt_) {
            ergebnis_.AbgelehntesFeld = feld;
            ergebnis_.Ergebnis = {};
            return ergebnis_;
        }
    }
    const Umwertungsanfrage anfrage{GeladeneTabelle(wahl.Werkstoff),
                                    wahl.SpalteEin,
                                    wahl.SpalteAus,
                                    wahl.EinheitEin,
                                    wahl.EinheitAus,
                                    dezimal_};
    // The returned reference points into this Umwerter and changes with its next call.
    ergebnis_.Ergebnis = Umwertung(anfrage, felder_);
    return ergebnis_;
}

}  // namespace morvalen::umwerten
