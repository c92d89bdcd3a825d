// The keys that add to the mouse: a scale list opened, moved in and taken
// from the entry fields, Escape that changes nothing, the page keys, and a
// whole conversion without the mouse.

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "hilfen.h"

using namespace fenstertest;

// Each slot drives the window by keys alone; init gives every test function, and every data row, a
// fresh shown window, and cleanup drops it.
class TastenTest : public QObject {
    Q_OBJECT

private:
    // Replaced in init and dropped in cleanup; umwertungOhneMaus also replaces it mid-test to
    // start the keyboard run from a window's first state.
    std::unique_ptr<Testfenster> t_;

    // Waits, with qWaitFor's default timeout, for the box's popup view to show, and returns null
    // if it never does so the caller's QVERIFY fails rather than keying into a hidden list.
    QAbstractItemView* OffeneListe(QComboBox* box) const
    {
        QAbstractItemView* liste = box->view();
        return QTest::qWaitFor([liste] { return liste->isVisible(); }) ? liste : nullptr;
    }
    // The offscreen platform leaves the closed list's window active.
    void ZurueckInsFenster() const
    {
        QTest::qWait(5);
        t_->Fenster().activateWindow();
        // A failing QVERIFY here only leaves this helper, but QtTest still records the test as
        // failed.
        QVERIFY(QTest::qWaitForWindowActive(&t_->Fenster()));
    }

private slots:
    void init()
    {
        t_ = std::make_unique<Testfenster>();
        // Zeigen returning false fails the test before any key is sent.
        QVERIFY(t_->Zeigen());
    }
    void cleanup() { t_.reset(); }

    void skalenlisteMitTasten_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QKeyCombination>("oeffnen");
        QTest::addColumn<bool>("gesucht");
        QTest::addColumn<QList<int>>("bewegen");  // keys in the open list
        QTest::addColumn<int>("nehmen");
        // The row is derived in the test body: -1 becomes box->count() - 1, and -2 becomes the row
        // highlighted just before the taking key.
        QTest::addColumn<int>("zeile");  // the row taken; -1: the last, -2: moved, not given
        const QKeyCombination altRunter(Qt::AltModifier, Qt::Key_Down);
        const QKeyCombination f4(Qt::Key_F4);
        // HV, HB, HRA ... on the first material: HV is wanted, HB measured at start.
        QTest::newRow("Nr. 1, Alt+Runter, Runter Runter, Eingabe")
            << "Edit1" << altRunter << false << QList<int>{Qt::Key_Down, Qt::Key_Down}
            << int(Qt::Key_Return) << 2;
        // End then Space must take the last scale, whatever the list's length.
        QTest::newRow("Nr. 3, F4, Ende, Leertaste")
            << "Edit3" << f4 << false << QList<int>{Qt::Key_End} << int(Qt::Key_Space) << -1;
        // PageDown is undone by Home, so only the final Down counts: row 1.
        QTest::newRow("Nr. 2, F4, Bild runter, Pos1, Runter")
            << "Edit2" << f4 << false << QList<int>{Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Down}
            << int(Qt::Key_Return) << 1;
        // Where PageDown lands depends on how many rows the popup shows, so this row expects
        // whatever row was highlighted (-2).
        QTest::newRow("Ergebnis, Alt+Runter, Bild runter, Hoch")
            << "EditResult" << altRunter << true << QList<int>{Qt::Key_PageDown, Qt::Key_Up}
            << int(Qt::Key_Space) << -2;
    }
    // Taken as a click takes it: the scale changes, "?" stands in the result
    // field and the focus goes to Nr. 1.
    void skalenlisteMitTasten()
    {
        QFETCH(QString, feld);
        QFETCH(QKeyCombination, oeffnen);
        QFETCH(bool, gesucht);
        QFETCH(QList<int>, bewegen);
        QFETCH(int, nehmen);
        QFETCH(int, zeile);
        // A real result first, so the test can see taking a scale reset it to "?".
        t_->Eintippen("Edit1", QStringLiteral("200"));
        t_->Start();
        QVERIFY(t_->Ergebnis() != QStringLiteral("?"));

        // The result field opens the output scale list, every reading field the input one.
        QComboBox* box = gesucht ? t_->AusgabeVorn() : t_->EingabeVorn();
        t_->Feld(qPrintable(feld))->setFocus(Qt::TabFocusReason);
        Taste(oeffnen.key(), oeffnen.keyboardModifiers());
        QAbstractItemView* liste = OffeneListe(box);
        QVERIFY(liste);
        const int anfang = liste->currentIndex().row();
        for (int taste : bewegen)
            QTest::keyClick(liste, Qt::Key(taste));
        const int gezeigt = liste->currentIndex().row();
        // Guards against move keys that do nothing: taking the starting row would change no scale
        // and prove nothing.
        QVERIFY(gezeigt != anfang);
        QTest::keyClick(liste, Qt::Key(nehmen));
        QTRY_VERIFY(!liste->isVisible());
        ZurueckInsFenster();

        // For example, zeile -1 on a box of n entries expects row n - 1, and zeile 2 expects row 2
        // as given.
        const int erwartet = zeile == -2 ? gezeigt : zeile == -1 ? box->count() - 1 : zeile;
        QCOMPARE(box->currentIndex(), erwartet);
        const TFormular1::Stand stand = t_->Zustand();
        QCOMPARE(gesucht ? stand.EinheitAus : stand.EinheitEin,
                 box->itemText(erwartet).toStdString());
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
        // Focus lands in Nr. 1 with its text selected, so the next typing replaces the reading.
        QCOMPARE(t_->Feld("Edit1")->selectedText(), QStringLiteral("200"));
    }

    void escapeAendertNichts()
    {
        t_->Eintippen("Edit1", QStringLiteral("200"));
        t_->Start();
        const QString ergebnis = t_->Ergebnis();
        QComboBox* box = t_->AusgabeVorn();
        const int vorher = box->currentIndex();
        t_->Feld("EditResult")->setFocus(Qt::TabFocusReason);
        Taste(Qt::Key_F4);
        QAbstractItemView* liste = OffeneListe(box);
        QVERIFY(liste);
        // Down moves the highlight first, so Escape has a different row to discard.
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Escape);
        QTRY_VERIFY(!liste->isVisible());
        ZurueckInsFenster();
        QCOMPARE(box->currentIndex(), vorher);
        QCOMPARE(t_->Ergebnis(), ergebnis);
        // Escape returns focus to the field the list was opened from, not to Nr. 1 as taking does.
        QCOMPARE(QApplication::focusWidget(), t_->Feld("EditResult"));
    }

    // The lists belong to the converter page: covered, its fields open none.
    void verdeckteSeiteOeffnetKeineListe()
    {
        t_->Feld("Edit1")->setFocus(Qt::TabFocusReason);
        t_->Klick(t_->Teil<QAbstractButton>("SpeedButtonInfo"));
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
        Taste(Qt::Key_Down, Qt::AltModifier);
        // Nothing opens to wait for, so a fixed pause gives a wrongly opened list the time to
        // show.
        QTest::qWait(20);
        QVERIFY(!t_->Zustand().ComboEin->view()->isVisible());
    }

    void seitentasten_data()
    {
        QTest::addColumn<QKeyCombination>("taste");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("fokus");
        const auto alt = [](Qt::Key k) { return QKeyCombination(Qt::AltModifier, k); };
        QTest::newRow("Alt+V") << alt(Qt::Key_V) << "SpeedButtonInfo2"
                               << "PanelHV"
                               << "MemoVickers";
        QTest::newRow("Alt+B") << alt(Qt::Key_B) << "SpeedButtonInfo3"
                               << "PanelHB"
                               << "MemoBrinell";
        QTest::newRow("Alt+R") << alt(Qt::Key_R) << "SpeedButtonInfo4"
                               << "PanelHR"
                               << "MemoRockwell";
        QTest::newRow("Alt+H") << alt(Qt::Key_H) << "SpeedButtonHilfe"
                               << "PanelHilfe"
                               << "MemoHilfe";
        QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << "SpeedButtonHilfe"
                            << "PanelHilfe"
                            << "MemoHilfe";
        QTest::newRow("Alt+I") << alt(Qt::Key_I) << "SpeedButtonInfo"
                               << "PanelInfo"
                               << "MemoInfo";
        QTest::newRow("Alt+U") << alt(Qt::Key_U) << "SpeedButtonUmwertung"
                               << "PanelUmwerten"
                               << "";
    }
    // As a click on the button, and the focus on the page's first tab stop.
    void seitentasten()
    {
        QFETCH(QKeyCombination, taste);
        QFETCH(QString, knopf);
        QFETCH(QString, seite);
        QFETCH(QString, fokus);
        // Material 3 is chosen so that, on the converter page, the expected focus is the radio
        // button at index 3.
        t_->WaehleWerkstoff(3);
        // From a page that is not the target, with the focus in a field.
        t_->Klick(t_->Teil<QAbstractButton>(knopf == "SpeedButtonInfo" ? "SpeedButtonInfo2"
                                                                       : "SpeedButtonInfo"));
        auto* hilfe = t_->Teil<QPlainTextEdit>("MemoHilfe");
        // Moving the help text to its end lets the help row check that opening the page scrolls it
        // back to the top.
        hilfe->moveCursor(QTextCursor::End);
        t_->Feld("Edit2")->setFocus(Qt::TabFocusReason);

        Taste(taste.key(), taste.keyboardModifiers());
        QCOMPARE(t_->ObersteSeite(), t_->Teil(qPrintable(seite)));
        QVERIFY(t_->Teil<QAbstractButton>(qPrintable(knopf))->isChecked());
        // An empty fokus column means the converter page, whose first tab stop is the chosen
        // material's radio button.
        QWidget* erwartet = fokus.isEmpty()
                                ? t_->Teil("Werkstoff")->findChildren<QRadioButton*>().at(3)
                                : t_->Teil(qPrintable(fokus));
        QCOMPARE(QApplication::focusWidget(), erwartet);
        if (seite == QLatin1String("PanelHilfe"))  // the help button's own work
            QCOMPARE(hilfe->verticalScrollBar()->value(), 0);
    }

    // The example of the Overview by keys alone, against the same by mouse.
    void umwertungOhneMaus()
    {
        // The reference run by mouse, on material 0 with HRC in and HB out and reading 40.
        const auto mitMaus = [this] {
            t_->WaehleWerkstoff(0);
            t_->WaehleSkala(t_->EingabeVorn(), QStringLiteral("HRC"));
            t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HB"));
            t_->Eintippen("Edit1", QStringLiteral("40"));
            t_->Start();
            return t_->Ergebnis();
        };
        const QString erwartet = mitMaus();
        // The result must be a real conversion, so comparing the keyboard run against it can fail.
        QVERIFY(erwartet.startsWith(QStringLiteral("Umwertung")));
        // A fresh window, so the keyboard run starts from the initial focus on the first material.
        t_.reset();
        t_ = std::make_unique<Testfenster>();
        QVERIFY(t_->Zeigen());

        // The first material item has the focus; Tab goes on to Nr. 1.
        Taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
        const auto waehle = [this](Qt::Key oeffnen, QComboBox* box, const QString& skala) {
            // Alt+Down opens the list from Nr. 1, plain F4 from the result field.
            Taste(oeffnen, oeffnen == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier);
            QAbstractItemView* liste = OffeneListe(box);
            QVERIFY(liste);
            QTest::keyClick(liste, Qt::Key_Home);
            // Steps down from the first entry until the highlighted scale's text matches the one
            // wanted.
            while (box->view()->currentIndex().data().toString() != skala)
                QTest::keyClick(liste, Qt::Key_Down);
            QTest::keyClick(liste, Qt::Key_Return);
            QTRY_VERIFY(!liste->isVisible());
            ZurueckInsFenster();
        };
        waehle(Qt::Key_Down, t_->EingabeVorn(), QStringLiteral("HRC"));
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
        Taste(Qt::Key_Tab);
        // Three Tab stops separate Nr. 1 from the result field.
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t_->Feld("EditResult"));
        waehle(Qt::Key_F4, t_->AusgabeVorn(), QStringLiteral("HB"));
        // Taking the output scale moved focus to Nr. 1 with its text selected, so "40" replaces
        // the reading there and Return starts the conversion.
        Tippe(QStringLiteral("40"));
        Taste(Qt::Key_Return);
        QCOMPARE(t_->Ergebnis(), erwartet);
    }
};

// QtTest's generated main runs every private slot of TastenTest in order.
QTEST_MAIN(TastenTest)
#include "tasten_test.moc"
