/*
 * Implements the window-test helpers. Fenstertest::init builds a Testfenster and shows it before
 * each test function, and cleanup destroys it afterwards. Testfenster owns the TFormular1 it
 * creates in Zeigen and hands it a callback that reads the separator stored in the helper, so a
 * later SetzeTrenner only reaches the window once MeldeGebietsschemaWechsel sends a LocaleChange
 * event. Controls are found by object name or by hit-testing page points, and all input goes
 * through QTest mouse and key events, so focus and the active window matter. Fehlerfaenger swaps
 * in a collector for error reports and puts the previous handler back when it is destroyed.
 */
#include "hilfen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>

namespace fenstertest {

Testfenster::Testfenster(morvalen::Dezimalzeichen trenner) : trenner_(trenner) {}

Testfenster::~Testfenster() = default;

void Fenstertest::init()
{
    t_ = std::make_unique<Testfenster>();
    QVERIFY(t_->Zeigen());
}

void Fenstertest::cleanup()
{
    t_.reset();
}

bool Testfenster::Zeigen()
{
    // The lambda captures this, not the current value, so every call reads trenner_ as it is then;
    // the window is owned here and so never outlives the helper it calls back into.
    fenster_ = std::make_unique<TFormular1>([this] { return trenner_; });
    fenster_->show();
    fenster_->activateWindow();
    // False when the window does not become active within QTest's default wait; init turns that
    // into a failed test.
    return QTest::qWaitForWindowActive(fenster_.get());
}

void Testfenster::MeldeGebietsschemaWechsel()
{
    QEvent wechsel(QEvent::LocaleChange);
    QCoreApplication::sendEvent(fenster_.get(), &wechsel);
}

QWidget* Testfenster::ObersteSeite(QPoint punkt) const
{
    // childAt returns the deepest widget under the point; climbing stops at a direct child of the
    // window, and yields null when the point hits nothing.
    QWidget* w = fenster_->childAt(punkt);
    while (w && w->parentWidget() != fenster_.get())
        w = w->parentWidget();
    return w;
}

QWidget* Testfenster::Getroffen(QPoint seitenpunkt) const
{
    // The point is in the PanelUmwerten page's coordinates and is mapped into the window's, so the
    // result is whatever lies on top there, even if another page covers the converter.
    return fenster_->childAt(Teil("PanelUmwerten")->mapTo(fenster_.get(), seitenpunkt));
}

namespace {

QComboBox* BoxVon(QWidget* w)
{
    // The hit may be an inner part of a combo box, such as its line edit, so climb to the
    // enclosing QComboBox; null if there is none.
    while (w && !qobject_cast<QComboBox*>(w))
        w = w->parentWidget();
    return qobject_cast<QComboBox*>(w);
}

}  // namespace

QComboBox* Testfenster::EingabeVorn() const
{
    // A fixed point of the converter page; if the box moves in the layout, these coordinates must
    // move with it.
    return BoxVon(Getroffen({57, 189}));
}

QComboBox* Testfenster::AusgabeVorn() const
{
    return BoxVon(Getroffen({57, 245}));
}

void Testfenster::Klick(QWidget* w, QPoint punkt) const
{
    // A null point stands for the widget's centre.
    QTest::mouseClick(w, Qt::LeftButton, {}, punkt.isNull() ? w->rect().center() : punkt);
}

void Testfenster::WaehleWerkstoff(int index) const
{
    const auto knoepfe = Teil("Werkstoff")->findChildren<QRadioButton*>();
    QAbstractButton* knopf = knoepfe.at(index);
    // On the round mark: the rest of the row lies beyond the item's text.
    Klick(knopf, {8, knopf->height() / 2});
}

void Testfenster::WaehleSkala(QComboBox* box, const QString& skala) const
{
    const int ziel = box->findText(skala);
    QVERIFY2(ziel >= 0, qPrintable(skala));
    Klick(box);
    QAbstractItemView* liste = box->view();
    QTRY_VERIFY(liste->isVisible());
    // The loop counts the row itself and sends one key per step, e.g. from row 1 to row 4 three
    // Down presses; a list already on the target gets none.
    for (int jetzt = liste->currentIndex().row(); jetzt != ziel; jetzt += jetzt < ziel ? 1 : -1)
        QTest::keyClick(liste, jetzt < ziel ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(liste, Qt::Key_Return);
    QTRY_VERIFY(!liste->isVisible());
    // The offscreen platform activates the list's window late, after it has
    // closed; take the activation back as a window manager would.
    QTest::qWait(5);
    fenster_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), fenster_.get());
}

void Testfenster::Eintippen(const char* feld, const QString& text) const
{
    // Select all and delete empty the field first, so the typed text replaces the old contents
    // instead of joining them; the keys reach the field because the click gave it the focus.
    Klick(Feld(feld));
    Taste(Qt::Key_A, Qt::ControlModifier);
    Taste(Qt::Key_Delete);
    Tippe(text);
}

void Testfenster::Start() const
{
    Klick(Teil<QAbstractButton>("SpeedButtonStart"));
}

// SetzeFehlerausgabe returns the handler it replaces, kept in vorher_; the new one appends each
// report's text to Meldungen and ignores the widget argument.
Fehlerfaenger::Fehlerfaenger()
    : vorher_(morvalen::SetzeFehlerausgabe(
          [this](QWidget*, const QString& text) { Meldungen << text; }))
{
}

Fehlerfaenger::~Fehlerfaenger()
{
    // Puts back the handler that was active before this catcher, so reports no longer land in
    // Meldungen after it is gone.
    morvalen::SetzeFehlerausgabe(std::move(vorher_));
}

void Tippe(const QString& text)
{
    // With no widget given, QTest sends the keys to the focus widget.
    QTest::keyClicks(nullptr, text);
}

void Taste(Qt::Key taste, Qt::KeyboardModifiers mod)
{
    // The cast selects the QWidget overload of keyClick; a bare nullptr would also fit the QWindow
    // one.
    QTest::keyClick(static_cast<QWidget*>(nullptr), taste, mod);
}

}  // namespace fenstertest
