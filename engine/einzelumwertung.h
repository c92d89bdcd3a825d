#pragma once
// One conversion as the window performs it: three fields that start at "0",
// each reading typed into its field in full (so the field's change handling
// runs as it does in the window), then the request behind Start.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dezimalzeichen.h"
#include "eingabefelder.h"
#include "tabelle.h"
#include "textfelder.h"
#include "umwertung.h"

namespace morvalen {

inline constexpr int MaxWerte = AnzahlFelder;

// Material and the two columns, resolved from the names the user gave.
struct Skalenwahl {
    int Werkstoff = 0;
    int SpalteEin = 0;
    int SpalteAus = 0;
    std::string_view EinheitEin;
    std::string_view EinheitAus;
};

enum class Wahlfehler { Keiner, Tabelle, SkalaEin, SkalaAus };

struct Wahl {
    Skalenwahl Skalen;
    Wahlfehler Fehler = Wahlfehler::Keiner;
};

Wahl WaehleSkalen(std::string_view tabelle, std::string_view ein, std::string_view aus);

// The catalogue's table names sorted, "A.1, B.2 ... und E.2"; `bindewort`
// joins the last two.
std::string Tabellennamen(std::string_view bindewort);

// The sentence for a failed choice, without a line number.
std::string Wahlmeldung(Wahlfehler fehler, std::string_view tabelle, std::string_view ein,
                        std::string_view aus);

// The sentence for a reading the change handling refuses.
std::string Wertmeldung(std::string_view wert, const Dezimalzeichen& dezimal);

// The stored table of a catalogue entry, loaded once and kept for the run.
const Arbeitstabelle& GeladeneTabelle(int werkstoff);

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
