#pragma once
// The wording of a report: its captions, headings and sentences, and the
// captions of a front-end's report view. bericht/ builds the blocks and
// takes every text from here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvalen {

// The labelled fields of a report a lab files, each optional.
enum class Berichtsfeld { Probe, Auftrag, Kunde, Pruefer, Freigabe, Geraet, Pruefdatum };
inline constexpr std::size_t AnzahlBerichtsfelder = 7;
// Its caption in the report and in the page's view ("Prüfgerät").
std::string_view Berichtsfeldname(Berichtsfeld feld);

namespace berichtstext {
// clang-format off
inline constexpr std::string_view Titel                = "Härteumwertung nach EN ISO 18265";
inline constexpr std::string_view Autor                = "Morvalen";
inline constexpr std::string_view Bezeichnung          = "Bezeichnung";
inline constexpr std::string_view Berichtsnummer       = "Berichtsnummer";
inline constexpr std::string_view Erstellt             = "Erstellt";
inline constexpr std::string_view Programm             = "Programm";
inline constexpr std::string_view Geprueft             = "Geprüft: Datum, Unterschrift";
inline constexpr std::string_view Freigegeben          = "Freigegeben: Datum, Unterschrift";
inline constexpr std::string_view Werkstoff            = "Werkstoff";
inline constexpr std::string_view Tabelle              = "Tabelle";
inline constexpr std::string_view Messwerte            = "Messwerte";
inline constexpr std::string_view Messwert             = "Messwert";
inline constexpr std::string_view KeinerUeberNull      = "keiner über 0";
inline constexpr std::string_view GemessenIn           = "Gemessen in";
inline constexpr std::string_view Mittelwert           = "Mittelwert";
inline constexpr std::string_view AnzahlN              = "Anzahl n";
inline constexpr std::string_view Standardabweichung   = "Standardabweichung s";
inline constexpr std::string_view KleinsterWert        = "Kleinster Wert";
inline constexpr std::string_view GroessterWert        = "Größter Wert";
inline constexpr std::string_view Spannweite           = "Spannweite";
inline constexpr std::string_view Ergebnis             = "Ergebnis";
inline constexpr std::string_view Ergebnisse           = "Ergebnisse";
inline constexpr std::string_view Umwertungskurve      = "Umwertungskurve";
inline constexpr std::string_view GrenzenDerZeichnung  = "Grenzen der Zeichnung";
inline constexpr std::string_view GrenzenIn            = "Grenzen in";
inline constexpr std::string_view Datei                = "Datei";
inline constexpr std::string_view EingefuegterExport   = "eingefügter Export";
inline constexpr std::string_view Standardeingabe      = "Standardeingabe";
inline constexpr std::string_view SpalteDerMesswerte   = "Spalte der Messwerte";
inline constexpr std::string_view SpalteDerPruefstuecke = "Spalte der Prüfstücke";
inline constexpr std::string_view Zusammenfassung      = "Zusammenfassung";
inline constexpr std::string_view Zeilen               = "Zeilen";
inline constexpr std::string_view SaetzeStattErgebnis  = "Sätze statt eines Ergebnisses";
inline constexpr std::string_view FehlerhafteZeilen    = "Fehlerhafte Zeilen";
inline constexpr std::string_view Naeherungswerte      = "Näherungswerte";
inline constexpr std::string_view QuellenDerWerte      = "Quellen der Werte";
inline constexpr std::string_view AlleZeilen           = "Alle Zeilen";
inline constexpr std::string_view Naeherungshinweis    = "Hinweis: Näherungswert.";
// The batch table's columns.
inline constexpr std::array<std::string_view, 8> Stapelkopf{
    "Nr.", "Tabelle", "Ein", "Aus", "Messwerte", "Mittelwert", "Zeilen", "Ergebnis"};
// clang-format on
}  // namespace berichtstext

// "C.2 (Ausgabe 2003); in der Ausgabe 2013 Tabelle C.2"
std::string Tabellentext(std::string_view tabelle, std::string_view tabelle2013);
// "Quelle der Werte: ..."
std::string Quellentext(std::string_view quelle);
// "Quelle Tabelle C.2"
std::string Quellenname(std::string_view tabelle);
// The closing sentence; `tabelle` empty for a report of several tables.
std::string Abschlusssatz(std::string_view tabelle);
// " Der Mittelwert 72 HRC liegt außerhalb des Bereichs, in dem HRC
// definiert ist (20 bis 70 HRC)." with its leading blank, to follow a note.
std::string Bereichssatz(std::string_view wer, std::string_view wert, std::string_view skala,
                         std::string_view unten, std::string_view oben);
inline constexpr std::string_view DerMittelwert = "Der Mittelwert";
inline constexpr std::string_view DasErgebnis = "Das Ergebnis";
// The note on a value resting on `anzahl` derived cells (1 or more).
std::string_view Abgeleitethinweis(int anzahl);
// A batch line's rows: "12 und 13", "(abgeleitet: ...)" after them.
std::string Zeilenpaartext(std::string_view erste, std::string_view zweite);
std::string Abgeleitetzusatz(std::string_view zellen);

// "Seite 2 von 5" in its parts around the two numbers, and whole.
std::array<std::string_view, 3> Seitenzahlteile();
std::string Seitenzahltext(int seite, int seiten);
// "Bericht 20261217-143000-1A2B3C4D · " before Seitenzahlteile()[0].
std::string Seitenfussvorsatz(std::string_view nummer);

// Captions of a front-end's report: the button that opens it, the buttons
// of its view, the name of the view and the caption of its free line.
struct Berichtsbeschriftung {
    std::string_view Knopf;        // "Bericht"
    std::string_view Drucken;      // "Drucken …"
    std::string_view Zurueck;      // back to the window
    std::string_view Ansicht;      // the view's name for a screen reader
    std::string_view Hinweis;      // how the browser makes the PDF
    std::string_view Bezeichnung;  // the field for the free line, as the report names it
};
Berichtsbeschriftung Berichtsbeschriftungen();

// The PDF writer's failure, `kurve` for a curve that does not parse;
// `grund` the library's words, already made harmless.
std::string Pdffehlertext(bool kurve, std::string_view grund);
// "Ein Bericht fasst höchstens 10000 Zeilen; die Eingabe hat mehr. ..."
std::string Berichtsgroessentext(std::uint64_t hoechstens, std::string_view was);

}  // namespace morvalen
