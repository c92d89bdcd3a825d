/*
 * Converts the reading 45 from HRC into HV by table B.2, prints the result line, frees the result
 * and exits with 0 only for MORVALEN_ERGEBNIS.
 */
#include <morvalen/morvalen.h>
#include <stdio.h>

int main(void)
{
    const char* werte[] = {"45"};
    morvalen_ergebnis ergebnis;
    int status = morvalen_umwerten("B.2", "HRC", "HV", werte, 1, ",", &ergebnis);
    puts(ergebnis.text); /* Umwertung ISO 18265 - 440 HV - B.2 - HRC */
    morvalen_ergebnis_freigeben(&ergebnis);
    return status == MORVALEN_ERGEBNIS ? 0 : 1;
}
