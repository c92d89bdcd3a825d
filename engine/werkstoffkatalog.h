#pragma once
// The seven materials in the order of the material radio group: the entry's
// index is the item index. Each entry names its table, the table's size and
// the scale list (column 0 first; a combo box item index is a column index).
// What only a front-end shows of a material lives with that front-end or in
// anzeigetexte.h.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace morvalen {

struct Quelltabelle {
    std::span<const float> Werte;  // row-major, Zeilen * Spalten cells
    int Zeilen = 0;
    int Spalten = 0;
    std::span<const std::uint16_t> Abgeleitet;  // per row: bit c for a derived cell
    float Zelle(int zeile, int spalte) const    // zeile counted from 0 here
    {
        return Werte[static_cast<std::size_t>(zeile * Spalten + spalte)];
    }
    // Is the cell derived by a rule rather than printed? Outside the table: no.
    bool IstAbgeleitet(int zeile, int spalte) const
    {
        if (zeile < 0 || zeile >= Zeilen || spalte < 0 || spalte >= Spalten)
            return false;
        return (Abgeleitet[static_cast<std::size_t>(zeile)] >> spalte & 1u) != 0;
    }
};

struct Werkstoffeintrag {
    std::string_view TabellenName;  // "A.1" ... "E.2"
    Quelltabelle Tabelle;
    std::span<const std::string_view> Skalen;
    int StandardEin = 0;  // item selected at start in the input combo box
    int StandardAus = 1;  // ... and in the output combo box
};

inline constexpr int AnzahlWerkstoffe = 7;

extern const std::array<Werkstoffeintrag, AnzahlWerkstoffe> Werkstoffkatalog;

// Catalogue index of a table identifier such as "B.2".
std::optional<int> WerkstoffZuTabelle(std::string_view tabellenName);

// Column of a scale name within a material's list ("HRC" -> 4 for A.1).
std::optional<int> SpalteVon(const Werkstoffeintrag& eintrag, std::string_view skala);

}  // namespace morvalen
