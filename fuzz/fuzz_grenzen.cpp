// The limits form's arguments as the command line passes them on: table,
// the drawing's scale, two limits, the measured scale and any readings,
// each a random text or a likely one. A refusal is one sentence and exit 2;
// otherwise every reading is judged against the limits as shown, the lines,
// the marks and the CSV table say the same, and a reading typed as a shown limit
// does not break it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formate/dezimalzeichen.h"
#include "formate/zahltext.h"
#include "grenzen/grenzwerte.h"
#include "tabellen/werkstoffkatalog.h"

using namespace morvalen;

namespace {

void Pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// Mostly a name the catalogue knows, sometimes anything.
std::string Name(FuzzedDataProvider& fdp, std::span<const std::string_view> namen)
{
    if (fdp.ConsumeIntegralInRange(0, 7) == 0)
        return fdp.ConsumeRandomLengthString(6);
    return std::string(namen[fdp.ConsumeIntegralInRange<std::size_t>(0, namen.size() - 1)]);
}

// A number text in the form's separator, "-", or anything.
std::string Zahltext(FuzzedDataProvider& fdp, const Dezimalzeichen& dezimal)
{
    switch (fdp.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return fdp.ConsumeRandomLengthString(10);
    case 1:
        return "-";
    case 2:
        return FormatiereKurz(fdp.ConsumeFloatingPoint<float>(), dezimal);
    default:
        return FormatiereKurz(fdp.ConsumeFloatingPointInRange(-5.0f, 3500.0f), dezimal);
    }
}

// Fields of one CSV line: semicolons outside quotes, plus one.
std::size_t Felder(std::string_view zeile)
{
    std::size_t felder = 1;
    bool inQuote = false;
    for (const char c : zeile) {
        if (c == '"')
            inQuote = !inQuote;
        else if (c == ';' && !inQuote)
            ++felder;
    }
    Pruefe(!inQuote);
    return felder;
}

// The table: a header, then rows of its width, each saying what it is:
// the limits, the decision rule, one per reading, and with readings six
// statistics and the series.
void PruefeCsv(const std::string& csv, std::size_t messwerte)
{
    std::vector<std::string_view> zeilen;
    std::string_view rest(csv);
    while (!rest.empty()) {
        const std::size_t ende = rest.find('\n');
        Pruefe(ende != std::string_view::npos);
        zeilen.push_back(rest.substr(0, ende));
        rest.remove_prefix(ende + 1);
    }
    Pruefe(zeilen.size() == 3 + messwerte + (messwerte > 0 ? 7 : 0));
    const std::size_t breite = Felder(zeilen.front());
    Pruefe(breite == 20);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        Pruefe(Felder(zeilen[i]) == breite);
        const std::string_view art = zeilen[i].substr(0, zeilen[i].find(';'));
        const std::string_view erwartet = i == 1                  ? "Grenzen"
                                          : i == 2                ? "Entscheidungsregel"
                                          : i <= 2 + messwerte    ? "Messwert"
                                          : i + 1 < zeilen.size() ? "Statistik"
                                                                  : "Reihe";
        Pruefe(art == erwartet);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const Dezimalzeichen dezimal = fdp.ConsumeBool() ? Komma : Punkt;
    const Werkstoffeintrag& eintrag =
        Werkstoffkatalog[fdp.ConsumeIntegralInRange<std::size_t>(0, Werkstoffkatalog.size() - 1)];
    const std::string_view tabellenName[] = {eintrag.TabellenName};
    const std::string tabelle = Name(fdp, tabellenName);
    const std::string skalaGrenzen = Name(fdp, eintrag.Skalen);
    const std::string unten = Zahltext(fdp, dezimal);
    const std::string oben = Zahltext(fdp, dezimal);
    const std::string skalaMessung = Name(fdp, eintrag.Skalen);
    // The readings as single arguments, or as one pasted text the page splits.
    std::vector<std::string> texte;
    std::vector<std::string_view> messwerte;
    if (fdp.ConsumeBool()) {
        for (int i = fdp.ConsumeIntegralInRange(0, 6); i > 0; --i)
            texte.push_back(Zahltext(fdp, dezimal));
        messwerte.assign(texte.begin(), texte.end());
    } else {
        texte.push_back(fdp.ConsumeRandomLengthString(40));
        messwerte = TeileMesswerte(texte.front());
        for (const std::string_view w : messwerte)
            Pruefe(!w.empty() && w.find_first_of(" \t\r\n;") == std::string_view::npos);
    }

    const Grenzanfrage anfrage{tabelle, skalaGrenzen, unten, oben, skalaMessung, messwerte};
    const Grenzpruefung p = PruefeGrenzen(anfrage, dezimal);
    const std::vector<std::string> zeilen = Grenzzeilen(p);
    const std::vector<Antwortzeile> antwort = Antwortzeilen(p);
    Pruefe(!Ansage(p).empty());
    if (p.Fehler != Grenzfehler::Keiner) {
        Pruefe(!p.Fehlersatz.empty() && Grenzstatus(p) == 2 && Grenzcsv(p).empty());
        Pruefe(zeilen == std::vector<std::string>{p.Fehlersatz});
        if (p.Fehler == Grenzfehler::MesswertKeineZahl) {
            Pruefe(p.Position >= 1 && p.Position <= messwerte.size());
            Pruefe(!LiesZahl(messwerte[p.Position - 1], dezimal));
        }
        return 0;
    }
    Pruefe(p.Fehlersatz.empty());

    // Each reading against the limits as their texts show them.
    Pruefe(p.Messungen.size() == messwerte.size());
    std::size_t aussen = 0;
    for (const Grenze* g : {&p.Unten, &p.Oben})
        Pruefe(!g->Gilt() || LiesZahl(g->WertText, dezimal).Wert == g->Wert);
    for (std::size_t i = 0; i < messwerte.size(); ++i) {
        const Messurteil& m = p.Messungen[i];
        Pruefe(m.Wert == LiesZahl(messwerte[i], dezimal).Wert);
        // Judged from the digits typed against the limit as shown, exactly.
        const std::optional<Dezimalwert> genau = LiesDezimalwert(messwerte[i], dezimal);
        Pruefe(genau.has_value());
        const bool unter = p.Unten.Gilt() && VergleicheDezimal(*genau, p.Unten.WertGenau) < 0;
        const bool ueber = p.Oben.Gilt() && VergleicheDezimal(*genau, p.Oben.WertGenau) > 0;
        Pruefe((m.Ergebnis == Urteil::NichtInOrdnung) == (unter || ueber));
        if (m.Ergebnis == Urteil::NichtInOrdnung) {
            Pruefe(m.Verletzt == (unter ? Grenzseite::Unten : Grenzseite::Oben));
            ++aussen;
        }
    }
    Pruefe(p.NichtInOrdnung == aussen);
    Pruefe((aussen > 0) == (p.Reihe == Urteil::NichtInOrdnung));
    // 0 all in order, 1 one out, 4 none out but one not judgeable.
    Pruefe(Grenzstatus(p) == (p.Reihe == Urteil::InOrdnung        ? 0
                              : p.Reihe == Urteil::NichtInOrdnung ? 1
                                                                  : 4));
    Pruefe(p.Statistik.has_value() == !messwerte.empty());
    if (p.Statistik) {
        Pruefe(p.Statistik->Anzahl == messwerte.size());
        const auto [klein, gross] = std::minmax_element(
            p.Messungen.begin(), p.Messungen.end(),
            [](const Messurteil& a, const Messurteil& b) { return a.Wert < b.Wert; });
        Pruefe(p.Statistik->Kleinster == klein->Wert && p.Statistik->Groesster == gross->Wert);
    }

    // The plain lines, the marked ones and the CSV tell the same.
    Pruefe(zeilen.size() == antwort.size());
    std::size_t messzeile = 0;
    for (std::size_t i = 0; i < antwort.size(); ++i) {
        Pruefe(!zeilen[i].empty() && zeilen[i] == antwort[i].Text);
        if (antwort[i].Art == Zeilenart::Messwert) {
            Pruefe(messzeile < p.Messungen.size());
            Pruefe(antwort[i].Bewertung == p.Messungen[messzeile].Ergebnis);
            ++messzeile;
        } else if (antwort[i].Art == Zeilenart::Reihe) {
            Pruefe(antwort[i].Bewertung == p.Reihe);
        }
    }
    Pruefe(messzeile == p.Messungen.size());
    PruefeCsv(Grenzcsv(p), messwerte.size());

    // A reading typed as a shown limit does not break that limit.
    std::vector<std::string_view> grenzwerte;
    std::vector<Grenzseite> seiten;
    for (const Grenzseite seite : {Grenzseite::Unten, Grenzseite::Oben}) {
        if (p.Seite(seite).Gilt()) {
            grenzwerte.push_back(p.Seite(seite).WertText);
            seiten.push_back(seite);
        }
    }
    const Grenzanfrage aufGrenze{tabelle, skalaGrenzen, unten, oben, skalaMessung, grenzwerte};
    const Grenzpruefung q = PruefeGrenzen(aufGrenze, dezimal);
    if (q.Fehler == Grenzfehler::Keiner)
        for (std::size_t i = 0; i < seiten.size(); ++i)
            Pruefe(q.Messungen[i].Verletzt != seiten[i]);
    return 0;
}
