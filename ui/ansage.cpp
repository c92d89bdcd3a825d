#include "ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "zugang.h"

namespace morvalen {
namespace {

// On a covered page it is not showing, as nothing there is.
class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(QWidget* ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}
    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.invisible = zustand.invisible || VerdecktImFenster(widget());
        return zustand;
    }
};

QAccessibleInterface* AnsageFabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("morvalen::Ergebnisansage"))
        return new AnsageZugang(static_cast<QWidget*>(objekt));
    return nullptr;
}

}  // namespace

Ergebnisansage::Ergebnisansage(QWidget* eltern, const QString& name) : QWidget(eltern)
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(AnsageFabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    setObjectName(name);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Ergebnisansage::Sage(const QString& zeile)
{
    setAccessibleName(zeile);
    // Showing it again is what is announced, also for the same line twice.
    hide();
    show();
}

void Ergebnisansage::Verstumme()
{
    hide();
}

}  // namespace morvalen
