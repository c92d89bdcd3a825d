#include "umwerter.h"

#include <array>
#include <cassert>
#include <optional>

#include "tabellenspeicher.h"

namespace morvalen {

const Einzelergebnis& Umwerter::Umwerte(const Skalenwahl& wahl,
                                        std::span<const std::string_view> werte)
{
    assert(werte.size() <= static_cast<std::size_t>(MaxWerte));
    // Typed in full into a field that shows "0", a reading is kept with its
    // value or undone; a field left alone reads as 0. Start then works on
    // these values alone.
    std::array<float, AnzahlFelder> zahlen{};
    ergebnis_.AbgelehntesFeld = -1;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const std::optional<float> wert = Feldwert(werte[i], dezimal_);
        if (!wert) {
            ergebnis_.AbgelehntesFeld = static_cast<int>(i);
            ergebnis_.Ergebnis = {};
            return ergebnis_;
        }
        zahlen[i] = *wert;
    }
    const Umwertungsanfrage anfrage{GeladeneTabelle(wahl.Werkstoff),
                                    wahl.SpalteEin,
                                    wahl.SpalteAus,
                                    wahl.EinheitEin,
                                    wahl.EinheitAus,
                                    dezimal_};
    ergebnis_.Ergebnis = UmwertungDerWerte(anfrage, zahlen);
    return ergebnis_;
}

}  // namespace morvalen
