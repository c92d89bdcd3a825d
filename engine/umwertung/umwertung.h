#pragma once
// The conversion request behind Start: normalise the three fields, average
// the positive readings, look the mean up, mark approximate Rockwell values
// and compose the result line.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "tabellen/berechnewert.h"
#include "tabellen/tabelle.h"
#include "umwertung/eingabefelder.h"

namespace morvalen {

// The sentence when input and output scale are the same or no reading counts.
inline constexpr std::string_view NichtsZuBerechnen = "Nichts zu berechnen !";

struct Umwertungsanfrage {
    const Arbeitstabelle& Tabelle;
    int SpalteEin = 0;  // selected item of the input combo box
    int SpalteAus = 0;  // selected item of the output combo box
    std::string_view EinheitEin;
    std::string_view EinheitAus;
    Dezimalzeichen Dezimal;
};

enum class Umwertungsart {
    Ergebniszeile,  // Text is the result line
    Meldung,        // Text is a sentence why no value can be given
    Fehler,         // see Umwertungsfehler; nothing more goes into the result field
};

enum class Umwertungsfehler {
    Keiner,
    FeldtextKeineZahl,  // a field text no longer converts (separator changed)
    FeldtextUeberlauf,  // a field text beyond the single range
    SummeUeberlauf,     // the sum of the readings exceeds the single range
};

struct Umwertungsergebnis {
    Umwertungsart Art = Umwertungsart::Meldung;
    std::string Text;  // what goes into the result field, if anything
    Umwertungsfehler Fehler = Umwertungsfehler::Keiner;
    int Feld = -1;         // the field of a FeldtextKeineZahl/FeldtextUeberlauf
    std::string Feldtext;  // and its text
    float Mittelwert = 0.0f;
    float Wert = 0.0f;     // the lookup's result
    std::string WertText;  // Wert as shown in the result line
    bool Naeherungswert = false;
    Zeilenpaar Paar;                 // the rows behind a result line; Zeile 0 otherwise
    Suchcode Code = Suchcode::Wert;  // the lookup's code behind its sentence
    // The readings the mean was taken of, in field order: the positive
    // ones. None when Start took no mean (a Fehler, the same scale twice).
    std::array<float, AnzahlFelder> Gezaehlt{};
    int AnzahlGezaehlt = 0;
};

// What Start writes into the result field: the result line or the sentence;
// nothing after a Fehler, which leaves the field as it was.
std::optional<std::string_view> Ergebnisfeldtext(const Umwertungsergebnis& ergebnis);

// The German text of a Fehler, for the window's error report.
std::string Fehlertext(const Umwertungsergebnis& ergebnis);

// Where a Rockwell scale is defined, both ends included; outside, a value
// is only approximate.
struct Skalenbereich {
    float Unten = 0.0f;
    float Oben = 0.0f;
};

// The range of the Rockwell scale `skala`; none for HV, HB, HRD, HV50, MPa.
std::optional<Skalenbereich> Rockwellbereich(std::string_view skala);

// Is v outside the validity range of the Rockwell scale `skala`? Scales
// without a range (HV, HB, HRD, HV50, MPa) never are.
bool AusserhalbBereich(std::string_view skala, float v);

// A result is approximate when the mean of the readings or the converted
// value lies outside the range of its Rockwell scale.
Umwertungsergebnis Umwertung(const Umwertungsanfrage& anfrage, Feldzugriff& felder);

// The same from the values the fields' texts were read as, for callers
// that hold the readings as numbers (the batch form): a value not above 0
// is no reading. Umwertung ends in this once it has read the fields.
// mitTexten false composes neither the result line nor a sentence (Text
// stays empty; WertText is set), for a long series converted into numbers.
Umwertungsergebnis UmwertungDerWerte(const Umwertungsanfrage& anfrage,
                                     std::array<float, AnzahlFelder> werte, bool mitTexten = true);

}  // namespace morvalen
