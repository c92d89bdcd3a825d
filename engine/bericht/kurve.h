#pragma once
// The conversion curve of a table and a pair of scales: what a plot needs
// and the plot itself as SVG text, so that the command line, the page and
// the report draw the same picture.
//
// The points are the table rows that hold both scales. The pieces of the
// curve are the lookup's own straight lines, one for each interval between
// two input cells: BerechneKurve asks the lookup which row pair it takes
// there rather than repeating its rule, so the curve shows what Start
// computes, small jumps at the rows included (the line through an
// interval's upper row and the row after it is continued back across the
// interval, and a run's last two rows carry its end).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formate/dezimalzeichen.h"
#include "grenzen/grenzwerte.h"
#include "tabellen/berechnewert.h"
#include "umwertung/umwertung.h"

namespace morvalen {

// The result of Start, to be marked on the curve.
struct Kurvenergebnis {
    float Mittelwert = 0.0f;  // the converted mean, in the input scale
    float Wert = 0.0f;        // the result, in the output scale
    std::string WertText;     // as the result line shows it ("446", "57,3")
    bool Naeherungswert = false;
};

// A limit of a drawing, marked as a line at the value it has on each axis
// where it has one: converted from the input scale into the output scale
// (Ein and Aus), or given in one of them only.
struct Kurvengrenze {
    std::optional<float> Ein;
    std::optional<float> Aus;
    std::string Text;  // the limit as shown on its line; empty: the value's own text
    bool Naeherungswert = false;
};

enum class Kurvenachse {
    Ein,  // the horizontal axis: the input scale
    Aus,  // the vertical axis: the output scale
};

struct Kurvenanfrage {
    std::string_view Tabelle;  // "B.2"
    std::string_view Ein;      // "HRC"
    std::string_view Aus;      // "HV"
    std::optional<Kurvenergebnis> Ergebnis;
    std::optional<Kurvengrenze> Unten;
    std::optional<Kurvengrenze> Oben;
    std::vector<float> Messwerte;  // the readings of a series
    Kurvenachse MesswertAchse = Kurvenachse::Ein;
};

// A table row that holds both scales.
struct Kurvenpunkt {
    int Zeile = 0;  // counted from 1, as --tabelle and --herkunft name it
    float Ein = 0.0f;
    float Aus = 0.0f;
    bool EinAbgeleitet = false;  // the cell is derived, not printed
    bool AusAbgeleitet = false;
};

// One straight line of the lookup: every x with Von < x <= Bis is converted
// to Linie.Wert(x), through the rows Zeilen. The first piece of a curve is
// the first input cell alone (Von == Bis). Where the lookup finds no value
// (an output cell of the pair is empty) there is no piece; where the line
// runs to 0 or below, Start gives no value either.
struct Kurvenstueck {
    float Von = 0.0f;
    float Bis = 0.0f;
    std::array<int, 2> Zeilen{};
    Gerade Linie;
};

struct Kurve {
    // Why there is no curve: an unknown table or scale, or the same scale
    // twice ("Nichts zu berechnen !"). Nothing else is filled then.
    std::string Fehlersatz;

    std::string TabellenName;
    std::string Werkstoff;  // the material as the window names it
    std::string EinheitEin;
    std::string EinheitAus;
    std::vector<Kurvenpunkt> Punkte;          // by row
    std::vector<Kurvenstueck> Stuecke;        // by x
    std::optional<Skalenbereich> BereichEin;  // the defined range of a Rockwell scale
    std::optional<Skalenbereich> BereichAus;
    std::optional<Kurvenergebnis> Ergebnis;
    std::optional<Kurvengrenze> Unten;
    std::optional<Kurvengrenze> Oben;
    std::vector<float> Messwerte;
    Kurvenachse MesswertAchse = Kurvenachse::Ein;

    bool Gueltig() const { return Fehlersatz.empty(); }
    // The lookup's value at x by the pieces; none outside them.
    std::optional<float> Wert(float x) const;
};

Kurve BerechneKurve(const Kurvenanfrage& anfrage, const Dezimalzeichen& dezimal);

// The plot as a standalone SVG document (UTF-8, ending with a line end):
// printed points filled, derived ones hollow, the approximate zones shaded
// and named, the marks, the scale names at the axes and the tick labels
// with the user's separator. Each point carries data-zeile, data-ein,
// data-aus (the cells with "." as separator) and data-abgeleitet ("", "ein",
// "aus" or "ein aus"); each piece data-von, data-bis, data-zeilen,
// data-steigung and data-achsenabschnitt (the singles, shortest texts that
// read back exactly). For a curve with a Fehlersatz: the sentence alone.
//
// Breit: 480 x 300 units, opened at 640 x 400 pixels. Schmal: for a
// phone's column, 320 units wide and meant to be shown at about that many
// pixels, every label at least 12 of them; the heading and the legend are
// broken into lines, and the drawing is as high as they need.
enum class Kurvensatz { Breit, Schmal };
std::string KurvenSvg(const Kurve& kurve, const Dezimalzeichen& dezimal,
                      Kurvensatz satz = Kurvensatz::Breit);

// What the plot shows in a few sentences, for a screen reader and the
// SVG's description; the Fehlersatz for a curve with one.
std::string Kurvenbeschreibung(const Kurve& kurve, const Dezimalzeichen& dezimal);

// The readings a curve marks for Start's answer: those whose mean it took
// (the positive ones), none when it took none.
std::vector<float> KurvenmesswerteVon(const Umwertungsergebnis& ergebnis);

// The marks of Start's result; none unless it gave a result line.
std::optional<Kurvenergebnis> KurvenergebnisVon(const Umwertungsergebnis& ergebnis);

// The request for the curve of a limit check: the drawing's scale in, the
// measured scale out, the limits that hold and the readings on the output
// axis. The views point into `pruefung`.
Kurvenanfrage KurvenanfrageVon(const Grenzpruefung& pruefung);

}  // namespace morvalen
