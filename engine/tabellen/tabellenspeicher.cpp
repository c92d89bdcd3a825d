/*
 * Loads each catalogue table once, on the first call, and returns references into that set.
 */
#include "tabellen/tabellenspeicher.h"

#include <array>

namespace morvalen {

const Arbeitstabelle& GeladeneTabelle(int werkstoff)
{
    // The language runs this initialisation once, even when several threads make the first call
    // together.
    static const std::array<Arbeitstabelle, AnzahlWerkstoffe> tabellen = [] {
        std::array<Arbeitstabelle, AnzahlWerkstoffe> geladen;
        for (int i = 0; i < AnzahlWerkstoffe; ++i)
            LadeTabelle(geladen[static_cast<std::size_t>(i)], i);
        return geladen;
    }();
    return tabellen[static_cast<std::size_t>(werkstoff)];
}

}  // namespace morvalen
