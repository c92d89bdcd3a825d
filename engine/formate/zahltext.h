#pragma once
// Number texts: text to single-precision number by the entry-field grammar,
// and number to text, every format the program writes. No iostreams or
// locale: the separator comes in as a parameter, strtof only ever sees
// digits and an exponent, and printf only stands in for a missing
// floating-point to_chars, its point replaced.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"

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

// A number exactly as it was typed: its significant digits without leading
// or trailing zeros (none for zero) and the power of ten of the last one.
// Statistics and judgments of readings work on these, so that what the
// user typed is what is averaged and compared; the conversion itself keeps
// to singles as the window does.
struct Dezimalwert {
    bool Negativ = false;
    std::string Ziffern;
    std::int64_t Exponent = 0;

    bool Null() const { return Ziffern.empty(); }
    bool Positiv() const { return !Negativ && !Ziffern.empty(); }
};

// The exact value of a text by the grammar of LiesZahl, whatever its
// magnitude; nothing for a text that is no number.
std::optional<Dezimalwert> LiesDezimalwert(std::string_view text, const Dezimalzeichen& dezimal);

// Less than 0, 0 or more than 0 as a is below, equal to or above b.
int VergleicheDezimal(const Dezimalwert& a, const Dezimalwert& b);

// a - b, exactly.
Dezimalwert DezimalDifferenz(const Dezimalwert& a, const Dezimalwert& b);

// The nearest double, for what may be approximate (the standard deviation).
double DezimalAlsDoppelt(const Dezimalwert& wert);

// How many decimals the value has: none for a whole one.
int DezimalStellen(const Dezimalwert& wert);

// Fixed notation with at least `dezimalen` decimals and all the value has:
// exact, never rounded ("58,35", "3,0" for 3 with one decimal).
std::string FormatiereDezimal(const Dezimalwert& wert, int dezimalen,
                              const Dezimalzeichen& dezimal);

// A mean as a person writes it, in every front-end: one decimal, rounded
// half away from zero on the exact mean of the values as typed (58,1 and
// 58,2 give 58,2; 61, 62 and 62 give 61,7). Empty without values.
std::string FormatiereMittelwert(std::span<const Dezimalwert> werte, const Dezimalzeichen& dezimal);

// The same mean, exactly, as the nearest double.
double MittelwertAlsDoppelt(std::span<const Dezimalwert> werte);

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

// A double such as a mean or a standard deviation in fixed notation with
// `dezimalen` decimals, half away from zero as FormatiereFest. These are
// doubles of at most a handful of significant digits in practice; beyond
// 10^15 the text is the single's, as exact as the readings were.
std::string FormatiereFestDoppelt(double wert, int dezimalen, const Dezimalzeichen& dezimal);

// A reading a program holds as a number, as the text a tester would type:
// the shortest text that reads back as the same double, with `dezimal`
// ("45.3" stays "45,3" and not "45,299999"). Infinity and NaN give texts no
// field takes ("inf", "nan"), so they are refused as such a text is.
std::string Zahlwerttext(double wert, const Dezimalzeichen& dezimal);

// The same texts appended to `ziel`, for writers that build long texts
// such as the batch output without a string per number.
void HaengeFestAn(std::string& ziel, float wert, int dezimalen, const Dezimalzeichen& dezimal);
void HaengeKurzAn(std::string& ziel, float wert, const Dezimalzeichen& dezimal);
void HaengeZelleAn(std::string& ziel, float wert, const Dezimalzeichen& dezimal);
void HaengeGanzAn(std::string& ziel, std::uint64_t zahl);

}  // namespace morvalen
