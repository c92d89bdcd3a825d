#include <morvalen/morvalen.h>
#include <stdio.h>

/* A part hardened to 58 to 62 HRC by its drawing, measured in HV. */
int main(void)
{
    const char* messwerte[] = {"652", "701", "744", "749"};
    morvalen_grenzpruefung pruefung;
    int status = morvalen_grenzen_pruefen("C.2", "HRC", "58", "62", "HV", messwerte, 4, ",",
                                          &pruefung);
    if (status >= MORVALEN_FEHLER_TABELLE) {
        fprintf(stderr, "%s\n", pruefung.satz);
    } else {
        for (size_t i = 0; i < pruefung.anzahl_zeilen; ++i)
            puts(pruefung.zeilen[i]);
        printf("%zu von %zu außerhalb, untere Grenze %s HV\n", pruefung.nicht_in_ordnung,
               pruefung.anzahl_messungen, pruefung.unten.wert_text);
    }
    morvalen_grenzen_freigeben(&pruefung);

    /* A fault: a code and the German sentence. */
    const char* werte[] = {"45"};
    morvalen_ergebnis ergebnis;
    if (morvalen_umwerten("B.2", "HRX", "HV", werte, 1, ",", &ergebnis) ==
        MORVALEN_FEHLER_SKALA_EIN)
        printf("Fehler: %s\n", ergebnis.text);
    morvalen_ergebnis_freigeben(&ergebnis);
    return status;
}
