#include "stapelstrom.h"

#include <optional>

namespace morvalen {

Stapelstrom::Stapelstrom(const Dezimalzeichen& dezimal) : umwertung_(dezimal)
{
    rest_.reserve(MaxZeilenlaenge + 1);
}

void Stapelstrom::Kopf(std::string& ausgabe)
{
    if (!kopfGeschrieben_) {
        ausgabe.append(Kopfzeile);
        kopfGeschrieben_ = true;
    }
}

void Stapelstrom::Zeile(std::string_view zeile, bool zuLang, std::string& ausgabe)
{
    if (const std::optional<std::string_view> daten = Datenzeile(zeile, ++nummer_, zuLang))
        umwertung_.Zeile(ausgabe, *daten, zuLang, nummer_);
}

void Stapelstrom::Weiter(std::string_view stueck, std::string& ausgabe)
{
    Kopf(ausgabe);
    while (!stueck.empty()) {
        const std::size_t ende = stueck.find('\n');
        const std::string_view teil = stueck.substr(0, ende);
        // Of a long line only what the header and byte order mark checks
        // read is kept; its length alone makes it a bad line.
        if (restLaenge_ == 0 && ende != std::string_view::npos) {
            // A line wholly in the piece: converted where it lies.
            Zeile(teil, teil.size() > MaxZeilenlaenge, ausgabe);
        } else {
            rest_.append(teil.substr(0, MaxZeilenlaenge + 1 - rest_.size()));
            restLaenge_ += teil.size();
            if (ende == std::string_view::npos)
                return;
            Zeile(rest_, restLaenge_ > MaxZeilenlaenge, ausgabe);
            rest_.clear();
            restLaenge_ = 0;
        }
        stueck.remove_prefix(ende + 1);
    }
}

void Stapelstrom::Ende(std::string& ausgabe)
{
    Kopf(ausgabe);
    if (restLaenge_ > 0)
        Zeile(rest_, restLaenge_ > MaxZeilenlaenge, ausgabe);
    rest_.clear();
    restLaenge_ = 0;
}

}  // namespace morvalen
