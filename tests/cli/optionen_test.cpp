// The options table against the manual page and the help: each names the
// same options, each with what follows it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "lauf.h"
#include "optionen.h"

namespace {

using morvalen::umwerten::Optionen;

// The heading line of each entry of the manual's OPTIONEN section.
std::vector<std::string> Optionskoepfe()
{
    std::ifstream ein(MORVALEN_HANDBUCH);
    std::vector<std::string> koepfe;
    bool inOptionen = false;
    bool nachTp = false;
    for (std::string zeile; std::getline(ein, zeile);) {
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
    const std::regex name(R"(\\-\\-([a-z]+))");
    for (const std::string& kopf : Optionskoepfe()) {
        for (auto it = std::sregex_iterator(kopf.begin(), kopf.end(), name);
             it != std::sregex_iterator(); ++it)
            handbuch["--" + (*it)[1].str()] = kopf;
    }
    std::map<std::string, std::string> tabelle;
    for (const auto& option : Optionen) {
        tabelle[std::string(option.Name)] = std::string(option.Angabe);
        if (!option.Zweitname.empty())
            tabelle[std::string(option.Zweitname)] = std::string(option.Angabe);
    }
    ASSERT_EQ(handbuch.size(), tabelle.size());
    for (const auto& [option, angabe] : tabelle) {
        SCOPED_TRACE(option);
        ASSERT_EQ(handbuch.count(option), 1u);
        std::string wort = angabe;
        std::erase_if(wort, [](char c) { return c == '[' || c == ']'; });
        if (!wort.empty()) {
            EXPECT_NE(handbuch[option].find(wort), std::string::npos) << handbuch[option];
        }
    }
}

TEST(Optionen, HilfeListetJedeOptionMitIhrerAngabe)
{
    const Lauf lauf = Starte({"--hilfe"});
    for (const auto& option : Optionen) {
        std::string kopf = "\n  " + std::string(option.Name);
        if (!option.Zweitname.empty())
            kopf += ", " + std::string(option.Zweitname);
        if (!option.Angabe.empty())
            kopf += " " + std::string(option.Angabe);
        EXPECT_NE(lauf.Aus.find(kopf + " "), std::string::npos) << kopf;
    }
}

TEST(Optionen, UnbekannteUndFalschGeschriebene)
{
    for (const char* falsch : {"--hilfe=1", "--alle=A.1", "--dezimalx", "--Hilfe"}) {
        const Lauf lauf = Starte({falsch, "B.2", "HRC", "HV", "45"});
        EXPECT_EQ(lauf.Status, 2) << falsch;
        EXPECT_NE(lauf.Fehler.find(std::string("Unbekannte Option „") + falsch + "“."),
                  std::string::npos)
            << lauf.Fehler;
    }
}

}  // namespace
