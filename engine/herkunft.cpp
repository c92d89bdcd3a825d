/*
 * Turns a Zeilenpaar's two table rows into one report sentence. Each row gives its number and its
 * input and output cells, formatted with the given separator and units. The sentence ends by
 * naming the derived cells, or by saying that none are.
 */
#include "herkunft.h"

#include <vector>

#include "zahltext.h"

namespace morvalen {

std::string Herkunftszeile(const Zeilenpaar& paar, std::string_view tabellenName,
                           std::string_view einheitEin, std::string_view einheitAus,
                           const Dezimalzeichen& dezimal)
{
    if (paar.Zeile[0] == 0)
        return {};
    std::string text = "Herkunft: Tabelle " + std::string(tabellenName);
    std::vector<std::string> abgeleitet;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string ein =
            FormatiereZelle(paar.Ein[i], dezimal) + " " + std::string(einheitEin);
        const std::string aus =
            FormatiereZelle(paar.Aus[i], dezimal) + " " + std::string(einheitAus);
        text += i == 0 ? ", Zeile " : " und Zeile ";
        text += std::to_string(paar.Zeile[i]) + " (" + ein + " = " + aus + ")";
        if (paar.EinAbgeleitet[i])
            abgeleitet.push_back(ein);
        if (paar.AusAbgeleitet[i])
            abgeleitet.push_back(aus);
    }
    if (abgeleitet.empty())
        return text + "; keine Zelle abgeleitet.";
    text += "; abgeleitet: ";
    // Joins the list: three derived cells a, b, c give "a, b und c", two give "a und b", and one
    // stands alone. The order is row 0's input, row 0's output, then row 1's input and output.
    for (std::size_t i = 0; i < abgeleitet.size(); ++i) {
        if (i > 0)
            text += i + 1 == abgeleitet.size() ? " und " : ", ";
        text += abgeleitet[i];
    }
    return text + ".";
}

}  // namespace morvalen
