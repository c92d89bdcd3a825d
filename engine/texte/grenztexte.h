#pragma once
// The wording of a check against drawing limits: every refusal, every line
// of the answer and the captions of the check's form. The check itself
// (grenzen/grenzwerte) decides and computes; what it hands over here are
// the texts and kinds it found, so a sentence changes in this file alone.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "formate/zahltext.h"

namespace morvalen {

enum class Grenzseite { Unten, Oben };

enum class Grenzart {
    Offen,        // not given
    Umgewertet,   // converted by the table; Ergebnis is Start's result line
    Uebernommen,  // given in the measured scale: nothing converted
    Meldung,      // the table cannot convert it; Ergebnis is Start's sentence,
                  // and this side has no limit to judge by
};

enum class Urteil {
    InOrdnung,
    NichtInOrdnung,
    NichtBeurteilbar,   // a given limit could not be converted, and the other holds
    NichtEntscheidbar,  // within U of a limit: neither in nor out of order can be stated
};

// "untere Grenze", "obere Grenze"
std::string_view SeitenName(Grenzseite seite);
// "in Ordnung", "nicht in Ordnung", "nicht beurteilbar", "nicht entscheidbar"
std::string_view Urteilstext(Urteil urteil);
std::string_view JaNein(bool ja);
// The text with its first letter a capital (ASCII), for a name at the start.
std::string Gross(std::string_view text);

// The refusals of a check.
// "<wer> „x“ ist keine Zahl (Dezimalzeichen „,“)." or the range sentence;
// `wer` may be empty, the sentence then starts with "„".
std::string Zahlsatz(std::string_view wer, std::string_view text, Zahlfehler fehler,
                     const Dezimalzeichen& dezimal);
std::string Grenzzahlsatz(Grenzseite seite, std::string_view text, Zahlfehler fehler,
                          const Dezimalzeichen& dezimal);
std::string Unsicherheitssatz(std::string_view text, const Dezimalzeichen& dezimal);
std::string_view BeideGrenzenOffenSatz();
std::string UntenUeberObenSatz(std::string_view unten, std::string_view oben,
                               std::string_view skala);
std::string ZuVieleMesswerteSatz(std::size_t anzahl, std::size_t hoechstens);
std::string_view StreuungSatz();
// "Messwert 3 " and the sentence about the reading.
std::string MesswertNummerSatz(std::size_t nummer, std::string_view satz);
// Why a number is no hardness: not above 0, or above `hoechstens`.
std::string KeineHaerteSatz(std::string_view text, bool zuGross, std::string_view hoechstens);
// "Grenzen der Zeichnung: 58 bis 62 HRC"
std::string NotationLesung(std::string_view verstanden, std::string_view skala);

// One limit as the lines of an answer name it.
struct GrenzeImText {
    Grenzart Art = Grenzart::Offen;
    std::string_view EingabeText;  // as drawn
    std::string_view WertText;     // as converted, the value judged by
    std::string_view Ergebnis;     // Start's line or sentence
    bool Naeherungswert = false;
    bool Gilt() const { return Art == Grenzart::Umgewertet || Art == Grenzart::Uebernommen; }
};

// What every line of a check's answer names.
struct Grenzwortlaut {
    std::string_view SkalaGrenzen;
    std::string_view SkalaMessung;
    std::string_view TabellenName;
    bool MitU = false;
    std::string_view UText;  // U as shown
    GrenzeImText Unten;
    GrenzeImText Oben;
    const GrenzeImText& Seite(Grenzseite seite) const
    {
        return seite == Grenzseite::Unten ? Unten : Oben;
    }
};

std::string Grenzzeilentext(const Grenzwortlaut& w, Grenzseite seite);  // "Untere Grenze: ..."
std::string Pruefregelsatz(const Grenzwortlaut& w);
// The bounds of the decision rule with U, each a value as shown, empty where
// the limit does not hold: in order from `abUnten` to `bisOben`, out below
// `unterUnten` and above `ueberOben`.
struct Entscheidungsgrenzen {
    std::string AbUnten;
    std::string BisOben;
    std::string UnterUnten;
    std::string UeberOben;
};
std::string Entscheidungsregelsatz(const Grenzwortlaut& w, const Entscheidungsgrenzen& g);
// "Messwert 3: 98,5 HRB nicht in Ordnung, ..."; `verletzt` the limit broken
// or within U of.
std::string Messurteiltext(const Grenzwortlaut& w, std::size_t nummer, std::string_view wertText,
                           Urteil urteil, std::optional<Grenzseite> verletzt, bool naeherungswert);
struct StatistikImText {
    std::size_t Anzahl = 0;
    std::string_view Mittelwert;
    std::optional<std::string_view> Standardabweichung;  // none for one reading
    std::string_view Kleinster;
    std::string_view Groesster;
    std::string_view Spannweite;
};
std::string Statistiktext(const StatistikImText& s, std::string_view skala);
std::string Reihentext(const Grenzwortlaut& w, Urteil reihe, std::size_t nichtInOrdnung,
                       std::size_t anzahl, std::size_t unentschieden, bool naeherungswert);
std::string Hinweistext(const Grenzwortlaut& w);

// The Art of the decision rule's row in the limits table.
std::string_view Regelart(bool mitU);

// How the drawing's notation and the scales as written were read.
// "Die Grenzen „x“ lassen sich nicht lesen; geschrieben wie „58-62“, ..."
std::string Notationssatz(std::string_view text, const Dezimalzeichen& dezimal);
std::string EinseitigVerstanden(bool unten, std::string_view grenze);          // "mindestens 58"
std::string BereichVerstanden(std::string_view unten, std::string_view oben);  // "58 bis 62"
std::string Skalenlesungstext(std::string_view geschrieben, std::string_view skala);
// The Vickers test forces the HV column of the tables is for, as the manual
// names them.
inline constexpr std::string_view VickersKraefte = "HV10, HV20, HV30, HV50 und HV100";
// A Vickers force the table's column is not for: it is for those forces
// (`alleKraefte`) or for HV50 only.
std::string Vickerskraftsatz(std::string_view geschrieben, std::string_view tabelle,
                             bool alleKraefte);

// The tester's export judged against the limits.
std::string_view LeereExportsatz();       // a file without a header line
std::string_view LeererEingefuegtsatz();  // the same of an export pasted into the page
// "Die Spalte „x“ gibt es in der Datei nicht (da sind 1 „a“ und 2 „b“)."
std::string Spaltensatz(std::string_view name, std::span<const std::string_view> kopf);
// "Datei: 1 von 3 Teilen nicht in Ordnung; ..."; without parts a file
// with no reading in the column.
std::string Dateibilanztext(std::size_t teile, std::size_t aus, std::size_t offen,
                            std::size_t fehlerhaft);
std::string Teilvorsatz(std::string_view teil);                            // "Teil „3“: "
std::string Dateizeilenzusatz(std::uint64_t zeile);                        // " (Zeile 12)"
std::string Fehlerzeilentext(std::uint64_t zeile, std::string_view satz);  // "Zeile 12: ..."
// The start of the series' line, which a part's line leaves out.
inline constexpr std::string_view Reihenvorsatz = "Reihe: ";

// Captions of a front-end's form for the check.
struct Grenzbeschriftung {
    std::string_view Ueberschrift;  // "Grenzwerte prüfen"
    std::string_view Tabelle;
    std::string_view SkalaGrenzen;
    std::string_view Unten;
    std::string_view Oben;
    std::string_view SkalaMessung;
    std::string_view Messwerte;
    std::string_view Knopf;
    std::string_view Unsicherheit;
    std::string_view Spalte;  // of a pasted export
    std::string_view Teil;
};
Grenzbeschriftung Grenzbeschriftungen();

}  // namespace morvalen
