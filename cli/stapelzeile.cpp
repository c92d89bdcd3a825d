#include "stapelzeile.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "ausgabe.h"
#include "zeilenleser.h"

namespace morvalen::umwerten {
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

std::string_view Mittelwerttext(float mittelwert, const Dezimalzeichen& dezimal, Zahlpuffer& text)
{
    // The mean is never shown by the window; the shortest text that reads
    // back as the same single keeps it exact. Whole means, the common case,
    // are their digits.
    std::array<char, 64> zahl;
    constexpr float Ganzzahlig = 16777216.0f;  // 2^24: every whole single below is exact
    const auto ganz = mittelwert < Ganzzahlig ? static_cast<std::int32_t>(mittelwert) : -1;
    const auto [ende, fehler] = static_cast<float>(ganz) == mittelwert
                                    ? std::to_chars(zahl.data(), zahl.data() + zahl.size(), ganz)
                                    : std::to_chars(zahl.data(), zahl.data() + zahl.size(),
                                                    mittelwert, std::chars_format::fixed);
    if (fehler != std::errc())
        return {};
    std::size_t laenge = 0;
    for (const char* z = zahl.data(); z != ende; ++z) {
        if (*z == '.') {
            for (char c : dezimal.Text())
                text[laenge++] = c;
        } else {
            text[laenge++] = *z;
        }
    }
    return {text.data(), laenge};
}

}  // namespace

const Wahl& Wahlspeicher::Waehle(std::string_view schluessel, std::string_view tabelle,
                                 std::string_view ein, std::string_view aus)
{
    std::size_t streuwert = 2166136261u;
    for (char c : schluessel)
        streuwert = (streuwert ^ static_cast<unsigned char>(c)) * 16777619u;
    Platz& platz = plaetze_[streuwert % plaetze_.size()];
    if (!platz.belegt || std::string_view(platz.schluessel.data(), platz.laenge) != schluessel) {
        platz.wahl = WaehleSkalen(tabelle, ein, aus);
        // Longer keys are looked up every time: no table or scale name is that long.
        platz.belegt = schluessel.size() <= platz.schluessel.size();
        if (platz.belegt) {
            std::memcpy(platz.schluessel.data(), schluessel.data(), schluessel.size());
            platz.laenge = schluessel.size();
        }
    }
    return platz.wahl;
}

Zeilenumwertung::Zeilenumwertung(const Dezimalzeichen& dezimal)
    : dezimal_(dezimal), quoten_(dezimal.Text().find(';') != std::string_view::npos),
      umwerter_(dezimal)
{
    meldung_.reserve(256);
}

void Zeilenumwertung::Text(std::string_view text)
{
    if (quoten_) {
        Textpuffer puffer(*aus_);
        puffer.Feld(text);
    } else {
        aus_->append(text);
    }
}

// The line's first fields (at most MaxFelder) and as many ";" as make them
// MaxFelder columns. No field holds ";", so none needs quotes.
void Zeilenumwertung::Echo(std::string_view zeile, const Felder& felder, std::size_t n)
{
    const std::size_t echo = std::min(n, MaxFelder);
    if (echo > 0) {
        const std::string_view letztes = felder[echo - 1];
        aus_->append(zeile.substr(0, static_cast<std::size_t>(letztes.data() - zeile.data()) +
                                         letztes.size()));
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
    aus_->append(";;;");
    std::array<char, 24> ziffern;
    const auto ende = std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), nummer).ptr;
    meldung_.assign("Zeile ");
    meldung_.append(ziffern.data(), ende);
    meldung_ += ": ";
    meldung_ += satz;
    Text(meldung_);
    aus_->push_back('\n');
}

void Zeilenumwertung::Zeile(std::string& ausgabe, std::string_view zeile, bool zuLang,
                            std::uint64_t nummer)
{
    aus_ = &ausgabe;
    Felder felder;
    ++bilanz_.Zeilen;
    if (zuLang) {
        Fehlerhaft({}, felder, 0, nummer, "Die Zeile ist länger als 4096 Zeichen.");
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
    const Umwertungsergebnis& ergebnis = einzel.Ergebnis;
    if (ergebnis.Art == Umwertungsart::Fehler) {
        Fehlerhaft(zeile, felder, n, nummer, Fehlertext(ergebnis));
        return;
    }
    Echo(zeile, felder, n);
    if (ergebnis.Mittelwert > 0.0f)
        Text(Mittelwerttext(ergebnis.Mittelwert, dezimal_, zahl_));
    aus_->push_back(';');
    if (ergebnis.Art == Umwertungsart::Ergebniszeile) {
        Text(ergebnis.WertText);
        aus_->append(ergebnis.Naeherungswert ? ";ja;" : ";nein;");
        Text(ergebnis.Text);
    } else {
        aus_->append(";;");
        // Only a failed sum leaves the result field at "?".
        Text(ergebnis.Art == Umwertungsart::Meldung ? std::string_view(ergebnis.Text)
                                                    : std::string_view("?"));
    }
    aus_->push_back('\n');
}

}  // namespace morvalen::umwerten
