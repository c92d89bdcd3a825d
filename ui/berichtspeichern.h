#pragma once
// Saving a report from the window: the labelled fields asked first (kept
// for the session), then Qt's own file dialog for the PDF's name, then the
// report written by the module morvalen-pdf through the safe writer, as the
// command line writes it. A failure is said through Fehlermeldung. The
// dialogs open without blocking, so that the window goes on drawing and a
// test can fill them in.

#include <functional>

#include "bericht/bericht.h"
#include "sitzung/fensterwerkzeuge.h"

class QWidget;

namespace morvalen {

// Builds the report once the fields and the name are known.
using Berichtsbau = std::function<Bericht(const Berichtskopf& kopf)>;

// `angaben` must outlive `eltern`'s dialogs; it is the window's own.
void SpeichereBericht(QWidget* eltern, Berichtsangaben& angaben, Berichtsbau baue);

}  // namespace morvalen
