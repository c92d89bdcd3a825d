// Choosing the material and the two scales: which pair of combo boxes is in
// front, what each keeps, the table loaded, "?" and the focus on Edit1.

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "hilfen.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte.h"
#include "texte/anzeigetexte.h"

using namespace fenstertest;

// Each private slot is one Qt Test case run against the window in t_ from the Fenstertest base.
// The cases drive the material group and the scale combo boxes, then compare what the user sees
// with what Zustand reports: the table, its row count, the front pair and both units.
class AuswahlTest : public Fenstertest {
    Q_OBJECT

private:
    // Index i follows the order of findChildren under the "Werkstoff" group, which these tests
    // take as the order of the items on screen. An index past the last button is out of range for
    // at().
    QRadioButton* Werkstoffknopf(int i) const
    {
        return t_->Teil("Werkstoff")->findChildren<QRadioButton*>().at(i);
    }
    // A result line in the result field, for the tests that it goes back to "?".
    void ErgebnisHerstellen() const
    {
        // 200 in Edit1 with the starting pair HV to HB gives a result line, so a later "?" proves
        // that the field was reset and not simply never filled.
        t_->Eintippen("Edit1", QStringLiteral("200"));
        t_->Start();
        // QVERIFY only returns from this helper, so on failure the calling test records it and
        // keeps running.
        QVERIFY(t_->Ergebnis().startsWith(QStringLiteral("Umwertung ISO 18265 - ")));
    }

private slots:
    void startZustand()
    {
        // At start the first item is checked and pair 1 lies in front, with HV as input, HB as
        // output and table A.1 loaded.
        QVERIFY(Werkstoffknopf(0)->isChecked());
        QCOMPARE(t_->EingabeVorn(), t_->Teil("ComboBox1"));
        QCOMPARE(t_->AusgabeVorn(), t_->Teil("ComboBox1a"));
        QCOMPARE(t_->EingabeVorn()->currentText(), QStringLiteral("HV"));
        QCOMPARE(t_->AusgabeVorn()->currentText(), QStringLiteral("HB"));
        const auto z = t_->Zustand();
        QCOMPARE(z.TabellenName, std::string("A.1"));
        QCOMPARE(z.EinheitEin, std::string("HV"));
        QCOMPARE(z.EinheitAus, std::string("HB"));
        // The result field starts as "?" before any calculation.
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
        // No selection in the constructor is taken as a user's pick.
        QCOMPARE(t_->Feld("Edit1")->text(), QStringLiteral("0"));
    }

    void werkstoff_data()
    {
        // Columns: item index, the button's label including its leading and trailing blank, the
        // default input and output scale, the table name and its row count as Zustand reports
        // them. Index 0 is left to startZustand.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("zeilen");
        // clang-format off
        QTest::newRow("B.3") << 1
                             << " Vergütungsstahl im weichgeglühten und normalisierten Zustand "
                             << "HV"
                             << "HB"
                             << "B.3" << 18;
        QTest::newRow("B.2") << 2 << " Vergütungsstahl im vergüteten Zustand "
                             << "HV"
                             << "HB"
                             << "B.2" << 45;
        QTest::newRow("B.4") << 3 << " Vergütungsstahl im gehärteten Zustand "
                             << "HV"
                             << "HB"
                             << "B.4" << 15;
        QTest::newRow("C.2") << 4 << " Kaltarbeitsstahl "
                             << "HV"
                             << "HB"
                             << "C.2" << 64;
        QTest::newRow("D.2") << 5 << " Schnellarbeitsstahl "
                             << "HV"
                             << "HRA"
                             << "D.2" << 35;
        QTest::newRow("E.2") << 6 << " Hartmetall "
                             << "HV50"
                             << "HRA"
                             << "E.2" << 50;
    }
    void werkstoff()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QFETCH(QString, tabelle);
        QFETCH(int, zeilen);
        // A result line is made first so that the "?" checked below can only come from the choice.
        ErgebnisHerstellen();

        // The label text is checked before the click, so a row that matches the wrong item fails
        // here and not later.
        QCOMPARE(Werkstoffknopf(index)->text(), text);
        t_->WaehleWerkstoff(index);
        QVERIFY(Werkstoffknopf(index)->isChecked());
        // The pair in front is named after the item index plus one: index 3 gives "ComboBox4" and
        // "ComboBox4a".
        const QString nummer = QString::number(index + 1);
        QCOMPARE(t_->EingabeVorn()->objectName(), QStringLiteral("ComboBox") + nummer);
        QCOMPARE(t_->AusgabeVorn()->objectName(), QStringLiteral("ComboBox") + nummer + 'a');
        QCOMPARE(t_->EingabeVorn()->currentText(), ein);
        QCOMPARE(t_->AusgabeVorn()->currentText(), aus);
        const auto z = t_->Zustand();
        QCOMPARE(QString::fromStdString(z.TabellenName), tabelle);
        QCOMPARE(z.Zeilen, zeilen);
        // Zustand must point at the very combo boxes in front, not at another pair that holds the
        // same texts.
        QCOMPARE(z.ComboEin, t_->EingabeVorn());
        QCOMPARE(z.ComboAus, t_->AusgabeVorn());
        QCOMPARE(QString::fromStdString(z.EinheitEin), ein);
        QCOMPARE(QString::fromStdString(z.EinheitAus), aus);
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));

        QLineEdit* edit1 = t_->Feld("Edit1");
        // After a choice the focus goes to Edit1 with its whole text selected, ready to be typed
        // over.
        QCOMPARE(QApplication::focusWidget(), edit1);
        QCOMPARE(edit1->selectedText(), edit1->text());
    }

    // Each material keeps its own pair, so a scale picked under one material is neither carried
    // over to another nor lost when the user comes back.
    void jederWerkstoffBehaeltSeinePaar()
    {
        // HRC on material 0's output box; material 4's output must still show its own default HB.
        t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HRC"));
        t_->WaehleWerkstoff(4);
        QCOMPARE(t_->AusgabeVorn()->currentText(), QStringLiteral("HB"));
        t_->WaehleSkala(t_->EingabeVorn(), QStringLiteral("HRA"));
        // Back on material 0, its pair shows HRC again, and Zustand takes the unit from that
        // restored box.
        t_->WaehleWerkstoff(0);
        QCOMPARE(t_->EingabeVorn()->currentText(), QStringLiteral("HV"));
        QCOMPARE(t_->AusgabeVorn()->currentText(), QStringLiteral("HRC"));
        QCOMPARE(t_->Zustand().EinheitAus, std::string("HRC"));
        t_->WaehleWerkstoff(4);
        // Material 4 likewise gets back the HRA that was picked on its input box before the
        // switch.
        QCOMPARE(t_->EingabeVorn()->currentText(), QStringLiteral("HRA"));
        QCOMPARE(t_->Zustand().EinheitEin, std::string("HRA"));
    }

    // Picking a scale reloads the same table and leaves "?", focus on Edit1, all selected.
    void skalenwahl()
    {
        ErgebnisHerstellen();
        t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("MPa"));
        // Under table A.1, MPa sits at index 10 of the output box.
        QCOMPARE(t_->AusgabeVorn()->currentIndex(), 10);
        QCOMPARE(t_->Zustand().EinheitAus, std::string("MPa"));
        QCOMPARE(t_->Zustand().TabellenName, std::string("A.1"));
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
        QLineEdit* edit1 = t_->Feld("Edit1");
        QCOMPARE(QApplication::focusWidget(), edit1);
        // The reload keeps the typed "200" and selects all of it.
        QCOMPARE(edit1->selectedText(), QStringLiteral("200"));

        // Column 10 is the output column now.
        t_->Start();
        // The test expects HV 200 under A.1 to read 640 MPa.
        QCOMPARE(t_->Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 640 MPa - A.1 - HV"));
    }

    // A scale equal to the other box's is taken as it is, not refused; Start then says there is
    // nothing to convert.
    void gleicheSkalaWirdAngenommen()
    {
        t_->WaehleSkala(t_->EingabeVorn(), QStringLiteral("HB"));
        QCOMPARE(t_->Zustand().EinheitEin, std::string("HB"));
        t_->Eintippen("Edit1", QStringLiteral("200"));
        t_->Start();
        // With HB on both sides, Start shows this message instead of a conversion line.
        QCOMPARE(t_->Ergebnis(), QStringLiteral("Nichts zu berechnen !"));
    }

    // The arrow keys move the selection like a click, and the focus goes on to Edit1.
    void pfeiltastenImWerkstoff()
    {
        // At start the focus sits on the first item, so Down acts on the group.
        QCOMPARE(QApplication::focusWidget(), Werkstoffknopf(0));
        Taste(Qt::Key_Down);
        QVERIFY(Werkstoffknopf(1)->isChecked());
        // The arrow key loads item 1's table, B.3, just as a click would.
        QCOMPARE(t_->Zustand().TabellenName, std::string("B.3"));
        QCOMPARE(QApplication::focusWidget(), t_->Feld("Edit1"));
    }

    // Clicking the item that is selected already is no new choice.
    void gewaehltenWerkstoffNochmalKlicken()
    {
        ErgebnisHerstellen();
        const QString zeile = t_->Ergebnis();
        t_->WaehleWerkstoff(0);
        // An unchanged result line shows that clicking the checked item neither reloaded the table
        // nor reset the field to "?".
        QCOMPARE(t_->Ergebnis(), zeile);
    }

    // A material beyond the seven items comes from the group's menu: no item
    // stays selected, its pair lies in front and its table is loaded; an
    // item takes over again. Only a catalogue of more than seven has it.
    void weitererWerkstoffAusDemMenue()
    {
        // With no more materials than group items the menu has nothing extra to offer, and the
        // test is skipped.
        if (morvalen::AnzahlWerkstoffe <= morvalen::MaxAngezeigteWerkstoffe)
            QSKIP("nicht mehr Werkstoffe als Punkte der Gruppe");
        const auto knoepfe = t_->Teil("Werkstoff")->findChildren<QRadioButton*>();
        QCOMPARE(knoepfe.size(), morvalen::MaxAngezeigteWerkstoffe);
        // The last catalogue entry, which lies beyond the items of the group.
        const int m = morvalen::AnzahlWerkstoffe - 1;
        const QString name = morvalen::AlsText(morvalen::anzeige::NameWerkstoff(m));
        bool gefunden = false;
        // Set before the emit below, the zero-delay timer fires from the event loop that runs
        // while the popup is open. The lambda finds the entry whose text is the material's display
        // name, makes it active and takes it with Return. Its QVERIFY only returns from the
        // lambda.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* eintrag : menu->actions()) {
                if (eintrag->text() == name) {
                    gefunden = true;
                    menu->setActiveAction(eintrag);
                }
            }
            // As a user takes it: the menu closes, then the entry acts.
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // The context menu request is sent to item 2 with an empty point; the tests take the menu
        // that opens as the group's.
        emit knoepfe.at(2)->customContextMenuRequested(QPoint());
        // gefunden is set only when the menu held an entry with exactly the material's display
        // name.
        QVERIFY(gefunden);
        const auto& eintrag = morvalen::Werkstoffkatalog[static_cast<std::size_t>(m)];
        QCOMPARE(t_->Zustand().TabellenName, std::string(eintrag.TabellenName));
        for (QRadioButton* knopf : knoepfe)
            QVERIFY(!knopf->isChecked());
        // The default input scale is the catalogue entry's Skalen element at index StandardEin.
        QCOMPARE(t_->Zustand().EinheitEin,
                 std::string(eintrag.Skalen[static_cast<std::size_t>(eintrag.StandardEin)]));
        QCOMPARE(t_->EingabeVorn(), t_->Zustand().ComboEin);
        // The window's focus: offscreen, the window is not made active again
        // after the menu.
        QCOMPARE(t_->Feld("Edit1")->window()->focusWidget(), t_->Feld("Edit1"));
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
        // Tab from the fields backwards reaches the first item.
        QCOMPARE(knoepfe.at(0)->focusPolicy(), Qt::StrongFocus);
        t_->WaehleWerkstoff(1);
        QCOMPARE(t_->Zustand().TabellenName,
                 std::string(morvalen::Werkstoffkatalog[1].TabellenName));
        // Once item 1 is checked, item 0 goes back to ClickFocus and leaves the tab chain.
        QCOMPARE(knoepfe.at(0)->focusPolicy(), Qt::ClickFocus);
    }

    void nurDasVorderePaarIstErreichbar()
    {
        // Material 3 puts pair 4 in front; the names checked below belong to pairs 1, 2 and 7.
        t_->WaehleWerkstoff(3);
        for (const char* name : {"ComboBox1", "ComboBox7", "ComboBox2a", "ComboBox1a"}) {
            auto* box = t_->Teil<QComboBox>(name);
            // Boxes of the covered pairs can only be focused by a click, so Tab never lands on a
            // box that cannot be seen.
            QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
            QVERIFY(box != t_->EingabeVorn() && box != t_->AusgabeVorn());
        }
        // The other pairs lie exactly under the front one.
        QCOMPARE(t_->Teil("ComboBox1")->geometry(), t_->EingabeVorn()->geometry());
        QCOMPARE(t_->Teil("ComboBox1a")->geometry(), t_->AusgabeVorn()->geometry());
    }

    void listeZeigtSechsZeilen()
    {
        QComboBox* box = t_->AusgabeVorn();
        // The popup list shows at most six rows.
        QCOMPARE(box->maxVisibleItems(), 6);
        t_->Klick(box);
        QTRY_VERIFY(box->view()->isVisible());
        // Each row is 16 px high, so six rows give 96 px; the bound of 6 * 16 + 2 leaves 2 px for
        // the frame.
        QCOMPARE(box->view()->visualRect(box->model()->index(0, 0)).height(), 16);
        QVERIFY(box->view()->viewport()->height() <= 6 * 16 + 2);
        // Escape closes the list without a pick, and the box keeps HB.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("HB"));
    }

    // A list longer than six rows says so with its scroll bar.
    void rollbalkenNurBeiMehrAlsSechs_data()
    {
        // Columns: material index, whether the input box (true) or the output box is opened, and
        // whether a scroll bar is expected. B.4 with 7 scales is the smallest case that still has
        // one.
        QTest::addColumn<int>("werkstoff");
        QTest::addColumn<bool>("eingabe");
        QTest::addColumn<bool>("rollbalken");
        QTest::newRow("A.1 Eingabe, 11 Skalen") << 0 << true << true;
        QTest::newRow("B.3 Ausgabe, 12 Skalen") << 1 << false << true;
        QTest::newRow("B.4 Ausgabe, 7 Skalen") << 3 << false << true;
        QTest::newRow("D.2 Eingabe, 6 Skalen") << 5 << true << false;
        QTest::newRow("E.2 Eingabe, 2 Skalen") << 6 << true << false;
    }
    void rollbalkenNurBeiMehrAlsSechs()
    {
        QFETCH(int, werkstoff);
        QFETCH(bool, eingabe);
        QFETCH(bool, rollbalken);
        t_->WaehleWerkstoff(werkstoff);
        QComboBox* box = eingabe ? t_->EingabeVorn() : t_->AusgabeVorn();
        // The bar is expected exactly when the box has more than six entries.
        QCOMPARE(box->count() > 6, rollbalken);
        t_->Klick(box);
        QAbstractItemView* liste = box->view();
        QTRY_VERIFY(liste->isVisible());
        QScrollBar* leiste = liste->verticalScrollBar();
        QCOMPARE(leiste->isVisible(), rollbalken);
        if (rollbalken) {
            QVERIFY(leiste->width() > 0);
            // The bar scrolls one entry per step, so 11 scales give a maximum of 5 and 12 give 6.
            QCOMPARE(leiste->maximum(), box->count() - 6);
            // Logs only the bar's width and the visible rows, counted as viewport height over 16
            // px; nothing is checked here.
            qInfo("Rollbalken %d px breit, %d Zeilen sichtbar von %d", leiste->width(),
                  liste->viewport()->height() / 16, box->count());
        }
        QTest::keyClick(liste, Qt::Key_Escape);
        QTRY_VERIFY(!liste->isVisible());
    }
};

QTEST_MAIN(AuswahlTest)
#include "auswahl_test.moc"
