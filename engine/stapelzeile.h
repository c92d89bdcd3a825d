#pragma once
// One line of the batch form: TABELLE;EIN;AUS;WERT[;WERT[;WERT]], split,
// checked, converted as the single form converts, and written as one CSV
// line. Reading and writing the lines is the front-end's business.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "einzelumwertung.h"

namespace morvalen {

// Longer lines are bad lines; a reader need not keep more of them.
inline constexpr std::size_t MaxZeilenlaenge = 4096;

inline constexpr std::size_t MaxFelder = 3 + MaxWerte;
using Felder = std::array<std::string_view, MaxFelder + 1>;

// The first line of every batch output.
inline constexpr std::string_view Kopfzeile =
    "Tabelle;Ein;Aus;Wert 1;Wert 2;Wert 3;Mittelwert;Ergebniswert;Näherungswert;"
    "Zeile 1;Ein 1;Aus 1;Zeile 2;Ein 2;Aus 2;Abgeleitet;Ergebnis\n";

struct Stapelbilanz {
    std::uint64_t Zeilen = 0;  // converted or bad, header and blank lines not counted
    std::uint64_t Fehlerhaft = 0;
};

// What of input line `nummer` (counted from 1, without its "\n") carries
// data: the line without a byte order mark at the start of the input and
// without the CR of a CRLF end; nothing for a blank line or the header
// line. zuLang: the line exceeded MaxZeilenlaenge, its data is then empty.
std::optional<std::string_view> Datenzeile(std::string_view zeile, std::uint64_t nummer,
                                           bool zuLang);

// The choice of table and scales for the text "TABELLE;EIN;AUS" of a line,
// remembered in a few slots: a series repeats a handful of choices, and
// resolving the names anew for every line would cost more than converting.
class Wahlspeicher {
public:
    const Wahl& Waehle(std::string_view schluessel, std::string_view tabelle, std::string_view ein,
                       std::string_view aus);

private:
    struct Platz {
        std::array<char, 32> Schluessel{};
        std::size_t Laenge = 0;
        bool Belegt = false;
        Wahl Inhalt;
    };
    std::array<Platz, 64> plaetze_{};
};

// Converts data lines one after another; one per thread.
class Zeilenumwertung {
public:
    explicit Zeilenumwertung(const Dezimalzeichen& dezimal);

    // Appends the output line of data line `nummer` to `ausgabe`.
    void Zeile(std::string& ausgabe, std::string_view zeile, bool zuLang, std::uint64_t nummer);
    const Stapelbilanz& Bilanz() const { return bilanz_; }

private:
    void Echo(std::string_view zeile, const Felder& felder, std::size_t n);
    void Umgewertet(std::string_view zeile, const Felder& felder, std::size_t n,
                    const Einzelergebnis& einzel);
    void Fehlerhaft(std::string_view zeile, const Felder& felder, std::size_t n,
                    std::uint64_t nummer, std::string_view satz);
    void Text(std::string_view text);
    void Eigentext(std::string_view text);

    std::string* aus_ = nullptr;
    Dezimalzeichen dezimal_;
    Stapelbilanz bilanz_;
    std::string meldung_;
    Wahlspeicher wahlen_;
    Umwerter umwerter_;
    // The engine's own texts (numbers, result lines, limit sentences) are
    // UTF-8 and hold no ";", '"', CR or LF, except through the separator.
    bool eigeneQuoten_;
};

}  // namespace morvalen
