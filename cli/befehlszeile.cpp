/*
 * Reads argv into a Befehl in one pass, then checks it in three stages. BestimmeForm settles the
 * final mode, PruefeOptionen applies each given option's rules from the Optionen table rank by
 * rank, and PruefeOperanden counts operands for that mode. The first German sentence found becomes
 * a Befehlsergebnis without a Befehl. The order matters: the operand counts depend on the mode
 * that --grenzen, --hilfe and --version set.
 */
#include "befehlszeile.h"

#include <algorithm>
#include <array>

#include "stapel/stapelzeile.h"

namespace morvalen::umwerten {
namespace {

Befehlsergebnis Fehler(std::string meldung)
{
    return {std::nullopt, std::move(meldung)};
}

constexpr std::string_view EinModus =
    "Nur eine der Optionen --alle, --csv, --tabelle und --kurve ist erlaubt.";

// Which options of the table the command line gave.
using Gegeben = std::array<bool, Optionen.size()>;

// A single conversion takes TABELLE, EIN and AUS plus one to three readings, so 4 to 6 operands,
// or exactly 3 with --datei. --alle has no AUS and so takes one fewer.
std::optional<std::string> PruefeOperanden(const Befehl& befehl)
{
    const std::size_t n = befehl.Operanden.size();
    switch (befehl.Art) {
    case Modus::Einzeln:
        if (befehl.Datei) {
            if (n != 3)
                return "Mit --datei braucht die Umwertung TABELLE, EIN und AUS; die Werte "
                       "kommen aus der Datei.";
            break;
        }
        // For example, "A.1 HV HRC" has no reading and is refused, while seven operands would
        // carry four readings.
        if (n < 4)
            return "Zu wenige Angaben: TABELLE, EIN, AUS und mindestens ein WERT.";
        if (n > 6)
            return "Zu viele Angaben: höchstens drei Werte.";
        break;
    case Modus::Alle:
        if (befehl.Datei) {
            if (n != 2)
                return "Mit --datei braucht --alle TABELLE und EIN; die Werte kommen aus der "
                       "Datei.";
            break;
        }
        if (n < 3)
            return "--alle braucht TABELLE, EIN und mindestens einen WERT.";
        if (n > 5)
            return "Zu viele Angaben: höchstens drei Werte.";
        break;
    case Modus::Csv:
        if (n > 1)
            return "--csv liest höchstens eine DATEI.";
        break;
    case Modus::Tabelle:
        if (n != 1)
            return "--tabelle braucht genau eine TABELLE.";
        break;
    case Modus::Kurve:
        if (n < 3)
            return "--kurve braucht TABELLE, EIN und AUS, danach bis zu drei Werte.";
        if (n > 6)
            return "Zu viele Angaben: höchstens drei Werte.";
        break;
    case Modus::Grenzen:
        // Four with the limits in a drawing's notation; the number of the
        // others is checked once the decimal separator is known.
        if (n < 4)
            return std::string(GrenzenAngaben);
        break;
    // Help and version accept any operands.
    case Modus::Hilfe:
    case Modus::Version:
        break;
    }
    return std::nullopt;
}

// The form once everything is read: --grenzen makes its own, with --csv
// as its answer's kind; help and version answer whatever else was given.
std::optional<std::string> BestimmeForm(Befehl& befehl, const Gegeben& gegeben)
{
    // --grenzen combines only with the plain or the --csv mode. There --csv selects CSV answers
    // rather than batch mode, so this is recorded before the mode becomes Grenzen.
    if (gegeben[IndexVon("--grenzen")]) {
        if (befehl.Art != Modus::Einzeln && befehl.Art != Modus::Csv)
            return "--grenzen verträgt sich nicht mit --alle, --tabelle und --kurve.";
        befehl.CsvAusgabe = befehl.Art == Modus::Csv;
        if (befehl.CsvAusgabe && befehl.JsonAusgabe)
            return "--grenzen antwortet mit --csv als Tabelle oder mit --json als "
                   "Datensatz, nicht mit beidem.";
        befehl.Art = Modus::Grenzen;
    }
    // Help wins over version, and both replace any mode, Grenzen included.
    if (gegeben[IndexVon("--hilfe")])
        befehl.Art = Modus::Hilfe;
    else if (gegeben[IndexVon("--version")])
        befehl.Art = Modus::Version;
    return std::nullopt;
}

// What the table says of each option given, in the order that Option names.
std::optional<std::string> PruefeOptionen(const Befehl& befehl, const Gegeben& gegeben)
{
    // Options are checked from rank 0 upwards. A lower-ranked option's sentence therefore wins
    // over a higher-ranked one, even when the latter comes earlier in the table.
    constexpr int HoechsterVorrang =
        std::max_element(Optionen.begin(), Optionen.end(), [](const Option& a, const Option& b) {
            return a.Vorrang < b.Vorrang;
        })->Vorrang;
    for (int vorrang = 0; vorrang <= HoechsterVorrang; ++vorrang) {
        for (std::size_t i = 0; i < Optionen.size(); ++i) {
            const Option& option = Optionen[i];
            if (option.Vorrang != vorrang || !gegeben[i])
                continue;
            // For each given option, checks run in this order: allowed in the mode, then excluded
            // by its partner in the modes of AusschlussIn, then a required partner missing, then
            // the option's own Pruefe.
            if (!Enthaelt(option.Gilt, befehl.Art))
                return std::string(option.Giltsatz);
            if (!option.Schliesstaus.empty() && gegeben[IndexVon(option.Schliesstaus)] &&
                Enthaelt(option.AusschlussIn, befehl.Art))
                return std::string(option.Ausschlusssatz);
            if (!option.Braucht.empty() && !gegeben[IndexVon(option.Braucht)]) {
                if (!option.Brauchtsatz.empty())
                    return std::string(option.Brauchtsatz);
                // Without a sentence of its own, the message is built from the two names, for
                // example "--x gilt nur mit --y.".
                return std::string(option.Name) + " gilt nur mit " + std::string(option.Braucht) +
                       ".";
            }
            if (option.Pruefe) {
                if (const std::string_view satz = option.Pruefe(befehl); !satz.empty())
                    return std::string(satz);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Befehlsergebnis LiesBefehl(std::span<const char* const> argumente)
{
    Befehl befehl;
    befehl.Argumente.assign(argumente.begin(), argumente.end());
    Gegeben gegeben{};
    // After "--", every argument is an operand, even one that starts with "--".
    bool nurOperanden = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view arg = argumente[i];
        if (nurOperanden || !arg.starts_with("--")) {
            befehl.Operanden.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurOperanden = true;
            continue;
        }
        const Option* option = SucheOption(arg);
        if (!option) {
            std::string meldung = "Unbekannte Option „";
            meldung += arg;
            meldung += "“.";
            return Fehler(std::move(meldung));
        }
        // --x=WERT or --x WERT; a value that is missing, or empty where
        // that is no value, is refused alike.
        std::string_view wert;
        if (option->Wert != Wertart::Keiner) {
            bool da = true;
            // The value is the text after the first "=", so "--x=" gives an empty value. Without
            // "=", the next argument is taken even if it starts with "--".
            if (const std::size_t gleich = arg.find('='); gleich != std::string_view::npos)
                wert = arg.substr(gleich + 1);
            else if (i + 1 < argumente.size())
                wert = argumente[++i];
            else
                da = false;
            if (!da || (wert.empty() && !option->LeerErlaubt))
                return Fehler(std::string(option->Name) + " braucht " +
                              std::string(option->Fehlt.empty() ? option->Angabe : option->Fehlt) +
                              ".");
        }
        if (option->Waehlt) {
            // Einzeln is the starting mode, so the first mode option is always accepted. A second
            // one is refused unless it names the same mode.
            if (befehl.Art != Modus::Einzeln && befehl.Art != *option->Waehlt)
                return Fehler(std::string(EinModus));
            befehl.Art = *option->Waehlt;
        }
        // The option's index in the table comes from its position within Optionen.
        gegeben[static_cast<std::size_t>(option - Optionen.data())] = true;
        if (option->Setze) {
            // A non-empty string from Setze is a refusal and ends the reading.
            if (std::string fehler = option->Setze(befehl, wert); !fehler.empty())
                return Fehler(std::move(fehler));
        }
    }
    if (std::optional<std::string> fehler = BestimmeForm(befehl, gegeben))
        return Fehler(std::move(*fehler));
    if (std::optional<std::string> fehler = PruefeOptionen(befehl, gegeben))
        return Fehler(std::move(*fehler));
    if (std::optional<std::string> fehler = PruefeOperanden(befehl))
        return Fehler(std::move(*fehler));
    // The batch reads ";" as a field's end, and the answer of --grenzen as
    // CSV writes it as one.
    if ((befehl.Art == Modus::Csv || befehl.CsvAusgabe) && befehl.Dezimal) {
        if (const std::string_view fehler = Stapeldezimalfehler(*befehl.Dezimal); !fehler.empty())
            return Fehler(std::string(fehler));
    }
    return {std::move(befehl), {}};
}

// Stops at "--", so a "--json" after it is an operand. Only the exact text "--json" counts.
bool WillJson(std::span<const char* const> argumente)
{
    for (const char* argument : argumente) {
        const std::string_view arg = argument;
        if (arg == "--")
            return false;
        if (arg == "--json")
            return true;
    }
    return false;
}

}  // namespace morvalen::umwerten
