#include <gtest/gtest.h>

#include "fallname.h"

#include <functional>
#include <string>
#include <vector>

#include "sitzung/umrechnersitzung.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/anzeigetexte.h"

namespace morvalen {
namespace {

// The converter page as a front-end lends it: three fields and a result
// field; a differing text runs the session's change handling at once,
// nested, as the window's and the page's fields do. It counts how often
// the session asks for the curve to be drawn again.
class Seite final : public Feldzugriff {
public:
    Umrechnersitzung Sitzung;
    std::array<std::string, AnzahlFelder> Texte{"0", "0", "0"};
    std::string Ergebnis{VeraltetesErgebnis};
    int KurveNeu = 0;
    int Fehler = 0;

    std::string Text(int feld) const override { return Texte[Index(feld)]; }
    void SetzeText(int feld, const std::string& text) override
    {
        if (Texte[Index(feld)] == text)
            return;
        Texte[Index(feld)] = text;
        if (Sitzung.Feldaenderung(*this, feld))
            ++KurveNeu;
    }
    void SetzeCursor(int, int) override {}
    void ErgebnisVeraltet() override { Ergebnis = Sitzung.Ergebnisfeld(); }

    // What the user does, and what the front-end then shows.
    void Tippe(int feld, const std::string& text) { SetzeText(feld, text); }
    void Werkstoff(int m) { Zeige(Sitzung.WaehleWerkstoff(m)); }
    void Skala(Skalenseite seite, std::string_view name)
    {
        const auto& skalen = Werkstoffkatalog[static_cast<std::size_t>(Sitzung.Werkstoff())].Skalen;
        int i = 0;
        while (static_cast<std::size_t>(i) < skalen.size() &&
               skalen[static_cast<std::size_t>(i)] != name)
            ++i;
        Zeige(Sitzung.WaehleSkala(seite, i));
    }
    void Start()
    {
        const Startantwort antwort = Sitzung.Start(*this);
        if (antwort.Ergebnisfeld)
            Ergebnis = *antwort.Ergebnisfeld;
        else
            ++Fehler;
    }

private:
    static std::size_t Index(int feld) { return static_cast<std::size_t>(feld); }
    void Zeige(const Auswahlantwort& antwort)
    {
        if (antwort.Angenommen)
            Ergebnis = Sitzung.Ergebnisfeld();
    }
};

struct Folge {
    std::string Name;
    std::function<void(Seite&)> Schritte;
    std::string Ergebnis;  // what the result field shows at the end
    std::string Tabelle;
    std::string Ein;
    std::string Aus;
    bool ResultatMarkiert = false;  // the curve marks Start's result
    std::vector<float> Messwerte;   // ... and these readings
    std::array<std::string, AnzahlFelder> Texte{"0", "0", "0"};
};

class Ereignisfolge : public testing::TestWithParam<Folge> {};

TEST_P(Ereignisfolge, ZeigtWasDieSitzungSagt)
{
    const Folge& f = GetParam();
    Seite seite;
    f.Schritte(seite);
    EXPECT_EQ(seite.Ergebnis, f.Ergebnis);
    EXPECT_EQ(seite.Sitzung.Ergebnisfeld(), f.Ergebnis);
    EXPECT_EQ(seite.Sitzung.Tabelle().TabellenName, f.Tabelle);
    EXPECT_EQ(seite.Sitzung.Einheit(Skalenseite::Ein), f.Ein);
    EXPECT_EQ(seite.Sitzung.Einheit(Skalenseite::Aus), f.Aus);
    EXPECT_EQ(seite.Texte, f.Texte);
    const Kurvenanfrage kurve = seite.Sitzung.Kurve();
    EXPECT_EQ(kurve.Tabelle, f.Tabelle);
    EXPECT_EQ(kurve.Ein, f.Ein);
    EXPECT_EQ(kurve.Aus, f.Aus);
    EXPECT_EQ(kurve.Ergebnis.has_value(), f.ResultatMarkiert);
    EXPECT_EQ(kurve.Messwerte, f.Messwerte);
}

using S = Skalenseite;
const std::string A1 = "Umwertung ISO 18265 - 195 HB - A.1 - HV";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Umrechnersitzung, Ereignisfolge,
    testing::Values(
        Folge{"AnfangOhneStart", [](Seite&) {}, "?", "A.1", "HV", "HB", false, {}},
        // Nothing typed: the fields' "0" are no readings.
        Folge{"StartOhneEingabe", [](Seite& s) { s.Start(); },
              "Nichts zu berechnen !", "A.1", "HV", "HB", false, {}},
        // Only the positive readings count, and only they are marked; a
        // field without one shows "0" after Start.
        Folge{"StartMittelDerPositiven",
              [](Seite& s) { s.Tippe(0, "200"); s.Tippe(1, "210"); s.Tippe(2, "-5"); s.Start(); },
              A1, "A.1", "HV", "HB", true, {200.0f, 210.0f}, {"200", "210", "0"}},
        Folge{"StartLeeresFeldIstNull",
              [](Seite& s) { s.Tippe(0, ""); s.Tippe(1, "205"); s.Start(); },
              A1, "A.1", "HV", "HB", true, {205.0f}, {"0", "205", "0"}},
        // A change of material after Start: "?", its table and scales, the
        // curve unmarked, the readings left.
        Folge{"WerkstoffNachStart",
              [](Seite& s) { s.Tippe(0, "205"); s.Start(); s.Werkstoff(4); },
              "?", "C.2", "HV", "HB", false, {}, {"205", "0", "0"}},
        // The scale already chosen, taken again, is a change as any other.
        Folge{"GleicheSkalaNochmal",
              [](Seite& s) { s.Tippe(0, "205"); s.Start(); s.Skala(S::Aus, "HB"); },
              "?", "A.1", "HV", "HB", false, {}, {"205", "0", "0"}},
        Folge{"SkalaNachStartDannStart",
              [](Seite& s) { s.Tippe(0, "200"); s.Start(); s.Skala(S::Aus, "MPa"); s.Start(); },
              "Umwertung ISO 18265 - 640 MPa - A.1 - HV", "A.1", "HV", "MPa", true, {200.0f},
              {"200", "0", "0"}},
        Folge{"GleicheSkalaBeideSeiten",
              [](Seite& s) { s.Tippe(0, "200"); s.Skala(S::Ein, "HB"); s.Start(); },
              "Nichts zu berechnen !", "A.1", "HB", "HB", false, {}, {"200", "0", "0"}},
        // Each material keeps its own pair.
        Folge{"JederWerkstoffSeinPaar",
              [](Seite& s) { s.Skala(S::Aus, "HRC"); s.Werkstoff(4); s.Skala(S::Ein, "HRA");
                             s.Werkstoff(0); },
              "?", "A.1", "HV", "HRC", false, {}},
        // A typed reading after Start takes the result and the marks.
        Folge{"TippenNachStart",
              [](Seite& s) { s.Tippe(0, "205"); s.Start(); s.Tippe(1, "1"); },
              "?", "A.1", "HV", "HB", false, {}, {"205", "1", "0"}},
        // A refused keystroke is undone, and still makes the result stale.
        Folge{"AbgelehntNachStart",
              [](Seite& s) { s.Tippe(0, "205"); s.Start(); s.Tippe(0, "20x"); },
              "?", "A.1", "HV", "HB", false, {}, {"205", "0", "0"}},
        // A text the separator chosen since no longer reads: Start reports
        // it, the field stays "?" and no reading is marked, for none was
        // averaged.
        Folge{"FehlerNachTrennerwechsel",
              [](Seite& s) { s.Sitzung.SetzeDezimal(Komma); s.Tippe(0, "200"); s.Tippe(1, "20,5");
                             s.Sitzung.SetzeDezimal(Punkt); s.Start(); },
              "?", "A.1", "HV", "HB", false, {}, {"200", "20,5", "0"}},
        // The marks are what Start averaged, not the fields read again by
        // a separator changed since.
        Folge{"TrennerwechselNachStart",
              [](Seite& s) { s.Sitzung.SetzeDezimal(Komma); s.Tippe(0, "204,5"); s.Start();
                             s.Sitzung.SetzeDezimal(Punkt); },
              A1, "A.1", "HV", "HB", true, {204.5f},
              {"204,5", "0", "0"}},
        // No such material or scale: nothing changes.
        Folge{"UnbekannteWahl",
              [](Seite& s) { s.Tippe(0, "205"); s.Start(); s.Werkstoff(AnzahlWerkstoffe);
                             s.Werkstoff(-1); s.Skala(S::Aus, "HRX"); },
              A1, "A.1", "HV", "HB", true, {205.0f}, {"205", "0", "0"}}),
    Fallname());
// clang-format on

TEST(Umrechnersitzung, KurveEinmalNeuWennStartsMarkenGehen)
{
    Seite s;
    s.Tippe(0, "205");
    EXPECT_EQ(s.KurveNeu, 0);  // no marks yet to lose
    s.Start();
    s.Tippe(1, "2");
    s.Tippe(1, "21");
    EXPECT_EQ(s.KurveNeu, 1);
    // An undo runs the change handling nested: still once.
    s.Start();
    s.Tippe(0, "2x5");
    EXPECT_EQ(s.KurveNeu, 2);
}

TEST(Umrechnersitzung, AnsagenUndFokusNachDerWahl)
{
    Umrechnersitzung sitzung;
    const Auswahlantwort werkstoff = sitzung.WaehleWerkstoff(6);
    ASSERT_TRUE(werkstoff.Angenommen);
    EXPECT_EQ(werkstoff.Fokusfeld, 0);
    EXPECT_EQ(werkstoff.Ansage, anzeige::WerkstoffAnsage(6, "HV50", "HRA"));
    const Auswahlantwort skala = sitzung.WaehleSkala(Skalenseite::Aus, 0);
    EXPECT_EQ(skala.Ansage, anzeige::SkalenAnsage(true, "HV50"));
    EXPECT_EQ(sitzung.Wahl().SpalteAus, 0);
    EXPECT_EQ(sitzung.Wahl().Werkstoff, 6);
}

// The help's line of page keys names each button's letter and caption.
TEST(Seitentaste, WieDieTastenzeileSieNennt)
{
    std::string tasten;
    for (std::string_view zeile : anzeige::TastenZeilen())
        tasten.append(zeile).append("\n");
    std::string buchstaben;
    for (int i = 0; i < anzeige::AnzahlSeitenknoepfe; ++i) {
        const auto knopf = static_cast<anzeige::Seitenknopf>(i);
        const std::string_view taste = Seitentaste(knopf);
        if (knopf == anzeige::Seitenknopf::Ende) {
            EXPECT_TRUE(taste.empty());
            continue;
        }
        ASSERT_EQ(taste.size(), 1u);
        EXPECT_EQ(buchstaben.find(taste), std::string::npos) << taste;
        buchstaben += taste;
        const std::string nennung =
            "Alt+" + std::string(taste) + " " + std::string(anzeige::Seitenknopftext(knopf));
        EXPECT_NE(tasten.find(nennung), std::string::npos) << nennung;
    }
}

}  // namespace
}  // namespace morvalen
