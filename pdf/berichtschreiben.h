#pragma once
// The report written as a PDF file: through the module morvalen-pdf, which
// is loaded here and only here, and then through the safe writer, so that
// a failure leaves no half report.

#include <optional>
#include <string>

#include "bericht/bericht.h"
#include "umgebung.h"

namespace morvalen {

// Now in local time; with SOURCE_DATE_EPOCH set, that moment in UTC, so
// that a build or a test makes the same report twice.
Zeitpunkt Jetzt(const Umgebung& umgebung);

// Writes `bericht` to `pfad`. Nothing on success, else the German sentence.
// MORVALEN_PDF_MODUL names the module's file in place of the search beside
// the program and in the installed library folder.
std::optional<std::string> SchreibeBericht(const Bericht& bericht, const std::string& pfad,
                                           const Umgebung& umgebung);

}  // namespace morvalen
