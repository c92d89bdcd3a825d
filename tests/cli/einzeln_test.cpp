// The single form, --alle, --tabelle and bad usage, through the real binary.

#include <gtest/gtest.h>

#include "katalog.h"
#include "lauf.h"
#include "morvalen/version.h"
#include "umwertfaelle.h"

namespace {

// Each case in Umwertfaelle is run against the binary as a separate test.
class Einzelform : public testing::TestWithParam<Umwertfall> {};

// "--dezimal ," is put in front so that every case reads and prints with a comma, whatever the
// environment's locale. Stdout must be exactly the result field plus one line end, and the exit
// status and stderr must match the case.
TEST_P(Einzelform, ZeigtWasDasErgebnisfeldNachStartZeigt)
{
    const Umwertfall& fall = GetParam();
    std::vector<std::string> argumente{"--dezimal", ","};
    argumente.insert(argumente.end(), fall.Argumente.begin(), fall.Argumente.end());
    const Lauf lauf = Starte(argumente);
    EXPECT_EQ(lauf.Aus, fall.Ergebnisfeld + "\n");
    EXPECT_EQ(lauf.Status, fall.Status);
    EXPECT_EQ(lauf.Fehler, fall.Fehlermeldung);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Einzelform, testing::ValuesIn(Umwertfaelle()),
                         [](const auto& fall) { return fall.param.Name; });

// A usage error: the arguments given and the message expected after the program name prefix.
struct Aufruffall {
    std::string Name;
    std::vector<std::string> Argumente;
    std::string Meldung;  // the first line on stderr
};

void PrintTo(const Aufruffall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class FalscherAufruf : public testing::TestWithParam<Aufruffall> {};

// Every usage error must exit with 2, write nothing to stdout, give its reason on the first stderr
// line and then show a usage block.
TEST_P(FalscherAufruf, MeldetDenGrundUndEndetMitZwei)
{
    const Aufruffall& fall = GetParam();
    const Lauf lauf = Starte(fall.Argumente);
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Aus, "");
    // find returns npos when stderr has no line end, and substr then takes the whole text.
    EXPECT_EQ(lauf.Fehler.substr(0, lauf.Fehler.find('\n')), "morvalen-umwerten: " + fall.Meldung);
    EXPECT_NE(lauf.Fehler.find("\nAufruf: morvalen-umwerten"), std::string::npos);
}

// 4E38 lies above the largest finite single-precision value (about 3.4E38), so it is refused as a
// reading. "--dezimal=5" checks the attached form of the option, and ",," checks a separator
// longer than one character.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FalscherAufruf,
    testing::Values(
        Aufruffall{
            "OhneArgumente", {}, "Zu wenige Angaben: TABELLE, EIN, AUS und mindestens ein WERT."},
        Aufruffall{"OhneWert",
                   {"B.2", "HRC", "HV"},
                   "Zu wenige Angaben: TABELLE, EIN, AUS und mindestens ein WERT."},
        Aufruffall{"VierWerte",
                   {"B.2", "HRC", "HV", "1", "2", "3", "4"},
                   "Zu viele Angaben: höchstens drei Werte."},
        Aufruffall{"UnbekannteTabelle",
                   {"B.1", "HRC", "HV", "45"},
                   "Unbekannte Tabelle „B.1“ (bekannt sind " +
                       morvalen::testdaten::BekannteTabellen() + ")."},
        Aufruffall{"SkalaNichtInTabelle",
                   {"D.2", "HB", "HV", "45"},
                   "Die Skala „HB“ gibt es in Tabelle D.2 nicht (bekannt sind HV, HRA, HRC, "
                   "HR15N, HR30N und HR45N)."},
        Aufruffall{"AusgabeskalaNichtInTabelle",
                   {"E.2", "HV50", "HV", "45"},
                   "Die Skala „HV“ gibt es in Tabelle E.2 nicht (bekannt sind HV50 und HRA)."},
        Aufruffall{"PunktBeiKomma",
                   {"--dezimal", ",", "B.2", "HRC", "HV", "45.5"},
                   "„45.5“ ist kein gültiger Messwert (Dezimalzeichen „,“)."},
        Aufruffall{"ZweiterWertFalsch",
                   {"B.2", "HRC", "HV", "45", "4x"},
                   "„4x“ ist kein gültiger Messwert (Dezimalzeichen „.“)."},
        Aufruffall{"NurMinus",
                   {"B.2", "HRC", "HV", "-"},
                   "„-“ ist kein gültiger Messwert (Dezimalzeichen „.“)."},
        Aufruffall{"UeberEinfacheGenauigkeit",
                   {"B.2", "HRC", "HV", "4E38"},
                   "„4E38“ ist kein gültiger Messwert (Dezimalzeichen „.“)."},
        Aufruffall{
            "UnbekannteOption", {"--alles", "B.2", "HRC", "45"}, "Unbekannte Option „--alles“."},
        Aufruffall{"DezimalOhneZeichen",
                   {"B.2", "HRC", "HV", "45", "--dezimal"},
                   "--dezimal braucht ein ZEICHEN."},
        Aufruffall{"DezimalZweiZeichen",
                   {"--dezimal", ",,", "B.2", "HRC", "HV", "45"},
                   "„,,“ taugt nicht als Dezimalzeichen: genau ein Zeichen, keine Ziffer, "
                   "kein Vorzeichen, kein Leerzeichen und kein E."},
        Aufruffall{"DezimalZiffer",
                   {"--dezimal=5", "B.2", "HRC", "HV", "45"},
                   "„5“ taugt nicht als Dezimalzeichen: genau ein Zeichen, keine Ziffer, "
                   "kein Vorzeichen, kein Leerzeichen und kein E."},
        Aufruffall{"ZweiModi",
                   {"--alle", "--tabelle", "B.2"},
                   "Nur eine der Optionen --alle, --csv, --tabelle und --kurve ist erlaubt."},
        Aufruffall{"TabelleOhneName", {"--tabelle"}, "--tabelle braucht genau eine TABELLE."},
        Aufruffall{"HerkunftMitCsv",
                   {"--csv", "--herkunft"},
                   "--herkunft gilt nur für die einzelne Umwertung, --alle und --kurve; --csv "
                   "nennt die Zeilen immer."},
        Aufruffall{"TabelleUnbekannt",
                   {"--tabelle", "X.9"},
                   "Unbekannte Tabelle „X.9“ (bekannt sind " +
                       morvalen::testdaten::BekannteTabellen() + ")."},
        Aufruffall{"AlleOhneWert",
                   {"--alle", "B.2", "HRC"},
                   "--alle braucht TABELLE, EIN und mindestens einen WERT."},
        Aufruffall{
            "CsvZweiDateien", {"--csv", "a.csv", "b.csv"}, "--csv liest höchstens eine DATEI."}),
    [](const auto& fall) { return fall.param.Name; });

// "--dezimal=," at the very end still applies to the "45,5" before it, giving 447 HV.
TEST(Einzelform, OptionenDuerfenAuchHinterDenAngabenStehen)
{
    const Lauf lauf = Starte({"B.2", "HRC", "HV", "45,5", "--dezimal=,"});
    EXPECT_EQ(lauf.Aus, "Umwertung ISO 18265 - 447 HV - B.2 - HRC\n");
    // After "--" even an option's name is a reading (and refused).
    EXPECT_EQ(Starte({"B.2", "HRC", "HV", "--", "--hilfe"}).Status, 2);
}

// A locale case. Every one converts B.2 HRC to HV for 45,5, which reads only if the separator is a
// comma.
struct Umgebungsfall {
    std::string Name;
    std::vector<std::string> Umgebung;
    std::string Ergebnisfeld;  // for B.2 HRC HV 45,5
    int Status;
};

void PrintTo(const Umgebungsfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class Locale : public testing::TestWithParam<Umgebungsfall> {};

// The environment replaces the test's own, and no --dezimal is given, so the separator comes from
// the locale alone.
TEST_P(Locale, GibtDasDezimalzeichen)
{
    const Umgebungsfall& fall = GetParam();
    Laufart art;
    art.Umgebung = fall.Umgebung;
    const Lauf lauf = Starte({"B.2", "HRC", "HV", "45,5"}, art);
    EXPECT_EQ(lauf.Status, fall.Status) << lauf.Fehler;
    EXPECT_EQ(lauf.Aus, fall.Ergebnisfeld);
}

// With LC_NUMERIC=C winning over a German LANG, or with no locale at all, the separator is "." and
// "45,5" fails with status 2 and empty stdout.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Locale,
    testing::Values(Umgebungsfall{"LcAllDeutsch",
                                  {"LC_ALL=de_DE.UTF-8", "LANG=C"},
                                  "Umwertung ISO 18265 - 447 HV - B.2 - HRC\n",
                                  0},
                    Umgebungsfall{"LcNumericVorLang", {"LC_NUMERIC=C", "LANG=de_DE.UTF-8"}, "", 2},
                    Umgebungsfall{"LeeresLcAllZaehltNicht",
                                  {"LC_ALL=", "LANG=de_AT.UTF-8"},
                                  "Umwertung ISO 18265 - 447 HV - B.2 - HRC\n",
                                  0},
                    Umgebungsfall{"OhneLocalePunkt", {}, "", 2}),
    [](const auto& fall) { return fall.param.Name; });

// The input scale HRC is left out, and every other scale of B.4 appears as "scale;result" in the
// order shown.
TEST(Alle, ZeigtJedeAndereSkalaDerTabelle)
{
    const Lauf lauf = Starte({"--dezimal", ",", "--alle", "B.4", "HRC", "54"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Aus, "HV;Umwertung ISO 18265 - 580 HV - B.4 - HRC\n"
                        "HB;Umwertung ISO 18265 - 572 HB - B.4 - HRC\n"
                        "HRA;Umwertung ISO 18265 - 78,1 HRA - B.4 - HRC\n"
                        "HR15N;Umwertung ISO 18265 - 87,2 HR15N - B.4 - HRC\n"
                        "HR30N;Umwertung ISO 18265 - 71,4 HR30N - B.4 - HRC\n"
                        "HR45N;Umwertung ISO 18265 - 59,5 HR45N - B.4 - HRC\n");
}

// When no scale gives a result, the sentence is still written for each scale, and the exit status
// is 1.
TEST(Alle, OhneEinzigesErgebnisEndetMitEins)
{
    const Lauf lauf = Starte({"--alle", "E.2", "HV50", "100"});
    EXPECT_EQ(lauf.Aus, "HRA;Eingabe muss mindestens 780.0 HV50 betragen !\n");
    EXPECT_EQ(lauf.Status, 1);
}

// The substring runs up to the end of the second line, covering the header and row 1. HRC and
// HR45N are empty in row 1 and stay empty between the separators. 19 line ends means the header
// plus 18 rows.
TEST(Tabelle, ZeigtDieZellenWieGedrucktUndLeereLeer)
{
    const Lauf lauf = Starte({"--tabelle", "B.3", "--dezimal", ","});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Aus.substr(0, lauf.Aus.find('\n', lauf.Aus.find('\n') + 1) + 1),
              "Tabellenzeile;HV;HB;HRA;HRB;HRC;HR15N;HR30N;HR45N;HR15T;HR30T;HR45T;MPa;"
              "Abgeleitet\n"
              "1;150;152;48,4;81;;56,6;21,5;;85,1;68,4;51,6;503;\n");
    EXPECT_EQ(std::count(lauf.Aus.begin(), lauf.Aus.end(), '\n'), 1 + 18);
}

// --herkunft: after each result line the rows behind it; after a sentence
// nothing, since no line was drawn.
TEST(Herkunft, NachJederErgebniszeile)
{
    // 45 HRC lies below row 25's 45.7 HRC, so the line through rows 25 and 26 is extended below
    // row 25, which gives 440 HV.
    const Lauf einzeln = Starte({"--herkunft", "--dezimal", ",", "B.2", "HRC", "HV", "45"});
    EXPECT_EQ(einzeln.Status, 0);
    EXPECT_EQ(einzeln.Aus, "Umwertung ISO 18265 - 440 HV - B.2 - HRC\n"
                           "Herkunft: Tabelle B.2, Zeile 25 (45,7 HRC = 450 HV) und Zeile 26 "
                           "(46,4 HRC = 460 HV); die Gerade ist verlängert: 45 HRC liegt vor "
                           "Zeile 25; keine Zelle abgeleitet.\n");

    // A refusal sentence draws no line, so no origin line follows it.
    const Lauf satz = Starte({"--herkunft", "A.1", "HV", "HRC", "70"});
    EXPECT_EQ(satz.Aus, "Eingabe muss mindestens 80.0 HV betragen !\n");
    EXPECT_EQ(satz.Status, 1);

    // --herkunft may come last. The origin line here also names the derived cells and the curve
    // behind them.
    const Lauf alle = Starte({"--dezimal", ",", "--alle", "E.2", "HV50", "1500", "--herkunft"});
    EXPECT_EQ(alle.Aus, "HRA;Näherungswert - 91,0 HRA - E.2 - HV50\n"
                        "Herkunft: Tabelle E.2, Zeile 37 (1500 HV50 = 91 HRA) und Zeile 38 "
                        "(1520 HV50 = 91,2 HRA); abgeleitet: 91 HRA und 91,2 HRA (Kurve y = a + "
                        "b/√x + c/x durch die gedruckten Werte der Spalte).\n");
}

TEST(Hilfe, UndVersionGehenAufDieStandardausgabe)
{
    // The extra argument B.9 is ignored: help still exits with 0 on stdout and leaves stderr
    // empty.
    for (const char* option : {"--hilfe", "--help"}) {
        const Lauf lauf = Starte({option, "B.9"});
        EXPECT_EQ(lauf.Status, 0);
        EXPECT_TRUE(lauf.Aus.starts_with("Aufruf: morvalen-umwerten")) << option;
        EXPECT_EQ(lauf.Fehler, "");
    }
    // The help says where the command line takes more than the window: a
    // reading of six characters converts here, the window's fields take five.
    const Lauf hilfe = Starte({"--hilfe"});
    EXPECT_EQ(hilfe.Aus.find("genau wie das"), std::string::npos);
    EXPECT_NE(hilfe.Aus.find("höchstens 5 Zeichen fassen, darf ein Messwert hier länger sein"),
              std::string::npos)
        << hilfe.Aus;
    // "512,25" has six characters and must still convert here.
    const Lauf lang = Starte({"--dezimal", ",", "A.1", "HV", "HRC", "512,25"});
    EXPECT_EQ(lang.Status, 0);
    EXPECT_TRUE(lang.Aus.starts_with("Umwertung ISO 18265 - ")) << lang.Aus;
    const Lauf version = Starte({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Aus, "morvalen-umwerten (Morvalen) " MORVALEN_VERSION "\n");
}

// Every write to /dev/full fails with a full device, so the run must report that it cannot write
// and end with status 3.
TEST(Ausgabe, EinSchreibfehlerEndetMitDrei)
{
    Laufart art;
    art.AusgabeNach = "/dev/full";
    const Lauf lauf = Starte({"B.2", "HRC", "HV", "45"}, art);
    EXPECT_EQ(lauf.Status, 3);
    EXPECT_EQ(lauf.Fehler, "morvalen-umwerten: Die Ausgabe lässt sich nicht schreiben.\n");
}

}  // namespace
