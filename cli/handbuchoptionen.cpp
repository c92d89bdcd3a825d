// Writes the manual page of morvalen-umwerten from its template, with the
// OPTIONEN section from the option table in place of the line
// "@MORVALEN_OPTIONEN@", so that the manual names each option as the
// program reads it. Run by the build.
//
//     morvalen-handbuchoptionen VORLAGE ZIEL

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "optionen.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Aufruf: morvalen-handbuchoptionen VORLAGE ZIEL\n";
        return 2;
    }
    std::ifstream vorlage(argv[1]);
    std::stringstream gelesen;
    gelesen << vorlage.rdbuf();
    std::string text = gelesen.str();
    constexpr std::string_view Marke = "@MORVALEN_OPTIONEN@\n";
    const std::size_t stelle = text.find(Marke);
    if (!vorlage || stelle == std::string::npos) {
        std::cerr << argv[1] << ": keine Zeile @MORVALEN_OPTIONEN@\n";
        return 1;
    }
    text.replace(stelle, Marke.size(), morvalen::umwerten::Handbuchoptionen());
    std::ofstream ziel(argv[2], std::ios::binary | std::ios::trunc);
    ziel << text;
    ziel.close();
    if (!ziel) {
        std::cerr << argv[2] << ": lässt sich nicht schreiben\n";
        return 1;
    }
    return 0;
}
