#pragma once
// The command line: options start with "--"; everything else, "-5" and "-"
// included, is an operand, so a negative reading is never taken for an option.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bericht/bericht.h"
#include "formate/dezimalzeichen.h"

namespace morvalen::umwerten {

enum class Modus { Einzeln, Alle, Csv, Tabelle, Grenzen, Kurve, Hilfe, Version };

struct Befehl {
    Modus Art = Modus::Einzeln;
    std::optional<Dezimalzeichen> Dezimal;        // from --dezimal
    bool Herkunft = false;                        // --herkunft: the rows behind each result
    bool CsvAusgabe = false;                      // --grenzen with --csv: the answer as CSV
    bool JsonAusgabe = false;                     // --json: the answer as a record
    std::string_view Kurvendatei;                 // --kurve: where the SVG goes
    std::optional<std::string_view> Bericht;      // --bericht: the report's file
    std::optional<std::string_view> Bezeichnung;  // --bezeichnung: its free line
    // --probe, --auftrag ...: its labelled fields, by Berichtsfeld
    std::array<std::optional<std::string_view>, AnzahlBerichtsfelder> Felder;
    std::optional<std::string_view> Unsicherheit;  // --unsicherheit: U for --grenzen
    std::optional<std::string_view> Datei;         // --datei: the readings' export
    std::optional<std::string_view> Spalte;        // --spalte: its column of readings
    std::optional<std::string_view> Teil;          // --teil: its column naming the part
    std::optional<std::string_view> Trenner;       // --trenner: its separator
    std::vector<std::string_view> Operanden;
    std::vector<std::string_view> Argumente;  // all of them, for the record of a refusal
};

// Why --grenzen has too few operands.
inline constexpr std::string_view GrenzenAngaben =
    "--grenzen braucht TABELLE, SKALA, UNTEN, OBEN und die gemessene SKALA, "
    "danach die Messwerte.";

struct Befehlsergebnis {
    std::optional<Befehl> Auftrag;
    std::string Fehler;  // the German reason when Befehl is empty
};

// argumente: argv without the program name; the views point into it.
Befehlsergebnis LiesBefehl(std::span<const char* const> argumente);

// Whether the arguments ask for --json, for the record of a command line
// that LiesBefehl refuses.
bool WillJson(std::span<const char* const> argumente);

}  // namespace morvalen::umwerten
