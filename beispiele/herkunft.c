/*
 * Prints one HV50 to HRA conversion with the table rows behind it, then converts three HRC values
 * one by one into HV and prints each with its marks.
 */
#include <morvalen/morvalen.h>
#include <stdio.h>

/* The rows behind a result, and a series converted value by value. */
int main(void)
{
    const char* werte[] = {"860"};
    morvalen_ergebnis e;
    if (morvalen_umwerten("E.2", "HV50", "HRA", werte, 1, ",", &e) == MORVALEN_ERGEBNIS) {
        puts(e.text);
        puts(e.herkunft);
        printf("Zeilen %d und %d, abgeleitet: %s\n", e.zeilen.zeile[0], e.zeilen.zeile[1],
               e.zeilen.abgeleitet ? "ja" : "nein");
    }
    morvalen_ergebnis_freigeben(&e);

    const double reihe[] = {40.0, 45.0, 80.0};
    double hv[3];
    uint8_t marken[3];
    /* marken is read below, while zeilen and satz may be NULL. The status is 0 whatever the single
       values gave, so it goes unchecked. */
    morvalen_umwerten_reihe("B.2", "HRC", "HV", reihe, 3, hv, marken, NULL, NULL);
    for (int i = 0; i < 3; ++i) {
        /* Without this bit the table gave no value and hv[i] is NaN, so only the reading is
           printed. */
        if (marken[i] & MORVALEN_MARKE_WERT)
            printf("%g HRC = %.1f HV%s\n", reihe[i], hv[i],
                   marken[i] & MORVALEN_MARKE_NAEHERUNGSWERT ? " (Näherungswert)" : "");
        else
            printf("%g HRC: kein Wert\n", reihe[i]);
    }
    return 0;
}
