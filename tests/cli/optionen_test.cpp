// The options table against the manual page and the help: each names the
// same options, each with what follows it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "befehlszeile.h"
#include "lauf.h"
#include "optionen.h"

namespace {

using morvalen::umwerten::Befehlsergebnis;
using morvalen::umwerten::LiesBefehl;
using morvalen::umwerten::Modus;
using morvalen::umwerten::Optionen;

// The list is the arguments without a program name in front; the first element is read as the
// first option or operand.
Befehlsergebnis Lies(const std::vector<const char*>& argumente)
{
    return LiesBefehl(argumente);
}

// The heading line of each entry of the manual's OPTIONEN section.
std::vector<std::string> Optionskoepfe()
{
    // If the manual cannot be opened, no heading is found and the size comparison in the test
    // fails.
    std::ifstream ein(MORVALEN_HANDBUCH);
    std::vector<std::string> koepfe;
    bool inOptionen = false;
    bool nachTp = false;
    for (std::string zeile; std::getline(ein, zeile);) {
        // Every .SH line ends the section it is in, and only the exact ".SH OPTIONEN" begins the
        // one searched.
        if (zeile.starts_with(".SH"))
            inOptionen = zeile == ".SH OPTIONEN";
        else if (inOptionen && zeile == ".TP")
            nachTp = true;
        else if (nachTp) {
            koepfe.push_back(zeile);
            nachTp = false;
        }
    }
    return koepfe;
}

TEST(Optionen, HandbuchNenntJedeOptionMitIhrerAngabe)
{
    // Option name -> heading it appears in.
    std::map<std::string, std::string> handbuch;
    // groff writes "-" as "\-", inside a name as well: --version-json is
    // "\-\-version\-json".
    const std::regex name(R"(\\-\\-([a-z]+(\\-[a-z]+)*))");
    for (const std::string& kopf : Optionskoepfe()) {
        // A heading may hold several names; each is mapped to that heading, and a later heading
        // that names the same option replaces the earlier one.
        for (auto it = std::sregex_iterator(kopf.begin(), kopf.end(), name);
             it != std::sregex_iterator(); ++it)
            handbuch["--" + std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-")] = kopf;
    }
    std::map<std::string, std::string> tabelle;
    // A second name maps to the same value text as the main name; an empty Zweitname means there
    // is none.
    for (const auto& option : Optionen) {
        tabelle[std::string(option.Name)] = std::string(option.Angabe);
        if (!option.Zweitname.empty())
            tabelle[std::string(option.Zweitname)] = std::string(option.Angabe);
    }
    // The table's keys are unique, so equal sizes together with each table name being found below
    // mean both sides name exactly the same options.
    ASSERT_EQ(handbuch.size(), tabelle.size());
    for (const auto& [option, angabe] : tabelle) {
        SCOPED_TRACE(option);
        ASSERT_EQ(handbuch.count(option), 1u);
        std::string wort = angabe;
        // Square brackets in the table's value text are dropped before it is looked up in the
        // heading.
        std::erase_if(wort, [](char c) { return c == '[' || c == ']'; });
        // Options without a value are checked only for being present in the manual.
        if (!wort.empty()) {
            EXPECT_NE(handbuch[option].find(wort), std::string::npos) << handbuch[option];
        }
    }
}

TEST(Optionen, HilfeListetJedeOptionMitIhrerAngabe)
{
    const Lauf lauf = Starte({"--hilfe"});
    for (const auto& option : Optionen) {
        // Example: an option --x with second name -y and value W must appear in the help as "\n
        // --x, -y W ", starting a line after two spaces.
        std::string kopf = "\n  " + std::string(option.Name);
        if (!option.Zweitname.empty())
            kopf += ", " + std::string(option.Zweitname);
        if (!option.Angabe.empty())
            kopf += " " + std::string(option.Angabe);
        // The trailing space keeps a name from matching as the prefix of a longer one.
        EXPECT_NE(lauf.Aus.find(kopf + " "), std::string::npos) << kopf;
    }
}

TEST(Optionen, UnbekannteUndFalschGeschriebene)
{
    // An "=" after an option that takes no value makes the whole argument unknown rather than
    // giving it a value; the other two are a misspelling and a wrong case.
    for (const char* falsch : {"--hilfe=1", "--alle=A.1", "--dezimalx", "--Hilfe"}) {
        const Lauf lauf = Starte({falsch, "B.2", "HRC", "HV", "45"});
        // Exit status 2 is the one for a refused command line.
        EXPECT_EQ(lauf.Status, 2) << falsch;
        EXPECT_NE(lauf.Fehler.find(std::string("Unbekannte Option „") + falsch + "“."),
                  std::string::npos)
            << lauf.Fehler;
    }
}

TEST(Optionen, AufrufNenntJedeOption)
{
    const std::string aufruf = morvalen::umwerten::Aufruf();
    for (const auto& option : Optionen) {
        std::string name = std::string(option.Name);
        // The usage text must show each option followed by its value, in the same form as the
        // table.
        if (!option.Angabe.empty())
            name += " " + std::string(option.Angabe);
        EXPECT_NE(aufruf.find(name), std::string::npos) << name;
    }
}

// Several things wrong at once: the one refused is the one refused before
// the table drove the reading, whatever the order on the command line.
TEST(Optionen, ErsterFehlerGewinnt)
{
    const std::string nurMitGrenzen = "--unsicherheit und --teil gelten mit --grenzen.";
    const std::string dateiFormen =
        "--datei, --spalte und --trenner gelten für die einzelne Umwertung, --alle und "
        "--grenzen.";
    const std::string nurMitDatei = "--spalte, --teil und --trenner gelten nur mit --datei.";
    const std::string einModus =
        "Nur eine der Optionen --alle, --csv, --tabelle und --kurve ist erlaubt.";
    // Each case pairs an argument list with the one sentence expected. "--foo" wins when it comes
    // first but loses to the mode conflict when it comes last, so the sentence depends on the
    // order in which the checks run, not only on the arguments given.
    const struct {
        std::vector<const char*> Argumente;
        std::string Satz;
    } faelle[] = {
        {{"--foo", "--alle", "--tabelle"}, "Unbekannte Option „--foo“."},
        {{"--alle", "--tabelle", "--foo"}, einModus},
        {{"--kurve", "k", "--alle", "--dezimal", "x"}, einModus},
        {{"--hilfe", "--grenzen", "--alle"},
         "--grenzen verträgt sich nicht mit --alle, --tabelle und --kurve."},
        {{"--grenzen", "--csv", "--json", "--herkunft", "--tabelle"}, einModus},
        {{"--herkunft", "--csv", "--grenzen", "--json"},
         "--grenzen antwortet mit --csv als Tabelle oder mit --json als Datensatz, nicht mit "
         "beidem."},
        {{"--datei", "f", "--json", "--herkunft", "--tabelle", "A.1"},
         "--herkunft gilt nur für die einzelne Umwertung, --alle und --kurve; --csv nennt die "
         "Zeilen immer."},
        {{"--probe", "x", "--json", "--kurve", "k", "A.1"},
         "--json gilt für die einzelne Umwertung, --alle, --grenzen und --csv."},
        {{"--kunde", "x", "--probe", "y", "A.1", "HV", "HRC", "1"},
         "--probe gilt nur mit --bericht."},
        {{"--spalte", "s", "--teil", "t", "--tabelle", "A.1"}, nurMitGrenzen},
        {{"--trenner", "x", "--hilfe"}, dateiFormen},
        {{"--grenzen", "--trenner", "x", "--teil", "t", "A.1", "HV", "1", "2", "HV"}, nurMitDatei},
        {{"--spalte", "s", "--bericht", "b", "--datei", "f", "A.1", "HV", "HRC"},
         "--datei gilt bei der Umwertung noch nicht mit --bericht: die Antwort ist die Datei "
         "mit den Ergebnisspalten."},
        {{"--trenner", "x", "--datei", "f", "A.1", "HV", "HRC"},
         "--datei braucht --spalte: die Spalte der Messwerte."},
        {{"--trenner", "x", "--datei", "f", "--spalte", "1", "A.1", "HV"},
         "--trenner ist „;“, „,“ oder „\\t“ (Tabulator)."},
        {{"--dezimal", ";", "--csv", "a", "b"}, "--csv liest höchstens eine DATEI."},
    };
    for (const auto& fall : faelle) {
        std::string aufruf;
        for (const char* argument : fall.Argumente)
            aufruf += std::string(argument) + " ";
        SCOPED_TRACE(aufruf);
        const Befehlsergebnis ergebnis = Lies(fall.Argumente);
        EXPECT_FALSE(ergebnis.Auftrag);
        EXPECT_EQ(ergebnis.Fehler, fall.Satz);
    }
}

// A value after "=" or as the next argument, taken as it is; missing or,
// where that is no value, empty: refused by the option's name.
TEST(Optionen, Werte)
{
    const struct {
        std::vector<const char*> Argumente;
        // A refusal sentence is compared exactly, so any change to its wording must change these
        // expectations too.
        std::string Satz;  // empty: read
    } faelle[] = {
        {{"B.2", "HRC", "HV", "--kurve"}, "--kurve braucht eine DATEI."},
        {{"--kurve=", "B.2", "HRC", "HV"}, "--kurve braucht eine DATEI."},
        {{"--kurve", "", "B.2", "HRC", "HV"}, "--kurve braucht eine DATEI."},
        {{"A.1", "HV", "HRC", "--datei"}, "--datei braucht DATEI."},
        {{"--spalte=", "A.1", "HV", "HRC"}, "--spalte braucht NAME|NR."},
        {{"A.1", "HV", "HRC", "1", "--bezeichnung"}, "--bezeichnung braucht einen TEXT."},
        {{"--bericht", "b", "--bezeichnung=", "--pruefer", "", "A.1", "HV", "HRC", "1"}, ""},
        {{"--dezimal=", "A.1", "HV", "HRC", "1"},
         "„“ taugt nicht als Dezimalzeichen: genau ein Zeichen, keine Ziffer, kein "
         "Vorzeichen, kein Leerzeichen und kein E."},
        {{"--herkunft=ja", "A.1", "HV", "HRC", "1"}, "Unbekannte Option „--herkunft=ja“."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Argumente.front());
        const Befehlsergebnis ergebnis = Lies(fall.Argumente);
        EXPECT_EQ(ergebnis.Fehler, fall.Satz);
        // A command is returned exactly when there is no sentence.
        EXPECT_EQ(ergebnis.Auftrag.has_value(), fall.Satz.empty());
    }
    // The next argument is the value even when it looks like an option,
    // and the last of a repeated option counts.
    const Befehlsergebnis kurve =
        Lies({"--kurve", "--json", "--dezimal", ",", "B.2", "HRC", "HV", "--dezimal=."});
    ASSERT_TRUE(kurve.Auftrag) << kurve.Fehler;
    EXPECT_EQ(kurve.Auftrag->Art, Modus::Kurve);
    // "--kurve" takes the next argument "--json" as its file, so JSON output stays off.
    EXPECT_EQ(kurve.Auftrag->Kurvendatei, "--json");
    EXPECT_FALSE(kurve.Auftrag->JsonAusgabe);
    // "--dezimal" is given twice, and the later "." replaces the earlier ",".
    EXPECT_EQ(kurve.Auftrag->Dezimal->Text(), ".");
    // Only the first "=" splits name from value, so "--bericht=a=b" gives "a=b"; the value of
    // --probe lands in Felder[0].
    const Befehlsergebnis gleich = Lies({"--bericht=a=b", "--probe=x=y", "A.1", "HV", "HRC", "1"});
    ASSERT_TRUE(gleich.Auftrag) << gleich.Fehler;
    EXPECT_EQ(*gleich.Auftrag->Bericht, "a=b");
    EXPECT_EQ(*gleich.Auftrag->Felder[0], "x=y");
}

}  // namespace
