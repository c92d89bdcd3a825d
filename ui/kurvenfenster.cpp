/*
 * Shows one conversion curve in a dialog whose only child is a label. Zeige turns the engine's SVG
 * for the curve into an image at the screen's device pixel ratio and sets the window title and the
 * label's accessible name and description. When the image cannot be read, the label shows the
 * curve's description as text instead, and Gezeichnet reports false.
 */
#include "kurvenfenster.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

#include "sitzung/fensterwerkzeuge.h"
#include "texte.h"

namespace morvalen {
namespace {

// The SVG's own size in window pixels.
constexpr int SvgBreite = 640;
// Used when the reader cannot tell the SVG's size, and as the label's minimum size.
constexpr int SvgHoehe = 400;

}  // namespace

Kurvenfenster::Kurvenfenster(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Kurvenfenster"));
    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("KurvenBild"));
    bild_->setAlignment(Qt::AlignCenter);
    // The picture takes the focus, so a screen reader can reach it and speak its description.
    bild_->setFocusPolicy(Qt::StrongFocus);
    bild_->setMinimumSize(SvgBreite, SvgHoehe);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(bild_);
}

void Kurvenfenster::Zeige(const Kurve& kurve, const Dezimalzeichen& dezimal)
{
    const std::string svg = KurvenSvg(kurve, dezimal);
    const QString beschreibung = AlsText(Kurvenbeschreibung(kurve, dezimal));
    setWindowTitle(AlsText(Kurvenfenstertitel(kurve)));
    bild_->setAccessibleName(windowTitle());
    bild_->setAccessibleDescription(beschreibung);

    // Both the bytes and the buffer are locals that outlive the reader, which reads from them.
    QByteArray daten(svg.data(), static_cast<qsizetype>(svg.size()));
    QBuffer quelle(&daten);
    quelle.open(QIODevice::ReadOnly);
    QImageReader leser(&quelle, "svg");
    // Drawn for the screen's pixels, not scaled up from 1x.
    const qreal verhaeltnis = devicePixelRatioF();
    // At a ratio of 1.25, 640 × 400 becomes 800 × 500 pixels; ceil rounds a fraction up rather
    // than cutting it.
    const QSize groesse = leser.size().isValid() ? leser.size() : QSize(SvgBreite, SvgHoehe);
    leser.setScaledSize(QSize(static_cast<int>(std::ceil(groesse.width() * verhaeltnis)),
                              static_cast<int>(std::ceil(groesse.height() * verhaeltnis))));
    QImage bild = leser.read();
    gezeichnet_ = !bild.isNull();
    if (gezeichnet_) {
        // The label then lays the image out at its logical size, 640 × 400 in the example above.
        bild.setDevicePixelRatio(verhaeltnis);
        bild_->setWordWrap(false);
        bild_->setPixmap(QPixmap::fromImage(bild));
    } else {
        bild_->setWordWrap(true);
        bild_->setText(beschreibung);
    }
}

}  // namespace morvalen
