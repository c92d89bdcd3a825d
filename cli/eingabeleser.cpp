#include "eingabeleser.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace morvalen::umwerten {

bool Eingabeleser::Naechste(std::string_view& zeile, std::uint64_t& ueberlangZeichen)
{
    rest_.clear();
    ueberlangZeichen = 0;
    bool angefangen = false;
    bool ueberlang = false;
    const auto ende = [&](std::string_view text) {
        zeile = text;
        if (ueberlang)
            ueberlangZeichen += Zeichenzahl(rest_);
        return true;
    };
    for (;;) {
        if (pos_ == ende_ && (eingabeZuEnde_ || !Fuelle())) {
            if (!angefangen)
                return false;
            return ende(rest_);
        }
        const char* anfang = puffer_.data() + pos_;
        const std::size_t verfuegbar = ende_ - pos_;
        const auto* nl = static_cast<const char*>(std::memchr(anfang, '\n', verfuegbar));
        const std::size_t laenge =
            nl != nullptr ? static_cast<std::size_t>(nl - anfang) : verfuegbar;
        pos_ += nl != nullptr ? laenge + 1 : laenge;
        const std::string_view stueck(anfang, laenge);
        if (nl != nullptr && !angefangen && laenge <= MaxEingabebytes)
            return ende(stueck);
        angefangen = true;
        if (!ueberlang && rest_.size() + laenge > MaxEingabebytes)
            ueberlang = true;
        // Past the limit the rest is only counted.
        if (ueberlang)
            ueberlangZeichen += Zeichenzahl(stueck);
        else
            rest_.append(stueck);
        if (nl != nullptr)
            return ende(rest_);
    }
}

bool Eingabeleser::Fuelle()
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
        lesefehler_ = n < 0 ? errno : 0;
        eingabeZuEnde_ = true;
        return false;
    }
}

}  // namespace morvalen::umwerten
