#pragma once
// A hardness tester's export as a table: a header line naming the columns,
// then one line per reading, fields separated by ";", "," or a tab and
// quoted as spreadsheets quote them. The limits check takes its readings
// from one column, grouped by another that names the test piece.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formate/dezimalzeichen.h"
#include "grenzen/grenzwerte.h"
#include "tabellen/skalenwahl.h"

namespace morvalen {

struct Exportzeile {
    std::uint64_t Nummer = 0;  // in the file, counted from 1, the header line 1
    std::vector<std::string> Felder;
    std::string Roh;  // the line as it stood, without its line end
};

struct Exporttabelle {
    std::string Trenner;  // ";", "," or "\t"
    std::vector<std::string> Kopf;
    std::vector<Exportzeile> Zeilen;  // blank lines left out
    std::string KopfRoh;              // the header line as it stood
    bool Bom = false;                 // the text began with a byte order mark
    bool Crlf = false;                // its header line ended with CR LF
};

// The table of a text: a byte order mark and CR before LF are taken off;
// `trenner` given, it separates the fields, otherwise the one of ";", tab
// and "," that the header line holds most often outside quotes (";" first
// when as often). Nothing for a text without a header line.
std::optional<Exporttabelle> LiesExport(std::string_view text, std::string_view trenner);

// The column a user names: by its number from 1, or by its header, case and
// surrounding blanks ignored. Nothing when there is none such.
std::optional<std::size_t> SucheSpalte(const Exporttabelle& tabelle, std::string_view name);

// The sentence for a column that is not there, naming the columns there are.
std::string Spaltensatz(const Exporttabelle& tabelle, std::string_view name);

// One test piece: its name as the file writes it and its check.
struct Teilpruefung {
    std::string Teil;
    std::vector<std::uint64_t> Zeilen;  // the file's line of each reading
    Grenzpruefung Pruefung;
};

// A field of the reading column that is no reading.
struct Fehlerzeile {
    std::uint64_t Nummer = 0;  // the file's line
    std::string Satz;          // why: "„abc“ ist keine Zahl ..."
};

struct Dateipruefung {
    Grenzpruefung Grenzen;            // the limits alone, or the Fehler of the request
    std::vector<Teilpruefung> Teile;  // in the order they first appear
    std::vector<Fehlerzeile> Fehlerhaft;
    bool MitTeilen = false;  // a part column was named
};

// Every part's readings of the column `spalte` judged as PruefeGrenzen
// judges a series; without `teil`, the whole column is one. Empty fields
// are skipped, a field that is no reading is a faulty line and the rest
// goes on. The request's Messwerte are not used.
Dateipruefung PruefeDatei(const Grenzanfrage& anfrage, const Exporttabelle& tabelle,
                          std::size_t spalte, std::optional<std::size_t> teil,
                          const Dezimalzeichen& dezimal);

// The parts out of order, those neither in nor out (not judgeable,
// undecidable, refused), and the file's judgment: out when a part is, in
// order only when every part is and no line is faulty.
struct Dateibilanz {
    std::size_t Aus = 0;
    std::size_t Offen = 0;
    Urteil Gesamt = Urteil::InOrdnung;
};
Dateibilanz Bilanz(const Dateipruefung& pruefung);

// "Datei: 1 von 3 Teilen nicht in Ordnung; 1 nicht entschieden; 1 Zeile
// fehlerhaft"; without a reading at all "Datei: nicht beurteilbar, kein
// Messwert in der Spalte"; otherwise empty when no part column was named.
std::string Dateizeile(const Dateipruefung& pruefung);

// The answer as the limits' table (Grenzcsv): the Grenzen and rule rows
// once, each part's rows with its name and each reading's line, a
// "Fehlerhaft" row per faulty line (its sentence in Hinweis) and, with
// parts, a "Datei" row with the parts out and the file's judgment. Empty
// after a Fehler of the request.
std::string Dateicsv(const Dateipruefung& pruefung);

// The answer: the limits and the rule once, each part's readings, its
// statistics and its line, the faulty lines, and the file's last line
// ("1 von 3 Teilen nicht in Ordnung").
std::vector<std::string> Dateizeilen(const Dateipruefung& pruefung);

// The same lines, each with what it is, for a front-end that marks them:
// a part's Reihe line and the file's last line as Reihe with their
// judgment, a faulty line as Fehler.
std::vector<Antwortzeile> Dateiantwortzeilen(const Dateipruefung& pruefung);

// What a front-end announces: the file's last line, a single series'
// judgment, or the sentence of a Fehler.
std::string Dateiansage(const Dateipruefung& pruefung);

// 0 every reading in order; 1 one is not; 4 none out, but one not
// judgeable or decidable, or a faulty line; 2 after a Fehler.
int Dateistatus(const Dateipruefung& pruefung);

// The single form and --alle over a file: every row's reading converted on
// its own into each scale of `wahlen`, and the file written back as it was
// (its separator, quoting, other columns, byte order mark and line ends)
// with four columns appended per scale: the result as shown, "ja"/"nein"
// for a Näherungswert, the two table rows behind it; and a last column
// "Meldung" with the sentence where there is no result or the field is no
// reading. A row shorter than the header is filled up to it first, so that
// the new columns stand under their names. An empty field gets empty
// columns.
struct Dateiumwertung {
    std::string Text;
    std::size_t Umgewertet = 0;  // rows with a result in every scale
    std::size_t Ohne = 0;        // rows with a reading but a sentence somewhere
    std::size_t OhneJedes = 0;   // ... and of those, rows without any result
    std::size_t Fehlerhaft = 0;  // rows whose field is no reading
};
Dateiumwertung UmwerteDatei(const Exporttabelle& tabelle, std::size_t spalte,
                            std::span<const Skalenwahl> wahlen, const Dezimalzeichen& dezimal);

// A row's field of the column `spalte`, surrounding blanks off; empty when
// the row has none.
std::string_view Messwerttext(const Exportzeile& zeile, std::size_t spalte);

// Counts one row of UmwerteDatei: its reading as trimmed, whether the field
// was refused, whether every scale and whether any gave a result.
void ZaehleZeile(Dateiumwertung& umwertung, std::string_view text, bool abgelehnt, bool alle,
                 bool eines);

}  // namespace morvalen
