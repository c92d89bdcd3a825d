#pragma once
// The command line's options, described once: the parser looks them up
// here, --hilfe lists them from here, and a test holds the manual page to
// the same list.

#include <array>
#include <optional>
#include <string_view>

#include "bericht/bericht.h"

namespace morvalen::umwerten {

enum class Optionsart {
    Alle,
    Csv,
    Tabelle,
    Grenzen,
    Herkunft,
    Json,
    Kurve,         // takes a file: --kurve DATEI or --kurve=DATEI
    Bericht,       // takes a file: --bericht DATEI or --bericht=DATEI
    Bezeichnung,   // takes a text, the same way
    Feld,          // a labelled field of the report, Option::Feld; takes a text too
    Dezimal,       // takes a character: --dezimal ZEICHEN or --dezimal=ZEICHEN
    Unsicherheit,  // these take a text the same way
    Datei,
    Spalte,
    Teil,
    Trenner,
    Hilfe,
    Version,
};

struct Option {
    Optionsart Art;
    std::string_view Name;       // "--csv"
    std::string_view Zweitname;  // another spelling ("--help"), or empty
    std::string_view Angabe;     // what follows it in the usage, "[DATEI]", or empty
    // The help's lines, at most 58 characters each, joined by "\n".
    std::string_view Beschreibung;
    Berichtsfeld Feld = Berichtsfeld::Probe;  // Optionsart::Feld: which one
};

inline constexpr std::array<Option, 24> Optionen{{
    {Optionsart::Alle, "--alle", "", "",
     "in jede andere Skala der Tabelle umwerten, eine Zeile je Skala"},
    {Optionsart::Csv, "--csv", "", "[DATEI]",
     "Zeilen TABELLE;EIN;AUS;WERT[;WERT[;WERT]] aus DATEI\n"
     "oder der Standardeingabe umwerten, Ergebnis als CSV\n"
     "mit den zwei Tabellenzeilen hinter jedem Ergebnis"},
    {Optionsart::Tabelle, "--tabelle", "", "TABELLE",
     "die Tabelle als CSV ausgeben (leere Zellen leer), zuerst\n"
     "die Spalte Zeile mit der Zeilennummer, zuletzt die\n"
     "Spalte Abgeleitet: die berechneten Zellen der Zeile"},
    {Optionsart::Grenzen, "--grenzen", "", "",
     "Grenzen einer Zeichnung (UNTEN, OBEN; \"-\" lässt eine\n"
     "Seite offen) in die gemessene SKALA umwerten und die\n"
     "Messwerte daran prüfen, mit Statistik; mit --csv als CSV.\n"
     "Geprüft wird gegen die Grenzen, wie sie angezeigt werden:\n"
     "in Ordnung ist UNTEN <= WERT <= OBEN. Statt UNTEN OBEN\n"
     "auch wie in der Zeichnung: 58-62, 60±2, min 58, max 250.\n"
     "Beispiel: --grenzen C.2 HRC 58 62 HV 652 701 744 749"},
    {Optionsart::Unsicherheit, "--unsicherheit", "", "U",
     "mit --grenzen: die Messunsicherheit U in der gemessenen\n"
     "Skala; in Ordnung ist UNTEN + U <= WERT <= OBEN - U,\n"
     "nicht in Ordnung unter UNTEN - U und über OBEN + U,\n"
     "dazwischen nicht entscheidbar (ISO 14253-1)"},
    {Optionsart::Datei, "--datei", "", "DATEI",
     "die Messwerte aus einer Exportdatei des Prüfgeräts (-\n"
     "für die Standardeingabe), statt WERT; mit --grenzen je\n"
     "Teil beurteilt, sonst jede Zeile umgewertet und die Datei\n"
     "mit den Ergebnisspalten dahinter ausgegeben"},
    {Optionsart::Spalte, "--spalte", "", "NAME|NR",
     "die Spalte der Messwerte in DATEI, nach Kopf oder Nummer"},
    {Optionsart::Teil, "--teil", "", "NAME|NR",
     "die Spalte, die das Prüfstück nennt: ein Urteil je Teil"},
    {Optionsart::Trenner, "--trenner", "", "ZEICHEN",
     "der Feldtrenner in DATEI (sonst aus der Kopfzeile)"},
    {Optionsart::Herkunft, "--herkunft", "", "",
     "nach jeder Ergebniszeile die zwei Tabellenzeilen, durch\n"
     "die die Gerade läuft, ob sie über sie hinaus verlängert\n"
     "ist, und welche Zellen nach welcher Regel abgeleitet sind"},
    {Optionsart::Json, "--json", "", "",
     "die Antwort als JSON-Datensatz für Programme: Anfrage,\n"
     "Werte als Zahl und wie angezeigt, Tabellenzeilen, Urteile,\n"
     "Fehler mit Code und Satz; mit --csv eine JSON-Zeile je\n"
     "Eingabezeile, bei der Umwertung mit --datei je Zeile mit\n"
     "Messwert (JSON Lines)"},
    {Optionsart::Kurve, "--kurve", "", "DATEI",
     "die Umwertungskurve der Tabelle von EIN nach AUS als SVG\n"
     "in DATEI schreiben, die Tabellenzeilen als Punkte, die\n"
     "Geraden der Umwertung als Linien; mit WERT auch die\n"
     "Ergebniszeile, und das Ergebnis ist auf der Kurve\n"
     "markiert. Beispiel: --kurve kurve.svg B.2 HRC HV 45;\n"
     "mit - als DATEI auf die Standardausgabe (Antwort: stderr)"},
    {Optionsart::Bericht, "--bericht", "", "DATEI",
     "zusätzlich einen Bericht als PDF (A4) nach DATEI schreiben:\n"
     "Messwerte, Ergebnis, Herkunft, mit --grenzen die Urteile,\n"
     "mit --csv alle Zeilen (höchstens 10000); mit - als DATEI\n"
     "auf die Standardausgabe (die Antwort dann auf stderr)"},
    {Optionsart::Bezeichnung, "--bezeichnung", "", "TEXT", "eine freie Zeile für den Bericht"},
    {Optionsart::Feld, "--probe", "", "TEXT", "für den Bericht: die Probe", Berichtsfeld::Probe},
    {Optionsart::Feld, "--auftrag", "", "TEXT", "für den Bericht: der Auftrag",
     Berichtsfeld::Auftrag},
    {Optionsart::Feld, "--kunde", "", "TEXT", "für den Bericht: der Kunde", Berichtsfeld::Kunde},
    {Optionsart::Feld, "--pruefer", "", "TEXT",
     "für den Bericht: wer geprüft hat (unter der Unterschrift)", Berichtsfeld::Pruefer},
    {Optionsart::Feld, "--freigabe", "", "TEXT",
     "für den Bericht: wer freigibt (unter der Unterschrift)", Berichtsfeld::Freigabe},
    {Optionsart::Feld, "--geraet", "", "TEXT",
     "für den Bericht: das Prüfgerät und seine letzte\nKalibrierung", Berichtsfeld::Geraet},
    {Optionsart::Feld, "--pruefdatum", "", "TEXT", "für den Bericht: der Tag der Prüfung",
     Berichtsfeld::Pruefdatum},
    {Optionsart::Dezimal, "--dezimal", "", "ZEICHEN",
     "Dezimalzeichen (sonst aus LC_ALL, LC_NUMERIC, LANG)"},
    {Optionsart::Hilfe, "--hilfe", "--help", "", "diese Hilfe"},
    {Optionsart::Version, "--version", "", "", "die Version"},
}};

// The option `argument` names; for --dezimal=ZEICHEN the part before "=".
// Nothing for an unknown option.
std::optional<Option> SucheOption(std::string_view argument);

}  // namespace morvalen::umwerten
