// One lookup, and one whole Start request from the field texts to the
// result line.
#include <benchmark/benchmark.h>

#include <string>

#include "tabellen/berechnewert.h"
#include "tabellen/tabelle.h"
#include "umwertung/textfelder.h"
#include "umwertung/umwertung.h"

using namespace morvalen;

namespace {

void EineSuche(benchmark::State& state)
{
    Arbeitstabelle t;
    LadeTabelle(t, 0);
    float x = 512.0f;
    for (auto _ : state) {
        // Passing x through DoNotOptimize each round keeps the compiler from treating the input as
        // a constant and hoisting the lookup out of the loop.
        benchmark::DoNotOptimize(x);
        auto r = BerechneWert(t, 0, 4, x, "HV", "HRC", Komma);
        // Keeping r observable stops the call from being removed as unused.
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(EineSuche);

void GanzeAnfrage(benchmark::State& state)
{
    Arbeitstabelle t;
    LadeTabelle(t, 0);
    Eingabezustand zustand;
    Textfelder felder(zustand, Komma);
    // The field is set once before the loop, so only Umwertung is timed.
    felder.SetzeText(0, "512");
    const Umwertungsanfrage anfrage{t, 0, 4, "HV", "HRC", Komma};
    for (auto _ : state) {
        auto e = Umwertung(anfrage, felder);
        benchmark::DoNotOptimize(e);
    }
    // One more call outside the timed loop shows its result text as the run's label.
    state.SetLabel(Umwertung(anfrage, felder).Text);
}
BENCHMARK(GanzeAnfrage);

}  // namespace

BENCHMARK_MAIN();
