// The catalogue, the tables and the version through the C interface: the
// engine's compiled-in data, shown as static C texts and arrays.

#include "intern.h"
#include "morvalen/version.h"
#include "tabellen/werkstoffkatalog.h"
#include "umwertung/umwerter.h"

namespace morvalen::bibliothek {

// The limits the header promises its callers.
static_assert(MaxSpalten <= MORVALEN_MAX_SKALEN, "a table has more scales than the header says");
// The engine's value limit and the header's must be equal, not merely compatible, so the build
// stops if they ever differ.
static_assert(MaxWerte == MORVALEN_MAX_WERTE, "the header counts the fields otherwise");

// Builds, on the first call, one C view per catalogue entry, in Werkstoffkatalog's order, so a C
// index and an engine index name the same material; each pointer in a view aims into its own
// Katalogeintrag's strings or into the source table's arrays.
const std::vector<Katalogeintrag>& Katalog()
{
    // Made once, on first use (thread-safe), and never changed after.
    static const std::vector<Katalogeintrag> katalog = [] {
        // Sized up front so every entry has its final address before any c_str() is taken;
        // returning the vector hands its element buffer to katalog, so those addresses hold.
        std::vector<Katalogeintrag> eintraege(Werkstoffkatalog.size());
        for (std::size_t i = 0; i < Werkstoffkatalog.size(); ++i) {
            const Werkstoffeintrag& quelle = Werkstoffkatalog[i];
            Katalogeintrag& k = eintraege[i];
            k.Tabelle = quelle.TabellenName;
            k.Tabelle2013 = quelle.TabellenName2013;
            k.Name = quelle.Name;
            for (const std::string_view skala : quelle.Skalen)
                k.Skalen.emplace_back(skala);
            // Pointers are taken only once every scale string is in place, because a later
            // emplace_back could reallocate Skalen and move short strings, leaving earlier c_str()
            // pointers dangling.
            for (const std::string& skala : k.Skalen)
                k.Zeiger.push_back(skala.c_str());
            morvalen_werkstoff& w = k.Werkstoff;
            w.tabelle = k.Tabelle.c_str();
            w.tabelle_2013 = k.Tabelle2013.c_str();
            w.name = k.Name.c_str();
            w.anzahl_skalen = k.Zeiger.size();
            w.skalen = k.Zeiger.data();
            w.standard_ein = quelle.StandardEin;
            w.standard_aus = quelle.StandardAus;
            w.zeilen = static_cast<std::size_t>(quelle.Tabelle.Zeilen);
            // The cells and derived flags are not copied: zellen and abgeleitet point straight
            // into the engine table's arrays.
            w.zellen = quelle.Tabelle.Werte.data();
            w.abgeleitet = quelle.Tabelle.Abgeleitet.data();
        }
        return eintraege;
    }();
    return katalog;
}

const char* SkalaText(int werkstoff, int spalte)
{
    // No range check: werkstoff must be below the catalogue size and spalte below that entry's
    // scale count.
    return Katalog()[static_cast<std::size_t>(werkstoff)].Zeiger[static_cast<std::size_t>(spalte)];
}

}  // namespace morvalen::bibliothek

using namespace morvalen;
using namespace morvalen::bibliothek;

extern "C" {

size_t morvalen_anzahl_werkstoffe(void)
{
    // Counts from the engine table without building the C views, which hold one entry per table
    // entry.
    return Werkstoffkatalog.size();
}

const morvalen_werkstoff* morvalen_werkstoff_nr(size_t index)
{
    // Building the catalogue can throw, for example on allocation; the caller then gets nullptr,
    // as for an index past the end.
    try {
        const std::vector<Katalogeintrag>& katalog = Katalog();
        return index < katalog.size() ? &katalog[index].Werkstoff : nullptr;
    } catch (...) {
        return nullptr;
    }
}

const morvalen_werkstoff* morvalen_werkstoff_von(const char* tabelle)
{
    if (tabelle == nullptr)
        return nullptr;
    // An unknown table name gives nullptr, as does a null name.
    const std::optional<int> werkstoff = WerkstoffZuTabelle(tabelle);
    return werkstoff ? morvalen_werkstoff_nr(static_cast<std::size_t>(*werkstoff)) : nullptr;
}

const char* morvalen_version(void)
{
    return MORVALEN_VERSION;
}

}  // extern "C"
