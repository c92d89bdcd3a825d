#pragma once
// The announcement of a new result. A screen reader reads text changes only
// where the focus is, and the focus stays in the entry field after Start.
// So the result line also goes to this notification, which has no size and
// takes neither focus nor clicks; each new result shows it afresh, and a
// screen reader speaks a notification as it appears, wherever the focus is.
// It is hidden while the result field shows "?". The window has a second
// one for a change of material or scale.

#include <QWidget>

namespace morvalen {

class Ergebnisansage : public QWidget {
    Q_OBJECT
public:
    explicit Ergebnisansage(QWidget* eltern,
                            const QString& name = QStringLiteral("Ergebnisansage"));

    void Sage(const QString& zeile);
    void Verstumme();
};

}  // namespace morvalen
