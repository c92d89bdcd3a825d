#pragma once
// The whole program behind main(), with the environment passed in.

#include <span>

#include "dezimalumgebung.h"

namespace morvalen::umwerten {

// Exit statuses.
inline constexpr int ExitErgebnis = 0;    // a result line (--csv: no bad line)
inline constexpr int ExitSatz = 1;        // a sentence or "?" (--csv: some bad line)
inline constexpr int ExitAufruf = 2;      // bad usage
inline constexpr int ExitEinAusgabe = 3;  // input not readable, output not writable

// argumente: argv without the program name.
int Hauptprogramm(std::span<const char* const> argumente, const Umgebung& umgebung);

}  // namespace morvalen::umwerten
