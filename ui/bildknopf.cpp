#include "bildknopf.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "bild.h"

namespace morvalen {

Bildknopf::Bildknopf(const QString& bildpfad, int bilder, const QString& text, int abstand,
                     QWidget* eltern)
    : QAbstractButton(eltern), Streifen(bildpfad), Bilder(bilder), Abstand(abstand)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
}

QSize Bildknopf::sizeHint() const
{
    const QSize streifen = Streifen.Fuer(1).size();
    const int breite = Bilder > 0 ? streifen.width() / Bilder : 0;
    return {breite + 8, streifen.height() + Abstand + fontMetrics().height() + 8};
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
    if (Bilder == 4) {
        if (!isEnabled())
            zustand = 1;
        else if (isChecked())
            zustand = 3;
        else if (isDown())
            zustand = 2;
    }
    const QPixmap streifen = Streifen.Fuer(devicePixelRatioF());
    const qreal verhaeltnis = streifen.devicePixelRatio();
    const int bildBreite = Bilder > 0 ? qRound(streifen.width() / verhaeltnis) / Bilder : 0;
    const int bildHoehe = qRound(streifen.height() / verhaeltnis);
    const int textHoehe = fontMetrics().height();
    const int versatz = gesunken ? 1 : 0;
    const int oben = (height() - bildHoehe - Abstand - textHoehe) / 2 + versatz;
    const int links = (width() - bildBreite) / 2 + versatz;

    // The source rectangle is in the picture's own pixels.
    maler.drawPixmap(QRectF(links, oben, bildBreite, bildHoehe), streifen,
                     QRectF(zustand * bildBreite * verhaeltnis, 0, bildBreite * verhaeltnis,
                            bildHoehe * verhaeltnis));
    maler.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    maler.drawText(QRect(versatz, oben + bildHoehe + Abstand, width(), textHoehe),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
}

}  // namespace morvalen
