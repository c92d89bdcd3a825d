// What the window's tools take from its state: the readings of its three
// fields, the report's labelled fields, the limit form and the curve's marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fallname.h"

#include "bericht/bericht.h"
#include "sitzung/fensterwerkzeuge.h"
#include "tabellen/skalenwahl.h"

namespace morvalen {
namespace {

// Three window field texts and the readings expected from them.
struct Feldfall {
    const char* Name;
    std::array<std::string, 3> Felder;
    std::vector<std::string_view> Werte;
};

class Fenstermesswertfaelle : public ::testing::TestWithParam<Feldfall> {};

// Only trailing fields still holding the start text "0" are dropped. Field 1 always stays, a "0"
// before a used field stays, and a typed "0,0" or an emptied field count as input.
TEST_P(Fenstermesswertfaelle, WieDieKommandozeileSieBekommt)
{
    EXPECT_EQ(Fenstermesswerte(GetParam().Felder), GetParam().Werte);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Felder, Fenstermesswertfaelle, ::testing::Values(
    Feldfall{"nur_Nr_1",               {"45", "0", "0"},   {"45"}},
    Feldfall{"Luecke_bleibt",           {"45", "0", "46"},  {"45", "0", "46"}},
    Feldfall{"alle_drei",              {"44", "46", "-5"}, {"44", "46", "-5"}},
    Feldfall{"Nr_1_bleibt_auch_als_0", {"0", "0", "0"},    {"0"}},
    // Only the start text is an unused field: "0,0" was typed.
    Feldfall{"getippte_Null_bleibt",   {"45", "0,0", "0"}, {"45", "0,0"}},
    Feldfall{"leeres_Feld_bleibt",     {"45", "", "0"},    {"45", ""}}),
    Fallname());
// clang-format on

TEST(Fensterberichtskopf, FelderUnterIhremNamen)
{
    // Creation time 60 minutes ahead of UTC.
    const Zeitpunkt erstellt{2026, 12, 17, 14, 30, 0, 60};
    // Probe, Auftrag and Prüfer in window order. The Auftrag is a single blank.
    const Berichtsangaben angaben{"17/4", " ", "M. Muster"};
    const auto feld = [](const Berichtskopf& kopf, Berichtsfeld f) {
        return kopf.Felder[static_cast<std::size_t>(f)];
    };
    {
        const Berichtskopf kopf = Fensterberichtskopf(angaben, erstellt);
        EXPECT_EQ(kopf.Erstellt.Stunde, 14);
        // As labelled fields, not folded into the free line; blanks are none.
        EXPECT_EQ(feld(kopf, Berichtsfeld::Probe), "17/4");
        EXPECT_EQ(feld(kopf, Berichtsfeld::Auftrag), "");
        EXPECT_EQ(feld(kopf, Berichtsfeld::Pruefer), "M. Muster");
        // The free line stays empty, because the entries are not joined into it.
        EXPECT_EQ(kopf.Bezeichnung, "");
    }
    // The Prüfer signs the report: the signature line carries the name.
    const Berichtskopf kopf = Fensterberichtskopf(angaben, erstellt);
    const Wahl wahl = WaehleSkalen("B.2", "HRC", "HV");
    ASSERT_EQ(wahl.Fehler, Wahlfehler::Keiner);
    const std::vector<std::string_view> werte{"45"};
    const Bericht bericht = Einzelbericht(kopf, wahl.Skalen, werte, Komma);
    ASSERT_TRUE(bericht.Fehlersatz.empty()) << bericht.Fehlersatz;
    EXPECT_EQ(bericht.Bloecke.back().Art, Blockart::Unterschriften);
    // The first signature entry holds the Prüfer's name.
    EXPECT_EQ(bericht.Bloecke.back().Angaben.at(0).Wert, "M. Muster");
    // The window's label for the Prüfer entry is the report's own field name, so both say the
    // same.
    EXPECT_EQ(Angabenbeschriftungen().Pruefer, Berichtsfeldname(Berichtsfeld::Pruefer));
}

TEST(Grenzformular, EingefuegteSpalteWieDieKommandozeile)
{
    // A spreadsheet's column as pasted: CR LF between the cells, one at the end.
    const Grenzpruefung formular = PruefeGrenzformular(
        {"C.2", "HRC", "58", "62", "HV", "652\r\n701\r\n744\r\n749\r\n"}, Komma);
    // The same four readings as the pasted column. The CR LF separators, including the trailing
    // one, add no empty reading, so both give identical lines. 744 and 749 exceed the 740 HV upper
    // limit, which makes two readings not in order.
    const std::vector<std::string_view> werte{"652", "701", "744", "749"};
    const Grenzpruefung befehl = PruefeGrenzen({"C.2", "HRC", "58", "62", "HV", werte}, Komma);
    EXPECT_EQ(Grenzzeilen(formular), Grenzzeilen(befehl));
    EXPECT_EQ(formular.NichtInOrdnung, 2u);
}

TEST(Grenzformular, LeeresFeldIstEineOffeneSeite)
{
    // An empty lower field means no lower limit, not zero. 701 HV is under the 740 HV upper limit,
    // so the series is in order.
    const Grenzpruefung p = PruefeGrenzformular({"C.2", "HRC", "", "62", "HV", "701"}, Komma);
    ASSERT_EQ(p.Fehler, Grenzfehler::Keiner) << p.Fehlersatz;
    EXPECT_EQ(p.Unten.Art, Grenzart::Offen);
    EXPECT_EQ(p.Reihe, Urteil::InOrdnung);
}

TEST(Fensterkurve, ErgebnisUndGezaehlteMesswerteNurNachStart)
{
    Umwertungsergebnis start;
    start.Art = Umwertungsart::Ergebniszeile;
    start.Mittelwert = 45.0f;
    start.Wert = 440.0f;
    start.WertText = "440";
    // Only the first AnzahlGezaehlt entries are readings, so the trailing 0 is left out of
    // Messwerte.
    start.Gezaehlt = {44.0f, 46.0f, 0.0f};
    start.AnzahlGezaehlt = 2;
    const Kurvenanfrage nachStart = Fensterkurvenanfrage("B.2", "HRC", "HV", &start);
    ASSERT_TRUE(nachStart.Ergebnis);
    EXPECT_EQ(nachStart.Ergebnis->WertText, "440");
    EXPECT_EQ(nachStart.Messwerte, (std::vector<float>{44.0f, 46.0f}));

    // A sentence marks no result, but the readings Start took.
    start.Art = Umwertungsart::Meldung;
    const Kurvenanfrage satz = Fensterkurvenanfrage("B.2", "HRC", "HV", &start);
    EXPECT_FALSE(satz.Ergebnis);
    EXPECT_EQ(satz.Messwerte.size(), 2u);

    // A null pointer gives no result mark and no readings, yet the title still names the table and
    // both scales.
    const Kurvenanfrage veraltet = Fensterkurvenanfrage("B.2", "HRC", "HV", nullptr);
    EXPECT_FALSE(veraltet.Ergebnis);
    EXPECT_TRUE(veraltet.Messwerte.empty());
    EXPECT_EQ(Kurvenfenstertitel(BerechneKurve(veraltet, Komma)),
              "Umwertungskurve – Tabelle B.2: HRC nach HV");
}

TEST(Werkzeuge, JedeTasteEinmal)
{
    std::vector<std::string_view> tasten;
    for (const Werkzeugeintrag& e : Werkzeugeintraege()) {
        // Lookup by kind must return the very entry in the list, compared by address. Non-empty
        // keys must not repeat, while entries with no key are skipped.
        EXPECT_EQ(&EintragVon(e.Art), &e);
        if (!e.Taste.empty()) {
            EXPECT_EQ(std::count(tasten.begin(), tasten.end(), e.Taste), 0) << e.Taste;
            tasten.push_back(e.Taste);
        }
    }
}

}  // namespace
}  // namespace morvalen
