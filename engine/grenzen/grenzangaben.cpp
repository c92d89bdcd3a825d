/*
 * Reads limits and scale names as drawings and testers write them. LiesGrenznotation tries the
 * minimum words, then the maximum words, then each separator of Trenner in table order. It returns
 * limit texts in the user's decimal separator with the notation as understood, or a sentence for
 * the text as given. LiesSkalenbezeichnung looks up the table's catalogue entry and compares the
 * spelling, upper-cased and without blanks, first with the entry's scale names and then with the
 * fixed tester spellings. A Vickers force the entry does not cover is refused rather than read as
 * another scale.
 */
#include "grenzen/grenzangaben.h"

#include <array>
#include <optional>

#include "formate/zahltext.h"
#include "tabellen/werkstoffkatalog.h"

namespace morvalen {
namespace {

// Only space and tab count as blanks, so a CR or any other character stays part of the text.
constexpr std::string_view Leer = " \t";

// An all-blank or empty text gives an empty view; otherwise the span from the first to the last
// non-blank, so "  58 " gives "58".
std::string_view Getrimmt(std::string_view text)
{
    const std::size_t anfang = text.find_first_not_of(Leer);
    if (anfang == std::string_view::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(Leer) - anfang + 1);
}

// ASCII letters only: the bytes of a UTF-8 letter such as "ö" pass unchanged, so such letters
// match only as written.
char Gross(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Upper case, blanks left out: "hv 10" and "HV10" are one spelling.
std::string Normiert(std::string_view text)
{
    std::string n;
    for (const char c : text) {
        if (c != ' ' && c != '\t')
            n.push_back(Gross(c));
    }
    return n;
}

// A case-insensitive prefix test that needs nothing after the word, so "max 250" also begins with
// "max".
bool BeginntMitWort(std::string_view text, std::string_view wort)
{
    if (text.size() < wort.size())
        return false;
    for (std::size_t i = 0; i < wort.size(); ++i) {
        if (Gross(text[i]) != Gross(wort[i]))
            return false;
    }
    return true;
}

// A limit's number: the grammar of the fields, no sign, above 0.
std::optional<Dezimalwert> Grenzzahl(std::string_view text, const Dezimalzeichen& dezimal)
{
    // A leading sign is refused here because the limits are unsigned. Both LiesDezimalwert and
    // LiesZahl must accept the text, and only the exact decimal value is kept.
    text = Getrimmt(text);
    if (text.empty() || text[0] == '+' || text[0] == '-')
        return std::nullopt;
    std::optional<Dezimalwert> wert = LiesDezimalwert(text, dezimal);
    if (!wert || !LiesZahl(text, dezimal))
        return std::nullopt;
    return wert;
}

// a + b computed as a − (−b). The Null check keeps a zero b from turning into a negative zero.
// Example: 60 and 2 give 60 − (−2) = 62.
Dezimalwert Summe(const Dezimalwert& a, Dezimalwert b)
{
    b.Negativ = !b.Negativ && !b.Null();
    return DezimalDifferenz(a, b);
}

// A separator and how its two numbers become limits: Bereich takes both as written, PlusMinus
// gives nominal − deviation to nominal + deviation, and Plus gives nominal to nominal + deviation.
struct Zeichenfolge {
    std::string_view Text;
    enum { Bereich, PlusMinus, Plus } Art;
};

// clang-format off
constexpr std::array<Zeichenfolge, 10> Trenner{{
    {" bis ", Zeichenfolge::Bereich}, {"\xE2\x80\xA6", Zeichenfolge::Bereich},  // …
    {"...", Zeichenfolge::Bereich}, {"\xE2\x80\x93", Zeichenfolge::Bereich},    // –
    {"\xC2\xB1", Zeichenfolge::PlusMinus}, {"+/-", Zeichenfolge::PlusMinus},    // ±
    {"+-", Zeichenfolge::PlusMinus}, {"-", Zeichenfolge::Bereich},
    {"+", Zeichenfolge::Plus}, {"bis", Zeichenfolge::Bereich},
}};
// Longer words come before their prefixes: with "min" first, "mindestens 58" would match "min" and
// leave "destens 58", which is no number.
constexpr std::array<std::string_view, 6> Mindestens{
    "mindestens", "mind.", "min.", "min", "\xE2\x89\xA5", ">="};  // ≥
constexpr std::array<std::string_view, 5> Hoechstens{
    "h\xC3\xB6" "chstens", "max.", "max", "\xE2\x89\xA4", "<="};  // höchstens, ≤
// The designations testers write for a scale of the tables, upper case and
// without blanks, with the table's name they are read as. The HV column
// holds Vickers hardness for test forces of 98 N and more.
struct Schreibweise {
    std::string_view Geschrieben;
    std::string_view Skala;
};
// Matched exactly against the normalized spelling, so "HBW 10/3000" and "hbw10/3000" both become
// "HBW10/3000".
constexpr std::array<Schreibweise, 7> Schreibweisen{{
    {"HBW", "HB"}, {"HBW10/3000", "HB"},
    {"HV10", "HV"}, {"HV20", "HV"}, {"HV30", "HV"}, {"HV50", "HV"}, {"HV100", "HV"},
}};
// clang-format on

}  // namespace

Grenznotation LiesGrenznotation(std::string_view text, const Dezimalzeichen& dezimal)
{
    Grenznotation n;
    const std::string_view t = Getrimmt(text);
    // The sentence is built from the untrimmed text as the user typed it.
    const auto fehler = [&] {
        Grenznotation f;
        f.Fehlersatz = Notationssatz(text, dezimal);
        return f;
    };
    // The first word that matches decides. If no number follows it, the result is the error, and
    // no later word or separator is tried. Example: "max. 250" matches "max.", and " 250" gives
    // Oben "250".
    const auto einseitig = [&](std::span<const std::string_view> woerter,
                               bool unten) -> std::optional<Grenznotation> {
        for (const std::string_view wort : woerter) {
            if (!BeginntMitWort(t, wort))
                continue;
            const std::optional<Dezimalwert> zahl = Grenzzahl(t.substr(wort.size()), dezimal);
            if (!zahl)
                return fehler();
            Grenznotation g;
            (unten ? g.Unten : g.Oben) = FormatiereDezimal(*zahl, 0, dezimal);
            g.Verstanden = EinseitigVerstanden(unten, unten ? g.Unten : g.Oben);
            return g;
        }
        return std::nullopt;
    };
    if (std::optional<Grenznotation> g = einseitig(Mindestens, true))
        return *g;
    if (std::optional<Grenznotation> g = einseitig(Hoechstens, false))
        return *g;
    for (const Zeichenfolge& trenner : Trenner) {
        // The search starts at 1, so a first character is never taken as the separator. Earlier
        // entries shadow later ones: "60+-2" splits at "+-" before "-" or "+" are tried. If either
        // side is no number, the next separator is tried.
        const std::size_t stelle = t.find(trenner.Text, 1);
        if (stelle == std::string_view::npos)
            continue;
        const std::optional<Dezimalwert> a = Grenzzahl(t.substr(0, stelle), dezimal);
        const std::optional<Dezimalwert> b =
            Grenzzahl(t.substr(stelle + trenner.Text.size()), dezimal);
        if (!a || !b)
            continue;
        Dezimalwert unten = *a;
        Dezimalwert oben = *b;
        // Examples: "58-62" gives 58 and 62; "60±2" gives 60 − 2 = 58 and 62; "58+4" keeps 58 and
        // gives 62.
        if (trenner.Art == Zeichenfolge::PlusMinus) {
            unten = DezimalDifferenz(*a, *b);
            oben = Summe(*a, *b);
        } else if (trenner.Art == Zeichenfolge::Plus) {
            oben = Summe(*a, *b);
        }
        n.Unten = FormatiereDezimal(unten, 0, dezimal);
        n.Oben = FormatiereDezimal(oben, 0, dezimal);
        n.Verstanden = BereichVerstanden(n.Unten, n.Oben);
        return n;
    }
    // No one-sided word matched and no separator split the text into two numbers.
    return fehler();
}

std::optional<Skalenlesung> LiesSkalenbezeichnung(std::string_view tabelle,
                                                  std::string_view geschrieben)
{
    // An unknown table gives nothing, the same as an unknown scale.
    const std::optional<int> werkstoff = WerkstoffZuTabelle(tabelle);
    if (!werkstoff)
        return std::nullopt;
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(*werkstoff)];
    const std::string n = Normiert(geschrieben);
    // Hinweis only when the spelling differs byte for byte from the table's name: "hrc" for "HRC"
    // gets one, "HRC" gets none.
    const auto gefunden = [&](std::string_view skala) -> std::optional<Skalenlesung> {
        Skalenlesung l;
        l.Skala = skala;
        if (geschrieben != skala)
            l.Hinweis = Skalenlesungstext(geschrieben, skala);
        return l;
    };
    for (const std::string_view skala : eintrag.Skalen) {
        if (Normiert(skala) == n)
            return gefunden(skala);
    }
    const auto hat = [&](std::string_view name) {
        for (const std::string_view skala : eintrag.Skalen) {
            if (skala == name)
                return true;
        }
        return false;
    };
    // A tester spelling counts only when the table carries its target scale, so "HBW" gives
    // nothing for a table without HB.
    for (const Schreibweise& s : Schreibweisen) {
        if (s.Geschrieben == n && hat(s.Skala))
            return gefunden(s.Skala);
    }
    // Vickers with a force the column is not for: refused with the forces
    // it is for, never read as another.
    const bool vickers = n.size() > 2 && n.starts_with("HV") &&
                         ((n[2] >= '0' && n[2] <= '9') || n[2] == ',' || n[2] == '.');
    // Reached for forms such as "HV5" or "HV0,2", which are not in Schreibweisen. A bare "HV"
    // would already have matched, and a length of 2 fails the test anyway.
    if (vickers && (hat("HV") || hat("HV50"))) {
        Skalenlesung l;
        l.Fehlersatz = Vickerskraftsatz(geschrieben, eintrag.TabellenName, hat("HV"));
        return l;
    }
    return std::nullopt;
}

}  // namespace morvalen
