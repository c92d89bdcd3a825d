/*
 * Joins table, scale and material names into the curve window's title and a material line, with
 * fixed German words between them; neither function checks its arguments.
 */
#include "texte/fenstertexte.h"

namespace morvalen {

std::string KurvenfensterTitel(std::string_view tabelle, std::string_view ein, std::string_view aus)
{
    std::string titel = "Umwertungskurve – Tabelle ";
    titel += tabelle;
    titel += ": ";
    titel += ein;
    titel += " nach ";
    titel += aus;
    return titel;
}

std::string WerkstoffzeileText(std::string_view tabelle, std::string_view werkstoff)
{
    std::string zeile = "Tabelle ";
    zeile += tabelle;
    zeile += ": ";
    zeile += werkstoff;
    return zeile;
}

}  // namespace morvalen
