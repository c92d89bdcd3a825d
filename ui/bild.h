#pragma once
// Pictures from the resources. The colour of a picture's bottom-left pixel is
// its background and is made transparent. Each picture comes at 1x and, for
// high-DPI screens, at 1.25x, 1.5x, 1.75x, 2x, 2.5x and 3x (name@1.25x.png
// ... name@3x.png), each drawn at its size rather than scaled from another.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>
#include <cstddef>

namespace morvalen {

// The scale factors every picture is drawn for, coarsest first.
inline constexpr qreal Bildfaktoren[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

QPixmap TransparentesBild(const QString& pfad);

// Only the variants a screen asks for are read, each once: all seven of
// every picture held at once were most of the window's memory.
class Bildsatz {
public:
    // pfad: the 1x picture, "....png"; the others lie next to it.
    explicit Bildsatz(const QString& pfad);

    // The variant for a device pixel ratio, its own ratio set: the coarsest
    // one that is at least as fine as the screen, else the finest there is.
    QPixmap Fuer(qreal pixelverhaeltnis) const;

private:
    static constexpr std::size_t AnzahlFaktoren = std::size(Bildfaktoren);
    QString Dateiname(std::size_t faktor) const;
    const QPixmap& Variante(std::size_t faktor) const;

    QString stamm_;  // the path without ".png"
    mutable std::array<QPixmap, AnzahlFaktoren> geladen_;
    mutable std::array<bool, AnzahlFaktoren> gelesen_{};
};

// The program's icon in every size drawn for it.
QIcon Programmsymbol();

}  // namespace morvalen
