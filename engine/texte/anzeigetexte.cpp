/*
 * Holds the fixed German texts the front-ends show: the help, test-method and info pages as arrays
 * of lines, and headings, accessible names, button captions and spoken announcements as single
 * strings. The line arrays sit in an anonymous namespace and leave only as spans over static
 * storage, so the views stay valid for the whole run; Fliesstext joins such lines into one text.
 * Catalogue-based texts read the material entry by index, and the page-button texts are indexed by
 * Seitenknopf, whose order the arrays must follow.
 */
#include "texte/anzeigetexte.h"

#include <array>

#include "morvalen/version.h"
#include "texte/feldtexte.h"

// The source is UTF-8, as every text the front-ends show.

namespace morvalen::anzeige {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::array HilfeZeilenText{
    "1.  Auswahl des Werkstoff"sv,
    ""sv,
    "Das Ergebnis der Umwertung wird primär vom vorhandenen "sv,
    "Werkstoff bestimmt. \"Morvalen\" verwendet die in der "sv,
    "EN ISO 18265 aufgeführten Umwertungsbeziehungen der"sv,
    "folgenden Tabellen:    "sv,
    ""sv,
    "Tabelle A.1 für unlegierten und niedriglegierten Stahl oder Stahlguss"sv,
    ""sv,
    "Tabelle B.2, B.3 und B.4 für Vergütungsstahl"sv,
    "z.B.: C25E ... C60R, 30CrMoV9, 30Mn5, 34Cr4, 37MnSi5, 37CrS4,"sv,
    "41Cr4, 42CrMo4, 42MnV7, 51CrV4, 50MnSi4, 50CrMo4 ;"sv,
    ""sv,
    "Tabelle C.2 für Kaltarbeitsstahl"sv,
    "z.B.: 85CrMo7, 90MnCrV8, 100Cr6, 125CrSi5, S6-5-3, X210Cr12,"sv,
    "X210CrW12 ;"sv,
    ""sv,
    "Tabelle D.2 für Schellarbeitstahl"sv,
    "z.B.: X79WCo18.5, X80WMo6.5, X82WMo6.5 ,X85WMoCo6.5.5,"sv,
    "X90WMo6.5, X97WMo3.3, X100WMo6.5, X105WMoCo6.5.5 ;"sv,
    ""sv,
    "Tabelle E.2 für Hartmetall ."sv,
    "___________________________________________________________"sv,
    ""sv,
    "2.  Auswahl des Prüfverfahren"sv,
    ""sv,
    "Je nach Werkstoff bzw. gewählter Umwertungstabelle stehen"sv,
    "unterschiedliche Einheiten zur Verfügung:"sv,
    "HV => Härteprüfung nach Vickers ;"sv,
    "HB => Härteprüfung nach Brinell ;"sv,
    "HRA ... HR45N => Härteprüfung nach Rockwell ;"sv,
    "MPa => Zugfestigkeit Rm ."sv,
    "___________________________________________________________"sv,
    ""sv,
    "3.1  Ergebnisangabe gemäß EN ISO 18265"sv,
    ""sv,
    "Beispiel \"Umwertung ISO 18265 - 57,3 HRC - A.1 - HV\" bedeutet:"sv,
    "57,3 => durch Umwertung ermittelter Wert ;"sv,
    "HRC => Härteverfahren in das umgewertet wurde ;"sv,
    "A.1 => Tabelle nach der die Umwertung durchgeführt wurde ;"sv,
    "HV => Härteverfahren aus dem umgewertet wurde."sv,
    ""sv,
    "Die in der EN ISO 18265 vorgesehene Ermittlung der Unsicherheit"sv,
    "des Umwertungsergebnis wird in der vorliegenden Version des"sv,
    "\"Morvalen\" nicht unterstützt."sv,
    "___________________________________________________________"sv,
    ""sv,
    "3.2  Näherungswert"sv,
    ""sv,
    "Die Rockwellhärten sind nur in definierten Bereichen anwendbar"sv,
    "(z.B. Rockwell C im Bereich von 20 bis 70 HRC). Die Umwertungs-"sv,
    "tabellen der ISO 18265 enthalten jedoch eine Reihe von \"in"sv,
    "Klammern gesetzten\" Härtewerte, die außerhalb des definierten"sv,
    "Wertebereiches liegen. Diese Werte dienen in der Praxis oft als"sv,
    "Näherungswerte. Steht dem Ergebnis anstatt \"Umwertung ISO 18265\""sv,
    "der Text \"Näherungswert\" voran, dann liegt der Eingabe- und/oder"sv,
    "der Ausgabewert der Berechnung außerhalb des definierten"sv,
    "Wertebereiches der jeweiligen Rockwellskale."sv,
    "___________________________________________________________"sv,
    ""sv,
    "3.3  Hinweis: \"Nichts zu berechnen !\""sv,
    ""sv,
    "=> Der Mittelwert der Eingabewerte ist kleiner oder gleich Null."sv,
    "=> Eingabe und Ausgabe haben das gleiche Härteprüfverfahren."sv,
    "___________________________________________________________"sv,
    ""sv,
    "3.4  Hinweis: \"Eingabe darf maximal ... betragen !\""sv,
    ""sv,
    "=> Der Mittelwert der Eingabewerte überschreitet den definierten"sv,
    "Wertebereich der Umrechnungstabelle."sv,
    "___________________________________________________________"sv,
    ""sv,
    "3.5  Hinweis: \"Eingabe muss mindestens ... betragen !\""sv,
    ""sv,
    "=> Der Mittelwert der Eingabewerte unterschreitet den definierten"sv,
    "Wertebereich der Umrechnungstabelle."sv,
    "___________________________________________________________"sv,
    ""sv,
    "3.6  Hinweis: \"Kein Ergebnis für ... gefunden !\""sv,
    ""sv,
    "=> Der Ausgabewert über- oder unterschreitet den Wertebereich"sv,
    "der Umrechnungstabelle."sv,
    "___________________________________________________________"sv,
    ""sv,
    "3.7  Hinweis: \"?\""sv,
    ""sv,
    "=> Die Eingaben wurden verändert. Bitte \"Start\" drücken."sv,
};

// Each entry is one line of the page; Fliesstext runs a line that ends in a blank straight on into
// the next and ends every other line, so the trailing blanks decide where lines break, and an
// empty entry makes a blank line.
constexpr std::array VickersZeilenText{
    "Ein Eindringkörper aus Diamant in Form einer geraden "sv,
    "Pyramide mit einer quadratischen Grundfläche und "sv,
    "einem Spitzenwinkel von 136° zwischen den "sv,
    "gegenüberliegenden Flächen wird mit einer definierten "sv,
    "Prüfkraft in die Oberfläche der Probe gedrückt. Die "sv,
    "Einwirkdauer beträgt 10...15 s (Abweichungen von "sv,
    "dieser Dauer können vereinbahrt werden)."sv,
    "Im Anschluß werden die beiden Diagonalen d1 und d2 "sv,
    "des Oberflächeneindruckes vermessen."sv,
    ""sv,
    "Die Vickershärte berechnet sich aus dem Quotienten "sv,
    "der Prüfkraft F (kp) und der Oberfläche A (mm²) des "sv,
    "Eindruckes. Bei Verwendung der Prüfkraft F in N ergibt "sv,
    "sich die nebenstehende Formel."sv,
};

// Same layout as the Vickers lines: an entry that ends in a closing parenthesis and full stop,
// with no trailing blank, closes its line there.
constexpr std::array BrinellZeilenText{
    "Eine Kugel aus Hartmetall oder aus gehärtetem Stahl mit "sv,
    "Durchmesser D wird mit einer definierten Prüfkraft F in "sv,
    "die Oberfläche der Probe gedrückt. Die Einwirkdauer der "sv,
    "Prüfkraft beträgt 10...15 s (Abweichungen von dieser "sv,
    "Dauer können vereinbahrt werden)."sv,
    "Im Anschluß wird der Durchmesser d1 und hierzu um 90° "sv,
    "versetzt der Durchmesser d2 des "sv,
    "Oberflächeneindruckes vermessen."sv,
    ""sv,
    "Die Brinellhärte errechnet sich aus dem Quotienten der "sv,
    "Prüfkraft F (kp) und der Oberfläche A (mm²) des "sv,
    "Eindruckes. Bei Verwendung der Prüfkraft F in N ergibt "sv,
    "sich die nebenstehende Formel."sv,
};

// Same layout again; the empty entry separates the description of the method from the sentence
// that points to the formulas.
constexpr std::array RockwellZeilenText{
    "Ein Eindringkörper in Form eines Kegel aus Diamant "sv,
    "(Verfahren HRA, HRC, HRN) oder in Form einer Kugel aus "sv,
    "gehärtetem Stahl (Verfahren HRB, HRF, HRT) wird in zwei "sv,
    "Stufen in die Oberfläche der Probe gedrückt. "sv,
    "In der 1. Stufe wird die Prüfvorkraft F(0) aufgebracht. Die "sv,
    "hierbei erreichte Eindringtiefe t(0) wird als Bezugsebene "sv,
    "festgelegt. In der 2. Stufe wird die Prüfvorkraft F(0) um "sv,
    "die Prüfkraft F(1) erhöht. Im Anschluß wird die Kraft "sv,
    "wieder auf den Wert der Prüfvorkraft F(0) reduziert. Die "sv,
    "nun verbliebende Eindringtiefe t(b) wird gemessen."sv,
    ""sv,
    "Die unterschiedlichen Rockwellhärten werden anhand "sv,
    "der nebenstehenden Formeln ermittelt."sv,
};

// The first entry is joined with MORVALEN_VERSION at compile time, which needs that macro to
// expand to a string literal; it is spelled as std::string_view because std::array deduces one
// element type from all its initialisers.
constexpr std::array InfoZeilenText{
    std::string_view{"Morvalen, Version " MORVALEN_VERSION},
    ""sv,
    "Umwertung von Härtewerten und Zugfestigkeit nach den"sv,
    "Umwertungstabellen der EN ISO 18265:"sv,
    ""sv,
    "A.1  unlegierter und niedriglegierter Stahl und Stahlguß"sv,
    "B.2  Vergütungsstahl im vergüteten Zustand"sv,
    "B.3  Vergütungsstahl im weichgeglühten und normalisierten Zustand"sv,
    "B.4  Vergütungsstahl im gehärteten Zustand"sv,
    "C.2  Kaltarbeitsstahl"sv,
    "D.2  Schnellarbeitsstahl"sv,
    "E.2  Hartmetall"sv,
    ""sv,
    "Skalen: HV, HB, HRA ... HR45T, Zugfestigkeit in MPa und"sv,
    "HV50 für Hartmetall, je nach Tabelle."sv,
    "___________________________________________________________"sv,
    ""sv,
    "Wichtiger Hinweis"sv,
    ""sv,
    "Umgewertete Werte sind nur Anhaltswerte. Eine Umwertung"sv,
    "ersetzt nach EN ISO 18265 nicht die Prüfung mit dem"sv,
    "geforderten Prüfverfahren. Wo ein Härtewert oder eine"sv,
    "Zugfestigkeit verbindlich nachzuweisen ist, muss nach dem"sv,
    "dafür vorgesehenen Verfahren gemessen werden."sv,
    "___________________________________________________________"sv,
    ""sv,
    "Herkunft der Tabellenwerte"sv,
    ""sv,
    "Die Werte stammen aus öffentlich zugänglichen Abschriften"sv,
    "der Norm und sind fest in das Programm eingebaut. Wie"sv,
    "sicher sie sind, hängt von Tabelle und Spalte ab:"sv,
    ""sv,
    "=> A.1, HB und MPa: in drei Abschriften gleich: hoch ;"sv,
    "=> A.1, HRC: in zwei bis vier Abschriften gleich: hoch,"sv,
    "bis auf 340 HV (34,4 HRC, in einer Abschrift 34,3 HRC) ;"sv,
    "=> A.1, HRA, HRD, HR15N, HR30N, HR45N ab 640 HV: von der"sv,
    "ASTM/SAE-Tabelle bestätigt, die die Norm wiedergibt: hoch ;"sv,
    "=> A.1, HRA, HRB, HRD, HRF, HR15N, HR30N, HR45N unter"sv,
    "640 HV: nur eine Abschrift: mittel ;"sv,
    "=> B.2, B.3, B.4, C.2 und D.2: je eine Abschrift: mittel ;"sv,
    "=> E.2: nur drei Zeilen veröffentlicht (780, 1380 und"sv,
    "1760 HV50), die übrigen 47 der 50 Zeilen sind abgeleitet:"sv,
    "gering."sv,
    ""sv,
    "Drei Werte der Tabelle A.1 folgen der früheren Ausgabe"sv,
    "der Norm: 255 HV = 62,1 HRA und 100,2 HRB; 295 HV ="sv,
    "64,9 HRA. Im Zweifel gilt der Abdruck der Norm."sv,
    "___________________________________________________________"sv,
    ""sv,
    "Tabellennummern der Ausgaben 2003 und 2013"sv,
    ""sv,
    "Morvalen verwendet die Tabellennummern der Ausgabe 2003."sv,
    "In der Ausgabe 2013 tragen die Tabellen für Vergütungsstahl"sv,
    "eine um eins kleinere Nummer:"sv,
    ""sv,
    "=> B.3 (weichgeglüht, normalisiert) ist dort B.2 ;"sv,
    "=> B.2 (vergütet) ist dort B.1 ;"sv,
    "=> B.4 (gehärtet) ist dort B.3."sv,
    "___________________________________________________________"sv,
    ""sv,
    "Abgeleitete Werte (in keiner Abschrift gefunden)"sv,
    ""sv,
    "Diese 82 Tabellenwerte fanden sich in keiner Abschrift"sv,
    "gedruckt. Sie sind berechnet und auf eine"sv,
    "Nachkommastelle gerundet, bei genau 5 zur geraden Ziffer:"sv,
    ""sv,
    "=> A.1, HRB bei 105, 115 ... 195, 235, 245, 265, 275 und"sv,
    "285 HV sowie HRF bei 95, 105, 115 ... 245 HV: Mittelwert"sv,
    "der beiden benachbarten abgedruckten Werte ;"sv,
    "=> B.2, HR15T bei 270, 280, 290 und 300 HV, sowie"sv,
    "=> E.2, HRA in 47 der 50 Zeilen: Werte der Kurve"sv,
    "y = a + b/Wurzel(x) + c/x (x = HV bzw. HV50), nach der"sv,
    "Methode der kleinsten Quadrate an die abgedruckten Werte"sv,
    "der Spalte angepasst, bei E.2 an die drei veröffentlichten"sv,
    "Zeilen 780 HV50 = 82,5 HRA, 1380 HV50 = 89,9 HRA und"sv,
    "1760 HV50 = 93,2 HRA."sv,
    "Der Kurvenform folgen die Tabellen B.2, B.3, B.4 und D.2 der"sv,
    "Norm bis auf ihre Rundung genau, die Tabelle C.2 nahezu."sv,
    "Die abgeleiteten Werte der Tabelle E.2 sind eine Schätzung"sv,
    "des Programms und können vom Abdruck der Norm um etwa"sv,
    "0,1 HRA abweichen."sv,
    "___________________________________________________________"sv,
    ""sv,
    "Lizenz"sv,
    ""sv,
    "Copyright © 2026 Die Entwickler von Morvalen"sv,
    ""sv,
    "Morvalen ist freie Software unter der MIT-Lizenz: Sie darf"sv,
    "benutzt, kopiert, verändert und weitergegeben werden, wenn"sv,
    "der Urheberrechts- und Lizenzhinweis erhalten bleibt. Den"sv,
    "vollständigen Lizenztext enthält die Datei LICENSE."sv,
    "Die Software wird ohne jede Gewähr bereitgestellt, auch"sv,
    "ohne Gewähr für die Richtigkeit der Ergebnisse."sv,
};

// clang-format on

}  // namespace

// Each accessor returns a span over one static array; std::array converts to std::span implicitly,
// and the data outlives every caller.
std::span<const std::string_view> HilfeZeilen()
{
    return HilfeZeilenText;
}

std::span<const std::string_view> VickersZeilen()
{
    return VickersZeilenText;
}

std::span<const std::string_view> BrinellZeilen()
{
    return BrinellZeilenText;
}

std::span<const std::string_view> RockwellZeilen()
{
    return RockwellZeilenText;
}

// The info lines open with the version line, so the version shown follows the build's
// MORVALEN_VERSION.
std::span<const std::string_view> InfoZeilen()
{
    return InfoZeilenText;
}

// Maps a table identifier to its sentence on where its values come from, by exact comparison; B.2,
// B.3, B.4, C.2 and D.2 share one sentence.
std::string_view Tabellenquelle(std::string_view tabelle)
{
    if (tabelle == "A.1")
        return "Öffentlich zugängliche Abschriften der Norm. HB und MPa: in drei Abschriften "
               "gleich, Sicherheit hoch; HRC: in zwei bis vier Abschriften gleich, hoch, bis auf "
               "340 HV (34,4 HRC, in einer Abschrift 34,3 HRC); HRA, HRD, HR15N, HR30N, HR45N ab "
               "640 HV: von der ASTM/SAE-Tabelle bestätigt, die die Norm wiedergibt, hoch; HRA, "
               "HRB, HRD, HRF, HR15N, HR30N, HR45N unter 640 HV: nur eine Abschrift, mittel. Drei "
               "Werte folgen der früheren Ausgabe der Norm: 255 HV = 62,1 HRA und 100,2 HRB; "
               "295 HV = 64,9 HRA. Im Zweifel gilt der Abdruck der Norm."sv;
    if (tabelle == "B.2" || tabelle == "B.3" || tabelle == "B.4" || tabelle == "C.2" ||
        tabelle == "D.2")
        return "Öffentlich zugängliche Abschriften der Norm: eine Abschrift, Sicherheit mittel. "
               "Im Zweifel gilt der Abdruck der Norm."sv;
    if (tabelle == "E.2")
        return "Öffentlich zugängliche Abschriften der Norm: nur drei Zeilen veröffentlicht (780, "
               "1380 und 1760 HV50), die übrigen 47 der 50 Zeilen sind abgeleitet, Sicherheit "
               "gering. Im Zweifel gilt der Abdruck der Norm."sv;
    // Any other identifier gets an empty view, by which a caller can tell it has no sentence.
    return {};
}

// Headings carry a blank before and after, like the catalogue's Text; the Name functions below
// return the same words without them, like its Name.
std::string_view HilfeUeberschrift()
{
    return " Hilfehinweise "sv;
}

std::string_view VickersUeberschrift()
{
    return " Härteprüfung nach Vickers (ISO 6507) "sv;
}

std::string_view BrinellUeberschrift()
{
    return " Härteprüfung nach Brinell (ISO 6506) "sv;
}

std::string_view RockwellUeberschrift()
{
    return " Härteprüfung nach Rockwell (ISO 6508) "sv;
}

std::string_view InfoUeberschrift()
{
    return " Informationen zu Morvalen "sv;
}

// Each accessible name equals the matching heading minus its surrounding blanks, so the two must
// be changed together.
std::string_view HilfeName()
{
    return "Hilfehinweise"sv;
}

std::string_view VickersName()
{
    return "Härteprüfung nach Vickers (ISO 6507)"sv;
}

std::string_view BrinellName()
{
    return "Härteprüfung nach Brinell (ISO 6506)"sv;
}

std::string_view RockwellName()
{
    return "Härteprüfung nach Rockwell (ISO 6508)"sv;
}

std::string_view InfoName()
{
    return "Informationen zu Morvalen"sv;
}

// The formula spelled out as text; the Vickers lines end by pointing to a formula beside them.
std::string_view VickersBildtext()
{
    return "Formel der Vickershärte: d = (d1 + d2) / 2, A = d² / (2 · sin 68°), "
           "HV = 0,102 · F / A, also HV = 0,1891 · F / d²"sv;
}

// Characters such as π, √ and the minus sign are multi-byte in UTF-8, so the byte length of this
// view exceeds its character count.
std::string_view BrinellBildtext()
{
    return "Formel der Brinellhärte: d = (d1 + d2) / 2, "
           "A = (D · π / 2) · (D − √(D² − d²)), HB = 0,102 · F / A"sv;
}

std::string_view RockwellBildtext()
{
    return "Formeln der Rockwellhärte: tb = t1 − t0; HRA und HRC = 100 − tb / 0,002; "
           "HRB und HRF = 130 − tb / 0,002; HRN und HRT = 100 − tb / 0,001"sv;
}

std::string_view WerkstoffUeberschrift()
{
    return " Welcher Werkstoff liegt vor ? "sv;
}

// Caption for materials beyond the first MaxAngezeigteWerkstoffe, which are offered apart from the
// radio items.
std::string_view WeitereWerkstoffeText()
{
    return "Weitere Werkstoffe"sv;
}

std::string_view EingabeUeberschrift()
{
    return " Bitte Messwerte 1 bis 3 eintragen ! "sv;
}

std::string_view ErgebnisUeberschrift()
{
    return " Ergebnis der Umwertung "sv;
}

// feld counts the three measurement fields from 0; the array is indexed without a check, so only
// 0, 1 and 2 are valid.
std::string_view Nummerntext(int feld)
{
    static constexpr std::array<std::string_view, 3> Texte{"Nr. 1 : "sv, "Nr. 2 : "sv,
                                                           "Nr. 3 : "sv};
    return Texte[static_cast<std::size_t>(feld)];
}

std::string_view StartText()
{
    return "Start"sv;
}

// The static_assert ties the caption count to AnzahlSeitenknoepfe at compile time, but not their
// order: Seitenknopftext indexes this array by the enum's value, so the captions must follow the
// enum's order.
std::span<const std::string_view> Seitenknopftexte()
{
    // Only the last caption is padded with blanks; Seitenknopfschluessel holds the unpadded word.
    static constexpr std::array Texte{"Umwerten"sv, "Vickers"sv, "Brinell"sv, "Rockwell"sv,
                                      "Hilfe"sv,    "Info"sv,    " Ende "sv};
    static_assert(Texte.size() == AnzahlSeitenknoepfe);
    return Texte;
}

// knopf must be one of the enum's values, all below AnzahlSeitenknoepfe, since the index is not
// checked.
std::string_view Seitenknopftext(Seitenknopf knopf)
{
    return Seitenknopftexte()[static_cast<std::size_t>(knopf)];
}

// The accessible name of a button is its key, so the last button is read without the blanks of its
// caption.
std::string_view Seitenknopfname(Seitenknopf knopf)
{
    return Seitenknopfschluessel(knopf);
}

// Keys equal the captions except for the blanks around the last one.
std::string_view Seitenknopfschluessel(Seitenknopf knopf)
{
    static constexpr std::array<std::string_view, AnzahlSeitenknoepfe> Schluessel{
        "Umwerten"sv, "Vickers"sv, "Brinell"sv, "Rockwell"sv, "Hilfe"sv, "Info"sv, "Ende"sv};
    return Schluessel[static_cast<std::size_t>(knopf)];
}

// The catalogue caption with its surrounding blanks; werkstoff must be a catalogue index, as it is
// used without a check.
std::string_view Werkstofftext(int werkstoff)
{
    return Werkstoffkatalog[static_cast<std::size_t>(werkstoff)].Text;
}

// Lines ending in a blank flow into the next; any other line, an empty one included, ends with a
// newline, and none follows the last. Example: {"Ein ", "Text", "", "Ende"} gives "Ein
// Text\n\nEnde".
std::string Fliesstext(std::span<const std::string_view> zeilen)
{
    std::string text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        text += zeilen[i];
        // The empty() test comes first so that back() is never called on an empty line.
        if (i + 1 < zeilen.size() && (zeilen[i].empty() || zeilen[i].back() != ' '))
            text += '\n';
    }
    return text;
}

// The blank-free counterpart of Werkstofftext, read from the entry's Name, with the same unchecked
// index.
std::string_view NameWerkstoff(int werkstoff)
{
    return Werkstoffkatalog[static_cast<std::size_t>(werkstoff)].Name;
}

// NameMessgroesse and NameGesuchteGroesse also open the spoken announcements below, so a change
// here changes those sentences too.
std::string_view NameMessgroesse()
{
    return "Messgröße"sv;
}

std::string_view NameGesuchteGroesse()
{
    return "Gesuchte Größe"sv;
}

// Same 0-based index and range as Nummerntext.
std::string_view NameMesswert(int feld)
{
    static constexpr std::array<std::string_view, 3> Namen{
        "Messwert Nr. 1"sv,
        "Messwert Nr. 2"sv,
        "Messwert Nr. 3"sv,
    };
    return Namen[static_cast<std::size_t>(feld)];
}

std::string_view NameErgebnis()
{
    return "Ergebnis"sv;
}

// Builds one sentence from the entry's Name and TabellenName and the two scale texts given, for
// example "Werkstoff <Name>, Tabelle A.1. Messgröße HV, gesuchte Größe HRC."; werkstoff is used
// without a check.
std::string WerkstoffAnsage(int werkstoff, std::string_view ein, std::string_view aus)
{
    const Werkstoffeintrag& eintrag = Werkstoffkatalog[static_cast<std::size_t>(werkstoff)];
    std::string text = "Werkstoff ";
    text.append(eintrag.Name).append(", Tabelle ").append(eintrag.TabellenName).append(". ");
    text.append(NameMessgroesse()).append(" ").append(ein).append(", gesuchte Größe ");
    text.append(aus).append(".");
    return text;
}

// gesucht chooses which field name starts the sentence; then follow the scale, the word Ergebnis
// and VeraltetesErgebnis, so false with "HV" gives "Messgröße HV. Ergebnis " followed by that
// text.
std::string SkalenAnsage(bool gesucht, std::string_view skala)
{
    std::string text(gesucht ? NameGesuchteGroesse() : NameMessgroesse());
    text.append(" ").append(skala).append(". ").append(NameErgebnis()).append(" ");
    text.append(VeraltetesErgebnis);
    return text;
}

std::string_view TastenUeberschrift()
{
    return "Tastatur"sv;
}

// Each entry is one line even where it is written as two adjacent literals: they are joined into
// one literal before the sv suffix applies.
std::span<const std::string_view> TastenZeilen()
{
    static constexpr std::array Zeilen{
        "Tab, Umschalt+Tab: zum nächsten, zum vorigen Feld"sv,
        "Eingabetaste in Nr. 1 bis 3: Start"sv,
        "Alt+↓ oder F4 in Nr. 1 bis 3: die Liste der Messgröße"sv,
        "Alt+↓ oder F4 im Ergebnis: die Liste der gesuchten Größe"sv,
        "In der Liste: ↑, ↓, Pos1, Ende, Bild↑, Bild↓ wählen, Eingabetaste oder "
        "Leertaste übernimmt, Esc schließt ohne Änderung"sv,
        "Alt+U Umwerten, Alt+V Vickers, Alt+B Brinell, Alt+R Rockwell, Alt+H Hilfe, "
        "Alt+I Info; F1 Hilfe"sv,
    };
    return Zeilen;
}

// Complements TastenZeilen, whose shortcuts all name Alt.
std::string_view ZugriffstastenHinweis()
{
    return "Statt Alt gilt die Zugriffstaste des Browsers: in Firefox Alt+Umschalt, "
           "auf dem Mac Control+Option."sv;
}

std::string_view EndeHinweis()
{
    return "Diese Seite kann jetzt geschlossen werden."sv;
}

}  // namespace morvalen::anzeige
