#pragma once
// The fixed texts every front-end shows: the material items and the lines of
// the help, method and information pages. One entry is one memo line; blanks
// at a line's start or end belong to it. UTF-8.

#include <span>
#include <string>
#include <string_view>

#include "tabellen/werkstoffkatalog.h"

namespace morvalen::anzeige {

std::span<const std::string_view> HilfeZeilen();
std::span<const std::string_view> VickersZeilen();
std::span<const std::string_view> BrinellZeilen();
std::span<const std::string_view> RockwellZeilen();
std::span<const std::string_view> InfoZeilen();
// Where the values of a table come from and how sure they are, in one
// paragraph, as the information page says it for that table; empty for an
// unknown table.
std::string_view Tabellenquelle(std::string_view tabelle);

// The lines as running text for a column narrower than the window's: a
// line that ends with a blank runs on into the next one, the others end
// where they end ("\n" between the two).
std::string Fliesstext(std::span<const std::string_view> zeilen);

// Captions of the pages' group boxes, with their leading and trailing blank.
std::string_view HilfeUeberschrift();
std::string_view VickersUeberschrift();
std::string_view BrinellUeberschrift();
std::string_view RockwellUeberschrift();
std::string_view InfoUeberschrift();
// The names screen readers give the pages' texts: the captions without blanks.
std::string_view HilfeName();
std::string_view VickersName();
std::string_view BrinellName();
std::string_view RockwellName();
std::string_view InfoName();

// Text alternatives of the three method pictures: the formulas they show.
std::string_view VickersBildtext();
std::string_view BrinellBildtext();
std::string_view RockwellBildtext();

// Captions of the converter page, blanks included.
std::string_view WerkstoffUeberschrift();  // the material group
std::string_view EingabeUeberschrift();    // the group of the three fields
std::string_view ErgebnisUeberschrift();   // the result group
std::string_view Nummerntext(int feld);    // "Nr. 1 : " for field 0 ...
std::string_view StartText();

// The page bar's seven buttons, left to right.
enum class Seitenknopf { Umwerten, Vickers, Brinell, Rockwell, Hilfe, Info, Ende };
inline constexpr int AnzahlSeitenknoepfe = 7;
// Its caption, blanks included (" Ende "), and the name a screen reader
// gives it and the page it opens ("Ende").
std::string_view Seitenknopftext(Seitenknopf knopf);
std::string_view Seitenknopfname(Seitenknopf knopf);
// The key the page's elements carry for the button: "Umwerten" ... "Ende".
std::string_view Seitenknopfschluessel(Seitenknopf knopf);
// Captions of the seven buttons, left to right: Umwerten, Vickers, Brinell,
// Rockwell, Hilfe, Info and " Ende ".
std::span<const std::string_view> Seitenknopftexte();

// Caption of a material's radio item, with its leading and trailing blank;
// `werkstoff` is the catalogue index. From data/iso18265/werkstoffe.csv.
std::string_view Werkstofftext(int werkstoff);
// What offers the materials beyond the group's items (a menu of the group in
// the window, a list below it in the page); only a catalogue of more than
// MaxAngezeigteWerkstoffe materials has it.
std::string_view WeitereWerkstoffeText();

// Names that screen readers give the controls without a caption of their own.
std::string_view NameMessgroesse();       // the input scale
std::string_view NameGesuchteGroesse();   // the output scale
std::string_view NameMesswert(int feld);  // "Messwert Nr. 1" for field 0 ...
std::string_view NameErgebnis();
std::string_view NameWerkstoff(int werkstoff);  // a material item: its caption, no blanks

// What a screen reader is told after the material changed: the material,
// its table and the scales now chosen ("Werkstoff Kaltarbeitsstahl, Tabelle
// C.2. Messgröße HV, gesuchte Größe HB."); and after a scale was picked: the
// list, its scale and the result reset to "?" ("Messgröße HRC. Ergebnis ?").
std::string WerkstoffAnsage(int werkstoff, std::string_view ein, std::string_view aus);
std::string SkalenAnsage(bool gesucht, std::string_view skala);

// The keys that add to the mouse, as the browser page lists them below the
// window: a heading, one line per key or group of keys, and the note on the
// browser's own modifier for its access keys.
std::string_view TastenUeberschrift();
std::span<const std::string_view> TastenZeilen();
std::string_view ZugriffstastenHinweis();

// What Ende answers where a front-end may not close itself (a browser tab
// the user opened): the line it shows instead.
std::string_view EndeHinweis();

}  // namespace morvalen::anzeige
