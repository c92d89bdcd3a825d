/*
 * Reads a delimited export text into a header and numbered rows, finds a column by number or name,
 * judges that column's readings against limits (per part when a part column is given), and
 * rewrites the file with converted values appended. LiesExport must run first. Its Exporttabelle
 * carries the separator, BOM, line-end style and raw lines to every other function. PruefeDatei
 * builds a Dateipruefung, which Bilanz, Dateizeile, Dateicsv, Dateiantwortzeilen, Dateiansage and
 * Dateistatus only read. UmwerteDatei keeps each raw line as written, appends the conversion
 * columns, and counts each row through ZaehleZeile.
 */
#include "grenzen/exportdatei.h"

#include <algorithm>
#include <array>
#include <map>

#include "formate/zahltext.h"
#include "texte/meldungen.h"
#include "umwertung/umwerter.h"

namespace morvalen {
namespace {

std::string_view Getrimmt(std::string_view text)
{
    constexpr std::string_view Leer = " \t";
    const std::size_t anfang = text.find_first_not_of(Leer);
    if (anfang == std::string_view::npos)
        return {};
    // find_last_not_of cannot give npos here, since a non-blank character was already found at
    // anfang; an all-blank text gives the empty view.
    return text.substr(anfang, text.find_last_not_of(Leer) - anfang + 1);
}

// The fields of one line; a field in double quotes may hold the separator
// and doubled quotes, as spreadsheets write them.
std::vector<std::string> Felder(std::string_view zeile, std::string_view trenner)
{
    std::vector<std::string> felder;
    std::string feld;
    std::size_t i = 0;
    for (;;) {
        feld.clear();
        // Spaces before an opening quote are skipped, so ` "a;b"` is still read as a quoted field.
        const std::size_t anfang = zeile.find_first_not_of(' ', i);
        if (anfang != std::string_view::npos && zeile[anfang] == '"') {
            std::size_t k = anfang + 1;
            bool zu = false;
            while (k < zeile.size()) {
                if (zeile[k] == '"') {
                    // A doubled quote inside the quotes stands for one quote character and does
                    // not close the field.
                    if (k + 1 < zeile.size() && zeile[k + 1] == '"') {
                        feld.push_back('"');
                        k += 2;
                        continue;
                    }
                    zu = true;
                    ++k;
                    break;
                }
                feld.push_back(zeile[k++]);
            }
            const std::size_t naechster = zeile.find(trenner, k);
            // The quoted form counts only if its closing quote is followed by nothing but blanks
            // up to the next separator. For `"a"b;c` the text from i, quotes included, is read as
            // an unquoted field instead. substr clamps the npos length to the end of the line.
            if (zu && Getrimmt(zeile.substr(k, naechster - k)).empty()) {
                felder.push_back(feld);
                if (naechster == std::string_view::npos)
                    return felder;
                i = naechster + trenner.size();
                continue;
            }
            feld.clear();  // no closed quote: the text as it stands
        }
        // Unquoted fields are not trimmed. A trailing separator gives a final empty field, and a
        // line without a separator gives one field.
        const std::size_t ende = zeile.find(trenner, i);
        felder.emplace_back(zeile.substr(i, ende - i));
        if (ende == std::string_view::npos)
            return felder;
        i = ende + trenner.size();
    }
}

std::size_t AusserhalbVonQuoten(std::string_view zeile, char zeichen)
{
    // Each quote toggles the state, so a doubled quote leaves it unchanged and the count stays
    // outside-quote only.
    std::size_t n = 0;
    bool innen = false;
    for (const char c : zeile) {
        if (c == '"')
            innen = !innen;
        else if (c == zeichen && !innen)
            ++n;
    }
    return n;
}

// Lower case for ASCII and the German umlauts, so that "PRÜFSTÜCK" names
// "Prüfstück".
std::string Klein(std::string_view text)
{
    std::string k(text);
    for (std::size_t i = 0; i < k.size(); ++i) {
        // Only ASCII letters and the upper-case umlauts named above change. For those, the
        // continuation byte after the 0xC3 lead byte moves up by 0x20 and is then skipped. Other
        // multibyte text passes through unchanged.
        if (k[i] >= 'A' && k[i] <= 'Z')
            k[i] = static_cast<char>(k[i] - 'A' + 'a');
        else if (k[i] == '\xC3' && i + 1 < k.size() &&
                 (k[i + 1] == '\x84' || k[i + 1] == '\x96' || k[i + 1] == '\x9C')) {
            k[i + 1] = static_cast<char>(k[i + 1] + 0x20);
            ++i;
        }
    }
    return k;
}

}  // namespace

std::optional<Exporttabelle> LiesExport(std::string_view text, std::string_view trenner)
{
    Exporttabelle t;
    // The byte-order mark is removed before parsing and remembered, so UmwerteDatei writes it
    // back.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
        t.Bom = true;
    }
    std::vector<std::pair<std::uint64_t, std::string_view>> zeilen;
    std::uint64_t nummer = 0;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        // nummer counts every line, blank ones included, so row numbers match the file's own line
        // numbers.
        ++nummer;
        const bool cr = zeile.ends_with('\r');
        if (cr)
            zeile.remove_suffix(1);
        if (!Getrimmt(zeile).empty()) {
            // The line-end style is taken from the first non-blank line only.
            if (zeilen.empty())
                t.Crlf = cr;
            zeilen.emplace_back(nummer, zeile);
        }
    }
    // A text with only blank lines is no table.
    if (zeilen.empty())
        return std::nullopt;
    if (!trenner.empty()) {
        t.Trenner = trenner;
    } else {
        const std::string_view kopf = zeilen.front().second;
        const std::array<std::pair<char, std::size_t>, 3> anzahl{
            {{';', AusserhalbVonQuoten(kopf, ';')},
             {'\t', AusserhalbVonQuoten(kopf, '\t')},
             {',', AusserhalbVonQuoten(kopf, ',')}}};
        // Ties go to the earlier entry, because max_element keeps the first maximum, so ';' beats
        // tab and tab beats ','. For the header `a;b,c,d`, ',' wins with 2 against 1. With no
        // candidate found, ';' is used.
        const auto meiste = std::max_element(anzahl.begin(), anzahl.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
        t.Trenner = std::string(1, meiste->second > 0 ? meiste->first : ';');
    }
    t.Kopf = Felder(zeilen.front().second, t.Trenner);
    // The raw header is kept so UmwerteDatei can copy it unchanged.
    t.KopfRoh = zeilen.front().second;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        std::vector<std::string> felder = Felder(zeilen[i].second, t.Trenner);
        // Trailing empty fields, as exports write them, are no columns.
        while (felder.size() > t.Kopf.size() && Getrimmt(felder.back()).empty())
            felder.pop_back();
        // Each row keeps its file line number and raw text next to its fields.
        t.Zeilen.push_back({zeilen[i].first, std::move(felder), std::string(zeilen[i].second)});
    }
    return t;
}

std::optional<std::size_t> SucheSpalte(const Exporttabelle& tabelle, std::string_view name)
{
    const std::string_view n = Getrimmt(name);
    if (!n.empty() &&
        std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // More than six digits is refused before stoul, so the conversion cannot overflow.
        if (n.size() > 6)
            return std::nullopt;
        // Numbers are 1-based: "3" gives index 2, while "0" or a number beyond the header gives
        // nothing.
        const auto nr = static_cast<std::size_t>(std::stoul(std::string(n)));
        if (nr >= 1 && nr <= tabelle.Kopf.size())
            return nr - 1;
        return std::nullopt;
    }
    // Names compare case-insensitively after trimming, and the first match wins. An empty name
    // finds the first header field that trims to empty.
    const std::string gesucht = Klein(n);
    for (std::size_t i = 0; i < tabelle.Kopf.size(); ++i) {
        if (Klein(Getrimmt(tabelle.Kopf[i])) == gesucht)
            return i;
    }
    return std::nullopt;
}

std::string Spaltensatz(const Exporttabelle& tabelle, std::string_view name)
{
    std::vector<std::string_view> kopf;
    kopf.reserve(tabelle.Kopf.size());
    for (const std::string& k : tabelle.Kopf)
        kopf.push_back(Getrimmt(k));
    return Spaltensatz(name, kopf);
}

Dateipruefung PruefeDatei(const Grenzanfrage& anfrage, const Exporttabelle& tabelle,
                          std::size_t spalte, std::optional<std::size_t> teil,
                          const Dezimalzeichen& dezimal)
{
    Dateipruefung d;
    d.MitTeilen = teil.has_value();
    Grenzanfrage ohne = anfrage;
    // The limits are checked once without readings, so a limit error ends the check before any row
    // is read.
    ohne.Messwerte = {};
    d.Grenzen = PruefeGrenzen(ohne, dezimal);
    if (d.Grenzen.Fehler != Grenzfehler::Keiner)
        return d;
    std::vector<std::vector<std::string_view>> werte;
    std::map<std::string, std::size_t> index;
    for (const Exportzeile& zeile : tabelle.Zeilen) {
        const std::string_view text = Messwerttext(zeile, spalte);
        // Rows with no text in the column belong to no part and are not counted as faulty.
        if (text.empty())
            continue;
        if (const std::string satz = Messwertsatz(text, dezimal); !satz.empty()) {
            // A non-empty sentence means the text is refused: the row is listed with its line
            // number and joins no part.
            d.Fehlerhaft.push_back({zeile.Nummer, satz});
            continue;
        }
        // Without a part column, or when a row is too short for it, the row goes to the part with
        // the empty name.
        const std::string name(teil && *teil < zeile.Felder.size() ? Getrimmt(zeile.Felder[*teil])
                                                                   : std::string_view());
        // index maps a part name to its position in d.Teile, so parts keep the order of first
        // appearance. werte runs parallel to d.Teile.
        auto [platz, neu] = index.try_emplace(name, d.Teile.size());
        if (neu) {
            d.Teile.push_back({name, {}, {}});
            werte.emplace_back();
        }
        d.Teile[platz->second].Zeilen.push_back(zeile.Nummer);
        werte[platz->second].push_back(text);
    }
    for (std::size_t i = 0; i < d.Teile.size(); ++i) {
        Grenzanfrage mit = anfrage;
        // Each part is judged with the full request plus only its own readings.
        mit.Messwerte = werte[i];
        d.Teile[i].Pruefung = PruefeGrenzen(mit, dezimal);
    }
    return d;
}

Dateibilanz Bilanz(const Dateipruefung& d)
{
    Dateibilanz b;
    // Refused rows alone already make the whole file not judgeable.
    bool unbeurteilbar = !d.Fehlerhaft.empty();
    bool unentschieden = false;
    for (const Teilpruefung& t : d.Teile) {
        const Grenzpruefung& p = t.Pruefung;
        // A part whose check failed counts as not judgeable. Offen counts every judgment that is
        // neither in order nor out of order.
        const Urteil u = p.Fehler != Grenzfehler::Keiner ? Urteil::NichtBeurteilbar : p.Reihe;
        if (u == Urteil::NichtInOrdnung)
            ++b.Aus;
        else if (u != Urteil::InOrdnung)
            ++b.Offen;
        unbeurteilbar = unbeurteilbar || u == Urteil::NichtBeurteilbar;
        unentschieden = unentschieden || u == Urteil::NichtEntscheidbar;
    }
    if (d.Teile.empty())
        // A file without one reading judges nothing: never "in Ordnung".
        b.Gesamt = Urteil::NichtBeurteilbar;
    else if (b.Aus > 0)
        b.Gesamt = Urteil::NichtInOrdnung;
    else if (unbeurteilbar)
        b.Gesamt = Urteil::NichtBeurteilbar;
    else if (unentschieden)
        b.Gesamt = Urteil::NichtEntscheidbar;
    return b;
}

std::string Dateizeile(const Dateipruefung& d)
{
    // The summary line exists only when parts were requested, or when there is no part at all. A
    // file read without a part column that has readings gets none.
    if (d.Grenzen.Fehler != Grenzfehler::Keiner || (!d.MitTeilen && !d.Teile.empty()))
        return {};
    const Dateibilanz b = Bilanz(d);
    return Dateibilanztext(d.Teile.size(), b.Aus, b.Offen, d.Fehlerhaft.size());
}

std::string Dateicsv(const Dateipruefung& d)
{
    const Grenzpruefung& g = d.Grenzen;
    if (g.Fehler != Grenzfehler::Keiner)
        return {};
    // The CSV is the header, then the limits, then one row per part, then one row per refused
    // line. A file row follows only when parts were requested.
    std::string csv(Grenzcsvkopf);
    HaengeGrenzkopfcsvAn(csv, g);
    for (const Teilpruefung& t : d.Teile) {
        if (t.Pruefung.Fehler != Grenzfehler::Keiner)
            HaengeCsvzeileAn(csv, g, "Reihe", t.Teil, {}, {}, Urteilstext(Urteil::NichtBeurteilbar),
                             {}, t.Pruefung.Fehlersatz);
        else
            HaengeReihencsvAn(csv, t.Pruefung, t.Teil, t.Zeilen);
    }
    for (const Fehlerzeile& f : d.Fehlerhaft)
        HaengeCsvzeileAn(csv, g, "Fehlerhaft", {}, {}, {}, {}, FormatiereGanz(f.Nummer), f.Satz);
    if (d.MitTeilen) {
        const Dateibilanz b = Bilanz(d);
        HaengeCsvzeileAn(csv, g, "Datei", {}, "Teile nicht in Ordnung", FormatiereGanz(b.Aus),
                         Urteilstext(b.Gesamt), {}, Dateizeile(d));
    }
    return csv;
}

std::vector<Antwortzeile> Dateiantwortzeilen(const Dateipruefung& d)
{
    if (d.Grenzen.Fehler != Grenzfehler::Keiner)
        return {{Zeilenart::Fehler, d.Grenzen.Fehlersatz}};
    std::vector<Antwortzeile> zeilen;
    std::optional<Antwortzeile> hinweis;
    // The limits' note line is held back and appended last, after all part and file lines.
    for (Antwortzeile& z : Antwortzeilen(d.Grenzen)) {
        if (z.Art == Zeilenart::Hinweis)
            hinweis = std::move(z);
        else
            zeilen.push_back(std::move(z));
    }
    for (const Teilpruefung& t : d.Teile) {
        const Grenzpruefung& p = t.Pruefung;
        // The part prefix is added only when parts were requested.
        const std::string vor = d.MitTeilen ? Teilvorsatz(t.Teil) : std::string();
        if (p.Fehler != Grenzfehler::Keiner) {
            zeilen.push_back({Zeilenart::Fehler, vor + p.Fehlersatz, Urteil::NichtBeurteilbar});
            continue;
        }
        for (std::size_t i = 0; i < p.Messungen.size(); ++i) {
            std::string z = Messurteilzeile(p, i);
            // The file line text goes in before the first ':' of the judgment line. t.Zeilen holds
            // one line number per reading, in the order the readings were passed.
            z.insert(z.find(':'), Dateizeilenzusatz(t.Zeilen[i]));
            zeilen.push_back({Zeilenart::Messwert, vor + z, p.Messungen[i].Ergebnis});
        }
        zeilen.push_back({Zeilenart::Statistik, vor + Statistikzeile(p)});
        std::string reihe = Reihenzeile(p);
        // With parts, the part prefix replaces the series prefix.
        if (d.MitTeilen)
            reihe.erase(0, Reihenvorsatz.size());
        zeilen.push_back({Zeilenart::Reihe, vor + reihe, p.Reihe});
    }
    for (const Fehlerzeile& f : d.Fehlerhaft)
        zeilen.push_back(
            {Zeilenart::Fehler, Fehlerzeilentext(f.Nummer, f.Satz), Urteil::NichtBeurteilbar});
    if (std::string z = Dateizeile(d); !z.empty())
        zeilen.push_back({Zeilenart::Reihe, std::move(z), Bilanz(d).Gesamt});
    if (hinweis)
        zeilen.push_back(std::move(*hinweis));
    return zeilen;
}

std::vector<std::string> Dateizeilen(const Dateipruefung& d)
{
    std::vector<std::string> zeilen;
    // Only the texts are kept, and the line kinds and judgments are dropped.
    for (Antwortzeile& z : Dateiantwortzeilen(d))
        zeilen.push_back(std::move(z.Text));
    return zeilen;
}

std::string Dateiansage(const Dateipruefung& d)
{
    if (d.Grenzen.Fehler != Grenzfehler::Keiner)
        return d.Grenzen.Fehlersatz;
    // The order of choice is limit error, then summary line, then a single faultless part's own
    // announcement, then the first refused line, then the announcement of the limits alone.
    if (std::string z = Dateizeile(d); !z.empty())
        return z;
    if (d.Teile.size() == 1 && d.Teile[0].Pruefung.Fehler == Grenzfehler::Keiner)
        return Ansage(d.Teile[0].Pruefung);
    if (!d.Fehlerhaft.empty())
        return Fehlerzeilentext(d.Fehlerhaft[0].Nummer, d.Fehlerhaft[0].Satz);
    return Ansage(d.Grenzen);
}

int Dateistatus(const Dateipruefung& d)
{
    if (d.Grenzen.Fehler != Grenzfehler::Keiner)
        return 2;
    // No reading at all: nothing is judged, which is no success.
    int status = d.Teile.empty() ? 4 : 0;
    for (const Teilpruefung& t : d.Teile) {
        const int s = t.Pruefung.Fehler != Grenzfehler::Keiner ? 4 : Grenzstatus(t.Pruefung);
        // A 1 from any part is returned at once and outranks every larger code. Otherwise the
        // largest code wins.
        if (s == 1)
            return 1;
        status = std::max(status, s);
    }
    // Refused rows raise the status to at least 4. For example, parts giving 0 and 3 give 3, or 4
    // with a refused row.
    return d.Fehlerhaft.empty() ? status : std::max(status, 4);
}

namespace {

// A new field in the file's own way: in double quotes when it holds the
// separator, a quote or a line end.
void HaengeExportfeldAn(std::string& aus, std::string_view feld, std::string_view trenner)
{
    if (feld.find(trenner) == std::string_view::npos &&
        feld.find_first_of("\"\r\n") == std::string_view::npos) {
        aus += feld;
        return;
    }
    // Inner quotes are doubled: `a"b` becomes `"a""b"`.
    aus += '"';
    for (const char c : feld) {
        if (c == '"')
            aus += '"';
        aus += c;
    }
    aus += '"';
}

// The raw line without the empty fields an export trails beyond the header.
std::string_view OhneLeereNachzuegler(std::string_view roh, std::size_t ueber,
                                      std::string_view trenner)
{
    // At most `ueber` trailing fields are removed, from the right, stopping at the first one that
    // is not blank. rfind does not look at quotes.
    for (; ueber > 0; --ueber) {
        const std::size_t letzter = roh.rfind(trenner);
        if (letzter == std::string_view::npos ||
            !Getrimmt(roh.substr(letzter + trenner.size())).empty())
            break;
        roh = roh.substr(0, letzter);
    }
    return roh;
}

}  // namespace

Dateiumwertung UmwerteDatei(const Exporttabelle& tabelle, std::size_t spalte,
                            std::span<const Skalenwahl> wahlen, const Dezimalzeichen& dezimal)
{
    Dateiumwertung d;
    const std::string_view trenner = tabelle.Trenner;
    // New lines follow the line-end style of the file's first line.
    const std::string_view ende = tabelle.Crlf ? "\r\n" : "\n";
    std::string& aus = d.Text;
    if (tabelle.Bom)
        aus += "\xEF\xBB\xBF";
    aus += tabelle.KopfRoh;
    // Each scale adds four header columns named after its unit, and one message column follows
    // them all.
    for (const Skalenwahl& wahl : wahlen) {
        const std::string skala(wahl.EinheitAus);
        for (const std::string& name :
             {skala, skala + " Näherungswert", skala + " Zeile 1", skala + " Zeile 2"}) {
            aus += trenner;
            HaengeExportfeldAn(aus, name, trenner);
        }
    }
    aus += trenner;
    HaengeExportfeldAn(aus, "Meldung", trenner);
    aus += ende;
    const std::size_t breite = tabelle.Kopf.size();
    // One converter serves every row and scale.
    Umwerter umwerter(dezimal);
    for (const Exportzeile& zeile : tabelle.Zeilen) {
        // The raw line is split again to learn its width. Wider lines lose their blank trailing
        // fields, and narrower ones are padded to the header width. With a 3-field header, `a;b`
        // becomes `a;b;` before the new columns.
        const std::size_t roh = Felder(zeile.Roh, trenner).size();
        aus += roh > breite ? OhneLeereNachzuegler(zeile.Roh, roh - breite, trenner)
                            : std::string_view(zeile.Roh);
        for (std::size_t i = std::min(roh, breite); i < breite; ++i)
            aus += trenner;
        const std::string_view text = Messwerttext(zeile, spalte);
        std::string meldung;
        std::vector<std::array<std::string, 4>> spalten(wahlen.size());
        // alle starts true only for a row that has a value. For an empty value the loop below
        // never runs, leaving all columns and the message empty.
        bool alle = !text.empty();
        bool eines = false;
        bool abgelehnt = false;
        for (std::size_t k = 0; k < wahlen.size() && !text.empty(); ++k) {
            const std::array<std::string_view, 1> werte{text};
            const Einzelergebnis e = umwerter.Umwerte(wahlen[k], werte);
            const Umwertungsergebnis& r = e.Ergebnis;
            // A refused field ends the loop for all scales with a single message.
            if (e.AbgelehntesFeld >= 0) {
                // The field's rules are the same for every scale: one sentence.
                meldung = Wertmeldung(text, dezimal);
                abgelehnt = true;
                alle = false;
                break;
            }
            if (r.Art == Umwertungsart::Ergebniszeile) {
                // A result line fills the value, the approximation flag as "ja"/"nein", and its
                // two row numbers.
                spalten[k] = {r.WertText, r.Naeherungswert ? "ja" : "nein",
                              FormatiereGanz(static_cast<std::uint64_t>(r.Paar.Zeile[0])),
                              FormatiereGanz(static_cast<std::uint64_t>(r.Paar.Zeile[1]))};
                eines = true;
                continue;
            }
            // Any other result kind adds "unit: text" to the message, with a space between scales.
            alle = false;
            if (!meldung.empty())
                meldung += ' ';
            meldung +=
                std::string(wahlen[k].EinheitAus) + ": " +
                (r.Art == Umwertungsart::Fehler ? Fehlertext(r) : std::string(e.Ergebnisfeld()));
        }
        // Every scale writes four fields even when they are empty, so the columns stay aligned
        // with the header.
        for (const std::array<std::string, 4>& felder : spalten) {
            for (const std::string& feld : felder) {
                aus += trenner;
                HaengeExportfeldAn(aus, feld, trenner);
            }
        }
        aus += trenner;
        HaengeExportfeldAn(aus, meldung, trenner);
        aus += ende;
        ZaehleZeile(d, text, abgelehnt, alle, eines);
    }
    return d;
}

std::string_view Messwerttext(const Exportzeile& zeile, std::size_t spalte)
{
    // The value is the trimmed field, or empty when the row is too short for the column.
    return spalte < zeile.Felder.size() ? Getrimmt(zeile.Felder[spalte]) : std::string_view();
}

void ZaehleZeile(Dateiumwertung& d, std::string_view text, bool abgelehnt, bool alle, bool eines)
{
    // A row with a value lands in exactly one of Umgewertet, Fehlerhaft or Ohne. Rows without a
    // value are counted nowhere.
    if (alle)
        ++d.Umgewertet;
    else if (abgelehnt)
        ++d.Fehlerhaft;
    else if (!text.empty())
        ++d.Ohne;
    // OhneJedes counts rows with a value that were not refused but got a result from no scale.
    if (!text.empty() && !abgelehnt && !eines)
        ++d.OhneJedes;
}

}  // namespace morvalen
