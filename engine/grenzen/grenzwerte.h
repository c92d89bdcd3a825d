#pragma once
// Judging a part against its drawing. The drawing gives a lower and an upper
// limit (either may be open) in one scale; the tester measures in another.
// Each limit is converted exactly as Start converts that one value, and the
// readings are judged against the limits as their texts show them (result
// rule: one decimal below 100, none from 100 up), so that what the user
// reads is what was judged: lower <= reading <= upper passes. The series
// gets its count, mean, sample standard deviation, extremes and range, and
// one judgment: in order only when every reading is.
//
// The sentences are worded in texte/grenztexte. A front-end calls
// PruefeGrenzen once, prints Grenzzeilen (or Grenzcsv), and takes its exit
// status from Grenzstatus; a report may take the parts of the result and
// the single lines instead. Nothing here keeps state between two calls.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formate/datensatz.h"
#include "formate/dezimalzeichen.h"
#include "formate/zahltext.h"
#include "tabellen/berechnewert.h"
#include "texte/grenztexte.h"  // Grenzseite, Grenzart, Urteil, Urteilstext, the captions
#include "umwertung/umwertung.h"

namespace morvalen {

// More readings than this are refused with a sentence; far more than a lab
// ever takes of one part, few enough for a page to hold.
inline constexpr std::size_t MaxMesswerte = 100000;

// A reading above this is refused: the window's entry field of five
// characters types nothing larger, and no hardness or tensile strength
// comes near it (a diamond is about 10000 HV). A reading of 0 or below is
// refused too: there is no hardness below nothing.
inline constexpr std::string_view MaxMesswertText = "99999";

// The texts as the user gave them. "-" or an empty text leaves a limit open.
// A lower limit that is no number beside an open upper one is the drawing's
// notation for both ("58-62", "max. 250"; LiesGrenznotation). The scales
// may be written as testers write them ("HV10"; LiesSkalenbezeichnung).
struct Grenzanfrage {
    std::string_view Tabelle;                     // "C.2"
    std::string_view SkalaGrenzen;                // the drawing's scale, "HRC"
    std::string_view Unten;                       // "58", or "-", or "58-62"
    std::string_view Oben;                        // "62", or "-"
    std::string_view SkalaMessung;                // the scale measured in, "HV"
    std::span<const std::string_view> Messwerte;  // none, one or many
    // The expanded measurement uncertainty U in the measured scale; empty
    // for simple acceptance.
    std::string_view Unsicherheit = {};
};

struct Grenze {
    Grenzart Art = Grenzart::Offen;
    float Eingabe = 0.0f;     // the limit as given, in SkalaGrenzen
    std::string EingabeText;  // ... as a number text ("58")
    float Wert = 0.0f;        // the limit judged by: WertText read back
    std::string WertText;     // the converted limit as shown ("648", "101,0")
    Dezimalwert WertGenau;    // WertText exactly: what a reading is compared with
    bool Naeherungswert = false;
    std::string Ergebnis;          // "Umwertung ISO 18265 - 648 HV - C.2 - HRC" or the sentence
    Zeilenpaar Paar;               // the rows behind a converted limit
    std::string Herkunft;          // "Herkunft: Tabelle C.2, Zeile 45 ..." for a converted limit
    Umwertungsergebnis Umwertung;  // Start's answer behind Umgewertet and Meldung

    bool Gilt() const { return Art == Grenzart::Umgewertet || Art == Grenzart::Uebernommen; }
};

struct Messurteil {
    float Wert = 0.0f;
    std::string WertText;  // the reading as typed, without exponent ("98,5")
    Dezimalwert Genau;     // ... exactly: what is judged
    Urteil Ergebnis = Urteil::InOrdnung;
    std::optional<Grenzseite> Verletzt;  // the limit it breaks, or lies within U of
    bool Naeherungswert = false;         // the judgment rests on an approximate limit
};

struct Reihenstatistik {
    std::size_t Anzahl = 0;
    double Mittelwert = 0.0;
    std::optional<double> Standardabweichung;  // s with n - 1; none for one reading
    float Kleinster = 0.0f;
    float Groesster = 0.0f;
    double Spannweite = 0.0;
    // As shown: the mean by FormatiereMittelwert, s with one decimal, the
    // extremes as typed, the range exactly with the decimals of the finer.
    std::string MittelwertText;
    std::string StandardabweichungText;  // empty for one reading
    std::string KleinsterText;
    std::string GroessterText;
    std::string SpannweiteText;
};

// Count, mean, s, extremes and range of readings as typed, with their
// texts: mean, extremes and range exact, s in double. None without
// readings or when s or the range leave the single range.
std::optional<Reihenstatistik> BerechneReihenstatistik(std::span<const Dezimalwert> werte,
                                                       const Dezimalzeichen& dezimal);

enum class Grenzfehler {
    Keiner,
    Tabelle,              // unknown table
    SkalaGrenzen,         // the limits' scale is not in the table
    SkalaMessung,         // the measured scale is not in the table
    KeineGrenze,          // both limits open
    GrenzeKeineZahl,      // a limit text is no number (or beyond the number range)
    UntenUeberOben,       // lower limit above the upper one
    Notation,             // the drawing's notation cannot be read
    Unsicherheit,         // U is no number of 0 or more
    MesswertKeineZahl,    // a reading is no number; Position says which
    MesswertKeineHaerte,  // a reading of 0 or below, or above MaxMesswertText; Position
    ZuVieleMesswerte,     // more than MaxMesswerte
    StatistikUeberlauf,   // readings so far apart that s or the range leave the number range
};

// Each Fehler's code, once: in a record (Kennwerttabelle's name) and in the
// Python and npm libraries, whose codes are their own and stay as they are.
struct Grenzfehlername {
    Grenzfehler Fehler;
    Kennwert Datensatz;
    std::string_view Bibliothek;
};
// clang-format off
inline constexpr std::array<Grenzfehlername, 13> Grenzfehlertabelle{{
    {Grenzfehler::Keiner,              Kennwert::UnbekannteTabelle,      ""},
    {Grenzfehler::Tabelle,             Kennwert::UnbekannteTabelle,      "tabelle"},
    {Grenzfehler::SkalaGrenzen,        Kennwert::UnbekannteSkalaGrenzen, "skala_grenzen"},
    {Grenzfehler::SkalaMessung,        Kennwert::UnbekannteSkalaMessung, "skala_messung"},
    {Grenzfehler::KeineGrenze,         Kennwert::KeineGrenze,            "keine_grenze"},
    {Grenzfehler::GrenzeKeineZahl,     Kennwert::GrenzeKeineZahl,        "grenze"},
    {Grenzfehler::UntenUeberOben,      Kennwert::UntenUeberOben,         "unten_ueber_oben"},
    {Grenzfehler::Notation,            Kennwert::NotationUnlesbar,       "notation"},
    {Grenzfehler::Unsicherheit,        Kennwert::UnsicherheitUngueltig,  "unsicherheit"},
    {Grenzfehler::MesswertKeineZahl,   Kennwert::MesswertKeineZahl,      "messwert"},
    {Grenzfehler::MesswertKeineHaerte, Kennwert::MesswertKeineHaerte,    "messwert_keine_haerte"},
    {Grenzfehler::ZuVieleMesswerte,    Kennwert::ZuVieleMesswerte,       "anzahl"},
    {Grenzfehler::StatistikUeberlauf,  Kennwert::StatistikUeberlauf,     "ueberlauf"},
}};
// clang-format on

// By name, not by position: a new enumerator must not shift the codes.
constexpr const Grenzfehlername& Grenzfehlereintrag(Grenzfehler fehler)
{
    for (const Grenzfehlername& n : Grenzfehlertabelle) {
        if (n.Fehler == fehler)
            return n;
    }
    return Grenzfehlertabelle[0];
}
// The libraries' code of a Fehler ("tabelle"); empty for Keiner.
constexpr std::string_view Grenzcode(Grenzfehler fehler)
{
    return Grenzfehlereintrag(fehler).Bibliothek;
}

struct Grenzpruefung {
    Grenzfehler Fehler = Grenzfehler::Keiner;
    std::string Fehlersatz;    // the sentence of a Fehler; nothing below is filled then
    std::size_t Position = 0;  // MesswertKeineZahl, MesswertKeineHaerte: the reading, from 1

    Dezimalzeichen Dezimal;
    std::string TabellenName;
    std::string SkalaGrenzen;
    std::string SkalaMessung;
    Grenze Unten;
    Grenze Oben;
    std::vector<Messurteil> Messungen;
    std::optional<Reihenstatistik> Statistik;  // none without readings
    // How the user's texts were read: "„HV10“ gelesen als HV", and the
    // drawing's notation as understood ("58 bis 62 HRC"), if any.
    std::vector<std::string> Lesungen;
    std::optional<Dezimalwert> U;  // the uncertainty, when one was given
    std::string UText;             // ... as shown
    // The series: in order when every reading is and both given limits hold;
    // without readings, in order when every given limit holds.
    Urteil Reihe = Urteil::InOrdnung;
    std::size_t NichtInOrdnung = 0;    // readings out of tolerance
    std::size_t Unentschieden = 0;     // readings within U of a limit
    bool ReiheNaeherungswert = false;  // some judgment rests on an approximate limit

    const Grenze& Seite(Grenzseite seite) const
    {
        return seite == Grenzseite::Unten ? Unten : Oben;
    }
    bool Umgewertet() const
    {
        return Unten.Art == Grenzart::Umgewertet || Oben.Art == Grenzart::Umgewertet;
    }
};

Grenzpruefung PruefeGrenzen(const Grenzanfrage& anfrage, const Dezimalzeichen& dezimal);

// Why `text` is no reading of a series, as a sentence about it ("„-5“
// kann keine Härte sein: ..."); empty when it is one.
std::string Messwertsatz(std::string_view text, const Dezimalzeichen& dezimal);

// The readings of a text pasted into one field: separated by line ends,
// blanks, tabs or semicolons; empty pieces are skipped.
std::vector<std::string_view> TeileMesswerte(std::string_view text);

// The single lines of the answer, without line end.
std::string Grenzzeile(const Grenzpruefung& pruefung, Grenzseite seite);  // "Untere Grenze: ..."
std::string Pruefregel(const Grenzpruefung& pruefung);  // what passes, against the shown limits
// "Entscheidungsregel: ...": the rule of ISO 14253-1 the judgments follow,
// simple acceptance or with U, as a report states it too.
std::string Entscheidungsregel(const Grenzpruefung& pruefung);
std::string Messurteilzeile(const Grenzpruefung& pruefung, std::size_t index);  // "Messwert 3: ..."
std::string Statistikzeile(const Grenzpruefung& pruefung);  // empty without readings
std::string Reihenzeile(const Grenzpruefung& pruefung);     // empty without readings
std::string Hinweissatz(const Grenzpruefung& pruefung);     // empty when nothing was converted
// The whole answer as the command line prints it: each limit with its
// Herkunft line, the rule, one line per reading, the statistics, the
// series' judgment and the closing sentence. Only Fehlersatz after a Fehler.
std::vector<std::string> Grenzzeilen(const Grenzpruefung& pruefung);

// The same lines, each with what it is, for a front-end that marks the
// readings out of tolerance or announces the series' judgment.
enum class Zeilenart {
    Fehler,
    Grenze,
    Herkunft,
    Regel,
    Messwert,
    Statistik,
    Reihe,
    Hinweis,
    Lesung,  // how a scale or the notation was read
};
struct Antwortzeile {
    Zeilenart Art = Zeilenart::Fehler;
    std::string Text;
    Urteil Bewertung = Urteil::InOrdnung;  // of a Messwert or the Reihe line
};
std::vector<Antwortzeile> Antwortzeilen(const Grenzpruefung& pruefung);

// What a front-end announces after a check: the series' judgment, the rule
// when there were no readings, or the Fehlersatz.
std::string Ansage(const Grenzpruefung& pruefung);

// The same as a table for a spreadsheet (RFC 4180 through the CSV writer,
// ";" between fields, each line ended by "\n"): the header Grenzcsvkopf,
// then rows of the same columns, told apart by Art: one "Grenzen" row, one
// "Entscheidungsregel" row (its kind in Größe, U in Wert, the sentence in
// Hinweis), one "Messwert" row per reading, six "Statistik" rows (Größe n,
// Mittelwert, s, kleinster Wert, größter Wert, Spannweite; s empty for one
// reading) and one "Reihe" row with the series' judgment, the last two only
// with readings. Every row repeats the limits: as drawn, as converted and
// judged by, and the two table rows behind each converted one. Hinweis, in
// the Grenzen row, holds the sentences of limits that could not be
// converted. Teil and Zeile (the line of an export a reading comes from)
// are filled for the readings of a file (Dateicsv). Empty after a Fehler.
inline constexpr std::string_view Grenzcsvkopf =
    "Art;Teil;Nr.;Größe;Wert;Skala;Urteil;Verletzte Grenze;Näherungswert;Zeichnung unten;"
    "Zeichnung oben;Skala Zeichnung;Untere Grenze;Untere Grenze Zeile 1;Untere Grenze Zeile 2;"
    "Obere Grenze;Obere Grenze Zeile 1;Obere Grenze Zeile 2;Hinweis;Zeile\n";
std::string Grenzcsv(const Grenzpruefung& pruefung);

// The pieces of that table, for a file's table by parts: the Grenzen and
// Entscheidungsregel rows; a series' Messwert, Statistik and Reihe rows
// with its part and each reading's line; one row of another Art.
void HaengeGrenzkopfcsvAn(std::string& csv, const Grenzpruefung& pruefung);
void HaengeReihencsvAn(std::string& csv, const Grenzpruefung& pruefung, std::string_view teil,
                       std::span<const std::uint64_t> dateizeilen);
void HaengeCsvzeileAn(std::string& csv, const Grenzpruefung& pruefung, std::string_view art,
                      std::string_view teil, std::string_view groesse, std::string_view wert,
                      std::string_view urteil, std::string_view dateizeile,
                      std::string_view hinweis);

// 0 when every reading is in order (without readings: every given limit
// holds), 1 when one is not, 4 when none is out but one cannot be judged
// (a limit gave a sentence) or decided (within U), 2 after a Fehler.
int Grenzstatus(const Grenzpruefung& pruefung);

}  // namespace morvalen
