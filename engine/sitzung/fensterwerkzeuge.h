#pragma once
// The window's tools beside Start: a report saved to file, the check
// against a drawing's limits and the conversion curve, reached by keys and
// from the result field's menu. What they say and what they take from the
// window's state is decided here; the window only wires it up.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bericht/bericht.h"
#include "bericht/kurve.h"
#include "formate/dezimalzeichen.h"
#include "grenzen/grenzwerte.h"
#include "umwertung/umwertung.h"

namespace morvalen {

enum class Werkzeug { Bericht, Grenzen, Kurve, Kopieren };

struct Werkzeugeintrag {
    Werkzeug Art = Werkzeug::Kopieren;
    std::string_view Text;   // the menu entry, "Bericht speichern …"
    std::string_view Taste;  // in Qt's portable form ("Ctrl+P"); empty: none
};

// In the order of the menu.
std::span<const Werkzeugeintrag> Werkzeugeintraege();
const Werkzeugeintrag& EintragVon(Werkzeug art);

// The labelled fields asked before a report, kept for the session only.
struct Berichtsangaben {
    std::string Probe;
    std::string Auftrag;
    std::string Pruefer;
};

struct Angabenbeschriftung {
    std::string_view Titel;  // of the small dialog
    std::string_view Probe;
    std::string_view Auftrag;
    std::string_view Pruefer;
    std::string_view Hinweis;  // that all are optional and kept for the session
};
Angabenbeschriftung Angabenbeschriftungen();

// What a report of the window is of.
// The head of the window's report: the fields given as the report's
// labelled fields, as --probe, --auftrag and --pruefer give them (a field
// of blanks only is none); a limit check's report states its decision rule
// itself. The views point into `angaben`.
Berichtskopf Fensterberichtskopf(const Berichtsangaben& angaben, const Zeitpunkt& erstellt);

// The file dialog for the report.
struct Berichtsdateiwahl {
    std::string_view Titel;
    std::string_view Filter;     // "PDF-Dokument (*.pdf)"
    std::string_view Endung;     // added to a name without one: "pdf"
    std::string_view Vorschlag;  // the name offered
};
Berichtsdateiwahl Berichtsdateitexte();

// Why no report is written while the result field shows no result of Start.
std::string_view KeinErgebnisFuerBericht();

// The readings of the window's three fields as the command line is given
// them: fields after the last one that holds more than the start text "0"
// are left out, field Nr. 1 always stays. The views point into `felder`.
std::vector<std::string_view> Fenstermesswerte(std::span<const std::string> felder);

// The window showing the curve.
std::string Kurvenfenstertitel(const Kurve& kurve);

// The curve of the window's table and scales. start: Start's answer for
// what the fields hold now, or nullptr once they changed. With one, its
// result is marked and the readings it averaged (KurvenmesswerteVon);
// without, neither. The views point into the arguments.
Kurvenanfrage Fensterkurvenanfrage(std::string_view tabelle, std::string_view ein,
                                   std::string_view aus, const Umwertungsergebnis* start);

// The material a limit check is made for: "Tabelle C.2: Kaltarbeitsstahl".
std::string Werkstoffzeile(int werkstoff);

// The limit check's form as the user filled it.
struct Grenzformular {
    std::string_view Tabelle;
    std::string_view SkalaGrenzen;
    std::string_view Unten;  // the drawing's limits as typed; empty: open
    std::string_view Oben;
    std::string_view SkalaMessung;
    std::string_view Messwerte;  // typed or pasted, one or many
};

// The check of the form: its limits read as the drawing gives them, its
// readings split as a pasted column is.
Grenzpruefung PruefeGrenzformular(const Grenzformular& formular, const Dezimalzeichen& dezimal);

}  // namespace morvalen
