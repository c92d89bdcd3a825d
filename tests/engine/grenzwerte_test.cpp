// A drawing's limits converted and a series of readings judged against them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fallname.h"

#include "grenzen/grenzwerte.h"
#include "katalog.h"

namespace morvalen {
namespace {

// Owns the reading texts and hands out views of them. Werte holds one view per string in Texte, in
// the same order, so PruefeGrenzen gets string_views whose characters live as long as this Reihe
// does.
struct Reihe {
    // Declared before Werte, so it is initialised first and the constructor body can take views of
    // its strings.
    std::vector<std::string> Texte;
    std::vector<std::string_view> Werte;
    // The vector is moved in before any view is taken, and Texte is not resized afterwards, so the
    // buffers the views point into do not move.
    explicit Reihe(std::vector<std::string> texte) : Texte(std::move(texte))
    {
        // Iterates by const reference so each view points at the stored string and not at a loop
        // copy that would die at the end of the iteration.
        for (const std::string& t : Texte)
            Werte.push_back(t);
    }
};

// Shortcut for every case without a measurement uncertainty. It passes the six fields in the order
// table, limit scale, lower, upper, measured scale, readings, and always uses Komma, so "62.5" is
// no number while "58,5" is.
Grenzpruefung Pruefe(const char* tabelle, const char* skala, const char* unten, const char* oben,
                     const char* messskala, const Reihe& reihe)
{
    // The braced list leaves the seventh field empty; the U tests below give it as "5" and call
    // PruefeGrenzen directly.
    return PruefeGrenzen({tabelle, skala, unten, oben, messskala, reihe.Werte}, Komma);
}

// Each reading's judgment in one text: "+" in order, "u" below the lower
// limit, "o" above the upper, "?" not to be judged; "~" behind one that
// rests on an approximate limit.
std::string Urteile(const Grenzpruefung& p)
{
    // Built one symbol per reading; no readings give "", as the cases with an empty series expect.
    std::string kurz;
    for (const Messurteil& m : p.Messungen) {
        // The space goes before every entry but the first, so four readings give "+ + o o" with no
        // trailing blank.
        if (!kurz.empty())
            kurz += ' ';
        // Any result other than InOrdnung and NichtBeurteilbar counts as a violation, and Verletzt
        // is then dereferenced, so such a result must carry the violated side.
        if (m.Ergebnis == Urteil::InOrdnung)
            kurz += '+';
        else if (m.Ergebnis == Urteil::NichtBeurteilbar)
            kurz += '?';
        else
            kurz += *m.Verletzt == Grenzseite::Unten ? 'u' : 'o';
        // Checked apart from the judgment, so a pass and a failure both get the mark: "+~ o~".
        if (m.Naeherungswert)
            kurz += '~';
    }
    return kurz;
}

// One row of the limit table: the inputs as typed and the exact texts and status expected back.
struct Grenzfall {
    // Only this field is printed for the case, through the PrintTo below.
    const char* Name;
    const char* Tabelle;
    const char* Skala;
    // Typed as the user would: "-" and "" both leave a side open in the cases below.
    const char* Unten;
    const char* Oben;
    // When it equals Skala, nothing is converted and the limits are only checked, as in
    // GleicheSkalaNurGeprueft.
    const char* Messskala;
    // Decimal comma, owned strings; wrapped in a Reihe at the call.
    std::vector<std::string> Messwerte;
    const char* UntereGrenze;  // the lines as shown
    const char* ObereGrenze;
    // In the format that Urteile() above builds.
    const char* Urteile;
    // Empty when the series is empty, as in OhneMesswerteNurDieGrenzen.
    const char* Reihe;
    // In these cases 0 when every reading passes or there is none, 1 when one lies outside, 4 when
    // a needed limit was not converted.
    int Status;
};

// GoogleTest calls this overload for a failing parameter, so the report shows the case name rather
// than a byte dump of the struct.
void PrintTo(const Grenzfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class GrenzTest : public testing::TestWithParam<Grenzfall> {};

// Each case must come through without error; then both limit lines, the per-reading symbols, the
// series line and the status are compared.
TEST_P(GrenzTest, UmgewerteteGrenzenUndUrteile)
{
    const Grenzfall& f = GetParam();
    const Grenzpruefung p =
        Pruefe(f.Tabelle, f.Skala, f.Unten, f.Oben, f.Messskala, Reihe(f.Messwerte));
    // ASSERT, so a case that fails to validate stops here with its sentence and the texts below
    // are not compared.
    ASSERT_EQ(p.Fehler, Grenzfehler::Keiner) << p.Fehlersatz;
    EXPECT_EQ(Grenzzeile(p, Grenzseite::Unten), f.UntereGrenze);
    EXPECT_EQ(Grenzzeile(p, Grenzseite::Oben), f.ObereGrenze);
    EXPECT_EQ(Urteile(p), f.Urteile);
    EXPECT_EQ(Reihenzeile(p), f.Reihe);
    // The status is compared separately, because the same series line can go with different
    // statuses only if the table says so.
    EXPECT_EQ(Grenzstatus(p), f.Status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, GrenzTest, testing::Values(
    Grenzfall{"BeideGrenzenUmgewertet", "C.2", "HRC", "58", "62", "HV", {"652", "701", "744", "749"},
              "Untere Grenze: 58 HRC = 648 HV (Umwertung ISO 18265 - 648 HV - C.2 - HRC)",
              "Obere Grenze: 62 HRC = 740 HV (Umwertung ISO 18265 - 740 HV - C.2 - HRC)",
              "+ + o o", "Reihe: nicht in Ordnung (2 von 4 Messwerten außerhalb der Grenzen)", 1},
    // The approximate upper limit marks the pass as well as the failure.
    Grenzfall{"EineSeiteOffenGrenzeNaeherungswert", "A.1", "HB", "-", "250", "HRB", {"98,5", "101,5"},
              "Untere Grenze: offen",
              "Obere Grenze: 250 HB = 101 HRB (Näherungswert - 101 HRB - A.1 - HB)",
              "+~ o~", "Reihe: nicht in Ordnung (1 von 2 Messwerten außerhalb der Grenzen; "
              "beruht auf einem Näherungswert)", 1},
    Grenzfall{"LeereGrenzeIstOffen", "C.2", "HRC", "58", "", "HV", {"647", "648", "9000"},
              "Untere Grenze: 58 HRC = 648 HV (Umwertung ISO 18265 - 648 HV - C.2 - HRC)",
              "Obere Grenze: offen", "u + +",
              "Reihe: nicht in Ordnung (1 von 3 Messwerten außerhalb der Grenzen)", 1},
    // 650,8 HV is 58,232 HRC and 659,2 HV 58,568 HRC: judged by the raw
    // values, 58,2 would be below and 58,6 above.
    Grenzfall{"MesswertAufDerGezeigtenGrenze", "C.2", "HV", "650,8", "659,2", "HRC",
              {"58,1", "58,2", "58,6", "58,7"},
              "Untere Grenze: 650,8 HV = 58,2 HRC (Umwertung ISO 18265 - 58,2 HRC - C.2 - HV)",
              "Obere Grenze: 659,2 HV = 58,6 HRC (Umwertung ISO 18265 - 58,6 HRC - C.2 - HV)",
              "u + + o", "Reihe: nicht in Ordnung (2 von 4 Messwerten außerhalb der Grenzen)", 1},
    // Beyond the table: the sentence, and no reading is passed without it.
    Grenzfall{"ObereGrenzeJenseitsDerTabelle", "B.2", "HRC", "50", "58", "HV", {"400", "600"},
              "Untere Grenze: 50 HRC = 513 HV (Umwertung ISO 18265 - 513 HV - B.2 - HRC)",
              "Obere Grenze: 58 HRC nicht umgewertet: Eingabe darf maximal 57,5 HRC betragen !",
              "u ?", "Reihe: nicht in Ordnung (1 von 2 Messwerten außerhalb der Grenzen)", 1},
    Grenzfall{"BeideGrenzenJenseitsDerTabelle", "B.2", "HRC", "58", "62", "HV", {"600"},
              "Untere Grenze: 58 HRC nicht umgewertet: Eingabe darf maximal 57,5 HRC betragen !",
              "Obere Grenze: 62 HRC nicht umgewertet: Eingabe darf maximal 57,5 HRC betragen !",
              "?", "Reihe: nicht beurteilbar (0 von 1 Messwert außerhalb der Grenzen; "
              "ohne umgewertete Grenzen)", 4},
    Grenzfall{"GrenzeOhneReiheJenseitsDerTabelle", "B.2", "HRC", "58", "-", "HV", {},
              "Untere Grenze: 58 HRC nicht umgewertet: Eingabe darf maximal 57,5 HRC betragen !",
              "Obere Grenze: offen", "", "", 4},
    Grenzfall{"OhneMesswerteNurDieGrenzen", "C.2", "HRC", "58", "62", "HV", {},
              "Untere Grenze: 58 HRC = 648 HV (Umwertung ISO 18265 - 648 HV - C.2 - HRC)",
              "Obere Grenze: 62 HRC = 740 HV (Umwertung ISO 18265 - 740 HV - C.2 - HRC)",
              "", "", 0},
    // Start's own sentence for a value it does not convert.
    Grenzfall{"NegativeGrenzeWieStart", "C.2", "HRC", "-5", "62", "HV", {"700"},
              "Untere Grenze: -5 HRC nicht umgewertet: Nichts zu berechnen !",
              "Obere Grenze: 62 HRC = 740 HV (Umwertung ISO 18265 - 740 HV - C.2 - HRC)",
              "?", "Reihe: nicht beurteilbar (0 von 1 Messwert außerhalb der Grenzen; "
              "ohne umgewertete untere Grenze)", 4},
    Grenzfall{"GleicheSkalaNurGeprueft", "C.2", "HRC", "58", "62", "HRC", {"58", "62", "62,1"},
              "Untere Grenze: 58 HRC (Skala der Messung, nicht umgewertet)",
              "Obere Grenze: 62 HRC (Skala der Messung, nicht umgewertet)",
              "+ + o", "Reihe: nicht in Ordnung (1 von 3 Messwerten außerhalb der Grenzen)", 1},
    Grenzfall{"EinMesswertInOrdnung", "C.2", "HRC", "58", "62", "HV", {"652"},
              "Untere Grenze: 58 HRC = 648 HV (Umwertung ISO 18265 - 648 HV - C.2 - HRC)",
              "Obere Grenze: 62 HRC = 740 HV (Umwertung ISO 18265 - 740 HV - C.2 - HRC)",
              "+", "Reihe: in Ordnung (0 von 1 Messwert außerhalb der Grenzen)", 0},
    // A limit of 0 or below in the measured scale gets Start's sentence, as
    // a converted one does, and no reading passes against it.
    Grenzfall{"GleicheSkalaGrenzeUnterNull", "C.2", "HV", "-5", "800", "HV", {"700"},
              "Untere Grenze: -5 HV nicht umgewertet: Nichts zu berechnen !",
              "Obere Grenze: 800 HV (Skala der Messung, nicht umgewertet)",
              "?", "Reihe: nicht beurteilbar (0 von 1 Messwert außerhalb der Grenzen; "
              "ohne umgewertete untere Grenze)", 4},
    Grenzfall{"GleicheSkalaGrenzeNull", "C.2", "HV", "-", "0", "HV", {"700"},
              "Untere Grenze: offen",
              "Obere Grenze: 0 HV nicht umgewertet: Nichts zu berechnen !",
              "?", "Reihe: nicht beurteilbar (0 von 1 Messwert außerhalb der Grenzen; "
              "ohne umgewertete obere Grenze)", 4},
    // Judged by the digits typed: as singles, 647,99999999 and 740,00000001
    // are 648 and 740 and would pass.
    Grenzfall{"UrteilAusDenGetipptenZiffern", "C.2", "HRC", "58", "62", "HV",
              {"647,99999999", "648", "740", "740,00000001"},
              "Untere Grenze: 58 HRC = 648 HV (Umwertung ISO 18265 - 648 HV - C.2 - HRC)",
              "Obere Grenze: 62 HRC = 740 HV (Umwertung ISO 18265 - 740 HV - C.2 - HRC)",
              "u + + o", "Reihe: nicht in Ordnung (2 von 4 Messwerten außerhalb der Grenzen)", 1},
    // The largest reading a hardness can be, and the smallest above 0.
    Grenzfall{"AmRandDesMoeglichen", "C.2", "HRC", "58", "-", "HV", {"99999", "0,001"},
              "Untere Grenze: 58 HRC = 648 HV (Umwertung ISO 18265 - 648 HV - C.2 - HRC)",
              "Obere Grenze: offen", "+ u",
              "Reihe: nicht in Ordnung (1 von 2 Messwerten außerhalb der Grenzen)", 1}),
    Fallname{});
// clang-format on

struct Statistikfall {
    // Case name, printed by the PrintTo below.
    const char* Name;
    // Readings in HV with decimal comma, judged against the fixed limits in the test.
    std::vector<std::string> Messwerte;
    // The whole statistics line, compared character by character, including the digits kept in the
    // mean, s and the range.
    const char* Zeile;
};

// Same purpose as the Grenzfall overload: the case name in failure output.
void PrintTo(const Statistikfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class StatistikTest : public testing::TestWithParam<Statistikfall> {};

// Limits fixed at 58 HRC below, upper open, in table C.2, so every case needs only readings; only
// the statistics line is checked.
TEST_P(StatistikTest, Zeile)
{
    const Statistikfall& f = GetParam();
    // The lower limit is converted and judges the readings, but the statistics line does not
    // depend on that judgment.
    const Grenzpruefung p = Pruefe("C.2", "HRC", "58", "-", "HV", Reihe(f.Messwerte));
    ASSERT_EQ(p.Fehler, Grenzfehler::Keiner) << p.Fehlersatz;
    // Statistikzeile gives the n, mean, s, min, max and range in the measured scale.
    EXPECT_EQ(Statistikzeile(p), f.Zeile);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, StatistikTest, testing::Values(
    // s = sqrt(6113 / 3), with n - 1.
    Statistikfall{"VierMesswerte", {"652", "701", "744", "749"},
                  "Statistik: n = 4; Mittelwert 711,5 HV; s = 45,1 HV; kleinster Wert 652 HV; "
                  "größter Wert 749 HV; Spannweite 97 HV"},
    Statistikfall{"EinMesswertOhneS", {"652"},
                  "Statistik: n = 1; Mittelwert 652,0 HV; s entfällt bei einem Messwert; "
                  "kleinster Wert 652 HV; größter Wert 652 HV; Spannweite 0 HV"},
    // 701,25 lies exactly halfway: away from zero, as every number text.
    Statistikfall{"MittelwertGenauAufDerHaelfte", {"700", "702,5"},
                  "Statistik: n = 2; Mittelwert 701,3 HV; s = 1,8 HV; kleinster Wert 700 HV; "
                  "größter Wert 702,5 HV; Spannweite 2,5 HV"},
    // Near 700 with a spread of 0,1: summing squares of the readings would
    // cancel most digits in single precision.
    Statistikfall{"KleineStreuungBeiGrossenWerten", {"700,1", "700,2", "700,3"},
                  "Statistik: n = 3; Mittelwert 700,2 HV; s = 0,1 HV; kleinster Wert 700,1 HV; "
                  "größter Wert 700,3 HV; Spannweite 0,2 HV"},
    Statistikfall{"SpannweiteMitDenStellenDerAblesungen", {"650", "650,25"},
                  "Statistik: n = 2; Mittelwert 650,1 HV; s = 0,2 HV; kleinster Wert 650 HV; "
                  "größter Wert 650,25 HV; Spannweite 0,25 HV"},
    Statistikfall{"ZehntausendMesswerte", std::vector<std::string>(10000, "700"),
                  "Statistik: n = 10000; Mittelwert 700,0 HV; s = 0,0 HV; kleinster Wert 700 HV; "
                  "größter Wert 700 HV; Spannweite 0 HV"},
    // From the digits typed: as singles the means lie just below the tie
    // and the range shows their noise.
    Statistikfall{"MittelwertAufDerHaelfteAusDenZiffern", {"58,1", "58,2"},
                  "Statistik: n = 2; Mittelwert 58,2 HV; s = 0,1 HV; kleinster Wert 58,1 HV; "
                  "größter Wert 58,2 HV; Spannweite 0,1 HV"},
    Statistikfall{"VierMesswerteAufDerHaelfte", {"61,3", "61,4", "61,5", "61,6"},
                  "Statistik: n = 4; Mittelwert 61,5 HV; s = 0,1 HV; kleinster Wert 61,3 HV; "
                  "größter Wert 61,6 HV; Spannweite 0,3 HV"},
    Statistikfall{"EinMesswertAufDerHaelfte", {"58,35"},
                  "Statistik: n = 1; Mittelwert 58,4 HV; s entfällt bei einem Messwert; "
                  "kleinster Wert 58,35 HV; größter Wert 58,35 HV; Spannweite 0,00 HV"},
    Statistikfall{"SpannweiteOhneRauschen", {"75,8", "70,29999"},
                  "Statistik: n = 2; Mittelwert 73,0 HV; s = 3,9 HV; kleinster Wert 70,29999 HV; "
                  "größter Wert 75,8 HV; Spannweite 5,50001 HV"},
    // Typed with more digits than a single holds: shown and reckoned as typed.
    Statistikfall{"MehrStellenAlsEinSingle", {"700,000001", "700,000002", "7,00000003e2"},
                  "Statistik: n = 3; Mittelwert 700,0 HV; s = 0,0 HV; kleinster Wert "
                  "700,000001 HV; größter Wert 700,000003 HV; Spannweite 0,000002 HV"}),
    Fallname{});
// clang-format on

struct Fehlerfall {
    // Case name, printed by the PrintTo below.
    const char* Name;
    const char* Tabelle;
    const char* Skala;
    const char* Unten;
    const char* Oben;
    const char* Messskala;
    // May be empty: table, scale and limit errors are caught with no readings at all.
    std::vector<std::string> Messwerte;
    // The expected error kind; one kind can carry several sentences, as GrenzeKeineZahl does for
    // "62.5" and "1e39".
    Grenzfehler Fehler;
    // A std::string because one sentence is built by concatenation with BekannteTabellen().
    std::string Satz;
};

// Case name in failure output, as above.
void PrintTo(const Fehlerfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class GrenzfehlerTest : public testing::TestWithParam<Fehlerfall> {};

// An error leaves nothing else behind: no judged readings, no CSV, only the sentence, and status
// 2.
TEST_P(GrenzfehlerTest, SatzUndNichtsSonst)
{
    const Fehlerfall& f = GetParam();
    // Readings are passed even when the error lies elsewhere, for example BeideOffen with {"700"}.
    const Grenzpruefung p =
        Pruefe(f.Tabelle, f.Skala, f.Unten, f.Oben, f.Messskala, Reihe(f.Messwerte));
    EXPECT_EQ(p.Fehler, f.Fehler);
    EXPECT_EQ(p.Fehlersatz, f.Satz);
    // The sentence is the only line, so no limit line or note is added to it.
    EXPECT_EQ(Grenzzeilen(p), std::vector<std::string>{f.Satz});
    // Empty even when valid readings precede the bad one, as in MesswertKeineZahlMitPosition.
    EXPECT_TRUE(p.Messungen.empty());
    // An empty CSV, not even the header.
    EXPECT_EQ(Grenzcsv(p), "");
    // 2 is the error status, distinct from the 0, 1 and 4 of the judged cases.
    EXPECT_EQ(Grenzstatus(p), 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, GrenzfehlerTest, testing::Values(
    Fehlerfall{"UnbekannteTabelle", "X.9", "HRC", "58", "62", "HV", {}, Grenzfehler::Tabelle,
               "Unbekannte Tabelle „X.9“ (bekannt sind " + testdaten::BekannteTabellen() + ")."},
    Fehlerfall{"UnbekannteSkalaDerGrenzen", "E.2", "HRC", "58", "62", "HV50", {},
               Grenzfehler::SkalaGrenzen,
               "Die Skala „HRC“ gibt es in Tabelle E.2 nicht (bekannt sind HV50 und HRA)."},
    Fehlerfall{"UnbekannteSkalaDerMessung", "E.2", "HRA", "88", "90", "HV", {},
               Grenzfehler::SkalaMessung,
               "Die Skala „HV“ gibt es in Tabelle E.2 nicht (bekannt sind HV50 und HRA)."},
    Fehlerfall{"BeideOffen", "C.2", "HRC", "-", "", "HV", {"700"}, Grenzfehler::KeineGrenze,
               "Beide Grenzen sind offen: mindestens eine Grenze angeben (\xE2\x80\x9E-\xE2\x80\x9C "
               "lässt eine Seite offen)."},
    Fehlerfall{"UntenUeberOben", "C.2", "HRC", "62", "58", "HV", {}, Grenzfehler::UntenUeberOben,
               "Die untere Grenze 62 HRC liegt über der oberen Grenze 58 HRC."},
    Fehlerfall{"GrenzeKeineZahl", "C.2", "HRC", "58", "62.5", "HV", {},
               Grenzfehler::GrenzeKeineZahl,
               "Die obere Grenze „62.5“ ist keine Zahl (Dezimalzeichen „,“)."},
    Fehlerfall{"GrenzeJenseitsDesZahlenbereichs", "C.2", "HRC", "1e39", "-", "HV", {},
               Grenzfehler::GrenzeKeineZahl,
               "Die untere Grenze „1e39“ liegt außerhalb des Zahlenbereichs."},
    Fehlerfall{"MesswertKeineZahlMitPosition", "C.2", "HRC", "58", "62", "HV", {"700", "7 0"},
               Grenzfehler::MesswertKeineZahl,
               "Messwert 2 „7 0“ ist keine Zahl (Dezimalzeichen „,“)."},
    Fehlerfall{"MesswertJenseitsDesZahlenbereichs", "C.2", "HRC", "58", "62", "HV", {"1e39"},
               Grenzfehler::MesswertKeineZahl,
               "Messwert 1 „1e39“ liegt außerhalb des Zahlenbereichs."},
    // A series is no Start request: no reading is left out to fall back on.
    Fehlerfall{"MesswertNegativ", "A.1", "HB", "-", "250", "HRB", {"98", "-5", "0"},
               Grenzfehler::MesswertKeineHaerte,
               "Messwert 2 „-5“ kann keine Härte sein: ein Messwert ist größer als 0."},
    Fehlerfall{"MesswertNull", "C.2", "HRC", "58", "62", "HV", {"700", "0,0"},
               Grenzfehler::MesswertKeineHaerte,
               "Messwert 2 „0,0“ kann keine Härte sein: ein Messwert ist größer als 0."},
    // Above 0 as typed, but 0 as a single.
    Fehlerfall{"MesswertUnterDemZahlenbereich", "C.2", "HRC", "58", "62", "HV", {"1e-50"},
               Grenzfehler::MesswertKeineHaerte,
               "Messwert 1 „1e-50“ kann keine Härte sein: ein Messwert ist größer als 0."},
    Fehlerfall{"MesswertZuGross", "C.2", "HRC", "58", "-", "HV", {"1e38"},
               Grenzfehler::MesswertKeineHaerte,
               "Messwert 1 „1e38“ kann keine Härte sein: ein Messwert ist höchstens 99999."},
    Fehlerfall{"MesswertKnappZuGross", "C.2", "HRC", "58", "-", "HV", {"700", "99999,01"},
               Grenzfehler::MesswertKeineHaerte,
               "Messwert 2 „99999,01“ kann keine Härte sein: ein Messwert ist höchstens 99999."},
    Fehlerfall{"ZuVieleMesswerte", "C.2", "HRC", "58", "62", "HV",
               std::vector<std::string>(MaxMesswerte + 1, "700"), Grenzfehler::ZuVieleMesswerte,
               "Zu viele Messwerte: 100001, höchstens 100000."}),
    Fallname{});
// clang-format on

// Every pair of one-decimal readings from 55,0 to 65,0 whose mean lies
// exactly halfway between two tenths: each rounds away from zero.
TEST(Grenzstatistik, JederMittelwertAufDerHaelfteRundetAufwaerts)
{
    // Counts the pairs tried, so that a loop that ran fewer times cannot pass unnoticed.
    std::size_t gleichstaende = 0;
    // a and b are in tenths: 550 is 55,0 and 650 is 65,0.
    for (int a = 550; a <= 650; ++a) {
        // b starts one above a and steps by 2, so b - a is odd, a + b is odd and the mean is
        // always half a tenth off a whole tenth.
        for (int b = a + 1; b <= 650; b += 2) {
            // Turns tenths into text with a comma: 583 becomes "58,3"; it works because zehntel is
            // never negative.
            const auto text = [](int zehntel) {
                return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
            };
            // The limit is given in the measured scale HRC, upper open, so nothing is converted
            // and every reading from 55,0 up passes.
            const Grenzpruefung p =
                Pruefe("C.2", "HRC", "20", "-", "HRC", Reihe({text(a), text(b)}));
            // Statistik is only dereferenced below once it is known to be present.
            ASSERT_TRUE(p.Statistik) << p.Fehlersatz;
            // (a + b) / 2 tenths is k + 0,5 tenths: shown as k + 1.
            const int erwartet = (a + b + 1) / 2;
            // The pair is printed with the failure, so the one that rounds the wrong way can be
            // found.
            EXPECT_EQ(p.Statistik->MittelwertText, text(erwartet)) << text(a) << " " << text(b);
            ++gleichstaende;
        }
    }
    // For a distance d = 650 - a, there are ceil(d / 2) values of b; summing over d from 0 to 100
    // gives 2 · (1 + … + 50) = 2550.
    EXPECT_EQ(gleichstaende, 2550u);
}

// Pruefregel states what counts as passing. It depends on the limits and on U only, not on
// readings, hence the empty series.
TEST(Grenzantwort, ErklaertDiePruefungGegenDieGezeigtenGrenzen)
{
    // One empty Reihe serves all four checks.
    const Reihe keine({});
    EXPECT_EQ(Pruefregel(Pruefe("C.2", "HRC", "58", "62", "HV", keine)),
              "Geprüft gegen die Grenzen, wie sie hier stehen: in Ordnung ist ein Messwert von "
              "648 HV bis 740 HV, beide Grenzen eingeschlossen.");
    // With one side open, the wording changes to "bis" and a single limit, and the approximate
    // value is named.
    EXPECT_EQ(Pruefregel(Pruefe("A.1", "HB", "-", "250", "HRB", keine)),
              "Geprüft gegen die Grenzen, wie sie hier stehen: in Ordnung ist ein Messwert bis "
              "101 HRB, die Grenze eingeschlossen; 101 HRB ist ein Näherungswert.");
    // When the upper limit is not converted, only the lower side can fail a reading; everything
    // else is not judgeable.
    EXPECT_EQ(Pruefregel(Pruefe("B.2", "HRC", "50", "58", "HV", keine)),
              "Geprüft gegen die Grenzen, wie sie hier stehen: unter 513 HV ist ein Messwert "
              "nicht in Ordnung; ohne die obere Grenze ist jeder andere nicht beurteilbar.");
    // With U the shown limits are the tolerance, not what passes: that is the rule's line.
    EXPECT_EQ(Pruefregel(PruefeGrenzen({"C.2", "HRC", "58", "62", "HV", {}, "5"}, Komma)),
              "Geprüft gegen die Grenzen, wie sie hier stehen: die Toleranz reicht von 648 HV bis "
              "740 HV, beide Grenzen eingeschlossen; mit der Messunsicherheit gilt die "
              "Entscheidungsregel.");
}

// Checks two things: the origin line of an approximate, extended conversion, and the closing note
// that ends the limit lines.
TEST(Grenzantwort, JedeUmgewerteteGrenzeMitHerkunftUndDerSchlusssatz)
{
    // The same upper limit as in EineSeiteOffenGrenzeNaeherungswert, whose 101 HRB is marked as
    // approximate.
    const Grenzpruefung p = Pruefe("A.1", "HB", "-", "250", "HRB", Reihe({"98,5"}));
    // The origin names both table rows used, says the line was extended before the first, and
    // gives the derived value.
    EXPECT_EQ(
        p.Oben.Herkunft,
        "Herkunft: Tabelle A.1, Zeile 38 (252 HB = 101,5 HRB) und Zeile 39 (257 HB = 102 HRB); "
        "die Gerade ist verlängert: 250 HB liegt vor Zeile 38; abgeleitet: 101,5 HRB "
        "(Mittelwert der gedruckten Zellen darüber und darunter).");
    // The note is the last of the limit lines and names the measured scale.
    EXPECT_EQ(Grenzzeilen(p).back(),
              "Hinweis: Umgewertete Werte sind Anhaltswerte für die Werkstoffgruppe der Tabelle "
              "A.1; sie ersetzen keine Prüfung in HRB.");
    // Nothing converted, nothing to warn of.
    EXPECT_EQ(Hinweissatz(Pruefe("C.2", "HRC", "58", "62", "HRC", Reihe({"60"}))), "");
}

// Every row has every column, the limits repeated, so that a spreadsheet
// filtering by Art still sees what each reading was judged by.
TEST(Grenzantwort, CsvAlsTabelleMitArtJeZeile)
{
    // The header row is compared together with the body, so a column added on one side only fails
    // here.
    const std::string kopf(Grenzcsvkopf);
    // clang-format off
    const std::string a1 = ";;250;HB;;;;101;38;39;;\n";
    // The decision-rule row up to its limit columns; each case appends its own limit columns after
    // it.
    const std::string einfach = "Entscheidungsregel;;;einfache Annahme;;;;;";
    // The sentence is in double quotes because it contains ';', the column separator.
    const std::string einfachSatz = "\"Entscheidungsregel: einfache Annahme nach ISO 14253-1, "
        "ohne Messunsicherheit; ein Messwert auf der Grenze ist in Ordnung.\";\n";
    // A.1, upper limit only: one row for the limits, one for the decision rule, one per reading,
    // six statistics rows and one for the series. Each row ends with the same limit columns in a1.
    EXPECT_EQ(Grenzcsv(Pruefe("A.1", "HB", "-", "250", "HRB", Reihe({"98,5", "101,5"}))), kopf +
              "Grenzen;;;;;;;;ja" + a1 +
              einfach + ";;250;HB;;;;101;38;39;" + einfachSatz +
              "Messwert;;1;Messwert;98,5;HRB;in Ordnung;;ja" + a1 +
              "Messwert;;2;Messwert;101,5;HRB;nicht in Ordnung;obere Grenze;ja" + a1 +
              "Statistik;;;n;2;;;;" + a1 +
              "Statistik;;;Mittelwert;100,0;HRB;;;" + a1 +
              "Statistik;;;s;2,1;HRB;;;" + a1 +
              "Statistik;;;kleinster Wert;98,5;HRB;;;" + a1 +
              "Statistik;;;größter Wert;101,5;HRB;;;" + a1 +
              "Statistik;;;Spannweite;3,0;HRB;;;" + a1 +
              "Reihe;;;außerhalb der Grenzen;1;;nicht in Ordnung;;ja" + a1);
    // A limit that cannot be converted: its columns empty, its sentence in
    // the Grenzen row; one reading has no s.
    const std::string b2 = ";50;58;HRC;513;32;33;;;;";
    // B.2 with an unconverted upper limit: its converted columns stay empty, its sentence fills
    // the last column of the Grenzen row, and s has no value for one reading.
    EXPECT_EQ(Grenzcsv(Pruefe("B.2", "HRC", "50", "58", "HV", Reihe({"600"}))), kopf +
              "Grenzen;;;;;;;;nein" + b2 + "Obere Grenze: Eingabe darf maximal 57,5 HRC betragen !;\n" +
              einfach + b2 + einfachSatz +
              "Messwert;;1;Messwert;600;HV;nicht beurteilbar;;nein" + b2 + ";\n" +
              "Statistik;;;n;1;;;;" + b2 + ";\n" +
              "Statistik;;;Mittelwert;600,0;HV;;;" + b2 + ";\n" +
              "Statistik;;;s;;HV;;;" + b2 + ";\n" +
              "Statistik;;;kleinster Wert;600;HV;;;" + b2 + ";\n" +
              "Statistik;;;größter Wert;600;HV;;;" + b2 + ";\n" +
              "Statistik;;;Spannweite;0;HV;;;" + b2 + ";\n" +
              "Reihe;;;außerhalb der Grenzen;0;;nicht beurteilbar;;nein" + b2 + ";\n");
    // With U: its kind, its value and scale, and the sentence with the bounds.
    const Grenzpruefung mitU = PruefeGrenzen({"C.2", "HRC", "58", "62", "HV", {}, "5"}, Komma);
    // No readings, so only two rows. The bounds in the sentence are the shown limits moved by U =
    // 5: 648 + 5 = 653 and 740 - 5 = 735 to pass, 648 - 5 = 643 and 740 + 5 = 745 to fail.
    EXPECT_EQ(Grenzcsv(mitU), kopf + "Grenzen;;;;;;;;nein;58;62;HRC;648;45;46;740;54;55;;\n" +
              "Entscheidungsregel;;;ISO 14253-1 mit U;5;HV;;;;58;62;HRC;648;45;46;740;54;55;"
              "Entscheidungsregel: ISO 14253-1 mit der Messunsicherheit U = 5 HV: in Ordnung ist "
              "ein Messwert von 653 HV bis 735 HV, nicht in Ordnung unter 643 HV und über 745 HV, "
              "dazwischen nicht entscheidbar.;\n");
    // clang-format on
    // Without readings only the limits; given in the measured scale they
    // have no rows.
    EXPECT_EQ(Grenzcsv(Pruefe("C.2", "HV", "650", "-", "HV", Reihe({}))),
              kopf + "Grenzen;;;;;;;;nein;650;;HV;650;;;;;;;\n" + einfach + ";650;;HV;650;;;;;;" +
                  einfachSatz);
}

// A pasted column split into readings at CR, LF, ';', tab and spaces. Runs of separators and empty
// fields give nothing, and the comma stays inside "58,5" as its decimal sign.
TEST(Grenzantwort, TeiltEineEingefuegteSpalte)
{
    EXPECT_EQ(TeileMesswerte("652\r\n701; 744\t749 ;;\n\n58,5\n"),
              (std::vector<std::string_view>{"652", "701", "744", "749", "58,5"}));
    // Only separators give no readings, not one empty reading.
    EXPECT_TRUE(TeileMesswerte(" \n;\t").empty());
}

}  // namespace
}  // namespace morvalen
