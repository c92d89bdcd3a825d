#include "formular1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <utility>
#include <vector>

#include "bild.h"
#include "bildknopf.h"
#include "eingabefeld.h"
#include "schriften.h"
#include "texte.h"
#include "texte/anzeigetexte.h"
#include "zugang.h"

namespace {

QWidget* NeueSeite(QWidget* fenster, const char* name)
{
    auto* seite = new QWidget(fenster);
    seite->setObjectName(QString::fromLatin1(name));
    seite->setGeometry(0, 66, 479, 277);
    // A page in front must hide the pages behind it.
    seite->setAutoFillBackground(true);
    return seite;
}

// Back 100 display lines: to the first line of the page's texts.
void ZurueckZumAnfang(QPlainTextEdit* memo)
{
    if (QScrollBar* leiste = memo->verticalScrollBar())
        leiste->setValue(leiste->value() - 100);
}

}  // namespace

TFormular1::TFormular1(morvalen::Dezimalquelle dezimalquelle, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      Dezimalquelle(std::move(dezimalquelle))
{
    Sitzung.SetzeDezimal(Dezimalquelle ? Dezimalquelle() : morvalen::Punkt);

    morvalen::RichteZugangEin();
    setObjectName(QStringLiteral("Formular1"));
    setWindowTitle(QStringLiteral("Morvalen"));
    // The application's icon when it has one: decoded once, not twice.
    setWindowIcon(QApplication::windowIcon().isNull() ? morvalen::Programmsymbol()
                                                      : QApplication::windowIcon());
    setFixedSize(478, 339);
    setFont(morvalen::Schrift(11, false));

    // Created in tab order: the pages first, then the page bar.
    PanelUmwerten = NeueSeite(this, "PanelUmwerten");
    PanelHilfe = NeueSeite(this, "PanelHilfe");
    PanelHV = NeueSeite(this, "PanelHV");
    PanelHB = NeueSeite(this, "PanelHB");
    PanelHR = NeueSeite(this, "PanelHR");
    PanelInfo = NeueSeite(this, "PanelInfo");
    BaueSeiteUmwerten();
    BaueTextseiten();
    BauePageBar();
    SetzeTabReihenfolge();
    RichteTastenEin();
    RichteWerkzeugeEin();

    PanelUmwerten->raise();
    FormCreate();
    // The first tab stop has the focus when the window appears.
    WerkstoffGruppe->button(0)->setFocus();
}

TFormular1::~TFormular1() = default;

void TFormular1::BauePageBar()
{
    PanelButton = new QFrame(this);
    PanelButton->setObjectName(QStringLiteral("PanelButton"));
    PanelButton->setGeometry(-4, -2, 489, 65);
    // Box and sunken: an outer lowered and an inner raised line, one pixel each.
    PanelButton->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PanelButton->setLineWidth(1);
    PanelButton->setMidLineWidth(0);

    using morvalen::anzeige::Seitenknopf;
    struct Knopf {
        morvalen::Bildknopf*& Ziel;
        Seitenknopf Art;
        const char* Name;
        int Links;
        int Breite;
        const char* Bild;
        void (TFormular1::*Handler)();
    };
    const Knopf knoepfe[] = {
        {SpeedButtonUmwertung, Seitenknopf::Umwerten, "SpeedButtonUmwertung", 6, 75,
         "knopf_umwerten", &TFormular1::SpeedButtonUmwertungClick},
        {SpeedButtonInfo2, Seitenknopf::Vickers, "SpeedButtonInfo2", 86, 62, "knopf_vickers",
         &TFormular1::SpeedButtonInfo2Click},
        {SpeedButtonInfo3, Seitenknopf::Brinell, "SpeedButtonInfo3", 152, 62, "knopf_brinell",
         &TFormular1::SpeedButtonInfo3Click},
        {SpeedButtonInfo4, Seitenknopf::Rockwell, "SpeedButtonInfo4", 219, 62, "knopf_rockwell",
         &TFormular1::SpeedButtonInfo4Click},
        {SpeedButtonHilfe, Seitenknopf::Hilfe, "SpeedButtonHilfe", 285, 62, "knopf_hilfe",
         &TFormular1::SpeedButtonHilfeClick},
        {SpeedButtonInfo, Seitenknopf::Info, "SpeedButtonInfo", 352, 62, "knopf_info",
         &TFormular1::SpeedButtonInfoClick},
        {SpeedButtonEnde, Seitenknopf::Ende, "SpeedButtonEnde", 418, 62, "knopf_ende",
         &TFormular1::SpeedButtonEndeClick},
    };

    Seitengruppe = new QButtonGroup(this);
    Seitengruppe->setExclusive(true);
    const QFont fett = morvalen::Schrift(11, true);
    for (const Knopf& k : knoepfe) {
        const bool seitenknopf = k.Art != Seitenknopf::Ende;
        const QString bild = QStringLiteral(":/bilder/%1.png").arg(QLatin1String(k.Bild));
        k.Ziel = new morvalen::Bildknopf(
            bild, seitenknopf ? 4 : 1, morvalen::AlsText(morvalen::anzeige::Seitenknopftext(k.Art)),
            0, PanelButton);
        k.Ziel->setObjectName(QString::fromLatin1(k.Name));
        k.Ziel->setAccessibleName(morvalen::AlsText(morvalen::anzeige::Seitenknopfname(k.Art)));
        k.Ziel->setGeometry(k.Links, 4, k.Breite, 55);
        k.Ziel->setFont(fett);
        if (seitenknopf) {
            k.Ziel->setCheckable(true);
            Seitengruppe->addButton(k.Ziel);
        }
        connect(k.Ziel, &QAbstractButton::clicked, this, k.Handler);
    }
    SpeedButtonUmwertung->setChecked(true);

    // A screen reader names each page as its button.
    const std::pair<QWidget*, Seitenknopf> seiten[] = {
        {PanelUmwerten, Seitenknopf::Umwerten}, {PanelHV, Seitenknopf::Vickers},
        {PanelHB, Seitenknopf::Brinell},        {PanelHR, Seitenknopf::Rockwell},
        {PanelHilfe, Seitenknopf::Hilfe},       {PanelInfo, Seitenknopf::Info}};
    for (const auto& [seite, art] : seiten)
        seite->setAccessibleName(morvalen::AlsText(morvalen::anzeige::Seitenknopfname(art)));
}

void TFormular1::SetzeTabReihenfolge()
{
    // All seven material items are in the chain, but only the selected one
    // takes Tab (see WerkstoffClick). The combo boxes take no Tab either; they
    // stand between Edit3 and EditResult, so that Tab and Shift+Tab from a
    // clicked one go on from there.
    std::vector<QWidget*> kette;
    for (QAbstractButton* knopf : WerkstoffGruppe->buttons())
        kette.push_back(knopf);
    kette.insert(kette.end(), {Edit1, Edit2, Edit3});
    kette.insert(kette.end(), ComboBoxEin.begin(), ComboBoxEin.end());
    kette.insert(kette.end(), ComboBoxAus.begin(), ComboBoxAus.end());
    kette.insert(kette.end(),
                 {EditResult, MemoHilfe, MemoVickers, MemoBrinell, MemoRockwell, MemoInfo});
    for (std::size_t i = 1; i < kette.size(); ++i)
        QWidget::setTabOrder(kette[i - 1], kette[i]);
}

QWidget* TFormular1::VordereSeite() const
{
    // The page raised last is the last of them among the window's children.
    const QObjectList& kinder = children();
    for (auto i = kinder.size(); i-- > 0;)
        for (QWidget* seite : {PanelUmwerten, PanelHilfe, PanelHV, PanelHB, PanelHR, PanelInfo})
            if (kinder.at(i) == seite)
                return seite;
    return PanelUmwerten;
}

bool TFormular1::focusNextPrevChild(bool vor)
{
    // The stops of the chain that can be seen: on the page in front, not
    // covered on it. The focus never goes where the user cannot see it,
    // and never leaves the window.
    QWidget* vorn = VordereSeite();
    const auto istStopp = [vorn](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() &&
               vorn->isAncestorOf(w) && !morvalen::VerdecktImFenster(w);
    };
    QWidget* fokus = focusWidget();
    QWidget* ziel = nullptr;
    if (fokus && vorn->isAncestorOf(fokus)) {
        // Along the chain from where the focus is, so that the order stays
        // and a clicked scale list goes on to its neighbour.
        for (QWidget* w = vor ? fokus->nextInFocusChain() : fokus->previousInFocusChain(); !ziel;
             w = vor ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if (w == fokus || istStopp(w))
                ziel = w;
        }
    } else {
        // Left behind on a covered page: into the page in front, at its
        // first stop or, backwards, its last.
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
            if (istStopp(w)) {
                ziel = w;
                if (vor)
                    break;
            }
    }
    if (ziel && ziel != fokus)
        ziel->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TFormular1::Zentrieren()
{
    const QScreen* bildschirm = screen();
    if (!bildschirm)
        return;
    QRect rahmen = frameGeometry();
    rahmen.moveCenter(bildschirm->availableGeometry().center());
    move(rahmen.topLeft());
}

void TFormular1::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (Gezeigt)
        return;
    Gezeigt = true;
    Zentrieren();
    // Again once the window is on the screen: only then is a frame known.
    QMetaObject::invokeMethod(this, &TFormular1::Zentrieren, Qt::QueuedConnection);
}

void TFormular1::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LocaleChange && Dezimalquelle)
        Sitzung.SetzeDezimal(Dezimalquelle());
    QWidget::changeEvent(ereignis);
}

TFormular1::Stand TFormular1::Zustand() const
{
    const morvalen::Arbeitstabelle& tabelle = Sitzung.Tabelle();
    return {tabelle.TabellenName,
            tabelle.Zeilen,
            tabelle.Spalten,
            ComboEin,
            ComboAus,
            std::string(Sitzung.Einheit(morvalen::Skalenseite::Ein)),
            std::string(Sitzung.Einheit(morvalen::Skalenseite::Aus)),
            Sitzung.Eingabe(),
            Sitzung.Dezimal()};
}

void TFormular1::SpeedButtonUmwertungClick()
{
    PanelUmwerten->raise();
}

void TFormular1::SpeedButtonInfo2Click()
{
    PanelHV->raise();
}

void TFormular1::SpeedButtonInfo3Click()
{
    PanelHB->raise();
}

void TFormular1::SpeedButtonInfo4Click()
{
    PanelHR->raise();
}

void TFormular1::SpeedButtonHilfeClick()
{
    PanelHilfe->raise();
    ZurueckZumAnfang(MemoHilfe);
}

void TFormular1::SpeedButtonInfoClick()
{
    PanelInfo->raise();
    ZurueckZumAnfang(MemoInfo);
}

void TFormular1::SpeedButtonEndeClick()
{
    close();
}
