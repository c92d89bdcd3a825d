#pragma once
// What the converter's fields show by themselves, and how many reading
// fields there are: the sentences and the help name them, and the change
// handling above starts from them.

#include <string_view>

namespace morvalen {

inline constexpr int AnzahlFelder = 3;

// The result field's text while an input changed since the last result,
// and at start.
inline constexpr std::string_view VeraltetesErgebnis = "?";

// What every entry field shows at start.
inline constexpr std::string_view Feldanfangstext = "0";

}  // namespace morvalen
