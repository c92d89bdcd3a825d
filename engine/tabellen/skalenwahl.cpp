/*
 * Turns the names a user gives into catalogue positions: WaehleSkalen resolves the table name,
 * then both scale names within that material's list, and stops at the first failure; AlleAusgaben
 * varies only the output column of a resolved choice.
 */
#include "tabellen/skalenwahl.h"

#include <optional>

#include "tabellen/werkstoffkatalog.h"

namespace morvalen {

Wahl WaehleSkalen(std::string_view tabelle, std::string_view ein, std::string_view aus)
{
    Wahl wahl;
    // An unknown table ends the choice here, so Skalen keeps its zero defaults.
    const std::optional<int> werkstoff = WerkstoffZuTabelle(tabelle);
    if (!werkstoff) {
        wahl.Fehler = Wahlfehler::Tabelle;
        return wahl;
    }
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(*werkstoff)];
    const std::optional<int> spalteEin = SpalteVon(eintrag, ein);
    const std::optional<int> spalteAus = SpalteVon(eintrag, aus);
    // Both columns are looked up first, and the input is reported first: if neither name resolves,
    // Fehler is SkalaEin.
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

std::vector<Skalenwahl> AlleAusgaben(const Skalenwahl& basis)
{
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(basis.Werkstoff)];
    std::vector<Skalenwahl> wahlen;
    // With five scales and SpalteEin 2 the result holds outputs for columns 0, 1, 3 and 4, in that
    // order.
    for (std::size_t spalte = 0; spalte < eintrag.Skalen.size(); ++spalte) {
        if (static_cast<int>(spalte) == basis.SpalteEin)
            continue;
        Skalenwahl wahl = basis;
        wahl.SpalteAus = static_cast<int>(spalte);
        wahl.EinheitAus = eintrag.Skalen[spalte];
        wahlen.push_back(wahl);
    }
    return wahlen;
}

}  // namespace morvalen
