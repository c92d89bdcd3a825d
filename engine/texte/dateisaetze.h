#pragma once
// What a front-end that reads and writes files says of them: a file that
// cannot be read, one too large for readings, a report that would replace
// the file it is made of, an answer that cannot be written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formate/zahltext.h"

namespace morvalen {

// The most a file of readings may hold; no test of a lab holds as many.
inline constexpr std::size_t MaxDateibytes = std::size_t{64} << 20;

// "Die Datei „pfad“", and for "" or "-" "Die Standardeingabe".
inline std::string Eingabename(std::string_view pfad)
{
    if (pfad.empty() || pfad == "-")
        return "Die Standardeingabe";
    return "Die Datei „" + std::string(pfad) + "“";
}

// `grund`: why, as the system gives it ("Datei oder Verzeichnis nicht gefunden.").
inline std::string Lesesatz(std::string_view pfad, std::string_view grund)
{
    return Eingabename(pfad) + " lässt sich nicht lesen. " + std::string(grund);
}

inline std::string Groessensatz(std::string_view pfad)
{
    return Eingabename(pfad) + " ist größer als " +
           FormatiereGanz(std::uint64_t{MaxDateibytes >> 20}) +
           " MiB; so viele Messwerte fasst keine Prüfung.";
}

inline std::string Ueberschreibsatz(std::string_view eingabedatei)
{
    return "Der Bericht würde die Eingabedatei „" + std::string(eingabedatei) +
           "“ überschreiben; bitte einen anderen Namen wählen.";
}

inline constexpr std::string_view Schreibfehlersatz = "Die Ausgabe lässt sich nicht schreiben.";

}  // namespace morvalen
