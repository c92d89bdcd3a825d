// A loop of single morvalen_umwerten calls in C against the same requests
// through the engine's C++ functions, each giving the same: the result
// field's text, the number and the rows behind it. Short passes alternate,
// and the fastest of each side counts, which other load on the machine
// disturbs least; prints the ratio C / C++.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bibliothek_schleife.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/herkunft.h"
#include "umwertung/umwerter.h"

using namespace morvalen;

namespace {

std::size_t CppSchleife(std::size_t runden)
{
    std::size_t zeichen = 0;
    for (std::size_t r = 0; r < runden; ++r) {
        for (std::size_t i = 0; i < AnzahlAnfragen; ++i) {
            const Anfrage& a = Anfragen[i];
            const Wahl wahl = WaehleSkalen(a.Tabelle, a.Ein, a.Aus);
            std::vector<std::string_view> werte(a.Werte, a.Werte + a.Anzahl);
            Umwerter umwerter(Komma);
            const Einzelergebnis& e = umwerter.Umwerte(wahl.Skalen, werte);
            const std::string text(e.Ergebnisfeld());
            const std::string herkunft = Herkunftszeile(
                e.Ergebnis.Paar,
                Werkstoffkatalog[static_cast<std::size_t>(wahl.Skalen.Werkstoff)].TabellenName,
                wahl.Skalen.EinheitEin, wahl.Skalen.EinheitAus, Komma);
            zeichen += static_cast<std::size_t>(text[0] + (herkunft.empty() ? 0 : herkunft[0]));
        }
    }
    return zeichen;
}

template <class F> double Sekunden(F f, std::size_t runden, std::size_t& pruef)
{
    const auto start = std::chrono::steady_clock::now();
    pruef += f(runden);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Kleinste(const std::vector<double>& werte)
{
    return *std::min_element(werte.begin(), werte.end());
}

}  // namespace

int main()
{
    constexpr std::size_t Runden = 2000;
    constexpr int Durchgaenge = 101;
    std::size_t pruef = 0;
    Sekunden(CSchleife, Runden / 10, pruef);  // warm up both
    Sekunden(CppSchleife, Runden / 10, pruef);
    std::vector<double> c;
    std::vector<double> cpp;
    for (int d = 0; d < Durchgaenge; ++d) {
        c.push_back(Sekunden(CSchleife, Runden, pruef));
        cpp.push_back(Sekunden(CppSchleife, Runden, pruef));
    }
    const double aufrufe = static_cast<double>(Runden * AnzahlAnfragen);
    const double proC = Kleinste(c) / aufrufe * 1e9;
    const double proCpp = Kleinste(cpp) / aufrufe * 1e9;
    std::printf("C-Schnittstelle: %.0f ns je Aufruf, C++-Engine: %.0f ns je Aufruf\n", proC,
                proCpp);
    std::printf("Verhältnis C / C++: %.3f (Ziel höchstens 1,2; Prüfsumme %zu)\n", proC / proCpp,
                pruef);
    return 0;
}
