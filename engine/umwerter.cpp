/*
 * Replays typed readings into fresh Textfelder and hands them to Umwertung, reporting the first
 * reading the change handling undid.
 */
#include "umwerter.h"

#include <cassert>

#include "tabellenspeicher.h"

namespace morvalen {

const Einzelergebnis& Umwerter::Umwerte(const Skalenwahl& wahl,
                                        std::span<const std::string_view> werte)
{
    assert(werte.size() <= static_cast<std::size_t>(MaxWerte));
    // Clearing the remembered texts and carets before the fields go back to "0" keeps one line's
    // accepted readings from being restored into the next.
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
    // Fields given no reading still show "0" here, which Umwertung reads as no reading.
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
