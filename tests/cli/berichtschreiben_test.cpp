// The report's module given a document that slipped past the cleaning:
// cairo stops drawing at a noncharacter, and the report must fail whole
// instead of filing a page that ends there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bericht/bericht.h"
#include "berichtschreiben.h"
#include "lauf.h"

namespace {

using namespace morvalen;

// The lookup handed to SchreibeBericht. It answers only the name MORVALEN_PDF_MODUL, with the
// module path compiled into the test, and gives null for any other name.
const char* Modul(const char* name)
{
    return std::string_view(name) == "MORVALEN_PDF_MODUL" ? MORVALEN_PDF_MODUL_DATEI : nullptr;
}

// A small report with a title, one paragraph and a two-column table. Only the paragraph's text
// changes between calls.
Bericht Dokument(const std::string& zeile)
{
    Bericht b;
    b.Titel = "Härteumwertung nach EN ISO 18265";
    b.Autor = "Morvalen";
    b.ErstelltIso = "2026-12-17T14:30:00+00:00";
    Berichtsblock titel;
    titel.Art = Blockart::Titel;
    titel.Text = b.Titel;
    Berichtsblock absatz;
    absatz.Art = Blockart::Absatz;
    absatz.Text = zeile;
    Berichtsblock tabelle;
    tabelle.Art = Blockart::Tabelle;
    tabelle.Kopf = {"Nr.", "Ergebnis"};
    tabelle.Zeilen = {{"1", "Umwertung ISO 18265 - 440 HV - B.2 - HRC"}};
    b.Bloecke = {titel, absatz, tabelle};
    return b;
}

TEST(Berichtschreiben, GescheitertesZeichnenIstEinSatzOhneDatei)
{
    const std::string ordner = NeuerOrdner("zeichnen");
    const std::string pdf = ordner + "/b.pdf";
    // A plain line must first produce a file, so the later failures can only come from the
    // character. The file is then removed so that its absence can be checked afterwards.
    ASSERT_EQ(SchreibeBericht(Dokument("Probe 4711"), pdf, Modul), std::nullopt);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::filesystem::remove(pdf);
    // U+FFFF, U+FDD0 and U+10FFFE are Unicode noncharacters. Each must bring back a message that
    // names cairo and ends saying no file was written, and the path must still not exist.
    for (const char* zeichen : {"\uFFFF", "\uFDD0", "\U0010FFFE"}) {
        SCOPED_TRACE(zeichen);
        const std::optional<std::string> fehler =
            SchreibeBericht(Dokument(std::string("Probe ") + zeichen), pdf, Modul);
        ASSERT_TRUE(fehler.has_value());
        EXPECT_TRUE(fehler->starts_with("Der Bericht lässt sich nicht schreiben: Das PDF lässt "
                                        "sich nicht zeichnen (cairo: "))
            << *fehler;
        EXPECT_TRUE(fehler->ends_with("; es ist keine Datei geschrieben.")) << *fehler;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

}  // namespace
