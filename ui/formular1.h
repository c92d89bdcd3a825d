#pragma once
// The program's one window. Across the top the page bar `PanelButton` with
// seven picture buttons; below it six pages, panels of the same size at the
// same place. A page comes to the front by raise(): every page stays visible
// underneath, so the memos of covered pages remain tab stops and the focus
// stays where it was when the page changes. The converter page stacks its
// 7 + 7 scale combo boxes the same way, one pair per material.
//
// The window decides nothing on the converter page: the engine's session
// (Umrechnersitzung) takes every change of material, scale and entry field
// and answers Start; the window lends it the three fields and the result
// field through Feldzugriff and shows what it answers.
//
// formular1.cpp            window, page bar, page switching
// umwerten_aufbau.cpp      the converter page's controls
// umwerten_ereignisse.cpp  material and scale choice, entry fields, Start
// textseiten_aufbau.cpp    the help, method and information pages (their
//                          texts are the engine's, anzeigetexte.h)
// tasten.cpp               keys that add to the mouse: the scale lists and
//                          the page buttons
// werkzeuge.cpp            the tools beside Start, by key and from the result
//                          field's menu: report, limit check, curve, copy

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "dezimalquelle.h"
#include "sitzung/fensterwerkzeuge.h"
#include "sitzung/umrechnersitzung.h"
#include "tabellen/tabelle.h"
#include "tabellen/werkstoffkatalog.h"
#include "umwertung/eingabefelder.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace morvalen {
class Bildknopf;
class Ergebnisansage;
class Eingabefeld;
class Grenzdialog;
class Kurvenfenster;
}  // namespace morvalen

class TFormular1 : public QWidget, private morvalen::Feldzugriff {
    Q_OBJECT
public:
    explicit TFormular1(morvalen::Dezimalquelle dezimalquelle = morvalen::SystemDezimalzeichen,
                        QWidget* eltern = nullptr);
    ~TFormular1() override;

    // Centred on the screen the window is on; once before the first show and
    // once after it, when a window manager may have added a frame.
    void Zentrieren();

    // The working state, for the tests.
    struct Stand {
        std::string TabellenName;
        int Zeilen = 0;
        int Spalten = 0;
        const QComboBox* ComboEin = nullptr;
        const QComboBox* ComboAus = nullptr;
        std::string EinheitEin;
        std::string EinheitAus;
        morvalen::Eingabezustand Eingabe;
        morvalen::Dezimalzeichen Dezimal;
    };
    Stand Zustand() const;

protected:
    void changeEvent(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    // Tab and Shift+Tab go round the tab stops of the page in front only.
    bool focusNextPrevChild(bool vor) override;

private:
    void BauePageBar();
    void BaueSeiteUmwerten();
    void BaueTextseiten();
    void SetzeTabReihenfolge();
    QWidget* VordereSeite() const;
    void RichteTastenEin();
    void OeffneSkalenliste(QComboBox* box, QWidget* feld);
    void MarkiereWerkstoffTabstopp();
    void RichteWerkzeugeEin();
    void ErgebnisMenue(const QPoint& punkt);
    void WerkzeugAufrufen(morvalen::Werkzeug art);
    void BerichtSpeichern();
    void GrenzwertePruefen();
    void KurveZeigen();
    void ZeichneKurve();  // the curve window anew, when there is one
    std::array<std::string, morvalen::AnzahlFelder> Feldtexte() const;
    int AktuellerWerkstoff() const;
    void ZeigeWeitereWerkstoffe(QWidget* an, QPoint wo);
    void WaehleWeiterenWerkstoff(int werkstoff);

    void FormCreate();
    void Anzeige();  // the session's choice shown: the pair in front, the result field
    void WerkstoffClick();
    void EingabeChange();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void EditKeyUp();
    void EditMouseUp();
    void EditCursorMerken();
    void SpeedButtonStartClick();

    void SpeedButtonUmwertungClick();
    void SpeedButtonInfo2Click();
    void SpeedButtonInfo3Click();
    void SpeedButtonInfo4Click();
    void SpeedButtonHilfeClick();
    void SpeedButtonInfoClick();
    void SpeedButtonEndeClick();

    // Feldzugriff on Edit1 to Edit3 and EditResult.
    std::string Text(int feld) const override;
    void SetzeText(int feld, const std::string& text) override;
    void SetzeCursor(int feld, int position) override;
    void ErgebnisVeraltet() override;
    morvalen::Eingabefeld* Feld(int feld) const;

    // Controls.
    QGroupBox* Werkstoff = nullptr;
    QGroupBox* GroupBoxEingabe = nullptr;
    QGroupBox* GroupBoxNutzung = nullptr;
    QGroupBox* GroupBoxHelp1 = nullptr;
    QGroupBox* GroupBoxResult = nullptr;
    QGroupBox* GroupBoxVickers = nullptr;
    QGroupBox* GroupBoxRockwell = nullptr;
    QGroupBox* GroupBoxBrinell = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    morvalen::Eingabefeld* Edit1 = nullptr;
    morvalen::Eingabefeld* Edit2 = nullptr;
    morvalen::Eingabefeld* Edit3 = nullptr;
    QLineEdit* EditResult = nullptr;
    morvalen::Ergebnisansage* Ansage = nullptr;         // speaks a new result line
    morvalen::Ergebnisansage* Auswahlansage = nullptr;  // ... a new material or scale
    // ComboBox1 ... ComboBox7 and ComboBox1a ... ComboBox7a, by material index.
    std::array<QComboBox*, morvalen::AnzahlWerkstoffe> ComboBoxEin{};
    std::array<QComboBox*, morvalen::AnzahlWerkstoffe> ComboBoxAus{};
    QWidget* PanelUmwerten = nullptr;
    QWidget* PanelHilfe = nullptr;
    QWidget* PanelHV = nullptr;
    QWidget* PanelHB = nullptr;
    QWidget* PanelHR = nullptr;
    QWidget* PanelInfo = nullptr;
    QFrame* PanelButton = nullptr;
    QPlainTextEdit* MemoHilfe = nullptr;
    QPlainTextEdit* MemoInfo = nullptr;
    QPlainTextEdit* MemoVickers = nullptr;
    QPlainTextEdit* MemoRockwell = nullptr;
    QPlainTextEdit* MemoBrinell = nullptr;
    morvalen::Bildknopf* SpeedButtonStart = nullptr;
    morvalen::Bildknopf* SpeedButtonUmwertung = nullptr;
    morvalen::Bildknopf* SpeedButtonInfo2 = nullptr;
    morvalen::Bildknopf* SpeedButtonInfo3 = nullptr;
    morvalen::Bildknopf* SpeedButtonInfo4 = nullptr;
    morvalen::Bildknopf* SpeedButtonHilfe = nullptr;
    morvalen::Bildknopf* SpeedButtonInfo = nullptr;
    morvalen::Bildknopf* SpeedButtonEnde = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QWidget* Shape1 = nullptr;
    QWidget* Shape2 = nullptr;
    QWidget* Shape3 = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;

    QButtonGroup* WerkstoffGruppe = nullptr;  // the seven items of Werkstoff
    // A material beyond the seven items, chosen from the group's menu; -1
    // while one of the items is selected.
    int WeitererWerkstoff = -1;
    QButtonGroup* Seitengruppe = nullptr;  // the six page buttons

    // Working state: table, selection, entry fields, separator, Start's
    // answer; the pair of scale boxes in front.
    morvalen::Umrechnersitzung Sitzung;
    QComboBox* ComboEin = nullptr;
    QComboBox* ComboAus = nullptr;
    morvalen::Dezimalquelle Dezimalquelle;
    bool Gezeigt = false;

    // The tools: the report's fields for the session and the tools'
    // windows while open.
    morvalen::Berichtsangaben Angaben;
    QPointer<morvalen::Grenzdialog> Grenzfenster;
    QPointer<morvalen::Kurvenfenster> Kurvenansicht;
};
