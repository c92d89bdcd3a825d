// The help, method and information pages as the user meets them: the memo
// texts line by line, memos that cannot be changed, lines that never wrap,
// and pictures whose background lets the white frame show through.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "hilfen.h"
#include "morvalen/version.h"
#include "texte.h"
#include "texte/anzeigetexte.h"

using namespace fenstertest;
using namespace Qt::StringLiterals;

namespace {

// Splits on line feeds only, so n breaks give n+1 lines, a final break gives a trailing empty
// string, and blanks at line ends are kept.
QStringList Zeilen(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(QLatin1Char('\n'));
}

QImage Bild(const QString& name)
{
    // An unknown name gives a null image, which the size comparisons in the tests then reject.
    return QImage(QStringLiteral(":/bilder/%1.png").arg(name));
}

// The bottom-left pixel is taken as the key colour for background; the tests check elsewhere that
// the whole border of a picture carries it, or that it never shows on a button.
QRgb Schluesselfarbe(const QImage& bild)
{
    return bild.pixel(0, bild.height() - 1);
}

}  // namespace

// Each test function and each data row gets a fresh window from Fenstertest, so page switches and
// typed keys never carry over.
class SeitenTest : public Fenstertest {
    Q_OBJECT

private:
    QPlainTextEdit* Memo(const QString& name) const
    {
        // The buffer of qPrintable lives until the end of the full expression, which covers the
        // call to Teil.
        return t_->Teil<QPlainTextEdit>(qPrintable(name));
    }
    void ZeigeSeite(const QString& knopf) const
    {
        // A real mouse click at the button's centre, as a user would switch pages.
        t_->Klick(t_->Teil<QAbstractButton>(qPrintable(knopf)));
    }

    // Shared rows for the tests that run once per memo page: the memo's object name and the button
    // that shows it. Unlike memotexte_data it includes the info page, whose text infoseite checks
    // on its own.
    static void MemoZeilen()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Hilfe") << "MemoHilfe"
                               << "SpeedButtonHilfe";
        QTest::newRow("Vickers") << "MemoVickers"
                                 << "SpeedButtonInfo2";
        QTest::newRow("Brinell") << "MemoBrinell"
                                 << "SpeedButtonInfo3";
        QTest::newRow("Rockwell") << "MemoRockwell"
                                  << "SpeedButtonInfo4";
        QTest::newRow("Info") << "MemoInfo"
                              << "SpeedButtonInfo";
    }

private slots:
    // Per page: the line count, the 1-based numbers of lines that end in a blank, spot lines with
    // their exact text, and the hex SHA-256 of the whole text joined with line feeds.
    void memotexte_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("mitBlankAmEnde");
        QTest::addColumn<QList<int>>("stichzeilen");
        QTest::addColumn<QStringList>("stichtexte");
        QTest::addColumn<QByteArray>("sha256");

        QTest::newRow("Hilfe")
            << "MemoHilfe"
            << "SpeedButtonHilfe" << 87 << QList<int>{3, 4, 6}
            << QList<int>{1, 4, 6, 23, 37, 61, 87}
            << QStringList{u"1.  Auswahl des Werkstoff"_s,
                           u"Werkstoff bestimmt. \"Morvalen\" verwendet die in der "_s,
                           u"folgenden Tabellen:    "_s,
                           QString(59, QLatin1Char('_')),
                           u"Beispiel \"Umwertung ISO 18265 - 57,3 HRC - A.1 - HV\" bedeutet:"_s,
                           u"3.3  Hinweis: \"Nichts zu berechnen !\""_s,
                           u"=> Die Eingaben wurden verändert. Bitte \"Start\" drücken."_s}
            << QByteArray("7dfa10cf0a1ff3af7a49af7c2fc1c9a1229358addab482ff4e7b0f3fe0c34437");
        QTest::newRow("Vickers")
            << "MemoVickers"
            << "SpeedButtonInfo2" << 14 << QList<int>{1, 2, 3, 4, 5, 6, 8, 11, 12, 13}
            << QList<int>{3, 10, 12}
            << QStringList{u"einem Spitzenwinkel von 136° zwischen den "_s, QString(),
                           u"der Prüfkraft F (kp) und der Oberfläche A (mm²) des "_s}
            << QByteArray("e49f2cc8f906479d9a7578b493b56fdd758730ee2a02afb81b7482fd327252de");
        QTest::newRow("Brinell")
            << "MemoBrinell"
            << "SpeedButtonInfo3" << 13 << QList<int>{1, 2, 3, 4, 6, 7, 10, 11, 12}
            << QList<int>{6, 13}
            << QStringList{u"Im Anschluß wird der Durchmesser d1 und hierzu um 90° "_s,
                           u"sich die nebenstehende Formel."_s}
            << QByteArray("8f6931b9debeaf9d40599483e2128bac00787a8d03f9473eff8dcfd22f523292");
        QTest::newRow("Rockwell")
            << "MemoRockwell"
            << "SpeedButtonInfo4" << 13 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}
            << QList<int>{5, 11}
            << QStringList{u"In der 1. Stufe wird die Prüfvorkraft F(0) aufgebracht. Die "_s,
                           QString()}
            << QByteArray("47e7c77b3a7c7933eef5b84d28b8b6253e085e7f52276e5fa19f551363a81012");
    }
    void memotexte()
    {
        QFETCH(QString, memo);
        QFETCH(QString, knopf);
        QFETCH(int, anzahl);
        QFETCH(QList<int>, mitBlankAmEnde);
        QFETCH(QList<int>, stichzeilen);
        QFETCH(QStringList, stichtexte);
        QFETCH(QByteArray, sha256);

        // Shows the page through its button before reading the memo.
        ZeigeSeite(knopf);
        const QStringList zeilen = Zeilen(Memo(memo));
        QCOMPARE(zeilen.size(), anzahl);
        // Each line is checked both ways: a line ending in a blank must be listed, and a listed
        // line must end in one, so both a trimmed and an added trailing blank fail, naming the
        // line and its text.
        for (int nr = 1; nr <= anzahl; ++nr) {
            const QString& zeile = zeilen.at(nr - 1);
            QVERIFY2(zeile.endsWith(QLatin1Char(' ')) == mitBlankAmEnde.contains(nr),
                     qPrintable(QStringLiteral("Zeile %1: \"%2\"").arg(nr).arg(zeile)));
        }
        // stichzeilen and stichtexte pair up by position; the numbers are 1-based, hence the minus
        // one.
        for (qsizetype i = 0; i < stichzeilen.size(); ++i)
            QCOMPARE(zeilen.at(stichzeilen.at(i) - 1), stichtexte.at(i));
        // Joining with line feeds rebuilds the text exactly as it was split, so the hash covers
        // everything the spot checks leave out.
        const QByteArray text = zeilen.join(QLatin1Char('\n')).toUtf8();
        // toHex yields lowercase digits, the form in which the digests are stored.
        QCOMPARE(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex(), sha256);
    }

    void infoseite()
    {
        ZeigeSeite(QStringLiteral("SpeedButtonInfo"));
        // The title must equal the shared display text and also have a blank at each end with
        // something between them.
        const QString titel = t_->Teil<QGroupBox>("GroupBoxNutzung")->title();
        QCOMPARE(titel, morvalen::AlsText(morvalen::anzeige::InfoUeberschrift()));
        QVERIFY(titel.size() > 2 && titel.startsWith(QLatin1Char(' ')) &&
                titel.endsWith(QLatin1Char(' ')));

        const QStringList zeilen = Zeilen(Memo(QStringLiteral("MemoInfo")));
        // The memo must hold exactly the lines of the shared text source, in order.
        QCOMPARE(zeilen, morvalen::AlsZeilen(morvalen::anzeige::InfoZeilen()));
        const QString text = zeilen.join(QLatin1Char('\n'));
        // Equality with the source alone would pass if the source itself changed, so these
        // substrings pin the content the page must keep.
        for (const char* muss : {MORVALEN_VERSION, "EN ISO 18265", "A.1", "B.2", "B.3", "B.4",
                                 "C.2", "D.2", "E.2", "Hartmetall", "Anhaltswerte", "MIT-Lizenz"})
            QVERIFY2(text.contains(QLatin1String(muss)), muss);
        // The values found printed in no copy are named.
        for (const char* abgeleitet : {"A.1, HRB bei 105", "HRF bei 95", "B.2, HR15T bei 270",
                                       "E.2, HRA in 47 der 50 Zeilen"})
            QVERIFY2(text.contains(QLatin1String(abgeleitet)), abgeleitet);
        // The lines that carry the facts a lab relies on: how sure each table
        // and column is, the 2013 numbers of the B tables, the rules of the
        // derived cells.
        for (const char* zeile : {"=> A.1, HB und MPa: in drei Abschriften gleich: hoch ;",
                                  "=> A.1, HRC: in zwei bis vier Abschriften gleich: hoch,",
                                  "bis auf 340 HV (34,4 HRC, in einer Abschrift 34,3 HRC) ;",
                                  "=> A.1, HRA, HRD, HR15N, HR30N, HR45N ab 640 HV: von der",
                                  "=> A.1, HRA, HRB, HRD, HRF, HR15N, HR30N, HR45N unter",
                                  "640 HV: nur eine Abschrift: mittel ;",
                                  "=> B.2, B.3, B.4, C.2 und D.2: je eine Abschrift: mittel ;",
                                  "1760 HV50), die übrigen 47 der 50 Zeilen sind abgeleitet:",
                                  "gering.",
                                  "Morvalen verwendet die Tabellennummern der Ausgabe 2003.",
                                  "=> B.3 (weichgeglüht, normalisiert) ist dort B.2 ;",
                                  "=> B.2 (vergütet) ist dort B.1 ;",
                                  "=> B.4 (gehärtet) ist dort B.3.",
                                  "Abgeleitete Werte (in keiner Abschrift gefunden)",
                                  "Diese 82 Tabellenwerte fanden sich in keiner Abschrift",
                                  "Nachkommastelle gerundet, bei genau 5 zur geraden Ziffer:",
                                  "der beiden benachbarten abgedruckten Werte ;",
                                  "y = a + b/Wurzel(x) + c/x (x = HV bzw. HV50), nach der",
                                  "Methode der kleinsten Quadrate an die abgedruckten Werte",
                                  "Der Kurvenform folgen die Tabellen B.2, B.3, B.4 und D.2 der",
                                  "Norm bis auf ihre Rundung genau, die Tabelle C.2 nahezu.",
                                  "des Programms und können vom Abdruck der Norm um etwa",
                                  "0,1 HRA abweichen."})
            QVERIFY2(zeilen.contains(QString::fromUtf8(zeile)), zeile);
    }

    // The same rows as memosNurLesbar: every memo page, the info page included.
    void keineZeileBricht_data() { MemoZeilen(); }
    void keineZeileBricht()
    {
        QFETCH(QString, memo);
        QFETCH(QString, knopf);
        ZeigeSeite(knopf);
        QPlainTextEdit* m = Memo(memo);
        const QStringList zeilen = Zeilen(m);
        // One block per split line ties the layout check below to the same lines counted
        // elsewhere.
        QCOMPARE(m->document()->blockCount(), zeilen.size());
        QAbstractTextDocumentLayout* satz = m->document()->documentLayout();
        for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
            satz->blockBoundingRect(b);  // lays the block out if it is not yet
            // A block laid out on more than one line means the memo is too narrow for that text;
            // the message gives the 1-based line and its text.
            QVERIFY2(b.layout()->lineCount() == 1,
                     qPrintable(QStringLiteral("Zeile %1 bricht: \"%2\"")
                                    .arg(b.blockNumber() + 1)
                                    .arg(b.text())));
        }
    }

    void memosNurLesbar_data() { MemoZeilen(); }
    void memosNurLesbar()
    {
        QFETCH(QString, memo);
        QFETCH(QString, knopf);
        ZeigeSeite(knopf);
        QPlainTextEdit* m = Memo(memo);
        const QString vorher = m->toPlainText();
        // The click at 20,8 lands on the text and must give the memo the focus, since the typed
        // keys below go to the focus widget.
        t_->Klick(m->viewport(), {20, 8});
        QCOMPARE(QApplication::focusWidget(), m);

        // A known clipboard text, so any paste that got through would change the compared text.
        QApplication::clipboard()->setText(QStringLiteral("eingefügt"));
        Tippe(QStringLiteral("x1 "));
        // Typing, Return, Backspace, Delete, both paste shortcuts, cut after select all, and undo
        // must all leave the text exactly as it was.
        for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete})
            QTest::keyClick(m, taste);
        QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(m, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(m, Qt::Key_Delete);
        QTest::keyClick(m, Qt::Key_Backspace);
        QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->toPlainText(), vorher);

        // Selecting and copying still work.
        QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
        // A read-only memo still selects: select all, then copy, puts the whole text on the
        // clipboard in place of the text set above.
        QVERIFY(m->textCursor().hasSelection());
        QTest::keyClick(m, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), vorher);
        // A double-click selects a word and must still not change the text.
        QTest::mouseDClick(m->viewport(), Qt::LeftButton, {}, {20, 8});
        QVERIFY(m->textCursor().hasSelection());
        QCOMPARE(m->toPlainText(), vorher);
    }

    // Per page: its button, the group box holding the picture, the picture's label, and the
    // resource file.
    void methodenbilder_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("datei");
        QTest::newRow("Vickers") << "SpeedButtonInfo2"
                                 << "GroupBoxVickers"
                                 << "Image1"
                                 << "methode_vickers";
        QTest::newRow("Rockwell") << "SpeedButtonInfo4"
                                  << "GroupBoxRockwell"
                                  << "Image2"
                                  << "methode_rockwell";
        QTest::newRow("Brinell") << "SpeedButtonInfo3"
                                 << "GroupBoxBrinell"
                                 << "Image3"
                                 << "methode_brinell";
    }
    void methodenbilder()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, gruppe);
        QFETCH(QString, image);
        QFETCH(QString, datei);
        ZeigeSeite(knopf);
        // RGB32 lets pixels compare as plain colours whatever palette the file uses.
        const QImage vorlage = Bild(datei).convertToFormat(QImage::Format_RGB32);
        // The same size as the label checked below, so the picture is shown unscaled.
        QCOMPARE(vorlage.size(), QSize(91, 199));
        // The background runs all round the edge, so nothing of the drawing is cut off.
        const QRgb schluessel = Schluesselfarbe(vorlage);
        for (int x = 0; x < vorlage.width(); ++x)
            QVERIFY(vorlage.pixel(x, 0) == schluessel &&
                    vorlage.pixel(x, vorlage.height() - 1) == schluessel);
        for (int y = 0; y < vorlage.height(); ++y)
            QVERIFY(vorlage.pixel(0, y) == schluessel &&
                    vorlage.pixel(vorlage.width() - 1, y) == schluessel);
        QLabel* bild = t_->Teil<QLabel>(qPrintable(image));
        QCOMPARE(bild->size(), QSize(91, 199));

        // As shown, with the white rectangle behind it: the background is
        // white, the drawing keeps its colours.
        const QImage gezeigt = t_->Teil(qPrintable(gruppe))
                                   ->grab(bild->geometry())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        // The grab covers the label's rectangle within the group box, so it also shows what is
        // drawn behind the label.
        QCOMPARE(gezeigt.size(), vorlage.size());
        int hintergrund = 0;
        for (int y = 0; y < vorlage.height(); ++y) {
            for (int x = 0; x < vorlage.width(); ++x) {
                // Key-coloured pixels must appear white, every other pixel exactly as in the file;
                // the first mismatch stops the test with its position and both colours in hex.
                const QRgb soll =
                    vorlage.pixel(x, y) == schluessel ? qRgb(255, 255, 255) : vorlage.pixel(x, y);
                hintergrund += vorlage.pixel(x, y) == schluessel;
                if (gezeigt.pixel(x, y) != soll)
                    QFAIL(qPrintable(QStringLiteral("Bildpunkt %1,%2: %3 statt %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(gezeigt.pixel(x, y), 0, 16)
                                         .arg(soll, 0, 16)));
            }
        }
        // More than a quarter must be background, so a key colour that matched only a few pixels
        // cannot pass: at 91 by 199, at least 4528 of the 18109 pixels.
        QVERIFY(hintergrund > vorlage.width() * vorlage.height() / 4);
    }

    // Per picture: the file, its size, the button that shows it or an empty name for pictures
    // checked only as files, and whether the third state cell equals the first.
    void knopfbilder_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("gedruecktWieOben");  // only "down" changes the motif
        // wieOben defaults to false, the usual case in which the third cell equals the down cell.
        const auto zeile = [](const char* datei, QSize g, const char* knopf, bool wieOben = false) {
            QTest::newRow(datei) << QString::fromLatin1(datei) << g << QString::fromLatin1(knopf)
                                 << wieOben;
        };
        zeile("knopf_umwerten", {128, 32}, "SpeedButtonUmwertung", true);
        zeile("knopf_vickers", {128, 32}, "SpeedButtonInfo2");
        zeile("knopf_brinell", {128, 32}, "SpeedButtonInfo3");
        zeile("knopf_rockwell", {128, 32}, "SpeedButtonInfo4");
        zeile("knopf_hilfe", {128, 32}, "SpeedButtonHilfe", true);
        zeile("knopf_info", {128, 32}, "SpeedButtonInfo");
        zeile("knopf_ende", {32, 32}, "SpeedButtonEnde");
        zeile("start", {30, 18}, "SpeedButtonStart");
        zeile("morvalen", {32, 32}, "");
        zeile("methode_vickers", {91, 199}, "");
        zeile("methode_brinell", {91, 199}, "");
        zeile("methode_rockwell", {91, 199}, "");
    }
    void knopfbilder()
    {
        QFETCH(QString, datei);
        QFETCH(QSize, groesse);
        QFETCH(QString, knopf);
        QFETCH(bool, gedruecktWieOben);
        const QImage bild = Bild(datei);
        QCOMPARE(bild.size(), groesse);
        QCOMPARE(bild.format(), QImage::Format_Indexed8);
        QVERIFY(bild.colorCount() <= 16);

        // Only 128-wide strips hold four 32 by 32 state cells side by side; cell i starts at x =
        // 32*i, e.g. cell 3 at 96.
        if (groesse.width() == 128) {
            const auto zustand = [&bild](int i) { return bild.copy(32 * i, 0, 32, 32); };
            QVERIFY(zustand(1) != zustand(0));  // disabled is greyed
            QVERIFY(zustand(3) != zustand(0));  // down
            // Cell 2 equals cell 0 exactly when the row says so; otherwise it must equal the down
            // cell 3.
            QCOMPARE(zustand(2) == zustand(0), gedruecktWieOben);
            if (!gedruecktWieOben)
                QCOMPARE(zustand(2), zustand(3));
        }
        if (knopf.isEmpty())
            return;
        // On the button the key colour never shows, whatever state.
        QAbstractButton* b = t_->Teil<QAbstractButton>(qPrintable(knopf));
        // The key colour comes from the file, not from the grab, so it is the colour that stands
        // for background in the strip.
        const QRgb schluessel = Schluesselfarbe(bild);
        // First the button as shown, then after a click; each state is grabbed and searched pixel
        // by pixel.
        for (bool unten : {false, true}) {
            if (unten)
                t_->Klick(b);
            const QImage gezeigt = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < gezeigt.height(); ++y)
                for (int x = 0; x < gezeigt.width(); ++x)
                    if (gezeigt.pixel(x, y) == schluessel)
                        QFAIL(qPrintable(QStringLiteral("Schlüsselfarbe bei %1,%2").arg(x).arg(y)));
            if (knopf == QLatin1String("SpeedButtonEnde") ||
                knopf == QLatin1String("SpeedButtonStart"))
                break;  // Ende closes the window, Start is no page button
        }
    }
};

// Builds the application and runs each private slot as a test, with init and cleanup around every
// function and data row.
QTEST_MAIN(SeitenTest)
#include "seiten_test.moc"
