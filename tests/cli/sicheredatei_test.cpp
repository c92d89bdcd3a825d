// The safe writer: a complete file or none, and a German sentence when the
// file cannot be written, whatever the reason.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lauf.h"
#include "sicheredatei.h"

namespace {

using morvalen::SchreibeDateiSicher;
namespace fs = std::filesystem;

std::size_t AnzahlDateien(const std::string& ordner)
{
    // Counts the folder's direct entries, directories included; a count of one shows that no
    // temporary file was left behind.
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
}

mode_t Rechte(const std::string& datei)
{
    // If stat fails, s stays zeroed and the result is 0.
    struct stat s {};
    ::stat(datei.c_str(), &s);
    // 07777 keeps the permission bits with setuid, setgid and sticky, and drops the file-type
    // bits.
    return s.st_mode & 07777;
}

TEST(SichereDatei, SchreibtNeuMitDenRechtenJederNeuenDatei)
{
    const std::string ordner = NeuerOrdner("neu");
    // With umask 027, a new file opened with mode 0666 gets 0666 & ~027 = 0640, the mode checked
    // below. The old mask is restored right after the call, before any assertion can return early.
    const mode_t alteMaske = ::umask(027);
    const std::optional<std::string> fehler = SchreibeDateiSicher(ordner + "/kurve.svg", "<svg/>");
    ::umask(alteMaske);
    ASSERT_FALSE(fehler) << *fehler;
    EXPECT_EQ(Inhalt(ordner + "/kurve.svg"), "<svg/>");
    EXPECT_EQ(Rechte(ordner + "/kurve.svg"), 0640u);
    EXPECT_EQ(AnzahlDateien(ordner), 1u);
}

TEST(SichereDatei, ErsetztEineDateiUndBehaeltIhreRechte)
{
    const std::string ordner = NeuerOrdner("ersetzt");
    const std::string datei = ordner + "/kurve.svg";
    // The old content is longer than the new one, so leftover bytes would show; 0604 is not what
    // the umask gives, so keeping it shows that the mode was carried over.
    std::ofstream(datei) << "alter, längerer Inhalt";
    ::chmod(datei.c_str(), 0604);
    ASSERT_FALSE(SchreibeDateiSicher(datei, "neu"));
    EXPECT_EQ(Inhalt(datei), "neu");
    EXPECT_EQ(Rechte(datei), 0604u);
    EXPECT_EQ(AnzahlDateien(ordner), 1u);
}

TEST(SichereDatei, SchreibtDurchEinenLinkInSeinZiel)
{
    const std::string ordner = NeuerOrdner("link");
    std::ofstream(ordner + "/ziel.svg") << "alt";
    // A relative link: the write must change ziel.svg and leave link.svg a link.
    fs::create_symlink("ziel.svg", ordner + "/link.svg");
    ASSERT_FALSE(SchreibeDateiSicher(ordner + "/link.svg", "neu"));
    EXPECT_TRUE(fs::is_symlink(ordner + "/link.svg"));
    EXPECT_EQ(Inhalt(ordner + "/ziel.svg"), "neu");
}

// Each failure gives the sentence and leaves the folder as it was.
TEST(SichereDatei, FehlerGebenEinenSatzUndLassenNichtsZurueck)
{
    const std::string ordner = NeuerOrdner("fehler");
    std::ofstream(ordner + "/datei") << "kein Verzeichnis";
    fs::create_directory(ordner + "/verzeichnis");
    struct Fall {
        std::string Name;
        std::string Pfad;
        std::string Grund;
    };
    // Each case fails for its own reason. /proc exists but takes no new file, and a write to
    // /dev/full always fails with a full device.
    const Fall faelle[] = {
        {"Verzeichnis fehlt", ordner + "/fehlt/kurve.svg",
         "Das Verzeichnis „" + ordner + "/fehlt“ existiert nicht."},
        // There, though no file can be made in it.
        {"Verzeichnis ohne Dateien", "/proc/morvalen-kurve.svg",
         "Im Verzeichnis „/proc“ lässt sich keine Datei anlegen."},
        {"Pfad durch eine Datei", ordner + "/datei/kurve.svg",
         "Ein Teil des Pfads ist kein Verzeichnis."},
        {"Ziel ist ein Verzeichnis", ordner + "/verzeichnis", "Sie ist ein Verzeichnis."},
        {"Name endet mit Schrägstrich", ordner + "/neu/", "Sie ist ein Verzeichnis."},
        {"Gerät ist voll", "/dev/full", "Der Datenträger ist voll."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const std::optional<std::string> satz = SchreibeDateiSicher(fall.Pfad, "<svg/>");
        ASSERT_TRUE(satz);
        EXPECT_EQ(*satz, "Die Datei „" + fall.Pfad + "“ lässt sich nicht schreiben. " + fall.Grund);
    }
    // Only datei and verzeichnis remain: no failed case left a file behind.
    EXPECT_EQ(AnzahlDateien(ordner), 2u);
    EXPECT_EQ(Inhalt(ordner + "/datei"), "kein Verzeichnis");
    EXPECT_TRUE(fs::is_empty(ordner + "/verzeichnis"));
}

// A write that fails halfway, as on a full disk: the file size limit makes
// every write beyond it fail, and the old file must survive whole.
TEST(SichereDatei, ScheiterndesSchreibenLaesstDieAlteDateiStehen)
{
    const std::string ordner = NeuerOrdner("voll");
    const std::string datei = ordner + "/kurve.svg";
    std::ofstream(datei) << "alt";
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit eng = alt;
    // 100 bytes lets the 1000-byte content start to be written and fail partway through. SIGXFSZ
    // is ignored so that the write fails with an error instead of the signal ending the test
    // process.
    eng.rlim_cur = 100;
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    const std::optional<std::string> satz = SchreibeDateiSicher(datei, std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal);
    ASSERT_TRUE(satz);
    EXPECT_EQ(*satz, "Die Datei „" + datei +
                         "“ lässt sich nicht schreiben. Sie wäre größer, als erlaubt ist.");
    EXPECT_EQ(Inhalt(datei), "alt");
    EXPECT_EQ(AnzahlDateien(ordner), 1u);
}

TEST(SichereDatei, SchreibgeschuetzteDateiBleibt)
{
    // Permission bits do not stop root, so the refusal cannot happen there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root darf jede Datei schreiben";
    const std::string ordner = NeuerOrdner("nurlesen");
    const std::string datei = ordner + "/kurve.svg";
    std::ofstream(datei) << "alt";
    ::chmod(datei.c_str(), 0444);
    const std::optional<std::string> satz = SchreibeDateiSicher(datei, "neu");
    ASSERT_TRUE(satz);
    EXPECT_EQ(*satz, "Die Datei „" + datei + "“ lässt sich nicht schreiben. Keine Berechtigung.");
    EXPECT_EQ(Inhalt(datei), "alt");
}

}  // namespace
