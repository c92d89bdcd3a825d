#pragma once
// Limits and scales as a drawing and a tester write them: "58-62",
// "60 ±2", "max. 250 HB"; "HV10", "HBW 10/3000", "hrc". Each form read
// here is one the user sees repeated ("gelesen als"), so nothing is guessed
// behind their back.

#include <optional>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "texte/grenztexte.h"

namespace morvalen {

// The limits a drawing's notation names, as number texts in the user's
// separator ("" for an open side), with the notation as understood
// ("58 bis 62", "mindestens 58"); Fehlersatz instead when it is none.
struct Grenznotation {
    std::string Unten;
    std::string Oben;
    std::string Verstanden;
    std::string Fehlersatz;
};

// "58-62", "58…62", "58 bis 62", "60±2", "60 ±2", "60+-2", "58+4" (nominal
// with upper deviation), "min 58", "mind. 58", "≥58", "max 250",
// "max. 250", "höchstens 250", "≤250"; numbers by the entry-field grammar
// without sign.
Grenznotation LiesGrenznotation(std::string_view text, const Dezimalzeichen& dezimal);

// A scale of a table as a tester writes it: the table's own name in any
// case and spacing, or a spelling of the one table below ("HV10" for the
// Vickers column of a table with HV, "HBW" for HB). Skala is the table's
// name; Hinweis the line that says how it was read, empty when it was
// written as the table writes it; Fehlersatz for a Vickers force the
// column does not cover. Nothing at all for a designation the table does
// not carry: the caller's sentence names the table's scales.
struct Skalenlesung {
    std::string_view Skala;
    std::string Hinweis;
    std::string Fehlersatz;
};
std::optional<Skalenlesung> LiesSkalenbezeichnung(std::string_view tabelle,
                                                  std::string_view geschrieben);

}  // namespace morvalen
