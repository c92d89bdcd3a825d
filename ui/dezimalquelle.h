#pragma once
// Where the window gets its decimal separator from. The window asks its
// source at start and again on every locale change; tests pass their own.

#include <QString>
#include <functional>

#include "formate/dezimalzeichen.h"

namespace morvalen {

using Dezimalquelle = std::function<Dezimalzeichen()>;

// The first character of a locale's decimal symbol; "." when it cannot be used.
Dezimalzeichen DezimalzeichenAus(const QString& symbol);

// The separator of the system locale.
Dezimalzeichen SystemDezimalzeichen();

}  // namespace morvalen
