#pragma once
// The batch form on a whole text at once, for front-ends that hold the
// input in memory: the same output, line for line, as the streaming one.

#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "stapel/stapelzeile.h"

namespace morvalen {

struct Stapeltext {
    std::string Ausgabe;  // header line and one line per data line
    Stapelbilanz Bilanz;
};

// `eingabe`: lines ended by "\n"; the last may lack it.
Stapeltext UmwerteStapeltext(std::string_view eingabe, const Dezimalzeichen& dezimal);

// "N von M Zeilen fehlerhaft." for a run with bad lines, else empty.
std::string Bilanzsatz(const Stapelbilanz& bilanz);

}  // namespace morvalen
