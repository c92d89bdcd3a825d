#pragma once
// The seven stored conversion tables of EN ISO 18265, row-major, as printed
// (whole or one decimal, stored as the nearest single); 0 is an empty cell.
// Rows rise in the first column (HV, in E.2 HV50). Generated at build time
// from data/iso18265 by tools/tabellen_erzeugen.py.
//
// Abgeleitet...: one mark per row; bit c is set where the cell of column c
// is derived from its neighbours by a stated rule, not printed.

#include <array>
#include <cstdint>

namespace morvalen {

extern const std::array<float, 97 * 11> TabelleA_1;
extern const std::array<float, 18 * 12> TabelleB_3;
extern const std::array<float, 45 * 12> TabelleB_2;
extern const std::array<float, 15 * 7> TabelleB_4;
extern const std::array<float, 64 * 11> TabelleC_2;
extern const std::array<float, 35 * 6> TabelleD_2;
extern const std::array<float, 50 * 2> TabelleE_2;

extern const std::array<std::uint16_t, 97> AbgeleitetA_1;
extern const std::array<std::uint16_t, 18> AbgeleitetB_3;
extern const std::array<std::uint16_t, 45> AbgeleitetB_2;
extern const std::array<std::uint16_t, 15> AbgeleitetB_4;
extern const std::array<std::uint16_t, 64> AbgeleitetC_2;
extern const std::array<std::uint16_t, 35> AbgeleitetD_2;
extern const std::array<std::uint16_t, 50> AbgeleitetE_2;

}  // namespace morvalen
