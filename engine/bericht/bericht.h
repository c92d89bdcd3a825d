#pragma once
// The report a lab files: what a conversion, a limit check or a batch run
// gave, with the trail of every value, as a document of blocks, worded by
// texte/berichttexte; a renderer (the PDF writer of the command line, the
// page's print view) only lays the blocks out, one after another, breaking
// pages between blocks and between the rows of a table, whose header it
// repeats on every page, and writes Seitenzahltext at the foot of each page.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formate/dezimalzeichen.h"
#include "grenzen/exportdatei.h"
#include "grenzen/grenzwerte.h"
#include "stapel/stapelzeile.h"
#include "tabellen/skalenwahl.h"
#include "texte/berichttexte.h"  // Berichtsfeld, Seitenzahltext, the captions

namespace morvalen {

// A report of more batch lines or readings is refused: it would run to
// hundreds of pages that nobody reads.
inline constexpr std::uint64_t MaxBerichtszeilen = 10000;
// The free line is cut after this many characters, with a "…".
inline constexpr std::size_t MaxBezeichnungszeichen = 200;

// When the report was made, in local time, and how far that lies from UTC.
struct Zeitpunkt {
    int Jahr = 1970;
    int Monat = 1;
    int Tag = 1;
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int MinutenVorUtc = 0;  // +60 for CET
};

struct Berichtskopf {
    Zeitpunkt Erstellt;
    std::string_view Bezeichnung;  // the user's free line, or empty
    // As typed, by Berichtsfeld; each made harmless as the free line is.
    std::array<std::string_view, AnzahlBerichtsfelder> Felder{};
};

enum class Blockart {
    Titel,           // the report's title
    Angaben,         // label and value pairs
    Ueberschrift,    // a section's heading
    Ergebnis,        // a result line, exactly as the window shows it
    Absatz,          // running text
    Hinweis,         // a note on a value: a derived cell, a "Näherungswert"
    Tabelle,         // columns with a header
    Kurve,           // the conversion curve as SVG; Text is its text alternative
    Schluss,         // the closing sentence
    Unterschriften,  // a line to sign on for each Angabe: its caption and the name
};

struct Angabe {
    std::string Name;  // "Werkstoff"
    std::string Wert;
};

struct Berichtsblock {
    Blockart Art = Blockart::Absatz;
    std::string Text;
    std::vector<Angabe> Angaben;                   // Angaben
    std::vector<std::string> Kopf;                 // Tabelle: the column names
    std::vector<int> Breiten;                      // ... their relative widths
    std::vector<std::vector<std::string>> Zeilen;  // ... the rows, as many cells as Kopf
    std::string Svg;                               // Kurve
    bool Auffaellig = false;  // a result that is no value, a judgment "nicht in Ordnung"
};

struct Bericht {
    std::string Fehlersatz;  // why no report is made; nothing else is filled then
    std::string Titel;       // for the document's properties too
    std::string Autor;
    std::string ErstelltIso;  // "2026-12-17T14:30:00+01:00", for the document's properties
    // "20261217-143000-1A2B3C4D": the moment of Erstellt as shown, then the
    // first 32 bits of the 64-bit FNV-1a hash of every text of the report
    // (its fields, results, table cells and curve), so that two reports
    // differ in their number unless they are the same report made in the
    // same second.
    std::string Nummer;
    std::vector<Berichtsblock> Bloecke;
};

// The foot of every page: "Bericht 20261217-143000-1A2B3C4D · Seite 2 von 5",
// and the same in parts around the two numbers.
std::string Seitenfusstext(const Bericht& bericht, int seite, int seiten);
std::array<std::string, 3> Seitenfussteile(const Bericht& bericht);

// The user's free line, made harmless: control characters, invisible
// direction marks, noncharacters and bytes that are no UTF-8 become U+FFFD,
// line ends a blank, and more than MaxBezeichnungszeichen characters are cut
// with "…".
std::string HarmloserText(std::string_view text);

// The readings of the single form and of --alle as a report lists them,
// from the texts as typed (the command line's one to three, the page's
// three fields): those above 0, which the mean is taken of. Start puts "0"
// in place of the others, as an unused field shows.
struct Berichtsmesswerte {
    std::string Liste;  // "44; 46"
};
Berichtsmesswerte MesswerteFuerBericht(std::span<const std::string_view> werte,
                                       const Dezimalzeichen& dezimal);

// The single form, from the readings as typed (one to three).
Bericht Einzelbericht(const Berichtskopf& kopf, const Skalenwahl& wahl,
                      std::span<const std::string_view> werte, const Dezimalzeichen& dezimal);

// --alle: the readings into every other scale of the table; wahl.SpalteAus
// is not read.
Bericht Allebericht(const Berichtskopf& kopf, const Skalenwahl& wahl,
                    std::span<const std::string_view> werte, const Dezimalzeichen& dezimal);

// A limit check without Fehler.
Bericht Grenzbericht(const Berichtskopf& kopf, const Grenzpruefung& pruefung);

// A limit check of a file's readings without Fehler: the file ("-" for
// standard input, empty for an export pasted into the page) and its
// columns as named (`teil` empty without a part column), then the blocks
// of Grenzbericht with every part's readings (each with its line),
// statistics and judgment, the faulty lines and the file's last line.
Bericht Dateibericht(const Berichtskopf& kopf, const Dateipruefung& pruefung,
                     std::string_view datei, std::string_view spalte, std::string_view teil);

// A batch run: its whole output as the batch form writes it (header line
// first) and its counts.
Bericht Stapelbericht(const Berichtskopf& kopf, std::string_view ausgabe,
                      const Stapelbilanz& bilanz);

// Why the PDF writer made no document.
enum class Pdffehler {
    Keiner,
    Kurve,     // the curve's SVG does not parse
    Zeichnen,  // cairo failed while drawing or writing the pages
};
// The sentence for a failure of the PDF writer, no file being written;
// grund: the library's own words.
std::string Pdffehlersatz(Pdffehler fehler, std::string_view grund);

// The sentence that refuses a report of too many lines or readings ("Zeilen",
// "Messwerte"): "Ein Bericht fasst höchstens 10000 Zeilen; die Eingabe hat mehr. ...".
std::string Berichtsgroessensatz(std::string_view was);

}  // namespace morvalen
