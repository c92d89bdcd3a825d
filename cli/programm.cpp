/*
 * Runs the command-line converter. Hauptprogramm parses the arguments with LiesBefehl, takes the
 * decimal mark from the option or else from the environment, and passes control to one handler per
 * Modus: help, version, a single conversion, all scales, a table dump, a batch, a limit check or a
 * curve file. Each handler writes its answer through an Ausgabe, sent to the channel Antwortkanal
 * picks, and ends with Beende, which turns a failed write into status 3. MitBericht then adds the
 * report when --bericht asks for one. Refusals go through Aufruffehler, Abgelehnt, Dateifehler or
 * StapelAbgelehnt, which also write a record when --json is given.
 */
#include "programm.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "ausgabe.h"
#include "befehlszeile.h"
#include "bericht/bericht.h"
#include "bericht/kurve.h"
#include "berichtschreiben.h"
#include "datensaetze/datensaetze.h"
#include "formate/zahltext.h"
#include "grenzen/exportdatei.h"
#include "grenzen/grenzwerte.h"
#include "jsonschreiber.h"
#include "morvalen/version.h"
#include "optionen.h"
#include "sicheredatei.h"
#include "stapel.h"
#include "stapel/stapelstrom.h"
#include "stapel/stapeltext.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/dateisaetze.h"
#include "texte/herkunft.h"
#include "texte/meldungen.h"
#include "umwertung/eingabefelder.h"
#include "umwertung/umwerter.h"

namespace morvalen::umwerten {
namespace {

// The text is built on each call, so the field limit comes from MaxFeldzeichen and the table list
// from Tabellennamen instead of being written into it. The status list at its end describes the
// Exit constants that the handlers below return.
std::string Hilfe()
{
    std::string text =
        "\n"
        "Wertet Härtewerte nach den Tabellen von EN ISO 18265 um, wie das Fenster\n"
        "von Morvalen nach Start: bis zu drei Messwerte, deren positiver\n"
        "Mittelwert umgewertet wird. Anders als im Fenster, dessen Felder\n"
        "höchstens " +
        FormatiereGanz(std::uint64_t{MaxFeldzeichen}) +
        " Zeichen fassen, darf ein Messwert hier länger sein\n"
        "(etwa 512,25); die übrigen Regeln der Felder gelten.\n"
        "\n"
        "  TABELLE            " +
        Tabellennamen("oder") +
        "\n"
        "  EIN, AUS           gemessene und gesuchte Skala der Tabelle, z. B. HRC, HV\n"
        "  WERT               ein bis drei Messwerte, z. B. 45 oder 45,5 oder -5\n"
        "\n";
    text += Optionshilfe();
    text += "\n"
            "Rückgabewert: 0 Ergebniszeile, 1 Satz statt Ergebnis (bei --csv: eine Zeile\n"
            "oder mehr fehlerhaft; bei --grenzen: ein Messwert nicht in Ordnung), 2 falscher\n"
            "Aufruf, 3 Lese- oder Schreibfehler, 4 bei --grenzen: keiner nicht in Ordnung,\n"
            "aber einer nicht beurteilbar oder nicht entscheidbar.\n"
            "Mehr in man morvalen-umwerten.\n";
    return text;
}

// Where the text answer goes: standard output, unless the report or the
// curve goes there ("-"); then standard error, so that the one stream
// holds the file alone and nothing of the answer is lost.
int Antwortkanal(const Befehl& befehl)
{
    // Either file on standard output is enough to move the answer. A report written to a named
    // file leaves the answer on standard output.
    const bool dateiAufStdout =
        (befehl.Bericht && *befehl.Bericht == Standardausgabe) ||
        (befehl.Art == Modus::Kurve && befehl.Kurvendatei == Standardausgabe);
    return dateiAufStdout ? STDERR_FILENO : STDOUT_FILENO;
}

// Returns ExitAufruf whatever happens to the writes on standard error: no Beende checks them, so
// bad usage stays status 2 even when the usage text cannot be written.
int Aufruffehler(std::string_view meldung)
{
    Fehlermeldung(meldung);
    Ausgabe fehler(STDERR_FILENO);
    fehler.Schreibe(Aufruf());
    fehler.Schreibe("Mehr mit: morvalen-umwerten --hilfe\n");
    return ExitAufruf;
}

// Called after the last write to `ausgabe`. An Ausgabe that is not empty at that point counts as a
// failed write: the caller's status becomes 3, with the write-failure sentence. Otherwise the
// status passes through unchanged.
int Beende(Ausgabe& ausgabe, int status)
{
    if (!ausgabe.Leere()) {
        Fehlermeldung(Schreibfehlersatz);
        return ExitEinAusgabe;
    }
    return status;
}

// The report beside the answer, when --bericht asks for one: made by
// `baue` from the head of the report; a failure to write it makes the
// status 3, a refused report 2.
template <class Baue>
int MitBericht(const Befehl& befehl, const Umgebung& umgebung, int status, Baue baue)
{
    // An answer that already failed to be written (status 3) gets no report, so a report never
    // stands beside a lost answer.
    if (!befehl.Bericht || status == ExitEinAusgabe)
        return status;
    Berichtskopf kopf;
    kopf.Erstellt = Jetzt(umgebung);
    kopf.Bezeichnung = befehl.Bezeichnung.value_or(std::string_view());
    // Each form field the command line left out becomes an empty view, so the header always has
    // every field.
    for (std::size_t i = 0; i < kopf.Felder.size(); ++i)
        kopf.Felder[i] = befehl.Felder[i].value_or(std::string_view());
    const Bericht bericht = baue(kopf);
    // A non-empty Fehlersatz means the builder refused the report. Nothing is written, and status
    // 2 replaces the answer's status.
    if (!bericht.Fehlersatz.empty()) {
        Fehlermeldung(bericht.Fehlersatz);
        return ExitAufruf;
    }
    // SchreibeBericht gives back a sentence only on failure; on success it gives nullopt and the
    // answer's status is kept.
    if (const std::optional<std::string> fehler =
            SchreibeBericht(bericht, std::string(*befehl.Bericht), umgebung)) {
        Fehlermeldung(*fehler);
        return ExitEinAusgabe;
    }
    // For example, an answer with a sentence instead of a result keeps its status 1 after a report
    // that was written.
    return status;
}

// The answer as one JSON document on standard output.
int SchreibeDatensatz(const Datenwert& datensatz, int status)
{
    // Always standard output, whatever Antwortkanal would pick: the JSON forms here are used only
    // where the answer itself is the record.
    Ausgabe ausgabe(STDOUT_FILENO);
    ausgabe.Schreibe(JsonDokument(datensatz));
    return Beende(ausgabe, status);
}

// What a refused request needs for its record with --json: the form and
// the request as given.
struct Anfrage {
    // A reference: an Anfrage is only valid while the Befehl it was made from lives, which holds
    // within a single handler call.
    const Befehl& Auftrag;
    Kennwert Art;  // Umwertung or UmwertungAlle
    Umwertungstexte Texte;
    Dezimalzeichen Dezimal;
};

// A request refused before Start: its sentence with the usage on standard
// error, with --json its record on standard output; bad usage either way.
int Abgelehnt(const Anfrage& anfrage, Kennwert code, const std::string& satz)
{
    // With --json the record comes first. If writing it fails, SchreibeDatensatz gives back 3
    // instead of ExitAufruf, and that 3 is returned without the usage text.
    if (anfrage.Auftrag.JsonAusgabe) {
        const int status = SchreibeDatensatz(
            Umwertungsfehlerdatensatz(anfrage.Art, anfrage.Texte, code, satz, anfrage.Dezimal),
            ExitAufruf);
        if (status != ExitAufruf)
            return status;
    }
    return Aufruffehler(satz);
}

// Table and scales of the single form and of --alle; "" for aus means none.
std::optional<Skalenwahl> Waehle(const Anfrage& anfrage, std::string_view aus, int& status)
{
    // `status` is set only on failure. Callers start it at ExitAufruf so that it already holds a
    // value on success.
    const std::string_view tabelle = anfrage.Texte.Tabelle;
    const std::string_view ein = anfrage.Texte.Ein;
    const Wahl wahl = WaehleSkalen(tabelle, ein, aus);
    // The chosen table and scales are checked once, here. Each caller stops at nullopt and returns
    // `status` as set by Abgelehnt.
    if (wahl.Fehler != Wahlfehler::Keiner) {
        status = Abgelehnt(anfrage, Wahlfehlercode(wahl.Fehler),
                           Wahlmeldung(wahl.Fehler, tabelle, ein, aus));
        return std::nullopt;
    }
    return wahl.Skalen;
}

std::optional<Einzelergebnis> Rechne(const Anfrage& anfrage, const Skalenwahl& wahl, int& status)
{
    // AbgelehntesFeld is the index of the reading that was refused, or a negative value when every
    // reading was accepted. The sentence quotes that field's text as the user typed it.
    const std::span<const std::string_view> werte = anfrage.Texte.Werte;
    Umwerter umwerter(anfrage.Dezimal);
    Einzelergebnis einzel = umwerter.Umwerte(wahl, werte);
    if (einzel.AbgelehntesFeld >= 0) {
        status = Abgelehnt(
            anfrage, Kennwert::MesswertAbgelehnt,
            Wertmeldung(werte[static_cast<std::size_t>(einzel.AbgelehntesFeld)], anfrage.Dezimal));
        return std::nullopt;
    }
    return einzel;
}

// The German line after a result line, for --herkunft.
void SchreibeHerkunft(Ausgabe& ausgabe, const Skalenwahl& wahl, const Umwertungsergebnis& ergebnis,
                      const Dezimalzeichen& dezimal)
{
    // The table's name is looked up by the chosen material's index in Werkstoffkatalog. An empty
    // line means there is nothing to say about the origin, and not even the newline is written.
    const std::string zeile = Herkunftszeile(
        ergebnis.Paar, Werkstoffkatalog[static_cast<std::size_t>(wahl.Werkstoff)].TabellenName,
        wahl.EinheitEin, wahl.EinheitAus, dezimal);
    if (zeile.empty())
        return;
    ausgabe.Schreibe(zeile);
    ausgabe.Schreibe('\n');
}

// The single form's answer: the result field's text, its Herkunft line when
// asked for, a failure's sentence on standard error; the exit status.
int SchreibeEinzelergebnis(const Befehl& befehl, const Skalenwahl& wahl,
                           const Einzelergebnis& einzel, const Dezimalzeichen& dezimal)
{
    const Umwertungsergebnis& ergebnis = einzel.Ergebnis;
    // Through Antwortkanal, so when the report or curve goes to standard output, this answer goes
    // to standard error.
    Ausgabe ausgabe(Antwortkanal(befehl));
    ausgabe.Schreibe(einzel.Ergebnisfeld());
    ausgabe.Schreibe('\n');
    if (befehl.Herkunft)
        SchreibeHerkunft(ausgabe, wahl, ergebnis, dezimal);
    if (ergebnis.Art == Umwertungsart::Fehler)
        Fehlermeldung(Fehlertext(ergebnis));
    // Only a result line gives 0. A sentence and a failure both give 1; a failure also puts its
    // text on standard error above.
    return Beende(ausgabe, ergebnis.Art == Umwertungsart::Ergebniszeile ? ExitErgebnis : ExitSatz);
}

// Declared ahead because the file handlers below use them before their definitions further down.
std::optional<std::string> LiesGanz(std::string_view name, std::string& fehler);
int Dateifehler(const Befehl& befehl, Kennwert code, const std::string& satz, int status);

// The export of --datei read into `tabelle`, its reading column found as
// `spalte`: 0, or the status of the fault after its sentence (and record).
int LiesExportdatei(const Befehl& befehl, std::optional<Exporttabelle>& tabelle,
                    std::size_t& spalte);

// The single form and --alle with --datei: the export back with the
// results of each row appended, or with --json one record per row with a
// reading (JSON Lines); 1 when a row's field is no reading or, as each
// form answers, a row has a sentence instead of its result (the single
// form) or of every result (--alle).
int UmwerteAusDatei(const Befehl& befehl, const Umwertungstexte& texte,
                    const std::vector<Skalenwahl>& wahlen, const Dezimalzeichen& dezimal)
{
    std::optional<Exporttabelle> tabelle;
    std::size_t spalteNr = 0;
    // A non-zero status means LiesExportdatei has already reported the fault. On 0, `tabelle` and
    // `spalteNr` are set.
    if (const int status = LiesExportdatei(befehl, tabelle, spalteNr); status != 0)
        return status;
    const std::optional<std::size_t> spalte = spalteNr;
    Ausgabe ausgabe(STDOUT_FILENO);
    Dateiumwertung umwertung;
    if (befehl.JsonAusgabe) {
        // No part column here, hence nullopt. The separator is the one the export was read with,
        // so the records name it.
        const Dateiangaben angaben{*befehl.Datei, *befehl.Spalte, std::nullopt, tabelle->Trenner};
        const Kennwert art =
            befehl.Art == Modus::Alle ? Kennwert::UmwertungAlle : Kennwert::Umwertung;
        std::string zeile;
        // Each record is written as soon as it is made, one JSON line each. `zeile` is cleared and
        // reused for every record.
        umwertung = Dateiumwertungsdatensaetze(art, texte, angaben, *tabelle, *spalte, wahlen,
                                               dezimal, [&](const Datenwert& datensatz) {
                                                   zeile.clear();
                                                   HaengeJsonZeileAn(zeile, datensatz);
                                                   ausgabe.Schreibe(zeile);
                                               });
    } else {
        umwertung = UmwerteDatei(*tabelle, *spalte, wahlen, dezimal);
        ausgabe.Schreibe(umwertung.Text);
    }
    // --alle counts the rows where no scale gave a result, the single form the rows without one.
    // For example, with 10 rows of which one field is no reading, Fehlerhaft is 1 and the status
    // is 1.
    const std::size_t ohne = befehl.Art == Modus::Alle ? umwertung.OhneJedes : umwertung.Ohne;
    return Beende(ausgabe, ohne + umwertung.Fehlerhaft == 0 ? ExitErgebnis : ExitSatz);
}

int Einzeln(const Befehl& befehl, const Dezimalzeichen& dezimal, const Umgebung& umgebung)
{
    const auto& op = befehl.Operanden;
    if (befehl.Datei) {
        // With --datei the readings come from the file, so the request's readings stay empty.
        // op[0] to op[2] are the table, the scale measured and the scale sought.
        const Anfrage anfrage{befehl, Kennwert::Umwertung, {op[0], op[1], op[2], {}}, dezimal};
        int status = ExitAufruf;
        const std::optional<Skalenwahl> wahl = Waehle(anfrage, op[2], status);
        if (!wahl)
            return status;
        return UmwerteAusDatei(befehl, anfrage.Texte, {*wahl}, dezimal);
    }
    const Anfrage anfrage{
        befehl, Kennwert::Umwertung, {op[0], op[1], op[2], std::span(op).subspan(3)}, dezimal};
    int status = ExitAufruf;
    const std::optional<Skalenwahl> wahl = Waehle(anfrage, op[2], status);
    if (!wahl)
        return status;
    const std::optional<Einzelergebnis> einzel = Rechne(anfrage, *wahl, status);
    if (!einzel)
        return status;
    int fertig = ExitAufruf;
    if (befehl.JsonAusgabe) {
        const Umwertungsergebnis& ergebnis = einzel->Ergebnis;
        fertig = SchreibeDatensatz(Einzeldatensatz(anfrage.Texte, *wahl, ergebnis, dezimal),
                                   ergebnis.Art == Umwertungsart::Ergebniszeile ? ExitErgebnis
                                                                                : ExitSatz);
        // With --json the failure's sentence still goes to standard error, after the record.
        if (ergebnis.Art == Umwertungsart::Fehler)
            Fehlermeldung(Fehlertext(ergebnis));
    } else {
        fertig = SchreibeEinzelergebnis(befehl, *wahl, *einzel, dezimal);
    }
    // The report is built from the same choice and readings as the answer, with the status the
    // answer left.
    return MitBericht(befehl, umgebung, fertig, [&](const Berichtskopf& kopf) {
        return Einzelbericht(kopf, *wahl, anfrage.Texte.Werte, dezimal);
    });
}

int Alle(const Befehl& befehl, const Dezimalzeichen& dezimal, const Umgebung& umgebung)
{
    const auto& op = befehl.Operanden;
    if (befehl.Datei) {
        const Anfrage anfrage{befehl, Kennwert::UmwertungAlle, {op[0], op[1], {}, {}}, dezimal};
        int status = ExitAufruf;
        // op[1] is passed as the sought scale too, so the base choice is checked with its own
        // scale. AlleAusgaben then yields one choice per output scale.
        const std::optional<Skalenwahl> basis = Waehle(anfrage, op[1], status);
        if (!basis)
            return status;
        return UmwerteAusDatei(befehl, anfrage.Texte, AlleAusgaben(*basis), dezimal);
    }
    const Anfrage anfrage{
        befehl, Kennwert::UmwertungAlle, {op[0], op[1], {}, std::span(op).subspan(2)}, dezimal};
    int status = ExitAufruf;
    const std::optional<Skalenwahl> basis = Waehle(anfrage, op[1], status);
    if (!basis)
        return status;
    const std::span<const std::string_view> werte = anfrage.Texte.Werte;
    Ausgabe ausgabe(Antwortkanal(befehl));
    bool einErgebnis = false;
    std::string fehlertext;
    std::vector<Skalenergebnis> ergebnisse;
    for (const Skalenwahl& wahl : AlleAusgaben(*basis)) {
        // Any refused reading ends the whole run with the refusal's status; the remaining scales
        // are not tried.
        const std::optional<Einzelergebnis> einzel = Rechne(anfrage, wahl, status);
        if (!einzel)
            return status;
        const Umwertungsergebnis& ergebnis = einzel->Ergebnis;
        // One scale with a result line is enough for status 0; the status is 1 only when every
        // scale gave a sentence or failed.
        einErgebnis = einErgebnis || ergebnis.Art == Umwertungsart::Ergebniszeile;
        // Only the last failure's text is kept, and it is written once after the loop.
        if (ergebnis.Art == Umwertungsart::Fehler)
            fehlertext = Fehlertext(ergebnis);
        // With --json the results are collected and written as one document after the loop, not
        // line by line.
        if (befehl.JsonAusgabe) {
            ergebnisse.push_back({wahl, ergebnis});
            continue;
        }
        // Text form: one "scale;result" line per output scale, each field written through Feld.
        ausgabe.Feld(wahl.EinheitAus);
        ausgabe.Schreibe(';');
        ausgabe.Feld(einzel->Ergebnisfeld());
        ausgabe.Schreibe('\n');
        if (befehl.Herkunft)
            SchreibeHerkunft(ausgabe, wahl, ergebnis, dezimal);
    }
    if (befehl.JsonAusgabe)
        ausgabe.Schreibe(JsonDokument(Alledatensatz(anfrage.Texte, ergebnisse, dezimal)));
    if (!fehlertext.empty())
        Fehlermeldung(fehlertext);
    // Beende runs before MitBericht, so a failed answer (3) skips the report.
    return MitBericht(
        befehl, umgebung, Beende(ausgabe, einErgebnis ? ExitErgebnis : ExitSatz),
        [&](const Berichtskopf& kopf) { return Allebericht(kopf, *basis, werte, dezimal); });
}

int TabelleAusgeben(const Befehl& befehl, const Dezimalzeichen& dezimal)
{
    const std::string_view name = befehl.Operanden[0];
    // An unknown name is refused as bad usage with the table sentence, and nothing reaches
    // standard output.
    const std::optional<int> werkstoff = WerkstoffZuTabelle(name);
    if (!werkstoff)
        return Aufruffehler(Wahlmeldung(Wahlfehler::Tabelle, name, {}, {}));
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(*werkstoff)];
    Ausgabe ausgabe(STDOUT_FILENO);
    // The row number first, as --csv and --herkunft name the rows.
    ausgabe.Schreibe(Tabellenzeilenspalte);
    // One header field per scale, in the order of eintrag.Skalen, which is also the order of the
    // columns below.
    for (const std::string_view skala : eintrag.Skalen) {
        ausgabe.Schreibe(';');
        ausgabe.Feld(skala);
    }
    // The derived cells of a row as one text column beside the numbers, so
    // that every number column stays plain numbers for a spreadsheet.
    ausgabe.Schreibe(";Abgeleitet\n");
    const Quelltabelle& t = eintrag.Tabelle;
    for (int zeile = 0; zeile < t.Zeilen; ++zeile) {
        std::string abgeleitet;
        // Row numbers start at 1, e.g. the first row of the table is "1".
        ausgabe.Schreibe(FormatiereGanz(static_cast<std::uint64_t>(zeile + 1)));
        for (int spalte = 0; spalte < t.Spalten; ++spalte) {
            ausgabe.Schreibe(';');
            ausgabe.Feld(FormatiereZelle(t.Zelle(zeile, spalte), dezimal));
            if (t.IstAbgeleitet(zeile, spalte)) {
                if (!abgeleitet.empty())
                    abgeleitet += ' ';
                // Scale names are indexed by column, so eintrag.Skalen needs at least t.Spalten
                // entries. For example, a row whose HRC and HV cells are derived ends in "HRC HV".
                abgeleitet += eintrag.Skalen[static_cast<std::size_t>(spalte)];
            }
        }
        ausgabe.Schreibe(';');
        ausgabe.Feld(abgeleitet);
        ausgabe.Schreibe('\n');
    }
    return Beende(ausgabe, ExitErgebnis);
}

// The batch run for a report: its output is held whole, so that the
// report can list it; more lines than a report holds end the reading early.
// With --json the records go beside it, for standard output.
struct Berichtslauf {
    // The batch's text output, always filled, since the report lists it even when --json is given.
    std::string Text;
    // The JSON Lines of the same input; filled only with --json.
    std::string Datensaetze;
    Stapelbilanz Bilanz;
    // The errno of a failed read, or 0.
    int Lesefehler = 0;
};

Berichtslauf StapelFuerBericht(int eingabe, const Dezimalzeichen& dezimal, bool json)
{
    Berichtslauf lauf;
    Stapelstrom strom(dezimal);
    std::optional<Stapelstrom> datensaetze;
    // A second stream, fed the same bytes, writes JSON lines through HaengeJsonZeileAn.
    if (json)
        datensaetze.emplace(dezimal, HaengeJsonZeileAn);
    // Input is read in 64 KiB pieces.
    std::vector<char> puffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(eingabe, puffer.data(), puffer.size());
        // A read interrupted by a signal is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // A failed read stops here without Ende, so whatever is already in the two texts is
            // kept as the result.
            lauf.Lesefehler = errno;
            break;
        }
        if (n == 0) {
            // Ende runs only at the true end of input, for both streams.
            strom.Ende(lauf.Text);
            if (datensaetze)
                datensaetze->Ende(lauf.Datensaetze);
            break;
        }
        const std::string_view stueck(puffer.data(), static_cast<std::size_t>(n));
        strom.Weiter(stueck, lauf.Text);
        if (datensaetze)
            datensaetze->Weiter(stueck, lauf.Datensaetze);
        // Checked after each piece, so the count can pass the limit by part of a piece. Csv
        // refuses the run on that count.
        if (strom.Bilanz().Eingabezeilen > MaxBerichtszeilen)
            break;
    }
    // The balance comes from the text stream, even when --json is given.
    lauf.Bilanz = strom.Bilanz();
    return lauf;
}

// A batch refused as a whole: its sentence on standard error (with the
// usage for bad usage), with --json its record as the one line on
// standard output.
int StapelAbgelehnt(const Befehl& befehl, int status, Kennwert code, const std::string& satz)
{
    if (befehl.JsonAusgabe) {
        Ausgabe ausgabe(STDOUT_FILENO);
        // Bad usage gets a record of the command line; any other status gets a batch-fault record.
        const Datenwert datensatz = status == ExitAufruf
                                        ? Befehlszeilendatensatz(befehl.Argumente, code, satz)
                                        : Stapelfehlerdatensatz(code, satz);
        std::string zeile;
        HaengeJsonZeileAn(zeile, datensatz);
        ausgabe.Schreibe(zeile);
        // When the record cannot be written, status 3 wins, and neither the sentence nor the usage
        // is written.
        if (!ausgabe.Leere()) {
            Fehlermeldung(Schreibfehlersatz);
            return ExitEinAusgabe;
        }
    }
    if (status == ExitAufruf)
        return Aufruffehler(satz);
    Fehlermeldung(satz);
    return status;
}

int Csv(const Befehl& befehl, const Dezimalzeichen& dezimal, const Umgebung& umgebung)
{
    int eingabe = STDIN_FILENO;
    std::string datei;
    // No operand, or "-", reads standard input.
    if (!befehl.Operanden.empty() && befehl.Operanden[0] != "-") {
        datei = befehl.Operanden[0];
        eingabe = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
        // An input that cannot be opened gives status 3, with a record when --json is given.
        if (eingabe < 0)
            return StapelAbgelehnt(befehl, ExitEinAusgabe, Kennwert::EingabeUnlesbar,
                                   Lesesatz(datei, Fehlergrund(errno)));
        // The report would replace the series it was made of.
        struct stat ein {};
        struct stat bericht {};
        // Input and report are compared by device and inode of the open file. A report path that
        // does not exist yet fails stat and is accepted.
        if (befehl.Bericht && ::fstat(eingabe, &ein) == 0 &&
            ::stat(std::string(*befehl.Bericht).c_str(), &bericht) == 0 &&
            ein.st_dev == bericht.st_dev && ein.st_ino == bericht.st_ino) {
            ::close(eingabe);
            return StapelAbgelehnt(befehl, ExitAufruf, Kennwert::Aufruf, Ueberschreibsatz(datei));
        }
    }
    Ausgabe ausgabe(Antwortkanal(befehl));
    Stapellauf lauf;
    Berichtslauf berichtslauf;
    if (befehl.Bericht) {
        // With a report, the whole run is held in memory so that the report can list it. Without
        // one, Stapelumwertung streams with PassendeArbeiterzahl() workers.
        berichtslauf = StapelFuerBericht(eingabe, dezimal, befehl.JsonAusgabe);
        // Too many lines refuse the whole batch as bad usage (2), and nothing of it is written.
        // This applies only when the read itself did not fail.
        if (berichtslauf.Lesefehler == 0 && berichtslauf.Bilanz.Eingabezeilen > MaxBerichtszeilen) {
            if (eingabe != STDIN_FILENO)
                ::close(eingabe);
            return StapelAbgelehnt(befehl, ExitAufruf, Kennwert::Aufruf,
                                   Berichtsgroessensatz("Zeilen"));
        }
        // Only the form asked for is written; the text is kept for the report all the same.
        ausgabe.Schreibe(befehl.JsonAusgabe ? berichtslauf.Datensaetze : berichtslauf.Text);
        lauf.Bilanz = berichtslauf.Bilanz;
        lauf.Lesefehler = berichtslauf.Lesefehler;
    } else {
        lauf = Stapelumwertung(eingabe, ausgabe, dezimal, PassendeArbeiterzahl(),
                               befehl.JsonAusgabe ? HaengeJsonZeileAn : nullptr);
    }
    // Standard input is left open; only a file opened here is closed.
    if (eingabe != STDIN_FILENO)
        ::close(eingabe);
    // A read that failed ends the records with one that says so.
    const std::string lesesatz =
        lauf.Lesefehler != 0 ? Lesesatz(datei, Fehlergrund(lauf.Lesefehler)) : "";
    // With --json the read failure is added as the last record, after those of the lines read
    // before it.
    if (!lesesatz.empty() && befehl.JsonAusgabe) {
        std::string zeile;
        HaengeJsonZeileAn(zeile, Stapelfehlerdatensatz(Kennwert::EingabeUnlesbar, lesesatz));
        ausgabe.Schreibe(zeile);
    }
    // Status 1 when any line was faulty; a failed write of the answer turns it into 3.
    const int status = Beende(ausgabe, lauf.Bilanz.Fehlerhaft > 0 ? ExitSatz : ExitErgebnis);
    if (status == ExitEinAusgabe)
        return status;
    // A read failure gives status 3 after whatever output there was, and no report is written.
    if (!lesesatz.empty()) {
        Fehlermeldung(lesesatz);
        return ExitEinAusgabe;
    }
    // Bilanzsatz, when it is not empty, sums up the run on standard error.
    if (const std::string satz = Bilanzsatz(lauf.Bilanz); !satz.empty())
        Fehlermeldung(satz);
    return MitBericht(befehl, umgebung, status, [&](const Berichtskopf& kopf) {
        // berichtslauf is filled only when --bericht was given, and MitBericht builds a report
        // only then.
        return Stapelbericht(kopf, berichtslauf.Text, berichtslauf.Bilanz);
    });
}

// A whole file, or standard input for "-"; the sentence why not instead.
std::optional<std::string> LiesGanz(std::string_view name, std::string& fehler)
{
    const bool standard = name == "-";
    const std::string pfad(name);
    // Standard input is read as it is and never closed.
    const int fd = standard ? STDIN_FILENO : ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fehler = Lesesatz(pfad, Fehlergrund(errno));
        return std::nullopt;
    }
    std::string text;
    std::vector<char> puffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        // Interrupted reads are repeated. Any other error keeps its sentence and ends the loop.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fehler = Lesesatz(pfad, Fehlergrund(errno));
            break;
        }
        if (n == 0)
            break;
        text.append(puffer.data(), static_cast<std::size_t>(n));
        // Once the text passes MaxDateibytes, reading stops with the size sentence rather than
        // reading on.
        if (text.size() > MaxDateibytes) {
            fehler = Groessensatz(pfad);
            break;
        }
    }
    if (!standard)
        ::close(fd);
    // The outcome is decided by `fehler`, so callers must pass it in empty. Text already read is
    // discarded on any failure.
    if (!fehler.empty())
        return std::nullopt;
    return text;
}

// A file or its columns that cannot be used: the sentence, with --json
// also a record of the command line.
int Dateifehler(const Befehl& befehl, Kennwert code, const std::string& satz, int status)
{
    // Asked with 0, so that a failed write is not taken for a status 3.
    if (befehl.JsonAusgabe &&
        SchreibeDatensatz(Befehlszeilendatensatz(befehl.Argumente, code, satz), ExitErgebnis) !=
            ExitErgebnis)
        return ExitEinAusgabe;
    // Bad usage adds the usage text. Other statuses, such as 3 for an unreadable file, give the
    // sentence alone.
    if (status == ExitAufruf)
        return Aufruffehler(satz);
    Fehlermeldung(satz);
    return status;
}

int LiesExportdatei(const Befehl& befehl, std::optional<Exporttabelle>& tabelle,
                    std::size_t& spalte)
{
    std::string fehler;
    // An unreadable file is status 3, not bad usage.
    const std::optional<std::string> text = LiesGanz(*befehl.Datei, fehler);
    if (!text)
        return Dateifehler(befehl, Kennwert::EingabeUnlesbar, fehler, ExitEinAusgabe);
    std::string_view trenner = befehl.Trenner.value_or(std::string_view());
    // A literal backslash-t, as typed in a shell, stands for a tab.
    if (trenner == "\\t")
        trenner = "\t";
    tabelle = LiesExport(*text, trenner);
    // An export LiesExport cannot read as a table is refused as bad usage with the empty-export
    // sentence.
    if (!tabelle)
        return Dateifehler(befehl, Kennwert::Aufruf, std::string(LeereExportsatz()), ExitAufruf);
    // The --spalte text is looked up among the table's columns. A name with no match gives the
    // column sentence, which SpaltenSatz builds from the table.
    const std::optional<std::size_t> gefunden = SucheSpalte(*tabelle, *befehl.Spalte);
    if (!gefunden)
        return Dateifehler(befehl, Kennwert::Aufruf, Spaltensatz(*tabelle, *befehl.Spalte),
                           ExitAufruf);
    spalte = *gefunden;
    // 0 means success; `tabelle` and `spalte` are set only on this path.
    return 0;
}

// Whether the report would replace the export it is made of.
bool BerichtUeberDatei(const Befehl& befehl)
{
    struct stat ein {};
    struct stat bericht {};
    // Standard input has no path to compare, and a report that does not exist yet fails stat. Both
    // give false.
    return befehl.Bericht && *befehl.Datei != "-" &&
           ::stat(std::string(*befehl.Datei).c_str(), &ein) == 0 &&
           ::stat(std::string(*befehl.Bericht).c_str(), &bericht) == 0 &&
           ein.st_dev == bericht.st_dev && ein.st_ino == bericht.st_ino;
}

// --grenzen with --datei: the readings of a tester's export, by part.
int GrenzenAusDatei(const Befehl& befehl, const Grenzanfrage& anfrage,
                    const Dezimalzeichen& dezimal, const Umgebung& umgebung)
{
    // Checked before the export is read, so the file is refused before any work is done on it.
    if (BerichtUeberDatei(befehl))
        return Dateifehler(befehl, Kennwert::Aufruf, Ueberschreibsatz(*befehl.Datei), ExitAufruf);
    std::optional<Exporttabelle> tabelle;
    std::size_t spalteNr = 0;
    if (const int status = LiesExportdatei(befehl, tabelle, spalteNr); status != 0)
        return status;
    const std::optional<std::size_t> spalte = spalteNr;
    std::optional<std::size_t> teil;
    if (befehl.Teil) {
        teil = SucheSpalte(*tabelle, *befehl.Teil);
        // --teil names a second column, which must exist too; without --teil, `teil` stays empty.
        if (!teil)
            return Dateifehler(befehl, Kennwert::Aufruf, Spaltensatz(*tabelle, *befehl.Teil),
                               ExitAufruf);
    }
    const Dateipruefung pruefung = PruefeDatei(anfrage, *tabelle, *spalte, teil, dezimal);
    const Dateiangaben angaben{*befehl.Datei, *befehl.Spalte, befehl.Teil, tabelle->Trenner};
    if (pruefung.Grenzen.Fehler != Grenzfehler::Keiner) {
        // Faulty limits give their record with status 2. A record that cannot be written returns 3
        // before the usage.
        if (befehl.JsonAusgabe &&
            SchreibeDatensatz(Dateidatensatz(anfrage, angaben, pruefung, dezimal), ExitAufruf) ==
                ExitEinAusgabe)
            return ExitEinAusgabe;
        return Aufruffehler(pruefung.Grenzen.Fehlersatz);
    }
    Ausgabe ausgabe(Antwortkanal(befehl));
    if (befehl.JsonAusgabe) {
        ausgabe.Schreibe(JsonDokument(Dateidatensatz(anfrage, angaben, pruefung, dezimal)));
    } else if (befehl.CsvAusgabe) {
        ausgabe.Schreibe(Dateicsv(pruefung));
    } else {
        for (const std::string& zeile : Dateizeilen(pruefung)) {
            ausgabe.Schreibe(zeile);
            ausgabe.Schreibe('\n');
        }
    }
    // Dateistatus decides the status from the check. Beende can still raise it to 3 before the
    // report.
    return MitBericht(befehl, umgebung, Beende(ausgabe, Dateistatus(pruefung)),
                      [&](const Berichtskopf& kopf) {
                          return Dateibericht(kopf, pruefung, *befehl.Datei, *befehl.Spalte,
                                              befehl.Teil.value_or(std::string_view()));
                      });
}

int Grenzen(const Befehl& befehl, const Dezimalzeichen& dezimal, const Umgebung& umgebung)
{
    const auto& op = befehl.Operanden;
    // The limits in a drawing's notation take one operand, UNTEN OBEN two:
    // a lower limit that is no number followed by an upper one that is
    // (or "-") is the two-operand form with a faulty lower limit.
    const auto zahlOderOffen = [&](std::string_view text) {
        // "-" and an empty text stand for an open limit. Any text LiesZahl does not call KeineZahl
        // counts as a number, even a faulty one.
        return text == "-" || text.empty() ||
               LiesZahl(text, dezimal).Fehler != Zahlfehler::KeineZahl;
    };
    // For example, "x" then "50" gives the two-operand form with a faulty lower limit, while "x"
    // then "y" gives the notation form. With no fourth operand, a non-number third gives the
    // notation form too.
    const bool notation = !zahlOderOffen(op[2]) && (op.size() < 4 || !zahlOderOffen(op[3]));
    const std::size_t messwerte = notation ? 4 : 5;
    // For example, the notation form with only three operands has too few, and is refused as bad
    // usage.
    if (op.size() < messwerte)
        return Aufruffehler(GrenzenAngaben);
    // The notation form leaves the upper limit empty and moves the next field and the readings one
    // operand earlier than the two-operand form does.
    Grenzanfrage anfrage{op[0],
                         op[1],
                         op[2],
                         notation ? std::string_view() : op[3],
                         op[messwerte - 1],
                         std::span(op).subspan(messwerte),
                         befehl.Unsicherheit.value_or(std::string_view())};
    if (befehl.Datei) {
        // With --datei, extra operands are refused rather than mixed with the file's readings.
        if (op.size() > messwerte)
            return Aufruffehler("Mit --datei kommen die Messwerte aus der Datei, nicht dazu.");
        return GrenzenAusDatei(befehl, anfrage, dezimal, umgebung);
    }
    const Grenzpruefung pruefung = PruefeGrenzen(anfrage, dezimal);
    if (pruefung.Fehler != Grenzfehler::Keiner) {
        // The record goes to standard output with status 2; a failed write returns 3 before the
        // usage.
        if (befehl.JsonAusgabe && SchreibeDatensatz(Grenzdatensatz(anfrage, pruefung, dezimal),
                                                    ExitAufruf) == ExitEinAusgabe)
            return ExitEinAusgabe;
        return Aufruffehler(pruefung.Fehlersatz);
    }
    Ausgabe ausgabe(Antwortkanal(befehl));
    if (befehl.JsonAusgabe) {
        ausgabe.Schreibe(JsonDokument(Grenzdatensatz(anfrage, pruefung, dezimal)));
    } else if (befehl.CsvAusgabe) {
        ausgabe.Schreibe(Grenzcsv(pruefung));
    } else {
        for (const std::string& zeile : Grenzzeilen(pruefung)) {
            ausgabe.Schreibe(zeile);
            ausgabe.Schreibe('\n');
        }
    }
    return MitBericht(befehl, umgebung, Beende(ausgabe, Grenzstatus(pruefung)),
                      [&](const Berichtskopf& kopf) { return Grenzbericht(kopf, pruefung); });
}

// The curve as SVG into its file, and with readings the single form's
// answer: the file first, so that a file that cannot be written leaves
// nothing but the sentence.
int KurveSchreiben(const Befehl& befehl, const Dezimalzeichen& dezimal)
{
    const auto& op = befehl.Operanden;
    const Anfrage umwertung{
        befehl, Kennwert::Umwertung, {op[0], op[1], op[2], std::span(op).subspan(3)}, dezimal};
    int status = ExitAufruf;
    // Table and scales are checked even when no readings are given, so a bad scale is refused
    // before any file is written.
    const std::optional<Skalenwahl> wahl = Waehle(umwertung, op[2], status);
    if (!wahl)
        return status;
    Kurvenanfrage anfrage;
    anfrage.Tabelle = op[0];
    anfrage.Ein = op[1];
    anfrage.Aus = op[2];
    const std::span<const std::string_view> werte = std::span(op).subspan(3);
    std::optional<Einzelergebnis> einzel;
    if (!werte.empty()) {
        // With readings, the result and the readings are passed to the curve so that it can mark
        // them.
        einzel = Rechne(umwertung, *wahl, status);
        if (!einzel)
            return status;
        anfrage.Ergebnis = KurvenergebnisVon(einzel->Ergebnis);
        anfrage.Messwerte = KurvenmesswerteVon(einzel->Ergebnis);
    }
    const Kurve kurve = BerechneKurve(anfrage, dezimal);
    // Only a valid curve is written. Without readings, a failure to write it gives status 3 and
    // nothing more.
    if (kurve.Gueltig()) {
        if (const std::optional<std::string> satz =
                SchreibeDateiSicher(std::string(befehl.Kurvendatei), KurvenSvg(kurve, dezimal))) {
            Fehlermeldung(*satz);
            return ExitEinAusgabe;
        }
    } else if (!einzel) {
        Fehlermeldung(kurve.Fehlersatz);
    }
    // Without readings, the status says only whether the curve could be written: 0 or 1.
    if (!einzel)
        return kurve.Gueltig() ? ExitErgebnis : ExitSatz;
    return SchreibeEinzelergebnis(befehl, *wahl, *einzel, dezimal);
}

}  // namespace

int Hauptprogramm(std::span<const char* const> argumente, const Umgebung& umgebung)
{
    const Befehlsergebnis gelesen = LiesBefehl(argumente);
    if (!gelesen.Auftrag) {
        // WillJson looks at the raw arguments, since the parse failed. The record then quotes
        // every argument as given.
        if (WillJson(argumente)) {
            const std::vector<std::string_view> alle(argumente.begin(), argumente.end());
            if (SchreibeDatensatz(Befehlszeilendatensatz(alle, Kennwert::Aufruf, gelesen.Fehler),
                                  ExitAufruf) == ExitEinAusgabe)
                return ExitEinAusgabe;
        }
        return Aufruffehler(gelesen.Fehler);
    }
    const Befehl& befehl = *gelesen.Auftrag;
    // An explicit decimal option wins over the environment.
    const Dezimalzeichen dezimal =
        befehl.Dezimal ? *befehl.Dezimal : DezimalzeichenAusUmgebung(umgebung);
    switch (befehl.Art) {
    case Modus::Hilfe: {
        Ausgabe ausgabe(STDOUT_FILENO);
        ausgabe.Schreibe(Aufruf());
        ausgabe.Schreibe(Hilfe());
        return Beende(ausgabe, ExitErgebnis);
    }
    case Modus::Version: {
        Ausgabe ausgabe(STDOUT_FILENO);
        ausgabe.Schreibe("morvalen-umwerten (Morvalen) " MORVALEN_VERSION "\n");
        return Beende(ausgabe, ExitErgebnis);
    }
    case Modus::Einzeln:
        return Einzeln(befehl, dezimal, umgebung);
    case Modus::Alle:
        return Alle(befehl, dezimal, umgebung);
    case Modus::Tabelle:
        return TabelleAusgeben(befehl, dezimal);
    case Modus::Csv:
        return Csv(befehl, dezimal, umgebung);
    case Modus::Grenzen:
        return Grenzen(befehl, dezimal, umgebung);
    case Modus::Kurve:
        return KurveSchreiben(befehl, dezimal);
    }
    // Reached only for a Modus value none of the cases handles, which is then treated as bad
    // usage.
    return ExitAufruf;
}

}  // namespace morvalen::umwerten
