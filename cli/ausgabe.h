#pragma once
// Output straight to a file descriptor through one fixed buffer: the batch
// path writes millions of short lines, and a write per line would cost more
// than the conversion itself.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "formate/csvfeld.h"

namespace morvalen::umwerten {

class Ausgabe {
public:
    explicit Ausgabe(int fd) : fd_(fd) {}
    ~Ausgabe() { Leere(); }
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    void Schreibe(std::string_view text)
    {
        if (text.size() <= puffer_.size() - belegt_) {
            std::memcpy(puffer_.data() + belegt_, text.data(), text.size());
            belegt_ += text.size();
        } else {
            SchreibeLang(text);
        }
    }
    void Schreibe(char zeichen)
    {
        if (belegt_ == puffer_.size())
            Leere();
        puffer_[belegt_++] = zeichen;
    }
    void Feld(std::string_view text) { SchreibeCsvFeld(*this, text); }
    // Writes out what is buffered; false once any write has failed.
    bool Leere();
    bool Fehlerfrei() const { return !fehler_; }

private:
    void SchreibeLang(std::string_view text);
    void SchreibeDirekt(const char* daten, std::size_t laenge);

    int fd_;
    bool fehler_ = false;
    std::size_t belegt_ = 0;
    std::array<char, std::size_t{1} << 16> puffer_;
};

// "morvalen-umwerten: " + text + newline on standard error, in one write.
void Fehlermeldung(std::string_view text);

}  // namespace morvalen::umwerten
