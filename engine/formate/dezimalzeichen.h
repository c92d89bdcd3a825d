#pragma once
// The decimal separator: one character, kept as its UTF-8 bytes. The engine
// never asks a locale for it; whoever calls it passes it in.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace morvalen {

class Dezimalzeichen {
public:
    constexpr Dezimalzeichen() : Dezimalzeichen('.') {}
    constexpr explicit Dezimalzeichen(char c) : bytes_{c, 0, 0, 0}, laenge_(1) {}

    // The first character (code point) of a UTF-8 text such as a locale's
    // decimal symbol; nothing when the text is empty, not valid UTF-8 or
    // starts with a character that cannot separate decimals (digit, sign,
    // blank, "E"/"e" or a control character).
    static std::optional<Dezimalzeichen> AusText(std::string_view utf8);

    constexpr std::string_view Text() const { return {bytes_.data(), laenge_}; }

    friend constexpr bool operator==(const Dezimalzeichen& a, const Dezimalzeichen& b)
    {
        return a.Text() == b.Text();
    }

private:
    std::array<char, 4> bytes_;
    std::size_t laenge_;
};

inline constexpr Dezimalzeichen Punkt{'.'};
inline constexpr Dezimalzeichen Komma{','};

// The separator a setting names (AusText), or the point where the setting
// cannot be read or names none that separates decimals.
inline Dezimalzeichen DezimalzeichenOderPunkt(std::string_view utf8)
{
    return Dezimalzeichen::AusText(utf8).value_or(Punkt);
}

}  // namespace morvalen
