// The German line that names the rows behind a result.
#include <gtest/gtest.h>

#include "fallname.h"
#include "suche.h"

#include "herkunft.h"
#include "werkstoffkatalog.h"

namespace morvalen {
namespace {

struct Herkunftsfall {
    const char* Name;
    const char* Tabelle;
    const char* Ein;
    const char* Aus;
    float X;
    const char* Zeile;
};

class HerkunftTest : public testing::TestWithParam<Herkunftsfall> {};

TEST_P(HerkunftTest, Zeile)
{
    const Herkunftsfall& f = GetParam();
    Arbeitstabelle t;
    const Suchergebnis r = SucheNachNamen(t, f.Tabelle, f.Ein, f.Aus, f.X, Komma);
    EXPECT_EQ(Herkunftszeile(r.Paar, t.TabellenName, f.Ein, f.Aus, Komma), f.Zeile);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HerkunftTest,
    testing::Values(
        // 45 HRC lies between rows 24 and 25; the line runs through 25 and 26.
        Herkunftsfall{
            "Gedruckt", "B.2", "HRC", "HV", 45,
            "Herkunft: Tabelle B.2, Zeile 25 "
            "(45,7 HRC = 450 HV) und Zeile 26 (46,4 HRC = 460 HV); keine Zelle abgeleitet."},
        Herkunftsfall{"BeideAusgabezellenAbgeleitet", "E.2", "HV50", "HRA", 870,
                      "Herkunft: Tabelle E.2, Zeile 6 (880 HV50 = 84 HRA) und Zeile 7 "
                      "(900 HV50 = 84,2 HRA); abgeleitet: 84 HRA und 84,2 HRA."},
        Herkunftsfall{"EineEingabezelleAbgeleitet", "A.1", "HRB", "HV", 60,
                      "Herkunft: Tabelle A.1, Zeile 7 (62,3 HRB = 110 HV) und Zeile 8 "
                      "(64,5 HRB = 115 HV); abgeleitet: 64,5 HRB."},
        Herkunftsfall{"KeinErgebnisKeineZeile", "A.1", "HV", "HRC", 235, ""}),
    Fallname{});

}  // namespace
}  // namespace morvalen
