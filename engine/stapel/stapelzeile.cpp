#include "stapel/stapelzeile.h"

#include <algorithm>
#include <cstring>

#include "datensaetze/datensaetze.h"
#include "formate/csvfeld.h"
#include "formate/zahltext.h"
#include "texte/stapeltexte.h"

namespace morvalen {
namespace {

// Up to MaxFelder + 1 fields, so that one too many is seen. One pass over
// the line: the fields are short, and a library call per field costs more.
std::size_t Zerlege(std::string_view zeile, Felder& felder)
{
    std::size_t n = 0;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (zeile[i] != ';')
            continue;
        felder[n++] = zeile.substr(anfang, i - anfang);
        anfang = i + 1;
        if (n == felder.size() - 1)
            break;
    }
    felder[n++] = zeile.substr(anfang);
    return n;
}

// The same with RFC 4180 quoting, for a line with a '"' in it: a field that
// begins with '"' runs to the next lone '"', "" in it standing for one '"'
// and ";" being text. Unquoted fields stay views into the line, quoted ones
// are views into `puffer`, which never needs more than the line's bytes and
// so never moves them. Nothing when a quoted field is not closed or text
// follows its closing quote: then the line is no quoted CSV.
std::optional<std::size_t> ZerlegeGequotet(std::string_view zeile, Felder& felder,
                                           std::string& puffer)
{
    puffer.clear();
    puffer.reserve(zeile.size());
    std::size_t n = 0;
    std::size_t i = 0;
    for (;;) {
        std::string_view feld;
        if (i < zeile.size() && zeile[i] == '"') {
            const std::size_t anfang = puffer.size();
            for (++i;; ++i) {
                if (i == zeile.size())
                    return std::nullopt;
                if (zeile[i] != '"') {
                    puffer.push_back(zeile[i]);
                } else if (i + 1 < zeile.size() && zeile[i + 1] == '"') {
                    puffer.push_back('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            if (i < zeile.size() && zeile[i] != ';')
                return std::nullopt;
            feld = std::string_view(puffer).substr(anfang);
        } else {
            const std::size_t ende = std::min(zeile.find(';', i), zeile.size());
            feld = zeile.substr(i, ende - i);
            i = ende;
        }
        felder[n++] = feld;
        if (i == zeile.size() || n == felder.size())
            return n;
        ++i;
    }
}

// No field of these fields, ";" between them, needs the CSV writer: the
// check every echoed line passes.
bool Schlicht(std::string_view felder)
{
    for (const char c : felder) {
        if (c != ';' && CsvBesonders[static_cast<unsigned char>(c)])
            return false;
    }
    return true;
}

}  // namespace

std::string_view Stapeldezimalfehler(const Dezimalzeichen& dezimal)
{
    if (dezimal.Text() == ";")
        return SemikolonDezimalSatz;
    return {};
}

std::uint64_t Zeichenzahl(std::string_view text)
{
    std::uint64_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return n;
}

std::uint64_t UeberlangeZeichen(std::string_view eingabezeile, std::uint64_t nummer,
                                std::uint64_t gezaehlt)
{
    const bool bom = nummer == 1 && eingabezeile.starts_with("\xEF\xBB\xBF");
    return gezaehlt > 0 && bom ? gezaehlt - 1 : gezaehlt;
}

namespace {

bool IstKopf(std::string_view zeile)
{
    if (zeile.starts_with('"'))
        zeile.remove_prefix(1);
    constexpr std::string_view Wort = "tabelle";
    if (zeile.size() < Wort.size())
        return false;
    for (std::size_t i = 0; i < Wort.size(); ++i) {
        const char c =
            zeile[i] >= 'A' && zeile[i] <= 'Z' ? static_cast<char>(zeile[i] + 32) : zeile[i];
        if (c != Wort[i])
            return false;
    }
    return true;
}

// Exports end lines with empty fields ("B.2;HRC;HV;45;;"): they are no
// values. Taken off only down to four fields, so that a line without a
// value stays one.
std::string_view OhneLeereFelderAmEnde(std::string_view zeile)
{
    for (;;) {
        const std::size_t letztes = zeile.find_last_not_of(" \t");
        if (letztes == std::string_view::npos || zeile[letztes] != ';')
            return zeile;
        const std::string_view kuerzer = zeile.substr(0, letztes);
        if (std::count(kuerzer.begin(), kuerzer.end(), ';') < 3)
            return zeile;
        zeile = kuerzer;
    }
}

// A line that "," separates reads as too few fields; the sentence says why.
bool KommaGetrennt(std::string_view zeile)
{
    return std::count(zeile.begin(), zeile.end(), ',') >= 3;
}

}  // namespace

std::optional<std::string_view> Datenzeile(std::string_view eingabezeile, std::uint64_t nummer,
                                           bool ueberlang)
{
    if (nummer == 1 && eingabezeile.starts_with("\xEF\xBB\xBF"))
        eingabezeile.remove_prefix(3);
    if (eingabezeile.ends_with('\r'))
        eingabezeile.remove_suffix(1);
    if (eingabezeile.empty() && !ueberlang)
        return std::nullopt;
    // A spreadsheet may quote the header's cells, and exports write it in
    // any case.
    if (nummer == 1 && IstKopf(eingabezeile))
        return std::nullopt;
    if (ueberlang)
        return std::string_view();
    return eingabezeile;
}

const Wahl& Wahlspeicher::Waehle(std::string_view schluessel, std::string_view tabelle,
                                 std::string_view ein, std::string_view aus)
{
    std::size_t streuwert = 2166136261u;
    for (char c : schluessel)
        streuwert = (streuwert ^ static_cast<unsigned char>(c)) * 16777619u;
    Platz& platz = plaetze_[streuwert % plaetze_.size()];
    if (!platz.Belegt || std::string_view(platz.Schluessel.data(), platz.Laenge) != schluessel) {
        platz.Inhalt = WaehleSkalen(tabelle, ein, aus);
        // Longer keys are looked up every time: no table or scale name is that long.
        platz.Belegt = schluessel.size() <= platz.Schluessel.size();
        if (platz.Belegt) {
            std::memcpy(platz.Schluessel.data(), schluessel.data(), schluessel.size());
            platz.Laenge = schluessel.size();
        }
    }
    return platz.Inhalt;
}

Eingabeumwertung::Eingabeumwertung(const Dezimalzeichen& dezimal)
    : dezimal_(dezimal), umwerter_(dezimal), eigeneQuoten_(!CsvFeldUnveraendert(dezimal.Text()))
{
    meldung_.reserve(256);
}

void Eingabeumwertung::Text(std::string_view text)
{
    HaengeCsvFeldAn(*aus_, text);
}

void Eingabeumwertung::Eigentext(std::string_view text)
{
    if (eigeneQuoten_)
        HaengeCsvFeldAn(*aus_, text);
    else
        aus_->append(text);
}

// A number text of the engine straight into the output, unless the
// separator makes it need the CSV writer.
void Eingabeumwertung::Eigenzahl(void (*schreibe)(std::string&, float, const Dezimalzeichen&),
                                 float wert)
{
    if (!eigeneQuoten_) {
        schreibe(*aus_, wert, dezimal_);
        return;
    }
    zahl_.clear();
    schreibe(zahl_, wert, dezimal_);
    HaengeCsvFeldAn(*aus_, zahl_);
}

// The line's first fields (at most MaxFelder) and as many ";" as make them
// MaxFelder columns.
void Eingabeumwertung::Echo(std::string_view zeile, const Felder& felder, std::size_t n)
{
    const std::size_t echo = std::min(n, MaxFelder);
    const std::string_view stueck =
        echo == 0 || gequotet_
            ? std::string_view()
            : zeile.substr(0, static_cast<std::size_t>(felder[echo - 1].data() - zeile.data()) +
                                  felder[echo - 1].size());
    // Most lines are plain: their fields go out as they stand, in one piece.
    if (!gequotet_ && Schlicht(stueck)) {
        aus_->append(stueck);
    } else {
        for (std::size_t i = 0; i < echo; ++i) {
            if (i > 0)
                aus_->push_back(';');
            HaengeCsvFeldAn(*aus_, felder[i]);
        }
    }
    // k fields take k - 1 separators to the first MaxFelder - k empty ones,
    // and one more ends the last of them.
    const std::size_t trenner = echo == 0 ? MaxFelder : MaxFelder - echo + 1;
    aus_->append(trenner, ';');
}

void Eingabeumwertung::Fehlerhaft(std::string_view zeile, const Felder& felder, std::size_t n,
                                  std::uint64_t nummer, std::string_view satz)
{
    ++bilanz_.Fehlerhaft;
    Echo(zeile, felder, n);
    aus_->append(";;;;;;;;;;");
    SetzeZeilenanfang(meldung_, nummer);
    meldung_ += satz;
    Text(meldung_);
    aus_->push_back('\n');
}

// The columns of a line that the conversion answered, after the echo:
// mean, converted value, approximate or not, the two rows the line ran
// through with their cells, derived or not, the result field.
void Eingabeumwertung::Umgewertet(std::string_view zeile, const Felder& felder, std::size_t n,
                                  const Einzelergebnis& einzel)
{
    const Umwertungsergebnis& ergebnis = einzel.Ergebnis;
    Echo(zeile, felder, n);
    if (ergebnis.Mittelwert > 0.0f)
        Eigentext(Mittelwerttext(std::span(felder).subspan(3, n - 3), dezimal_));
    aus_->push_back(';');
    if (ergebnis.Art == Umwertungsart::Ergebniszeile) {
        Eigentext(ergebnis.WertText);
        aus_->append(ergebnis.Naeherungswert ? ";ja;" : ";nein;");
        const Zeilenpaar& paar = ergebnis.Paar;
        for (std::size_t i = 0; i < 2; ++i) {
            HaengeGanzAn(*aus_, static_cast<std::uint64_t>(paar.Zeile[i]));
            aus_->push_back(';');
            Eigenzahl(HaengeZelleAn, paar.Ein[i]);
            aus_->push_back(';');
            Eigenzahl(HaengeZelleAn, paar.Aus[i]);
            aus_->push_back(';');
        }
        aus_->append(paar.Abgeleitet() ? "ja;" : "nein;");
    } else {
        aus_->append(";;;;;;;;;");
    }
    Eigentext(einzel.Ergebnisfeld());
    aus_->push_back('\n');
}

// The outcome as a CSV line.
struct Eingabeumwertung::CsvZiel {
    Eingabeumwertung& Umwertung;
    void Fehlerhaft(std::string_view zeile, const Felder& felder, std::size_t n,
                    std::uint64_t nummer, Kennwert, std::string_view satz)
    {
        Umwertung.Fehlerhaft(zeile, felder, n, nummer, satz);
    }
    void Umgewertet(std::string_view zeile, const Felder& felder, std::size_t n, const Wahl&,
                    const Einzelergebnis& einzel)
    {
        Umwertung.Umgewertet(zeile, felder, n, einzel);
    }
};

// The outcome as a record.
struct Eingabeumwertung::Datensatzziel {
    Eingabeumwertung& Umwertung;
    Datenwert Satz;
    void Anfrage(const Felder& felder, std::size_t n)
    {
        Satz.Setze(Schluessel::Anfrage,
                   n == 0 ? Datenwert()
                          : Stapelanfragedaten(std::span(felder.data(), n), Umwertung.dezimal_));
    }
    void Fehlerhaft(std::string_view, const Felder& felder, std::size_t n, std::uint64_t,
                    Kennwert code, std::string_view satz)
    {
        ++Umwertung.bilanz_.Fehlerhaft;
        Anfrage(felder, n);
        Satz.Setze(Schluessel::Fehler, Fehlerdaten(code, satz));
    }
    void Umgewertet(std::string_view, const Felder& felder, std::size_t n, const Wahl& wahl,
                    const Einzelergebnis& einzel)
    {
        Anfrage(felder, n);
        HaengeUmwertungAn(Satz, wahl.Skalen, std::span(felder.data() + 3, n - 3), einzel.Ergebnis,
                          Umwertung.dezimal_);
    }
};

template <class Ziel>
void Eingabeumwertung::Verarbeite(Ziel& ziel, std::string_view zeile,
                                  std::uint64_t ueberlangZeichen, std::uint64_t nummer)
{
    gequotet_ = false;
    Felder felder;
    ++bilanz_.Eingabezeilen;
    // Counted only where the bytes alone could be too many.
    const std::uint64_t zeichen = ueberlangZeichen > 0               ? ueberlangZeichen
                                  : zeile.size() > MaxEingabezeichen ? Zeichenzahl(zeile)
                                                                     : 0;
    if (zeichen > MaxEingabezeichen) {
        ziel.Fehlerhaft({}, felder, 0, nummer, Kennwert::ZeileZuLang,
                        ZeileZuLangSatz(zeichen, MaxEingabezeichen));
        return;
    }
    zeile = OhneLeereFelderAmEnde(zeile);
    // Only a line with a '"' can hold a quoted field.
    gequotet_ = zeile.find('"') != std::string_view::npos;
    std::size_t n = 0;
    if (!gequotet_) {
        n = Zerlege(zeile, felder);
    } else if (const std::optional<std::size_t> gelesen = ZerlegeGequotet(zeile, felder, puffer_)) {
        n = *gelesen;
    } else {
        // Quotes that do not enclose a field are text, as they were typed:
        // the sentence about the field then shows them.
        gequotet_ = false;
        n = Zerlege(zeile, felder);
    }
    if (n > MaxFelder) {
        ziel.Fehlerhaft(zeile, felder, n, nummer, Kennwert::ZuVieleFelder, ZuVieleFelderSatz);
        return;
    }
    if (n < 4) {
        ziel.Fehlerhaft(zeile, felder, n, nummer, Kennwert::ZuWenigeFelder,
                        ZuWenigeFelderSatz(KommaGetrennt(zeile)));
        return;
    }
    // A quoted field may hold ";": its line's text is no key of the choice.
    Wahl ungespeichert;
    if (gequotet_)
        ungespeichert = WaehleSkalen(felder[0], felder[1], felder[2]);
    const Wahl& wahl =
        gequotet_ ? ungespeichert
                  : wahlen_.Waehle(
                        zeile.substr(0, static_cast<std::size_t>(felder[3].data() - zeile.data())),
                        felder[0], felder[1], felder[2]);
    if (wahl.Fehler != Wahlfehler::Keiner) {
        ziel.Fehlerhaft(zeile, felder, n, nummer, Wahlfehlercode(wahl.Fehler),
                        Wahlmeldung(wahl.Fehler, felder[0], felder[1], felder[2]));
        return;
    }
    const std::span<const std::string_view> werte(felder.data() + 3, n - 3);
    const Einzelergebnis& einzel = umwerter_.Umwerte(wahl.Skalen, werte);
    if (einzel.AbgelehntesFeld >= 0) {
        ziel.Fehlerhaft(
            zeile, felder, n, nummer, Kennwert::MesswertAbgelehnt,
            Wertmeldung(werte[static_cast<std::size_t>(einzel.AbgelehntesFeld)], dezimal_));
        return;
    }
    if (einzel.Ergebnis.Art == Umwertungsart::Fehler) {
        ziel.Fehlerhaft(zeile, felder, n, nummer, Kennwert::SummeUeberlauf,
                        Fehlertext(einzel.Ergebnis));
        return;
    }
    ziel.Umgewertet(zeile, felder, n, wahl, einzel);
}

void Eingabeumwertung::Umwerte(std::string& ausgabe, std::string_view zeile,
                               std::uint64_t ueberlangZeichen, std::uint64_t nummer)
{
    aus_ = &ausgabe;
    CsvZiel ziel{*this};
    Verarbeite(ziel, zeile, ueberlangZeichen, nummer);
}

Datenwert Eingabeumwertung::Datensatz(std::string_view zeile, std::uint64_t ueberlangZeichen,
                                      std::uint64_t nummer)
{
    Datensatzziel ziel{*this, Datensatzkopf(Kennwert::Stapelzeile)};
    ziel.Satz.Setze(Schluessel::Zeile, Datenwert::Ganz(static_cast<std::int64_t>(nummer)));
    Verarbeite(ziel, zeile, ueberlangZeichen, nummer);
    return std::move(ziel.Satz);
}

}  // namespace morvalen
