/*
 * Builds the German UTF-8 texts a batch front-end shows: the progress line, the result's file name
 * and link caption, and the cancel and failure sentences. Numbers are written with FormatiereGanz,
 * and two local helpers pad date parts and test an extension regardless of case.
 */
#include "texte/stapelanzeige.h"

#include "formate/zahltext.h"

namespace morvalen::anzeige {
namespace {

std::string Zweistellig(int zahl)
{
    // Negative parts are written as 0, so Monat 3 gives "03" and -1 gives "00"; three digits stay
    // as they are.
    const std::string ziffern = FormatiereGanz(static_cast<std::uint64_t>(zahl < 0 ? 0 : zahl));
    return ziffern.size() < 2 ? "0" + ziffern : ziffern;
}

bool EndetOhneGross(std::string_view text, std::string_view endung)
{
    if (text.size() < endung.size())
        return false;
    const std::string_view ende = text.substr(text.size() - endung.size());
    for (std::size_t i = 0; i < ende.size(); ++i) {
        char c = ende[i];
        // Only the text side is lowered, and only ASCII, so `endung` must be given in lower case:
        // "Daten.CSV" matches ".csv".
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != endung[i])
            return false;
    }
    return true;
}

}  // namespace

std::string Stapelstand(std::uint64_t gelesen, std::uint64_t gesamt, std::uint64_t zeilen)
{
    // No file a browser reads is long enough for gelesen * 100 to overflow.
    const std::uint64_t anteil = gelesen >= gesamt ? 100 : gelesen * 100 / gesamt;
    // A zero `gesamt` counts as fully read, 100 %. One line takes the singular: 1 gives "1 Zeile",
    // 2 gives "2 Zeilen".
    return FormatiereGanz(anteil) + " % gelesen, " + FormatiereGanz(zeilen) +
           (zeilen == 1 ? " Zeile" : " Zeilen");
}

std::string Ergebnisdateiname(std::string_view eingabename, const Zeitpunkt& start)
{
    std::string_view stamm = eingabename;
    if (EndetOhneGross(stamm, ".csv") || EndetOhneGross(stamm, ".txt"))
        stamm.remove_suffix(4);
    // A name that is only the extension, such as ".txt", leaves an empty stem and becomes
    // "messwerte".
    std::string name(stamm.empty() ? std::string_view("messwerte") : stamm);
    name += "-umgewertet-";
    name += FormatiereGanz(static_cast<std::uint64_t>(start.Jahr < 0 ? 0 : start.Jahr));
    name += "-" + Zweistellig(start.Monat) + "-" + Zweistellig(start.Tag) + "-";
    // Hours, minutes and seconds join without separators: 8, 5 and 9 give "080509".
    name += Zweistellig(start.Stunde) + Zweistellig(start.Minute) + Zweistellig(start.Sekunde);
    return name + ".csv";
}

std::string Ergebnislinktext(std::string_view dateiname, std::uint64_t bytes,
                             std::string_view bilanzsatz)
{
    std::string text = "Ergebnis herunterladen: ";
    text += dateiname;
    text += " (" + FormatiereGanz(bytes) + " Bytes)";
    if (!bilanzsatz.empty()) {
        text += " – ";
        text += bilanzsatz;
    }
    return text;
}

std::string_view AbbrechenText()
{
    return "Abbrechen";
}

std::string Abgebrochen(std::string_view eingabename)
{
    return "Die Umwertung von „" + std::string(eingabename) + "“ wurde abgebrochen.";
}

std::string Stapelfehler(std::string_view eingabename, std::string_view grund)
{
    return "„" + std::string(eingabename) + "“ lässt sich im Browser nicht umwerten (" +
           std::string(grund) +
           "). Bitte die Seite neu laden oder morvalen-umwerten --csv verwenden.";
}

}  // namespace morvalen::anzeige
