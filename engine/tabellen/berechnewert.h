#pragma once
// The lookup: one value of the input column converted into the output column
// of the working table by the straight line through a pair of rows.

#include <array>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "tabellen/tabelle.h"

namespace morvalen {

// The negative results of the lookup; each comes with its German sentence.
enum class Suchcode {
    Wert = 0,            // converted (the value may still be 0 or less)
    UnterGrenze = -10,   // x below the input column's first value
    UeberGrenze = -20,   // x above the input column's last value
    KeinErgebnis = -30,  // an output cell of the chosen row pair is empty
};

// Where the value lies against the two rows its straight line runs through.
enum class Geradenlage {
    Zwischen,  // at or between the rows' input cells
    Davor,     // before the first: the line is extended back beyond it
    Laufende,  // between them, taken one row back: a column's run ends at the second
};

// The straight line through two rows as the lookup keeps it: slope and
// intercept stored as singles, the value between them computed in double.
struct Gerade {
    float Steigung = 0.0f;
    float Achsenabschnitt = 0.0f;
    float Wert(float x) const
    {
        return static_cast<float>(static_cast<double>(Steigung) * static_cast<double>(x) +
                                  static_cast<double>(Achsenabschnitt));
    }
};

// The line through (x0, y0) and (x1, y1); x0 and x1 differ.
Gerade GeradeDurch(float x0, float y0, float x1, float y1);

// The two rows the straight line ran through and their four cells, so that
// a result can be traced to the table.
struct Zeilenpaar {
    std::array<int, 2> Zeile{};           // rows k and k + 1, counted from 1; 0: no line
    std::array<float, 2> Ein{};           // their cells in the input column
    std::array<float, 2> Aus{};           // ... and in the output column
    std::array<bool, 2> EinAbgeleitet{};  // which of them are derived, not printed
    std::array<bool, 2> AusAbgeleitet{};
    std::array<Ableitungsregel, 2> EinRegel{};  // ... and by which rule
    std::array<Ableitungsregel, 2> AusRegel{};
    float X = 0.0f;  // the value read off the line
    Geradenlage Lage = Geradenlage::Zwischen;
    bool EingabeEndet = false;  // for Laufende: the input column's run ends, else the output's
    bool Abgeleitet() const
    {
        return EinAbgeleitet[0] || EinAbgeleitet[1] || AusAbgeleitet[0] || AusAbgeleitet[1];
    }
};

struct Suchergebnis {
    float Wert = 0.0f;  // the converted value, or -10, -20, -30
    Suchcode Code = Suchcode::Wert;
    std::string Meldung;  // the sentence for the result field; empty for Wert
    Zeilenpaar Paar;      // set for Wert only
};

// x: the value to convert (the mean of the readings, greater than 0).
// a, b: input and output column (the selected combo box items).
// einheitEin, einheitAus: the scale names, used in the sentences only.
// Columns outside the loaded table's are answered with KeinErgebnis.
// "Kein Ergebnis für <einheitAus> gefunden !"
std::string KeinErgebnisMeldung(std::string_view einheitAus);

// mitMeldung false leaves Meldung empty, for callers that need the code
// alone (a long series converted into numbers).
Suchergebnis BerechneWert(const Arbeitstabelle& tabelle, int a, int b, float x,
                          std::string_view einheitEin, std::string_view einheitAus,
                          const Dezimalzeichen& dezimal, bool mitMeldung = true);

}  // namespace morvalen
