#pragma once
// One CSV field as every CSV output of the program writes it: as it is,
// unless it holds ";", a double quote, CR or LF: then in double quotes, with
// the quotes inside doubled. Bytes that are not UTF-8 become U+FFFD, one for
// each maximal invalid sequence, so that no output carries broken text.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace morvalen {

bool CsvFeldUnveraendertMitUtf8(std::string_view text);

// The bytes that send a field the long way: ";", '"', CR, LF, and every byte
// of a multi-byte sequence (which may be broken).
inline constexpr std::array<bool, 256> CsvBesonders = [] {
    std::array<bool, 256> besonders{};
    for (std::size_t b = 0x80; b < besonders.size(); ++b)
        besonders[b] = true;
    for (const char c : {';', '"', '\r', '\n'})
        besonders[static_cast<unsigned char>(c)] = true;
    return besonders;
}();

// True when `text` goes out byte for byte: valid UTF-8 without ";", '"',
// CR and LF. Most fields are short and ASCII: that case is decided inline.
inline bool CsvFeldUnveraendert(std::string_view text)
{
    for (char c : text) {
        if (CsvBesonders[static_cast<unsigned char>(c)])
            return CsvFeldUnveraendertMitUtf8(text);
    }
    return true;
}

// The field as written, quotes included where needed.
std::string CsvFeld(std::string_view text);

// Into any sink with Schreibe(std::string_view).
template <class Senke> void SchreibeCsvFeld(Senke& senke, std::string_view text)
{
    if (CsvFeldUnveraendert(text))
        senke.Schreibe(text);
    else
        senke.Schreibe(std::string_view(CsvFeld(text)));
}

// Appends the field to `ziel`.
void HaengeCsvFeldAn(std::string& ziel, std::string_view text);

// The text with every maximal invalid UTF-8 sequence replaced by one
// U+FFFD, as a CSV field replaces it, for outputs that take no broken text
// (a renderer stops at it); valid text comes back unchanged.
std::string GueltigesUtf8(std::string_view text);

}  // namespace morvalen
