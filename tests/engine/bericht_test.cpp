// The report's document: its texts, the trail behind a result, the batch
// summary, and the free line made harmless.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bericht/bericht.h"
#include "grenzen/grenzwerte.h"
#include "stapel/stapeltext.h"
#include "tabellen/skalenwahl.h"

namespace morvalen {
namespace {

// Report head shared by the tests. The last member of the creation time is the offset in minutes
// ahead of UTC, so 60 prints as +01:00. The two empty braces leave the other two head members
// empty, so no labelled field and no free line are set.
const Berichtskopf Kopf{{2026, 12, 17, 14, 30, 5, 60}, {}, {}};

// Picks the scale pair for a table. A failed pick only records a non-fatal failure, so the test
// goes on with whatever Skalen the failed Wahl holds, and later expectations may fail as a result.
Skalenwahl Wahl(std::string_view tabelle, std::string_view ein, std::string_view aus)
{
    const morvalen::Wahl w = WaehleSkalen(tabelle, ein, aus);
    EXPECT_EQ(w.Fehler, Wahlfehler::Keiner);
    return w.Skalen;
}

// Collects the text of every block of one kind, in document order. Callers compare whole vectors,
// so both the number and the order of such blocks are checked.
std::vector<std::string> Texte(const Bericht& b, Blockart art)
{
    std::vector<std::string> texte;
    for (const Berichtsblock& block : b.Bloecke) {
        if (block.Art == art)
            texte.push_back(block.Text);
    }
    return texte;
}

// Searches the labelled values of all blocks and returns the first whose name matches. "(fehlt)"
// stands for absence, which lets a test assert that a label is not printed at all.
std::string Angabe(const Bericht& b, std::string_view name)
{
    for (const Berichtsblock& block : b.Bloecke) {
        for (const morvalen::Angabe& a : block.Angaben) {
            if (a.Name == name)
                return a.Wert;
        }
    }
    return "(fehlt)";
}

TEST(Bericht, EinzelneUmwertungMitSpurUndKopf)
{
    const std::vector<std::string_view> werte{"44", "45", "46"};
    // Three HRC readings converted to HV with the decimal comma. The statistics below follow from
    // them: mean (44+45+46)/3 = 45,0; sample deviation sqrt((1+0+1)/2) = 1,0; range 46−44 = 2.
    const Bericht b = Einzelbericht(Kopf, Wahl("B.2", "HRC", "HV"), werte, Komma);
    EXPECT_TRUE(b.Fehlersatz.empty());
    EXPECT_EQ(b.Titel, "Härteumwertung nach EN ISO 18265");
    EXPECT_EQ(b.Autor, "Morvalen");
    // The machine-readable time shows the 60-minute offset as +01:00. The printed line below shows
    // the same moment with date, hours and minutes only, and the offset in parentheses.
    EXPECT_EQ(b.ErstelltIso, "2026-12-17T14:30:05+01:00");
    EXPECT_EQ(Angabe(b, "Erstellt"), "17.12.2026, 14:30 Uhr (UTC+01:00)");
    // The head has no free line, so no Bezeichnung label appears at all.
    EXPECT_EQ(Angabe(b, "Bezeichnung"), "(fehlt)");
    EXPECT_EQ(Angabe(b, "Werkstoff"), "Vergütungsstahl im vergüteten Zustand");
    EXPECT_EQ(Angabe(b, "Tabelle"), "B.2 (Ausgabe 2003); in der Ausgabe 2013 Tabelle B.1");
    EXPECT_EQ(Angabe(b, "Messwerte"), "44; 45; 46");
    EXPECT_EQ(Angabe(b, "Mittelwert"), "45,0 HRC");
    EXPECT_EQ(Angabe(b, "Anzahl n"), "3");
    EXPECT_EQ(Angabe(b, "Standardabweichung s"), "1,0 HRC");
    EXPECT_EQ(Angabe(b, "Spannweite"), "2 HRC");
    // Exactly one result line, whose text carries the value, the table and the source scale.
    EXPECT_EQ(Texte(b, Blockart::Ergebnis),
              std::vector<std::string>{"Umwertung ISO 18265 - 440 HV - B.2 - HRC"});
    const std::vector<std::string> absaetze = Texte(b, Blockart::Absatz);
    // The trail names the table row the value was read from. Only its beginning is pinned down
    // here.
    ASSERT_EQ(absaetze.size(), 1u);
    EXPECT_TRUE(absaetze[0].starts_with("Herkunft: Tabelle B.2, Zeile 25 (45,7 HRC = 450 HV)"))
        << absaetze[0];
    // No note on the value; only where the table's values come from.
    const std::vector<std::string> hinweise = Texte(b, Blockart::Hinweis);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_TRUE(hinweise[0].starts_with("Quelle der Werte: ")) << hinweise[0];
    // The curve of the pair with the result and the readings marked.
    const auto kurve = std::find_if(b.Bloecke.begin(), b.Bloecke.end(),
                                    [](const auto& x) { return x.Art == Blockart::Kurve; });
    ASSERT_NE(kurve, b.Bloecke.end());
    // The curve block holds an SVG document beginning with the XML declaration, plus a caption
    // that names the table.
    EXPECT_TRUE(kurve->Svg.starts_with("<?xml")) << kurve->Svg.substr(0, 40);
    EXPECT_NE(kurve->Text.find("Tabelle B.2"), std::string::npos) << kurve->Text;
    // Exactly one closing paragraph, and it refers to the material group of the table used.
    ASSERT_EQ(Texte(b, Blockart::Schluss).size(), 1u);
    EXPECT_NE(Texte(b, Blockart::Schluss)[0].find("Werkstoffgruppe der Tabelle B.2"),
              std::string::npos);
}

TEST(Bericht, ZeitMitVersatzVorUndNachUtc)
{
    Berichtskopf kopf = Kopf;
    // An offset of −210 minutes, that is 3 h 30 min behind UTC, must print with a minus sign and
    // two-digit hours as −03:30.
    kopf.Erstellt = {2027, 1, 2, 3, 4, 5, -210};
    const std::vector<std::string_view> werte{"45"};
    const Bericht b = Einzelbericht(kopf, Wahl("B.2", "HRC", "HV"), werte, Punkt);
    EXPECT_EQ(b.ErstelltIso, "2027-01-02T03:04:05-03:30");
    EXPECT_EQ(Angabe(b, "Erstellt"), "02.01.2027, 03:04 Uhr (UTC-03:30)");
    // A zero offset drops the numeric part and prints only (UTC).
    kopf.Erstellt.MinutenVorUtc = 0;
    EXPECT_EQ(Angabe(Einzelbericht(kopf, Wahl("B.2", "HRC", "HV"), werte, Punkt), "Erstellt"),
              "02.01.2027, 03:04 Uhr (UTC)");
}

TEST(Bericht, FelderQuelleRegelUndUnterschriften)
{
    Berichtskopf kopf = Kopf;
    // Seven labelled fields in the order of Berichtsfeld. The fifth ends in U+FFFF, a
    // noncharacter, which must come out as U+FFFD on its signature line.
    kopf.Felder = {"Welle 17/4", "A-2026-0815",   "Müller GmbH",
                   "J. Prüfer",  "K. Frei\uFFFF", "UH 250, kalibriert 03.2026",
                   "16.12.2026"};
    const std::vector<std::string_view> werte{"652", "744"};
    // Limits of 58 to 62 HRC judged on HV readings. No U is given, so the simple-acceptance rule
    // applies.
    const Grenzpruefung p = PruefeGrenzen({"C.2", "HRC", "58", "62", "HV", werte}, Komma);
    const Bericht b = Grenzbericht(kopf, p);
    const std::vector<std::string> absaetze = Texte(b, Blockart::Absatz);
    // Each field appears under its label, and the report number is among them. The two persons
    // appear not as plain labels but as signature lines carrying their cleaned names.
    for (const auto& [name, wert] : std::vector<std::pair<std::string, std::string>>{
             {"Probe", "Welle 17/4"},
             {"Auftrag", "A-2026-0815"},
             {"Kunde", "Müller GmbH"},
             {"Prüfgerät", "UH 250, kalibriert 03.2026"},
             {"Prüfdatum", "16.12.2026"},
             {"Berichtsnummer", b.Nummer},
             // The signature lines carry the names, cleaned.
             {"Geprüft: Datum, Unterschrift", "J. Prüfer"},
             {"Freigegeben: Datum, Unterschrift", "K. Frei\uFFFD"},
         })
        EXPECT_EQ(Angabe(b, name), wert) << name;
    // The signature block closes the report.
    EXPECT_EQ(b.Bloecke.back().Art, Blockart::Unterschriften);
    const std::vector<std::string> hinweise = Texte(b, Blockart::Hinweis);
    // The source note is one complete sentence naming the basis of the table values and its
    // confidence.
    EXPECT_NE(std::find(hinweise.begin(), hinweise.end(),
                        "Quelle der Werte: Öffentlich zugängliche Abschriften der Norm: eine "
                        "Abschrift, Sicherheit mittel. Im Zweifel gilt der Abdruck der Norm."),
              hinweise.end());
    // The rule the check judged by, once, whatever the head says.
    EXPECT_EQ(std::count(absaetze.begin(), absaetze.end(), Entscheidungsregel(p)), 1);
    // Adding "5" as the request's seventh member sets U. This switches the rule text to the ISO
    // 14253-1 form with U, which again must appear exactly once.
    const std::vector<std::string> mitU = Texte(
        Grenzbericht(Kopf, PruefeGrenzen({"C.2", "HRC", "58", "62", "HV", werte, "5"}, Komma)),
        Blockart::Absatz);
    EXPECT_EQ(std::count_if(mitU.begin(), mitU.end(),
                            [](const std::string& a) {
                                return a.starts_with("Entscheidungsregel: ISO 14253-1 mit der "
                                                     "Messunsicherheit U = 5 HV");
                            }),
              1);
}

TEST(Bericht, NummerAusZeitUndInhalt)
{
    const std::vector<std::string_view> werte{"45"};
    const Bericht b = Einzelbericht(Kopf, Wahl("B.2", "HRC", "HV"), werte, Komma);
    // The number is the creation time as date digits, a dash and time digits, then a dash and
    // eight uppercase hex digits. The length check uses a sample string of that shape.
    EXPECT_TRUE(b.Nummer.starts_with("20261217-143005-")) << b.Nummer;
    EXPECT_EQ(b.Nummer.size(), std::string("20261217-143005-1A2B3C4D").size());
    EXPECT_EQ(b.Nummer.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
    // The page footer joins the report number with the page count.
    EXPECT_EQ(Seitenfusstext(b, 2, 3), "Bericht " + b.Nummer + " · Seite 2 von 3");
    // The same report, the same number; any other, another.
    EXPECT_EQ(Einzelbericht(Kopf, Wahl("B.2", "HRC", "HV"), werte, Komma).Nummer, b.Nummer);
    Berichtskopf probe = Kopf;
    probe.Felder[static_cast<std::size_t>(Berichtsfeld::Probe)] = "Welle 2";
    Berichtskopf spaeter = Kopf;
    spaeter.Erstellt.Sekunde = 6;
    const std::vector<std::string_view> andere{"46"};
    // Four reports that each differ from the first in one thing: a labelled field, one second of
    // time, the reading, or the report kind (Allebericht instead of Einzelbericht). All ten pairs
    // must differ.
    const std::vector<std::string> nummern{
        b.Nummer,
        Einzelbericht(probe, Wahl("B.2", "HRC", "HV"), werte, Komma).Nummer,
        Einzelbericht(spaeter, Wahl("B.2", "HRC", "HV"), werte, Komma).Nummer,
        Einzelbericht(Kopf, Wahl("B.2", "HRC", "HV"), andere, Komma).Nummer,
        Allebericht(Kopf, Wahl("B.2", "HRC", "HV"), werte, Komma).Nummer,
    };
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        for (std::size_t k = i + 1; k < nummern.size(); ++k)
            EXPECT_NE(nummern[i], nummern[k]) << i << " " << k;
    }
}

TEST(Bericht, HinweiseAufAbgeleiteteZelleUndNaeherungswert)
{
    struct Fall {
        const char* Tabelle;
        const char* Ein;
        const char* Aus;
        const char* Wert;
        bool Abgeleitet;
        bool Naeherung;
    };
    // 860 HV50 in E.2 falls on a derived table cell, 237 HV in A.1 yields an approximate value,
    // and 640 HV in A.1 yields neither. Each note is therefore checked for both presence and
    // absence.
    for (const Fall& f : {Fall{"E.2", "HV50", "HRA", "860", true, false},
                          Fall{"A.1", "HV", "HRC", "237", false, true},
                          Fall{"A.1", "HV", "HRC", "640", false, false}}) {
        SCOPED_TRACE(std::string(f.Tabelle) + " " + f.Wert);
        const std::vector<std::string_view> werte{f.Wert};
        const Bericht b = Einzelbericht(Kopf, Wahl(f.Tabelle, f.Ein, f.Aus), werte, Komma);
        const std::vector<std::string> hinweise = Texte(b, Blockart::Hinweis);
        // True if any note contains the fragment. Notes are matched by substring because their
        // full wording is not pinned down here.
        auto hat = [&](std::string_view teil) {
            return std::any_of(hinweise.begin(), hinweise.end(), [&](const std::string& h) {
                return h.find(teil) != std::string::npos;
            });
        };
        EXPECT_EQ(hat("abgeleiteten Zelle"), f.Abgeleitet);
        EXPECT_EQ(hat("Näherungswert"), f.Naeherung);
    }
}

TEST(Bericht, SatzStattErgebnisIstAuffaelligOhneHerkunft)
{
    const std::vector<std::string_view> werte{"20"};
    // 20 HV lies below the lowest A.1 input of 80,0 HV, so the result block carries the refusal
    // sentence instead of a value.
    const Bericht b = Einzelbericht(Kopf, Wahl("A.1", "HV", "HRC"), werte, Komma);
    const auto it = std::find_if(b.Bloecke.begin(), b.Bloecke.end(), [](const Berichtsblock& x) {
        return x.Art == Blockart::Ergebnis;
    });
    ASSERT_NE(it, b.Bloecke.end());
    EXPECT_EQ(it->Text, "Eingabe muss mindestens 80,0 HV betragen !");
    // The sentence is flagged, and there is no provenance paragraph because no table row was used.
    EXPECT_TRUE(it->Auffaellig);
    EXPECT_TRUE(Texte(b, Blockart::Absatz).empty());
}

TEST(Bericht, GrenzenMitUrteilen)
{
    const std::vector<std::string_view> werte{"652", "744"};
    // C.2 turns 58 and 62 HRC into 648 and 740 HV. 652 lies inside, 744 lies above, so only the
    // second reading and the series are flagged.
    const Grenzpruefung p = PruefeGrenzen({"C.2", "HRC", "58", "62", "HV", werte}, Komma);
    const Bericht b = Grenzbericht(Kopf, p);
    std::vector<std::pair<std::string, bool>> gesehen;
    for (const Berichtsblock& block : b.Bloecke) {
        // Keeps only the judgement lines, in document order, together with their flags. The
        // expected lines come from the same formatters, so this test checks presence, order and
        // flag rather than wording.
        if (block.Text.starts_with("Messwert ") || block.Text.starts_with("Reihe:"))
            gesehen.emplace_back(block.Text, block.Auffaellig);
    }
    const std::vector<std::pair<std::string, bool>> erwartet{
        {Messurteilzeile(p, 0), false}, {Messurteilzeile(p, 1), true}, {Reihenzeile(p), true}};
    EXPECT_EQ(gesehen, erwartet);
    const std::vector<std::string> ergebnisse = Texte(b, Blockart::Ergebnis);
    // The first result line is the lower limit's conversion.
    EXPECT_EQ(ergebnisse.front(), Grenzzeile(p, Grenzseite::Unten));
}

TEST(Bericht, StapelZaehltUndListetJedeZeile)
{
    // Five lines. 640 and 237 give results, and 237 is approximate; 20 HV gives a sentence; the
    // unknown table X and the quoted "6;4" count as faulty. The quotes keep the separator inside
    // one field.
    const Stapeltext lauf = UmwerteStapeltext(
        "A.1;HV;HRC;640\nA.1;HV;HRC;237\nA.1;HV;HRC;20\nX;HV;HRC;5\n\"A.1\";HV;HRC;\"6;4\"\n",
        Komma);
    const Bericht b = Stapelbericht(Kopf, lauf.Ausgabe, lauf.Bilanz);
    // The counts add up: 5 lines = 2 results + 1 sentence + 2 faulty lines.
    EXPECT_EQ(Angabe(b, "Zeilen"), "5");
    EXPECT_EQ(Angabe(b, "Ergebnisse"), "2");
    EXPECT_EQ(Angabe(b, "Sätze statt eines Ergebnisses"), "1");
    EXPECT_EQ(Angabe(b, "Fehlerhafte Zeilen"), "2");
    EXPECT_EQ(Angabe(b, "Näherungswerte"), "1");
    const auto tabelle = std::find_if(b.Bloecke.begin(), b.Bloecke.end(),
                                      [](const auto& x) { return x.Art == Blockart::Tabelle; });
    ASSERT_NE(tabelle, b.Bloecke.end());
    // One table row per input line, faulty lines included, and every row is exactly as wide as the
    // header.
    ASSERT_EQ(tabelle->Zeilen.size(), 5u);
    for (const auto& zeile : tabelle->Zeilen)
        EXPECT_EQ(zeile.size(), tabelle->Kopf.size());
    // The first row holds the running number, the four input fields, the mean with decimal comma,
    // a table-position text and the result line.
    EXPECT_EQ(tabelle->Zeilen[0],
              (std::vector<std::string>{"1", "A.1", "HV", "HRC", "640", "640,0", "79 und 80",
                                        "Umwertung ISO 18265 - 57,3 HRC - A.1 - HV"}));
    // A quoted field with the separator in it reads back whole.
    EXPECT_EQ(tabelle->Zeilen[4][4], "6;4");
}

TEST(Bericht, StapelUeberDerGrenzeAbgelehnt)
{
    Stapelbilanz bilanz;
    // One line over the limit refuses the whole report with a size sentence and no blocks. Exactly
    // the limit passes, so the bound is inclusive. The output text can stay empty because only the
    // count is checked.
    bilanz.Eingabezeilen = MaxBerichtszeilen + 1;
    const Bericht b = Stapelbericht(Kopf, "", bilanz);
    EXPECT_EQ(b.Fehlersatz, Berichtsgroessensatz("Zeilen"));
    EXPECT_TRUE(b.Bloecke.empty());
    bilanz.Eingabezeilen = MaxBerichtszeilen;
    EXPECT_TRUE(Stapelbericht(Kopf, "", bilanz).Fehlersatz.empty());
}

TEST(Bericht, HarmloserText)
{
    // Exactly the maximum number of characters, used to probe the truncation boundary.
    const std::string lang(MaxBezeichnungszeichen, 'x');
    struct Fall {
        std::string Ein;
        std::string Aus;
    };
    // ESC becomes U+FFFD while the following "[31m" stays as plain text. CR, LF and tab each
    // become one space. Each invalid byte or broken sequence becomes one U+FFFD: C3 before "("
    // gives one, the surrogate ED A0 80 gives three. The explicit length keeps the embedded NUL.
    // Over the limit, the first characters up to the maximum stay and "…" is appended.
    const std::vector<Fall> faelle{
        {"Probe 17/4 – Müller", "Probe 17/4 – Müller"},
        {"a\x1b[31mb", "a\xEF\xBF\xBD[31mb"},
        {"a\x7f\xc2\x85z", "a\xEF\xBF\xBD\xEF\xBF\xBDz"},  // DEL and NEL
        {"rechts\u202Eknirps\u2066x", "rechts\uFFFDknirps\uFFFDx"},
        {"eins\r\nzwei\tdrei", "eins  zwei drei"},
        {"kaputt\xC3(\xFF\xED\xA0\x80", "kaputt\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD"},
        {std::string("nul\0x", 5), "nul\uFFFDx"},
        // Noncharacters, at which cairo stops drawing: U+FDD0..U+FDEF and
        // the last two code points of every plane.
        {"a\uFFFE\uFFFFb", "a\uFFFD\uFFFDb"},
        {"\uFDCF\uFDD0\uFDEF\uFDF0", "\uFDCF\uFFFD\uFFFD\uFDF0"},
        {"\U0001FFFE\U0001FFFF\U0001FFFD", "\uFFFD\uFFFD\U0001FFFD"},
        {"\U0010FFFE\U0010FFFF\U000EFFFF", "\uFFFD\uFFFD\uFFFD"},
        {lang, lang},
        {lang + "z", lang + "…"},
        // Characters are counted, not bytes.
        {std::string(MaxBezeichnungszeichen, 'a') + "ä",
         std::string(MaxBezeichnungszeichen, 'a') + "…"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Ein);
        EXPECT_EQ(HarmloserText(f.Ein), f.Aus);
    }
    std::string ae;
    for (std::size_t i = 0; i < MaxBezeichnungszeichen; ++i)
        ae += "ä";
    // The maximum number of two-byte "ä" fits although it is twice as many bytes. One more is cut.
    EXPECT_EQ(HarmloserText(ae + "ä"), ae + "…");
}

// The page passes its three fields, unused ones showing "0"; the command
// line only the readings typed. Both reports list the same readings.
TEST(Bericht, MesswerteWieGetipptOhneLeereFelder)
{
    // The page's three field texts, the command line's typed readings, and the listing and mean
    // expected from both.
    struct Fall {
        const char* Name;
        std::vector<std::string_view> Seite;
        std::vector<std::string_view> Befehlszeile;
        const char* Messwerte;
        const char* Mittelwert;
    };
    // clang-format off
    const std::vector<Fall> faelle{
        {"ein Messwert", {"640", "0", "0"}, {"640"}, "640", "640,0 HV"},
        {"zwei Messwerte", {"10", "28", "0"}, {"10", "28"}, "10; 28", "19,0 HV"},
        {"drei Messwerte", {"200", "210", "220"}, {"200", "210", "220"}, "200; 210; 220",
         "210,0 HV"},
        // Start puts "0" in the field of the negative reading.
        {"ein negativer", {"200", "220", "0"}, {"200", "220", "-5"}, "200; 220", "210,0 HV"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const Bericht seite = Einzelbericht(Kopf, Wahl("A.1", "HV", "HRC"), f.Seite, Komma);
        const Bericht zeile = Einzelbericht(Kopf, Wahl("A.1", "HV", "HRC"), f.Befehlszeile, Komma);
        // The label is singular for one reading. A ";" in the expected list means more than one.
        const std::string name =
            std::string(f.Messwerte).find(';') == std::string::npos ? "Messwert" : "Messwerte";
        // For example, 10 and 28 give (10+28)/2 = 19,0. Neither the page's unused "0" fields nor
        // the command line's −5 are listed.
        EXPECT_EQ(Angabe(seite, name), f.Messwerte);
        EXPECT_EQ(Angabe(seite, "Mittelwert"), f.Mittelwert);
        // Both reports must match block for block, including labels, values and curve SVG. An
        // ASSERT here ends the whole test and skips the remaining cases.
        ASSERT_EQ(seite.Bloecke.size(), zeile.Bloecke.size());
        for (std::size_t i = 0; i < seite.Bloecke.size(); ++i) {
            EXPECT_EQ(seite.Bloecke[i].Text, zeile.Bloecke[i].Text);
            ASSERT_EQ(seite.Bloecke[i].Angaben.size(), zeile.Bloecke[i].Angaben.size());
            for (std::size_t k = 0; k < seite.Bloecke[i].Angaben.size(); ++k) {
                EXPECT_EQ(seite.Bloecke[i].Angaben[k].Name, zeile.Bloecke[i].Angaben[k].Name);
                EXPECT_EQ(seite.Bloecke[i].Angaben[k].Wert, zeile.Bloecke[i].Angaben[k].Wert);
            }
            EXPECT_EQ(seite.Bloecke[i].Svg, zeile.Bloecke[i].Svg);
        }
    }
}

TEST(Bericht, Seitenzahl)
{
    // The page number text on its own, without a report number.
    EXPECT_EQ(Seitenzahltext(2, 11), "Seite 2 von 11");
}

}  // namespace
}  // namespace morvalen
