/*
 * Plain-string fields implementing Feldzugriff, plus a result field that shows "?" while veraltet_
 * is set.
 */
#include "umwertung/textfelder.h"

#include <algorithm>

namespace morvalen {

void Textfelder::SetzeText(int feld, const std::string& text)
{
    std::string& ziel = texte_[Index(feld)];
    if (ziel == text)
        return;
    ziel = text;
    // The caret goes behind the new text before the change handling runs, which may move it back
    // through SetzeCursor.
    cursor_[Index(feld)] = static_cast<int>(text.size());
    Feldaenderung(zustand_, *this, feld, dezimal_);
}

void Textfelder::SetzeCursor(int feld, int position)
{
    cursor_[Index(feld)] = std::clamp(position, 0, static_cast<int>(texte_[Index(feld)].size()));
}

void Textfelder::SetzeErgebnis(std::string_view text)
{
    ergebnis_.assign(text);
    veraltet_ = false;
}

void Textfelder::ZeigeErgebnis(const Umwertungsergebnis& ergebnis)
{
    // A Fehler gives no text, so the field keeps showing what it showed.
    if (const std::optional<std::string_view> text = Ergebnisfeldtext(ergebnis))
        SetzeErgebnis(*text);
}

void Textfelder::Zuruecksetzen()
{
    static const std::string anfang(Feldanfangstext);
    for (std::string& text : texte_)
        text = anfang;
    cursor_.fill(static_cast<int>(Feldanfangstext.size()));
    veraltet_ = true;
}

}  // namespace morvalen
