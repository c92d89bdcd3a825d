/*
 * Writes the sentences for table and scale choices, readings, decimal separators and argument
 * checks the conversion refuses, plus Start's result line. Table names come from Werkstoffkatalog.
 * The local Aufzaehlung joins lists with commas and a connecting word before the last name.
 */
#include "texte/meldungen.h"

#include <algorithm>
#include <array>
#include <span>

#include "formate/zahltext.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/feldtexte.h"

namespace morvalen {
namespace {

// "a, b und c"
std::string Aufzaehlung(std::span<const std::string_view> namen, std::string_view bindewort)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) {
            // Only the final gap gets the connecting word, with a space on each side. A single
            // name gets no joiner, and an empty list gives an empty text.
            if (i + 1 == namen.size()) {
                text += ' ';
                text += bindewort;
                text += ' ';
            } else {
                text += ", ";
            }
        }
        text += namen[i];
    }
    return text;
}

}  // namespace

std::string Tabellennamen(std::string_view bindewort)
{
    // One slot per catalogue entry; std::sort orders the names by their characters, so the list
    // does not follow catalogue order.
    std::array<std::string_view, AnzahlWerkstoffe> namen;
    for (std::size_t i = 0; i < namen.size(); ++i)
        namen[i] = Werkstoffkatalog[i].TabellenName;
    std::sort(namen.begin(), namen.end());
    return Aufzaehlung(namen, bindewort);
}

std::string Wahlmeldung(Wahlfehler fehler, std::string_view tabelle, std::string_view ein,
                        std::string_view aus)
{
    std::string meldung;
    if (fehler == Wahlfehler::Tabelle) {
        meldung = "Unbekannte Tabelle „";
        meldung += tabelle;
        meldung += "“ (bekannt sind ";
        meldung += Tabellennamen("und");
        meldung += ").";
        return meldung;
    }
    // For a scale error the table name is looked up again; a name that does not resolve falls back
    // to the first catalogue entry, whose scales are then listed.
    const Werkstoffeintrag& eintrag =
        Werkstoffkatalog[static_cast<std::size_t>(WerkstoffZuTabelle(tabelle).value_or(0))];
    meldung = "Die Skala „";
    meldung += fehler == Wahlfehler::SkalaEin ? ein : aus;
    meldung += "“ gibt es in Tabelle ";
    meldung += eintrag.TabellenName;
    meldung += " nicht (bekannt sind ";
    meldung += Aufzaehlung(eintrag.Skalen, "und");
    meldung += ").";
    return meldung;
}

std::string Wertmeldung(std::string_view wert, const Dezimalzeichen& dezimal)
{
    std::string meldung = "„";
    meldung += wert;
    meldung += "“ ist kein gültiger Messwert (Dezimalzeichen „";
    meldung += dezimal.Text();
    meldung += "“).";
    return meldung;
}

std::optional<Dezimalzeichen> GenauEinDezimalzeichen(std::string_view zeichen)
{
    const std::optional<Dezimalzeichen> dezimal = Dezimalzeichen::AusText(zeichen);
    // Accepted only when the separator read covers the whole text, so trailing characters after a
    // valid separator are refused.
    if (!dezimal || dezimal->Text().size() != zeichen.size())
        return std::nullopt;
    return dezimal;
}

std::string Dezimalmeldung(std::string_view zeichen)
{
    std::string meldung = "„";
    meldung += zeichen;
    meldung += "“ taugt nicht als Dezimalzeichen: genau ein Zeichen, "
               "keine Ziffer, kein Vorzeichen, kein Leerzeichen und kein E.";
    return meldung;
}

std::string Anzahlmeldung(std::size_t anzahl)
{
    // Ties the "einen bis drei" wording to the field count, so changing AnzahlFelder stops the
    // build until the sentence is updated.
    static_assert(AnzahlFelder == 3, "the sentence names three fields");
    std::string meldung = "Eine Umwertung nimmt einen bis drei Messwerte, hier ";
    // Zero is written out as "keinen"; every other count goes through FormatiereGanz.
    meldung += anzahl == 0 ? std::string("keinen") : FormatiereGanz(anzahl);
    meldung += ".";
    return meldung;
}

std::string_view Reihenmeldung()
{
    return "Eine Reihe nimmt nur Zahlen; einen Messwert als Text nimmt die einzelne Umwertung.";
}

std::string KeinGleitkommawertSatz(std::string_view feldtext)
{
    return "\"" + std::string(feldtext) + "\" ist kein gültiger Gleitkommawert.";
}

std::string GleitkommabereichSatz(std::string_view feldtext)
{
    return "\"" + std::string(feldtext) + "\" liegt außerhalb des Gleitkommabereichs.";
}

std::string_view SummenueberlaufSatz()
{
    return "Gleitkommaüberlauf bei der Summe der Messwerte.";
}

void HaengeErgebniszeileAn(std::string& text, bool naeherungswert, std::string_view wertText,
                           std::string_view einheitAus, std::string_view tabelle,
                           std::string_view einheitEin)
{
    // Appends and never clears `text`; the parts are joined by " - " in the order prefix, value,
    // output unit, table, input unit.
    text += naeherungswert ? "Näherungswert - " : "Umwertung ISO 18265 - ";
    text += wertText;
    text += ' ';
    text += einheitAus;
    text += " - ";
    text += tabelle;
    text += " - ";
    text += einheitEin;
}

std::string Zeigermeldung(std::string_view name)
{
    std::string meldung = "Die Angabe „";
    meldung += name;
    meldung += "“ fehlt (NULL).";
    return meldung;
}

std::string Platzmeldung(std::size_t noetig, std::size_t platz)
{
    std::string meldung = "Zu wenig Platz für die Ergebnisse: nötig sind ";
    // Both counts are written as plain digits by std::to_string.
    meldung += std::to_string(noetig);
    meldung += ", Platz ist für ";
    meldung += std::to_string(platz);
    meldung += '.';
    return meldung;
}

std::string_view Speichermeldung()
{
    return "Der Speicher reicht nicht für diese Umwertung.";
}

}  // namespace morvalen
