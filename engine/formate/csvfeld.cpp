#include "formate/csvfeld.h"

namespace morvalen {
namespace {

constexpr std::string_view Ersatzzeichen = "\xEF\xBF\xBD";

// The well-formed UTF-8 sequences by their first byte: length and the
// range of the second byte (every later one is 80 to BF). This leaves out
// overlong forms, surrogates and code points beyond U+10FFFF.
struct Folgenanfang {
    unsigned char Von, Bis;
    std::size_t Laenge;
    unsigned char Unten, Oben;
};
// clang-format off
constexpr Folgenanfang Folgenanfaenge[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
};
// clang-format on

// How many bytes at the start of `text` (not empty) belong together: a
// whole valid sequence, or the longest start of one that could still have
// become valid (at least one byte), which one U+FFFD replaces. `gueltig`
// tells which of the two.
std::size_t Folge(std::string_view text, bool& gueltig)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    gueltig = b(0) < 0x80;
    if (gueltig)
        return 1;
    for (const Folgenanfang& f : Folgenanfaenge) {
        if (b(0) < f.Von || b(0) > f.Bis)
            continue;
        std::size_t n = 1;
        while (n < f.Laenge && n < text.size() && b(n) >= (n == 1 ? f.Unten : 0x80) &&
               b(n) <= (n == 1 ? f.Oben : 0xBF))
            ++n;
        gueltig = n == f.Laenge;
        return n;
    }
    return 1;
}

bool Sonderzeichen(char c)
{
    return c == ';' || c == '"' || c == '\r' || c == '\n';
}

}  // namespace

bool CsvFeldUnveraendertMitUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (Sonderzeichen(c))
                return false;
            ++i;
            continue;
        }
        bool gueltig = false;
        i += Folge(text.substr(i), gueltig);
        if (!gueltig)
            return false;
    }
    return true;
}

std::string CsvFeld(std::string_view text)
{
    std::string sauber;
    sauber.reserve(text.size() + 2);
    bool quoten = false;
    for (std::size_t i = 0; i < text.size();) {
        bool gueltig = false;
        const std::size_t folge = Folge(text.substr(i), gueltig);
        if (!gueltig)
            sauber += Ersatzzeichen;
        else
            sauber.append(text, i, folge);
        quoten = quoten || (folge == 1 && Sonderzeichen(text[i]));
        i += folge;
    }
    if (!quoten)
        return sauber;
    std::string feld;
    feld.reserve(sauber.size() + 4);
    feld.push_back('"');
    for (char c : sauber) {
        if (c == '"')
            feld.push_back('"');
        feld.push_back(c);
    }
    feld.push_back('"');
    return feld;
}

void HaengeCsvFeldAn(std::string& ziel, std::string_view text)
{
    if (CsvFeldUnveraendert(text))
        ziel.append(text);
    else
        ziel.append(CsvFeld(text));
}

std::string GueltigesUtf8(std::string_view text)
{
    std::string sauber;
    sauber.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool gueltig = false;
        const std::size_t folge = Folge(text.substr(i), gueltig);
        if (gueltig)
            sauber.append(text, i, folge);
        else
            sauber += Ersatzzeichen;
        i += folge;
    }
    return sauber;
}

}  // namespace morvalen
