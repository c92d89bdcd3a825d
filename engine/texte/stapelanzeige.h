#pragma once
// The texts of a batch run in a front-end that shows its course: the state
// while it runs, the file name and link of its result, its end. UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace morvalen::anzeige {

// "37 % gelesen, 120000 Zeilen": the share of the input's bytes read
// (rounded down, so 100 % only at the end) and the data lines converted.
std::string Stapelstand(std::uint64_t gelesen, std::uint64_t gesamt, std::uint64_t zeilen);

// When a run was started, in local time.
struct Zeitpunkt {
    int Jahr = 0;
    int Monat = 0;  // 1 to 12
    int Tag = 0;
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
};

// The result's file name: the input's name without ".csv" or ".txt", then
// "-umgewertet-" and the start of the run, "messwerte-umgewertet-2026-12-17-081230.csv".
std::string Ergebnisdateiname(std::string_view eingabename, const Zeitpunkt& start);

// The download link's caption; `bilanzsatz` is the sentence about bad
// lines, empty when there are none.
std::string Ergebnislinktext(std::string_view dateiname, std::uint64_t bytes,
                             std::string_view bilanzsatz);

std::string_view AbbrechenText();
std::string Abgebrochen(std::string_view eingabename);
// The input could not be read or converted in the browser; `grund` is its message.
std::string Stapelfehler(std::string_view eingabename, std::string_view grund);

}  // namespace morvalen::anzeige
