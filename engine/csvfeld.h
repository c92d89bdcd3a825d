#pragma once
// One CSV field as every CSV output of the program writes it: as it is,
// unless it holds ";", a double quote, CR or LF: then in double quotes, with
// the quotes inside doubled. Bytes that are not UTF-8 become U+FFFD, one for
// each maximal invalid sequence, so that no output carries broken text.

#include <string>
#include <string_view>

namespace morvalen {

// True when `text` goes out byte for byte: valid UTF-8 without ";", '"',
// CR and LF. Most fields are; the test is one pass without allocation.
bool CsvFeldUnveraendert(std::string_view text);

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

}  // namespace morvalen
