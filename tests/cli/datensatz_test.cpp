// The records as JSON: every table cell as the shortest text of its
// single, every single read back to itself, the batch's records the same
// whichever way the text arrives, and the manual naming every field and
// every value the engine's tables have.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "formate/datensatz.h"
#include "jsonschreiber.h"
#include "lauf.h"
#include "stapel/stapelstrom.h"
#include "tabellen/werkstoffkatalog.h"

namespace {

using morvalen::Datenwert;

std::string JsonZahltext(float wert)
{
    std::string text = morvalen::JsonDokument(Datenwert::Einfach(wert));
    text.pop_back();  // the line end
    return text;
}

// The shortest text that reads back to the same single.
std::string Kuerzester(float wert)
{
    char text[32];
    const auto ende = std::to_chars(text, text + sizeof text, wert).ptr;
    return {text, ende};
}

float AlsEinfach(const std::string& text)
{
    float wert = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

// What a JSON reader in double precision gets, then held as a single.
float UeberDoppelt(const std::string& text)
{
    double wert = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return static_cast<float>(wert);
}

bool Gleich(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(JsonZahlen, JedeTabellenzelleAlsIhrKuerzesterText)
{
    for (const auto& eintrag : morvalen::Werkstoffkatalog) {
        for (const float zelle : eintrag.Tabelle.Werte) {
            std::string erwartet = Kuerzester(zelle);
            if (erwartet.find_first_of(".e") == std::string::npos)
                erwartet += ".0";
            ASSERT_EQ(JsonZahltext(zelle), erwartet) << eintrag.TabellenName;
        }
    }
    EXPECT_EQ(JsonZahltext(45.7f), "45.7");
    EXPECT_EQ(JsonZahltext(0.1f), "0.1");
}

// Every millionth-or-so single from the whole range, both signs, tiny and
// huge: the text reads back to it directly and through a double.
TEST(JsonZahlen, LesenZurueckZurSelbenEinfachenZahl)
{
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 4099) {
        const auto muster = static_cast<std::uint32_t>(bits);
        float wert = 0.0f;
        std::memcpy(&wert, &muster, sizeof wert);
        if (!std::isfinite(wert))
            continue;
        const std::string text = JsonZahltext(wert);
        ASSERT_TRUE(Gleich(AlsEinfach(text), wert)) << text;
        ASSERT_TRUE(Gleich(UeberDoppelt(text), wert)) << text;
    }
}

// The batch's records from text cut anywhere, as the page and the report
// read it, are the command line's.
TEST(JsonZeilen, StromInStueckenGibtDieZeilenDerBefehlszeile)
{
    const std::string eingabe = "\xEF\xBB\xBFTabelle;Ein;Aus;Wert\r\n"
                                "B.2;HRC;HV;45,3;46\r\n"
                                "\"B;2\";HRC;HV;45\n"
                                "\n"
                                "A.1;HV;HRC;4\xFF"
                                "5\n"
                                "E.2;HV50;HRA;860\n" +
                                std::string(5000, '4') + "\nA.1;HV;HRC;237";
    Laufart art;
    art.Eingabe = eingabe;
    const Lauf lauf = Starte({"--dezimal", ",", "--json", "--csv"}, art);
    ASSERT_EQ(lauf.Status, 1) << lauf.Fehler;
    for (const std::size_t stueck : {std::size_t{1}, std::size_t{7}, eingabe.size()}) {
        morvalen::Stapelstrom strom(morvalen::Komma, morvalen::HaengeJsonZeileAn);
        std::string ausgabe;
        for (std::size_t i = 0; i < eingabe.size(); i += stueck)
            strom.Weiter(std::string_view(eingabe).substr(i, stueck), ausgabe);
        strom.Ende(ausgabe);
        EXPECT_EQ(ausgabe, lauf.Aus) << stueck;
        EXPECT_EQ(strom.Bilanz().Fehlerhaft, 3u);
    }
}

// The names under a subsection of the manual's JSON section: the ".B"
// line after each ".TP" or ".TQ".
std::set<std::string> Handbuchnamen(const std::string& abschnitt)
{
    std::ifstream ein(MORVALEN_HANDBUCH);
    std::set<std::string> namen;
    bool drin = false;
    bool nachTp = false;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (zeile.starts_with(".SH") || zeile.starts_with(".SS"))
            drin = zeile == ".SS " + abschnitt;
        else if (drin && (zeile == ".TP" || zeile == ".TQ"))
            nachTp = true;
        else if (nachTp) {
            if (zeile.starts_with(".B "))
                namen.insert(zeile.substr(3));
            nachTp = false;
        }
    }
    return namen;
}

TEST(JsonHandbuch, NenntJedesFeldUndJedenKennwert)
{
    std::set<std::string> felder;
    for (const auto& feld : morvalen::Schluesseltabelle)
        felder.insert(std::string(feld.Name));
    EXPECT_EQ(Handbuchnamen("Felder"), felder);
    std::set<std::string> werte;
    for (const auto& wert : morvalen::Kennwerttabelle)
        werte.insert(std::string(wert.Name));
    EXPECT_EQ(Handbuchnamen("Kennwerte"), werte);
}

}  // namespace
