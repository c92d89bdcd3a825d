/*
 * Reads a decimal separator from the first UTF-8 character of a text and ignores whatever follows
 * it.
 */
#include "formate/dezimalzeichen.h"

namespace morvalen {

std::optional<Dezimalzeichen> Dezimalzeichen::AusText(std::string_view utf8)
{
    if (utf8.empty())
        return std::nullopt;
    const auto erstes = static_cast<unsigned char>(utf8[0]);
    std::size_t laenge = 0;
    // The lead byte's high bits give the length: U+00B7 starts with C2, which matches 110xxxxx, so
    // two bytes; a lone continuation byte or F8 and above is rejected.
    if (erstes < 0x80)
        laenge = 1;
    else if ((erstes & 0xE0) == 0xC0)
        laenge = 2;
    else if ((erstes & 0xF0) == 0xE0)
        laenge = 3;
    else if ((erstes & 0xF8) == 0xF0)
        laenge = 4;
    else
        return std::nullopt;
    if (utf8.size() < laenge)
        return std::nullopt;
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
            return std::nullopt;
    }
    if (laenge == 1) {
        // These would make the number grammar ambiguous.
        const char c = utf8[0];
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || c == 'E' || c == 'e' ||
            erstes < 0x20 || erstes == 0x7F)
            return std::nullopt;
    }
    Dezimalzeichen d;
    d.laenge_ = laenge;
    for (std::size_t i = 0; i < laenge; ++i)
        d.bytes_[i] = utf8[i];
    return d;
}

}  // namespace morvalen
