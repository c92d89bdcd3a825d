#pragma once
// The three entry fields as plain strings, for callers without a window:
// setting a differing text runs the fields' change handling at once, nested,
// as the window's fields do.

#include <array>
#include <string>

#include "dezimalzeichen.h"
#include "eingabefelder.h"

namespace morvalen {

class Textfelder final : public Feldzugriff {
public:
    Textfelder(Eingabezustand& zustand, const Dezimalzeichen& dezimal)
        : zustand_(zustand), dezimal_(dezimal)
    {
    }
    std::string Text(int feld) const override { return texte_[Index(feld)]; }
    void SetzeText(int feld, const std::string& text) override;
    void SetzeCursor(int, int) override {}
    void ErgebnisVeraltet() override {}
    const std::string& Inhalt(int feld) const { return texte_[Index(feld)]; }
    // Back to the start: every field shows "0"; the entry state is left alone.
    void Zuruecksetzen();

private:
    static std::size_t Index(int feld) { return static_cast<std::size_t>(feld); }

    Eingabezustand& zustand_;
    Dezimalzeichen dezimal_;
    std::array<std::string, AnzahlFelder> texte_{"0", "0", "0"};
};

}  // namespace morvalen
