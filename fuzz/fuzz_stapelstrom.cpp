// The batch form fed in random pieces against the whole text at once: the
// same output and the same count of lines, wherever the pieces are cut;
// and its records, one valid JSON document per data line whatever the bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "jsonschreiber.h"
#include "stapel/stapelstrom.h"
#include "stapel/stapeltext.h"

using namespace morvalen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const Dezimalzeichen dezimal = fdp.ConsumeBool() ? Komma : Punkt;
    std::vector<std::size_t> stuecke;
    for (int i = fdp.ConsumeIntegralInRange(0, 8); i > 0; --i)
        stuecke.push_back(fdp.ConsumeIntegralInRange<std::size_t>(1, 64));
    const std::string text = fdp.ConsumeRemainingBytesAsString();

    const Stapeltext ganz = UmwerteStapeltext(text, dezimal);
    Stapelstrom strom(dezimal);
    std::string ausgabe;
    std::size_t pos = 0;
    for (std::size_t i = 0; pos < text.size(); ++i) {
        const std::size_t n = stuecke.empty() ? text.size() : stuecke[i % stuecke.size()];
        strom.Weiter(std::string_view(text).substr(pos, n), ausgabe);
        pos += n;
    }
    strom.Ende(ausgabe);
    if (ausgabe != ganz.Ausgabe || strom.Bilanz().Eingabezeilen != ganz.Bilanz.Eingabezeilen ||
        strom.Bilanz().Fehlerhaft != ganz.Bilanz.Fehlerhaft)
        std::abort();

    Stapelstrom datensaetze(dezimal, HaengeJsonZeileAn);
    std::string zeilen;
    datensaetze.Weiter(text, zeilen);
    datensaetze.Ende(zeilen);
    std::uint64_t anzahl = 0;
    for (std::size_t anfang = 0; anfang < zeilen.size(); ++anzahl) {
        const std::size_t ende = zeilen.find('\n', anfang);
        if (ende == std::string::npos ||
            !nlohmann::json::accept(std::string_view(zeilen).substr(anfang, ende - anfang)))
            std::abort();
        anfang = ende + 1;
    }
    if (anzahl != ganz.Bilanz.Eingabezeilen ||
        datensaetze.Bilanz().Fehlerhaft != ganz.Bilanz.Fehlerhaft)
        std::abort();
    return 0;
}
