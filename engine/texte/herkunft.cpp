/*
 * Writes the provenance line of a converted result from a Zeilenpaar: the two table rows and their
 * cells, where the value lies relative to them, and which cells were derived and by which rule.
 * Derived cells are gathered while the rows are written. The local Ableitungen then groups
 * neighbouring cells that share a rule, so each rule is named once after its run.
 */
#include "texte/herkunft.h"

#include <vector>

#include "formate/zahltext.h"

namespace morvalen {
namespace {

// Only Kurve gets the curve text; every other rule is described as the mean of the printed
// neighbouring cells.
std::string_view Regeltext(Ableitungsregel regel)
{
    return regel == Ableitungsregel::Kurve
               ? "Kurve y = a + b/√x + c/x durch die gedruckten Werte der Spalte"
               : "Mittelwert der gedruckten Zellen darüber und darunter";
}

struct AbgeleiteteZelle {
    std::string Text;
    Ableitungsregel Regel;
};

// "83,7 HRA und 84 HRA (Kurve ...)": the cells of one rule together, the
// rule after them.
std::string Ableitungen(const std::vector<AbgeleiteteZelle>& zellen)
{
    std::string text;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        // A cell closes its rule's run when it is the last cell or the next cell has a different
        // rule. Example: A and B by Kurve, then C by the mean rule, give "A, B (Kurve …) und C
        // (Mittelwert …)".
        const bool letzteDerRegel =
            i + 1 == zellen.size() || zellen[i + 1].Regel != zellen[i].Regel;
        text += zellen[i].Text;
        if (letzteDerRegel) {
            text += " (";
            text += Regeltext(zellen[i].Regel);
            text += ')';
        }
        if (i + 1 < zellen.size())
            text += i + 2 == zellen.size() ? " und " : ", ";
    }
    return text;
}

}  // namespace

std::string Herkunftszeile(const Zeilenpaar& paar, std::string_view tabellenName,
                           std::string_view einheitEin, std::string_view einheitAus,
                           const Dezimalzeichen& dezimal)
{
    // Row number 0 in the first place marks a pair without rows, and the line is then empty.
    if (paar.Zeile[0] == 0)
        return {};
    std::string text = "Herkunft: Tabelle " + std::string(tabellenName);
    std::vector<AbgeleiteteZelle> abgeleitet;
    // The cells are collected in the order first-row input, first-row output, second-row input,
    // second-row output, so cells of one rule that sit next to each other merge into one run.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string ein =
            FormatiereZelle(paar.Ein[i], dezimal) + " " + std::string(einheitEin);
        const std::string aus =
            FormatiereZelle(paar.Aus[i], dezimal) + " " + std::string(einheitAus);
        text += i == 0 ? ", Zeile " : " und Zeile ";
        text += std::to_string(paar.Zeile[i]) + " (" + ein + " = " + aus + ")";
        if (paar.EinAbgeleitet[i])
            abgeleitet.push_back({ein, paar.EinRegel[i]});
        if (paar.AusAbgeleitet[i])
            abgeleitet.push_back({aus, paar.AusRegel[i]});
    }
    // Davor means the value lies before the first row, so the line was extended backwards.
    // Laufende means a column ends, and EingabeEndet decides whether the input or the output scale
    // names that column.
    if (paar.Lage == Geradenlage::Davor)
        text += "; die Gerade ist verlängert: " + FormatiereKurz(paar.X, dezimal) + " " +
                std::string(einheitEin) + " liegt vor Zeile " + std::to_string(paar.Zeile[0]);
    else if (paar.Lage == Geradenlage::Laufende)
        text += "; die Spalte " + std::string(paar.EingabeEndet ? einheitEin : einheitAus) +
                " endet mit Zeile " + std::to_string(paar.Zeile[1]) +
                ", die Gerade läuft durch ihre letzten zwei Zeilen";
    if (abgeleitet.empty())
        return text + "; keine Zelle abgeleitet.";
    return text + "; abgeleitet: " + Ableitungen(abgeleitet) + ".";
}

}  // namespace morvalen
