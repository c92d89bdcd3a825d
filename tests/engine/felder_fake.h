#pragma once
// Three entry fields as plain strings that behave like the window's: a text
// is written only when it differs, and then the field's change handling runs
// at once, nested.
#include <array>
#include <string>

#include "eingabefelder.h"

namespace morvalen {

class FelderFake : public Feldzugriff {
public:
    explicit FelderFake(Dezimalzeichen d = Komma) : dezimal(d) {}

    std::string Text(int feld) const override { return texte[static_cast<std::size_t>(feld)]; }
    void SetzeText(int feld, const std::string& text) override
    {
        auto& t = texte[static_cast<std::size_t>(feld)];
        if (t == text)
            return;
        t = text;
        cursor[static_cast<std::size_t>(feld)] = static_cast<int>(text.size());
        Feldaenderung(zustand, *this, feld, dezimal);
    }
    void SetzeCursor(int feld, int position) override
    {
        const auto laenge = static_cast<int>(Text(feld).size());
        cursor[static_cast<std::size_t>(feld)] = position < laenge ? position : laenge;
    }
    void ErgebnisVeraltet() override { ergebnis = "?"; }

    // What the user does: type a text at the caret, then release the key.
    void Tippe(int feld, const std::string& zeichen)
    {
        std::string neu = Text(feld);
        const auto pos = static_cast<std::size_t>(cursor[static_cast<std::size_t>(feld)]);
        neu.insert(pos, zeichen);
        SetzeText(feld, neu);
        if (Text(feld) == neu)
            cursor[static_cast<std::size_t>(feld)] = static_cast<int>(pos + zeichen.size());
        TasteLos();
    }
    void TasteLos()
    {
        for (std::size_t f = 0; f < AnzahlFelder; ++f)
            zustand.CursorPos[f] = cursor[f];
    }

    Dezimalzeichen dezimal;
    Eingabezustand zustand;
    std::array<std::string, AnzahlFelder> texte{"0", "0", "0"};
    std::array<int, AnzahlFelder> cursor{1, 1, 1};
    std::string ergebnis = "?";
};

}  // namespace morvalen
