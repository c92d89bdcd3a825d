#include "tabellen/berechnewert.h"

#include "formate/zahltext.h"

#include <algorithm>

namespace morvalen {
namespace {

std::string MeldungUnten(float grenze, std::string_view einheit, const Dezimalzeichen& d)
{
    return "Eingabe muss mindestens " + FormatiereFest(grenze, 1, d) + " " + std::string(einheit) +
           " betragen !";
}

std::string MeldungOben(float grenze, std::string_view einheit, const Dezimalzeichen& d)
{
    return "Eingabe darf maximal " + FormatiereFest(grenze, 1, d) + " " + std::string(einheit) +
           " betragen !";
}

}  // namespace

std::string KeinErgebnisMeldung(std::string_view einheitAus)
{
    return "Kein Ergebnis für " + std::string(einheitAus) + " gefunden !";
}

Gerade GeradeDurch(float x0, float y0, float x1, float y1)
{
    // Slope and intercept are stored as singles, everything between them is
    // computed in double: the table's rounding points depend on exactly this.
    const auto d = static_cast<float>((static_cast<double>(y1) - static_cast<double>(y0)) /
                                      (static_cast<double>(x1) - static_cast<double>(x0)));
    const auto e = static_cast<float>(static_cast<double>(y0) -
                                      static_cast<double>(d) * static_cast<double>(x0));
    return {d, e};
}

Suchergebnis BerechneWert(const Arbeitstabelle& tabelle, int a, int b, float x,
                          std::string_view einheitEin, std::string_view einheitAus,
                          const Dezimalzeichen& dezimal, bool mitMeldung)
{
    const auto meldung = [mitMeldung](auto&& satz) { return mitMeldung ? satz() : std::string(); };
    // Beyond the loaded columns lie cells of an earlier, wider table.
    const int spalten = std::clamp(tabelle.Spalten, 0, MaxSpalten);
    if (a < 0 || a >= spalten || b < 0 || b >= spalten)
        return {-30.0f,
                Suchcode::KeinErgebnis,
                meldung([&] { return KeinErgebnisMeldung(einheitAus); }),
                {}};
    // Rows 0 to 2 always exist (row 0 stays 0), so even an empty working
    // table is read inside its bounds.
    const int zeilen = std::clamp(tabelle.Zeilen, 0, MaxZeilen);
    auto T = [&](int r, int c) { return tabelle.T(r, c); };

    int i = 1;
    while (T(i, a) == 0.0f && i < zeilen)
        ++i;
    if (T(i, a) > x)
        return {-10.0f,
                Suchcode::UnterGrenze,
                meldung([&] { return MeldungUnten(T(i, a), einheitEin, dezimal); }),
                {}};

    int j = zeilen;
    while (T(j, a) == 0.0f && j > 1)
        --j;
    if (T(j, a) < x)
        return {-20.0f,
                Suchcode::UeberGrenze,
                meldung([&] { return MeldungOben(T(j, a), einheitEin, dezimal); }),
                {}};

    // The first row at or above x, but never the last: the pair is k, k + 1.
    int k = 1;
    while (k < zeilen - 1 && T(k, a) < x)
        ++k;
    // Where the input or the output run ends at row k, row k + 1 holds no
    // value there, and 0 marks an empty cell, not a reading of 0: the line
    // then runs through the last two rows of the run instead.
    const bool laufende = k > 1 && (T(k + 1, a) == 0.0f || T(k + 1, b) == 0.0f);
    const bool eingabeEndet = laufende && T(k + 1, a) == 0.0f;
    if (laufende)
        --k;

    const float x0 = T(k, a);
    const float x1 = T(k + 1, a);
    const float y0 = T(k, b);
    const float y1 = T(k + 1, b);
    if (x0 == 0.0f || x1 == 0.0f || y0 == 0.0f || y1 == 0.0f)
        return {-30.0f,
                Suchcode::KeinErgebnis,
                meldung([&] { return KeinErgebnisMeldung(einheitAus); }),
                {}};

    const float r = GeradeDurch(x0, y0, x1, y1).Wert(x);
    Suchergebnis ergebnis{r, Suchcode::Wert, {}, {}};
    ergebnis.Paar.Zeile = {k, k + 1};
    ergebnis.Paar.Ein = {x0, x1};
    ergebnis.Paar.Aus = {y0, y1};
    ergebnis.Paar.EinAbgeleitet = {tabelle.IstAbgeleitet(k, a), tabelle.IstAbgeleitet(k + 1, a)};
    ergebnis.Paar.AusAbgeleitet = {tabelle.IstAbgeleitet(k, b), tabelle.IstAbgeleitet(k + 1, b)};
    ergebnis.Paar.EinRegel = {tabelle.Regel(k, a), tabelle.Regel(k + 1, a)};
    ergebnis.Paar.AusRegel = {tabelle.Regel(k, b), tabelle.Regel(k + 1, b)};
    ergebnis.Paar.X = x;
    ergebnis.Paar.Lage = laufende ? Geradenlage::Laufende
                         : x < x0 ? Geradenlage::Davor
                                  : Geradenlage::Zwischen;
    ergebnis.Paar.EingabeEndet = eingabeEndet;
    return ergebnis;
}

}  // namespace morvalen
