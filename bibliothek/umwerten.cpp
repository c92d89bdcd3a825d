// The Start request through the C interface: one set of readings, --alle,
// and many single readings at once.

#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <span>

#include "intern.h"
#include "tabellen/tabellenspeicher.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/herkunft.h"
#include "umwertung/umwerter.h"

namespace morvalen::bibliothek {
namespace {

// A static literal, so every text pointer of a cleared result stays valid and none of them needs
// an owner to free it.
constexpr const char* Leer = "";

// Value-initialisation first leaves intern_ null, so a later morvalen_ergebnis_freigeben on this
// result deletes a null pointer, which does nothing. The numbers then become KeinWert and the
// texts Leer, so no text pointer is null.
void Leere(morvalen_ergebnis& e)
{
    e = morvalen_ergebnis{};
    e.wert = KeinWert;
    e.mittelwert = KeinWert;
    e.text = Leer;
    e.wert_text = Leer;
    e.herkunft = Leer;
    e.einheit_aus = Leer;
}

// The texts a result owns: one allocation for the three.
struct Ergebnistexte {
    std::string Text;
    std::string WertText;
    std::string Herkunft;
};

// A result holding only the sentence of a fault.
int AlsFehler(morvalen_ergebnis& e, const Fehler& fehler)
{
    // The sentence is copied into a heap object whose ownership passes to e.intern_ through
    // release(). e.text points into that object and stays valid until morvalen_ergebnis_freigeben
    // deletes it.
    auto texte = std::make_unique<Ergebnistexte>();
    texte->Text = fehler.Satz;
    e.text = texte->Text.c_str();
    e.intern_ = texte.release();
    return fehler.Status;
}

// Maps one conversion onto the C result and its status. MORVALEN_FEHLER_UEBERLAUF is for
// Umwertungsart::Fehler, MORVALEN_ERGEBNIS is for a result row, and MORVALEN_SATZ is for every
// other kind. All three texts live in one Ergebnistexte that e.intern_ owns.
int Fuelle(morvalen_ergebnis& e, const Skalenwahl& wahl, const Einzelergebnis& einzel,
           const Dezimalzeichen& dezimal)
{
    const Umwertungsergebnis& r = einzel.Ergebnis;
    auto texte = std::make_unique<Ergebnistexte>();
    // The input scale's text is set for every kind of outcome, faults included.
    e.einheit_aus = SkalaText(wahl.Werkstoff, wahl.SpalteAus);
    int status = MORVALEN_SATZ;
    if (r.Art == Umwertungsart::Fehler) {
        texte->Text = Fehlertext(r);
        status = MORVALEN_FEHLER_UEBERLAUF;
    } else {
        texte->Text = einzel.Ergebnisfeld();
    }
    // Only a result row fills the value, mean, approximation flag, row pair, value text and origin
    // line. Other kinds keep the KeinWert and empty texts that the caller's Leere left.
    if (r.Art == Umwertungsart::Ergebniszeile) {
        status = MORVALEN_ERGEBNIS;
        e.wert = static_cast<double>(r.Wert);
        e.mittelwert = static_cast<double>(r.Mittelwert);
        e.naeherungswert = r.Naeherungswert ? 1 : 0;
        e.zeilen = AlsZeilenpaar(r.Paar);
        texte->WertText = r.WertText;
        texte->Herkunft = Herkunftszeile(
            r.Paar, Werkstoffkatalog[static_cast<std::size_t>(wahl.Werkstoff)].TabellenName,
            wahl.EinheitEin, wahl.EinheitAus, dezimal);
    } else if (r.Art == Umwertungsart::Meldung && r.Mittelwert > 0.0f) {
        e.mittelwert = static_cast<double>(r.Mittelwert);
    }
    // The pointers are taken only after every string is final. Strings left unset are empty, so
    // their c_str() is still a valid pointer.
    e.text = texte->Text.c_str();
    e.wert_text = texte->WertText.c_str();
    e.herkunft = texte->Herkunft.c_str();
    e.intern_ = texte.release();
    return status;
}

// Readings, separator and choice checked; one conversion into `e`.
int Umwerte(morvalen_ergebnis& e, const Skalenwahl& wahl, std::span<const std::string_view> werte,
            const Dezimalzeichen& dezimal)
{
    // The result is a reference into this local Umwerter, so einzel must not be used after this
    // function returns.
    Umwerter umwerter(dezimal);
    const Einzelergebnis& einzel = umwerter.Umwerte(wahl, werte);
    // AbgelehntesFeld is -1 when every reading was taken. Otherwise it is the index of the refused
    // reading, which the message quotes together with the expected separator.
    if (einzel.AbgelehntesFeld >= 0)
        return AlsFehler(
            e, {MORVALEN_FEHLER_WERT,
                Wertmeldung(werte[static_cast<std::size_t>(einzel.AbgelehntesFeld)], dezimal)});
    return Fuelle(e, wahl, einzel, dezimal);
}

// The one to three readings, without an allocation: a single conversion
// costs little more than the engine's own.
struct Werte {
    std::array<std::string_view, MaxWerte> Texte;
    std::size_t Anzahl = 0;
    // The span covers only the first Anzahl entries; the unused views are not included.
    std::span<const std::string_view> Alle() const { return {Texte.data(), Anzahl}; }
};

// Checks in a fixed order and stops at the first fault, which it stores in fehler before returning
// nullopt. The order is the count, then the array pointer, then each entry. For example, anzahl 0
// gives MORVALEN_FEHLER_ANZAHL without werte being read at all. The views point at the caller's
// strings.
std::optional<Werte> LiesWerte(const char* const* werte, std::size_t anzahl,
                               std::optional<Fehler>& fehler)
{
    // Checking the count first keeps the loop below inside Texte.
    if (anzahl < 1 || anzahl > static_cast<std::size_t>(MaxWerte)) {
        fehler = Fehler{MORVALEN_FEHLER_ANZAHL, Anzahlmeldung(anzahl)};
        return std::nullopt;
    }
    // The assignment stores the optional Fehler, and the outer parentheses test whether one was
    // found.
    if ((fehler = FehlenderZeiger(werte, "werte")))
        return std::nullopt;
    Werte gelesen;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if ((fehler = FehlenderZeiger(werte[i], "werte")))
            return std::nullopt;
        gelesen.Texte[i] = werte[i];
    }
    gelesen.Anzahl = anzahl;
    return gelesen;
}

// Frees whatever the result already owned, then points text at the sentence without copying it.
// The sentence's storage must therefore outlive the result. A null result is ignored.
void MeldeStatisch(morvalen_ergebnis* e, std::string_view satz)
{
    if (e == nullptr)
        return;
    morvalen_ergebnis_freigeben(e);
    e->text = satz.data();
}

}  // namespace
}  // namespace morvalen::bibliothek

using namespace morvalen;
using namespace morvalen::bibliothek;

extern "C" {

int morvalen_umwerten(const char* tabelle, const char* ein, const char* aus,
                      const char* const* werte, size_t anzahl, const char* dezimal,
                      morvalen_ergebnis* ergebnis)
{
    if (ergebnis == nullptr)
        return MORVALEN_FEHLER_ARGUMENT;
    // Leere overwrites intern_ without deleting it, so a result reused from an earlier call must
    // be freed by the caller first. From here on, every return leaves a result that can be passed
    // to morvalen_ergebnis_freigeben.
    Leere(*ergebnis);
    return OhneAusnahme(
        [&] {
            std::optional<Fehler> fehler;
            const std::optional<Skalenwahl> wahl = LiesWahl(tabelle, ein, aus, fehler);
            if (!wahl)
                return AlsFehler(*ergebnis, *fehler);
            const std::optional<Dezimalzeichen> zeichen = LiesDezimal(dezimal, fehler);
            if (!zeichen)
                return AlsFehler(*ergebnis, *fehler);
            const auto texte = LiesWerte(werte, anzahl, fehler);
            if (!texte)
                return AlsFehler(*ergebnis, *fehler);
            return Umwerte(*ergebnis, *wahl, texte->Alle(), *zeichen);
        },
        [&](std::string_view satz) { MeldeStatisch(ergebnis, satz); });
}

// Calling this twice is harmless: the first call resets intern_ to null, so the second deletes
// nothing.
void morvalen_ergebnis_freigeben(morvalen_ergebnis* ergebnis)
{
    if (ergebnis == nullptr)
        return;
    delete static_cast<Ergebnistexte*>(ergebnis->intern_);
    Leere(*ergebnis);
}

// Converts the readings from scale ein into each output scale listed by AlleAusgaben, one entry
// per scale in that order. anzahl_aus counts the entries filled. The basis choice uses ein as both
// input and output, only to check the table and the scale.
int morvalen_umwerten_alle(const char* tabelle, const char* ein, const char* const* werte,
                           size_t anzahl, const char* dezimal, morvalen_ergebnis* ergebnisse,
                           size_t platz, size_t* anzahl_aus)
{
    // ergebnisse may be null only when platz is 0; in that case faults are reported through the
    // status alone.
    if (anzahl_aus == nullptr || (ergebnisse == nullptr && platz > 0))
        return MORVALEN_FEHLER_ARGUMENT;
    *anzahl_aus = 0;
    // All platz entries are cleared, not only those that will be filled.
    for (std::size_t i = 0; i < platz; ++i)
        Leere(ergebnisse[i]);
    // A fault goes into the first entry, when there is one.
    auto melde = [&](const Fehler& fehler) {
        if (platz == 0)
            return fehler.Status;
        // Entries already converted are freed, and the fault becomes the only entry.
        for (std::size_t i = 0; i < *anzahl_aus; ++i)
            morvalen_ergebnis_freigeben(&ergebnisse[i]);
        *anzahl_aus = 1;
        return AlsFehler(ergebnisse[0], fehler);
    };
    return OhneAusnahme(
        [&] {
            std::optional<Fehler> fehler;
            const std::optional<Skalenwahl> basis = LiesWahl(tabelle, ein, ein, fehler);
            if (!basis)
                return melde(*fehler);
            const std::optional<Dezimalzeichen> zeichen = LiesDezimal(dezimal, fehler);
            if (!zeichen)
                return melde(*fehler);
            const auto texte = LiesWerte(werte, anzahl, fehler);
            if (!texte)
                return melde(*fehler);
            const std::vector<Skalenwahl> wahlen = AlleAusgaben(*basis);
            // Room is checked before any conversion. For example, seven scales and platz 5 give
            // MORVALEN_FEHLER_PLATZ in entry 0, with nothing converted.
            if (platz < wahlen.size())
                return melde({MORVALEN_FEHLER_PLATZ, Platzmeldung(wahlen.size(), platz)});
            bool einErgebnis = false;
            for (const Skalenwahl& wahl : wahlen) {
                // anzahl_aus serves both as the write index and as the count.
                morvalen_ergebnis& e = ergebnisse[*anzahl_aus];
                const int status = Umwerte(e, wahl, texte->Alle(), *zeichen);
                // The count rises before the status is tested, so melde also frees the entry that
                // failed.
                ++*anzahl_aus;
                if (status == MORVALEN_ERGEBNIS) {
                    einErgebnis = true;
                } else if (status != MORVALEN_SATZ) {
                    // The readings' fault is the same for every scale.
                    Fehler gleich{status, e.text};
                    return melde(gleich);
                }
            }
            // The call answers MORVALEN_ERGEBNIS if at least one scale gave a result row, and
            // MORVALEN_SATZ otherwise.
            return static_cast<int>(einErgebnis ? MORVALEN_ERGEBNIS : MORVALEN_SATZ);
        },
        [&](std::string_view satz) {
            // Frees what was filled, then puts the sentence uncopied into entry 0 when there is
            // room.
            for (std::size_t i = 0; i < *anzahl_aus; ++i)
                morvalen_ergebnis_freigeben(&ergebnisse[i]);
            *anzahl_aus = 0;
            if (platz > 0) {
                ergebnisse[0].text = satz.data();
                *anzahl_aus = 1;
            }
        });
}

// Converts each double on its own from ein to aus, using "." as the separator. Values go into
// ergebnisse, and marks and row pairs go per index into marken and zeilen when those are non-null.
// A fault yields only its status and a malloc'd sentence in *satz, which the caller releases with
// morvalen_text_freigeben.
int morvalen_umwerten_reihe(const char* tabelle, const char* ein, const char* aus,
                            const double* werte, size_t anzahl, double* ergebnisse, uint8_t* marken,
                            morvalen_zeilenpaar* zeilen, char** satz)
{
    // With *satz null from the start, the caller can tell whether a sentence was allocated.
    if (satz != nullptr)
        *satz = nullptr;
    // Copied with malloc, so that it works when memory ran out as well.
    auto kopiere = [&](std::string_view text) {
        if (satz == nullptr)
            return;
        *satz = static_cast<char*>(std::malloc(text.size() + 1));
        // If malloc fails, *satz stays null and only the status reports the fault.
        if (*satz != nullptr) {
            std::memcpy(*satz, text.data(), text.size());
            (*satz)[text.size()] = '\0';
        }
    };
    auto melde = [&](const Fehler& fehler) {
        kopiere(fehler.Satz);
        return fehler.Status;
    };
    return OhneAusnahme(
        [&] {
            std::optional<Fehler> fehler;
            const std::optional<Skalenwahl> wahl = LiesWahl(tabelle, ein, aus, fehler);
            if (!wahl)
                return melde(*fehler);
            // With anzahl 0 the arrays are never touched, so null pointers are accepted.
            if (anzahl > 0 && ((fehler = FehlenderZeiger(werte, "werte")) ||
                               (fehler = FehlenderZeiger(ergebnisse, "ergebnisse"))))
                return melde(*fehler);
            const Umwertungsanfrage anfrage{GeladeneTabelle(wahl->Werkstoff),
                                            wahl->SpalteEin,
                                            wahl->SpalteAus,
                                            wahl->EinheitEin,
                                            wahl->EinheitAus,
                                            Punkt};
            for (std::size_t i = 0; i < anzahl; ++i) {
                // The reading as a field keeps it: a single; what no field
                // takes is no reading at all.
                const auto wert = static_cast<float>(werte[i]);
                std::uint8_t marke = 0;
                // Each slot starts as KeinWert with mark 0, so a reading that gives no result row
                // carries neither a value nor marks.
                ergebnisse[i] = KeinWert;
                Zeilenpaar paar;
                if (!std::isfinite(wert)) {
                    marke = MORVALEN_MARKE_ABGELEHNT;
                } else {
                    // The reading goes in as the first of three fields; the other two are zero.
                    const Umwertungsergebnis r = UmwertungDerWerte(anfrage, {wert, 0.0f, 0.0f});
                    if (r.Art == Umwertungsart::Ergebniszeile) {
                        ergebnisse[i] = static_cast<double>(r.Wert);
                        marke = MORVALEN_MARKE_WERT;
                        // Marks combine bitwise. For example, an approximate value from a derived
                        // pair gives MARKE_WERT | NAEHERUNGSWERT | ABGELEITET.
                        if (r.Naeherungswert)
                            marke |= MORVALEN_MARKE_NAEHERUNGSWERT;
                        if (r.Paar.Abgeleitet())
                            marke |= MORVALEN_MARKE_ABGELEITET;
                        paar = r.Paar;
                    }
                }
                if (marken != nullptr)
                    marken[i] = marke;
                if (zeilen != nullptr)
                    zeilen[i] = AlsZeilenpaar(paar);
            }
            // The status is MORVALEN_ERGEBNIS however the single readings turned out; each
            // reading's outcome is in its mark.
            return static_cast<int>(MORVALEN_ERGEBNIS);
        },
        kopiere);
}

void morvalen_text_freigeben(char* text)
{
    // free of a null pointer does nothing.
    std::free(text);
}

}  // extern "C"
