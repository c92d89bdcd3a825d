// --tabelle against the CSV files: the program carries exactly what they
// say, cell by cell, and marks exactly the cells listed as derived.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "lauf.h"
#include "tabellen/werkstoffkatalog.h"

namespace {

// Splits one line at trenner; an empty line yields no fields at all.
std::vector<std::string> Felder(const std::string& zeile, char trenner)
{
    std::vector<std::string> felder;
    std::istringstream ein(zeile);
    for (std::string feld; std::getline(ein, feld, trenner);)
        felder.push_back(feld);
    // getline drops a field left empty after a final separator, so it is added back: "a;b;" gives
    // "a", "b" and an empty third field.
    if (!zeile.empty() && zeile.back() == trenner)
        felder.emplace_back();
    return felder;
}

// Each line becomes one row of fields; quotes get no special handling.
std::vector<std::vector<std::string>> LiesCsv(const std::string& text, char trenner)
{
    std::vector<std::vector<std::string>> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);)
        zeilen.push_back(Felder(zeile, trenner));
    return zeilen;
}

std::string Datei(const std::filesystem::path& pfad)
{
    std::ifstream ein(pfad);
    std::stringstream text;
    text << ein.rdbuf();
    return text.str();
}

// The first-column value and scale of every derived cell, by table.
std::map<std::string, std::set<std::pair<std::string, std::string>>>
Abgeleitete(const std::filesystem::path& ordner)
{
    std::map<std::string, std::set<std::pair<std::string, std::string>>> zellen;
    const auto zeilen = LiesCsv(Datei(ordner / "abgeleitet.csv"), ',');
    // Row 0 is the header. Column 0 names the table, column 1 the scale and column 2 the
    // first-column value; the pair is stored value first to match the lookup in the test.
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        zellen[zeilen[i][0]].insert({zeilen[i][2], zeilen[i][1]});
    return zellen;
}

// Every table of the catalogue; the names are literals, so end in a zero.
std::vector<const char*> Tabellen()
{
    std::vector<const char*> namen;
    for (const morvalen::Werkstoffeintrag& eintrag : morvalen::Werkstoffkatalog)
        namen.push_back(eintrag.TabellenName.data());
    return namen;
}

const std::filesystem::path Ordner = MORVALEN_DATEN;

class TabelleWieCsv : public testing::TestWithParam<const char*> {};

TEST_P(TabelleWieCsv, ZelleFuerZelle)
{
    const std::string tabelle = GetParam();
    const std::filesystem::path pfad = Ordner / (tabelle + ".csv");
    ASSERT_TRUE(std::filesystem::exists(pfad)) << pfad;
    const auto csv = LiesCsv(Datei(pfad), ',');
    const Lauf lauf = Starte({"--tabelle", tabelle});
    ASSERT_EQ(lauf.Status, 0);
    // The program writes its table with ';' between fields, the CSV files with ','.
    const auto aus = LiesCsv(lauf.Aus, ';');
    // The header counts as a row on both sides, so the row counts must agree.
    ASSERT_EQ(aus.size(), csv.size());
    // The row number first, as --csv and --herkunft count the rows.
    std::vector<std::string> kopf{"Tabellenzeile"};
    kopf.insert(kopf.end(), csv[0].begin(), csv[0].end());
    kopf.emplace_back("Abgeleitet");
    EXPECT_EQ(aus[0], kopf);
    // A table with no derived cells gets an empty set from operator[].
    const auto abgeleitet = Abgeleitete(Ordner)[tabelle];
    std::size_t markiert = 0;
    for (std::size_t r = 1; r < csv.size(); ++r) {
        // Two columns more than the CSV: the row number in front and the derived list at the end.
        ASSERT_EQ(aus[r].size(), csv[r].size() + 2) << "row " << r;
        EXPECT_EQ(aus[r][0], std::to_string(r));
        std::string sollAbgeleitet;
        for (std::size_t c = 0; c < csv[r].size(); ++c) {
            // The CSV writes 0 for an empty cell and "93" or "93.0" alike.
            const double soll = std::stod(csv[r][c]);
            const std::string& zelle = aus[r][c + 1];
            EXPECT_EQ(zelle.empty() ? 0.0 : std::stod(zelle), soll)
                << "row " << r << " " << csv[0][c];
            // A cell is blank exactly when the CSV holds 0, so a real reading of 0 would fail
            // here.
            EXPECT_EQ(zelle.empty(), soll == 0.0);
            if (abgeleitet.count({csv[r][0], csv[0][c]}) != 0) {
                // The derived scales are joined by single spaces in column order, e.g. "HV HB".
                sollAbgeleitet += (sollAbgeleitet.empty() ? "" : " ") + csv[0][c];
                ++markiert;
            }
        }
        EXPECT_EQ(aus[r].back(), sollAbgeleitet) << "row " << r;
    }
    // Every listed cell must be found in the table; a listed cell that matches no row or header
    // leaves the count short.
    EXPECT_EQ(markiert, abgeleitet.size());
}

INSTANTIATE_TEST_SUITE_P(Tabellen, TabelleWieCsv, testing::ValuesIn(Tabellen()),
                         [](const auto& zeile) {
                             std::string name;
                             for (const char* c = zeile.param; *c; ++c)
                                 name += *c == '.' ? '_' : *c;
                             return name;
                         });

}  // namespace
