// The packaged achievements: all 24 tag words, each reached by the counters
// the game raises, in the order the raisers raise them.

#include <set>

#include "tests/stats/StatsTest.h"

namespace stats_test {
namespace {

// The helpers raise a batch of counters and then run the completion check; the tests read the
// result back as unlocked tag numbers.
class PackagedAchievementsTest : public StatsTest {
protected:
    AchievementManager* m() { return AchievementManager::getInstance(); }
    bool unlocked(int tag) {
        for (int t : unlockedIds()) {
            if (t == tag) return true;
        }
        return false;
    }
    // The quest screen after a solved puzzle.
    void solvePuzzle(float seconds, int coins = 0, int hints = 0, int languages = 0) {
        // All five counters are reported even when their value is 0, and one check follows the
        // whole batch, so conditions are judged on the complete puzzle.
        m()->OnAchievementUpdate("Puzzle", 1);
        m()->OnAchievementUpdate("Time", seconds);
        m()->OnAchievementUpdate("Coins", coins);
        m()->OnAchievementUpdate("Hint", hints);
        m()->OnAchievementUpdate("Language", languages);
        m()->CheckAllAchievementsComplete();
    }
    // The Challenge screen: each word, then the game over.
    void playSession(int words, float seconds, int coins, int score) {
        // Words are checked one at a time, so a word condition can be met before the session's
        // time, coins and score are known.
        for (int i = 0; i < words; ++i) {
            m()->OnAchievementUpdate("Word", 1);
            m()->CheckAllAchievementsComplete();
        }
        m()->OnAchievementUpdate("CTime", seconds);
        m()->OnAchievementUpdate("CCoins", coins);
        m()->OnAchievementUpdate("Score", score);
        m()->OnAchievementUpdate("Session", 1);
        m()->CheckAllAchievementsComplete();
    }
};

TEST_F(PackagedAchievementsTest, EveryTagWordOnceWithValidConditions) {
    // Repeated names collapse in the set, so the size checked below counts distinct tag words.
    std::set<std::string> names;
    for (AchievementObserver* a : m()->GetAchievements()) {
        names.insert(a->getAchievementName());
        EXPECT_NE(AchievementManager::findTag(a->getAchievementName()), nullptr) << a->getAchievementName();
        EXPECT_FALSE(a->getAchievementId().empty());
        EXPECT_FALSE(a->getDescription().empty());
        EXPECT_FALSE(a->getAcceptanceConditions().empty()) << a->getAchievementName();
        EXPECT_FALSE(a->IsCompleted());
    }
    EXPECT_EQ(names.size(), 24u);
    EXPECT_TRUE(unlockedIds().empty());
}

TEST_F(PackagedAchievementsTest, PuzzleCounts) {
    solvePuzzle(40.f);
    EXPECT_EQ(unlockedIds(), std::vector<int>({1}));
    // Starting at 1 accounts for the puzzle already solved: eight more make nine, which leaves tag
    // 2 locked until the tenth.
    for (int i = 1; i < 9; ++i) solvePuzzle(40.f);
    EXPECT_FALSE(unlocked(2));
    solvePuzzle(40.f);
    EXPECT_TRUE(unlocked(2));
    for (int i = 10; i < 100; ++i) solvePuzzle(40.f);
    EXPECT_TRUE(unlocked(3));
    EXPECT_TRUE(unlocked(15)) << "100 puzzles of 40 s are more than an hour";
    EXPECT_FALSE(unlocked(4));
    for (int i = 100; i < 1000; ++i) solvePuzzle(40.f);
    EXPECT_TRUE(unlocked(4));
    EXPECT_TRUE(unlocked(5));
    EXPECT_TRUE(unlocked(8));
    EXPECT_TRUE(unlocked(16));
    EXPECT_FALSE(unlocked(11)) << "never fast enough";
}

TEST_F(PackagedAchievementsTest, RunsWithoutMistakesOrHints) {
    // A wrong letter breaks the run of clean puzzles.
    solvePuzzle(40.f);
    // Three puzzles are solved before tag 6 is first checked, but the wrong letter comes after the
    // first, so the run is still too short. The hinted puzzles that follow do extend it.
    m()->OnAchievementUpdate("WrongAttempt", 1);
    solvePuzzle(40.f);
    solvePuzzle(40.f, 0, 1);
    EXPECT_FALSE(unlocked(6));
    solvePuzzle(40.f, 0, 1);
    solvePuzzle(40.f, 0, 1);
    EXPECT_TRUE(unlocked(6));
    EXPECT_FALSE(unlocked(13));
    // Tag 13 stayed locked through the hinted puzzles; five without a hint unlock it.
    for (int i = 0; i < 5; ++i) solvePuzzle(40.f);
    EXPECT_TRUE(unlocked(13));
}

TEST_F(PackagedAchievementsTest, FastPuzzlesLanguagesCoinsAndOthers) {
    // Twenty puzzles report 200 coins in all, and only the last reports a third language. The
    // later 1300 brings the coins to 1500, which unlocks tag 12.
    for (int i = 0; i < 20; ++i) solvePuzzle(25.f, 10, 0, i < 19 ? 2 : 3);
    EXPECT_TRUE(unlocked(11));
    EXPECT_TRUE(unlocked(10));
    EXPECT_FALSE(unlocked(12));
    m()->OnAchievementUpdate("Coins", 1300);
    m()->CheckAllAchievementsComplete();
    EXPECT_TRUE(unlocked(12));
    // The jackpot is raised before its coins, and both come before the single check.
    m()->OnAchievementUpdate("Jackpot", 1);
    m()->OnAchievementUpdate("Coins", 250);
    m()->CheckAllAchievementsComplete();
    EXPECT_TRUE(unlocked(14));
    for (int i = 0; i < 5; ++i) {
        m()->OnAchievementUpdate("AskCount", 1);
        m()->CheckAllAchievementsComplete();
    }
    EXPECT_TRUE(unlocked(7));
    for (int i = 0; i < 25; ++i) {
        // Testing before each raise proves that 24 levels are not enough and the 25th is.
        EXPECT_FALSE(unlocked(9));
        m()->OnAchievementUpdate("XpLevel", 1);
        m()->CheckAllAchievementsComplete();
    }
    EXPECT_TRUE(unlocked(9));
}

TEST_F(PackagedAchievementsTest, ChallengeSessions) {
    // This session falls short of all four tags; the next one is slightly higher in every value
    // and unlocks them.
    playSession(11, 100.f, 40, 50);
    for (int tag : {17, 18, 20, 23}) EXPECT_FALSE(unlocked(tag)) << tag;
    playSession(12, 120.f, 50, 51);
    for (int tag : {17, 18, 20, 23}) EXPECT_TRUE(unlocked(tag)) << tag;
    EXPECT_FALSE(unlocked(19));
    // Eight more sessions make ten, with 119 words and 220 + 3200 = 3420 seconds in total.
    for (int i = 0; i < 8; ++i) playSession(12, 400.f, 120, 60);
    EXPECT_TRUE(unlocked(19));
    EXPECT_TRUE(unlocked(21));
    EXPECT_TRUE(unlocked(22));
    EXPECT_FALSE(unlocked(24));
    // With no coins or score, only the running totals grow: 11 sessions, 120 words and 3820
    // seconds. Tag 24 therefore does not depend on a strong final session.
    playSession(1, 400.f, 0, 0);
    EXPECT_TRUE(unlocked(24));
}

}  // namespace
}  // namespace stats_test
