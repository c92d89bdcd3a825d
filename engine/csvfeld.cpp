#include "csvfeld.h"

namespace morvalen {
namespace {

constexpr std::string_view Ersatzzeichen = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at the start of `text`, 0 when there is
// none (overlong forms, surrogates and code points beyond U+10FFFF are invalid).
std::size_t GueltigeFolge(std::string_view text)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = b(0);
    if (erstes < 0x80)
        return 1;
    std::size_t laenge = 0;
    unsigned char unten = 0x80;
    unsigned char oben = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        if (erstes == 0xE0)
            unten = 0xA0;
        else if (erstes == 0xED)
            oben = 0x9F;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        if (erstes == 0xF0)
            unten = 0x90;
        else if (erstes == 0xF4)
            oben = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < 2 || b(1) < unten || b(1) > oben)
        return 0;
    for (std::size_t i = 2; i < laenge; ++i) {
        if (i >= text.size() || (b(i) & 0xC0) != 0x80)
            return 0;
    }
    return laenge;
}

// How many bytes one U+FFFD replaces: the longest start of a sequence that
// could still have become valid, at least one byte.
std::size_t UngueltigeFolge(std::string_view text)
{
    const auto erstes = static_cast<unsigned char>(text[0]);
    std::size_t laenge = 1;
    while (laenge < text.size() && laenge < 4) {
        std::string probe(text.substr(0, laenge + 1));
        // Fill up with continuation bytes: if the start is a valid prefix,
        // some completion of it is a valid sequence.
        const std::size_t voll = erstes >= 0xF0 ? 4 : erstes >= 0xE0 ? 3 : 2;
        if (probe.size() > voll)
            break;
        probe.append(voll - probe.size(), '\x80');
        if (GueltigeFolge(probe) != voll)
            break;
        ++laenge;
    }
    return laenge;
}

bool Sonderzeichen(char c)
{
    return c == ';' || c == '"' || c == '\r' || c == '\n';
}

}  // namespace

bool CsvFeldUnveraendert(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (Sonderzeichen(c))
                return false;
            ++i;
            continue;
        }
        const std::size_t folge = GueltigeFolge(text.substr(i));
        if (folge == 0)
            return false;
        i += folge;
    }
    return true;
}

std::string CsvFeld(std::string_view text)
{
    std::string sauber;
    sauber.reserve(text.size() + 2);
    bool quoten = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t folge = GueltigeFolge(text.substr(i));
        if (folge == 0) {
            sauber += Ersatzzeichen;
            i += UngueltigeFolge(text.substr(i));
            continue;
        }
        quoten = quoten || (folge == 1 && Sonderzeichen(text[i]));
        sauber.append(text, i, folge);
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

}  // namespace morvalen
