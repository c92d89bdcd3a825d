// The tools beside Start, by keys on a real X server (clipboard, dialogs
// as windows of their own): the report of what the window shows, the check
// against a drawing's limits with the command line's lines, the curve, and
// the result field's menu.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include "grenzdialog.h"
#include "hilfen.h"
#include "kurvenfenster.h"
#include "sitzung/fensterwerkzeuge.h"
#include "texte.h"

using namespace fenstertest;

namespace {

constexpr int WerkstoffB2 = 2;
constexpr int WerkstoffC2 = 4;
// A dialog or a report may take a while on a busy machine.
constexpr int Geduld = 30000;

template <class T> T* Offen(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name))
            if (auto* gesucht = qobject_cast<T*>(w))
                return gesucht;
    return nullptr;
}

// The window that has the keyboard, once it has it: without a window
// manager a new dialog is made active by hand. Qt calls a dialog active
// while its main window has the focus, so the focus window itself is waited for.
bool Aktiv(QWidget* fenster)
{
    if (!fenster || !fenster->windowHandle())
        return false;
    fenster->activateWindow();
    return QTest::qWaitFor(
        [fenster] { return QGuiApplication::focusWindow() == fenster->windowHandle(); }, 20000);
}

QString PdfText(const QString& pfad)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QString Kommandozeile(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral(MORVALEN_UMWERTEN), argumente);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the report the command line files for `argumente`, into `pfad`.
QString KommandozeilenBericht(const QString& pfad, QStringList argumente)
{
    argumente.prepend(pfad);
    argumente.prepend(QStringLiteral("--bericht"));
    Kommandozeile(argumente);
    return PdfText(pfad);
}

// Whether the report module is mapped into this process.
bool ModulGeladen()
{
    QFile karte(QStringLiteral("/proc/self/maps"));
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("morvalen-pdf");
}

// Whether a picture holds a pixel of the colour the curve marks Start's
// result with.
bool HatErgebnismarke(const QPixmap& bild)
{
    const QImage b = bild.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == qRgb(0xb3, 0x26, 0x1e))
                return true;
    return false;
}

}  // namespace

class WerkzeugeTest : public Fenstertest {
    Q_OBJECT

private:
    QTemporaryDir ordner_;

    void Umwerten(int werkstoff, const QString& wert)
    {
        t_->WaehleWerkstoff(werkstoff);
        t_->Eintippen("Edit1", wert);
        Taste(Qt::Key_Return);
        QVERIFY(t_->Ergebnis() != QLatin1String("?"));
    }

    // The fields dialog after Ctrl+P: Probe typed, the rest left, taken with Return.
    void FuelleAngaben(const QString& probe)
    {
        QTRY_VERIFY_WITH_TIMEOUT(Offen<QDialog>("Berichtsangaben"), Geduld);
        auto* angaben = Offen<QDialog>("Berichtsangaben");
        QVERIFY(Aktiv(angaben));
        auto* feld = angaben->findChild<QLineEdit*>(QStringLiteral("Probe"));
        QVERIFY(feld);
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, probe);
        QCOMPARE(feld->text(), probe);
        QTest::keyClick(feld, Qt::Key_Return);
    }

    // Qt's file dialog in the test's folder: the name typed, taken with
    // Return. A name no file there begins with, so that no completion pops
    // up to take the Return.
    void WaehleDatei(const QString& pfad)
    {
        QTRY_VERIFY_WITH_TIMEOUT(Offen<QFileDialog>("Berichtsdatei"), Geduld);
        auto* wahl = Offen<QFileDialog>("Berichtsdatei");
        wahl->setDirectory(QFileInfo(pfad).absolutePath());
        QVERIFY(Aktiv(wahl));
        auto* name = wahl->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QFileInfo(pfad).fileName());
        QCOMPARE(name->text(), QFileInfo(pfad).fileName());
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!Offen<QFileDialog>("Berichtsdatei"), Geduld);
    }

private slots:
    void initTestCase() { QVERIFY(ordner_.isValid()); }

    void berichtPerTaste()
    {
        Umwerten(WerkstoffB2, QStringLiteral("450"));
        const QString zeile = t_->Ergebnis();
        const QString pfad = ordner_.filePath(QStringLiteral("einzeln.pdf"));
        // Loaded for the first report, not before.
        QVERIFY(!ModulGeladen());

        QTest::keyClick(&t_->Fenster(), Qt::Key_P, Qt::ControlModifier);
        FuelleAngaben(QStringLiteral("17/4"));
        WaehleDatei(pfad);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pfad), Geduld);
        QVERIFY(ModulGeladen());
        QVERIFY(t_->Fehler.Meldungen.isEmpty());
        const QString text = PdfText(pfad);
        QVERIFY2(text.contains(zeile), qPrintable(text));
        // The same report as the command line's, the sample as its labelled field.
        QCOMPARE(text, KommandozeilenBericht(
                           ordner_.filePath(QStringLiteral("einzeln-cli.pdf")),
                           {"--dezimal", ",", "--probe", "17/4", "B.2", "HV", "HB", "450"}));

        // The fields are kept for the next report of the session.
        QVERIFY(Aktiv(&t_->Fenster()));
        QTest::keyClick(&t_->Fenster(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(Offen<QDialog>("Berichtsangaben"), Geduld);
        auto* angaben = Offen<QDialog>("Berichtsangaben");
        QCOMPARE(angaben->findChild<QLineEdit*>(QStringLiteral("Probe"))->text(),
                 QStringLiteral("17/4"));
        angaben->reject();
    }

    void berichtAbgelehnt_data()
    {
        QTest::addColumn<bool>("umwerten");
        QTest::addColumn<QByteArray>("modul");  // MORVALEN_PDF_MODUL; empty: as the test runs
        QTest::addColumn<QString>("satz");
        QTest::newRow("kein Ergebnis")
            << false << QByteArray() << morvalen::AlsText(morvalen::KeinErgebnisFuerBericht());
        QTest::newRow("Modul fehlt") << true << QByteArray("/nicht/da/morvalen-pdf.so")
                                     << QStringLiteral("Das Modul morvalen-pdf fehlt");
    }
    void berichtAbgelehnt()
    {
        QFETCH(bool, umwerten);
        QFETCH(QByteArray, modul);
        QFETCH(QString, satz);
        const QByteArray vorher = qgetenv("MORVALEN_PDF_MODUL");
        if (!modul.isEmpty())
            qputenv("MORVALEN_PDF_MODUL", modul);
        const auto zurueck = qScopeGuard([&] { qputenv("MORVALEN_PDF_MODUL", vorher); });
        if (umwerten)
            Umwerten(WerkstoffB2, QStringLiteral("450"));
        const QString pfad =
            ordner_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));

        QTest::keyClick(&t_->Fenster(), Qt::Key_P, Qt::ControlModifier);
        if (umwerten) {
            FuelleAngaben({});
            WaehleDatei(pfad);
        }
        QTRY_COMPARE_WITH_TIMEOUT(t_->Fehler.Meldungen.size(), 1, Geduld);
        QVERIFY2(t_->Fehler.Meldungen.front().contains(satz),
                 qPrintable(t_->Fehler.Meldungen.front()));
        QVERIFY(!Offen<QDialog>("Berichtsangaben"));
        QVERIFY(!QFile::exists(pfad));
    }

    void grenzenPerTaste()
    {
        t_->WaehleWerkstoff(WerkstoffC2);
        QTest::keyClick(&t_->Fenster(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(Offen<morvalen::Grenzdialog>("Grenzdialog"), Geduld);
        auto* dialog = Offen<morvalen::Grenzdialog>("Grenzdialog");
        QVERIFY(Aktiv(dialog));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("GrenzTabelle"))->text(),
                 QStringLiteral("Tabelle C.2: Kaltarbeitsstahl"));

        // Scales picked with Home and Down, limits typed, the readings
        // pasted as a spreadsheet's column.
        for (const auto& [name, skala] :
             {std::pair{"GrenzSkala", "HRC"}, std::pair{"GrenzMessskala", "HV"}}) {
            auto* box = dialog->findChild<QComboBox*>(QLatin1String(name));
            QTest::keyClick(box, Qt::Key_Home);
            for (int i = box->findText(QLatin1String(skala)); i > 0; --i)
                QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(box->currentText(), QLatin1String(skala));
        }
        auto* oben = dialog->findChild<QLineEdit*>(QStringLiteral("GrenzOben"));
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("GrenzUnten")),
                         QStringLiteral("58"));
        QTest::keyClicks(oben, QStringLiteral("62"));
        QGuiApplication::clipboard()->setText(QStringLiteral("652\r\n701\r\n744\r\n749\r\n"));
        auto* messwerte = dialog->findChild<QPlainTextEdit*>(QStringLiteral("GrenzMesswerte"));
        QTest::keyClick(messwerte, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(messwerte->toPlainText().contains(QStringLiteral("749")));
        // Return in a line field checks, as the form's default button.
        QTest::keyClick(oben, Qt::Key_Return);

        auto* antwort = dialog->findChild<QTextEdit*>(QStringLiteral("GrenzAntwort"));
        const QString erwartet = Kommandozeile({"--dezimal", ",", "--grenzen", "C.2", "HRC", "58",
                                                "62", "HV", "652", "701", "744", "749"});
        QVERIFY(erwartet.startsWith(QStringLiteral("Untere Grenze: 58 HRC = 648 HV")));
        QTRY_COMPARE(antwort->toPlainText() + QLatin1Char('\n'), erwartet);

        // Out of tolerance is marked in bold, not by colour alone.
        for (QTextBlock zeile = antwort->document()->begin(); zeile.isValid();
             zeile = zeile.next()) {
            const bool heraus = zeile.text().contains(QStringLiteral("nicht in Ordnung"));
            const bool fett = zeile.begin().fragment().charFormat().fontWeight() == QFont::Bold;
            QVERIFY2(fett == heraus, qPrintable(zeile.text()));
        }

        // Ctrl+P files the check's report.
        const QString pfad = ordner_.filePath(QStringLiteral("grenzen.pdf"));
        QVERIFY(Aktiv(dialog));
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("GrenzUnten")), Qt::Key_P,
                        Qt::ControlModifier);
        FuelleAngaben(QStringLiteral("Welle 3"));
        WaehleDatei(pfad);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pfad), Geduld);
        const QString text = PdfText(pfad);
        QVERIFY2(text.contains(QStringLiteral("2 von 4 Messwerten außerhalb der Grenzen")),
                 qPrintable(text));
        // The command line's report of the same check: its decision rule included.
        QVERIFY2(text.contains(QStringLiteral("Entscheidungsregel: ")), qPrintable(text));
        QCOMPARE(text,
                 KommandozeilenBericht(ordner_.filePath(QStringLiteral("grenzen-cli.pdf")),
                                       {"--dezimal", ",", "--probe", "Welle 3", "--grenzen", "C.2",
                                        "HRC", "58", "62", "HV", "652", "701", "744", "749"}));
        QVERIFY(t_->Fehler.Meldungen.isEmpty());
    }

    void grenzenTabEinmalRund()
    {
        // Tab and Shift+Tab go once round every control of the dialog and
        // back to the first: no ring among the buttons (Qt's button box
        // made its first button its focus proxy and kept Tab there).
        t_->WaehleWerkstoff(WerkstoffC2);
        QTest::keyClick(&t_->Fenster(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(Offen<morvalen::Grenzdialog>("Grenzdialog"), Geduld);
        auto* dialog = Offen<morvalen::Grenzdialog>("Grenzdialog");
        QVERIFY(Aktiv(dialog));
        auto* erstes = dialog->findChild<QWidget*>(QStringLiteral("GrenzSkala"));
        const QStringList ohneSchliessen{"GrenzSkala",     "GrenzUnten",     "GrenzOben",
                                         "GrenzMessskala", "GrenzMesswerte", "GrenzBericht",
                                         "GrenzKnopf",     "GrenzAntwort"};
        for (const Qt::KeyboardModifier richtung : {Qt::NoModifier, Qt::ShiftModifier}) {
            erstes->setFocus(Qt::TabFocusReason);
            QStringList gesehen;
            int tasten = 0;
            do {
                QWidget* jetzt = QApplication::focusWidget();
                QVERIFY(jetzt && jetzt->window() == dialog);
                if (!jetzt->objectName().isEmpty())
                    gesehen << jetzt->objectName();
                QTest::keyClick(jetzt, Qt::Key_Tab, richtung);
                ++tasten;
            } while (QApplication::focusWidget() != erstes && tasten < 20);
            QCOMPARE(QApplication::focusWidget(), erstes);
            // Qt's own Close button has no name: one stop more than the list.
            QCOMPARE(tasten, int(ohneSchliessen.size()) + 1);
            QStringList erwartet = ohneSchliessen;
            if (richtung == Qt::ShiftModifier)
                erwartet = QStringList{erwartet.first()} +
                           QStringList(erwartet.rbegin(), erwartet.rend() - 1);
            QCOMPARE(gesehen, erwartet);
        }
    }

    void grenzenFehler()
    {
        // A limit that is no number gets the engine's sentence in the answer,
        // and no report.
        t_->WaehleWerkstoff(WerkstoffC2);
        QTest::keyClick(&t_->Fenster(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(Offen<morvalen::Grenzdialog>("Grenzdialog"), Geduld);
        auto* dialog = Offen<morvalen::Grenzdialog>("Grenzdialog");
        QVERIFY(Aktiv(dialog));
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("GrenzUnten")),
                         QStringLiteral("5x"));
        QVERIFY(Aktiv(dialog));
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("GrenzUnten")), Qt::Key_P,
                        Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(t_->Fehler.Meldungen.size(), 1, Geduld);
        const QString antwort =
            dialog->findChild<QTextEdit*>(QStringLiteral("GrenzAntwort"))->toPlainText();
        QCOMPARE(antwort, t_->Fehler.Meldungen.front());
        QVERIFY(!antwort.isEmpty());
        QVERIFY(!Offen<QDialog>("Berichtsangaben"));
    }

    void kurvePerTaste()
    {
        Umwerten(WerkstoffB2, QStringLiteral("450"));
        const QString wert = t_->Feld("Edit1")->text();
        // From a reading field, where a line edit would take Ctrl+K itself.
        QTest::keyClick(t_->Feld("Edit1"), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(Offen<morvalen::Kurvenfenster>("Kurvenfenster"), Geduld);
        auto* fenster = Offen<morvalen::Kurvenfenster>("Kurvenfenster");
        QCOMPARE(t_->Feld("Edit1")->text(), wert);
        QVERIFY(fenster->Gezeichnet());
        auto* bild = fenster->findChild<QLabel*>(QStringLiteral("KurvenBild"));
        QVERIFY(HatErgebnismarke(bild->pixmap()));
        QVERIFY(fenster->windowTitle().contains(QStringLiteral("Tabelle B.2: HV nach HB")));
        QVERIFY(bild->accessibleDescription().contains(QStringLiteral("Markiert:")));

        // A changed reading takes the result, and with it the mark, away.
        QVERIFY(Aktiv(&t_->Fenster()));
        QTest::keyClick(t_->Feld("Edit1"), Qt::Key_End);
        QTest::keyClick(t_->Feld("Edit1"), Qt::Key_Backspace);
        QTest::keyClicks(t_->Feld("Edit1"), QStringLiteral("5"));
        QCOMPARE(t_->Feld("Edit1")->text(), QStringLiteral("455"));
        QCOMPARE(t_->Ergebnis(), QStringLiteral("?"));
        QTRY_VERIFY(!HatErgebnismarke(bild->pixmap()));
        QVERIFY(!bild->accessibleDescription().contains(QStringLiteral("Markiert:")));
    }

    void ergebnismenue()
    {
        Umwerten(WerkstoffB2, QStringLiteral("450"));
        QApplication::clipboard()->clear();
        // The menu key, as the platform hands it on.
        QLineEdit* ergebnis = t_->Feld("EditResult");
        ergebnis->setFocus();
        const QPoint mitte = ergebnis->rect().center();
        QContextMenuEvent taste(QContextMenuEvent::Keyboard, mitte, ergebnis->mapToGlobal(mitte));
        QApplication::sendEvent(ergebnis, &taste);
        QTRY_VERIFY_WITH_TIMEOUT(Offen<QMenu>("ErgebnisMenue"), Geduld);
        auto* menue = Offen<QMenu>("ErgebnisMenue");
        // Qt's own entries first, ours after a separator, with their keys.
        const QList<QAction*> eintraege = menue->actions();
        const auto werkzeuge = morvalen::Werkzeugeintraege();
        QVERIFY(eintraege.size() > qsizetype(werkzeuge.size()) + 1);
        const qsizetype erste = eintraege.size() - qsizetype(werkzeuge.size());
        QVERIFY(eintraege.at(erste - 1)->isSeparator());
        for (std::size_t i = 0; i < werkzeuge.size(); ++i) {
            QAction* a = eintraege.at(erste + qsizetype(i));
            QCOMPARE(a->text(), morvalen::AlsText(werkzeuge[i].Text));
            QCOMPARE(a->shortcut(), QKeySequence(morvalen::AlsText(werkzeuge[i].Taste)));
        }
        // The last entry copies the result line.
        QTest::keyClick(menue, Qt::Key_Up);
        QTest::keyClick(menue, Qt::Key_Return);
        QTRY_COMPARE(QApplication::clipboard()->text(), t_->Ergebnis());
    }
};

QTEST_MAIN(WerkzeugeTest)
#include "werkzeuge_test.moc"
