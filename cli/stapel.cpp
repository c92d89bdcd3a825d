#include "stapel.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

#include "einzelumwertung.h"

namespace morvalen::umwerten {
namespace {

constexpr std::string_view Kopfzeile =
    "Tabelle;Ein;Aus;Wert 1;Wert 2;Wert 3;Mittelwert;Ergebniswert;Näherungswert;Ergebnis\n";
constexpr std::size_t MaxFelder = 3 + MaxWerte;

// Hands out one line at a time: a view into the read buffer where the line
// lies wholly in it, else a copy held in a string of fixed capacity.
class Zeilenleser {
public:
    explicit Zeilenleser(int fd) : fd_(fd) { rest_.reserve(MaxZeilenlaenge); }

    // False at the end of the input (or after a read error).
    bool Naechste(std::string_view& zeile, bool& zuLang)
    {
        rest_.clear();
        zuLang = false;
        bool angefangen = false;
        for (;;) {
            if (pos_ == ende_) {
                if (ende_der_eingabe_ || !Fuelle()) {
                    zeile = rest_;
                    return angefangen;
                }
            }
            const char* anfang = puffer_.data() + pos_;
            const std::size_t verfuegbar = ende_ - pos_;
            const void* nl = std::memchr(anfang, '\n', verfuegbar);
            const std::size_t laenge =
                nl != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nl) - anfang)
                              : verfuegbar;
            pos_ += nl != nullptr ? laenge + 1 : laenge;
            if (nl != nullptr && !angefangen) {
                zuLang = laenge > MaxZeilenlaenge;
                zeile = std::string_view(anfang, laenge);
                return true;
            }
            angefangen = true;
            if (rest_.size() + laenge > MaxZeilenlaenge)
                zuLang = true;
            else
                rest_.append(anfang, laenge);
            if (nl != nullptr) {
                zeile = rest_;
                return true;
            }
        }
    }

    bool Lesefehler() const { return lesefehler_; }

private:
    bool Fuelle()
    {
        for (;;) {
            const ssize_t n = ::read(fd_, puffer_.data(), puffer_.size());
            if (n > 0) {
                pos_ = 0;
                ende_ = static_cast<std::size_t>(n);
                return true;
            }
            if (n < 0 && errno == EINTR)
                continue;
            lesefehler_ = n < 0;
            ende_der_eingabe_ = true;
            return false;
        }
    }

    int fd_;
    std::size_t pos_ = 0;
    std::size_t ende_ = 0;
    bool ende_der_eingabe_ = false;
    bool lesefehler_ = false;
    std::string rest_;
    std::array<char, std::size_t{1} << 16> puffer_;
};

// Up to MaxFelder + 1 fields, so that one too many is seen.
std::size_t Zerlege(std::string_view zeile, std::array<std::string_view, MaxFelder + 1>& felder)
{
    std::size_t n = 0;
    for (;;) {
        const std::size_t semikolon = zeile.find(';');
        felder[n++] = zeile.substr(0, semikolon);
        if (semikolon == std::string_view::npos || n == felder.size())
            return n;
        zeile.remove_prefix(semikolon + 1);
    }
}

void SchreibeMittelwert(Ausgabe& ausgabe, float mittelwert, const Dezimalzeichen& dezimal)
{
    // The mean is never shown by the window; the shortest text that reads
    // back as the same single keeps it exact.
    std::array<char, 64> text;
    const auto [ende, fehler] =
        std::to_chars(text.data(), text.data() + text.size(), mittelwert,
                      std::chars_format::fixed);
    if (fehler != std::errc())
        return;
    const std::string_view zahl(text.data(), static_cast<std::size_t>(ende - text.data()));
    const std::size_t punkt = zahl.find('.');
    if (punkt == std::string_view::npos) {
        ausgabe.Feld(zahl);
        return;
    }
    std::string mitZeichen(zahl.substr(0, punkt));
    mitZeichen += dezimal.Text();
    mitZeichen += zahl.substr(punkt + 1);
    ausgabe.Feld(mitZeichen);
}

class Stapel {
public:
    Stapel(Ausgabe& ausgabe, const Dezimalzeichen& dezimal) : aus_(ausgabe), dezimal_(dezimal)
    {
        meldung_.reserve(256);
    }

    void Zeile(std::string_view zeile, bool zuLang, std::uint64_t nummer);
    Stapelbilanz& Bilanz() { return bilanz_; }

private:
    void Felder(const std::array<std::string_view, MaxFelder + 1>& felder, std::size_t n);
    void Fehlerhaft(const std::array<std::string_view, MaxFelder + 1>& felder, std::size_t n,
                    std::uint64_t nummer, std::string_view satz);

    Ausgabe& aus_;
    Dezimalzeichen dezimal_;
    Stapelbilanz bilanz_;
    std::string meldung_;
};

void Stapel::Felder(const std::array<std::string_view, MaxFelder + 1>& felder, std::size_t n)
{
    for (std::size_t i = 0; i < MaxFelder; ++i) {
        if (i < n)
            aus_.Feld(felder[i]);
        aus_.Schreibe(';');
    }
}

void Stapel::Fehlerhaft(const std::array<std::string_view, MaxFelder + 1>& felder,
                        std::size_t n, std::uint64_t nummer, std::string_view satz)
{
    ++bilanz_.Fehlerhaft;
    Felder(felder, n);
    aus_.Schreibe(";;;");
    std::array<char, 24> ziffern;
    const auto ende = std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), nummer).ptr;
    meldung_.assign("Zeile ");
    meldung_.append(ziffern.data(), ende);
    meldung_ += ": ";
    meldung_ += satz;
    aus_.Feld(meldung_);
    aus_.Schreibe('\n');
}

void Stapel::Zeile(std::string_view zeile, bool zuLang, std::uint64_t nummer)
{
    std::array<std::string_view, MaxFelder + 1> felder;
    ++bilanz_.Zeilen;
    if (zuLang) {
        Fehlerhaft(felder, 0, nummer, "Die Zeile ist länger als 4096 Zeichen.");
        return;
    }
    const std::size_t n = Zerlege(zeile, felder);
    if (n > MaxFelder) {
        Fehlerhaft(felder, MaxFelder, nummer,
                   "Zu viele Felder: höchstens Tabelle, Ein, Aus und drei Werte.");
        return;
    }
    if (n < 4) {
        Fehlerhaft(felder, n, nummer,
                   "Zu wenige Felder: mindestens Tabelle, Ein, Aus und ein Wert.");
        return;
    }
    const Wahl wahl = WaehleSkalen(felder[0], felder[1], felder[2]);
    if (wahl.Fehler != Wahlfehler::Keiner) {
        Fehlerhaft(felder, n, nummer, Wahlmeldung(wahl.Fehler, felder[0], felder[1], felder[2]));
        return;
    }
    const std::span<const std::string_view> werte(felder.data() + 3, n - 3);
    const Einzelergebnis einzel = Umwerte(wahl.Skalen, werte, dezimal_);
    if (einzel.AbgelehntesFeld >= 0) {
        Fehlerhaft(felder, n, nummer,
                   Wertmeldung(werte[static_cast<std::size_t>(einzel.AbgelehntesFeld)], dezimal_));
        return;
    }
    const Umwertungsergebnis& ergebnis = einzel.Ergebnis;
    if (ergebnis.Art == Umwertungsart::Fehler) {
        Fehlerhaft(felder, n, nummer, Fehlertext(ergebnis));
        return;
    }
    Felder(felder, n);
    if (ergebnis.Mittelwert > 0.0f)
        SchreibeMittelwert(aus_, ergebnis.Mittelwert, dezimal_);
    aus_.Schreibe(';');
    if (ergebnis.Art == Umwertungsart::Ergebniszeile) {
        aus_.Feld(ergebnis.WertText);
        aus_.Schreibe(ergebnis.Naeherungswert ? ";ja;" : ";nein;");
        aus_.Feld(ergebnis.Text);
    } else {
        aus_.Schreibe(";;");
        // The result field keeps "?" when the lookup gave nothing positive.
        aus_.Feld(ergebnis.Art == Umwertungsart::Meldung ? std::string_view(ergebnis.Text)
                                                         : std::string_view("?"));
    }
    aus_.Schreibe('\n');
}

}  // namespace

Stapelbilanz Stapelumwertung(int eingabe, Ausgabe& ausgabe, const Dezimalzeichen& dezimal)
{
    ausgabe.Schreibe(Kopfzeile);
    Zeilenleser leser(eingabe);
    Stapel stapel(ausgabe, dezimal);
    std::string_view zeile;
    bool zuLang = false;
    for (std::uint64_t nummer = 1; leser.Naechste(zeile, zuLang); ++nummer) {
        if (nummer == 1 && zeile.starts_with("\xEF\xBB\xBF"))
            zeile.remove_prefix(3);  // a byte order mark from spreadsheet exports
        if (zeile.ends_with('\r'))
            zeile.remove_suffix(1);  // CRLF line ends
        if (zeile.empty() && !zuLang)
            continue;
        if (nummer == 1 && zeile.starts_with("Tabelle"))
            continue;
        stapel.Zeile(zeile, zuLang, nummer);
        // Bad output (a full disk, a closed pipe) ends the run early.
        if (!ausgabe.Fehlerfrei())
            break;
    }
    stapel.Bilanz().Lesefehler = leser.Lesefehler();
    return stapel.Bilanz();
}

}  // namespace morvalen::umwerten
