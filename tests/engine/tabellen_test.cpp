// The transcription is proved on the compiled-in data: sizes, the runs of
// every column, the rows printed in full, and the invariants the lookup
// relies on. These tests pin the standard's seven tables on purpose, and
// they are the only ones that do: a new table fails them (its runs and
// rows are missing here) until they are added. Everything else about the
// catalogue is held against data/iso18265 (tests/testdaten).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "katalog.h"
#include "tabellen/tabelle.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/anzeigetexte.h"

namespace morvalen {
namespace {

// Looks up the catalogue entry for a table name; the name must be in the catalogue, because the
// optional index from WerkstoffZuTabelle is dereferenced without a check.
const Werkstoffeintrag& Eintrag(std::string_view name)
{
    return Werkstoffkatalog[static_cast<std::size_t>(*WerkstoffZuTabelle(name))];
}

// The compiled-in catalogue is what werkstoffe.csv and the tables' CSV
// files say, line for line.
TEST(Werkstoffkatalog, WieDieDaten)
{
    // The test data are matched against the compiled-in catalogue position by position, so the
    // order of the entries must agree and not just their contents.
    const auto& daten = testdaten::Katalog();
    ASSERT_EQ(Werkstoffkatalog.size(), daten.size());
    for (std::size_t i = 0; i < daten.size(); ++i) {
        const auto& w = Werkstoffkatalog[i];
        const auto& d = daten[i];
        SCOPED_TRACE(d.Tabelle);
        // Werkstofftext wraps the material name in one space on each side, while NameWerkstoff
        // gives it bare.
        EXPECT_EQ(anzeige::Werkstofftext(static_cast<int>(i)), " " + d.Werkstoff + " ");
        EXPECT_EQ(anzeige::NameWerkstoff(static_cast<int>(i)), d.Werkstoff);
        EXPECT_EQ(w.TabellenName, d.Tabelle);
        EXPECT_EQ(w.TabellenName2013, d.Tabelle2013);
        EXPECT_EQ(w.Tabelle.Zeilen, d.Zeilen);
        EXPECT_EQ(w.Tabelle.Spalten, static_cast<int>(d.Skalen.size()));
        // The cells are held in one flat store whose size must be exactly rows times columns.
        EXPECT_EQ(w.Tabelle.Werte.size(), static_cast<std::size_t>(w.Tabelle.Zeilen) *
                                              static_cast<std::size_t>(w.Tabelle.Spalten));
        EXPECT_EQ(std::vector<std::string>(w.Skalen.begin(), w.Skalen.end()), d.Skalen);
        // SpalteVon returns an optional, so an unknown scale name compares unequal to the stored
        // default column and fails here.
        EXPECT_EQ(SpalteVon(w, d.Ein), w.StandardEin);
        EXPECT_EQ(SpalteVon(w, d.Aus), w.StandardAus);
        EXPECT_EQ(WerkstoffZuTabelle(d.Tabelle), static_cast<int>(i));
    }
    // A table name absent from the catalogue yields an empty optional rather than an index.
    EXPECT_FALSE(WerkstoffZuTabelle("X.9"));
}

// The standard's seven materials, as the window's seven items show them.
TEST(Werkstoffkatalog, DieSiebenDerNorm)
{
    // One expected material: its radio text, table name, size, and the names of its first and last
    // scale.
    struct Erwartet {
        std::string_view Radio, Tabelle;
        int Zeilen, Spalten;
        std::string_view Erste, Letzte;
    };
    const Erwartet erwartet[] = {
        {" Unlegierter und niedriglegierter Stahl und Stahlguß ", "A.1", 97, 11, "HV", "MPa"},
        {" Vergütungsstahl im weichgeglühten und normalisierten Zustand ", "B.3", 18, 12, "HV",
         "MPa"},
        {" Vergütungsstahl im vergüteten Zustand ", "B.2", 45, 12, "HV", "MPa"},
        {" Vergütungsstahl im gehärteten Zustand ", "B.4", 15, 7, "HV", "HR45N"},
        {" Kaltarbeitsstahl ", "C.2", 64, 11, "HV", "HR45T"},
        {" Schnellarbeitsstahl ", "D.2", 35, 6, "HV", "HR45N"},
        {" Hartmetall ", "E.2", 50, 2, "HV50", "HRA"},
    };
    // A table beyond them comes after them.
    ASSERT_LE(std::size(erwartet), Werkstoffkatalog.size());
    // Only the first seven entries are checked, so any table appended after them is not checked
    // here.
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        const auto& w = Werkstoffkatalog[i];
        const auto& e = erwartet[i];
        SCOPED_TRACE(e.Tabelle);
        EXPECT_EQ(anzeige::Werkstofftext(static_cast<int>(i)), e.Radio);
        EXPECT_EQ(w.TabellenName, e.Tabelle);
        EXPECT_EQ(w.Tabelle.Zeilen, e.Zeilen);
        EXPECT_EQ(w.Tabelle.Spalten, e.Spalten);
        EXPECT_EQ(w.Skalen.front(), e.Erste);
        EXPECT_EQ(w.Skalen.back(), e.Letzte);
        // For each of the seven, the default input is column 0 and the default output is column 1.
        EXPECT_EQ(w.StandardEin, 0);
        EXPECT_EQ(w.StandardAus, 1);
    }
    // A column index depends on each table's scale order: HRC is fifth in A.1 (HV, HB, HRA, HRB,
    // HRC) but third in D.2 (HV, HRA, HRC), giving 4 and 2.
    EXPECT_EQ(*SpalteVon(Eintrag("A.1"), "HRC"), 4);
    EXPECT_EQ(*SpalteVon(Eintrag("D.2"), "HRC"), 2);
    // D.2 has no HB column, so the lookup must come back empty.
    EXPECT_FALSE(SpalteVon(Eintrag("D.2"), "HB"));
    EXPECT_FALSE(WerkstoffZuTabelle("B.1"));
}

// The window's creation order of the stacked scale boxes for the seven.
TEST(Werkstoffkatalog, Skalenboxfolge)
{
    // Copies any range into a vector<int>, so that sequences of any container type can be compared
    // with EXPECT_EQ.
    const auto folge = [](const auto& f) { return std::vector<int>(f.begin(), f.end()); };
    // The output order is the input order reversed: {0, 6, 5, 4, 3, 2, 1} read backwards is {1, 2,
    // 3, 4, 5, 6, 0}.
    EXPECT_EQ(folge(SkalenboxfolgeEin()), (std::vector{0, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(folge(SkalenboxfolgeAus()), (std::vector{1, 2, 3, 4, 5, 6, 0}));
}

// Every column's filled cells form one unbroken, strictly rising run of at
// least ten cells; the first column is filled in every row.
TEST(Quelltabellen, InvariantenDerLookup)
{
    // Every catalogue entry is checked, including tables beyond the standard's seven.
    for (const auto& w : Werkstoffkatalog) {
        SCOPED_TRACE(w.TabellenName);
        const auto& t = w.Tabelle;
        for (int r = 0; r < t.Zeilen; ++r)
            EXPECT_NE(t.Zelle(r, 0), 0.0f) << "row " << r + 1;
        for (int c = 0; c < t.Spalten; ++c) {
            SCOPED_TRACE(w.Skalen[static_cast<std::size_t>(c)]);
            // erste and letzte hold the first and latest filled row, with -1 meaning no filled row
            // has been seen yet.
            int erste = -1, letzte = -1, gefuellt = 0;
            for (int r = 0; r < t.Zeilen; ++r) {
                if (t.Zelle(r, c) == 0.0f)
                    continue;
                EXPECT_GT(t.Zelle(r, c), 0.0f);
                if (erste < 0)
                    erste = r;
                else
                    EXPECT_GT(t.Zelle(r, c), t.Zelle(letzte, c)) << "row " << r + 1;
                // A filled cell must come right after the previous filled one; filled rows 3, 4
                // and 6 fail at row 6, because letzte is 4, not 5.
                EXPECT_TRUE(letzte < 0 || letzte == r - 1) << "gap above row " << r + 1;
                letzte = r;
                ++gefuellt;
            }
            // Every column needs at least ten filled cells.
            EXPECT_GE(gefuellt, 10);
        }
    }
}

// One column's run of filled cells, given as its first and last row and the values found there.
struct Lauf {
    std::string_view Tabelle, Skala;
    int ErsteZeile, LetzteZeile;  // counted from 1
    float ErsterWert, LetzterWert;
};

// Pins each column's run exactly: the rows it covers, and the values at both of its ends.
TEST(Quelltabellen, LaeufeJederSpalte)
{
    // clang-format off
    const Lauf laeufe[] = {
        {"A.1", "HV", 1, 97, 80, 940},         {"A.1", "HB", 1, 80, 76, 618},
        {"A.1", "HRA", 33, 97, 60.7f, 85.6f},  {"A.1", "HRB", 2, 43, 41, 105},
        {"A.1", "HRC", 33, 97, 20.3f, 68},     {"A.1", "HRD", 33, 97, 40.3f, 76.9f},
        {"A.1", "HRF", 3, 35, 82.6f, 115.1f},  {"A.1", "HR15N", 33, 97, 69.6f, 93.2f},
        {"A.1", "HR30N", 33, 97, 41.7f, 84.4f}, {"A.1", "HR45N", 33, 97, 19.9f, 75.4f},
        {"A.1", "MPa", 1, 80, 255, 2180},
        {"B.3", "HV", 1, 18, 150, 320},        {"B.3", "HB", 1, 18, 152, 316},
        {"B.3", "HRA", 1, 18, 48.4f, 67.2f},   {"B.3", "HRB", 1, 18, 81, 108.9f},
        {"B.3", "HRC", 2, 18, 1, 33.6f},       {"B.3", "HR15N", 1, 18, 56.6f, 76.1f},
        {"B.3", "HR30N", 1, 18, 21.5f, 53},    {"B.3", "HR45N", 3, 18, 0.8f, 35},
        {"B.3", "HR15T", 1, 18, 85.1f, 94.1f}, {"B.3", "HR30T", 1, 18, 68.4f, 87.8f},
        {"B.3", "HR45T", 1, 18, 51.6f, 79.6f}, {"B.3", "MPa", 1, 10, 503, 826},
        {"B.2", "HV", 1, 45, 210, 650},        {"B.2", "HB", 1, 45, 205, 632},
        {"B.2", "HRA", 1, 45, 57.2f, 79.9f},   {"B.2", "HRB", 1, 21, 94.8f, 113.6f},
        {"B.2", "HRC", 1, 45, 15.3f, 57.5f},   {"B.2", "HR15N", 1, 45, 65.2f, 88.9f},
        {"B.2", "HR30N", 1, 45, 36.1f, 75},    {"B.2", "HR45N", 1, 45, 13.4f, 62.8f},
        {"B.2", "HR15T", 1, 21, 89.2f, 95.9f}, {"B.2", "HR30T", 1, 21, 76.8f, 90.9f},
        {"B.2", "HR45T", 1, 21, 65.4f, 85.1f}, {"B.2", "MPa", 1, 27, 651, 1460},
        {"B.4", "HV", 1, 15, 580, 720},        {"B.4", "HB", 1, 15, 572, 677},
        {"B.4", "HRA", 1, 15, 78.1f, 81.7f},   {"B.4", "HRC", 1, 15, 54, 60.1f},
        {"B.4", "HR15N", 1, 15, 87.2f, 90.3f}, {"B.4", "HR30N", 1, 15, 71.4f, 77.5f},
        {"B.4", "HR45N", 1, 15, 59.5f, 66.4f},
        {"C.2", "HV", 1, 64, 210, 840},        {"C.2", "HB", 1, 42, 205, 600},
        {"C.2", "HRA", 2, 64, 59.4f, 84.5f},   {"C.2", "HRB", 1, 14, 95.6f, 109.5f},
        {"C.2", "HRC", 2, 64, 18.8f, 65.8f},   {"C.2", "HR15N", 2, 64, 67, 92.3f},
        {"C.2", "HR30N", 2, 64, 38.8f, 82},    {"C.2", "HR45N", 2, 64, 16.4f, 72.4f},
        {"C.2", "HR15T", 1, 14, 90.2f, 95},    {"C.2", "HR30T", 1, 14, 78, 87.6f},
        {"C.2", "HR45T", 1, 14, 66.9f, 81.4f},
        {"D.2", "HV", 1, 35, 580, 920},        {"D.2", "HRA", 1, 35, 77.9f, 85.5f},
        {"D.2", "HRC", 1, 35, 54.2f, 67.6f},   {"D.2", "HR15N", 1, 35, 87.1f, 92.9f},
        {"D.2", "HR30N", 1, 35, 71.7f, 83.4f}, {"D.2", "HR45N", 1, 35, 58.8f, 74.2f},
        {"E.2", "HV50", 1, 50, 780, 1760},     {"E.2", "HRA", 1, 50, 82.5f, 93.2f},
    };
    // clang-format on
    int geprueft[AnzahlWerkstoffe] = {};
    for (const Lauf& l : laeufe) {
        SCOPED_TRACE(std::string(l.Tabelle) + " " + std::string(l.Skala));
        const auto& w = Eintrag(l.Tabelle);
        // The scale must exist in that table, since the column index is dereferenced without a
        // check.
        const int c = *SpalteVon(w, l.Skala);
        const auto& t = w.Tabelle;
        // Rows inside the run must be filled and every row outside it must be empty; r - 1
        // converts the 1-based row to Zelle's 0-based index.
        for (int r = 1; r <= t.Zeilen; ++r) {
            const bool drin = r >= l.ErsteZeile && r <= l.LetzteZeile;
            EXPECT_EQ(t.Zelle(r - 1, c) != 0.0f, drin) << "row " << r;
        }
        // The comparison is exact float equality, so the literals are written as floats, such as
        // 60.7f, to match the stored cells bit for bit.
        EXPECT_EQ(t.Zelle(l.ErsteZeile - 1, c), l.ErsterWert);
        EXPECT_EQ(t.Zelle(l.LetzteZeile - 1, c), l.LetzterWert);
        // Counts the checked runs per material, so the loop below can confirm that no column lacks
        // a run.
        ++geprueft[*WerkstoffZuTabelle(l.Tabelle)];
    }
    // A missing run lowers a material's count below its column count, and a repeated run raises it
    // above.
    for (int i = 0; i < AnzahlWerkstoffe; ++i)  // every column has its row above
        EXPECT_EQ(geprueft[i], Werkstoffkatalog[static_cast<std::size_t>(i)].Tabelle.Spalten);
}

// One table row written out in full, with one value per column and 0 for an empty cell.
struct VolleZeile {
    std::string_view Tabelle;
    int Zeile;  // counted from 1
    std::vector<float> Werte;
};

// Checks chosen rows cell by cell, often at the edges of runs where columns begin or end.
TEST(Quelltabellen, ZeilenImGanzen)
{
    // clang-format off
    const VolleZeile zeilen[] = {
        {"A.1", 1, {80, 76, 0, 0, 0, 0, 0, 0, 0, 0, 255}},
        {"A.1", 3, {90, 85.5f, 0, 48, 0, 0, 82.6f, 0, 0, 0, 285}},
        {"A.1", 33, {240, 228, 60.7f, 98.1f, 20.3f, 40.3f, 114.3f, 69.6f, 41.7f, 19.9f, 770}},
        {"A.1", 36, {255, 242, 62.1f, 100.2f, 23.1f, 42.2f, 0, 71.1f, 44.2f, 23.2f, 820}},
        {"A.1", 44, {295, 280, 64.9f, 0, 29.2f, 47.1f, 0, 74.6f, 49.7f, 30.4f, 950}},
        {"A.1", 80, {650, 618, 80, 0, 57.8f, 69, 0, 89.2f, 75.5f, 64.1f, 2180}},
        {"A.1", 81, {660, 0, 80.3f, 0, 58.3f, 69.4f, 0, 89.5f, 75.9f, 64.7f, 0}},
        {"A.1", 97, {940, 0, 85.6f, 0, 68, 76.9f, 0, 93.2f, 84.4f, 75.4f, 0}},
        {"B.3", 1, {150, 152, 48.4f, 81, 0, 56.6f, 21.5f, 0, 85.1f, 68.4f, 51.6f, 503}},
        {"B.3", 2, {160, 162, 50.2f, 83.9f, 1, 58.3f, 24.4f, 0, 86.2f, 70.5f, 54.8f, 544}},
        {"B.3", 3, {170, 173, 51.9f, 86.6f, 4, 60, 27, 0.8f, 87.2f, 72.4f, 57.7f, 585}},
        {"B.3", 10, {240, 243, 60.7f, 99.8f, 20.5f, 69, 41.7f, 19.9f, 91.6f, 81.6f, 71.2f, 826}},
        {"B.3", 11, {250, 252, 61.7f, 101.2f, 22.4f, 70, 43.3f, 22.1f, 92, 82.6f, 72.5f, 0}},
        {"B.3", 18, {320, 316, 67.2f, 108.9f, 33.6f, 76.1f, 53, 35, 94.1f, 87.8f, 79.6f, 0}},
        {"B.2", 1, {210, 205, 57.2f, 94.8f, 15.3f, 65.2f, 36.1f, 13.4f, 89.2f, 76.8f, 65.4f, 651}},
        {"B.2", 7, {270, 266, 63.4f, 103.9f, 26.2f, 72, 46.5f, 26.3f, 93.0f, 84.5f, 75.7f, 845}},
        {"B.2",
         10,
         {300, 296, 65.8f, 106.9f, 30.5f, 74.5f, 50.5f, 31.4f, 94.0f, 86.8f, 78.9f, 940}},
        {"B.2",
         21,
         {410, 405, 72.2f, 113.6f, 42.4f, 81.2f, 61.4f, 45.3f, 95.9f, 90.9f, 85.1f, 1281}},
        {"B.2", 22, {420, 414, 72.6f, 0, 43.2f, 81.6f, 62.2f, 46.3f, 0, 0, 0, 1311}},
        {"B.2", 27, {470, 463, 74.6f, 0, 47.2f, 83.7f, 65.8f, 50.8f, 0, 0, 0, 1460}},
        {"B.2", 28, {480, 473, 75, 0, 47.9f, 84.1f, 66.4f, 51.7f, 0, 0, 0, 0}},
        {"B.2", 45, {650, 632, 79.9f, 0, 57.5f, 88.9f, 75, 62.8f, 0, 0, 0, 0}},
        {"B.4", 1, {580, 572, 78.1f, 54, 87.2f, 71.4f, 59.5f}},
        {"B.4", 8, {650, 611, 79.8f, 56.9f, 88.7f, 74.5f, 61.8f}},
        {"B.4", 15, {720, 677, 81.7f, 60.1f, 90.3f, 77.5f, 66.4f}},
        {"C.2", 1, {210, 205, 0, 95.6f, 0, 0, 0, 0, 90.2f, 78, 66.9f}},
        {"C.2", 2, {220, 215, 59.4f, 97.2f, 18.8f, 67, 38.8f, 16.4f, 90.7f, 79.1f, 68.6f}},
        {"C.2", 14, {340, 334, 68.3f, 109.5f, 35.8f, 77.4f, 55.2f, 37.6f, 95, 87.6f, 81.4f}},
        {"C.2", 15, {350, 344, 68.8f, 0, 36.8f, 78, 56.2f, 39, 0, 0, 0}},
        {"C.2", 42, {620, 600, 79.5f, 0, 56.6f, 88.2f, 74, 62, 0, 0, 0}},
        {"C.2", 43, {630, 0, 79.8f, 0, 57.1f, 88.4f, 74.4f, 62.6f, 0, 0, 0}},
        {"C.2", 64, {840, 0, 84.5f, 0, 65.8f, 92.3f, 82, 72.4f, 0, 0, 0}},
        {"D.2", 1, {580, 77.9f, 54.2f, 87.1f, 71.7f, 58.8f}},
        {"D.2", 18, {750, 82.2f, 61.8f, 90.6f, 78.5f, 67.6f}},
        {"D.2", 35, {920, 85.5f, 67.6f, 92.9f, 83.4f, 74.2f}},
        {"E.2", 1, {780, 82.5f}},
        {"E.2", 5, {860, 83.7f}},  // derived, by the curve through the three printed rows
        {"E.2", 31, {1380, 89.9f}},
        {"E.2", 37, {1500, 91.0f}},
        {"E.2", 50, {1760, 93.2f}},
    };
    // clang-format on
    for (const auto& z : zeilen) {
        SCOPED_TRACE(std::string(z.Tabelle) + " row " + std::to_string(z.Zeile));
        const auto& t = Eintrag(z.Tabelle).Tabelle;
        // A row literal with the wrong number of values stops the whole test, because ASSERT
        // returns from the test body.
        ASSERT_EQ(z.Werte.size(), static_cast<std::size_t>(t.Spalten));
        for (int c = 0; c < t.Spalten; ++c)
            EXPECT_EQ(t.Zelle(z.Zeile - 1, c), z.Werte[static_cast<std::size_t>(c)]) << "col " << c;
    }
}

// The derived cells as data: which cells, and nothing else.
TEST(Quelltabellen, AbgeleiteteZellen)
{
    // The cells of one column that are marked as derived, listed by row.
    struct Abgeleitet {
        std::string_view tabelle, skala;
        std::vector<int> zeilen;  // counted from 1
    };
    const Abgeleitet abgeleitet[] = {
        {"A.1", "HRB", {6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 32, 34, 38, 40, 42}},
        {"A.1", "HRF", {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34}},
        {"B.2", "HR15T", {7, 8, 9, 10}},
        {"E.2", "HRA", {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                        18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34,
                        35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49}},
    };
    // Counts every derived flag across the catalogue, to be checked against the total of the lists
    // above.
    int anzahl = 0;
    for (const auto& w : Werkstoffkatalog) {
        SCOPED_TRACE(w.TabellenName);
        const auto& t = w.Tabelle;
        // The derived flags hold one entry per row of the source table.
        ASSERT_EQ(t.Abgeleitet.size(), static_cast<std::size_t>(t.Zeilen));
        for (int c = 0; c < t.Spalten; ++c) {
            // The null pointer stands for a column with no listed derived cells, where every flag
            // must be false.
            const std::vector<int>* soll = nullptr;
            for (const auto& a : abgeleitet) {
                if (a.tabelle == w.TabellenName && a.skala == w.Skalen[static_cast<std::size_t>(c)])
                    soll = &a.zeilen;
            }
            for (int r = 1; r <= t.Zeilen; ++r) {
                const bool erwartet =
                    soll && std::find(soll->begin(), soll->end(), r) != soll->end();
                // On the source table, IstAbgeleitet takes 0-based rows.
                EXPECT_EQ(t.IstAbgeleitet(r - 1, c), erwartet)
                    << w.Skalen[static_cast<std::size_t>(c)] << " row " << r;
                anzahl += t.IstAbgeleitet(r - 1, c) ? 1 : 0;
            }
        }
        // A row or column index just past the table answers false instead of reading outside it.
        EXPECT_FALSE(t.IstAbgeleitet(t.Zeilen, 0));
        EXPECT_FALSE(t.IstAbgeleitet(0, t.Spalten));
    }
    // The lists add up to 82: 15 cells for A.1 HRB, 16 for A.1 HRF, 4 for B.2 HR15T, and 47 for
    // E.2 HRA (rows 2 to 30 and 32 to 49).
    EXPECT_EQ(anzahl, 82);

    // The working table answers for the loaded table only.
    Arbeitstabelle geladen;
    // A working table with nothing loaded reports no derived cell.
    EXPECT_FALSE(geladen.IstAbgeleitet(5, 1));
    LadeTabelle(geladen, 0);
    // On the working table, rows count from 1: row 6 of A.1 is 80 + 5 × 5 = 105 HV, and HRB is
    // column 3.
    EXPECT_TRUE(geladen.IstAbgeleitet(6, 3));  // A.1 HRB at 105 HV
    LadeTabelle(geladen, 6);
    // After E.2 is loaded, its row 5 in the HRA column is derived.
    EXPECT_TRUE(geladen.IstAbgeleitet(5, 1));
    // The flags follow the loaded table only, even though A.1's cell values stay in the wider
    // area.
    EXPECT_FALSE(geladen.IstAbgeleitet(6, 3));  // column 3 is outside E.2
    // Row 51 lies past E.2's 50 rows.
    EXPECT_FALSE(geladen.IstAbgeleitet(51, 1));
}

TEST(Quelltabellen, ErsteSpalteInSchritten)
{
    const auto& a1 = Eintrag("A.1").Tabelle;
    for (int r = 1; r <= 97; ++r) {
        // A.1's HV steps by 5 up to row 45 (300), by 10 up to row 85 (700), then by 20, which puts
        // row 97 at 700 + 20 × 12 = 940.
        const float hv = r <= 45   ? 80.0f + 5.0f * static_cast<float>(r - 1)
                         : r <= 85 ? 300.0f + 10.0f * static_cast<float>(r - 45)
                                   : 700.0f + 20.0f * static_cast<float>(r - 85);
        EXPECT_EQ(a1.Zelle(r - 1, 0), hv) << "row " << r;
    }
    struct Schritt {
        std::string_view Tabelle;
        float Start, Schritt;
    };
    // The other tables step evenly; E.2 steps 20 per row, so its row 50 is 780 + 20 × 49 = 1760.
    for (const Schritt& s :
         {Schritt{"B.3", 150, 10}, Schritt{"B.2", 210, 10}, Schritt{"B.4", 580, 10},
          Schritt{"C.2", 210, 10}, Schritt{"D.2", 580, 10}, Schritt{"E.2", 780, 20}}) {
        const auto& t = Eintrag(s.Tabelle).Tabelle;
        for (int r = 0; r < t.Zeilen; ++r)
            EXPECT_EQ(t.Zelle(r, 0), s.Start + s.Schritt * static_cast<float>(r))
                << s.Tabelle << " row " << r + 1;
    }
}

TEST(LadeTabelle, AnfangszustandUndErsteLadung)
{
    // A fresh working table has no name and no rows or columns.
    Arbeitstabelle t;
    EXPECT_EQ(t.TabellenName, "");
    EXPECT_EQ(t.Zeilen, 0);
    EXPECT_EQ(t.Spalten, 0);
    LadeTabelle(t, 0);
    EXPECT_EQ(t.TabellenName, "A.1");
    EXPECT_EQ(t.Zeilen, 97);
    EXPECT_EQ(t.Spalten, 11);
    const float zeile1[] = {80, 76, 0, 0, 0, 0, 0, 0, 0, 0, 255};
    const float zeile97[] = {940, 0, 85.6f, 0, 68, 76.9f, 0, 93.2f, 84.4f, 75.4f, 0};
    for (int c = 0; c < 11; ++c) {
        // The working table's T takes 1-based rows.
        EXPECT_EQ(t.T(1, c), zeile1[c]);
        EXPECT_EQ(t.T(97, c), zeile97[c]);
    }
}

// Loading a table writes only its own rows and columns; every other cell keeps what the earlier
// load left there.
TEST(LadeTabelle, KleinereTabelleLaesstZellenDerGroesserenStehen)
{
    Arbeitstabelle t;
    LadeTabelle(t, 0);
    // A copy of the A.1 state, to check the cells that E.2 does not cover.
    const Arbeitstabelle a1 = t;
    LadeTabelle(t, 6);
    EXPECT_EQ(t.TabellenName, "E.2");
    EXPECT_EQ(t.Zeilen, 50);
    EXPECT_EQ(t.Spalten, 2);
    const auto& e2 = Eintrag("E.2").Tabelle;
    for (int r = 1; r <= 97; ++r) {
        for (int c = 0; c < MaxSpalten; ++c) {
            // Cells within E.2's 50 rows and 2 columns come from E.2, and all others still hold
            // A.1's values.
            const float soll = (r <= 50 && c < 2) ? e2.Zelle(r - 1, c) : a1.T(r, c);
            EXPECT_EQ(t.T(r, c), soll) << r << "/" << c;
        }
    }
}

// B.3 has 12 columns and A.1 only 11, so column 11 keeps B.3's MPa run after A.1 is loaded: 503 at
// row 1, 826 at row 10, and zero from row 11 to 18, where that run had ended.
TEST(LadeTabelle, SpalteElfVonB3BleibtNachA1)
{
    Arbeitstabelle t;
    LadeTabelle(t, 1);
    LadeTabelle(t, 0);
    EXPECT_EQ(t.T(1, 11), 503.0f);
    EXPECT_EQ(t.T(10, 11), 826.0f);
    for (int r = 11; r <= 18; ++r)
        EXPECT_EQ(t.T(r, 11), 0.0f);
}

// Loading the same index again changes no cell, and an out-of-range index is ignored, leaving
// name, size and cells exactly as they were.
TEST(LadeTabelle, GleicherIndexZweimalUndUngueltigerIndex)
{
    Arbeitstabelle t;
    LadeTabelle(t, 2);
    const Arbeitstabelle einmal = t;
    LadeTabelle(t, 2);
    EXPECT_EQ(t.Tabelle, einmal.Tabelle);
    // The count itself, a negative index and a far larger one are all past the last valid index.
    for (int index : {AnzahlWerkstoffe, -1, 1000}) {
        LadeTabelle(t, index);
        EXPECT_EQ(t.TabellenName, "B.2");
        EXPECT_EQ(t.Zeilen, 45);
        EXPECT_EQ(t.Spalten, 12);
        EXPECT_EQ(t.Tabelle, einmal.Tabelle);
    }
}

}  // namespace
}  // namespace morvalen
