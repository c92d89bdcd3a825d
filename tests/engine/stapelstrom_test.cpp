// The batch form fed in pieces gives the output of the whole text at once,
// wherever the pieces are cut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fallname.h"

#include "stapel/stapelstrom.h"
#include "stapel/stapeltext.h"

namespace morvalen {
namespace {

struct Ergebnis {
    std::string Ausgabe;
    Stapelbilanz Bilanz;
    std::uint64_t Zeilen = 0;
};

Ergebnis InStuecken(std::string_view eingabe, const std::vector<std::size_t>& schnitte,
                    const Dezimalzeichen& dezimal = Komma, std::uint64_t ersteZeile = 1)
{
    Stapelstrom strom(dezimal, ersteZeile);
    Ergebnis ergebnis;
    std::size_t anfang = 0;
    for (std::size_t schnitt : schnitte) {
        strom.Weiter(eingabe.substr(anfang, schnitt - anfang), ergebnis.Ausgabe);
        anfang = schnitt;
    }
    strom.Weiter(eingabe.substr(anfang), ergebnis.Ausgabe);
    strom.Ende(ergebnis.Ausgabe);
    ergebnis.Bilanz = strom.Bilanz();
    ergebnis.Zeilen = strom.GeleseneZeilen();
    return ergebnis;
}

void ErwarteWieAmStueck(std::string_view eingabe, const std::vector<std::size_t>& schnitte)
{
    const Stapeltext ganz = UmwerteStapeltext(eingabe, Komma);
    const Ergebnis stuecke = InStuecken(eingabe, schnitte);
    ASSERT_EQ(stuecke.Ausgabe, ganz.Ausgabe);
    EXPECT_EQ(stuecke.Bilanz.Eingabezeilen, ganz.Bilanz.Eingabezeilen);
    EXPECT_EQ(stuecke.Bilanz.Fehlerhaft, ganz.Bilanz.Fehlerhaft);
}

std::vector<std::size_t> AlleJe(std::size_t groesse, std::size_t laenge)
{
    std::vector<std::size_t> schnitte;
    for (std::size_t i = groesse; i < laenge; i += groesse)
        schnitte.push_back(i);
    return schnitte;
}

// A byte order mark and the header, CRLF ends, a blank line, text with
// multi-byte and broken UTF-8, a quoted field, bad lines, a line too long,
// and a last line without its "\n".
const std::string Gemischt = "\xEF\xBB\xBFTabelle;Ein;Aus;Wert 1\r\n"
                             "A.1;HV;HRC;237\r\n"
                             "\r\n"
                             "A.1;HV;HB;200;;210\n"
                             "A.1;HV;HRC;Härte\n"
                             "\"A.1\";HV;HRC;\"2;3\"\r\n"
                             "A.1;HV;HB;3\xE4x\n" +
                             std::string(MaxEingabezeichen + 20, 'x') +
                             "\n"
                             "E.2;HRA;HV50;90;91\r\n"
                             "B.3;HV;HR45N;165";

TEST(Stapelstrom, JederEinzelneSchnittGibtDieAusgabeAmStueck)
{
    for (std::size_t schnitt = 0; schnitt <= Gemischt.size(); ++schnitt)
        ErwarteWieAmStueck(Gemischt, {schnitt});
}

TEST(Stapelstrom, KleinsteStueckeGebenDieAusgabeAmStueck)
{
    // Pieces of 1 byte cut every UTF-8 sequence, CRLF pair and field.
    for (std::size_t groesse : {1u, 2u, 3u, 7u, 4096u, 4097u})
        ErwarteWieAmStueck(Gemischt, AlleJe(groesse, Gemischt.size()));
}

TEST(Stapelstrom, ZaehltDieGelesenenZeilen)
{
    const Ergebnis e = InStuecken("A.1;HV;HRC;237\n\nA.1;HV;HB;200\nA.1", {20});
    EXPECT_EQ(e.Zeilen, 4u);
    EXPECT_EQ(e.Bilanz.Eingabezeilen, 3u);
    EXPECT_EQ(e.Bilanz.Fehlerhaft, 1u);
}

// The text cut after each of its "\n" into two parts, each converted by a
// stream of its own, the second started at its first line's number (and
// each fed in pieces of `groesse` bytes, 0: whole): the outputs in order
// and the summed counts are the whole text's.
void ErwarteGeteiltWieAmStueck(std::string_view eingabe, std::size_t groesse)
{
    const Stapeltext ganz = UmwerteStapeltext(eingabe, Komma);
    std::uint64_t zeilen = 0;
    for (std::size_t teil = 0; teil < eingabe.size(); ++teil) {
        if (eingabe[teil] != '\n')
            continue;
        ++zeilen;
        const std::string_view vorn = eingabe.substr(0, teil + 1);
        const std::string_view hinten = eingabe.substr(teil + 1);
        const auto schnitte = [&](std::string_view text) {
            return groesse > 0 ? AlleJe(groesse, text.size()) : std::vector<std::size_t>();
        };
        const Ergebnis a = InStuecken(vorn, schnitte(vorn));
        const Ergebnis b = InStuecken(hinten, schnitte(hinten), Komma, zeilen + 1);
        SCOPED_TRACE(teil);
        ASSERT_EQ(a.Ausgabe + b.Ausgabe, ganz.Ausgabe);
        EXPECT_EQ(a.Bilanz.Eingabezeilen + b.Bilanz.Eingabezeilen, ganz.Bilanz.Eingabezeilen);
        EXPECT_EQ(a.Bilanz.Fehlerhaft + b.Bilanz.Fehlerhaft, ganz.Bilanz.Fehlerhaft);
        EXPECT_EQ(a.Zeilen, zeilen);
        EXPECT_EQ(b.Zeilen, InStuecken(eingabe, {}).Zeilen);
    }
}

TEST(Stapelstrom, ZweiTeileAnJedemZeilenendeGebenDieAusgabeAmStueck)
{
    for (std::size_t groesse : {0u, 1u, 7u})
        ErwarteGeteiltWieAmStueck(Gemischt, groesse);
}

TEST(Stapelstrom, SpaeteresTeilNenntDieZeilenDesGanzen)
{
    // A byte order mark and a header at a part's start are data there, as
    // within the whole text, and no header line is written before them.
    const Ergebnis e = InStuecken("\xEF\xBB\xBF"
                                  "A.1;HV;HRC;237\nTabelle;Ein\n",
                                  {}, Komma, 41);
    EXPECT_EQ(e.Ausgabe.find(Kopfzeile), std::string::npos);
    EXPECT_NE(e.Ausgabe.find("Zeile 41:"), std::string::npos) << e.Ausgabe;
    EXPECT_NE(e.Ausgabe.find("Zeile 42:"), std::string::npos) << e.Ausgabe;
    EXPECT_EQ(e.Zeilen, 42u);
    EXPECT_EQ(e.Bilanz.Fehlerhaft, 2u);
    // An empty later part gives nothing at all.
    EXPECT_EQ(InStuecken("", {}, Komma, 7).Ausgabe, "");
}

// name, input: the edges of the line state
struct Randfall {
    const char* Name;
    std::string Eingabe;
};

class StapelstromRand : public testing::TestWithParam<Randfall> {};

TEST_P(StapelstromRand, GibtDieAusgabeAmStueck)
{
    const std::string& eingabe = GetParam().Eingabe;
    for (std::size_t schnitt = 0; schnitt <= eingabe.size(); ++schnitt)
        ErwarteWieAmStueck(eingabe, {schnitt});
    ErwarteWieAmStueck(eingabe, AlleJe(1, eingabe.size()));
    ErwarteWieAmStueck(eingabe, AlleJe(4093, eingabe.size()));
    ErwarteGeteiltWieAmStueck(eingabe, 0);
    ErwarteGeteiltWieAmStueck(eingabe, 4093);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StapelstromRand,
    testing::Values(Randfall{"Leer", ""}, Randfall{"NurZeilenende", "\n"},
                    Randfall{"NurWagenruecklauf", "\r"},
                    Randfall{"KopfOhneZeilenende", "Tabelle;Ein"},
                    // A long first line is still the header when it starts so.
                    Randfall{"LangerKopf", "Tabelle" + std::string(MaxEingabezeichen, ';') + "\n" +
                                               "A.1;HV;HRC;237\n"},
                    // Exactly as long as allowed, with and without its CR.
                    Randfall{"GrenzlangeZeile",
                             "A.1;HV;HRC;" + std::string(MaxEingabezeichen - 11, '1') + "\r\n"},
                    // Longer than a reader keeps: only its characters are counted.
                    Randfall{"UeberlangeZeileAmEnde", std::string(MaxEingabebytes + 9, ';')},
                    // Counted without the byte order mark and the CR, wherever
                    // the pieces cut them.
                    Randfall{"UeberlangeErsteZeileMitBomUndCrlf",
                             "\xEF\xBB\xBF" + std::string(MaxEingabebytes + 9, '4') + "\r\n" +
                                 "A.1;HV;HRC;237\r\n"},
                    Randfall{"UeberlangeZeileMitUmlauten",
                             "A.1;HV;HRC;1\n" + std::string(MaxEingabebytes / 2 + 5, 'x') +
                                 [] {
                                     std::string u;
                                     for (std::size_t i = 0; i < MaxEingabebytes / 4; ++i)
                                         u += "ä";
                                     return u;
                                 }() +
                                 "\nB.2;HRC;HV;45\n"}),
    Fallname());

}  // namespace
}  // namespace morvalen
