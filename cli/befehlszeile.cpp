#include "befehlszeile.h"

#include "optionen.h"
#include "stapel/stapelzeile.h"
#include "texte/meldungen.h"

namespace morvalen::umwerten {
namespace {

Befehlsergebnis Fehler(std::string meldung)
{
    return {std::nullopt, std::move(meldung)};
}

constexpr std::string_view EinModus =
    "Nur eine der Optionen --alle, --csv, --tabelle und --kurve ist erlaubt.";

bool ModusSetzen(Befehl& befehl, Modus modus)
{
    if (befehl.Art != Modus::Einzeln && befehl.Art != modus)
        return false;
    befehl.Art = modus;
    return true;
}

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
    case Modus::Hilfe:
    case Modus::Version:
        break;
    }
    return std::nullopt;
}

}  // namespace

Befehlsergebnis LiesBefehl(std::span<const char* const> argumente)
{
    Befehl befehl;
    befehl.Argumente.assign(argumente.begin(), argumente.end());
    bool hilfe = false;
    bool version = false;
    bool nurOperanden = false;
    bool grenzen = false;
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
        const std::optional<Option> option = SucheOption(arg);
        if (!option) {
            std::string meldung = "Unbekannte Option „";
            meldung += arg;
            meldung += "“.";
            return Fehler(std::move(meldung));
        }
        switch (option->Art) {
        case Optionsart::Hilfe:
            hilfe = true;
            break;
        case Optionsart::Version:
            version = true;
            break;
        case Optionsart::Herkunft:
            befehl.Herkunft = true;
            break;
        case Optionsart::Json:
            befehl.JsonAusgabe = true;
            break;
        case Optionsart::Grenzen:
            grenzen = true;
            break;
        case Optionsart::Kurve: {
            std::string_view datei;
            if (const std::size_t gleich = arg.find('='); gleich != std::string_view::npos) {
                datei = arg.substr(gleich + 1);
            } else if (i + 1 < argumente.size()) {
                datei = argumente[++i];
            }
            if (datei.empty())
                return Fehler("--kurve braucht eine DATEI.");
            if (!ModusSetzen(befehl, Modus::Kurve))
                return Fehler(std::string(EinModus));
            befehl.Kurvendatei = datei;
            break;
        }
        case Optionsart::Alle:
        case Optionsart::Csv:
        case Optionsart::Tabelle: {
            const Modus modus = option->Art == Optionsart::Alle  ? Modus::Alle
                                : option->Art == Optionsart::Csv ? Modus::Csv
                                                                 : Modus::Tabelle;
            if (!ModusSetzen(befehl, modus))
                return Fehler(std::string(EinModus));
            break;
        }
        case Optionsart::Bericht:
        case Optionsart::Bezeichnung:
        case Optionsart::Feld: {
            std::string_view angabe;
            if (const std::size_t gleich = arg.find('='); gleich != std::string_view::npos) {
                angabe = arg.substr(gleich + 1);
            } else {
                if (i + 1 == argumente.size())
                    return Fehler(
                        std::string(option->Name) + " braucht " +
                        (option->Art == Optionsart::Bericht ? "eine DATEI." : "einen TEXT."));
                angabe = argumente[++i];
            }
            if (option->Art == Optionsart::Bericht) {
                if (angabe.empty())
                    return Fehler("--bericht braucht eine DATEI.");
                befehl.Bericht = angabe;
            } else if (option->Art == Optionsart::Feld) {
                befehl.Felder[static_cast<std::size_t>(option->Feld)] = angabe;
            } else {
                befehl.Bezeichnung = angabe;
            }
            break;
        }
        case Optionsart::Unsicherheit:
        case Optionsart::Datei:
        case Optionsart::Spalte:
        case Optionsart::Teil:
        case Optionsart::Trenner: {
            std::string_view angabe;
            if (const std::size_t gleich = arg.find('='); gleich != std::string_view::npos) {
                angabe = arg.substr(gleich + 1);
            } else if (i + 1 < argumente.size()) {
                angabe = argumente[++i];
            }
            if (angabe.empty())
                return Fehler(std::string(option->Name) + " braucht " +
                              std::string(option->Angabe) + ".");
            std::optional<std::string_view>& ziel =
                option->Art == Optionsart::Unsicherheit ? befehl.Unsicherheit
                : option->Art == Optionsart::Datei      ? befehl.Datei
                : option->Art == Optionsart::Spalte     ? befehl.Spalte
                : option->Art == Optionsart::Teil       ? befehl.Teil
                                                        : befehl.Trenner;
            ziel = angabe;
            break;
        }
        case Optionsart::Dezimal: {
            std::string_view zeichen;
            if (const std::size_t gleich = arg.find('='); gleich != std::string_view::npos) {
                zeichen = arg.substr(gleich + 1);
            } else {
                if (i + 1 == argumente.size())
                    return Fehler("--dezimal braucht ein ZEICHEN.");
                zeichen = argumente[++i];
            }
            const std::optional<Dezimalzeichen> dezimal = GenauEinDezimalzeichen(zeichen);
            if (!dezimal)
                return Fehler(Dezimalmeldung(zeichen));
            befehl.Dezimal = dezimal;
            break;
        }
        }
    }
    // --csv beside --grenzen asks for its answer as CSV.
    if (grenzen) {
        if (befehl.Art != Modus::Einzeln && befehl.Art != Modus::Csv)
            return Fehler("--grenzen verträgt sich nicht mit --alle, --tabelle und --kurve.");
        befehl.CsvAusgabe = befehl.Art == Modus::Csv;
        if (befehl.CsvAusgabe && befehl.JsonAusgabe)
            return Fehler("--grenzen antwortet mit --csv als Tabelle oder mit --json als "
                          "Datensatz, nicht mit beidem.");
        befehl.Art = Modus::Grenzen;
    }
    // Help and version answer whatever else was given.
    if (hilfe)
        befehl.Art = Modus::Hilfe;
    else if (version)
        befehl.Art = Modus::Version;
    if (befehl.Herkunft && (befehl.Art == Modus::Csv || befehl.Art == Modus::Tabelle))
        return Fehler("--herkunft gilt nur für die einzelne Umwertung, --alle und --kurve; "
                      "--csv nennt die Zeilen immer.");
    if (befehl.JsonAusgabe && (befehl.Art == Modus::Tabelle || befehl.Art == Modus::Kurve))
        return Fehler("--json gilt für die einzelne Umwertung, --alle, --grenzen und --csv.");
    if (befehl.Bezeichnung && !befehl.Bericht)
        return Fehler("--bezeichnung gilt nur mit --bericht.");
    for (const Option& option : Optionen) {
        if (option.Art == Optionsart::Feld &&
            befehl.Felder[static_cast<std::size_t>(option.Feld)] && !befehl.Bericht)
            return Fehler(std::string(option.Name) + " gilt nur mit --bericht.");
    }
    if (befehl.Bericht && (befehl.Art == Modus::Tabelle || befehl.Art == Modus::Kurve))
        return Fehler("--bericht gilt für die einzelne Umwertung, --alle, --grenzen und --csv.");
    const bool dateiangaben = befehl.Spalte || befehl.Teil || befehl.Trenner;
    const bool umwertung = befehl.Art == Modus::Einzeln || befehl.Art == Modus::Alle;
    if ((befehl.Unsicherheit || befehl.Teil) && befehl.Art != Modus::Grenzen)
        return Fehler("--unsicherheit und --teil gelten mit --grenzen.");
    if ((befehl.Datei || dateiangaben) && befehl.Art != Modus::Grenzen && !umwertung)
        return Fehler("--datei, --spalte und --trenner gelten für die einzelne Umwertung, "
                      "--alle und --grenzen.");
    if (befehl.Datei && umwertung && befehl.Bericht)
        return Fehler("--datei gilt bei der Umwertung noch nicht mit --bericht: "
                      "die Antwort ist die Datei mit den Ergebnisspalten.");
    if (dateiangaben && !befehl.Datei)
        return Fehler("--spalte, --teil und --trenner gelten nur mit --datei.");
    if (befehl.Datei && !befehl.Spalte)
        return Fehler("--datei braucht --spalte: die Spalte der Messwerte.");
    if (befehl.Trenner && *befehl.Trenner != ";" && *befehl.Trenner != "," &&
        *befehl.Trenner != "\t" && *befehl.Trenner != "\\t")
        return Fehler("--trenner ist „;“, „,“ oder „\\t“ (Tabulator).");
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
