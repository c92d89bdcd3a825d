#pragma once
// Where a result comes from, in words a lab can put in its report: the two
// table rows the straight line ran through, their cells, and which of them
// are derived rather than printed.

#include <string>
#include <string_view>

#include "berechnewert.h"
#include "dezimalzeichen.h"

namespace morvalen {

// "Herkunft: Tabelle B.2, Zeile 25 (45,7 HRC = 450 HV) und Zeile 26
// (46,4 HRC = 460 HV); keine Zelle abgeleitet." For a pair without rows
// (no result line) the text is empty.
std::string Herkunftszeile(const Zeilenpaar& paar, std::string_view tabellenName,
                           std::string_view einheitEin, std::string_view einheitAus,
                           const Dezimalzeichen& dezimal);

}  // namespace morvalen
