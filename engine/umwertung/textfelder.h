#pragma once
// The three entry fields and the result field as plain strings, for callers
// without a window: setting a differing text runs the fields' change
// handling at once, nested, as the window's fields do, and leaves the caret
// at its end.

#include <array>
#include <string>

#include "formate/dezimalzeichen.h"
#include "umwertung/eingabefelder.h"
#include "umwertung/umwertung.h"

namespace morvalen {

class Textfelder final : public Feldzugriff {
public:
    Textfelder(Eingabezustand& zustand, const Dezimalzeichen& dezimal)
        : zustand_(zustand), dezimal_(dezimal)
    {
    }
    std::string Text(int feld) const override { return texte_[Index(feld)]; }
    void SetzeText(int feld, const std::string& text) override;
    void SetzeCursor(int feld, int position) override;
    void ErgebnisVeraltet() override { veraltet_ = true; }

    const std::string& Inhalt(int feld) const { return texte_[Index(feld)]; }
    int Cursor(int feld) const { return cursor_[Index(feld)]; }
    std::string_view Ergebnis() const { return veraltet_ ? VeraltetesErgebnis : ergebnis_; }
    void SetzeErgebnis(std::string_view text);
    // What Start leaves in the result field.
    void ZeigeErgebnis(const Umwertungsergebnis& ergebnis);
    // The separator the change handling reads by, as after a locale change.
    void SetzeDezimal(const Dezimalzeichen& dezimal) { dezimal_ = dezimal; }
    // Back to the start: every field shows "0" with the caret behind it, the
    // result field "?"; the entry state is left alone.
    void Zuruecksetzen();

private:
    static std::size_t Index(int feld) { return static_cast<std::size_t>(feld); }

    Eingabezustand& zustand_;
    Dezimalzeichen dezimal_;
    std::array<std::string, AnzahlFelder> texte_{
        std::string(Feldanfangstext), std::string(Feldanfangstext), std::string(Feldanfangstext)};
    std::array<int, AnzahlFelder> cursor_{static_cast<int>(Feldanfangstext.size()),
                                          static_cast<int>(Feldanfangstext.size()),
                                          static_cast<int>(Feldanfangstext.size())};
    std::string ergebnis_;
    bool veraltet_ = true;  // then the result field shows "?"
};

}  // namespace morvalen
