/*
 * Tests the number reader and writers. LiesZahl reads a text under a chosen decimal separator into
 * a single with an error kind. Dezimalzeichen::AusText takes a separator from the first character
 * of a text. The Formatiere functions write singles and doubles with fixed decimals, as cells, or
 * as shortest texts, and the shortest forms are checked against std::to_chars over wide sweeps.
 * Dezimalwert holds a reading exactly, so means, differences and comparisons can be made without
 * binary rounding. The tables give a name, the input and the expected text or value for each case.
 */
#include <gtest/gtest.h>

#include "fallname.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "formate/zahltext.h"

namespace morvalen {
namespace {

// Wert is compared only when the case expects the text to be accepted.
struct Lesefall {
    const char* Name;
    const char* Text;
    Dezimalzeichen Dezimal;
    Zahlfehler Fehler;
    float Wert;  // only when accepted
};

class LiesZahlTest : public testing::TestWithParam<Lesefall> {};

TEST_P(LiesZahlTest, WieDieRegelnSagen)
{
    const Lesefall& f = GetParam();
    // Rules the table pins down: blanks are allowed only at either end, a sign may follow leading
    // blanks but not precede one, a bare separator reads as 0, an exponent letter without digits
    // is ignored, a tab is refused, and too large a value is an overflow while too small a value
    // becomes 0.
    const Zahl z = LiesZahl(f.Text, f.Dezimal);
    EXPECT_EQ(z.Fehler, f.Fehler);
    if (f.Fehler == Zahlfehler::Keiner) {
        // Exact float equality, so the reader must give the very single nearest the text. For
        // example, "16777217" lies halfway between two singles and must give the even one,
        // 16777216.
        EXPECT_EQ(z.Wert, f.Wert);
    }
}

// Short names keep each table row on one line.
constexpr auto Ok = Zahlfehler::Keiner;
constexpr auto Nein = Zahlfehler::KeineZahl;
constexpr auto Zuviel = Zahlfehler::Ueberlauf;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Regeln, LiesZahlTest,
    testing::Values(
        Lesefall{"Ganzzahl", "45", Komma, Ok, 45.0f},
        Lesefall{"FuehrendeNull", "05", Komma, Ok, 5.0f},
        Lesefall{"KommaAllein", ",", Komma, Ok, 0.0f},
        Lesefall{"KommaAmEnde", "1,", Komma, Ok, 1.0f},
        Lesefall{"KommaVorn", ",5", Komma, Ok, 0.5f},
        Lesefall{"Dezimal", "1,5", Komma, Ok, 1.5f},
        Lesefall{"PunktBeiKommaAbgelehnt", "1.5", Komma, Nein, 0},
        Lesefall{"TausenderAbgelehnt", "1.000", Komma, Nein, 0},
        Lesefall{"ZweitesKomma", "1,5,", Komma, Nein, 0},
        Lesefall{"ExponentOhneZiffern", "1E", Komma, Ok, 1.0f},
        Lesefall{"ExponentNurVorzeichen", "1E-", Komma, Ok, 1.0f},
        Lesefall{"ExponentKlein", "1e-3", Komma, Ok, 0.001f},
        Lesefall{"ExponentOhneMantisse", "E5", Komma, Nein, 0},
        Lesefall{"KommaExponent", ",E3", Komma, Ok, 0.0f},
        Lesefall{"GrenzeNochDrin", "3E38", Komma, Ok, 3e38f},
        Lesefall{"GroessteSingle", "3,4028235E38", Komma, Ok,
                 std::numeric_limits<float>::max()},
        Lesefall{"UeberDerGrenze", "4E38", Komma, Zuviel, 0},
        Lesefall{"WeitUeberDerGrenze", "1E99999999999", Komma, Zuviel, 0},
        Lesefall{"NullMitRiesenExponent", "0E99999999999", Komma, Ok, 0.0f},
        Lesefall{"UnterlaufWirdNull", "1E-50", Komma, Ok, 0.0f},
        Lesefall{"Subnormal", "1E-45", Komma, Ok, 1e-45f},
        Lesefall{"BlankVornUndHinten", " 12 ", Komma, Ok, 12.0f},
        Lesefall{"BlankInDerZahl", "1 2", Komma, Nein, 0},
        Lesefall{"MinusAllein", "-", Komma, Nein, 0},
        Lesefall{"PlusAllein", "+", Komma, Nein, 0},
        Lesefall{"BlankAllein", " ", Komma, Nein, 0},
        Lesefall{"Leer", "", Komma, Nein, 0},
        Lesefall{"Negativ", "-5", Komma, Ok, -5.0f},
        Lesefall{"PlusVorzeichen", "+5", Komma, Ok, 5.0f},
        Lesefall{"VorzeichenNachBlank", "  -,5", Komma, Ok, -0.5f},
        Lesefall{"BlankNachVorzeichen", "- 5", Komma, Nein, 0},
        Lesefall{"Buchstabe", "0x", Komma, Nein, 0},
        Lesefall{"Tabulator", "\t5", Komma, Nein, 0},
        Lesefall{"NullKommaNull", "0,0", Komma, Ok, 0.0f},
        Lesefall{"PunktDezimal", "1.5", Punkt, Ok, 1.5f},
        Lesefall{"KommaBeiPunktAbgelehnt", "1,5", Punkt, Nein, 0},
        Lesefall{"PunktAllein", ".", Punkt, Ok, 0.0f},
        Lesefall{"NaechsteSingle", "0,1", Komma, Ok, 0.1f},
        Lesefall{"HalbzeitGeradeGerundet", "16777217", Komma, Ok, 16777216.0f},
        Lesefall{"LangeZiffernfolge", "0,10000000000000000000000000000000000001", Komma, Ok,
                 0.1f},
        // Up to seven digits and powers of ten up to 10^10 are read without
        // strtof; on both sides of those limits, the nearest single.
        Lesefall{"SiebenStellen", "1234,567", Komma, Ok, 1234.567f},
        Lesefall{"AchtStellen", "1234,5678", Komma, Ok, 1234.5678f},
        Lesefall{"ZehnHochZehn", "9999999E10", Komma, Ok, 9.999999e16f},
        Lesefall{"ZehnHochElf", "9999999E11", Komma, Ok, 9.999999e17f},
        Lesefall{"ZehnHochMinusZehn", "0,0000000007", Komma, Ok, 7e-10f},
        Lesefall{"ZehnHochMinusElf", "0,00000000007", Komma, Ok, 7e-11f},
        Lesefall{"NegativSchnell", "-512,25", Komma, Ok, -512.25f}),
    Fallname{});
// clang-format on

TEST(LiesZahl, MehrbyteDezimalzeichen)
{
    // The separator is a character of more than one byte in UTF-8.
    const auto d = Dezimalzeichen::AusText("\u066B");  // Arabic decimal separator
    ASSERT_TRUE(d);
    EXPECT_EQ(LiesZahl("1\u066B5", *d).Wert, 1.5f);
    EXPECT_FALSE(LiesZahl("1,5", *d));
    // The text ends in the separator's lead byte alone, which must not count as a partial match. A
    // refused Zahl tests false.
    EXPECT_FALSE(LiesZahl("1\xD9", *d));  // a cut-off separator is no separator
}

// Only the first character counts, multibyte ones included.
TEST(Dezimalzeichen, ErstesZeichenEinesTextes)
{
    EXPECT_EQ(Dezimalzeichen::AusText(",")->Text(), ",");
    EXPECT_EQ(Dezimalzeichen::AusText(".x")->Text(), ".");
    EXPECT_EQ(Dezimalzeichen::AusText("\u066Bx")->Text(), "\u066B");
    // Refused: nothing, digits, signs, blank, exponent letters, a lone lead byte, a lone
    // continuation byte and a newline. The digits, signs, blank and exponent letters already have
    // a meaning in the number syntax.
    for (const char* schlecht : {"", "5", "-", "+", " ", "E", "e", "\xC3", "\x80", "\n"})
        EXPECT_FALSE(Dezimalzeichen::AusText(schlecht)) << schlecht;
}

struct Formatfall {
    const char* Name;
    float Wert;
    int Dezimalen;
    const char* Komma;
    const char* Punkt;
};

class FormatiereFestTest : public testing::TestWithParam<Formatfall> {};

// Rounds half away from zero on the single's exact binary value. 0.25f is exactly a quarter, so it
// gives "0,3". 99.95f lies just below 99.95, so it gives "99,9". -0.04 rounds to zero and loses
// its sign.
TEST_P(FormatiereFestTest, HalbWegVonNullAufDemExaktenWert)
{
    const Formatfall& f = GetParam();
    EXPECT_EQ(FormatiereFest(f.Wert, f.Dezimalen, Komma), f.Komma);
    EXPECT_EQ(FormatiereFest(f.Wert, f.Dezimalen, Punkt), f.Punkt);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rundung, FormatiereFestTest,
    testing::Values(
        Formatfall{"GanzeHalbeAufwaerts", 2.5f, 0, "3", "3"},
        Formatfall{"GanzeHalbeUngeradeAufwaerts", 756.5f, 0, "757", "757"},
        Formatfall{"ViertelExakt", 0.25f, 1, "0,3", "0.3"},
        Formatfall{"AchtelExakt", 0.125f, 2, "0,13", "0.13"},
        Formatfall{"NegativeHalbe", -0.25f, 1, "-0,3", "-0.3"},
        Formatfall{"KnappUnterHalb", 20.849995f, 1, "20,8", "20.8"},
        Formatfall{"SingleVon99_95LiegtDarunter", 99.95f, 1, "99,9", "99.9"},
        Formatfall{"NaechsteSingleDarueber", 99.950005f, 1, "100,0", "100.0"},
        Formatfall{"KeineGruppierung", 1460.0f, 0, "1460", "1460"},
        Formatfall{"EineDezimaleGrenze", 940.0f, 1, "940,0", "940.0"},
        Formatfall{"KleineGrenze", 0.8f, 1, "0,8", "0.8"},
        Formatfall{"GrosseZahl", 3e38f, 0, "300000000549775575777803994281145270272",
                   "300000000549775575777803994281145270272"},
        Formatfall{"NullOhneVorzeichen", -0.04f, 1, "0,0", "0.0"},
        Formatfall{"NegativeNull", -0.0f, 1, "0,0", "0.0"},
        Formatfall{"UebertragDurchAlleStellen", 9.96f, 1, "10,0", "10.0"},
        Formatfall{"KleinsteSubnormale", 1e-45f, 2, "0,00", "0.00"},
        // From 9 decimals on, or beyond 2^52, every decimal of the single is written out.
        Formatfall{"NeunDezimalen", 0.1f, 9, "0,100000001", "0.100000001"},
        Formatfall{"NeunDezimalenHalbe", 0.0009765625f, 9, "0,000976563", "0.000976563"},
        Formatfall{"NeunDezimalenNegativeHalbe", -0.0009765625f, 9, "-0,000976563",
                   "-0.000976563"},
        Formatfall{"AchtDezimalenHalbe", 0.001953125f, 8, "0,00195313", "0.00195313"},
        Formatfall{"UeberZweiHoch52", 4503599627370496.0f, 1, "4503599627370496,0",
                   "4503599627370496.0"},
        Formatfall{"KnappUnterZweiHoch52", 4503599090499584.0f, 0, "4503599090499584",
                   "4503599090499584"}),
    Fallname{});
// clang-format on

TEST(FormatiereFest, NichtEndlicheWerte)
{
    // Non-finite values give fixed words whatever the decimals or separator.
    EXPECT_EQ(FormatiereFest(std::numeric_limits<float>::infinity(), 1, Komma), "INF");
    EXPECT_EQ(FormatiereFest(-std::numeric_limits<float>::infinity(), 1, Komma), "-INF");
    EXPECT_EQ(FormatiereFest(std::nanf(""), 1, Komma), "NAN");
    EXPECT_EQ(FormatiereKurz(-std::numeric_limits<float>::infinity(), Komma), "-INF");
    EXPECT_EQ(FormatiereKurz(std::nanf(""), Komma), "NAN");
}

struct Kurzfall {
    const char* Name;
    float Wert;
    // The shortest text that reads back as the same single.
    const char* Kurz;   // FormatiereKurz, separator ","
    // One decimal, with a ",0" dropped and an exact zero left as an empty cell. 1e-7 is not zero
    // and so shows "0", and 99.96 rounds to "100".
    const char* Zelle;  // FormatiereZelle
};

class KurzUndZelleTest : public testing::TestWithParam<Kurzfall> {};

TEST_P(KurzUndZelleTest, Texte)
{
    const Kurzfall& f = GetParam();
    EXPECT_EQ(FormatiereKurz(f.Wert, Komma), f.Kurz);
    EXPECT_EQ(FormatiereZelle(f.Wert, Komma), f.Zelle);
    // Round trip: the shortest text must read back to exactly the same single.
    EXPECT_EQ(LiesZahl(f.Kurz, Komma).Wert, f.Wert);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, KurzUndZelleTest,
    testing::Values(Kurzfall{"Ganz", 45.0f, "45", "45"},
                    Kurzfall{"EineDezimale", 45.65f, "45,65", "45,7"},
                    Kurzfall{"ZelleOhneNullDezimale", 20.3f, "20,3", "20,3"},
                    Kurzfall{"ZelleRundetAufGanze", 99.96f, "99,96", "100"},
                    Kurzfall{"LeereZelle", 0.0f, "0", ""},
                    Kurzfall{"Negativ", -12.5f, "-12,5", "-12,5"},
                    Kurzfall{"GrosseGanzeExakt", 3e38f, "300000000549775575777803994281145270272",
                             "300000000549775575777803994281145270272"},
                    // Above 2^24 a whole single is no longer taken as an int32.
                    Kurzfall{"UeberZweiHoch24", 16777218.0f, "16777218", "16777218"},
                    Kurzfall{"SehrKlein", 1e-7f, "0,0000001", "0"},
                    // 4194303,2 and 4194303,3 both read back; the single lies
                    // halfway, and the shortest text takes the even digit.
                    Kurzfall{"HalbzeitGeradeZiffer", 4194303.25f, "4194303,2", "4194303,3"},
                    Kurzfall{"HalbzeitSchonGerade", 4194303.75f, "4194303,8", "4194303,8"}),
    Fallname{});

// The shortest text is the one the standard's to_chars gives, also where
// it is written by hand (the browser edition's way): over a sweep of the
// range readings and cells lie in, and over the singles with few binary
// decimals, where a text can lie exactly halfway.
#if defined(__cpp_lib_to_chars)
TEST(FormatiereKurz, WieToChars)
{
    // to_chars in fixed format without a precision gives the shortest fixed text that reads back.
    // Only the point is swapped for the comma.
    const auto erwartet = [](float wert) {
        char puffer[64];
        const auto ende =
            std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
        std::string text(puffer, ende.ptr);
        if (const auto punkt = text.find('.'); punkt != std::string::npos)
            text[punkt] = ',';
        return text;
    };
    const auto pruefe = [&](float wert) {
        ASSERT_EQ(FormatiereKurz(wert, Komma), erwartet(wert)) << wert;
        ASSERT_EQ(FormatiereKurz(-wert, Komma), erwartet(-wert)) << wert;
    };
    // Positive singles order like their bit patterns, so stepping the bits by 4999 walks 1e-3 to
    // 1e7 evenly in single steps.
    for (auto bits = std::bit_cast<std::uint32_t>(1e-3f); bits < std::bit_cast<std::uint32_t>(1e7f);
         bits += 4999)
        pruefe(std::bit_cast<float>(bits));
    // Odd multiples of 2^-stellen, for example 3 × 2^-2 = 0.75, have exactly stellen binary
    // fraction digits. Their decimal expansions end, so a shorter text can lie exactly halfway.
    for (int stellen = 1; stellen <= 10; ++stellen)
        for (std::uint32_t ungerade = 1; ungerade < 40000; ungerade += 2)
            pruefe(std::ldexp(static_cast<float>(ungerade), -stellen));
}
#endif

TEST(FormatiereGanz, Ziffern)
{
    EXPECT_EQ(FormatiereGanz(0), "0");
    // The largest 64-bit unsigned value, all 20 digits.
    EXPECT_EQ(FormatiereGanz(18446744073709551615u), "18446744073709551615");
}

// Means and standard deviations held as doubles: half away from zero on the
// double, no sign on a value that rounds to zero, the single's text beyond
// what an integer of the scaled value holds.
TEST(FormatiereFestDoppelt, HalbWegVonNull)
{
    struct Fall {
        double Wert;
        int Dezimalen;
        const char* Text;
    };
    // clang-format off
    const Fall faelle[] = {
        {1.25, 1, "1,3"}, {-1.25, 1, "-1,3"}, {0.04, 1, "0,0"}, {-0.04, 1, "0,0"},
        {0.05, 2, "0,05"}, {2.0, 0, "2"}, {12.345, 0, "12"}, {0.6, 1, "0,6"},
        {1e20, 1, "100000002004087734272,0"}, {NAN, 1, "NAN"}, {-INFINITY, 1, "-INF"},
    };
    // clang-format on
    for (const Fall& f : faelle)
        EXPECT_EQ(FormatiereFestDoppelt(f.Wert, f.Dezimalen, Komma), f.Text) << f.Text;
    // The separator comes from the argument, here a point.
    EXPECT_EQ(FormatiereFestDoppelt(1.25, 1, Punkt), "1.3");
}

// A double as the shortest text that reads back, the same with and without
// the floating-point to_chars: over a sweep of readings, tiny and huge
// values, and the few-digit ones where fixed and exponent texts compete.
#if defined(__cpp_lib_to_chars)
TEST(Zahlwerttext, WieToChars)
{
    // Plain to_chars gives the shortest text that reads back, in fixed or exponent form, whichever
    // is shorter.
    const auto erwartet = [](double wert) {
        char puffer[64];
        const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert);
        std::string text(puffer, ende.ptr);
        if (const auto punkt = text.find('.'); punkt != std::string::npos)
            text[punkt] = ',';
        return text;
    };
    const auto pruefe = [&](double wert) {
        ASSERT_EQ(Zahlwerttext(wert, Komma), erwartet(wert)) << wert;
        ASSERT_EQ(Zahlwerttext(-wert, Komma), erwartet(-wert)) << wert;
    };
    // Steps of 1 + 2^-10, about 0.1 percent, so roughly 23600 values between 1e-3 and 1e7.
    for (double wert = 1e-3; wert < 1e7; wert *= 1.0009765625)
        pruefe(wert);
    // Few-digit mantissas over every decade from subnormal doubles to near the top, where fixed
    // and exponent texts change places.
    for (int zehner = -320; zehner <= 307; ++zehner)
        for (const double ziffern : {1.0, 1.5, 12.0, 123.0, 45.3})
            pruefe(ziffern * std::pow(10.0, zehner));
    pruefe(std::numeric_limits<double>::denorm_min());
    pruefe(std::numeric_limits<double>::max());
}
#endif

// Means as a person writes them: one decimal, half away from zero on the
// exact mean of the texts, whatever their digits and exponents.
struct Mittelwertfall {
    const char* Name;
    std::vector<std::string> Texte;
    const char* Mittelwert;
};

// Prints only the case name, so gtest shows the name instead of the whole vector in its messages.
void PrintTo(const Mittelwertfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class MittelwertTest : public testing::TestWithParam<Mittelwertfall> {};

TEST_P(MittelwertTest, EineNachkommastelle)
{
    const Mittelwertfall& f = GetParam();
    // Every text must read as an exact decimal, otherwise the case stops before averaging.
    std::vector<Dezimalwert> werte;
    for (const std::string& t : f.Texte) {
        const std::optional<Dezimalwert> w = LiesDezimalwert(t, Komma);
        ASSERT_TRUE(w) << t;
        werte.push_back(*w);
    }
    // The mean is exact: 58,1 and 58,2 give 58,15, which has no exact binary form, and rounding
    // the exact value takes it up to 58,2. (-5 + 10 - 2,5) / 3 is about 0,83, giving 0,8.
    EXPECT_EQ(FormatiereMittelwert(werte, Komma), f.Mittelwert);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, MittelwertTest, testing::Values(
    Mittelwertfall{"Ganz", {"45"}, "45,0"},
    Mittelwertfall{"DrittelAufgerundet", {"61", "62", "62"}, "61,7"},
    Mittelwertfall{"DrittelAbgerundet", {"50,8", "51", "50,9"}, "50,9"},
    Mittelwertfall{"HaelfteNachOben", {"58,1", "58,2"}, "58,2"},
    Mittelwertfall{"EinWertAufDerHaelfte", {"58,35"}, "58,4"},
    Mittelwertfall{"KnappUnterDerHaelfte", {"58,3499999999999999"}, "58,3"},
    Mittelwertfall{"UebertragInDieGanzen", {"99,96", "99,95"}, "100,0"},
    Mittelwertfall{"Exponenten", {"4,5E1", "4500e-2", "0,045e3"}, "45,0"},
    Mittelwertfall{"NegativWegVonNull", {"-58,35"}, "-58,4"},
    Mittelwertfall{"NegativZuNullOhneVorzeichen", {"-0,04", "0,02"}, "0,0"},
    Mittelwertfall{"GemischteVorzeichen", {"-5", "10", "-2,5"}, "0,8"},
    Mittelwertfall{"Klein", {"0,0004", "0,0001"}, "0,0"},
    Mittelwertfall{"Gross", {"3e38", "3e38"}, "300000000000000000000000000000000000000,0"}),
    Fallname{});
// clang-format on

TEST(Dezimalwert, ExaktGelesenVerglichenUndGeschrieben)
{
    // Only for texts known to read; the result is dereferenced unchecked.
    const auto lies = [](std::string_view text) { return *LiesDezimalwert(text, Komma); };
    EXPECT_FALSE(LiesDezimalwert("58.1", Komma));
    EXPECT_FALSE(LiesDezimalwert("", Komma));
    // A negative zero reads as zero without the sign.
    EXPECT_TRUE(lies("-0,000").Null());
    EXPECT_FALSE(lies("-0,000").Negativ);
    // The count is a minimum: every significant decimal is written, trailing zeros are dropped,
    // and blanks, sign, leading zeros and exponent are folded in, as "58,35e1" to "583,5".
    EXPECT_EQ(FormatiereDezimal(lies(" +0058,3500e1 "), 0, Komma), "583,5");
    EXPECT_EQ(FormatiereDezimal(lies("3"), 1, Komma), "3,0");
    EXPECT_EQ(FormatiereDezimal(lies("5e-3"), 0, Komma), "0,005");
    EXPECT_EQ(FormatiereDezimal(lies("-12e2"), 0, Komma), "-1200");
    // 75,8 - 70,29999 is exactly 5,50001, with no binary residue in the difference.
    EXPECT_EQ(FormatiereDezimal(DezimalDifferenz(lies("75,8"), lies("70,29999")), 5, Komma),
              "5,50001");
    EXPECT_EQ(FormatiereDezimal(DezimalDifferenz(lies("-1"), lies("2,5")), 0, Komma), "-3,5");
    EXPECT_LT(VergleicheDezimal(lies("647,99999999"), lies("648")), 0);
    // Trailing zeros and exponent do not change the value compared.
    EXPECT_EQ(VergleicheDezimal(lies("648,000"), lies("6,48e2")), 0);
    EXPECT_GT(VergleicheDezimal(lies("0,1"), lies("-5")), 0);
    // Trailing zeros do not count as decimals.
    EXPECT_EQ(DezimalStellen(lies("58,350")), 2);
    // Gives the double nearest the decimal, the same one the literal 58.35 denotes.
    EXPECT_EQ(DezimalAlsDoppelt(lies("58,35")), 58.35);
}

}  // namespace
}  // namespace morvalen
