#include "formate/zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace morvalen {
namespace {

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Keeps a huge written exponent from overflowing; far beyond any single.
constexpr std::int64_t ExponentGrenze = 100000;

// Appends the digits of a whole number of units of 10^-dezimalen with the
// separator before the last `dezimalen` of them (zeros filled in front).
void HaengeMitTrennerAn(std::string& ziel, std::string_view ziffern, bool negativ, int dezimalen,
                        const Dezimalzeichen& dezimal)
{
    const auto nachkomma = static_cast<std::size_t>(dezimalen);
    if (negativ)
        ziel.push_back('-');
    if (ziffern.size() > nachkomma) {
        const std::size_t ganz = ziffern.size() - nachkomma;
        ziel.append(ziffern.substr(0, ganz));
        if (nachkomma > 0) {
            ziel += dezimal.Text();
            ziel.append(ziffern.substr(ganz));
        }
        return;
    }
    // Fewer digits than decimals: "0", the separator, zeros, the digits.
    ziel.push_back('0');
    ziel += dezimal.Text();
    ziel.append(nachkomma - ziffern.size(), '0');
    ziel.append(ziffern);
}

// A single has 24 significant bits; times 10^d with d <= 8 (27 bits) it is
// exact in a double, and so are its whole part and the remainder that
// decides the rounding. Most texts the program prints take this path.
bool HaengeFestSchnellAn(std::string& ziel, float wert, int dezimalen,
                         const Dezimalzeichen& dezimal)
{
    constexpr double Zehnerpotenzen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (dezimalen > 8)
        return false;
    const double betrag = std::fabs(static_cast<double>(wert));
    const double skaliert = betrag * Zehnerpotenzen[dezimalen];
    if (skaliert >= 0x1p52)
        return false;  // outside the exact range: the long way
    double ganz = std::floor(skaliert);
    if (skaliert - ganz >= 0.5)  // half away from zero
        ganz += 1.0;
    const auto zahl = static_cast<std::uint64_t>(ganz);
    char puffer[24];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    (void)fehler;
    HaengeMitTrennerAn(ziel, std::string_view(puffer, static_cast<std::size_t>(ende - puffer)),
                       wert < 0 && zahl != 0, dezimalen, dezimal);
    return true;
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

namespace {

// A text by the grammar: its sign, significant digits without leading
// zeros, and the power of ten of the last one.
struct Zerlegt {
    bool Negativ = false;
    std::string Ziffern;
    std::int64_t Exponent = 0;
};

std::optional<Zerlegt> Zerlege(std::string_view text, const Dezimalzeichen& dezimal)
{
    const std::string_view d = dezimal.Text();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    Zerlegt z;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        z.Negativ = text[i] == '-';
        ++i;
    }
    std::string& ziffern = z.Ziffern;
    std::int64_t& exponent = z.Exponent;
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
        return std::nullopt;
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
        return std::nullopt;
    return z;
}

}  // namespace

Zahl LiesZahl(std::string_view text, const Dezimalzeichen& dezimal)
{
    std::optional<Zerlegt> zerlegt = Zerlege(text, dezimal);
    if (!zerlegt)
        return {0.0f, Zahlfehler::KeineZahl};
    const bool negativ = zerlegt->Negativ;
    std::string& ziffern = zerlegt->Ziffern;
    const std::int64_t exponent = zerlegt->Exponent;

    if (ziffern.empty())
        return {negativ ? -0.0f : 0.0f, Zahlfehler::Keiner};

    // Magnitude 10^(stellen - 1 + exponent) to 10^(stellen + exponent):
    // decide far overflow and underflow here, the rest by strtof.
    const auto stellen = static_cast<std::int64_t>(ziffern.size());
    if (stellen + exponent > 40)
        return {0.0f, Zahlfehler::Ueberlauf};
    if (stellen + exponent < -50)
        return {negativ ? -0.0f : 0.0f, Zahlfehler::Keiner};

    // Up to seven digits are a whole number below 2^24, and every power of
    // ten up to 10^10 is exact too (5^10 < 2^24): two exact singles, whose
    // product or quotient, rounded once, is the nearest single to the
    // number written, as strtof gives it. Readings and cells take this path.
    if (ziffern.size() <= 7 && exponent >= -10 && exponent <= 10) {
        constexpr float Zehnerpotenzen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                            1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
        std::uint32_t ganz = 0;
        for (const char z : ziffern)
            ganz = ganz * 10 + static_cast<std::uint32_t>(z - '0');
        const auto m = static_cast<float>(ganz);
        const float wert =
            exponent < 0 ? m / Zehnerpotenzen[-exponent] : m * Zehnerpotenzen[exponent];
        return {negativ ? -wert : wert, Zahlfehler::Keiner};
    }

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

namespace {

// One more in the last of the decimal digits, carried to the left
// ("199" becomes "200", "99" becomes "100").
void RundeAuf(std::string& ziffern)
{
    std::size_t k = ziffern.size();
    while (k > 0 && ziffern[k - 1] == '9')
        ziffern[--k] = '0';
    if (k > 0)
        ++ziffern[k - 1];
    else
        ziffern.insert(ziffern.begin(), '1');
}

}  // namespace

void HaengeFestAn(std::string& ziel, float wert, int dezimalen, const Dezimalzeichen& dezimal)
{
    if (std::isnan(wert)) {
        ziel += "NAN";
        return;
    }
    if (std::isinf(wert)) {
        ziel += wert < 0 ? "-INF" : "INF";
        return;
    }
    if (dezimalen < 0)
        dezimalen = 0;
    if (HaengeFestSchnellAn(ziel, wert, dezimalen, dezimal))
        return;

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
        RundeAuf(ziffern);
    }
    const bool null = ziffern.find_first_not_of('0') == std::string::npos;
    HaengeMitTrennerAn(ziel, ziffern, wert < 0 && !null, dezimalen, dezimal);
}

std::string FormatiereFest(float wert, int dezimalen, const Dezimalzeichen& dezimal)
{
    std::string text;
    HaengeFestAn(text, wert, dezimalen, dezimal);
    return text;
}

namespace {

#if !defined(__cpp_lib_to_chars) || defined(MORVALEN_ZAHLTEXT_ERSATZ)
// How many decimals the exact value of a single has: as many as it has
// binary digits after the point, since 2^-k has k decimals, the last a 5.
int EigeneDezimalen(float wert)
{
    int e = 0;
    const float bruch = std::frexp(std::fabs(wert), &e);
    auto m = static_cast<std::uint32_t>(std::ldexp(bruch, 24));
    if (m == 0)
        return 0;
    e -= 24;
    for (; (m & 1u) == 0; m >>= 1)
        ++e;
    return e < 0 ? -e : 0;
}
#endif

// The shortest fixed text of a single that is not whole (or beyond 2^24):
// in fixed notation the fewest decimals make the shortest text, and of the
// texts with that many the nearest is the one that reads back, if any does.
void HaengeKurzerBruchAn(std::string& ziel, float wert, const Dezimalzeichen& dezimal)
{
// MORVALEN_ZAHLTEXT_ERSATZ (the CMake option of that name, and the library
// morvalen_zahltext_ersatz) takes the way without to_chars natively too, so
// that the tests and the fuzzer reach it.
#if defined(__cpp_lib_to_chars) && !defined(MORVALEN_ZAHLTEXT_ERSATZ)
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    const std::string_view text(puffer, static_cast<std::size_t>(ende.ptr - puffer));
    const std::size_t punkt = text.find('.');
    ziel.append(text.substr(0, punkt));
    if (punkt != std::string_view::npos) {
        ziel += dezimal.Text();
        ziel.append(text.substr(punkt + 1));
    }
#else
    // Not every standard library has the floating-point to_chars; at 149
    // decimals every single is exact, so the search ends.
    const auto liestZurueck = [&](const std::string& text) {
        const Zahl zurueck = LiesZahl(text, dezimal);
        return zurueck && zurueck.Wert == wert;
    };
    const int eigene = EigeneDezimalen(wert);
    for (int dezimalen = 0;; ++dezimalen) {
        std::string text = FormatiereFest(wert, dezimalen, dezimal);
        if (!liestZurueck(text))
            continue;
        // Exactly halfway between two texts, to_chars takes the even last
        // digit; rounding away from zero made it odd, so one less is even.
        const bool mitte = eigene == dezimalen + 1;
        if (mitte && (text.back() - '0') % 2 == 1) {
            std::string gerade = text;
            --gerade.back();
            if (liestZurueck(gerade)) {
                ziel += gerade;
                return;
            }
        }
        ziel += text;
        return;
    }
#endif
}

}  // namespace

void HaengeKurzAn(std::string& ziel, float wert, const Dezimalzeichen& dezimal)
{
    if (std::isnan(wert) || std::isinf(wert)) {
        HaengeFestAn(ziel, wert, 0, dezimal);
        return;
    }
    // Whole values, the common case, are their digits; below 2^24 every
    // whole single is exact in an int32.
    constexpr float Ganzzahlig = 16777216.0f;
    if (!(std::fabs(wert) < Ganzzahlig && std::trunc(wert) == wert)) {
        HaengeKurzerBruchAn(ziel, wert, dezimal);
        return;
    }
    char puffer[16];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, static_cast<std::int32_t>(wert)).ptr;
    ziel.append(puffer, ende);
}

std::string FormatiereKurz(float wert, const Dezimalzeichen& dezimal)
{
    std::string text;
    HaengeKurzAn(text, wert, dezimal);
    return text;
}

void HaengeZelleAn(std::string& ziel, float wert, const Dezimalzeichen& dezimal)
{
    if (wert == 0.0f)
        return;
    const std::size_t anfang = ziel.size();
    HaengeFestAn(ziel, wert, 1, dezimal);
    // A zero decimal is dropped with its separator.
    const std::string_view d = dezimal.Text();
    const std::string_view text = std::string_view(ziel).substr(anfang);
    if (text.size() > d.size() + 1 && text.ends_with('0') &&
        text.substr(text.size() - d.size() - 1, d.size()) == d)
        ziel.resize(ziel.size() - d.size() - 1);
}

std::string FormatiereZelle(float wert, const Dezimalzeichen& dezimal)
{
    std::string text;
    HaengeZelleAn(text, wert, dezimal);
    return text;
}

void HaengeGanzAn(std::string& ziel, std::uint64_t zahl)
{
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    ziel.append(puffer, ende);
}

std::string FormatiereGanz(std::uint64_t zahl)
{
    std::string text;
    HaengeGanzAn(text, zahl);
    return text;
}

std::string FormatiereFestDoppelt(double wert, int dezimalen, const Dezimalzeichen& dezimal)
{
    double faktor = 1.0;
    for (int i = 0; i < dezimalen; ++i)
        faktor *= 10.0;
    const double skaliert = std::round(wert * faktor);
    if (!(std::fabs(skaliert) < 1e15))
        return FormatiereFest(static_cast<float>(wert), dezimalen, dezimal);
    std::string ziffern = FormatiereGanz(static_cast<std::uint64_t>(std::fabs(skaliert)));
    if (dezimalen > 0) {
        const auto d = static_cast<std::size_t>(dezimalen);
        if (ziffern.size() <= d)
            ziffern.insert(0, d + 1 - ziffern.size(), '0');
        ziffern.insert(ziffern.size() - d, dezimal.Text());
    }
    if (skaliert < 0)
        ziffern.insert(0, 1, '-');
    return ziffern;
}

std::string Zahlwerttext(double wert, const Dezimalzeichen& dezimal)
{
    if (std::isnan(wert))
        return "nan";
    if (std::isinf(wert))
        return wert < 0 ? "-inf" : "inf";
    std::array<char, 40> puffer{};
    std::size_t laenge = 0;
#if defined(__cpp_lib_to_chars) && !defined(MORVALEN_ZAHLTEXT_ERSATZ)
    laenge = static_cast<std::size_t>(
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert).ptr - puffer.data());
#else
    // Without the floating-point to_chars: the fewest digits that read back,
    // then as to_chars the shorter of fixed and exponent notation, fixed on
    // a tie ("%g" would write 10 as "1e+01" and 0,0001 as "0,0001").
    int stellen = 1;
    for (; stellen < 17; ++stellen) {
        std::snprintf(puffer.data(), puffer.size(), "%.*e", stellen - 1, wert);
        if (std::strtod(puffer.data(), nullptr) == wert)
            break;
    }
    const int n = std::snprintf(puffer.data(), puffer.size(), "%.*e", stellen - 1, wert);
    const std::string_view exponentiell(puffer.data(), static_cast<std::size_t>(n));
    const std::size_t e = exponentiell.find('e');
    std::string ziffern;
    for (const char c : exponentiell.substr(0, e))
        if (c >= '0' && c <= '9')
            ziffern += c;
    const int zehner = std::atoi(exponentiell.data() + e + 1);
    std::string fest = wert < 0 ? "-" : "";
    const int anzahl = static_cast<int>(ziffern.size());
    if (zehner >= anzahl - 1) {
        // A whole number: to_chars writes its exact digits, as "%.0f" does.
        std::array<char, 400> ganz{};
        const int m = std::snprintf(ganz.data(), ganz.size(), "%.0f", wert);
        fest.assign(ganz.data(), static_cast<std::size_t>(m));
    } else if (zehner < 0) {
        fest += "0.";
        fest.append(static_cast<std::size_t>(-zehner - 1), '0');
        fest += ziffern;
    } else {
        fest += ziffern.substr(0, static_cast<std::size_t>(zehner + 1));
        fest += '.';
        fest += ziffern.substr(static_cast<std::size_t>(zehner + 1));
    }
    if (fest.size() <= exponentiell.size()) {
        std::copy(fest.begin(), fest.end(), puffer.begin());
        laenge = fest.size();
    } else {
        laenge = exponentiell.size();
    }
#endif
    std::string text;
    for (std::size_t i = 0; i < laenge; ++i) {
        const char c = puffer[i];
        // The C library's point, whatever locale it was given.
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E')
            text += c;
        else
            text += dezimal.Text();
    }
    return text;
}

namespace {

// A magnitude as decimal digits, the least significant first, the first of
// them standing for 10^Exponent.
struct Stellen {
    std::vector<std::uint8_t> Ziffern;
    std::int64_t Exponent = 0;
};

// Adds |wert| to `summe`, whose Exponent is at most the value's.
void Addiere(Stellen& summe, const Dezimalwert& wert)
{
    const auto versatz = static_cast<std::size_t>(wert.Exponent - summe.Exponent);
    const std::size_t laenge = versatz + wert.Ziffern.size();
    if (summe.Ziffern.size() < laenge)
        summe.Ziffern.resize(laenge, 0);
    unsigned uebertrag = 0;
    std::size_t k = versatz;
    for (auto z = wert.Ziffern.rbegin(); z != wert.Ziffern.rend(); ++z, ++k) {
        const unsigned s = summe.Ziffern[k] + static_cast<unsigned>(*z - '0') + uebertrag;
        summe.Ziffern[k] = static_cast<std::uint8_t>(s % 10);
        uebertrag = s / 10;
    }
    for (; uebertrag > 0; ++k) {
        if (k == summe.Ziffern.size())
            summe.Ziffern.push_back(0);
        const unsigned s = summe.Ziffern[k] + uebertrag;
        summe.Ziffern[k] = static_cast<std::uint8_t>(s % 10);
        uebertrag = s / 10;
    }
}

void Kuerze(Stellen& s)
{
    while (!s.Ziffern.empty() && s.Ziffern.back() == 0)
        s.Ziffern.pop_back();
}

// Both at the same Exponent and trimmed: compares the magnitudes.
int VergleicheStellen(const Stellen& a, const Stellen& b)
{
    if (a.Ziffern.size() != b.Ziffern.size())
        return a.Ziffern.size() < b.Ziffern.size() ? -1 : 1;
    for (std::size_t k = a.Ziffern.size(); k-- > 0;) {
        if (a.Ziffern[k] != b.Ziffern[k])
            return a.Ziffern[k] < b.Ziffern[k] ? -1 : 1;
    }
    return 0;
}

// a - b for a >= b, both at the same Exponent.
void Subtrahiere(Stellen& a, const Stellen& b)
{
    int borg = 0;
    for (std::size_t k = 0; k < a.Ziffern.size(); ++k) {
        int d = a.Ziffern[k] - borg - (k < b.Ziffern.size() ? b.Ziffern[k] : 0);
        borg = d < 0 ? 1 : 0;
        a.Ziffern[k] = static_cast<std::uint8_t>(d + 10 * borg);
    }
    Kuerze(a);
}

std::int64_t KleinsterExponent(std::span<const Dezimalwert> werte, std::int64_t hoechstens)
{
    std::int64_t e = hoechstens;
    for (const Dezimalwert& w : werte) {
        if (!w.Null())
            e = std::min(e, w.Exponent);
    }
    return e;
}

// The signed sum: its magnitude and whether it is below zero.
Stellen Summe(std::span<const Dezimalwert> werte, std::int64_t exponent, bool& negativ)
{
    Stellen plus{{}, exponent};
    Stellen minus{{}, exponent};
    for (const Dezimalwert& w : werte) {
        if (!w.Null())
            Addiere(w.Negativ ? minus : plus, w);
    }
    Kuerze(plus);
    Kuerze(minus);
    negativ = VergleicheStellen(plus, minus) < 0;
    if (negativ) {
        Subtrahiere(minus, plus);
        return minus;
    }
    Subtrahiere(plus, minus);
    return plus;
}

Dezimalwert AlsDezimalwert(const Stellen& s, bool negativ)
{
    Dezimalwert w;
    std::size_t unten = 0;
    while (unten < s.Ziffern.size() && s.Ziffern[unten] == 0)
        ++unten;
    for (std::size_t k = s.Ziffern.size(); k-- > unten;)
        w.Ziffern.push_back(static_cast<char>('0' + s.Ziffern[k]));
    w.Exponent = s.Exponent + static_cast<std::int64_t>(unten);
    w.Negativ = negativ && !w.Ziffern.empty();
    return w;
}

// The quotient's digits of the magnitude by n, at the same Exponent; the
// remainder is left out, which is all rounding a digit further needs.
Stellen Geteilt(const Stellen& s, std::uint64_t n)
{
    Stellen q{std::vector<std::uint8_t>(s.Ziffern.size(), 0), s.Exponent};
    std::uint64_t rest = 0;
    for (std::size_t k = s.Ziffern.size(); k-- > 0;) {
        rest = rest * 10 + s.Ziffern[k];
        q.Ziffern[k] = static_cast<std::uint8_t>(rest / n);
        rest %= n;
    }
    Kuerze(q);
    return q;
}

}  // namespace

std::optional<Dezimalwert> LiesDezimalwert(std::string_view text, const Dezimalzeichen& dezimal)
{
    std::optional<Zerlegt> z = Zerlege(text, dezimal);
    if (!z)
        return std::nullopt;
    Dezimalwert w;
    std::string& ziffern = z->Ziffern;
    std::size_t ende = ziffern.size();
    while (ende > 0 && ziffern[ende - 1] == '0')
        --ende;
    w.Exponent =
        ziffern.empty() ? 0 : z->Exponent + static_cast<std::int64_t>(ziffern.size() - ende);
    ziffern.resize(ende);
    w.Ziffern = std::move(ziffern);
    w.Negativ = z->Negativ && !w.Ziffern.empty();
    return w;
}

int VergleicheDezimal(const Dezimalwert& a, const Dezimalwert& b)
{
    const Dezimalwert d = DezimalDifferenz(a, b);
    return d.Null() ? 0 : d.Negativ ? -1 : 1;
}

Dezimalwert DezimalDifferenz(const Dezimalwert& a, const Dezimalwert& b)
{
    Dezimalwert minusB = b;
    minusB.Negativ = !b.Negativ && !b.Null();
    const std::array<Dezimalwert, 2> werte{a, minusB};
    bool negativ = false;
    const Stellen s = Summe(werte, KleinsterExponent(werte, 0), negativ);
    return AlsDezimalwert(s, negativ);
}

double DezimalAlsDoppelt(const Dezimalwert& wert)
{
    if (wert.Null())
        return 0.0;
    std::string text = wert.Negativ ? "-" : "";
    text += wert.Ziffern;
    text.push_back('e');
    text += std::to_string(wert.Exponent);
    return std::strtod(text.c_str(), nullptr);
}

int DezimalStellen(const Dezimalwert& wert)
{
    return wert.Null() || wert.Exponent >= 0 ? 0 : static_cast<int>(-wert.Exponent);
}

std::string FormatiereDezimal(const Dezimalwert& wert, int dezimalen, const Dezimalzeichen& dezimal)
{
    const int stellen = std::max(dezimalen, DezimalStellen(wert));
    std::string ziffern = wert.Ziffern.empty() ? "0" : wert.Ziffern;
    // Whole digits behind the written ones, then as many zeros as the
    // decimals want beyond the value's own.
    if (!wert.Null() && wert.Exponent > 0)
        ziffern.append(static_cast<std::size_t>(wert.Exponent), '0');
    ziffern.append(static_cast<std::size_t>(stellen - DezimalStellen(wert)), '0');
    std::string text;
    HaengeMitTrennerAn(text, ziffern, wert.Negativ, stellen, dezimal);
    return text;
}

std::string FormatiereMittelwert(std::span<const Dezimalwert> werte, const Dezimalzeichen& dezimal)
{
    if (werte.empty())
        return {};
    // Two digits behind the point at least: the kept one, and the first
    // dropped one that decides the rounding.
    bool negativ = false;
    const Stellen summe = Summe(werte, KleinsterExponent(werte, -2), negativ);
    const Stellen q = Geteilt(summe, werte.size());
    // Digit k of q stands for 10^(Exponent + k): the tenths are at -1 - E.
    const auto zehntel = static_cast<std::size_t>(-1 - q.Exponent);
    std::string ziffern;
    for (std::size_t k = q.Ziffern.size(); k-- > zehntel;)
        ziffern.push_back(static_cast<char>('0' + q.Ziffern[k]));
    // The quotient's digits beyond it and the remainder make less than half
    // a tenth exactly when the first of them is below 5.
    if (zehntel > 0 && zehntel - 1 < q.Ziffern.size() && q.Ziffern[zehntel - 1] >= 5) {
        RundeAuf(ziffern);
    }
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos) {
        negativ = false;
        ziffern.clear();
    } else {
        ziffern.erase(0, erste);
    }
    std::string text;
    HaengeMitTrennerAn(text, ziffern, negativ, 1, dezimal);
    return text;
}

double MittelwertAlsDoppelt(std::span<const Dezimalwert> werte)
{
    if (werte.empty())
        return 0.0;
    bool negativ = false;
    const Stellen summe = Summe(werte, KleinsterExponent(werte, 0), negativ);
    // The sum is exact; one division in double, rounded once more.
    return DezimalAlsDoppelt(AlsDezimalwert(summe, negativ)) / static_cast<double>(werte.size());
}

}  // namespace morvalen
