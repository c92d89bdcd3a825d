#pragma once
// The decimal separator of the user's locale, decided from the environment
// as the C library decides LC_NUMERIC, and read from Qt's locale data so that
// the command line agrees with the window without a generated glibc locale.

#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "umgebung.h"

namespace morvalen::umwerten {

// The first of LC_ALL, LC_NUMERIC and LANG that is set and not empty;
// empty when none is.
std::string NumerischeLocale(const Umgebung& umgebung);

// "." for an empty, unknown or unreadable name, and for "C" and "POSIX".
Dezimalzeichen DezimalzeichenDerLocale(std::string_view localeName);

Dezimalzeichen DezimalzeichenAusUmgebung(const Umgebung& umgebung);

}  // namespace morvalen::umwerten
