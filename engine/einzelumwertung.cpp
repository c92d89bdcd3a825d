/*
 * Resolves a table name and two scale names into catalogue indices and units, builds the sentences
 * for a failed choice or a refused reading, and converts one set of readings. Umwerter::Umwerte
 * takes the Skalenwahl that WaehleSkalen gives, types each reading into the shared Textfelder, and
 * passes the table from GeladeneTabelle with the fields to Umwertung. Its Einzelergebnis is a
 * member, overwritten by the next call.
 */
#include "einzelumwertung.h"

#include <algorithm>
#include <cassert>

#include "werkstoffkatalog.h"

namespace morvalen {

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
    // The input scale is checked first, so when both names are unknown the error is SkalaEin;
    // Skalen is filled only when all three names resolve and otherwise keeps its default zeros.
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

namespace {

// "a, b und c"
std::string Aufzaehlung(std::span<const std::string_view> namen, std::string_view bindewort)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) {
            // Only the gap before the last name takes the joining word: {"a","b","c"} with "und"
            // gives "a, b und c", {"a","b"} gives "a und b", one name stands alone and an empty
            // span gives an empty text.
            if (i + 1 == namen.size()) {
                text += ' ';
                text += bindewort;
                text += ' ';
            } else {
                text += ", ";
            }
        }
        text += namen[i];
    }
    return text;
}

}  // namespace

std::string Tabellennamen(std::string_view bindewort)
{
    std::array<std::string_view, AnzahlWerkstoffe> namen;
    for (std::size_t i = 0; i < namen.size(); ++i)
        namen[i] = Werkstoffkatalog[i].TabellenName;
    // Sorted by the bytes of the names, so the listed order does not follow the catalogue's order.
    std::sort(namen.begin(), namen.end());
    return Aufzaehlung(namen, bindewort);
}

std::string Wahlmeldung(Wahlfehler fehler, std::string_view tabelle, std::string_view ein,
                        std::string_view aus)
{
    std::string meldung;
    if (fehler == Wahlfehler::Tabelle) {
        meldung = "Unbekannte Tabelle „";
        meldung += tabelle;
        meldung += "“ (bekannt sind ";
        meldung += Tabellennamen("und");
        meldung += ").";
        return meldung;
    }
    const Werkstoffeintrag& eintrag =
        Werkstoffkatalog[static_cast<std::size_t>(WerkstoffZuTabelle(tabelle).value_or(0))];
    meldung = "Die Skala „";
    // Only SkalaEin names the input scale; any other value that reaches this line names the output
    // scale.
    meldung += fehler == Wahlfehler::SkalaEin ? ein : aus;
    meldung += "“ gibt es in Tabelle ";
    meldung += eintrag.TabellenName;
    meldung += " nicht (bekannt sind ";
    meldung += Aufzaehlung(eintrag.Skalen, "und");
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
    // Built on the first call only, loading every catalogue table at once; later calls just index
    // the array, so werkstoff must lie in 0 to AnzahlWerkstoffe - 1.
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
    // The shared input state and the fields are cleared before each run, so nothing typed in an
    // earlier call carries over into this one.
    zustand_.LetzterWert = 0.0f;
    for (std::size_t i = 0; i < AnzahlFelder; ++i) {
        zustand_.GuterText[i].clear();
        zustand_.CursorPos[i] = 0;
    }
    felder_.Zuruecksetzen();
    ergebnis_.AbgelehntesFeld = -1;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const int feld = static_cast<int>(i);
        // getippt_ keeps its storage from call to call, and the comparison below needs the typed
        // text after SetzeText.
        getippt_.assign(werte[i]);
        felder_.SetzeText(feld, getippt_);
        // A refused text is undone: the field no longer shows what was typed.
        if (felder_.Inhalt(feld) != getippt_) {
            // Stops at the first refused reading, so later readings are never typed; the index is
            // the reading's position in werte.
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
    ergebnis_.Ergebnis = Umwertung(anfrage, felder_);
    return ergebnis_;
}

}  // namespace morvalen
