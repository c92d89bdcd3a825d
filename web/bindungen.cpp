// What the page calls: the catalogue and the page texts, and one Sitzung
// holding the window's working state (table, entry state, separator). The
// page shows and forwards; every decision is the engine's.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "anzeigetexte.h"
#include "dezimalzeichen.h"
#include "eingabefelder.h"
#include "stapeltext.h"
#include "tabelle.h"
#include "umwertung.h"
#include "werkstoffkatalog.h"

using emscripten::val;

namespace morvalen::web {
namespace {

val AlsText(std::string_view text)
{
    return val(std::string(text));
}

val AlsZeilen(std::span<const std::string_view> zeilen)
{
    val liste = val::array();
    for (std::string_view zeile : zeilen)
        liste.call<void>("push", AlsText(zeile));
    return liste;
}

// Fields the page implements in JavaScript: an object with Text(feld),
// SetzeText(feld, text), SetzeCursor(feld, position), ErgebnisVeraltet().
// SetzeText must keep the engine's rule: write only a differing text, then
// run the change handling of that field at once.
class JsFelder final : public Feldzugriff {
public:
    explicit JsFelder(val felder) : felder_(std::move(felder)) {}
    std::string Text(int feld) const override { return felder_.call<std::string>("Text", feld); }
    void SetzeText(int feld, const std::string& text) override
    {
        felder_.call<void>("SetzeText", feld, text);
    }
    void SetzeCursor(int feld, int position) override
    {
        felder_.call<void>("SetzeCursor", feld, position);
    }
    void ErgebnisVeraltet() override { felder_.call<void>("ErgebnisVeraltet"); }

private:
    val felder_;
};

class Sitzung {
public:
    // False, and the separator unchanged, when `zeichen` cannot separate decimals.
    bool SetzeDezimal(const std::string& zeichen)
    {
        const auto neu = Dezimalzeichen::AusText(zeichen);
        if (!neu)
            return false;
        dezimal_ = *neu;
        return true;
    }
    std::string Dezimal() const { return std::string(dezimal_.Text()); }
    // The separator `zeichen` names, or the point when it names none (an
    // empty or unreadable setting); returns the one now in force.
    std::string WaehleDezimal(const std::string& zeichen)
    {
        dezimal_ = DezimalzeichenOderPunkt(zeichen);
        return Dezimal();
    }

    void LadeTabelle(int werkstoff) { morvalen::LadeTabelle(tabelle_, werkstoff); }
    std::string TabellenName() const { return tabelle_.TabellenName; }

    void Feldaenderung(val felder, int feld)
    {
        JsFelder zugriff(std::move(felder));
        morvalen::Feldaenderung(eingabe_, zugriff, feld, dezimal_);
    }

    void MerkeCursor(int feld, int position)
    {
        if (feld >= 0 && feld < AnzahlFelder)
            eingabe_.CursorPos[static_cast<std::size_t>(feld)] = position;
    }

    // {art: "Ergebniszeile" | "Meldung" | "Fehler", text, feld}; for a Fehler
    // the text is the error report. feld is what the result field shows now,
    // or null where it stays as it is.
    val Start(val felder, int spalteEin, int spalteAus, const std::string& einheitEin,
              const std::string& einheitAus)
    {
        JsFelder zugriff(std::move(felder));
        const Umwertungsanfrage anfrage{tabelle_,   spalteEin,  spalteAus,
                                        einheitEin, einheitAus, dezimal_};
        const Umwertungsergebnis ergebnis = Umwertung(anfrage, zugriff);
        val antwort = val::object();
        const std::optional<std::string_view> feld = Ergebnisfeldtext(ergebnis);
        antwort.set("feld", feld ? AlsText(*feld) : val::null());
        switch (ergebnis.Art) {
        case Umwertungsart::Ergebniszeile:
            antwort.set("art", "Ergebniszeile");
            antwort.set("text", AlsText(ergebnis.Text));
            break;
        case Umwertungsart::Meldung:
            antwort.set("art", "Meldung");
            antwort.set("text", AlsText(ergebnis.Text));
            break;
        case Umwertungsart::Fehler:
            antwort.set("art", "Fehler");
            antwort.set("text", AlsText(Fehlertext(ergebnis)));
            break;
        }
        return antwort;
    }

    // The entry state, for the tests.
    val Zustand() const
    {
        val zustand = val::object();
        val gut = val::array();
        val cursor = val::array();
        for (std::size_t f = 0; f < AnzahlFelder; ++f) {
            gut.call<void>("push", AlsText(eingabe_.GuterText[f]));
            cursor.call<void>("push", eingabe_.CursorPos[f]);
        }
        zustand.set("GuterText", gut);
        zustand.set("CursorPos", cursor);
        zustand.set("LetzterWert", eingabe_.LetzterWert);
        zustand.set("TabellenName", AlsText(tabelle_.TabellenName));
        return zustand;
    }

private:
    Arbeitstabelle tabelle_;
    Eingabezustand eingabe_;
    Dezimalzeichen dezimal_ = Punkt;
};

// [{tabelle, text, skalen: [...], standardEin, standardAus}, ...] in the
// order of the material items.
val Katalog()
{
    val liste = val::array();
    for (int i = 0; i < AnzahlWerkstoffe; ++i) {
        const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(i)];
        val werkstoff = val::object();
        werkstoff.set("tabelle", AlsText(eintrag.TabellenName));
        werkstoff.set("text", AlsText(anzeige::Werkstofftext(i)));
        werkstoff.set("name", AlsText(anzeige::NameWerkstoff(i)));
        werkstoff.set("skalen", AlsZeilen(eintrag.Skalen));
        werkstoff.set("standardEin", eintrag.StandardEin);
        werkstoff.set("standardAus", eintrag.StandardAus);
        liste.call<void>("push", werkstoff);
    }
    return liste;
}

// How the page lays the catalogue out: {fehler, ein: [...], aus: [...]}:
// why it cannot show the catalogue ("" when it can), and the order in which
// the input and the output scale boxes are created.
val Katalogordnung()
{
    const auto liste = [](const std::array<int, AnzahlWerkstoffe>& folge) {
        val l = val::array();
        for (int m : folge)
            l.call<void>("push", m);
        return l;
    };
    val ordnung = val::object();
    ordnung.set("fehler", AlsText(Katalogfehler()));
    ordnung.set("ein", liste(SkalenboxfolgeEin()));
    ordnung.set("aus", liste(SkalenboxfolgeAus()));
    return ordnung;
}

// {Hilfe: {ueberschrift, name, zeilen}, Vickers: {..., bildtext}, Brinell, Rockwell,
//  Info, Tasten: {ueberschrift, name, zeilen, hinweis}, Namen, Umwerten, Seitenleiste,
//  Felder}
val Seitentexte()
{
    const auto seite = [](std::string_view ueberschrift, std::string_view name,
                          std::span<const std::string_view> zeilen) {
        val s = val::object();
        s.set("ueberschrift", AlsText(ueberschrift));
        s.set("name", AlsText(name));
        s.set("zeilen", AlsZeilen(zeilen));
        return s;
    };
    val texte = val::object();
    texte.set("Hilfe",
              seite(anzeige::HilfeUeberschrift(), anzeige::HilfeName(), anzeige::HilfeZeilen()));
    texte.set("Vickers", seite(anzeige::VickersUeberschrift(), anzeige::VickersName(),
                               anzeige::VickersZeilen()));
    texte.set("Brinell", seite(anzeige::BrinellUeberschrift(), anzeige::BrinellName(),
                               anzeige::BrinellZeilen()));
    texte.set("Rockwell", seite(anzeige::RockwellUeberschrift(), anzeige::RockwellName(),
                                anzeige::RockwellZeilen()));
    texte.set("Info",
              seite(anzeige::InfoUeberschrift(), anzeige::InfoName(), anzeige::InfoZeilen()));
    // The method pictures' text alternatives: the formulas they show.
    texte["Vickers"].set("bildtext", AlsText(anzeige::VickersBildtext()));
    texte["Brinell"].set("bildtext", AlsText(anzeige::BrinellBildtext()));
    texte["Rockwell"].set("bildtext", AlsText(anzeige::RockwellBildtext()));
    // The keys that add to the mouse, listed below the window.
    val tasten = seite(anzeige::TastenUeberschrift(), anzeige::TastenUeberschrift(),
                       anzeige::TastenZeilen());
    tasten.set("hinweis", AlsText(anzeige::ZugriffstastenHinweis()));
    texte.set("Tasten", tasten);
    // The names screen readers give the controls without a caption, as in the window.
    val namen = val::object();
    namen.set("messgroesse", AlsText(anzeige::NameMessgroesse()));
    namen.set("gesuchteGroesse", AlsText(anzeige::NameGesuchteGroesse()));
    namen.set("messwert", AlsZeilen(std::array{anzeige::NameMesswert(0), anzeige::NameMesswert(1),
                                               anzeige::NameMesswert(2)}));
    namen.set("ergebnis", AlsText(anzeige::NameErgebnis()));
    texte.set("Namen", namen);
    // The captions of the converter page.
    val umwerten = val::object();
    umwerten.set("werkstoff", AlsText(anzeige::WerkstoffUeberschrift()));
    umwerten.set("eingabe", AlsText(anzeige::EingabeUeberschrift()));
    umwerten.set("ergebnis", AlsText(anzeige::ErgebnisUeberschrift()));
    umwerten.set("nummern", AlsZeilen(std::array{anzeige::Nummerntext(0), anzeige::Nummerntext(1),
                                                 anzeige::Nummerntext(2)}));
    umwerten.set("start", AlsText(anzeige::StartText()));
    texte.set("Umwerten", umwerten);
    // The page bar by the key its buttons carry: {Umwerten: {text, name}, ...}.
    val leiste = val::object();
    for (int i = 0; i < anzeige::AnzahlSeitenknoepfe; ++i) {
        const auto knopf = static_cast<anzeige::Seitenknopf>(i);
        val k = val::object();
        k.set("text", AlsText(anzeige::Seitenknopftext(knopf)));
        k.set("name", AlsText(anzeige::Seitenknopfname(knopf)));
        leiste.set(AlsText(anzeige::Seitenknopfschluessel(knopf)), k);
    }
    texte.set("Seitenleiste", leiste);
    // The entry fields' start text and length, and the result field's "?".
    val felder = val::object();
    felder.set("anfang", AlsText(Feldanfangstext));
    felder.set("maxZeichen", MaxFeldzeichen);
    felder.set("veraltet", AlsText(VeraltetesErgebnis));
    texte.set("Felder", felder);
    return texte;
}

// The batch form on a file's bytes: {ausgabe: Uint8Array, satz}, the output
// exactly as morvalen-umwerten --csv writes it and the sentence it reports
// about bad lines ("" when there are none). Bytes, not strings, both ways:
// the engine alone reads and writes the text.
val Stapel(const std::string& eingabe, const std::string& zeichen)
{
    const Dezimalzeichen dezimal = DezimalzeichenOderPunkt(zeichen);
    const Stapeltext ergebnis = UmwerteStapeltext(eingabe, dezimal);
    const val ansicht =
        val(emscripten::typed_memory_view(ergebnis.Ausgabe.size(), ergebnis.Ausgabe.data()));
    val antwort = val::object();
    // A copy: the view into the engine's memory ends with this function.
    antwort.set("ausgabe", ansicht.call<val>("slice"));
    antwort.set("satz", AlsText(Bilanzsatz(ergebnis.Bilanz)));
    return antwort;
}

}  // namespace
}  // namespace morvalen::web

EMSCRIPTEN_BINDINGS(morvalen)
{
    using namespace morvalen::web;
    emscripten::class_<Sitzung>("Sitzung")
        .constructor<>()
        .function("SetzeDezimal", &Sitzung::SetzeDezimal)
        .function("Dezimal", &Sitzung::Dezimal)
        .function("WaehleDezimal", &Sitzung::WaehleDezimal)
        .function("LadeTabelle", &Sitzung::LadeTabelle)
        .function("TabellenName", &Sitzung::TabellenName)
        .function("Feldaenderung", &Sitzung::Feldaenderung)
        .function("MerkeCursor", &Sitzung::MerkeCursor)
        .function("Start", &Sitzung::Start)
        .function("Zustand", &Sitzung::Zustand);
    emscripten::function("Katalog", &Katalog);
    emscripten::function("Katalogordnung", &Katalogordnung);
    emscripten::function("Seitentexte", &Seitentexte);
    emscripten::function("UmwerteStapeltext", &Stapel);
}
