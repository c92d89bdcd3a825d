#pragma once
// Number texts: text to single-precision number by the entry-field grammar,
// and number to fixed-point text. No printf, iostreams or locale: the
// separator comes in as a parameter, and strtof only ever sees digits and
// an exponent.

#include <cstdint>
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

// The shortest fixed-notation text that reads back as the same single;
// whole values without separator. For numbers no field shows rounded, such
// as the mean of the readings. Infinity and NaN as FormatiereFest.
std::string FormatiereKurz(float wert, const Dezimalzeichen& dezimal);

// A table cell as the standard prints it: whole, or with its one decimal;
// 0, an empty cell, gives the empty text.
std::string FormatiereZelle(float wert, const Dezimalzeichen& dezimal);

// A count or line number, digits only.
std::string FormatiereGanz(std::uint64_t zahl);

// The same texts appended to `ziel`, for writers that build long texts
// such as the batch output without a string per number.
void HaengeFestAn(std::string& ziel, float wert, int dezimalen, const Dezimalzeichen& dezimal);
void HaengeKurzAn(std::string& ziel, float wert, const Dezimalzeichen& dezimal);
void HaengeZelleAn(std::string& ziel, float wert, const Dezimalzeichen& dezimal);
void HaengeGanzAn(std::string& ziel, std::uint64_t zahl);

}  // namespace morvalen
