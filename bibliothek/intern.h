#pragma once
// What the C interface's files share: the checks of its arguments, the
// texts a result owns, and the catalogue as NUL-terminated texts. Every
// rule and sentence is the engine's; this only carries them across.

#include <cmath>
#include <cstring>
#include <deque>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formate/dezimalzeichen.h"
#include "morvalen/morvalen.h"
#include "tabellen/berechnewert.h"
#include "tabellen/skalenwahl.h"
#include "texte/meldungen.h"

namespace morvalen::bibliothek {

inline constexpr double KeinWert = std::numeric_limits<double>::quiet_NaN();

// The texts of one result, kept where their pointers stay put: a deque
// never moves what it holds when it grows.
struct Texthalter {
    std::deque<std::string> Texte;
    const char* Halte(std::string text)
    {
        Texte.push_back(std::move(text));
        return Texte.back().c_str();
    }
};

// A fault found before the engine is asked: its status and sentence.
struct Fehler {
    int Status = MORVALEN_ERGEBNIS;
    std::string Satz;
};

inline std::optional<Fehler> FehlenderZeiger(const void* zeiger, std::string_view name)
{
    if (zeiger != nullptr)
        return std::nullopt;
    return Fehler{MORVALEN_FEHLER_ARGUMENT, Zeigermeldung(name)};
}

// The separator, or the fault of a text that names none.
inline std::optional<Dezimalzeichen> LiesDezimal(const char* text, std::optional<Fehler>& fehler)
{
    if ((fehler = FehlenderZeiger(text, "dezimal")))
        return std::nullopt;
    std::optional<Dezimalzeichen> dezimal = GenauEinDezimalzeichen(text);
    if (!dezimal)
        fehler = Fehler{MORVALEN_FEHLER_DEZIMAL, Dezimalmeldung(text)};
    return dezimal;
}

// Table and scales resolved, or the fault with the engine's sentence.
inline std::optional<Skalenwahl> LiesWahl(const char* tabelle, const char* ein, const char* aus,
                                          std::optional<Fehler>& fehler)
{
    if ((fehler = FehlenderZeiger(tabelle, "tabelle")) || (fehler = FehlenderZeiger(ein, "ein")) ||
        (fehler = FehlenderZeiger(aus, "aus")))
        return std::nullopt;
    const Wahl wahl = WaehleSkalen(tabelle, ein, aus);
    switch (wahl.Fehler) {
    case Wahlfehler::Keiner:
        return wahl.Skalen;
    case Wahlfehler::Tabelle:
        fehler = Fehler{MORVALEN_FEHLER_TABELLE, Wahlmeldung(wahl.Fehler, tabelle, ein, aus)};
        break;
    case Wahlfehler::SkalaEin:
        fehler = Fehler{MORVALEN_FEHLER_SKALA_EIN, Wahlmeldung(wahl.Fehler, tabelle, ein, aus)};
        break;
    case Wahlfehler::SkalaAus:
        fehler = Fehler{MORVALEN_FEHLER_SKALA_AUS, Wahlmeldung(wahl.Fehler, tabelle, ein, aus)};
        break;
    }
    return std::nullopt;
}

// The readings' texts; a NULL among them is a fault.
inline std::optional<std::vector<std::string_view>> LiesTexte(const char* const* werte,
                                                              std::size_t anzahl,
                                                              std::string_view name,
                                                              std::optional<Fehler>& fehler)
{
    if (anzahl > 0 && (fehler = FehlenderZeiger(werte, name)))
        return std::nullopt;
    std::vector<std::string_view> texte;
    texte.reserve(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        if ((fehler = FehlenderZeiger(werte[i], name)))
            return std::nullopt;
        texte.emplace_back(werte[i]);
    }
    return texte;
}

inline morvalen_zeilenpaar AlsZeilenpaar(const Zeilenpaar& paar)
{
    morvalen_zeilenpaar z{};
    if (paar.Zeile[0] == 0)
        return z;
    for (std::size_t i = 0; i < 2; ++i) {
        z.zeile[i] = paar.Zeile[i];
        z.ein[i] = static_cast<double>(paar.Ein[i]);
        z.aus[i] = static_cast<double>(paar.Aus[i]);
    }
    z.abgeleitet = paar.Abgeleitet() ? 1 : 0;
    return z;
}

// The catalogue as static NUL-terminated texts, made once.
struct Katalogeintrag {
    std::string Tabelle;
    std::string Tabelle2013;
    std::string Name;
    std::vector<std::string> Skalen;
    std::vector<const char*> Zeiger;
    morvalen_werkstoff Werkstoff{};
};
const std::vector<Katalogeintrag>& Katalog();

// The output scale's name of a choice, static.
const char* SkalaText(int werkstoff, int spalte);

// Runs `tu`, which returns a status; out of memory becomes that fault,
// whose sentence `melde` takes as a static text.
template <class Tu, class Melde> int OhneAusnahme(Tu tu, Melde melde) noexcept
{
    try {
        return tu();
    } catch (const std::bad_alloc&) {
        melde(Speichermeldung());
        return MORVALEN_FEHLER_SPEICHER;
    } catch (...) {
        // Nothing of the engine throws anything else; a C caller must never see it.
        melde(Speichermeldung());
        return MORVALEN_FEHLER_SPEICHER;
    }
}

}  // namespace morvalen::bibliothek
