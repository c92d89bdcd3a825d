// The decimal separator from the environment, with a made-up environment.

#include <gtest/gtest.h>

#include <map>

#include "dezimalumgebung.h"

namespace {

using morvalen::umwerten::DezimalzeichenAusUmgebung;
using morvalen::umwerten::NumerischeLocale;

// Umgebung is the made-up environment. Locale is the numeric locale name the lookup should pick,
// and Zeichen is the separator it should give, as UTF-8 text.
struct Fall {
    std::string Name;
    std::map<std::string, std::string> Umgebung;
    std::string Locale;
    std::string Zeichen;
};

// Lets googletest print a failing case by its name instead of its bytes.
void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class Umgebung : public testing::TestWithParam<Fall> {};

TEST_P(Umgebung, EntscheidetWieLcNumeric)
{
    const Fall& fall = GetParam();
    // Reads only from the case's map: a name that is absent gives null, the way getenv does for an
    // unset variable.
    const auto umgebung = [&](const char* name) -> const char* {
        const auto wert = fall.Umgebung.find(name);
        return wert == fall.Umgebung.end() ? nullptr : wert->second.c_str();
    };
    EXPECT_EQ(NumerischeLocale(umgebung), fall.Locale);
    EXPECT_EQ(DezimalzeichenAusUmgebung(umgebung).Text(), fall.Zeichen);
}

// The cases set LC_ALL over LC_NUMERIC over LANG, and an empty value counts as unset. C, POSIX,
// unreadable and unknown names all expect ".". The generator uses Name as the test name, so each
// Name has to be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Umgebung,
    testing::Values(
        Fall{"Nichts", {}, "", "."},
        Fall{"LangDeutsch", {{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8", ","},
        Fall{"LcNumericVorLang",
             {{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}},
             "en_US.UTF-8",
             "."},
        Fall{"LcAllVorAllem",
             {{"LANG", "en_GB"}, {"LC_NUMERIC", "en_US"}, {"LC_ALL", "fr_FR.ISO-8859-1"}},
             "fr_FR.ISO-8859-1",
             ","},
        Fall{"LeereZaehlenNicht",
             {{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "de_CH"}},
             "de_CH",
             "."},
        Fall{"CUndPosix", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, "POSIX", "."},
        Fall{"Modifikator", {{"LANG", "de_DE@euro"}}, "de_DE@euro", ","},
        Fall{"Unlesbar", {{"LANG", "%%kaputt%%"}}, "%%kaputt%%", "."},
        Fall{"Unbekannt", {{"LANG", "xx_YY.UTF-8"}}, "xx_YY.UTF-8", "."},
        // Not every separator is one byte: Arabic has U+066B.
        Fall{"Arabisch", {{"LANG", "ar_EG.UTF-8"}}, "ar_EG.UTF-8", "\xD9\xAB"}),
    [](const auto& fall) { return fall.param.Name; });

}  // namespace
