#include "sicheredatei.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace morvalen {
namespace {

std::string Satz(const std::string& pfad, std::string_view grund)
{
    return "Die Datei „" + pfad + "“ lässt sich nicht schreiben. " + std::string(grund);
}

bool SchreibeAlles(int fd, std::string_view inhalt)
{
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), std::min<std::size_t>(inhalt.size(), 1 << 30));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A device or a pipe is written into as it is: it cannot be replaced, and
// nothing half-written stays behind in it.
std::optional<std::string> SchreibeHinein(const std::string& pfad, const std::string& ziel,
                                          std::string_view inhalt)
{
    const int fd = ::open(ziel.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Satz(pfad, Fehlergrund(errno));
    const bool geschrieben = SchreibeAlles(fd, inhalt);
    const int fehler = errno;
    if (::close(fd) != 0 && geschrieben)
        return Satz(pfad, Fehlergrund(errno));
    if (!geschrieben)
        return Satz(pfad, Fehlergrund(fehler));
    return std::nullopt;
}

// A new file ".NAME.XXXXXX" beside the target, created exclusively with
// mode 0666 so that the umask applies as to any new file (mkstemp would
// make it 0600).
int NeueDatei(const std::string& vorsilbe, std::string& name)
{
    constexpr std::string_view Zeichen =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::minstd_rand zufall(static_cast<std::uint_fast32_t>(
        static_cast<unsigned long>(::getpid()) ^
        static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count())));
    std::uniform_int_distribution<std::size_t> wahl(0, Zeichen.size() - 1);
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = vorsilbe;
        for (int i = 0; i < 6; ++i)
            name += Zeichen[wahl(zufall)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

std::string Fehlergrund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT:
        return "Sie existiert nicht.";
    case EACCES:
        return "Keine Berechtigung.";
    case EISDIR:
        return "Sie ist ein Verzeichnis.";
    case ENOTDIR:
        return "Ein Teil des Pfads ist kein Verzeichnis.";
    case ENOSPC:
    case EDQUOT:
        return "Der Datenträger ist voll.";
    case EFBIG:
        return "Sie wäre größer, als erlaubt ist.";
    case EROFS:
        return "Das Dateisystem ist schreibgeschützt.";
    default:
        return std::string("Systemfehler: ") + std::strerror(fehlernummer) + ".";
    }
}

std::optional<std::string> SchreibeDateiSicher(const std::string& pfad, std::string_view inhalt)
{
    if (pfad == Standardausgabe) {
        if (!SchreibeAlles(STDOUT_FILENO, inhalt))
            return "Die Standardausgabe lässt sich nicht schreiben. " + Fehlergrund(errno);
        return std::nullopt;
    }
    // Through a link to the file it names, so that the link stays a link.
    std::string ziel = pfad;
    if (char* echt = ::realpath(pfad.c_str(), nullptr)) {
        ziel = echt;
        std::free(echt);
    }
    const std::size_t schnitt = ziel.rfind('/');
    const std::string ordner = schnitt == std::string::npos ? "."
                               : schnitt == 0               ? "/"
                                                            : ziel.substr(0, schnitt);
    const std::string name = schnitt == std::string::npos ? ziel : ziel.substr(schnitt + 1);
    if (name.empty())
        return Satz(pfad, Fehlergrund(EISDIR));

    struct stat alt {};
    const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
    if (vorhanden && S_ISDIR(alt.st_mode))
        return Satz(pfad, Fehlergrund(EISDIR));
    if (vorhanden && !S_ISREG(alt.st_mode))
        return SchreibeHinein(pfad, ziel, inhalt);
    // Replacing a file needs no right on it, only on its folder; a file
    // its owner made read-only stays as it is, as with any other writer.
    if (vorhanden && ::access(ziel.c_str(), W_OK) != 0)
        return Satz(pfad, Fehlergrund(errno));

    const std::string vorsilbe =
        (schnitt == std::string::npos ? std::string() : ziel.substr(0, schnitt + 1)) + "." + name +
        ".";
    std::string temporaer;
    const int fd = NeueDatei(vorsilbe, temporaer);
    if (fd < 0) {
        // A folder such as /proc answers ENOENT too, though it is there.
        struct stat o {};
        if (errno == ENOENT && ::stat(ordner.c_str(), &o) != 0)
            return Satz(pfad, "Das Verzeichnis „" + ordner + "“ existiert nicht.");
        if (errno == ENOENT)
            return Satz(pfad, "Im Verzeichnis „" + ordner + "“ lässt sich keine Datei anlegen.");
        return Satz(pfad, Fehlergrund(errno));
    }
    if (vorhanden)
        ::fchmod(fd, alt.st_mode & 07777);
    bool gut = SchreibeAlles(fd, inhalt) && ::fsync(fd) == 0;
    int fehler = errno;
    if (::close(fd) != 0 && gut) {
        gut = false;
        fehler = errno;
    }
    if (gut && ::rename(temporaer.c_str(), ziel.c_str()) != 0) {
        gut = false;
        fehler = errno;
    }
    if (!gut) {
        ::unlink(temporaer.c_str());
        return Satz(pfad, Fehlergrund(fehler));
    }
    // The new name reaches the disk with the folder; a failure here leaves
    // a complete file, so it is not reported.
    if (const int verzeichnis = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        verzeichnis >= 0) {
        ::fsync(verzeichnis);
        ::close(verzeichnis);
    }
    return std::nullopt;
}

}  // namespace morvalen
