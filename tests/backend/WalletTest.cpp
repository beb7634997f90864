/*
 * Checks the wallet's coin and hint balances together with what each change leaves behind: an
 * economy record in the stats queue and a committed value in the user store. A test changes the
 * balance through the wallet, then reads the queued records by field position, where field 1 is
 * the amount, 2 the direction, 3 the place, 4 the reason and 7 the balance afterwards. Reading the
 * economy queue also empties it, so setup records have to be read away before the step under test.
 * Later tests cover the launch step, the background and foreground steps and the label helpers.
 */
#include <functional>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "common/AppsFlyerManager.h"
#include "engine/storage/UserDefault.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

class WalletTest : public BackendTest {
protected:
    // The base has to set up first, as the addresses are cleared on top of its state. With the
    // stats address empty the records wait in the queue where the tests can read them, and with
    // the user server address empty the launch step's fetch sends no request.
    void SetUp() override {
        BackendTest::SetUp();
        ConfigurationController::setStatsServerAddress("");
        ConfigurationController::setUserServerAddress("");
    }
    PlayerController* wallet() { return PlayerController::sharedController(); }
    // Economy records queued so far, each as its 14 fields.
    std::vector<std::vector<std::string>> economy() {
        return queuedRecords(stats()->serializeEconomyQueue());
    }
    // The default of -1 is no possible balance here, so a value that was never stored cannot pass
    // for a stored 0.
    int storedCoins() { return engine::UserDefault::getInstance()->getIntegerForKey("Coins", -1); }
    int storedHints() { return engine::UserDefault::getInstance()->getIntegerForKey("FreeHintCount", -1); }
};

TEST_F(WalletTest, ZeroChangesNothing) {
    wallet()->addCoins(0, COIN_REWARD_PURCHASED);
    wallet()->addHints(0, HINT_REWARD_PURCHASED);
    // 125 is the balance of a fresh install, and other tests count from it.
    EXPECT_EQ(wallet()->getCoinCount(), 125);
    EXPECT_TRUE(economy().empty());
}

TEST_F(WalletTest, SpendBeyondTheBalanceEmptiesIt) {
    wallet()->setCoinCount(30, COIN_REWARD_DEFAULT);
    // Takes the record of the set call out of the queue, so that the next read holds the spend
    // alone.
    economy();
    // This call fixes the place that later records carry: game, type and level form the label, and
    // the 3 comes back as field 5.
    wallet()->sendGameStartCounter(eGame_WordHunt, eGameType_Challenge, "L7", 3, 0);
    wallet()->addCoins(-50, COIN_USED_FOR_REVIVE, eGame_None);
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    const auto records = economy();
    ASSERT_EQ(records.size(), 1u);
    const auto& r = records[0];
    EXPECT_EQ(r[0], "zandri");
    // The record keeps the amount asked for while the balance stops at zero: 30 - 50 gives a
    // balance of 0, a field 1 of -50 and a field 7 of 0.
    EXPECT_EQ(r[1], "-50");
    EXPECT_EQ(r[2], "using");
    EXPECT_EQ(r[3], "word_hunt_challenge_HINDI_L7");
    EXPECT_EQ(r[4], "used_for_revive");
    EXPECT_EQ(r[5], "3");
    EXPECT_EQ(r[6], wallet()->lastGameEnd);
    EXPECT_EQ(r[7], "0");
}

// A spend with nothing left is still reported as -1, although the balance stays at 0.
TEST_F(WalletTest, HintSpendAtZero) {
    wallet()->addHints(-1, HINT_REWARD_UNKNOWN);
    EXPECT_EQ(wallet()->getHintCount(), 0);
    const auto records = economy();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][1], "-1");
    EXPECT_EQ(records[0][2], "using");
    // No game was started, so type and level are empty but their underscores stay. The label of an
    // in-game spend ends with the level part, unlike the current kingdom label, which has no
    // trailing underscore here.
    EXPECT_EQ(records[0][3], "word_hunt__HINDI_");
    EXPECT_EQ(records[0][4], "in_game");
    EXPECT_EQ(records[0][7], "0");
}

TEST_F(WalletTest, SetCountReportsTheNewBalance) {
    wallet()->setCoinCount(125, COIN_REWARD_DEFAULT);  // fresh install: already 125
    EXPECT_TRUE(economy().empty());
    wallet()->setCoinCount(200, COIN_REWARD_DEFAULT);
    auto records = economy();
    ASSERT_EQ(records.size(), 1u);
    // A set reports the new balance, not the difference: going from 125 to 200 gives 200, not 75.
    EXPECT_EQ(records[0][1], "200");
    EXPECT_EQ(records[0][2], "grant");
    EXPECT_EQ(records[0][4], "default");
    // The balance is already 0, so this call leaves no record, and the three calls yield two. The
    // direction comes from comparing old and new: 0 to 4 is a grant, 4 to 1 a use.
    wallet()->setHintCount(0, HINT_REWARD_DEFAULT);
    wallet()->setHintCount(4, HINT_REWARD_DEFAULT);
    wallet()->setHintCount(1, HINT_REWARD_DEFAULT);
    records = economy();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][2], "grant");
    EXPECT_EQ(records[1][1], "1");
    EXPECT_EQ(records[1][2], "using");
}

TEST_F(WalletTest, ReasonNamesAndPlaces) {
    wallet()->sendGameStartCounter(eGame_Quilo, eGameType_Play, "P1", 2, 0);
    struct Case {
        // The sign of the amount picks which reason names apply, so a reason known for one
        // direction can be UNKNOWN for the other.
        int n;
        int reason;
        // The game counts only for the two entry fees, which name the game being entered and not
        // the one last started. Game 11 has an empty name.
        int game;
        const char* kingdom;
        const char* klass;
        const char* phylum;  // "*" = the current kingdom label
        bool genus;          // lastGameEnd
    };
    // The reasons are plain numbers so that ones without a name can be tried too. Such a reason
    // still gives a record, with UNKNOWN as its name and with place and last game end left empty.
    const Case cases[] = {
        {5, 5, 11, "grant", "quest_level_complete", "*", true},
        {5, 8, 11, "grant", "UNKNOWN", "", false},
        {5, 2, 11, "grant", "reward_video", "", false},
        {5, 13, 11, "grant", "multiplayer_game_complete", "*", true},
        {5, 15, 11, "grant", "reward_video_progress_bar", "*", true},
        {5, 14, 11, "grant", "UNKNOWN", "", false},
        {-5, 10, 1, "using", "used_for_challenge_entry", "word_search_challenge_HINDI", true},
        {-5, 12, 4, "using", "used_for_multiplayer_entry", "zuze_quiz_multiplayer_HINDI", true},
        {-5, 9, 11, "using", "used_for_skip_level", "*", true},
        {-5, 3, 11, "using", "UNKNOWN", "", false},
    };
    for (const Case& c : cases) {
        wallet()->addCoins(c.n, static_cast<CoinRewardType>(c.reason), static_cast<eGame>(c.game));
        const auto records = economy();
        ASSERT_EQ(records.size(), 1u) << c.reason;
        const auto& r = records[0];
        EXPECT_EQ(r[2], c.kingdom) << c.reason;
        EXPECT_EQ(r[4], c.klass) << c.reason;
        EXPECT_EQ(r[3], std::string(c.phylum) == "*" ? "four_letters_play_HINDI_P1" : c.phylum) << c.reason;
        EXPECT_EQ(r[5], "2") << c.reason;
        EXPECT_EQ(r[6], c.genus ? wallet()->lastGameEnd : "") << c.reason;
        // Six grants of 5 and four spends of 5 run on one wallet, 125 up to 155 and down to 135.
        // The balance never reaches zero, so each change applies in full.
        EXPECT_EQ(r[7], std::to_string(wallet()->getCoinCount())) << c.reason;
    }
}

// The place passed in is used for a reward video and for a reason without a name, but a level
// reward takes the current kingdom label instead. A hint reason without a name gives an empty
// text, not the UNKNOWN that coins use. The last balance is 3 + 2 + 2 = 7.
TEST_F(WalletTest, HintGrantPlaces) {
    wallet()->addHints(3, HINT_REWARD_PROGRESSION_LEVEL_COMPLETE, "ignored");
    wallet()->addHints(2, HINT_REWARD_REWARD_VIDEO, "wh_menu");
    wallet()->addHints(2, static_cast<HintRewardType>(13), "lobby");
    const auto r = economy();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0][3], "word_hunt__HINDI");
    EXPECT_EQ(r[0][4], "progression_level_complete");
    EXPECT_EQ(r[0][6], wallet()->lastGameEnd);
    EXPECT_EQ(r[1][3], "wh_menu");
    EXPECT_EQ(r[1][4], "reward_video");
    EXPECT_EQ(r[1][6], "");
    EXPECT_EQ(r[2][3], "lobby");
    EXPECT_EQ(r[2][4], "");
    EXPECT_EQ(r[2][7], "7");
}

TEST_F(WalletTest, EveryChangeReachesTheStore) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Each change is committed before the wallet returns, with no frame
    // to wait for: a kill right after it loses nothing.
    struct Step {
        const char* what;
        std::function<void()> change;
        int coins, hints;
    };
    // The steps share one wallet, so each expected pair builds on the step before: 125 + 10 = 135
    // coins, and at the end 140 - 500 stops at 0. Moving or adding a step changes the numbers
    // after it.
    const Step steps[] = {
        {"grant coins", [this] { wallet()->addCoins(10, COIN_REWARD_PURCHASED); }, 135, 0},
        {"grant hints", [this] { wallet()->addHints(4, HINT_REWARD_PURCHASED); }, 135, 4},
        {"spend hints", [this] { wallet()->addHints(-1, HINT_REWARD_UNKNOWN); }, 135, 3},
        {"set hints", [this] { wallet()->setHintCount(4, HINT_REWARD_UNKNOWN); }, 135, 4},
        {"set coins", [this] { wallet()->setCoinCount(140, COIN_REWARD_UNKNOWN); }, 140, 4},
        {"spend coins", [this] { wallet()->addCoins(-500, COIN_USED_FOR_HINTS); }, 0, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        store->setStringForKey("claim", s.what);  // stored just before: goes with it
        const std::uint64_t commits = store->commitCount();
        s.change();
        EXPECT_EQ(storedCoins(), s.coins);
        EXPECT_EQ(storedHints(), s.hints);
        // Exactly one more commit with nothing left over shows that the claim text and the balance
        // went out together. Two commits would leave a moment in which only one of them is stored.
        EXPECT_EQ(store->commitCount(), commits + 1);
        EXPECT_EQ(store->uncommittedChangeCount(), 0u);
    }
    // Both objects are dropped so that the next wallet() has to load from what was committed. The
    // 0 coins must come back as 0 and not as the 125 of a fresh install.
    engine::UserDefault::destroyInstance();
    PlayerController::destroyInstance();
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    EXPECT_EQ(wallet()->getHintCount(), 4);
}

TEST_F(WalletTest, BackgroundStoresAndForegroundKeepsMemory) {
    wallet()->addCoins(75, COIN_REWARD_PURCHASED);
    wallet()->applicationDidEnterBackground();
    engine::UserDefault::getInstance()->setIntegerForKey("Coins", 1);  // someone else's write
    wallet()->applicationWillEnterForeground();
    // 125 + 75 = 200: coming back to the foreground does not reload the balance, so the 1 written
    // to the store in between has no effect on it.
    EXPECT_EQ(wallet()->getCoinCount(), 200);
    const std::string counters = stats()->serializeCounterQueue();
    EXPECT_NE(counters.find("|gameplay,1,app_enter_background,"), std::string::npos);
    EXPECT_NE(counters.find("|gameplay,1,app_enter_foreground,"), std::string::npos);
}

TEST_F(WalletTest, NamesOfGamesAndTypes) {
    const char* games[] = {"word_hunt", "word_search", "four_letters", "snake_ladder", "zuze_quiz", "ludo",
                           "retro_bricks", "retro_snake", "word_connect", "daily_quiz", "lobby", ""};
    // The index is the number of the game, so the order of the table matters. Its last entry is
    // one past the named games, and both that and -1 give an empty name.
    for (int g = 0; g < 12; ++g) EXPECT_EQ(PlayerController::getGameName(g), games[g]);
    EXPECT_EQ(PlayerController::getGameName(-1), "");
    const char* types[] = {"", "play", "challenge", "multiplayer", "playerVsComp", "local", ""};
    for (int t = 0; t < 7; ++t) EXPECT_EQ(PlayerController::getGameTypeName(t), types[t]);
    EXPECT_EQ(PlayerController::getKingdomForGame(0, 1), "word_hunt_play_HINDI");
    // No game type is set yet, so the label has two underscores in a row where the type would
    // stand.
    EXPECT_EQ(wallet()->getCurrentKingdom(), "word_hunt__HINDI");
}

// The values fit a rule of adding the digits plus one and repeating until one digit is left: 9
// goes to 10 and then 2, and 99999 to 46, 11 and 3. Zero and negative numbers give 1.
TEST_F(WalletTest, ReduceToOneDigit) {
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {5, 6}, {9, 2}, {45, 2}, {99999, 3}};
    for (const auto& c : cases) EXPECT_EQ(wallet()->reduceToOneDigit(c.first), c.second) << c.first;
}

// The offsets of 10 and 5 seconds keep the two game end ids apart from the session id and from
// each other, so a mixed-up field would show.
TEST_F(WalletTest, SessionIdAndLaunchBookkeeping) {
    EXPECT_EQ(wallet()->getSessionId(), std::to_string(kFixedNow));
    EXPECT_EQ(wallet()->lastGameEnd, std::to_string(kFixedNow + 10));
    EXPECT_EQ(wallet()->lastGameEndAtStart, std::to_string(kFixedNow + 5));
    EXPECT_EQ(wallet()->lastAppEventTime, kFixedNow);
    EXPECT_EQ(wallet()->lastGameDuration, 300);
    EXPECT_EQ(wallet()->shareStatus, -1);
}

TEST_F(WalletTest, LaunchStepForANewPlayer) {
    me_bIsNewUser = true;
    wallet()->applicationDidFinishLaunching();
    EXPECT_EQ(wallet()->getHintCount(), 5);  // regulate-economy variant 2
    EXPECT_EQ(storedHints(), 5);
    // The starting hints are in the balance and in the store but leave no economy record; the
    // launch reports the balances through the wallet counters below.
    EXPECT_TRUE(economy().empty());
    EXPECT_EQ(me_eRewardVideoCoins, 500);
    EXPECT_EQ(me_eBonusHints, 1);
    ExperimentController* e = ExperimentController::sharedController();
    EXPECT_EQ(e->getVariantForExperiment("zandri_hints_grant"), 2);
    EXPECT_EQ(e->getVariantForExperiment("zandri_difficulty_curve_wh"), 3);
    EXPECT_EQ(e->getVariantForExperiment("zandri_remove_ludo"), 1);
    EXPECT_EQ(e->getExperiments().size(), 13u);
    const std::string counters = stats()->serializeCounterQueue();
    EXPECT_NE(counters.find("|wallet,125,zandri,"), std::string::npos);
    EXPECT_NE(counters.find("|wallet,5,hints,"), std::string::npos);
    // Attribution: launch reported, login event of the first window.
    const auto events = AttributionService::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "d0");
}

TEST_F(WalletTest, LaunchStepForAReturningPlayer) {
    me_bIsNewUser = true;
    // The stored flag decides: once it is set, the player counts as returning even though
    // me_bIsNewUser is true, and gets neither the hints nor the wallet counters.
    engine::UserDefault::getInstance()->setBoolForKey("ISFIRSTLANGUAGESEL", true);
    wallet()->applicationDidFinishLaunching();
    EXPECT_EQ(wallet()->getHintCount(), 0);
    EXPECT_EQ(stats()->serializeCounterQueue().find("|wallet,"), std::string::npos);
}

TEST_F(WalletTest, StoredHintVariantEntersTheTable) {
    // The variant has to be stored before the launch step, which fills the table. Without a stored
    // value the same entry is 2.
    UserConfiguration::getInstance()->setHintExperimentVersion(3);
    wallet()->applicationDidFinishLaunching();
    EXPECT_EQ(ExperimentController::sharedController()->getVariantForExperiment("zandri_hints_grant"), 3);
}

}  // namespace
}  // namespace backend_test
