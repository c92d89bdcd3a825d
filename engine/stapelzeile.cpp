#include "stapelzeile.h"

#include <algorithm>
#include <cstring>

#include "csvfeld.h"
#include "zahltext.h"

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

constexpr std::uint64_t JedesByte = 0x0101010101010101u;

// Has any byte of w the value b? (Exact: the borrow of a lower byte only
// spreads into bytes above a zero one.)
constexpr bool HatByte(std::uint64_t w, unsigned char b)
{
    const std::uint64_t x = w ^ (JedesByte * b);
    return ((x - JedesByte) & ~x & (JedesByte << 7)) != 0;
}

// No field of these fields, ";" between them, needs the CSV writer: the
// check every echoed line passes, eight bytes at a time.
bool Schlicht(std::string_view felder)
{
    std::size_t i = 0;
    for (; i + 8 <= felder.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, felder.data() + i, 8);
        if ((w & (JedesByte << 7)) != 0 || HatByte(w, '"') || HatByte(w, '\r') || HatByte(w, '\n'))
            return false;
    }
    for (; i < felder.size(); ++i) {
        const char c = felder[i];
        if (c != ';' && CsvBesonders[static_cast<unsigned char>(c)])
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string_view> Datenzeile(std::string_view zeile, std::uint64_t nummer,
                                           bool zuLang)
{
    if (nummer == 1 && zeile.starts_with("\xEF\xBB\xBF"))
        zeile.remove_prefix(3);
    if (zeile.ends_with('\r'))
        zeile.remove_suffix(1);
    if (zeile.empty() && !zuLang)
        return std::nullopt;
    if (nummer == 1 && zeile.starts_with("Tabelle"))
        return std::nullopt;
    if (zuLang)
        return std::string_view();
    return zeile;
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

Zeilenumwertung::Zeilenumwertung(const Dezimalzeichen& dezimal)
    : dezimal_(dezimal), umwerter_(dezimal), eigeneQuoten_(!CsvFeldUnveraendert(dezimal.Text()))
{
    meldung_.reserve(256);
}

void Zeilenumwertung::Text(std::string_view text)
{
    HaengeCsvFeldAn(*aus_, text);
}

void Zeilenumwertung::Eigentext(std::string_view text)
{
    if (eigeneQuoten_)
        HaengeCsvFeldAn(*aus_, text);
    else
        aus_->append(text);
}

// The line's first fields (at most MaxFelder) and as many ";" as make them
// MaxFelder columns.
void Zeilenumwertung::Echo(std::string_view zeile, const Felder& felder, std::size_t n)
{
    const std::size_t echo = std::min(n, MaxFelder);
    const std::string_view stueck =
        echo == 0
            ? std::string_view()
            : zeile.substr(0, static_cast<std::size_t>(felder[echo - 1].data() - zeile.data()) +
                                  felder[echo - 1].size());
    // Most lines are plain: their fields go out as they stand, in one piece.
    if (Schlicht(stueck)) {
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

void Zeilenumwertung::Fehlerhaft(std::string_view zeile, const Felder& felder, std::size_t n,
                                 std::uint64_t nummer, std::string_view satz)
{
    ++bilanz_.Fehlerhaft;
    Echo(zeile, felder, n);
    aus_->append(";;;;;;;;;;");
    meldung_.assign("Zeile ");
    meldung_ += FormatiereGanz(nummer);
    meldung_ += ": ";
    meldung_ += satz;
    Text(meldung_);
    aus_->push_back('\n');
}

// The columns of a line that the conversion answered, after the echo:
// mean, converted value, approximate or not, the two rows the line ran
// through with their cells, derived or not, the result field.
void Zeilenumwertung::Umgewertet(std::string_view zeile, const Felder& felder, std::size_t n,
                                 const Einzelergebnis& einzel)
{
    const Umwertungsergebnis& ergebnis = einzel.Ergebnis;
    Echo(zeile, felder, n);
    if (ergebnis.Mittelwert > 0.0f)
        Eigentext(FormatiereKurz(ergebnis.Mittelwert, dezimal_));
    aus_->push_back(';');
    if (ergebnis.Art == Umwertungsart::Ergebniszeile) {
        Eigentext(ergebnis.WertText);
        aus_->append(ergebnis.Naeherungswert ? ";ja;" : ";nein;");
        const Zeilenpaar& paar = ergebnis.Paar;
        for (std::size_t i = 0; i < 2; ++i) {
            aus_->append(FormatiereGanz(static_cast<std::uint64_t>(paar.Zeile[i])));
            aus_->push_back(';');
            Eigentext(FormatiereZelle(paar.Ein[i], dezimal_));
            aus_->push_back(';');
            Eigentext(FormatiereZelle(paar.Aus[i], dezimal_));
            aus_->push_back(';');
        }
        aus_->append(paar.Abgeleitet() ? "ja;" : "nein;");
    } else {
        aus_->append(";;;;;;;;;");
    }
    Eigentext(einzel.Ergebnisfeld());
    aus_->push_back('\n');
}

void Zeilenumwertung::Zeile(std::string& ausgabe, std::string_view zeile, bool zuLang,
                            std::uint64_t nummer)
{
    aus_ = &ausgabe;
    Felder felder;
    ++bilanz_.Zeilen;
    if (zuLang) {
        Fehlerhaft({}, felder, 0, nummer,
                   "Die Zeile ist länger als " + FormatiereGanz(MaxZeilenlaenge) + " Zeichen.");
        return;
    }
    const std::size_t n = Zerlege(zeile, felder);
    if (n > MaxFelder) {
        Fehlerhaft(zeile, felder, n, nummer,
                   "Zu viele Felder: höchstens Tabelle, Ein, Aus und drei Werte.");
        return;
    }
    if (n < 4) {
        Fehlerhaft(zeile, felder, n, nummer,
                   "Zu wenige Felder: mindestens Tabelle, Ein, Aus und ein Wert.");
        return;
    }
    const std::string_view schluessel =
        zeile.substr(0, static_cast<std::size_t>(felder[3].data() - zeile.data()));
    const Wahl& wahl = wahlen_.Waehle(schluessel, felder[0], felder[1], felder[2]);
    if (wahl.Fehler != Wahlfehler::Keiner) {
        Fehlerhaft(zeile, felder, n, nummer,
                   Wahlmeldung(wahl.Fehler, felder[0], felder[1], felder[2]));
        return;
    }
    const std::span<const std::string_view> werte(felder.data() + 3, n - 3);
    const Einzelergebnis& einzel = umwerter_.Umwerte(wahl.Skalen, werte);
    if (einzel.AbgelehntesFeld >= 0) {
        Fehlerhaft(zeile, felder, n, nummer,
                   Wertmeldung(werte[static_cast<std::size_t>(einzel.AbgelehntesFeld)], dezimal_));
        return;
    }
    if (einzel.Ergebnis.Art == Umwertungsart::Fehler) {
        Fehlerhaft(zeile, felder, n, nummer, Fehlertext(einzel.Ergebnis));
        return;
    }
    Umgewertet(zeile, felder, n, einzel);
}

}  // namespace morvalen
