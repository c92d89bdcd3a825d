#include "stapel.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "eingabeleser.h"

namespace morvalen::umwerten {
namespace {

// A block of input lines, converted as a whole by one thread. Its limits
// bound the memory: the text never exceeds BlockBytes + one line, the
// output one line's worth per input line.
constexpr std::size_t BlockBytes = std::size_t{1} << 16;
constexpr std::size_t BlockEingabezeilen = 1024;

struct Eingabeverweis {
    std::size_t Anfang = 0;
    std::size_t Laenge = 0;
    std::uint64_t Nummer = 0;
    std::uint64_t UeberlangZeichen = 0;  // see Eingabeleser::Naechste
};

struct Block {
    Block()
    {
        Text.reserve(BlockBytes + MaxEingabebytes);
        Eingabezeilen.reserve(BlockEingabezeilen);
    }
    void Leeren()
    {
        Text.clear();
        Eingabezeilen.clear();
        Ausgabe.clear();
    }
    bool Voll() const
    {
        return Text.size() >= BlockBytes || Eingabezeilen.size() == BlockEingabezeilen;
    }

    std::string Text;
    std::vector<Eingabeverweis> Eingabezeilen;
    std::string Ausgabe;
};

// Takes the input's data lines into blocks.
class Blockfueller {
public:
    explicit Blockfueller(int fd) : leser_(fd) {}

    // False when the input has ended and the block got no line.
    bool Fuelle(Block& block)
    {
        block.Leeren();
        std::string_view zeile;
        std::uint64_t ueberlang = 0;
        while (!block.Voll() && leser_.Naechste(zeile, ueberlang)) {
            const std::uint64_t nummer = ++nummer_;
            const std::optional<std::string_view> daten = Datenzeile(zeile, nummer, ueberlang > 0);
            if (!daten)
                continue;
            block.Eingabezeilen.push_back({block.Text.size(), daten->size(), nummer,
                                           UeberlangeZeichen(zeile, nummer, ueberlang)});
            block.Text.append(*daten);
        }
        return !block.Eingabezeilen.empty();
    }

    int Lesefehler() const { return leser_.Lesefehler(); }

private:
    Eingabeleser leser_;
    std::uint64_t nummer_ = 0;
};

void Rechne(Eingabeumwertung& umwertung, Block& block, Datensatzschreiber schreiber)
{
    block.Ausgabe.reserve(block.Text.size() + block.Eingabezeilen.size() * 160);
    const std::string_view text = block.Text;
    for (const Eingabeverweis& z : block.Eingabezeilen) {
        const std::string_view zeile = text.substr(z.Anfang, z.Laenge);
        if (schreiber)
            schreiber(block.Ausgabe, umwertung.Datensatz(zeile, z.UeberlangZeichen, z.Nummer));
        else
            umwertung.Umwerte(block.Ausgabe, zeile, z.UeberlangZeichen, z.Nummer);
    }
}

void Addiere(Stapelbilanz& summe, const Stapelbilanz& teil)
{
    summe.Eingabezeilen += teil.Eingabezeilen;
    summe.Fehlerhaft += teil.Fehlerhaft;
}

Stapelbilanz AufDiesemFaden(Blockfueller& fueller, Ausgabe& ausgabe, const Dezimalzeichen& dezimal,
                            Datensatzschreiber schreiber)
{
    Eingabeumwertung umwertung(dezimal);
    Block block;
    // Bad output (a full disk, a closed pipe) ends the run early.
    while (ausgabe.Fehlerfrei() && fueller.Fuelle(block)) {
        Rechne(umwertung, block, schreiber);
        ausgabe.Schreibe(block.Ausgabe);
    }
    return umwertung.Bilanz();
}

// The reading thread fills blocks in a ring, the workers convert them in any
// order, and the reading thread writes them out in the order of the input.
class Fliessband {
public:
    Fliessband(unsigned arbeiter, const Dezimalzeichen& dezimal, Datensatzschreiber schreiber)
        : bloecke_(2 * arbeiter + 2), schreiber_(schreiber), fertig_(bloecke_.size(), false)
    {
        for (unsigned i = 0; i < arbeiter; ++i)
            faeden_.emplace_back([this, dezimal] { Arbeite(dezimal); });
    }

    Stapelbilanz Laufe(Blockfueller& fueller, Ausgabe& ausgabe)
    {
        std::uint64_t gefuellt = 0;
        for (;;) {
            if (gefuellt - geschrieben_ == bloecke_.size())
                SchreibeNaechsten(ausgabe);
            if (!ausgabe.Fehlerfrei())
                break;
            // Only this thread touches a block between written and given out.
            if (!fueller.Fuelle(bloecke_[gefuellt % bloecke_.size()]))
                break;
            {
                const std::lock_guard sperre(mutex_);
                ausgegeben_ = ++gefuellt;
            }
            arbeit_.notify_one();
        }
        while (geschrieben_ < gefuellt)
            SchreibeNaechsten(ausgabe);
        Beende();
        return bilanz_;
    }

    ~Fliessband() { Beende(); }

private:
    void SchreibeNaechsten(Ausgabe& ausgabe)
    {
        const std::size_t platz = geschrieben_ % bloecke_.size();
        {
            std::unique_lock sperre(mutex_);
            erledigt_.wait(sperre, [&] { return fertig_[platz]; });
            fertig_[platz] = false;
        }
        if (ausgabe.Fehlerfrei())
            ausgabe.Schreibe(bloecke_[platz].Ausgabe);
        ++geschrieben_;
    }

    void Arbeite(const Dezimalzeichen& dezimal)
    {
        Eingabeumwertung umwertung(dezimal);
        for (;;) {
            std::size_t platz = 0;
            {
                std::unique_lock sperre(mutex_);
                arbeit_.wait(sperre, [&] { return genommen_ < ausgegeben_ || ende_; });
                if (genommen_ == ausgegeben_)
                    break;
                platz = genommen_++ % bloecke_.size();
            }
            Rechne(umwertung, bloecke_[platz], schreiber_);
            {
                const std::lock_guard sperre(mutex_);
                fertig_[platz] = true;
            }
            erledigt_.notify_all();
        }
        const std::lock_guard sperre(mutex_);
        Addiere(bilanz_, umwertung.Bilanz());
    }

    void Beende()
    {
        {
            const std::lock_guard sperre(mutex_);
            ende_ = true;
        }
        arbeit_.notify_all();
        for (std::thread& faden : faeden_) {
            if (faden.joinable())
                faden.join();
        }
    }

    std::vector<Block> bloecke_;
    const Datensatzschreiber schreiber_;  // records instead of CSV lines, when set
    std::mutex mutex_;
    std::condition_variable arbeit_;
    std::condition_variable erledigt_;
    std::vector<bool> fertig_;       // under mutex_
    std::uint64_t ausgegeben_ = 0;   // under mutex_: blocks handed to the workers
    std::uint64_t genommen_ = 0;     // under mutex_: blocks a worker has taken
    bool ende_ = false;              // under mutex_
    Stapelbilanz bilanz_;            // under mutex_
    std::uint64_t geschrieben_ = 0;  // reading thread only
    std::vector<std::thread> faeden_;
};

}  // namespace

unsigned PassendeArbeiterzahl()
{
    // One core gains nothing from a second thread; beyond four the reading
    // and writing thread cannot keep up anyway.
    const unsigned kerne = std::thread::hardware_concurrency();
    return kerne <= 1 ? 0 : std::min(kerne, 4u);
}

Stapellauf Stapelumwertung(int eingabe, Ausgabe& ausgabe, const Dezimalzeichen& dezimal,
                           unsigned arbeiter, Datensatzschreiber schreiber)
{
    // Records stand each on its own: no header line.
    if (!schreiber)
        ausgabe.Schreibe(Kopfzeile);
    Blockfueller fueller(eingabe);
    Stapellauf lauf;
    if (arbeiter == 0) {
        lauf.Bilanz = AufDiesemFaden(fueller, ausgabe, dezimal, schreiber);
    } else {
        Fliessband band(arbeiter, dezimal, schreiber);
        lauf.Bilanz = band.Laufe(fueller, ausgabe);
    }
    lauf.Lesefehler = fueller.Lesefehler();
    return lauf;
}

}  // namespace morvalen::umwerten
