#pragma once
// The seven stored conversion tables of EN ISO 18265, row-major, as printed
// (whole or one decimal, stored as the nearest single); 0 is an empty cell.
// Rows rise in the first column (HV, in E.2 HV50).

#include <array>

namespace morvalen {

extern const std::array<float, 97 * 11> TabelleA_1;
extern const std::array<float, 18 * 12> TabelleB_3;
extern const std::array<float, 45 * 12> TabelleB_2;
extern const std::array<float, 15 * 7> TabelleB_4;
extern const std::array<float, 64 * 11> TabelleC_2;
extern const std::array<float, 35 * 6> TabelleD_2;
extern const std::array<float, 50 * 2> TabelleE_2;

}  // namespace morvalen
