#pragma once
// Pictures from the resources. The colour of a picture's bottom-left pixel is
// its background and is made transparent.

#include <QPixmap>
#include <QString>

namespace morvalen {

QPixmap TransparentesBild(const QString& pfad);

}  // namespace morvalen
