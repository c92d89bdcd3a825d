// The engine for the npm package morvalen: plain objects and typed arrays,
// which its ES module (kern.js) hands on. A failure comes back as
// {fehler: {code, satz}} with the engine's sentence, so that the wasm needs
// no C++ exceptions; the module throws MorvalenFehler from it.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "formate/dezimalzeichen.h"
#include "formate/zahltext.h"
#include "grenzen/grenzwerte.h"
#include "morvalen/version.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/herkunft.h"
#include "texte/meldungen.h"
#include "umwertung/reihenumwertung.h"
#include "umwertung/umwerter.h"

using emscripten::val;

namespace morvalen::npm {
namespace {

// NaN stands for no value in every numeric field handed to JavaScript.
constexpr double KeinWert = std::numeric_limits<double>::quiet_NaN();

// Nests the code and the sentence one level down under fehler, so a caller tells a failure from a
// result by that single key.
val Fehler(std::string_view code, const std::string& satz)
{
    val fehler = val::object();
    fehler.set("code", std::string(code));
    fehler.set("satz", satz);
    val antwort = val::object();
    antwort.set("fehler", fehler);
    return antwort;
}

// The separator, or the sentence why `zeichen` is none.
std::optional<Dezimalzeichen> LiesDezimal(const std::string& zeichen)
{
    // Accepted only when the separator's own text is exactly as long as the input, so any input
    // with characters beyond the separator counts as none.
    const std::optional<Dezimalzeichen> dezimal = Dezimalzeichen::AusText(zeichen);
    if (!dezimal || dezimal->Text().size() != zeichen.size())
        return std::nullopt;
    return dezimal;
}

// Called only for a real failure; Keiner, or any value outside the enumeration, gives an empty
// code.
std::string_view Wahlcode(Wahlfehler fehler)
{
    switch (fehler) {
    case Wahlfehler::Tabelle:
        return "tabelle";
    case Wahlfehler::SkalaEin:
        return "skala_ein";
    case Wahlfehler::SkalaAus:
        return "skala_aus";
    case Wahlfehler::Keiner:
        break;
    }
    return "";
}

// A reading or limit as typed: a JavaScript number as its shortest text.
std::string Lesetext(const val& wert, const Dezimalzeichen& dezimal)
{
    // A number is written with the chosen separator, so the engine parses it exactly as if the
    // user had typed that text.
    if (wert.isNumber())
        return Zahlwerttext(wert.as<double>(), dezimal);
    return wert.as<std::string>();
}

double Zelle(float wert, const Dezimalzeichen& dezimal)
{
    // 0 marks an empty table cell and becomes NaN; any other cell is formatted as the tables show
    // it and read back, so the number matches the shown digits, not the stored float.
    return wert == 0.0f ? KeinWert : AngezeigterWert(FormatiereZelle(wert, dezimal), dezimal);
}

// werte: an array of numbers or strings (the package makes anything else a string).
val Umwerten(const std::string& tabelle, const std::string& ein, const std::string& aus,
             const val& werte, const std::string& zeichen)
{
    const std::optional<Dezimalzeichen> dezimal = LiesDezimal(zeichen);
    if (!dezimal)
        return Fehler("dezimal", Dezimalmeldung(zeichen));
    const Wahl wahl = WaehleSkalen(tabelle, ein, aus);
    if (wahl.Fehler != Wahlfehler::Keiner)
        return Fehler(Wahlcode(wahl.Fehler), Wahlmeldung(wahl.Fehler, tabelle, ein, aus));
    // Counts outside 1..MaxWerte are refused before any element is read, which keeps i inside the
    // fixed arrays below.
    const auto n = werte["length"].as<std::size_t>();
    if (n == 0 || n > static_cast<std::size_t>(MaxWerte))
        return Fehler("anzahl", Anzahlmeldung(n));
    // ansichten views the strings in texte, so texte has to live until the conversion is finished;
    // only the first n slots are used.
    std::array<std::string, MaxWerte> texte;
    std::array<std::string_view, MaxWerte> ansichten;
    for (std::size_t i = 0; i < n; ++i) {
        texte[i] = Lesetext(werte[i], *dezimal);
        ansichten[i] = texte[i];
    }
    Umwerter umwerter(*dezimal);
    const Einzelergebnis& einzel = umwerter.Umwerte(wahl.Skalen, std::span(ansichten.data(), n));
    // The index points into texte, so the sentence shows the value as typed, a number as its
    // shortest text.
    if (einzel.AbgelehntesFeld >= 0)
        return Fehler(
            "messwert",
            Wertmeldung(texte[static_cast<std::size_t>(einzel.AbgelehntesFeld)], *dezimal));
    const Umwertungsergebnis& e = einzel.Ergebnis;
    // A Fehler result goes back under the code ueberlauf with the engine's text.
    if (e.Art == Umwertungsart::Fehler)
        return Fehler("ueberlauf", Fehlertext(e));
    const bool ergebnis = e.Art == Umwertungsart::Ergebniszeile;
    const std::string_view name =
        Werkstoffkatalog[static_cast<std::size_t>(wahl.Skalen.Werkstoff)].TabellenName;
    val antwort = val::object();
    antwort.set("art", ergebnis ? "Ergebniszeile" : "Meldung");
    antwort.set("text", e.Text);
    // Only a result row has a value, read back from WertText so it equals the digits shown; a
    // message gets NaN.
    antwort.set("wert", ergebnis ? AngezeigterWert(e.WertText, *dezimal) : KeinWert);
    antwort.set("wertText", e.WertText);
    antwort.set("naeherungswert", e.Naeherungswert);
    // A mean of 0 or less is sent as NaN.
    antwort.set("mittelwert", e.Mittelwert > 0.0f ? static_cast<double>(e.Mittelwert) : KeinWert);
    val zeilen = val::array();
    // Row number 0 in the first slot means no table rows came into play; otherwise both rows of
    // the pair go out, each cell through Zelle.
    if (e.Paar.Zeile[0] != 0) {
        for (std::size_t i = 0; i < 2; ++i) {
            val zeile = val::object();
            zeile.set("nummer", e.Paar.Zeile[i]);
            zeile.set("ein", Zelle(e.Paar.Ein[i], *dezimal));
            zeile.set("aus", Zelle(e.Paar.Aus[i], *dezimal));
            zeile.set("einAbgeleitet", e.Paar.EinAbgeleitet[i]);
            zeile.set("ausAbgeleitet", e.Paar.AusAbgeleitet[i]);
            zeilen.call<void>("push", zeile);
        }
    }
    antwort.set("zeilen", zeilen);
    antwort.set("abgeleitet", e.Paar.Abgeleitet());
    // The origin line names the table and both scales, with the pair's rows and the separator.
    antwort.set("herkunft", Herkunftszeile(e.Paar, name, wahl.Skalen.EinheitEin,
                                           wahl.Skalen.EinheitAus, *dezimal));
    antwort.set("tabelle", std::string(name));
    antwort.set("ein", std::string(wahl.Skalen.EinheitEin));
    antwort.set("aus", std::string(wahl.Skalen.EinheitAus));
    return antwort;
}

// werte: a Float64Array; {wert: Float64Array, naeherungswert, art:
// Uint8Array, zeilen: Int32Array of two per value}, each a copy of its own.
val UmwertenArray(const std::string& tabelle, const std::string& ein, const std::string& aus,
                  const val& werte, const std::string& zeichen)
{
    const std::optional<Dezimalzeichen> dezimal = LiesDezimal(zeichen);
    if (!dezimal)
        return Fehler("dezimal", Dezimalmeldung(zeichen));
    const Wahl wahl = WaehleSkalen(tabelle, ein, aus);
    if (wahl.Fehler != Wahlfehler::Keiner)
        return Fehler(Wahlcode(wahl.Fehler), Wahlmeldung(wahl.Fehler, tabelle, ein, aus));
    // Copies the JavaScript array into a vector; unlike umwerten there is no count limit, and an
    // empty array gives empty outputs.
    const std::vector<double> eingabe = emscripten::convertJSArrayToNumberVector<double>(werte);
    const std::size_t n = eingabe.size();
    std::vector<double> wert(n);
    std::vector<std::uint8_t> naeherung(n);
    std::vector<std::uint8_t> art(n);
    // Two row numbers per value, laid out value after value.
    std::vector<std::int32_t> zeilen(2 * n);
    UmwerteReihe(wahl.Skalen, eingabe, *dezimal, {wert, naeherung, art, zeilen});
    // typed_memory_view only views wasm memory owned by these vectors, which die on return; slice
    // makes a copy JavaScript owns.
    const auto kopie = [](const auto& v) {
        return val(emscripten::typed_memory_view(v.size(), v.data())).template call<val>("slice");
    };
    val antwort = val::object();
    antwort.set("wert", kopie(wert));
    antwort.set("naeherungswert", kopie(naeherung));
    antwort.set("art", kopie(art));
    antwort.set("zeilen", kopie(zeilen));
    return antwort;
}

val Grenzdaten(const Grenze& g)
{
    // Indexed by the Grenzart value, so this order must match the order of the enumeration.
    static constexpr std::array<std::string_view, 4> Arten{"offen", "umgewertet", "uebernommen",
                                                           "meldung"};
    val d = val::object();
    d.set("art", std::string(Arten[static_cast<std::size_t>(g.Art)]));
    // An open limit has no input and a limit that does not hold has no value; both go out as NaN.
    d.set("eingabe", g.Art == Grenzart::Offen ? KeinWert : static_cast<double>(g.Eingabe));
    d.set("eingabeText", g.EingabeText);
    d.set("wert", g.Gilt() ? static_cast<double>(g.Wert) : KeinWert);
    d.set("wertText", g.WertText);
    d.set("naeherungswert", g.Naeherungswert);
    d.set("ergebnis", g.Ergebnis);
    d.set("herkunft", g.Herkunft);
    return d;
}

val PruefeGrenzenFuer(const std::string& tabelle, const std::string& skalaGrenzen, const val& unten,
                      const val& oben, const std::string& skalaMessung, const val& messwerte,
                      const std::string& zeichen)
{
    const std::optional<Dezimalzeichen> dezimal = LiesDezimal(zeichen);
    if (!dezimal)
        return Fehler("dezimal", Dezimalmeldung(zeichen));
    // Limits may be numbers or strings and become typed text the same way as readings.
    const std::string untenText = Lesetext(unten, *dezimal);
    const std::string obenText = Lesetext(oben, *dezimal);
    // No count check here; PruefeGrenzen decides what it accepts and reports anything else as a
    // failure with its own code.
    const auto n = messwerte["length"].as<std::size_t>();
    std::vector<std::string> texte;
    texte.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        texte.push_back(Lesetext(messwerte[i], *dezimal));
    // Views are made only after texte is complete, so no later push_back can move the strings
    // beneath them; anfrage holds only views into these strings.
    const std::vector<std::string_view> ansichten(texte.begin(), texte.end());
    const Grenzanfrage anfrage{tabelle, skalaGrenzen, untenText, obenText, skalaMessung, ansichten};
    const Grenzpruefung p = PruefeGrenzen(anfrage, *dezimal);
    if (p.Fehler != Grenzfehler::Keiner)
        return Fehler(Grenzcode(p.Fehler), p.Fehlersatz);
    val d = val::object();
    d.set("tabelle", p.TabellenName);
    d.set("skalaGrenzen", p.SkalaGrenzen);
    d.set("skalaMessung", p.SkalaMessung);
    d.set("unten", Grenzdaten(p.Unten));
    d.set("oben", Grenzdaten(p.Oben));
    val messungen = val::array();
    for (const Messurteil& m : p.Messungen) {
        val u = val::object();
        u.set("wert", static_cast<double>(m.Wert));
        u.set("wertText", m.WertText);
        u.set("urteil", std::string(Urteilstext(m.Ergebnis)));
        // null when no limit was broken, otherwise the side that was.
        u.set("verletzt",
              m.Verletzt ? val(std::string(*m.Verletzt == Grenzseite::Unten ? "unten" : "oben"))
                         : val::null());
        u.set("naeherungswert", m.Naeherungswert);
        messungen.call<void>("push", u);
    }
    d.set("messungen", messungen);
    if (p.Statistik) {
        const Reihenstatistik& s = *p.Statistik;
        val st = val::object();
        // Counts go out as doubles, JavaScript's only number type.
        st.set("anzahl", static_cast<double>(s.Anzahl));
        st.set("mittelwert", s.Mittelwert);
        // A missing standard deviation becomes NaN.
        st.set("standardabweichung", s.Standardabweichung ? *s.Standardabweichung : KeinWert);
        st.set("kleinster", static_cast<double>(s.Kleinster));
        st.set("groesster", static_cast<double>(s.Groesster));
        st.set("spannweite", s.Spannweite);
        st.set("text", Statistikzeile(p));
        d.set("statistik", st);
    } else {
        d.set("statistik", val::null());
    }
    d.set("urteil", std::string(Urteilstext(p.Reihe)));
    d.set("nichtInOrdnung", static_cast<double>(p.NichtInOrdnung));
    d.set("naeherungswert", p.ReiheNaeherungswert);
    val zeilen = val::array();
    for (const std::string& zeile : Grenzzeilen(p))
        zeilen.call<void>("push", zeile);
    d.set("zeilen", zeilen);
    d.set("csv", Grenzcsv(p));
    d.set("status", Grenzstatus(p));
    d.set("ansage", Ansage(p));
    return d;
}

std::string Version()
{
    return MORVALEN_VERSION;
}

std::string ReihenmeldungText()
{
    return std::string(Reihenmeldung());
}

}  // namespace
}  // namespace morvalen::npm

// The names the ES module calls; umwerten, umwertenArray and pruefeGrenzen each return either a
// result object or the fehler object.
EMSCRIPTEN_BINDINGS(morvalen_npm)
{
    using namespace morvalen::npm;
    emscripten::function("umwerten", &Umwerten);
    emscripten::function("umwertenArray", &UmwertenArray);
    emscripten::function("pruefeGrenzen", &PruefeGrenzenFuer);
    emscripten::function("version", &Version);
    emscripten::function("reihenmeldung", &ReihenmeldungText);
}
