/*
 * Checks a series of hardness readings against two limits. PruefeGrenzen works on a copy of the
 * request: it maps scale spellings and a drawing's notation to the table's terms, then checks the
 * uncertainty, the scales, the limits and the readings in a fixed order, and the first failure
 * returns a Grenzpruefung with only Fehler, Fehlersatz and Position set. Otherwise each given
 * limit is taken over or converted into the measurement scale through Umwerter, and each reading
 * is judged against the limits as shown. The resulting Grenzpruefung is only read by the text
 * functions, by Antwortzeilen and by Grenztabelle, which writes the CSV rows.
 */
#include "grenzen/grenzwerte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "formate/csvfeld.h"
#include "formate/zahltext.h"
#include "grenzen/grenzangaben.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/grenztexte.h"
#include "texte/herkunft.h"
#include "texte/meldungen.h"
#include "umwertung/umwerter.h"

namespace morvalen {
namespace {

// "-" in a limit field marks an open side, the same as an empty field.
constexpr std::string_view Offen = "-";

// Position stays 0 except for a refused reading, which is counted from 1.
Grenzpruefung Abgelehnt(Grenzfehler fehler, std::string satz, std::size_t position = 0)
{
    Grenzpruefung p;
    p.Fehler = fehler;
    p.Fehlersatz = std::move(satz);
    p.Position = position;
    return p;
}

// Only Text is set by the brace initialisation; Gegeben and Wert are set once the text has read as
// a number.
struct Grenztext {
    std::string_view Text;
    bool Gegeben = false;
    float Wert = 0.0f;
};

// Four outcomes: the default Grenze for a side not given; Meldung for a value of 0 or below in the
// same scale, or for a refused or failed conversion; Uebernommen when both scales are the same;
// otherwise Umgewertet with the shown text, its values, the table pair and the Herkunft line.
Grenze Umwerte(const Grenztext& gegeben, const Skalenwahl& wahl, bool gleicheSkala,
               std::string_view tabellenName, const Dezimalzeichen& dezimal)
{
    Grenze grenze;
    if (!gegeben.Gegeben)
        return grenze;
    grenze.Eingabe = gegeben.Wert;
    grenze.EingabeText = FormatiereKurz(gegeben.Wert, dezimal);
    if (gleicheSkala) {
        // As Start answers a value of 0 or below in any other scale.
        if (!(gegeben.Wert > 0.0f)) {
            grenze.Art = Grenzart::Meldung;
            grenze.Ergebnis = NichtsZuBerechnen;
            return grenze;
        }
        grenze.Art = Grenzart::Uebernommen;
        grenze.Wert = gegeben.Wert;
        grenze.WertText = grenze.EingabeText;
        // WertGenau is read back from the short text, so the exact comparison uses the limit as
        // shown. An unreadable text falls back to a default Dezimalwert.
        grenze.WertGenau = LiesDezimalwert(grenze.WertText, dezimal).value_or(Dezimalwert{});
        return grenze;
    }
    // The Start request for this one value, typed as the user wrote it.
    Umwerter umwerter(dezimal);
    // A single-field request carrying the limit's text, not its parsed single, so the conversion
    // sees what the user wrote.
    const std::array<std::string_view, 1> werte{gegeben.Text};
    const Einzelergebnis& einzel = umwerter.Umwerte(wahl, werte);
    const Umwertungsergebnis& e = einzel.Ergebnis;
    grenze.Umwertung = e;
    // AbgelehntesFeld of 0 or more means the field itself was refused. That gets the reading
    // sentence, and a failed conversion gets Fehlertext.
    if (einzel.AbgelehntesFeld >= 0 || e.Art == Umwertungsart::Fehler) {
        grenze.Art = Grenzart::Meldung;
        grenze.Ergebnis =
            einzel.AbgelehntesFeld >= 0 ? Wertmeldung(gegeben.Text, dezimal) : Fehlertext(e);
        return grenze;
    }
    if (e.Art == Umwertungsart::Meldung) {
        grenze.Art = Grenzart::Meldung;
        grenze.Ergebnis = e.Text;
        return grenze;
    }
    grenze.Art = Grenzart::Umgewertet;
    grenze.WertText = e.WertText;
    // Judged by what is shown: the text read back gives the same single for
    // the same text, so a reading typed as the shown limit lies on it.
    grenze.Wert = LiesZahl(e.WertText, dezimal).Wert;
    grenze.WertGenau = LiesDezimalwert(e.WertText, dezimal).value_or(Dezimalwert{});
    grenze.Naeherungswert = e.Naeherungswert;
    grenze.Ergebnis = e.Text;
    grenze.Paar = e.Paar;
    grenze.Herkunft =
        Herkunftszeile(e.Paar, tabellenName, wahl.EinheitEin, wahl.EinheitAus, dezimal);
    return grenze;
}

Dezimalwert Plus(const Dezimalwert& a, Dezimalwert b)
{
    b.Negativ = !b.Negativ && !b.Null();
    return DezimalDifferenz(a, b);
}

// The reading as typed against the limits as shown, both exact, by the
// rule of ISO 14253-1: out beyond a limit by more than U, in order inside
// it by U or more, undecided in between (U = 0: simple acceptance).
Messurteil Beurteile(float wert, Dezimalwert genau, const Grenze& unten, const Grenze& oben,
                     const Dezimalwert& u, const Dezimalzeichen& dezimal)
{
    // Example with limits 58 and 62 and U 0,5: 57,4 is out below, because it is under 57,5; from
    // 57,5 up to but not including 58,5 the reading is undecidable; from 58,5 to 61,5 it is in
    // order; above 61,5 up to 62,5 it is undecidable; above 62,5 it is out. With U 0 the
    // undecidable bands are empty.
    Messurteil urteil;
    urteil.Wert = wert;
    urteil.WertText = FormatiereDezimal(genau, 0, dezimal);
    urteil.Genau = std::move(genau);
    if (unten.Gilt() && VergleicheDezimal(urteil.Genau, DezimalDifferenz(unten.WertGenau, u)) < 0) {
        urteil.Ergebnis = Urteil::NichtInOrdnung;
        urteil.Verletzt = Grenzseite::Unten;
        urteil.Naeherungswert = unten.Naeherungswert;
    } else if (oben.Gilt() && VergleicheDezimal(urteil.Genau, Plus(oben.WertGenau, u)) > 0) {
        urteil.Ergebnis = Urteil::NichtInOrdnung;
        urteil.Verletzt = Grenzseite::Oben;
        urteil.Naeherungswert = oben.Naeherungswert;
    } else {
        // A limit that could not be converted still lets the other limit put a reading out, but a
        // reading that is not out becomes NichtBeurteilbar. The near-limit side and the
        // approximation flag are then left out.
        const bool fehlt = unten.Art == Grenzart::Meldung || oben.Art == Grenzart::Meldung;
        const bool nahUnten =
            unten.Gilt() && VergleicheDezimal(urteil.Genau, Plus(unten.WertGenau, u)) < 0;
        const bool nahOben =
            oben.Gilt() && VergleicheDezimal(urteil.Genau, DezimalDifferenz(oben.WertGenau, u)) > 0;
        urteil.Ergebnis = fehlt                 ? Urteil::NichtBeurteilbar
                          : nahUnten || nahOben ? Urteil::NichtEntscheidbar
                                                : Urteil::InOrdnung;
        if (!fehlt && (nahUnten || nahOben))
            urteil.Verletzt = nahUnten ? Grenzseite::Unten : Grenzseite::Oben;
        urteil.Naeherungswert = !fehlt && (unten.Naeherungswert || oben.Naeherungswert);
    }
    return urteil;
}

}  // namespace

// Splits on space, tab, CR, LF and ";". A run of separators yields no empty field, and a comma is
// no separator, so "58,5; 60\n61" gives "58,5", "60" and "61". The views point into text, which
// must outlive them.
std::vector<std::string_view> TeileMesswerte(std::string_view text)
{
    std::vector<std::string_view> werte;
    constexpr std::string_view Trenner = " \t\r\n;";
    std::size_t i = 0;
    while (i < text.size()) {
        i = text.find_first_not_of(Trenner, i);
        if (i == std::string_view::npos)
            break;
        std::size_t ende = text.find_first_of(Trenner, i);
        if (ende == std::string_view::npos)
            ende = text.size();
        werte.push_back(text.substr(i, ende - i));
        i = ende;
    }
    return werte;
}

std::optional<Reihenstatistik> BerechneReihenstatistik(std::span<const Dezimalwert> werte,
                                                       const Dezimalzeichen& dezimal)
{
    if (werte.empty())
        return std::nullopt;
    Reihenstatistik s;
    s.Anzahl = werte.size();
    // The strict comparisons keep the first of equal readings as the smallest or largest.
    const Dezimalwert* kleinster = &werte.front();
    const Dezimalwert* groesster = &werte.front();
    for (const Dezimalwert& w : werte) {
        if (VergleicheDezimal(w, *kleinster) < 0)
            kleinster = &w;
        if (VergleicheDezimal(w, *groesster) > 0)
            groesster = &w;
    }
    s.Mittelwert = MittelwertAlsDoppelt(werte);
    s.Kleinster = static_cast<float>(DezimalAlsDoppelt(*kleinster));
    s.Groesster = static_cast<float>(DezimalAlsDoppelt(*groesster));
    const Dezimalwert spannweite = DezimalDifferenz(*groesster, *kleinster);
    s.Spannweite = DezimalAlsDoppelt(spannweite);
    const auto n = static_cast<double>(s.Anzahl);
    // Two passes: the squares of the deviations, not of the readings, so
    // that readings near 700 HV do not lose their spread to cancellation.
    if (s.Anzahl > 1) {
        double quadrate = 0.0;
        for (const Dezimalwert& w : werte) {
            const double abweichung = DezimalAlsDoppelt(w) - s.Mittelwert;
            quadrate += abweichung * abweichung;
        }
        s.Standardabweichung = std::sqrt(quadrate / (n - 1.0));
    }
    // Shown through single-precision texts: beyond the single range no text
    // would be a number.
    const auto grenze = static_cast<double>(std::numeric_limits<float>::max());
    // Written as !(x <= grenze), so a non-finite value is rejected as well as a too-large one.
    if (!(s.Spannweite <= grenze) || (s.Standardabweichung && !(*s.Standardabweichung <= grenze)))
        return std::nullopt;
    s.MittelwertText = FormatiereMittelwert(werte, dezimal);
    if (s.Standardabweichung)
        s.StandardabweichungText = FormatiereFestDoppelt(*s.Standardabweichung, 1, dezimal);
    s.KleinsterText = FormatiereDezimal(*kleinster, 0, dezimal);
    s.GroessterText = FormatiereDezimal(*groesster, 0, dezimal);
    // The range has as many decimals as the finer of the two readings.
    s.SpannweiteText = FormatiereDezimal(
        spannweite, std::max(DezimalStellen(*kleinster), DezimalStellen(*groesster)), dezimal);
    return s;
}

Grenzpruefung PruefeGrenzen(const Grenzanfrage& eingabe, const Dezimalzeichen& dezimal)
{
    // The copy's views are rewritten below, while the caller's request stays as given.
    Grenzanfrage anfrage = eingabe;
    std::vector<std::string> lesungen;
    // The scales as testers write them, read as the table's.
    for (const bool grenzen : {true, false}) {
        std::string_view& skala = grenzen ? anfrage.SkalaGrenzen : anfrage.SkalaMessung;
        // A designation not recognised here is left as typed, and WaehleSkalen then refuses it. A
        // hint repeated for both scales, such as "hrc" written twice, is kept once.
        if (const std::optional<Skalenlesung> l = LiesSkalenbezeichnung(anfrage.Tabelle, skala)) {
            if (!l->Fehlersatz.empty())
                return Abgelehnt(grenzen ? Grenzfehler::SkalaGrenzen : Grenzfehler::SkalaMessung,
                                 l->Fehlersatz);
            skala = l->Skala;
            if (!l->Hinweis.empty() &&
                std::find(lesungen.begin(), lesungen.end(), l->Hinweis) == lesungen.end())
                lesungen.push_back(l->Hinweis);
        }
    }
    // A drawing's notation in place of the two limits.
    Grenznotation notation;
    const bool untenOffen = anfrage.Unten.empty() || anfrage.Unten == Offen;
    const bool obenOffen = anfrage.Oben.empty() || anfrage.Oben == Offen;
    // A notation is read only when the lower field holds something that is no number at all and
    // the upper field is open, as with "58-62" typed into Unten. A one-sided notation leaves one
    // text empty, and that side is then treated as open below.
    if (!untenOffen && obenOffen &&
        LiesZahl(anfrage.Unten, dezimal).Fehler == Zahlfehler::KeineZahl) {
        notation = LiesGrenznotation(anfrage.Unten, dezimal);
        if (!notation.Fehlersatz.empty())
            return Abgelehnt(Grenzfehler::Notation, notation.Fehlersatz);
        anfrage.Unten = notation.Unten;
        anfrage.Oben = notation.Oben;
    }
    std::optional<Dezimalwert> u;
    // The uncertainty must pass both readers and must not be negative. A value of 0 is accepted
    // and gives simple acceptance.
    if (!anfrage.Unsicherheit.empty()) {
        const Zahl zahl = LiesZahl(anfrage.Unsicherheit, dezimal);
        u = LiesDezimalwert(anfrage.Unsicherheit, dezimal);
        if (!zahl || !u || u->Negativ)
            return Abgelehnt(Grenzfehler::Unsicherheit,
                             Unsicherheitssatz(anfrage.Unsicherheit, dezimal));
    }

    const Wahl wahl = WaehleSkalen(anfrage.Tabelle, anfrage.SkalaGrenzen, anfrage.SkalaMessung);
    switch (wahl.Fehler) {
    case Wahlfehler::Keiner:
        break;
    case Wahlfehler::Tabelle:
        return Abgelehnt(Grenzfehler::Tabelle, Wahlmeldung(wahl.Fehler, anfrage.Tabelle, {}, {}));
    case Wahlfehler::SkalaEin:
        return Abgelehnt(Grenzfehler::SkalaGrenzen,
                         Wahlmeldung(wahl.Fehler, anfrage.Tabelle, anfrage.SkalaGrenzen, {}));
    case Wahlfehler::SkalaAus:
        return Abgelehnt(Grenzfehler::SkalaMessung,
                         Wahlmeldung(wahl.Fehler, anfrage.Tabelle, {}, anfrage.SkalaMessung));
    }

    // Lower above upper is checked on the typed singles, before any conversion.
    std::array<Grenztext, 2> grenzen{{{anfrage.Unten}, {anfrage.Oben}}};
    for (std::size_t i = 0; i < grenzen.size(); ++i) {
        Grenztext& g = grenzen[i];
        if (g.Text.empty() || g.Text == Offen)
            continue;
        const Zahl zahl = LiesZahl(g.Text, dezimal);
        if (!zahl) {
            const Grenzseite seite = i == 0 ? Grenzseite::Unten : Grenzseite::Oben;
            return Abgelehnt(Grenzfehler::GrenzeKeineZahl,
                             Grenzzahlsatz(seite, g.Text, zahl.Fehler, dezimal));
        }
        g.Gegeben = true;
        g.Wert = zahl.Wert;
    }
    if (!grenzen[0].Gegeben && !grenzen[1].Gegeben)
        return Abgelehnt(Grenzfehler::KeineGrenze, std::string(BeideGrenzenOffenSatz()));
    if (grenzen[0].Gegeben && grenzen[1].Gegeben && grenzen[0].Wert > grenzen[1].Wert)
        return Abgelehnt(Grenzfehler::UntenUeberOben,
                         UntenUeberObenSatz(FormatiereKurz(grenzen[0].Wert, dezimal),
                                            FormatiereKurz(grenzen[1].Wert, dezimal),
                                            wahl.Skalen.EinheitEin));

    // The count is checked before any reading is parsed.
    if (anfrage.Messwerte.size() > MaxMesswerte)
        return Abgelehnt(Grenzfehler::ZuVieleMesswerte,
                         ZuVieleMesswerteSatz(anfrage.Messwerte.size(), MaxMesswerte));
    std::vector<float> werte;
    std::vector<Dezimalwert> genau;
    werte.reserve(anfrage.Messwerte.size());
    genau.reserve(anfrage.Messwerte.size());
    for (std::size_t i = 0; i < anfrage.Messwerte.size(); ++i) {
        const std::string_view text = anfrage.Messwerte[i];
        // The first unacceptable reading stops the whole check, with its number from 1 as
        // Position. A text that reads as a number but is no hardness is told apart from a text
        // that is no number.
        if (const std::string satz = Messwertsatz(text, dezimal); !satz.empty()) {
            const bool zahl = static_cast<bool>(LiesZahl(text, dezimal));
            return Abgelehnt(zahl ? Grenzfehler::MesswertKeineHaerte
                                  : Grenzfehler::MesswertKeineZahl,
                             MesswertNummerSatz(i + 1, satz), i + 1);
        }
        werte.push_back(LiesZahl(text, dezimal).Wert);
        // An empty sentence means Messwertsatz already read this text with LiesDezimalwert and
        // checked its value.
        genau.push_back(*LiesDezimalwert(text, dezimal));
    }

    Grenzpruefung p;
    p.Dezimal = dezimal;
    p.TabellenName = Werkstoffkatalog[static_cast<std::size_t>(wahl.Skalen.Werkstoff)].TabellenName;
    p.SkalaGrenzen = wahl.Skalen.EinheitEin;
    p.SkalaMessung = wahl.Skalen.EinheitAus;
    // With one scale for both, the limits are taken over instead of converted.
    const bool gleich = wahl.Skalen.EinheitEin == wahl.Skalen.EinheitAus;
    p.Unten = Umwerte(grenzen[0], wahl.Skalen, gleich, p.TabellenName, dezimal);
    p.Oben = Umwerte(grenzen[1], wahl.Skalen, gleich, p.TabellenName, dezimal);
    p.Lesungen = std::move(lesungen);
    if (!notation.Verstanden.empty())
        p.Lesungen.push_back(NotationLesung(notation.Verstanden, p.SkalaGrenzen));
    p.U = u;
    if (u)
        p.UText = FormatiereDezimal(*u, 0, dezimal);
    // The default Dezimalwert is used as U when no uncertainty was given.
    const Dezimalwert keine;

    p.Messungen.reserve(werte.size());
    for (std::size_t i = 0; i < werte.size(); ++i) {
        p.Messungen.push_back(
            Beurteile(werte[i], genau[i], p.Unten, p.Oben, u.value_or(keine), dezimal));
        const Messurteil& m = p.Messungen.back();
        if (m.Ergebnis == Urteil::NichtInOrdnung)
            ++p.NichtInOrdnung;
        if (m.Ergebnis == Urteil::NichtEntscheidbar)
            ++p.Unentschieden;
        p.ReiheNaeherungswert = p.ReiheNaeherungswert || m.Naeherungswert;
    }
    // Statistics exist only with readings. Their overflow refuses the whole check even though
    // every reading was already judged.
    if (!p.Messungen.empty()) {
        p.Statistik = BerechneReihenstatistik(genau, dezimal);
        if (!p.Statistik)
            return Abgelehnt(Grenzfehler::StatistikUeberlauf, std::string(StreuungSatz()));
    }
    // Precedence: a reading out of the limits outranks a limit that could not be converted. Such a
    // limit outranks undecided readings. Without readings and with both limits usable, the series
    // is InOrdnung.
    if (p.NichtInOrdnung > 0)
        p.Reihe = Urteil::NichtInOrdnung;
    else if (p.Unten.Art == Grenzart::Meldung || p.Oben.Art == Grenzart::Meldung)
        p.Reihe = Urteil::NichtBeurteilbar;
    else if (p.Unentschieden > 0)
        p.Reihe = Urteil::NichtEntscheidbar;
    else
        p.Reihe = Urteil::InOrdnung;
    return p;
}

// Empty means an acceptable reading. It must be above 0 both exactly and as a single, and must not
// exceed MaxMesswertText in an exact comparison, so a reading equal to it passes.
std::string Messwertsatz(std::string_view text, const Dezimalzeichen& dezimal)
{
    const Zahl zahl = LiesZahl(text, dezimal);
    if (!zahl)
        return Zahlsatz({}, text, zahl.Fehler, dezimal);
    const std::optional<Dezimalwert> wert = LiesDezimalwert(text, dezimal);
    // A series is no Start request: there are no positive readings only to
    // fall back on, and a reading that cannot be is no result.
    if (!wert->Positiv() || !(zahl.Wert > 0.0f))
        return KeineHaerteSatz(text, false, MaxMesswertText);
    if (VergleicheDezimal(*wert, *LiesDezimalwert(MaxMesswertText, dezimal)) > 0)
        return KeineHaerteSatz(text, true, MaxMesswertText);
    return {};
}

namespace {

GrenzeImText ImText(const Grenze& g)
{
    return {g.Art, g.EingabeText, g.WertText, g.Ergebnis, g.Naeherungswert};
}

Grenzwortlaut Wortlaut(const Grenzpruefung& p)
{
    return {p.SkalaGrenzen, p.SkalaMessung,  p.TabellenName, p.U.has_value(),
            p.UText,        ImText(p.Unten), ImText(p.Oben)};
}

}  // namespace

std::string Grenzzeile(const Grenzpruefung& p, Grenzseite seite)
{
    return Grenzzeilentext(Wortlaut(p), seite);
}

std::string Pruefregel(const Grenzpruefung& p)
{
    return Pruefregelsatz(Wortlaut(p));
}

// With U, each applicable limit gets its two thresholds. Example: lower limit 58 and U 0,5 give
// 58,5 from which readings are in order and 57,5 below which they are out. Without U the
// thresholds stay empty.
std::string Entscheidungsregel(const Grenzpruefung& p)
{
    Entscheidungsgrenzen grenzen;
    if (p.U) {
        const auto text = [&](const Dezimalwert& w) { return FormatiereDezimal(w, 0, p.Dezimal); };
        if (p.Unten.Gilt()) {
            grenzen.AbUnten = text(Plus(p.Unten.WertGenau, *p.U));
            grenzen.UnterUnten = text(DezimalDifferenz(p.Unten.WertGenau, *p.U));
        }
        if (p.Oben.Gilt()) {
            grenzen.BisOben = text(DezimalDifferenz(p.Oben.WertGenau, *p.U));
            grenzen.UeberOben = text(Plus(p.Oben.WertGenau, *p.U));
        }
    }
    return Entscheidungsregelsatz(Wortlaut(p), grenzen);
}

// index counts from 0, and the line numbers the reading from 1.
std::string Messurteilzeile(const Grenzpruefung& p, std::size_t index)
{
    const Messurteil& m = p.Messungen[index];
    return Messurteiltext(Wortlaut(p), index + 1, m.WertText, m.Ergebnis, m.Verletzt,
                          m.Naeherungswert);
}

std::string Statistikzeile(const Grenzpruefung& p)
{
    if (!p.Statistik)
        return {};
    const Reihenstatistik& s = *p.Statistik;
    StatistikImText text{s.Anzahl,        s.MittelwertText, std::nullopt,
                         s.KleinsterText, s.GroessterText,  s.SpannweiteText};
    if (s.Standardabweichung)
        text.Standardabweichung = s.StandardabweichungText;
    return Statistiktext(text, p.SkalaMessung);
}

std::string Reihenzeile(const Grenzpruefung& p)
{
    if (p.Messungen.empty())
        return {};
    return Reihentext(Wortlaut(p), p.Reihe, p.NichtInOrdnung, p.Messungen.size(), p.Unentschieden,
                      p.ReiheNaeherungswert);
}

std::string Hinweissatz(const Grenzpruefung& p)
{
    if (!p.Umgewertet())
        return {};
    return Hinweistext(Wortlaut(p));
}

// Order: readings of spellings and notation, each limit followed by its origin, the two rules,
// each reading, then the statistics and series lines when there are readings, then the hint. The 9
// reserved beyond the variable lines are 2 limits, 2 origins, 2 rules, statistics, series and
// hint.
std::vector<Antwortzeile> Antwortzeilen(const Grenzpruefung& p)
{
    if (p.Fehler != Grenzfehler::Keiner)
        return {{Zeilenart::Fehler, p.Fehlersatz}};
    std::vector<Antwortzeile> zeilen;
    zeilen.reserve(p.Messungen.size() + p.Lesungen.size() + 9);
    for (const std::string& lesung : p.Lesungen)
        zeilen.push_back({Zeilenart::Lesung, lesung});
    for (const Grenzseite seite : {Grenzseite::Unten, Grenzseite::Oben}) {
        zeilen.push_back({Zeilenart::Grenze, Grenzzeile(p, seite)});
        if (const Grenze& g = p.Seite(seite); !g.Herkunft.empty())
            zeilen.push_back({Zeilenart::Herkunft, g.Herkunft});
    }
    zeilen.push_back({Zeilenart::Regel, Pruefregel(p)});
    zeilen.push_back({Zeilenart::Regel, Entscheidungsregel(p)});
    for (std::size_t i = 0; i < p.Messungen.size(); ++i)
        zeilen.push_back({Zeilenart::Messwert, Messurteilzeile(p, i), p.Messungen[i].Ergebnis});
    if (!p.Messungen.empty()) {
        zeilen.push_back({Zeilenart::Statistik, Statistikzeile(p)});
        zeilen.push_back({Zeilenart::Reihe, Reihenzeile(p), p.Reihe});
    }
    if (std::string hinweis = Hinweissatz(p); !hinweis.empty())
        zeilen.push_back({Zeilenart::Hinweis, std::move(hinweis)});
    return zeilen;
}

std::vector<std::string> Grenzzeilen(const Grenzpruefung& p)
{
    std::vector<std::string> zeilen;
    for (Antwortzeile& zeile : Antwortzeilen(p))
        zeilen.push_back(std::move(zeile.Text));
    return zeilen;
}

// Without readings there is no series to announce, so the test rule is announced.
std::string Ansage(const Grenzpruefung& p)
{
    if (p.Fehler != Grenzfehler::Keiner)
        return p.Fehlersatz;
    if (p.Messungen.empty())
        return Pruefregel(p);
    return Reihenzeile(p);
}

namespace {

// One row of the limits table: every row has every column, so that a
// spreadsheet can filter by Art and still sees the limits each was judged by.
class Grenztabelle {
public:
    // Gathers the sentence of each limit that could not be converted, prefixed with its side, for
    // the rows that ask for it.
    explicit Grenztabelle(const Grenzpruefung& p) : p_(p)
    {
        for (const Grenzseite seite : {Grenzseite::Unten, Grenzseite::Oben}) {
            const Grenze& g = p.Seite(seite);
            if (g.Art != Grenzart::Meldung)
                continue;
            if (!hinweis_.empty())
                hinweis_ += ' ';
            hinweis_ += Gross(SeitenName(seite)) + ": " + g.Ergebnis;
        }
    }

    // Columns in order: art, teil, nummer, groesse, wert, skala, urteil, verletzt and naeherung.
    // Then each limit's typed text (empty when open), the limits' scale, and per limit its shown
    // value (when it applies) and two table rows (only when converted). Then the hint and, last
    // and without quoting, the file line.
    void Zeile(std::string& csv, std::string_view art, std::string_view nummer,
               std::string_view groesse, std::string_view wert, std::string_view skala,
               std::string_view urteil, std::string_view verletzt, std::string_view naeherung,
               bool mitHinweis, std::string_view teil = {}, std::string_view dateizeile = {},
               std::string_view hinweis = {}) const
    {
        for (const std::string_view feld :
             {art, teil, nummer, groesse, wert, skala, urteil, verletzt, naeherung}) {
            HaengeCsvFeldAn(csv, feld);
            csv += ';';
        }
        const Grenze& u = p_.Unten;
        const Grenze& o = p_.Oben;
        for (const Grenze* g : {&u, &o}) {
            if (g->Art != Grenzart::Offen)
                HaengeCsvFeldAn(csv, g->EingabeText);
            csv += ';';
        }
        HaengeCsvFeldAn(csv, p_.SkalaGrenzen);
        csv += ';';
        for (const Grenze* g : {&u, &o}) {
            if (g->Gilt())
                HaengeCsvFeldAn(csv, g->WertText);
            csv += ';';
            for (std::size_t i = 0; i < 2; ++i) {
                if (g->Art == Grenzart::Umgewertet)
                    HaengeGanzAn(csv, static_cast<std::uint64_t>(g->Paar.Zeile[i]));
                csv += ';';
            }
        }
        HaengeCsvFeldAn(csv, mitHinweis ? std::string_view(hinweis_) : hinweis);
        csv += ';';
        csv += dateizeile;
        csv += '\n';
    }

private:
    // A reference to the check, so each Grenztabelle is used only while that Grenzpruefung exists.
    const Grenzpruefung& p_;
    std::string hinweis_;  // the sentences of the limits that could not be converted
};

}  // namespace

// Two rows precede the readings: Grenzen, with the limits' sentences as hint and whether either
// limit is approximate; and Entscheidungsregel, with the kind of rule, U and its scale when given,
// and the rule sentence as hint.
void HaengeGrenzkopfcsvAn(std::string& csv, const Grenzpruefung& p)
{
    const Grenztabelle tabelle(p);
    tabelle.Zeile(csv, "Grenzen", {}, {}, {}, {}, {}, {},
                  JaNein(p.Unten.Naeherungswert || p.Oben.Naeherungswert), true);
    tabelle.Zeile(csv, "Entscheidungsregel", {}, Regelart(p.U.has_value()),
                  p.U ? p.UText : std::string(),
                  p.U ? std::string_view(p.SkalaMessung) : std::string_view(), {}, {}, {}, false,
                  {}, {}, Entscheidungsregel(p));
}

void HaengeReihencsvAn(std::string& csv, const Grenzpruefung& p, std::string_view teil,
                       std::span<const std::uint64_t> dateizeilen)
{
    const Grenztabelle tabelle(p);
    for (std::size_t i = 0; i < p.Messungen.size(); ++i) {
        const Messurteil& m = p.Messungen[i];
        const std::string zeile =
            i < dateizeilen.size() ? FormatiereGanz(dateizeilen[i]) : std::string();
        tabelle.Zeile(csv, "Messwert", FormatiereGanz(i + 1), "Messwert", m.WertText,
                      p.SkalaMessung, Urteilstext(m.Ergebnis),
                      m.Verletzt ? SeitenName(*m.Verletzt) : std::string_view(),
                      JaNein(m.Naeherungswert), false, teil, zeile);
    }
    if (!p.Statistik)
        return;
    const Reihenstatistik& s = *p.Statistik;
    const std::array<std::pair<std::string_view, std::string_view>, 5> kennzahlen{{
        {"Mittelwert", s.MittelwertText},
        {"s", s.StandardabweichungText},
        {"kleinster Wert", s.KleinsterText},
        {"größter Wert", s.GroessterText},
        {"Spannweite", s.SpannweiteText},
    }};
    // A count row n, then five figures. The s row is empty for a single reading. Then the series
    // row with the number of readings out.
    tabelle.Zeile(csv, "Statistik", {}, "n", FormatiereGanz(s.Anzahl), {}, {}, {}, {}, false, teil);
    for (const auto& [name, wert] : kennzahlen)
        tabelle.Zeile(csv, "Statistik", {}, name, wert, p.SkalaMessung, {}, {}, {}, false, teil);
    tabelle.Zeile(csv, "Reihe", {}, "außerhalb der Grenzen", FormatiereGanz(p.NichtInOrdnung), {},
                  Urteilstext(p.Reihe), {}, JaNein(p.ReiheNaeherungswert), false, teil);
}

void HaengeCsvzeileAn(std::string& csv, const Grenzpruefung& p, std::string_view art,
                      std::string_view teil, std::string_view groesse, std::string_view wert,
                      std::string_view urteil, std::string_view dateizeile,
                      std::string_view hinweis)
{
    Grenztabelle(p).Zeile(csv, art, {}, groesse, wert, {}, urteil, {}, {}, false, teil, dateizeile,
                          hinweis);
}

// Empty after a Fehler. Otherwise the header, the two head rows and the readings, with no part and
// no file lines.
std::string Grenzcsv(const Grenzpruefung& p)
{
    if (p.Fehler != Grenzfehler::Keiner)
        return {};
    std::string csv(Grenzcsvkopf);
    HaengeGrenzkopfcsvAn(csv, p);
    HaengeReihencsvAn(csv, p, {}, {});
    return csv;
}

// Without readings and with both limits usable, the series is InOrdnung and the status 0.
// NichtBeurteilbar and NichtEntscheidbar both give 4.
int Grenzstatus(const Grenzpruefung& p)
{
    if (p.Fehler != Grenzfehler::Keiner)
        return 2;
    if (p.Reihe == Urteil::InOrdnung)
        return 0;
    return p.Reihe == Urteil::NichtInOrdnung ? 1 : 4;
}

}  // namespace morvalen
