// What the page calls: the catalogue and the page texts, and one Sitzung
// holding the converter page's working state (the engine's
// Umrechnersitzung). The page shows and forwards; every decision is the
// engine's.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>

#include "bericht/bericht.h"
#include "bericht/kurve.h"
#include "formate/dezimalzeichen.h"
#include "formate/zahltext.h"
#include "grenzen/exportdatei.h"
#include "grenzen/grenzwerte.h"
#include "sitzung/namen.h"
#include "sitzung/umrechnersitzung.h"
#include "stapel/stapelstrom.h"
#include "stapel/stapeltext.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/tabelle.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/anzeigetexte.h"
#include "texte/stapelanzeige.h"
#include "umwertung/eingabefelder.h"
#include "umwertung/umwertung.h"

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

// The report's texts as typed in its view: the free line first, then the
// labelled fields in the order of Berichtsfeld. The head refers to them.
using Kopftexte = std::array<std::string, 1 + AnzahlBerichtsfelder>;

Kopftexte Kopftexte_(val felder)
{
    Kopftexte texte;
    const unsigned anzahl = felder["length"].as<unsigned>();
    for (std::size_t i = 0; i < texte.size() && i < anzahl; ++i)
        texte[i] = felder[i].as<std::string>();
    return texte;
}

// zeit: [year, month, day, hour, minute, second, minutes ahead of UTC], local
// time; texte: as typed, which the report makes harmless as it does the
// command line's --bezeichnung and fields.
Berichtskopf Kopf(val zeit, const Kopftexte& texte)
{
    Berichtskopf kopf;
    kopf.Erstellt = {zeit[0].as<int>(), zeit[1].as<int>(), zeit[2].as<int>(), zeit[3].as<int>(),
                     zeit[4].as<int>(), zeit[5].as<int>(), zeit[6].as<int>()};
    kopf.Bezeichnung = texte[0];
    for (std::size_t i = 0; i < AnzahlBerichtsfelder; ++i)
        kopf.Felder[i] = texte[i + 1];
    return kopf;
}

// A text as a JSON string.
void Json(std::string& aus, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    aus += '"';
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += c;
        } else if (b < 0x20) {
            aus += "\\u00";
            aus += Hex[b >> 4];
            aus += Hex[b & 15];
        } else {
            aus += c;
        }
    }
    aus += '"';
}

// The report's document for the page's print view as JSON, which the page
// parses: {"fehlersatz", "titel", "bloecke": [{"art", "text", "auffaellig",
// "angaben": [[name, wert]], "kopf": [...], "zeilen": [[...]], "svg"}]}.
// One text instead of an object built call by call keeps the bindings small.
std::string AlsBericht(const Bericht& bericht)
{
    auto liste = [](std::string& aus, const std::vector<std::string>& texte) {
        aus += '[';
        for (std::size_t i = 0; i < texte.size(); ++i) {
            if (i > 0)
                aus += ',';
            Json(aus, texte[i]);
        }
        aus += ']';
    };
    std::string aus = "{\"fehlersatz\":";
    Json(aus, bericht.Fehlersatz);
    aus += ",\"titel\":";
    Json(aus, bericht.Titel);
    aus += ",\"nummer\":";
    Json(aus, bericht.Nummer);
    aus += ",\"fuss\":";
    const std::array<std::string, 3> fuss = Seitenfussteile(bericht);
    liste(aus, std::vector<std::string>(fuss.begin(), fuss.end()));
    aus += ",\"bloecke\":[";
    for (std::size_t i = 0; i < bericht.Bloecke.size(); ++i) {
        const Berichtsblock& b = bericht.Bloecke[i];
        aus += i > 0 ? ",{\"art\":" : "{\"art\":";
        Json(aus, Name(b.Art));
        aus += ",\"text\":";
        Json(aus, b.Text);
        aus += b.Auffaellig ? ",\"auffaellig\":true,\"angaben\":["
                            : ",\"auffaellig\":false,\"angaben\":[";
        for (std::size_t k = 0; k < b.Angaben.size(); ++k) {
            aus += k > 0 ? ",[" : "[";
            Json(aus, b.Angaben[k].Name);
            aus += ',';
            Json(aus, b.Angaben[k].Wert);
            aus += ']';
        }
        aus += "],\"kopf\":";
        liste(aus, b.Kopf);
        aus += ",\"zeilen\":[";
        for (std::size_t k = 0; k < b.Zeilen.size(); ++k) {
            if (k > 0)
                aus += ',';
            liste(aus, b.Zeilen[k]);
        }
        aus += "],\"svg\":";
        Json(aus, b.Svg);
        aus += '}';
    }
    aus += "]}";
    return aus;
}

// The converter page's session (Umrechnersitzung) and the separator the
// page's other parts take.
class Sitzung {
public:
    // False, and the separator unchanged, when `zeichen` cannot separate decimals.
    bool SetzeDezimal(const std::string& zeichen)
    {
        const auto neu = Dezimalzeichen::AusText(zeichen);
        if (!neu)
            return false;
        sitzung_.SetzeDezimal(*neu);
        return true;
    }
    std::string Dezimal() const { return std::string(sitzung_.Dezimal().Text()); }
    // The separator `zeichen` names, or the point when it names none (an
    // empty or unreadable setting); returns the one now in force.
    std::string WaehleDezimal(const std::string& zeichen)
    {
        sitzung_.SetzeDezimal(DezimalzeichenOderPunkt(zeichen));
        return Dezimal();
    }

    // {angenommen, fokus, ansage, ergebnis}: after a change of material or
    // scale the result field shows ergebnis, the focus goes to field fokus
    // and then ansage is said; nothing changed where angenommen is false.
    val WaehleWerkstoff(int werkstoff) { return Auswahl(sitzung_.WaehleWerkstoff(werkstoff)); }
    val WaehleSkala(bool gesucht, int skala)
    {
        return Auswahl(sitzung_.WaehleSkala(gesucht ? Skalenseite::Aus : Skalenseite::Ein, skala));
    }
    int Werkstoff() const { return sitzung_.Werkstoff(); }

    // The report of the readings in the three fields (texts) as Start
    // converts them in the table and scales chosen.
    std::string Bericht(val texte, val zeit, val kopftexte) const
    {
        std::array<std::string, AnzahlFelder> felder;
        std::array<std::string_view, AnzahlFelder> werte;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            felder[i] = texte[i].as<std::string>();
            werte[i] = felder[i];
        }
        const Kopftexte kopf = Kopftexte_(std::move(kopftexte));
        return AlsBericht(
            Einzelbericht(Kopf(std::move(zeit), kopf), sitzung_.Wahl(), werte, sitzung_.Dezimal()));
    }
    std::string TabellenName() const { return sitzung_.Tabelle().TabellenName; }

    void Feldaenderung(val felder, int feld)
    {
        JsFelder zugriff(std::move(felder));
        // The page keeps the curve of the last Start until the choice changes.
        sitzung_.Feldaenderung(zugriff, feld);
    }

    void MerkeCursor(int feld, int position) { sitzung_.MerkeCursor(feld, position); }

    // {art: "Ergebniszeile" | "Meldung" | "Fehler", text, feld, kurve}; for a
    // Fehler the text is the error report. feld is what the result field
    // shows now, or null where it stays as it is. kurve is the curve of the
    // table and scales, {svg, svgSchmal, beschreibung}, with the result and the
    // readings marked as morvalen-umwerten --kurve marks them; null for the
    // same scale twice.
    val Start(val felder)
    {
        JsFelder zugriff(std::move(felder));
        const Startantwort start = sitzung_.Start(zugriff);
        val antwort = val::object();
        antwort.set("feld", start.Ergebnisfeld ? AlsText(*start.Ergebnisfeld) : val::null());
        antwort.set("art", AlsText(Name(start.Art)));
        antwort.set("text",
                    AlsText(start.Art == Umwertungsart::Fehler ? start.Fehlertext
                                                               : sitzung_.LetzterStart()->Text));
        antwort.set("kurve", Kurvenbild());
        return antwort;
    }

    // The entry state, for the tests.
    val Zustand() const
    {
        const Eingabezustand& eingabe = sitzung_.Eingabe();
        val zustand = val::object();
        val gut = val::array();
        val cursor = val::array();
        for (std::size_t f = 0; f < AnzahlFelder; ++f) {
            gut.call<void>("push", AlsText(eingabe.GuterText[f]));
            cursor.call<void>("push", eingabe.CursorPos[f]);
        }
        zustand.set("GuterText", gut);
        zustand.set("CursorPos", cursor);
        zustand.set("LetzterWert", eingabe.LetzterWert);
        zustand.set("TabellenName", AlsText(sitzung_.Tabelle().TabellenName));
        return zustand;
    }

private:
    val Auswahl(const Auswahlantwort& auswahl) const
    {
        val antwort = val::object();
        antwort.set("angenommen", auswahl.Angenommen);
        antwort.set("fokus", auswahl.Fokusfeld);
        antwort.set("ansage", AlsText(auswahl.Ansage));
        antwort.set("ergebnis", AlsText(sitzung_.Ergebnisfeld()));
        return antwort;
    }

    val Kurvenbild() const
    {
        const Dezimalzeichen& dezimal = sitzung_.Dezimal();
        const Kurve kurve = BerechneKurve(sitzung_.Kurve(), dezimal);
        if (!kurve.Gueltig())
            return val::null();
        val bild = val::object();
        bild.set("svg", AlsText(KurvenSvg(kurve, dezimal)));
        // For a phone's column: the page takes it below 480 pixels.
        bild.set("svgSchmal", AlsText(KurvenSvg(kurve, dezimal, Kurvensatz::Schmal)));
        bild.set("beschreibung", AlsText(Kurvenbeschreibung(kurve, dezimal)));
        return bild;
    }

    Umrechnersitzung sitzung_;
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

// How the page lays the catalogue out: {punkte, ein: [...], aus: [...]}:
// how many materials are items of the group (the others are offered below
// the window), and the order in which the input and the output scale boxes
// are created.
val Katalogordnung()
{
    const auto liste = [](const std::array<int, AnzahlWerkstoffe>& folge) {
        val l = val::array();
        for (int m : folge)
            l.call<void>("push", m);
        return l;
    };
    val ordnung = val::object();
    ordnung.set("punkte", AnzahlWerkstoffpunkte);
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
    // The method texts in a phone's column: running text, not the window's lines.
    texte["Vickers"].set("fliesstext", AlsText(anzeige::Fliesstext(anzeige::VickersZeilen())));
    texte["Brinell"].set("fliesstext", AlsText(anzeige::Fliesstext(anzeige::BrinellZeilen())));
    texte["Rockwell"].set("fliesstext", AlsText(anzeige::Fliesstext(anzeige::RockwellZeilen())));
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
    umwerten.set("weitere", AlsText(anzeige::WeitereWerkstoffeText()));
    texte.set("Umwerten", umwerten);
    // The page bar by the key its buttons carry: {Umwerten: {text, name, taste}, ...};
    // taste is the access key, empty for none.
    val leiste = val::object();
    for (int i = 0; i < anzeige::AnzahlSeitenknoepfe; ++i) {
        const auto knopf = static_cast<anzeige::Seitenknopf>(i);
        val k = val::object();
        k.set("text", AlsText(anzeige::Seitenknopftext(knopf)));
        k.set("name", AlsText(anzeige::Seitenknopfname(knopf)));
        k.set("taste", AlsText(Seitentaste(knopf)));
        leiste.set(AlsText(anzeige::Seitenknopfschluessel(knopf)), k);
    }
    texte.set("Seitenleiste", leiste);
    // The entry fields' start text and length, and the result field's "?".
    val felder = val::object();
    felder.set("anfang", AlsText(Feldanfangstext));
    felder.set("maxZeichen", MaxFeldzeichen);
    felder.set("veraltet", AlsText(VeraltetesErgebnis));
    texte.set("Felder", felder);
    // What Ende answers in a tab that a script may not close.
    texte.set("EndeHinweis", AlsText(anzeige::EndeHinweis()));
    texte.set("Abbrechen", AlsText(anzeige::AbbrechenText()));
    return texte;
}

// The batch form on a file read in pieces (the page's worker): the page
// writes each piece's bytes into Platz, Weiter gives the output of the
// lines it ends, Ende the rest; each answer a Uint8Array of its own. The
// partial line between two pieces stays in the engine. A file converted by
// several workers is cut after a "\n" into parts, each with a run of its
// own that starts at the part's first line number (see Stapelstrom).
class Stapellauf {
public:
    explicit Stapellauf(const std::string& zeichen) : strom_(DezimalzeichenOderPunkt(zeichen)) {}
    Stapellauf(const std::string& zeichen, double ersteZeile)
        : strom_(DezimalzeichenOderPunkt(zeichen), static_cast<std::uint64_t>(ersteZeile))
    {
    }
    // Room for the next piece, `bytes` long, in the engine's memory: the
    // page copies the piece in at once (set), no byte-by-byte conversion.
    // The view holds until the next call.
    val Platz(double bytes)
    {
        stueck_.resize(static_cast<std::size_t>(bytes));
        return val(emscripten::typed_memory_view(stueck_.size(),
                                                 reinterpret_cast<unsigned char*>(stueck_.data())));
    }
    val Weiter()
    {
        ausgabe_.clear();
        strom_.Weiter(stueck_, ausgabe_);
        return Kopie();
    }
    val Ende()
    {
        ausgabe_.clear();
        strom_.Ende(ausgabe_);
        return Kopie();
    }
    // Counts as numbers: a JavaScript number holds them exactly up to 2^53.
    double Zeilen() const { return static_cast<double>(strom_.Bilanz().Eingabezeilen); }
    double Fehlerhaft() const { return static_cast<double>(strom_.Bilanz().Fehlerhaft); }
    std::string Satz() const { return Bilanzsatz(strom_.Bilanz()); }
    std::string Stand(double gelesen, double gesamt) const
    {
        return anzeige::Stapelstand(static_cast<std::uint64_t>(gelesen),
                                    static_cast<std::uint64_t>(gesamt),
                                    strom_.Bilanz().Eingabezeilen);
    }

private:
    val Kopie() const
    {
        return val(emscripten::typed_memory_view(ausgabe_.size(), ausgabe_.data()))
            .call<val>("slice");
    }

    Stapelstrom strom_;
    std::string stueck_;
    std::string ausgabe_;
};

// The sentence and the state of a run in parts, from the parts' counts summed.
std::string Stapelsatz(double zeilen, double fehlerhaft)
{
    return Bilanzsatz({static_cast<std::uint64_t>(zeilen), static_cast<std::uint64_t>(fehlerhaft)});
}

std::string Stapelstand(double gelesen, double gesamt, double zeilen)
{
    return anzeige::Stapelstand(static_cast<std::uint64_t>(gelesen),
                                static_cast<std::uint64_t>(gesamt),
                                static_cast<std::uint64_t>(zeilen));
}

// The texts around a batch run: {dateiname, linktext} for a finished run
// (start: [year, month, day, hour, minute, second] in local time).
val Stapelergebnis(const std::string& eingabename, val start, double bytes, const std::string& satz)
{
    const anzeige::Zeitpunkt zeit{start[0].as<int>(), start[1].as<int>(), start[2].as<int>(),
                                  start[3].as<int>(), start[4].as<int>(), start[5].as<int>()};
    const std::string name = anzeige::Ergebnisdateiname(eingabename, zeit);
    val antwort = val::object();
    antwort.set("dateiname", AlsText(name));
    antwort.set("linktext",
                AlsText(anzeige::Ergebnislinktext(name, static_cast<std::uint64_t>(bytes), satz)));
    return antwort;
}

// A drawing's limits and a series of readings checked, as
// morvalen-umwerten --grenzen does: {status, ansage, zeilen: [{art, urteil,
// text}]}; art names the line ("Grenze", "Messwert", "Reihe" ...), urteil
// the judgment of a Messwert or Reihe line ("InOrdnung", "NichtInOrdnung",
// "NichtBeurteilbar", "NichtEntscheidbar"). The readings come as the text
// of one field; the lower limit's field takes a drawing's notation too.
val Grenzantwort(const std::vector<Antwortzeile>& antwortzeilen, int status,
                 const std::string& ansage);

// A pasted export: spalte names its readings' column, teil the part's
// (empty: one series), as --datei reads a file.
val GrenzenAusExport(const Grenzanfrage& anfrage, const std::string& text,
                     const std::string& spalte, const std::string& teil,
                     const Dezimalzeichen& dezimal)
{
    const auto fehler = [](const std::string& satz) {
        return Grenzantwort({{Zeilenart::Fehler, satz}}, 2, satz);
    };
    const std::optional<Exporttabelle> tabelle = LiesExport(text, "");
    if (!tabelle)
        return fehler(std::string(LeererEingefuegtsatz()));
    const std::optional<std::size_t> s = SucheSpalte(*tabelle, spalte);
    if (!s)
        return fehler(Spaltensatz(*tabelle, spalte));
    std::optional<std::size_t> t;
    if (!teil.empty()) {
        t = SucheSpalte(*tabelle, teil);
        if (!t)
            return fehler(Spaltensatz(*tabelle, teil));
    }
    const Dateipruefung pruefung = PruefeDatei(anfrage, *tabelle, *s, t, dezimal);
    return Grenzantwort(Dateiantwortzeilen(pruefung), Dateistatus(pruefung), Dateiansage(pruefung));
}

val Grenzen(const std::string& tabelle, const std::string& skalaGrenzen, const std::string& unten,
            const std::string& oben, const std::string& skalaMessung, const std::string& messwerte,
            const std::string& zeichen, const std::string& unsicherheit, const std::string& spalte,
            const std::string& teil)
{
    const Dezimalzeichen dezimal = Dezimalzeichen::AusText(zeichen).value_or(Punkt);
    const std::vector<std::string_view> werte = TeileMesswerte(messwerte);
    const Grenzanfrage anfrage{tabelle,      skalaGrenzen, unten,       oben,
                               skalaMessung, werte,        unsicherheit};
    if (!spalte.empty())
        return GrenzenAusExport(anfrage, messwerte, spalte, teil, dezimal);
    const Grenzpruefung pruefung = PruefeGrenzen(anfrage, dezimal);
    return Grenzantwort(Antwortzeilen(pruefung), Grenzstatus(pruefung), Ansage(pruefung));
}

val Grenzantwort(const std::vector<Antwortzeile>& antwortzeilen, int status,
                 const std::string& ansage)
{
    val zeilen = val::array();
    for (const Antwortzeile& zeile : antwortzeilen) {
        val z = val::object();
        z.set("art", AlsText(Name(zeile.Art)));
        z.set("urteil", AlsText(Name(zeile.Bewertung)));
        z.set("text", AlsText(zeile.Text));
        zeilen.call<void>("push", z);
    }
    val antwort = val::object();
    antwort.set("status", status);
    antwort.set("ansage", AlsText(ansage));
    antwort.set("zeilen", zeilen);
    return antwort;
}

// The report of a check, as Grenzen above takes it; empty after a Fehler.
std::string Grenzenbericht(const std::string& tabelle, const std::string& skalaGrenzen,
                           const std::string& unten, const std::string& oben,
                           const std::string& skalaMessung, const std::string& messwerte,
                           const std::string& zeichen, const std::string& unsicherheit,
                           const std::string& spalte, const std::string& teil, val zeit,
                           val kopftexte)
{
    const Dezimalzeichen dezimal = Dezimalzeichen::AusText(zeichen).value_or(Punkt);
    const std::vector<std::string_view> werte = TeileMesswerte(messwerte);
    const Grenzanfrage anfrage{tabelle,      skalaGrenzen, unten,       oben,
                               skalaMessung, werte,        unsicherheit};
    if (!spalte.empty()) {
        // A pasted export, read as GrenzenAusExport reads it.
        const std::optional<Exporttabelle> export_ = LiesExport(messwerte, "");
        const std::optional<std::size_t> s = export_ ? SucheSpalte(*export_, spalte) : std::nullopt;
        std::optional<std::size_t> t;
        if (s && !teil.empty())
            t = SucheSpalte(*export_, teil);
        if (!s || (!teil.empty() && !t))
            return {};
        const Dateipruefung pruefung = PruefeDatei(anfrage, *export_, *s, t, dezimal);
        if (pruefung.Grenzen.Fehler != Grenzfehler::Keiner)
            return {};
        const Kopftexte texte = Kopftexte_(std::move(kopftexte));
        return AlsBericht(Dateibericht(Kopf(std::move(zeit), texte), pruefung, {}, spalte, teil));
    }
    const Grenzpruefung pruefung = PruefeGrenzen(anfrage, dezimal);
    if (pruefung.Fehler != Grenzfehler::Keiner)
        return {};
    const Kopftexte texte = Kopftexte_(std::move(kopftexte));
    return AlsBericht(Grenzbericht(Kopf(std::move(zeit), texte), pruefung));
}

// The captions of the report's button and view, and the page number's parts.
val Berichtstexte()
{
    const Berichtsbeschriftung b = Berichtsbeschriftungen();
    val texte = val::object();
    texte.set("knopf", AlsText(b.Knopf));
    texte.set("drucken", AlsText(b.Drucken));
    texte.set("zurueck", AlsText(b.Zurueck));
    texte.set("ansicht", AlsText(b.Ansicht));
    texte.set("hinweis", AlsText(b.Hinweis));
    texte.set("bezeichnung", AlsText(b.Bezeichnung));
    val felder = val::array();
    for (std::size_t i = 0; i < AnzahlBerichtsfelder; ++i)
        felder.call<void>("push", AlsText(Berichtsfeldname(static_cast<Berichtsfeld>(i))));
    texte.set("felder", felder);
    val seite = val::array();
    for (const std::string_view teil : Seitenzahlteile())
        seite.call<void>("push", AlsText(teil));
    texte.set("seite", seite);
    return texte;
}

// The captions of the page's section for Grenzen.
val Grenztexte()
{
    const Grenzbeschriftung b = Grenzbeschriftungen();
    val texte = val::object();
    texte.set("ueberschrift", AlsText(b.Ueberschrift));
    texte.set("tabelle", AlsText(b.Tabelle));
    texte.set("skalaGrenzen", AlsText(b.SkalaGrenzen));
    texte.set("unten", AlsText(b.Unten));
    texte.set("oben", AlsText(b.Oben));
    texte.set("skalaMessung", AlsText(b.SkalaMessung));
    texte.set("messwerte", AlsText(b.Messwerte));
    texte.set("knopf", AlsText(b.Knopf));
    texte.set("unsicherheit", AlsText(b.Unsicherheit));
    texte.set("spalte", AlsText(b.Spalte));
    texte.set("teil", AlsText(b.Teil));
    return texte;
}

std::string Stapelabbruch(const std::string& eingabename)
{
    return anzeige::Abgebrochen(eingabename);
}

std::string Stapelfehler(const std::string& eingabename, const std::string& grund)
{
    return anzeige::Stapelfehler(eingabename, grund);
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
        .function("WaehleWerkstoff", &Sitzung::WaehleWerkstoff)
        .function("WaehleSkala", &Sitzung::WaehleSkala)
        .function("Werkstoff", &Sitzung::Werkstoff)
        .function("TabellenName", &Sitzung::TabellenName)
        .function("Feldaenderung", &Sitzung::Feldaenderung)
        .function("MerkeCursor", &Sitzung::MerkeCursor)
        .function("Start", &Sitzung::Start)
        .function("Bericht", &Sitzung::Bericht)
        .function("Zustand", &Sitzung::Zustand);
    emscripten::function("Katalog", &Katalog);
    emscripten::function("Katalogordnung", &Katalogordnung);
    emscripten::function("Seitentexte", &Seitentexte);
    emscripten::function("PruefeGrenzen", &Grenzen);
    emscripten::function("Grenztexte", &Grenztexte);
    emscripten::function("Grenzenbericht", &Grenzenbericht);
    emscripten::function("Berichtstexte", &Berichtstexte);
    emscripten::class_<Stapellauf>("Stapellauf")
        .constructor<std::string>()
        .constructor<std::string, double>()
        .function("Platz", &Stapellauf::Platz)
        .function("Weiter", &Stapellauf::Weiter)
        .function("Ende", &Stapellauf::Ende)
        .function("Zeilen", &Stapellauf::Zeilen)
        .function("Fehlerhaft", &Stapellauf::Fehlerhaft)
        .function("Satz", &Stapellauf::Satz)
        .function("Stand", &Stapellauf::Stand);
    emscripten::function("Stapelergebnis", &Stapelergebnis);
    emscripten::function("Stapelsatz", &Stapelsatz);
    emscripten::function("Stapelstand", &Stapelstand);
    emscripten::function("Stapelabbruch", &Stapelabbruch);
    emscripten::function("Stapelfehler", &Stapelfehler);
}
