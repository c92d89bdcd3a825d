/*
 * Saving a report from the window in three steps that never block. SpeichereBericht shows a dialog
 * with three fields filled from `angaben`. On OK it copies them back and hands the report builder
 * to WaehleDatei, which opens Qt's save dialog. A chosen path goes to Schreibe, which builds the
 * report with a header from `angaben` and the current time, then writes it. Both dialogs delete
 * themselves when closed. `angaben` is held by reference throughout.
 */
#include "berichtspeichern.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdlib>
#include <utility>

#include "berichtschreiben.h"
#include "fehlermeldung.h"
#include "texte.h"

namespace morvalen {
namespace {

const char* Umgebungswert(const char* name)
{
    return std::getenv(name);
}

void Schreibe(QWidget* eltern, const Berichtsangaben& angaben, const Berichtsbau& baue,
              const QString& pfad)
{
    // The header's time and the writer both get environment lookups through Umgebungswert, which
    // passes on getenv's result, null for an unset name.
    const Umgebung umgebung = &Umgebungswert;
    const Bericht bericht = baue(Fensterberichtskopf(angaben, Jetzt(umgebung)));
    // A report that could not be built is reported and nothing is written, so no file is created
    // or overwritten.
    if (!bericht.Fehlersatz.empty()) {
        Fehlermeldung(eltern, AlsText(bericht.Fehlersatz));
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<std::string> fehler =
        SchreibeBericht(bericht, QFile::encodeName(pfad).toStdString(), umgebung);
    // The cursor is restored before any message box, so the error is not shown under a wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    if (fehler)
        Fehlermeldung(eltern, AlsText(*fehler));
}

void WaehleDatei(QWidget* eltern, Berichtsangaben& angaben, Berichtsbau baue)
{
    const Berichtsdateiwahl texte = Berichtsdateitexte();
    auto* wahl = new QFileDialog(eltern, AlsText(texte.Titel));
    wahl->setObjectName(QStringLiteral("Berichtsdatei"));
    wahl->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own dialog: the same on every desktop, and one a test can drive.
    wahl->setOption(QFileDialog::DontUseNativeDialog);
    wahl->setAcceptMode(QFileDialog::AcceptSave);
    wahl->setFileMode(QFileDialog::AnyFile);
    wahl->setNameFilter(AlsText(texte.Filter));
    wahl->setDefaultSuffix(AlsText(texte.Endung));
    wahl->selectFile(AlsText(texte.Vorschlag));
    // fileSelected fires only for an accepted choice, so Cancel writes nothing. With `eltern` as
    // context, the connection goes when the window does.
    QObject::connect(wahl, &QFileDialog::fileSelected, eltern,
                     [eltern, &angaben, baue = std::move(baue)](const QString& pfad) {
                         Schreibe(eltern, angaben, baue, pfad);
                     });
    wahl->open();
}

}  // namespace

void SpeichereBericht(QWidget* eltern, Berichtsangaben& angaben, Berichtsbau baue)
{
    const Angabenbeschriftung texte = Angabenbeschriftungen();
    auto* dialog = new QDialog(eltern);
    dialog->setObjectName(QStringLiteral("Berichtsangaben"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(AlsText(texte.Titel));

    auto* formular = new QFormLayout;
    const auto neuesFeld = [&](const char* name, std::string_view beschriftung,
                               const std::string& wert) {
        auto* feld = new QLineEdit(AlsText(wert), dialog);
        feld->setObjectName(QString::fromLatin1(name));
        formular->addRow(AlsText(beschriftung), feld);
        return feld;
    };
    QLineEdit* probe = neuesFeld("Probe", texte.Probe, angaben.Probe);
    QLineEdit* auftrag = neuesFeld("Auftrag", texte.Auftrag, angaben.Auftrag);
    QLineEdit* pruefer = neuesFeld("Pruefer", texte.Pruefer, angaben.Pruefer);
    auto* hinweis = new QLabel(AlsText(texte.Hinweis), dialog);
    hinweis->setWordWrap(true);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    auto* spalte = new QVBoxLayout(dialog);
    spalte->addLayout(formular);
    spalte->addWidget(hinweis);
    spalte->addWidget(knoepfe);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // The lambda is mutable so that `baue` can be moved on. The fields reach `angaben` before the
    // file dialog opens, so they are kept for the session even if that dialog is cancelled.
    QObject::connect(dialog, &QDialog::accepted, eltern,
                     [=, &angaben, baue = std::move(baue)]() mutable {
                         angaben.Probe = probe->text().toStdString();
                         angaben.Auftrag = auftrag->text().toStdString();
                         angaben.Pruefer = pruefer->text().toStdString();
                         WaehleDatei(eltern, angaben, std::move(baue));
                     });
    // open() shows the dialog window-modal and returns at once, so the window goes on drawing.
    dialog->open();
}

}  // namespace morvalen
