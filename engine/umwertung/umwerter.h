#pragma once
// One conversion as the window performs it: three fields that start at "0",
// each reading typed into its field in full (kept or undone by the field's
// change handling, as in the window), then the request behind Start.

#include <span>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "tabellen/skalenwahl.h"
#include "umwertung/eingabefelder.h"
#include "umwertung/umwertung.h"

namespace morvalen {

inline constexpr int MaxWerte = AnzahlFelder;

struct Einzelergebnis {
    int AbgelehntesFeld = -1;  // the reading the change handling refused, if any
    Umwertungsergebnis Ergebnis;

    // What the result field shows after Start. The fields were fresh, so a
    // Fehler leaves it at the "?" of the typed readings.
    std::string_view Ergebnisfeld() const
    {
        return Ergebnisfeldtext(Ergebnis).value_or(VeraltetesErgebnis);
    }
};

// Converts one set of readings after another, each as from fresh fields.
// The fields themselves are not built: what their change handling keeps of
// each reading (Feldwert) is all Start reads, and a test holds this against
// the fields.
class Umwerter {
public:
    explicit Umwerter(const Dezimalzeichen& dezimal) : dezimal_(dezimal) {}
    Umwerter(const Umwerter&) = delete;
    Umwerter& operator=(const Umwerter&) = delete;

    // One to three readings; more than MaxWerte is the caller's fault.
    const Einzelergebnis& Umwerte(const Skalenwahl& wahl, std::span<const std::string_view> werte);

private:
    Dezimalzeichen dezimal_;
    Einzelergebnis ergebnis_;
};

// The mean Start converts as a person writes it (FormatiereMittelwert):
// of the readings above 0, from their digits as typed. Empty when none is.
std::string Mittelwerttext(std::span<const std::string_view> werte, const Dezimalzeichen& dezimal);

}  // namespace morvalen
