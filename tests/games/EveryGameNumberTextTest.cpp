// A text with a number is its translation filled with the number, in every
// game and language: the Challenge clocks' ten-second warning.

#include <gtest/gtest.h>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "tests/games/EveryGame.h"

namespace every_game {

namespace {

std::vector<std::string> toastsShown() {
    std::vector<std::string> out;
    engine::test::TestBridge* bridge = recorder();
    if (bridge == nullptr) return out;
    for (const auto& call : bridge->named("ShowToastMessage"))
        if (!call.values.empty()) out.push_back(call.values[0]);
    return out;
}

TEST(EveryGameTest, TheTenSecondWarningIsItsTranslationFilledWithTen) {
    // Languages that put the number first, after a word, and in another
    // script.
    const char* languages[] = {"ENGLISH", "BANGLA", "TAMIL", "HINDI"};
    ASSERT_FALSE(table<ClockWarning>().empty());
    for (const Entry<ClockWarning>& entry : table<ClockWarning>()) {
        for (const char* language : languages) {
            SCOPED_TRACE(entry.name + ", " + language);
            std::unique_ptr<ClockWarning> game = entry.make();
            game->open();
            me_Language = language;
            // A 20 s clock at most is at ten seconds left within 11 s.
            game->frames(11 * 60);
            const std::string warning = LanguageTranslator::withNumber(
                LanguageTranslator::getInstance()->getTranslatorStringWithTag("SecondLeft"), 10);
            ASSERT_EQ(warning.find("%d"), std::string::npos);
            int shown = 0;
            for (const std::string& toast : toastsShown()) {
                EXPECT_EQ(toast.find('%'), std::string::npos) << toast;
                shown += toast == warning ? 1 : 0;
            }
            EXPECT_EQ(shown, 1) << warning;
        }
    }
}

}  // namespace
}  // namespace every_game
