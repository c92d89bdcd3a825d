// Limits in a drawing's notation, scales as testers write them, the
// decision rule with U, and a tester's export judged by part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fallname.h"

#include "grenzen/exportdatei.h"
#include "grenzen/grenzangaben.h"
#include "grenzen/grenzwerte.h"

namespace morvalen {
namespace {

struct Notationsfall {
    const char* Name;
    const char* Text;
    const char* Unten;  // "" open; nullptr: refused
    const char* Oben;
    const char* Verstanden;
};

// gtest prints a failing parameter through this overload. Printing only the name keeps the
// messages short.
void PrintTo(const Notationsfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class NotationTest : public testing::TestWithParam<Notationsfall> {};

TEST_P(NotationTest, GelesenWieGeschrieben)
{
    const Notationsfall& f = GetParam();
    // With the decimal comma, a point is not a decimal mark, so "58.5-62" is refused.
    const Grenznotation n = LiesGrenznotation(f.Text, Komma);
    // A refused notation yields one sentence that quotes the input and lists the accepted forms
    // and the decimal sign.
    if (f.Unten == nullptr) {
        EXPECT_EQ(n.Fehlersatz, "Die Grenzen „" + std::string(f.Text) +
                                    "“ lassen sich nicht lesen; geschrieben wie „58-62“, „58 "
                                    "bis 62“, „60±2“, „58+4“, „min 58“, „≥58“, „max 250“ oder "
                                    "„≤250“ (Dezimalzeichen „,“).");
        return;
    }
    // Worked cases: "60,5±0,25" gives 60,5−0,25 = 60,25 and 60,5+0,25 = 60,75; "58+4" gives 58 to
    // 62. An open side is an empty string, and Verstanden then says mindestens or höchstens.
    EXPECT_EQ(n.Fehlersatz, "");
    EXPECT_EQ(n.Unten, f.Unten);
    EXPECT_EQ(n.Oben, f.Oben);
    EXPECT_EQ(n.Verstanden, f.Verstanden);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, NotationTest, testing::Values(
    Notationsfall{"Strich", "58-62", "58", "62", "58 bis 62"},
    Notationsfall{"StrichMitLeerzeichen", " 58 - 62 ", "58", "62", "58 bis 62"},
    Notationsfall{"Auslassung", "58…62", "58", "62", "58 bis 62"},
    Notationsfall{"Bis", "58 bis 62", "58", "62", "58 bis 62"},
    Notationsfall{"PlusMinus", "60±2", "58", "62", "58 bis 62"},
    Notationsfall{"PlusMinusMitLeerzeichen", "60 ±2", "58", "62", "58 bis 62"},
    Notationsfall{"PlusStrichMinus", "60+-2", "58", "62", "58 bis 62"},
    Notationsfall{"PlusMinusMitKomma", "60,5±0,25", "60,25", "60,75", "60,25 bis 60,75"},
    Notationsfall{"NennmassMitOberemAbmass", "58+4", "58", "62", "58 bis 62"},
    Notationsfall{"Min", "min 58", "58", "", "mindestens 58"},
    Notationsfall{"Mind", "mind. 58", "58", "", "mindestens 58"},
    Notationsfall{"GroesserGleich", "≥58", "58", "", "mindestens 58"},
    Notationsfall{"Max", "max 250", "", "250", "höchstens 250"},
    Notationsfall{"MaxPunkt", "Max. 250", "", "250", "höchstens 250"},
    Notationsfall{"Hoechstens", "höchstens 250", "", "250", "höchstens 250"},
    Notationsfall{"KleinerGleich", "≤250", "", "250", "höchstens 250"},
    Notationsfall{"DezimalpunktNichtVerstanden", "58.5-62", nullptr, nullptr, nullptr},
    Notationsfall{"KeinTrenner", "58 62", nullptr, nullptr, nullptr},
    Notationsfall{"NurWort", "max", nullptr, nullptr, nullptr},
    Notationsfall{"Unbekannt", "58~62", nullptr, nullptr, nullptr}),
    Fallname{});
// clang-format on

struct Skalenfall {
    const char* Name;
    const char* Tabelle;
    const char* Geschrieben;
    const char* Skala;  // "" refused with a sentence, nullptr: not one of the table's
    const char* Hinweis;
};

void PrintTo(const Skalenfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class SkalenTest : public testing::TestWithParam<Skalenfall> {};

// Vickers forces HV10 to HV100 fold into HV, while HV5 and HV0,5 are refused with a sentence. In
// E.2 the Vickers column is HV50, so "HV 50" maps there and HV30 is refused. Knoop, Leeb, Shore,
// and HBW in a table without HB yield no reading at all.
TEST_P(SkalenTest, EineTabelleDerSchreibweisen)
{
    const Skalenfall& f = GetParam();
    // Empty means not a scale of this table. A value with empty Skala means recognised but
    // refused, with a sentence. Otherwise the value holds the table's scale and a note on how the
    // writing was read.
    const std::optional<Skalenlesung> l = LiesSkalenbezeichnung(f.Tabelle, f.Geschrieben);
    if (f.Skala == nullptr) {
        EXPECT_FALSE(l);
        return;
    }
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Skala, f.Skala);
    if (std::string(f.Skala).empty())
        EXPECT_EQ(l->Fehlersatz, f.Hinweis);
    else
        EXPECT_EQ(l->Hinweis, f.Hinweis);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, SkalenTest, testing::Values(
    Skalenfall{"WieDieTabelle", "C.2", "HV", "HV", ""},
    Skalenfall{"KleinGeschrieben", "C.2", "hrc", "HRC", "„hrc“ gelesen als HRC"},
    Skalenfall{"MitLeerzeichen", "B.2", "HR 30 N", "HR30N", "„HR 30 N“ gelesen als HR30N"},
    Skalenfall{"Hbw", "A.1", "HBW", "HB", "„HBW“ gelesen als HB"},
    Skalenfall{"HbwMitKugelUndKraft", "A.1", "HBW 10/3000", "HB", "„HBW 10/3000“ gelesen als HB"},
    Skalenfall{"Hv10", "C.2", "HV10", "HV", "„HV10“ gelesen als HV"},
    Skalenfall{"Hv30MitLeerzeichen", "C.2", "HV 30", "HV", "„HV 30“ gelesen als HV"},
    Skalenfall{"Hv100", "C.2", "hv100", "HV", "„hv100“ gelesen als HV"},
    Skalenfall{"Hv50InE2IstDieEigene", "E.2", "HV 50", "HV50", "„HV 50“ gelesen als HV50"},
    Skalenfall{"Hv5ZuKlein", "C.2", "HV5", "",
               "„HV5“ lässt sich nicht umwerten: Die Vickers-Spalte von Tabelle C.2 gilt für "
               "Prüfkräfte ab 98 N (HV10, HV20, HV30, HV50 und HV100)."},
    Skalenfall{"Hv0Komma5", "A.1", "HV0,5", "",
               "„HV0,5“ lässt sich nicht umwerten: Die Vickers-Spalte von Tabelle A.1 gilt für "
               "Prüfkräfte ab 98 N (HV10, HV20, HV30, HV50 und HV100)."},
    Skalenfall{"Hv30InE2", "E.2", "HV30", "",
               "„HV30“ lässt sich nicht umwerten: Die Vickers-Spalte von Tabelle E.2 ist HV50."},
    Skalenfall{"Knoop", "C.2", "HK", nullptr, nullptr},
    Skalenfall{"Leeb", "C.2", "HLD", nullptr, nullptr},
    Skalenfall{"Shore", "C.2", "HS", nullptr, nullptr},
    Skalenfall{"HbwOhneHbInDerTabelle", "E.2", "HBW", nullptr, nullptr}),
    Fallname{});
// clang-format on

Grenzpruefung MitU(const char* unsicherheit, std::vector<std::string_view> werte,
                   const char* unten = "58", const char* oben = "62")
{
    // The request's fields are table, limit scale, lower, upper, reading scale, readings and U.
    // The defaults give 58 to 62 HRC, which C.2 turns into 648 and 740 HV.
    Grenzanfrage a{"C.2", "HRC", unten, oben, "HV", werte, unsicherheit};
    return PruefeGrenzen(a, Komma);
}

// Limits 648 and 740 HV, U = 5 HV: in order from 653 to 735, out below 643
// and above 745, undecided between, at and beside each of the four.
TEST(Entscheidungsregel, AnUndNebenDenGrenzenPlusMinusU)
{
    // Each reading lies on or just beside 643, 653, 735 or 745, that is 648±5 and 740±5. A reading
    // on the inner edge is in order, and one on the outer edge is undecided.
    const Grenzpruefung p =
        MitU("5", {"642,9", "643", "652,9", "653", "735", "735,1", "745", "745,1"});
    ASSERT_EQ(p.Fehler, Grenzfehler::Keiner) << p.Fehlersatz;
    const std::vector<Urteil> erwartet{Urteil::NichtInOrdnung,    Urteil::NichtEntscheidbar,
                                       Urteil::NichtEntscheidbar, Urteil::InOrdnung,
                                       Urteil::InOrdnung,         Urteil::NichtEntscheidbar,
                                       Urteil::NichtEntscheidbar, Urteil::NichtInOrdnung};
    ASSERT_EQ(p.Messungen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(p.Messungen[i].Ergebnis, erwartet[i]) << p.Messungen[i].WertText;
    EXPECT_EQ(Entscheidungsregel(p),
              "Entscheidungsregel: ISO 14253-1 mit der Messunsicherheit U = 5 HV: in Ordnung ist "
              "ein Messwert von 653 HV bis 735 HV, nicht in Ordnung unter 643 HV und über 745 HV, "
              "dazwischen nicht entscheidbar.");
    // Index 1 is the reading 643, on the outer edge of the band around the lower limit.
    EXPECT_EQ(Messurteilzeile(p, 1), "Messwert 2: 643 HV nicht entscheidbar (näher als U = 5 HV "
                                     "an der unteren Grenze 648 HV)");
    // One reading out of order gives 1, even though other readings are undecided.
    EXPECT_EQ(Grenzstatus(p), 1);
}

TEST(Entscheidungsregel, ReiheUndRueckgabewert)
{
    // All readings in order give 0.
    EXPECT_EQ(Grenzstatus(MitU("5", {"700", "710"})), 0);
    // 650 lies within 5 of 648, so it is undecided. No reading is out, so the series is undecided
    // and the status is 4.
    const Grenzpruefung offen = MitU("5", {"700", "650"});
    EXPECT_EQ(offen.Reihe, Urteil::NichtEntscheidbar);
    EXPECT_EQ(Reihenzeile(offen), "Reihe: nicht entscheidbar (0 von 2 Messwerten außerhalb der "
                                  "Grenzen; 1 nicht entscheidbar)");
    EXPECT_EQ(Grenzstatus(offen), 4);
    // 600 is out of order, which outranks the undecided 650 and gives 1.
    EXPECT_EQ(Grenzstatus(MitU("5", {"700", "650", "600"})), 1);
    // Without U: simple acceptance, a reading on the limit in order.
    const Grenzpruefung einfach = MitU("", {"648", "740"});
    EXPECT_EQ(Grenzstatus(einfach), 0);
    EXPECT_EQ(Entscheidungsregel(einfach),
              "Entscheidungsregel: einfache Annahme nach ISO 14253-1, ohne Messunsicherheit; ein "
              "Messwert auf der Grenze ist in Ordnung.");
    // U = 0 is simple acceptance stated with U.
    EXPECT_EQ(Grenzstatus(MitU("0", {"648", "740"})), 0);
    // One side open: only the other has a band.
    const Grenzpruefung unten = MitU("2,5", {"649"}, "58", "-");
    EXPECT_EQ(Entscheidungsregel(unten),
              "Entscheidungsregel: ISO 14253-1 mit der Messunsicherheit U = 2,5 HV: in Ordnung "
              "ist ein Messwert ab 650,5 HV, nicht in Ordnung unter 645,5 HV, dazwischen nicht "
              "entscheidbar.");
    EXPECT_EQ(Grenzstatus(unten), 4);
    // A negative U, a non-number, or a value out of range refuses the check with status 2.
    for (const char* falsch : {"-1", "x", "1e39"}) {
        const Grenzpruefung p = MitU(falsch, {"700"});
        EXPECT_EQ(p.Fehler, Grenzfehler::Unsicherheit) << falsch;
        EXPECT_EQ(Grenzstatus(p), 2);
    }
}

// The notation and the tester's scale through the whole check.
TEST(Grenzangaben, NotationUndSkalaImAntwortkopf)
{
    const std::vector<std::string_view> werte{"652"};
    // The lower field holds the whole drawing notation and the upper one is empty. Both scale
    // readings are reported first, before the limits.
    const Grenzpruefung p = PruefeGrenzen({"C.2", "hrc", "60 ±2", "", "HV10", werte}, Komma);
    ASSERT_EQ(p.Fehler, Grenzfehler::Keiner) << p.Fehlersatz;
    const std::vector<std::string> zeilen = Grenzzeilen(p);
    ASSERT_GE(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "„hrc“ gelesen als HRC");
    EXPECT_EQ(zeilen[1], "„HV10“ gelesen als HV");
    EXPECT_EQ(zeilen[2], "Grenzen der Zeichnung: 58 bis 62 HRC");
    EXPECT_EQ(zeilen[3], "Untere Grenze: 58 HRC = 648 HV (Umwertung ISO 18265 - 648 HV - C.2 - "
                         "HRC)");
    // A slash is not an accepted notation.
    const Grenzpruefung falsch = PruefeGrenzen({"C.2", "HRC", "58/62", "-", "HV", werte}, Komma);
    EXPECT_EQ(falsch.Fehler, Grenzfehler::Notation);
    // HV1 is below the Vickers force range of C.2, so the reading scale is refused.
    const Grenzpruefung kraft = PruefeGrenzen({"C.2", "HRC", "58-62", "", "HV1", werte}, Komma);
    EXPECT_EQ(kraft.Fehler, Grenzfehler::SkalaMessung);
}

struct Exportfall {
    const char* Name;
    std::string Text;
    const char* Spalte;
    const char* Teil;                // nullptr: none
    std::vector<std::string> Teile;  // "name: judgments" in the order of the file
    // Each faulty line as "Zeile n: sentence".
    std::vector<std::string> Fehlerhaft;
    // The expected Dateistatus.
    int Status;
};

void PrintTo(const Exportfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class ExportTest : public testing::TestWithParam<Exportfall> {};

TEST_P(ExportTest, JeTeilBeurteilt)
{
    const Exportfall& f = GetParam();
    const std::optional<Exporttabelle> t = LiesExport(f.Text, "");
    ASSERT_TRUE(t);
    // A column is found by its header, ignoring case and surrounding blanks, or by its number
    // counted from 1.
    const std::optional<std::size_t> spalte = SucheSpalte(*t, f.Spalte);
    ASSERT_TRUE(spalte) << Spaltensatz(*t, f.Spalte);
    std::optional<std::size_t> teil;
    if (f.Teil != nullptr) {
        teil = SucheSpalte(*t, f.Teil);
        ASSERT_TRUE(teil) << Spaltensatz(*t, f.Teil);
    }
    // The request's readings are empty because they come from the file's column. Without a part
    // column, all rows form one unnamed series.
    const Dateipruefung d =
        PruefeDatei({"C.2", "HRC", "58", "62", "HV", {}}, *t, *spalte, teil, Komma);
    std::vector<std::string> teile;
    for (const Teilpruefung& tp : d.Teile) {
        std::string z = tp.Teil + ":";
        for (const Messurteil& m : tp.Pruefung.Messungen)
            z += " " + m.WertText + (m.Ergebnis == Urteil::InOrdnung ? "+" : "-");
        teile.push_back(z);
    }
    EXPECT_EQ(teile, f.Teile);
    std::vector<std::string> fehlerhaft;
    for (const Fehlerzeile& z : d.Fehlerhaft)
        fehlerhaft.push_back("Zeile " + std::to_string(z.Nummer) + ": " + z.Satz);
    EXPECT_EQ(fehlerhaft, f.Fehlerhaft);
    // In the cases, parts keep the order of their first appearance, with their readings gathered.
    // A BOM, CR LF and blank lines are skipped, and a row with an empty value is skipped silently.
    // "70O" and −5 become faulty lines, which give 4 even with every judged reading in order. A
    // column with no reading also gives 4, not 0.
    EXPECT_EQ(Dateistatus(d), f.Status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, ExportTest, testing::Values(
    Exportfall{"SemikolonMitTeilen",
               "Teil;Messwert\nA;652\nB;744\nA;701\n", "Messwert", "Teil",
               {"A: 652+ 701+", "B: 744-"}, {}, 1},
    Exportfall{"KommaMitDezimalkommaInQuoten",
               "ID,Prüfstück,HV\n1,W1,\"652,5\"\n2,W1,\"700\"\n", "hv", "prüfstück",
               {"W1: 652,5+ 700+"}, {}, 0},
    Exportfall{"BomCrlfUndKopfInAndererSchreibung",
               "\xEF\xBB\xBF" "DATUM;PRÜFSTÜCK;MESSWERT\r\n1.1.;X;700\r\n\r\n1.1.;X;710\r\n",
               " messwert ", "Prüfstück", {"X: 700+ 710+"}, {}, 0},
    Exportfall{"TabulatorUndNummern",
               "a\tb\n700\tP\n650\tQ\n", "1", "2", {"P: 700+", "Q: 650+"}, {}, 0},
    Exportfall{"LeereUndFehlerhafteFelder",
               "Teil;Wert;;\nA;700;;\nA;;;\nA;70O;;\nB;-5\nB;710\n", "Wert", "Teil",
               {"A: 700+", "B: 710+"},
               {"Zeile 4: „70O“ ist keine Zahl (Dezimalzeichen „,“).",
                "Zeile 5: „-5“ kann keine Härte sein: ein Messwert ist größer als 0."}, 4},
    Exportfall{"OhneTeilEineReihe",
               "Wert\n700\n750\n", "Wert", nullptr, {": 700+ 750-"}, {}, 1},
    // A column without one reading, with or without parts: not judged, not 0.
    Exportfall{"KeinMesswertMitTeilen",
               "Teil;Wert\nA;\nB;\n", "Wert", "Teil", {}, {}, 4},
    Exportfall{"KeinMesswertNurKopf", "Wert\n", "Wert", nullptr, {}, {}, 4}),
    Fallname{});
// clang-format on

TEST(Exportdatei, SpalteFehltMitSatz)
{
    // Columns are numbered from 1: "3" lies beyond the two, and "0" names no column.
    const std::optional<Exporttabelle> t = LiesExport("Datum;Messwert\n1.1.;700\n", "");
    ASSERT_TRUE(t);
    EXPECT_FALSE(SucheSpalte(*t, "Härte"));
    EXPECT_FALSE(SucheSpalte(*t, "3"));
    EXPECT_FALSE(SucheSpalte(*t, "0"));
    // The sentence lists each column with its number.
    EXPECT_EQ(Spaltensatz(*t, "Härte"),
              "Die Spalte „Härte“ gibt es in der Datei nicht (da sind 1 „Datum“ und 2 "
              "„Messwert“).");
    // A text of only empty lines gives no table.
    EXPECT_FALSE(LiesExport("\n\r\n", ""));
}

TEST(Exportdatei, LetzteZeileFuerDieDatei)
{
    const std::optional<Exporttabelle> t = LiesExport("Teil;Wert\nA;700\nB;750\nC;650\nC;x\n", "");
    ASSERT_TRUE(t);
    // Indices passed here are zero-based: 1 is Wert and 0 is Teil. With U = 5, C's 650 is
    // undecided, B's 750 is out, and "C;x" is the one faulty line.
    const Dateipruefung d = PruefeDatei({"C.2", "HRC", "58", "62", "HV", {}, "5"}, *t, 1, 0, Komma);
    const std::vector<std::string> zeilen = Dateizeilen(d);
    ASSERT_GE(zeilen.size(), 3u);
    // The file summary is the second-to-last line.
    EXPECT_EQ(zeilen[zeilen.size() - 2],
              "Datei: 1 von 3 Teilen nicht in Ordnung; 1 nicht entschieden; 1 Zeile fehlerhaft");
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                        "Teil „B“: Messwert 1 (Zeile 3): 750 HV nicht in Ordnung, über der oberen "
                        "Grenze 740 HV"),
              zeilen.end());
    // One part not in order gives 1, although another part is undecided and one line is faulty.
    EXPECT_EQ(Dateistatus(d), 1);
}

}  // namespace
}  // namespace morvalen
