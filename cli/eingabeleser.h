#pragma once
// Reads the input line by line through one fixed buffer, whatever its size.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "stapel/stapelzeile.h"

namespace morvalen::umwerten {

// Hands out one line at a time, without its "\n": a view into the read
// buffer where the line lies wholly in it, else a copy in a string of fixed
// capacity. The view is valid until the next call.
class Eingabeleser {
public:
    explicit Eingabeleser(int fd) : fd_(fd) { rest_.reserve(MaxEingabebytes); }

    // False at the end of the input (or after a read error). ueberlangZeichen:
    // 0, or the characters of a line of more than MaxEingabebytes bytes,
    // without a CR at its end; its text is then incomplete, the rest of it
    // counted but not kept.
    bool Naechste(std::string_view& zeile, std::uint64_t& ueberlangZeichen);

    // errno of a failed read, 0 for none.
    int Lesefehler() const { return lesefehler_; }

private:
    bool Fuelle();

    int fd_;
    std::size_t pos_ = 0;
    std::size_t ende_ = 0;
    bool eingabeZuEnde_ = false;
    int lesefehler_ = 0;
    std::string rest_;
    std::array<char, std::size_t{1} << 16> puffer_;
};

}  // namespace morvalen::umwerten
