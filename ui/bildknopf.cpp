#include "bildknopf.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "bild.h"

namespace morvalen {

Bildknopf::Bildknopf(const QString& bildpfad, int bilder, const QString& text, int abstand,
                     QWidget* eltern)
    : QAbstractButton(eltern), streifen_(bildpfad), bilder_(bilder), abstand_(abstand)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
}

QSize Bildknopf::sizeHint() const
{
    const QSize streifen = streifen_.Fuer(1).size();
    const int breite = bilder_ > 0 ? streifen.width() / bilder_ : 0;
    return {breite + 8, streifen.height() + abstand_ + fontMetrics().height() + 8};
}

void Bildknopf::paintEvent(QPaintEvent*)
{
    QPainter maler(this);

    // A button that is down stays sunk while it is pressed again: the pressed
    // picture belongs to a button that is not down yet.
    const bool gesunken = isDown() || isChecked();
    QStyleOptionButton rahmen;
    rahmen.initFrom(this);
    rahmen.state |= gesunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isChecked())
        rahmen.state |= QStyle::State_On;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &rahmen, &maler, this);

    int zustand = 0;
    if (bilder_ == 4) {
        if (!isEnabled())
            zustand = 1;
        else if (isChecked())
            zustand = 3;
        else if (isDown())
            zustand = 2;
    }
    const QPixmap streifen = streifen_.Fuer(devicePixelRatioF());
    const qreal verhaeltnis = streifen.devicePixelRatio();
    // One picture of the strip in its own pixels, drawn at exactly that many
    // device pixels: a size that is no whole number of window pixels stays
    // unscaled.
    const int quelleBreite = bilder_ > 0 ? streifen.width() / bilder_ : 0;
    const qreal zielBreite = quelleBreite / verhaeltnis;
    const qreal zielHoehe = streifen.height() / verhaeltnis;
    const int bildBreite = qRound(zielBreite);
    const int bildHoehe = qRound(zielHoehe);
    const int textHoehe = fontMetrics().height();
    const int versatz = gesunken ? 1 : 0;
    const int oben = (height() - bildHoehe - abstand_ - textHoehe) / 2 + versatz;
    const int links = (width() - bildBreite) / 2 + versatz;

    maler.drawPixmap(QRectF(links, oben, zielBreite, zielHoehe), streifen,
                     QRectF(zustand * quelleBreite, 0, quelleBreite, streifen.height()));
    maler.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    maler.drawText(QRect(versatz, oben + bildHoehe + abstand_, width(), textHoehe),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
}

}  // namespace morvalen
