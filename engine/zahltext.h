#pragma once
// Number texts: text to single-precision number by the entry-field grammar,
// and number to fixed-point text. No printf, iostreams or locale: the
// separator comes in as a parameter, and strtof only ever sees digits and
// an exponent.

#include <string>
#include <string_view>

#include "dezimalzeichen.h"

namespace morvalen {

enum class Zahlfehler {
    Keiner,
    KeineZahl,  // the text is not a number by the grammar
    Ueberlauf,  // a number, but its magnitude exceeds the single range
};

struct Zahl {
    float Wert = 0.0f;
    Zahlfehler Fehler = Zahlfehler::Keiner;
    explicit operator bool() const { return Fehler == Zahlfehler::Keiner; }
};

// Grammar: blanks, optional sign, digits, optional separator with digits (at
// least one digit or the separator in all), optional exponent "E"/"e" with
// optional sign and any digits (none means 0), blanks; nothing else. Blanks
// are the space character only. The value is the decimal number written,
// rounded to the nearest single; an underflow gives the nearest single, down
// to 0.
Zahl LiesZahl(std::string_view text, const Dezimalzeichen& dezimal);

// Fixed notation with `dezimalen` decimals (0 or more), rounded half away
// from zero on the exact decimal value of `wert`, no grouping. A value that
// rounds to zero has no sign. Infinity and NaN give "INF", "-INF", "NAN".
std::string FormatiereFest(float wert, int dezimalen, const Dezimalzeichen& dezimal);

}  // namespace morvalen
