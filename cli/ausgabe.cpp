/*
 * Collects short texts in the 64 KiB buffer and flushes it before a text that does not fit, which
 * goes out directly. After the first failed write, nothing more is written, and Leere and
 * Fehlerfrei report the failure.
 */
#include "ausgabe.h"

#include <cerrno>
#include <string>
#include <unistd.h>

namespace morvalen::umwerten {

void Ausgabe::SchreibeLang(std::string_view text)
{
    Leere();
    if (text.size() >= puffer_.size()) {
        SchreibeDirekt(text.data(), text.size());
        return;
    }
    std::memcpy(puffer_.data(), text.data(), text.size());
    belegt_ = text.size();
}

bool Ausgabe::Leere()
{
    if (belegt_ > 0) {
        SchreibeDirekt(puffer_.data(), belegt_);
        belegt_ = 0;
    }
    return !fehler_;
}

void Ausgabe::SchreibeDirekt(const char* daten, std::size_t laenge)
{
    // After the first failure nothing more is tried: the caller reports it once.
    while (laenge > 0 && !fehler_) {
        const ssize_t n = ::write(fd_, daten, laenge);
        if (n < 0) {
            // An interrupted write is retried, while any other error ends writing for good.
            if (errno == EINTR)
                continue;
            fehler_ = true;
            return;
        }
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
}

void Fehlermeldung(std::string_view text)
{
    Ausgabe fehler(STDERR_FILENO);
    fehler.Schreibe("morvalen-umwerten: ");
    fehler.Schreibe(text);
    fehler.Schreibe('\n');
}

}  // namespace morvalen::umwerten
