#include "ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace morvalen {
namespace {

QAccessibleInterface* AnsageFabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("morvalen::Ergebnisansage"))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    return nullptr;
}

}  // namespace

Ergebnisansage::Ergebnisansage(QWidget* eltern) : QWidget(eltern)
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(AnsageFabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    setObjectName(QStringLiteral("Ergebnisansage"));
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
