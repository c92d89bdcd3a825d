// Readings given as numbers: read as the text a tester would type, and the
// shown value given back as the decimal it shows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formate/zahltext.h"
#include "umwertung/reihenumwertung.h"
#include "umwertung/umwerter.h"

namespace morvalen {
namespace {

TEST(Zahlwerttext, KuerzesterTextMitDemTrenner)
{
    struct Fall {
        double Wert;
        Dezimalzeichen Dezimal;
        std::string Text;
    };
    // clang-format off
    const Fall faelle[] = {
        {45.3, Komma, "45,3"}, {45.3, Punkt, "45.3"}, {45.0, Komma, "45"}, {-0.5, Komma, "-0,5"},
        {1e39, Punkt, "1e+39"}, {1e-50, Komma, "1e-50"}, {NAN, Punkt, "nan"}, {-INFINITY, Punkt, "-inf"},
        {0.1 + 0.2, Punkt, "0.30000000000000004"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        EXPECT_EQ(Zahlwerttext(f.Wert, f.Dezimal), f.Text) << f.Text;
        // What a field reads of the text is the single nearest the double.
        const Zahl zahl = LiesZahl(f.Text, f.Dezimal);
        if (zahl && std::isfinite(f.Wert)) {
            EXPECT_EQ(zahl.Wert, static_cast<float>(f.Wert)) << f.Text;
        }
    }
}

TEST(AngezeigterWert, DieDezimalzahlDesTextes)
{
    EXPECT_EQ(AngezeigterWert("45,7", Komma), 45.7);
    EXPECT_EQ(AngezeigterWert("440", Komma), 440.0);
    EXPECT_EQ(AngezeigterWert("-0.5", Punkt), -0.5);
    EXPECT_TRUE(std::isnan(AngezeigterWert("", Punkt)));
    EXPECT_TRUE(std::isnan(AngezeigterWert("45.7", Komma)));
    EXPECT_TRUE(std::isnan(AngezeigterWert("4,5,7", Komma)));
}

TEST(UmwerteReihe, JederWertWieDieEinzelneUmwertung)
{
    const Skalenwahl wahl = WaehleSkalen("B.2", "HRC", "HV").Skalen;
    const double werte[] = {45.0, 19.0, 80.0, 0.0, NAN, 1e39};
    double wert[6];
    std::uint8_t naeherung[6];
    std::uint8_t art[6];
    std::int32_t zeilen[12];
    UmwerteReihe(wahl, werte, Komma, {wert, naeherung, art, zeilen});
    Umwerter umwerter(Komma);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string text = Zahlwerttext(werte[i], Komma);
        const std::string_view eingabe[] = {text};
        const Umwertungsergebnis& e = umwerter.Umwerte(wahl, eingabe).Ergebnis;
        const bool zeile = e.Art == Umwertungsart::Ergebniszeile;
        EXPECT_EQ(art[i], zeile ? 0 : 1) << text;
        EXPECT_EQ(naeherung[i] != 0, e.Naeherungswert) << text;
        EXPECT_EQ(zeilen[2 * i], e.Paar.Zeile[0]) << text;
        if (zeile) {
            EXPECT_EQ(wert[i], AngezeigterWert(e.WertText, Komma)) << text;
        } else {
            EXPECT_TRUE(std::isnan(wert[i])) << text;
        }
    }
    EXPECT_EQ(wert[0], 440.0);
    EXPECT_EQ(art[4], 2);
    EXPECT_EQ(art[5], 2);
    // Empty spans are left alone: only the values wanted.
    double nurWert[2];
    UmwerteReihe(wahl, std::span(werte, 2), Punkt, {nurWert, {}, {}, {}});
    EXPECT_EQ(nurWert[0], 440.0);
}

}  // namespace
}  // namespace morvalen
