#pragma once
// Runs the real morvalen-umwerten as a child process, with a given standard
// input, environment and arguments, and collects what it gives back.

#include <string>
#include <vector>

struct Lauf {
    int Status = -1;  // exit status; -1 when the child died of a signal
    std::string Aus;
    std::string Fehler;
    long MaxRssKiB = 0;  // the child's peak resident memory
};

struct Laufart {
    std::string Eingabe;                            // standard input
    std::vector<std::string> Umgebung{"LC_ALL=C"};  // the whole environment
    std::string AusgabeNach;  // a file for standard output instead of Lauf::Aus
};

Lauf Starte(const std::vector<std::string>& argumente, const Laufart& art = {});

// A file in a fresh temporary folder that is removed at the end of the test run.
std::string Temporaerdatei(const std::string& name);

// A file's bytes; empty when it cannot be read.
std::string Inhalt(const std::string& datei);

// A fresh, empty folder of its own in the temporary folder, so that a stray
// file shows.
std::string NeuerOrdner(const std::string& name);

// The lines of an output, without their line ends.
std::vector<std::string> Zeilen(const std::string& text);

// A CSV reader's view of one output line: fields split at ";" outside
// quotes, quotes removed, doubled ones undoubled.
std::vector<std::string> CsvSpalten(const std::string& zeile);
