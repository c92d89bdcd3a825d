// Start through the window: the result line with the real fields, the
// fields Start rewrites to "0" and what that does to LetzterWert, and the
// two failures that end in an error report.

#include "hilfen.h"

using namespace fenstertest;

class UmwertungTest : public Fenstertest {
    Q_OBJECT

private slots:
    // The road of one conversion, all by mouse and keyboard.
    void einUmwertungsweg()
    {
        t_->WaehleWerkstoff(2);
        t_->WaehleSkala(t_->EingabeVorn(), QStringLiteral("HRC"));
        t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HV"));
        QCOMPARE(t_->Zustand().TabellenName, std::string("B.2"));
        // The focus is in Edit1 with its text selected: typing replaces it.
        Tippe(QStringLiteral("45"));
        QCOMPARE(t_->Feld("Edit1")->text(), QStringLiteral("45"));
        QCOMPARE(t_->Zustand().Eingabe.LetzterWert, 45.0f);
        t_->Start();
        QCOMPARE(t_->Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 440 HV - B.2 - HRC"));
        QVERIFY(t_->Fehler.Meldungen.isEmpty());

        // Twice without changes: the same line.
        t_->Start();
        QCOMPARE(t_->Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 440 HV - B.2 - HRC"));
    }

    // Return or Enter in any reading field runs Start, as the button does.
    void eingabetasteStartet_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("taste");
        QTest::newRow("Edit1 Return") << "Edit1" << int(Qt::Key_Return);
        QTest::newRow("Edit2 Enter") << "Edit2" << int(Qt::Key_Enter);
        QTest::newRow("Edit3 Return") << "Edit3" << int(Qt::Key_Return);
    }
    void eingabetasteStartet()
    {
        QFETCH(QString, feld);
        QFETCH(int, taste);
        t_->WaehleWerkstoff(2);
        t_->WaehleSkala(t_->EingabeVorn(), QStringLiteral("HRC"));
        t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HV"));
        t_->Eintippen(qPrintable(feld), QStringLiteral("45"));
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
        Taste(static_cast<Qt::Key>(taste));
        QCOMPARE(t_->Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 440 HV - B.2 - HRC"));
        QCOMPARE(QApplication::focusWidget(), t_->Feld(qPrintable(feld)));
    }

    void felderUndMittelwert_data()
    {
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<QString>("edit2");
        QTest::addColumn<QString>("edit3");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("nachher2");
        // The input side is judged by the mean: neither the fields rewritten
        // to "0" nor the order of typing makes it approximate.
        const QString regulaer = QStringLiteral("Umwertung ISO 18265 - 440 HV - B.2 - HRC");
        QTest::newRow("andere zeigen 0") << "45"
                                         << "0"
                                         << "0" << regulaer << "0";
        QTest::newRow("leeres Feld") << "45"
                                     << ""
                                     << "0" << regulaer << "0";
        QTest::newRow("negativer Wert zählt nicht") << "45"
                                                    << "-5"
                                                    << "0" << regulaer << "0";
        QTest::newRow("0,0 zählt nicht") << "45"
                                         << "0,0"
                                         << "0" << regulaer << "0";
        QTest::newRow("Mittel aus zwei") << "44"
                                         << ""
                                         << "46" << regulaer << "0";
        // Typed last is 28, inside HRC's range, but the mean 19 lies below 20.
        QTest::newRow("Mittel unter HRC") << "28"
                                          << "10"
                                          << "0"
                                          << "Näherungswert - 228 HV - B.2 - HRC"
                                          << "10";
        QTest::newRow("nichts Positives") << "0"
                                          << ""
                                          << "-3"
                                          << "Nichts zu berechnen !"
                                          << "0";
        QTest::newRow("unter der Spalte") << "10"
                                          << "0"
                                          << "0"
                                          << "Eingabe muss mindestens 15,3 HRC betragen !"
                                          << "0";
    }
    void felderUndMittelwert()
    {
        QFETCH(QString, edit1);
        QFETCH(QString, edit2);
        QFETCH(QString, edit3);
        QFETCH(QString, ergebnis);
        QFETCH(QString, nachher2);
        t_->WaehleWerkstoff(2);
        t_->WaehleSkala(t_->EingabeVorn(), QStringLiteral("HRC"));
        t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HV"));

        const auto setze = [this](const char* feld, const QString& text) {
            if (t_->Feld(feld)->text() == text)
                return;
            // A leading minus goes in after the digits: "-" alone is refused.
            t_->Eintippen(feld, text.startsWith('-') ? text.mid(1) : text);
            if (text.startsWith('-')) {
                Taste(Qt::Key_Home);
                Tippe(QStringLiteral("-"));
            }
            QCOMPARE(t_->Feld(feld)->text(), text);
        };
        setze("Edit2", edit2);
        setze("Edit3", edit3);
        setze("Edit1", edit1);
        t_->Start();
        QCOMPARE(t_->Ergebnis(), ergebnis);
        QCOMPARE(t_->Feld("Edit2")->text(), nachher2);
    }

    // Same scales: nothing is touched, an empty field stays empty.
    void gleicheSkalen()
    {
        t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HV"));
        t_->Eintippen("Edit2", QString());
        t_->Start();
        QCOMPARE(t_->Ergebnis(), QStringLiteral("Nichts zu berechnen !"));
        QCOMPARE(t_->Feld("Edit2")->text(), QString());
    }

    void punktAlsTrenner()
    {
        t_ = std::make_unique<Testfenster>(morvalen::Punkt);
        QVERIFY(t_->Zeigen());
        t_->Eintippen("Edit1", QStringLiteral("85.0"));
        t_->Start();
        QCOMPARE(t_->Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 80.7 HB - A.1 - HV"));
    }

    // A text accepted under the old separator is no number any more at Start.
    void feldtextNichtMehrLesbar()
    {
        t_->Eintippen("Edit1", QStringLiteral("1,5"));
        t_->Start();
        const QString vorher = t_->Ergebnis();
        t_->SetzeTrenner(morvalen::Punkt);
        t_->MeldeGebietsschemaWechsel();
        t_->Start();
        QCOMPARE(t_->Fehler.Meldungen.size(), 1);
        QVERIFY(t_->Fehler.Meldungen.first().contains(QStringLiteral("1,5")));
        QCOMPARE(t_->Ergebnis(), vorher);

        // The program goes on.
        t_->Eintippen("Edit1", QStringLiteral("200"));
        t_->Start();
        QCOMPARE(t_->Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 190 HB - A.1 - HV"));
    }

    void summeZuGross()
    {
        t_->Eintippen("Edit1", QStringLiteral("3E38"));
        t_->Eintippen("Edit2", QStringLiteral("3E38"));
        t_->Start();
        QCOMPARE(t_->Fehler.Meldungen.size(), 1);
        QVERIFY(!t_->Fehler.Meldungen.first().isEmpty());
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
    }
};

QTEST_MAIN(UmwertungTest)
#include "umwertung_test.moc"
