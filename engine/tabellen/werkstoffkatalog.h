#pragma once
// The materials in the order of the material radio group: the entry's index
// is the item index. Each entry names its table, the table's size and the
// scale list (column 0 first; a combo box item index is a column index), the
// scales selected at start and the item's caption. All of it, and the counts
// in katalogdaten.h, is generated at build time from data/iso18265
// (werkstoffe.csv and one CSV file per table) by tools/tabellen_erzeugen.py.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "katalogdaten.h"

namespace morvalen {

// How a cell that no copy of the standard prints was derived.
enum class Ableitungsregel {
    Keine,       // printed
    Mittelwert,  // the mean of the printed cells above and below
    Kurve,       // the least-squares curve through the column's printed cells
};

// Marks: one per row; bit c is set where the cell of column c is derived
// (Abgeleitet), and where it is derived by the curve (Kurve).
inline Ableitungsregel RegelAusMarken(std::span<const std::uint16_t> abgeleitet,
                                      std::span<const std::uint16_t> kurve, std::size_t zeile,
                                      int spalte)
{
    if (zeile >= abgeleitet.size() || zeile >= kurve.size() || spalte < 0 || spalte >= 16)
        return Ableitungsregel::Keine;
    const auto bit = static_cast<unsigned>(spalte);
    if ((static_cast<unsigned>(abgeleitet[zeile]) >> bit & 1u) == 0)
        return Ableitungsregel::Keine;
    return (static_cast<unsigned>(kurve[zeile]) >> bit & 1u) != 0 ? Ableitungsregel::Kurve
                                                                  : Ableitungsregel::Mittelwert;
}

struct Quelltabelle {
    std::span<const float> Werte;  // row-major, Zeilen * Spalten cells
    int Zeilen = 0;
    int Spalten = 0;
    std::span<const std::uint16_t> Abgeleitet;  // per row: bit c for a derived cell
    std::span<const std::uint16_t> Kurve;       // ... derived by the curve
    float Zelle(int zeile, int spalte) const    // zeile counted from 0 here
    {
        return Werte[static_cast<std::size_t>(zeile * Spalten + spalte)];
    }
    // How the cell was derived; Keine for a printed one and outside the table.
    Ableitungsregel Regel(int zeile, int spalte) const
    {
        if (zeile < 0 || zeile >= Zeilen || spalte < 0 || spalte >= Spalten)
            return Ableitungsregel::Keine;
        return RegelAusMarken(Abgeleitet, Kurve, static_cast<std::size_t>(zeile), spalte);
    }
    // Is the cell derived by a rule rather than printed? Outside the table: no.
    bool IstAbgeleitet(int zeile, int spalte) const
    {
        return Regel(zeile, spalte) != Ableitungsregel::Keine;
    }
};

struct Werkstoffeintrag {
    std::string_view TabellenName;  // "A.1" ... "E.2"
    Quelltabelle Tabelle;
    std::span<const std::string_view> Skalen;
    int StandardEin = 0;                // item selected at start in the input combo box
    int StandardAus = 1;                // ... and in the output combo box
    std::string_view Text;              // caption of the radio item, a blank before and after
    std::string_view Name;              // the caption without them, for screen readers
    std::string_view TabellenName2013;  // the same table's number in the 2013 edition ("B.1")
};

extern const std::array<Werkstoffeintrag, AnzahlWerkstoffe> Werkstoffkatalog;

// The most material items the window and the page can show: their group
// box has room for seven rows. The first materials of the catalogue are its
// items; any further one is offered apart (WeitereWerkstoffeText).
inline constexpr int MaxAngezeigteWerkstoffe = 7;
inline constexpr int AnzahlWerkstoffpunkte =
    AnzahlWerkstoffe < MaxAngezeigteWerkstoffe ? AnzahlWerkstoffe : MaxAngezeigteWerkstoffe;

// Catalogue index of a table identifier such as "B.2".
std::optional<int> WerkstoffZuTabelle(std::string_view tabellenName);

// Column of a scale name within a material's list ("HRC" -> 4 for A.1).
std::optional<int> SpalteVon(const Werkstoffeintrag& eintrag, std::string_view skala);

// The order in which the window creates the scale boxes, which lie on top
// of each other (the later lies in front until a choice raises one): the
// input boxes the first material's first and then from the last material
// back, the output boxes from the second material on and the first last.
std::array<int, AnzahlWerkstoffe> SkalenboxfolgeEin();
std::array<int, AnzahlWerkstoffe> SkalenboxfolgeAus();

}  // namespace morvalen
