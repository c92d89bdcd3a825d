// The help, method and information pages: a group box with a read-only
// memo, and on the method pages the formula picture in its frame.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QtMath>

#include "bild.h"
#include "fokus.h"
#include "formular1.h"
#include "schriften.h"
#include "texte.h"
#include "texte/anzeigetexte.h"

namespace {

// The device pixels a rectangle of the widget covers, rounded as the window
// rounds a widget's place and size: a widget at a fractional position gets
// exactly these pixels.
QRect Geraetepixel(const QPainter& maler, const QRectF& rechteck)
{
    const QRectF r = maler.deviceTransform().mapRect(rechteck);
    return {qRound(r.left()), qRound(r.top()), qRound(r.width()), qRound(r.height())};
}

// From here on the painter draws in device pixels.
void InGeraetepixeln(QPainter& maler)
{
    maler.setWorldTransform(maler.deviceTransform().inverted(), true);
}

// White, with a black outline of one window pixel. Drawn in device pixels,
// so that at any scale factor the outline is whole on all four sides and
// nothing white stands outside it.
class Rechteck : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        const QRect aussen = Geraetepixel(maler, rect());
        const int linie = qMax(1, qRound(devicePixelRatioF()));
        InGeraetepixeln(maler);
        maler.fillRect(aussen, Qt::black);
        maler.fillRect(aussen.adjusted(linie, linie, -linie, -linie), Qt::white);
    }
};

// A memo shows that it has the focus by a dark frame just inside its edge,
// as the material items do; Fusion would show only the caret.
class Memo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        QPlainTextEdit::paintEvent(ereignis);
        if (!hasFocus())
            return;
        QPainter maler(viewport());
        maler.setPen(QPen(morvalen::Fokusfarbe(palette()), 2));
        maler.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* ereignis) override
    {
        QPlainTextEdit::focusInEvent(ereignis);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* ereignis) override
    {
        QPlainTextEdit::focusOutEvent(ereignis);
        viewport()->update();
    }
};

// A method page's group box shows the page colour inside its frame line, as
// the borderless memo and the picture frame on it do; the style would shade it.
class Methodengruppe : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        QGroupBox::paintEvent(ereignis);
        // Inside the frame line: Fusion draws it on the contents' top edge, one
        // pixel in from the left and on the right and bottom edges.
        QPainter maler(this);
        maler.fillRect(rect().adjusted(2, contentsRect().top() + 1, -1, -1), palette().window());
    }
};

// The lowered frame round a method picture. Between its edge and the white
// rectangle it shows the page colour, not the group box's frame line behind
// it, and leaves the rectangle's device pixels to the rectangle.
class Bildrahmen : public QFrame {
public:
    Bildrahmen(QWidget* eltern, QRect rechteck) : QFrame(eltern), rechteck_(rechteck) {}

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        {
            QPainter maler(this);
            const QRect innen = Geraetepixel(maler, rect().adjusted(1, 1, -1, -1));
            const QRect frei = Geraetepixel(maler, rechteck_);
            InGeraetepixeln(maler);
            maler.setClipRegion(QRegion(innen).subtracted(QRegion(frei)));
            maler.fillRect(innen, palette().window());
        }
        QFrame::paintEvent(ereignis);
    }

private:
    QRect rechteck_;  // the white rectangle, in the frame's coordinates
};

QGroupBox* NeueSeitengruppe(QWidget* seite, const char* name, const QString& titel,
                            bool methode = false)
{
    QGroupBox* gruppe = methode ? new Methodengruppe(titel, seite) : new QGroupBox(titel, seite);
    gruppe->setObjectName(QString::fromLatin1(name));
    gruppe->setGeometry(10, 6, 458, 259);
    gruppe->setFont(morvalen::Schrift(11, true));
    return gruppe;
}

QPlainTextEdit* NeuesMemo(QGroupBox* gruppe, const char* name, QRect lage, bool mitRahmen,
                          std::span<const std::string_view> zeilen, std::string_view zugangsname)
{
    auto* memo = new Memo(gruppe);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setAccessibleName(morvalen::AlsText(zugangsname));
    memo->setGeometry(lage);
    memo->setReadOnly(true);
    // Read-only, but the caret and keyboard selection stay, as in any memo.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(mitRahmen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (!mitRahmen)
        memo->setFrameShape(QFrame::NoFrame);
    QPalette farben = memo->palette();
    farben.setColor(QPalette::Base, farben.color(QPalette::Button));
    memo->setPalette(farben);
    memo->setPlainText(morvalen::AlsZeilen(zeilen).join(QLatin1Char('\n')));
    return memo;
}

// Drawn in this order, each on top of the one before: rectangle, picture, bevel.
void NeuerBildrahmen(QGroupBox* gruppe, QWidget*& shape, QLabel*& image, QFrame*& bevel,
                     const char* shapeName, const char* imageName, const char* bevelName,
                     const char* bild, std::string_view bildtext)
{
    shape = new Rechteck(gruppe);
    shape->setObjectName(QString::fromLatin1(shapeName));
    shape->setGeometry(336, 24, 105, 217);

    image = new QLabel(gruppe);
    image->setObjectName(QString::fromLatin1(imageName));
    const QPixmap bildchen =
        morvalen::Bildsatz(QStringLiteral(":/bilder/%1.png").arg(QLatin1String(bild)))
            .Fuer(gruppe->devicePixelRatioF());
    image->setPixmap(bildchen);
    // What the picture shows, for those who cannot see it.
    image->setAccessibleName(morvalen::AlsText(bildtext));
    image->setGeometry(QRect(QPoint(344, 32), bildchen.deviceIndependentSize().toSize()));

    const QRect bevelLage(328, 16, 121, 233);
    bevel = new Bildrahmen(gruppe, shape->geometry().translated(-bevelLage.topLeft()));
    bevel->setObjectName(QString::fromLatin1(bevelName));
    bevel->setGeometry(bevelLage);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

void TFormular1::BaueTextseiten()
{
    namespace anzeige = morvalen::anzeige;
    const QRect breitesMemo(8, 16, 441, 233);
    const QRect schmalesMemo(8, 24, 319, 225);

    GroupBoxHelp1 = NeueSeitengruppe(PanelHilfe, "GroupBoxHelp1",
                                     morvalen::AlsText(anzeige::HilfeUeberschrift()));
    MemoHilfe = NeuesMemo(GroupBoxHelp1, "MemoHilfe", breitesMemo, true, anzeige::HilfeZeilen(),
                          anzeige::HilfeName());
    MemoHilfe->setFont(morvalen::Schrift(11, true));

    GroupBoxVickers = NeueSeitengruppe(PanelHV, "GroupBoxVickers",
                                       morvalen::AlsText(anzeige::VickersUeberschrift()), true);
    MemoVickers = NeuesMemo(GroupBoxVickers, "MemoVickers", schmalesMemo, false,
                            anzeige::VickersZeilen(), anzeige::VickersName());
    NeuerBildrahmen(GroupBoxVickers, Shape2, Image1, Bevel1, "Shape2", "Image1", "Bevel1",
                    "methode_vickers", anzeige::VickersBildtext());

    GroupBoxBrinell = NeueSeitengruppe(PanelHB, "GroupBoxBrinell",
                                       morvalen::AlsText(anzeige::BrinellUeberschrift()), true);
    MemoBrinell = NeuesMemo(GroupBoxBrinell, "MemoBrinell", schmalesMemo, false,
                            anzeige::BrinellZeilen(), anzeige::BrinellName());
    NeuerBildrahmen(GroupBoxBrinell, Shape1, Image3, Bevel3, "Shape1", "Image3", "Bevel3",
                    "methode_brinell", anzeige::BrinellBildtext());

    GroupBoxRockwell = NeueSeitengruppe(PanelHR, "GroupBoxRockwell",
                                        morvalen::AlsText(anzeige::RockwellUeberschrift()), true);
    MemoRockwell = NeuesMemo(GroupBoxRockwell, "MemoRockwell", schmalesMemo, false,
                             anzeige::RockwellZeilen(), anzeige::RockwellName());
    NeuerBildrahmen(GroupBoxRockwell, Shape3, Image2, Bevel2, "Shape3", "Image2", "Bevel2",
                    "methode_rockwell", anzeige::RockwellBildtext());

    GroupBoxNutzung = NeueSeitengruppe(PanelInfo, "GroupBoxNutzung",
                                       morvalen::AlsText(anzeige::InfoUeberschrift()));
    MemoInfo = NeuesMemo(GroupBoxNutzung, "MemoInfo", breitesMemo, true, anzeige::InfoZeilen(),
                         anzeige::InfoName());
}
