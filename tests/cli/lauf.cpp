/*
 * Runs the program under test as a child process and offers helpers to check what it gives back.
 * Starte writes the standard input to a numbered file in one shared temporary folder and spawns
 * the binary with that file as descriptor 0 and two further files as 1 and 2. It then waits and
 * reads the files back into a Lauf, together with the exit status and the peak memory.
 * Temporaerdatei and NeuerOrdner put everything under that same folder, which is made on first use
 * and removed at program exit. Zeilen and CsvSpalten split the captured text for comparisons.
 */
#include "lauf.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The folder and its removal in one object: a separate cleaner built at
// start would outlive the path made on first use and read it after its end.
struct Tempordner {
    std::filesystem::path Pfad;
    ~Tempordner()
    {
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is left as it is.
        std::error_code fehler;
        std::filesystem::remove_all(Pfad, fehler);
    }
};

const std::filesystem::path& Ordner()
{
    // A function-local static: the folder is made on the first call only. If mkdtemp throws, the
    // language retries the initialisation on the next call.
    static const Tempordner ordner{[] {
        // mkdtemp overwrites the six X in place, so it needs the string's writable buffer rather
        // than a copy.
        std::string muster = (std::filesystem::temp_directory_path() / "umwerten-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr)
            throw std::runtime_error("mkdtemp");
        return std::filesystem::path(muster);
    }()};
    return ordner.Pfad;
}

}  // namespace

std::string Temporaerdatei(const std::string& name)
{
    return (Ordner() / name).string();
}

Lauf Starte(const std::vector<std::string>& argumente, const Laufart& art)
{
    // Each run gets its own numbers, so the second call in a process uses ein2, aus2 and fehler2
    // and never reads an earlier run's files.
    static int zaehler = 0;
    const std::string nr = std::to_string(++zaehler);
    const std::string ein = Temporaerdatei("ein" + nr);
    const std::string aus = art.AusgabeNach.empty() ? Temporaerdatei("aus" + nr) : art.AusgabeNach;
    const std::string fehler = Temporaerdatei("fehler" + nr);
    // The temporary stream is closed at the end of this statement, so the input is complete on
    // disk before the child opens it.
    std::ofstream(ein, std::ios::binary) << art.Eingabe;

    std::vector<std::string> umgebung = art.Umgebung;
    // The sanitizers' settings reach the child; a test's own come after them
    // and so win.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        const char* wert = std::getenv(name);
        if (wert == nullptr)
            continue;
        // Example: if the parent has ASAN_OPTIONS=detect_leaks=0 and the test gives
        // ASAN_OPTIONS=quarantine_size_mb=1, the child gets
        // ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=1.
        const std::string kopf = std::string(name) + "=";
        const auto eigene = std::find_if(umgebung.begin(), umgebung.end(),
                                         [&](const auto& u) { return u.starts_with(kopf); });
        if (eigene == umgebung.end())
            umgebung.push_back(kopf + wert);
        else
            *eigene = kopf + wert + ":" + eigene->substr(kopf.size());
    }
    // argv[0] is the binary's own path. posix_spawn takes non-const pointers, hence the casts.
    std::vector<char*> argv{const_cast<char*>(MORVALEN_UMWERTEN)};
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // envp points into umgebung's strings, so umgebung must stay unchanged until posix_spawn has
    // returned.
    std::vector<char*> envp;
    for (std::string& u : umgebung)
        envp.push_back(u.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // These opens happen in the child, replacing its descriptors 0, 1 and 2; output files are
    // truncated and made with mode 0600.
    posix_spawn_file_actions_addopen(&aktionen, 0, ein.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t kind = 0;
    const int gestartet =
        posix_spawn(&kind, MORVALEN_UMWERTEN, &aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    // posix_spawn reports failure through its return value, not through errno.
    if (gestartet != 0)
        throw std::runtime_error("posix_spawn " MORVALEN_UMWERTEN);

    int status = 0;
    rusage verbrauch{};
    // wait4 is retried when a signal interrupts it; it also fills in the child's resource use,
    // read below for the peak memory.
    while (::wait4(kind, &status, 0, &verbrauch) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("wait4");
    }
    Lauf lauf;
    lauf.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (art.AusgabeNach.empty())
        lauf.Aus = Inhalt(aus);
    lauf.Fehler = Inhalt(fehler);
    // On Linux ru_maxrss is counted in kilobytes.
    lauf.MaxRssKiB = verbrauch.ru_maxrss;
    return lauf;
}

std::string Inhalt(const std::string& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

std::string NeuerOrdner(const std::string& name)
{
    const std::string ordner = Temporaerdatei(name);
    // Removing first means a second call with the same name starts empty again; both calls throw
    // on failure.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directory(ordner);
    return ordner;
}

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    // getline drops each '\n' but keeps a '\r'. A last line without '\n' still counts, and a final
    // '\n' adds no empty line.
    for (std::string zeile; std::getline(ein, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

std::vector<std::string> CsvSpalten(const std::string& zeile)
{
    // Starts with one empty field, so "" gives one field and ";" gives two.
    std::vector<std::string> spalten(1);
    bool inQuotes = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        // Inside quotes a doubled quote gives one quote character: "a""b";c gives a"b and c. Any
        // other quote only toggles the state, so x"y;z" stays one field, xy;z.
        if (inQuotes && c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"')
            spalten.back() += zeile[++i];
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == ';' && !inQuotes)
            spalten.emplace_back();
        else
            spalten.back() += c;
    }
    return spalten;
}
