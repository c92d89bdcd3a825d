#pragma once
// The batch form: TABELLE;EIN;AUS;WERT[;WERT[;WERT]] line by line, streamed
// through fixed buffers, so memory stays the same for any length of input.

#include <cstdint>

#include "ausgabe.h"
#include "dezimalzeichen.h"

namespace morvalen::umwerten {

// Longer lines are bad lines; the rest of such a line is skipped unread.
inline constexpr std::size_t MaxZeilenlaenge = 4096;

struct Stapelbilanz {
    std::uint64_t Zeilen = 0;      // converted or bad, header and blank lines not counted
    std::uint64_t Fehlerhaft = 0;
    bool Lesefehler = false;
};

Stapelbilanz Stapelumwertung(int eingabe, Ausgabe& ausgabe, const Dezimalzeichen& dezimal);

}  // namespace morvalen::umwerten
