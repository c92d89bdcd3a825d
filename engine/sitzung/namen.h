#pragma once
// The names the page's scripts get for the engine's enums, where they
// style or sort by them: each the enumerator's own name. A new enumerator
// without a name here fails to compile (-Wswitch under -Werror).

#include <string_view>

#include "bericht/bericht.h"
#include "grenzen/grenzwerte.h"
#include "umwertung/umwertung.h"

namespace morvalen {

std::string_view Name(Umwertungsart art);
std::string_view Name(Blockart art);
std::string_view Name(Zeilenart art);
std::string_view Name(Urteil urteil);

}  // namespace morvalen
