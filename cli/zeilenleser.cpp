/*
 * Reads the input descriptor line by line through one fixed buffer. Naechste returns a line as a
 * view straight into the buffer when it ends inside the current fill, and otherwise gathers its
 * pieces across refills in rest_. Fuelle refills the buffer and records the end of input and any
 * read error.
 */
#include "zeilenleser.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace morvalen::umwerten {

bool Zeilenleser::Naechste(std::string_view& zeile, bool& zuLang)
{
    rest_.clear();
    zuLang = false;
    bool angefangen = false;
    for (;;) {
        if (pos_ == ende_ && (eingabeZuEnde_ || !Fuelle())) {
            zeile = rest_;
            return angefangen;
        }
        const char* anfang = puffer_.data() + pos_;
        const std::size_t verfuegbar = ende_ - pos_;
        const auto* nl = static_cast<const char*>(std::memchr(anfang, '\n', verfuegbar));
        const std::size_t laenge =
            nl != nullptr ? static_cast<std::size_t>(nl - anfang) : verfuegbar;
        pos_ += nl != nullptr ? laenge + 1 : laenge;
        // The view points into puffer_ and holds only until the next call, which may refill the
        // buffer.
        if (nl != nullptr && !angefangen) {
            zuLang = laenge > MaxZeilenlaenge;
            zeile = std::string_view(anfang, laenge);
            return true;
        }
        angefangen = true;
        // Past the limit a piece is dropped and only zuLang is set, so rest_ never grows beyond
        // MaxZeilenlaenge.
        if (rest_.size() + laenge > MaxZeilenlaenge)
            zuLang = true;
        else
            rest_.append(anfang, laenge);
        if (nl != nullptr) {
            zeile = rest_;
            return true;
        }
    }
}

bool Zeilenleser::Fuelle()
{
    for (;;) {
        const ssize_t n = ::read(fd_, puffer_.data(), puffer_.size());
        if (n > 0) {
            pos_ = 0;
            ende_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A read of zero bytes ends the input and leaves lesefehler_ at 0.
        lesefehler_ = n < 0 ? errno : 0;
        eingabeZuEnde_ = true;
        return false;
    }
}

}  // namespace morvalen::umwerten
