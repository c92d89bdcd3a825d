/*
 * Resolves a table name and two scale names into the catalogue's material and column indices,
 * reporting the first one that fails.
 */
#include "skalenwahl.h"

#include <optional>

#include "werkstoffkatalog.h"

namespace morvalen {

Wahl WaehleSkalen(std::string_view tabelle, std::string_view ein, std::string_view aus)
{
    Wahl wahl;
    const std::optional<int> werkstoff = WerkstoffZuTabelle(tabelle);
    if (!werkstoff) {
        wahl.Fehler = Wahlfehler::Tabelle;
        return wahl;
    }
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(*werkstoff)];
    const std::optional<int> spalteEin = SpalteVon(eintrag, ein);
    const std::optional<int> spalteAus = SpalteVon(eintrag, aus);
    // The input scale is checked first, so with both names unknown the error is SkalaEin. Skalen
    // stays at its default on any error.
    if (!spalteEin)
        wahl.Fehler = Wahlfehler::SkalaEin;
    else if (!spalteAus)
        wahl.Fehler = Wahlfehler::SkalaAus;
    else
        wahl.Skalen = {*werkstoff, *spalteEin, *spalteAus,
                       eintrag.Skalen[static_cast<std::size_t>(*spalteEin)],
                       eintrag.Skalen[static_cast<std::size_t>(*spalteAus)]};
    return wahl;
}

}  // namespace morvalen
