// A drawing's notation, a tester's scale designation and a tester's export,
// each a random text or built from likely pieces. The notation gives either
// one sentence or limits that read back as numbers, the lower not above the
// upper or refused as such; a designation is read as a scale of the table
// or refused; an export is judged by part with a table of the same columns
// in every row, and written back with one line per row and the header.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "formate/dezimalzeichen.h"
#include "formate/zahltext.h"
#include "grenzen/exportdatei.h"
#include "grenzen/grenzangaben.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/werkstoffkatalog.h"

using namespace morvalen;

namespace {

// The line of a broken check on standard error: the reports carry no line numbers.
void Pruefe(bool bedingung, int zeile = __builtin_LINE())
{
    if (bedingung)
        return;
    std::fprintf(stderr, "Prüfung in Zeile %d verletzt\n", zeile);
    std::abort();
}

constexpr std::array<std::string_view, 16> Stuecke{"58",
                                                   "62",
                                                   "60,5",
                                                   "2.5",
                                                   "-",
                                                   "\xC2\xB1",
                                                   "+-",
                                                   "+",
                                                   " bis ",
                                                   "\xE2\x80\xA6",
                                                   "min ",
                                                   "max. ",
                                                   "\xE2\x89\xA5",
                                                   "h\xC3\xB6"
                                                   "chstens ",
                                                   " ",
                                                   "e3"};

std::string Notation(FuzzedDataProvider& fdp)
{
    if (fdp.ConsumeBool())
        return fdp.ConsumeRandomLengthString(24);
    std::string text;
    for (int i = fdp.ConsumeIntegralInRange(1, 4); i > 0; --i)
        text += Stuecke[fdp.ConsumeIntegralInRange<std::size_t>(0, Stuecke.size() - 1)];
    return text;
}

// Fields of one line of the limits' table: ";" outside quotes, plus one.
std::size_t Csvfelder(std::string_view zeile)
{
    std::size_t n = 1;
    bool innen = false;
    for (const char c : zeile) {
        if (c == '"')
            innen = !innen;
        else if (c == ';' && !innen)
            ++n;
    }
    return n;
}

std::vector<std::string_view> Csvzeilen(std::string_view text)
{
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    bool innen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            innen = !innen;
        else if (text[i] == '\n' && !innen) {
            zeilen.push_back(text.substr(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    Pruefe(anfang == text.size());  // every line ends with its line end
    return zeilen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const Dezimalzeichen dezimal = fdp.ConsumeBool() ? Komma : Punkt;

    const std::string notation = Notation(fdp);
    const Grenznotation n = LiesGrenznotation(notation, dezimal);
    if (!n.Fehlersatz.empty()) {
        Pruefe(n.Unten.empty() && n.Oben.empty() && n.Verstanden.empty());
    } else {
        Pruefe(!n.Verstanden.empty() && (!n.Unten.empty() || !n.Oben.empty()));
        for (const std::string& grenze : {n.Unten, n.Oben})
            Pruefe(grenze.empty() || LiesDezimalwert(grenze, dezimal).has_value());
        // "62-58" is read as written; the check refuses it with its sentence.
        if (!n.Unten.empty() && !n.Oben.empty() &&
            VergleicheDezimal(*LiesDezimalwert(n.Unten, dezimal),
                              *LiesDezimalwert(n.Oben, dezimal)) > 0)
            Pruefe(PruefeGrenzen({"C.2", "HRC", notation, "", "HV", {}}, dezimal).Fehler ==
                   Grenzfehler::UntenUeberOben);
    }

    const Werkstoffeintrag& eintrag =
        Werkstoffkatalog[fdp.ConsumeIntegralInRange<std::size_t>(0, Werkstoffkatalog.size() - 1)];
    const std::string bezeichnung = fdp.ConsumeRandomLengthString(12);
    if (const std::optional<Skalenlesung> l =
            LiesSkalenbezeichnung(eintrag.TabellenName, bezeichnung)) {
        bool bekannt = false;
        for (const std::string_view skala : eintrag.Skalen)
            bekannt = bekannt || skala == l->Skala;
        Pruefe(l->Fehlersatz.empty() ? bekannt : l->Skala.empty());
    }

    const std::string text = fdp.ConsumeRemainingBytesAsString();
    const std::optional<Exporttabelle> t = LiesExport(text, "");
    if (!t)
        return 0;
    const std::size_t spalte = t->Kopf.size() > 1 ? 1 : 0;
    const std::optional<std::size_t> teil =
        t->Kopf.size() > 1 ? std::optional<std::size_t>(0) : std::nullopt;
    const Dateipruefung d =
        PruefeDatei({"C.2", "HRC", "58", "62", "HV", {}, "2"}, *t, spalte, teil, dezimal);
    const std::string csv = Dateicsv(d);
    const std::vector<std::string_view> zeilen = Csvzeilen(csv);
    Pruefe(!zeilen.empty());
    for (const std::string_view zeile : zeilen)
        Pruefe(Csvfelder(zeile) == Csvfelder(zeilen.front()));
    Pruefe(!Dateizeilen(d).empty());
    const int status = Dateistatus(d);
    Pruefe(status == 0 || status == 1 || status == 4);

    const Wahl wahl = WaehleSkalen("B.2", "HRC", "HV");
    const std::array<Skalenwahl, 1> wahlen{wahl.Skalen};
    const Dateiumwertung u = UmwerteDatei(*t, spalte, wahlen, dezimal);
    std::size_t enden = 0;
    for (const char c : u.Text)
        enden += c == '\n' ? 1 : 0;
    // Lines are split at every LF, even inside quotes, so none is added.
    Pruefe(enden == 1 + t->Zeilen.size());
    Pruefe(u.Umgewertet + u.Ohne + u.Fehlerhaft <= t->Zeilen.size());
    return 0;
}
