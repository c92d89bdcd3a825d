#pragma once
// The records of the command line's forms (datensatz.h): the same answer
// as the German text, each value as a number and as shown, each result
// with the rows behind it, each failure with a code beside its sentence.
// A front-end builds one record per answer (one per data line in a batch)
// and writes it out; which fields a record has is said in the manual page.

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "formate/datensatz.h"
#include "formate/dezimalzeichen.h"
#include "grenzen/exportdatei.h"
#include "grenzen/grenzwerte.h"
#include "tabellen/skalenwahl.h"
#include "umwertung/umwertung.h"

namespace morvalen {

// A conversion request as the user gave it; Aus is empty for --alle.
struct Umwertungstexte {
    std::string_view Tabelle;
    std::string_view Ein;
    std::string_view Aus;
    std::span<const std::string_view> Werte;
};

// One conversion into one scale, for --alle.
struct Skalenergebnis {
    Skalenwahl Wahl;
    Umwertungsergebnis Ergebnis;
};

// The head of every record: its kind, the layout's number, the program.
Datenwert Datensatzkopf(Kennwert art);

// The request of a conversion record: table, scales, readings as given.
Datenwert Umwertungsanfragedaten(const Umwertungstexte& texte, const Dezimalzeichen& dezimal);

// The request of a batch line: its fields as split, missing ones null.
Datenwert Stapelanfragedaten(std::span<const std::string_view> felder,
                             const Dezimalzeichen& dezimal);

// {"code": ..., "sentence": ...}
Datenwert Fehlerdaten(Kennwert code, std::string_view satz);

// The code of a failed choice of table and scales.
Kennwert Wahlfehlercode(Wahlfehler fehler);

// Appends to a conversion record what Start answered: the table, the
// readings as the fields keep them, their mean and the result.
void HaengeUmwertungAn(Datenwert& datensatz, const Skalenwahl& wahl,
                       std::span<const std::string_view> werte, const Umwertungsergebnis& ergebnis,
                       const Dezimalzeichen& dezimal);

// The single form.
Datenwert Einzeldatensatz(const Umwertungstexte& texte, const Skalenwahl& wahl,
                          const Umwertungsergebnis& ergebnis, const Dezimalzeichen& dezimal);

// --alle: the results in the order of the table's scales.
Datenwert Alledatensatz(const Umwertungstexte& texte, std::span<const Skalenergebnis> ergebnisse,
                        const Dezimalzeichen& dezimal);

// A conversion request that failed before Start: an unknown table or scale,
// a reading the fields refuse. art: Umwertung or UmwertungAlle.
Datenwert Umwertungsfehlerdatensatz(Kennwert art, const Umwertungstexte& texte, Kennwert code,
                                    std::string_view satz, const Dezimalzeichen& dezimal);

// A limit check, with or without Fehler.
Datenwert Grenzdatensatz(const Grenzanfrage& anfrage, const Grenzpruefung& pruefung,
                         const Dezimalzeichen& dezimal);

// A limit check of a file's readings: the request names the file and its
// columns; every reading with its part and line, each part with its
// statistics and judgment, the faulty lines, and the file's judgment in
// "judgment" (out_of_tolerance and n counting parts).
struct Dateiangaben {
    std::string_view Name;                 // as given, "-" for standard input
    std::string_view Spalte;               // --spalte as given
    std::optional<std::string_view> Teil;  // --teil as given
    std::string_view Trenner;              // the separator used
};
Datenwert Dateidatensatz(const Grenzanfrage& anfrage, const Dateiangaben& datei,
                         const Dateipruefung& pruefung, const Dezimalzeichen& dezimal);

// The single form and --alle over a file (UmwerteDatei) as records, for
// JSON Lines: for every data line with a reading, in the file's order, the
// record of its form (art: Umwertung or UmwertungAlle) with the file's line
// in "line" and the file in request.file, handed to `schreibe`; a field
// that is no reading gets the record of a refused reading, a line whose
// field is empty none. Counted as UmwerteDatei counts; Text stays empty.
Dateiumwertung Dateiumwertungsdatensaetze(Kennwert art, const Umwertungstexte& texte,
                                          const Dateiangaben& datei, const Exporttabelle& tabelle,
                                          std::size_t spalte, std::span<const Skalenwahl> wahlen,
                                          const Dezimalzeichen& dezimal,
                                          const std::function<void(const Datenwert&)>& schreibe);

// A batch that cannot be read: a batch line's record without line or request.
Datenwert Stapelfehlerdatensatz(Kennwert code, std::string_view satz);

// A command line that names no request the program can take.
Datenwert Befehlszeilendatensatz(std::span<const std::string_view> argumente, Kennwert code,
                                 std::string_view satz);

}  // namespace morvalen
