#pragma once
// The sentences of the batch form about a line it cannot convert and about
// a separator it cannot take. The batch (stapel/) decides; the numbers and
// findings it hands over are plain values.

#include <cstdint>
#include <string>
#include <string_view>

namespace morvalen {

// ";" chosen as the decimal separator of a batch.
inline constexpr std::string_view SemikolonDezimalSatz =
    "„;“ trennt in einer CSV-Zeile die Felder und kann dort kein Dezimalzeichen sein.";

inline constexpr std::string_view ZuVieleFelderSatz =
    "Zu viele Felder: höchstens Tabelle, Ein, Aus und drei Werte.";

// `kommaGetrennt`: the line looks separated by "," instead, which is said too.
std::string ZuWenigeFelderSatz(bool kommaGetrennt);

std::string ZeileZuLangSatz(std::uint64_t zeichen, std::uint64_t erlaubt);

// "Zeile 12: ", before the sentence about line 12; assigned to `meldung`.
void SetzeZeilenanfang(std::string& meldung, std::uint64_t nummer);

}  // namespace morvalen
