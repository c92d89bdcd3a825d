/*
 * Builds the conversion curve for a table and a pair of scales. BerechneKurve picks the scales,
 * keeps every row that holds both cells as a point, and for each interval between successive input
 * cells asks BerechneWert which row pair and line it uses, so the pieces reproduce the lookup
 * rather than restate it. Kurve::Wert then evaluates those pieces. The remaining functions turn a
 * conversion answer or a limit check into parts of a Kurvenanfrage, which BerechneKurve copies
 * onto the curve unchanged.
 */
#include "bericht/kurve.h"

#include <algorithm>
#include <cmath>

#include "formate/zahltext.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/tabellenspeicher.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/meldungen.h"
#include "umwertung/eingabefelder.h"

namespace morvalen {
namespace {

Kurve Fehlkurve(std::string satz)
{
    Kurve kurve;
    kurve.Fehlersatz = std::move(satz);
    return kurve;
}

// The piece of the lookup that ends at the input cell `bis`: the row pair
// the lookup chooses there is the one it chooses for every x above the
// cell before, since it compares x with the cells only.
void HaengeStueckAn(Kurve& kurve, const Arbeitstabelle& t, const Skalenwahl& wahl, float von,
                    float bis, const Dezimalzeichen& dezimal)
{
    // Asking at the interval's upper end is enough, since the chosen pair holds across the whole
    // interval; any code other than Wert leaves a gap with no piece.
    const Suchergebnis r = BerechneWert(t, wahl.SpalteEin, wahl.SpalteAus, bis, wahl.EinheitEin,
                                        wahl.EinheitAus, dezimal);
    if (r.Code != Suchcode::Wert)
        return;
    const Zeilenpaar& p = r.Paar;
    kurve.Stuecke.push_back(
        {von, bis, p.Zeile, GeradeDurch(p.Ein[0], p.Aus[0], p.Ein[1], p.Aus[1])});
}

}  // namespace

std::optional<float> Kurve::Wert(float x) const
{
    for (const Kurvenstueck& s : Stuecke) {
        // Pieces are searched in order and the first match wins; intervals are open below, so with
        // cells 20, 25 and 30 the value 25 is read from (20, 25], and the one-cell first piece
        // matches only its own x.
        if ((s.Von < x && x <= s.Bis) || (s.Von == s.Bis && x == s.Von))
            return s.Linie.Wert(x);
    }
    return std::nullopt;
}

Kurve BerechneKurve(const Kurvenanfrage& anfrage, const Dezimalzeichen& dezimal)
{
    const Wahl wahl = WaehleSkalen(anfrage.Tabelle, anfrage.Ein, anfrage.Aus);
    if (wahl.Fehler != Wahlfehler::Keiner)
        return Fehlkurve(Wahlmeldung(wahl.Fehler, anfrage.Tabelle, anfrage.Ein, anfrage.Aus));
    if (anfrage.Ein == anfrage.Aus)
        return Fehlkurve(std::string(NichtsZuBerechnen));

    const Skalenwahl& s = wahl.Skalen;
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(s.Werkstoff)];
    const Arbeitstabelle& t = GeladeneTabelle(s.Werkstoff);
    Kurve kurve;
    kurve.TabellenName = std::string(eintrag.TabellenName);
    kurve.Werkstoff = std::string(eintrag.Name);
    kurve.EinheitEin = std::string(s.EinheitEin);
    kurve.EinheitAus = std::string(s.EinheitAus);

    std::optional<float> vorige;
    // Rows are counted from 1, the numbering that Kurvenpunkt.Zeile records.
    for (int zeile = 1; zeile <= t.Zeilen; ++zeile) {
        const float ein = t.T(zeile, s.SpalteEin);
        const float aus = t.T(zeile, s.SpalteAus);
        // A row becomes a point only when both cells are nonzero; a zero output cell still lets
        // the input cell bound an interval.
        if (ein != 0.0f && aus != 0.0f)
            kurve.Punkte.push_back({zeile, ein, aus, t.IstAbgeleitet(zeile, s.SpalteEin),
                                    t.IstAbgeleitet(zeile, s.SpalteAus)});
        // With input cells 20, 25 and 30 the pieces are [20, 20], (20, 25] and (25, 30]: vorige is
        // unset at the first nonzero cell, so the first piece has Von == Bis.
        if (ein == 0.0f)
            continue;
        // The input column is one rising run: its cells in row order bound
        // the intervals in which the lookup keeps its row pair.
        HaengeStueckAn(kurve, t, s, vorige.value_or(ein), ein, dezimal);
        // vorige advances even when HaengeStueckAn added nothing, so the next piece starts at this
        // cell and the skipped interval stays a gap.
        vorige = ein;
    }

    kurve.BereichEin = Rockwellbereich(s.EinheitEin);
    kurve.BereichAus = Rockwellbereich(s.EinheitAus);
    kurve.Ergebnis = anfrage.Ergebnis;
    kurve.Unten = anfrage.Unten;
    kurve.Oben = anfrage.Oben;
    kurve.Messwerte = anfrage.Messwerte;
    kurve.MesswertAchse = anfrage.MesswertAchse;
    return kurve;
}

std::optional<Kurvenergebnis> KurvenergebnisVon(const Umwertungsergebnis& ergebnis)
{
    // Only a result line carries a mean and a value to mark; every other kind of answer gives no
    // mark.
    if (ergebnis.Art != Umwertungsart::Ergebniszeile)
        return std::nullopt;
    return Kurvenergebnis{ergebnis.Mittelwert, ergebnis.Wert, ergebnis.WertText,
                          ergebnis.Naeherungswert};
}

std::vector<float> KurvenmesswerteVon(const Umwertungsergebnis& ergebnis)
{
    // Only the first AnzahlGezaehlt entries of Gezaehlt are the readings that were counted.
    const auto anfang = ergebnis.Gezaehlt.begin();
    return {anfang, anfang + ergebnis.AnzahlGezaehlt};
}

Kurvenanfrage KurvenanfrageVon(const Grenzpruefung& pruefung)
{
    Kurvenanfrage anfrage;
    anfrage.Tabelle = pruefung.TabellenName;
    // The limits are given in the drawing's scale, which becomes the input axis; the readings are
    // in the measured scale, hence MesswertAchse Aus below.
    anfrage.Ein = pruefung.SkalaGrenzen;
    anfrage.Aus = pruefung.SkalaMessung;
    auto grenze = [](const Grenze& g) -> std::optional<Kurvengrenze> {
        // A converted limit is marked on both axes, one taken over unconverted only on the output
        // axis and never as an approximation; any other kind gives no mark.
        if (g.Art == Grenzart::Umgewertet)
            return Kurvengrenze{g.Eingabe, g.Wert, g.WertText, g.Naeherungswert};
        if (g.Art == Grenzart::Uebernommen)
            return Kurvengrenze{std::nullopt, g.Wert, g.WertText, false};
        return std::nullopt;
    };
    anfrage.Unten = grenze(pruefung.Unten);
    anfrage.Oben = grenze(pruefung.Oben);
    for (const Messurteil& m : pruefung.Messungen)
        anfrage.Messwerte.push_back(m.Wert);
    anfrage.MesswertAchse = Kurvenachse::Aus;
    return anfrage;
}

}  // namespace morvalen
