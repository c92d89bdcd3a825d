#include <gtest/gtest.h>

#include "fallname.h"
#include "suche.h"

#include "formate/zahltext.h"
#include "tabellen/berechnewert.h"
#include "tabellen/werkstoffkatalog.h"

namespace morvalen {
namespace {

struct Suchfall {
    const char* Name;
    const char* Tabelle;
    const char* Ein;
    const char* Aus;
    float X;
    Suchcode Code;
    float Wert;           // exact result for Wert
    const char* Gezeigt;  // the value as the result line shows it, or the sentence
};

std::string WieGezeigt(float r)
{
    return FormatiereFest(r, r < 100.0f ? 1 : 0, Komma);
}

class BerechneWertTest : public testing::TestWithParam<Suchfall> {};

TEST_P(BerechneWertTest, Beispiel)
{
    const Suchfall& f = GetParam();
    Arbeitstabelle t;
    LadeTabelle(t, 0);  // a larger table first: what it leaves behind must not matter
    const Suchergebnis r = SucheNachNamen(t, f.Tabelle, f.Ein, f.Aus, f.X, Komma);
    EXPECT_EQ(r.Code, f.Code);
    if (f.Code == Suchcode::Wert) {
        EXPECT_FLOAT_EQ(r.Wert, f.Wert);
        EXPECT_EQ(r.Meldung, "");
        if (r.Wert > 0) {
            EXPECT_EQ(WieGezeigt(r.Wert), f.Gezeigt);
        }
    } else {
        EXPECT_EQ(r.Wert, static_cast<float>(static_cast<int>(f.Code)));
        EXPECT_EQ(r.Meldung, f.Gezeigt);
    }
}

constexpr auto W = Suchcode::Wert;
constexpr auto Unten = Suchcode::UnterGrenze;
constexpr auto Oben = Suchcode::UeberGrenze;
constexpr auto Kein = Suchcode::KeinErgebnis;

INSTANTIATE_TEST_SUITE_P(
    Tabellen, BerechneWertTest,
    testing::Values(
        Suchfall{"UnterDerErstenZelle", "A.1", "HV", "HRC", 70, Unten, 0,
                 "Eingabe muss mindestens 80,0 HV betragen !"},
        Suchfall{"GleichDerErstenZelle", "A.1", "HV", "HB", 80, W, 76, "76,0"},
        Suchfall{"LaufBeginntSpaeter", "A.1", "HRC", "HV", 19, Unten, 0,
                 "Eingabe muss mindestens 20,3 HRC betragen !"},
        Suchfall{"UeberDerLetztenZelle", "A.1", "HV", "HRC", 950, Oben, 0,
                 "Eingabe darf maximal 940,0 HV betragen !"},
        Suchfall{"GleichDerLetztenZelle", "A.1", "HV", "HRC", 940, W, 68, "68,0"},
        Suchfall{"Tabellenwert", "A.1", "HV", "HRC", 500, W, 49.1f, "49,1"},
        Suchfall{"ZwischenZweiZeilen", "A.1", "HV", "HRC", 512, W, 50.02f, "50,0"},
        Suchfall{"LetzteZeile", "B.2", "HV", "HRC", 650, W, 57.5f, "57,5"},
        Suchfall{"AusgabelaufEndet", "A.1", "HV", "HB", 640, W, 608, "608"},
        // Row 81 has no HB: the line runs through rows 79 and 80, the last of the run.
        Suchfall{"AusgabelaufEndetZwischen", "A.1", "HV", "HB", 645, W, 613, "613"},
        Suchfall{"AusgabelaufEndetAufDerZeile", "A.1", "HV", "HB", 650, W, 618, "618"},
        Suchfall{"HinterDemAusgabelauf", "A.1", "HV", "HB", 655, Kein, 0,
                 "Kein Ergebnis für HB gefunden !"},
        Suchfall{"BeideLaeufeEndenInDerselbenZeile", "A.1", "HB", "MPa", 618, W, 2180, "2180"},
        Suchfall{"AusgabelaufBeginntNoch", "A.1", "HV", "HRC", 235, Kein, 0,
                 "Kein Ergebnis für HRC gefunden !"},
        Suchfall{"RueckwaertsVerlaengert", "A.1", "HV", "HRC", 237, W, 19.7f, "19,7"},
        // The empty cell after the run's end is no reading of 0: rows 41 and 42.
        Suchfall{"EingabelaufEndetVorDerLetztenZeile", "C.2", "HB", "HV", 595, W, 614.444458f,
                 "614"},
        Suchfall{"EingabelaufEndetHRB", "A.1", "HRB", "HV", 104.8f, W, 288.000031f, "288"},
        Suchfall{"EingabelaufEndeGenau", "C.2", "HB", "HV", 600, W, 620, "620"},
        Suchfall{"ErgebnisNichtPositiv", "B.3", "HV", "HR45N", 165, W, -0.79999965f, ""},
        Suchfall{"RundungDesErgebnistexts", "D.2", "HRC", "HV", 62, W, 757.500061f, "758"},
        Suchfall{"RundungspunktHRAzuHRC", "A.1", "HRA", "HRC", 61, W, 20.849995f, "20,8"},
        Suchfall{"RundungspunktHRBzuHV", "A.1", "HRB", "HV", 93.7f, W, 213.499985f, "213"},
        Suchfall{"RundungspunktHRAzuHB", "A.1", "HRA", "HB", 66.5f, W, 306.499969f, "306"},
        Suchfall{"KleineZelleIstEinWert", "B.3", "HR45N", "HV", 0.8f, W, 170, "170"},
        Suchfall{"UnterDerKleinenZelle", "B.3", "HR45N", "HV", 0.7f, Unten, 0,
                 "Eingabe muss mindestens 0,8 HR45N betragen !"},
        Suchfall{"MPaObergrenze", "A.1", "MPa", "HV", 2190, Oben, 0,
                 "Eingabe darf maximal 2180,0 MPa betragen !"},
        Suchfall{"B3MPaObergrenze", "B.3", "MPa", "HV", 827, Oben, 0,
                 "Eingabe darf maximal 826,0 MPa betragen !"},
        Suchfall{"C2HBUntergrenze", "C.2", "HB", "HV", 200, Unten, 0,
                 "Eingabe muss mindestens 205,0 HB betragen !"},
        Suchfall{"E2HRAObergrenze", "E.2", "HRA", "HV50", 93.3f, Oben, 0,
                 "Eingabe darf maximal 93,2 HRA betragen !"},
        Suchfall{"E2HRAUntergrenze", "E.2", "HRA", "HV50", 82.4f, Unten, 0,
                 "Eingabe muss mindestens 82,5 HRA betragen !"}),
    Fallname{});

// The rows the line ran through, their four cells, and whether one of them
// is derived: what a lab needs to show where a result comes from.
struct Paarfall {
    const char* Name;
    const char* Tabelle;
    const char* Ein;
    const char* Aus;
    float X;
    int Zeile;  // k; the pair is k, k + 1, or 0 for no line
    float Ein0, Ein1, Aus0, Aus1;
    bool Abgeleitet;
};

class ZeilenpaarTest : public testing::TestWithParam<Paarfall> {};

TEST_P(ZeilenpaarTest, NenntDieZeilenDerGeraden)
{
    const Paarfall& f = GetParam();
    Arbeitstabelle t;
    LadeTabelle(t, 0);
    const Zeilenpaar p = SucheNachNamen(t, f.Tabelle, f.Ein, f.Aus, f.X, Komma).Paar;
    EXPECT_EQ(p.Zeile, (std::array{f.Zeile, f.Zeile == 0 ? 0 : f.Zeile + 1}));
    EXPECT_EQ(p.Ein, (std::array{f.Ein0, f.Ein1}));
    EXPECT_EQ(p.Aus, (std::array{f.Aus0, f.Aus1}));
    EXPECT_EQ(p.Abgeleitet(), f.Abgeleitet);
}

INSTANTIATE_TEST_SUITE_P(
    Tabellen, ZeilenpaarTest,
    testing::Values(
        // 512 lies between rows 66 and 67; the line runs through 67 and 68.
        Paarfall{"ZwischenZweiZeilen", "A.1", "HV", "HRC", 512, 67, 520, 530, 50.5f, 51.1f, false},
        Paarfall{"AmEndeDesAusgabelaufs", "A.1", "HV", "HB", 645, 79, 640, 650, 608, 618, false},
        Paarfall{"AmEndeDesEingabelaufs", "C.2", "HB", "HV", 595, 41, 591, 600, 610, 620, false},
        Paarfall{"E2AbgeleiteteZelle", "E.2", "HV50", "HRA", 860, 5, 860, 880, 83.7f, 84.0f, true},
        // Row 31 is printed, row 32 is not.
        Paarfall{"E2GedruckteZeile", "E.2", "HV50", "HRA", 1380, 31, 1380, 1400, 89.9f, 90.1f,
                 true},
        Paarfall{"AbgeleiteteEingabezelle", "A.1", "HRB", "HV", 59.2f, 6, 59.2f, 62.3f, 105, 110,
                 true},
        Paarfall{"B2HR15TAbgeleitet", "B.2", "HV", "HR15T", 265, 7, 270, 280, 93.0f, 93.4f, true},
        Paarfall{"B2HRCGedruckt", "B.2", "HV", "HRC", 265, 7, 270, 280, 26.2f, 27.7f, false},
        Paarfall{"KeinErgebnisKeineZeilen", "A.1", "HV", "HRC", 235, 0, 0, 0, 0, 0, false},
        Paarfall{"UnterGrenzeKeineZeilen", "A.1", "HV", "HRC", 70, 0, 0, 0, 0, 0, false}),
    Fallname{});

TEST(BerechneWert, GrenzenMitPunkt)
{
    Arbeitstabelle t;
    LadeTabelle(t, 0);
    EXPECT_EQ(BerechneWert(t, 4, 0, 19, "HRC", "HV", Punkt).Meldung,
              "Eingabe muss mindestens 20.3 HRC betragen !");
}

// The rounding points only come out right with d and e stored as singles
// and the rest in double; an all-single computation gives 20,9, 214, 307.
TEST(BerechneWert, ZwischenwerteAlsSingleUndDouble)
{
    Arbeitstabelle t;
    LadeTabelle(t, 0);
    const float x = 61, x0 = t.T(33, 2), x1 = t.T(34, 2), y0 = t.T(33, 4), y1 = t.T(34, 4);
    const float d = (y1 - y0) / (x1 - x0);
    const float e = y0 - d * x0;
    const float allesSingle = d * x + e;
    EXPECT_EQ(WieGezeigt(allesSingle), "20,9");
    EXPECT_EQ(WieGezeigt(BerechneWert(t, 2, 4, x, "HRA", "HRC", Komma).Wert), "20,8");
}

TEST(BerechneWert, SpaltenAusserhalbDerTabelle)
{
    // B.3 has 12 columns, A.1 loaded over it 11: B.3's MPa column stays
    // behind in column 11, and must not be read.
    Arbeitstabelle t;
    LadeTabelle(t, *WerkstoffZuTabelle("B.3"));
    LadeTabelle(t, *WerkstoffZuTabelle("A.1"));
    for (auto [a, b] : {std::pair{-1, 0}, {0, 12}, {12, 0}, {0, -5}, {0, 11}, {11, 0}}) {
        SCOPED_TRACE(testing::Message() << a << " -> " << b);
        const Suchergebnis r = BerechneWert(t, a, b, 100, "HV", "HB", Komma);
        EXPECT_EQ(r.Code, Suchcode::KeinErgebnis);
        EXPECT_EQ(r.Wert, -30.0f);
        EXPECT_EQ(r.Meldung, "Kein Ergebnis für HB gefunden !");
    }
}

}  // namespace
}  // namespace morvalen
