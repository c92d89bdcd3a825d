/*
 * Supplies the window's tools with their menu entries, keys and dialog texts, and builds what they
 * take from the window. The report head comes from the labelled fields, and the readings are
 * trimmed of untouched fields. The curve request is marked only with a standing Start answer, and
 * the limit form is turned into the request PruefeGrenzen takes. The functions hold no state; each
 * builds its answer from its arguments and the text constants.
 */
#include "sitzung/fensterwerkzeuge.h"

#include <array>

#include "formate/zahltext.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/anzeigetexte.h"
#include "texte/fenstertexte.h"
#include "umwertung/eingabefelder.h"

namespace morvalen {
namespace {

// clang-format off
constexpr std::array<Werkzeugeintrag, 4> Eintraege{{
    {Werkzeug::Bericht,  BerichtSpeichernEintrag,  "Ctrl+P"},
    {Werkzeug::Grenzen,  GrenzwertePruefenEintrag, "Ctrl+G"},
    {Werkzeug::Kurve,    UmwertungskurveEintrag,   "Ctrl+K"},
    {Werkzeug::Kopieren, ErgebnisKopierenEintrag,  ""},
}};
// clang-format on

std::string_view Angegeben(const std::string& wert)
{
    // A text of only spaces and tabs, or an empty one, gives the empty view, so such a field
    // counts as not given. Otherwise the view points into `wert`, which must outlive it.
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
    // An art missing from Eintraege falls back to the last entry, Kopieren, so the reference
    // always points into the static table.
    return Eintraege.back();
}

Angabenbeschriftung Angabenbeschriftungen()
{
    return {AngabenTitel, Berichtsfeldname(Berichtsfeld::Probe),
            Berichtsfeldname(Berichtsfeld::Auftrag), Berichtsfeldname(Berichtsfeld::Pruefer),
            AngabenHinweis};
}

Berichtskopf Fensterberichtskopf(const Berichtsangaben& angaben, const Zeitpunkt& erstellt)
{
    Berichtskopf kopf;
    kopf.Erstellt = erstellt;
    const auto setze = [&](Berichtsfeld feld, const std::string& wert) {
        // The enum's value indexes Felder directly, so each Berichtsfeld must name its own slot of
        // Berichtskopf::Felder.
        kopf.Felder[static_cast<std::size_t>(feld)] = Angegeben(wert);
    };
    setze(Berichtsfeld::Probe, angaben.Probe);
    setze(Berichtsfeld::Auftrag, angaben.Auftrag);
    setze(Berichtsfeld::Pruefer, angaben.Pruefer);
    return kopf;
}

Berichtsdateiwahl Berichtsdateitexte()
{
    return {BerichtsdateiTitel, BerichtsdateiFilter, BerichtsdateiEndung, BerichtsdateiVorschlag};
}

std::string_view KeinErgebnisFuerBericht()
{
    return KeinErgebnisFuerBerichtSatz;
}

std::vector<std::string_view> Fenstermesswerte(std::span<const std::string> felder)
{
    std::size_t anzahl = felder.size();
    // Trailing fields still at Feldanfangstext are dropped, but the loop stops at one field. With
    // S as that text, {"12", S, S} gives {"12"}, {S, "7", S} gives {S, "7"}, and {S, S, S} keeps
    // {S}.
    while (anzahl > 1 && felder[anzahl - 1] == Feldanfangstext)
        --anzahl;
    return {felder.begin(), felder.begin() + static_cast<std::ptrdiff_t>(anzahl)};
}

std::string Kurvenfenstertitel(const Kurve& kurve)
{
    if (!kurve.Gueltig())
        return std::string(KurvenfensterOhneKurve);
    return KurvenfensterTitel(kurve.TabellenName, kurve.EinheitEin, kurve.EinheitAus);
}

Kurvenanfrage Fensterkurvenanfrage(std::string_view tabelle, std::string_view ein,
                                   std::string_view aus, const Umwertungsergebnis* start)
{
    Kurvenanfrage anfrage;
    anfrage.Tabelle = tabelle;
    anfrage.Ein = ein;
    anfrage.Aus = aus;
    // Without a standing Start answer, Ergebnis and Messwerte keep their defaults, so the curve is
    // drawn unmarked.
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
    return WerkstoffzeileText(e.TabellenName, anzeige::NameWerkstoff(werkstoff));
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
