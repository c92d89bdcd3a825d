// The limits check of a drawing through the C interface.

#include <memory>

#include "grenzen/grenzwerte.h"
#include "intern.h"

namespace morvalen::bibliothek {
namespace {

// Owns everything a filled morvalen_grenzpruefung points into. The struct keeps it in intern_ and
// morvalen_grenzen_freigeben deletes it, so messungen, zeilen and every text stay valid until that
// call.
struct Grenzhalter {
    Texthalter Texte;
    std::vector<morvalen_messurteil> Messungen;
    std::vector<const char*> Zeilen;
};

// NichtBeurteilbar breaks out to the return after the switch, which also catches any value not
// listed.
int AlsUrteil(Urteil urteil)
{
    switch (urteil) {
    case Urteil::InOrdnung:
        return MORVALEN_IN_ORDNUNG;
    case Urteil::NichtInOrdnung:
        return MORVALEN_NICHT_IN_ORDNUNG;
    case Urteil::NichtBeurteilbar:
        break;
    case Urteil::NichtEntscheidbar:
        return MORVALEN_NICHT_ENTSCHEIDBAR;
    }
    return MORVALEN_NICHT_BEURTEILBAR;
}

// Meldung, and any value not listed, end at MORVALEN_GRENZE_MELDUNG after the switch.
int AlsArt(Grenzart art)
{
    switch (art) {
    case Grenzart::Offen:
        return MORVALEN_GRENZE_OFFEN;
    case Grenzart::Umgewertet:
        return MORVALEN_GRENZE_UMGEWERTET;
    case Grenzart::Uebernommen:
        return MORVALEN_GRENZE_UEBERNOMMEN;
    case Grenzart::Meldung:
        break;
    }
    return MORVALEN_GRENZE_MELDUNG;
}

// An open limit gets NaN as eingabe. A limit for which Gilt is false gets NaN as wert and an empty
// held text, so wert_text is never NULL.
morvalen_grenze AlsGrenze(const Grenze& g, Texthalter& texte)
{
    morvalen_grenze c{};
    c.art = AlsArt(g.Art);
    c.eingabe = g.Art == Grenzart::Offen ? KeinWert : static_cast<double>(g.Eingabe);
    c.wert = g.Gilt() ? static_cast<double>(g.Wert) : KeinWert;
    c.wert_text = texte.Halte(g.Gilt() ? g.WertText : std::string());
    c.naeherungswert = g.Naeherungswert ? 1 : 0;
    c.ergebnis = texte.Halte(g.Ergebnis);
    c.herkunft = texte.Halte(g.Herkunft);
    c.zeilen = AlsZeilenpaar(g.Paar);
    return c;
}

// Every text becomes a static "" and every number NaN, so a freed or failed result has no NULL
// text. It frees nothing, so intern_ must already be deleted or empty.
void Leere(morvalen_grenzpruefung& p)
{
    p = morvalen_grenzpruefung{};
    p.satz = "";
    p.csv = "";
    p.mittelwert = p.standardabweichung = p.kleinster = p.groesster = p.spannweite = KeinWert;
    p.unten.eingabe = p.unten.wert = p.oben.eingabe = p.oben.wert = KeinWert;
    p.unten.wert_text = p.unten.ergebnis = p.unten.herkunft = "";
    p.oben.wert_text = p.oben.ergebnis = p.oben.herkunft = "";
}

// Beside Leere's values only satz and urteil are set. The holder still exists so that satz lives
// in it and freigeben has the same thing to delete.
int AlsFehler(morvalen_grenzpruefung& p, const Fehler& fehler)
{
    // Released into intern_ only at the end: if Halte throws bad_alloc, the unique_ptr frees the
    // holder and intern_ stays null.
    auto halter = std::make_unique<Grenzhalter>();
    p.satz = halter->Texte.Halte(fehler.Satz);
    p.urteil = MORVALEN_NICHT_BEURTEILBAR;
    p.intern_ = halter.release();
    return fehler.Status;
}

int Fuelle(morvalen_grenzpruefung& p, const Grenzpruefung& g)
{
    auto halter = std::make_unique<Grenzhalter>();
    Texthalter& texte = halter->Texte;
    p.urteil = AlsUrteil(g.Reihe);
    p.unten = AlsGrenze(g.Unten, texte);
    p.oben = AlsGrenze(g.Oben, texte);
    for (const Messurteil& m : g.Messungen) {
        morvalen_messurteil c{};
        c.wert = static_cast<double>(m.Wert);
        c.wert_text = texte.Halte(m.WertText);
        c.urteil = AlsUrteil(m.Ergebnis);
        c.verletzt = !m.Verletzt                        ? MORVALEN_SEITE_KEINE
                     : *m.Verletzt == Grenzseite::Unten ? MORVALEN_SEITE_UNTEN
                                                        : MORVALEN_SEITE_OBEN;
        c.naeherungswert = m.Naeherungswert ? 1 : 0;
        halter->Messungen.push_back(c);
    }
    // Read only after the loop, since push_back may move the elements.
    p.messungen = halter->Messungen.data();
    p.anzahl_messungen = halter->Messungen.size();
    p.nicht_in_ordnung = g.NichtInOrdnung;
    // Without statistics hat_statistik stays 0 and the numbers keep Leere's NaN.
    if (g.Statistik) {
        const Reihenstatistik& s = *g.Statistik;
        p.hat_statistik = 1;
        p.anzahl = s.Anzahl;
        p.mittelwert = s.Mittelwert;
        p.standardabweichung = s.Standardabweichung.value_or(KeinWert);
        p.kleinster = static_cast<double>(s.Kleinster);
        p.groesster = static_cast<double>(s.Groesster);
        p.spannweite = s.Spannweite;
    }
    for (std::string& zeile : Grenzzeilen(g))
        halter->Zeilen.push_back(texte.Halte(std::move(zeile)));
    p.zeilen = halter->Zeilen.data();
    p.anzahl_zeilen = halter->Zeilen.size();
    p.csv = texte.Halte(Grenzcsv(g));
    p.intern_ = halter.release();
    // Only a Grenzstatus of 0 gives MORVALEN_ERGEBNIS; any other value becomes MORVALEN_SATZ.
    return Grenzstatus(g) == 0 ? MORVALEN_ERGEBNIS : MORVALEN_SATZ;
}

}  // namespace
}  // namespace morvalen::bibliothek

using namespace morvalen;
using namespace morvalen::bibliothek;

extern "C" {

int morvalen_grenzen_pruefen(const char* tabelle, const char* skala_grenzen, const char* unten,
                             const char* oben, const char* skala_messung,
                             const char* const* messwerte, size_t anzahl, const char* dezimal,
                             morvalen_grenzpruefung* pruefung)
{
    // Without a struct there is nowhere to put a sentence, so only the status reports it.
    if (pruefung == nullptr)
        return MORVALEN_FEHLER_ARGUMENT;
    // Cleared before anything can fail, so each return below leaves valid texts.
    Leere(*pruefung);
    return OhneAusnahme(
        [&] {
            std::optional<Fehler> fehler;
            // The chain stops at the first NULL, so that argument alone names the fault.
            if ((fehler = FehlenderZeiger(tabelle, "tabelle")) ||
                (fehler = FehlenderZeiger(skala_grenzen, "skala_grenzen")) ||
                (fehler = FehlenderZeiger(unten, "unten")) ||
                (fehler = FehlenderZeiger(oben, "oben")) ||
                (fehler = FehlenderZeiger(skala_messung, "skala_messung")))
                return AlsFehler(*pruefung, *fehler);
            const std::optional<Dezimalzeichen> zeichen = LiesDezimal(dezimal, fehler);
            if (!zeichen)
                return AlsFehler(*pruefung, *fehler);
            // With anzahl 0 a NULL messwerte is accepted and the series is empty.
            const auto texte = LiesTexte(messwerte, anzahl, "messwerte", fehler);
            if (!texte)
                return AlsFehler(*pruefung, *fehler);
            const Grenzanfrage anfrage{tabelle, skala_grenzen, unten, oben, skala_messung, *texte};
            const Grenzpruefung g = PruefeGrenzen(anfrage, *zeichen);
            if (g.Fehler != Grenzfehler::Keiner)
                return AlsFehler(*pruefung, {MORVALEN_FEHLER_GRENZEN, g.Fehlersatz});
            return Fuelle(*pruefung, g);
        },
        [&](std::string_view satz) {
            // freigeben frees whatever intern_ may hold and resets the struct. satz then points at
            // the static sentence, which needs no allocation.
            morvalen_grenzen_freigeben(pruefung);
            pruefung->satz = satz.data();
        });
}

void morvalen_grenzen_freigeben(morvalen_grenzpruefung* pruefung)
{
    if (pruefung == nullptr)
        return;
    // intern_ is null for a zeroed or already freed result, and deleting null does nothing, so
    // those are accepted.
    delete static_cast<Grenzhalter*>(pruefung->intern_);
    Leere(*pruefung);
}

}  // extern "C"
