/*
 * Builds the fixed material catalogue from the source tables and answers two lookups: a material
 * by its table name, and a scale's column within a material. Each entry pairs a table with its row
 * and column counts and a scale list whose position is the column index. Both lookups scan
 * linearly and give nullopt when nothing matches.
 */
#include "werkstoffkatalog.h"

#include "quelltabellen.h"

namespace morvalen {
namespace {

using namespace std::string_view_literals;

// Each list's length equals its entry's column count below (A.1: 11 names, 11 columns), since a
// name's index is its column.
constexpr std::array SkalenA1{"HV"sv,  "HB"sv,    "HRA"sv,   "HRB"sv,   "HRC"sv, "HRD"sv,
                              "HRF"sv, "HR15N"sv, "HR30N"sv, "HR45N"sv, "MPa"sv};
// B.3 and B.2 share their list.
constexpr std::array SkalenB{"HV"sv,    "HB"sv,    "HRA"sv,   "HRB"sv,   "HRC"sv,   "HR15N"sv,
                             "HR30N"sv, "HR45N"sv, "HR15T"sv, "HR30T"sv, "HR45T"sv, "MPa"sv};
constexpr std::array SkalenB4{"HV"sv, "HB"sv, "HRA"sv, "HRC"sv, "HR15N"sv, "HR30N"sv, "HR45N"sv};
constexpr std::array SkalenC2{"HV"sv,    "HB"sv,    "HRA"sv,   "HRB"sv,   "HRC"sv,  "HR15N"sv,
                              "HR30N"sv, "HR45N"sv, "HR15T"sv, "HR30T"sv, "HR45T"sv};
constexpr std::array SkalenD2{"HV"sv, "HRA"sv, "HRC"sv, "HR15N"sv, "HR30N"sv, "HR45N"sv};
constexpr std::array SkalenE2{"HV50"sv, "HRA"sv};

// The Quelltabelle holds spans onto the given arrays, not copies of them.
template <std::size_t N, std::size_t Z>
Quelltabelle Quelle(const std::array<float, N>& werte, int zeilen, int spalten,
                    const std::array<std::uint16_t, Z>& abgeleitet)
{
    return {werte, zeilen, spalten, abgeleitet};
}

}  // namespace

// Every entry starts with column 0 as input and column 1 as output.
const std::array<Werkstoffeintrag, AnzahlWerkstoffe> Werkstoffkatalog{{
    {"A.1", Quelle(TabelleA_1, 97, 11, AbgeleitetA_1), SkalenA1, 0, 1},
    {"B.3", Quelle(TabelleB_3, 18, 12, AbgeleitetB_3), SkalenB, 0, 1},
    {"B.2", Quelle(TabelleB_2, 45, 12, AbgeleitetB_2), SkalenB, 0, 1},
    {"B.4", Quelle(TabelleB_4, 15, 7, AbgeleitetB_4), SkalenB4, 0, 1},
    {"C.2", Quelle(TabelleC_2, 64, 11, AbgeleitetC_2), SkalenC2, 0, 1},
    {"D.2", Quelle(TabelleD_2, 35, 6, AbgeleitetD_2), SkalenD2, 0, 1},
    {"E.2", Quelle(TabelleE_2, 50, 2, AbgeleitetE_2), SkalenE2, 0, 1},
}};

// The first match wins, and its index is also the radio group's item index.
std::optional<int> WerkstoffZuTabelle(std::string_view tabellenName)
{
    for (int i = 0; i < AnzahlWerkstoffe; ++i) {
        if (Werkstoffkatalog[static_cast<std::size_t>(i)].TabellenName == tabellenName)
            return i;
    }
    return std::nullopt;
}

// Names compare exactly, so "hrc" finds no column.
std::optional<int> SpalteVon(const Werkstoffeintrag& eintrag, std::string_view skala)
{
    for (std::size_t i = 0; i < eintrag.Skalen.size(); ++i) {
        if (eintrag.Skalen[i] == skala)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace morvalen
