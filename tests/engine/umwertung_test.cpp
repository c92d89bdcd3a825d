/*
 * Drives the field change handling and the conversion the way the window does. Eingabe pairs an
 * entry state with the fields that keep it up to date. Tippe inserts text at the caret and then
 * records all carets, as a key release does. Starte loads a table, resolves the two scale columns,
 * converts on the fields and writes the result back into them, so later reads of the fields show
 * what Start left behind. Tests cover kept and refused keystrokes, the result and field texts
 * after Start, decisions based on the mean, rounding just under 100, an overflowing sum, a
 * separator changed under typed text, and the Rockwell limits.
 */
#include <gtest/gtest.h>

#include "fallname.h"

#include <cmath>

#include "tabellen/werkstoffkatalog.h"
#include "umwertung/textfelder.h"
#include "umwertung/umwertung.h"

namespace morvalen {
namespace {

// Fields with their own entry state, as the window has them.
struct Eingabe {
    // Zustand is declared before Felder, so it is already constructed when Felder receives it;
    // swapping the two members would hand Felder an object not yet built.
    explicit Eingabe(Dezimalzeichen d = Komma) : Felder(Zustand, d) {}
    Eingabezustand Zustand;
    Textfelder Felder;
};

// What the window does on key release: it remembers every field's caret.
void TasteLos(Eingabe& e)
{
    // A refused keystroke puts the caret back to the position saved here, as
    // AnnehmenUndZuruecknehmen checks.
    for (int f = 0; f < AnzahlFelder; ++f)
        e.Zustand.CursorPos[static_cast<std::size_t>(f)] = e.Felder.Cursor(f);
}

// What the user does: type a text at the caret, then release the key.
void Tippe(Eingabe& e, int feld, const std::string& zeichen)
{
    std::string neu = e.Felder.Text(feld);
    const auto pos = static_cast<std::size_t>(e.Felder.Cursor(feld));
    neu.insert(pos, zeichen);
    e.Felder.SetzeText(feld, neu);
    // The caret moves past the insertion only if the text was kept. For example, typing "5" into
    // "0" with the caret at 1 gives "05" and caret 2. After a refusal the handling has already
    // restored text and caret, and moving it here would undo that.
    if (e.Felder.Text(feld) == neu)
        e.Felder.SetzeCursor(feld, static_cast<int>(pos + zeichen.size()));
    TasteLos(e);
}

TEST(Feldaenderung, AnnehmenUndZuruecknehmen)
{
    Eingabe f;
    Tippe(f, 0, "5");  // behind the start text "0"
    EXPECT_EQ(f.Felder.Inhalt(0), "05");
    EXPECT_EQ(f.Zustand.GuterText[0], "05");
    // The last accepted value follows the field edited last, whichever field that is.
    EXPECT_EQ(f.Zustand.LetzterWert, 5.0f);
    // Any kept change puts the result field back to "?".
    EXPECT_EQ(f.Felder.Ergebnis(), "?");

    Tippe(f, 1, "x");  // nothing accepted yet in Nr. 2: it falls back to empty
    EXPECT_EQ(f.Felder.Inhalt(1), "");
    EXPECT_EQ(f.Zustand.GuterText[1], "");
    EXPECT_EQ(f.Zustand.LetzterWert, 5.0f);

    f.Felder.SetzeText(2, "12");
    f.Felder.SetzeCursor(2, 1);
    TasteLos(f);
    Tippe(f, 0, "7");  // another field edited in between
    // Nr. 1 held "05" with the caret at 2, so the "7" gives "057", read as 57.
    EXPECT_EQ(f.Zustand.LetzterWert, 57.0f);
    f.Felder.SetzeCursor(2, 1);
    f.Felder.SetzeErgebnis("Umwertung");
    // "1x2" is refused and "12" comes back. Restoring counts as a kept change, so the last value
    // becomes 12 and the result set just before is reset to "?".
    Tippe(f, 2, "x");
    EXPECT_EQ(f.Felder.Inhalt(2), "12");
    EXPECT_EQ(f.Felder.Cursor(2), 1);  // where it stood before the keystroke
    EXPECT_EQ(f.Zustand.LetzterWert, 12.0f);
    EXPECT_EQ(f.Felder.Ergebnis(), "?");
}

// Emptying a field is not a new good text: the good text and the last value stay at 12. The
// refused "a" then restores "12", not the empty text.
TEST(Feldaenderung, LeerenBehaeltDenGutenText)
{
    Eingabe f;
    f.Felder.SetzeText(0, "12");
    f.Felder.SetzeText(0, "");
    EXPECT_EQ(f.Zustand.GuterText[0], "12");
    EXPECT_EQ(f.Zustand.LetzterWert, 12.0f);
    f.Felder.SetzeCursor(0, 0);
    Tippe(f, 0, "a");
    EXPECT_EQ(f.Felder.Inhalt(0), "12");
}

// "1,5" was kept under Komma. After the switch to Punkt, "1,5x" is refused and the restored "1,5"
// is refused as well. The handling leaves it standing instead of restoring again, and the last
// value keeps the 1.5 read under Komma.
TEST(Feldaenderung, AbgelehnterGuterTextNachTrennerwechsel)
{
    Eingabe f;
    f.Felder.SetzeText(0, "1,5");
    f.Felder.SetzeDezimal(Punkt);
    f.Felder.SetzeCursor(0, 3);
    TasteLos(f);
    Tippe(f, 0, "x");  // the restored "1,5" is refused too; it stays without looping
    EXPECT_EQ(f.Felder.Inhalt(0), "1,5");
    EXPECT_EQ(f.Zustand.LetzterWert, 1.5f);
}

// One conversion on fields that already hold their texts.
struct Anfrage {
    const char* Tabelle;
    const char* Ein;
    const char* Aus;
    Dezimalzeichen Dezimal = Komma;
};

// Uses the caller's table when one is given and a local one otherwise. The material name is
// resolved to a catalogue index, and the scale names are resolved to columns of that entry.
// ZeigeErgebnis writes the sentence and rewritten fields, which Ergebnis() and Inhalt then return.
Umwertungsergebnis Starte(Eingabe& f, const Anfrage& a, Arbeitstabelle* tabelle = nullptr)
{
    Arbeitstabelle eigene;
    Arbeitstabelle& t = tabelle ? *tabelle : eigene;
    const int index = *WerkstoffZuTabelle(a.Tabelle);
    LadeTabelle(t, index);
    const auto& w = Werkstoffkatalog[static_cast<std::size_t>(index)];
    const int ein = *SpalteVon(w, a.Ein);
    const int aus = *SpalteVon(w, a.Aus);
    const Umwertungsanfrage anfrage{t, ein, aus, a.Ein, a.Aus, a.Dezimal};
    Umwertungsergebnis e = Umwertung(anfrage, f.Felder);
    f.Felder.ZeigeErgebnis(e);
    return e;
}

struct Fall {
    const char* Name;
    Anfrage Auftrag;
    // typed into Nr. 1, 2, 3 in this order (nullptr: "0" stays)
    std::array<const char*, 3> Getippt;
    const char* Ergebnis;
    // Expected field contents after Start: refused or negative readings and emptied fields may
    // come back as "0" or "".
    std::array<const char*, 3> FelderDanach;
};

class UmwertungTest : public testing::TestWithParam<Fall> {};

// Texts are set directly, without a caret or key release. A refused text already falls back before
// Start, so "abc" in a field with nothing accepted becomes "".
TEST_P(UmwertungTest, Ergebnisfeld)
{
    const Fall& fall = GetParam();
    Eingabe f(fall.Auftrag.Dezimal);
    for (int i = 0; i < 3; ++i) {
        if (fall.Getippt[static_cast<std::size_t>(i)])
            f.Felder.SetzeText(i, fall.Getippt[static_cast<std::size_t>(i)]);
    }
    // Mean examples from the cases: 500 and 520 give 510 with the zero left out, and -5 and "0,0"
    // do not count, leaving 200 alone.
    Starte(f, fall.Auftrag);
    EXPECT_EQ(f.Felder.Ergebnis(), fall.Ergebnis);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(f.Felder.Inhalt(static_cast<int>(i)), fall.FelderDanach[i]) << "field " << i + 1;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Start, UmwertungTest,
    testing::Values(
        Fall{"DerWegEinerUmwertung", {"B.2", "HRC", "HV"}, {"45", nullptr, nullptr},
             "Umwertung ISO 18265 - 440 HV - B.2 - HRC", {"45", "0", "0"}},
        Fall{"GleicheSkalenFelderUnberuehrt", {"A.1", "HB", "HB"}, {"", "-5", "abc"},
             "Nichts zu berechnen !", {"", "-5", ""}},
        Fall{"AlleNull", {"A.1", "HV", "HRC"}, {nullptr, nullptr, nullptr},
             "Nichts zu berechnen !", {"0", "0", "0"}},
        Fall{"LeeresFeldWirdNull", {"A.1", "HRC", "HV"}, {"50", "", "60"},
             "Umwertung ISO 18265 - 596 HV - A.1 - HRC", {"50", "0", "60"}},
        Fall{"MittelwertAusserhalbHRC", {"B.2", "HRC", "HV"}, {"15,3", "22", nullptr},
             "Näherungswert - 227 HV - B.2 - HRC", {"15,3", "22", "0"}},
        Fall{"NegativeUndNullZaehlenNicht", {"A.1", "HV", "HB"}, {"-5", "0,0", "200"},
             "Umwertung ISO 18265 - 190 HB - A.1 - HV", {"0", "0", "200"}},
        Fall{"MittelwertDerPositiven", {"A.1", "HV", "HRC"}, {"500", "520", "0"},
             "Umwertung ISO 18265 - 49,8 HRC - A.1 - HV", {"500", "520", "0"}},
        Fall{"AusgabeUnterHRCBereich", {"A.1", "HV", "HRC"}, {"237", nullptr, nullptr},
             "Näherungswert - 19,7 HRC - A.1 - HV", {"237", "0", "0"}},
        Fall{"HRDNieNaeherungswert", {"A.1", "HV", "HRD"}, {"240", nullptr, nullptr},
             "Umwertung ISO 18265 - 40,3 HRD - A.1 - HV", {"240", "0", "0"}},
        Fall{"HR45TNurUeber75", {"B.2", "HV", "HR45T"}, {"400", nullptr, nullptr},
             "Näherungswert - 84,8 HR45T - B.2 - HV", {"400", "0", "0"}},
        Fall{"HR45TImBereich", {"B.2", "HV", "HR45T"}, {"210", nullptr, nullptr},
             "Umwertung ISO 18265 - 65,4 HR45T - B.2 - HV", {"210", "0", "0"}},
        Fall{"Grenzmeldung", {"A.1", "HV", "HRC"}, {"70", nullptr, nullptr},
             "Eingabe muss mindestens 80,0 HV betragen !", {"70", "0", "0"}},
        Fall{"ErgebnisNichtPositivIstKeinErgebnis", {"B.3", "HV", "HR45N"},
             {"165", "", nullptr}, "Kein Ergebnis für HR45N gefunden !", {"165", "0", "0"}},
        Fall{"PunktAlsTrenner", {"A.1", "HV", "HRC", Punkt}, {"512.0", nullptr, nullptr},
             "Umwertung ISO 18265 - 50.0 HRC - A.1 - HV", {"512.0", "0", "0"}},
        Fall{"HundertMitNullDezimalen", {"A.1", "HRB", "HV"}, {"56,2", nullptr, nullptr},
             "Umwertung ISO 18265 - 100 HV - A.1 - HRB", {"56,2", "0", "0"}}),
    Fallname{});
// clang-format on

// The input side is judged by the mean that was converted; neither an
// emptied field nor the order of typing changes the verdict.
TEST(Umwertung, MittelwertEntscheidetDieEingabeseite)
{
    // The reference: 45 typed straight into Nr. 1, nothing else touched.
    Eingabe schon(Komma);
    schon.Felder.SetzeText(0, "45");
    const auto regulaer = Starte(schon, {"B.2", "HRC", "HV"});
    EXPECT_FALSE(regulaer.Naeherungswert);
    EXPECT_EQ(regulaer.Text, "Umwertung ISO 18265 - 440 HV - B.2 - HRC");

    // Nr. 2 is emptied before Nr. 1 is typed. Start rewrites the empty field to "0" but must still
    // give the same sentence.
    Eingabe leer(Komma);
    leer.Felder.SetzeText(1, "");
    leer.Felder.SetzeText(0, "45");
    const auto e = Starte(leer, {"B.2", "HRC", "HV"});
    EXPECT_EQ(leer.Zustand.LetzterWert, 0.0f);  // the rewrite of Nr. 2 to "0"
    EXPECT_EQ(e.Text, regulaer.Text);
    EXPECT_EQ(Starte(leer, {"B.2", "HRC", "HV"}).Text, e.Text);  // pressed twice

    // Mean 19 lies below HRC's 20 although the last reading typed is 28.
    Eingabe ausserhalb(Komma);
    // (10 + 28) / 2 = 19, below the HRC lower limit of 20.
    ausserhalb.Felder.SetzeText(0, "10");
    ausserhalb.Felder.SetzeText(1, "28");
    const auto unter = Starte(ausserhalb, {"B.2", "HRC", "HV"});
    EXPECT_FLOAT_EQ(unter.Mittelwert, 19.0f);
    EXPECT_TRUE(unter.Naeherungswert);
    EXPECT_TRUE(unter.Text.starts_with("Näherungswert - ")) << unter.Text;

    // Mean 21.5 lies inside although the last reading typed, 18, does not.
    Eingabe innen(Komma);
    // (25 + 18) / 2 = 21.5, inside 20 to 70.
    innen.Felder.SetzeText(0, "25");
    innen.Felder.SetzeText(1, "18");
    EXPECT_FALSE(Starte(innen, {"B.2", "HRC", "HV"}).Naeherungswert);
}

// A value under 100 keeps one decimal even when rounding carries it to 100, so the carry yields
// "100,0" rather than "100".
TEST(Umwertung, KnappUnterHundertMitEinerDezimale)
{
    // A table whose line gives just above 99.95: shown as 100,0.
    Arbeitstabelle t;
    // A hand-built two-row table, filled at rows 1 and 2. Reading 10 meets row 1 exactly, so its
    // second column is the output.
    t.TabellenName = "X";
    t.Zeilen = 2;
    t.Spalten = 2;
    t.Tabelle[1] = {10, 99.950005f};
    t.Tabelle[2] = {20, 200};
    Eingabe f;
    f.Felder.SetzeText(0, "10");
    // Converts column 0 to column 1 directly, with no catalogue lookup.
    const auto e = Umwertung({t, 0, 1, "HV", "HB", Komma}, f.Felder);
    EXPECT_EQ(e.WertText, "100,0");
    // The table is changed in place, and the fields still hold "10".
    t.Tabelle[1][1] = 99.95f;  // the single below 99.95
    EXPECT_EQ(Umwertung({t, 0, 1, "HV", "HB", Komma}, f.Felder).WertText, "99,9");
}

// Each reading alone fits a single, but 3E38 + 2E38 = 5E38 exceeds the single maximum of about
// 3.4E38. This stops the conversion with an error before any result text is written.
TEST(Umwertung, SummeUeberDemSingleBereichIstEinFehler)
{
    Eingabe f;
    f.Felder.SetzeText(0, "3E38");
    f.Felder.SetzeText(1, "2E38");
    const auto e = Starte(f, {"A.1", "HV", "HB"});
    EXPECT_EQ(e.Art, Umwertungsart::Fehler);
    EXPECT_EQ(e.Fehler, Umwertungsfehler::SummeUeberlauf);
    EXPECT_EQ(f.Felder.Ergebnis(), "?");  // nothing more written
    EXPECT_FALSE(Fehlertext(e).empty());

    // Alone, 3E38 sums without trouble and is then judged against the table's HV limit of 940,0.
    Eingabe einzeln;
    einzeln.Felder.SetzeText(0, "3E38");
    EXPECT_EQ(Starte(einzeln, {"A.1", "HV", "HB"}).Text,
              "Eingabe darf maximal 940,0 HV betragen !");
}

// Texts kept under Komma, then converted with Punkt: "1,5" is no number any more, and the error
// names field index 1 and its text.
TEST(Umwertung, FeldtextNachTrennerwechselIstEinFehler)
{
    Eingabe f(Komma);
    f.Felder.SetzeText(0, "500");
    f.Felder.SetzeText(1, "1,5");
    f.Felder.SetzeText(2, "");
    const auto e = Starte(f, {"A.1", "HV", "HB", Punkt});
    EXPECT_EQ(e.Art, Umwertungsart::Fehler);
    EXPECT_EQ(e.Fehler, Umwertungsfehler::FeldtextKeineZahl);
    EXPECT_EQ(e.Feld, 1);
    EXPECT_EQ(e.Feldtext, "1,5");
    EXPECT_EQ(Fehlertext(e), "\"1,5\" ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(f.Felder.Inhalt(2), "0");  // the empty field was set before the stop
}

// Each range includes both ends, and one single step beyond either end is outside. For HR45T the
// step below 0 is the smallest negative subnormal.
TEST(Umwertung, Rockwellbereiche)
{
    struct Grenze {
        const char* Skala;
        float Unten, Oben;
    };
    // clang-format off
    const Grenze grenzen[] = {{"HRA", 60, 88},   {"HRB", 35, 100},  {"HRC", 20, 70},
                              {"HRF", 60, 115},  {"HR15N", 66, 92}, {"HR30N", 39, 84},
                              {"HR45N", 17, 75}, {"HR15T", 50, 94}, {"HR30T", 10, 84},
                              {"HR45T", 0, 75}};
    // clang-format on
    for (const Grenze g : grenzen) {
        SCOPED_TRACE(g.Skala);
        EXPECT_FALSE(AusserhalbBereich(g.Skala, g.Unten));
        EXPECT_FALSE(AusserhalbBereich(g.Skala, g.Oben));
        EXPECT_TRUE(AusserhalbBereich(g.Skala, std::nextafter(g.Unten, -1.0f)));
        EXPECT_TRUE(AusserhalbBereich(g.Skala, std::nextafter(g.Oben, 1000.0f)));
    }
    // Scales without a Rockwell range are never out of range, not even at 0 or 1e30.
    for (const char* ohne : {"HV", "HB", "HRD", "HV50", "MPa"}) {
        EXPECT_FALSE(AusserhalbBereich(ohne, 0));
        EXPECT_FALSE(AusserhalbBereich(ohne, 1e30f));
    }
}

}  // namespace
}  // namespace morvalen
