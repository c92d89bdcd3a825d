#include "optionen.h"

namespace morvalen::umwerten {

std::optional<Option> SucheOption(std::string_view argument)
{
    const std::size_t gleich = argument.find('=');
    const std::string_view name = argument.substr(0, gleich);
    for (const Option& option : Optionen) {
        if (name != option.Name && (option.Zweitname.empty() || name != option.Zweitname))
            continue;
        // Only an option that takes an argument takes it after "=".
        if (gleich != std::string_view::npos && option.Art != Optionsart::Dezimal &&
            option.Art != Optionsart::Kurve && option.Art != Optionsart::Bericht &&
            option.Art != Optionsart::Bezeichnung && option.Art != Optionsart::Feld &&
            option.Art != Optionsart::Unsicherheit && option.Art != Optionsart::Datei &&
            option.Art != Optionsart::Spalte && option.Art != Optionsart::Teil &&
            option.Art != Optionsart::Trenner)
            return std::nullopt;
        return option;
    }
    return std::nullopt;
}

}  // namespace morvalen::umwerten
