#pragma once
// One conversion as the window performs it: three fields that start at "0",
// each reading typed into its field in full (so the field's change handling
// runs as it does in the window), then the request behind Start.

#include <span>
#include <string>
#include <string_view>

#include "dezimalzeichen.h"
#include "eingabefelder.h"
#include "skalenwahl.h"
#include "textfelder.h"
#include "umwertung.h"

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

// Converts one set of readings after another, each from fresh fields; the
// batch form keeps one, so that the strings' storage is reused line by line.
class Umwerter {
public:
    explicit Umwerter(const Dezimalzeichen& dezimal) : dezimal_(dezimal), felder_(zustand_, dezimal)
    {
    }
    Umwerter(const Umwerter&) = delete;
    Umwerter& operator=(const Umwerter&) = delete;

    // One to three readings; more than MaxWerte is the caller's fault.
    const Einzelergebnis& Umwerte(const Skalenwahl& wahl, std::span<const std::string_view> werte);

private:
    Dezimalzeichen dezimal_;
    Eingabezustand zustand_;
    Textfelder felder_;
    std::string getippt_;
    Einzelergebnis ergebnis_;
};

}  // namespace morvalen
