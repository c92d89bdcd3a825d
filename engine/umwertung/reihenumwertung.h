#pragma once
// Conversions for the libraries (Python, JavaScript): a reading given as a
// number, the value a result line shows as a number, and many readings at
// once, each converted on its own as the single reading of Start.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "formate/zahltext.h"  // Zahlwerttext, which the libraries use with these
#include "tabellen/skalenwahl.h"
#include "umwertung/umwertung.h"

namespace morvalen {

// The number the result line shows (Umwertungsergebnis::WertText) as a
// double, so that 45,7 is 45.7 and not the single next to it.
double AngezeigterWert(std::string_view wertText, const Dezimalzeichen& dezimal);

// What became of one value of a series.
enum class Reihenart : std::uint8_t {
    Ergebniszeile = 0,  // converted
    Meldung = 1,        // the table gives no value (or no reading above 0)
    Fehler = 2,         // no reading a field takes: infinite, NaN or beyond the single range
};

// Caller-owned arrays, one entry per value (Zeilen: two per value).
struct Reihenziel {
    std::span<double> Wert;                  // the value as the result line shows it; NaN otherwise
    std::span<std::uint8_t> Naeherungswert;  // 1 for a "Näherungswert"
    std::span<std::uint8_t> Art;             // a Reihenart
    std::span<std::int32_t> Zeilen;          // the two table rows behind a result; 0 otherwise
};

// Each value converted as the only reading of Start (not averaged with the
// others): a double is taken as the nearest single, as a typed text is.
// Every span of `ziel` that is not empty holds as many entries as `werte`
// (Zeilen twice as many). Keeps no state: any number of threads may call it.
void UmwerteReihe(const Skalenwahl& wahl, std::span<const double> werte,
                  const Dezimalzeichen& dezimal, const Reihenziel& ziel);

}  // namespace morvalen
