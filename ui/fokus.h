#pragma once
// The colour of the window's own focus frames: dark against the page, so the
// frame stands out by at least 3 : 1.

#include <QColor>
#include <QPalette>

namespace morvalen {

inline QColor Fokusfarbe(const QPalette& farben)
{
    return farben.color(QPalette::Highlight).darker(150);
}

}  // namespace morvalen
