#pragma once
// The window's words for its tools beside Start: the menu entries, the
// small dialog before a report, the report's file dialog, the curve
// window's title. What the tools do is decided in sitzung/fensterwerkzeuge.

#include <string>
#include <string_view>

namespace morvalen {

// The menu entries.
inline constexpr std::string_view BerichtSpeichernEintrag = "Bericht speichern …";
inline constexpr std::string_view GrenzwertePruefenEintrag = "Grenzwerte prüfen …";
inline constexpr std::string_view UmwertungskurveEintrag = "Umwertungskurve";
inline constexpr std::string_view ErgebnisKopierenEintrag = "Ergebnis kopieren";

// The dialog asking for the report's fields.
inline constexpr std::string_view AngabenTitel = "Angaben zum Bericht";
inline constexpr std::string_view AngabenHinweis =
    "Alle Angaben sind freiwillig; sie gelten, bis das Programm endet.";

// The report's file dialog.
inline constexpr std::string_view BerichtsdateiTitel = "Bericht speichern";
inline constexpr std::string_view BerichtsdateiFilter = "PDF-Dokument (*.pdf)";
inline constexpr std::string_view BerichtsdateiEndung = "pdf";
inline constexpr std::string_view BerichtsdateiVorschlag = "Bericht.pdf";

inline constexpr std::string_view KeinErgebnisFuerBerichtSatz =
    "Der Bericht gibt das Ergebnis wieder, das das Fenster zeigt: Bitte erst mit Start "
    "umwerten.";

// The curve window's title without a curve, and with one:
// "Umwertungskurve – Tabelle B.2: HRC nach HV".
inline constexpr std::string_view KurvenfensterOhneKurve = "Umwertungskurve";
std::string KurvenfensterTitel(std::string_view tabelle, std::string_view ein,
                               std::string_view aus);

// "Tabelle B.2: <the material's name>"
std::string WerkstoffzeileText(std::string_view tabelle, std::string_view werkstoff);

}  // namespace morvalen
