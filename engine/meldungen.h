#pragma once
// The sentences for names and readings the conversion cannot take.

#include <cstddef>
#include <string>
#include <string_view>

#include "dezimalzeichen.h"
#include "skalenwahl.h"

namespace morvalen {

// The catalogue's table names sorted, "A.1, B.2 ... und E.2"; `bindewort`
// joins the last two.
std::string Tabellennamen(std::string_view bindewort);

// The sentence for a failed choice, without a line number.
std::string Wahlmeldung(Wahlfehler fehler, std::string_view tabelle, std::string_view ein,
                        std::string_view aus);

// The sentence for a reading the change handling refuses.
std::string Wertmeldung(std::string_view wert, const Dezimalzeichen& dezimal);

// The sentence for a text that cannot be the decimal separator: exactly one
// character that separates decimals (see Dezimalzeichen::AusText).
std::string Dezimalmeldung(std::string_view zeichen);

// The sentence for a conversion given no reading or more than the fields take.
std::string Anzahlmeldung(std::size_t anzahl);

// The sentence for a series of readings given as something other than numbers.
std::string_view Reihenmeldung();

}  // namespace morvalen
