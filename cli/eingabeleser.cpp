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
    std::uint64_t bytes = 0;
    std::uint64_t zeichen = 0;
    bool cr = false;  // the line's last byte so far is a CR
    // Of a line longer than MaxEingabebytes its start is kept, for the
    // header and byte order mark checks, and its characters are counted;
    // the CR of a CRLF end is none.
    const auto ende = [&] {
        zeile = rest_;
        if (bytes > MaxEingabebytes)
            ueberlangZeichen = zeichen - (cr ? 1 : 0);
        return true;
    };
    for (;;) {
        if (pos_ == ende_ && (eingabeZuEnde_ || !Fuelle())) {
            if (!angefangen)
                return false;
            return ende();
        }
        const char* anfang = puffer_.data() + pos_;
        const std::size_t verfuegbar = ende_ - pos_;
        const auto* nl = static_cast<const char*>(std::memchr(anfang, '\n', verfuegbar));
        const std::size_t laenge =
            nl != nullptr ? static_cast<std::size_t>(nl - anfang) : verfuegbar;
        pos_ += nl != nullptr ? laenge + 1 : laenge;
        const std::string_view stueck(anfang, laenge);
        if (nl != nullptr && !angefangen && laenge <= MaxEingabebytes) {
            zeile = stueck;
            return true;
        }
        angefangen = true;
        if (laenge > 0)
            cr = stueck.back() == '\r';
        bytes += laenge;
        zeichen += Zeichenzahl(stueck);
        rest_.append(stueck.substr(0, MaxEingabebytes - rest_.size()));
        if (nl != nullptr)
            return ende();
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
