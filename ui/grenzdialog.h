#pragma once
// The check against a drawing's limits for the window's material: the
// limits' scale and limits, the measured scale, the readings typed or
// pasted as a column, and the answer in the command line's lines, a reading
// out of tolerance in bold as well as in colour (its line says so in
// words). Ctrl+P saves the report of the check.

#include <QDialog>
#include <string>

#include "formate/dezimalzeichen.h"
#include "sitzung/fensterwerkzeuge.h"

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace morvalen {

class Grenzdialog : public QDialog {
    Q_OBJECT
public:
    // skalaGrenzen, skalaMessung: the items chosen at first.
    Grenzdialog(int werkstoff, int skalaGrenzen, int skalaMessung, Dezimalzeichen dezimal,
                Berichtsangaben& angaben, QWidget* eltern);

    int Werkstoff() const { return werkstoff_; }
    void SetzeDezimal(Dezimalzeichen dezimal) { dezimal_ = dezimal; }

    // Judges the form and shows the answer.
    Grenzpruefung Pruefe();
    // Judges the form and, without a Fehler, saves its report.
    void SpeichereBericht();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    int werkstoff_;
    Dezimalzeichen dezimal_;
    Berichtsangaben& angaben_;
    std::string tabelle_;
    QComboBox* skalaGrenzen_ = nullptr;
    QLineEdit* unten_ = nullptr;
    QLineEdit* oben_ = nullptr;
    QComboBox* skalaMessung_ = nullptr;
    QPlainTextEdit* messwerte_ = nullptr;
    QTextEdit* antwort_ = nullptr;
    QDialogButtonBox* knoepfe_ = nullptr;
};

}  // namespace morvalen
