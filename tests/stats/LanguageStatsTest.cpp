// The Quest and Challenge record rules.

#include <gtest/gtest.h>

#include <limits>

#include "stats/LanguageStats.h"

namespace {

// One row of the shared rule table: the record's state before an update, the time fed in and both
// expected ends. The text names the rule and is printed when a row fails.
struct TimeCase {
    const char* what;
    float shortest, longest, time;
    float wantShortest, wantLongest;
};

TEST(LanguageStatsTest, ShortestAndLongestTimeRules) {
    // A stored 0 also means "no time yet", so in the first row 15 replaces both ends. A skip's 0
    // is lower than 12.5 and becomes the shortest time, while the longest stays at 20.
    const TimeCase cases[] = {
        {"fresh record takes the first time for both", 0.f, 0.f, 15.f, 15.f, 15.f},
        {"a skip (time 0) becomes the shortest time", 12.5f, 20.f, 0.f, 0.f, 20.f},
        {"a shorter time replaces the shortest", 12.5f, 20.f, 10.f, 10.f, 20.f},
        {"a longer time replaces the longest", 12.5f, 20.f, 30.f, 12.5f, 30.f},
        {"an equal time counts for both ends", 12.5f, 12.5f, 12.5f, 12.5f, 12.5f},
        {"time 0 changes the longest only when it is 0", 5.f, 0.f, 0.f, 0.f, 0.f},
        {"a middle time changes neither", 10.f, 30.f, 20.f, 10.f, 30.f},
    };
    for (const TimeCase& c : cases) {
        // The first two numbers are the puzzle count and the hints; the times follow as shortest,
        // longest and total.
        LanguageStats quest("HINDI", 1, 0, c.shortest, c.longest, 0.f);
        quest.UpdateData("HINDI", 2, 0, c.time);
        EXPECT_EQ(quest.getShortestTime(), c.wantShortest) << c.what;
        EXPECT_EQ(quest.getLongestTime(), c.wantLongest) << c.what;
        // The same row runs through the Challenge record, so the two classes cannot drift apart.
        // Its numbers are sessions, best score, words and hints, then the three times.
        RushLanguageStats rush("HINDI", 0, 0, 0, 0, c.shortest, c.longest, 0.f);
        rush.UpdateData("HINDI", 1, 0, 0, 0, c.time);
        EXPECT_EQ(rush.getShortestTime(), c.wantShortest) << c.what;
        EXPECT_EQ(rush.getLongestTime(), c.wantLongest) << c.what;
    }
}

TEST(LanguageStatsTest, SkipThenSolveSetsShortestFromZero) {
    LanguageStats quest("HINDI", 1, 0, 12.5f, 20.f, 32.5f);
    quest.UpdateData("HINDI", 5, 0, 0.f);
    EXPECT_EQ(quest.getShortestTime(), 0.f);
    // The skip left 0, which reads as unset, so 20 is taken although the record once held 12.5.
    quest.UpdateData("HINDI", 6, 0, 20.f);
    EXPECT_EQ(quest.getShortestTime(), 20.f);
}

TEST(LanguageStatsTest, QuestCountIsReplacedHintsAndTimeAddUp) {
    LanguageStats quest("TAMIL", 40, 3, 0.f, 0.f, 100.f);
    // The count is passed as a total and the hints as an increment: 40 becomes 12, while 3 + 2
    // gives 5.
    quest.UpdateData("TAMIL", 12, 2, 8.f);
    EXPECT_EQ(quest.getPuzzleCount(), 12);  // the latest value, even lower
    EXPECT_EQ(quest.getHintUsed(), 5);
    EXPECT_EQ(quest.getTotalTime(), 108.f);
}

TEST(LanguageStatsTest, ChallengeBestScoreIsReplacedTheRestAddsUp) {
    RushLanguageStats rush("TAMIL", 4, 90, 30, 2, 60.f, 120.f, 400.f);
    // The score of 40 is below the stored 90 and still replaces it; sessions, words, hints and
    // time are added, such as 30 + 7 = 37 words.
    rush.UpdateData("TAMIL", 1, 40, 7, 1, 90.f);
    EXPECT_EQ(rush.getBestScore(), 40);
    EXPECT_EQ(rush.getSessionCount(), 5);
    EXPECT_EQ(rush.getWordCount(), 37);
    EXPECT_EQ(rush.getHintUsed(), 3);
    EXPECT_EQ(rush.getTotalTime(), 490.f);
}

TEST(LanguageStatsTest, SyncReplacesEveryFieldEvenWithLowerValues) {
    LanguageStats quest("ODIA", 50, 9, 3.f, 90.f, 900.f);
    quest.UpdateDataFromSync("ODIA", 2, 1, 5.f, 6.f, 11.f);
    EXPECT_EQ(quest.getPuzzleCount(), 2);
    EXPECT_EQ(quest.getHintUsed(), 1);
    EXPECT_EQ(quest.getShortestTime(), 5.f);
    EXPECT_EQ(quest.getLongestTime(), 6.f);
    EXPECT_EQ(quest.getTotalTime(), 11.f);
    RushLanguageStats rush("ODIA", 9, 99, 99, 9, 1.f, 2.f, 3.f);
    // Every argument differs, so a checked field filled from the wrong position fails.
    rush.UpdateDataFromSync("ODIA", 1, 2, 3, 4, 5.f, 6.f, 7.f);
    EXPECT_EQ(rush.getSessionCount(), 1);
    EXPECT_EQ(rush.getBestScore(), 2);
    EXPECT_EQ(rush.getWordCount(), 3);
    EXPECT_EQ(rush.getHintUsed(), 4);
    EXPECT_EQ(rush.getTotalTime(), 7.f);
}

TEST(LanguageStatsTest, OtherLanguageOrCaseChangesNothing) {
    LanguageStats quest("HINDI", 3, 1, 2.f, 4.f, 6.f);
    // The name must match exactly, including case; otherwise both kinds of update leave the record
    // as it was.
    quest.UpdateData("hindi", 9, 9, 9.f);
    quest.UpdateData("PUNJABI", 9, 9, 9.f);
    quest.UpdateDataFromSync("ENGLISH", 9, 9, 9.f, 9.f, 9.f);
    EXPECT_EQ(quest.getPuzzleCount(), 3);
    EXPECT_EQ(quest.getHintUsed(), 1);
    EXPECT_EQ(quest.getTotalTime(), 6.f);
}

TEST(LanguageStatsTest, CumulativeCountersSaturateInsteadOfWrapping) {
    // Sessions start at the limit and words one below it, so adding 1 and 5 would overflow a
    // signed int, which is undefined behaviour. Both must stop at the maximum.
    RushLanguageStats rush("HINDI", std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::max() - 1, 0, 0.f,
                           0.f, 0.f);
    rush.UpdateData("HINDI", 1, 0, 5, 0, 1.f);
    EXPECT_EQ(rush.getSessionCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(rush.getWordCount(), std::numeric_limits<int>::max());
}

}  // namespace
