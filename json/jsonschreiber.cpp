/*
 * Turns an engine record into JSON: AlsJson walks a Datenwert recursively into an ordered value,
 * Text dumps it with invalid UTF-8 replaced, and the two public writers frame that as an indented
 * document or as one JSON Lines line.
 */
#include "jsonschreiber.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

namespace morvalen {
namespace {

using Json = nlohmann::ordered_json;

Json AlsJson(const Datenwert& wert)
{
    switch (wert.Typ()) {
    // Nichts ends as JSON null.
    case Datenwert::Art::Nichts:
        break;
    case Datenwert::Art::Wahrheit:
        return wert.AlsWahrheit();
    case Datenwert::Art::Einfach:
        return JsonZahl(wert.AlsEinfach());
    case Datenwert::Art::Doppelt:
        return wert.AlsDoppelt();
    case Datenwert::Art::Ganz:
        return wert.AlsGanz();
    case Datenwert::Art::Text:
        return wert.AlsText();
    case Datenwert::Art::Liste: {
        Json liste = Json::array();
        for (const Datenwert& element : wert.Elemente())
            liste.push_back(AlsJson(element));
        return liste;
    }
    case Datenwert::Art::Objekt: {
        Json objekt = Json::object();
        const auto felder = wert.Felder();
        const auto werte = wert.Elemente();
        // Names and values pair by index, so Elemente needs at least as many entries as Felder; a
        // repeated name overwrites the earlier value.
        for (std::size_t i = 0; i < felder.size(); ++i)
            objekt[std::string(NameVon(felder[i]))] = AlsJson(werte[i]);
        return objekt;
    }
    }
    return nullptr;
}

std::string Text(const Datenwert& datensatz, int einzug)
{
    // Replace, not throw: a batch line may hold any bytes, and its record
    // must still be valid JSON.
    return AlsJson(datensatz).dump(einzug, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

double JsonZahl(float wert)
{
    // JSON has no infinity or NaN; the engine's records hold none.
    std::array<char, 32> text{};
    // This is the shortest text that reads back as the same single: 45.7f gives "45.7", which
    // from_chars reads as the double 45.7.
    const auto [ende, fehler] = std::to_chars(text.data(), text.data() + text.size(), wert);
    double zahl = 0.0;
    if (fehler != std::errc() || std::from_chars(text.data(), ende, zahl).ec != std::errc())
        return static_cast<double>(wert);
    return zahl;
}

std::string JsonDokument(const Datenwert& datensatz)
{
    std::string text = Text(datensatz, 2);
    text += '\n';
    return text;
}

void HaengeJsonZeileAn(std::string& ziel, const Datenwert& datensatz)
{
    // An indent of -1 dumps compactly with no line break, which keeps each record on one line.
    ziel += Text(datensatz, -1);
    ziel += '\n';
}

}  // namespace morvalen
