#pragma once
// One line of the batch form: split, checked, converted as the single form
// converts, and written as one CSV line.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "einzelumwertung.h"
#include "stapel.h"

namespace morvalen::umwerten {

inline constexpr std::size_t MaxFelder = 3 + MaxWerte;
using Felder = std::array<std::string_view, MaxFelder + 1>;
using Zahlpuffer = std::array<char, 72>;

// The choice of table and scales for the text "TABELLE;EIN;AUS" of a line,
// remembered in a few slots: a series repeats a handful of choices, and
// resolving the names anew for every line would cost more than converting.
class Wahlspeicher {
public:
    const Wahl& Waehle(std::string_view schluessel, std::string_view tabelle, std::string_view ein,
                       std::string_view aus);

private:
    struct Platz {
        std::array<char, 32> schluessel{};
        std::size_t laenge = 0;
        bool belegt = false;
        Wahl wahl;
    };
    std::array<Platz, 64> plaetze_{};
};

class Zeilenumwertung {
public:
    explicit Zeilenumwertung(const Dezimalzeichen& dezimal);

    // Appends the output line of input line `nummer` to `ausgabe`.
    void Zeile(std::string& ausgabe, std::string_view zeile, bool zuLang, std::uint64_t nummer);
    const Stapelbilanz& Bilanz() const { return bilanz_; }

private:
    void Echo(std::string_view zeile, const Felder& felder, std::size_t n);
    void Fehlerhaft(std::string_view zeile, const Felder& felder, std::size_t n,
                    std::uint64_t nummer, std::string_view satz);

    std::string* aus_ = nullptr;
    Dezimalzeichen dezimal_;
    Stapelbilanz bilanz_;
    std::string meldung_;
    Zahlpuffer zahl_;
    // Only numbers can bring a ";" into a field, and only with ";" as the
    // decimal separator: otherwise no text needs the scan for quoting.
    bool quoten_;
    Wahlspeicher wahlen_;
    Umwerter umwerter_;

    void Text(std::string_view text);
};

}  // namespace morvalen::umwerten
