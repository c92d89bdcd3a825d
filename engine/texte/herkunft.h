#pragma once
// Where a result comes from, in words a lab can put in its report: the two
// table rows the straight line ran through, their cells, whether the line
// was extended beyond them, and which of them are derived rather than
// printed, by which rule.

#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "tabellen/berechnewert.h"

namespace morvalen {

// "Herkunft: Tabelle B.2, Zeile 25 (45,7 HRC = 450 HV) und Zeile 26
// (46,4 HRC = 460 HV); die Gerade ist verlängert: 45 HRC liegt vor Zeile 25;
// keine Zelle abgeleitet." The part on the line says where the value lies
// outside the two rows; derived cells are named with their rule. For a
// pair without rows (no result line) the text is empty.
std::string Herkunftszeile(const Zeilenpaar& paar, std::string_view tabellenName,
                           std::string_view einheitEin, std::string_view einheitAus,
                           const Dezimalzeichen& dezimal);

}  // namespace morvalen
