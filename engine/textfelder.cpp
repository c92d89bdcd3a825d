/*
 * Keeps the three field texts; a differing text runs Feldaenderung, and a repeated one returns
 * early, which ends nested restores.
 */
#include "textfelder.h"

namespace morvalen {

void Textfelder::SetzeText(int feld, const std::string& text)
{
    std::string& ziel = texte_[Index(feld)];
    if (ziel == text)
        return;
    ziel = text;
    Feldaenderung(zustand_, *this, feld, dezimal_);
}

void Textfelder::Zuruecksetzen()
{
    for (std::string& text : texte_)
        text.assign(1, '0');
}

}  // namespace morvalen
