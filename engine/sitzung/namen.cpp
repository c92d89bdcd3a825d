/*
 * Gives each value of four engine enums a fixed text equal to its enumerator's spelling, for the
 * page's scripts. The views are string literals, so they stay valid for the whole run.
 */
#include "sitzung/namen.h"

namespace morvalen {

// No default: the compiler names every enumerator left out. A value
// outside the enum gets the empty name.

std::string_view Name(Umwertungsart art)
{
    switch (art) {
    case Umwertungsart::Ergebniszeile:
        return "Ergebniszeile";
    case Umwertungsart::Meldung:
        return "Meldung";
    case Umwertungsart::Fehler:
        return "Fehler";
    }
    return {};
}

std::string_view Name(Blockart art)
{
    switch (art) {
    case Blockart::Titel:
        return "Titel";
    case Blockart::Angaben:
        return "Angaben";
    case Blockart::Ueberschrift:
        return "Ueberschrift";
    case Blockart::Ergebnis:
        return "Ergebnis";
    case Blockart::Absatz:
        return "Absatz";
    case Blockart::Hinweis:
        return "Hinweis";
    case Blockart::Tabelle:
        return "Tabelle";
    case Blockart::Kurve:
        return "Kurve";
    case Blockart::Schluss:
        return "Schluss";
    case Blockart::Unterschriften:
        return "Unterschriften";
    }
    return {};
}

std::string_view Name(Zeilenart art)
{
    switch (art) {
    // The same text occurs in two enums: Fehler here and in Umwertungsart, and Hinweis here and in
    // Blockart. A name alone therefore does not tell which enum it came from.
    case Zeilenart::Fehler:
        return "Fehler";
    case Zeilenart::Grenze:
        return "Grenze";
    case Zeilenart::Herkunft:
        return "Herkunft";
    case Zeilenart::Regel:
        return "Regel";
    case Zeilenart::Messwert:
        return "Messwert";
    case Zeilenart::Statistik:
        return "Statistik";
    case Zeilenart::Reihe:
        return "Reihe";
    case Zeilenart::Hinweis:
        return "Hinweis";
    case Zeilenart::Lesung:
        return "Lesung";
    }
    return {};
}

std::string_view Name(Urteil urteil)
{
    switch (urteil) {
    case Urteil::InOrdnung:
        return "InOrdnung";
    case Urteil::NichtInOrdnung:
        return "NichtInOrdnung";
    case Urteil::NichtBeurteilbar:
        return "NichtBeurteilbar";
    case Urteil::NichtEntscheidbar:
        return "NichtEntscheidbar";
    }
    return {};
}

}  // namespace morvalen
