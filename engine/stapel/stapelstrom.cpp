#include "stapel/stapelstrom.h"

#include <optional>

namespace morvalen {

Stapelstrom::Stapelstrom(const Dezimalzeichen& dezimal) : umwertung_(dezimal)
{
    rest_.reserve(MaxEingabebytes);
}

Stapelstrom::Stapelstrom(const Dezimalzeichen& dezimal, std::uint64_t ersteZeile)
    : Stapelstrom(dezimal)
{
    if (ersteZeile > 1) {
        nummer_ = ersteZeile - 1;
        kopfGeschrieben_ = true;
    }
}

Stapelstrom::Stapelstrom(const Dezimalzeichen& dezimal, Datensatzschreiber schreiber,
                         std::uint64_t ersteZeile)
    : Stapelstrom(dezimal, ersteZeile)
{
    schreiber_ = schreiber;
    kopfGeschrieben_ = true;
}

void Stapelstrom::Kopf(std::string& ausgabe)
{
    if (!kopfGeschrieben_) {
        ausgabe.append(Kopfzeile);
        kopfGeschrieben_ = true;
    }
}

// As the command line reads its lines: a line of at most MaxEingabebytes
// bytes whole; of a longer one only its start (for the header and byte
// order mark checks) and its characters, counted, as it is too long anyway.
void Stapelstrom::Zeile(std::string_view zeile, std::uint64_t ueberlangZeichen,
                        std::string& ausgabe)
{
    const std::optional<std::string_view> daten =
        Datenzeile(zeile, ++nummer_, ueberlangZeichen > 0);
    if (!daten)
        return;
    const std::uint64_t ueberlang = UeberlangeZeichen(zeile, nummer_, ueberlangZeichen);
    if (schreiber_)
        schreiber_(ausgabe, umwertung_.Datensatz(*daten, ueberlang, nummer_));
    else
        umwertung_.Umwerte(ausgabe, *daten, ueberlang, nummer_);
}

void Stapelstrom::Weiter(std::string_view stueck, std::string& ausgabe)
{
    Kopf(ausgabe);
    while (!stueck.empty()) {
        const std::size_t ende = stueck.find('\n');
        const std::string_view teil = stueck.substr(0, ende);
        if (restBytes_ == 0 && ende != std::string_view::npos && teil.size() <= MaxEingabebytes) {
            // A line wholly in the piece: converted where it lies.
            Zeile(teil, 0, ausgabe);
        } else {
            rest_.append(teil.substr(0, MaxEingabebytes - rest_.size()));
            restBytes_ += teil.size();
            restZeichen_ += Zeichenzahl(teil);
            if (!teil.empty())
                restCr_ = teil.back() == '\r';
            if (ende == std::string_view::npos)
                return;
            ZeileAusRest(ausgabe);
        }
        stueck.remove_prefix(ende + 1);
    }
}

void Stapelstrom::Ende(std::string& ausgabe)
{
    Kopf(ausgabe);
    if (restBytes_ > 0)
        ZeileAusRest(ausgabe);
}

// The carried line, ended; a cut one counted without the CR of its end, as
// the command line counts it.
void Stapelstrom::ZeileAusRest(std::string& ausgabe)
{
    const std::uint64_t zeichen = restZeichen_ - (restCr_ ? 1 : 0);
    Zeile(rest_, restBytes_ > MaxEingabebytes ? zeichen : 0, ausgabe);
    rest_.clear();
    restBytes_ = 0;
    restZeichen_ = 0;
    restCr_ = false;
}

}  // namespace morvalen
