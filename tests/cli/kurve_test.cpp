// --kurve: the SVG file against the table as --tabelle prints it, the
// single form's answer beside it, and no file where it cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "lauf.h"

namespace {

namespace fs = std::filesystem;

bool XmllintNimmt(const std::string& datei)
{
    const std::string befehl = "xmllint --noout '" + datei + "'";
    return std::system(befehl.c_str()) == 0;
}

struct Punkt {
    std::string Ein;
    std::string Aus;
    std::string Abgeleitet;
    bool operator==(const Punkt&) const = default;
};

// Row -> point, from the SVG's data attributes.
std::map<int, Punkt> PunkteAusSvg(const std::string& svg)
{
    const std::regex kreis(
        R"re(<circle [^>]*data-zeile="(\d+)" data-ein="([^"]*)" data-aus="([^"]*)" data-abgeleitet="([^"]*)")re");
    std::map<int, Punkt> punkte;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kreis);
         it != std::sregex_iterator(); ++it)
        punkte[std::stoi((*it)[1])] = {(*it)[2], (*it)[3], (*it)[4]};
    return punkte;
}

// Row -> point, from --tabelle: every row with both cells, and which of
// the two its Abgeleitet column names.
std::map<int, Punkt> PunkteAusTabelle(const std::string& tabelle, const std::string& ein,
                                      const std::string& aus)
{
    std::istringstream csv(Starte({"--tabelle", tabelle}).Aus);
    std::string zeile;
    std::getline(csv, zeile);
    const std::vector<std::string> kopf = CsvSpalten(zeile);
    const auto spalte = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(kopf.begin(), kopf.end(), name) - kopf.begin());
    };
    std::map<int, Punkt> punkte;
    while (std::getline(csv, zeile)) {
        const std::vector<std::string> z = CsvSpalten(zeile);
        if (z[spalte(ein)].empty() || z[spalte(aus)].empty())
            continue;
        std::set<std::string> abgeleitet;
        std::istringstream namen(z.back());
        for (std::string name; namen >> name;)
            abgeleitet.insert(name);
        std::string marke = abgeleitet.count(ein) ? "ein" : "";
        if (abgeleitet.count(aus))
            marke += marke.empty() ? "aus" : " aus";
        punkte[std::stoi(z[0])] = {z[spalte(ein)], z[spalte(aus)], marke};
    }
    return punkte;
}

TEST(Kurvenform, PunkteSindDieZeilenDerTabelle)
{
    struct Fall {
        std::string Tabelle, Ein, Aus;
        std::size_t Abgeleitet;  // rows with a derived cell
    };
    // B.2 all printed; E.2's HRA mostly derived; A.1's HRB with derived
    // cells on the input side.
    for (const Fall& f : {Fall{"B.2", "HRC", "HV", 0}, Fall{"E.2", "HV50", "HRA", 47},
                          Fall{"A.1", "HRB", "HV", 15}}) {
        SCOPED_TRACE(f.Tabelle + " " + f.Ein + " " + f.Aus);
        const std::string datei = Temporaerdatei("punkte-" + f.Tabelle + ".svg");
        const Lauf lauf = Starte({"--kurve", datei, f.Tabelle, f.Ein, f.Aus});
        ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
        EXPECT_EQ(lauf.Aus, "");
        EXPECT_TRUE(XmllintNimmt(datei));
        const std::map<int, Punkt> svg = PunkteAusSvg(Inhalt(datei));
        const std::map<int, Punkt> tabelle = PunkteAusTabelle(f.Tabelle, f.Ein, f.Aus);
        EXPECT_EQ(svg, tabelle);
        const auto abgeleitet = std::count_if(
            svg.begin(), svg.end(), [](const auto& p) { return !p.second.Abgeleitet.empty(); });
        EXPECT_EQ(static_cast<std::size_t>(abgeleitet), f.Abgeleitet);
    }
}

// With readings the answer is the single form's, line for line and status
// for status, and the file is written all the same.
TEST(Kurvenform, MitWertenAntwortetWieDieEinzelform)
{
    struct Fall {
        std::vector<std::string> Angaben;
        std::string Marke;  // the result's label in the SVG, or empty
    };
    const Fall faelle[] = {
        {{"B.2", "HRC", "HV", "45"}, ">440 HV</text>"},
        {{"--herkunft", "--dezimal", ",", "E.2", "HV50", "HRA", "1500", "1550"},
         ">91,3 HRA</text>"},
        {{"A.1", "HV", "HRC", "70"}, ""},
        {{"B.3", "HV", "HR45N", "165"}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Angaben.back());
        const std::string datei = Temporaerdatei("wert.svg");
        fs::remove(datei);
        std::vector<std::string> argumente{"--kurve=" + datei};
        argumente.insert(argumente.end(), f.Angaben.begin(), f.Angaben.end());
        const Lauf kurve = Starte(argumente);
        const Lauf einzeln = Starte(f.Angaben);
        EXPECT_EQ(kurve.Status, einzeln.Status);
        EXPECT_EQ(kurve.Aus, einzeln.Aus);
        EXPECT_EQ(kurve.Fehler, einzeln.Fehler);
        ASSERT_TRUE(fs::exists(datei));
        const std::string svg = Inhalt(datei);
        if (f.Marke.empty()) {
            EXPECT_EQ(svg.find("Markiert:"), std::string::npos);
        } else {
            EXPECT_NE(svg.find(f.Marke), std::string::npos);
        }
    }
}

// The readings marked are those Start averaged: the positive ones, and
// none where it took no mean, as after a sum beyond the single range.
TEST(Kurvenform, MarkiertDieGemitteltenMesswerte)
{
    struct Fall {
        std::vector<std::string> Werte;
        std::string Markiert;  // what the description says, or empty for no marks
    };
    const Fall faelle[] = {
        {{"44", "-5", "46"}, " 2 Messwerte in HRC an der Achse markiert."},
        {{"45"}, " 1 Messwert in HRC an der Achse markiert."},
        {{"3e38", "3e38"}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Werte.front());
        std::vector<std::string> argumente{"--kurve", "-", "B.2", "HRC", "HV"};
        argumente.insert(argumente.end(), f.Werte.begin(), f.Werte.end());
        const Lauf lauf = Starte(argumente);
        ASSERT_TRUE(lauf.Aus.starts_with("<?xml")) << lauf.Fehler;
        if (f.Markiert.empty())
            EXPECT_EQ(lauf.Aus.find("an der Achse markiert"), std::string::npos);
        else
            EXPECT_NE(lauf.Aus.find(f.Markiert), std::string::npos);
    }
}

// "-" is standard output, as for --csv it is standard input: the SVG alone
// goes there, the answer to standard error, and no file "-" is made.
TEST(Kurvenform, StrichSchreibtAufDieStandardausgabe)
{
    const std::string ordner = NeuerOrdner("strich");
    const std::string datei = ordner + "/kurve.svg";
    const Lauf inDatei = Starte({"--kurve", datei, "B.2", "HRC", "HV", "45"});
    ASSERT_EQ(inDatei.Status, 0) << inDatei.Fehler;
    for (const std::vector<std::string>& angaben :
         {std::vector<std::string>{"--kurve", "-", "B.2", "HRC", "HV", "45"},
          std::vector<std::string>{"--kurve=-", "B.2", "HRC", "HV", "45"}}) {
        const Lauf lauf = Starte(angaben);
        EXPECT_EQ(lauf.Status, 0);
        EXPECT_EQ(lauf.Aus, Inhalt(datei));
        EXPECT_EQ(lauf.Fehler, inDatei.Aus);
        EXPECT_FALSE(fs::exists("-"));
    }
    // Without readings the SVG is all there is.
    const Lauf ohne = Starte({"--kurve", "-", "B.2", "HRC", "HV"});
    EXPECT_EQ(ohne.Status, 0);
    EXPECT_TRUE(ohne.Aus.starts_with("<?xml"));
    EXPECT_EQ(ohne.Fehler, "");
}

// Nothing is written, and the reason goes to standard error.
TEST(Kurvenform, FalscherAufrufSchreibtNichts)
{
    struct Fall {
        std::vector<std::string> Angaben;  // after --kurve DATEI
        int Status;
        std::string Fehler;
    };
    const Fall faelle[] = {
        {{"B.2", "HRC"}, 2, "--kurve braucht TABELLE, EIN und AUS, danach bis zu drei Werte."},
        {{"B.2", "HRC", "HRX"}, 2, "Die Skala „HRX“ gibt es in Tabelle B.2 nicht"},
        {{"B.2", "HRC", "HV", "4x"}, 2, "„4x“ ist kein gültiger Messwert"},
        {{"--alle", "B.2", "HRC", "45"},
         2,
         "Nur eine der Optionen --alle, --csv, --tabelle und --kurve ist erlaubt."},
        {{"B.2", "HV", "HV"}, 1, "morvalen-umwerten: Nichts zu berechnen !\n"},
    };
    const std::string ordner = NeuerOrdner("aufruf");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Fehler);
        std::vector<std::string> argumente{"--kurve", ordner + "/k.svg"};
        argumente.insert(argumente.end(), f.Angaben.begin(), f.Angaben.end());
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.Status, f.Status);
        EXPECT_NE(lauf.Fehler.find(f.Fehler), std::string::npos) << lauf.Fehler;
        EXPECT_EQ(lauf.Aus, "");
    }
    EXPECT_TRUE(fs::is_empty(ordner));
    EXPECT_EQ(Starte({"B.2", "HRC", "HV", "--kurve"}).Fehler.find("--kurve braucht eine DATEI."),
              std::string("morvalen-umwerten: ").size());
}

// A file that cannot be written: exit 3, the sentence, nothing on standard
// output and no file, not even half of one.
TEST(Kurvenform, UnschreibbareDateiGibtStatus3)
{
    const std::string ordner = NeuerOrdner("unschreibbar");
    std::ofstream(ordner + "/datei") << "x";
    fs::create_directory(ordner + "/verzeichnis");
    const std::string faelle[][2] = {
        {ordner + "/fehlt/k.svg", "Das Verzeichnis „" + ordner + "/fehlt“ existiert nicht."},
        {ordner + "/datei/k.svg", "Ein Teil des Pfads ist kein Verzeichnis."},
        {ordner + "/verzeichnis", "Sie ist ein Verzeichnis."},
        {"/dev/full", "Der Datenträger ist voll."},
    };
    for (const auto& [pfad, grund] : faelle) {
        SCOPED_TRACE(pfad);
        const Lauf lauf = Starte({"--kurve", pfad, "B.2", "HRC", "HV", "45"});
        EXPECT_EQ(lauf.Status, 3);
        EXPECT_EQ(lauf.Fehler, "morvalen-umwerten: Die Datei „" + pfad +
                                   "“ lässt sich nicht schreiben. " + grund + "\n");
        EXPECT_EQ(lauf.Aus, "");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::is_empty(ordner + "/verzeichnis"));
}

}  // namespace
