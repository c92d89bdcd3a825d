/*
 * Converts a set of typed readings by reading each with Feldwert, as a fresh field would keep it,
 * and passing the numbers to UmwertungDerWerte. Mittelwerttext writes the mean of the readings
 * above 0 from their exact digits.
 */
#include "umwertung/umwerter.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

#include "formate/zahltext.h"
#include "tabellen/tabellenspeicher.h"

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
        // An empty text reads as 0; a refused one stops the run with that field's index and an
        // empty result.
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

std::string Mittelwerttext(std::span<const std::string_view> werte, const Dezimalzeichen& dezimal)
{
    std::array<Dezimalwert, MaxWerte> positive;
    std::size_t n = 0;
    // Readings past MaxWerte are ignored, matching the three fields.
    for (const std::string_view text : werte.first(std::min<std::size_t>(werte.size(), MaxWerte))) {
        const std::optional<float> wert = Feldwert(text, dezimal);
        // Refused, zero and negative readings, and NaN, stay out of the mean, as Start leaves them
        // out.
        if (!wert || !(*wert > 0.0f))
            continue;
        if (std::optional<Dezimalwert> genau = LiesDezimalwert(text, dezimal))
            positive[n++] = std::move(*genau);
    }
    // With no reading above 0, n is 0 and the span is empty.
    return FormatiereMittelwert(std::span(positive).first(n), dezimal);
}

}  // namespace morvalen
