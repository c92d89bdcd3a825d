#pragma once
// The command line's options, described once: LiesBefehl reads the command
// line by this table alone, --hilfe lists it with its usage lines, and the
// build writes the manual's OPTIONEN section from it (handbuchoptionen.cpp).
// A new option is an entry here, with its handler and the field it sets,
// and what it does in programm.cpp.
//
// Our own table and not CLI11 (Debian has 2.1): CLI11 words its refusals
// and help in English, so each would be caught and worded again; it would
// take "--kurve= B.2" as "--kurve B.2", "--alle=1" as "--alle", refuse a
// repeated --dezimal and an operand such as "-x", and it checks exclusions
// after reading everything, so the first fault of the command line would
// no longer be the one refused. Matching all of that costs more code than
// this loop.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bericht/bericht.h"
#include "formate/dezimalzeichen.h"
#include "texte/meldungen.h"

namespace morvalen::umwerten {

// The forms of the command line; --alle, --csv, --tabelle and --kurve choose
// one, --grenzen makes its own, --hilfe and --version win over every other.
enum class Modus { Einzeln, Alle, Csv, Tabelle, Grenzen, Kurve, Hilfe, Version };

// What the command line asks for.
struct Befehl {
    Modus Art = Modus::Einzeln;
    std::optional<Dezimalzeichen> Dezimal;        // from --dezimal
    bool Herkunft = false;                        // --herkunft: the rows behind each result
    bool CsvAusgabe = false;                      // --grenzen with --csv: the answer as CSV
    bool JsonAusgabe = false;                     // --json: the answer as a record
    std::string_view Kurvendatei;                 // --kurve: where the SVG goes
    std::optional<std::string_view> Bericht;      // --bericht: the report's file
    std::optional<std::string_view> Bezeichnung;  // --bezeichnung: its free line
    // --probe, --auftrag ...: its labelled fields, by Berichtsfeld
    std::array<std::optional<std::string_view>, AnzahlBerichtsfelder> Felder;
    std::optional<std::string_view> Unsicherheit;  // --unsicherheit: U for --grenzen
    std::optional<std::string_view> Datei;         // --datei: the readings' export
    std::optional<std::string_view> Spalte;        // --spalte: its column of readings
    std::optional<std::string_view> Teil;          // --teil: its column naming the part
    std::optional<std::string_view> Trenner;       // --trenner: its separator
    std::vector<std::string_view> Operanden;
    std::vector<std::string_view> Argumente;  // all of them, for the record of a refusal
};

// The kind of value an option takes: --x WERT or --x=WERT; none takes no
// "=" either.
enum class Wertart { Keiner, Datei, Text, Zeichen, Zahl, Spalte };

// A set of forms.
using Formen = std::uint16_t;

constexpr Formen In(std::initializer_list<Modus> modi)
{
    Formen formen = 0;
    for (const Modus modus : modi)
        formen = static_cast<Formen>(formen | (1u << static_cast<unsigned>(modus)));
    return formen;
}

constexpr Formen Ausser(std::initializer_list<Modus> modi)
{
    return static_cast<Formen>(~In(modi));
}

inline constexpr Formen JedeForm = static_cast<Formen>(~0u);

constexpr bool Enthaelt(Formen formen, Modus modus)
{
    return ((static_cast<unsigned>(formen) >> static_cast<unsigned>(modus)) & 1u) != 0;
}

// Stores the option's value (empty for an option without one) in the
// command; a refusal's sentence, or nothing.
using Setzer = std::string (*)(Befehl&, std::string_view);
// A check of the value once the form is known; a refusal's sentence, or "".
using Pruefer = std::string_view (*)(const Befehl&);

// The checks after reading run option by option, lower Vorrang first and in
// the table's order within one, and in each: Gilt, Schliesstaus, Braucht,
// Pruefe. So when several things are wrong, the same one is refused first
// as always.
struct Option {
    std::string_view Name{};       // "--csv"
    std::string_view Zweitname{};  // another spelling ("--help"), or empty
    Wertart Wert = Wertart::Keiner;
    std::string_view Angabe{};  // what follows it in the usage, "[DATEI]", or empty
    // What "--x braucht ..." names when the value is missing; empty: Angabe.
    std::string_view Fehlt{};
    bool LeerErlaubt = false;       // an empty value is one (else it counts as missing)
    std::optional<Modus> Waehlt{};  // the form it chooses; one per command line
    Setzer Setze = nullptr;
    int Vorrang = 0;
    Formen Gilt = JedeForm;  // the forms it belongs to, and the refusal in others
    std::string_view Giltsatz{};
    std::string_view Schliesstaus{};  // an option it does not go with, in the forms
    Formen AusschlussIn = JedeForm;
    std::string_view Ausschlusssatz{};
    std::string_view Braucht{};  // an option it needs; the refusal, "" for "--x gilt nur mit ..."
    std::string_view Brauchtsatz{};
    Pruefer Pruefe = nullptr;
    // The help's lines, at most 58 characters each, joined by "\n".
    std::string_view Beschreibung{};
    // The paragraph of the manual's OPTIONEN section, groff; empty joins the
    // option to the paragraph of the one before it.
    std::string_view Handbuch{};
};

template <Berichtsfeld F> std::string SetzeFeld(Befehl& befehl, std::string_view wert)
{
    befehl.Felder[static_cast<std::size_t>(F)] = wert;
    return {};
}

// The labelled fields of the report: each a text, empty allowed, only
// with --bericht; the manual describes them together at the first.
template <Berichtsfeld F>
constexpr Option Berichtsfeldoption(std::string_view name, std::string_view beschreibung,
                                    std::string_view handbuch = {})
{
    return Option{.Name = name,
                  .Wert = Wertart::Text,
                  .Angabe = "TEXT",
                  .Fehlt = "einen TEXT",
                  .LeerErlaubt = true,
                  .Setze = SetzeFeld<F>,
                  .Braucht = "--bericht",
                  .Beschreibung = beschreibung,
                  .Handbuch = handbuch};
}

// clang-format off
inline constexpr std::array Optionen{
    Option{
        .Name = "--alle",
        .Waehlt = Modus::Alle,
        .Beschreibung = "in jede andere Skala der Tabelle umwerten, eine Zeile je Skala",
        .Handbuch = R"(Wertet in jede andere Skala der Tabelle um, eine Zeile je Skala:
der Name der Skala, \(Bq;\(lq und der Text des Ergebnisfelds.)",
    },
    Option{
        .Name = "--csv",
        .Angabe = "[DATEI]",
        .Waehlt = Modus::Csv,
        .Beschreibung = "Zeilen TABELLE;EIN;AUS;WERT[;WERT[;WERT]] aus DATEI\n"
                        "oder der Standardeingabe umwerten, Ergebnis als CSV\n"
                        "mit den zwei Tabellenzeilen hinter jedem Ergebnis",
        .Handbuch = R"(Wertet eine Reihe Zeile f\(:ur Zeile um, aus
.I DATEI
oder, ohne DATEI oder mit \(Bq\-\(lq, von der Standardeingabe (siehe
.BR CSV ).
Die Reihe wird gestreamt: der Speicherbedarf h\(:angt nicht von ihrer L\(:ange
ab.)",
    },
    Option{
        .Name = "--tabelle",
        .Angabe = "TABELLE",
        .Waehlt = Modus::Tabelle,
        .Beschreibung = "die Tabelle als CSV ausgeben (leere Zellen leer), zuerst\n"
                        "die Spalte Zeile mit der Zeilennummer, zuletzt die\n"
                        "Spalte Abgeleitet: die berechneten Zellen der Zeile",
        .Handbuch = R"(Gibt die Tabelle als CSV aus: eine Kopfzeile mit \(BqTabellenzeile\(lq und
den Skalen, dann jede Zeile der Tabelle, zuerst ihre Nummer, dann ihre
Zellen, die Werte wie in den Abschriften der Norm gedruckt (ganz oder mit
einer Nachkommastelle); leere Zellen bleiben leer.
Die letzte Spalte, \(BqAbgeleitet\(lq, nennt die Skalen der Zellen dieser
Zeile, die in keiner Abschrift gedruckt, sondern abgeleitet sind (siehe
.BR TABELLENWERTE ),
durch Leerzeichen getrennt, etwa \(BqHRB HRF\(lq; die Zahlenspalten bleiben
reine Zahlen.
Die erste Datenzeile ist Zeile 1; die Nummern sind dieselben wie in
.B \-\-csv
und
.BR \-\-herkunft ,
auch in einer Tabellenkalkulation, die die Kopfzeile mitz\(:ahlt.)",
    },
    Option{
        // Its form is settled with the others' in LiesBefehl: with --csv
        // it answers as CSV.
        .Name = "--grenzen",
        .Beschreibung = "Grenzen einer Zeichnung (UNTEN, OBEN; \"-\" lässt eine\n"
                        "Seite offen) in die gemessene SKALA umwerten und die\n"
                        "Messwerte daran prüfen, mit Statistik; mit --csv als CSV.\n"
                        "Geprüft wird gegen die Grenzen, wie sie angezeigt werden:\n"
                        "in Ordnung ist UNTEN <= WERT <= OBEN. Statt UNTEN OBEN\n"
                        "auch wie in der Zeichnung: 58-62, 60±2, min 58, max 250.\n"
                        "Beispiel: --grenzen C.2 HRC 58 62 HV 652 701 744 749",
        .Handbuch = R"(Pr\(:uft Messwerte gegen die Grenzen einer Zeichnung (siehe
.BR GRENZWERTE ).
Mit
.B \-\-csv
kommt die Antwort als CSV.)",
    },
    Option{
        .Name = "--unsicherheit",
        .Wert = Wertart::Zahl,
        .Angabe = "U",
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Unsicherheit = wert;
            return std::string();
        },
        .Vorrang = 1,
        .Gilt = In({Modus::Grenzen}),
        .Giltsatz = "--unsicherheit und --teil gelten mit --grenzen.",
        .Beschreibung = "mit --grenzen: die Messunsicherheit U in der gemessenen\n"
                        "Skala; in Ordnung ist UNTEN + U <= WERT <= OBEN - U,\n"
                        "nicht in Ordnung unter UNTEN - U und über OBEN + U,\n"
                        "dazwischen nicht entscheidbar (ISO 14253-1)",
        .Handbuch = R"(Mit
.BR \-\-grenzen :
die erweiterte Messunsicherheit
.I U
in der gemessenen Skala; geurteilt wird dann nach der Entscheidungsregel
von ISO 14253-1 (siehe
.BR ENTSCHEIDUNGSREGEL ).)",
    },
    Option{
        .Name = "--datei",
        .Wert = Wertart::Datei,
        .Angabe = "DATEI",
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Datei = wert;
            return std::string();
        },
        .Vorrang = 2,
        .Gilt = In({Modus::Einzeln, Modus::Alle, Modus::Grenzen}),
        .Giltsatz = "--datei, --spalte und --trenner gelten für die einzelne Umwertung, "
                    "--alle und --grenzen.",
        .Schliesstaus = "--bericht",
        .AusschlussIn = In({Modus::Einzeln, Modus::Alle}),
        .Ausschlusssatz = "--datei gilt bei der Umwertung noch nicht mit --bericht: "
                          "die Antwort ist die Datei mit den Ergebnisspalten.",
        .Braucht = "--spalte",
        .Brauchtsatz = "--datei braucht --spalte: die Spalte der Messwerte.",
        .Beschreibung = "die Messwerte aus einer Exportdatei des Prüfgeräts (-\n"
                        "für die Standardeingabe), statt WERT; mit --grenzen je\n"
                        "Teil beurteilt, sonst jede Zeile umgewertet und die Datei\n"
                        "mit den Ergebnisspalten dahinter ausgegeben",
        .Handbuch = R"(Mit
.BR \-\-grenzen :
die Messwerte aus der Exportdatei eines Pr\(:ufger\(:ats statt aus den
Angaben, \(Bq\-\(lq f\(:ur die Standardeingabe (siehe
.BR EXPORTDATEI ).)",
    },
    Option{
        .Name = "--spalte",
        .Wert = Wertart::Spalte,
        .Angabe = "NAME|NR",
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Spalte = wert;
            return std::string();
        },
        .Vorrang = 2,
        .Gilt = In({Modus::Einzeln, Modus::Alle, Modus::Grenzen}),
        .Giltsatz = "--datei, --spalte und --trenner gelten für die einzelne Umwertung, "
                    "--alle und --grenzen.",
        .Braucht = "--datei",
        .Brauchtsatz = "--spalte, --teil und --trenner gelten nur mit --datei.",
        .Beschreibung = "die Spalte der Messwerte in DATEI, nach Kopf oder Nummer",
        .Handbuch = R"(Die Spalte der Messwerte in
.IR DATEI :
ihr Kopf (Gro\(ss- und Kleinschreibung und Leerzeichen au\(ssen egal) oder ihre
Nummer von 1 an.)",
    },
    Option{
        // Before --datei: out of --grenzen, its own refusal comes first.
        .Name = "--teil",
        .Wert = Wertart::Spalte,
        .Angabe = "NAME|NR",
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Teil = wert;
            return std::string();
        },
        .Vorrang = 1,
        .Gilt = In({Modus::Grenzen}),
        .Giltsatz = "--unsicherheit und --teil gelten mit --grenzen.",
        .Braucht = "--datei",
        .Brauchtsatz = "--spalte, --teil und --trenner gelten nur mit --datei.",
        .Beschreibung = "die Spalte, die das Prüfstück nennt: ein Urteil je Teil",
        .Handbuch = R"(Die Spalte, die das Pr\(:ufst\(:uck nennt: jedes Teil wird f\(:ur sich
beurteilt.)",
    },
    Option{
        .Name = "--trenner",
        .Wert = Wertart::Zeichen,
        .Angabe = "ZEICHEN",
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Trenner = wert;
            return std::string();
        },
        .Vorrang = 2,
        .Gilt = In({Modus::Einzeln, Modus::Alle, Modus::Grenzen}),
        .Giltsatz = "--datei, --spalte und --trenner gelten für die einzelne Umwertung, "
                    "--alle und --grenzen.",
        .Braucht = "--datei",
        .Brauchtsatz = "--spalte, --teil und --trenner gelten nur mit --datei.",
        .Pruefe = [](const Befehl& befehl) {
            const std::string_view t = *befehl.Trenner;
            return t == ";" || t == "," || t == "\t" || t == "\\t"
                       ? std::string_view()
                       : std::string_view("--trenner ist „;“, „,“ oder „\\t“ (Tabulator).");
        },
        .Beschreibung = "der Feldtrenner in DATEI (sonst aus der Kopfzeile)",
        .Handbuch = R"(Der Feldtrenner von
.IR DATEI :
\(Bq;\(lq, \(Bq,\(lq oder \(Bq\\t\(lq f\(:ur den Tabulator; ohne ihn gilt der, den
die Kopfzeile am h\(:aufigsten enth\(:alt.)",
    },
    Option{
        .Name = "--herkunft",
        .Setze = [](Befehl& befehl, std::string_view) {
            befehl.Herkunft = true;
            return std::string();
        },
        .Gilt = Ausser({Modus::Csv, Modus::Tabelle}),
        .Giltsatz = "--herkunft gilt nur für die einzelne Umwertung, --alle und --kurve; "
                    "--csv nennt die Zeilen immer.",
        .Beschreibung = "nach jeder Ergebniszeile die zwei Tabellenzeilen, durch\n"
                        "die die Gerade läuft, ob sie über sie hinaus verlängert\n"
                        "ist, und welche Zellen nach welcher Regel abgeleitet sind",
        .Handbuch = R"(Schreibt nach jeder Ergebniszeile (bei
.B \-\-alle
nach jeder mit Ergebnis) eine Zeile, aus welchen zwei Tabellenzeilen das
Ergebnis stammt, etwa
.RS
.PP
.nf
Herkunft: Tabelle B.2, Zeile 25 (45,7 HRC = 450 HV) und Zeile 26 (46,4 HRC = 460 HV); die Gerade ist verl\(:angert: 45 HRC liegt vor Zeile 25; keine Zelle abgeleitet.
.fi
.PP
Durch diese beiden Zeilen l\(:auft die Gerade, von der der Wert abgelesen
ist.
Liegt der Wert nicht zwischen ihnen, sagt \(Bqdie Gerade ist verl\(:angert\(lq,
wo er liegt: vor der ersten der beiden Zeilen, oder hinter der zweiten, der
letzten mit Werten in beiden Spalten.
Ist eine der vier Zellen abgeleitet, endet die Zeile mit
\(Bqabgeleitet:\(lq, diesen Zellen und in Klammern der Regel, nach der sie
abgeleitet sind (siehe
.BR TABELLENWERTE ).
Nach einem Satz steht keine Herkunft.
.RE)",
    },
    Option{
        .Name = "--json",
        .Setze = [](Befehl& befehl, std::string_view) {
            befehl.JsonAusgabe = true;
            return std::string();
        },
        .Gilt = Ausser({Modus::Tabelle, Modus::Kurve}),
        .Giltsatz = "--json gilt für die einzelne Umwertung, --alle, --grenzen und --csv.",
        .Beschreibung = "die Antwort als JSON-Datensatz für Programme: Anfrage,\n"
                        "Werte als Zahl und wie angezeigt, Tabellenzeilen, Urteile,\n"
                        "Fehler mit Code und Satz; mit --csv eine JSON-Zeile je\n"
                        "Eingabezeile, bei der Umwertung mit --datei je Zeile mit\n"
                        "Messwert (JSON Lines)",
        .Handbuch = R"(Gibt die Antwort statt als Text als JSON-Datensatz f\(:ur Programme aus
(siehe
.BR JSON ):
bei der einzelnen Umwertung, bei
.B \-\-alle
und bei
.B \-\-grenzen
ein Dokument, bei
.B \-\-csv
eine Zeile JSON je Datenzeile der Eingabe (JSON Lines), ohne Kopfzeile;
bei der einzelnen Umwertung und
.B \-\-alle
mit
.B \-\-datei
statt der Datei mit den Ergebnisspalten eine Zeile JSON je Zeile der Datei
mit einem Messwert (siehe
.BR EXPORTDATEI ).
Die R\(:uckgabewerte und die Standardfehlerausgabe bleiben dieselben.
Nicht mit
.BR \-\-tabelle ,
.B \-\-kurve
und nicht zusammen mit
.B \-\-csv
bei
.BR \-\-grenzen .
.B \-\-herkunft
\(:andert daran nichts: der Datensatz nennt die Herkunft immer.)",
    },
    Option{
        .Name = "--kurve",
        .Wert = Wertart::Datei,
        .Angabe = "DATEI",
        .Fehlt = "eine DATEI",
        .Waehlt = Modus::Kurve,
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Kurvendatei = wert;
            return std::string();
        },
        .Beschreibung = "die Umwertungskurve der Tabelle von EIN nach AUS als SVG\n"
                        "in DATEI schreiben, die Tabellenzeilen als Punkte, die\n"
                        "Geraden der Umwertung als Linien; mit WERT auch die\n"
                        "Ergebniszeile, und das Ergebnis ist auf der Kurve\n"
                        "markiert. Beispiel: --kurve kurve.svg B.2 HRC HV 45;\n"
                        "mit - als DATEI auf die Standardausgabe (Antwort: stderr)",
        .Handbuch = R"(Schreibt die Umwertungskurve der Tabelle von
.I EIN
nach
.I AUS
als SVG in
.I DATEI
(siehe
.BR KURVE ).
Mit einem bis drei
.I WERT
steht auf der Standardausgabe, was die einzelne Umwertung ausgibt (mit
.B \-\-herkunft
auch die Herkunft), und das Ergebnis ist auf der Kurve markiert.
Mit \(Bq\-\(lq als
.I DATEI
geht das SVG auf die Standardausgabe und diese Antwort auf die
Standardfehlerausgabe.)",
    },
    Option{
        .Name = "--bericht",
        .Wert = Wertart::Datei,
        .Angabe = "DATEI",
        .Fehlt = "eine DATEI",
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Bericht = wert;
            return std::string();
        },
        .Gilt = Ausser({Modus::Tabelle, Modus::Kurve}),
        .Giltsatz = "--bericht gilt für die einzelne Umwertung, --alle, --grenzen und --csv.",
        .Beschreibung = "zusätzlich einen Bericht als PDF (A4) nach DATEI schreiben:\n"
                        "Messwerte, Ergebnis, Herkunft, mit --grenzen die Urteile,\n"
                        "mit --csv alle Zeilen (höchstens 10000); mit - als DATEI\n"
                        "auf die Standardausgabe (die Antwort dann auf stderr)",
        .Handbuch = R"(Schreibt zus\(:atzlich zur Ausgabe einen Bericht als PDF im Format A4 nach
.IR DATEI ,
bei der einzelnen Umwertung, bei
.BR \-\-alle ,
.B \-\-grenzen
und
.BR \-\-csv :
Titel, Zeitpunkt, Version, Werkstoff und Tabelle mit ihren Nummern der
Ausgaben 2003 und 2013, Messwerte mit Mittelwert und Statistik, die
Ergebniszeile wie im Fenster mit ihrer Herkunft und Hinweisen auf
abgeleitete Zellen und N\(:aherungswerte, bei
.B \-\-grenzen
die umgewerteten Grenzen und die Urteile (mit
.B \-\-datei
je Teil, siehe
.BR EXPORTDATEI ),
bei
.B \-\-csv
eine Zusammenfassung, die Quellen der Tabellen und alle Zeilen als Tabelle
(h\(:ochstens 10000 Zeilen, sonst lehnt ein Satz den Bericht ab).
Zu jeder Tabelle nennt der Bericht die Quelle der Werte und wie sicher sie
sind, wie die Informationsseite; bei
.B \-\-grenzen
die Entscheidungsregel, nach der geurteilt wurde, einmal: einfache Annahme
ohne Messunsicherheit, mit
.B \-\-unsicherheit
die Regel nach ISO 14253-1 mit
.I U
und den Grenzen, die daraus folgen.
Am Ende stehen Unterschriftslinien f\(:ur Pr\(:ufer und Freigabe.
\(BqErstellt\(lq nennt die Zeitzone (mit
.B SOURCE_DATE_EPOCH
die Zeit in UTC).
Jede Seite tr\(:agt unten die Berichtsnummer und \(BqSeite n von m\(lq; die
Nummer ist der Zeitpunkt von \(BqErstellt\(lq (JJJJMMTT-hhmmss), dann die
ersten 32 Bit des 64-Bit-FNV-1a-Streuwerts \(:uber alle Texte des Berichts
in acht Hexadezimalziffern, etwa 20261217-143000-1A2B3C4D: zwei Berichte
haben dieselbe Nummer nur, wenn sie in derselben Sekunde mit demselben Inhalt
entstanden sind.
Den Mittelwert zeigt er wie alle Ausgaben (siehe
.BR MITTELWERT ).
Die Datei entsteht ganz oder gar nicht: zuerst als tempor\(:are Datei im selben
Ordner, am Ende umbenannt.
Mit \(Bq\-\(lq als
.I DATEI
geht das PDF auf die Standardausgabe und die Antwort, die sonst dort
st\(:unde, auf die Standardfehlerausgabe; so enth\(:alt die Standardausgabe
nur den Bericht, etwa f\(:ur
.BR "lp \-" .
L\(:asst sie sich nicht schreiben, nennt ein Satz den Grund und der
R\(:uckgabewert ist 3.
Der Bericht braucht das Modul
.B morvalen-pdf
(Cairo, Pango), das erst mit dieser Option geladen wird.)",
    },
    Option{
        .Name = "--bezeichnung",
        .Wert = Wertart::Text,
        .Angabe = "TEXT",
        .Fehlt = "einen TEXT",
        .LeerErlaubt = true,
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Bezeichnung = wert;
            return std::string();
        },
        .Braucht = "--bericht",
        .Beschreibung = "eine freie Zeile für den Bericht",
        .Handbuch = R"(Eine freie Zeile f\(:ur den Bericht; nur mit
.BR \-\-bericht .
Sie wird als Text gezeigt: Steuerzeichen, Richtungszeichen und Nichtzeichen
(U+FFFE, U+FFFF, U+FDD0 bis U+FDEF und die letzten zwei jeder Ebene) werden
zu \(BqU+FFFD\(lq, nach 200
Zeichen wird sie mit \(Bq\[u2026]\(lq abgeschnitten.)",
    },
    Berichtsfeldoption<Berichtsfeld::Probe>("--probe", "für den Bericht: die Probe",
        R"(Die beschrifteten Felder des Berichts, jedes f\(:ur sich und nur mit
.BR \-\-bericht ,
auch als
.BR \-\-probe= \fITEXT\fR:
die Probe, der Auftrag, der Kunde, wer gepr\(:uft hat, wer freigibt, das
Pr\(:ufger\(:at mit seiner letzten Kalibrierung und der Tag der Pr\(:ufung.
Pr\(:ufer und Freigabe stehen \(:uber den Unterschriftslinien am Ende des
Berichts, die \(:ubrigen im Kopf.
Jedes wird gezeigt wie
.BR \-\-bezeichnung .)"),
    Berichtsfeldoption<Berichtsfeld::Auftrag>("--auftrag", "für den Bericht: der Auftrag"),
    Berichtsfeldoption<Berichtsfeld::Kunde>("--kunde", "für den Bericht: der Kunde"),
    Berichtsfeldoption<Berichtsfeld::Pruefer>("--pruefer",
        "für den Bericht: wer geprüft hat (unter der Unterschrift)"),
    Berichtsfeldoption<Berichtsfeld::Freigabe>("--freigabe",
        "für den Bericht: wer freigibt (unter der Unterschrift)"),
    Berichtsfeldoption<Berichtsfeld::Geraet>("--geraet",
        "für den Bericht: das Prüfgerät und seine letzte\nKalibrierung"),
    Berichtsfeldoption<Berichtsfeld::Pruefdatum>("--pruefdatum",
        "für den Bericht: der Tag der Prüfung"),
    Option{
        // An empty one is refused by its rule, not as missing.
        .Name = "--dezimal",
        .Wert = Wertart::Zeichen,
        .Angabe = "ZEICHEN",
        .Fehlt = "ein ZEICHEN",
        .LeerErlaubt = true,
        .Setze = [](Befehl& befehl, std::string_view wert) {
            befehl.Dezimal = GenauEinDezimalzeichen(wert);
            return befehl.Dezimal ? std::string() : Dezimalmeldung(wert);
        },
        .Beschreibung = "Dezimalzeichen (sonst aus LC_ALL, LC_NUMERIC, LANG)",
        .Handbuch = R"(Das Dezimalzeichen f\(:ur Messwerte und Ausgabe, genau ein Zeichen, keine
Ziffer, kein Vorzeichen, kein Leerzeichen und kein E.
Ohne diese Option gilt das Dezimalzeichen der Locale (siehe
.BR UMGEBUNG ).)",
    },
    Option{
        .Name = "--hilfe",
        .Zweitname = "--help",
        .Beschreibung = "diese Hilfe",
        .Handbuch = "Zeigt eine kurze Hilfe.",
    },
    Option{
        .Name = "--version",
        .Beschreibung = "die Version",
        .Handbuch = "Zeigt die Version.",
    },
};

// The usage lines, one per form: "{--x}" is the option with its Angabe,
// "{--x:}" the option alone; "\n" breaks a line, which goes on indented.
inline constexpr std::array<std::string_view, 9> Aufrufzeilen{
    "[{--dezimal}] [{--herkunft}] TABELLE EIN AUS WERT...",
    "[{--dezimal}] [{--herkunft}] {--alle} TABELLE EIN WERT...",
    "[{--dezimal}] {--csv}",
    "[{--dezimal}] {--tabelle}",
    "[{--dezimal}] [{--csv:}] {--grenzen} TABELLE SKALA UNTEN OBEN\nSKALA [WERT...]",
    "[{--dezimal}] [{--alle}] TABELLE EIN [AUS] {--datei}\n{--spalte} [{--trenner}]",
    "[{--dezimal}] {--grenzen} TABELLE SKALA GRENZEN SKALA\n"
    "[{--unsicherheit}] [WERT... | {--datei} {--spalte}\n[{--teil}] [{--trenner}]]",
    "[{--dezimal}] [{--herkunft}] {--kurve} TABELLE EIN AUS\n[WERT...]",
    "{--hilfe} | {--version}",
};
// The options of every form but two, after the usage lines.
inline constexpr std::string_view Aufrufzusatz =
    "Außer bei {--tabelle:} und {--kurve:} auch: [{--json}] [{--bericht} [{--bezeichnung}]\n"
    "[{--probe}] [{--auftrag}] [{--kunde}] [{--pruefer}] [{--freigabe}]\n"
    "[{--geraet}] [{--pruefdatum}]]";
// clang-format on

// The option `argument` names; for --dezimal=ZEICHEN the part before "=",
// which only an option with a value takes. Nothing for an unknown option.
const Option* SucheOption(std::string_view argument);

// The option's place in the table; Optionen.size() for none.
constexpr std::size_t IndexVon(std::string_view name)
{
    std::size_t i = 0;
    while (i < Optionen.size() && Optionen[i].Name != name)
        ++i;
    return i;
}

// The usage lines, "Aufruf: morvalen-umwerten ..." to the last, each ended
// by "\n".
std::string Aufruf();

// The options for --hilfe: "  --csv [DATEI]      Zeilen ...", the
// description's further lines under its first.
std::string Optionshilfe();

// The manual's OPTIONEN section after its introduction, groff.
std::string Handbuchoptionen();

}  // namespace morvalen::umwerten
