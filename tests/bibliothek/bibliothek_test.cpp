// The C interface against the command line: the same requests must give the
// same texts, numbers and rows, and every fault a code and its sentence.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "katalog.h"
#include "lauf.h"
#include "morvalen/morvalen.h"
#include "morvalen/version.h"
#include "umwertfaelle.h"

namespace {

// A number text with the decimal comma, read back.
double Zahl(std::string text)
{
    // Turns the decimal comma into a point before strtod, so "45,5" reads as 45.5; text strtod
    // cannot read gives 0.
    for (char& c : text)
        c = c == ',' ? '.' : c;
    return std::strtod(text.c_str(), nullptr);
}

// A table cell as the standard prints it: whole or with its one decimal,
// nothing for an empty cell. Written here on its own, so that the library's
// cells are held against the program's texts, not against the same code.
std::string Zelle(float wert)
{
    // A zero prints as the empty cell, as the tables leave empty cells. Otherwise a whole value
    // prints without decimals and the rest with one, with a comma: 45.0f gives "45" and 45.5f
    // gives "45,5".
    if (wert == 0.0f)
        return "";
    char text[32];
    const auto w = static_cast<double>(wert);
    std::snprintf(text, sizeof text, w == std::round(w) ? "%.0f" : "%.1f", w);
    std::string zelle = text;
    for (char& c : zelle)
        c = c == '.' ? ',' : c;
    return zelle;
}

// Pointers into texte from index ab on; they stay valid only as long as texte lives unchanged.
// With ab = 3 the table and both scales are skipped, leaving the values.
std::vector<const char*> Zeiger(const std::vector<std::string>& texte, std::size_t ab = 0)
{
    std::vector<const char*> zeiger;
    for (std::size_t i = ab; i < texte.size(); ++i)
        zeiger.push_back(texte[i].c_str());
    return zeiger;
}

// A result that frees itself.
struct Ergebnis {
    // E starts zeroed, and Status stays -1 until Umwerte sets it; the destructor frees E whatever
    // the call returned.
    morvalen_ergebnis E{};
    int Status = -1;
    ~Ergebnis() { morvalen_ergebnis_freigeben(&E); }
};

// argumente holds table, input scale and output scale, then the values; the comma default matches
// the --dezimal "," that the recorded cases were run with.
void Umwerte(Ergebnis& r, const std::vector<std::string>& argumente, const char* dezimal = ",")
{
    const std::vector<const char*> werte = Zeiger(argumente, 3);
    r.Status = morvalen_umwerten(argumente[0].c_str(), argumente[1].c_str(), argumente[2].c_str(),
                                 werte.data(), werte.size(), dezimal, &r.E);
}

// One test per recorded command-line case from Umwertfaelle.
class Umwertung : public testing::TestWithParam<Umwertfall> {};

TEST_P(Umwertung, GibtWasDieBefehlszeileGibt)
{
    const Umwertfall& fall = GetParam();
    Ergebnis r;
    Umwerte(r, fall.Argumente);
    // An empty error line means the program printed a result; exit status 0 maps to
    // MORVALEN_ERGEBNIS and anything else to MORVALEN_SATZ.
    if (fall.Fehlermeldung.empty()) {
        EXPECT_EQ(r.E.text, fall.Ergebnisfeld);
        EXPECT_EQ(r.Status, fall.Status == 0 ? MORVALEN_ERGEBNIS : MORVALEN_SATZ);
    } else {
        // The one fault the single form reports on standard error.
        EXPECT_EQ(r.Status, MORVALEN_FEHLER_UEBERLAUF);
        // The library's sentence must equal the program's standard-error line without its prefix
        // and newline.
        EXPECT_EQ("morvalen-umwerten: " + std::string(r.E.text) + "\n", fall.Fehlermeldung);
    }
    EXPECT_EQ(r.E.wert_text, fall.Ergebniswert);
    EXPECT_EQ(r.E.naeherungswert != 0, fall.Naeherungswert == "ja");
    if (r.Status == MORVALEN_ERGEBNIS) {
        // The number is the one the line shows, before its rounding.
        EXPECT_LE(std::abs(r.E.wert - Zahl(fall.Ergebniswert)), r.E.wert < 100 ? 0.05 : 0.5);
        // The mean converted, which the table shows rounded to one decimal.
        EXPECT_NEAR(r.E.mittelwert, Zahl(fall.Mittelwert), 0.05);
        EXPECT_STREQ(r.E.einheit_aus, fall.Argumente[2].c_str());
    } else {
        // Without a result there is no number, no table row and no trail.
        EXPECT_TRUE(std::isnan(r.E.wert));
        EXPECT_EQ(r.E.zeilen.zeile[0], 0);
        EXPECT_STREQ(r.E.herkunft, "");
    }
}

// Each test takes its name from the case's Name.
INSTANTIATE_TEST_SUITE_P(Faelle, Umwertung, testing::ValuesIn(Umwertfaelle()),
                         [](const auto& fall) { return fall.param.Name; });

// The rows and the trail, and --alle, against the program's own output.
struct Befehlsfall {
    std::string Name;
    std::vector<std::string> Argumente;  // TABELLE EIN [AUS] WERT...
};

// gtest prints the case by its name in failure output instead of dumping its bytes.
void PrintTo(const Befehlsfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class Herkunft : public testing::TestWithParam<Befehlsfall> {};

// The program with --herkunft must print exactly two lines, the result and the trail, which the
// library's text and herkunft must equal.
TEST_P(Herkunft, IstDieZeileVonHerkunft)
{
    const Befehlsfall& fall = GetParam();
    std::vector<std::string> argumente{"--dezimal", ",", "--herkunft"};
    argumente.insert(argumente.end(), fall.Argumente.begin(), fall.Argumente.end());
    const std::vector<std::string> zeilen = Zeilen(Starte(argumente).Aus);
    ASSERT_EQ(zeilen.size(), 2u);
    Ergebnis r;
    Umwerte(r, fall.Argumente);
    EXPECT_EQ(r.E.text, zeilen[0]);
    EXPECT_EQ(r.E.herkunft, zeilen[1]);
    // The rows as --csv names them.
    Laufart art;
    // One CSV input line built from the first value alone; every Herkunft case has exactly one
    // value.
    art.Eingabe = fall.Argumente[0] + ";" + fall.Argumente[1] + ";" + fall.Argumente[2] + ";" +
                  fall.Argumente[3] + "\n";
    const std::vector<std::string> csv =
        CsvSpalten(Zeilen(Starte({"--dezimal", ",", "--csv"}, art).Aus)[1]);
    const morvalen_zeilenpaar& p = r.E.zeilen;
    // Cells go through float, as the tables hold them, so they round exactly as the program prints
    // them.
    auto zelle = [](double wert) { return Zelle(static_cast<float>(wert)); };
    EXPECT_EQ(std::to_string(p.zeile[0]), csv[9]);
    EXPECT_EQ(zelle(p.ein[0]), csv[10]);
    EXPECT_EQ(zelle(p.aus[0]), csv[11]);
    EXPECT_EQ(std::to_string(p.zeile[1]), csv[12]);
    EXPECT_EQ(zelle(p.ein[1]), csv[13]);
    EXPECT_EQ(zelle(p.aus[1]), csv[14]);
    // The derived flag is printed as "ja" or "nein".
    EXPECT_EQ(p.abgeleitet ? "ja" : "nein", csv[15]);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Herkunft,
    testing::Values(Befehlsfall{"Beispiel", {"B.2", "HRC", "HV", "45"}},
                    Befehlsfall{"AbgeleiteteZellen", {"E.2", "HV50", "HRA", "860"}},
                    Befehlsfall{"GeradeVerlaengert", {"C.2", "HRC", "HV", "58"}},
                    Befehlsfall{"Laufende", {"A.1", "HV", "HB", "645"}}),
    [](const auto& fall) { return fall.param.Name; });

class Alle : public testing::TestWithParam<Befehlsfall> {};

// --alle prints one line per target scale as "SCALE;text", and the library must give the same
// lines in the same order.
TEST_P(Alle, GibtJeSkalaWasAlleGibt)
{
    const Befehlsfall& fall = GetParam();
    std::vector<std::string> argumente{"--dezimal", ",", "--alle"};
    argumente.insert(argumente.end(), fall.Argumente.begin(), fall.Argumente.end());
    const Lauf lauf = Starte(argumente);
    const std::vector<std::string> zeilen = Zeilen(lauf.Aus);

    // For --alle the values start at index 2, after the table and the input scale.
    const std::vector<const char*> werte = Zeiger(fall.Argumente, 2);
    std::vector<morvalen_ergebnis> ergebnisse(MORVALEN_MAX_SKALEN - 1);
    // anzahl starts at 99, so the test shows that the call really sets it.
    std::size_t anzahl = 99;
    const int status =
        morvalen_umwerten_alle(fall.Argumente[0].c_str(), fall.Argumente[1].c_str(), werte.data(),
                               werte.size(), ",", ergebnisse.data(), ergebnisse.size(), &anzahl);
    // The library's return code is compared numerically with the program's exit status.
    EXPECT_EQ(status, lauf.Status);
    ASSERT_EQ(anzahl, zeilen.size());
    for (std::size_t i = 0; i < anzahl; ++i) {
        EXPECT_EQ(std::string(ergebnisse[i].einheit_aus) + ";" + ergebnisse[i].text, zeilen[i]);
        // Each result is freed inside the loop, since the results live in a plain vector without
        // the Ergebnis wrapper.
        morvalen_ergebnis_freigeben(&ergebnisse[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Alle,
                         testing::Values(Befehlsfall{"Vergueteter", {"B.4", "HRC", "54"}},
                                         Befehlsfall{"Mittelwert",
                                                     {"A.1", "HV", "300", "310", "-4"}},
                                         Befehlsfall{"KeineSkalaGibtWert", {"E.2", "HV50", "100"}}),
                         [](const auto& fall) { return fall.param.Name; });

// B.2 with HRC as input needs 11 results, so room for 3 fails with MORVALEN_FEHLER_PLATZ. The
// first slot then carries the sentence and anzahl is 1. With no buffer at all anzahl is 0, since
// there is nowhere to write a sentence.
TEST(Alle, ZuWenigPlatzIstEinFehlerMitSatz)
{
    const char* werte[] = {"45"};
    std::vector<morvalen_ergebnis> ergebnisse(3);
    std::size_t anzahl = 0;
    EXPECT_EQ(morvalen_umwerten_alle("B.2", "HRC", werte, 1, ",", ergebnisse.data(),
                                     ergebnisse.size(), &anzahl),
              MORVALEN_FEHLER_PLATZ);
    ASSERT_EQ(anzahl, 1u);
    EXPECT_STREQ(ergebnisse[0].text,
                 "Zu wenig Platz für die Ergebnisse: nötig sind 11, Platz ist für 3.");
    morvalen_ergebnis_freigeben(&ergebnisse[0]);
    EXPECT_EQ(morvalen_umwerten_alle("B.2", "HRC", werte, 1, ",", nullptr, 0, &anzahl),
              MORVALEN_FEHLER_PLATZ);
    EXPECT_EQ(anzahl, 0u);
}

// Faults: each with its code and the engine's sentence; the command line
// says the same where it has the case.
struct Fehlerfall {
    // Raw pointers, so that a case can pass nullptr for any argument.
    std::string Name;
    const char* Tabelle;
    const char* Ein;
    const char* Aus;
    std::vector<const char*> Werte;
    const char* Dezimal;
    int Status;
    std::string Satz;
};

void PrintTo(const Fehlerfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class Fehler : public testing::TestWithParam<Fehlerfall> {};

// e starts uninitialised, so every failing call must fill all of it: the sentence, a NaN value and
// an empty value text.
TEST_P(Fehler, KommtAlsCodeMitSatz)
{
    const Fehlerfall& fall = GetParam();
    morvalen_ergebnis e;
    EXPECT_EQ(morvalen_umwerten(fall.Tabelle, fall.Ein, fall.Aus,
                                fall.Werte.empty() ? nullptr : fall.Werte.data(), fall.Werte.size(),
                                fall.Dezimal, &e),
              fall.Status);
    EXPECT_EQ(e.text, fall.Satz);
    EXPECT_TRUE(std::isnan(e.wert));
    EXPECT_STREQ(e.wert_text, "");
    morvalen_ergebnis_freigeben(&e);
    // Freeing twice is harmless: the first zeroed it.
    morvalen_ergebnis_freigeben(&e);
    // After freeing, intern_ is null, which is why the second free does nothing.
    EXPECT_EQ(e.intern_, nullptr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, Fehler, testing::Values(
    Fehlerfall{"UnbekannteTabelle", "B.1", "HRC", "HV", {"45"}, ",", MORVALEN_FEHLER_TABELLE,
               "Unbekannte Tabelle „B.1“ (bekannt sind " + morvalen::testdaten::BekannteTabellen() + ")."},
    Fehlerfall{"EingabeskalaFehlt", "D.2", "HB", "HV", {"45"}, ",", MORVALEN_FEHLER_SKALA_EIN,
               "Die Skala „HB“ gibt es in Tabelle D.2 nicht (bekannt sind HV, HRA, HRC, HR15N, "
               "HR30N und HR45N)."},
    Fehlerfall{"AusgabeskalaFehlt", "E.2", "HV50", "HV", {"45"}, ",", MORVALEN_FEHLER_SKALA_AUS,
               "Die Skala „HV“ gibt es in Tabelle E.2 nicht (bekannt sind HV50 und HRA)."},
    Fehlerfall{"PunktBeiKomma", "B.2", "HRC", "HV", {"45.5"}, ",", MORVALEN_FEHLER_WERT,
               "„45.5“ ist kein gültiger Messwert (Dezimalzeichen „,“)."},
    Fehlerfall{"ZweiterWertFalsch", "B.2", "HRC", "HV", {"45", "4x"}, ".", MORVALEN_FEHLER_WERT,
               "„4x“ ist kein gültiger Messwert (Dezimalzeichen „.“)."},
    Fehlerfall{"KeinWert", "B.2", "HRC", "HV", {}, ",", MORVALEN_FEHLER_ANZAHL,
               "Eine Umwertung nimmt einen bis drei Messwerte, hier keinen."},
    Fehlerfall{"VierWerte", "B.2", "HRC", "HV", {"1", "2", "3", "4"}, ",", MORVALEN_FEHLER_ANZAHL,
               "Eine Umwertung nimmt einen bis drei Messwerte, hier 4."},
    Fehlerfall{"ZweiZeichenAlsDezimal", "B.2", "HRC", "HV", {"45"}, ",,", MORVALEN_FEHLER_DEZIMAL,
               "„,,“ taugt nicht als Dezimalzeichen: genau ein Zeichen, keine Ziffer, kein "
               "Vorzeichen, kein Leerzeichen und kein E."},
    Fehlerfall{"LeeresDezimal", "B.2", "HRC", "HV", {"45"}, "", MORVALEN_FEHLER_DEZIMAL,
               "„“ taugt nicht als Dezimalzeichen: genau ein Zeichen, keine Ziffer, kein "
               "Vorzeichen, kein Leerzeichen und kein E."},
    Fehlerfall{"ZifferAlsDezimal", "B.2", "HRC", "HV", {"45"}, "1", MORVALEN_FEHLER_DEZIMAL,
               "„1“ taugt nicht als Dezimalzeichen: genau ein Zeichen, keine Ziffer, kein "
               "Vorzeichen, kein Leerzeichen und kein E."},
    Fehlerfall{"TabelleNull", nullptr, "HRC", "HV", {"45"}, ",", MORVALEN_FEHLER_ARGUMENT,
               "Die Angabe „tabelle“ fehlt (NULL)."},
    Fehlerfall{"DezimalNull", "B.2", "HRC", "HV", {"45"}, nullptr, MORVALEN_FEHLER_ARGUMENT,
               "Die Angabe „dezimal“ fehlt (NULL)."},
    Fehlerfall{"WertNull", "B.2", "HRC", "HV", {"45", nullptr}, ",", MORVALEN_FEHLER_ARGUMENT,
               "Die Angabe „werte“ fehlt (NULL)."}),
    [](const auto& fall) { return fall.param.Name; });
// clang-format on

TEST(Fehler, DieBefehlszeileNenntDasDezimalzeichenEbenso)
{
    // Run with a two-character decimal sign, the program prints the library's sentence behind its
    // own prefix.
    const Lauf lauf = Starte({"--dezimal", ",,", "B.2", "HRC", "HV", "45"});
    EXPECT_EQ(Zeilen(lauf.Fehler)[0],
              "morvalen-umwerten: „,,“ taugt nicht als Dezimalzeichen: genau ein Zeichen, keine "
              "Ziffer, kein Vorzeichen, kein Leerzeichen und kein E.");
}

// Without a result pointer there is nowhere to put a sentence, so only the code comes back.
TEST(Fehler, OhneErgebnisplatzNurDerCode)
{
    const char* werte[] = {"45"};
    EXPECT_EQ(morvalen_umwerten("B.2", "HRC", "HV", werte, 1, ",", nullptr),
              MORVALEN_FEHLER_ARGUMENT);
}

// The many-values form: each value exactly as the single form converts it
// alone, over every pair of scales of every table.
TEST(Reihe, JederWertWieAllein)
{
    // Special values first: zero, a negative, a fraction and 1e-45, a subnormal float. Then 126
    // values from 1 in steps of 1.0625 (1.0625^125 ≈ 1955; the next, ≈ 2077, ends the loop), each
    // rounded through float so its "%.9g" text reads back to the same number.
    std::vector<double> werte{0.0, -5.0, 0.25, 1e-45};
    for (double v = 1.0; v < 2000.0; v *= 1.0625)
        werte.push_back(static_cast<double>(static_cast<float>(v)));
    std::vector<double> ergebnisse(werte.size());
    std::vector<std::uint8_t> marken(werte.size());
    std::vector<morvalen_zeilenpaar> zeilen(werte.size());
    // Every table and every ordered pair of its scales, a scale with itself included.
    for (std::size_t w = 0; w < morvalen_anzahl_werkstoffe(); ++w) {
        const morvalen_werkstoff* stoff = morvalen_werkstoff_nr(w);
        for (std::size_t a = 0; a < stoff->anzahl_skalen; ++a) {
            for (std::size_t b = 0; b < stoff->anzahl_skalen; ++b) {
                const char* ein = stoff->skalen[a];
                const char* aus = stoff->skalen[b];
                // The series as a whole must succeed; a value that does not convert shows up only
                // in its mark.
                ASSERT_EQ(morvalen_umwerten_reihe(stoff->tabelle, ein, aus, werte.data(),
                                                  werte.size(), ergebnisse.data(), marken.data(),
                                                  zeilen.data(), nullptr),
                          MORVALEN_ERGEBNIS);
                for (std::size_t i = 0; i < werte.size(); ++i) {
                    char text[64];
                    // "%.9g" carries enough digits for a float to read back unchanged, and the
                    // single form reads it with ".".
                    std::snprintf(text, sizeof text, "%.9g", werte[i]);
                    const char* einzeln[] = {text};
                    Ergebnis r;
                    r.Status = morvalen_umwerten(stoff->tabelle, ein, aus, einzeln, 1, ".", &r.E);
                    SCOPED_TRACE(std::string(stoff->tabelle) + " " + ein + " " + aus + " " + text);
                    if (r.Status == MORVALEN_ERGEBNIS) {
                        // Exact equality, not a tolerance: both forms must compute the same
                        // double.
                        EXPECT_EQ(ergebnisse[i], r.E.wert);
                        EXPECT_EQ(marken[i] & MORVALEN_MARKE_WERT, MORVALEN_MARKE_WERT);
                    } else {
                        // A value that fails alone is NaN with no mark at all in the series.
                        EXPECT_TRUE(std::isnan(ergebnisse[i]));
                        EXPECT_EQ(marken[i], 0);
                    }
                    EXPECT_EQ((marken[i] & MORVALEN_MARKE_NAEHERUNGSWERT) != 0,
                              r.E.naeherungswert != 0);
                    EXPECT_EQ((marken[i] & MORVALEN_MARKE_ABGELEITET) != 0,
                              r.E.zeilen.abgeleitet != 0);
                    EXPECT_EQ(zeilen[i].zeile[0], r.E.zeilen.zeile[0]);
                    EXPECT_EQ(zeilen[i].zeile[1], r.E.zeilen.zeile[1]);
                    EXPECT_EQ(zeilen[i].aus[1], r.E.zeilen.aus[1]);
                }
            }
        }
    }
}

TEST(Reihe, WasKeinFeldNimmtIstAbgelehnt)
{
    // NaN, both infinities and 1e39, which lies beyond the float range, are rejected one by one
    // while 45 still converts; zeilen and satz may be null.
    const double werte[] = {std::nan(""), INFINITY, -INFINITY, 1e39, 45.0};
    double ergebnisse[5];
    std::uint8_t marken[5];
    ASSERT_EQ(
        morvalen_umwerten_reihe("B.2", "HRC", "HV", werte, 5, ergebnisse, marken, nullptr, nullptr),
        MORVALEN_ERGEBNIS);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::isnan(ergebnisse[i])) << i;
        EXPECT_EQ(marken[i], MORVALEN_MARKE_ABGELEHNT) << i;
    }
    EXPECT_EQ(marken[4], MORVALEN_MARKE_WERT);
}

TEST(Reihe, EinFehlerKommtMitSatz)
{
    // An unknown input scale comes back as a code plus a sentence, which the caller frees with
    // morvalen_text_freigeben.
    const double wert = 45.0;
    double ergebnis = 0.0;
    char* satz = nullptr;
    EXPECT_EQ(
        morvalen_umwerten_reihe("B.2", "HRX", "HV", &wert, 1, &ergebnis, nullptr, nullptr, &satz),
        MORVALEN_FEHLER_SKALA_EIN);
    ASSERT_NE(satz, nullptr);
    EXPECT_EQ(std::string(satz),
              "Die Skala „HRX“ gibt es in Tabelle B.2 nicht (bekannt sind HV, HB, "
              "HRA, HRB, HRC, HR15N, HR30N, HR45N, HR15T, HR30T, HR45T und "
              "MPa).");
    morvalen_text_freigeben(satz);
    // Null values with a count of 1 is an argument fault, while a count of 0 succeeds even with
    // every pointer null.
    EXPECT_EQ(morvalen_umwerten_reihe("B.2", "HRC", "HV", nullptr, 1, &ergebnis, nullptr, nullptr,
                                      nullptr),
              MORVALEN_FEHLER_ARGUMENT);
    // No values: nothing to do, nothing written.
    EXPECT_EQ(
        morvalen_umwerten_reihe("B.2", "HRC", "HV", nullptr, 0, nullptr, nullptr, nullptr, nullptr),
        MORVALEN_ERGEBNIS);
}

// The limits check: the lines and the CSV of --grenzen.
struct Grenzfall {
    std::string Name;
    std::vector<std::string> Argumente;  // TABELLE SKALA UNTEN OBEN SKALA WERT...
};

void PrintTo(const Grenzfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class Grenzen : public testing::TestWithParam<Grenzfall> {};

// The program runs twice, plainly and with --csv inserted after "--dezimal ,"; the measured values
// start at index 5.
TEST_P(Grenzen, GibtWasGrenzenGibt)
{
    const Grenzfall& fall = GetParam();
    std::vector<std::string> argumente{"--dezimal", ",", "--grenzen"};
    argumente.insert(argumente.end(), fall.Argumente.begin(), fall.Argumente.end());
    const Lauf lauf = Starte(argumente);
    argumente.insert(argumente.begin() + 2, "--csv");
    const Lauf csv = Starte(argumente);

    const std::vector<const char*> werte = Zeiger(fall.Argumente, 5);
    const auto& a = fall.Argumente;
    morvalen_grenzpruefung p;
    const int status =
        morvalen_grenzen_pruefen(a[0].c_str(), a[1].c_str(), a[2].c_str(), a[3].c_str(),
                                 a[4].c_str(), werte.data(), werte.size(), ",", &p);
    // Exit status 2 marks limits that cannot be used; the library answers MORVALEN_FEHLER_GRENZEN
    // with the same sentence.
    if (lauf.Status == 2) {
        EXPECT_EQ(status, MORVALEN_FEHLER_GRENZEN);
        EXPECT_EQ("morvalen-umwerten: " + std::string(p.satz), Zeilen(lauf.Fehler)[0]);
    } else {
        // The library keeps its two outcomes; the command line tells 1 and 4 apart.
        EXPECT_EQ(status, lauf.Status == 0 ? MORVALEN_ERGEBNIS : MORVALEN_SATZ);
        std::string text;
        // The lines, each followed by a newline, must rebuild the program's standard output
        // exactly.
        for (std::size_t i = 0; i < p.anzahl_zeilen; ++i)
            text += std::string(p.zeilen[i]) + "\n";
        EXPECT_EQ(text, lauf.Aus);
        EXPECT_EQ(p.csv, csv.Aus);
        EXPECT_EQ(p.anzahl_messungen, werte.size());
        // The count of NICHT_IN_ORDNUNG judgements must equal the summary's nicht_in_ordnung.
        std::size_t aus = 0;
        for (std::size_t i = 0; i < p.anzahl_messungen; ++i)
            aus += p.messungen[i].urteil == MORVALEN_NICHT_IN_ORDNUNG ? 1 : 0;
        EXPECT_EQ(aus, p.nicht_in_ordnung);
    }
    morvalen_grenzen_freigeben(&p);
}

// The cases cover "-" as an open lower limit, no values, a limit that does not convert, the lower
// limit above the upper, and a value that is no number.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Grenzen,
    testing::Values(Grenzfall{"Beispiel",
                              {"C.2", "HRC", "58", "62", "HV", "652", "701", "744", "749"}},
                    Grenzfall{"UntenOffen", {"B.2", "HV", "-", "400", "HRC", "38,5", "41"}},
                    Grenzfall{"OhneMesswerte", {"A.1", "HRC", "20", "30", "HV"}},
                    Grenzfall{"GrenzeNichtUmwertbar", {"A.1", "HV", "70", "300", "HRC", "25"}},
                    Grenzfall{"UntenUeberOben", {"C.2", "HRC", "62", "58", "HV", "700"}},
                    Grenzfall{"MesswertKeineZahl", {"C.2", "HRC", "58", "62", "HV", "7x0"}}),
    [](const auto& fall) { return fall.param.Name; });

// The lower limit 58 HRC converts through row 45 to 648 HV; 749 breaks the upper limit, 652 breaks
// neither, and the spread is 749 - 652 = 97.
TEST(Grenzen, DieGrenzeTraegtIhreZeilen)
{
    const char* werte[] = {"652", "749"};
    morvalen_grenzpruefung p;
    ASSERT_EQ(morvalen_grenzen_pruefen("C.2", "HRC", "58", "62", "HV", werte, 2, ",", &p),
              MORVALEN_SATZ);
    EXPECT_EQ(p.unten.art, MORVALEN_GRENZE_UMGEWERTET);
    EXPECT_STREQ(p.unten.wert_text, "648");
    EXPECT_EQ(p.unten.zeilen.zeile[0], 45);
    EXPECT_STREQ(p.unten.ergebnis, "Umwertung ISO 18265 - 648 HV - C.2 - HRC");
    EXPECT_EQ(p.messungen[1].verletzt, MORVALEN_SEITE_OBEN);
    EXPECT_EQ(p.messungen[0].verletzt, MORVALEN_SEITE_KEINE);
    EXPECT_EQ(p.urteil, MORVALEN_NICHT_IN_ORDNUNG);
    EXPECT_EQ(p.anzahl, 2u);
    EXPECT_DOUBLE_EQ(p.spannweite, 97.0);
    morvalen_grenzen_freigeben(&p);
}

// The curve: the same SVG as --kurve writes.
TEST(Kurve, IstDieZeichnungVonKurve)
{
    // Each case writes the program's --kurve SVG to a temporary file, and the library's SVG must
    // match it byte for byte; the second case has no values.
    for (const std::vector<std::string>& fall :
         {std::vector<std::string>{"B.2", "HRC", "HV", "45"},
          std::vector<std::string>{"E.2", "HV50", "HRA"},
          std::vector<std::string>{"A.1", "HV", "HRC", "230", "250"}}) {
        const std::string datei = Temporaerdatei("kurve.svg");
        std::vector<std::string> argumente{"--dezimal", ",", "--kurve", datei};
        argumente.insert(argumente.end(), fall.begin(), fall.end());
        // Exit status 0 or 1 is accepted, since either still writes the curve.
        ASSERT_LE(Starte(argumente).Status, 1);
        const std::vector<const char*> werte = Zeiger(fall, 3);
        morvalen_kurve k;
        ASSERT_EQ(morvalen_kurve_berechnen(fall[0].c_str(), fall[1].c_str(), fall[2].c_str(),
                                           werte.data(), werte.size(), ",", &k),
                  MORVALEN_ERGEBNIS);
        EXPECT_EQ(k.svg, Inhalt(datei)) << fall[0];
        ASSERT_GT(k.anzahl_stuecke, 0u);
        EXPECT_GT(k.anzahl_punkte, 1u);
        morvalen_kurve_freigeben(&k);
    }
    morvalen_kurve k;
    // The same scale in and out with no values leaves nothing to compute and answers with a
    // sentence.
    EXPECT_EQ(morvalen_kurve_berechnen("B.2", "HRC", "HRC", nullptr, 0, ",", &k), MORVALEN_SATZ);
    EXPECT_STREQ(k.satz, "Nichts zu berechnen !");
    morvalen_kurve_freigeben(&k);
}

// The catalogue: every table cell by cell as --tabelle prints it.
TEST(Katalog, JedeTabelleWieTabelle)
{
    // The library holds as many tables as the test data; an index one past the end, an unknown
    // name and null all give null, and a lookup by name returns the same pointer as by index.
    ASSERT_EQ(morvalen_anzahl_werkstoffe(), morvalen::testdaten::Katalog().size());
    EXPECT_EQ(morvalen_werkstoff_nr(morvalen_anzahl_werkstoffe()), nullptr);
    EXPECT_EQ(morvalen_werkstoff_von("X.9"), nullptr);
    EXPECT_EQ(morvalen_werkstoff_von(nullptr), nullptr);
    for (std::size_t w = 0; w < morvalen_anzahl_werkstoffe(); ++w) {
        const morvalen_werkstoff* s = morvalen_werkstoff_nr(w);
        EXPECT_EQ(morvalen_werkstoff_von(s->tabelle), s);
        std::string text = "Tabellenzeile";
        for (std::size_t c = 0; c < s->anzahl_skalen; ++c)
            text += std::string(";") + s->skalen[c];
        text += ";Abgeleitet\n";
        // Rows are numbered from 1, and zellen holds the cells row by row, cell z * anzahl_skalen
        // + c.
        for (std::size_t z = 0; z < s->zeilen; ++z) {
            text += std::to_string(z + 1);
            std::string abgeleitet;
            for (std::size_t c = 0; c < s->anzahl_skalen; ++c) {
                text += ";" + Zelle(s->zellen[z * s->anzahl_skalen + c]);
                // Bit c of a row's mask marks column c as derived; with bits 0 and 2 set, the
                // first and third scale names are listed, separated by a space.
                if ((s->abgeleitet[z] >> c & 1u) != 0)
                    abgeleitet += (abgeleitet.empty() ? "" : " ") + std::string(s->skalen[c]);
            }
            text += ";" + abgeleitet + "\n";
        }
        EXPECT_EQ(text, Starte({"--dezimal", ",", "--tabelle", s->tabelle}).Aus) << s->tabelle;
    }
    // B.2 carries its table name from the 2013 edition and its material name.
    const morvalen_werkstoff* b2 = morvalen_werkstoff_von("B.2");
    EXPECT_STREQ(b2->tabelle_2013, "B.1");
    EXPECT_STREQ(b2->name, "Vergütungsstahl im vergüteten Zustand");
}

// The library's version text and the program's --version line must name the same version.
TEST(Version, IstDieDesProgramms)
{
    EXPECT_STREQ(morvalen_version(), MORVALEN_VERSION);
    EXPECT_EQ(Starte({"--version"}).Aus,
              "morvalen-umwerten (Morvalen) " + std::string(MORVALEN_VERSION) + "\n");
}

}  // namespace
