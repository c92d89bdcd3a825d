#pragma once
// A record of an answer for programs rather than people: a neutral ordered
// tree of null, truth values, numbers, texts, lists and objects, which a
// front-end writes out as JSON (json/ does) or in any other form. The
// engine knows no JSON; it only builds the tree (datensaetze.h).
//
// Every field name stands in Schluesseltabelle and every enumerated value
// (a kind, a verdict, an error code) in Kennwerttabelle, once: the manual
// page documents both tables, and a test holds it to them. A number keeps
// the precision the engine computed it in, single or double, so that a
// writer can give the shortest text that reads back to the same value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvalen {

// clang-format off
enum class Schluessel : std::uint8_t {
    Datensatz, Schema, Programm, Name, Version, Anfrage, Fehler, Code, Satz, Zeile, Argumente,
    Tabelle, Von, Nach, Messwerte, Dezimalzeichen, SkalaGrenzen, Unten, Oben, SkalaMessung,
    Ausgabe2003, Ausgabe2013, Werkstoff, Text, Wert, Anzeige, Gezaehlt, Mittelwert,
    Ergebnis, Ergebnisse, Art, Skala, Naeherungswert, Zeilen, Zeilennummer, Abgeleitet, Regel,
    Gerade, Herkunft, Grenzen, Gegeben, Umwertung, Pruefregel, Nummer, Teil, Urteil,
    VerletzteGrenze, Statistik, Anzahl, Standardabweichung, Kleinster, Groesster, Spannweite,
    Reihe, NichtInOrdnung, Entscheidungsregel, Hinweis, MesswertNummer, Unsicherheit, Lesungen,
    Datei, Spalte, Teilspalte, Trenner, Teile, Fehlerhaft,
};
// clang-format on

struct Schluesselname {
    Schluessel Feld;
    std::string_view Name;
};

// clang-format off
inline constexpr std::array<Schluesselname, 66> Schluesseltabelle{{
    {Schluessel::Datensatz, "record"},
    {Schluessel::Schema, "schema"},
    {Schluessel::Programm, "program"},
    {Schluessel::Name, "name"},
    {Schluessel::Version, "version"},
    {Schluessel::Anfrage, "request"},
    {Schluessel::Fehler, "error"},
    {Schluessel::Code, "code"},
    {Schluessel::Satz, "sentence"},
    {Schluessel::Zeile, "line"},
    {Schluessel::Argumente, "arguments"},
    {Schluessel::Tabelle, "table"},
    {Schluessel::Von, "from"},
    {Schluessel::Nach, "to"},
    {Schluessel::Messwerte, "readings"},
    {Schluessel::Dezimalzeichen, "decimal_separator"},
    {Schluessel::SkalaGrenzen, "limits_scale"},
    {Schluessel::Unten, "lower"},
    {Schluessel::Oben, "upper"},
    {Schluessel::SkalaMessung, "measured_scale"},
    {Schluessel::Ausgabe2003, "edition_2003"},
    {Schluessel::Ausgabe2013, "edition_2013"},
    {Schluessel::Werkstoff, "material"},
    {Schluessel::Text, "text"},
    {Schluessel::Wert, "value"},
    {Schluessel::Anzeige, "shown"},
    {Schluessel::Gezaehlt, "counted"},
    {Schluessel::Mittelwert, "mean"},
    {Schluessel::Ergebnis, "result"},
    {Schluessel::Ergebnisse, "results"},
    {Schluessel::Art, "kind"},
    {Schluessel::Skala, "scale"},
    {Schluessel::Naeherungswert, "approximate"},
    {Schluessel::Zeilen, "rows"},
    {Schluessel::Zeilennummer, "row"},
    {Schluessel::Abgeleitet, "derived"},
    {Schluessel::Regel, "rule"},
    {Schluessel::Gerade, "straight_line"},
    {Schluessel::Herkunft, "provenance"},
    {Schluessel::Grenzen, "limits"},
    {Schluessel::Gegeben, "given"},
    {Schluessel::Umwertung, "conversion"},
    {Schluessel::Pruefregel, "check_rule"},
    {Schluessel::Nummer, "number"},
    {Schluessel::Teil, "part"},
    {Schluessel::Urteil, "verdict"},
    {Schluessel::VerletzteGrenze, "limit_broken"},
    {Schluessel::Statistik, "statistics"},
    {Schluessel::Anzahl, "n"},
    {Schluessel::Standardabweichung, "s"},
    {Schluessel::Kleinster, "min"},
    {Schluessel::Groesster, "max"},
    {Schluessel::Spannweite, "range"},
    {Schluessel::Reihe, "judgment"},
    {Schluessel::NichtInOrdnung, "out_of_tolerance"},
    {Schluessel::Entscheidungsregel, "decision_rule"},
    {Schluessel::Hinweis, "note"},
    {Schluessel::MesswertNummer, "reading_number"},
    {Schluessel::Unsicherheit, "uncertainty"},
    {Schluessel::Lesungen, "read_as"},
    {Schluessel::Datei, "file"},
    {Schluessel::Spalte, "column"},
    {Schluessel::Teilspalte, "part_column"},
    {Schluessel::Trenner, "separator"},
    {Schluessel::Teile, "parts"},
    {Schluessel::Fehlerhaft, "faulty_lines"},
}};
// clang-format on

// The enumerated values a record holds as texts.
// clang-format off
enum class Kennwert : std::uint8_t {
    // record
    Umwertung, UmwertungAlle, Grenzpruefung, Stapelzeile, Befehlszeile,
    // result.kind
    Ergebniszeile, Meldung, Fehler,
    // error.code and result.code
    NichtsZuRechnen, UnterTabelle, UeberTabelle, KeinErgebnis, SummeUeberlauf,
    FeldKeineZahl, FeldUeberlauf, Aufruf, UnbekannteTabelle, UnbekannteSkalaVon,
    UnbekannteSkalaNach, MesswertAbgelehnt, ZeileZuLang, ZuVieleFelder, ZuWenigeFelder,
    EingabeUnlesbar, UnbekannteSkalaGrenzen, UnbekannteSkalaMessung, KeineGrenze,
    GrenzeKeineZahl, UntenUeberOben, MesswertKeineZahl, MesswertKeineHaerte, ZuVieleMesswerte,
    StatistikUeberlauf, NotationUnlesbar, UnsicherheitUngueltig,
    // straight_line
    ZwischenZeilen, VorErsterZeile, EingabespalteEndet, AusgabespalteEndet,
    // rule
    MittelDerNachbarn, Kurve,
    // limits.*.kind
    Offen, Umgewertet, Uebernommen, NichtUmgewertet,
    // verdict
    InOrdnung, NichtInOrdnung, NichtBeurteilbar, NichtEntscheidbar,
    // limit_broken
    Unten, Oben,
    // decision_rule.kind
    EinfacheAnnahme, MitUnsicherheit,
};
// clang-format on

struct Kennwertname {
    Kennwert Wert;
    std::string_view Name;
};

// clang-format off
inline constexpr std::array<Kennwertname, 53> Kennwerttabelle{{
    {Kennwert::Umwertung, "conversion"},
    {Kennwert::UmwertungAlle, "conversion_all"},
    {Kennwert::Grenzpruefung, "limit_check"},
    {Kennwert::Stapelzeile, "batch_line"},
    {Kennwert::Befehlszeile, "command_line"},
    {Kennwert::Ergebniszeile, "result_line"},
    {Kennwert::Meldung, "message"},
    {Kennwert::Fehler, "error"},
    {Kennwert::NichtsZuRechnen, "nothing_to_convert"},
    {Kennwert::UnterTabelle, "below_table"},
    {Kennwert::UeberTabelle, "above_table"},
    {Kennwert::KeinErgebnis, "no_result"},
    {Kennwert::SummeUeberlauf, "sum_overflow"},
    {Kennwert::FeldKeineZahl, "field_not_a_number"},
    {Kennwert::FeldUeberlauf, "field_out_of_range"},
    {Kennwert::Aufruf, "usage"},
    {Kennwert::UnbekannteTabelle, "unknown_table"},
    {Kennwert::UnbekannteSkalaVon, "unknown_scale_from"},
    {Kennwert::UnbekannteSkalaNach, "unknown_scale_to"},
    {Kennwert::MesswertAbgelehnt, "reading_rejected"},
    {Kennwert::ZeileZuLang, "line_too_long"},
    {Kennwert::ZuVieleFelder, "too_many_fields"},
    {Kennwert::ZuWenigeFelder, "too_few_fields"},
    {Kennwert::EingabeUnlesbar, "input_unreadable"},
    {Kennwert::UnbekannteSkalaGrenzen, "unknown_limits_scale"},
    {Kennwert::UnbekannteSkalaMessung, "unknown_measured_scale"},
    {Kennwert::KeineGrenze, "no_limit"},
    {Kennwert::GrenzeKeineZahl, "limit_not_a_number"},
    {Kennwert::UntenUeberOben, "lower_above_upper"},
    {Kennwert::MesswertKeineZahl, "reading_not_a_number"},
    {Kennwert::MesswertKeineHaerte, "reading_not_a_hardness"},
    {Kennwert::ZuVieleMesswerte, "too_many_readings"},
    {Kennwert::StatistikUeberlauf, "statistics_overflow"},
    {Kennwert::NotationUnlesbar, "limits_notation_unreadable"},
    {Kennwert::UnsicherheitUngueltig, "uncertainty_not_a_number"},
    {Kennwert::ZwischenZeilen, "between_rows"},
    {Kennwert::VorErsterZeile, "extended_before_first_row"},
    {Kennwert::EingabespalteEndet, "input_column_ends"},
    {Kennwert::AusgabespalteEndet, "output_column_ends"},
    {Kennwert::MittelDerNachbarn, "neighbour_mean"},
    {Kennwert::Kurve, "curve_fit"},
    {Kennwert::Offen, "open"},
    {Kennwert::Umgewertet, "converted"},
    {Kennwert::Uebernommen, "same_scale"},
    {Kennwert::NichtUmgewertet, "not_converted"},
    {Kennwert::InOrdnung, "pass"},
    {Kennwert::NichtInOrdnung, "fail"},
    {Kennwert::NichtBeurteilbar, "not_judgeable"},
    {Kennwert::NichtEntscheidbar, "undecidable"},
    {Kennwert::Unten, "lower"},
    {Kennwert::Oben, "upper"},
    {Kennwert::EinfacheAnnahme, "simple_acceptance"},
    {Kennwert::MitUnsicherheit, "iso_14253_1_with_uncertainty"},
}};
// clang-format on

constexpr std::string_view NameVon(Schluessel feld)
{
    return Schluesseltabelle[static_cast<std::size_t>(feld)].Name;
}
constexpr std::string_view NameVon(Kennwert wert)
{
    return Kennwerttabelle[static_cast<std::size_t>(wert)].Name;
}

// The record's layout; a change that a reader of an older record would
// misread raises it.
inline constexpr std::int64_t Datensatzschema = 1;

class Datenwert {
public:
    enum class Art : std::uint8_t { Nichts, Wahrheit, Einfach, Doppelt, Ganz, Text, Liste, Objekt };

    Datenwert() = default;  // null
    static Datenwert Wahrheit(bool wert);
    static Datenwert Einfach(float wert);  // a single-precision number of the engine
    static Datenwert Doppelt(double wert);
    static Datenwert Ganz(std::int64_t wert);
    static Datenwert Text(std::string_view text);  // UTF-8, as the engine's texts are
    static Datenwert Kennung(Kennwert wert) { return Text(NameVon(wert)); }
    static Datenwert Liste();
    static Datenwert Objekt();

    // An object's field, after those set before it; a list's next element.
    Datenwert& Setze(Schluessel feld, Datenwert wert);
    Datenwert& Haenge(Datenwert wert);

    Art Typ() const { return art_; }
    bool AlsWahrheit() const { return wahrheit_; }
    float AlsEinfach() const { return einfach_; }
    double AlsDoppelt() const { return doppelt_; }
    std::int64_t AlsGanz() const { return ganz_; }
    const std::string& AlsText() const { return text_; }
    // A list's elements or an object's values, in order; for an object with
    // the field of each.
    std::span<const Datenwert> Elemente() const { return kinder_; }
    std::span<const Schluessel> Felder() const { return felder_; }
    // An object's field, or nullptr.
    const Datenwert* Suche(Schluessel feld) const;

private:
    Art art_ = Art::Nichts;
    bool wahrheit_ = false;
    float einfach_ = 0.0f;
    double doppelt_ = 0.0;
    std::int64_t ganz_ = 0;
    std::string text_;
    std::vector<Schluessel> felder_;
    std::vector<Datenwert> kinder_;
};

}  // namespace morvalen
