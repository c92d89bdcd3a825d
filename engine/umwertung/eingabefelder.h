#pragma once
// The change handling of the three reading fields, apart from any GUI: the
// window implements Feldzugriff on its real fields, tests and the command
// line on plain strings. A refused text is undone silently: the field gets
// back its last accepted text and the caret its remembered position.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "texte/feldtexte.h"

namespace morvalen {

// The most characters an entry field of the window and the page takes.
// The command line and the batch form take longer readings: the rules of
// the change handling hold for them, this limit does not.
inline constexpr int MaxFeldzeichen = 5;

// The three fields as the change handling and the conversion request see
// them. `feld` is 0 for Nr. 1 up to 2 for Nr. 3.
class Feldzugriff {
public:
    virtual ~Feldzugriff() = default;
    virtual std::string Text(int feld) const = 0;
    // Writes only a text that differs from the current one, and then runs
    // that field's change handling at once, nested, before returning.
    virtual void SetzeText(int feld, const std::string& text) = 0;
    // Caret to `position` with nothing selected; past the end means the end.
    virtual void SetzeCursor(int feld, int position) = 0;
    // "?" into the result field: an input changed since the last result.
    virtual void ErgebnisVeraltet() = 0;
};

struct Eingabezustand {
    std::array<std::string, AnzahlFelder> GuterText;  // last accepted non-empty text
    std::array<std::int32_t, AnzahlFelder> CursorPos{};
    float LetzterWert = 0.0f;  // value of the text last accepted by any field (not what
                               // Start judges: it looks at the mean)
};

// What a field keeps of a text typed into it: the number the text reads
// as, 0 for an empty text (Start reads an empty field as "0"); nothing
// when the change handling undoes it.
std::optional<float> Feldwert(std::string_view text, const Dezimalzeichen& dezimal);

// What a field's change event runs (Edit1Change ... Edit3Change).
void Feldaenderung(Eingabezustand& zustand, Feldzugriff& felder, int feld,
                   const Dezimalzeichen& dezimal);

}  // namespace morvalen
