#pragma once
// Pictures from the resources. The colour of a picture's bottom-left pixel is
// its background and is made transparent. Each picture comes at 1x and, for
// high-DPI screens, at 1.5x and 2x (name@1.5x.png, name@2x.png), drawn at
// that size rather than enlarged.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <vector>

namespace morvalen {

QPixmap TransparentesBild(const QString& pfad);

class Bildsatz {
public:
    // pfad: the 1x picture, "....png"; the others lie next to it.
    explicit Bildsatz(const QString& pfad);

    // The variant for a device pixel ratio, its own ratio set: the coarsest
    // one that is at least as fine as the screen, else the finest there is.
    QPixmap Fuer(qreal pixelverhaeltnis) const;

private:
    std::vector<QPixmap> varianten_;  // coarsest first
};

// The program's icon in every size drawn for it.
QIcon Programmsymbol();

}  // namespace morvalen
