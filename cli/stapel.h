#pragma once
// The batch form streamed through fixed buffers, so memory stays the same
// for any length of input; each line is converted by the engine.

#include <cstdint>

#include "ausgabe.h"
#include "formate/dezimalzeichen.h"
#include "stapel/stapelstrom.h"
#include "stapel/stapelzeile.h"

namespace morvalen::umwerten {

struct Stapellauf {
    Stapelbilanz Bilanz;
    int Lesefehler = 0;  // errno of a failed read, 0 for none
};

// arbeiter: threads that convert; 0 converts on the calling thread. The
// output is the same either way, line for line in the order of the input.
// schreiber: records instead of CSV lines, as Stapelstrom writes them.
Stapellauf Stapelumwertung(int eingabe, Ausgabe& ausgabe, const Dezimalzeichen& dezimal,
                           unsigned arbeiter, Datensatzschreiber schreiber = nullptr);

// As many converting threads as pay off on this machine.
unsigned PassendeArbeiterzahl();

}  // namespace morvalen::umwerten
