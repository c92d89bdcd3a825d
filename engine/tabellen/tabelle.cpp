/*
 * Copies one catalogue table into a working table, cell by cell.
 */
#include "tabellen/tabelle.h"

#include "tabellen/werkstoffkatalog.h"

namespace morvalen {

void LadeTabelle(Arbeitstabelle& tabelle, int index)
{
    // An index outside the catalogue returns before any field is touched.
    if (index < 0 || index >= AnzahlWerkstoffe)
        return;
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(index)];
    tabelle.TabellenName = std::string(eintrag.TabellenName);
    tabelle.Zeilen = eintrag.Tabelle.Zeilen;
    tabelle.Spalten = eintrag.Tabelle.Spalten;
    tabelle.Abgeleitet = eintrag.Tabelle.Abgeleitet;
    tabelle.Kurve = eintrag.Tabelle.Kurve;
    for (int i = 0; i < tabelle.Zeilen; ++i) {
        // Stored row i, counted from 0, lands in working row i + 1, so row 0 keeps its zeros.
        auto& zeile = tabelle.Tabelle[static_cast<std::size_t>(i + 1)];
        for (int j = 0; j < tabelle.Spalten; ++j)
            zeile[static_cast<std::size_t>(j)] = eintrag.Tabelle.Zelle(i, j);
    }
}

}  // namespace morvalen
