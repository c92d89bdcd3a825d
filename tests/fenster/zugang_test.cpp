// What a keyboard and a screen-reader user meet: the names and roles of the
// controls, which of the stacked controls are exposed as showing, the
// announcement of a new result, and a focus frame that can be seen.

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "hilfen.h"
#include "texte/anzeigetexte.h"

using namespace fenstertest;

namespace {

// A control is showing when neither it nor anything it lies in is invisible.
bool Gezeigt(QObject* objekt)
{
    for (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objekt); i;
         i = i->parent())
        if (i->state().invisible)
            return false;
    return true;
}

double Leuchtdichte(QColor farbe)
{
    const auto kanal = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) +
           0.0722 * kanal(farbe.blueF());
}

double Kontrast(QColor a, QColor b)
{
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Ereignis {
    QAccessible::Event Art;
    QObject* Objekt;
    QVariant Wert;
};
QList<Ereignis> ereignisse;

void Sammle(QAccessibleEvent* e)
{
    QVariant wert;
    if (e->type() == QAccessible::ValueChanged)
        wert = static_cast<QAccessibleValueChangeEvent*>(e)->value();
    ereignisse.append({e->type(), e->object(), wert});
}

// The ids Qt's accessibility cache hands out while the logging is on,
// read from its own debug lines.
QList<QAccessible::Id> vergebeneIds;
QtMessageHandler frueher = nullptr;

void MerkeId(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    static const QRegularExpression eintrag(QStringLiteral("^insert - id: (\\d+)"));
    if (qstrcmp(kontext.category, "qt.accessibility.cache") == 0) {
        if (const auto treffer = eintrag.match(text); treffer.hasMatch())
            vergebeneIds.append(treffer.captured(1).toUInt());
        return;
    }
    frueher(art, kontext, text);
}

// Every text a screen reader can ask in the window: the fields, the memos
// and the scale lists, each with its text interface.
QList<QAccessibleInterface*> Texte(QWidget& fenster)
{
    QList<QAccessibleInterface*> texte;
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
            zugang && !w->isWindow() && zugang->textInterface())
            texte.append(zugang);
    return texte;
}

// The pieces of one kind, asked at, before and after every offset, in the
// way a screen reader walks a text: each answer is the text between its
// offsets, the piece at an offset holds it, the pieces follow each other
// without gap from 0 to the end, and before and after are the neighbours.
QString PruefeAbschnitte(QAccessibleTextInterface* text, QAccessible::TextBoundaryType art)
{
    const int anzahl = text->characterCount();
    const QString ganz = text->text(0, anzahl);
    const auto fehler = [&](const char* was, int offset) {
        return QStringLiteral("%1 bei %2 (Art %3) in \"%4\"")
            .arg(QLatin1String(was))
            .arg(offset)
            .arg(int(art))
            .arg(ganz.left(40));
    };
    int anfang = -1, ende = -1;
    QList<QPair<int, int>> stuecke;
    for (int offset = 0; offset < anzahl;) {
        const QString stueck = text->textAtOffset(offset, art, &anfang, &ende);
        if (anfang != offset || ende <= anfang || ende > anzahl ||
            stueck != ganz.mid(anfang, ende - anfang))
            return fehler("Lücke oder falsches Stück", offset);
        stuecke.append({anfang, ende});
        offset = ende;
    }
    // In a long memo at some 80 offsets spread over it, and at its ends.
    QList<int> offsets{-2, -1, anzahl - 1, anzahl, anzahl + 1};
    for (int offset = 0; offset < anzahl; offset += std::max(1, anzahl / 80))
        offsets.append(offset);
    for (int offset : offsets) {
        const int stelle = offset == -2 ? text->cursorPosition() : offset == -1 ? anzahl : offset;
        const auto bei = std::find_if(stuecke.begin(), stuecke.end(), [&](const auto& s) {
            return s.first <= stelle && stelle < s.second;
        });
        const QString dabei = text->textAtOffset(offset, art, &anfang, &ende);
        if (stelle > anzahl || anzahl == 0) {
            if (!dabei.isEmpty() || anfang != -1 || ende != -1)
                return fehler("Stück außerhalb des Textes", offset);
            continue;
        }
        // At the end, the last piece; no character is there.
        auto erwartet = bei;
        if (stelle == anzahl)
            erwartet = art == QAccessible::CharBoundary ? stuecke.end() : stuecke.end() - 1;
        const QPair<int, int> keins{-1, -1};
        if (QPair<int, int>{anfang, ende} != (erwartet == stuecke.end() ? keins : *erwartet))
            return fehler("falsches Stück", offset);
        text->textBeforeOffset(offset, art, &anfang, &ende);
        if (QPair<int, int>{anfang, ende} !=
            (erwartet == stuecke.begin() ? keins : *(erwartet - 1)))
            return fehler("falsches Stück davor", offset);
        const QString danach = text->textAfterOffset(offset, art, &anfang, &ende);
        if (QPair<int, int>{anfang, ende} !=
                (erwartet >= stuecke.end() - 1 ? keins : *(erwartet + 1)) ||
            danach != (anfang < 0 ? QString() : ganz.mid(anfang, ende - anfang)))
            return fehler("falsches Stück danach", offset);
    }
    return {};
}

}  // namespace

class ZugangTest : public Fenstertest {
    Q_OBJECT

private:
    QRadioButton* Werkstoffknopf(int i) const
    {
        return t_->Teil("Werkstoff")->findChildren<QRadioButton*>().at(i);
    }
    QAccessibleInterface* Zugang(const char* name) const
    {
        return QAccessible::queryAccessibleInterface(t_->Teil(name));
    }

private slots:
    void initTestCase()
    {
        // As if a screen reader were listening; Qt's own accessibility tests
        // switch the platform's bridge on the same way.
        QPlatformAccessibility* bruecke =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(bruecke);
        bruecke->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(Sammle);
    }
    void init()
    {
        Fenstertest::init();
        ereignisse.clear();
    }

    void namenUndRollen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rolle");
        QTest::addColumn<QString>("vorgelesen");
        const auto zeile = [](const char* name, QAccessible::Role rolle, const char* text) {
            QTest::newRow(name) << QString::fromLatin1(name) << int(rolle)
                                << QString::fromUtf8(text);
        };
        zeile("SpeedButtonUmwertung", QAccessible::PageTab, "Umwerten");
        zeile("SpeedButtonInfo4", QAccessible::PageTab, "Rockwell");
        zeile("SpeedButtonEnde", QAccessible::Button, "Ende");
        zeile("SpeedButtonStart", QAccessible::Button, "Start");
        zeile("ComboBox1", QAccessible::ComboBox, "Messgröße");
        zeile("ComboBox5a", QAccessible::ComboBox, "Gesuchte Größe");
        zeile("Edit1", QAccessible::EditableText, "Messwert Nr. 1");
        zeile("Edit3", QAccessible::EditableText, "Messwert Nr. 3");
        zeile("EditResult", QAccessible::EditableText, "Ergebnis");
        zeile("MemoHilfe", QAccessible::EditableText, "Hilfehinweise");
        zeile("MemoBrinell", QAccessible::EditableText, "Härteprüfung nach Brinell (ISO 6506)");
        zeile("MemoInfo", QAccessible::EditableText, "Informationen zu Morvalen");
        zeile("PanelHV", QAccessible::Pane, "Vickers");
    }
    void namenUndRollen()
    {
        QFETCH(QString, name);
        QFETCH(int, rolle);
        QFETCH(QString, vorgelesen);
        QAccessibleInterface* zugang = Zugang(qPrintable(name));
        QVERIFY(zugang && zugang->isValid());
        QCOMPARE(int(zugang->role()), rolle);
        QCOMPARE(zugang->text(QAccessible::Name), vorgelesen);
    }

    void werkstoffeUndFelder()
    {
        QAccessibleInterface* knopf = QAccessible::queryAccessibleInterface(Werkstoffknopf(4));
        QCOMPARE(knopf->role(), QAccessible::RadioButton);
        QCOMPARE(knopf->text(QAccessible::Name), QStringLiteral("Kaltarbeitsstahl"));
        QVERIFY(QAccessible::queryAccessibleInterface(Werkstoffknopf(0))->state().checked);

        // Each field is labelled by its label (and, as Qt does, by its group box).
        const auto beschriftet = Zugang("Edit2")->relations(QAccessible::Label);
        QVERIFY(std::any_of(beschriftet.begin(), beschriftet.end(), [&](const auto& r) {
            return r.first->object() == t_->Teil("Label5");
        }));

        QAccessibleInterface* seite = Zugang("SpeedButtonInfo3");
        QVERIFY(!seite->state().checked);
        seite->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(seite->state().checked);
        QCOMPARE(t_->ObersteSeite(), t_->Teil("PanelHB"));
    }

    // The page in front and the front pair of combo boxes show; what they cover does not.
    void nurDasVordereIstSichtbar()
    {
        for (const char* name : {"Edit1", "EditResult", "ComboBox1", "ComboBox1a", "PanelUmwerten"})
            QVERIFY2(Gezeigt(t_->Teil(name)), name);
        for (const char* name :
             {"MemoHilfe", "MemoVickers", "ComboBox2", "ComboBox4a", "PanelInfo"})
            QVERIFY2(!Gezeigt(t_->Teil(name)), name);
        QVERIFY(Gezeigt(Werkstoffknopf(6)));

        t_->WaehleWerkstoff(3);
        QVERIFY(Gezeigt(t_->Teil("ComboBox4")) && Gezeigt(t_->Teil("ComboBox4a")));
        QVERIFY(!Gezeigt(t_->Teil("ComboBox1")) && !Gezeigt(t_->Teil("ComboBox1a")));

        t_->Klick(t_->Teil<QAbstractButton>("SpeedButtonInfo2"));
        QVERIFY(Gezeigt(t_->Teil("MemoVickers")) && Gezeigt(t_->Teil("Image1")));
        for (const char* name : {"Edit1", "ComboBox4", "MemoHilfe", "Image2"})
            QVERIFY2(!Gezeigt(t_->Teil(name)), name);

        // Each control by its own state, as a screen reader asks it.
        QObject* verdeckt[] = {
            t_->Teil("Edit2"),      t_->Teil("EditResult"),       t_->Teil("ComboBox4"),
            t_->Teil("ComboBox4a"), t_->Teil("SpeedButtonStart"), t_->Teil("Label5"),
            Werkstoffknopf(5),      t_->Teil("MemoInfo"),         t_->Teil("Image3")};
        for (QObject* o : verdeckt)
            QVERIFY2(QAccessible::queryAccessibleInterface(o)->state().invisible,
                     qPrintable(o->objectName() +
                                QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name)));
        for (const char* name : {"MemoVickers", "Image1", "SpeedButtonInfo4"})
            QVERIFY2(!QAccessible::queryAccessibleInterface(t_->Teil(name))->state().invisible,
                     name);
        // Qt's own interface is kept beneath: the field still reads as text.
        QAccessibleInterface* feld = Zugang("Edit2");
        QCOMPARE(feld->role(), QAccessible::EditableText);
        QVERIFY(feld->textInterface());
        QCOMPARE(feld->textInterface()->text(0, 1), QStringLiteral("0"));
        // The field with the focus stays exposed on a covered page.
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
        QVERIFY(!Zugang("Edit1")->state().invisible);
    }

    // A new result line appears as a notification, which screen readers speak
    // wherever the focus is; a changed field takes it back.
    void neuesErgebnisWirdGemeldet()
    {
        QObject* ansage = t_->Teil("Ergebnisansage");
        t_->Eintippen("Edit1", QStringLiteral("200"));
        ereignisse.clear();
        t_->Start();
        const QString zeile = t_->Ergebnis();
        QVERIFY(zeile.startsWith(QStringLiteral("Umwertung ISO 18265")));
        const auto gezeigt = [&] {
            return std::count_if(ereignisse.begin(), ereignisse.end(), [&](const Ereignis& e) {
                return e.Art == QAccessible::ObjectShow && e.Objekt == ansage;
            });
        };
        QCOMPARE(gezeigt(), 1);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ansage);
        QCOMPARE(zugang->role(), QAccessible::Notification);
        QCOMPARE(zugang->text(QAccessible::Name), zeile);
        QVERIFY(Gezeigt(ansage));
        // The focus stays in the field the user typed in.
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));

        // The same line again is announced again.
        ereignisse.clear();
        Taste(Qt::Key_Return);
        QCOMPARE(gezeigt(), 1);

        Tippe(QStringLiteral("1"));
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
        QVERIFY(!Gezeigt(ansage));
    }

    // A new material or scale is told once, after the focus has gone to
    // Nr. 1, in the engine's words; a covered page's notifications are not
    // showing.
    void auswahlWirdAngesagt()
    {
        QObject* ansage = t_->Teil("Auswahlansage");
        const auto gezeigt = [&] {
            return std::count_if(ereignisse.begin(), ereignisse.end(), [&](const Ereignis& e) {
                return e.Art == QAccessible::ObjectShow && e.Objekt == ansage;
            });
        };
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ansage);
        QCOMPARE(zugang->role(), QAccessible::Notification);
        QVERIFY(!Gezeigt(ansage));

        ereignisse.clear();
        Taste(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
        QCOMPARE(gezeigt(), 1);
        QCOMPARE(zugang->text(QAccessible::Name),
                 QString::fromStdString(morvalen::anzeige::WerkstoffAnsage(1, "HV", "HB")));
        QVERIFY(Gezeigt(ansage));

        ereignisse.clear();
        t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HRC"));
        QCOMPARE(gezeigt(), 1);
        QCOMPARE(zugang->text(QAccessible::Name),
                 QString::fromStdString(morvalen::anzeige::SkalenAnsage(true, "HRC")));

        // Typing takes it back, as the result's "?" does.
        t_->Eintippen("Edit1", QStringLiteral("20"));
        QVERIFY(!Gezeigt(ansage));

        t_->Start();
        QVERIFY(Gezeigt(t_->Teil("Ergebnisansage")));
        t_->Klick(t_->Teil<QAbstractButton>("SpeedButtonInfo2"));
        QVERIFY(!Gezeigt(t_->Teil("Ergebnisansage")));
    }

    // The items of a scale list are showing only while the list is open and
    // in front, and only the current one of the open list has the focus.
    void skaleneintraegeNurOffenGezeigt()
    {
        const auto eintraege = [](QComboBox* box) {
            QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(box)->child(0);
            QList<QAccessibleInterface*> alle;
            for (int i = 0; i < liste->childCount(); ++i)
                alle << liste->child(i);
            return alle;
        };
        const auto zaehle = [&](QComboBox* box, auto bedingung) {
            const auto alle = eintraege(box);
            return std::count_if(alle.begin(), alle.end(), bedingung);
        };
        const auto sichtbar = [](QAccessibleInterface* e) { return !e->state().invisible; };
        const auto fokussiert = [](QAccessibleInterface* e) { return bool(e->state().focused); };
        QComboBox* box = t_->EingabeVorn();
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->child(0)->text(QAccessible::Name),
                 QStringLiteral("Messgröße"));
        QCOMPARE(zaehle(box, sichtbar), 0);
        QCOMPARE(zaehle(t_->Teil<QComboBox>("ComboBox3"), sichtbar), 0);

        t_->Klick(box);
        QTRY_VERIFY(box->view()->isVisible());
        QTRY_VERIFY(box->view()->hasFocus());
        QVERIFY(zaehle(box, sichtbar) > 0 && zaehle(box, sichtbar) <= 6);
        QCOMPARE(zaehle(box, fokussiert), 1);
        QVERIFY(eintraege(box).at(box->currentIndex())->state().focused);
        QVERIFY(eintraege(box).at(box->currentIndex())->state().selected);
        QVERIFY(!eintraege(box).at(box->currentIndex())->rect().isEmpty());
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(zaehle(box, sichtbar), 0);
        QCOMPARE(zaehle(box, fokussiert), 0);
        QVERIFY(eintraege(box).at(box->currentIndex())->state().selected);
    }

    // Each scale list tells its scale, and its items are there to be read.
    void skalenlisteNenntIhreSkala()
    {
        t_->WaehleWerkstoff(2);
        QComboBox* box = t_->EingabeVorn();
        t_->WaehleSkala(box, QStringLiteral("HRC"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Messgröße"));
        QCOMPARE(zugang->text(QAccessible::Value), QStringLiteral("HRC"));
        QAccessibleTextInterface* text = zugang->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("HRC"));

        QCOMPARE(zugang->childCount(), 1);
        QAccessibleInterface* liste = zugang->child(0);
        QVERIFY(liste);
        QCOMPARE(liste->role(), QAccessible::List);
        QCOMPARE(liste->parent(), zugang);
        QCOMPARE(zugang->indexOfChild(liste), 0);
        QCOMPARE(liste->childCount(), box->count());
        QStringList eintraege;
        for (int i = 0; i < liste->childCount(); ++i)
            eintraege << liste->child(i)->text(QAccessible::Name);
        QStringList erwartet;
        for (int i = 0; i < box->count(); ++i)
            erwartet << box->itemText(i);
        QCOMPARE(eintraege, erwartet);
    }

    void methodenbilderSagenIhreFormel_data()
    {
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("Vickers") << "Image1" << QStringLiteral("Formel der Vickershärte");
        QTest::newRow("Rockwell") << "Image2" << QStringLiteral("Formeln der Rockwellhärte");
        QTest::newRow("Brinell") << "Image3" << QStringLiteral("Formel der Brinellhärte");
    }
    void methodenbilderSagenIhreFormel()
    {
        QFETCH(QString, bild);
        QFETCH(QString, anfang);
        QAccessibleInterface* zugang = Zugang(qPrintable(bild));
        QCOMPARE(zugang->role(), QAccessible::Graphic);
        QVERIFY2(zugang->text(QAccessible::Name).startsWith(anfang),
                 qPrintable(zugang->text(QAccessible::Name)));
    }

    void fokusrahmenAufEinemWerkstoff()
    {
        QRadioButton* knopf = Werkstoffknopf(0);
        QCOMPARE(QApplication::focusWidget(), knopf);
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = knopf->text();
        const QRect rahmen =
            knopf->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, knopf);
        const QImage bild = knopf->grab().toImage();
        const QColor seite = t_->Teil("PanelUmwerten")->palette().color(QPalette::Window);
        double kleinster = 100;
        for (int x = rahmen.left(); x <= rahmen.right(); ++x)
            for (int y : {rahmen.top(), rahmen.bottom()})
                kleinster = std::min(kleinster, Kontrast(bild.pixelColor(x, y), seite));
        for (int y = rahmen.top(); y <= rahmen.bottom(); ++y)
            for (int x : {rahmen.left(), rahmen.right()})
                kleinster = std::min(kleinster, Kontrast(bild.pixelColor(x, y), seite));
        qInfo("Fokusrahmen: Kontrast mindestens %.2f : 1 gegen die Seitenfarbe", kleinster);
        QVERIFY(kleinster >= 3.0);
    }

    // A memo reached by its page key shows a frame that stands out from the page.
    void fokusrahmenAufEinemMemo()
    {
        Taste(Qt::Key_V, Qt::AltModifier);
        auto* memo = t_->Teil<QPlainTextEdit>("MemoVickers");
        QCOMPARE(QApplication::focusWidget(), memo);
        const QImage bild = memo->viewport()->grab().toImage();
        const QColor seite = t_->Teil("PanelHV")->palette().color(QPalette::Window);
        double kleinster = 100;
        const int r = bild.width() - 1, u = bild.height() - 1;
        for (int x = 0; x <= r; ++x)
            for (int y : {1, u - 1})
                kleinster = std::min(kleinster, Kontrast(bild.pixelColor(x, y), seite));
        for (int y = 0; y <= u; ++y)
            for (int x : {1, r - 1})
                kleinster = std::min(kleinster, Kontrast(bild.pixelColor(x, y), seite));
        qInfo("Memo: Kontrast mindestens %.2f : 1 gegen die Seitenfarbe", kleinster);
        QVERIFY(kleinster >= 3.0);

        // Away to the converter page, which covers it: the frame goes.
        Taste(Qt::Key_U, Qt::AltModifier);
        QVERIFY(!memo->hasFocus());
        QVERIFY(Kontrast(memo->viewport()->grab().toImage().pixelColor(1, 1), seite) < 1.5);
    }

    // Clicked, a scale list shows its focus frame at once, before any key.
    void skalenlisteZeigtDenFokusNachDemKlick()
    {
        QComboBox* box = t_->EingabeVorn();
        const QImage ohne = box->grab().toImage();
        t_->Klick(box);
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        QVERIFY(box->hasFocus());
        QVERIFY(!t_->Fenster().testAttribute(Qt::WA_KeyboardFocusChange));
        QVERIFY(box->grab().toImage() != ohne);
    }
    // A character's place in a field, as a screen reader or magnifier asks
    // it, and the character at that place, agree.
    void zeichenImFeldAmRichtigenOrt()
    {
        t_->Eintippen("Edit1", QStringLiteral("200"));
        QAccessibleTextInterface* text = Zugang("Edit1")->textInterface();
        const QRect feld(t_->Feld("Edit1")->mapToGlobal(QPoint(0, 0)), t_->Feld("Edit1")->size());
        for (int i = 0; i < 3; ++i) {
            const QRect zeichen = text->characterRect(i);
            QVERIFY2(feld.contains(zeichen) && zeichen.width() > 2, qPrintable(QString::number(i)));
            QCOMPARE(text->offsetAtPoint(zeichen.topLeft() + QPoint(1, 2)), i);
        }
        QVERIFY(text->characterRect(0).right() < text->characterRect(1).left() + 1);
        QVERIFY(text->characterRect(3).isNull());
    }

    // A screen reader reads a memo line by line and paragraph by paragraph,
    // each with its line break, not the whole text at once.
    void memoWirdZeilenweiseGelesen()
    {
        QAccessibleTextInterface* text = Zugang("MemoHilfe")->textInterface();
        QVERIFY(text);
        const QString ganz = text->text(0, text->characterCount());
        const qsizetype umbruch = ganz.indexOf(u'\n');
        QVERIFY(umbruch > 0);
        const QString absatz = ganz.left(umbruch + 1);
        int anfang = -1, ende = -1;
        QCOMPARE(text->textAtOffset(3, QAccessible::ParagraphBoundary, &anfang, &ende), absatz);
        QCOMPARE(anfang, 0);
        QCOMPARE(ende, int(absatz.size()));
        const QString zeile = text->textAtOffset(0, QAccessible::LineBoundary, &anfang, &ende);
        QVERIFY(!zeile.isEmpty() && absatz.startsWith(zeile));
        const QString naechste =
            text->textAfterOffset(0, QAccessible::LineBoundary, &anfang, &ende);
        QCOMPARE(anfang, int(zeile.size()));
        QCOMPARE(text->textBeforeOffset(anfang, QAccessible::LineBoundary, &anfang, &ende), zeile);
        QVERIFY(!naechste.isEmpty());

        // The last paragraph ends with the text; nothing comes after it.
        const int zahl = text->characterCount();
        QVERIFY(
            text->textAtOffset(zahl - 1, QAccessible::ParagraphBoundary, &anfang, &ende).size() >
            0);
        QCOMPARE(ende, zahl);
        QVERIFY(
            text->textAfterOffset(zahl - 1, QAccessible::LineBoundary, &anfang, &ende).isEmpty());
        QCOMPARE(anfang, -1);
    }

    // A screen reader asks any text for its characters, words, sentences,
    // lines and paragraphs at any offset; each answer comes, whatever the
    // control shows. A word asked of the result field's "?" never came.
    void jedeTextgrenzeWirdBeantwortet()
    {
        // The memos and lists once; the fields in every state.
        const auto pruefeAlle = [&](const char* zustand) {
            for (QAccessibleInterface* zugang : Texte(t_->Fenster()))
                if (qstrcmp(zustand, "Anfang") == 0 || qobject_cast<QLineEdit*>(zugang->object()))
                    for (auto art : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                     QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                     QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                        const QString fehler = PruefeAbschnitte(zugang->textInterface(), art);
                        QVERIFY2(fehler.isEmpty(),
                                 qPrintable(QString::fromLatin1(zustand) + QStringLiteral(": ") +
                                            zugang->object()->objectName() + QStringLiteral(": ") +
                                            fehler));
                    }
        };
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
        pruefeAlle("Anfang");
        t_->Eintippen("Edit1", QStringLiteral("420"));
        t_->Eintippen("Edit2", QStringLiteral("45,3"));
        t_->Eintippen("Edit3", QString());
        pruefeAlle("getippt");
        t_->Start();
        QVERIFY(t_->Ergebnis().startsWith(QStringLiteral("Umwertung")));
        pruefeAlle("Ergebnis");
        t_->WaehleWerkstoff(6);
        pruefeAlle("anderer Werkstoff");
    }

    // What the pieces are, for the texts of this window.
    void textgrenzen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("erwartet");
        const auto fall = [](const char* name, const char* feld, const char* text,
                             QAccessible::TextBoundaryType art, int offset, const char* erwartet) {
            QTest::newRow(name) << QString::fromLatin1(feld) << QString::fromUtf8(text) << int(art)
                                << offset << QString::fromUtf8(erwartet);
        };
        fall("Wort ?", "EditResult", "", QAccessible::WordBoundary, 0, "?");
        fall("Satz ?", "EditResult", "", QAccessible::SentenceBoundary, 0, "?");
        fall("Zeile ?", "EditResult", "", QAccessible::LineBoundary, 1, "?");
        fall("Zahl mit Komma", "Edit1", "45,3", QAccessible::WordBoundary, 3, "45,3");
        fall("Zeichen", "Edit1", "420", QAccessible::CharBoundary, 2, "0");
        fall("Zeichen am Ende", "Edit1", "420", QAccessible::CharBoundary, 3, "");
        fall("Zeile am Ende", "Edit1", "420", QAccessible::LineBoundary, 3, "420");
        fall("Absatz im Feld", "Edit1", "420", QAccessible::ParagraphBoundary, 1, "420");
        fall("Ergebniswort", "EditResult", "Ergebnis", QAccessible::WordBoundary, 26, "HV - ");
        fall("Tabelle", "EditResult", "Ergebnis", QAccessible::WordBoundary, 31, "B.2 - ");
    }
    void textgrenzen()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(int, art);
        QFETCH(int, offset);
        QFETCH(QString, erwartet);
        if (!text.isEmpty() && feld != QLatin1String("EditResult"))
            t_->Eintippen(qPrintable(feld), text);
        if (text == QLatin1String("Ergebnis")) {
            t_->WaehleWerkstoff(2);
            t_->WaehleSkala(t_->EingabeVorn(), QStringLiteral("HRC"));
            t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HV"));
            t_->Eintippen("Edit1", QStringLiteral("45"));
            t_->Start();
            QCOMPARE(t_->Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 440 HV - B.2 - HRC"));
        }
        int anfang = -1, ende = -1;
        QCOMPARE(Zugang(qPrintable(feld))
                     ->textInterface()
                     ->textAtOffset(offset, QAccessible::TextBoundaryType(art), &anfang, &ende),
                 erwartet);
    }

    // The sentences of a memo end after ". " or at a line break.
    void memoSatzweise()
    {
        QAccessibleTextInterface* text = Zugang("MemoInfo")->textInterface();
        const QString ganz = text->text(0, text->characterCount());
        const qsizetype punkt = ganz.indexOf(QLatin1String(". "));
        QVERIFY(punkt > 0);
        int anfang = -1, ende = -1;
        const QString satz =
            text->textAtOffset(int(punkt), QAccessible::SentenceBoundary, &anfang, &ende);
        QVERIFY2(satz.endsWith(QLatin1String(". ")), qPrintable(satz));
        QVERIFY(anfang == 0 || ganz.at(anfang - 1).isSpace());
        QVERIFY(!satz.trimmed().contains(u'\n'));
    }

    // A text without attributes is one run from its first character to its
    // last. Orca reads a field run by run: with a run of no characters at each
    // offset it spoke "420" as "42" and "0" as nothing.
    void attributeUmfassenDenGanzenText()
    {
        t_->Eintippen("Edit1", QStringLiteral("420"));
        t_->Start();
        for (QAccessibleInterface* zugang : Texte(t_->Fenster())) {
            QAccessibleTextInterface* text = zugang->textInterface();
            const int anzahl = text->characterCount();
            for (int offset = 0; offset < anzahl; offset += std::max(1, anzahl / 50)) {
                int anfang = -1, ende = -1;
                text->attributes(offset, &anfang, &ende);
                QVERIFY2(anfang == 0 && ende == anzahl, qPrintable(zugang->object()->objectName() +
                                                                   u' ' + QString::number(offset)));
            }
        }
    }

    // Each control of the window has one interface in Qt's cache, made by our
    // factory, and none is left behind when the window goes.
    void einZugangJeSteuerelement()
    {
        t_.reset();
        vergebeneIds.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.cache.debug=true"));
        frueher = qInstallMessageHandler(MerkeId);
        t_ = std::make_unique<Testfenster>();
        QVERIFY(t_->Zeigen());
        QList<QObject*> teile;
        for (QWidget* w : t_->Fenster().findChildren<QWidget*>())
            if (!w->isWindow() && w->window() == &t_->Fenster())
                teile.append(w);
        for (QObject* o : teile) {
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(o);
            QVERIFY(zugang && zugang->isValid());
        }
        qInstallMessageHandler(frueher);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.cache.debug=false"));
        QVERIFY(!vergebeneIds.isEmpty());

        QHash<QObject*, int> jeObjekt;
        for (QAccessible::Id id : vergebeneIds)
            if (QAccessibleInterface* zugang = QAccessible::accessibleInterface(id))
                ++jeObjekt[zugang->object()];
        for (QObject* o : teile)
            QVERIFY2(jeObjekt.value(o) == 1,
                     qPrintable(o->objectName() + "/" + o->metaObject()->className() + ": " +
                                QString::number(jeObjekt.value(o))));

        t_.reset();
        for (QAccessible::Id id : vergebeneIds)
            QVERIFY2(!QAccessible::accessibleInterface(id) ||
                         QAccessible::accessibleInterface(id)->object(),
                     "eine Schnittstelle überlebt ihr Steuerelement");
    }
};

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
