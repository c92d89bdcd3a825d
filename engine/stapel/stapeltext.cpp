#include "stapel/stapeltext.h"

#include "formate/zahltext.h"

namespace morvalen {

Stapeltext UmwerteStapeltext(std::string_view eingabe, const Dezimalzeichen& dezimal)
{
    Stapeltext ergebnis;
    ergebnis.Ausgabe.reserve(Kopfzeile.size() + eingabe.size() * 3);
    ergebnis.Ausgabe.append(Kopfzeile);
    Eingabeumwertung umwertung(dezimal);
    std::uint64_t nummer = 0;
    // A text after the last "\n" is a line too; nothing after it is none.
    while (!eingabe.empty()) {
        const std::size_t ende = eingabe.find('\n');
        const std::string_view zeile = eingabe.substr(0, ende);
        eingabe.remove_prefix(ende == std::string_view::npos ? eingabe.size() : ende + 1);
        // The whole line is at hand: Umwerte counts its characters.
        if (const std::optional<std::string_view> daten = Datenzeile(zeile, ++nummer, false))
            umwertung.Umwerte(ergebnis.Ausgabe, *daten, 0, nummer);
    }
    ergebnis.Bilanz = umwertung.Bilanz();
    return ergebnis;
}

std::string Bilanzsatz(const Stapelbilanz& bilanz)
{
    if (bilanz.Fehlerhaft == 0)
        return {};
    return FormatiereGanz(bilanz.Fehlerhaft) + " von " + FormatiereGanz(bilanz.Eingabezeilen) +
           " Zeilen fehlerhaft.";
}

}  // namespace morvalen
