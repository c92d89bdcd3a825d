#pragma once
// The sentences for names and readings the conversion cannot take.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "tabellen/skalenwahl.h"

namespace morvalen {

// The catalogue's table names sorted, "A.1, B.2 ... und E.2"; `bindewort`
// joins the last two.
std::string Tabellennamen(std::string_view bindewort);

// The sentence for a failed choice, without a line number.
std::string Wahlmeldung(Wahlfehler fehler, std::string_view tabelle, std::string_view ein,
                        std::string_view aus);

// The sentence for a reading the change handling refuses.
std::string Wertmeldung(std::string_view wert, const Dezimalzeichen& dezimal);

// The separator a caller names, when the text is exactly one character
// that separates decimals; nothing otherwise.
std::optional<Dezimalzeichen> GenauEinDezimalzeichen(std::string_view zeichen);

// "„;;“ taugt nicht als Dezimalzeichen: genau ein Zeichen, ..."
std::string Dezimalmeldung(std::string_view zeichen);

// The sentence for a conversion given no reading or more than the fields take.
std::string Anzahlmeldung(std::size_t anzahl);

// The sentence for a series of readings given as something other than numbers.
std::string_view Reihenmeldung();

// Start's refusals of a field text or a sum the floating point cannot hold;
// `feldtext` as typed.
std::string KeinGleitkommawertSatz(std::string_view feldtext);
std::string GleitkommabereichSatz(std::string_view feldtext);
std::string_view SummenueberlaufSatz();

// Start's result line, "Umwertung ISO 18265 - 450 HV - B.2 - HRC" or with
// "Näherungswert - " first; appended to `text`.
void HaengeErgebniszeileAn(std::string& text, bool naeherungswert, std::string_view wertText,
                           std::string_view einheitAus, std::string_view tabelle,
                           std::string_view einheitEin);

// The sentences of the library's own checks of its arguments.
std::string Zeigermeldung(std::string_view name);  // a pointer that must be given is missing
std::string Platzmeldung(std::size_t noetig, std::size_t platz);  // an array too small
// Out of memory: static, since making a text may fail then too.
std::string_view Speichermeldung();

}  // namespace morvalen
