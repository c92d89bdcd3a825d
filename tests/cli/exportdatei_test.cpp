// Tester's exports through --datei: the single form and --alle give the
// file back with their columns appended, the limits check judges it by
// part, as text, as the limits' table and with the exit status a script
// acts on.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "lauf.h"

namespace {

std::string Datei(const std::string& name, const std::string& inhalt)
{
    const std::string pfad = Temporaerdatei(name);
    std::ofstream aus(pfad, std::ios::binary);
    aus << inhalt;
    return pfad;
}

struct Rueckschreibfall {
    const char* Name;
    std::string Eingabe;
    std::vector<std::string> Argumente;  // after --dezimal , --datei DATEI
    std::string Aus;
    int Status;
};

void PrintTo(const Rueckschreibfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class Rueckschreiben : public testing::TestWithParam<Rueckschreibfall> {};

TEST_P(Rueckschreiben, DieDateiMitDenErgebnisspalten)
{
    const Rueckschreibfall& f = GetParam();
    std::vector<std::string> argumente{"--dezimal", ",", "--datei",
                                       Datei(std::string(f.Name) + ".csv", f.Eingabe)};
    argumente.insert(argumente.end(), f.Argumente.begin(), f.Argumente.end());
    const Lauf lauf = Starte(argumente);
    EXPECT_EQ(lauf.Aus, f.Aus);
    EXPECT_EQ(lauf.Fehler, "");
    EXPECT_EQ(lauf.Status, f.Status);
}

const std::string HvKopf = "HV;HV Näherungswert;HV Zeile 1;HV Zeile 2;Meldung";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, Rueckschreiben, testing::Values(
    // Semicolons and the decimal comma; an empty field gets empty columns,
    // a field that is no reading and a value beyond the table their sentence.
    Rueckschreibfall{"SemikolonMitSaetzen",
        "Nr;Prüfstück;Messwert\n1;A;45,5\n2;B;\n3;C;abc\n4;D;80\n",
        {"--spalte", "MESSWERT", "B.2", "HRC", "HV"},
        "Nr;Prüfstück;Messwert;" + HvKopf + "\n"
        "1;A;45,5;447;nein;25;26;\n"
        "2;B;;;;;;\n"
        "3;C;abc;;;;;„abc“ ist kein gültiger Messwert (Dezimalzeichen „,“).\n"
        "4;D;80;;;;;HV: Eingabe darf maximal 57,5 HRC betragen !\n", 1},
    // Comma-separated with the decimal comma in quotes, BOM and CRLF kept,
    // a quoted ID kept as it was quoted, a short row filled up to the header.
    Rueckschreibfall{"KommaBomCrlf",
        "\xEF\xBB\xBFID,Prüfstück,Messwert,Datum\r\n\"1\",\"W,101\",\"45,5\",1.1.\r\n2,W-102,46\r\n",
        {"--spalte", "messwert", "B.2", "HRC", "HV"},
        "\xEF\xBB\xBFID,Prüfstück,Messwert,Datum,HV,HV Näherungswert,HV Zeile 1,HV Zeile 2,Meldung\r\n"
        "\"1\",\"W,101\",\"45,5\",1.1.,447,nein,25,26,\r\n"
        "2,W-102,46,,455,nein,26,27,\r\n", 0},
    // Tabs, the column by number; trailing empty fields beyond the header
    // are no columns and go.
    Rueckschreibfall{"TabulatorUndNachzuegler",
        "a\tb\n45\tX\t\t\n46\n",
        {"--spalte", "1", "B.2", "HRC", "HV"},
        "a\tb\tHV\tHV Näherungswert\tHV Zeile 1\tHV Zeile 2\tMeldung\n"
        "45\tX\t440\tnein\t25\t26\t\n"
        "46\t\t455\tnein\t26\t27\t\n", 0},
    // A result with the decimal comma in a comma-separated file is quoted;
    // --alle gives every other scale its four columns.
    Rueckschreibfall{"AlleMitKomma",
        "Wert,Teil\n860,A\n",
        {"--spalte", "Wert", "--alle", "E.2", "HV50"},
        "Wert,Teil,HRA,HRA Näherungswert,HRA Zeile 1,HRA Zeile 2,Meldung\n"
        "860,A,\"83,7\",nein,5,6,\n", 0}),
    [](const auto& fall) { return std::string(fall.param.Name); });
// clang-format on

TEST(Rueckschreiben, SpalteFehltOderDateiFehlt)
{
    const std::string datei = Datei("kopf.csv", "Datum;Messwert\n1.1.;45\n");
    const Lauf fehlt = Starte({"--datei", datei, "--spalte", "Härte", "B.2", "HRC", "HV"});
    EXPECT_EQ(fehlt.Status, 2);
    EXPECT_NE(fehlt.Fehler.find("Die Spalte „Härte“ gibt es in der Datei nicht (da sind 1 "
                                "„Datum“ und 2 „Messwert“)."),
              std::string::npos);
    const Lauf leer =
        Starte({"--datei", Datei("leer.csv", "\r\n"), "--spalte", "1", "B.2", "HRC", "HV"});
    EXPECT_EQ(leer.Status, 2);
    EXPECT_EQ(Starte({"--datei", Temporaerdatei("nicht.csv"), "--spalte", "1", "B.2", "HRC", "HV"})
                  .Status,
              3);
    // Readings come from the file only; a part column is for the limits.
    EXPECT_EQ(Starte({"--datei", datei, "--spalte", "2", "B.2", "HRC", "HV", "45"}).Status, 2);
    EXPECT_EQ(Starte({"--datei", datei, "--spalte", "2", "--teil", "1", "B.2", "HRC", "HV"}).Status,
              2);
}

// A tester's export of three parts judged with U, as the limits' table:
// every row the same columns, the parts and lines filled, a faulty line
// and the file's row at the end.
TEST(GrenzenAusDatei, TabelleJeTeil)
{
    const std::string datei = Datei("teile.csv", "Prüfstück;Messwert\r\n"
                                                 "W-101;652\r\nW-101;701\r\n"
                                                 "W-102;752\r\n"
                                                 "W-103;700\r\nW-103;69O\r\n");
    const Lauf lauf =
        Starte({"--dezimal", ",", "--csv", "--grenzen", "C.2", "HRC", "58-62", "HV10", "--datei",
                datei, "--spalte", "Messwert", "--teil", "Prüfstück", "--unsicherheit", "5"});
    EXPECT_EQ(lauf.Status, 1) << lauf.Fehler;
    const std::vector<std::string> zeilen = Zeilen(lauf.Aus);
    ASSERT_FALSE(zeilen.empty());
    const std::size_t breite = CsvSpalten(zeilen[0]).size();
    std::vector<std::vector<std::string>> kurz;  // Art, Teil, Nr., Wert, Urteil, Zeile
    for (const std::string& zeile : zeilen) {
        const std::vector<std::string> s = CsvSpalten(zeile);
        ASSERT_EQ(s.size(), breite) << zeile;
        if (s[0] == "Messwert" || s[0] == "Reihe" || s[0] == "Fehlerhaft" || s[0] == "Datei")
            kurz.push_back({s[0], s[1], s[2], s[4], s[6], s[19]});
    }
    EXPECT_EQ(kurz, (std::vector<std::vector<std::string>>{
                        {"Messwert", "W-101", "1", "652", "nicht entscheidbar", "2"},
                        {"Messwert", "W-101", "2", "701", "in Ordnung", "3"},
                        {"Reihe", "W-101", "", "0", "nicht entscheidbar", ""},
                        {"Messwert", "W-102", "1", "752", "nicht in Ordnung", "4"},
                        {"Reihe", "W-102", "", "1", "nicht in Ordnung", ""},
                        {"Messwert", "W-103", "1", "700", "in Ordnung", "5"},
                        {"Reihe", "W-103", "", "0", "in Ordnung", ""},
                        {"Fehlerhaft", "", "", "", "", "6"},
                        {"Datei", "", "", "1", "nicht in Ordnung", ""},
                    }));
    EXPECT_EQ(CsvSpalten(zeilen[2])[0], "Entscheidungsregel");
    EXPECT_EQ(CsvSpalten(zeilen[2])[4], "5");
    EXPECT_EQ(CsvSpalten(zeilen.back())[18],
              "Datei: 1 von 3 Teilen nicht in Ordnung; 1 nicht entschieden; 1 Zeile fehlerhaft");
}

// The exit status of a file: 0 all in order, 1 one part out, 4 none out
// but one undecided or a faulty line.
TEST(GrenzenAusDatei, Rueckgabewerte)
{
    struct Fall {
        const char* Inhalt;
        int Status;
    };
    // U = 5 around 648 HV and 740 HV: in order from 653 to 735, out below
    // 643 and above 745, undecidable between, each bound included.
    // clang-format off
    for (const Fall& f : {Fall{"Teil;HV\nA;653\nB;735\n", 0},
                          Fall{"Teil;HV\nA;700\nB;746\n", 1},
                          Fall{"Teil;HV\nA;642\nB;700\n", 1},
                          Fall{"Teil;HV\nA;745\nB;700\n", 4},
                          Fall{"Teil;HV\nA;643\nB;700\n", 4},
                          Fall{"Teil;HV\nA;652\nB;736\n", 4},
                          Fall{"Teil;HV\nA;700\nB;x\n", 4},
                          Fall{"Teil;HV\nA;700\nB;x\nC;800\n", 1}}) {
        // clang-format on
        const Lauf lauf = Starte({"--dezimal", ",", "--grenzen", "C.2", "HRC", "58-62", "HV",
                                  "--datei", Datei("status.csv", f.Inhalt), "--spalte", "HV",
                                  "--teil", "Teil", "--unsicherheit", "5"});
        EXPECT_EQ(lauf.Status, f.Status) << f.Inhalt << lauf.Aus << lauf.Fehler;
    }
}

}  // namespace
