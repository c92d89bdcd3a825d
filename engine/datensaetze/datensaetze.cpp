/*
 * Builds the structured records (Datenwert trees) that the program writes for single conversions,
 * --alle conversions, limit checks, file runs, batch lines and command-line errors. Each record
 * builder starts from Datensatzkopf, then sets Anfrage to echo the raw request texts. Then it
 * either sets a Fehler object and stops, or sets Fehler to null and adds the results. The private
 * helpers turn engine results (Umwertungsergebnis, Grenzpruefung, Messurteil, Reihenstatistik)
 * into objects: each number is paired with its shown text through Zahlwert, and each enum becomes
 * a Kennwert code. Dateiumwertungsdatensaetze is the exception: it hands one record per file row
 * to a callback and returns only the tally.
 */
#include "datensaetze/datensaetze.h"

#include <array>
#include <optional>

#include "formate/zahltext.h"
#include "grenzen/exportdatei.h"
#include "morvalen/version.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/herkunft.h"
#include "texte/meldungen.h"
#include "umwertung/eingabefelder.h"
#include "umwertung/umwerter.h"

namespace morvalen {
namespace {

using S = Schluessel;
using K = Kennwert;

// An empty text becomes null rather than an empty string, so optional sentences are absent rather
// than blank. This covers the origin line, the note, a series line and the uncertainty field.
Datenwert TextOderNichts(std::string_view text)
{
    return text.empty() ? Datenwert() : Datenwert::Text(text);
}

// Keeps the texts in their order; an empty span gives an empty list, not null.
Datenwert Textliste(std::span<const std::string_view> texte)
{
    Datenwert liste = Datenwert::Liste();
    for (const std::string_view text : texte)
        liste.Haenge(Datenwert::Text(text));
    return liste;
}

// {"value": 45.7, "shown": "45,7"}
Datenwert Zahlwert(Datenwert wert, std::string_view anzeige)
{
    // The number and its shown text are independent inputs; nothing here derives one from the
    // other, so the caller must pass a matching pair.
    Datenwert zahl = Datenwert::Objekt();
    zahl.Setze(S::Wert, std::move(wert));
    zahl.Setze(S::Anzeige, Datenwert::Text(anzeige));
    return zahl;
}

// One catalog entry gives both table editions' names and the material name.
Datenwert Tabellendaten(const Werkstoffeintrag& eintrag)
{
    Datenwert tabelle = Datenwert::Objekt();
    tabelle.Setze(S::Ausgabe2003, Datenwert::Text(eintrag.TabellenName));
    tabelle.Setze(S::Ausgabe2013, Datenwert::Text(eintrag.TabellenName2013));
    tabelle.Setze(S::Werkstoff, Datenwert::Text(eintrag.Name));
    return tabelle;
}

Datenwert Tabellendaten(std::string_view tabellenName)
{
    // A table name with no material gives null for the whole table object, not an error. The
    // request echo still carries the raw name.
    const std::optional<int> werkstoff = WerkstoffZuTabelle(tabellenName);
    if (!werkstoff)
        return {};
    return Tabellendaten(Werkstoffkatalog[static_cast<std::size_t>(*werkstoff)]);
}

// The rule is reported only for derived cells; a non-derived cell gets null whatever `regel`
// holds. Every rule other than Kurve maps to MittelDerNachbarn.
Datenwert Regeldaten(bool abgeleitet, Ableitungsregel regel)
{
    if (!abgeleitet)
        return {};
    return Datenwert::Kennung(regel == Ableitungsregel::Kurve ? K::Kurve : K::MittelDerNachbarn);
}

Datenwert Zellendaten(float wert, bool abgeleitet, Ableitungsregel regel,
                      const Dezimalzeichen& dezimal)
{
    // The shown text comes from FormatiereZelle with the chosen decimal sign, while the number is
    // the raw float.
    Datenwert zelle = Zahlwert(Datenwert::Einfach(wert), FormatiereZelle(wert, dezimal));
    zelle.Setze(S::Abgeleitet, Datenwert::Wahrheit(abgeleitet));
    zelle.Setze(S::Regel, Regeldaten(abgeleitet, regel));
    return zelle;
}

// Always exactly two rows, indexes 0 and 1 of the pair's arrays. Each row has its table line
// number, its input-scale cell (Von) and its output-scale cell (Nach).
Datenwert Zeilendaten(const Zeilenpaar& paar, const Dezimalzeichen& dezimal)
{
    Datenwert zeilen = Datenwert::Liste();
    for (std::size_t i = 0; i < 2; ++i) {
        Datenwert zeile = Datenwert::Objekt();
        zeile.Setze(S::Zeilennummer, Datenwert::Ganz(paar.Zeile[i]));
        zeile.Setze(S::Von,
                    Zellendaten(paar.Ein[i], paar.EinAbgeleitet[i], paar.EinRegel[i], dezimal));
        zeile.Setze(S::Nach,
                    Zellendaten(paar.Aus[i], paar.AusAbgeleitet[i], paar.AusRegel[i], dezimal));
        zeilen.Haenge(std::move(zeile));
    }
    return zeilen;
}

// Zwischen breaks out to the ZwischenZeilen return after the switch. For a line that runs out past
// the table, EingabeEndet decides which column is reported as ended.
Kennwert Geradencode(const Zeilenpaar& paar)
{
    switch (paar.Lage) {
    case Geradenlage::Zwischen:
        break;
    case Geradenlage::Davor:
        return K::VorErsterZeile;
    case Geradenlage::Laufende:
        return paar.EingabeEndet ? K::EingabespalteEndet : K::AusgabespalteEndet;
    }
    return K::ZwischenZeilen;
}

Kennwert Meldungscode(const Umwertungsergebnis& e)
{
    // The text test comes before the code, so a NichtsZuBerechnen message gets NichtsZuRechnen
    // whatever its Suchcode is.
    if (e.Text == NichtsZuBerechnen)
        return K::NichtsZuRechnen;
    switch (e.Code) {
    case Suchcode::UnterGrenze:
        return K::UnterTabelle;
    case Suchcode::UeberGrenze:
        return K::UeberTabelle;
    case Suchcode::KeinErgebnis:
    case Suchcode::Wert:  // a straight line that runs to 0 or below
        break;
    }
    return K::KeinErgebnis;
}

// Keiner and SummeUeberlauf both fall through to SummeUeberlauf. In this file the function is only
// called from Ergebnisdaten, for results that are neither a result line nor a message.
Kennwert Fehlercode(Umwertungsfehler fehler)
{
    switch (fehler) {
    case Umwertungsfehler::FeldtextKeineZahl:
        return K::FeldKeineZahl;
    case Umwertungsfehler::FeldtextUeberlauf:
        return K::FeldUeberlauf;
    case Umwertungsfehler::SummeUeberlauf:
    case Umwertungsfehler::Keiner:
        break;
    }
    return K::SummeUeberlauf;
}

// Start's answer into scale `einheitAus`: the result line with its number
// and rows, or the sentence with its code.
Datenwert Ergebnisdaten(const Umwertungsergebnis& e, std::string_view tabellenName,
                        std::string_view einheitEin, std::string_view einheitAus,
                        const Dezimalzeichen& dezimal)
{
    // Three kinds: result line, message, or otherwise error. Code and Satz stay null for a result
    // line. Wert, Anzeige, Zeilen, Gerade, Abgeleitet and Herkunft stay null for the other two
    // kinds. Art, Text, Skala and Naeherungswert are always set.
    const bool zeile = e.Art == Umwertungsart::Ergebniszeile;
    const bool meldung = e.Art == Umwertungsart::Meldung;
    Datenwert code;
    Datenwert satz;
    if (!zeile) {
        // A message takes its code from Meldungscode and its own text; an error takes Fehlercode
        // and the sentence Fehlertext builds.
        code = Datenwert::Kennung(meldung ? Meldungscode(e) : Fehlercode(e.Fehler));
        satz = Datenwert::Text(meldung ? e.Text : Fehlertext(e));
    }
    Datenwert ergebnis = Datenwert::Objekt();
    ergebnis.Setze(S::Art, Datenwert::Kennung(zeile     ? K::Ergebniszeile
                                              : meldung ? K::Meldung
                                                        : K::Fehler));
    ergebnis.Setze(S::Code, std::move(code));
    // When Ergebnisfeldtext gives no text, the field text falls back to VeraltetesErgebnis.
    ergebnis.Setze(S::Text, Datenwert::Text(Ergebnisfeldtext(e).value_or(VeraltetesErgebnis)));
    ergebnis.Setze(S::Satz, std::move(satz));
    ergebnis.Setze(S::Skala, Datenwert::Text(einheitAus));
    ergebnis.Setze(S::Wert, zeile ? Datenwert::Einfach(e.Wert) : Datenwert());
    ergebnis.Setze(S::Anzeige, zeile ? Datenwert::Text(e.WertText) : Datenwert());
    ergebnis.Setze(S::Naeherungswert, Datenwert::Wahrheit(e.Naeherungswert));
    ergebnis.Setze(S::Zeilen, zeile ? Zeilendaten(e.Paar, dezimal) : Datenwert());
    ergebnis.Setze(S::Gerade, zeile ? Datenwert::Kennung(Geradencode(e.Paar)) : Datenwert());
    ergebnis.Setze(S::Abgeleitet, zeile ? Datenwert::Wahrheit(e.Paar.Abgeleitet()) : Datenwert());
    // Herkunftszeile may yield an empty text, and then Herkunft is null.
    ergebnis.Setze(S::Herkunft, zeile ? TextOderNichts(Herkunftszeile(
                                            e.Paar, tabellenName, einheitEin, einheitAus, dezimal))
                                      : Datenwert());
    return ergebnis;
}

Datenwert Ergebnisdaten(const Umwertungsergebnis& e, const Skalenwahl& wahl,
                        const Dezimalzeichen& dezimal)
{
    // The table name is looked up from the chosen material's catalog entry, and the two chosen
    // scales are forwarded as from and to.
    return Ergebnisdaten(e, Werkstoffkatalog[static_cast<std::size_t>(wahl.Werkstoff)].TabellenName,
                         wahl.EinheitEin, wahl.EinheitAus, dezimal);
}

// The readings as the fields keep them: the number each reads as, and
// whether it counts towards the mean (only positive ones do).
Datenwert Feldmesswerte(std::span<const std::string_view> werte, const Dezimalzeichen& dezimal)
{
    // Each text is kept as typed. An unreadable one gets null Wert and Anzeige and Gezaehlt false.
    // A text read as 0 still gets Wert 0 and its Anzeige, but Gezaehlt is false, because only
    // values above 0 count.
    Datenwert liste = Datenwert::Liste();
    for (const std::string_view text : werte) {
        const std::optional<float> wert = Feldwert(text, dezimal);
        Datenwert messwert = Datenwert::Objekt();
        messwert.Setze(S::Text, Datenwert::Text(text));
        messwert.Setze(S::Wert, wert ? Datenwert::Einfach(*wert) : Datenwert());
        messwert.Setze(S::Anzeige,
                       wert ? Datenwert::Text(FormatiereKurz(*wert, dezimal)) : Datenwert());
        messwert.Setze(S::Gezaehlt, Datenwert::Wahrheit(wert && *wert > 0.0f));
        liste.Haenge(std::move(messwert));
    }
    return liste;
}

// The number is the mean Start converted; it is shown as every front-end
// shows a mean, from the digits typed.
Datenwert Mittelwertdaten(const Umwertungsergebnis& e, std::span<const std::string_view> werte,
                          const Dezimalzeichen& dezimal)
{
    // The negated comparison also catches NaN. A mean that is zero, negative or NaN gives null
    // instead of a number.
    if (!(e.Mittelwert > 0.0f))
        return {};
    // The number is the converted mean, but its text comes from Mittelwerttext over the typed
    // readings, not from formatting that number.
    return Zahlwert(Datenwert::Einfach(e.Mittelwert), Mittelwerttext(werte, dezimal));
}

Kennwert Grenzfehlercode(Grenzfehler fehler)
{
    // The record code for a limit error is the Datensatz field of that error's entry in
    // Grenzfehlereintrag.
    return Grenzfehlereintrag(fehler).Datensatz;
}

Datenwert Urteilsdaten(Urteil urteil)
{
    // InOrdnung breaks to the final return; the other three verdicts each map to their own code.
    switch (urteil) {
    case Urteil::InOrdnung:
        break;
    case Urteil::NichtInOrdnung:
        return Datenwert::Kennung(K::NichtInOrdnung);
    case Urteil::NichtBeurteilbar:
        return Datenwert::Kennung(K::NichtBeurteilbar);
    case Urteil::NichtEntscheidbar:
        return Datenwert::Kennung(K::NichtEntscheidbar);
    }
    return Datenwert::Kennung(K::InOrdnung);
}

Kennwert Grenzartcode(Grenzart art)
{
    // Offen breaks to the final return; a Meldung limit is reported as NichtUmgewertet.
    switch (art) {
    case Grenzart::Offen:
        break;
    case Grenzart::Umgewertet:
        return K::Umgewertet;
    case Grenzart::Uebernommen:
        return K::Uebernommen;
    case Grenzart::Meldung:
        return K::NichtUmgewertet;
    }
    return K::Offen;
}

Datenwert Grenzdaten(const Grenzpruefung& p, Grenzseite seite)
{
    // An Offen limit has null Gegeben. Any other limit gives its input number and text in the
    // limits' scale (SkalaGrenzen). The judged Wert and Anzeige are in the measurement scale and
    // appear only when Gilt() holds.
    const Grenze& g = p.Seite(seite);
    Datenwert grenze = Datenwert::Objekt();
    grenze.Setze(S::Art, Datenwert::Kennung(Grenzartcode(g.Art)));
    if (g.Art == Grenzart::Offen) {
        grenze.Setze(S::Gegeben, {});
    } else {
        Datenwert gegeben = Zahlwert(Datenwert::Einfach(g.Eingabe), g.EingabeText);
        gegeben.Setze(S::Skala, Datenwert::Text(p.SkalaGrenzen));
        grenze.Setze(S::Gegeben, std::move(gegeben));
    }
    // The limit judged by: the converted one as shown, read back.
    grenze.Setze(S::Wert, g.Gilt() ? Datenwert::Einfach(g.Wert) : Datenwert());
    grenze.Setze(S::Anzeige, g.Gilt() ? Datenwert::Text(g.WertText) : Datenwert());
    grenze.Setze(S::Skala, Datenwert::Text(p.SkalaMessung));
    grenze.Setze(S::Naeherungswert, Datenwert::Wahrheit(g.Naeherungswert));
    // Only converted limits and message limits carry an Umwertung object; Offen and Uebernommen
    // get null.
    if (g.Art == Grenzart::Umgewertet || g.Art == Grenzart::Meldung) {
        // Note the argument order: the conversion runs from SkalaGrenzen (einheitEin) to
        // SkalaMessung (einheitAus).
        Datenwert umwertung =
            Ergebnisdaten(g.Umwertung, p.TabellenName, p.SkalaGrenzen, p.SkalaMessung, p.Dezimal);
        // A text the fields refuse never reaches Start; its sentence is the limit's.
        if (g.Art == Grenzart::Meldung && g.Umwertung.Text.empty() &&
            g.Umwertung.Art == Umwertungsart::Meldung) {
            // The replacement object has only Art, Code and Satz, not the full key set
            // Ergebnisdaten writes. It applies only to a Meldung limit whose conversion is a
            // message with empty text.
            umwertung = Datenwert::Objekt();
            umwertung.Setze(S::Art, Datenwert::Kennung(K::Meldung));
            umwertung.Setze(S::Code, Datenwert::Kennung(K::MesswertAbgelehnt));
            umwertung.Setze(S::Satz, Datenwert::Text(g.Ergebnis));
        }
        grenze.Setze(S::Umwertung, std::move(umwertung));
    } else {
        grenze.Setze(S::Umwertung, {});
    }
    grenze.Setze(S::Text, Datenwert::Text(Grenzzeile(p, seite)));
    return grenze;
}

// teil and zeile for a reading of a file: its part (null without a part
// column) and its line there.
Datenwert Messurteildaten(const Grenzpruefung& p, std::size_t index,
                          std::optional<std::string_view> teil = std::nullopt,
                          std::optional<std::uint64_t> zeile = std::nullopt)
{
    // Nummer is one-based: index 0 becomes 1. Teil is always present (null without a part), but
    // the Zeile key is left out entirely when no line is given, as in Grenzdatensatz.
    const Messurteil& m = p.Messungen[index];
    Datenwert messwert = Datenwert::Objekt();
    messwert.Setze(S::Nummer, Datenwert::Ganz(static_cast<std::int64_t>(index + 1)));
    messwert.Setze(S::Teil, teil ? Datenwert::Text(*teil) : Datenwert());
    if (zeile)
        messwert.Setze(S::Zeile, Datenwert::Ganz(static_cast<std::int64_t>(*zeile)));
    messwert.Setze(S::Wert, Datenwert::Einfach(m.Wert));
    messwert.Setze(S::Anzeige, Datenwert::Text(m.WertText));
    messwert.Setze(S::Skala, Datenwert::Text(p.SkalaMessung));
    messwert.Setze(S::Urteil, Urteilsdaten(m.Ergebnis));
    // VerletzteGrenze is null when no side was broken; otherwise it names the lower or upper side.
    messwert.Setze(S::VerletzteGrenze,
                   !m.Verletzt
                       ? Datenwert()
                       : Datenwert::Kennung(*m.Verletzt == Grenzseite::Unten ? K::Unten : K::Oben));
    messwert.Setze(S::Naeherungswert, Datenwert::Wahrheit(m.Naeherungswert));
    messwert.Setze(S::Text, Datenwert::Text(Messurteilzeile(p, index)));
    return messwert;
}

Datenwert Statistikdaten(const Grenzpruefung& p)
{
    // Without statistics the key is null. Inside, the mean, standard deviation and range are
    // doubles, while the smallest and largest are floats. The standard deviation alone may be
    // absent and then is null.
    if (!p.Statistik)
        return {};
    const Reihenstatistik& s = *p.Statistik;
    Datenwert statistik = Datenwert::Objekt();
    statistik.Setze(S::Anzahl, Datenwert::Ganz(static_cast<std::int64_t>(s.Anzahl)));
    statistik.Setze(S::Mittelwert, Zahlwert(Datenwert::Doppelt(s.Mittelwert), s.MittelwertText));
    statistik.Setze(S::Standardabweichung, s.Standardabweichung
                                               ? Zahlwert(Datenwert::Doppelt(*s.Standardabweichung),
                                                          s.StandardabweichungText)
                                               : Datenwert());
    statistik.Setze(S::Kleinster, Zahlwert(Datenwert::Einfach(s.Kleinster), s.KleinsterText));
    statistik.Setze(S::Groesster, Zahlwert(Datenwert::Einfach(s.Groesster), s.GroessterText));
    statistik.Setze(S::Spannweite, Zahlwert(Datenwert::Doppelt(s.Spannweite), s.SpannweiteText));
    statistik.Setze(S::Skala, Datenwert::Text(p.SkalaMessung));
    statistik.Setze(S::Text, Datenwert::Text(Statistikzeile(p)));
    return statistik;
}

Datenwert Reihendaten(const Grenzpruefung& p)
{
    Datenwert reihe = Datenwert::Objekt();
    reihe.Setze(S::Urteil, Urteilsdaten(p.Reihe));
    // NichtInOrdnung is the failing count, and Anzahl is the number of judged readings in
    // Messungen.
    reihe.Setze(S::NichtInOrdnung, Datenwert::Ganz(static_cast<std::int64_t>(p.NichtInOrdnung)));
    reihe.Setze(S::Anzahl, Datenwert::Ganz(static_cast<std::int64_t>(p.Messungen.size())));
    reihe.Setze(S::Naeherungswert, Datenwert::Wahrheit(p.ReiheNaeherungswert));
    reihe.Setze(S::Text, TextOderNichts(Reihenzeile(p)));
    return reihe;
}

Datenwert Grenzanfragedaten(const Grenzanfrage& a, const Dezimalzeichen& dezimal)
{
    Datenwert anfrage = Datenwert::Objekt();
    // The request is echoed as the raw texts plus the decimal sign's text, not the parsed values.
    anfrage.Setze(S::Tabelle, Datenwert::Text(a.Tabelle));
    anfrage.Setze(S::SkalaGrenzen, Datenwert::Text(a.SkalaGrenzen));
    anfrage.Setze(S::Unten, Datenwert::Text(a.Unten));
    anfrage.Setze(S::Oben, Datenwert::Text(a.Oben));
    anfrage.Setze(S::SkalaMessung, Datenwert::Text(a.SkalaMessung));
    anfrage.Setze(S::Messwerte, Textliste(a.Messwerte));
    anfrage.Setze(S::Unsicherheit, TextOderNichts(a.Unsicherheit));
    anfrage.Setze(S::Dezimalzeichen, Datenwert::Text(dezimal.Text()));
    return anfrage;
}

Datenwert Regeldaten(const Grenzpruefung& p)
{
    Datenwert regel = Datenwert::Objekt();
    // The rule kind depends only on whether p.U is set. The uncertainty number is p.U turned into
    // a double by DezimalAlsDoppelt, shown with UText.
    regel.Setze(S::Art, Datenwert::Kennung(p.U ? K::MitUnsicherheit : K::EinfacheAnnahme));
    regel.Setze(S::Unsicherheit,
                p.U ? Zahlwert(Datenwert::Doppelt(DezimalAlsDoppelt(*p.U)), p.UText) : Datenwert());
    regel.Setze(S::Skala, Datenwert::Text(p.SkalaMessung));
    regel.Setze(S::Text, Datenwert::Text(Entscheidungsregel(p)));
    return regel;
}

Datenwert Lesungsdaten(const Grenzpruefung& p)
{
    Datenwert liste = Datenwert::Liste();
    for (const std::string& lesung : p.Lesungen)
        liste.Haenge(Datenwert::Text(lesung));
    return liste;
}

// The limits, the rule and how the texts were read: the same for every part of a file.
void HaengeGrenzenAn(Datenwert& datensatz, const Grenzpruefung& p)
{
    // Shared by Grenzdatensatz and Dateidatensatz; both call it only after the check's Fehler was
    // found to be Keiner.
    datensatz.Setze(S::Tabelle, Tabellendaten(p.TabellenName));
    Datenwert grenzen = Datenwert::Objekt();
    grenzen.Setze(S::Unten, Grenzdaten(p, Grenzseite::Unten));
    grenzen.Setze(S::Oben, Grenzdaten(p, Grenzseite::Oben));
    grenzen.Setze(S::Pruefregel, Datenwert::Text(Pruefregel(p)));
    datensatz.Setze(S::Grenzen, std::move(grenzen));
    datensatz.Setze(S::Lesungen, Lesungsdaten(p));
    datensatz.Setze(S::Entscheidungsregel, Regeldaten(p));
}

Datenwert Grenzfehlerdaten(const Grenzpruefung& p)
{
    Datenwert fehler = Fehlerdaten(Grenzfehlercode(p.Fehler), p.Fehlersatz);
    // MesswertNummer is set only for the two reading errors, from p.Position as it stands; every
    // other error gives null.
    fehler.Setze(S::MesswertNummer, p.Fehler == Grenzfehler::MesswertKeineZahl ||
                                            p.Fehler == Grenzfehler::MesswertKeineHaerte
                                        ? Datenwert::Ganz(static_cast<std::int64_t>(p.Position))
                                        : Datenwert());
    return fehler;
}

Datenwert Dateiquelldaten(const Dateiangaben& datei)
{
    Datenwert quelle = Datenwert::Objekt();
    quelle.Setze(S::Name, Datenwert::Text(datei.Name));
    quelle.Setze(S::Spalte, Datenwert::Text(datei.Spalte));
    // Teilspalte is null when the file has no part column.
    quelle.Setze(S::Teilspalte, datei.Teil ? Datenwert::Text(*datei.Teil) : Datenwert());
    quelle.Setze(S::Trenner, Datenwert::Text(datei.Trenner));
    return quelle;
}

// What --alle answered, after the request.
void HaengeAlleAn(Datenwert& datensatz, std::string_view tabelle,
                  std::span<const std::string_view> werte,
                  std::span<const Skalenergebnis> ergebnisse, const Dezimalzeichen& dezimal)
{
    // With no results, the table is looked up by the typed name and may be null. Otherwise it
    // comes from the first result's material.
    datensatz.Setze(S::Fehler, {});
    datensatz.Setze(
        S::Tabelle,
        ergebnisse.empty()
            ? Tabellendaten(tabelle)
            : Tabellendaten(
                  Werkstoffkatalog[static_cast<std::size_t>(ergebnisse.front().Wahl.Werkstoff)]));
    datensatz.Setze(S::Messwerte, Feldmesswerte(werte, dezimal));
    // The same readings for every scale: one mean.
    datensatz.Setze(S::Mittelwert, ergebnisse.empty() ? Datenwert()
                                                      : Mittelwertdaten(ergebnisse.front().Ergebnis,
                                                                        werte, dezimal));
    Datenwert liste = Datenwert::Liste();
    // One result object per scale, in the order of `ergebnisse`.
    for (const Skalenergebnis& e : ergebnisse)
        liste.Haenge(Ergebnisdaten(e.Ergebnis, e.Wahl, dezimal));
    datensatz.Setze(S::Ergebnisse, std::move(liste));
}

}  // namespace

Datenwert Datensatzkopf(Kennwert art)
{
    // Each record builder in this file starts from this head: record kind, schema number
    // Datensatzschema, and program name and version.
    Datenwert programm = Datenwert::Objekt();
    programm.Setze(S::Name, Datenwert::Text("Morvalen"));
    programm.Setze(S::Version, Datenwert::Text(MORVALEN_VERSION));
    Datenwert kopf = Datenwert::Objekt();
    kopf.Setze(S::Datensatz, Datenwert::Kennung(art));
    kopf.Setze(S::Schema, Datenwert::Ganz(Datensatzschema));
    kopf.Setze(S::Programm, std::move(programm));
    return kopf;
}

Datenwert Umwertungsanfragedaten(const Umwertungstexte& texte, const Dezimalzeichen& dezimal)
{
    Datenwert anfrage = Datenwert::Objekt();
    anfrage.Setze(S::Tabelle, Datenwert::Text(texte.Tabelle));
    anfrage.Setze(S::Von, Datenwert::Text(texte.Ein));
    // Nach is left out entirely when no target scale was typed. Stapelanfragedaten instead always
    // sets it, null when missing.
    if (!texte.Aus.empty())
        anfrage.Setze(S::Nach, Datenwert::Text(texte.Aus));
    anfrage.Setze(S::Messwerte, Textliste(texte.Werte));
    anfrage.Setze(S::Dezimalzeichen, Datenwert::Text(dezimal.Text()));
    return anfrage;
}

Datenwert Stapelanfragedaten(std::span<const std::string_view> felder,
                             const Dezimalzeichen& dezimal)
{
    Datenwert anfrage = Datenwert::Objekt();
    // Batch fields are positional: 0 table, 1 from-scale, 2 to-scale, the rest readings. With one
    // field, Von and Nach are null and Messwerte is an empty list.
    const auto feld = [&](std::size_t i) {
        return i < felder.size() ? Datenwert::Text(felder[i]) : Datenwert();
    };
    anfrage.Setze(S::Tabelle, feld(0));
    anfrage.Setze(S::Von, feld(1));
    anfrage.Setze(S::Nach, feld(2));
    anfrage.Setze(S::Messwerte, Textliste(felder.size() > 3 ? felder.subspan(3)
                                                            : std::span<const std::string_view>()));
    anfrage.Setze(S::Dezimalzeichen, Datenwert::Text(dezimal.Text()));
    return anfrage;
}

Datenwert Fehlerdaten(Kennwert code, std::string_view satz)
{
    Datenwert fehler = Datenwert::Objekt();
    // Shared error shape: a code and its sentence, used by every error record here.
    fehler.Setze(S::Code, Datenwert::Kennung(code));
    fehler.Setze(S::Satz, Datenwert::Text(satz));
    return fehler;
}

Kennwert Wahlfehlercode(Wahlfehler fehler)
{
    // Keiner and Tabelle both fall through to UnbekannteTabelle.
    switch (fehler) {
    case Wahlfehler::Keiner:
    case Wahlfehler::Tabelle:
        break;
    case Wahlfehler::SkalaEin:
        return K::UnbekannteSkalaVon;
    case Wahlfehler::SkalaAus:
        return K::UnbekannteSkalaNach;
    }
    return K::UnbekannteTabelle;
}

void HaengeUmwertungAn(Datenwert& datensatz, const Skalenwahl& wahl,
                       std::span<const std::string_view> werte, const Umwertungsergebnis& ergebnis,
                       const Dezimalzeichen& dezimal)
{
    // Fehler is set to null explicitly before the content, so a successful record still carries
    // the key.
    datensatz.Setze(S::Fehler, {});
    datensatz.Setze(S::Tabelle,
                    Tabellendaten(Werkstoffkatalog[static_cast<std::size_t>(wahl.Werkstoff)]));
    datensatz.Setze(S::Messwerte, Feldmesswerte(werte, dezimal));
    datensatz.Setze(S::Mittelwert, Mittelwertdaten(ergebnis, werte, dezimal));
    datensatz.Setze(S::Ergebnis, Ergebnisdaten(ergebnis, wahl, dezimal));
}

Datenwert Einzeldatensatz(const Umwertungstexte& texte, const Skalenwahl& wahl,
                          const Umwertungsergebnis& ergebnis, const Dezimalzeichen& dezimal)
{
    // Kind Umwertung: the request, then one result for the single chosen scale.
    Datenwert datensatz = Datensatzkopf(K::Umwertung);
    datensatz.Setze(S::Anfrage, Umwertungsanfragedaten(texte, dezimal));
    HaengeUmwertungAn(datensatz, wahl, texte.Werte, ergebnis, dezimal);
    return datensatz;
}

Datenwert Alledatensatz(const Umwertungstexte& texte, std::span<const Skalenergebnis> ergebnisse,
                        const Dezimalzeichen& dezimal)
{
    // Kind UmwertungAlle: the request, then one result per scale via HaengeAlleAn.
    Datenwert datensatz = Datensatzkopf(K::UmwertungAlle);
    datensatz.Setze(S::Anfrage, Umwertungsanfragedaten(texte, dezimal));
    HaengeAlleAn(datensatz, texte.Tabelle, texte.Werte, ergebnisse, dezimal);
    return datensatz;
}

Datenwert Umwertungsfehlerdatensatz(Kennwert art, const Umwertungstexte& texte, Kennwert code,
                                    std::string_view satz, const Dezimalzeichen& dezimal)
{
    // The caller chooses the record kind, so conversion and --alle errors share this shape, with
    // no results.
    Datenwert datensatz = Datensatzkopf(art);
    datensatz.Setze(S::Anfrage, Umwertungsanfragedaten(texte, dezimal));
    datensatz.Setze(S::Fehler, Fehlerdaten(code, satz));
    return datensatz;
}

Datenwert Grenzdatensatz(const Grenzanfrage& anfrage, const Grenzpruefung& p,
                         const Dezimalzeichen& dezimal)
{
    Datenwert datensatz = Datensatzkopf(K::Grenzpruefung);
    datensatz.Setze(S::Anfrage, Grenzanfragedaten(anfrage, dezimal));
    // On error the record holds only the head, the request and the error: no limits, readings or
    // verdict.
    if (p.Fehler != Grenzfehler::Keiner) {
        datensatz.Setze(S::Fehler, Grenzfehlerdaten(p));
        return datensatz;
    }
    datensatz.Setze(S::Fehler, {});
    HaengeGrenzenAn(datensatz, p);
    Datenwert messwerte = Datenwert::Liste();
    for (std::size_t i = 0; i < p.Messungen.size(); ++i)
        messwerte.Haenge(Messurteildaten(p, i));
    datensatz.Setze(S::Messwerte, std::move(messwerte));
    datensatz.Setze(S::Statistik, Statistikdaten(p));
    datensatz.Setze(S::Reihe, Reihendaten(p));
    datensatz.Setze(S::Hinweis, TextOderNichts(Hinweissatz(p)));
    return datensatz;
}

Datenwert Dateidatensatz(const Grenzanfrage& anfrage, const Dateiangaben& datei,
                         const Dateipruefung& d, const Dezimalzeichen& dezimal)
{
    // Same shape as Grenzdatensatz, but the request also names the file, its column, part column
    // and separator.
    Datenwert datensatz = Datensatzkopf(K::Grenzpruefung);
    Datenwert a = Grenzanfragedaten(anfrage, dezimal);
    a.Setze(S::Datei, Dateiquelldaten(datei));
    datensatz.Setze(S::Anfrage, std::move(a));
    if (d.Grenzen.Fehler != Grenzfehler::Keiner) {
        datensatz.Setze(S::Fehler, Grenzfehlerdaten(d.Grenzen));
        return datensatz;
    }
    datensatz.Setze(S::Fehler, {});
    HaengeGrenzenAn(datensatz, d.Grenzen);
    // Every reading of the file, then each part with its own.
    Datenwert messwerte = Datenwert::Liste();
    Datenwert teile = Datenwert::Liste();
    // A part's name is used only when the file has a part column. A part with its own error gets
    // only Teil and Fehler, and its readings are left out of both lists.
    for (const Teilpruefung& t : d.Teile) {
        const Grenzpruefung& p = t.Pruefung;
        const std::optional<std::string_view> name =
            datei.Teil ? std::optional<std::string_view>(t.Teil) : std::nullopt;
        Datenwert teil = Datenwert::Objekt();
        teil.Setze(S::Teil, name ? Datenwert::Text(*name) : Datenwert());
        if (p.Fehler != Grenzfehler::Keiner) {
            teil.Setze(S::Fehler, Grenzfehlerdaten(p));
            teile.Haenge(std::move(teil));
            continue;
        }
        teil.Setze(S::Fehler, {});
        Datenwert eigene = Datenwert::Liste();
        for (std::size_t i = 0; i < p.Messungen.size(); ++i) {
            // Each reading is built twice: once for the file-wide list and once for its part's
            // list. Both carry the part name and the file line t.Zeilen[i], so Zeilen must be at
            // least as long as Messungen.
            messwerte.Haenge(Messurteildaten(p, i, name, t.Zeilen[i]));
            eigene.Haenge(Messurteildaten(p, i, name, t.Zeilen[i]));
        }
        teil.Setze(S::Messwerte, std::move(eigene));
        teil.Setze(S::Statistik, Statistikdaten(p));
        teil.Setze(S::Reihe, Reihendaten(p));
        teile.Haenge(std::move(teil));
    }
    datensatz.Setze(S::Messwerte, std::move(messwerte));
    datensatz.Setze(S::Teile, std::move(teile));
    Datenwert fehlerhaft = Datenwert::Liste();
    // Rejected file lines: each with its line number and sentence.
    for (const Fehlerzeile& f : d.Fehlerhaft) {
        Datenwert zeile = Datenwert::Objekt();
        zeile.Setze(S::Zeile, Datenwert::Ganz(static_cast<std::int64_t>(f.Nummer)));
        zeile.Setze(S::Satz, Datenwert::Text(f.Satz));
        fehlerhaft.Haenge(std::move(zeile));
    }
    datensatz.Setze(S::Fehlerhaft, std::move(fehlerhaft));
    // The file's judgment: of its parts and lines together.
    const Dateibilanz bilanz = Bilanz(d);
    Datenwert reihe = Datenwert::Objekt();
    reihe.Setze(S::Urteil, Urteilsdaten(bilanz.Gesamt));
    reihe.Setze(S::NichtInOrdnung, Datenwert::Ganz(static_cast<std::int64_t>(bilanz.Aus)));
    reihe.Setze(S::Anzahl, Datenwert::Ganz(static_cast<std::int64_t>(d.Teile.size())));
    reihe.Setze(S::Text, TextOderNichts(Dateizeile(d)));
    datensatz.Setze(S::Reihe, std::move(reihe));
    datensatz.Setze(S::Hinweis, TextOderNichts(Hinweissatz(d.Grenzen)));
    return datensatz;
}

// Writes one record per row whose text in column `spalte` is not empty; empty rows get no record
// and are not counted. Records go out through `schreibe` as they are built, and only the tally
// from ZaehleZeile is returned.
Dateiumwertung Dateiumwertungsdatensaetze(Kennwert art, const Umwertungstexte& texte,
                                          const Dateiangaben& datei, const Exporttabelle& tabelle,
                                          std::size_t spalte, std::span<const Skalenwahl> wahlen,
                                          const Dezimalzeichen& dezimal,
                                          const std::function<void(const Datenwert&)>& schreibe)
{
    Dateiumwertung d;
    // One Umwerter serves every row and every scale; the reference it returns is read before the
    // next call.
    Umwerter umwerter(dezimal);
    std::vector<Skalenergebnis> ergebnisse;
    for (const Exportzeile& zeile : tabelle.Zeilen) {
        const std::string_view text = Messwerttext(zeile, spalte);
        if (text.empty())
            continue;
        // Each row is converted alone. The row's text is the only reading, and the copied texts
        // get Werte replaced so the request echo shows just this row. The span points at `werte`,
        // which lives for this iteration.
        const std::array<std::string_view, 1> werte{text};
        Umwertungstexte zeilentexte = texte;
        zeilentexte.Werte = werte;
        Datenwert datensatz = Datensatzkopf(art);
        datensatz.Setze(S::Zeile, Datenwert::Ganz(static_cast<std::int64_t>(zeile.Nummer)));
        Datenwert anfrage = Umwertungsanfragedaten(zeilentexte, dezimal);
        anfrage.Setze(S::Datei, Dateiquelldaten(datei));
        datensatz.Setze(S::Anfrage, std::move(anfrage));
        ergebnisse.clear();
        // `alle` stays true only if every scale gave a result line, and `eines` is true if any
        // did. With no scales, `alle` stays true, `eines` false and the results are empty.
        bool abgelehnt = false;
        bool alle = true;
        bool eines = false;
        for (const Skalenwahl& wahl : wahlen) {
            const Einzelergebnis& e = umwerter.Umwerte(wahl, werte);
            // The field's rules are the same for every scale.
            if (e.AbgelehntesFeld >= 0) {
                // A rejected field ends the scale loop at once and clears `alle`; results from
                // earlier scales remain in `ergebnisse` but are not written.
                abgelehnt = true;
                alle = false;
                break;
            }
            ergebnisse.push_back({wahl, e.Ergebnis});
            const bool ergebnis = e.Ergebnis.Art == Umwertungsart::Ergebniszeile;
            alle = alle && ergebnis;
            eines = eines || ergebnis;
        }
        // A rejected row gets only a MesswertAbgelehnt error with Wertmeldung's sentence. --alle,
        // or an empty result list, uses the per-scale layout; otherwise the first scale's result
        // is written as a single conversion.
        if (abgelehnt)
            datensatz.Setze(S::Fehler,
                            Fehlerdaten(K::MesswertAbgelehnt, Wertmeldung(text, dezimal)));
        else if (art == K::UmwertungAlle || ergebnisse.empty())
            HaengeAlleAn(datensatz, texte.Tabelle, werte, ergebnisse, dezimal);
        else
            HaengeUmwertungAn(datensatz, ergebnisse.front().Wahl, werte,
                              ergebnisse.front().Ergebnis, dezimal);
        // The row is counted before its record is handed to `schreibe`.
        ZaehleZeile(d, text, abgelehnt, alle, eines);
        schreibe(datensatz);
    }
    return d;
}

Datenwert Stapelfehlerdatensatz(Kennwert code, std::string_view satz)
{
    // Zeile and Anfrage are null: the error is not tied to a readable line or request.
    Datenwert datensatz = Datensatzkopf(K::Stapelzeile);
    datensatz.Setze(S::Zeile, {});
    datensatz.Setze(S::Anfrage, {});
    datensatz.Setze(S::Fehler, Fehlerdaten(code, satz));
    return datensatz;
}

Datenwert Befehlszeilendatensatz(std::span<const std::string_view> argumente, Kennwert code,
                                 std::string_view satz)
{
    Datenwert datensatz = Datensatzkopf(K::Befehlszeile);
    Datenwert anfrage = Datenwert::Objekt();
    // The arguments are echoed in order as texts, next to the error.
    anfrage.Setze(S::Argumente, Textliste(argumente));
    datensatz.Setze(S::Anfrage, std::move(anfrage));
    datensatz.Setze(S::Fehler, Fehlerdaten(code, satz));
    return datensatz;
}

}  // namespace morvalen
