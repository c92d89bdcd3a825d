// The conversion curve: its lines against the lookup for every table and
// pair of scales, the SVG's own numbers read back, the texts and the marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

#include "bericht/kurve.h"
#include "formate/zahltext.h"
#include "katalog.h"
#include "tabellen/tabellenspeicher.h"
#include "tabellen/werkstoffkatalog.h"

namespace morvalen {
namespace {

// Where the lookup may change its mind: at each input cell, just beside it,
// and across the interval to the next one, and beyond both ends.
std::vector<float> Probestellen(const Arbeitstabelle& t, int spalte)
{
    std::vector<float> zellen;
    for (int zeile = 1; zeile <= t.Zeilen; ++zeile) {
        if (t.T(zeile, spalte) != 0.0f)
            zellen.push_back(t.T(zeile, spalte));
    }
    std::vector<float> x;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        const float c = zellen[i];
        x.insert(x.end(), {c, std::nextafter(c, 0.0f), std::nextafter(c, INFINITY)});
        if (i + 1 < zellen.size()) {
            for (int teil = 1; teil < 8; ++teil)
                x.push_back(c + (zellen[i + 1] - c) * static_cast<float>(teil) / 8.0f);
        }
    }
    x.push_back(zellen.front() * 0.5f);
    x.push_back(zellen.back() * 1.5f);
    return x;
}

// The lines the SVG draws, from its data attributes: x-interval and line.
struct Svgstueck {
    float Von, Bis;
    Gerade Linie;
};

std::vector<Svgstueck> StueckeAusSvg(const std::string& svg)
{
    const std::regex linie(
        R"re(data-von="([^"]+)" data-bis="([^"]+)" data-zeilen="[^"]+" data-steigung="([^"]+)" data-achsenabschnitt="([^"]+)")re");
    std::vector<Svgstueck> stuecke;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), linie);
         it != std::sregex_iterator(); ++it) {
        const auto zahl = [&](std::size_t i) { return LiesZahl((*it)[i].str(), Punkt).Wert; };
        stuecke.push_back({zahl(1), zahl(2), {zahl(3), zahl(4)}});
    }
    return stuecke;
}

// Every table and every pair of its scales, at every place the lookup may
// change its row pair: the curve's value is the lookup's, bit for bit, and
// where the lookup gives none the curve has none. The SVG's lines carry
// the same numbers, wherever they are drawn.
TEST(Kurve, GeradenSindDieDerUmwertung)
{
    for (int w = 0; w < AnzahlWerkstoffe; ++w) {
        const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(w)];
        const Arbeitstabelle& t = GeladeneTabelle(w);
        for (int a = 0; a < t.Spalten; ++a) {
            for (int b = 0; b < t.Spalten; ++b) {
                if (a == b)
                    continue;
                const std::string_view ein = eintrag.Skalen[static_cast<std::size_t>(a)];
                const std::string_view aus = eintrag.Skalen[static_cast<std::size_t>(b)];
                SCOPED_TRACE(std::string(eintrag.TabellenName) + " " + std::string(ein) + " " +
                             std::string(aus));
                Kurvenanfrage anfrage;
                anfrage.Tabelle = eintrag.TabellenName;
                anfrage.Ein = ein;
                anfrage.Aus = aus;
                const Kurve kurve = BerechneKurve(anfrage, Punkt);
                ASSERT_TRUE(kurve.Gueltig());
                const std::vector<Svgstueck> gezeichnet = StueckeAusSvg(KurvenSvg(kurve, Punkt));
                ASSERT_FALSE(gezeichnet.empty());
                for (const float x : Probestellen(t, a)) {
                    const Suchergebnis r = BerechneWert(t, a, b, x, ein, aus, Punkt);
                    const std::optional<float> y = kurve.Wert(x);
                    if (r.Code != Suchcode::Wert) {
                        EXPECT_FALSE(y) << "x = " << x;
                        continue;
                    }
                    ASSERT_TRUE(y) << "x = " << x;
                    EXPECT_EQ(*y, r.Wert) << "x = " << x;
                    for (const Svgstueck& s : gezeichnet) {
                        if (s.Von < x && x <= s.Bis) {
                            EXPECT_EQ(s.Linie.Wert(x), r.Wert) << "x = " << x;
                        }
                    }
                }
            }
        }
    }
}

// A point for each row with both cells, and none for a row where either is
// empty: an empty cell is no value of 0.
TEST(Kurve, PunkteNurWoBeideZellenStehen)
{
    for (int w = 0; w < AnzahlWerkstoffe; ++w) {
        const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(w)];
        const Arbeitstabelle& t = GeladeneTabelle(w);
        for (int a = 0; a < t.Spalten; ++a) {
            for (int b = 0; b < t.Spalten; ++b) {
                if (a == b)
                    continue;
                Kurvenanfrage anfrage;
                anfrage.Tabelle = eintrag.TabellenName;
                anfrage.Ein = eintrag.Skalen[static_cast<std::size_t>(a)];
                anfrage.Aus = eintrag.Skalen[static_cast<std::size_t>(b)];
                const Kurve kurve = BerechneKurve(anfrage, Punkt);
                std::vector<int> zeilen;
                for (int zeile = 1; zeile <= t.Zeilen; ++zeile) {
                    if (t.T(zeile, a) != 0.0f && t.T(zeile, b) != 0.0f)
                        zeilen.push_back(zeile);
                }
                std::vector<int> punkte;
                for (const Kurvenpunkt& p : kurve.Punkte)
                    punkte.push_back(p.Zeile);
                EXPECT_EQ(punkte, zeilen)
                    << eintrag.TabellenName << " " << anfrage.Ein << " " << anfrage.Aus;
            }
        }
    }
    // The example of the manual: 65 of A.1's rows hold HV and HRC.
    Kurvenanfrage a1Anfrage;
    a1Anfrage.Tabelle = "A.1";
    a1Anfrage.Ein = "HV";
    a1Anfrage.Aus = "HRC";
    const Kurve a1 = BerechneKurve(a1Anfrage, Punkt);
    EXPECT_EQ(a1.Punkte.size(), 65u);
}

// The points are read back in the command line's tests against --tabelle;
// here the ranges from the table Start judges by, and their zones.
TEST(Kurve, BereicheDerRockwellskalen)
{
    struct Fall {
        const char* Tabelle;
        const char* Ein;
        const char* Aus;
        std::optional<Skalenbereich> BereichEin;
        std::optional<Skalenbereich> BereichAus;
    };
    const Fall faelle[] = {
        {"B.2", "HRC", "HV", Skalenbereich{20, 70}, std::nullopt},
        {"C.2", "HR45T", "HRA", Skalenbereich{0, 75}, Skalenbereich{60, 88}},
        {"E.2", "HV50", "HRA", std::nullopt, Skalenbereich{60, 88}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Tabelle) + " " + f.Ein + " " + f.Aus);
        Kurvenanfrage anfrage;
        anfrage.Tabelle = f.Tabelle;
        anfrage.Ein = f.Ein;
        anfrage.Aus = f.Aus;
        const Kurve kurve = BerechneKurve(anfrage, Komma);
        ASSERT_TRUE(kurve.Gueltig()) << kurve.Fehlersatz;
        ASSERT_EQ(kurve.BereichEin.has_value(), f.BereichEin.has_value());
        ASSERT_EQ(kurve.BereichAus.has_value(), f.BereichAus.has_value());
        if (f.BereichEin) {
            EXPECT_EQ(kurve.BereichEin->Unten, f.BereichEin->Unten);
            EXPECT_EQ(kurve.BereichEin->Oben, f.BereichEin->Oben);
        }
        if (f.BereichAus) {
            EXPECT_EQ(kurve.BereichAus->Unten, f.BereichAus->Unten);
            EXPECT_EQ(kurve.BereichAus->Oben, f.BereichAus->Oben);
        }
        // A zone is drawn and named wherever a range ends inside the plot.
        const std::string svg = KurvenSvg(kurve, Komma);
        EXPECT_NE(svg.find(">Näherungswert</text>"), std::string::npos);
    }
}

TEST(Kurve, FehlersaetzeStattKurve)
{
    struct Fall {
        const char* Tabelle;
        const char* Ein;
        const char* Aus;
        std::string Satz;
    };
    const Fall faelle[] = {
        {"X.9", "HV", "HB",
         "Unbekannte Tabelle „X.9“ (bekannt sind " + testdaten::BekannteTabellen() + ")."},
        {"E.2", "HRC", "HRA",
         "Die Skala „HRC“ gibt es in Tabelle E.2 nicht (bekannt sind HV50 und HRA)."},
        {"A.1", "HV", "HR45T",
         "Die Skala „HR45T“ gibt es in Tabelle A.1 nicht (bekannt sind HV, HB, HRA, HRB, HRC, "
         "HRD, HRF, HR15N, HR30N, HR45N und MPa)."},
        {"B.2", "HV", "HV", "Nichts zu berechnen !"},
    };
    for (const Fall& f : faelle) {
        Kurvenanfrage anfrage;
        anfrage.Tabelle = f.Tabelle;
        anfrage.Ein = f.Ein;
        anfrage.Aus = f.Aus;
        const Kurve kurve = BerechneKurve(anfrage, Komma);
        EXPECT_EQ(kurve.Fehlersatz, f.Satz);
        EXPECT_TRUE(kurve.Punkte.empty());
        EXPECT_TRUE(kurve.Stuecke.empty());
        EXPECT_EQ(Kurvenbeschreibung(kurve, Komma), f.Satz);
        const std::string svg = KurvenSvg(kurve, Komma);
        EXPECT_NE(svg.find(f.Satz), std::string::npos);
        EXPECT_EQ(svg.find("<circle"), std::string::npos);
    }
}

// Does `xml` parse? xmllint is the judge (libxml2-utils).
bool Wohlgeformt(const std::string& xml)
{
    FILE* pruefer = ::popen("xmllint --noout - 2>/dev/null", "w");
    if (pruefer == nullptr)
        return false;
    std::fwrite(xml.data(), 1, xml.size(), pruefer);
    return ::pclose(pruefer) == 0;
}

// A curve made by hand where the plot's numbers have decimals and every
// text is hostile: the tick labels carry the user's separator, and every
// text stays text.
TEST(Kurve, SvgSchreibtTexteAlsTextUndZahlenMitDemDezimalzeichen)
{
    Kurve kurve;
    kurve.TabellenName = "X<1>";
    kurve.Werkstoff = "Stahl & \"Guss\" 'roh'";
    kurve.EinheitEin = "H<R>";
    kurve.EinheitAus = "M&Pa";
    kurve.Punkte = {{1, 0.2f, 1.1f, false, false}, {2, 0.6f, 1.5f, true, false}};
    kurve.Stuecke = {{0.2f, 0.2f, {1, 2}, GeradeDurch(0.2f, 1.1f, 0.6f, 1.5f)},
                     {0.2f, 0.6f, {1, 2}, GeradeDurch(0.2f, 1.1f, 0.6f, 1.5f)}};
    kurve.Ergebnis = Kurvenergebnis{0.4f, 1.3f, "1,3", false};
    kurve.Unten = Kurvengrenze{std::nullopt, 1.2f, "<1,2\x01>", false};
    const std::string svg = KurvenSvg(kurve, Komma);
    EXPECT_TRUE(Wohlgeformt(svg)) << svg;
    EXPECT_NE(svg.find("<title>Umwertungskurve Tabelle X&lt;1&gt;: H&lt;R&gt; nach M&amp;Pa"),
              std::string::npos);
    EXPECT_NE(svg.find(">Tabelle X&lt;1&gt;: Stahl &amp; &quot;Guss&quot; &apos;roh&apos;<"),
              std::string::npos);
    EXPECT_NE(svg.find("untere Grenze &lt;1,2\xEF\xBF\xBD&gt; M&amp;Pa"), std::string::npos);
    EXPECT_NE(svg.find(">1,3 M&amp;Pa</text>"), std::string::npos);
    // Ticks at 0.1 steps: one decimal, with the comma; coordinates with the point.
    EXPECT_NE(svg.find(">0,4</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">0.4</text>"), std::string::npos);
    EXPECT_NE(svg.find("data-ein=\"0.6\" data-aus=\"1.5\" data-abgeleitet=\"ein\""),
              std::string::npos);
    EXPECT_TRUE(Wohlgeformt(KurvenSvg(kurve, Dezimalzeichen::AusText("<").value())));
    // Marks beyond any number are left out, and the plot keeps its size.
    kurve.Oben = Kurvengrenze{INFINITY, NAN, "", false};
    kurve.Ergebnis->Wert = INFINITY;
    kurve.Messwerte = {NAN, INFINITY};
    const std::string unendlich = KurvenSvg(kurve, Komma);
    EXPECT_EQ(unendlich.find("INF"), std::string::npos);
    EXPECT_EQ(unendlich.find("NAN"), std::string::npos);
    EXPECT_NE(unendlich.find(">0,4</text>"), std::string::npos);
}

TEST(Kurve, BeschreibungSagtWasDasBildZeigt)
{
    Kurvenanfrage anfrage;
    anfrage.Tabelle = "E.2";
    anfrage.Ein = "HV50";
    anfrage.Aus = "HRA";
    anfrage.Ergebnis = Kurvenergebnis{1525, 91.3f, "91,3", true};
    anfrage.Messwerte = {1500, 1550};
    const Kurve kurve = BerechneKurve(anfrage, Komma);
    EXPECT_EQ(Kurvenbeschreibung(kurve, Komma),
              "Umwertungskurve nach EN ISO 18265, Tabelle E.2 (Hartmetall), von HV50 nach HRA: "
              "50 Tabellenzeilen mit beiden Skalen, von 780 bis 1760 HV50 und von 82,5 bis "
              "93,2 HRA; 47 Zeilen haben eine abgeleitete Zelle, hohl gezeichnet. Die Punkte "
              "verbindet die Gerade der Umwertung. HRA ist von 60 bis 88 HRA definiert; "
              "außerhalb ist ein Wert ein Näherungswert, grau hinterlegt. Markiert: 1525 HV50 "
              "ergibt 91,3 HRA, ein Näherungswert. 2 Messwerte in HV50 an der Achse markiert.");
    const std::string svg = KurvenSvg(kurve, Komma);
    EXPECT_NE(svg.find("<desc>" + Kurvenbeschreibung(kurve, Komma) + "</desc>"), std::string::npos);
}

// The curve of a limit check: the drawing's scale in, the measured one
// out, each limit where it was converted, the readings on the output axis.
TEST(Kurve, AnfrageAusDerGrenzpruefung)
{
    const std::vector<std::string_view> messwerte{"652", "701", "744", "749"};
    const Grenzpruefung pruefung =
        PruefeGrenzen({"C.2", "HRC", "58", "62", "HV", messwerte}, Komma);
    const Kurve kurve = BerechneKurve(KurvenanfrageVon(pruefung), Komma);
    ASSERT_TRUE(kurve.Gueltig());
    EXPECT_EQ(kurve.EinheitEin, "HRC");
    EXPECT_EQ(kurve.EinheitAus, "HV");
    ASSERT_TRUE(kurve.Unten && kurve.Oben);
    EXPECT_EQ(kurve.Unten->Ein, 58.0f);
    EXPECT_EQ(kurve.Unten->Aus, 648.0f);
    EXPECT_EQ(kurve.Oben->Aus, 740.0f);
    EXPECT_EQ(kurve.Messwerte, (std::vector<float>{652, 701, 744, 749}));
    EXPECT_EQ(kurve.MesswertAchse, Kurvenachse::Aus);
    const std::string svg = KurvenSvg(kurve, Komma);
    EXPECT_NE(svg.find(">untere Grenze 58 HRC = 648 HV</text>"), std::string::npos);
    EXPECT_NE(svg.find(">obere Grenze 62 HRC = 740 HV</text>"), std::string::npos);
    EXPECT_TRUE(Wohlgeformt(svg));
}

// A limit far beyond the table is left out of the picture rather than
// shrinking the curve to a corner or asking for a tick every step up to
// 1e30; one near it widens the plot to be seen.
TEST(Kurve, GrenzeWeitAusserhalbBleibtAusDemBild)
{
    Kurvenanfrage anfrage;
    anfrage.Tabelle = "C.2";
    anfrage.Ein = "HRC";
    anfrage.Aus = "HV";
    anfrage.Unten = Kurvengrenze{std::nullopt, 150.0f, "", false};
    anfrage.Oben = Kurvengrenze{std::nullopt, 1200.0f, "", false};
    const std::string nah = KurvenSvg(BerechneKurve(anfrage, Komma), Komma);
    EXPECT_NE(nah.find(">untere Grenze 150 HV</text>"), std::string::npos) << nah;
    EXPECT_NE(nah.find(">obere Grenze 1200 HV</text>"), std::string::npos);
    EXPECT_NE(nah.find(">1200</text>"), std::string::npos);

    anfrage.Oben = Kurvengrenze{std::nullopt, 1e30f, "", false};
    const std::string fern = KurvenSvg(BerechneKurve(anfrage, Komma), Komma);
    EXPECT_LT(fern.size(), nah.size());
    EXPECT_EQ(fern.find(">obere Grenze"), std::string::npos);
    EXPECT_NE(fern.find(">untere Grenze 150 HV</text>"), std::string::npos);
    EXPECT_TRUE(Wohlgeformt(fern));
}

// The phone's layout: no label below 12 units in a drawing 320 units wide,
// meant to be shown at about 320 pixels; the same points and lines as the
// wide one, with every mark, for every table and pair of scales.
TEST(Kurve, SchmalerSatzMitLesbarenBeschriftungen)
{
    const std::regex schrift(R"re(font-size="([0-9.]+)")re");
    const std::regex daten(R"re(data-[a-z]+="[^"]*")re");
    const auto alle = [](const std::string& svg, const std::regex& muster) {
        std::vector<std::string> treffer;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), muster);
             it != std::sregex_iterator(); ++it)
            treffer.push_back(it->str());
        return treffer;
    };
    for (int w = 0; w < AnzahlWerkstoffe; ++w) {
        const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(w)];
        for (std::size_t b = 1; b < eintrag.Skalen.size(); ++b) {
            SCOPED_TRACE(std::string(eintrag.TabellenName) + " " + std::string(eintrag.Skalen[b]));
            Kurvenanfrage anfrage;
            anfrage.Tabelle = eintrag.TabellenName;
            anfrage.Ein = eintrag.Skalen[0];
            anfrage.Aus = eintrag.Skalen[b];
            const Kurve ohne = BerechneKurve(anfrage, Komma);
            ASSERT_TRUE(ohne.Gueltig());
            // Every mark there is, so that each kind of label is drawn.
            const Kurvenpunkt& mitte = ohne.Punkte[ohne.Punkte.size() / 2];
            anfrage.Ergebnis = Kurvenergebnis{mitte.Ein, mitte.Aus, "1234", true};
            anfrage.Unten =
                Kurvengrenze{ohne.Punkte.front().Ein, ohne.Punkte.front().Aus, {}, true};
            anfrage.Oben = Kurvengrenze{ohne.Punkte.back().Ein, ohne.Punkte.back().Aus, {}, false};
            anfrage.Messwerte = {mitte.Ein};
            const Kurve kurve = BerechneKurve(anfrage, Komma);
            const std::string schmal = KurvenSvg(kurve, Komma, Kurvensatz::Schmal);
            const std::string breit = KurvenSvg(kurve, Komma);
            EXPECT_TRUE(Wohlgeformt(schmal));
            EXPECT_NE(schmal.find(R"(width="320" )"), std::string::npos);
            EXPECT_NE(schmal.find(R"(viewBox="0 0 320 )"), std::string::npos);
            const std::vector<std::string> groessen = alle(schmal, schrift);
            ASSERT_FALSE(groessen.empty());
            for (const std::string& g : groessen)
                EXPECT_GE(std::stod(g.substr(11)), 12.0) << g;
            EXPECT_EQ(alle(schmal, daten), alle(breit, daten));
            for (const char* wort : {"Ergebnis", "Grenze", "Messwerte", "1234"})
                EXPECT_NE(schmal.find(wort), std::string::npos) << wort;
            // The heading's words all there, in lines that fit the width.
            std::string kopf = "Tabelle " + kurve.TabellenName + ": " + kurve.Werkstoff;
            for (std::size_t wort = 0, ende; wort < kopf.size(); wort = ende + 1) {
                ende = std::min(kopf.find(' ', wort), kopf.size());
                EXPECT_NE(schmal.find(kopf.substr(wort, ende - wort)), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace morvalen
