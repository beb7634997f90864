// The remote values of platform/RemoteConfig (tested here with the shared
// services, whose globals they write).
#include <gtest/gtest.h>

#include <string>

#include "base/Globals.h"
#include "engine/storage/UserDefault.h"
#include "platform/RemoteConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

using namespace engine;

namespace {

// Plants text answers in the bridge double, runs the fetch calls of RemoteConfig and reads back
// the globals they write, plus the UserDefault store for invites and the profile name. The globals
// are input as well as output: where a text gives no usable number, an earlier value may survive,
// so the tables set "before" values ahead of each fetch. A getter with no entry in the bridge's
// texts gets the bridge's own answer, which is a different case from an entry holding an empty
// text. The two parsing helpers are checked directly, because every later table rests on their
// rules.
class RemoteConfigTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
    }
    RemoteConfig* rc() { return RemoteConfig::getInstance(); }
    engine::test::TestBridge* bridge = nullptr;
};

TEST_F(RemoteConfigTest, ToIntIsAtoi) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading white space is skipped, a sign must touch its digits, and reading stops at the first
    // other character, so "25_30" gives 25 and "- 3" gives 0. Unlike plain atoi, where overflow is
    // undefined, values out of range are expected to stop at the int limits. The lowest int is
    // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    const Case cases[] = {{"25", 25},      {"  7x", 7},   {"-3", -3},   {"+4", 4},  {"", 0},
                          {"abc", 0},      {"_5", 0},     {"25_30", 25}, {"\t\n12", 12},
                          {"- 3", 0},      {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(RemoteConfig::toInt(c.text), c.value) << "'" << c.text << "'";
    }
}

// The number of pieces is the number of underscores plus one, so "_6_" gives three. Empty pieces
// must survive because position decides which value a piece belongs to, and "_" (two pieces) is
// handled differently from "" (one piece) in the pair games.
TEST_F(RemoteConfigTest, SplitKeepsEmptyPieces) {
    EXPECT_EQ(RemoteConfig::splitPieces("3_6"), (std::vector<std::string>{"3", "6"}));
    EXPECT_EQ(RemoteConfig::splitPieces("_6_"), (std::vector<std::string>{"", "6", ""}));
    EXPECT_EQ(RemoteConfig::splitPieces("7"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(RemoteConfig::splitPieces(""), (std::vector<std::string>{""}));
}

// Pair games: word hunt (defaults 3, 6), word search (3, 3), Quilo (3, 3),
// quiz (2, 2).
TEST_F(RemoteConfigTest, PairGamesTable) {
    // Pointers to the globals let one table drive four getters. q receives the first piece of the
    // text and c the second.
    struct Case {
        const char* getter;
        int* q;
        int* c;
        const char* text;
        int before_q, before_c;
        int q_after, c_after;
    };
    // With two or more pieces, a piece below 1 takes its default and the earlier value is ignored:
    // "5_0" gives 5 and 6, and "x_y" over 4, 4 gives 3, 6. With a single piece the text is no
    // pair, so earlier values of 1 or more stay and others take the default: the quiz text "7"
    // over 0, 5 gives 2, 5. A third piece is ignored.
    const Case cases[] = {
        {"getWordHuntZandris", &me_iWordHuntQValue, &me_iWordHuntCValue, "5_0", 0, 0, 5, 6},
        {"getWordHuntZandris", &me_iWordHuntQValue, &me_iWordHuntCValue, "8_9", 1, 1, 8, 9},
        {"getWordHuntZandris", &me_iWordHuntQValue, &me_iWordHuntCValue, "8_9_1", 0, 0, 8, 9},
        {"getWordHuntZandris", &me_iWordHuntQValue, &me_iWordHuntCValue, "x_y", 4, 4, 3, 6},
        {"getWordSearchZandris", &me_iWordSearchQValue, &me_iWordSearchCValue, "", 0, 0, 3, 3},
        {"getWordSearchZandris", &me_iWordSearchQValue, &me_iWordSearchCValue, "", 4, 7, 4, 7},
        {"getWordSearchZandris", &me_iWordSearchQValue, &me_iWordSearchCValue, "_", 4, 7, 3, 3},
        {"getFourLettersZandris", &me_iFourLetterQValue, &me_iFourLetterCValue, "-1_12", 0, 0, 3, 12},
        {"getQuizZandris", &me_iQuizCValue, &me_iQuizCMValue, "7", 0, 5, 2, 5},
        {"getQuizZandris", &me_iQuizCValue, &me_iQuizCMValue, "7", 4, 1, 4, 1},
    };
    for (const auto& c : cases) {
        // The reset has to come before the two "before" values are planted, or it would wipe them.
        // It is needed per row because one fetch writes the values of all games, not just the
        // row's own.
        resetGlobalsToLoadValues();
        *c.q = c.before_q;
        *c.c = c.before_c;
        bridge->texts[c.getter] = c.text;
        rc()->fetchZandriValuesForAllGames();
        EXPECT_EQ(*c.q, c.q_after) << c.getter << " '" << c.text << "'";
        EXPECT_EQ(*c.c, c.c_after) << c.getter << " '" << c.text << "'";
        // Without the entry this getter answers with the bridge's own text again, so no row's text
        // lingers into later rows.
        bridge->texts.erase(c.getter);
    }
}

// No text is planted here, so the bridge's own answers are parsed. Word search shows it: its
// second value becomes 6, while the default used for an empty text is 3.
TEST_F(RemoteConfigTest, BaseBridgeAnswersGiveTheBaseValues) {
    rc()->fetchZandriValuesForAllGames();
    EXPECT_EQ(me_iWordHuntQValue, 3);
    EXPECT_EQ(me_iWordHuntCValue, 6);
    EXPECT_EQ(me_iWordSearchQValue, 3);
    EXPECT_EQ(me_iWordSearchCValue, 6);
    EXPECT_EQ(me_iQuizCValue, 2);
    EXPECT_EQ(me_iLudoValue, 25);
    EXPECT_EQ(me_iSnakeValue, 25);
}

TEST_F(RemoteConfigTest, SingleGamesTable) {
    struct Case {
        const char* text;
        int before;
        int after;
    };
    // Only the empty text lets an earlier value stand ("" over 40 keeps 40). A text that is
    // present but reads below 1 takes the default 25 even when a good value was there, as "-3"
    // over 40 and "abc" over 9 show.
    const Case cases[] = {{"", 0, 25}, {"", 40, 40}, {"-3", 40, 25}, {"25_30", 0, 25},
                          {"60", 0, 60}, {"abc", 9, 25}};
    for (const auto& c : cases) {
        me_iLudoValue = c.before;
        me_iSnakeValue = c.before;
        bridge->texts["getLudoZandris"] = c.text;
        bridge->texts["getSnakeZandris"] = c.text;
        rc()->fetchZandriValuesForAllGames();
        EXPECT_EQ(me_iLudoValue, c.after) << "'" << c.text << "'";
        EXPECT_EQ(me_iSnakeValue, c.after) << "'" << c.text << "'";
    }
}

// A count in the text is taken as it is, 0 included ("0_0" is a run
// without a reward); a value the text gives no count for keeps 1 or more
// and otherwise takes its default.
TEST_F(RemoteConfigTest, DailyRewardsTakeTheTextsCountsAsTheyAre) {
    struct Case {
        const char* text;
        int beforeCoins, beforeHints;
        int coins, hints;
    };
    // Both pieces must be there before either counts: "12" over 7, 0 leaves 7 and gives the
    // default 3. A piece without digits or with a negative number counts as not given, so "-2_1"
    // over 0, 0 yields 6 and 1. Blanks around a number do no harm.
    const Case cases[] = {
        {"0_0", 9, 9, 0, 0},   {"", 0, 0, 6, 3},     {"", 8, 0, 8, 3},     {"12", 0, 0, 6, 3},
        {"10_4", 0, 0, 10, 4}, {"a_b", 5, 5, 5, 5},  {"a_b", 0, 0, 6, 3},  {"-2_1", 0, 0, 6, 1},
        {"7_0", 0, 0, 7, 0},   {"0_2", 4, 4, 0, 2},  {" 3 _ 1 ", 0, 0, 3, 1}, {"12", 7, 0, 7, 3},
    };
    for (const auto& c : cases) {
        me_iDailyRewradCoins = c.beforeCoins;
        me_iDailyRewradHints = c.beforeHints;
        bridge->texts["getDailyChallengeRewards"] = c.text;
        rc()->fetchDailychallengerewards();
        EXPECT_EQ(me_iDailyRewradCoins, c.coins) << "'" << c.text << "'";
        EXPECT_EQ(me_iDailyRewradHints, c.hints) << "'" << c.text << "'";
    }
}

TEST_F(RemoteConfigTest, InviteValuesAreStoredAndReadBack) {
    UserDefault* store = UserDefault::getInstance();
    bridge->texts["getInviteFriendValues"] = "12_2";
    rc()->FetchInviteFriendsValues();
    EXPECT_EQ(me_iNumberofInvite, 12);
    EXPECT_EQ(me_iNumberofHints, 2);
    EXPECT_EQ(store->getIntegerForKey("NUMOFINVITES"), 12);
    EXPECT_EQ(store->getIntegerForKey("NUMOFHINTS"), 2);
    EXPECT_TRUE(store->getBoolForKey("DIDFETCHINVITEVALUES"));

    // The globals are cleared so that 10 and 1 can only come from the next fetch. The store still
    // holds 12 and 2 at this point, so the result also shows that an empty text does not bring the
    // stored pair back.
    me_iNumberofInvite = 0;
    me_iNumberofHints = 0;
    bridge->texts["getInviteFriendValues"] = "";
    rc()->FetchInviteFriendsValues();
    EXPECT_EQ(me_iNumberofInvite, 10);
    EXPECT_EQ(me_iNumberofHints, 1);
    EXPECT_EQ(store->getIntegerForKey("NUMOFINVITES"), 10);

    // Zero read from a non-empty text takes the floor too.
    bridge->texts["getInviteFriendValues"] = "0_x";
    rc()->FetchInviteFriendsValues();
    EXPECT_EQ(me_iNumberofInvite, 10);
    EXPECT_EQ(me_iNumberofHints, 1);
    EXPECT_EQ(store->getIntegerForKey("NUMOFHINTS"), 1);

    // The base bridge's own answer.
    bridge->texts.erase("getInviteFriendValues");
    me_iNumberofInvite = 0;
    rc()->FetchInviteFriendsValues();
    EXPECT_EQ(me_iNumberofInvite, 10);
    EXPECT_EQ(me_iNumberofHints, 1);
}

// An empty Java name never replaces the one the player has: the first
// launch's "Guest" stays at the first hub and after it.
TEST_F(RemoteConfigTest, ProfileNameOncePerInstallationAndNeverEmptied) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("PlayerProfileName", "Guest");
    me_ProfileName = "Guest";
    bridge->texts["getProfileName"] = "";
    rc()->fetchProfileName();
    // The flag is set although the answer was empty, so even an empty answer uses up the one fetch
    // an installation gets.
    EXPECT_TRUE(store->getBoolForKey("DIDFETCHPROFILENAME"));
    EXPECT_EQ(me_ProfileName, "Guest");
    EXPECT_EQ(store->getStringForKey("PlayerProfileName"), "Guest");

    bridge->texts["getProfileName"] = "Meera";
    rc()->fetchProfileName();
    EXPECT_EQ(me_ProfileName, "Guest");
    EXPECT_EQ(store->getStringForKey("PlayerProfileName"), "Guest");
    // A count of 1 shows that the second fetch never asked the bridge, rather than asking and then
    // dropping "Meera".
    EXPECT_EQ(bridge->count("getProfileName"), 1);
}

TEST_F(RemoteConfigTest, FetchAllRunsTheFourStepsInOrder) {
    bridge->texts["getProfileName"] = "Meera";
    rc()->fetchValuesFromRemoteConfig();
    // Four steps make nine bridge calls: the name, six game values in one step, the daily rewards,
    // the invites. Comparing the whole list makes an extra, missing or reordered call fail.
    const std::vector<std::string> expected = {
        "getProfileName",     "getWordHuntZandris",     "getWordSearchZandris",
        "getFourLettersZandris", "getQuizZandris",      "getLudoZandris",
        "getSnakeZandris",    "getDailyChallengeRewards", "getInviteFriendValues"};
    EXPECT_EQ(bridge->names(), expected);
    EXPECT_EQ(me_ProfileName, "Meera");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("PlayerProfileName"), "Meera");
}

}  // namespace
