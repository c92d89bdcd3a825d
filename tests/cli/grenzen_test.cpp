// --grenzen through the real binary: a drawing's limits converted, the
// readings judged, and the exit status a script can act on.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "grenzen/grenzwerte.h"
#include "lauf.h"

namespace {

Lauf Grenzen(std::vector<std::string> argumente)
{
    // The cases pass only what follows --grenzen. This inserts "--dezimal , --grenzen" in front of
    // them, so each case is read with the decimal comma unless it gives its own --dezimal later.
    // SemikolonAlsDezimalzeichenInCsv does that, and its expected message shows the later ";"
    // takes effect.
    argumente.insert(argumente.begin(), {"--dezimal", ",", "--grenzen"});
    return Starte(argumente);
}

// The decision-rule sentence expected when no --unsicherheit is given. A reading exactly on a
// limit counts as in order.
const std::string Einfach =
    "Entscheidungsregel: einfache Annahme nach ISO 14253-1, ohne Messunsicherheit; ein "
    "Messwert auf der Grenze ist in Ordnung.\n";
// Expected header for C.2, 58 to 62 HRC, converted to HV. 58 HRC lies before row 45, so the line
// through rows 45 and 46 is extended: 10 HV per 0.5 HRC is 20 HV per HRC, and 650 − 0.1·20 = 648
// HV. 62 HRC is printed in row 54, so it gives 740 HV directly.
const std::string C2Grenzen =
    "Untere Grenze: 58 HRC = 648 HV (Umwertung ISO 18265 - 648 HV - C.2 - HRC)\n"
    "Herkunft: Tabelle C.2, Zeile 45 (58,1 HRC = 650 HV) und Zeile 46 (58,6 HRC = 660 HV); "
    "die Gerade ist verlängert: 58 HRC liegt vor Zeile 45; keine Zelle abgeleitet.\n"
    "Obere Grenze: 62 HRC = 740 HV (Umwertung ISO 18265 - 740 HV - C.2 - HRC)\n"
    "Herkunft: Tabelle C.2, Zeile 54 (62 HRC = 740 HV) und Zeile 55 (62,4 HRC = 750 HV); "
    "keine Zelle abgeleitet.\n"
    "Geprüft gegen die Grenzen, wie sie hier stehen: in Ordnung ist ein Messwert von 648 HV "
    "bis 740 HV, beide Grenzen eingeschlossen.\n" +
    Einfach;
// The note is expected as the last line of text output, after any verdict lines.
const std::string C2Hinweis =
    "Hinweis: Umgewertete Werte sind Anhaltswerte für die "
    "Werkstoffgruppe der Tabelle C.2; sie ersetzen keine Prüfung in HV.\n";

// Without readings there are no Messwert, Statistik or Reihe lines, and the status is 0.
TEST(Grenzen, NurDieGrenzenUmgewertet)
{
    const Lauf lauf = Grenzen({"C.2", "HRC", "58", "62", "HV"});
    EXPECT_EQ(lauf.Aus, C2Grenzen + C2Hinweis);
    EXPECT_EQ(lauf.Fehler, "");
    EXPECT_EQ(lauf.Status, 0);
}

// 744 and 749 exceed 740, so status 1. The statistics: mean 2846/4 = 711.5 and range 749 − 652 =
// 97. Integer readings give integer min, max and range, while the mean keeps one decimal.
TEST(Grenzen, ZweiMesswerteUeberDerOberenGrenze)
{
    const Lauf lauf = Grenzen({"C.2", "HRC", "58", "62", "HV", "652", "701", "744", "749"});
    EXPECT_EQ(lauf.Aus, C2Grenzen +
                            "Messwert 1: 652 HV in Ordnung\n"
                            "Messwert 2: 701 HV in Ordnung\n"
                            "Messwert 3: 744 HV nicht in Ordnung, über der oberen Grenze 740 HV\n"
                            "Messwert 4: 749 HV nicht in Ordnung, über der oberen Grenze 740 HV\n"
                            "Statistik: n = 4; Mittelwert 711,5 HV; s = 45,1 HV; kleinster Wert "
                            "652 HV; größter Wert 749 HV; Spannweite 97 HV\n"
                            "Reihe: nicht in Ordnung (2 von 4 Messwerten außerhalb der Grenzen)\n" +
                            C2Hinweis);
    EXPECT_EQ(lauf.Status, 1);
}

TEST(Grenzen, UrteileAufEinemNaeherungswert)
{
    const Lauf lauf = Grenzen({"A.1", "HB", "-", "250", "HRB", "98,5", "101,5"});
    EXPECT_EQ(
        lauf.Aus,
        "Untere Grenze: offen\n"
        "Obere Grenze: 250 HB = 101 HRB (Näherungswert - 101 HRB - A.1 - HB)\n"
        "Herkunft: Tabelle A.1, Zeile 38 (252 HB = 101,5 HRB) und Zeile 39 (257 HB = "
        "102 HRB); die Gerade ist verlängert: 250 HB liegt vor Zeile 38; abgeleitet: "
        "101,5 HRB (Mittelwert der gedruckten Zellen darüber und darunter).\n"
        "Geprüft gegen die Grenzen, wie sie hier stehen: in Ordnung ist ein Messwert bis "
        "101 HRB, die Grenze eingeschlossen; 101 HRB ist ein Näherungswert.\n" +
            Einfach +
            "Messwert 1: 98,5 HRB in Ordnung (gegen Näherungswert)\n"
            "Messwert 2: 101,5 HRB nicht in Ordnung, über der oberen Grenze 101 HRB "
            "(Näherungswert)\n"
            "Statistik: n = 2; Mittelwert 100,0 HRB; s = 2,1 HRB; kleinster Wert 98,5 HRB; "
            "größter Wert 101,5 HRB; Spannweite 3,0 HRB\n"
            "Reihe: nicht in Ordnung (1 von 2 Messwerten außerhalb der Grenzen; beruht auf "
            "einem Näherungswert)\n"
            "Hinweis: Umgewertete Werte sind Anhaltswerte für die Werkstoffgruppe der Tabelle "
            "A.1; sie ersetzen keine Prüfung in HRB.\n");
    EXPECT_EQ(lauf.Status, 1);
}

// Readings exactly on both limits (648 and 740) are in order, because both bounds are included.
TEST(Grenzen, ReiheInOrdnungEndetMitNull)
{
    const Lauf lauf = Grenzen({"C.2", "HRC", "58", "62", "HV", "648", "740"});
    EXPECT_NE(lauf.Aus.find("Reihe: in Ordnung (0 von 2"), std::string::npos);
    EXPECT_EQ(lauf.Status, 0);
}

// 58 HRC exceeds B.2's range, so the limit stays unconverted and only the sentence appears. The
// status is then 4, set apart from 0 and 1.
TEST(Grenzen, GrenzeMitSatzEndetMitVier)
{
    const Lauf lauf = Grenzen({"B.2", "HRC", "58", "-", "HV"});
    EXPECT_TRUE(lauf.Aus.starts_with("Untere Grenze: 58 HRC nicht umgewertet: Eingabe darf "
                                     "maximal 57,5 HRC betragen !\n"));
    EXPECT_EQ(lauf.Status, 4);
}

// What a spreadsheet reads: the same columns in every row; the CSV writer
// reads back whole with either separator.
TEST(Grenzen, CsvFuerDieTabellenkalkulation)
{
    // Run once with each decimal separator. The reading arguments are built with the same
    // separator, so both runs describe the same values.
    for (const char* dezimal : {",", "."}) {
        const std::string d = dezimal;
        const Lauf lauf = Starte({"--dezimal", dezimal, "--csv", "--grenzen", "A.1", "HB", "-",
                                  "250", "HRB", "98" + d + "5", "101" + d + "5"});
        EXPECT_EQ(lauf.Status, 1);
        const std::vector<std::string> zeilen = Zeilen(lauf.Aus);
        // This call yields 12 rows. Every row must split into the header's 20 fields, so a ","
        // decimal inside a comma-separated row has to be quoted.
        ASSERT_EQ(zeilen.size(), 12u) << lauf.Aus;
        const std::vector<std::string> kopf = CsvSpalten(zeilen[0]);
        EXPECT_EQ(kopf.front(), "Art");
        EXPECT_EQ(kopf.size(), 20u);
        for (const std::string& zeile : zeilen)
            EXPECT_EQ(CsvSpalten(zeile).size(), kopf.size()) << zeile;
        EXPECT_EQ(CsvSpalten(zeilen[2])[0], "Entscheidungsregel");
        // Row 4 is the second reading. Teil stays empty because no --teil was given, and the value
        // follows the chosen separator.
        const std::vector<std::string> zweiter = CsvSpalten(zeilen[4]);
        EXPECT_EQ(std::vector<std::string>(zweiter.begin(), zweiter.begin() + 9),
                  (std::vector<std::string>{"Messwert", "", "2", "Messwert", "101" + d + "5", "HRB",
                                            "nicht in Ordnung", "obere Grenze", "ja"}));
        // The standard deviation 2.1 follows --dezimal in the CSV too: "2,1" or "2.1".
        EXPECT_EQ(CsvSpalten(zeilen[7])[4], "2" + d + "1");  // s
    }
}

// The manual page is written by hand; it must name the limit the program has.
TEST(Grenzen, HandbuchNenntDieHoechstzahlDerMesswerte)
{
    // MORVALEN_HANDBUCH is a path supplied to the test build. "\(:o" is the groff escape for ö.
    // Building the search text from MaxMesswerte makes the test fail whenever the constant changes
    // without the page.
    std::ifstream ein(MORVALEN_HANDBUCH);
    std::stringstream handbuch;
    handbuch << ein.rdbuf();
    EXPECT_NE(handbuch.str().find("h\\(:ochstens " + std::to_string(morvalen::MaxMesswerte) + ")"),
              std::string::npos);
}

// A tester's export with three parts, judged by part with U; the exit
// status tells one part out from all in order or undecided.
TEST(Grenzen, ExportDateiJeTeilMitUnsicherheit)
{
    // The file is written in its own block so the stream is closed and flushed before the binary
    // reads it.
    const std::string datei = Temporaerdatei("export.csv");
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << "\xEF\xBB\xBF"
               "Datum;Prüfstück;Messwert;Einheit\r\n"
               "17.12.2026;W-101;652;HV10\r\n"
               "17.12.2026;W-101;701;HV10\r\n"
               "17.12.2026;W-102;752;HV10\r\n"
               "17.12.2026;W-102;;HV10\r\n"
               "17.12.2026;W-103;700;HV10\r\n"
               "17.12.2026;W-103;69O;HV10\r\n";
    }
    const Lauf lauf = Grenzen({"C.2", "HRC", "58-62", "HV10", "--datei", datei, "--spalte",
                               "Messwert", "--teil", "Prüfstück", "--unsicherheit", "5"});
    const std::vector<std::string> zeilen = Zeilen(lauf.Aus);
    ASSERT_GE(zeilen.size(), 3u) << lauf.Fehler;
    // "HV10" is accepted and read as HV. The unit column of the file is not consulted.
    EXPECT_EQ(zeilen[0], "„HV10“ gelesen als HV");
    EXPECT_EQ(zeilen[1], "Grenzen der Zeichnung: 58 bis 62 HRC");
    for (const std::string_view erwartet :
         {"Teil „W-101“: nicht entscheidbar (0 von 2 Messwerten außerhalb der Grenzen; 1 nicht "
          "entscheidbar)",
          "Teil „W-102“: Messwert 1 (Zeile 4): 752 HV nicht in Ordnung, über der oberen Grenze "
          "740 HV",
          "Teil „W-103“: in Ordnung (0 von 1 Messwert außerhalb der Grenzen)",
          "Zeile 7: „69O“ ist keine Zahl (Dezimalzeichen „,“).",
          "Datei: 1 von 3 Teilen nicht in Ordnung; 1 nicht entschieden; 1 Zeile fehlerhaft"}) {
        // Only presence is checked, not the order of these lines among the others.
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), erwartet), zeilen.end()) << erwartet;
    }
    // One part out gives 1, even though another part is undecided and a line is faulty.
    EXPECT_EQ(lauf.Status, 1);
    // Standard input for "-", a column by number, and a file all in order.
    Laufart art;
    // Laufart.Eingabe is fed to standard input, which "--datei=-" reads. This part also checks the
    // "=" form of the options.
    art.Eingabe = "Wert;Teil\n700;A\n710;B\n";
    const Lauf ruhig = Starte({"--dezimal", ",", "--grenzen", "C.2", "HRC", "58-62", "HV",
                               "--datei=-", "--spalte=1", "--teil=Teil"},
                              art);
    // 700 and 710 both lie between 648 and 740, so the status is 0.
    EXPECT_EQ(ruhig.Status, 0) << ruhig.Fehler;
    // Even when reading a file, the conversion note remains the last line.
    EXPECT_EQ(Zeilen(ruhig.Aus).back().substr(0, 14), "Hinweis: Umgew");
    // No header cell is named "HV", so the status is 2. The message lists each header cell with
    // its number.
    const Lauf fehlt = Grenzen({"C.2", "HRC", "58-62", "HV", "--datei", datei, "--spalte", "HV"});
    EXPECT_EQ(fehlt.Status, 2);
    EXPECT_NE(fehlt.Fehler.find("Die Spalte „HV“ gibt es in der Datei nicht (da sind 1 „Datum“, "
                                "2 „Prüfstück“, 3 „Messwert“ und 4 „Einheit“)."),
              std::string::npos);
    // An unreadable file gives 3, kept apart from the 2 for a wrong call.
    const Lauf unlesbar = Grenzen(
        {"C.2", "HRC", "58-62", "HV", "--datei", Temporaerdatei("fehlt.csv"), "--spalte", "1"});
    EXPECT_EQ(unlesbar.Status, 3);
}

// The notation in place of UNTEN OBEN, and what is no scale.
TEST(Grenzen, NotationStattUntenOben)
{
    // "58-62" stands in for UNTEN OBEN. 652 lies within 648..740, so the status is 0.
    const Lauf lauf = Grenzen({"C.2", "HRC", "58-62", "HV", "652"});
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_TRUE(lauf.Aus.starts_with("Grenzen der Zeichnung: 58 bis 62 HRC\n")) << lauf.Aus;
    EXPECT_EQ(lauf.Fehler, "");
}

struct Grenzaufruf {
    std::string Name;
    std::vector<std::string> Argumente;
    // Compared after the program's "morvalen-umwerten: " prefix, and only up to the first newline.
    std::string Meldung;  // the first line on stderr
};

void PrintTo(const Grenzaufruf& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

// Each case must end with status 2, print nothing on standard output and give its reason first on
// standard error.
class FalscheGrenzen : public testing::TestWithParam<Grenzaufruf> {};

TEST_P(FalscheGrenzen, MeldetDenGrundUndEndetMitZwei)
{
    const Grenzaufruf& fall = GetParam();
    const Lauf lauf = Grenzen(fall.Argumente);
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Aus, "");
    // If standard error has no newline, find returns npos and substr keeps the whole text.
    EXPECT_EQ(lauf.Fehler.substr(0, lauf.Fehler.find('\n')), "morvalen-umwerten: " + fall.Meldung);
}

// Cases covering missing arguments, swapped limits, readings that are no number or no hardness
// (not above 0, or above 99999), a separator CSV cannot carry, unreadable notation, a Vickers
// force or scale the table lacks, a negative uncertainty, and options that need or exclude one
// another.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FalscheGrenzen,
    testing::Values(
        Grenzaufruf{"ZuWenigeAngaben",
                    {"C.2", "HRC", "58", "62"},
                    "--grenzen braucht TABELLE, SKALA, UNTEN, OBEN und die gemessene SKALA, "
                    "danach die Messwerte."},
        Grenzaufruf{"UntenUeberOben",
                    {"C.2", "HRC", "62", "58", "HV", "700"},
                    "Die untere Grenze 62 HRC liegt über der oberen Grenze 58 HRC."},
        Grenzaufruf{"MesswertKeineZahl",
                    {"C.2", "HRC", "58", "62", "HV", "700", "70O"},
                    "Messwert 2 „70O“ ist keine Zahl (Dezimalzeichen „,“)."},
        // Readings that cannot be a hardness are no series to judge.
        Grenzaufruf{"MesswertUnterNull",
                    {"A.1", "HB", "-", "250", "HRB", "-5", "0"},
                    "Messwert 1 „-5“ kann keine Härte sein: ein Messwert ist größer als 0."},
        Grenzaufruf{"MesswertZuGross",
                    {"C.2", "HRC", "58", "-", "HV", "1e38"},
                    "Messwert 1 „1e38“ kann keine Härte sein: ein Messwert ist höchstens 99999."},
        // The CSV answer would read its own ";" as a field's end.
        Grenzaufruf{"SemikolonAlsDezimalzeichenInCsv",
                    {"--csv", "--dezimal", ";", "C.2", "HRC", "58", "62", "HV", "700"},
                    "„;“ trennt in einer CSV-Zeile die Felder und kann dort kein Dezimalzeichen "
                    "sein."},
        Grenzaufruf{"NotationUnlesbar",
                    {"C.2", "HRC", "58/62", "HV", "652"},
                    "Die Grenzen „58/62“ lassen sich nicht lesen; geschrieben wie „58-62“, „58 "
                    "bis 62“, „60±2“, „58+4“, „min 58“, „≥58“, „max 250“ oder „≤250“ "
                    "(Dezimalzeichen „,“)."},
        Grenzaufruf{"VickersKraftNichtGedeckt",
                    {"C.2", "HRC", "58-62", "HV1", "652"},
                    "„HV1“ lässt sich nicht umwerten: Die Vickers-Spalte von Tabelle C.2 gilt "
                    "für Prüfkräfte ab 98 N (HV10, HV20, HV30, HV50 und HV100)."},
        Grenzaufruf{"Knoop",
                    {"C.2", "HRC", "58-62", "HK", "652"},
                    "Die Skala „HK“ gibt es in Tabelle C.2 nicht (bekannt sind HV, HB, HRA, HRB, "
                    "HRC, HR15N, HR30N, HR45N, HR15T, HR30T und HR45T)."},
        Grenzaufruf{"UnsicherheitNegativ",
                    {"C.2", "HRC", "58-62", "HV", "652", "--unsicherheit", "-5"},
                    "Die Messunsicherheit „-5“ ist keine Zahl von 0 an (Dezimalzeichen „,“)."},
        Grenzaufruf{"SpalteOhneDatei",
                    {"C.2", "HRC", "58-62", "HV", "--spalte", "1"},
                    "--spalte, --teil und --trenner gelten nur mit --datei."},
        Grenzaufruf{"DateiOhneSpalte",
                    {"C.2", "HRC", "58-62", "HV", "--datei", "x.csv"},
                    "--datei braucht --spalte: die Spalte der Messwerte."},
        Grenzaufruf{"MitAlle",
                    {"--alle", "C.2", "HRC", "58", "62", "HV"},
                    "--grenzen verträgt sich nicht mit --alle, --tabelle und --kurve."}),
    [](const auto& fall) { return fall.param.Name; });

}  // namespace
