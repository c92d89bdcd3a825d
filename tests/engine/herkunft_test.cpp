// The German line that names the rows behind a result.
#include <gtest/gtest.h>

#include "fallname.h"
#include "suche.h"

#include "tabellen/werkstoffkatalog.h"
#include "texte/herkunft.h"

namespace morvalen {
namespace {

// Checks the German sentence that names the table rows behind a conversion result. Each case gives
// a table, an input scale, an output scale, an input value and the expected sentence. The test
// looks the value up by name in a fresh working table, then builds the sentence from the row pair
// the lookup chose. Cases cover values on a row, before a row, at the end of a column, with
// derived cells, and with no result.
struct Herkunftsfall {
    const char* Name;
    const char* Tabelle;
    const char* Ein;
    const char* Aus;
    // Input value in the Ein scale. It is a float, so the on-row case writes 45.7f.
    float X;
    // Whole expected sentence, with the comma as decimal sign. It is empty where the lookup gives
    // no row pair.
    const char* Zeile;
};

class HerkunftTest : public testing::TestWithParam<Herkunftsfall> {};

TEST_P(HerkunftTest, Zeile)
{
    const Herkunftsfall& f = GetParam();
    // Starts empty and goes to SucheNachNamen. Its TabellenName is read only after that call, so
    // the lookup must come first.
    Arbeitstabelle t;
    const Suchergebnis r = SucheNachNamen(t, f.Tabelle, f.Ein, f.Aus, f.X, Komma);
    // The sentence is built from the chosen pair r.Paar. It still runs when the lookup found
    // nothing, where an empty line is expected.
    EXPECT_EQ(Herkunftszeile(r.Paar, t.TabellenName, f.Ein, f.Aus, Komma), f.Zeile);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HerkunftTest,
    testing::Values(
        // 45 HRC lies between rows 24 and 25; the line runs through 25 and 26.
        Herkunftsfall{
            "Gedruckt", "B.2", "HRC", "HV", 45,
            "Herkunft: Tabelle B.2, Zeile 25 "
            "(45,7 HRC = 450 HV) und Zeile 26 (46,4 HRC = 460 HV); die Gerade ist verlängert: "
            "45 HRC liegt vor Zeile 25; keine Zelle abgeleitet."},
        Herkunftsfall{"AufEinerZeile", "B.2", "HRC", "HV", 45.7f,
                      "Herkunft: Tabelle B.2, Zeile 25 (45,7 HRC = 450 HV) und Zeile 26 "
                      "(46,4 HRC = 460 HV); keine Zelle abgeleitet."},
        // 115 HRF lies between rows 34 and 35; HRF ends with row 35.
        Herkunftsfall{"AmEndeDerSpalte", "A.1", "HRF", "HV", 115,
                      "Herkunft: Tabelle A.1, Zeile 34 (114,7 HRF = 245 HV) und Zeile 35 "
                      "(115,1 HRF = 250 HV); die Spalte HRF endet mit Zeile 35, die Gerade "
                      "läuft durch ihre letzten zwei Zeilen; abgeleitet: 114,7 HRF (Mittelwert "
                      "der gedruckten Zellen darüber und darunter)."},
        Herkunftsfall{"AmEndeDerAusgabespalte", "A.1", "HV", "HRF", 247,
                      "Herkunft: Tabelle A.1, Zeile 34 (245 HV = 114,7 HRF) und Zeile 35 "
                      "(250 HV = 115,1 HRF); die Spalte HRF endet mit Zeile 35, die Gerade "
                      "läuft durch ihre letzten zwei Zeilen; abgeleitet: 114,7 HRF (Mittelwert "
                      "der gedruckten Zellen darüber und darunter)."},
        Herkunftsfall{"BeideAusgabezellenAbgeleitet", "E.2", "HV50", "HRA", 870,
                      "Herkunft: Tabelle E.2, Zeile 6 (880 HV50 = 84 HRA) und Zeile 7 "
                      "(900 HV50 = 84,2 HRA); die Gerade ist verlängert: 870 HV50 liegt vor "
                      "Zeile 6; abgeleitet: 84 HRA und 84,2 HRA (Kurve y = a + b/√x + c/x durch "
                      "die gedruckten Werte der Spalte)."},
        Herkunftsfall{"EineEingabezelleAbgeleitet", "A.1", "HRB", "HV", 60,
                      "Herkunft: Tabelle A.1, Zeile 7 (62,3 HRB = 110 HV) und Zeile 8 "
                      "(64,5 HRB = 115 HV); die Gerade ist verlängert: 60 HRB liegt vor Zeile 7; "
                      "abgeleitet: 64,5 HRB (Mittelwert der gedruckten Zellen darüber und "
                      "darunter)."},
        Herkunftsfall{"KeinErgebnisKeineZeile", "A.1", "HV", "HRC", 235, ""}),
    Fallname{});

}  // namespace
}  // namespace morvalen
