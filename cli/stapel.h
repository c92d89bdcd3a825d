#pragma once
// The batch form: TABELLE;EIN;AUS;WERT[;WERT[;WERT]] line by line, streamed
// through fixed buffers, so memory stays the same for any length of input.

#include <cstdint>

#include "ausgabe.h"
#include "dezimalzeichen.h"

namespace morvalen::umwerten {

struct Stapelbilanz {
    std::uint64_t Zeilen = 0;  // converted or bad, header and blank lines not counted
    std::uint64_t Fehlerhaft = 0;
    int Lesefehler = 0;  // errno of a failed read, 0 for none
};

// arbeiter: threads that convert; 0 converts on the calling thread. The
// output is the same either way, line for line in the order of the input.
Stapelbilanz Stapelumwertung(int eingabe, Ausgabe& ausgabe, const Dezimalzeichen& dezimal,
                             unsigned arbeiter);

// As many converting threads as pay off on this machine.
unsigned PassendeArbeiterzahl();

}  // namespace morvalen::umwerten
