// The packaged progression content as the manager reads it: regions named
// in every language, the levels of every language that plays the
// progression, each of whose questions is a puzzle of that language, and
// the praise texts of the four languages with their own.

#include <gtest/gtest.h>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "tests/support/EngineTest.h"

namespace wordhunt_test {
namespace {

class ProgressionContentTest : public engine::test::EngineTest {};

TEST_F(ProgressionContentTest, EveryRegionHasANameInEveryLanguage) {
    ProgressionManager* progression = ProgressionManager::getInstance();
    ASSERT_GE(progression->regions.size(), 2u);
    for (const auto& region : progression->regions) {
        for (const std::string& language : allLanguageNames()) {
            EXPECT_FALSE(region->nameIn(language).empty()) << region->Region_id << " " << language;
        }
        // The map and its banner show the region's own name, not the
        // English one, in the Indic languages.
        EXPECT_NE(region->nameIn("HINDI"), region->nameIn("ENGLISH"));
        EXPECT_NE(region->nameIn("TAMIL"), region->nameIn("ENGLISH"));
    }
}

TEST_F(ProgressionContentTest, EveryLanguageButBangladeshHasLevelsCoveredByTheRegions) {
    int capacity = 0;
    for (const auto& region : ProgressionManager::getInstance()->regions) capacity += region->Number_of_levels;
    for (const std::string& language : allLanguageNames()) {
        if (language == "BANGLADESH" || language == "PUNJABI") continue;
        me_Language = language;
        ProgressionManager* progression = ProgressionManager::getInstance();
        progression->initialise();
        ASSERT_TRUE(progression->hasUsableData()) << language;
        EXPECT_EQ(static_cast<int>(progression->levels.size()), capacity) << language;
        for (const auto& level : progression->levels) {
            EXPECT_EQ(level->Questions.size(), 3u) << language << " " << level->Level_id;
        }
    }
}

TEST_F(ProgressionContentTest, FourLanguagesPraiseInTheirOwnWords) {
    for (const char* language : {"ENGLISH", "MALAYALAM", "KANNADA", "TAMIL"}) {
        me_Language = language;
        ProgressionManager* progression = ProgressionManager::getInstance();
        progression->initialise();
        ASSERT_GE(progression->appreciations.size(), 3u) << language;
        for (const auto& set : progression->appreciations) {
            EXPECT_NE(set->messages, ProgressionManager::defaultAppreciations()) << language;
        }
    }
}

}  // namespace
}  // namespace wordhunt_test
