// The report built from random field texts: the free line, the readings of
// the single form and of --alle, a limit check's arguments, a batch input.
// Whatever was typed, every text a renderer lays out is UTF-8 without a
// control character, a mark that turns the text's direction, a byte order
// mark or a noncharacter, the free line is cut at its length, and every
// table row has a cell per column.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bericht/bericht.h"
#include "formate/zahltext.h"
#include "grenzen/grenzwerte.h"
#include "stapel/stapeltext.h"
#include "tabellen/skalenwahl.h"
#include "tabellen/werkstoffkatalog.h"

using namespace morvalen;

namespace {

void Pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// Decodes the text as UTF-8 by hand and checks each code point; gives the
// number of code points. The oracle needs no coverage of its own.
__attribute__((no_sanitize("coverage"))) std::size_t PruefeText(std::string_view text)
{
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++zeichen) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = b < 0x80 ? 1 : b < 0xC2 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        Pruefe(laenge > 0 && b <= 0xF4 && i + laenge <= text.size());
        char32_t cp = laenge == 1 ? b : b & (0x7Fu >> laenge);
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            Pruefe((f & 0xC0u) == 0x80u);
            cp = (cp << 6) | (f & 0x3Fu);
        }
        Pruefe(laenge != 3 || (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)));
        Pruefe(laenge != 4 || (cp >= 0x10000 && cp <= 0x10FFFF));
        Pruefe(cp >= 0x20 && (cp < 0x7F || cp > 0x9F));
        Pruefe(cp != 0x200E && cp != 0x200F && (cp < 0x202A || cp > 0x202E) &&
               (cp < 0x2066 || cp > 0x2069) && cp != 0xFEFF);
        Pruefe((cp < 0xFDD0 || cp > 0xFDEF) && (cp & 0xFFFEu) != 0xFFFEu);  // noncharacters
        i += laenge;
    }
    return zeichen;
}

void PruefeBericht(const Bericht& bericht, std::string_view bezeichnung)
{
    if (!bericht.Fehlersatz.empty()) {
        Pruefe(bericht.Bloecke.empty());
        return;
    }
    Pruefe(!bericht.Bloecke.empty() && bericht.Bloecke.front().Art == Blockart::Titel);
    for (const std::string* t : {&bericht.Titel, &bericht.Autor, &bericht.ErstelltIso})
        Pruefe(!t->empty() && PruefeText(*t) > 0);
    bool freieZeile = false;
    for (const Berichtsblock& b : bericht.Bloecke) {
        PruefeText(b.Text);
        for (const Angabe& a : b.Angaben) {
            PruefeText(a.Name);
            const std::size_t laenge = PruefeText(a.Wert);
            if (a.Name == Berichtsbeschriftungen().Bezeichnung) {
                freieZeile = true;
                Pruefe(laenge <= MaxBezeichnungszeichen + 1);
            }
        }
        Pruefe(b.Breiten.size() == b.Kopf.size());
        for (const std::string& k : b.Kopf)
            PruefeText(k);
        for (const std::vector<std::string>& zeile : b.Zeilen) {
            Pruefe(zeile.size() == b.Kopf.size());
            for (const std::string& zelle : zeile)
                PruefeText(zelle);
        }
        Pruefe((b.Art == Blockart::Kurve) != b.Svg.empty());
    }
    Pruefe(freieZeile == !bezeichnung.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const Dezimalzeichen dezimal = fdp.ConsumeBool() ? Komma : Punkt;
    Berichtskopf kopf;
    kopf.Erstellt = {fdp.ConsumeIntegralInRange(1970, 9999), fdp.ConsumeIntegralInRange(1, 12),
                     fdp.ConsumeIntegralInRange(1, 31),      fdp.ConsumeIntegralInRange(0, 23),
                     fdp.ConsumeIntegralInRange(0, 59),      fdp.ConsumeIntegralInRange(0, 60),
                     fdp.ConsumeIntegralInRange(-720, 840)};
    const std::string bezeichnung = fdp.ConsumeRandomLengthString(300);
    kopf.Bezeichnung = bezeichnung;
    const Werkstoffeintrag& eintrag =
        Werkstoffkatalog[fdp.ConsumeIntegralInRange<std::size_t>(0, Werkstoffkatalog.size() - 1)];
    const auto skala = [&] {
        return eintrag
            .Skalen[fdp.ConsumeIntegralInRange<std::size_t>(0, eintrag.Skalen.size() - 1)];
    };
    const std::string_view ein = skala();
    const std::string_view aus = skala();
    const int art = fdp.ConsumeIntegralInRange(0, 3);
    std::vector<std::string> texte;
    for (int i = art == 3 ? 1 : fdp.ConsumeIntegralInRange(1, art == 2 ? 5 : 3); i > 0; --i)
        texte.push_back(fdp.ConsumeRandomLengthString(art == 3 ? 200 : 12));
    const std::vector<std::string_view> werte(texte.begin(), texte.end());

    Bericht bericht;
    if (art <= 1) {
        const Wahl wahl = WaehleSkalen(eintrag.TabellenName, ein, aus);
        Pruefe(wahl.Fehler == Wahlfehler::Keiner);
        bericht = art == 0 ? Einzelbericht(kopf, wahl.Skalen, werte, dezimal)
                           : Allebericht(kopf, wahl.Skalen, werte, dezimal);
    } else if (art == 2) {
        // Limits, then readings: the first two texts are the limits.
        const std::span<const std::string_view> alle(werte);
        const Grenzanfrage anfrage{eintrag.TabellenName,
                                   ein,
                                   alle[0],
                                   alle.size() > 1 ? alle[1] : "-",
                                   aus,
                                   alle.subspan(alle.size() > 1 ? 2 : 1)};
        const Grenzpruefung pruefung = PruefeGrenzen(anfrage, dezimal);
        if (pruefung.Fehler != Grenzfehler::Keiner)
            return 0;
        bericht = Grenzbericht(kopf, pruefung);
    } else {
        const Stapeltext lauf = UmwerteStapeltext(texte.front(), dezimal);
        bericht = Stapelbericht(kopf, lauf.Ausgabe, lauf.Bilanz);
        // One row per input line, and the counts add up to the lines.
        for (const Berichtsblock& b : bericht.Bloecke) {
            if (b.Art == Blockart::Tabelle)
                Pruefe(b.Zeilen.size() == lauf.Bilanz.Eingabezeilen);
            for (const Angabe& a : b.Angaben)
                if (a.Name == "Sätze statt eines Ergebnisses")
                    Pruefe(a.Wert.size() <= FormatiereGanz(lauf.Bilanz.Eingabezeilen).size());
        }
    }
    PruefeBericht(bericht, bezeichnung);
    return 0;
}
