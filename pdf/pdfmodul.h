#pragma once
// The PDF writer of the report lives in a module of its own, morvalen-pdf,
// loaded only when a report is asked for, so that a plain conversion does
// not load cairo, pango and their fonts. The command line and the module
// are built together, from the same headers.

#include <string>

#include "bericht.h"

namespace morvalen {

// The function the module exports, by the name PdfFunktionsname.
// seitentext: the engine's "Seite n von m". Writes the document into
// `pdf` and answers true, or answers false with the German reason in
// `fehler`.
using PdfFunktion = bool (*)(const Bericht& bericht, std::string (*seitentext)(int, int),
                             std::string& pdf, std::string& fehler);

inline constexpr const char* PdfFunktionsname = "morvalen_bericht_pdf";

}  // namespace morvalen
