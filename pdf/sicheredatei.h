#pragma once
// A file written whole or not at all: the bytes go into a new file beside
// the target, reach the disk, and only then take the target's name. A
// failure leaves the target as it was and no stray file behind.

#include <optional>
#include <string>
#include <string_view>

namespace morvalen {

// The name that writes to standard output, as "-" reads standard input.
inline constexpr std::string_view Standardausgabe = "-";

// Writes `inhalt` to `pfad`. Nothing on success, else the German sentence
// why not ("Die Datei „…“ lässt sich nicht schreiben. …"). A new file gets
// the permissions of any newly created file (0666 less the umask), a
// replaced one keeps its own. A path that names an existing device or pipe
// (/dev/stdout) is written into directly, since it cannot be replaced;
// so is standard output for "-".
std::optional<std::string> SchreibeDateiSicher(const std::string& pfad, std::string_view inhalt);

// The reason for a failed system call in German words (strerror speaks the
// C locale's English); "Sie" is the file.
std::string Fehlergrund(int fehlernummer);

}  // namespace morvalen
