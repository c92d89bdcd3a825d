// The tools beside Start, by key and from the result field's menu: the
// report of what the window shows, the check against a drawing's limits,
// the conversion curve, and the result line copied. What they say and do
// is the engine's (fensterwerkzeuge.h).

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

#include "berichtspeichern.h"
#include "eingabefeld.h"
#include "fehlermeldung.h"
#include "formular1.h"
#include "grenzdialog.h"
#include "kurvenfenster.h"
#include "texte.h"

namespace {

// A line edit claims some keys for itself (Ctrl+K deletes to the end of
// the line under X11's key bindings); the tools' keys go to the tools.
class Werkzeugtasten : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ShortcutOverride) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            const QKeySequence gedrueckt(taste->keyCombination());
            for (const morvalen::Werkzeugeintrag& e : morvalen::Werkzeugeintraege())
                if (!e.Taste.empty() && gedrueckt == QKeySequence(morvalen::AlsText(e.Taste)))
                    return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

}  // namespace

void TFormular1::RichteWerkzeugeEin()
{
    for (const morvalen::Werkzeugeintrag& e : morvalen::Werkzeugeintraege()) {
        if (e.Taste.empty())
            continue;
        auto* kurz = new QShortcut(QKeySequence(morvalen::AlsText(e.Taste)), this);
        connect(kurz, &QShortcut::activated, this, [this, art = e.Art] { WerkzeugAufrufen(art); });
    }
    auto* filter = new Werkzeugtasten(this);
    for (QLineEdit* feld : {static_cast<QLineEdit*>(Edit1), static_cast<QLineEdit*>(Edit2),
                            static_cast<QLineEdit*>(Edit3), EditResult})
        feld->installEventFilter(filter);

    // Qt's own menu of the field, the tools added below it.
    EditResult->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(EditResult, &QWidget::customContextMenuRequested, this, &TFormular1::ErgebnisMenue);
}

void TFormular1::ErgebnisMenue(const QPoint& punkt)
{
    QMenu* menue = EditResult->createStandardContextMenu();
    menue->setObjectName(QStringLiteral("ErgebnisMenue"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addSeparator();
    for (const morvalen::Werkzeugeintrag& e : morvalen::Werkzeugeintraege()) {
        QAction* eintrag = menue->addAction(morvalen::AlsText(e.Text));
        // Shown beside the entry; the window's own shortcuts do the work.
        if (!e.Taste.empty())
            eintrag->setShortcut(QKeySequence(morvalen::AlsText(e.Taste)));
        connect(eintrag, &QAction::triggered, this, [this, art = e.Art] { WerkzeugAufrufen(art); });
    }
    menue->popup(EditResult->mapToGlobal(punkt));
}

void TFormular1::WerkzeugAufrufen(morvalen::Werkzeug art)
{
    switch (art) {
    case morvalen::Werkzeug::Bericht:
        BerichtSpeichern();
        break;
    case morvalen::Werkzeug::Grenzen:
        GrenzwertePruefen();
        break;
    case morvalen::Werkzeug::Kurve:
        KurveZeigen();
        break;
    case morvalen::Werkzeug::Kopieren:
        QGuiApplication::clipboard()->setText(EditResult->text());
        break;
    }
}

std::array<std::string, morvalen::AnzahlFelder> TFormular1::Feldtexte() const
{
    std::array<std::string, morvalen::AnzahlFelder> texte;
    for (int feld = 0; feld < morvalen::AnzahlFelder; ++feld)
        texte[static_cast<std::size_t>(feld)] = Text(feld);
    return texte;
}

void TFormular1::BerichtSpeichern()
{
    // The report is of the result the window shows, so there must be one.
    if (!Sitzung.ZeigtErgebnis()) {
        morvalen::Fehlermeldung(this, morvalen::AlsText(morvalen::KeinErgebnisFuerBericht()));
        return;
    }
    const morvalen::Skalenwahl wahl = Sitzung.Wahl();
    morvalen::SpeichereBericht(
        this, Angaben,
        [wahl, einheitEin = std::string(wahl.EinheitEin), einheitAus = std::string(wahl.EinheitAus),
         felder = Feldtexte(), dezimal = Sitzung.Dezimal()](const morvalen::Berichtskopf& kopf) {
            morvalen::Skalenwahl w = wahl;
            w.EinheitEin = einheitEin;
            w.EinheitAus = einheitAus;
            const std::vector<std::string_view> werte = morvalen::Fenstermesswerte(felder);
            return morvalen::Einzelbericht(kopf, w, werte, dezimal);
        });
}

void TFormular1::GrenzwertePruefen()
{
    using morvalen::Skalenseite;
    const int werkstoff = Sitzung.Werkstoff();
    if (Grenzfenster && Grenzfenster->Werkstoff() != werkstoff)
        delete Grenzfenster;
    if (!Grenzfenster)
        // The drawing's scale is the one converted into, the readings are
        // in the scale converted from.
        Grenzfenster = new morvalen::Grenzdialog(werkstoff, Sitzung.Skala(Skalenseite::Aus),
                                                 Sitzung.Skala(Skalenseite::Ein), Sitzung.Dezimal(),
                                                 Angaben, this);
    Grenzfenster->SetzeDezimal(Sitzung.Dezimal());
    Grenzfenster->show();
    Grenzfenster->raise();
    Grenzfenster->activateWindow();
}

void TFormular1::KurveZeigen()
{
    if (!Kurvenansicht)
        Kurvenansicht = new morvalen::Kurvenfenster(this);
    ZeichneKurve();
    Kurvenansicht->show();
    Kurvenansicht->raise();
    Kurvenansicht->activateWindow();
}

void TFormular1::ZeichneKurve()
{
    if (!Kurvenansicht)
        return;
    const morvalen::Dezimalzeichen& dezimal = Sitzung.Dezimal();
    Kurvenansicht->Zeige(morvalen::BerechneKurve(Sitzung.Kurve(), dezimal), dezimal);
}
