#include "zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace morvalen {
namespace {

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Keeps a huge written exponent from overflowing; far beyond any single.
constexpr std::int64_t ExponentGrenze = 100000;

std::string MitTrenner(std::string ziffern, bool negativ, int dezimalen,
                       const Dezimalzeichen& dezimal)
{
    const auto nachkomma = static_cast<std::size_t>(dezimalen);
    if (ziffern.size() <= nachkomma)
        ziffern.insert(0, nachkomma + 1 - ziffern.size(), '0');
    std::string text;
    text.reserve(ziffern.size() + 5);
    if (negativ)
        text.push_back('-');
    text.append(ziffern, 0, ziffern.size() - nachkomma);
    if (nachkomma > 0) {
        text += dezimal.Text();
        text.append(ziffern, ziffern.size() - nachkomma, nachkomma);
    }
    return text;
}

// A single has 24 significant bits; times 10^d with d <= 8 (27 bits) it is
// exact in a double, and so are its whole part and the remainder that
// decides the rounding. Most texts the program prints take this path.
std::optional<std::string> FestSchnell(float wert, int dezimalen, const Dezimalzeichen& dezimal)
{
    constexpr double Zehnerpotenzen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (dezimalen > 8)
        return std::nullopt;
    const double betrag = std::fabs(static_cast<double>(wert));
    const double skaliert = betrag * Zehnerpotenzen[dezimalen];
    if (skaliert >= 0x1p52)
        return std::nullopt;  // outside the exact range: the long way
    double ganz = std::floor(skaliert);
    if (skaliert - ganz >= 0.5)  // half away from zero
        ganz += 1.0;
    const auto zahl = static_cast<std::uint64_t>(ganz);
    char puffer[24];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    (void)fehler;
    return MitTrenner(std::string(puffer, ende), wert < 0 && zahl != 0, dezimalen, dezimal);
}

// The exact decimal value of a finite, non-negative single, as "I.F" with
// `nachkomma` decimals (at least all it has: 149 suffice). A single is
// m * 2^e with m < 2^24; for e < 0 that is m * 5^-e / 10^-e, so its digits
// are those of an integer. Written out by hand: not every standard library
// has the floating-point to_chars.
std::string ExaktFest(float betrag, std::size_t nachkomma)
{
    int e = 0;
    const float bruch = std::frexp(betrag, &e);
    auto m = static_cast<std::uint32_t>(std::ldexp(bruch, 24));
    e -= 24;
    std::string ziffern;  // least significant first
    for (; m > 0; m /= 10)
        ziffern.push_back(static_cast<char>('0' + m % 10));
    const auto mal = [&ziffern](unsigned faktor) {
        unsigned uebertrag = 0;
        for (char& z : ziffern) {
            const unsigned p = static_cast<unsigned>(z - '0') * faktor + uebertrag;
            z = static_cast<char>('0' + p % 10);
            uebertrag = p / 10;
        }
        for (; uebertrag > 0; uebertrag /= 10)
            ziffern.push_back(static_cast<char>('0' + uebertrag % 10));
    };
    std::size_t eigene = 0;  // decimals of the exact value
    for (; e > 0; --e)
        mal(2);
    for (; e < 0; ++e, ++eigene)
        mal(5);
    if (ziffern.size() <= eigene)
        ziffern.append(eigene + 1 - ziffern.size(), '0');
    std::reverse(ziffern.begin(), ziffern.end());
    std::string text = ziffern.substr(0, ziffern.size() - eigene);
    text.push_back('.');
    text.append(ziffern, ziffern.size() - eigene, eigene);
    text.append(nachkomma - std::min(nachkomma, eigene), '0');
    return text;
}

}  // namespace

Zahl LiesZahl(std::string_view text, const Dezimalzeichen& dezimal)
{
    const std::string_view d = dezimal.Text();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    // The significant digits, without leading zeros, and the power of ten
    // of the last one.
    std::string ziffern;
    std::int64_t exponent = 0;
    bool etwas = false;  // a digit or the separator
    while (i < n && IstZiffer(text[i])) {
        if (!ziffern.empty() || text[i] != '0')
            ziffern.push_back(text[i]);
        etwas = true;
        ++i;
    }
    if (text.substr(i).starts_with(d)) {
        i += d.size();
        etwas = true;
        while (i < n && IstZiffer(text[i])) {
            if (!ziffern.empty() || text[i] != '0')
                ziffern.push_back(text[i]);
            if (exponent > -ExponentGrenze)
                --exponent;
            ++i;
        }
    }
    if (!etwas)
        return {0.0f, Zahlfehler::KeineZahl};
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegativ = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            expNegativ = text[i] == '-';
            ++i;
        }
        std::int64_t geschrieben = 0;
        while (i < n && IstZiffer(text[i])) {
            if (geschrieben < ExponentGrenze)
                geschrieben = geschrieben * 10 + (text[i] - '0');
            ++i;
        }
        exponent += expNegativ ? -geschrieben : geschrieben;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return {0.0f, Zahlfehler::KeineZahl};

    if (ziffern.empty())
        return {negativ ? -0.0f : 0.0f, Zahlfehler::Keiner};

    // Magnitude 10^(stellen - 1 + exponent) to 10^(stellen + exponent):
    // decide far overflow and underflow here, the rest by strtof.
    const auto stellen = static_cast<std::int64_t>(ziffern.size());
    if (stellen + exponent > 40)
        return {0.0f, Zahlfehler::Ueberlauf};
    if (stellen + exponent < -50)
        return {negativ ? -0.0f : 0.0f, Zahlfehler::Keiner};

    // Digits and a power of ten, no separator: strtof reads this alike in
    // every locale, rounded to the nearest single (not every standard
    // library has the floating-point from_chars).
    std::string normiert = std::move(ziffern);
    normiert.push_back('e');
    {
        char puffer[24];
        auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, exponent);
        (void)fehler;
        normiert.append(puffer, ende);
    }
    char* gelesen = nullptr;
    const float wert = std::strtof(normiert.c_str(), &gelesen);
    if (gelesen != normiert.c_str() + normiert.size())
        return {0.0f, Zahlfehler::KeineZahl};
    // Out of range below is no error: strtof gives the nearest single, down to 0.
    if (std::isinf(wert))
        return {0.0f, Zahlfehler::Ueberlauf};
    return {negativ ? -wert : wert, Zahlfehler::Keiner};
}

std::string FormatiereFest(float wert, int dezimalen, const Dezimalzeichen& dezimal)
{
    if (std::isnan(wert))
        return "NAN";
    if (std::isinf(wert))
        return wert < 0 ? "-INF" : "INF";
    if (dezimalen < 0)
        dezimalen = 0;
    if (auto schnell = FestSchnell(wert, dezimalen, dezimal))
        return *schnell;

    // The exact decimal value of a single has at most 149 decimals; with
    // them all written, rounding is ours alone.
    constexpr std::size_t Alle = 149;
    const std::string exakt = ExaktFest(std::fabs(wert), Alle);
    const std::size_t punkt = exakt.find('.');
    // All kept digits in one string, the separator left out until the end.
    const auto behalten = static_cast<std::size_t>(dezimalen);
    std::string ziffern(exakt.substr(0, punkt));
    const std::string_view bruch = std::string_view(exakt).substr(punkt + 1);
    ziffern.append(bruch.substr(0, behalten));
    ziffern.append(behalten - std::min(behalten, bruch.size()), '0');
    if (behalten < bruch.size() && bruch[behalten] >= '5') {  // half away from zero
        std::size_t k = ziffern.size();
        while (k > 0 && ziffern[k - 1] == '9')
            ziffern[--k] = '0';
        if (k > 0)
            ++ziffern[k - 1];
        else
            ziffern.insert(ziffern.begin(), '1');
    }
    const bool null = ziffern.find_first_not_of('0') == std::string::npos;
    return MitTrenner(std::move(ziffern), wert < 0 && !null, dezimalen, dezimal);
}

namespace {

// The shortest fixed text of a single that is not whole (or beyond 2^24):
// in fixed notation the fewest decimals make the shortest text, and of the
// texts with that many the nearest is the one that reads back, if any does.
std::string KurzerBruch(float wert, const Dezimalzeichen& dezimal)
{
// MORVALEN_ZAHLTEXT_ERSATZ (the CMake option of that name, and the library
// morvalen_zahltext_ersatz) takes the way without to_chars natively too, so
// that the tests and the fuzzer reach it.
#if defined(__cpp_lib_to_chars) && !defined(MORVALEN_ZAHLTEXT_ERSATZ)
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    std::string text;
    text.reserve(static_cast<std::size_t>(ende.ptr - puffer) + 3);
    for (const char* z = puffer; z != ende.ptr; ++z) {
        if (*z == '.')
            text += dezimal.Text();
        else
            text.push_back(*z);
    }
    return text;
#else
    // Not every standard library has the floating-point to_chars; at 149
    // decimals every single is exact, so the search ends.
    const auto liestZurueck = [&](const std::string& text) {
        const Zahl zurueck = LiesZahl(text, dezimal);
        return zurueck && zurueck.Wert == wert;
    };
    std::string bruch = ExaktFest(std::fabs(wert), 0);
    bruch.erase(0, bruch.find('.') + 1);
    bruch.erase(bruch.find_last_not_of('0') + 1);
    for (int dezimalen = 0;; ++dezimalen) {
        std::string text = FormatiereFest(wert, dezimalen, dezimal);
        if (!liestZurueck(text))
            continue;
        // Exactly halfway between two texts, to_chars takes the even last
        // digit; rounding away from zero made it odd, so one less is even.
        const bool mitte =
            bruch.size() == static_cast<std::size_t>(dezimalen) + 1 && bruch.back() == '5';
        if (mitte && (text.back() - '0') % 2 == 1) {
            std::string gerade = text;
            --gerade.back();
            if (liestZurueck(gerade))
                return gerade;
        }
        return text;
    }
#endif
}

}  // namespace

std::string FormatiereKurz(float wert, const Dezimalzeichen& dezimal)
{
    if (std::isnan(wert))
        return "NAN";
    if (std::isinf(wert))
        return wert < 0 ? "-INF" : "INF";
    // Whole values, the common case, are their digits; below 2^24 every
    // whole single is exact in an int32.
    constexpr float Ganzzahlig = 16777216.0f;
    if (!(std::fabs(wert) < Ganzzahlig && std::trunc(wert) == wert))
        return KurzerBruch(wert, dezimal);
    char puffer[16];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, static_cast<std::int32_t>(wert)).ptr;
    return std::string(puffer, ende);
}

std::string FormatiereZelle(float wert, const Dezimalzeichen& dezimal)
{
    if (wert == 0.0f)
        return {};
    std::string text = FormatiereFest(wert, 1, dezimal);
    const std::size_t nachkomma = dezimal.Text().size() + 1;
    if (text.ends_with('0') && text.size() > nachkomma &&
        std::string_view(text).substr(text.size() - nachkomma, nachkomma - 1) == dezimal.Text())
        text.resize(text.size() - nachkomma);
    return text;
}

std::string FormatiereGanz(std::uint64_t zahl)
{
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    return std::string(puffer, ende);
}

}  // namespace morvalen
