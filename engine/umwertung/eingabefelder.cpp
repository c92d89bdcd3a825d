#include "umwertung/eingabefelder.h"

#include "formate/zahltext.h"

namespace morvalen {

std::optional<float> Feldwert(std::string_view text, const Dezimalzeichen& dezimal)
{
    if (text.empty())
        return 0.0f;
    const Zahl zahl = LiesZahl(text, dezimal);
    if (!zahl)
        return std::nullopt;
    return zahl.Wert;
}

void Feldaenderung(Eingabezustand& zustand, Feldzugriff& felder, int feld,
                   const Dezimalzeichen& dezimal)
{
    if (feld < 0 || feld >= AnzahlFelder)
        return;
    const auto f = static_cast<std::size_t>(feld);
    const std::string text = felder.Text(feld);
    if (!text.empty()) {
        if (const std::optional<float> wert = Feldwert(text, dezimal)) {
            zustand.LetzterWert = *wert;
            zustand.GuterText[f] = text;
        } else {
            // Undo silently. The restore runs this handling again, nested;
            // it cannot nest further, because setting the same text once
            // more writes nothing.
            const std::string zurueck = zustand.GuterText[f];
            felder.SetzeText(feld, zurueck);
            felder.SetzeCursor(feld, zustand.CursorPos[f]);
        }
    }
    felder.ErgebnisVeraltet();
}

}  // namespace morvalen
