/*
 * Converts readings given as doubles, one at a time, through UmwertungDerWerte without building
 * sentences, and turns each shown result text back into a double with AngezeigterWert. Results go
 * into caller-owned spans, and any empty span is skipped. Nothing is kept from one value to the
 * next.
 */
#include "umwertung/reihenumwertung.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "tabellen/tabellenspeicher.h"

namespace morvalen {

double AngezeigterWert(std::string_view wertText, const Dezimalzeichen& dezimal)
{
    // The fixed notation of HaengeFestAn: a sign, digits, the separator and
    // at most a few decimals. The digits as a whole number divided by a
    // power of ten give the double nearest the decimal text.
    const std::string_view trenner = dezimal.Text();
    bool negativ = false;
    std::uint64_t ziffern = 0;
    // -1 means no separator seen yet; after it, each digit raises the count of decimals.
    int dezimalen = -1;
    int stellen = 0;
    for (std::size_t i = 0; i < wertText.size();) {
        const char c = wertText[i];
        // A minus is taken only as the first character; anywhere else it ends in NaN.
        if (c == '-' && i == 0) {
            negativ = true;
            ++i;
        } else if (c >= '0' && c <= '9' && stellen < 18) {
            ziffern = ziffern * 10 + static_cast<std::uint64_t>(c - '0');
            ++stellen;
            if (dezimalen >= 0)
                ++dezimalen;
            ++i;
        } else if (dezimalen < 0 && wertText.substr(i, trenner.size()) == trenner) {
            dezimalen = 0;
            i += trenner.size();
        } else {
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
    // A text without digits, such as "-" or ",", is no number.
    if (stellen == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // 10^k is exact in a double up to 10^22; 18 digits at most come here.
    static constexpr std::array<double, 19> Zehnerpotenz{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                                         1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                                         1e14, 1e15, 1e16, 1e17, 1e18};
    double wert = static_cast<double>(ziffern);
    if (dezimalen > 0)
        wert /= Zehnerpotenz[static_cast<std::size_t>(dezimalen)];
    return negativ ? -wert : wert;
}

void UmwerteReihe(const Skalenwahl& wahl, std::span<const double> werte,
                  const Dezimalzeichen& dezimal, const Reihenziel& ziel)
{
    const Umwertungsanfrage anfrage{GeladeneTabelle(wahl.Werkstoff),
                                    wahl.SpalteEin,
                                    wahl.SpalteAus,
                                    wahl.EinheitEin,
                                    wahl.EinheitAus,
                                    dezimal};
    constexpr double Groesste = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double x = werte[i];
        double wert = std::numeric_limits<double>::quiet_NaN();
        bool naeherung = false;
        Reihenart art = Reihenart::Fehler;
        std::array<std::int32_t, 2> zeilen{};
        // What LiesZahl refuses as a text is refused as a number too.
        if (std::isfinite(x) && std::fabs(x) <= Groesste) {
            const Umwertungsergebnis e =
                UmwertungDerWerte(anfrage, {static_cast<float>(x), 0.0f, 0.0f}, false);
            if (e.Art == Umwertungsart::Ergebniszeile) {
                art = Reihenart::Ergebniszeile;
                wert = AngezeigterWert(e.WertText, dezimal);
                naeherung = e.Naeherungswert;
                zeilen = e.Paar.Zeile;
            } else {
                art = e.Art == Umwertungsart::Meldung ? Reihenart::Meldung : Reihenart::Fehler;
            }
        }
        // An empty span means the caller does not want that column. Values that were not converted
        // keep NaN, 0 and zero rows.
        if (!ziel.Wert.empty())
            ziel.Wert[i] = wert;
        if (!ziel.Naeherungswert.empty())
            ziel.Naeherungswert[i] = naeherung ? 1 : 0;
        if (!ziel.Art.empty())
            ziel.Art[i] = static_cast<std::uint8_t>(art);
        if (!ziel.Zeilen.empty()) {
            ziel.Zeilen[2 * i] = zeilen[0];
            ziel.Zeilen[2 * i + 1] = zeilen[1];
        }
    }
}

}  // namespace morvalen
