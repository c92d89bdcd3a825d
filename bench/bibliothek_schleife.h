#pragma once
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Anfrage {
    const char* Tabelle;
    const char* Ein;
    const char* Aus;
    const char* Werte[3];
    size_t Anzahl;
} Anfrage;

extern const Anfrage Anfragen[];
extern const size_t AnzahlAnfragen;

// Every request `runden` times through morvalen_umwerten; a checksum of the texts.
size_t CSchleife(size_t runden);

#ifdef __cplusplus
}
#endif
