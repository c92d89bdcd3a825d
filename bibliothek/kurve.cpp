// The conversion curve through the C interface: its points and pieces as
// arrays, and the same SVG as --kurve.

#include <memory>

#include "bericht/kurve.h"
#include "intern.h"
#include "umwertung/umwerter.h"

namespace morvalen::bibliothek {
namespace {

// Owns everything the C struct points into: texts, point array and piece array; its address lives
// in intern_ until morvalen_kurve_freigeben deletes it.
struct Kurvenhalter {
    Texthalter Texte;
    std::vector<morvalen_kurvenpunkt> Punkte;
    std::vector<morvalen_kurvenstueck> Stuecke;
};

// Resets every field, then aims the three texts at empty literals, so a C caller never reads a
// null text after a failure or after freeing.
void Leere(morvalen_kurve& k)
{
    k = morvalen_kurve{};
    k.satz = k.svg = k.beschreibung = "";
}

// Allocates a holder only to keep the sentence alive; points, pieces, svg and description stay as
// Leere left them, and the status is handed back for the caller to return.
int AlsFehler(morvalen_kurve& k, const Fehler& fehler)
{
    auto halter = std::make_unique<Kurvenhalter>();
    k.satz = halter->Texte.Halte(fehler.Satz);
    k.intern_ = halter.release();
    return fehler.Status;
}

// Copies engine points and pieces into C structs with double fields and 0/1 flags; the array
// pointers taken from the holder's vectors stay valid because the holder is released into intern_
// instead of being destroyed.
void Fuelle(morvalen_kurve& k, const Kurve& kurve, const Dezimalzeichen& dezimal)
{
    auto halter = std::make_unique<Kurvenhalter>();
    for (const Kurvenpunkt& p : kurve.Punkte)
        halter->Punkte.push_back({p.Zeile, static_cast<double>(p.Ein), static_cast<double>(p.Aus),
                                  p.EinAbgeleitet ? 1 : 0, p.AusAbgeleitet ? 1 : 0});
    for (const Kurvenstueck& s : kurve.Stuecke)
        halter->Stuecke.push_back({static_cast<double>(s.Von),
                                   static_cast<double>(s.Bis),
                                   {s.Zeilen[0], s.Zeilen[1]},
                                   static_cast<double>(s.Linie.Steigung),
                                   static_cast<double>(s.Linie.Achsenabschnitt)});
    k.punkte = halter->Punkte.data();
    k.anzahl_punkte = halter->Punkte.size();
    k.stuecke = halter->Stuecke.data();
    k.anzahl_stuecke = halter->Stuecke.size();
    // Without a range the flag and both bounds stay 0, as Leere set them.
    if (kurve.BereichEin) {
        k.hat_bereich_ein = 1;
        k.bereich_ein[0] = static_cast<double>(kurve.BereichEin->Unten);
        k.bereich_ein[1] = static_cast<double>(kurve.BereichEin->Oben);
    }
    if (kurve.BereichAus) {
        k.hat_bereich_aus = 1;
        k.bereich_aus[0] = static_cast<double>(kurve.BereichAus->Unten);
        k.bereich_aus[1] = static_cast<double>(kurve.BereichAus->Oben);
    }
    k.svg = halter->Texte.Halte(KurvenSvg(kurve, dezimal));
    k.beschreibung = halter->Texte.Halte(Kurvenbeschreibung(kurve, dezimal));
    k.intern_ = halter.release();
}

}  // namespace
}  // namespace morvalen::bibliothek

using namespace morvalen;
using namespace morvalen::bibliothek;

extern "C" {

int morvalen_kurve_berechnen(const char* tabelle, const char* ein, const char* aus,
                             const char* const* werte, size_t anzahl, const char* dezimal,
                             morvalen_kurve* kurve)
{
    if (kurve == nullptr)
        return MORVALEN_FEHLER_ARGUMENT;
    // Cleared first, so whichever path returns, intern_ is either empty or a holder that
    // morvalen_kurve_freigeben must delete.
    Leere(*kurve);
    return OhneAusnahme(
        [&] {
            std::optional<Fehler> fehler;
            const std::optional<Skalenwahl> wahl = LiesWahl(tabelle, ein, aus, fehler);
            if (!wahl)
                return AlsFehler(*kurve, *fehler);
            const std::optional<Dezimalzeichen> zeichen = LiesDezimal(dezimal, fehler);
            if (!zeichen)
                return AlsFehler(*kurve, *fehler);
            // Refused before the texts are read, so an oversized count is never used to walk the
            // werte array.
            if (anzahl > static_cast<std::size_t>(MaxWerte))
                return AlsFehler(*kurve, {MORVALEN_FEHLER_ANZAHL, Anzahlmeldung(anzahl)});
            const auto texte = LiesTexte(werte, anzahl, "werte", fehler);
            if (!texte)
                return AlsFehler(*kurve, *fehler);
            Kurvenanfrage anfrage;
            anfrage.Tabelle = tabelle;
            anfrage.Ein = ein;
            anfrage.Aus = aus;
            // With no readings the request carries only the table and the two scales, without a
            // result or readings.
            if (!texte->empty()) {
                Umwerter umwerter(*zeichen);
                const Einzelergebnis& einzel = umwerter.Umwerte(*wahl, *texte);
                // AbgelehntesFeld is the index of a rejected text, negative when all were
                // accepted; the sentence quotes that text as it was typed.
                if (einzel.AbgelehntesFeld >= 0)
                    return AlsFehler(
                        *kurve,
                        {MORVALEN_FEHLER_WERT,
                         Wertmeldung((*texte)[static_cast<std::size_t>(einzel.AbgelehntesFeld)],
                                     *zeichen)});
                anfrage.Ergebnis = KurvenergebnisVon(einzel.Ergebnis);
                anfrage.Messwerte = KurvenmesswerteVon(einzel.Ergebnis);
            }
            const Kurve k = BerechneKurve(anfrage, *zeichen);
            // An invalid curve carries its own sentence, which goes back with MORVALEN_SATZ.
            if (!k.Gueltig())
                return AlsFehler(*kurve, {MORVALEN_SATZ, k.Fehlersatz});
            Fuelle(*kurve, k, *zeichen);
            return static_cast<int>(MORVALEN_ERGEBNIS);
        },
        [&](std::string_view satz) {
            // Releases any holder already attached, so afterwards the struct holds only the
            // sentence passed in.
            morvalen_kurve_freigeben(kurve);
            kurve->satz = satz.data();
        });
}

void morvalen_kurve_freigeben(morvalen_kurve* kurve)
{
    if (kurve == nullptr)
        return;
    // delete on a null intern_ does nothing, so freeing twice, or freeing a struct that only Leere
    // touched, has no effect beyond the reset.
    delete static_cast<Kurvenhalter*>(kurve->intern_);
    Leere(*kurve);
}

}  // extern "C"
