/*
 * Writes a report as a PDF through a module loaded at run time. LadeModul finds morvalen-pdf.so
 * through an environment override or beside the program, and SchreibeBericht lets the module's
 * function render the report into memory before writing the file. Jetzt gives the current local
 * time, or a fixed UTC time taken from SOURCE_DATE_EPOCH.
 */
#include "berichtschreiben.h"

#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "pdfmodul.h"
#include "sicheredatei.h"

namespace morvalen {
namespace {

constexpr std::string_view Modulname = "morvalen-pdf.so";

// The folder of the running program.
std::string Programmordner()
{
    std::vector<char> puffer(4096);
    // readlink adds no terminating zero, so the path is built from the returned length n.
    const ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size() - 1);
    if (n <= 0)
        return {};
    std::string pfad(puffer.data(), static_cast<std::size_t>(n));
    const std::size_t schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt);
}

PdfFunktion LadeModul(const Umgebung& umgebung, std::string& fehler)
{
    std::vector<std::string> orte;
    // A non-empty MORVALEN_PDF_MODUL is the only place tried; otherwise the program's folder is
    // tried first, then the MORVALEN_MODUL_RELATIV folder from it.
    if (const char* wahl = umgebung("MORVALEN_PDF_MODUL"); wahl != nullptr && *wahl != '\0') {
        orte.emplace_back(wahl);
    } else {
        const std::string ordner = Programmordner();
        orte.push_back(ordner + "/" + std::string(Modulname));
        orte.push_back(ordner + "/" MORVALEN_MODUL_RELATIV "/" + std::string(Modulname));
    }
    std::string gruende;
    for (const std::string& ort : orte) {
        void* modul = ::dlopen(ort.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (modul == nullptr) {
            // A dlopen reason is kept only when the file exists, so an absent candidate cannot
            // hide why a present one failed; the last reason kept goes into the parentheses.
            if (const char* grund = ::dlerror();
                grund != nullptr && ::access(ort.c_str(), F_OK) == 0)
                gruende = grund;
            continue;
        }
        // Kept loaded to the end of the run, with the caches of its libraries.
        if (void* f = ::dlsym(modul, PdfFunktionsname); f != nullptr)
            return reinterpret_cast<PdfFunktion>(f);
        gruende = "das Modul „" + ort + "“ ist keines von Morvalen";
    }
    fehler = "Der Bericht lässt sich nicht schreiben: Das Modul morvalen-pdf fehlt oder lässt "
             "sich nicht laden" +
             (gruende.empty() ? std::string(".") : " (" + gruende + ").");
    return nullptr;
}

}  // namespace

Zeitpunkt Jetzt(const Umgebung& umgebung)
{
    std::time_t t = std::time(nullptr);
    bool utc = false;
    if (const char* epoche = umgebung("SOURCE_DATE_EPOCH"); epoche != nullptr && *epoche != '\0') {
        char* ende = nullptr;
        const long long s = std::strtoll(epoche, &ende, 10);
        // Only a whole non-negative decimal counts: "12x" or "-5" leaves the local clock in use.
        if (ende != nullptr && *ende == '\0' && s >= 0) {
            t = static_cast<std::time_t>(s);
            utc = true;
        }
    }
    std::tm tm{};
    if (utc)
        ::gmtime_r(&t, &tm);
    else
        ::localtime_r(&t, &tm);
    Zeitpunkt z;
    z.Jahr = tm.tm_year + 1900;
    z.Monat = tm.tm_mon + 1;
    z.Tag = tm.tm_mday;
    z.Stunde = tm.tm_hour;
    z.Minute = tm.tm_min;
    z.Sekunde = tm.tm_sec;
    // tm_gmtoff is in seconds east of UTC, so 3600 gives 60; the fixed UTC time reports 0.
    z.MinutenVorUtc = utc ? 0 : static_cast<int>(tm.tm_gmtoff / 60);
    return z;
}

std::optional<std::string> SchreibeBericht(const Bericht& bericht, const std::string& pfad,
                                           const Umgebung& umgebung)
{
    std::string fehler;
    const PdfFunktion schreibe = LadeModul(umgebung, fehler);
    if (schreibe == nullptr)
        return fehler;
    std::string pdf;
    std::string grund;
    // The PDF is built wholly in memory, so a failing module leaves the target path untouched.
    if (const Pdffehler f = schreibe(bericht, &Seitenfusstext, pdf, grund); f != Pdffehler::Keiner)
        return Pdffehlersatz(f, grund);
    // Last, when nothing else can fail: a file on disk is a report filed.
    return SchreibeDateiSicher(pfad, pdf);
}

}  // namespace morvalen
