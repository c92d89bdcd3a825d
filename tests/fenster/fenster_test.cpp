// The window, its page bar and its pages: what the user sees at start, how
// the page buttons behave, the tab order across the stacked pages.

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "anwendung.h"
#include "dezimalquelle.h"
#include "hilfen.h"
#include "zugang.h"

using namespace fenstertest;

// Checks the window's fixed size, its layout and fonts, the page buttons and the tab order over
// the stacked pages.
class FensterTest : public Fenstertest {
    Q_OBJECT

private:
    QAbstractButton* Knopf(const char* name) const { return t_->Teil<QAbstractButton>(name); }
    // Item 0 of the material group, which stands for the group in the tab chain.
    QWidget* ErsterWerkstoff() const
    {
        return t_->Teil("Werkstoff")->findChildren<QRadioButton*>().at(0);
    }

private slots:
    void startZustand()
    {
        TFormular1& f = t_->Fenster();
        QCOMPARE(f.windowTitle(), QStringLiteral("Morvalen"));
        QCOMPARE(f.size(), QSize(478, 339));
        QCOMPARE(f.minimumSize(), QSize(478, 339));
        // Minimum and maximum equal the size, so resize below has no effect.
        QCOMPARE(f.maximumSize(), QSize(478, 339));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        f.resize(600, 500);
        QCOMPARE(f.size(), QSize(478, 339));

        const QPoint mitte = f.screen()->availableGeometry().center();
        // QTRY waits for the window to be placed centred on the screen's available area, within 1
        // px in Manhattan length.
        QTRY_VERIFY((f.frameGeometry().center() - mitte).manhattanLength() <= 1);

        QCOMPARE(t_->ObersteSeite(), t_->Teil("PanelUmwerten"));
        QVERIFY(Knopf("SpeedButtonUmwertung")->isChecked());
        QCOMPARE(QApplication::focusWidget(), ErsterWerkstoff());
        // The window's icon in every size the desktop installs, not one scaled.
        QList<int> seiten;
        for (const QSize& groesse : f.windowIcon().availableSizes()) {
            QCOMPARE(groesse.height(), groesse.width());
            seiten.append(groesse.width());
        }
        std::sort(seiten.begin(), seiten.end());
        // Every icon size must be square, and the sorted list must match exactly.
        QCOMPARE(seiten, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    }

    void lage_data()
    {
        // Columns: object name, expected parent object name and geometry relative to that parent.
        // PanelButton's negative origin puts it partly outside the form.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("eltern");
        QTest::addColumn<QRect>("lage");
        const auto zeile = [](const char* name, const char* eltern, QRect lage) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(eltern) << lage;
        };
        zeile("PanelButton", "Formular1", {-4, -2, 489, 65});
        zeile("PanelInfo", "Formular1", {0, 66, 479, 277});
        zeile("SpeedButtonUmwertung", "PanelButton", {6, 4, 75, 55});
        zeile("SpeedButtonInfo4", "PanelButton", {219, 4, 62, 55});
        zeile("SpeedButtonEnde", "PanelButton", {418, 4, 62, 55});
        zeile("SpeedButtonStart", "PanelUmwerten", {419, 164, 48, 45});
        zeile("Werkstoff", "PanelUmwerten", {10, 6, 458, 147});
        zeile("GroupBoxEingabe", "PanelUmwerten", {10, 158, 401, 52});
        zeile("Edit1", "GroupBoxEingabe", {136, 19, 53, 24});
        zeile("Edit3", "GroupBoxEingabe", {336, 19, 53, 24});
        zeile("ComboBox4", "PanelUmwerten", {22, 177, 70, 24});
        zeile("GroupBoxResult", "PanelUmwerten", {10, 214, 458, 52});
        zeile("ComboBox4a", "GroupBoxResult", {12, 19, 70, 24});
        zeile("EditResult", "GroupBoxResult", {91, 19, 354, 24});
        zeile("GroupBoxHelp1", "PanelHilfe", {10, 6, 458, 259});
        zeile("MemoHilfe", "GroupBoxHelp1", {8, 16, 441, 233});
        zeile("MemoVickers", "GroupBoxVickers", {8, 24, 319, 225});
        zeile("Shape1", "GroupBoxBrinell", {336, 24, 105, 217});
        zeile("Image2", "GroupBoxRockwell", {344, 32, 91, 199});
        zeile("Bevel1", "GroupBoxVickers", {328, 16, 121, 233});
    }
    void lage()
    {
        QFETCH(QString, name);
        QFETCH(QString, eltern);
        QFETCH(QRect, lage);
        QWidget* w = t_->Teil(qPrintable(name));
        // The parent is checked first, so a geometry compare is always against the intended
        // parent.
        QCOMPARE(w->parentWidget()->objectName(), eltern);
        QCOMPARE(w->geometry(), lage);
    }

    // Right-aligned labels that size themselves keep their right edge by the field.
    void labelsRechtsbuendig()
    {
        const std::pair<const char*, int> labels[] = {
            {"Label4", 135}, {"Label5", 235}, {"Label6", 335}};
        for (const auto& [name, rechts] : labels) {
            const QLabel* label = t_->Teil<QLabel>(name);
            // right() + 1 is the first x past the label, so Label4 ends at pixel 134, next to its
            // field.
            QCOMPARE(label->geometry().right() + 1, rechts);
            // The width must hold the whole text at the label's own font, so nothing is cut off.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        }
    }

    void schriften_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        QTest::newRow("Fenster") << "Formular1" << 11 << false;
        QTest::newRow("Seitenknopf") << "SpeedButtonHilfe" << 11 << true;
        QTest::newRow("Werkstoff") << "Werkstoff" << 11 << true;
        QTest::newRow("Label erbt von der Gruppe") << "Label5" << 11 << true;
        QTest::newRow("Memo erbt von der Gruppe") << "MemoRockwell" << 11 << true;
        QTest::newRow("MemoInfo") << "MemoInfo" << 11 << true;
        QTest::newRow("Edit2") << "Edit2" << 13 << true;
        QTest::newRow("EditResult") << "EditResult" << 13 << true;
        QTest::newRow("ComboBox6a") << "ComboBox6a" << 13 << true;
    }
    void schriften()
    {
        QFETCH(QString, name);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        const QWidget* w = t_->Teil(qPrintable(name));
        // QFontInfo reports the font actually resolved, so inherited fonts are checked as the
        // widget uses them.
        const QFontInfo schrift(w->font());
        QCOMPARE(schrift.pixelSize(), pixel);
        QCOMPARE(schrift.bold(), fett);
    }

    void seitenknoepfe_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("seite");
        QTest::newRow("Vickers") << "SpeedButtonInfo2"
                                 << "PanelHV";
        QTest::newRow("Brinell") << "SpeedButtonInfo3"
                                 << "PanelHB";
        QTest::newRow("Rockwell") << "SpeedButtonInfo4"
                                  << "PanelHR";
        QTest::newRow("Hilfe") << "SpeedButtonHilfe"
                               << "PanelHilfe";
        QTest::newRow("Info") << "SpeedButtonInfo"
                              << "PanelInfo";
        QTest::newRow("Umwerten") << "SpeedButtonUmwertung"
                                  << "PanelUmwerten";
    }
    // A page button brings its page to the front and stays down, also when
    // clicked again; the focus stays where it was, even on a covered page.
    void seitenknoepfe()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, seite);
        // Edit1 gets the focus first; the page clicks below must not take it away.
        t_->Klick(t_->Feld("Edit1"));
        QAbstractButton* k = Knopf(qPrintable(knopf));

        // Two rounds: the second click falls on a button that is already down and must leave it
        // down.
        for (int mal = 0; mal < 2; ++mal) {
            t_->Klick(k);
            QCOMPARE(t_->ObersteSeite(), t_->Teil(qPrintable(seite)));
            QVERIFY(k->isChecked());
            // Only the clicked button of the group is checked.
            for (QAbstractButton* andere : k->group()->buttons())
                QCOMPARE(andere->isChecked(), andere == k);
            QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
        }
        // Typing still reaches Edit1, even when its page is covered.
        Tippe(QStringLiteral("7"));
        QCOMPARE(t_->Feld("Edit1")->text(), QStringLiteral("07"));
    }

    void loslassenNebenDemKnopf()
    {
        QAbstractButton* vickers = Knopf("SpeedButtonInfo2");
        QTest::mousePress(vickers, Qt::LeftButton, {}, vickers->rect().center());
        // A release 20 px left of the button is no click, so neither the button nor the page
        // changes.
        QTest::mouseRelease(vickers, Qt::LeftButton, {}, {-20, 10});
        QVERIFY(!vickers->isChecked());
        QVERIFY(Knopf("SpeedButtonUmwertung")->isChecked());
        QCOMPARE(t_->ObersteSeite(), t_->Teil("PanelUmwerten"));
    }

    // Tab and Shift+Tab go round the stops of the page in front, a whole
    // round each way, and every stop lies on that page where it can be seen;
    // the covered pages' texts are no stops (they were, and Orca read them).
    void tabReihenfolge_data()
    {
        // Columns: the page's button, its Alt shortcut and the stops in tab order, the first of
        // which gets the focus from the shortcut.
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QStringList>("kette");
        const auto seite = [](const char* name, const char* knopf, Qt::Key taste,
                              QStringList kette) {
            QTest::newRow(name) << QString::fromLatin1(knopf) << int(taste) << kette;
        };
        seite("Umwerten", "SpeedButtonUmwertung", Qt::Key_U,
              {"Werkstoff", "Edit1", "Edit2", "Edit3", "EditResult"});
        seite("Hilfe", "SpeedButtonHilfe", Qt::Key_H, {"MemoHilfe"});
        seite("Vickers", "SpeedButtonInfo2", Qt::Key_V, {"MemoVickers"});
        seite("Brinell", "SpeedButtonInfo3", Qt::Key_B, {"MemoBrinell"});
        seite("Rockwell", "SpeedButtonInfo4", Qt::Key_R, {"MemoRockwell"});
        seite("Info", "SpeedButtonInfo", Qt::Key_I, {"MemoInfo"});
    }
    void tabReihenfolge()
    {
        QFETCH(QString, knopf);
        QFETCH(int, taste);
        QFETCH(QStringList, kette);
        QList<QWidget*> stopps;
        for (const QString& name : kette)
            stopps << (name == QLatin1String("Werkstoff") ? ErsterWerkstoff()
                                                          : t_->Teil(qPrintable(name)));
        // Walks up to the form's direct child, which is the page, and requires it to be the page
        // in front, the widget visible and not covered within the window.
        const auto gesehen = [this](QWidget* w) {
            QWidget* seite = w;
            while (seite->parentWidget() != &t_->Fenster())
                seite = seite->parentWidget();
            return seite == t_->ObersteSeite() && w->isVisible() && !morvalen::VerdecktImFenster(w);
        };
        Taste(Qt::Key(taste), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), stopps.first());
        const auto n = stopps.size();
        // n Tab presses go round once; i % n makes the last press wrap back to the first stop.
        for (qsizetype i = 1; i <= n; ++i) {
            Taste(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stopps.at(i % n));
            QVERIFY(gesehen(QApplication::focusWidget()));
        }
        // Shift+Tab from the first stop goes to the last. With five stops, the expected order is
        // 4, 3, 2, 1, 0.
        for (qsizetype i = n - 1; i >= 0; --i) {
            Taste(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), stopps.at((i + n) % n));
            QVERIFY(gesehen(QApplication::focusWidget()));
        }

        // A click on another page's button leaves the focus where it was,
        // now covered; Tab goes into the page in front, Shift+Tab to its end.
        const QString anderer = knopf == QLatin1String("SpeedButtonInfo")
                                    ? QStringLiteral("SpeedButtonUmwertung")
                                    : QStringLiteral("SpeedButtonInfo");
        for (bool rueckwaerts : {false, true}) {
            t_->Klick(Knopf(qPrintable(anderer)));
            QCOMPARE(QApplication::focusWidget(), stopps.first());
            if (rueckwaerts)
                Taste(Qt::Key_Backtab, Qt::ShiftModifier);
            else
                Taste(Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget());
            QVERIFY(gesehen(QApplication::focusWidget()));
            // The shortcut brings the page under test back, so the next round again starts with
            // the focus on its first stop.
            Taste(Qt::Key(taste), Qt::AltModifier);
        }
    }

    // After another material is chosen, its item is the one tab stop of the group.
    void tabstoppIstDerGewaehlteWerkstoff()
    {
        t_->WaehleWerkstoff(4);
        const auto knoepfe = t_->Teil("Werkstoff")->findChildren<QRadioButton*>();
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
        // Shift+Tab from Edit1 lands on item 4, the checked one, not on item 0.
        Taste(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), knoepfe.at(4));
        Taste(Qt::Key_Backtab, Qt::ShiftModifier);
        // The next Shift+Tab wraps to EditResult, the last stop; two Tabs then pass item 4 and
        // return to Edit1.
        QCOMPARE(QApplication::focusWidget(), t_->Feld("EditResult"));
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
    }

    // A combo box focused by a click hands Tab and Shift+Tab on in the chain.
    void tabVonEinerSkalenbox_data()
    {
        QTest::addColumn<bool>("eingabe");
        QTest::addColumn<bool>("rueckwaerts");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Eingabe Tab") << true << false << "EditResult";
        QTest::newRow("Eingabe Shift+Tab") << true << true << "Edit3";
        QTest::newRow("Ausgabe Tab") << false << false << "EditResult";
        QTest::newRow("Ausgabe Shift+Tab") << false << true << "Edit3";
    }
    void tabVonEinerSkalenbox()
    {
        QFETCH(bool, eingabe);
        QFETCH(bool, rueckwaerts);
        QFETCH(QString, ziel);
        // Material 3 puts pair 4 in front.
        t_->WaehleWerkstoff(3);
        QComboBox* box = eingabe ? t_->EingabeVorn() : t_->AusgabeVorn();
        t_->Klick(box);
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        // After the popup has closed, the window is activated and QTRY waits until the focus is on
        // the box again.
        t_->Fenster().activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        if (rueckwaerts)
            Taste(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            Taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t_->Teil(qPrintable(ziel)));
        // The box itself keeps ClickFocus and stays out of the chain, yet Tab from it goes on to
        // EditResult and Shift+Tab to Edit3.
        QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
    }

    void keinKnopfNimmtDenFokus()
    {
        t_->Klick(t_->Feld("Edit2"));
        for (const char* name : {"SpeedButtonInfo3", "SpeedButtonStart", "SpeedButtonUmwertung"}) {
            // Each button has NoFocus, so a click leaves the focus in Edit2.
            QCOMPARE(Knopf(name)->focusPolicy(), Qt::NoFocus);
            t_->Klick(Knopf(name));
            QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit2"));
        }
    }

    void textseitenBeginnenOben_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("memo");
        QTest::newRow("Hilfe") << "SpeedButtonHilfe"
                               << "MemoHilfe";
        QTest::newRow("Info") << "SpeedButtonInfo"
                              << "MemoInfo";
    }
    void textseitenBeginnenOben()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, memo);
        QScrollBar* leiste = t_->Teil<QPlainTextEdit>(qPrintable(memo))->verticalScrollBar();

        t_->Klick(Knopf(qPrintable(knopf)));
        QVERIFY(leiste->maximum() > 0);
        // Scrolled to the end, the text keeps its place while another page covers it.
        leiste->setValue(leiste->maximum());
        t_->Klick(Knopf("SpeedButtonInfo2"));
        QCOMPARE(leiste->value(), leiste->maximum());
        t_->Klick(Knopf(qPrintable(knopf)));
        // Clicking the page's own button puts its text back at the top.
        QCOMPARE(leiste->value(), 0);

        // Again while the page is in front.
        leiste->setValue(leiste->maximum() / 2);
        t_->Klick(Knopf(qPrintable(knopf)));
        QCOMPARE(leiste->value(), 0);
    }

    void endeSchliesst()
    {
        t_->Klick(Knopf("SpeedButtonEnde"));
        // The Ende button leaves the window hidden.
        QVERIFY(!t_->Fenster().isVisible());
    }

    void qtTexteDeutsch()
    {
        QVERIFY(morvalen::RichteAnwendungEin(*qApp));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Morvalen"));
        const std::unique_ptr<QMenu> menue(t_->Feld("Edit1")->createStandardContextMenu());
        // The test expects the German undo text with its "&" mnemonic, so Qt's own strings must
        // come out in German.
        QVERIFY(menue->actions().first()->text().startsWith(QStringLiteral("&Rückgängig")));
    }

    void dezimalzeichenDesSymbols()
    {
        // "," gives Komma and an empty symbol gives Punkt; any other symbol is kept as the
        // separator's own text.
        QCOMPARE(morvalen::DezimalzeichenAus(QStringLiteral(",")), morvalen::Komma);
        QCOMPARE(morvalen::DezimalzeichenAus(QString()), morvalen::Punkt);
        QCOMPARE(morvalen::DezimalzeichenAus(QStringLiteral("٫")).Text(), std::string_view("٫"));
    }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
