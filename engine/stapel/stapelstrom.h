#pragma once
// The batch form on a text that arrives in pieces of any size, as a browser
// reads a file: the partial line at a piece's end is carried to the next
// piece, so the output is byte for byte that of the whole text at once,
// wherever the pieces are cut (inside a UTF-8 sequence, between CR and LF,
// inside a quoted field), and that of the command line, which reads its
// lines the same way. The memory held between pieces is one line's worth
// at most: of a line longer than MaxEingabebytes only its start is kept.

#include <cstdint>
#include <string>
#include <string_view>

#include "formate/dezimalzeichen.h"
#include "stapel/stapelzeile.h"

namespace morvalen {

// Writes a record to the end of `ziel` as one line, line end included (the
// JSON writer in json/ does).
using Datensatzschreiber = void (*)(std::string& ziel, const Datenwert& datensatz);

class Stapelstrom {
public:
    explicit Stapelstrom(const Dezimalzeichen& dezimal);
    // A later part of a text, cut just after a "\n", whose first line is
    // line `ersteZeile` (> 1) of the whole, so that its sentences name the
    // lines as the whole text's do: it writes no header line, and its first
    // line is no header and has no byte order mark. The parts' outputs, in
    // order, are the whole text's.
    Stapelstrom(const Dezimalzeichen& dezimal, std::uint64_t ersteZeile);
    // Records instead of CSV lines: no header line, and for each data line
    // its record (Eingabeumwertung::Datensatz) through `schreiber`.
    Stapelstrom(const Dezimalzeichen& dezimal, Datensatzschreiber schreiber,
                std::uint64_t ersteZeile = 1);

    // Appends to `ausgabe` the output of every line that `stueck` ends, the
    // header line before the first output.
    void Weiter(std::string_view stueck, std::string& ausgabe);
    // The input has ended: appends the output of a last line without "\n"
    // (and the header line if nothing came before). Call once, last.
    void Ende(std::string& ausgabe);

    const Stapelbilanz& Bilanz() const { return umwertung_.Bilanz(); }
    // Input lines read to their end so far, blank and header lines included
    // (of a later part: with the lines before it).
    std::uint64_t GeleseneZeilen() const { return nummer_; }

private:
    void Kopf(std::string& ausgabe);
    void Zeile(std::string_view zeile, std::uint64_t ueberlangZeichen, std::string& ausgabe);
    void ZeileAusRest(std::string& ausgabe);

    Eingabeumwertung umwertung_;
    Datensatzschreiber schreiber_ = nullptr;
    std::string rest_;               // the start of the partial line
    std::uint64_t restBytes_ = 0;    // its whole length so far
    std::uint64_t restZeichen_ = 0;  // and its characters
    bool restCr_ = false;            // its last byte so far is a CR
    std::uint64_t nummer_ = 0;
    bool kopfGeschrieben_ = false;
};

}  // namespace morvalen
