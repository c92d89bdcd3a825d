// The lookup and the Start request over random tables that keep the data's
// rules (first column full, every column one rising run), random columns,
// values and field texts. Every answer must be a positive value, one of the
// three codes with its sentence, or a value of 0 or less without one.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "formate/zahltext.h"
#include "tabellen/berechnewert.h"
#include "tabellen/tabelle.h"
#include "tabellen/werkstoffkatalog.h"
#include "umwertung/textfelder.h"
#include "umwertung/umwertung.h"

using namespace morvalen;

namespace {

void Pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

bool BeginntMit(const std::string& s, std::string_view anfang)
{
    return s.rfind(anfang, 0) == 0;
}

void Zufallstabelle(FuzzedDataProvider& fdp, Arbeitstabelle& t)
{
    t.Zeilen = fdp.ConsumeIntegralInRange(2, MaxZeilen);
    t.Spalten = fdp.ConsumeIntegralInRange(2, MaxSpalten);
    t.TabellenName = "Z.9";
    for (int c = 0; c < t.Spalten; ++c) {
        int von = 1, bis = t.Zeilen;
        if (c > 0) {
            von = fdp.ConsumeIntegralInRange(1, t.Zeilen);
            bis = fdp.ConsumeIntegralInRange(von, t.Zeilen);
        }
        float wert = fdp.ConsumeFloatingPointInRange(0.1f, 1000.0f);
        for (int r = 1; r <= MaxZeilen; ++r) {
            if (r < von || r > bis) {
                t.Tabelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 0.0f;
                continue;
            }
            t.Tabelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = wert;
            wert += fdp.ConsumeFloatingPointInRange(0.1f, 50.0f);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    Arbeitstabelle t;
    const bool echt = fdp.ConsumeBool();
    if (echt)
        LadeTabelle(t, fdp.ConsumeIntegralInRange(0, AnzahlWerkstoffe - 1));
    else
        Zufallstabelle(fdp, t);
    const int a = fdp.ConsumeIntegralInRange(0, t.Spalten - 1);
    const int b = fdp.ConsumeIntegralInRange(0, t.Spalten - 1);
    const float x = fdp.ConsumeFloatingPointInRange(1e-3f, 3000.0f);

    const Suchergebnis r = BerechneWert(t, a, b, x, "EIN", "AUS", Komma);
    Pruefe(std::isfinite(r.Wert));
    switch (r.Code) {
    case Suchcode::Wert:
        Pruefe(r.Meldung.empty());
        break;
    case Suchcode::UnterGrenze:
        Pruefe(r.Wert == -10.0f && BeginntMit(r.Meldung, "Eingabe muss mindestens "));
        break;
    case Suchcode::UeberGrenze:
        Pruefe(r.Wert == -20.0f && BeginntMit(r.Meldung, "Eingabe darf maximal "));
        break;
    case Suchcode::KeinErgebnis:
        Pruefe(r.Wert == -30.0f && r.Meldung == "Kein Ergebnis für AUS gefunden !");
        break;
    }

    // The whole request on three random field texts.
    Eingabezustand zustand;
    Textfelder felder(zustand, Komma);
    for (int f = 0; f < 3; ++f)
        felder.SetzeText(f, fdp.ConsumeRandomLengthString(8));
    const Umwertungsanfrage anfrage{t, a, b, "HRC", "HV", Komma};
    const Umwertungsergebnis e = Umwertung(anfrage, felder);
    switch (e.Art) {
    case Umwertungsart::Ergebniszeile:
        Pruefe(BeginntMit(e.Text, "Umwertung ISO 18265 - ") ||
               BeginntMit(e.Text, "Näherungswert - "));
        Pruefe(e.Wert > 0.0f);
        break;
    case Umwertungsart::Meldung:
        Pruefe(!e.Text.empty());
        break;
    case Umwertungsart::Fehler:
        Pruefe(e.Fehler != Umwertungsfehler::Keiner && !Fehlertext(e).empty());
        break;
    }
    for (int f = 0; f < 3; ++f)  // fields hold an accepted text afterwards, unless it failed
        Pruefe(e.Art == Umwertungsart::Fehler || LiesZahl(felder.Text(f), Komma));
    return 0;
}
