#pragma once
// The command line: options start with "--"; everything else, "-5" and "-"
// included, is an operand, so a negative reading is never taken for an option.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "optionen.h"

namespace morvalen::umwerten {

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
