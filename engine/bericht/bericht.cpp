/*
 * Assembles report documents as lists of blocks for a renderer, for five cases: a single
 * conversion, all outputs of one input, a limit check, a file check and a batch run. Every builder
 * starts with Anfang, which puts the title at block 0 and the head fields at block 1, then adds
 * its own blocks. It ends with Abschluss, which appends the signatures, hashes all blocks into the
 * report number and puts that number first in block 1. Text from users or files passes through
 * HarmloserText before it reaches a block. The check and batch builders refuse oversized input by
 * returning a report with only Fehlersatz set.
 */
#include "bericht/bericht.h"

#include <array>

#include "bericht/kurve.h"
#include "formate/csvfeld.h"
#include "formate/zahltext.h"
#include "morvalen/version.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/anzeigetexte.h"
#include "texte/berichttexte.h"
#include "texte/herkunft.h"
#include "umwertung/umwerter.h"

namespace morvalen {
namespace {

constexpr std::string_view Ersatzzeichen = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view Auslassung = "…";

// A negative number prints as "00". One digit gets a leading zero (7 gives "07"), and longer
// numbers stay as they are (123 gives "123").
std::string ZweiStellen(int zahl)
{
    std::string text = FormatiereGanz(static_cast<std::uint64_t>(zahl < 0 ? 0 : zahl));
    if (text.size() < 2)
        text.insert(0, 1, '0');
    return text;
}

// "17.12.2026, 14:30 Uhr"
std::string Zeittext(const Zeitpunkt& z)
{
    return ZweiStellen(z.Tag) + "." + ZweiStellen(z.Monat) + "." +
           FormatiereGanz(static_cast<std::uint64_t>(z.Jahr)) + ", " + ZweiStellen(z.Stunde) + ":" +
           ZweiStellen(z.Minute) + " Uhr";
}

// Builds an ISO 8601 time with the offset taken from MinutenVorUtc: -330 gives "-05:30" (330 / 60
// = 5, 330 % 60 = 30), and 0 gives "+00:00" rather than Zonentext's "UTC".
std::string IsoZeit(const Zeitpunkt& z)
{
    const int versatz = z.MinutenVorUtc < 0 ? -z.MinutenVorUtc : z.MinutenVorUtc;
    return FormatiereGanz(static_cast<std::uint64_t>(z.Jahr)) + "-" + ZweiStellen(z.Monat) + "-" +
           ZweiStellen(z.Tag) + "T" + ZweiStellen(z.Stunde) + ":" + ZweiStellen(z.Minute) + ":" +
           ZweiStellen(z.Sekunde) + (z.MinutenVorUtc < 0 ? "-" : "+") + ZweiStellen(versatz / 60) +
           ":" + ZweiStellen(versatz % 60);
}

Berichtsblock Textblock(Blockart art, std::string text, bool auffaellig = false)
{
    Berichtsblock b;
    b.Art = art;
    // A line may carry what a tester's export held (a part's name, a field
    // that is no reading): its broken bytes must not stop the renderer.
    b.Text = GueltigesUtf8(text);
    b.Auffaellig = auffaellig;
    return b;
}

// The index is used as given, so it must lie inside Werkstoffkatalog.
const Werkstoffeintrag& Eintrag(int werkstoff)
{
    return Werkstoffkatalog[static_cast<std::size_t>(werkstoff)];
}

// "UTC+01:00", "UTC" for UTC itself.
std::string Zonentext(const Zeitpunkt& z)
{
    if (z.MinutenVorUtc == 0)
        return "UTC";
    const int versatz = z.MinutenVorUtc < 0 ? -z.MinutenVorUtc : z.MinutenVorUtc;
    return std::string(z.MinutenVorUtc < 0 ? "UTC-" : "UTC+") + ZweiStellen(versatz / 60) + ":" +
           ZweiStellen(versatz % 60);
}

// Head fields come out through HarmloserText, so they are capped at MaxBezeichnungszeichen
// characters and carry no line breaks or control characters.
std::string Feldtext(const Berichtskopf& kopf, Berichtsfeld feld)
{
    return HarmloserText(kopf.Felder[static_cast<std::size_t>(feld)]);
}

// 64-bit FNV-1a over every text of the report, each ended by a byte no
// UTF-8 text holds, so that moving text between fields changes it.
class Streuwert {
public:
    void Nimm(std::string_view text)
    {
        for (const char c : text)
            Byte(static_cast<unsigned char>(c));
        Byte(0xFF);
    }
    std::uint64_t Wert() const { return wert_; }

private:
    void Byte(unsigned char b)
    {
        wert_ ^= b;
        wert_ *= 0x100000001B3ull;
    }
    std::uint64_t wert_ = 0xCBF29CE484222325ull;
};

// Hashes each block's kind, text, Angaben, head cells, rows and SVG in block order. The upper 32
// bits become eight upper-case hex digits, placed after the time: year, two-digit month and day, a
// dash, two-digit hour, minute and second, then another dash.
std::string Berichtsnummer(const Bericht& bericht, const Zeitpunkt& z)
{
    Streuwert streu;
    for (const Berichtsblock& b : bericht.Bloecke) {
        // The kind enters as one letter, 'A' plus its enum value, so equal text in blocks of
        // different kinds gives a different number.
        streu.Nimm(std::string(1, static_cast<char>('A' + static_cast<int>(b.Art))));
        streu.Nimm(b.Text);
        for (const Angabe& a : b.Angaben) {
            streu.Nimm(a.Name);
            streu.Nimm(a.Wert);
        }
        for (const std::string& k : b.Kopf)
            streu.Nimm(k);
        for (const std::vector<std::string>& zeile : b.Zeilen) {
            for (const std::string& zelle : zeile)
                streu.Nimm(zelle);
        }
        streu.Nimm(b.Svg);
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string hex;
    // Only the upper half is kept; the loop writes it most significant digit first, four bits per
    // digit.
    const std::uint64_t wert = streu.Wert() >> 32;
    for (int i = 7; i >= 0; --i)
        hex += Hex[(wert >> (4 * i)) & 15u];
    return FormatiereGanz(static_cast<std::uint64_t>(z.Jahr)) + ZweiStellen(z.Monat) +
           ZweiStellen(z.Tag) + "-" + ZweiStellen(z.Stunde) + ZweiStellen(z.Minute) +
           ZweiStellen(z.Sekunde) + "-" + hex;
}

// The signature lines, then the number from everything above, first in
// the report's head.
Bericht Abschluss(Bericht bericht, const Berichtskopf& kopf)
{
    // The signature block is appended before hashing, so the signers' names count toward the
    // number.
    Berichtsblock unterschriften;
    unterschriften.Art = Blockart::Unterschriften;
    unterschriften.Angaben = {
        {std::string(berichtstext::Geprueft), Feldtext(kopf, Berichtsfeld::Pruefer)},
        {std::string(berichtstext::Freigegeben), Feldtext(kopf, Berichtsfeld::Freigabe)},
    };
    bericht.Bloecke.push_back(std::move(unterschriften));
    // Hashed before the number is inserted below, so the number is not part of its own hash.
    bericht.Nummer = Berichtsnummer(bericht, kopf.Erstellt);
    // Block 1 is the head block that Anfang pushes second, so every report passed here has to
    // start from Anfang.
    std::vector<Angabe>& kopfangaben = bericht.Bloecke[1].Angaben;
    kopfangaben.insert(kopfangaben.begin(),
                       {std::string(berichtstext::Berichtsnummer), bericht.Nummer});
    return bericht;
}

// Title, the making of the report, its labelled fields and the free line.
Bericht Anfang(const Berichtskopf& kopf)
{
    // Block 0 is the title and block 1 the head fields. Abschluss later puts the report number in
    // front of those fields, so this order must stay.
    Bericht bericht;
    bericht.Titel = berichtstext::Titel;
    bericht.Autor = berichtstext::Autor;
    bericht.ErstelltIso = IsoZeit(kopf.Erstellt);
    bericht.Bloecke.push_back(Textblock(Blockart::Titel, std::string(berichtstext::Titel)));
    Berichtsblock angaben;
    angaben.Art = Blockart::Angaben;
    for (const Berichtsfeld feld : {Berichtsfeld::Auftrag, Berichtsfeld::Kunde, Berichtsfeld::Probe,
                                    Berichtsfeld::Geraet, Berichtsfeld::Pruefdatum}) {
        // A field is listed only when its cleaned text is not empty.
        if (std::string text = Feldtext(kopf, feld); !text.empty())
            angaben.Angaben.push_back({std::string(Berichtsfeldname(feld)), std::move(text)});
    }
    if (!kopf.Bezeichnung.empty())
        angaben.Angaben.push_back(
            {std::string(berichtstext::Bezeichnung), HarmloserText(kopf.Bezeichnung)});
    angaben.Angaben.push_back({std::string(berichtstext::Erstellt),
                               Zeittext(kopf.Erstellt) + " (" + Zonentext(kopf.Erstellt) + ")"});
    // MORVALEN_VERSION is joined to the literal at compile time, so it has to expand to a string
    // literal.
    angaben.Angaben.push_back({std::string(berichtstext::Programm), "Morvalen " MORVALEN_VERSION});
    bericht.Bloecke.push_back(std::move(angaben));
    return bericht;
}

// Adds a second Angaben block after the head block, holding the material and its table, then the
// table's source as a note block.
void Werkstoffangaben(Bericht& bericht, const Werkstoffeintrag& e)
{
    Berichtsblock angaben;
    angaben.Art = Blockart::Angaben;
    angaben.Angaben.push_back({std::string(berichtstext::Werkstoff), std::string(e.Name)});
    angaben.Angaben.push_back(
        {std::string(berichtstext::Tabelle), Tabellentext(e.TabellenName, e.TabellenName2013)});
    bericht.Bloecke.push_back(std::move(angaben));
    // As a note across the page: as a value beside its caption it would
    // take a single conversion onto a second sheet.
    bericht.Bloecke.push_back(
        Textblock(Blockart::Hinweis, Quellentext(anzeige::Tabellenquelle(e.TabellenName))));
}

// Joins a number and its scale with one space: "72" and "HRC" give "72 HRC".
std::string MitSkala(std::string_view zahl, std::string_view skala)
{
    std::string text(zahl);
    text += ' ';
    text += skala;
    return text;
}

// The readings the mean is taken of: the positive ones, as typed.
std::vector<Dezimalwert> PositiveMesswerte(std::span<const std::string_view> werte,
                                           const Dezimalzeichen& dezimal)
{
    // Keeps input order. A reading counts when LiesZahl accepts it and it is above zero; it is
    // then read again as a Dezimalwert so its digits stay as typed, and a default Dezimalwert is
    // used if that second read fails.
    std::vector<Dezimalwert> positive;
    for (const std::string_view w : werte) {
        const Zahl z = LiesZahl(w, dezimal);
        if (z && z.Wert > 0.0f)
            positive.push_back(LiesDezimalwert(w, dezimal).value_or(Dezimalwert{}));
    }
    return positive;
}

void Messwertangaben(Bericht& bericht, std::span<const std::string_view> werte,
                     std::string_view skala, const Umwertungsergebnis& ergebnis,
                     const Dezimalzeichen& dezimal)
{
    // The list and positive both take the readings that parse and are above zero, so the list has
    // as many entries as positive and the singular or plural label fits it.
    const Berichtsmesswerte m = MesswerteFuerBericht(werte, dezimal);
    const std::vector<Dezimalwert> positive = PositiveMesswerte(werte, dezimal);
    using namespace berichtstext;
    bericht.Bloecke.push_back(Textblock(Blockart::Ueberschrift, std::string(Messwerte)));
    Berichtsblock angaben;
    angaben.Art = Blockart::Angaben;
    const auto angabe = [&](std::string_view name, std::string wert) {
        angaben.Angaben.push_back({std::string(name), std::move(wert)});
    };
    angabe(GemessenIn, std::string(skala));
    // One positive reading gets the singular label; with none, KeinerUeberNull replaces the list.
    angabe(positive.size() == 1 ? Messwert : Messwerte,
           positive.empty() ? std::string(KeinerUeberNull) : m.Liste);
    // The result's Mittelwert decides whether a mean appears, but the mean's text is formatted
    // from the typed positive readings.
    if (ergebnis.Mittelwert > 0.0f)
        angabe(Mittelwert, MitSkala(FormatiereMittelwert(positive, dezimal), skala));
    // The spread figures need at least two readings, and they are left out when
    // BerechneReihenstatistik returns nothing.
    if (positive.size() > 1) {
        if (const std::optional<Reihenstatistik> s = BerechneReihenstatistik(positive, dezimal)) {
            angabe(AnzahlN, FormatiereGanz(s->Anzahl));
            angabe(Standardabweichung, MitSkala(s->StandardabweichungText, skala));
            angabe(KleinsterWert, MitSkala(s->KleinsterText, skala));
            angabe(GroessterWert, MitSkala(s->GroessterText, skala));
            angabe(Spannweite, MitSkala(s->SpannweiteText, skala));
        }
    }
    bericht.Bloecke.push_back(std::move(angaben));
}

// "Der Mittelwert 72 HRC liegt außerhalb des Bereichs, in dem HRC definiert
// ist (20 bis 70 HRC)."
std::string Bereichssatz(std::string_view wer, std::string_view wert, std::string_view skala,
                         const Dezimalzeichen& dezimal)
{
    // Returns empty for a scale without a Rockwell range, so the caller's sentence gains nothing
    // from it.
    const std::optional<Skalenbereich> bereich = Rockwellbereich(skala);
    if (!bereich)
        return {};
    return morvalen::Bereichssatz(wer, wert, skala, FormatiereKurz(bereich->Unten, dezimal),
                                  FormatiereKurz(bereich->Oben, dezimal));
}

// The notes on a result: a derived cell, a "Näherungswert".
void Hinweise(Bericht& bericht, const Skalenwahl& wahl, const Umwertungsergebnis& ergebnis,
              const Dezimalzeichen& dezimal)
{
    // Only a full result line gets notes; messages and failures return here.
    if (ergebnis.Art != Umwertungsart::Ergebniszeile)
        return;
    const Zeilenpaar& paar = ergebnis.Paar;
    // Adds up the four derived-cell entries of the row pair, two on the input side and two on the
    // output side. The note appears when the sum is above zero, and Abgeleitethinweis receives
    // that sum.
    const int abgeleitet = paar.EinAbgeleitet[0] + paar.EinAbgeleitet[1] + paar.AusAbgeleitet[0] +
                           paar.AusAbgeleitet[1];
    if (abgeleitet > 0)
        bericht.Bloecke.push_back(
            Textblock(Blockart::Hinweis, std::string(Abgeleitethinweis(abgeleitet))));
    if (ergebnis.Naeherungswert) {
        std::string satz(berichtstext::Naeherungshinweis);
        // The mean is checked against the input scale and the result against the output scale.
        // Each range sentence is added only when its value lies outside.
        if (AusserhalbBereich(wahl.EinheitEin, ergebnis.Mittelwert))
            satz += Bereichssatz(DerMittelwert, FormatiereKurz(ergebnis.Mittelwert, dezimal),
                                 wahl.EinheitEin, dezimal);
        if (AusserhalbBereich(wahl.EinheitAus, ergebnis.Wert))
            satz += Bereichssatz(DasErgebnis, ergebnis.WertText, wahl.EinheitAus, dezimal);
        bericht.Bloecke.push_back(Textblock(Blockart::Hinweis, std::move(satz)));
    }
}

// The conversion curve with its marks, and what it shows in words.
void Kurvenbloecke(Bericht& bericht, const Kurvenanfrage& anfrage, const Dezimalzeichen& dezimal)
{
    const Kurve kurve = BerechneKurve(anfrage, dezimal);
    // An invalid curve adds nothing, not even its heading.
    if (!kurve.Gueltig())
        return;
    bericht.Bloecke.push_back(
        Textblock(Blockart::Ueberschrift, std::string(berichtstext::Umwertungskurve)));
    Berichtsblock b;
    b.Art = Blockart::Kurve;
    b.Svg = KurvenSvg(kurve, dezimal);
    b.Text = Kurvenbeschreibung(kurve, dezimal);
    bericht.Bloecke.push_back(std::move(b));
}

// One result with its trail.
void Ergebnisbloecke(Bericht& bericht, const Skalenwahl& wahl, const Einzelergebnis& einzel,
                     const Dezimalzeichen& dezimal)
{
    const Umwertungsergebnis& e = einzel.Ergebnis;
    // A failed conversion gives one conspicuous block and no origin line or notes.
    if (e.Art == Umwertungsart::Fehler) {
        bericht.Bloecke.push_back(Textblock(Blockart::Ergebnis, Fehlertext(e), true));
        return;
    }
    // The result field is marked conspicuous whenever the result is not a full result line, for
    // example a message.
    bericht.Bloecke.push_back(Textblock(Blockart::Ergebnis, std::string(einzel.Ergebnisfeld()),
                                        e.Art != Umwertungsart::Ergebniszeile));
    const std::string herkunft = Herkunftszeile(e.Paar, Eintrag(wahl.Werkstoff).TabellenName,
                                                wahl.EinheitEin, wahl.EinheitAus, dezimal);
    // Herkunftszeile can come back empty, and then no paragraph is added.
    if (!herkunft.empty())
        bericht.Bloecke.push_back(Textblock(Blockart::Absatz, herkunft));
    Hinweise(bericht, wahl, e, dezimal);
}

// Splits one line of the batch output into its fields (RFC 4180, as the
// CSV writer quotes them).
std::vector<std::string> CsvFelder(std::string_view zeile)
{
    // Starts with one empty field, so an empty line gives one empty field. A quote opens quoting
    // anywhere, and a doubled quote inside quoting gives one quote: a;"b;c";"d""e" splits into a,
    // b;c and d"e.
    std::vector<std::string> felder(1);
    bool inQuote = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (inQuote) {
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                felder.back() += '"';
                ++i;
            } else if (c == '"') {
                inQuote = false;
            } else {
                felder.back() += c;
            }
        } else if (c == '"') {
            inQuote = true;
        } else if (c == ';') {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    return felder;
}

// Columns of the batch output, as Kopfzeile names them.
enum Stapelspalte : std::size_t {
    SpTabelle = 0,
    SpEin = 1,
    SpAus = 2,
    // The three readings sit at 3 to 5 and are reached through an offset from SpWert1. The other
    // indices missing here are not read by name.
    SpWert1 = 3,
    SpMittelwert = 6,
    SpErgebniswert = 7,
    SpNaeherung = 8,
    SpZeile1 = 9,
    SpZeile2 = 12,
    SpAbgeleitet = 15,
    SpErgebnis = 16,
    // Every split line is resized to this count, so a short line reads its missing columns as
    // empty and extra fields are cut off.
    AnzahlStapelspalten = 17,
};

}  // namespace

std::array<std::string, 3> Seitenfussteile(const Bericht& bericht)
{
    // Part 0 carries the report number in front of the first fixed text. Seitenfusstext puts the
    // page number after part 0 and the page count after part 1.
    const std::array<std::string_view, 3> teile = Seitenzahlteile();
    return {Seitenfussvorsatz(bericht.Nummer) + std::string(teile[0]), std::string(teile[1]),
            std::string(teile[2])};
}

std::string Seitenfusstext(const Bericht& bericht, int seite, int seiten)
{
    const std::array<std::string, 3> teile = Seitenfussteile(bericht);
    return teile[0] + FormatiereGanz(static_cast<std::uint64_t>(seite)) + teile[1] +
           FormatiereGanz(static_cast<std::uint64_t>(seiten)) + teile[2];
}

// Decodes UTF-8 by hand and counts characters, with each bad byte counting as one. Well-formed
// characters are kept, line breaks and tabs become spaces, and bad bytes and the marks listed
// below become U+FFFD. Once MaxBezeichnungszeichen characters are reached with text still left,
// "…" is appended and the rest is dropped.
std::string HarmloserText(std::string_view text)
{
    std::string aus;
    std::size_t zeichen = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Checked before reading the next character, so a text of exactly MaxBezeichnungszeichen
        // characters ends without the ellipsis.
        if (zeichen == MaxBezeichnungszeichen) {
            aus += Auslassung;
            break;
        }
        const auto b = static_cast<unsigned char>(text[i]);
        // The length and the code point of a well-formed UTF-8 sequence.
        std::size_t laenge = 0;
        char32_t cp = 0;
        // Lead bytes C0, C1 and F5 to FF, and any stray continuation byte, leave laenge at 0 and
        // count as bad. The range C2 to DF rules out overlong two-byte forms.
        if (b < 0x80) {
            laenge = 1;
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            laenge = 2;
            cp = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            laenge = 3;
            cp = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            laenge = 4;
            cp = b & 0x07u;
        }
        // A sequence cut short by the end of the text is bad too. Each continuation byte adds six
        // bits: E2 82 AC gives 2, then 2·64 + 2 = 130, then 130·64 + 44 = 0x20AC.
        bool gut = laenge > 0 && i + laenge <= text.size();
        for (std::size_t k = 1; gut && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            gut = (f & 0xC0u) == 0x80u;
            cp = (cp << 6) | (f & 0x3Fu);
        }
        // Overlong three-byte forms and UTF-16 surrogates are rejected, and four-byte forms must
        // land in U+10000 to U+10FFFF.
        if (gut && laenge == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
            gut = false;
        if (gut && laenge == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            gut = false;
        ++zeichen;
        // Only one byte is skipped, so each byte of a broken sequence gets its own U+FFFD: a lone
        // E2 82 at the end gives two.
        if (!gut) {
            aus += Ersatzzeichen;
            ++i;
            continue;
        }
        // Tested before steuer, which would also catch these three characters below 0x20, so the
        // text stays on one line with its words still apart.
        const bool zeilenende = cp == '\n' || cp == '\r' || cp == '\t';
        // C0, DEL, C1, the marks that turn the direction of the text that
        // follows them, and the noncharacters (U+FDD0 to U+FDEF, the last
        // two of every plane), at which cairo stops drawing the page.
        const bool steuer = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) ||
                            (cp >= 0x200E && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
                            (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF ||
                            (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFEu) == 0xFFFEu;
        if (zeilenende)
            aus += ' ';
        else if (steuer)
            aus += Ersatzzeichen;
        else
            aus.append(text.substr(i, laenge));
        i += laenge;
    }
    return aus;
}

// Lists the readings that parse and are above zero, in input order, each in FormatiereKurz form
// and joined by "; ". Only Liste is filled here.
Berichtsmesswerte MesswerteFuerBericht(std::span<const std::string_view> werte,
                                       const Dezimalzeichen& dezimal)
{
    Berichtsmesswerte m;
    for (const std::string_view w : werte) {
        // Start puts "0" in place of a reading of 0 or below, which is how an
        // unused field shows: no reading.
        const Zahl z = LiesZahl(w, dezimal);
        if (!z || z.Wert <= 0.0f)
            continue;
        if (!m.Liste.empty())
            m.Liste += "; ";
        m.Liste += FormatiereKurz(z.Wert, dezimal);
    }
    return m;
}

Bericht Einzelbericht(const Berichtskopf& kopf, const Skalenwahl& wahl,
                      std::span<const std::string_view> werte, const Dezimalzeichen& dezimal)
{
    // Blocks follow in this order: head, material, readings, result heading and result, curve and
    // closing sentence, with signatures and number added by Abschluss.
    Bericht bericht = Anfang(kopf);
    const Werkstoffeintrag& e = Eintrag(wahl.Werkstoff);
    Werkstoffangaben(bericht, e);
    Umwerter umwerter(dezimal);
    const Einzelergebnis& einzel = umwerter.Umwerte(wahl, werte);
    Messwertangaben(bericht, werte, wahl.EinheitEin, einzel.Ergebnis, dezimal);
    bericht.Bloecke.push_back(
        Textblock(Blockart::Ueberschrift, std::string(berichtstext::Ergebnis)));
    Ergebnisbloecke(bericht, wahl, einzel, dezimal);
    // Only the table, scales, result and axis are set here; Messwerte below is filled only when
    // more than one reading was counted.
    Kurvenanfrage kurve{e.TabellenName,
                        wahl.EinheitEin,
                        wahl.EinheitAus,
                        KurvenergebnisVon(einzel.Ergebnis),
                        {},
                        {},
                        {},
                        Kurvenachse::Ein};
    // A single reading lies under the result's own mark.
    if (einzel.Ergebnis.AnzahlGezaehlt > 1)
        kurve.Messwerte = KurvenmesswerteVon(einzel.Ergebnis);
    Kurvenbloecke(bericht, kurve, dezimal);
    bericht.Bloecke.push_back(Textblock(Blockart::Schluss, Abschlusssatz(e.TabellenName)));
    return Abschluss(std::move(bericht), kopf);
}

Bericht Allebericht(const Berichtskopf& kopf, const Skalenwahl& wahl,
                    std::span<const std::string_view> werte, const Dezimalzeichen& dezimal)
{
    Bericht bericht = Anfang(kopf);
    const Werkstoffeintrag& e = Eintrag(wahl.Werkstoff);
    Werkstoffangaben(bericht, e);
    Umwerter umwerter(dezimal);
    bool messwerte = false;
    // The readings section is written once, from the first output's result, ahead of the results
    // heading. If AlleAusgaben yields nothing, neither the readings nor the heading appear.
    for (const Skalenwahl& aus : AlleAusgaben(wahl)) {
        const Einzelergebnis& einzel = umwerter.Umwerte(aus, werte);
        if (!messwerte) {
            Messwertangaben(bericht, werte, wahl.EinheitEin, einzel.Ergebnis, dezimal);
            bericht.Bloecke.push_back(
                Textblock(Blockart::Ueberschrift, std::string(berichtstext::Ergebnisse)));
            messwerte = true;
        }
        Ergebnisbloecke(bericht, aus, einzel, dezimal);
    }
    bericht.Bloecke.push_back(Textblock(Blockart::Schluss, Abschlusssatz(e.TabellenName)));
    return Abschluss(std::move(bericht), kopf);
}

namespace {

// The blocks of a limit check: its table, the limits and the scales with
// the file's Angaben after them, the rule, the answer's lines and the curve.
Bericht Grenzbloecke(const Berichtskopf& kopf, const Grenzpruefung& p,
                     std::vector<Angabe> dateiangaben, std::span<const Antwortzeile> zeilen)
{
    Bericht bericht = Anfang(kopf);
    // Material blocks appear only when the table maps to a material.
    if (const std::optional<int> w = WerkstoffZuTabelle(p.TabellenName))
        Werkstoffangaben(bericht, Eintrag(*w));
    bericht.Bloecke.push_back(
        Textblock(Blockart::Ueberschrift, std::string(berichtstext::GrenzenDerZeichnung)));
    Berichtsblock angaben;
    angaben.Art = Blockart::Angaben;
    angaben.Angaben.push_back({std::string(berichtstext::GrenzenIn), p.SkalaGrenzen});
    angaben.Angaben.push_back({std::string(berichtstext::GemessenIn), p.SkalaMessung});
    for (Angabe& a : dateiangaben)
        angaben.Angaben.push_back(std::move(a));
    bericht.Bloecke.push_back(std::move(angaben));
    // The rule the readings were judged by, with U when given: from the
    // check itself, so that no front-end can state another.
    const std::string regel = Entscheidungsregel(p);
    bericht.Bloecke.push_back(Textblock(Blockart::Absatz, regel));
    // The readings heading goes in once, before the first Messwert line.
    bool messwerte = false;
    // Messwert, Reihe and Fehler lines are marked conspicuous unless judged InOrdnung.
    for (const Antwortzeile& zeile : zeilen) {
        switch (zeile.Art) {
        case Zeilenart::Grenze:
            bericht.Bloecke.push_back(Textblock(Blockart::Ergebnis, zeile.Text));
            break;
        case Zeilenart::Messwert:
            if (!messwerte) {
                bericht.Bloecke.push_back(
                    Textblock(Blockart::Ueberschrift, std::string(berichtstext::Messwerte)));
                messwerte = true;
            }
            bericht.Bloecke.push_back(
                Textblock(Blockart::Absatz, zeile.Text, zeile.Bewertung != Urteil::InOrdnung));
            break;
        case Zeilenart::Reihe:
            bericht.Bloecke.push_back(
                Textblock(Blockart::Ergebnis, zeile.Text, zeile.Bewertung != Urteil::InOrdnung));
            break;
        case Zeilenart::Hinweis:
            // The closing sentence below says it for the whole report.
            break;
        case Zeilenart::Regel:
            // The rule stands once, in its field above.
            if (zeile.Text != regel)
                bericht.Bloecke.push_back(Textblock(Blockart::Absatz, zeile.Text));
            break;
        case Zeilenart::Fehler:
            // A faulty line of a file is marked as a judgment is.
            bericht.Bloecke.push_back(
                Textblock(Blockart::Absatz, zeile.Text, zeile.Bewertung != Urteil::InOrdnung));
            break;
        case Zeilenart::Lesung:
        case Zeilenart::Herkunft:
        case Zeilenart::Statistik:
            bericht.Bloecke.push_back(Textblock(Blockart::Absatz, zeile.Text));
            break;
        }
    }
    Kurvenbloecke(bericht, KurvenanfrageVon(p), p.Dezimal);
    bericht.Bloecke.push_back(Textblock(Blockart::Schluss, Abschlusssatz(p.TabellenName)));
    return Abschluss(std::move(bericht), kopf);
}

}  // namespace

Bericht Grenzbericht(const Berichtskopf& kopf, const Grenzpruefung& p)
{
    // Too many readings give a default Bericht with only Fehlersatz set and no blocks added.
    if (p.Messungen.size() > MaxBerichtszeilen) {
        Bericht abgelehnt;
        abgelehnt.Fehlersatz = Berichtsgroessensatz(berichtstext::Messwerte);
        return abgelehnt;
    }
    const std::vector<Antwortzeile> zeilen = Antwortzeilen(p);
    return Grenzbloecke(kopf, p, {}, zeilen);
}

Bericht Dateibericht(const Berichtskopf& kopf, const Dateipruefung& d, std::string_view datei,
                     std::string_view spalte, std::string_view teil)
{
    // Faulty lines and the readings of every part count together toward the limit.
    std::size_t zeilenzahl = d.Fehlerhaft.size();
    for (const Teilpruefung& t : d.Teile)
        zeilenzahl += t.Pruefung.Messungen.size();
    if (zeilenzahl > MaxBerichtszeilen) {
        Bericht abgelehnt;
        abgelehnt.Fehlersatz = Berichtsgroessensatz(berichtstext::Messwerte);
        return abgelehnt;
    }
    // An empty name means pasted text and "-" means standard input. Any other name is taken as the
    // file name and is cleaned like the column names.
    const std::string_view quelle = datei.empty()  ? berichtstext::EingefuegterExport
                                    : datei == "-" ? berichtstext::Standardeingabe
                                                   : datei;
    std::vector<Angabe> angaben{
        {std::string(berichtstext::Datei), HarmloserText(quelle)},
        {std::string(berichtstext::SpalteDerMesswerte), HarmloserText(spalte)}};
    if (!teil.empty())
        angaben.push_back({std::string(berichtstext::SpalteDerPruefstuecke), HarmloserText(teil)});
    const std::vector<Antwortzeile> zeilen = Dateiantwortzeilen(d);
    return Grenzbloecke(kopf, d.Grenzen, std::move(angaben), zeilen);
}

std::string Pdffehlersatz(Pdffehler fehler, std::string_view grund)
{
    return Pdffehlertext(fehler == Pdffehler::Kurve, HarmloserText(grund));
}

std::string Berichtsgroessensatz(std::string_view was)
{
    return Berichtsgroessentext(MaxBerichtszeilen, was);
}

Bericht Stapelbericht(const Berichtskopf& kopf, std::string_view ausgabe,
                      const Stapelbilanz& bilanz)
{
    // The limit is checked on the bilanz's input line count before any output text is read.
    if (bilanz.Eingabezeilen > MaxBerichtszeilen) {
        Bericht abgelehnt;
        abgelehnt.Fehlersatz = Berichtsgroessensatz(berichtstext::Zeilen);
        return abgelehnt;
    }
    Bericht bericht = Anfang(kopf);
    Berichtsblock tabelle;
    tabelle.Art = Blockart::Tabelle;
    tabelle.Kopf.assign(berichtstext::Stapelkopf.begin(), berichtstext::Stapelkopf.end());
    // Eight widths, one for each of the eight cells a row gets below.
    tabelle.Breiten = {5, 7, 6, 6, 13, 9, 8, 46};
    // Holds the space-delimited names of tables with a result. Searching for " name " with spaces
    // keeps "A.1" from matching inside "A.10".
    std::string tabellen = " ";
    std::uint64_t ergebnisse = 0;
    std::uint64_t naeherung = 0;
    std::uint64_t nummer = 0;
    bool erste = true;
    while (!ausgabe.empty()) {
        const std::size_t ende = ausgabe.find('\n');
        const std::string_view zeile = ausgabe.substr(0, ende);
        // A last line without "\n" is taken whole, and a trailing "\n" leaves the text empty and
        // ends the loop.
        ausgabe.remove_prefix(ende == std::string_view::npos ? ausgabe.size() : ende + 1);
        if (erste) {  // the header line
            erste = false;
            continue;
        }
        std::vector<std::string> f = CsvFelder(zeile);
        f.resize(AnzahlStapelspalten);
        ++nummer;
        // The tables with a result, each once: " A.1 B.2 ".
        if (!f[SpErgebniswert].empty() &&
            tabellen.find(" " + f[SpTabelle] + " ") == std::string::npos)
            tabellen += f[SpTabelle] + " ";
        if (!f[SpErgebniswert].empty())
            ++ergebnisse;
        if (f[SpNaeherung] == "ja")
            ++naeherung;
        std::string werte;
        // Takes only the three reading columns; empty ones are skipped and the rest joined by ";
        // ".
        for (std::size_t k = SpWert1; k < SpWert1 + 3; ++k) {
            if (f[k].empty())
                continue;
            if (!werte.empty())
                werte += "; ";
            werte += HarmloserText(f[k]);
        }
        std::string zeilen;
        if (!f[SpZeile1].empty())
            zeilen = Zeilenpaartext(f[SpZeile1], f[SpZeile2]);
        // The derived column is added to the row-pair text unless it is empty or "nein".
        if (!f[SpAbgeleitet].empty() && f[SpAbgeleitet] != "nein")
            zeilen += Abgeleitetzusatz(f[SpAbgeleitet]);
        tabelle.Zeilen.push_back({FormatiereGanz(nummer), HarmloserText(f[SpTabelle]),
                                  HarmloserText(f[SpEin]), HarmloserText(f[SpAus]), werte,
                                  f[SpMittelwert], zeilen, HarmloserText(f[SpErgebnis])});
    }
    // Counts the lines that gave a sentence instead of a result: 10 lines with 2 faulty and 6
    // results leave 2.
    const std::uint64_t saetze = bilanz.Eingabezeilen - bilanz.Fehlerhaft - ergebnisse;
    bericht.Bloecke.push_back(
        Textblock(Blockart::Ueberschrift, std::string(berichtstext::Zusammenfassung)));
    Berichtsblock summe;
    summe.Art = Blockart::Angaben;
    for (const auto& [name, zahl] : std::array<std::pair<std::string_view, std::uint64_t>, 5>{{
             {berichtstext::Zeilen, bilanz.Eingabezeilen},
             {berichtstext::Ergebnisse, ergebnisse},
             {berichtstext::SaetzeStattErgebnis, saetze},
             {berichtstext::FehlerhafteZeilen, bilanz.Fehlerhaft},
             {berichtstext::Naeherungswerte, naeherung},
         }})
        summe.Angaben.push_back({std::string(name), FormatiereGanz(zahl)});
    bericht.Bloecke.push_back(std::move(summe));
    if (tabellen != " ") {
        Berichtsblock quellen;
        quellen.Art = Blockart::Angaben;
        // Sources are listed in catalogue order, each table once, whatever order the lines named
        // them in.
        for (const Werkstoffeintrag& w : Werkstoffkatalog) {
            if (tabellen.find(" " + std::string(w.TabellenName) + " ") != std::string::npos)
                quellen.Angaben.push_back({Quellenname(w.TabellenName),
                                           std::string(anzeige::Tabellenquelle(w.TabellenName))});
        }
        bericht.Bloecke.push_back(
            Textblock(Blockart::Ueberschrift, std::string(berichtstext::QuellenDerWerte)));
        bericht.Bloecke.push_back(std::move(quellen));
    }
    bericht.Bloecke.push_back(
        Textblock(Blockart::Ueberschrift, std::string(berichtstext::AlleZeilen)));
    bericht.Bloecke.push_back(std::move(tabelle));
    bericht.Bloecke.push_back(Textblock(Blockart::Schluss, Abschlusssatz({})));
    return Abschluss(std::move(bericht), kopf);
}

}  // namespace morvalen
