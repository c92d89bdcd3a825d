// The entry fields as the user types into them: what is kept, what is
// undone and where the caret goes back to, the remembered texts and
// LetzterWert, the length limit, "?" after every change.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "hilfen.h"

using namespace fenstertest;

namespace {

// A key held down: presses with auto-repeat releases in between, then one real release.
void Halte(QWidget* w, Qt::Key taste, const QString& zeichen, int mal)
{
    for (int i = 0; i < mal; ++i) {
        // The last argument marks every press after the first as auto-repeat.
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, zeichen, i > 0);
        // sendEvent delivers to w at once and directly, whatever widget holds the focus.
        QCoreApplication::sendEvent(w, &druck);
        if (i + 1 < mal) {
            // Releases between presses are also flagged as auto-repeat, so only the final release
            // below carries false.
            QKeyEvent wiederholung(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen, true);
            QCoreApplication::sendEvent(w, &wiederholung);
        }
    }
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen, false);
    QCoreApplication::sendEvent(w, &los);
}

}  // namespace

// Key events go into the entry fields, and the tests read back the text, the caret and the Eingabe
// part of Zustand. GuterText holds each field's last accepted text, and LetzterWert the value of
// the last accepted edit in any field.
class EingabeTest : public Fenstertest {
    Q_OBJECT

private:
    // Index 0 is Edit1 and 1 is Edit2, as the tests use them.
    std::string GuterText(int feld) const
    {
        // The static_cast turns the int index into the size_t the container needs.
        return t_->Zustand().Eingabe.GuterText[static_cast<std::size_t>(feld)];
    }
    // LetzterWert follows whichever field was accepted last: after 7 in Edit3 it is 7, even though
    // Edit1 holds 12.
    float LetzterWert() const { return t_->Zustand().Eingabe.LetzterWert; }

private slots:
    void startText()
    {
        QLineEdit* edit1 = t_->Feld("Edit1");
        QCOMPARE(edit1->text(), QStringLiteral("0"));
        // Edit1 takes at most five characters.
        QCOMPARE(edit1->maxLength(), 5);
        // The starting "0" is shown but does not count as accepted, so GuterText(0) is empty until
        // the first edit.
        QCOMPARE(GuterText(0), std::string());
        t_->Klick(edit1);
        Taste(Qt::Key_End);
        Tippe(QStringLiteral("5"));
        // Appending 5 to the "0" gives "05", accepted with the value 5.
        QCOMPARE(edit1->text(), QStringLiteral("05"));
        QCOMPARE(GuterText(0), std::string("05"));
        QCOMPARE(LetzterWert(), 5.0f);
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
    }

    // Nothing accepted yet: a refused text leaves the field empty.
    void verworfenOhneGutenText()
    {
        t_->Eintippen("Edit1", QStringLiteral("7"));
        t_->Klick(t_->Feld("Edit2"));
        Taste(Qt::Key_End);
        Tippe(QStringLiteral("x"));
        // The refused "x" leaves Edit2 empty because there is no accepted text to restore, and
        // LetzterWert keeps Edit1's 7.
        QCOMPARE(t_->Feld("Edit2")->text(), QString());
        QCOMPARE(GuterText(1), std::string());
        QCOMPARE(LetzterWert(), 7.0f);
    }

    // Key by key into an empty field: each text on the way is checked on its own.
    void tippen_data()
    {
        // Columns: the separator the window is built with, the keys typed one by one, the text
        // left in the field and the value parsed from it.
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("wert");
        // clang-format off
        QTest::newRow("Komma") << "," << "1,5" << "1,5" << 1.5f;
        QTest::newRow("Punkt bei Komma verworfen") << "," << "1.5" << "15" << 15.0f;
        QTest::newRow("Komma vorne") << "," << ",5" << ",5" << 0.5f;
        QTest::newRow("Komma allein") << "," << "," << "," << 0.0f;
        QTest::newRow("Exponent") << "," << "1E-3" << "1E-3" << 0.001f;
        QTest::newRow("E vorne verworfen") << "," << "E5" << "5" << 5.0f;
        QTest::newRow("Minus allein verworfen") << "," << "-5" << "5" << 5.0f;
        QTest::newRow("Plus allein verworfen") << "," << "+5" << "5" << 5.0f;
        QTest::newRow("Blank allein verworfen") << "," << " 5" << "5" << 5.0f;
        QTest::newRow("3E38") << "," << "3E38" << "3E38" << 3e38f;
        // 4E38 lies above the largest float, so the last "8" is refused and "4E3", 4000, remains.
        QTest::newRow("4E38 zu gross") << "," << "4E38" << "4E3" << 4000.0f;
        // 1E-50 is too small for a float and parses as 0, but the text is kept.
        QTest::newRow("1E-50 wird 0") << "," << "1E-50" << "1E-50" << 0.0f;
        QTest::newRow("Blank hinten") << "," << "12 " << "12 " << 12.0f;
        QTest::newRow("Blank innen verworfen") << "," << "1 2" << "1 " << 1.0f;
        // The second comma is refused while the "3" after it is accepted, which gives "1,23".
        QTest::newRow("zweites Komma verworfen") << "," << "1,2,3" << "1,23" << 1.23f;
        // The sixth key is cut off by the length limit of five.
        QTest::newRow("sechstes Zeichen") << "," << "123456" << "12345" << 12345.0f;
        QTest::newRow("Punkt") << "." << "1.5" << "1.5" << 1.5f;
        QTest::newRow("Komma bei Punkt verworfen") << "." << "1,5" << "15" << 15.0f;
        // clang-format on
    }
    void tippen()
    {
        QFETCH(QString, trenner);
        QFETCH(QString, tasten);
        QFETCH(QString, text);
        QFETCH(float, wert);
        // Each row replaces the base's window with a new one built for the row's separator.
        t_ = std::make_unique<Testfenster>(morvalen::DezimalzeichenAus(trenner));
        QVERIFY(t_->Zeigen());

        t_->Eintippen("Edit2", tasten);
        QCOMPARE(t_->Feld("Edit2")->text(), text);
        QCOMPARE(QString::fromStdString(GuterText(1)), text);
        QCOMPARE(LetzterWert(), wert);
    }

    // The caret returns to where it stood before the refused key, and
    // LetzterWert to the field's text, even after another field was edited.
    void verworfenCaretZurueck_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("vorne") << 0;
        QTest::newRow("Mitte") << 1;
        QTest::newRow("hinten") << 2;
    }
    void verworfenCaretZurueck()
    {
        QFETCH(int, position);
        QLineEdit* edit1 = t_->Feld("Edit1");
        t_->Eintippen("Edit1", QStringLiteral("12"));
        // Edit3 is edited after Edit1, so LetzterWert is 7 before the refused key; restoring Edit1
        // must put it back to 12.
        t_->Eintippen("Edit3", QStringLiteral("7"));
        QCOMPARE(LetzterWert(), 7.0f);

        t_->Klick(edit1);
        Taste(Qt::Key_Home);
        // Home followed by position Right presses puts the caret at index position of "12".
        for (int i = 0; i < position; ++i)
            Taste(Qt::Key_Right);
        // "x" is refused at any position, and the caret must return to where it stood.
        Tippe(QStringLiteral("x"));
        QCOMPARE(edit1->text(), QStringLiteral("12"));
        QCOMPARE(edit1->cursorPosition(), position);
        QVERIFY(!edit1->hasSelectedText());
        QCOMPARE(LetzterWert(), 12.0f);
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
    }

    // Selected text counts from its start: replacing it by a refused key puts the caret there.
    void verworfenBeiAuswahl()
    {
        QLineEdit* edit1 = t_->Feld("Edit1");
        t_->Eintippen("Edit1", QStringLiteral("1234"));
        Taste(Qt::Key_Home);
        Taste(Qt::Key_Right);
        Taste(Qt::Key_Right, Qt::ShiftModifier);
        Taste(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(edit1->selectedText(), QStringLiteral("23"));
        // After selecting two characters with Shift+Right the caret stands at 3, the selection's
        // end. Once the "-" is refused it goes to 1, the selection's start.
        QCOMPARE(edit1->cursorPosition(), 3);
        Tippe(QStringLiteral("-"));
        QCOMPARE(edit1->text(), QStringLiteral("1234"));
        QCOMPARE(edit1->cursorPosition(), 1);
    }

    void leerenUndZurueckholen()
    {
        QLineEdit* edit1 = t_->Feld("Edit1");
        t_->Eintippen("Edit1", QStringLiteral("12"));
        t_->Eintippen("Edit2", QStringLiteral("3"));
        t_->Klick(edit1);
        Taste(Qt::Key_A, Qt::ControlModifier);
        Taste(Qt::Key_Delete);
        // An empty field is allowed to stand, but it is not accepted: GuterText(0) stays "12" and
        // LetzterWert keeps Edit2's 3.
        QCOMPARE(edit1->text(), QString());
        QCOMPARE(GuterText(0), std::string("12"));
        QCOMPARE(LetzterWert(), 3.0f);
        // The refused "a" restores the remembered "12" and with it LetzterWert 12.
        Tippe(QStringLiteral("a"));
        QCOMPARE(edit1->text(), QStringLiteral("12"));
        QCOMPARE(LetzterWert(), 12.0f);
    }

    void minusVorDieZahl()
    {
        t_->Eintippen("Edit1", QStringLiteral("5"));
        Taste(Qt::Key_Home);
        // A minus in front of a number is accepted, while a minus typed into an empty field is
        // refused ("Minus allein verworfen").
        Tippe(QStringLiteral("-"));
        QCOMPARE(t_->Feld("Edit1")->text(), QStringLiteral("-5"));
        QCOMPARE(LetzterWert(), -5.0f);
    }

    // A held key repeats without releases: each refused repeat goes back to
    // the caret of the last real release.
    void gehalteneTaste()
    {
        QLineEdit* edit1 = t_->Feld("Edit1");
        t_->Eintippen("Edit1", QStringLiteral("12"));
        Taste(Qt::Key_Home);
        // The first of three presses gives "-12". The two repeats would make "--12" and are
        // refused, and each puts the caret back to 0, the place at the last real release.
        Halte(edit1, Qt::Key_Minus, QStringLiteral("-"), 3);
        QCOMPARE(edit1->text(), QStringLiteral("-12"));
        QCOMPARE(edit1->cursorPosition(), 0);
        // Zustand records that caret as 0 for field 0.
        QCOMPARE(t_->Zustand().Eingabe.CursorPos[0], 0);
    }

    void einfuegen_data()
    {
        // Edit1 holds "12" with the caret at its end before Ctrl+V inserts the clipboard text
        // there.
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("passt ganz") << "345" << "12345";
        // Only as much as the length limit of five allows is inserted: "345678" leaves "12345".
        QTest::newRow("nur die ersten drei") << "345678" << "12345";
        // A clipboard text that would make the field invalid is refused as a whole, and "12"
        // stays.
        QTest::newRow("Buchstaben") << "abcdefg" << "12";
        QTest::newRow("Komma") << ",5" << "12,5";
        // clang-format on
    }
    void einfuegen()
    {
        QFETCH(QString, ablage);
        QFETCH(QString, text);
        t_->Eintippen("Edit1", QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(ablage);
        Taste(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t_->Feld("Edit1")->text(), text);
        QCOMPARE(QString::fromStdString(GuterText(0)), text);
    }

    void fragezeichenNachJederAenderung_data()
    {
        // Each row makes one kind of change to Edit3 after a result exists: an accepted key, a
        // refused key, or Backspace. "\b" here only marks the Backspace row.
        QTest::addColumn<QString>("tasten");
        QTest::newRow("angenommen") << "5";
        QTest::newRow("verworfen") << "x";
        QTest::newRow("geleert") << "\b";
    }
    void fragezeichenNachJederAenderung()
    {
        QFETCH(QString, tasten);
        t_->Eintippen("Edit1", QStringLiteral("200"));
        t_->Eintippen("Edit3", QStringLiteral("1"));
        t_->Start();
        // 200 in Edit1 and 1 in Edit3 are enough for Start to fill the result field.
        QVERIFY(t_->Ergebnis() != QStringLiteral("?"));
        if (tasten == QStringLiteral("\b"))
            Taste(Qt::Key_Backspace);
        else
            Tippe(tasten);
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
    }

    void fokusMarkiertAllesAusserPerMaus()
    {
        t_->Eintippen("Edit2", QStringLiteral("123"));
        QLineEdit* edit2 = t_->Feld("Edit2");
        // Tab away and Shift+Tab back give Edit2 the focus by keyboard, which selects all of its
        // text.
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), edit2);
        QCOMPARE(edit2->selectedText(), QStringLiteral("123"));

        t_->Klick(t_->Feld("Edit1"));
        // A mouse click at x = 2 puts the caret at 0 and selects nothing.
        t_->Klick(edit2, {2, edit2->height() / 2});
        QVERIFY(!edit2->hasSelectedText());
        QCOMPARE(edit2->cursorPosition(), 0);
    }

    // A text accepted under the old separator stays until it is edited;
    // a refused edit restores it without further change.
    void dezimalzeichenWechsel()
    {
        QLineEdit* edit1 = t_->Feld("Edit1");
        t_->Eintippen("Edit1", QStringLiteral("1,5"));
        t_->SetzeTrenner(morvalen::Punkt);
        // The new separator only takes effect once the change of locale is reported.
        t_->MeldeGebietsschemaWechsel();
        QCOMPARE(t_->Zustand().Dezimal, morvalen::Punkt);
        QCOMPARE(edit1->text(), QStringLiteral("1,5"));

        Taste(Qt::Key_End);
        // Appending "1" would give "1,51", which the point separator refuses, so the old "1,5" is
        // restored unchanged.
        Tippe(QStringLiteral("1"));
        QCOMPARE(edit1->text(), QStringLiteral("1,5"));
        QCOMPARE(QString::fromStdString(GuterText(0)), QStringLiteral("1,5"));

        // A new text in another field is checked against the point.
        t_->Eintippen("Edit2", QStringLiteral("2.5"));
        QCOMPARE(t_->Feld("Edit2")->text(), QStringLiteral("2.5"));
        QCOMPARE(LetzterWert(), 2.5f);
    }
};

QTEST_MAIN(EingabeTest)
#include "eingabe_test.moc"
