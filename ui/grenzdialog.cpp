/*
 * Builds the limit-check dialog: a form with the material's table, the limits' scale, the lower
 * and upper limit, the measured scale and a column of readings, then the buttons, then a read-only
 * answer. Pruefe reads every field as it stands, has PruefeGrenzformular judge them with the
 * dialog's current decimal separator, and rewrites the answer from the result. SpeichereBericht
 * runs Pruefe first, so the answer shown always matches what is saved, and saves only a check
 * without a Fehler. The dialog keeps a reference to the caller's Berichtsangaben, which must
 * therefore outlive it.
 */
#include "grenzdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

#include "berichtspeichern.h"
#include "fehlermeldung.h"
#include "tabellen/werkstoffkatalog.h"
#include "texte.h"

namespace morvalen {
namespace {

// Lists the scales of the material's catalogue entry in catalogue order, so an item index given by
// the caller selects the same scale here; werkstoff must be a valid index into Werkstoffkatalog.
QComboBox* NeueSkalenwahl(QWidget* eltern, const char* name, int werkstoff, int gewaehlt)
{
    auto* box = new QComboBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    for (std::string_view skala : Werkstoffkatalog[static_cast<std::size_t>(werkstoff)].Skalen)
        box->addItem(AlsText(skala));
    box->setCurrentIndex(gewaehlt);
    return box;
}

std::string Text(const QLineEdit* feld)
{
    return feld->text().toStdString();
}

}  // namespace

Grenzdialog::Grenzdialog(int werkstoff, int skalaGrenzen, int skalaMessung, Dezimalzeichen dezimal,
                         Berichtsangaben& angaben, QWidget* eltern)
    : QDialog(eltern), werkstoff_(werkstoff), dezimal_(dezimal), angaben_(angaben),
      tabelle_(Werkstoffkatalog[static_cast<std::size_t>(werkstoff)].TabellenName)
{
    // Fetched once; every caption below, and the window title, comes from this one set.
    const Grenzbeschriftung texte = Grenzbeschriftungen();
    setObjectName(QStringLiteral("Grenzdialog"));
    setWindowTitle(AlsText(texte.Ueberschrift));

    auto* formular = new QFormLayout;
    auto* tabelle = new QLabel(AlsText(Werkstoffzeile(werkstoff)), this);
    tabelle->setObjectName(QStringLiteral("GrenzTabelle"));
    formular->addRow(AlsText(texte.Tabelle), tabelle);
    skalaGrenzen_ = NeueSkalenwahl(this, "GrenzSkala", werkstoff, skalaGrenzen);
    formular->addRow(AlsText(texte.SkalaGrenzen), skalaGrenzen_);
    unten_ = new QLineEdit(this);
    unten_->setObjectName(QStringLiteral("GrenzUnten"));
    formular->addRow(AlsText(texte.Unten), unten_);
    oben_ = new QLineEdit(this);
    oben_->setObjectName(QStringLiteral("GrenzOben"));
    formular->addRow(AlsText(texte.Oben), oben_);
    skalaMessung_ = NeueSkalenwahl(this, "GrenzMessskala", werkstoff, skalaMessung);
    formular->addRow(AlsText(texte.SkalaMessung), skalaMessung_);
    messwerte_ = new QPlainTextEdit(this);
    messwerte_->setObjectName(QStringLiteral("GrenzMesswerte"));
    // Tab goes on to the next control; a pasted column keeps its line ends.
    messwerte_->setTabChangesFocus(true);
    auto* messwerteText = new QLabel(AlsText(texte.Messwerte), this);
    messwerteText->setWordWrap(true);
    messwerteText->setBuddy(messwerte_);
    // QFormLayout made a label from each row's text; as buddy it moves the focus to its field when
    // its mnemonic is pressed.
    for (QLineEdit* feld : {unten_, oben_}) {
        if (auto* beschriftung = qobject_cast<QLabel*>(formular->labelForField(feld)))
            beschriftung->setBuddy(feld);
    }

    auto* knoepfe = new QDialogButtonBox(this);
    // The default button, so Return in a limit field runs the check.
    QPushButton* pruefen = knoepfe->addButton(AlsText(texte.Knopf), QDialogButtonBox::ApplyRole);
    pruefen->setObjectName(QStringLiteral("GrenzKnopf"));
    pruefen->setDefault(true);
    const Werkzeugeintrag& bericht = EintragVon(Werkzeug::Bericht);
    QPushButton* speichern =
        knoepfe->addButton(AlsText(bericht.Text), QDialogButtonBox::ActionRole);
    speichern->setObjectName(QStringLiteral("GrenzBericht"));
    // Without this, a focused report button would become the default and Return would save instead
    // of check.
    speichern->setAutoDefault(false);
    knoepfe->addButton(QDialogButtonBox::Close);
    connect(pruefen, &QPushButton::clicked, this, &Grenzdialog::Pruefe);
    connect(speichern, &QPushButton::clicked, this, &Grenzdialog::SpeichereBericht);
    // The Close button emits rejected, which closes the dialog.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The same key as the report tool's entry, so the report is saved by one key whether or not
    // the button has the focus.
    auto* taste = new QShortcut(QKeySequence(AlsText(bericht.Taste)), this);
    connect(taste, &QShortcut::activated, this, &Grenzdialog::SpeichereBericht);

    antwort_ = new QTextEdit(this);
    antwort_->setObjectName(QStringLiteral("GrenzAntwort"));
    antwort_->setReadOnly(true);
    // Each answer line stays on one line, so columns in the lines keep their places.
    antwort_->setLineWrapMode(QTextEdit::NoWrap);
    antwort_->setTabChangesFocus(true);
    antwort_->setMinimumSize(640, 200);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(messwerteText);
    spalte->addWidget(messwerte_);
    spalte->addWidget(knoepfe);
    // Stretch 1: extra height goes to the answer, not to the form.
    spalte->addWidget(antwort_, 1);

    // Kept for showEvent, which must undo the focus proxy after the box is shown.
    knoepfe_ = knoepfe;
}

void Grenzdialog::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Qt's button box makes its first button its focus proxy when it is
    // shown, and stands after its buttons in the Tab order: Tab from the
    // last button went back to the first, in a ring "Prüfen", the answer
    // and the way back to the top never joined.
    knoepfe_->setFocusProxy(nullptr);
}

Grenzpruefung Grenzdialog::Pruefe()
{
    const std::string skalaGrenzen = skalaGrenzen_->currentText().toStdString();
    const std::string skalaMessung = skalaMessung_->currentText().toStdString();
    const std::string unten = Text(unten_);
    const std::string oben = Text(oben_);
    const std::string messwerte = messwerte_->toPlainText().toStdString();
    // The fields in the order of the form struct: table, limits' scale, lower, upper, measured
    // scale, readings.
    const Grenzpruefung pruefung = PruefeGrenzformular(
        {tabelle_, skalaGrenzen, unten, oben, skalaMessung, messwerte}, dezimal_);

    antwort_->clear();
    QTextCursor schreiber(antwort_->document());
    QTextCharFormat normal;
    QTextCharFormat auffaellig;
    auffaellig.setFontWeight(QFont::Bold);
    auffaellig.setForeground(QColor(0x9e, 0x00, 0x00));
    // A block is started before every line but the first, so the answer has no empty line at its
    // top or end.
    bool erste = true;
    for (const Antwortzeile& zeile : Antwortzeilen(pruefung)) {
        if (!erste)
            schreiber.insertBlock();
        erste = false;
        // Only readings and series can be out of tolerance; any other kind of line stays normal
        // unless it reports an error.
        const bool heraus = (zeile.Art == Zeilenart::Messwert || zeile.Art == Zeilenart::Reihe) &&
                            zeile.Bewertung != Urteil::InOrdnung;
        const bool fehler = zeile.Art == Zeilenart::Fehler;
        schreiber.insertText(AlsText(zeile.Text), heraus || fehler ? auffaellig : normal);
    }
    return pruefung;
}

void Grenzdialog::SpeichereBericht()
{
    // The check is run anew here, so the report always holds the form as it is now.
    Grenzpruefung pruefung = Pruefe();
    if (pruefung.Fehler != Grenzfehler::Keiner) {
        Fehlermeldung(this, AlsText(pruefung.Fehlersatz));
        return;
    }
    morvalen::SpeichereBericht(this, angaben_,
                               [pruefung = std::move(pruefung)](const Berichtskopf& kopf) {
                                   return Grenzbericht(kopf, pruefung);
                               });
}

}  // namespace morvalen
