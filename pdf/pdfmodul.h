#pragma once
// The PDF writer of the report lives in a module of its own, morvalen-pdf,
// loaded only when a report is asked for, so that a plain conversion does
// not load cairo, pango and their fonts. The command line and the module
// are built together, from the same headers.

#include <string>

#include "bericht/bericht.h"

namespace morvalen {

// The function the module exports, by the name PdfFunktionsname.
// seitentext: the engine's foot of a page, with the report's number and
// "Seite n von m". Writes the document into
// `pdf` and answers Pdffehler::Keiner, or answers what failed with the
// library's own words in `grund`.
using Seitentext = std::string (*)(const Bericht& bericht, int seite, int seiten);
using PdfFunktion = Pdffehler (*)(const Bericht& bericht, Seitentext seitentext, std::string& pdf,
                                  std::string& grund);

inline constexpr const char* PdfFunktionsname = "morvalen_bericht_pdf";

}  // namespace morvalen
