#pragma once
// What the window tests share: a shown, active window whose decimal
// separator the test sets, made anew for every test function, controls
// found by their names, and the moves of a user with mouse and keyboard.

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <memory>

#include "fehlermeldung.h"
#include "formate/dezimalzeichen.h"
#include "formular1.h"

namespace fenstertest {

// Catches the window's error reports while it lives.
class Fehlerfaenger {
public:
    Fehlerfaenger();
    ~Fehlerfaenger();
    QStringList Meldungen;

private:
    morvalen::Fehlerausgabe vorher_;
};

class Testfenster {
public:
    explicit Testfenster(morvalen::Dezimalzeichen trenner = morvalen::Komma);
    ~Testfenster();

    // Creates the window, shows it and waits until it is active.
    bool Zeigen();

    TFormular1& Fenster() { return *fenster_; }
    TFormular1::Stand Zustand() const { return fenster_->Zustand(); }

    // Changes what the system reports; the window learns it on a locale change.
    void SetzeTrenner(morvalen::Dezimalzeichen trenner) { trenner_ = trenner; }
    void MeldeGebietsschemaWechsel();

    // A control by its objectName; a missing one ends the test run.
    template <class T = QWidget> T* Teil(const char* name) const
    {
        const QString gesucht = QString::fromLatin1(name);
        T* teil = fenster_->objectName() == gesucht ? qobject_cast<T*>(fenster_.get())
                                                    : fenster_->findChild<T*>(gesucht);
        if (!teil)
            qFatal("Kein Steuerelement %s", name);
        return teil;
    }
    QLineEdit* Feld(const char* name) const { return Teil<QLineEdit>(name); }
    QString Ergebnis() const { return Feld("EditResult")->text(); }

    // The direct child of the window (a page or the page bar) under a window point.
    QWidget* ObersteSeite(QPoint punkt = {240, 200}) const;
    // The widget a click at a point of the converter page would reach.
    QWidget* Getroffen(QPoint seitenpunkt) const;
    QComboBox* EingabeVorn() const;
    QComboBox* AusgabeVorn() const;

    void Klick(QWidget* w, QPoint punkt = {}) const;
    void WaehleWerkstoff(int index) const;
    // Opens the list with the mouse and picks the item with the keyboard.
    void WaehleSkala(QComboBox* box, const QString& skala) const;
    // Click into a field, select all, delete, and type `text` key by key.
    void Eintippen(const char* feld, const QString& text) const;
    void Start() const;

    // Error reports go here instead of a message box that would block.
    Fehlerfaenger Fehler;

private:
    morvalen::Dezimalzeichen trenner_;
    std::unique_ptr<TFormular1> fenster_;
};

// The base of the window tests: before every test function a new window,
// shown and active, in t_; after it none.
class Fenstertest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Testfenster> t_;

protected slots:
    void init();
    void cleanup();
};

// Keys to whatever has the focus, as a user types.
void Tippe(const QString& text);
void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier);

}  // namespace fenstertest
