// The converter of the command line and the batch against the fields it
// stands for: every reading typed in full into fresh fields (Textfelder,
// the change handling running as in the window), then Start. Both must
// give the same answer, refused reading, sentence and numbers alike.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tabellen/skalenwahl.h"
#include "tabellen/tabellenspeicher.h"
#include "umwertung/textfelder.h"
#include "umwertung/umwerter.h"

namespace morvalen {
namespace {

// Types the readings into fresh fields the way the window would, one field per reading in order.
// It stops at the first field whose text the change handling did not keep and reports that field's
// index without converting. Otherwise it converts on the fields through the table loaded for the
// chosen material. For example, with {"45", "x"} the "x" in Nr. 2 is not kept, so the result
// carries AbgelehntesFeld 1 and no conversion.
Einzelergebnis MitFeldern(const Skalenwahl& wahl, const std::vector<std::string>& werte,
                          const Dezimalzeichen& dezimal)
{
    // A new entry state for each call, so no good text, caret or last value leaks from one case
    // into the next.
    Eingabezustand zustand;
    Textfelder felder(zustand, dezimal);
    Einzelergebnis ergebnis;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const int feld = static_cast<int>(i);
        felder.SetzeText(feld, werte[i]);
        // A text that differs after setting means the handling refused it and put something else
        // back. Later readings are then never typed, matching a converter that stops at the same
        // field.
        if (felder.Inhalt(feld) != werte[i]) {
            ergebnis.AbgelehntesFeld = feld;
            return ergebnis;
        }
    }
    // The request takes the selection's columns and units unchanged, so both paths convert between
    // exactly the same columns.
    const Umwertungsanfrage anfrage{GeladeneTabelle(wahl.Werkstoff),
                                    wahl.SpalteEin,
                                    wahl.SpalteAus,
                                    wahl.EinheitEin,
                                    wahl.EinheitAus,
                                    dezimal};
    ergebnis.Ergebnis = Umwertung(anfrage, felder);
    return ergebnis;
}

// Checks every part of a result, the refused field and the result-field text included. The case
// label is streamed into each failure, so a mismatch names the scales and readings that caused it.
void ErwarteGleich(const Einzelergebnis& ist, const Einzelergebnis& soll, const std::string& fall)
{
    EXPECT_EQ(ist.AbgelehntesFeld, soll.AbgelehntesFeld) << fall;
    EXPECT_EQ(ist.Ergebnisfeld(), soll.Ergebnisfeld()) << fall;
    const Umwertungsergebnis& a = ist.Ergebnis;
    const Umwertungsergebnis& b = soll.Ergebnis;
    EXPECT_EQ(a.Art, b.Art) << fall;
    EXPECT_EQ(a.Fehler, b.Fehler) << fall;
    EXPECT_EQ(a.Mittelwert, b.Mittelwert) << fall;
    EXPECT_EQ(a.Wert, b.Wert) << fall;
    EXPECT_EQ(a.WertText, b.WertText) << fall;
    EXPECT_EQ(a.Naeherungswert, b.Naeherungswert) << fall;
    EXPECT_EQ(a.Paar.Zeile, b.Paar.Zeile) << fall;
    EXPECT_EQ(a.Paar.Ein, b.Paar.Ein) << fall;
    EXPECT_EQ(a.Paar.Aus, b.Paar.Aus) << fall;
}

TEST(Umwerter, WieDieFelder)
{
    // Kept, undone and emptied readings, zeros, signs, exponents, limits,
    // the same scale twice, a sum beyond the single range.
    const std::vector<std::vector<std::string>> reihen = {
        {"45"},     {"45,3", "46"},  {"44", "46", "-5"}, {"10", "28"},     {"0"},     {""},
        {"", "45"}, {"0", "0", "0"}, {"00", "45"},       {"45", "x"},      {"4,5,"},  {"1.5"},
        {"4E1"},    {"-45"},         {" 45 "},           {"3E38", "3E38"}, {"4E38"},  {"70"},
        {"2000"},   {"512,25"},      {",", "45"},        {"45", "", "46"}, {"1E-45"}, {"+45"},
        {"45 x"},
    };
    // One converter serves every case, so anything it carried from one call to the next would show
    // up as a mismatch.
    const Dezimalzeichen dezimal = Komma;
    Umwerter umwerter(dezimal);
    // Five selections: two tables each way, an HV variant to HRA, the same scale on both sides,
    // and HRB to a strength unit.
    for (const auto& [tabelle, ein, aus] : {std::tuple{"B.2", "HRC", "HV"},
                                            {"A.1", "HV", "HRC"},
                                            {"E.2", "HV50", "HRA"},
                                            {"A.1", "HV", "HV"},
                                            {"A.1", "HRB", "MPa"}}) {
        // Without a valid selection every later comparison would be meaningless, so the test stops
        // here.
        const Wahl wahl = WaehleSkalen(tabelle, ein, aus);
        ASSERT_EQ(wahl.Fehler, Wahlfehler::Keiner);
        for (const auto& reihe : reihen) {
            // The views point into the strings of reihe, which outlive this iteration's call.
            const std::vector<std::string_view> ansichten(reihe.begin(), reihe.end());
            // A label such as `B.2 HRC HV: "45,3" "46"`.
            std::string fall = std::string(tabelle) + " " + ein + " " + aus + ":";
            for (const std::string& w : reihe)
                fall += " \"" + w + "\"";
            ErwarteGleich(umwerter.Umwerte(wahl.Skalen, ansichten),
                          MitFeldern(wahl.Skalen, reihe, dezimal), fall);
        }
    }
}

TEST(Umwerter, WieDieFelderBeiZufaelligenTexten)
{
    // A fixed seed makes every run draw the same texts, so a failure repeats.
    std::mt19937 zufall(18265);
    const std::string zeichen = "0123456789,.Ee+- ";
    const Wahl wahl = WaehleSkalen("A.1", "HV", "HRC");
    for (const Dezimalzeichen dezimal : {Komma, Punkt}) {
        Umwerter umwerter(dezimal);
        for (int lauf = 0; lauf < 20000; ++lauf) {
            // One to three readings per run.
            std::vector<std::string> reihe(1 + zufall() % 3);
            for (std::string& w : reihe) {
                // Mostly numbers of the table's range, some noise.
                if (zufall() % 4 != 0) {
                    // Wholes from 80 to 979, half of them with the active separator and one digit
                    // appended, as "512,7" with Komma or "512.7" with Punkt.
                    w = std::to_string(80 + zufall() % 900);
                    if (zufall() % 2 != 0)
                        w += std::string(dezimal.Text()) + std::to_string(zufall() % 10);
                } else {
                    // Noise of zero to five characters from the set, so an empty reading can occur
                    // too.
                    for (auto k = zufall() % 6; k > 0; --k)
                        w += zeichen[zufall() % zeichen.size()];
                }
            }
            const std::vector<std::string_view> ansichten(reihe.begin(), reihe.end());
            ErwarteGleich(umwerter.Umwerte(wahl.Skalen, ansichten),
                          MitFeldern(wahl.Skalen, reihe, dezimal), testing::PrintToString(reihe));
            // HasFailure sees every failure so far, so the loop ends after the first mismatching
            // run instead of printing thousands.
            if (testing::Test::HasFailure())
                return;
        }
    }
}

}  // namespace
}  // namespace morvalen
