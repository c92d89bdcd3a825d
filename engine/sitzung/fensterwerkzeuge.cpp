#include "sitzung/fensterwerkzeuge.h"

#include <array>

#include "formate/zahltext.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/anzeigetexte.h"
#include "umwertung/eingabefelder.h"

namespace morvalen {
namespace {

// clang-format off
constexpr std::array<Werkzeugeintrag, 4> Eintraege{{
    {Werkzeug::Bericht,  "Bericht speichern …",  "Ctrl+P"},
    {Werkzeug::Grenzen,  "Grenzwerte prüfen …",  "Ctrl+G"},
    {Werkzeug::Kurve,    "Umwertungskurve",      "Ctrl+K"},
    {Werkzeug::Kopieren, "Ergebnis kopieren",    ""},
}};
// clang-format on

std::string_view Angegeben(const std::string& wert)
{
    return wert.find_first_not_of(" \t") == std::string::npos ? std::string_view()
                                                              : std::string_view(wert);
}

}  // namespace

std::span<const Werkzeugeintrag> Werkzeugeintraege()
{
    return Eintraege;
}

const Werkzeugeintrag& EintragVon(Werkzeug art)
{
    for (const Werkzeugeintrag& e : Eintraege)
        if (e.Art == art)
            return e;
    return Eintraege.back();
}

Angabenbeschriftung Angabenbeschriftungen()
{
    return {"Angaben zum Bericht", Berichtsfeldname(Berichtsfeld::Probe),
            Berichtsfeldname(Berichtsfeld::Auftrag), Berichtsfeldname(Berichtsfeld::Pruefer),
            "Alle Angaben sind freiwillig; sie gelten, bis das Programm endet."};
}

Berichtskopf Fensterberichtskopf(const Berichtsangaben& angaben, const Zeitpunkt& erstellt)
{
    Berichtskopf kopf;
    kopf.Erstellt = erstellt;
    const auto setze = [&](Berichtsfeld feld, const std::string& wert) {
        kopf.Felder[static_cast<std::size_t>(feld)] = Angegeben(wert);
    };
    setze(Berichtsfeld::Probe, angaben.Probe);
    setze(Berichtsfeld::Auftrag, angaben.Auftrag);
    setze(Berichtsfeld::Pruefer, angaben.Pruefer);
    return kopf;
}

Berichtsdateiwahl Berichtsdateitexte()
{
    return {"Bericht speichern", "PDF-Dokument (*.pdf)", "pdf", "Bericht.pdf"};
}

std::string_view KeinErgebnisFuerBericht()
{
    return "Der Bericht gibt das Ergebnis wieder, das das Fenster zeigt: Bitte erst mit Start "
           "umwerten.";
}

std::vector<std::string_view> Fenstermesswerte(std::span<const std::string> felder)
{
    std::size_t anzahl = felder.size();
    while (anzahl > 1 && felder[anzahl - 1] == Feldanfangstext)
        --anzahl;
    return {felder.begin(), felder.begin() + static_cast<std::ptrdiff_t>(anzahl)};
}

std::string Kurvenfenstertitel(const Kurve& kurve)
{
    if (!kurve.Gueltig())
        return "Umwertungskurve";
    return "Umwertungskurve – Tabelle " + kurve.TabellenName + ": " + kurve.EinheitEin + " nach " +
           kurve.EinheitAus;
}

Kurvenanfrage Fensterkurvenanfrage(std::string_view tabelle, std::string_view ein,
                                   std::string_view aus, const Umwertungsergebnis* start)
{
    Kurvenanfrage anfrage;
    anfrage.Tabelle = tabelle;
    anfrage.Ein = ein;
    anfrage.Aus = aus;
    if (start == nullptr)
        return anfrage;
    anfrage.Ergebnis = KurvenergebnisVon(*start);
    anfrage.Messwerte = KurvenmesswerteVon(*start);
    return anfrage;
}

std::string Werkstoffzeile(int werkstoff)
{
    if (werkstoff < 0 || werkstoff >= AnzahlWerkstoffe)
        return {};
    const Werkstoffeintrag& e = Werkstoffkatalog[static_cast<std::size_t>(werkstoff)];
    std::string zeile = "Tabelle ";
    zeile += e.TabellenName;
    zeile += ": ";
    zeile += anzeige::NameWerkstoff(werkstoff);
    return zeile;
}

Grenzpruefung PruefeGrenzformular(const Grenzformular& formular, const Dezimalzeichen& dezimal)
{
    const std::vector<std::string_view> messwerte = TeileMesswerte(formular.Messwerte);
    // The limits as the command line takes them: a number each, an empty
    // field or "-" an open side.
    const Grenzanfrage anfrage{formular.Tabelle, formular.SkalaGrenzen, formular.Unten,
                               formular.Oben,    formular.SkalaMessung, messwerte};
    return PruefeGrenzen(anfrage, dezimal);
}

}  // namespace morvalen
