#pragma once
// The converter page as the window and the page run it: the material and
// the two scales chosen (each material keeps its own pair), the three
// reading fields, what the result field shows, Start, and the curve that
// goes with it. A front-end forwards what the user does and shows what a
// step answers; it keeps no state of the page beyond its controls.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bericht/kurve.h"
#include "formate/dezimalzeichen.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/tabelle.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte/anzeigetexte.h"
#include "umwertung/eingabefelder.h"
#include "umwertung/umwertung.h"

namespace morvalen {

// The measured scale (the boxes beside Nr. 1) and the wanted one (in the
// result group).
enum class Skalenseite { Ein, Aus };

// After a change of material or scale: the result field shows "?", the
// curve has no marks, the focus goes to Fokusfeld (whose text the next
// reading replaces) and then Ansage is said.
struct Auswahlantwort {
    bool Angenommen = false;  // false: no such material or scale, nothing changed
    int Fokusfeld = 0;
    std::string Ansage;
};

struct Startantwort {
    Umwertungsart Art = Umwertungsart::Meldung;
    // The result line or the sentence, which is also said; nothing after a
    // Fehler, which leaves the field as it was and reports Fehlertext.
    std::optional<std::string> Ergebnisfeld;
    std::string Fehlertext;
};

class Umrechnersitzung {
public:
    // The first material, every material at its scales from the catalogue,
    // the fields' separator the point.
    Umrechnersitzung();

    int Werkstoff() const { return werkstoff_; }
    // The item a material's scale box of `seite` keeps; its column too.
    int Skala(int werkstoff, Skalenseite seite) const;
    int Skala(Skalenseite seite) const { return Skala(werkstoff_, seite); }
    std::string_view Einheit(Skalenseite seite) const;
    // Material, columns and scale names as chosen; the views point into the
    // session.
    Skalenwahl Wahl() const;
    const Arbeitstabelle& Tabelle() const { return tabelle_; }
    const Eingabezustand& Eingabe() const { return eingabe_; }
    const Dezimalzeichen& Dezimal() const { return dezimal_; }
    // The fields keep their texts: a text the new separator does not read
    // is Start's Fehler, not a change.
    void SetzeDezimal(const Dezimalzeichen& dezimal) { dezimal_ = dezimal; }

    // What the result field shows: "?" or Start's line or sentence.
    std::string_view Ergebnisfeld() const { return ergebnisfeld_; }
    // Whether it shows an answer of Start for the readings as they are,
    // which a report can be made of.
    bool ZeigtErgebnis() const { return ergebnisfeld_ != VeraltetesErgebnis; }
    // Start's answer while the fields are unchanged since; nullptr after
    // any change.
    const Umwertungsergebnis* LetzterStart() const
    {
        return letzterStart_ ? &*letzterStart_ : nullptr;
    }

    // A click on a material, also on the one already chosen (the window
    // and the page call it only on a change).
    Auswahlantwort WaehleWerkstoff(int werkstoff);
    // An item taken in a scale box of the material chosen, also the one it
    // showed: the same as a change.
    Auswahlantwort WaehleSkala(Skalenseite seite, int skala);
    // A field's text changed (Edit1Change ... Edit3Change): kept or undone
    // through `felder`, whose ErgebnisVeraltet is told. True when Start's
    // marks went with it, so that a curve shown is drawn again; nested
    // calls, from an undo, answer for themselves.
    bool Feldaenderung(Feldzugriff& felder, int feld);
    // The caret a refused keystroke returns to, after each key or mouse
    // release in a field.
    void MerkeCursor(int feld, int position);
    Startantwort Start(Feldzugriff& felder);

    // The curve of the table and scales chosen: with Start's result and the
    // readings it averaged marked while its answer stands, else unmarked.
    // The views point into the session.
    Kurvenanfrage Kurve() const;

private:
    class Beobachter;
    bool Veralte();
    Auswahlantwort Auswahl();

    int werkstoff_ = 0;
    std::array<int, AnzahlWerkstoffe> skalaEin_{};
    std::array<int, AnzahlWerkstoffe> skalaAus_{};
    std::string einheitEin_;
    std::string einheitAus_;
    Arbeitstabelle tabelle_;
    Eingabezustand eingabe_;
    Dezimalzeichen dezimal_ = Punkt;
    std::string ergebnisfeld_{VeraltetesErgebnis};
    std::optional<Umwertungsergebnis> letzterStart_;
};

// The letter that brings the page of `knopf` forward with Alt (the page:
// the browser's access key); empty for Ende, which has none.
std::string_view Seitentaste(anzeige::Seitenknopf knopf);

}  // namespace morvalen
