/*
 * Carries out Start's conversion: Umwertung reads the three fields, sets empty or non-positive
 * ones to "0" and passes the numbers to UmwertungDerWerte. That function averages the positive
 * readings, looks the mean up with BerechneWert and builds the result line, marking it as an
 * approximation when a Rockwell value lies outside its scale's bounds.
 */
#include "umwertung/umwertung.h"

#include <array>
#include <cmath>

#include "formate/zahltext.h"
#include "texte/meldungen.h"

namespace morvalen {
namespace {

struct Bereich {
    std::string_view Skala;
    Skalenbereich Grenzen;
};

// Each scale's lowest and highest value; other scales have no bounds and are never out of range.
constexpr std::array<Bereich, 10> Rockwellbereiche{{
    {"HRA", {60, 88}},
    {"HRB", {35, 100}},
    {"HRC", {20, 70}},
    {"HRF", {60, 115}},
    {"HR15N", {66, 92}},
    {"HR30N", {39, 84}},
    {"HR45N", {17, 75}},
    {"HR15T", {50, 94}},
    {"HR30T", {10, 84}},
    {"HR45T", {0, 75}},
}};

Umwertungsergebnis AlsMeldung(std::string text)
{
    Umwertungsergebnis e;
    e.Art = Umwertungsart::Meldung;
    e.Text = std::move(text);
    return e;
}

}  // namespace

std::optional<Skalenbereich> Rockwellbereich(std::string_view skala)
{
    for (const Bereich& b : Rockwellbereiche) {
        if (b.Skala == skala)
            return b.Grenzen;
    }
    return std::nullopt;
}

bool AusserhalbBereich(std::string_view skala, float v)
{
    const std::optional<Skalenbereich> bereich = Rockwellbereich(skala);
    // Both bounds are inclusive: for HRC, 20 and 70 are inside, 19.9 is outside.
    return bereich && (v < bereich->Unten || v > bereich->Oben);
}

std::optional<std::string_view> Ergebnisfeldtext(const Umwertungsergebnis& ergebnis)
{
    // Only a Fehler leaves the result field alone; a Meldung or a result line shows its text.
    if (ergebnis.Art == Umwertungsart::Fehler)
        return std::nullopt;
    return ergebnis.Text;
}

std::string Fehlertext(const Umwertungsergebnis& ergebnis)
{
    switch (ergebnis.Fehler) {
    case Umwertungsfehler::FeldtextKeineZahl:
        return KeinGleitkommawertSatz(ergebnis.Feldtext);
    case Umwertungsfehler::FeldtextUeberlauf:
        return GleitkommabereichSatz(ergebnis.Feldtext);
    case Umwertungsfehler::SummeUeberlauf:
        return std::string(SummenueberlaufSatz());
    case Umwertungsfehler::Keiner:
        break;
    }
    return {};
}

Umwertungsergebnis Umwertung(const Umwertungsanfrage& anfrage, Feldzugriff& felder)
{
    // Checked before any field is touched, so equal units leave the fields as typed.
    if (anfrage.EinheitEin == anfrage.EinheitAus)
        return AlsMeldung(std::string(NichtsZuBerechnen));

    for (int f = 0; f < AnzahlFelder; ++f) {
        // Each SetzeText runs that field's change handling at once, before the next field is read.
        if (felder.Text(f).empty())
            felder.SetzeText(f, "0");
    }

    std::array<float, AnzahlFelder> e{};
    for (int f = 0; f < AnzahlFelder; ++f) {
        const std::string text = felder.Text(f);
        const Zahl zahl = LiesZahl(text, anfrage.Dezimal);
        if (!zahl) {
            Umwertungsergebnis fehler;
            fehler.Art = Umwertungsart::Fehler;
            // Overflow is told apart from other unreadable texts; the field's index and text go
            // along for the message.
            fehler.Fehler = zahl.Fehler == Zahlfehler::Ueberlauf
                                ? Umwertungsfehler::FeldtextUeberlauf
                                : Umwertungsfehler::FeldtextKeineZahl;
            fehler.Feld = f;
            fehler.Feldtext = text;
            return fehler;
        }
        e[static_cast<std::size_t>(f)] = zahl.Wert;
    }

    // A field that holds no positive reading shows "0" from now on.
    for (int f = 0; f < AnzahlFelder; ++f) {
        // NaN fails the test too, so it is reset like zero and negatives.
        if (!(e[static_cast<std::size_t>(f)] > 0.0f))
            felder.SetzeText(f, "0");
    }
    return UmwertungDerWerte(anfrage, e);
}

Umwertungsergebnis UmwertungDerWerte(const Umwertungsanfrage& anfrage,
                                     std::array<float, AnzahlFelder> e, bool mitTexten)
{
    // Without texts, a nothing-to-convert result is a Meldung with an empty Text.
    const auto nichts = [mitTexten] {
        return AlsMeldung(mitTexten ? std::string(NichtsZuBerechnen) : std::string());
    };
    if (anfrage.EinheitEin == anfrage.EinheitAus)
        return nichts();

    int n = AnzahlFelder;
    for (float& wert : e) {
        // Zero, negative and NaN readings become 0 and drop out of the count n; readings 40, 0 and
        // 50 leave n at 2.
        if (!(wert > 0.0f)) {
            wert = 0.0f;
            --n;
        }
    }

    // Added in double and stored as a single: a sum beyond the single range
    // is an error, not infinity.
    const double summe =
        static_cast<double>(e[0]) + static_cast<double>(e[1]) + static_cast<double>(e[2]);
    const auto s = static_cast<float>(summe);
    if (std::isinf(s)) {
        Umwertungsergebnis fehler;
        fehler.Art = Umwertungsart::Fehler;
        fehler.Fehler = Umwertungsfehler::SummeUeberlauf;
        return fehler;
    }
    // No positive reading leaves the sum at 0, so an n of 0 is never divided by.
    if (!(s > 0.0f))
        return nichts();

    Umwertungsergebnis ergebnis;
    // Readings 40, 0 and 50 sum to 90 and give a mean of 45.
    ergebnis.Mittelwert = static_cast<float>(static_cast<double>(s) / n);
    for (const float wert : e) {
        if (wert > 0.0f)
            ergebnis.Gezaehlt[static_cast<std::size_t>(ergebnis.AnzahlGezaehlt++)] = wert;
    }

    const Suchergebnis r =
        BerechneWert(anfrage.Tabelle, anfrage.SpalteEin, anfrage.SpalteAus, ergebnis.Mittelwert,
                     anfrage.EinheitEin, anfrage.EinheitAus, anfrage.Dezimal, mitTexten);
    ergebnis.Wert = r.Wert;
    ergebnis.Code = r.Code;
    if (!(r.Wert > 0.0f)) {
        // A line that runs below zero has found no value either; left
        // without a sentence, the field would go on asking for Start.
        ergebnis.Art = Umwertungsart::Meldung;
        if (mitTexten)
            ergebnis.Text =
                r.Code != Suchcode::Wert ? r.Meldung : KeinErgebnisMeldung(anfrage.EinheitAus);
        return ergebnis;
    }

    // The input side is judged by the value that was converted, the mean.
    ergebnis.Naeherungswert = AusserhalbBereich(anfrage.EinheitEin, ergebnis.Mittelwert) ||
                              AusserhalbBereich(anfrage.EinheitAus, r.Wert);
    // One decimal below 100, none from 100 upward.
    HaengeFestAn(ergebnis.WertText, r.Wert, r.Wert < 100.0f ? 1 : 0, anfrage.Dezimal);
    ergebnis.Art = Umwertungsart::Ergebniszeile;
    ergebnis.Paar = r.Paar;
    if (!mitTexten)
        return ergebnis;
    std::string& text = ergebnis.Text;
    text.reserve(64);
    HaengeErgebniszeileAn(text, ergebnis.Naeherungswert, ergebnis.WertText, anfrage.EinheitAus,
                          anfrage.Tabelle.TabellenName, anfrage.EinheitEin);
    return ergebnis;
}

}  // namespace morvalen
