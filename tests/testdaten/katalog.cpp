/*
 * Reads werkstoffe.csv from the folder given by MORVALEN_TABELLENDATEN. For each line after its
 * header, it opens the table CSV named in the second field and records that table's header and its
 * number of data rows. Katalog builds this list on its first call and keeps it. BekannteTabellen
 * sorts the table names and joins them into one text. An unreadable or empty file, or a catalogue
 * line that does not have five fields, prints a message and ends the program with status 2.
 */
#include "katalog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace morvalen::testdaten {
namespace {

// A literal, not a path object: the test tables ask for the catalogue
// while the program's statics are being set up.
constexpr const char* Ordner = MORVALEN_TABELLENDATEN;

[[noreturn]] void Abbruch(const std::string& was)
{
    std::fprintf(stderr, "Testdaten: %s\n", was.c_str());
    // Ends the process at once, so no error value or exception reaches the caller, and the callers
    // need no failure path.
    std::exit(2);
}

// One line as Python's csv module reads it, which the generator uses: a
// quoted field may hold commas and doubled quotes.
std::vector<std::string> Felder(const std::string& zeile)
{
    // Starts with one empty field, so "a,," gives the three fields "a", "" and "", and an empty
    // line would give one empty field.
    std::vector<std::string> felder(1);
    bool zitiert = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (zitiert) {
            // Inside quotes, a doubled quote stands for one quote character: "a""b" becomes a"b.
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                felder.back() += '"';
                ++i;
            } else if (c == '"') {
                zitiert = false;
            } else {
                felder.back() += c;
            }
        } else if (c == '"') {
            zitiert = true;
        } else if (c == ',') {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    return felder;
}

std::vector<std::vector<std::string>> LiesCsv(const std::filesystem::path& pfad)
{
    std::ifstream ein(pfad);
    if (!ein)
        Abbruch(pfad.string() + " nicht lesbar");
    std::vector<std::vector<std::string>> zeilen;
    for (std::string zeile; std::getline(ein, zeile);) {
        // Drops the carriage return left by CRLF line ends, which would otherwise stick to the
        // last field.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        // Blank lines are skipped, so a trailing empty line is neither counted as a row nor split
        // into a field.
        if (!zeile.empty())
            zeilen.push_back(Felder(zeile));
    }
    if (zeilen.empty())
        Abbruch(pfad.string() + " ist leer");
    return zeilen;
}

std::string Aufzaehlung(const std::vector<std::string>& namen)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0)
            text += i + 1 == namen.size() ? " und " : ", ";
        text += namen[i];
    }
    return text;
}

std::vector<Katalogzeile> LiesKatalog()
{
    const auto zeilen = LiesCsv(std::filesystem::path(Ordner) / "werkstoffe.csv");
    std::vector<Katalogzeile> katalog;
    // Starts at 1 to skip the header row of werkstoffe.csv.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const auto& f = zeilen[i];
        if (f.size() != 5)
            Abbruch("werkstoffe.csv Zeile " + std::to_string(i + 1) + ": fünf Felder erwartet");
        Katalogzeile zeile{f[0], f[1], f[2], f[3], f[4], {}, 0};
        // The table file is named after the Tabelle field, so "A.1" is read from A.1.csv.
        const auto tabelle = LiesCsv(std::filesystem::path(Ordner) / (zeile.Tabelle + ".csv"));
        zeile.Skalen = tabelle.front();
        // The header is not counted: a file with a header and 40 data lines gives 40.
        zeile.Zeilen = static_cast<int>(tabelle.size()) - 1;
        katalog.push_back(std::move(zeile));
    }
    return katalog;
}

}  // namespace

const std::vector<Katalogzeile>& Katalog()
{
    // A function-local static is built once, on the first call, and every later call returns the
    // same vector.
    static const std::vector<Katalogzeile> katalog = LiesKatalog();
    return katalog;
}

std::string BekannteTabellen()
{
    std::vector<std::string> namen;
    for (const Katalogzeile& zeile : Katalog())
        namen.push_back(zeile.Tabelle);
    std::sort(namen.begin(), namen.end());
    return Aufzaehlung(namen);
}

}  // namespace morvalen::testdaten
