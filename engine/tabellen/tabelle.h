#pragma once
// The working table: the one table the lookup sees. A load copies a stored
// table over it and clears nothing, so cells of an earlier, larger table stay
// behind outside the loaded area; they are never read.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "katalogdaten.h"
#include "tabellen/werkstoffkatalog.h"

namespace morvalen {

struct Arbeitstabelle {
    // Rows 1 to MaxZeilen are used, row 0 stays 0: rows are counted from 1.
    std::array<std::array<float, MaxSpalten>, MaxZeilen + 1> Tabelle{};
    std::string TabellenName;  // empty before the first load
    std::int32_t Zeilen = 0;
    std::int32_t Spalten = 0;

    // The loaded table's marks of derived cells (see Quelltabelle).
    std::span<const std::uint16_t> Abgeleitet;
    std::span<const std::uint16_t> Kurve;

    float T(int zeile, int spalte) const
    {
        return Tabelle[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
    }
    // Is T[zeile][spalte] derived rather than printed? Outside the loaded area: no.
    bool IstAbgeleitet(int zeile, int spalte) const
    {
        return Regel(zeile, spalte) != Ableitungsregel::Keine;
    }
    // How T[zeile][spalte] was derived; Keine for a printed cell and outside
    // the loaded area.
    Ableitungsregel Regel(int zeile, int spalte) const
    {
        if (zeile < 1 || zeile > Zeilen || spalte < 0 || spalte >= Spalten)
            return Ableitungsregel::Keine;
        return RegelAusMarken(Abgeleitet, Kurve, static_cast<std::size_t>(zeile - 1), spalte);
    }
};

// Loads catalogue entry `index`; an index outside the catalogue changes nothing.
void LadeTabelle(Arbeitstabelle& tabelle, int index);

}  // namespace morvalen
