/*
 * Linear lookups of a table name or a scale name in the catalogue, and the creation orders of the
 * scale boxes.
 */
#include "tabellen/werkstoffkatalog.h"

namespace morvalen {

// The name must match exactly; the first matching entry wins.
std::optional<int> WerkstoffZuTabelle(std::string_view tabellenName)
{
    for (int i = 0; i < AnzahlWerkstoffe; ++i) {
        if (Werkstoffkatalog[static_cast<std::size_t>(i)].TabellenName == tabellenName)
            return i;
    }
    return std::nullopt;
}

std::optional<int> SpalteVon(const Werkstoffeintrag& eintrag, std::string_view skala)
{
    for (std::size_t i = 0; i < eintrag.Skalen.size(); ++i) {
        if (eintrag.Skalen[i] == skala)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// For seven materials this gives 0, 6, 5, 4, 3, 2, 1; entry 0 keeps the 0 of the zero fill.
std::array<int, AnzahlWerkstoffe> SkalenboxfolgeEin()
{
    std::array<int, AnzahlWerkstoffe> folge{};
    for (int i = 1; i < AnzahlWerkstoffe; ++i)
        folge[static_cast<std::size_t>(i)] = AnzahlWerkstoffe - i;
    return folge;
}

// For seven materials this gives 1, 2, 3, 4, 5, 6, 0.
std::array<int, AnzahlWerkstoffe> SkalenboxfolgeAus()
{
    std::array<int, AnzahlWerkstoffe> folge{};
    for (int i = 0; i < AnzahlWerkstoffe; ++i)
        folge[static_cast<std::size_t>(i)] = (i + 1) % AnzahlWerkstoffe;
    return folge;
}

}  // namespace morvalen
