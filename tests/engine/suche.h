#pragma once
// One lookup by the names a user picks: table and scales as the lists show them.

#include "formate/dezimalzeichen.h"
#include "tabellen/berechnewert.h"
#include "tabellen/tabelle.h"
#include "tabellen/werkstoffkatalog.h"

namespace morvalen {

// Loads `tabelle` into t (over whatever t held) and converts x from `ein` into `aus`.
inline Suchergebnis SucheNachNamen(Arbeitstabelle& t, const char* tabelle, const char* ein,
                                   const char* aus, float x, const Dezimalzeichen& dezimal)
{
    const int index = *WerkstoffZuTabelle(tabelle);
    const auto& eintrag = Werkstoffkatalog[static_cast<std::size_t>(index)];
    LadeTabelle(t, index);
    return BerechneWert(t, *SpalteVon(eintrag, ein), *SpalteVon(eintrag, aus), x, ein, aus,
                        dezimal);
}

}  // namespace morvalen
