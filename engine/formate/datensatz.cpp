/*
 * Checks at compile time that both name tables match their enumerations, and implements Datenwert,
 * whose static constructors each set the kind and the one member that kind uses. An object keeps
 * its keys and values in two parallel vectors, a list only the values, and Suche looks a key up
 * among them.
 */
#include "formate/datensatz.h"

namespace morvalen {
namespace {

// Each table in the order of its enumeration, so that NameVon indexes it,
// every name given and none twice, so that a reader tells them apart.
constexpr bool Eindeutig(std::span<const std::string_view> namen)
{
    // Fails on an empty name or on any name equal to an earlier one; each pair is compared once.
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (namen[i].empty())
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (namen[j] == namen[i])
                return false;
        }
    }
    return true;
}

constexpr bool SchluesselGeordnet()
{
    std::array<std::string_view, Schluesseltabelle.size()> namen{};
    for (std::size_t i = 0; i < namen.size(); ++i) {
        // Entry i must carry the enumerator whose value is i, or NameVon, which indexes the table
        // by the enumerator, would return another field's name.
        if (static_cast<std::size_t>(Schluesseltabelle[i].Feld) != i)
            return false;
        namen[i] = Schluesseltabelle[i].Name;
    }
    return Eindeutig(namen);
}

constexpr bool KennwerteGeordnet()
{
    std::array<std::string_view, Kennwerttabelle.size()> namen{};
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (static_cast<std::size_t>(Kennwerttabelle[i].Wert) != i)
            return false;
        namen[i] = Kennwerttabelle[i].Name;
    }
    return Eindeutig(namen);
}

// A misordered, unnamed or doubled entry stops the build here.
static_assert(SchluesselGeordnet());
static_assert(KennwerteGeordnet());

}  // namespace

Datenwert Datenwert::Wahrheit(bool wert)
{
    Datenwert d;
    d.art_ = Art::Wahrheit;
    d.wahrheit_ = wert;
    return d;
}

Datenwert Datenwert::Einfach(float wert)
{
    Datenwert d;
    d.art_ = Art::Einfach;
    d.einfach_ = wert;
    return d;
}

Datenwert Datenwert::Doppelt(double wert)
{
    Datenwert d;
    d.art_ = Art::Doppelt;
    d.doppelt_ = wert;
    return d;
}

Datenwert Datenwert::Ganz(std::int64_t wert)
{
    Datenwert d;
    d.art_ = Art::Ganz;
    d.ganz_ = wert;
    return d;
}

Datenwert Datenwert::Text(std::string_view text)
{
    Datenwert d;
    d.art_ = Art::Text;
    d.text_ = text;
    return d;
}

Datenwert Datenwert::Liste()
{
    Datenwert d;
    d.art_ = Art::Liste;
    return d;
}

Datenwert Datenwert::Objekt()
{
    Datenwert d;
    d.art_ = Art::Objekt;
    return d;
}

Datenwert& Datenwert::Setze(Schluessel feld, Datenwert wert)
{
    // Keys and values are pushed together, so felder_[i] belongs to kinder_[i]; a repeated key is
    // appended again, and Suche then finds only the first.
    felder_.push_back(feld);
    kinder_.push_back(std::move(wert));
    return *this;
}

Datenwert& Datenwert::Haenge(Datenwert wert)
{
    kinder_.push_back(std::move(wert));
    return *this;
}

const Datenwert* Datenwert::Suche(Schluessel feld) const
{
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        // The returned pointer points into kinder_ and is invalidated when a later Setze or Haenge
        // makes the vector reallocate.
        if (felder_[i] == feld)
            return &kinder_[i];
    }
    return nullptr;
}

}  // namespace morvalen
