// The curve and its SVG over every table and pair of scales, with random
// marks (any float, infinities and NaN among them) and separators. The
// curve's pieces must give what the lookup gives, and the SVG must stay one
// well-nested document without a raw control character or a stray "<" or
// "&" from a text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bericht/kurve.h"
#include "formate/dezimalzeichen.h"
#include "tabellen/berechnewert.h"
#include "tabellen/tabellenspeicher.h"
#include "tabellen/werkstoffkatalog.h"

using namespace morvalen;

namespace {

void Pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// Every "<" opens a tag that closes with ">" before the next "<", every
// "&" starts one of the five entities or a numeric reference, and no byte
// below 0x20 stands in it but the three that XML allows.
// The check is the oracle, not code under test: no coverage for it, which
// cost a seventh of each input.
__attribute__((no_sanitize("coverage"))) void PruefeSvg(const std::string& svg)
{
    bool imTag = false;
    for (std::size_t i = 0; i < svg.size(); ++i) {
        const auto c = static_cast<unsigned char>(svg[i]);
        Pruefe(c >= 0x20 || c == '\t' || c == '\n' || c == '\r');
        if (c == '<') {
            Pruefe(!imTag);
            imTag = true;
        } else if (c == '>') {
            Pruefe(imTag);
            imTag = false;
        } else if (c == '&') {
            const std::size_t ende = svg.find(';', i);
            Pruefe(ende != std::string::npos && ende - i <= 8);
            const std::string name = svg.substr(i + 1, ende - i - 1);
            Pruefe(name == "amp" || name == "lt" || name == "gt" || name == "quot" ||
                   name == "apos" || (!name.empty() && name[0] == '#'));
        }
    }
    Pruefe(!imTag);
}

float Zufallswert(FuzzedDataProvider& fdp)
{
    return fdp.ConsumeBool() ? fdp.ConsumeFloatingPoint<float>()
                             : fdp.ConsumeFloatingPointInRange(-10.0f, 4000.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const int werkstoff = fdp.ConsumeIntegralInRange(0, AnzahlWerkstoffe - 1);
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(werkstoff)];
    const int spalten = static_cast<int>(eintrag.Skalen.size());
    const int a = fdp.ConsumeIntegralInRange(0, spalten - 1);
    const int b = fdp.ConsumeIntegralInRange(0, spalten - 1);
    const std::string einheitEin(eintrag.Skalen[static_cast<std::size_t>(a)]);
    const std::string einheitAus(eintrag.Skalen[static_cast<std::size_t>(b)]);
    const Dezimalzeichen dezimal = DezimalzeichenOderPunkt(fdp.ConsumeRandomLengthString(4));

    Kurvenanfrage anfrage;
    anfrage.Tabelle = eintrag.TabellenName;
    anfrage.Ein = einheitEin;
    anfrage.Aus = einheitAus;
    if (fdp.ConsumeBool())
        anfrage.Ergebnis = Kurvenergebnis{Zufallswert(fdp), Zufallswert(fdp),
                                          fdp.ConsumeRandomLengthString(12), fdp.ConsumeBool()};
    for (auto* grenze : {&anfrage.Unten, &anfrage.Oben}) {
        if (!fdp.ConsumeBool())
            continue;
        Kurvengrenze g;
        if (fdp.ConsumeBool())
            g.Ein = Zufallswert(fdp);
        if (fdp.ConsumeBool())
            g.Aus = Zufallswert(fdp);
        g.Text = fdp.ConsumeRandomLengthString(12);
        g.Naeherungswert = fdp.ConsumeBool();
        *grenze = g;
    }
    const int anzahl = fdp.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < anzahl; ++i)
        anfrage.Messwerte.push_back(Zufallswert(fdp));
    anfrage.MesswertAchse = fdp.ConsumeBool() ? Kurvenachse::Ein : Kurvenachse::Aus;

    const Kurve kurve = BerechneKurve(anfrage, dezimal);
    Pruefe(kurve.Gueltig() == (a != b));
    PruefeSvg(KurvenSvg(kurve, dezimal));
    Pruefe(!Kurvenbeschreibung(kurve, dezimal).empty());
    if (!kurve.Gueltig())
        return 0;

    // At a random x the pieces give exactly what the lookup gives.
    const float x = fdp.ConsumeFloatingPointInRange(1e-3f, 3000.0f);
    const Suchergebnis r =
        BerechneWert(GeladeneTabelle(werkstoff), a, b, x, einheitEin, einheitAus, dezimal);
    const std::optional<float> wert = kurve.Wert(x);
    if (r.Code == Suchcode::Wert)
        Pruefe(wert && *wert == r.Wert);
    else
        Pruefe(!wert);
    return 0;
}
