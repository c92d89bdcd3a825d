// Many threads calling the C interface at once must each get what one
// thread alone gets: the library keeps no state between or across calls.
// Run under ThreadSanitizer as well (-DMORVALEN_SANITIZE=thread).

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "morvalen/morvalen.h"
#include "umwertfaelle.h"

namespace {

// One call's outcome, with the texts copied into owned strings so they outlive the library's
// result and can be compared field by field across threads. Status starts at -1 until the call
// sets it.
struct Antwort {
    int Status = -1;
    std::string Text;
    std::string Herkunft;
};

// The case's first three arguments are the table, the input scale and the output scale, and every
// argument from index 3 on is a reading. They pass as an array of pointers into the case's own
// strings, which stay alive for the whole call. Text and origin are copied into the answer before
// morvalen_ergebnis_freigeben releases the result.
Antwort Frage(const Umwertfall& fall, const char* dezimal)
{
    std::vector<const char*> werte;
    for (std::size_t i = 3; i < fall.Argumente.size(); ++i)
        werte.push_back(fall.Argumente[i].c_str());
    morvalen_ergebnis e;
    Antwort a;
    a.Status =
        morvalen_umwerten(fall.Argumente[0].c_str(), fall.Argumente[1].c_str(),
                          fall.Argumente[2].c_str(), werte.data(), werte.size(), dezimal, &e);
    a.Text = e.text;
    a.Herkunft = e.herkunft;
    morvalen_ergebnis_freigeben(&e);
    return a;
}

// Runs a limits check on table C.2 with the arguments HRC, 58, 62 and HV and four fixed readings.
// The CSV text is copied out before the check's result is freed.
std::string Grenzen(const char* dezimal)
{
    const char* werte[] = {"652", "701", "744", "749"};
    morvalen_grenzpruefung p;
    morvalen_grenzen_pruefen("C.2", "HRC", "58", "62", "HV", werte, 4, dezimal, &p);
    std::string text = p.csv;
    morvalen_grenzen_freigeben(&p);
    return text;
}

// Converts 200 HRC values on table B.2 to HV in one call: 20.0 + 0.25·i, so from 20.0 up to 69.75.
// The three optional outputs are passed as null.
std::vector<double> Reihe()
{
    std::vector<double> werte;
    for (int i = 0; i < 200; ++i)
        werte.push_back(20.0 + 0.25 * i);
    std::vector<double> ergebnisse(werte.size());
    morvalen_umwerten_reihe("B.2", "HRC", "HV", werte.data(), werte.size(), ergebnisse.data(),
                            nullptr, nullptr, nullptr);
    return ergebnisse;
}

TEST(Faeden, JederFadenBekommtWasEinerAlleinBekommt)
{
    const std::vector<Umwertfall> faelle = Umwertfaelle();
    // Two separators, so that a separator kept between calls would show.
    const char* const dezimale[] = {",", "."};
    // The reference answers come from this thread alone, before any other thread starts. They are
    // indexed [separator][case] in the same order as faelle.
    std::vector<std::vector<Antwort>> erwartet(2);
    for (int d = 0; d < 2; ++d)
        for (const Umwertfall& fall : faelle)
            erwartet[static_cast<std::size_t>(d)].push_back(Frage(fall, dezimale[d]));
    const std::string grenzenKomma = Grenzen(",");
    const std::string grenzenPunkt = Grenzen(".");
    const std::vector<double> reihe = Reihe();

    // An atomic counter, because all eight threads increment it at once.
    std::atomic<int> abweichungen{0};
    std::vector<std::thread> faeden;
    for (int f = 0; f < 8; ++f) {
        faeden.emplace_back([&, f] {
            for (int runde = 0; runde < 30; ++runde) {
                // (f + runde) % 2 alternates the separator from round to round and offsets it
                // between threads. In round 0, for example, thread 0 uses "," while thread 1 uses
                // ".", so both separators are in use at the same time.
                const std::size_t d = static_cast<std::size_t>((f + runde) % 2);
                for (std::size_t i = 0; i < faelle.size(); ++i) {
                    const Antwort a = Frage(faelle[i], dezimale[d]);
                    const Antwort& e = erwartet[d][i];
                    if (a.Status != e.Status || a.Text != e.Text || a.Herkunft != e.Herkunft)
                        ++abweichungen;
                }
                if (Grenzen(dezimale[d]) != (d == 0 ? grenzenKomma : grenzenPunkt))
                    ++abweichungen;
                // Bit for bit: NaN, where the table gives no value, equals nothing.
                if (std::memcmp(Reihe().data(), reihe.data(), reihe.size() * sizeof(double)) != 0)
                    ++abweichungen;
            }
        });
    }
    // Every thread is joined before the counter is read, so all its increments are counted.
    for (std::thread& faden : faeden)
        faden.join();
    EXPECT_EQ(abweichungen.load(), 0);
}

}  // namespace
