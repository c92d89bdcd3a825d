#pragma once
// A record of the engine (datensatz.h) as JSON text in UTF-8: texts that
// are no valid UTF-8 get U+FFFD, object fields keep their order. A
// single-precision number goes to the writer as the double nearest to its
// shortest text (45.7, not 45.70000076293945), which the writer's Grisu2
// prints as that text but for about one in a thousand, where it prints up to
// 17 digits; either reads back to the same single. A double is written as
// the writer's text of it; whole numbers as they are.

#include <string>

#include "formate/datensatz.h"

namespace morvalen {

// One document, indented by two blanks, with a line end after it.
std::string JsonDokument(const Datenwert& datensatz);

// One line of JSON Lines, line end included, appended to `ziel`; a
// Datensatzschreiber (stapelstrom.h).
void HaengeJsonZeileAn(std::string& ziel, const Datenwert& datensatz);

// The number a JSON reader should get for a single: the double nearest
// to the single's shortest text, which JSON writes as that text.
double JsonZahl(float wert);

}  // namespace morvalen
