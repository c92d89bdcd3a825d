#pragma once
// One line of the batch form: TABELLE;EIN;AUS;WERT[;WERT[;WERT]], split
// (a field may be quoted as RFC 4180 has it, so that every field the batch
// form writes reads back), checked, converted as the single form converts,
// and written as one CSV line. Reading and writing the lines is the front-end's business.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formate/datensatz.h"
#include "texte/meldungen.h"
#include "umwertung/umwerter.h"

namespace morvalen {

// Input lines of more characters are bad lines. A character is a code
// point; a byte that is no part of one, as in broken UTF-8, counts as well.
inline constexpr std::size_t MaxEingabezeichen = 4096;
// The most bytes a reader keeps of a line: MaxEingabezeichen characters of
// four bytes each, with a byte order mark before them and the CR of a CRLF
// end after them. A longer line is too long whatever it holds.
inline constexpr std::size_t MaxEingabebytes = 4 * MaxEingabezeichen + 3 + 1;

// The characters of a text, as MaxEingabezeichen counts them: every byte
// except the continuation bytes of UTF-8 sequences.
std::uint64_t Zeichenzahl(std::string_view text);

inline constexpr std::size_t MaxFelder = 3 + MaxWerte;
using Felder = std::array<std::string_view, MaxFelder + 1>;

// The name of a column of table row numbers, in --tabelle's output too.
inline constexpr std::string_view Tabellenzeilenspalte = "Tabellenzeile";

// The first line of every batch output.
inline constexpr std::string_view Kopfzeile =
    "Tabelle;Ein;Aus;Wert 1;Wert 2;Wert 3;Mittelwert;Ergebniswert;Näherungswert;"
    "Tabellenzeile 1;Ein-Zelle 1;Aus-Zelle 1;Tabellenzeile 2;Ein-Zelle 2;Aus-Zelle "
    "2;Abgeleitet;Ergebnis\n";

// Why the batch form cannot read its lines by this decimal separator, or
// empty when it can: ";" separates the fields.
std::string_view Stapeldezimalfehler(const Dezimalzeichen& dezimal);

struct Stapelbilanz {
    std::uint64_t Eingabezeilen = 0;  // converted or bad, header and blank lines not counted
    std::uint64_t Fehlerhaft = 0;
};

// What of input line `nummer` (counted from 1, without its "\n") carries
// data: the line without a byte order mark at the start of the input and
// without the CR of a CRLF end; nothing for a blank line or the header
// line. ueberlang: the reader cut the line (see Eingabeumwertung::Umwerte),
// its data is then empty.
std::optional<std::string_view> Datenzeile(std::string_view eingabezeile, std::uint64_t nummer,
                                           bool ueberlang);

// The characters of input line `nummer` that a reader cut, as its sentence
// names them: `gezaehlt`, the reader's count without the line end, less the
// byte order mark that Datenzeile takes off the start of the input.
// `eingabezeile`: the start the reader kept.
std::uint64_t UeberlangeZeichen(std::string_view eingabezeile, std::uint64_t nummer,
                                std::uint64_t gezaehlt);

// The choice of table and scales for the text "TABELLE;EIN;AUS" of a line,
// remembered in a few slots: a series repeats a handful of choices, and
// resolving the names anew costs a few per cent of the run.
class Wahlspeicher {
public:
    const Wahl& Waehle(std::string_view schluessel, std::string_view tabelle, std::string_view ein,
                       std::string_view aus);

private:
    struct Platz {
        std::array<char, 32> Schluessel{};
        std::size_t Laenge = 0;
        bool Belegt = false;
        Wahl Inhalt;
    };
    std::array<Platz, 64> plaetze_{};
};

// Converts data lines one after another; one per thread.
class Eingabeumwertung {
public:
    explicit Eingabeumwertung(const Dezimalzeichen& dezimal);

    // Appends the output line of data line `nummer` to `ausgabe`.
    // ueberlangZeichen: 0, or the characters of a line longer than
    // MaxEingabebytes that the reader cut (its text is then incomplete);
    // a whole line longer than MaxEingabezeichen is found here.
    void Umwerte(std::string& ausgabe, std::string_view eingabezeile,
                 std::uint64_t ueberlangZeichen, std::uint64_t nummer);
    // The same line as a record (datensaetze.h): its number, its fields,
    // and what the conversion answered or why the line is bad, with the
    // sentence the CSV line shows after "Zeile N: ". Counted as Umwerte counts.
    Datenwert Datensatz(std::string_view eingabezeile, std::uint64_t ueberlangZeichen,
                        std::uint64_t nummer);
    const Stapelbilanz& Bilanz() const { return bilanz_; }

private:
    struct CsvZiel;
    struct Datensatzziel;
    // Splits, checks and converts the line, and hands the outcome to
    // ziel.Fehlerhaft or ziel.Umgewertet.
    template <class Ziel>
    void Verarbeite(Ziel& ziel, std::string_view zeile, std::uint64_t ueberlangZeichen,
                    std::uint64_t nummer);
    void Echo(std::string_view zeile, const Felder& felder, std::size_t n);
    void Umgewertet(std::string_view zeile, const Felder& felder, std::size_t n,
                    const Einzelergebnis& einzel);
    void Fehlerhaft(std::string_view zeile, const Felder& felder, std::size_t n,
                    std::uint64_t nummer, std::string_view satz);
    void Text(std::string_view text);
    void Eigentext(std::string_view text);
    void Eigenzahl(void (*schreibe)(std::string&, float, const Dezimalzeichen&), float wert);

    std::string* aus_ = nullptr;
    Dezimalzeichen dezimal_;
    Stapelbilanz bilanz_;
    std::string meldung_;
    Wahlspeicher wahlen_;
    Umwerter umwerter_;
    // The engine's own texts (numbers, result lines, limit sentences) are
    // UTF-8 and hold no ";", '"', CR or LF, except through the separator.
    bool eigeneQuoten_;
    // The line being converted has a '"': its fields may not lie in it.
    bool gequotet_ = false;
    std::string puffer_;  // the text of quoted fields
    std::string zahl_;    // a number text that needs the CSV writer
};

}  // namespace morvalen
