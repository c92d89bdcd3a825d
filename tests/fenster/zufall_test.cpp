// Random typing, pasting, cutting, undoing and clicking in the three fields.
// After every step each field holds an accepted text of at most 5
// characters, or nothing; at the end Start still answers.

#include <QClipboard>
#include <QGuiApplication>
#include <QRandomGenerator>

#include "formate/zahltext.h"
#include "hilfen.h"

using namespace fenstertest;

class ZufallTest : public QObject {
    Q_OBJECT

private slots:
    // Two rows, one per decimal separator, each with its own fixed seed, so every run replays the
    // same 3000 steps and a failure reported at a given step can be repeated.
    void zufaelligeEingaben_data()
    {
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<quint32>("saat");
        QTest::newRow("Komma") << "," << 18265u;
        QTest::newRow("Punkt") << "." << 6507u;
    }
    void zufaelligeEingaben()
    {
        QFETCH(QString, trenner);
        QFETCH(quint32, saat);
        const morvalen::Dezimalzeichen d = morvalen::DezimalzeichenAus(trenner);
        Testfenster t(d);
        QVERIFY(t.Zeigen());
        QRandomGenerator zufall(saat);
        // Digits are mixed with both separators, exponent letters, signs, a space and an x, so the
        // fields also receive characters they may not accept.
        const QString zeichen = QStringLiteral("0123456789,.Ee+- x");
        const char* const felder[] = {"Edit1", "Edit2", "Edit3"};
        const Qt::Key tasten[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                  Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
        const auto beliebig = [&zufall](int n) { return static_cast<int>(zufall.bounded(n)); };

        t.Klick(t.Feld("Edit1"));
        for (int schritt = 0; schritt < 3000; ++schritt) {
            // art lies in 0..99 and picks the action by share: 0-4 click (5%), 5-59 type one
            // character (55%), 60-74 an editing key (15%), 75-79 Shift+Left (5%), 80-87 paste
            // (8%), 88-91 cut, 92-95 undo, 96-99 select all (4% each).
            const int art = beliebig(100);
            if (art < 5) {
                QLineEdit* feld = t.Feld(felder[beliebig(3)]);
                // The click lands at a random x on the field's middle line, which also moves the
                // caret inside the text.
                t.Klick(feld, {beliebig(feld->width()), feld->height() / 2});
            } else if (art < 60) {
                Tippe(zeichen.at(beliebig(static_cast<int>(zeichen.size()))));
            } else if (art < 75) {
                Taste(tasten[beliebig(6)]);
            } else if (art < 80) {
                Taste(Qt::Key_Left, Qt::ShiftModifier);
            } else if (art < 88) {
                QString ablage;
                // beliebig(8) gives 0 to 7 characters, so an empty clipboard is pasted too.
                for (int i = beliebig(8); i > 0; --i)
                    ablage += zeichen.at(beliebig(static_cast<int>(zeichen.size())));
                QGuiApplication::clipboard()->setText(ablage);
                Taste(Qt::Key_V, Qt::ControlModifier);
            } else if (art < 92) {
                Taste(Qt::Key_X, Qt::ControlModifier);
            } else if (art < 96) {
                Taste(Qt::Key_Z, Qt::ControlModifier);
            } else {
                Taste(Qt::Key_A, Qt::ControlModifier);
            }

            // All three fields are checked, not only the one with the focus.
            for (const char* name : felder) {
                const QString text = t.Feld(name)->text();
                QVERIFY2(text.size() <= 5, qPrintable(text));
                // An empty field passes; any other text must parse with the row's separator, and
                // the message names the step and field to replay.
                QVERIFY2(text.isEmpty() || morvalen::LiesZahl(text.toStdString(), d),
                         qPrintable(QStringLiteral("Schritt %1: %2 \"%3\"")
                                        .arg(schritt)
                                        .arg(QLatin1String(name), text)));
            }
        }

        t.Start();
        const QString antwort = t.Ergebnis();
        // After the random run, Start has either recorded a message in Fehler or produced a result
        // other than "?".
        QVERIFY2(!t.Fehler.Meldungen.isEmpty() || antwort != QStringLiteral("?"),
                 qPrintable(antwort));

        // The window still converts as on the first day.
        for (const char* name : felder)
            t.Eintippen(name, QStringLiteral("0"));
        t.Eintippen("Edit1", QStringLiteral("200"));
        t.Start();
        QCOMPARE(t.Ergebnis(), QStringLiteral("Umwertung ISO 18265 - 190 HB - A.1 - HV"));
    }
};

QTEST_MAIN(ZufallTest)
#include "zufall_test.moc"
