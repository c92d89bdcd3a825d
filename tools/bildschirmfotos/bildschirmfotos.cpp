// Takes the screenshots of the six pages, at 1x or at a given scale factor,
// and writes them as PNGs into the folder given as the first argument:
//   bildschirmfotos ZIELORDNER [MASSSTAB]
// At a factor other than 1 the names end in @<factor>x (vickers@2x.png). The
// converter page is shown after the conversion B.2, 45 HRC to HV, typed as a
// user types it.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

#include "anwendung.h"
#include "formular1.h"

namespace {

template <class T = QWidget> T* Teil(QWidget& fenster, const char* name)
{
    T* teil = fenster.findChild<T*>(QString::fromLatin1(name));
    if (!teil) {
        std::fprintf(stderr, "Kein Steuerelement %s\n", name);
        std::exit(1);
    }
    return teil;
}

// Opens the list with the mouse and picks with the keyboard, as the
// offscreen platform cannot click into a popup.
bool WaehleSkala(QComboBox* box, const QString& skala)
{
    const int ziel = box->findText(skala);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QAbstractItemView* liste = box->view();
    if (ziel < 0 || !QTest::qWaitFor([liste] { return liste->isVisible(); }))
        return false;
    for (int jetzt = liste->currentIndex().row(); jetzt != ziel; jetzt += jetzt < ziel ? 1 : -1)
        QTest::keyClick(liste, jetzt < ziel ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(liste, Qt::Key_Return);
    return QTest::qWaitFor([liste] { return !liste->isVisible(); });
}

QComboBox* VordereBox(QWidget* seite, QPoint punkt)
{
    QWidget* w = seite->childAt(punkt);
    while (w && !qobject_cast<QComboBox*>(w))
        w = w->parentWidget();
    return qobject_cast<QComboBox*>(w);
}

bool Umwerten(TFormular1& fenster)
{
    QWidget* seite = Teil(fenster, "PanelUmwerten");
    QAbstractButton* werkstoff = Teil(fenster, "Werkstoff")->findChildren<QRadioButton*>().at(2);
    QTest::mouseClick(werkstoff, Qt::LeftButton, {}, {8, werkstoff->height() / 2});
    if (!WaehleSkala(VordereBox(seite, {57, 189}), QStringLiteral("HRC")) ||
        !WaehleSkala(VordereBox(seite, {57, 245}), QStringLiteral("HV")))
        return false;
    // The offscreen platform leaves the closed list's window active.
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster))
        return false;

    auto* edit1 = Teil<QLineEdit>(fenster, "Edit1");
    QTest::mouseClick(edit1, Qt::LeftButton, {}, edit1->rect().center());
    QTest::keyClick(edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit1, QStringLiteral("45"));
    auto* start = Teil<QAbstractButton>(fenster, "SpeedButtonStart");
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    return Teil<QLineEdit>(fenster, "EditResult")->text().startsWith(QStringLiteral("Umwertung"));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Aufruf: bildschirmfotos ZIELORDNER [MASSSTAB]\n");
        return 2;
    }
    const QString massstab = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1");
    bool zahl = false;
    if (massstab.toDouble(&zahl) <= 0 || !zahl) {
        std::fprintf(stderr, "Kein Maßstab: %s\n", argv[2]);
        return 2;
    }
    // Both before the application object exists, which reads them.
    qputenv("QT_SCALE_FACTOR", massstab.toLatin1());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    morvalen::RichteAnwendungEin(anwendung);

    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Ordner %s nicht anlegbar\n", argv[1]);
        return 1;
    }
    const QString endung =
        massstab == QLatin1String("1") ? QString() : QLatin1Char('@') + massstab + QLatin1Char('x');

    TFormular1 fenster([] { return morvalen::Komma; });
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        std::fprintf(stderr, "Das Fenster wurde nicht aktiv\n");
        return 1;
    }
    if (!Umwerten(fenster)) {
        std::fprintf(stderr, "Die Umwertung für das Bild der ersten Seite misslang\n");
        return 1;
    }

    const char* seiten[][2] = {
        {"SpeedButtonUmwertung", "umwerten"}, {"SpeedButtonHilfe", "hilfe"},
        {"SpeedButtonInfo2", "vickers"},      {"SpeedButtonInfo3", "brinell"},
        {"SpeedButtonInfo4", "rockwell"},     {"SpeedButtonInfo", "info"}};
    int fehler = 0;
    for (const auto& [knopf, name] : seiten) {
        auto* k = Teil<QAbstractButton>(fenster, knopf);
        QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
        const QString datei = ziel.filePath(QLatin1String(name) + endung + QStringLiteral(".png"));
        if (!fenster.grab().save(datei)) {
            std::fprintf(stderr, "%s nicht geschrieben\n", qPrintable(datei));
            ++fehler;
        }
    }
    return fehler == 0 ? 0 : 1;
}
