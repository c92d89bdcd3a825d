// One lookup, and one whole Start request from the field texts to the
// result line.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "berechnewert.h"
#include "tabelle.h"
#include "umwertung.h"

using namespace morvalen;

namespace {

class Felder : public Feldzugriff {
public:
    std::string Text(int f) const override { return texte[static_cast<std::size_t>(f)]; }
    void SetzeText(int f, const std::string& text) override
    {
        if (texte[static_cast<std::size_t>(f)] == text)
            return;
        texte[static_cast<std::size_t>(f)] = text;
        Feldaenderung(zustand, *this, f, Komma);
    }
    void SetzeCursor(int, int) override {}
    void ErgebnisVeraltet() override {}
    std::array<std::string, 3> texte{"512", "0", "0"};
    Eingabezustand zustand;
};

void EineSuche(benchmark::State& state)
{
    Arbeitstabelle t;
    LadeTabelle(t, 0);
    float x = 512.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        auto r = BerechneWert(t, 0, 4, x, "HV", "HRC", Komma);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(EineSuche);

void GanzeAnfrage(benchmark::State& state)
{
    Arbeitstabelle t;
    LadeTabelle(t, 0);
    Felder felder;
    felder.SetzeText(0, "512");
    const Umwertungsanfrage anfrage{t, 0, 4, "HV", "HRC", Komma};
    for (auto _ : state) {
        auto e = Umwertung(anfrage, felder, felder.zustand);
        benchmark::DoNotOptimize(e);
    }
    state.SetLabel(Umwertung(anfrage, felder, felder.zustand).Text);
}
BENCHMARK(GanzeAnfrage);

}  // namespace

BENCHMARK_MAIN();
