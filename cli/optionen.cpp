/*
 * Checks the option table and the usage lines as the program compiles, finds the option an
 * argument names, and renders the table as the usage lines, the --hilfe listing and the manual's
 * groff paragraphs. The usage texts name options by "{--x}" markers that Einsetzen replaces
 * through IndexVon, and the static_asserts make sure each such lookup finds an entry. Handbuchkopf
 * builds each paragraph's heading with the groff escaping of Groffname and GroffAngabe.
 */
#include "optionen.h"

#include <algorithm>

namespace morvalen::umwerten {
namespace {

// Every "{--x}" of the usage names an option of the table, checked as the
// program compiles.
constexpr bool VerweiseGueltig(std::string_view text)
{
    // Scans brace pairs left to right; a "{" without a later "}" fails the check.
    for (std::size_t auf = text.find('{'); auf != std::string_view::npos;
         auf = text.find('{', auf + 1)) {
        const std::size_t zu = text.find('}', auf);
        if (zu == std::string_view::npos)
            return false;
        std::string_view name = text.substr(auf + 1, zu - auf - 1);
        // A "{--x:}" marker names the option without its Angabe; the colon is not part of the
        // name.
        if (name.ends_with(':'))
            name.remove_suffix(1);
        if (IndexVon(name) == Optionen.size())
            return false;
    }
    return true;
}

constexpr bool AufrufGueltig()
{
    return std::all_of(Aufrufzeilen.begin(), Aufrufzeilen.end(), VerweiseGueltig) &&
           VerweiseGueltig(Aufrufzusatz);
}
static_assert(AufrufGueltig(), "Die Aufrufzeilen nennen eine Option, die die Tabelle nicht hat");

// What LiesBefehl looks up by name is in the table, and a restriction has
// its sentence.
constexpr bool TabelleGueltig()
{
    const auto bekannt = [](std::string_view name) {
        return name.empty() || IndexVon(name) < Optionen.size();
    };
    for (const Option& option : Optionen) {
        if (!bekannt(option.Braucht) || !bekannt(option.Schliesstaus))
            return false;
        // Each rule pairs a setting with the text it needs: a restriction its refusal, an option
        // with a value the Angabe shown in the usage.
        if (option.Gilt != JedeForm && option.Giltsatz.empty())
            return false;
        if (!option.Schliesstaus.empty() && option.Ausschlusssatz.empty())
            return false;
        if (option.Wert != Wertart::Keiner && option.Angabe.empty())
            return false;
    }
    return IndexVon("--grenzen") < Optionen.size() && IndexVon("--hilfe") < Optionen.size() &&
           IndexVon("--version") < Optionen.size();
}
static_assert(TabelleGueltig(), "Die Optionstabelle verweist auf eine Option, die sie nicht hat");

// A usage line with its options filled in, its further lines indented by
// `einzug`.
void Einsetzen(std::string& text, std::string_view zeile, std::string_view einzug)
{
    while (!zeile.empty()) {
        // Copies the text up to the next marker or line break; at npos the whole rest is copied
        // and the line is done.
        const std::size_t stelle = zeile.find_first_of("{\n");
        text += zeile.substr(0, stelle);
        if (stelle == std::string_view::npos)
            return;
        // A break in the usage text goes on in a new line, indented so that it lines up after the
        // program name.
        if (zeile[stelle] == '\n') {
            text += '\n';
            text += einzug;
            zeile.remove_prefix(stelle + 1);
            continue;
        }
        // The static_asserts above guarantee a closing brace and a known name, so neither zu nor
        // the index below can be out of range.
        const std::size_t zu = zeile.find('}', stelle);
        std::string_view name = zeile.substr(stelle + 1, zu - stelle - 1);
        const bool allein = name.ends_with(':');
        if (allein)
            name.remove_suffix(1);
        const Option& option = Optionen[IndexVon(name)];
        text += option.Name;
        if (!allein && !option.Angabe.empty()) {
            text += ' ';
            text += option.Angabe;
        }
        zeile.remove_prefix(zu + 1);
    }
}

// An option's name for groff, "\-\-csv".
std::string Groffname(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        if (c == '-')
            text += '\\';
        text += c;
    }
    return text;
}

// "[DATEI]" as "[\fIDATEI\fR]": the word in italics, its brackets not.
std::string GroffAngabe(std::string_view angabe)
{
    // For "[DATEI]", anfang is 1 and ende 6, giving "[\fIDATEI\fR]"; for "NAME|NR", anfang is 0
    // and ende npos, so the whole word is italic.
    const std::size_t anfang = angabe.find_first_not_of('[');
    const std::size_t ende = angabe.find_first_of(']', anfang);
    std::string text(angabe.substr(0, anfang));
    text += "\\fI";
    text += angabe.substr(anfang, ende - anfang);
    text += "\\fR";
    if (ende != std::string_view::npos)
        text += angabe.substr(ende);
    return text;
}

// The heading line of a paragraph for the options from `erste` on, `anzahl`
// of them.
std::string Handbuchkopf(std::size_t erste, std::size_t anzahl)
{
    const Option& option = Optionen[erste];
    const std::string name = Groffname(option.Name);
    if (anzahl > 1) {
        // Grouped options share one .BR heading: bold names separated by roman ", ", then the
        // first option's Angabe in italics.
        std::string kopf = ".BR";
        for (std::size_t i = erste; i < erste + anzahl; ++i) {
            if (i > erste)
                kopf += " \", \"";
            kopf += ' ' + Groffname(Optionen[i].Name);
        }
        return kopf + " \" " + GroffAngabe(option.Angabe) + "\"";
    }
    // An option taking a value gets both its forms, rendered as "--unsicherheit U,
    // --unsicherheit=U".
    if (option.Wert != Wertart::Keiner)
        return ".BR " + name + " \" " + GroffAngabe(option.Angabe) + ", \" " + name + "= " +
               GroffAngabe(option.Angabe);
    if (!option.Zweitname.empty())
        return ".BR " + name + " \", \" " + Groffname(option.Zweitname);
    if (!option.Angabe.empty())
        return ".BR " + name + " \" " + GroffAngabe(option.Angabe) + "\"";
    return ".B " + name;
}

}  // namespace

const Option* SucheOption(std::string_view argument)
{
    const std::size_t gleich = argument.find('=');
    const std::string_view name = argument.substr(0, gleich);
    for (const Option& option : Optionen) {
        if (name != option.Name && (option.Zweitname.empty() || name != option.Zweitname))
            continue;
        // An option without a value given with "=", such as "--alle=1", is refused like an unknown
        // one.
        if (gleich != std::string_view::npos && option.Wert == Wertart::Keiner)
            return nullptr;
        return &option;
    }
    return nullptr;
}

std::string Aufruf()
{
    // "Aufruf: morvalen-umwerten " and the later prefix are both 26 characters, so continued lines
    // start under the usage text.
    constexpr std::string_view Einzug = "                          ";
    std::string text;
    for (std::size_t i = 0; i < Aufrufzeilen.size(); ++i) {
        text += i == 0 ? "Aufruf: morvalen-umwerten " : "        morvalen-umwerten ";
        Einsetzen(text, Aufrufzeilen[i], Einzug);
        text += '\n';
    }
    Einsetzen(text, Aufrufzusatz, "  ");
    text += '\n';
    return text;
}

std::string Optionshilfe()
{
    // The column where each description starts: a heading of up to 20 characters is padded to it,
    // a longer one gets a single space.
    constexpr std::size_t Einzug = 21;
    std::string text;
    for (const Option& option : Optionen) {
        std::string kopf = "  ";
        kopf += option.Name;
        if (!option.Zweitname.empty()) {
            kopf += ", ";
            kopf += option.Zweitname;
        }
        if (!option.Angabe.empty()) {
            kopf += ' ';
            kopf += option.Angabe;
        }
        kopf.resize(std::max(kopf.size() + 1, Einzug), ' ');
        text += kopf;
        std::string_view rest = option.Beschreibung;
        for (bool erste = true; !rest.empty(); erste = false) {
            // The last line has no "\n": ende is npos, substr takes the rest, and the loop ends
            // once rest is emptied.
            const std::size_t ende = rest.find('\n');
            if (!erste)
                text.append(Einzug, ' ');
            text += rest.substr(0, ende);
            text += '\n';
            rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
        }
    }
    return text;
}

std::string Handbuchoptionen()
{
    std::string text;
    for (std::size_t i = 0; i < Optionen.size();) {
        std::size_t anzahl = 1;
        // Following options with an empty Handbuch join this paragraph, so --probe and the six
        // field options after it make one .TP entry.
        while (i + anzahl < Optionen.size() && Optionen[i + anzahl].Handbuch.empty())
            ++anzahl;
        text += ".TP\n";
        text += Handbuchkopf(i, anzahl);
        text += '\n';
        text += Optionen[i].Handbuch;
        text += '\n';
        i += anzahl;
    }
    return text;
}

}  // namespace morvalen::umwerten
