// Player names as the board games show them.

#include <gtest/gtest.h>

#include "games/shared_board/BoardGameNames.h"

namespace {

TEST(BoardGameNamesTest, NamesAreCutToTwelveCharactersNeverInsideOne) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"", ""},
        {"Asha", "Asha"},
        {"Anjali Ramachandran", "Anjali Ramac"},
        // Devanagari: three bytes a character, cut after the twelfth.
        {"\u0930\u093e\u092e\u091a\u0902\u0926\u094d\u0930\u0928 \u0915\u0941\u092e\u093e\u0930",
         "\u0930\u093e\u092e\u091a\u0902\u0926\u094d\u0930\u0928 \u0915\u0941"},
        // A line break or tab shows as a space; a broken byte as U+FFFD.
        {"Ravi\nKumar", "Ravi Kumar"},
        {"Om\t\xff", "Om \xef\xbf\xbd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boundedPlayerName(c.name), c.shown);
    }
    EXPECT_EQ(boundedPlayerName("abcdef", 3), "abc");
}

}  // namespace
