// The number-text parser against an independent reading of its grammar:
// a text is a number (possibly too large) exactly when the pattern matches,
// every accepted value is the one the C library reads, and it survives
// formatting and reading back, in each of the number texts' forms.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formate/zahltext.h"

using namespace morvalen;

namespace {

// " *[+-]?(D*S?D*)([eE][+-]?D*)? *" with D a digit, S the separator and
// the group before the exponent not empty, read by hand: std::regex cost a
// fifth of every input.
bool PasstZurGrammatik(const std::string& text, char d)
{
    std::size_t i = 0;
    const auto ziffern = [&] {
        const std::size_t anfang = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - anfang;
    };
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantisse = ziffern();
    if (i < text.size() && text[i] == d) {
        ++i;
        mantisse += 1 + ziffern();
    }
    if (mantisse == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        ziffern();
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i == text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0 || groesse > 64)
        return 0;
    const char trenner = (daten[0] & 1) ? ',' : '.';
    const Dezimalzeichen d(trenner);
    const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    const Zahl z = LiesZahl(text, d);
    if (PasstZurGrammatik(text, trenner) != (z.Fehler != Zahlfehler::KeineZahl))
        std::abort();
    if (!z)
        return 0;
    if (!std::isfinite(z.Wert))
        std::abort();
    // The value is the C library's reading of the same text with "." as
    // the separator (the fuzzer runs in the "C" locale): the nearest single.
    std::string c = text;
    std::replace(c.begin(), c.end(), trenner, '.');
    if (std::strtof(c.c_str(), nullptr) != z.Wert)
        std::abort();

    // Printed with all the decimals a single can need, the text reads back
    // as the same single; so does the shortest text.
    for (const std::string& gedruckt : {FormatiereFest(z.Wert, 60, d), FormatiereKurz(z.Wert, d)}) {
        const Zahl zurueck = LiesZahl(gedruckt, d);
        if (!zurueck || zurueck.Wert != z.Wert)
            std::abort();
    }
    // A cell text is the one-decimal text, a trailing zero decimal dropped.
    const std::string zelle = FormatiereZelle(z.Wert, d);
    const std::string eineDezimale = FormatiereFest(z.Wert, 1, d);
    if (z.Wert == 0.0f
            ? !zelle.empty()
            : zelle != eineDezimale && zelle + std::string(d.Text()) + "0" != eineDezimale)
        std::abort();
    if (!zelle.empty() && LiesZahl(zelle, d).Wert != LiesZahl(eineDezimale, d).Wert)
        std::abort();
    return 0;
}
