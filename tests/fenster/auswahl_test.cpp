// Choosing the material and the two scales: which pair of combo boxes is in
// front, what each keeps, the table loaded, "?" and the focus on Edit1.

#include <QAbstractButton>
#include <QRadioButton>
#include <QScrollBar>

#include "hilfen.h"

using namespace fenstertest;

class AuswahlTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Testfenster> t;

    QRadioButton* Werkstoffknopf(int i) const
    {
        return t->Teil("Werkstoff")->findChildren<QRadioButton*>().at(i);
    }
    // A result line in the result field, for the tests that it goes back to "?".
    void ErgebnisHerstellen() const
    {
        t->Eintippen("Edit1", QStringLiteral("200"));
        t->Start();
        QVERIFY(t->Ergebnis().startsWith(QStringLiteral("Umwertung ISO 18265 - ")));
    }

private slots:
    void init()
    {
        t = std::make_unique<Testfenster>();
        QVERIFY(t->Zeigen());
    }
    void cleanup() { t.reset(); }

    void startZustand()
    {
        QVERIFY(Werkstoffknopf(0)->isChecked());
        QCOMPARE(t->EingabeVorn(), t->Teil("ComboBox1"));
        QCOMPARE(t->AusgabeVorn(), t->Teil("ComboBox1a"));
        QCOMPARE(t->EingabeVorn()->currentText(), QStringLiteral("HV"));
        QCOMPARE(t->AusgabeVorn()->currentText(), QStringLiteral("HB"));
        const auto z = t->Zustand();
        QCOMPARE(z.TabellenName, std::string("A.1"));
        QCOMPARE(z.EinheitEin, std::string("HV"));
        QCOMPARE(z.EinheitAus, std::string("HB"));
        QCOMPARE(t->Ergebnis(), QStringLiteral("?"));
        // No selection in the constructor is taken as a user's pick.
        QCOMPARE(t->Feld("Edit1")->text(), QStringLiteral("0"));
    }

    void werkstoff_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("zeilen");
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
        ErgebnisHerstellen();

        QCOMPARE(Werkstoffknopf(index)->text(), text);
        t->WaehleWerkstoff(index);
        QVERIFY(Werkstoffknopf(index)->isChecked());
        const QString nummer = QString::number(index + 1);
        QCOMPARE(t->EingabeVorn()->objectName(), QStringLiteral("ComboBox") + nummer);
        QCOMPARE(t->AusgabeVorn()->objectName(), QStringLiteral("ComboBox") + nummer + 'a');
        QCOMPARE(t->EingabeVorn()->currentText(), ein);
        QCOMPARE(t->AusgabeVorn()->currentText(), aus);
        const auto z = t->Zustand();
        QCOMPARE(QString::fromStdString(z.TabellenName), tabelle);
        QCOMPARE(z.Zeilen, zeilen);
        QCOMPARE(z.ComboEin, t->EingabeVorn());
        QCOMPARE(z.ComboAus, t->AusgabeVorn());
        QCOMPARE(QString::fromStdString(z.EinheitEin), ein);
        QCOMPARE(QString::fromStdString(z.EinheitAus), aus);
        QCOMPARE(t->Ergebnis(), QStringLiteral("?"));

        QLineEdit* edit1 = t->Feld("Edit1");
        QCOMPARE(QApplication::focusWidget(), edit1);
        QCOMPARE(edit1->selectedText(), edit1->text());
    }

    void jederWerkstoffBehaeltSeinePaar()
    {
        t->WaehleSkala(t->AusgabeVorn(), QStringLiteral("HRC"));
        t->WaehleWerkstoff(4);
        QCOMPARE(t->AusgabeVorn()->currentText(), QStringLiteral("HB"));
        t->WaehleSkala(t->EingabeVorn(), QStringLiteral("HRA"));
        t->WaehleWerkstoff(0);
        QCOMPARE(t->EingabeVorn()->currentText(), QStringLiteral("HV"));
        QCOMPARE(t->AusgabeVorn()->currentText(), QStringLiteral("HRC"));
        QCOMPARE(t->Zustand().EinheitAus, std::string("HRC"));
        t->WaehleWerkstoff(4);
        QCOMPARE(t->EingabeVorn()->currentText(), QStringLiteral("HRA"));
        QCOMPARE(t->Zustand().EinheitEin, std::string("HRA"));
    }

    // Picking a scale reloads the same table and leaves "?", focus on Edit1, all selected.
    void skalenwahl()
    {
        ErgebnisHerstellen();
        t->WaehleSkala(t->AusgabeVorn(), QStringLiteral("MPa"));
        QCOMPARE(t->AusgabeVorn()->currentIndex(), 10);
        QCOMPARE(t->Zustand().EinheitAus, std::string("MPa"));
        QCOMPARE(t->Zustand().TabellenName, std::string("A.1"));
        QCOMPARE(t->Ergebnis(), QStringLiteral("?"));
        QLineEdit* edit1 = t->Feld("Edit1");
        QCOMPARE(QApplication::focusWidget(), edit1);
        QCOMPARE(edit1->selectedText(), QStringLiteral("200"));

        // Column 10 is the output column now.
        t->Start();
        QCOMPARE(t->Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 640 MPa - A.1 - HV"));
    }

    void gleicheSkalaWirdAngenommen()
    {
        t->WaehleSkala(t->EingabeVorn(), QStringLiteral("HB"));
        QCOMPARE(t->Zustand().EinheitEin, std::string("HB"));
        t->Eintippen("Edit1", QStringLiteral("200"));
        t->Start();
        QCOMPARE(t->Ergebnis(), QStringLiteral("Nichts zu berechnen !"));
    }

    // The arrow keys move the selection like a click, and the focus goes on to Edit1.
    void pfeiltastenImWerkstoff()
    {
        QCOMPARE(QApplication::focusWidget(), Werkstoffknopf(0));
        Taste(Qt::Key_Down);
        QVERIFY(Werkstoffknopf(1)->isChecked());
        QCOMPARE(t->Zustand().TabellenName, std::string("B.3"));
        QCOMPARE(QApplication::focusWidget(), t->Feld("Edit1"));
    }

    // Clicking the item that is selected already is no new choice.
    void gewaehltenWerkstoffNochmalKlicken()
    {
        ErgebnisHerstellen();
        const QString zeile = t->Ergebnis();
        t->WaehleWerkstoff(0);
        QCOMPARE(t->Ergebnis(), zeile);
    }

    void nurDasVorderePaarIstErreichbar()
    {
        t->WaehleWerkstoff(3);
        for (const char* name : {"ComboBox1", "ComboBox7", "ComboBox2a", "ComboBox1a"}) {
            auto* box = t->Teil<QComboBox>(name);
            QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
            QVERIFY(box != t->EingabeVorn() && box != t->AusgabeVorn());
        }
        // The other pairs lie exactly under the front one.
        QCOMPARE(t->Teil("ComboBox1")->geometry(), t->EingabeVorn()->geometry());
        QCOMPARE(t->Teil("ComboBox1a")->geometry(), t->AusgabeVorn()->geometry());
    }

    void listeZeigtSechsZeilen()
    {
        QComboBox* box = t->AusgabeVorn();
        QCOMPARE(box->maxVisibleItems(), 6);
        t->Klick(box);
        QTRY_VERIFY(box->view()->isVisible());
        QCOMPARE(box->view()->visualRect(box->model()->index(0, 0)).height(), 16);
        QVERIFY(box->view()->viewport()->height() <= 6 * 16 + 2);
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("HB"));
    }

    // A list longer than six rows says so with its scroll bar.
    void rollbalkenNurBeiMehrAlsSechs_data()
    {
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
        t->WaehleWerkstoff(werkstoff);
        QComboBox* box = eingabe ? t->EingabeVorn() : t->AusgabeVorn();
        QCOMPARE(box->count() > 6, rollbalken);
        t->Klick(box);
        QAbstractItemView* liste = box->view();
        QTRY_VERIFY(liste->isVisible());
        QScrollBar* leiste = liste->verticalScrollBar();
        QCOMPARE(leiste->isVisible(), rollbalken);
        if (rollbalken) {
            QVERIFY(leiste->width() > 0);
            QCOMPARE(leiste->maximum(), box->count() - 6);
            qInfo("Rollbalken %d px breit, %d Zeilen sichtbar von %d", leiste->width(),
                  liste->viewport()->height() / 16, box->count());
        }
        QTest::keyClick(liste, Qt::Key_Escape);
        QTRY_VERIFY(!liste->isVisible());
    }
};

QTEST_MAIN(AuswahlTest)
#include "auswahl_test.moc"
