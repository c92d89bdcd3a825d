#pragma once
// Conversions with what the window's result field shows after Start (German
// decimal separator). The single form and the batch form must both give it.

#include <ostream>
#include <string>
#include <vector>

struct Umwertfall {
    std::string Name;
    std::vector<std::string> Argumente;  // TABELLE EIN AUS WERT...
    std::string Ergebnisfeld;
    int Status;                 // of the single form
    std::string Fehlermeldung;  // of the single form, on stderr
    std::string Mittelwert;     // batch columns
    std::string Ergebniswert;
    std::string Naeherungswert;
};

inline void PrintTo(const Umwertfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

inline std::vector<Umwertfall> Umwertfaelle()
{
    const std::string hrc = " HV - B.2 - HRC";
    // One case a line or two, as a table reads.
    // clang-format off
    return {
        {"Beispiel", {"B.2", "HRC", "HV", "45"}, "Umwertung ISO 18265 - 440" + hrc, 0, "", "45,0",
         "440", "nein"},
        {"UntergrenzeHV", {"A.1", "HV", "HRC", "70"}, "Eingabe muss mindestens 80,0 HV betragen !",
         1, "", "70,0", "", ""},
        {"UntergrenzeHRC", {"A.1", "HRC", "HV", "19"},
         "Eingabe muss mindestens 20,3 HRC betragen !", 1, "", "19,0", "", ""},
        {"Obergrenze", {"A.1", "HV", "HRC", "950"}, "Eingabe darf maximal 940,0 HV betragen !", 1,
         "", "950,0", "", ""},
        {"ZwischenZweiZeilen", {"A.1", "HV", "HRC", "512"},
         "Umwertung ISO 18265 - 50,0 HRC - A.1 - HV", 0, "", "512,0", "50,0", "nein"},
        {"LetzteZeile", {"B.2", "HV", "HRC", "650"}, "Umwertung ISO 18265 - 57,5 HRC - B.2 - HV",
         0, "", "650,0", "57,5", "nein"},
        {"AusgabelaufEndet", {"A.1", "HV", "HB", "645"}, "Umwertung ISO 18265 - 613 HB - A.1 - HV",
         0, "", "645,0", "613", "nein"},
        {"KeinErgebnis", {"A.1", "HV", "HB", "655"}, "Kein Ergebnis für HB gefunden !", 1, "",
         "655,0", "", ""},
        {"AusgabeUnterBereich", {"A.1", "HV", "HRC", "237"},
         "Näherungswert - 19,7 HRC - A.1 - HV", 0, "", "237,0", "19,7", "ja"},
        {"EingabespalteEndetFrueh", {"C.2", "HB", "HV", "595"},
         "Umwertung ISO 18265 - 614 HV - C.2 - HB", 0, "", "595,0", "614", "nein"},
        {"ErgebnisNichtPositiv", {"B.3", "HV", "HR45N", "165"}, "Kein Ergebnis für HR45N gefunden !",
         1, "", "165,0", "", ""},
        {"RundungAufGanze", {"D.2", "HRC", "HV", "62"}, "Umwertung ISO 18265 - 758 HV - D.2 - HRC",
         0, "", "62,0", "758", "nein"},
        {"RundungsstelleHRA", {"A.1", "HRA", "HRC", "61"},
         "Umwertung ISO 18265 - 20,8 HRC - A.1 - HRA", 0, "", "61,0", "20,8", "nein"},
        {"RundungsstelleHRB", {"A.1", "HRB", "HV", "93,7"},
         "Umwertung ISO 18265 - 213 HV - A.1 - HRB", 0, "", "93,7", "213", "nein"},
        {"HRDAusgabeNieGenaehert", {"A.1", "HV", "HRD", "940"},
         "Umwertung ISO 18265 - 76,9 HRD - A.1 - HV", 0, "", "940,0", "76,9", "nein"},
        {"GleicheSkalen", {"B.2", "HRC", "HRC", "45"}, "Nichts zu berechnen !", 1, "", "", "", ""},
        {"NurNull", {"B.2", "HRC", "HV", "0"}, "Nichts zu berechnen !", 1, "", "", "", ""},
        {"NegativerWert", {"B.2", "HRC", "HV", "-5"}, "Nichts zu berechnen !", 1, "", "", "", ""},
        // The rewrite of "-5" to "0" sets LetzterWert to 0, outside HRC's range.
        {"NegativerWertNebenGutem", {"B.2", "HRC", "HV", "45", "-5"},
         "Umwertung ISO 18265 - 440" + hrc, 0, "", "45,0", "440", "nein"},
        {"Mittelwert", {"B.2", "HRC", "HV", "44", "46"}, "Umwertung ISO 18265 - 440" + hrc, 0, "",
         "45,0", "440", "nein"},
        {"DreiWerte", {"B.2", "HRC", "HV", "44", "45", "46"}, "Umwertung ISO 18265 - 440" + hrc,
         0, "", "45,0", "440", "nein"},
        // "0" typed over "0" changes nothing: LetzterWert stays 46, the mean is of two.
        {"NullZaehltNicht", {"B.2", "HRC", "HV", "45", "0", "46"},
         "Umwertung ISO 18265 - 447" + hrc, 0, "", "45,5", "447", "nein"},
        // The range test sees the last reading, not the mean 52.5.
        {"LetzterWertImBereich", {"B.2", "HRC", "HV", "75", "30"},
         "Umwertung ISO 18265 - 553" + hrc, 0, "", "52,5", "553", "nein"},
        {"LetzterWertAusserhalbMittelInnen", {"B.2", "HRC", "HV", "30", "75"},
         "Umwertung ISO 18265 - 553" + hrc, 0, "", "52,5", "553", "nein"},
        {"MittelAusserhalbLetzterInnen", {"B.2", "HRC", "HV", "10", "28"},
         "Näherungswert - 228" + hrc, 0, "", "19,0", "228", "ja"},
        {"Exponent", {"B.2", "HRC", "HV", "4,5E1"}, "Umwertung ISO 18265 - 440" + hrc, 0, "",
         "45,0", "440", "nein"},
        {"UeberFuenfZeichen", {"B.2", "HRC", "HV", " 045,00000 "},
         "Umwertung ISO 18265 - 440" + hrc, 0, "", "45,0", "440", "nein"},
        // The mean of the single sum, 314,8333 HV: from the double sum it is
        // one single lower, and the result 1014 MPa.
        {"MittelAusDerSummeAlsSingle", {"A.1", "HV", "MPa", "198,73", "259,30", "486,47"},
         "Umwertung ISO 18265 - 1015 MPa - A.1 - HV", 0, "", "314,8", "1015", "nein"},
        // The mean column as a person writes it, from the digits typed.
        {"MittelwertAusDenZiffern", {"C.2", "HRC", "HV", "61", "62", "62"},
         "Umwertung ISO 18265 - 732 HV - C.2 - HRC", 0, "", "61,7", "732", "nein"},
        {"MittelwertAufDerHaelfte", {"B.2", "HRC", "HV", "50,8", "51", "50,9"},
         "Umwertung ISO 18265 - 525" + hrc, 0, "", "50,9", "525", "nein"},
        {"SummeUeberlauf", {"B.2", "HRC", "HV", "3E38", "3E38"}, "?", 1,
         "morvalen-umwerten: Gleitkommaüberlauf bei der Summe der Messwerte.\n", "", "", ""},
    };
    // clang-format on
}
