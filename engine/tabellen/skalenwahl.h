#pragma once
// The names a user gives, resolved: a table name to its material, two scale
// names to their columns.

#include <string_view>
#include <vector>

namespace morvalen {

// Material and the two columns, resolved from the names the user gave.
struct Skalenwahl {
    int Werkstoff = 0;
    int SpalteEin = 0;
    int SpalteAus = 0;
    std::string_view EinheitEin;
    std::string_view EinheitAus;
};

enum class Wahlfehler { Keiner, Tabelle, SkalaEin, SkalaAus };

struct Wahl {
    Skalenwahl Skalen;
    Wahlfehler Fehler = Wahlfehler::Keiner;
};

Wahl WaehleSkalen(std::string_view tabelle, std::string_view ein, std::string_view aus);

// What --alle converts into: the choice `basis` with every other scale of
// its table as the output, in the table's order.
std::vector<Skalenwahl> AlleAusgaben(const Skalenwahl& basis);

}  // namespace morvalen
