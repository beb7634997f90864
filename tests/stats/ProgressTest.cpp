// Puzzle counters, XP levels and the progression index.

#include "tests/stats/StatsTest.h"

namespace stats_test {
namespace {

// Drives StatsManager's arithmetic by setting the me_ counters and the store's keys directly, then
// checking what the methods derive from them. A test calls stats() before it sets counters,
// because the first getInstance() call loads saved data and fills those counters itself. Methods
// without a language argument work on me_Language.
class ProgressTest : public StatsTest {
protected:
    StatsManager* stats() { return StatsManager::getInstance(); }
};

TEST(XpLevelTest, LevelTable) {
    // Level n starts at 8 * n * n XP: 8 gives 1, 32 gives 2, 72 gives 3 and 5000 gives 25. The
    // rows sit on both sides of these edges, so a rounding slip shows up. Negative XP stays at
    // level 0.
    const int table[][2] = {{0, 0},   {7, 0},    {8, 1},    {31, 1},   {32, 2},   {71, 2},   {72, 3},
                            {100, 3}, {4999, 24}, {5000, 25}, {5001, 25}, {-8, 0},  {-100, 0}};
    for (const auto& row : table) EXPECT_EQ(StatsManager::levelForXp(row[0]), row[1]) << row[0];
}

TEST_F(ProgressTest, MigrationTurnsOldCountersIntoXpOnce) {
    store()->setBoolForKey("ISXPNOTNEWUSER", true);  // the store's own start-up skips it
    StatsManager* s = stats();
    store()->setBoolForKey("ISXPNOTNEWUSER", false);
    // Set after stats(), since start-up would overwrite them. The old counter becomes the XP as it
    // is: 100 lies between 72 and 128, hence level 3.
    me_iLevelHindi = 100;
    me_iLevelTamil = 7;
    me_iLevelOdia = -16;  // from a doctored text
    s->setXpDataForFirstTime();
    EXPECT_TRUE(store()->getBoolForKey("ISXPNOTNEWUSER"));
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI_PLAYER", -1), 3);
    EXPECT_EQ(store()->getIntegerForKey("HINDI_XP_COUNT", -1), 100);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_TAMIL_PLAYER", -1), 0);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ODIA_PLAYER", -1), 0);
    // The level is floored at 0, but the XP keeps its negative value.
    EXPECT_EQ(store()->getIntegerForKey("ODIA_XP_COUNT", 0), -16);
    // The migration flushes its own writes, so the flag and the XP reach storage together.
    EXPECT_EQ(store()->pendingChangeCount(), 0u);

    // A second run writes nothing.
    me_iLevelHindi = 900;
    s->setXpDataForFirstTime();
    EXPECT_EQ(store()->getIntegerForKey("HINDI_XP_COUNT"), 100);
}

TEST_F(ProgressTest, LevelProgressPercentages) {
    StatsManager* s = stats();
    me_Language = "HINDI";
    store()->setIntegerForKey("LEVEL_HINDI_PLAYER", 2);
    store()->setIntegerForKey("HINDI_XP_COUNT", 40);
    // Level 2 spans 32 to 72 XP, so 40 XP is (40 - 32) / (72 - 32) = 20%. The level comes from its
    // own key and is not recomputed from the XP.
    EXPECT_FLOAT_EQ(s->getLevelProgressPercentage(), 20.f);
    store()->setIntegerForKey("QUILO_HINDI_PLAYER", 0);
    store()->setIntegerForKey("QUILO_HINDI_XP_COUNT", 0);
    EXPECT_FLOAT_EQ(s->getQuiloLevelProgressPercentage(), 0.f);
    store()->setIntegerForKey("WS_HINDI_PLAYER", 1);
    store()->setIntegerForKey("WS_HINDI_XP_COUNT", 20);
    EXPECT_FLOAT_EQ(s->getWSLevelProgressPercentage(), 50.f);
    // Not clamped: a level that disagrees with the XP shows as it is.
    store()->setIntegerForKey("QZ_HINDI_PLAYER", 3);
    store()->setIntegerForKey("QZ_HINDI_XP_COUNT", 32);
    EXPECT_NEAR(s->getQuizLevelProgressPercentage(), (32.f - 72.f) / (128.f - 72.f) * 100.f, 1e-4);
    me_Language = "PUNJABI";
    EXPECT_EQ(s->getLevelProgressPercentage(), 0.f);
}

TEST_F(ProgressTest, PuzzleCounterStopsOneAboveItsCap) {
    StatsManager* s = stats();
    me_Language = "HINDI";
    me_iLevelHindi = 1600;
    EXPECT_TRUE(s->IsPuzzleAvailableForLanguage("HINDI"));
    // Returns the number before the increment, then stores the next one. 1600 is the last playable
    // Hindi puzzle, so 1601 means "all played" and later calls return 0 without moving it.
    EXPECT_EQ(s->getPlayedAndUpdateLanguagePuzzleCounts(), 1600);
    EXPECT_EQ(me_iLevelHindi, 1601);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), 1601);
    EXPECT_FALSE(s->IsPuzzleAvailableForLanguage("HINDI"));
    EXPECT_EQ(s->getPlayedAndUpdateLanguagePuzzleCounts(), 0);
    EXPECT_EQ(me_iLevelHindi, 1601);
    EXPECT_EQ(s->getPlayedPuzzCount(), 0);

    me_Language = "BANGLADESH";
    me_iLevelBangladesh = 1000;
    EXPECT_EQ(s->getPlayedAndUpdateLanguagePuzzleCounts(), 1000);
    EXPECT_EQ(s->getPlayedAndUpdateLanguagePuzzleCounts(), 0);
    EXPECT_EQ(s->getMaximumPuzzleCount(), 0);
    EXPECT_EQ(s->getPuzzCountForLanguage("BANGLADESH"), 0);
    EXPECT_EQ(s->getPuzzCountForLanguage("KANNADA"), 2100);

    me_Language = "PUNJABI";
    EXPECT_EQ(s->getPlayedAndUpdateLanguagePuzzleCounts(), 0);
    EXPECT_EQ(s->getMaximumPuzzleCount(), 0);
    EXPECT_FALSE(s->IsPuzzleAvailableForLanguage("PUNJABI"));
}

TEST_F(ProgressTest, CounterReadAgainstThePool) {
    StatsManager* s = stats();
    me_iLevelHindi = 795;
    EXPECT_EQ(s->getPlayedPuzzCount("HINDI"), 795);
    // The read also copies the counter into the store.
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), 795);
    me_iLevelHindi = 796;
    // This counter starts at 1, so 795 is the last puzzle of a pool of 795.
    EXPECT_EQ(s->getPlayedPuzzCount("HINDI"), 0);
    EXPECT_EQ(s->getPlayedPuzzCount("PUNJABI"), 0);
}

TEST_F(ProgressTest, ProgressionIndexWrapsAtThePool) {
    StatsManager* s = stats();
    me_Language = "TAMIL";
    EXPECT_EQ(s->getMaximumPuzzleCountNewProgress(), 802);
    // The index starts at 0, so 801 is the last of 802 entries. Stepping past it leaves 802, and
    // the next read wraps to 0 and sets the repeat flag.
    me_iTamilPuzzCount = 801;
    EXPECT_EQ(s->getIndexForNewProgress(), 801);
    s->IncreaseIndexForNewProgress();
    EXPECT_EQ(me_iTamilPuzzCount, 802);
    EXPECT_FALSE(store()->getBoolForKey("REPEATQ&CH_TAMIL"));
    EXPECT_EQ(s->getIndexForNewProgress(), 0);
    EXPECT_EQ(me_iTamilPuzzCount, 0);
    EXPECT_TRUE(store()->getBoolForKey("REPEATQ&CH_TAMIL"));

    // Cleared so that the check below proves the increment sets the flag too. The steps go 801,
    // 802, 0: an increment at the pool size wraps instead of adding.
    store()->setBoolForKey("REPEATQ&CH_TAMIL", false);
    me_iTamilPuzzCount = 801;
    s->IncreaseIndexForNewProgress();
    s->IncreaseIndexForNewProgress();
    EXPECT_EQ(me_iTamilPuzzCount, 0);
    EXPECT_TRUE(store()->getBoolForKey("REPEATQ&CH_TAMIL"));

    me_Language = "PUNJABI";
    EXPECT_EQ(s->getIndexForNewProgress(), 0);
    EXPECT_EQ(s->getMaximumPuzzleCountNewProgress(), 0);
}

TEST_F(ProgressTest, LanguagesPlayedAndLanguageIndex) {
    StatsManager* s = stats();
    for (int i = 0; i < 11; ++i) {
        const std::string name = s->getLanguageName(i);
        EXPECT_FALSE(name.empty());
    }
    me_iLevelBangla = 6;
    me_iLevelHindi = 5;
    me_iLevelBangladesh = me_iLevelEnglish = me_iLevelGujarati = me_iLevelKannada = me_iLevelMalayalam =
        me_iLevelMarathi = me_iLevelOdia = me_iLevelTamil = me_iLevelTelugu = 1;
    // The comparison is strict: Bangla at 6 counts, Hindi at exactly 5 does not.
    EXPECT_EQ(s->getDifferentLanguagePlayedCount(5), 1);
    EXPECT_EQ(s->getDifferentLanguagePlayedCount(0), 11);
    const char* order[] = {"BANGLA", "ENGLISH", "GUJARATI", "HINDI", "KANNADA", "MALAYALAM",
                           "MARATHI", "ODIA", "TAMIL", "TELUGU", "BANGLADESH"};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(s->getLanguageName(i), order[i]);
    EXPECT_EQ(s->getLanguageName(11), "");
    EXPECT_EQ(s->getLanguageName(-1), "");
}

TEST_F(ProgressTest, UncalledHelpers) {
    StatsManager* s = stats();
    me_Language = "HINDI";
    me_iLevelHindi = 161;
    // The counter names the next puzzle, so 161 means 160 of 1600 done.
    EXPECT_FLOAT_EQ(s->getLanguagePuzzleCompletePercentage(), 10.f);
    me_iHindiPuzzCount = 795;
    // The argument does not pick the language: HINDI's flag is set, from me_Language. Unlike
    // getIndexForNewProgress, this leaves the counter at the pool size.
    EXPECT_EQ(s->getIndexForNewLevelProgress("x"), 0);
    EXPECT_EQ(me_iHindiPuzzCount, 795);  // not reset
    EXPECT_TRUE(store()->getBoolForKey("REPEATQ&CH_HINDI"));

    me_iHindiMulPuzzCount = 200;
    // 200 is still a valid index here; the wrap starts at 201.
    EXPECT_EQ(s->getIndexForNewProgressMultiPlayer(), 200);
    me_iHindiMulPuzzCount = 201;
    EXPECT_EQ(s->getIndexForNewProgressMultiPlayer(), 0);
    me_iHindiPuzzCount = 779;
    // This moves me_iHindiPuzzCount, with a limit of 780 instead of 795.
    s->IncreaseIndexForNewProgressMultiplayer();
    EXPECT_EQ(me_iHindiPuzzCount, 780);
    s->IncreaseIndexForNewProgressMultiplayer();
    EXPECT_EQ(me_iHindiPuzzCount, 0);
    EXPECT_EQ(s->getMaximumPuzzleCountNewProgressMultuplayer(), 780);
    me_Language = "BANGLADESH";
    EXPECT_EQ(s->getMaximumPuzzleCountNewProgressMultuplayer(), 0);

    store()->setBoolForKey("ACTIVE_GAME_HINDI", true);
    store()->setBoolForKey("ACTIVE_GAME_BANGLADESH", true);
    s->ResetActiveGame();
    EXPECT_FALSE(store()->getBoolForKey("ACTIVE_GAME_HINDI"));
    EXPECT_TRUE(store()->getBoolForKey("ACTIVE_GAME_BANGLADESH"));
}

}  // namespace
}  // namespace stats_test
