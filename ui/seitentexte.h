#pragma once
// Fixed texts of the help, method and information pages. One list entry is
// one memo line; blanks at a line's end belong to it.

#include <QString>
#include <QStringList>

namespace morvalen::seiten {

QStringList HilfeZeilen();
QStringList VickersZeilen();
QStringList BrinellZeilen();
QStringList RockwellZeilen();
QStringList InfoZeilen();
QString InfoUeberschrift();  // caption of GroupBoxNutzung, blank at both ends

}  // namespace morvalen::seiten
