// The page texts as running text for a phone's column.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "texte/anzeigetexte.h"

namespace morvalen::anzeige {
namespace {

TEST(Fliesstext, ZeileMitLeerzeichenAmEndeLaeuftWeiter)
{
    constexpr std::array zeilen{std::string_view("Ein Satz, der "), std::string_view("weitergeht."),
                                std::string_view("Eine neue Zeile."), std::string_view(""),
                                std::string_view("Absatz.")};
    EXPECT_EQ(Fliesstext(zeilen), "Ein Satz, der weitergeht.\nEine neue Zeile.\n\nAbsatz.");
    EXPECT_EQ(Fliesstext({}), "");
}

TEST(Fliesstext, MethodentexteOhneDieZeilenDesFensters)
{
    for (const auto zeilen : {VickersZeilen(), BrinellZeilen(), RockwellZeilen()}) {
        const std::string text = Fliesstext(zeilen);
        EXPECT_EQ(text.find(" \n"), std::string::npos) << text;
        // Every character of the window's lines, none lost or added but line ends.
        std::size_t zeichen = 0;
        for (const std::string_view z : zeilen)
            zeichen += z.size();
        EXPECT_EQ(text.size() -
                      static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
                  zeichen);
    }
    EXPECT_NE(Fliesstext(VickersZeilen()).find("geraden Pyramide mit einer"), std::string::npos);
}

}  // namespace
}  // namespace morvalen::anzeige
