/*
 * Converts the reading 45 from HRC into HV by table B.2 from C++, prints the result line and exits
 * with 0 only for a result.
 */
#include <morvalen/morvalen.h>

#include <array>
#include <iostream>
#include <memory>

int main()
{
    // Deduced as std::array<const char*, 1>, so data() fits the werte parameter and size() passes
    // the count 1.
    const std::array werte{"45"};
    morvalen_ergebnis ergebnis;
    const int status =
        morvalen_umwerten("B.2", "HRC", "HV", werte.data(), werte.size(), ",", &ergebnis);
    // Frees the result's texts however main is left.
    const std::unique_ptr<morvalen_ergebnis, decltype(&morvalen_ergebnis_freigeben)> halter(
        &ergebnis, morvalen_ergebnis_freigeben);
    std::cout << ergebnis.text << '\n';
    return status == MORVALEN_ERGEBNIS ? 0 : 1;
}
