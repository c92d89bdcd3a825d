#pragma once
// Every stored table loaded once into its own working table and kept for
// the run, for callers that convert by many tables at once (the command
// line, the batch form) and must not load one over the other.

#include "tabellen/tabelle.h"

namespace morvalen {

// The working table of catalogue entry `werkstoff` (0 to AnzahlWerkstoffe - 1).
const Arbeitstabelle& GeladeneTabelle(int werkstoff);

}  // namespace morvalen
