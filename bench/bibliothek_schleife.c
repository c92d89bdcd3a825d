/* The requests of the C-interface benchmark, and the loop of single calls
   as a C program writes it. */
#include "bibliothek_schleife.h"

#include <morvalen/morvalen.h>

const Anfrage Anfragen[] = {
    {"B.2", "HRC", "HV", {"45"}, 1},
    {"A.1", "HV", "HRC", {"512"}, 1},
    {"A.1", "HV", "HB", {"645"}, 1},
    {"C.2", "HB", "HV", {"595"}, 1},
    {"D.2", "HRC", "HV", {"62"}, 1},
    {"E.2", "HV50", "HRA", {"860"}, 1},
    {"B.3", "HV", "HR45N", {"165"}, 1},
    {"A.1", "HRB", "HV", {"93,7"}, 1},
    {"B.2", "HRC", "HV", {"44", "45", "46"}, 3},
    {"B.2", "HRC", "HV", {"10", "28"}, 2},
    {"A.1", "HV", "HRC", {"70"}, 1},
    {"B.4", "HRC", "HV", {"54"}, 1},
};
const size_t AnzahlAnfragen = sizeof Anfragen / sizeof Anfragen[0];

size_t CSchleife(size_t runden)
{
    size_t zeichen = 0;
    for (size_t r = 0; r < runden; ++r) {
        for (size_t i = 0; i < AnzahlAnfragen; ++i) {
            const Anfrage* a = &Anfragen[i];
            morvalen_ergebnis e;
            morvalen_umwerten(a->Tabelle, a->Ein, a->Aus, a->Werte, a->Anzahl, ",", &e);
            /* Read what a caller reads, so that nothing is left out. */
            zeichen += (size_t)(e.text[0] + e.herkunft[0]);
            morvalen_ergebnis_freigeben(&e);
        }
    }
    return zeichen;
}
