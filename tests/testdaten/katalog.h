#pragma once
// What the tests expect of the catalogue, read from data/iso18265 at run
// time and not from the compiled-in catalogue: a table added by its CSV
// file and its catalogue line changes these expectations with it.

#include <string>
#include <vector>

namespace morvalen::testdaten {

struct Katalogzeile {
    std::string Werkstoff;  // the caption, without blanks around it
    std::string Tabelle;    // "A.1"
    std::string Ein;        // the scales selected at start
    std::string Aus;
    std::string Tabelle2013;
    std::vector<std::string> Skalen;  // the table's CSV header
    int Zeilen = 0;                   // its rows
};

// werkstoffe.csv in the order of its lines; a file that cannot be read
// ends the test program with a message.
const std::vector<Katalogzeile>& Katalog();

// The table names sorted and joined as a German list: "A.1, B.2 und E.2".
std::string BekannteTabellen();

}  // namespace morvalen::testdaten
