// The engine for Python (the module morvalen._morvalen): plain dicts and
// numpy arrays, which the package morvalen turns into its classes. Every
// rule, number text and sentence is the engine's; a failure raises
// morvalen.MorvalenFehler with the engine's sentence and a code.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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

namespace py = pybind11;

namespace morvalen::python {
namespace {

// Raised as morvalen.MorvalenFehler(satz, code).
struct Bibliotheksfehler {
    // The code the package sees, such as tabelle or messwert.
    std::string Code;
    // The engine's sentence, passed first when MorvalenFehler is built.
    std::string Satz;
};

// NaN stands for no value in every float handed to Python.
constexpr double KeinWert = std::numeric_limits<double>::quiet_NaN();

// Returns the separator or throws with code dezimal; an input longer than the separator's own text
// is refused, so nothing may trail it.
Dezimalzeichen LiesDezimal(const std::string& zeichen)
{
    const std::optional<Dezimalzeichen> dezimal = Dezimalzeichen::AusText(zeichen);
    if (!dezimal || dezimal->Text().size() != zeichen.size())
        throw Bibliotheksfehler{"dezimal", Dezimalmeldung(zeichen)};
    return *dezimal;
}

// Maps each selection failure to its own code; the final return is reached only for a Wahlfehler
// value outside the four listed.
Skalenwahl LiesWahl(const std::string& tabelle, const std::string& ein, const std::string& aus)
{
    const Wahl wahl = WaehleSkalen(tabelle, ein, aus);
    switch (wahl.Fehler) {
    case Wahlfehler::Keiner:
        return wahl.Skalen;
    case Wahlfehler::Tabelle:
        throw Bibliotheksfehler{"tabelle", Wahlmeldung(wahl.Fehler, tabelle, ein, aus)};
    case Wahlfehler::SkalaEin:
        throw Bibliotheksfehler{"skala_ein", Wahlmeldung(wahl.Fehler, tabelle, ein, aus)};
    case Wahlfehler::SkalaAus:
        throw Bibliotheksfehler{"skala_aus", Wahlmeldung(wahl.Fehler, tabelle, ein, aus)};
    }
    return wahl.Skalen;
}

// A reading or limit as the text a tester would type: a Python float as its
// shortest text, anything else as the package passed it (a str).
std::string Lesetext(py::handle wert, const Dezimalzeichen& dezimal)
{
    // Only a float is formatted here; a Python int, or anything else, goes through str(), so 5
    // becomes the text 5.
    if (PyFloat_Check(wert.ptr()))
        return Zahlwerttext(PyFloat_AsDouble(wert.ptr()), dezimal);
    return py::str(wert).cast<std::string>();
}

double Zelle(float wert, const Dezimalzeichen& dezimal)
{
    // An empty cell is 0 in the tables.
    return wert == 0.0f ? KeinWert : AngezeigterWert(FormatiereZelle(wert, dezimal), dezimal);
}

// Empty when the first row number is 0; otherwise exactly two dicts, one per row of the pair.
py::list Zeilen(const Zeilenpaar& paar, const Dezimalzeichen& dezimal)
{
    py::list zeilen;
    if (paar.Zeile[0] == 0)
        return zeilen;
    for (std::size_t i = 0; i < 2; ++i) {
        py::dict zeile;
        zeile["nummer"] = paar.Zeile[i];
        zeile["ein"] = Zelle(paar.Ein[i], dezimal);
        zeile["aus"] = Zelle(paar.Aus[i], dezimal);
        zeile["ein_abgeleitet"] = paar.EinAbgeleitet[i];
        zeile["aus_abgeleitet"] = paar.AusAbgeleitet[i];
        zeilen.append(zeile);
    }
    return zeilen;
}

py::dict Umwerten(const std::string& tabelle, const std::string& ein, const std::string& aus,
                  const py::sequence& werte, const std::string& zeichen)
{
    // Separator, then selection, then count: the first check that fails decides the code raised.
    const Dezimalzeichen dezimal = LiesDezimal(zeichen);
    const Skalenwahl wahl = LiesWahl(tabelle, ein, aus);
    const std::size_t n = py::len(werte);
    // A count outside 1..MaxWerte is refused before the loop, which keeps i inside the fixed
    // arrays.
    if (n == 0 || n > static_cast<std::size_t>(MaxWerte))
        throw Bibliotheksfehler{"anzahl", Anzahlmeldung(n)};
    // ansichten views the strings in texte, so texte must outlive the conversion; only the first n
    // slots are filled.
    std::array<std::string, MaxWerte> texte;
    std::array<std::string_view, MaxWerte> ansichten;
    for (std::size_t i = 0; i < n; ++i) {
        texte[i] = Lesetext(werte[i], dezimal);
        ansichten[i] = texte[i];
    }
    Umwerter umwerter(dezimal);
    const Einzelergebnis& einzel = umwerter.Umwerte(wahl, std::span(ansichten.data(), n));
    // The rejected field's typed text is quoted, so a float shows as its shortest text.
    if (einzel.AbgelehntesFeld >= 0)
        throw Bibliotheksfehler{
            "messwert",
            Wertmeldung(texte[static_cast<std::size_t>(einzel.AbgelehntesFeld)], dezimal)};
    const Umwertungsergebnis& e = einzel.Ergebnis;
    // A Fehler result is raised with code ueberlauf and the engine's text.
    if (e.Art == Umwertungsart::Fehler)
        throw Bibliotheksfehler{"ueberlauf", Fehlertext(e)};
    const bool ergebnis = e.Art == Umwertungsart::Ergebniszeile;
    py::dict d;
    d["art"] = ergebnis ? "Ergebniszeile" : "Meldung";
    d["text"] = e.Text;
    // Only a result row has a value, read back from WertText so it equals the digits shown; a
    // message gets NaN.
    d["wert"] = ergebnis ? AngezeigterWert(e.WertText, dezimal) : KeinWert;
    d["wert_text"] = e.WertText;
    d["naeherungswert"] = e.Naeherungswert;
    // A mean of 0 or less becomes NaN.
    d["mittelwert"] = e.Mittelwert > 0.0f ? static_cast<double>(e.Mittelwert) : KeinWert;
    d["zeilen"] = Zeilen(e.Paar, dezimal);
    d["abgeleitet"] = e.Paar.Abgeleitet();
    d["herkunft"] = Herkunftszeile(
        e.Paar, Werkstoffkatalog[static_cast<std::size_t>(wahl.Werkstoff)].TabellenName,
        wahl.EinheitEin, wahl.EinheitAus, dezimal);
    d["tabelle"] =
        std::string(Werkstoffkatalog[static_cast<std::size_t>(wahl.Werkstoff)].TabellenName);
    d["ein"] = std::string(wahl.EinheitEin);
    d["aus"] = std::string(wahl.EinheitAus);
    return d;
}

using Zahlenfeld = py::array_t<double, py::array::c_style | py::array::forcecast>;

// (wert, naeherungswert, art, zeilen) for the values of a flat array; the
// GIL is released while the engine runs, so threads convert side by side,
// and a long array is cut among up to faedenWunsch threads of its own.
py::tuple UmwertenArray(const std::string& tabelle, const std::string& ein, const std::string& aus,
                        const Zahlenfeld& werte, const std::string& zeichen,
                        std::size_t faedenWunsch)
{
    // Both checks run with the GIL held, since a failure turns into a Python exception.
    const Dezimalzeichen dezimal = LiesDezimal(zeichen);
    const Skalenwahl wahl = LiesWahl(tabelle, ein, aus);
    const auto n = static_cast<std::size_t>(werte.size());
    // Outputs are created while the GIL is held, as numpy allocation needs it; the engine later
    // writes into them only through the spans in ziel.
    py::array_t<double> wert(static_cast<py::ssize_t>(n));
    py::array_t<std::uint8_t> naeherung(static_cast<py::ssize_t>(n));
    py::array_t<std::uint8_t> art(static_cast<py::ssize_t>(n));
    // n rows of two in C order match the flat span of 2 * n: the row numbers of value i sit at 2 *
    // i and 2 * i + 1.
    py::array_t<std::int32_t> zeilen({static_cast<py::ssize_t>(n), py::ssize_t{2}});
    const Reihenziel ziel{{wert.mutable_data(), n},
                          {naeherung.mutable_data(), n},
                          {art.mutable_data(), n},
                          {zeilen.mutable_data(), 2 * n}};
    // forcecast and c_style make werte a contiguous double array, so data() gives the n values in
    // order whatever the caller passed.
    const std::span<const double> eingabe(werte.data(), n);
    {
        // Until the closing brace no Python object may be touched; the work uses only the spans,
        // the parsed selection and the separator.
        py::gil_scoped_release ohneGil;
        // Short arrays in this thread: starting one costs more than it gains.
        constexpr std::size_t MinProFaden = 65536;
        // One thread per 65536 values, at least 1 and at most the wish, where 0 counts as 1 so the
        // upper bound never falls below the lower. Example: n = 200000 with faedenWunsch = 8 gives
        // 200000 / 65536 = 3 threads; n = 100000 gives 1 and runs inline.
        const std::size_t faeden =
            std::clamp<std::size_t>(n / MinProFaden, 1, faedenWunsch > 0 ? faedenWunsch : 1);
        if (faeden == 1) {
            UmwerteReihe(wahl, eingabe, dezimal, ziel);
        } else {
            std::vector<std::thread> laeufe;
            const auto warte = [&laeufe] {
                for (std::thread& lauf : laeufe)
                    lauf.join();
            };
            // Rounded up so the chunks cover n: for n = 200000 and 3 threads, stueck = 66667 and
            // the chunks hold 66667, 66667 and 66666 values.
            const std::size_t stueck = (n + faeden - 1) / faeden;
            try {
                for (std::size_t anfang = 0; anfang < n; anfang += stueck) {
                    const std::size_t m = std::min(stueck, n - anfang);
                    // Each thread gets the matching slice of every output, the zeilen slice offset
                    // and sized at two per value.
                    const Reihenziel teil{
                        ziel.Wert.subspan(anfang, m), ziel.Naeherungswert.subspan(anfang, m),
                        ziel.Art.subspan(anfang, m), ziel.Zeilen.subspan(2 * anfang, 2 * m)};
                    // teil and the input slice are copied into the thread; wahl and dezimal are
                    // captured by reference, which holds because every thread is joined before
                    // this block ends.
                    laeufe.emplace_back([&wahl, &dezimal, teil, e = eingabe.subspan(anfang, m)] {
                        UmwerteReihe(wahl, e, dezimal, teil);
                    });
                }
            } catch (...) {
                // No thread to be had: those started finish, the rest runs here.
                warte();
                // Each started thread took a full chunk, since only the last chunk can be short
                // and starting it would have ended the loop, so the rest begins at laeufe.size() *
                // stueck.
                const std::size_t fertig = laeufe.size() * stueck;
                const std::size_t m = n - fertig;
                UmwerteReihe(wahl, eingabe.subspan(fertig, m), dezimal,
                             {ziel.Wert.subspan(fertig, m), ziel.Naeherungswert.subspan(fertig, m),
                              ziel.Art.subspan(fertig, m), ziel.Zeilen.subspan(2 * fertig, 2 * m)});
                // Joined threads are dropped so the warte below has nothing left to join; a
                // std::thread destroyed while still joinable would end the program.
                laeufe.clear();
            }
            // On the normal path every chunk is waited for before the GIL is taken back and the
            // arrays are returned.
            warte();
        }
    }
    return py::make_tuple(wert, naeherung, art, zeilen);
}

// An empty name for any value outside the four listed.
std::string_view Grenzartname(Grenzart art)
{
    switch (art) {
    case Grenzart::Offen:
        return "offen";
    case Grenzart::Umgewertet:
        return "umgewertet";
    case Grenzart::Uebernommen:
        return "uebernommen";
    case Grenzart::Meldung:
        return "meldung";
    }
    return "";
}

py::dict Grenzdaten(const Grenze& g)
{
    py::dict d;
    d["art"] = Grenzartname(g.Art);
    // An open limit has no input and a limit that does not hold has no value; both become NaN.
    d["eingabe"] = g.Art == Grenzart::Offen ? KeinWert : static_cast<double>(g.Eingabe);
    d["eingabe_text"] = g.EingabeText;
    d["wert"] = g.Gilt() ? static_cast<double>(g.Wert) : KeinWert;
    d["wert_text"] = g.WertText;
    d["naeherungswert"] = g.Naeherungswert;
    d["ergebnis"] = g.Ergebnis;
    d["herkunft"] = g.Herkunft;
    return d;
}

py::dict GrenzenPruefen(const std::string& tabelle, const std::string& skalaGrenzen,
                        py::handle unten, py::handle oben, const std::string& skalaMessung,
                        const py::sequence& messwerte, const std::string& zeichen)
{
    // Every Python object is read into C++ strings while the GIL is held, before it is released
    // below.
    const Dezimalzeichen dezimal = LiesDezimal(zeichen);
    const std::string untenText = Lesetext(unten, dezimal);
    const std::string obenText = Lesetext(oben, dezimal);
    std::vector<std::string> texte;
    texte.reserve(py::len(messwerte));
    for (py::handle wert : messwerte)
        texte.push_back(Lesetext(wert, dezimal));
    // Views are taken only after texte is complete, so no later push_back moves the strings under
    // them; anfrage holds only views, so texte, untenText and obenText must outlive it.
    const std::vector<std::string_view> ansichten(texte.begin(), texte.end());
    const Grenzanfrage anfrage{tabelle, skalaGrenzen, untenText, obenText, skalaMessung, ansichten};
    Grenzpruefung p;
    {
        // The check uses only C++ data, so it runs without the GIL and other Python threads can
        // run meanwhile.
        py::gil_scoped_release ohneGil;
        p = PruefeGrenzen(anfrage, dezimal);
    }
    // Raised only once the GIL is back, because the translator builds a Python object.
    if (p.Fehler != Grenzfehler::Keiner)
        throw Bibliotheksfehler{std::string(Grenzcode(p.Fehler)), p.Fehlersatz};

    py::dict d;
    d["tabelle"] = p.TabellenName;
    d["skala_grenzen"] = p.SkalaGrenzen;
    d["skala_messung"] = p.SkalaMessung;
    d["unten"] = Grenzdaten(p.Unten);
    d["oben"] = Grenzdaten(p.Oben);
    py::list messungen;
    for (const Messurteil& m : p.Messungen) {
        py::dict u;
        u["wert"] = static_cast<double>(m.Wert);
        u["wert_text"] = m.WertText;
        u["urteil"] = Urteilstext(m.Ergebnis);
        // None when no limit was broken, otherwise the side that was.
        u["verletzt"] =
            m.Verletzt ? py::object(py::str(*m.Verletzt == Grenzseite::Unten ? "unten" : "oben"))
                       : py::object(py::none());
        u["naeherungswert"] = m.Naeherungswert;
        messungen.append(u);
    }
    d["messungen"] = messungen;
    if (p.Statistik) {
        const Reihenstatistik& s = *p.Statistik;
        py::dict st;
        st["anzahl"] = s.Anzahl;
        st["mittelwert"] = s.Mittelwert;
        // A missing standard deviation becomes NaN.
        st["standardabweichung"] = s.Standardabweichung ? *s.Standardabweichung : KeinWert;
        st["kleinster"] = static_cast<double>(s.Kleinster);
        st["groesster"] = static_cast<double>(s.Groesster);
        st["spannweite"] = s.Spannweite;
        st["text"] = Statistikzeile(p);
        d["statistik"] = st;
    } else {
        d["statistik"] = py::none();
    }
    d["urteil"] = Urteilstext(p.Reihe);
    d["nicht_in_ordnung"] = p.NichtInOrdnung;
    d["naeherungswert"] = p.ReiheNaeherungswert;
    d["zeilen"] = Grenzzeilen(p);
    d["csv"] = Grenzcsv(p);
    d["status"] = Grenzstatus(p);
    d["ansage"] = Ansage(p);
    return d;
}

// Cells are formatted with Punkt whatever separator a caller uses elsewhere, empty cells become
// NaN, and the flag array tells cell by cell whether a value is derived.
py::dict Tabellendaten(const Werkstoffeintrag& eintrag, int index)
{
    const Quelltabelle& q = eintrag.Tabelle;
    const auto zeilen = static_cast<py::ssize_t>(q.Zeilen);
    const auto spalten = static_cast<py::ssize_t>(q.Spalten);
    py::array_t<double> werte({zeilen, spalten});
    py::array_t<bool> abgeleitet({zeilen, spalten});
    // Unchecked access skips bounds checks; the loops stay inside the zeilen by spalten shape just
    // allocated.
    auto w = werte.mutable_unchecked<2>();
    auto a = abgeleitet.mutable_unchecked<2>();
    for (int z = 0; z < q.Zeilen; ++z) {
        for (int s = 0; s < q.Spalten; ++s) {
            w(z, s) = Zelle(q.Zelle(z, s), Punkt);
            a(z, s) = q.IstAbgeleitet(z, s);
        }
    }
    py::dict d;
    d["tabelle"] = std::string(eintrag.TabellenName);
    d["tabelle_2013"] = std::string(eintrag.TabellenName2013);
    d["werkstoff"] = std::string(eintrag.Name);
    d["index"] = index;
    std::vector<std::string> skalen(eintrag.Skalen.begin(), eintrag.Skalen.end());
    d["skalen"] = skalen;
    // The default scales go out as names, looked up by index in the entry's own scale list.
    d["standard_ein"] = std::string(eintrag.Skalen[static_cast<std::size_t>(eintrag.StandardEin)]);
    d["standard_aus"] = std::string(eintrag.Skalen[static_cast<std::size_t>(eintrag.StandardAus)]);
    d["werte"] = werte;
    d["abgeleitet"] = abgeleitet;
    return d;
}

py::list Katalog()
{
    py::list liste;
    // Each dict carries its position, which is the index the engine uses for that material.
    for (std::size_t i = 0; i < Werkstoffkatalog.size(); ++i)
        liste.append(Tabellendaten(Werkstoffkatalog[i], static_cast<int>(i)));
    return liste;
}

py::dict Tabellenwerte(const std::string& tabelle)
{
    // An unknown name raises tabelle with the sentence of a failed table selection, both scale
    // names left empty.
    const std::optional<int> werkstoff = WerkstoffZuTabelle(tabelle);
    if (!werkstoff)
        throw Bibliotheksfehler{"tabelle", Wahlmeldung(Wahlfehler::Tabelle, tabelle, "", "")};
    return Tabellendaten(Werkstoffkatalog[static_cast<std::size_t>(*werkstoff)], *werkstoff);
}

}  // namespace
}  // namespace morvalen::python

PYBIND11_MODULE(_morvalen, m)
{
    using namespace morvalen::python;
    m.doc() = "Die Umwertung von Morvalen (intern; benutzt wird das Paket morvalen).";
    // Only Bibliotheksfehler is handled; any other exception leaves the catch and propagates, so
    // pybind11's other translators deal with it.
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p)
                std::rethrow_exception(p);
        } catch (const Bibliotheksfehler& fehler) {
            // The class is looked up only when an error occurs and is built as
            // MorvalenFehler(satz, code).
            const py::object klasse =
                py::module_::import("morvalen._fehler").attr("MorvalenFehler");
            const py::object ausnahme = klasse(fehler.Satz, fehler.Code);
            PyErr_SetObject(klasse.ptr(), ausnahme.ptr());
        }
    });
    m.def("umwerten", &Umwerten);
    m.def("umwerten_array", &UmwertenArray);
    m.def("grenzen_pruefen", &GrenzenPruefen);
    m.def("katalog", &Katalog);
    m.def("tabelle", &Tabellenwerte);
    m.attr("VERSION") = MORVALEN_VERSION;
    m.attr("MAX_WERTE") = morvalen::MaxWerte;
    m.attr("MAX_MESSWERTE") = morvalen::MaxMesswerte;
    // hardware_concurrency may report 0, so KERNE is at least 1.
    m.attr("KERNE") = std::max(1u, std::thread::hardware_concurrency());
    m.attr("REIHENMELDUNG") = std::string(morvalen::Reihenmeldung());
}
