// The window on a high-DPI screen, run at the scale factors 1, 1.25, 1.5,
// 1.75, 2, 2.5 and 3 (QT_SCALE_FACTOR from the test's environment): the
// layout stays in 96-dpi pixels and is scaled as a whole, nothing overlaps or
// is cut off, the pictures are the variants drawn for the factor, unscaled,
// and the white picture frames have their whole outline. Where screenshots
// are committed for the factor (1, 1.25, 1.75 and 2), each page looks exactly
// like its screenshot.

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include "bildknopf.h"
#include "hilfen.h"

using namespace fenstertest;

namespace {

qreal Faktor()
{
    const QByteArray wert = qgetenv("QT_SCALE_FACTOR");
    return wert.isEmpty() ? 1.0 : wert.toDouble();
}

// Suffix of the picture variant: none at 1, otherwise e.g. 1.25 gives "@1.25x" and 2 gives "@2x".
QString Endung(qreal faktor)
{
    return faktor == 1.0 ? QString() : QStringLiteral("@%1x").arg(faktor);
}

// Where `bild` (device pixels, the key colour transparent) lies in `grab`:
// the first position at which every drawn pixel matches.
QPoint Fundstelle(const QImage& grab, const QImage& bild)
{
    // The key colour is the bottom-left pixel, as for the pictures in the page tests.
    const QRgb schluessel = bild.pixel(0, bild.height() - 1);
    // Tries every place where the picture fits wholly inside the grab, row by row; key-coloured
    // pixels match anything, so a picture of key colour alone matches at 0,0.
    for (int y = 0; y + bild.height() <= grab.height(); ++y) {
        for (int x = 0; x + bild.width() <= grab.width(); ++x) {
            bool passt = true;
            for (int by = 0; passt && by < bild.height(); ++by)
                for (int bx = 0; passt && bx < bild.width(); ++bx)
                    passt = bild.pixel(bx, by) == schluessel ||
                            bild.pixel(bx, by) == grab.pixel(x + bx, y + by);
            if (passt)
                return {x, y};
        }
    }
    // No place fits, which includes a picture larger than the grab.
    return {-1, -1};
}

}  // namespace

class SkalierungTest : public Fenstertest {
    Q_OBJECT

private:
    // Read once when the test object is built; every test function compares against it.
    const qreal faktor_ = Faktor();

    QList<QRadioButton*> Werkstoffe() const
    {
        // The radio buttons of the material group, in the order findChildren returns them.
        return t_->Teil("Werkstoff")->findChildren<QRadioButton*>();
    }

private slots:
    void fensterWirdAlsGanzesSkaliert()
    {
        TFormular1& f = t_->Fenster();
        // The device pixel ratio must equal the factor, so the environment's factor is the only
        // scaling.
        QCOMPARE(f.devicePixelRatioF(), faktor_);
        QCOMPARE(f.size(), QSize(478, 339));
        const QPixmap bild = f.grab();
        QCOMPARE(bild.devicePixelRatio(), faktor_);
        // The grab is in device pixels: at 1.25, 478 by 339 becomes 598 by 424 after qRound.
        QCOMPARE(bild.size(), QSize(qRound(478 * faktor_), qRound(339 * faktor_)));
        qInfo("Faktor %g: Fenster %dx%d logisch, Abzug %dx%d Bildpunkte", faktor_, f.width(),
              f.height(), bild.width(), bild.height());
        // Positions and fonts stay in the 96-dpi pixels.
        QCOMPARE(t_->Feld("Edit1")->geometry(), QRect(136, 19, 53, 24));
        // Font pixel sizes stay logical and do not grow with the factor.
        QCOMPARE(QFontInfo(t_->Feld("Edit1")->font()).pixelSize(), 13);
    }

    void radiokreiseUeberlappenNicht()
    {
        QWidget* gruppe = t_->Teil("Werkstoff");
        QList<QRect> kreise;
        for (QRadioButton* knopf : Werkstoffe()) {
            QStyleOptionButton option;
            // The style gives the indicator in button coordinates; it is moved into the group's
            // coordinates so that rows can be compared.
            option.initFrom(knopf);
            const QRect kreis =
                knopf->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, knopf);
            // The circle must lie inside its own button, so no part of it is clipped.
            QVERIFY(knopf->rect().contains(kreis));
            kreise << kreis.translated(knopf->mapTo(gruppe, QPoint()));
        }
        // Logs the size of the first circle and the step to the second, which needs at least two
        // buttons.
        qInfo("Radiokreis %dx%d, Zeilenabstand %d", kreise[0].width(), kreise[0].height(),
              kreise[1].top() - kreise[0].top());
        // Neighbours in list order must not overlap; the message gives the index of the second of
        // the pair.
        for (qsizetype i = 1; i < kreise.size(); ++i)
            QVERIFY2(!kreise[i - 1].intersects(kreise[i]), qPrintable(QString::number(i)));
        // The span from the first to the last circle must fit the group's contents area.
        QVERIFY(gruppe->contentsRect().contains(kreise.first().united(kreise.last())));
    }

    void texteHabenPlatz()
    {
        for (QRadioButton* knopf : Werkstoffe()) {
            QStyleOptionButton option;
            option.initFrom(knopf);
            // Setting the text lets the style compute the contents area for this very text.
            option.text = knopf->text();
            const QRect inhalt =
                knopf->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, knopf);
            QVERIFY2(knopf->fontMetrics().horizontalAdvance(knopf->text()) <= inhalt.width(),
                     qPrintable(knopf->text()));
        }
        // Each non-empty label's text must fit the label's own width in its font.
        for (QLabel* label : t_->Fenster().findChildren<QLabel*>())
            if (!label->text().isEmpty())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
        for (QGroupBox* gruppe : t_->Fenster().findChildren<QGroupBox*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(gruppe);
            option.text = gruppe->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect titel = gruppe->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                QStyle::SC_GroupBoxLabel, gruppe);
            // The ink of the caption, whose blanks at both ends show nothing.
            const QRect tinte = gruppe->fontMetrics().tightBoundingRect(gruppe->title());
            // The caption's ink must end within the label area's width, and that area must end
            // inside the group box.
            QVERIFY2(tinte.right() < titel.width() && titel.right() < gruppe->width(),
                     qPrintable(gruppe->title()));
        }
        // Picture buttons leave their text the button width less 2 pixels.
        for (QAbstractButton* knopf : t_->Fenster().findChildren<morvalen::Bildknopf*>())
            QVERIFY2(knopf->fontMetrics().horizontalAdvance(knopf->text()) <= knopf->width() - 2,
                     qPrintable(knopf->text()));
        for (QComboBox* box : t_->Fenster().findChildren<QComboBox*>()) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            // Every item, not only the current one, must fit the edit field of its combo box.
            const QRect feld = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) <= feld.width(),
                         qPrintable(box->itemText(i)));
        }
    }

    // Buttons and the base names of the picture files whose factor variant they must show.
    void bilderInDerAufloesungDesFaktors_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("bild");
        QTest::newRow("Start") << "SpeedButtonStart"
                               << "start";
        QTest::newRow("Ende") << "SpeedButtonEnde"
                              << "knopf_ende";
        QTest::newRow("Hilfe, oben") << "SpeedButtonHilfe"
                                     << "knopf_hilfe";
    }
    void bilderInDerAufloesungDesFaktors()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, bild);
        auto* k = t_->Teil<QAbstractButton>(qPrintable(knopf));
        QImage vorlage(QStringLiteral(":/bilder/%1%2.png").arg(bild, Endung(faktor_)));
        // A missing variant for the factor loads as a null image and fails here.
        QVERIFY(!vorlage.isNull());
        vorlage = vorlage.convertToFormat(QImage::Format_RGB32);
        // Strips wider than twice their height hold states side by side, and the first square is
        // the up state; start, 30 by 18 at factor 1, stays whole.
        if (vorlage.width() > vorlage.height() * 2)  // a strip: the "up" picture
            vorlage = vorlage.copy(0, 0, vorlage.height(), vorlage.height());
        const QImage gezeigt = k->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Found pixel for pixel in the button's grab, the variant is drawn unscaled.
        QVERIFY2(Fundstelle(gezeigt, vorlage).x() >= 0, "Das Bild des Faktors fehlt");
    }

    void methodenbildInDerAufloesungDesFaktors()
    {
        t_->Klick(t_->Teil<QAbstractButton>("SpeedButtonInfo4"));
        const QLabel* bild = t_->Teil<QLabel>("Image2");
        QCOMPARE(bild->size(), QSize(91, 199));
        // The pixmap carries the factor, so its device size is the logical size times the factor:
        // at 1.5, 137 by 299.
        QCOMPARE(bild->pixmap().devicePixelRatio(), faktor_);
        QCOMPARE(bild->pixmap().size(), QSize(qRound(91 * faktor_), qRound(199 * faktor_)));
        QImage vorlage(QStringLiteral(":/bilder/methode_rockwell%1.png").arg(Endung(faktor_)));
        vorlage = vorlage.convertToFormat(QImage::Format_RGB32);
        const QImage gezeigt =
            t_->Teil("GroupBoxRockwell")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(Fundstelle(gezeigt, vorlage).x() >= 0, "Das Bild des Faktors fehlt");
    }

    void bildrahmenMitGanzemUmriss_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("rechteck");
        QTest::newRow("Vickers") << "SpeedButtonInfo2"
                                 << "Shape2";
        QTest::newRow("Brinell") << "SpeedButtonInfo3"
                                 << "Shape1";
        QTest::newRow("Rockwell") << "SpeedButtonInfo4"
                                  << "Shape3";
    }
    // Found from inside: in the white margin round the picture, outwards to
    // the first pixel that is not white, then on over the black. That band is
    // black all round, without a gap, and nothing white lies outside it.
    void bildrahmenMitGanzemUmriss()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, rechteck);
        t_->Klick(t_->Teil<QAbstractButton>(qPrintable(knopf)));
        const QImage bild = t_->Fenster().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QWidget* r = t_->Teil(qPrintable(rechteck));
        // The rectangle's place in window coordinates, in logical pixels.
        const QRect lage(r->mapTo(&t_->Fenster(), QPoint()), r->size());
        // Logical to device pixels by truncation, e.g. 10 at 1.25 gives 12.
        const auto geraet = [this](qreal x) { return int(x * faktor_); };
        const QRgb weiss = qRgb(255, 255, 255), schwarz = qRgb(0, 0, 0);
        // A row and a column in the margin: the picture begins 8 pixels in.
        const int y = geraet(lage.top() + 4), x = geraet(lage.left() + 4);
        struct Kante {
            int Innen, Aussen;
        };
        // Steps from inside while white, so innen is the first non-white pixel, then on while the
        // next one is black, so aussen is the last black pixel; the walk has no bound of its own.
        const auto suche = [&](int von, int schritt, auto pixel) {
            int p = von;
            while (pixel(p) == weiss)
                p += schritt;
            const int innen = p;
            while (pixel(p + schritt) == schwarz)
                p += schritt;
            return Kante{innen, p};
        };
        const Kante links = suche(x, -1, [&](int p) { return bild.pixel(p, y); });
        // Starting 3 before right() and bottom() mirrors the 4 from the near edges, since right()
        // is left + width - 1.
        const Kante rechts =
            suche(geraet(lage.right() - 3), 1, [&](int p) { return bild.pixel(p, y); });
        const Kante oben = suche(y, -1, [&](int p) { return bild.pixel(x, p); });
        const Kante unten =
            suche(geraet(lage.bottom() - 3), 1, [&](int p) { return bild.pixel(x, p); });
        qInfo("Umriss %d,%d bis %d,%d Bildpunkte, Linie %d", links.Aussen, oben.Aussen,
              rechts.Aussen, unten.Aussen, links.Innen - links.Aussen + 1);
        const auto pruefe = [&](int px, int py, QRgb soll) {
            // Black means exactly black; outside the line any colour but white passes.
            if (soll == schwarz ? bild.pixel(px, py) != schwarz : bild.pixel(px, py) == weiss)
                QFAIL(qPrintable(QStringLiteral("Bildpunkt %1,%2").arg(px).arg(py)));
        };
        // On every row between the outer top and bottom edges, both side bands must be black and
        // the pixel just beyond each must not be white.
        for (int i = oben.Aussen; i <= unten.Aussen; ++i) {
            for (int p = links.Aussen; p <= links.Innen; ++p)
                pruefe(p, i, schwarz);
            for (int p = rechts.Innen; p <= rechts.Aussen; ++p)
                pruefe(p, i, schwarz);
            pruefe(links.Aussen - 1, i, weiss);
            pruefe(rechts.Aussen + 1, i, weiss);
        }
        // The same for every column between the outer left and right edges.
        for (int i = links.Aussen; i <= rechts.Aussen; ++i) {
            for (int p = oben.Aussen; p <= oben.Innen; ++p)
                pruefe(i, p, schwarz);
            for (int p = unten.Innen; p <= unten.Aussen; ++p)
                pruefe(i, p, schwarz);
            pruefe(i, oben.Aussen - 1, weiss);
            pruefe(i, unten.Aussen + 1, weiss);
        }
        // As wide and high as the rectangle, to a device pixel.
        QVERIFY(qAbs((rechts.Aussen - links.Aussen + 1) - lage.width() * faktor_) <= 1);
        QVERIFY(qAbs((unten.Aussen - oben.Aussen + 1) - lage.height() * faktor_) <= 1);
    }

    void seitenWieDieBildschirmfotos_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("name");
        QTest::newRow("Umwerten") << "SpeedButtonUmwertung"
                                  << "umwerten";
        QTest::newRow("Hilfe") << "SpeedButtonHilfe"
                               << "hilfe";
        QTest::newRow("Vickers") << "SpeedButtonInfo2"
                                 << "vickers";
        QTest::newRow("Brinell") << "SpeedButtonInfo3"
                                 << "brinell";
        QTest::newRow("Rockwell") << "SpeedButtonInfo4"
                                  << "rockwell";
        QTest::newRow("Info") << "SpeedButtonInfo"
                              << "info";
    }
    void seitenWieDieBildschirmfotos()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, name);
        // The screenshot directory is a string literal macro joined to the pattern at compile
        // time.
        const QString datei =
            QStringLiteral(MORVALEN_BILDSCHIRMFOTOS "/%1%2.png").arg(name, Endung(faktor_));
        // Factors without a committed screenshot are skipped, not failed.
        if (!QFile::exists(datei))
            QSKIP("Kein Bildschirmfoto für diesen Faktor");
        const QImage foto(datei);
        QVERIFY(!foto.isNull());
        // The state the screenshots show: B.2, 45 HRC converted to HV.
        t_->WaehleWerkstoff(2);
        t_->WaehleSkala(t_->EingabeVorn(), QStringLiteral("HRC"));
        t_->WaehleSkala(t_->AusgabeVorn(), QStringLiteral("HV"));
        t_->Eintippen("Edit1", QStringLiteral("45"));
        t_->Start();
        // The page is switched only after Start, so each page is compared in the converted state.
        t_->Klick(t_->Teil<QAbstractButton>(qPrintable(knopf)));
        const QImage gezeigt = t_->Fenster().grab().toImage();
        // Grab and screenshot are both in device pixels; any differing pixel fails, and the count
        // says how many.
        QCOMPARE(gezeigt.size(), foto.size());
        int anders = 0;
        for (int y = 0; y < foto.height(); ++y)
            for (int x = 0; x < foto.width(); ++x)
                anders += gezeigt.pixel(x, y) != foto.pixel(x, y);
        QCOMPARE(anders, 0);
    }
};

QTEST_MAIN(SkalierungTest)
#include "skalierung_test.moc"
