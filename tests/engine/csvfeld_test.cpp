/*
 * Table-driven checks of the CSV field writer. Each case goes through CsvFeld, through
 * CsvFeldUnveraendert, which must report true exactly when the field comes out unchanged, and
 * through HaengeCsvFeldAn, which must append the same field after existing text. The cases cover
 * quoting on ";", quotes, CR and LF with inner quotes doubled, and invalid UTF-8 replaced by
 * U+FFFD before quoting.
 */
#include <gtest/gtest.h>

#include "fallname.h"

#include "formate/csvfeld.h"

namespace morvalen {
namespace {

// Fallname turns Name into the gtest case name, so it must be unique and use only letters, digits
// and underscores.
struct Feldfall {
    const char* Name;
    std::string Text;
    std::string Feld;
};

class CsvFeldTest : public testing::TestWithParam<Feldfall> {};

TEST_P(CsvFeldTest, WieEinCsvLeserEsBraucht)
{
    const Feldfall& f = GetParam();
    EXPECT_EQ(CsvFeld(f.Text), f.Feld);
    EXPECT_EQ(CsvFeldUnveraendert(f.Text), f.Text == f.Feld);
    // A non-empty prefix shows that appending leaves the existing text untouched.
    std::string angehaengt = "x;";
    HaengeCsvFeldAn(angehaengt, f.Text);
    EXPECT_EQ(angehaengt, "x;" + f.Feld);
}

const std::string E = "\xEF\xBF\xBD";  // U+FFFD

INSTANTIATE_TEST_SUITE_P(
    Felder, CsvFeldTest,
    testing::Values(Feldfall{"Schlicht", "HV", "HV"}, Feldfall{"Leer", "", ""},
                    Feldfall{"Umlaut", "Näherungswert", "Näherungswert"},
                    Feldfall{"VierByteZeichen", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                    Feldfall{"Semikolon", "49;1", "\"49;1\""},
                    Feldfall{"AnfuehrungszeichenVerdoppelt", "a\"b\"", "\"a\"\"b\"\"\""},
                    Feldfall{"Wagenruecklauf", "4\r5", "\"4\r5\""},
                    Feldfall{"Zeilenvorschub", "4\n5", "\"4\n5\""},
                    // One U+FFFD for each maximal start of a sequence that
                    // could have become valid.
                    Feldfall{"FremdesFolgebyte", "a\x80z", "a" + E + "z"},
                    Feldfall{"AbgebrochenAmEnde", "a\xE2\x82", "a" + E},
                    Feldfall{"AbgebrochenVorAscii", "\xE2\x82z", E + "z"},
                    Feldfall{"Ueberlang", "\xC0\xAF", E + E},
                    Feldfall{"Ersatzbereich", "\xED\xA0\x80", E + E + E},
                    Feldfall{"UeberU10FFFF", "\xF4\x90\x80\x80", E + E + E + E},
                    Feldfall{"KeinStartbyte", "\xFF", E},
                    Feldfall{"ErsatzUndAnfuehrungszeichen", "\xFF\"", "\"" + E + "\"\"\""}),
    Fallname{});

}  // namespace
}  // namespace morvalen
