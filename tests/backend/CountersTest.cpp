/*
 * Calls the PlayerController's counter methods and compares the records they leave in the stats
 * queue, field by field. The stats address is emptied, and the tests read the queue itself through
 * taken(), which also drains it, so a test sees just what was queued since its last read. Times
 * are exact because the clock starts at kFixedNow and moves by Clock::advance. The controller
 * keeps state between calls, such as the run number, the last screen and the time of the last app
 * event, so the order of calls within a test is part of what it checks. A second fixture repeats
 * some calls with a Java side that answers.
 */
#include <functional>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "common/AppsFlyerManager.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

using Fields = std::vector<std::string>;

class CountersTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // The base fixture has just set this address to its loopback server, so it must be emptied
        // after the base SetUp.
        ConfigurationController::setStatsServerAddress("");
    }
    PlayerController* p() { return PlayerController::sharedController(); }
    // The counters queued so far: name, value, kingdom, phylum, class, family, genus.
    std::vector<Fields> taken() {
        // Serializing takes the records out of the queue. The table test depends on it, since it
        // expects a single record after every call.
        std::vector<Fields> out = queuedRecords(stats()->serializeCounterQueue());
        // Every record is brought to seven fields: a shorter one is padded with empty strings and
        // anything after the seventh is dropped, so rows can be compared whole and indexed up to
        // 6.
        for (Fields& f : out) f.resize(7);
        return out;
    }
    // Expects one queued record and returns it. With an empty queue the failure is reported and
    // seven empty strings come back, so a caller's one()[4] stays in range. ASSERT_EQ cannot be
    // used here, because it returns without a value.
    Fields one() {
        auto all = taken();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? Fields(7) : all[0];
    }
    // The clock text a counter should carry, in whole seconds: after an advance of 40 in total,
    // the current time is T(40).
    std::string T(long long offset = 0) { return std::to_string(kFixedNow + offset); }
};

// The rows run on one controller with word hunt and HINDI as the current game and language. No
// game has been started, so the game type is empty and leaves two underscores in word_hunt__HINDI,
// where a started game has word_hunt_play_HINDI.
TEST_F(CountersTest, SimpleCounterTable) {
    struct Case {
        std::function<void(PlayerController*)> call;
        Fields fields;
    };
    const std::string now = T();
    // Several neighbouring rows differ in one argument to show a choice. An empty place in the ad
    // counters falls back to the current game. The last flag of sendShareStats matters only when
    // the one before it is true; otherwise the field is N/A. Declining the research popup drops
    // the two answers. An unknown notification value, 7, is still queued, with empty names.
    const Case cases[] = {
        {[](PlayerController* c) { c->sendLobbyButtonCounter("play", "d"); }, {"button", "1", "lobby", "play", "d", "", ""}},
        {[](PlayerController* c) { c->sendAppSettingsCounter("sound", ""); }, {"button", "1", "app_setting", "sound", "", "", ""}},
        {[](PlayerController* c) { c->sendNewGamePopupButtonCounter("ok"); }, {"button", "1", "new_game_popup", "ok", "", "", ""}},
        {[](PlayerController* c) { c->sendNewGameFeedbackPopupButtonCounter("a", "b", "c"); }, {"button", "1", "new_game_feedback", "a", "b", "c", ""}},
        {[](PlayerController* c) { c->sendOnlineDAUButtonStat("x"); }, {"button", "1", "online_dau_popup", "x", "", "", ""}},
        {[](PlayerController* c) { c->sendMiniRollButtonCounter("spin"); }, {"button", "1", "mini_roll", "spin", "", "", ""}},
        {[](PlayerController* c) { c->sendStoreOpenCounter("store", eGame_Quiz, 4); }, {"button", "4", "zuze_quiz_HINDI", "store", "", "", ""}},
        {[](PlayerController* c) { c->sendAchievementPopupButtonCounter("share", 12); }, {"button", "1", "achievement_popup", "share", "12", "", ""}},
        {[](PlayerController* c) { c->sendForceUpdateButtonCounter(true, 40); }, {"button", "1", "force_update", "update", "40", "", ""}},
        {[](PlayerController* c) { c->sendForceUpdateButtonCounter(false, 40); }, {"button", "1", "force_update", "no", "40", "", ""}},
        {[](PlayerController* c) { c->sendBackgroundPopupButtonStat("a", "b", "c"); }, {"button", "1", "background_popup", "a", "b", "c", ""}},
        {[](PlayerController* c) { c->sendWHBackgroundCounter("a", "b", "c"); }, {"gameplay", "1", "background", "a", "b", "c", ""}},
        {[](PlayerController* c) { c->sendHintClaimButtonCounter(true); }, {"button", "1", "claim", "hints_grant", "button", "0", ""}},
        {[](PlayerController* c) { c->sendHintClaimButtonCounter(false); }, {"button", "1", "claim", "hints_grant", "screen", "0", ""}},
        {[](PlayerController* c) { c->sendHintNotificationCounter(HINT_NOTIFICATION_QUEUED, false); }, {"local_notif_queue", "1", "success", "hint_local_notif", "", "0", ""}},
        {[](PlayerController* c) { c->sendHintNotificationCounter(HINT_NOTIFICATION_DISPLAYED, false); }, {"local_notif_display", "1", "unknown_error", "hint_local_notif", "", "0", ""}},
        {[](PlayerController* c) { c->sendHintNotificationCounter(HINT_NOTIFICATION_INTERACTED, true); }, {"local_notif_interact", "1", "interact", "hint_local_notif", "", "0", ""}},
        {[](PlayerController* c) { c->sendHintNotificationCounter(static_cast<hintNotificationStat>(7), true); }, {"", "1", "", "hint_local_notif", "", "0", ""}},
        {[](PlayerController* c) { c->sendDummyPopupCounter("dp"); }, {"popup", "1", "dp", "dummy_popup", "", "", ""}},
        {[](PlayerController* c) { c->sendDummyPopupButtonCounter("b"); }, {"button", "1", "dummy_popup", "", "b", "", ""}},
        {[](PlayerController* c) { c->sendShareStats("wa", false, true); }, {"button", "1", "native_share", "wa", "HINDI", "0", "N/A"}},
        {[](PlayerController* c) { c->sendShareStats("wa", true, true); }, {"button", "1", "native_share", "wa", "HINDI", "0", "shared"}},
        {[](PlayerController* c) { c->sendShareStats("wa", true, false); }, {"button", "1", "native_share", "wa", "HINDI", "0", "not_shared"}},
        {[](PlayerController* c) { c->sendAdStats("shown", "Home"); }, {"gameplay", "1", "shown", "Home_HINDI", "", "", ""}},
        {[](PlayerController* c) { c->sendAdStats("shown", ""); }, {"gameplay", "1", "shown", "word_hunt_HINDI", "", "", ""}},
        {[](PlayerController* c) { c->sendRewardVideoStats("", "Menu", "coin"); }, {"gameplay", "1", "reward_video_ad_tap", "Menu_HINDI", "0", "", "coin"}},
        {[](PlayerController* c) { c->sendRewardVideoStats("ok", "", "hint"); }, {"gameplay", "1", "reward_video_ad_result", "word_hunt_HINDI", "0", "ok", "hint"}},
        {[](PlayerController* c) { c->sendRewardAdsProgressStat("a", "b", "c"); }, {"gameplay", "1", "zandri_reward_video_progress_bar", "a", "b", "c", ""}},
        {[](PlayerController* c) { c->sendPopupCounter(true, "store", "given", false); }, {"popup", "1", "show", "store", "given", "", ""}},
        {[](PlayerController* c) { c->sendPopupCounter(false, "store", "given", true); }, {"popup", "1", "hide", "store", "word_hunt__HINDI", "", ""}},
        {[](PlayerController* c) { c->sendWordConnectEndButtonCounter("next"); }, {"button", "1", "wc_game_complete", "next", "", "0", "+10"}},
        {[](PlayerController* c) { c->sendWordConnectFtueButtonCounter(); }, {"button", "1", "wc_ftue", "okay", "", "", "+10"}},
        {[](PlayerController* c) { c->sendWordConnectPromoCounter("go"); }, {"button", "1", "wc_promo", "go", "word_hunt__HINDI", "", ""}},
        {[](PlayerController* c) { c->sendResearchPopupButtonCounter(true, "x", "y"); }, {"button", "1", "research_popup", "word_hunt__HINDI_0", "submit", "x", "y"}},
        {[](PlayerController* c) { c->sendResearchPopupButtonCounter(false, "x", "y"); }, {"button", "1", "research_popup", "word_hunt__HINDI_0", "not_now", "", ""}},
        {[](PlayerController* c) { c->sendShareBetweenLevelCounter(eGame_WordSearch, eGameType_Play, 3, true); }, {"button", "3", "word_search_play_HINDI", "share", "0", "", ""}},
        {[](PlayerController* c) { c->sendProgressionButtonCounter("map"); }, {"button", "1", "word_hunt__HINDI", "map", "", "0", "+10"}},
        {[](PlayerController* c) { c->sendUserLoadCounter("hub"); }, {"user_load", "1", "hub", "", "offline", "", ""}},
        {[](PlayerController* c) { c->openBiddingTimeStat("bid", false); }, {"gameplay", "1", "bid", "0", T(), "", ""}},
    };
    int i = 0;
    for (const Case& c : cases) {
        c.call(p());
        // The row is copied because the table is const, and "+10" in it is a placeholder for the
        // text of kFixedNow + 10.
        Fields expected = c.fields;
        for (auto& f : expected)
            if (f == "+10") f = T(10);
        // one() also empties the queue for the next row. The index is printed because the callable
        // itself cannot tell which row failed.
        EXPECT_EQ(one(), expected) << "case " << i;
        ++i;
    }
}

// Starts without an end between them belong to one run. The second start, at 40 seconds, gets run
// number 2, and the end at 60 reports 60 seconds, measured from the first start and not from the
// second. After that end the next start is number 1 again.
TEST_F(CountersTest, GameStartRunsAndDurations) {
    p()->sendGameStartCounter(eGame_WordHunt, eGameType_Play, "P7", 2, 50);
    auto r = taken();
    // A start queues two records, the game_start and then a visit to the screen "game".
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], (Fields{"game_start", "1", "word_hunt_play_HINDI_P7", "1", "2", "50", T(10)}));
    EXPECT_EQ(r[1], (Fields{"visit", "1", "game", T(), "word_hunt_play_HINDI_P7", "1", "2"}));
    EXPECT_EQ(p()->lastScreen, "game");
    EXPECT_EQ(p()->gameStartTime, kFixedNow);

    engine::Clock::advance(40);
    p()->sendGameStartCounter(eGame_WordHunt, eGameType_Play, "P8", 2, 0);
    r = taken();
    EXPECT_EQ(r[0][3], "2");
    engine::Clock::advance(20);
    p()->sendGameEndCounter(true);
    // The last field is still T(10) after 60 seconds, so it does not follow the clock at the time
    // of the call.
    EXPECT_EQ(one(), (Fields{"game_end", "1", "word_hunt_play_HINDI_P8", "2", "2", "60", T(10)}));
    EXPECT_EQ(p()->lastGameEnd, T(60));
    EXPECT_EQ(p()->getLastGameDuration(), 60);

    p()->sendGameStartCounter(eGame_WordHunt, eGameType_Play, "P9", 2, 0);
    EXPECT_EQ(taken()[0][3], "1");  // a new run
}

// A start goes on with the run when the last end time is the same text as at the start before it.
// The first end changes that text from empty, so the second start is number 1. The second end
// falls in the same second and changes nothing, so the third start is number 2.
TEST_F(CountersTest, GameEndInTheSameSecondContinuesTheRun) {
    p()->sendGameStartCounter(eGame_Quiz, eGameType_Challenge, "Q", 0, 0);
    p()->sendGameEndCounter(false);
    p()->sendGameStartCounter(eGame_Quiz, eGameType_Challenge, "Q", 0, 0);
    p()->sendGameEndCounter(false);  // same second: lastGameEnd unchanged as text
    p()->sendGameStartCounter(eGame_Quiz, eGameType_Challenge, "Q", 0, 0);
    const auto r = taken();
    // Three starts with two records each and two ends make eight, which puts the third game_start
    // at index 6.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[6][0], "game_start");
    EXPECT_EQ(r[6][3], "2");
}

// With nothing started, the type and the puzzle id are empty in the name, and the run and level
// are 0. The duration is the whole clock value, T(), because it is measured from a start time of
// 0.
TEST_F(CountersTest, GameEndBeforeAnyStart) {
    p()->sendGameEndCounter(false);
    EXPECT_EQ(one(), (Fields{"game_end", "0", "word_hunt__HINDI_", "0", "0", T(), T(10)}));
}

// Only the word-hunt attempts carry a running number before the puzzle id; the wc calls put the id
// first. The number goes back to 1 at the next game start.
TEST_F(CountersTest, IncorrectAttemptsAreNumberedPerGame) {
    p()->sendGameStartCounter(eGame_WordHunt, eGameType_Play, "L1", 1, 0);
    // Drops the two records of the start, so that r[0] below is the first attempt.
    taken();
    p()->sendWordHuntIncorrectAttempt("abc");
    p()->sendWordHuntIncorrectAttempt("abd");
    p()->sendWCIncorrectAttempt("wc");
    p()->sendWCExtraAttempt("ex");
    auto r = taken();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], (Fields{"gameplay", "1", "word_hunt_play_HINDI", "incorrect_attempt", "1_L1_abc", "1", T(10)}));
    EXPECT_EQ(r[1][4], "2_L1_abd");
    EXPECT_EQ(r[2][4], "L1_wc");
    EXPECT_EQ(r[3][3], "extra_word");
    p()->sendGameStartCounter(eGame_WordHunt, eGameType_Play, "L2", 1, 0);
    p()->sendWordHuntIncorrectAttempt("x");
    // The second start's own two records are still queued ahead of the attempt, hence back().
    EXPECT_EQ(taken().back()[4], "1_L2_x");
}

TEST_F(CountersTest, AppStatIntervalsAndTotals) {
    // The controller must be created before the clock moves, since the first interval is counted
    // from its creation.
    p();  // launched now
    engine::Clock::advance(100);
    p()->sendAppStatCounter(APP_STAT_BACKGROUND);
    // Going to the background reports the seconds since the last event and the total spent in the
    // foreground, both 100 here. The return reports 30 seconds away and a background total of 30.
    EXPECT_EQ(one(), (Fields{"gameplay", "1", "app_enter_background", "", "100", "100", T(100)}));
    engine::Clock::advance(30);
    p()->sendAppStatCounter(APP_STAT_FOREGROUND);
    EXPECT_EQ(one(), (Fields{"gameplay", "1", "app_enter_foreground", "", "30", "30", T(130)}));
    engine::Clock::advance(5);
    p()->sendAppStatCounter(APP_STAT_CLOSE);
    // Closing reports the two totals instead: 30 seconds in the background, and 100 + 5 = 105 in
    // the foreground.
    EXPECT_EQ(one(), (Fields{"gameplay", "1", "app_close", "", "30", "105", T(135)}));
    engine::Clock::advance(2);
    p()->sendAppStatCounter(static_cast<AppStat>(9));
    // An unknown event has no name and no total, but still carries its interval of 2 seconds and
    // moves lastAppEventTime on, to 100 + 30 + 5 + 2 = 137.
    EXPECT_EQ(one(), (Fields{"gameplay", "1", "", "", "2", "", T(137)}));
    EXPECT_EQ(p()->lastAppEventTime, kFixedNow + 137);
}

TEST_F(CountersTest, VisitSetsTheLastScreen) {
    p()->sendScreenVisitCounter("hub", "a", "b", "c");
    EXPECT_EQ(one(), (Fields{"visit", "1", "hub", T(), "a", "b", "c"}));
    // An app event carries the last visited screen in field 3, which is how the visit's effect is
    // seen here.
    p()->sendAppStatCounter(APP_STAT_BACKGROUND);
    EXPECT_EQ(one()[3], "hub");
}

// One call feeds two places: the stats queue, with the level as the record's value, and the
// attribution service, which spells the game name without an underscore.
TEST_F(CountersTest, LevelUpAlsoReportsAttribution) {
    p()->sendLevelUpCounter(eGame_WordSearch, eGameType_Play, 3);
    EXPECT_EQ(one(), (Fields{"popup", "3", "word_search_play_HINDI", "level_up", "0", "", ""}));
    const auto events = AttributionService::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "wordsearch_level_3");
    EXPECT_EQ(events[0].value, "When user levels up to level 3 before install_time + 340 hours");
}

// A level of -1 means the one stored for the game, here 17. A real level, 4, is sent as given.
TEST_F(CountersTest, WordConnectLevelFromTheStore) {
    UserConfiguration::getInstance()->setCurrentLevelId(eGame_WordConnect, 17);
    p()->sendWordConnectButtonCounter("hint", -1);
    EXPECT_EQ(one()[4], "17");
    p()->sendWordConnectButtonCounter("hint", 4);
    EXPECT_EQ(one()[4], "4");
}

// A refusal queues nothing and leaves the stored permission false. A grant is stored and counted
// even when, as here, no Java side supplies coordinates, and those fields stay empty.
TEST_F(CountersTest, LocationOnlyWhenGranted) {
    p()->sendLocationCounter(false);
    EXPECT_TRUE(taken().empty());
    EXPECT_FALSE(UserConfiguration::getInstance()->getLocationPermissionGranted());
    p()->sendLocationCounter(true);
    EXPECT_EQ(one(), (Fields{"location", "1", "", "", "", "", ""}));
    EXPECT_TRUE(UserConfiguration::getInstance()->getLocationPermissionGranted());
}

// The call with false marks the start and reports 0; the one with true reports the seconds since
// then.
TEST_F(CountersTest, BiddingEndMeasuresFromTheStart) {
    p()->openBiddingTimeStat("bid", false);
    taken();
    engine::Clock::advance(7);
    p()->openBiddingTimeStat("bid", true);
    EXPECT_EQ(one(), (Fields{"gameplay", "1", "bid", "7", T(7), "", ""}));
}

TEST_F(CountersTest, NativeAdCounters) {
    // The counter takes its game name from this global, and 2 gives four_letters.
    me_iGame = 2;
    p()->sendNativeAdCounter(NATIVE_AD_BUY_COINS, "Failed", true);
    EXPECT_EQ(one(), (Fields{"gameplay", "1", "greedy_game_native_ad", "four_letters_HINDI", "Buy_coins", "Failed", ""}));
    p()->sendNativeAdCounter(NATIVE_AD_EXIT_SHARE_POPUP, "Success", true);
    // This call queues a second record, for the experiment event, after the ad's own; the failed
    // one above queued just the first. The flag picks the ad source in both records: true for
    // greedy_game, false for the Google one.
    auto r = taken();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], (Fields{"gameplay", "1", "firebase_event", "native_AB_experiment", "greedy_game", "", ""}));
    p()->sendNativeAdCounter(static_cast<NatitiveAdPopupType>(9), "x", false);
    r = taken();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][2], "google_native_ad");
    EXPECT_EQ(r[0][4], "");
    EXPECT_EQ(r[1][4], "google_native");
    const char* names[] = {"Exit_popup", "Not_enough_coin", "Game_complete_popup", "Game_complete_popup", "Buy_coins",
                           "Game_complete_popup", "Exit_popup", "Free_zandri"};
    // Types may share a popup name: 2, 3 and 5 are all Game_complete_popup, and 0 and 6 are both
    // Exit_popup.
    for (int t = 0; t < 8; ++t) EXPECT_EQ(PlayerController::getNativeAdPopupName(t), names[t]);
}

// Levels are reported from the per-language keys in the store. The stored 0 for TAMIL gives no
// record, and neither does the PUNJABI level of 9. The two that remain come out by game, the quiz
// before word hunt, not in the order they were stored.
TEST_F(CountersTest, WalletReport) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("LEVEL_HINDI_PLAYER", 4);
    store->setIntegerForKey("QZ_BANGLA_PLAYER", 2);
    store->setIntegerForKey("WS_TAMIL_PLAYER", 0);
    store->setIntegerForKey("QUILO_PUNJABI_PLAYER", 9);
    store->setStringForKey("Language", "HINDI");
    ExperimentController::sharedController()->addExperiment("zandri_word_connect", 3);
    ExperimentController::sharedController()->addExperiment("zandri_online_DAU_popup", 1);
    p()->sendWalletCounters();
    const auto r = taken();
    // Coins and hints, two levels, the language and fifteen experiments make twenty records.
    ASSERT_EQ(r.size(), 2u + 2u + 1u + 15u);
    EXPECT_EQ(r[0], (Fields{"wallet", "125", "zandri", "", "", "", ""}));
    EXPECT_EQ(r[1], (Fields{"wallet", "0", "hints", "", "", "", ""}));
    EXPECT_EQ(r[2], (Fields{"wallet", "2", "level", "zuze_quiz", "BANGLA", "", ""}));
    EXPECT_EQ(r[3], (Fields{"wallet", "4", "level", "word_hunt", "HINDI", "", ""}));
    EXPECT_EQ(r[4], (Fields{"wallet", "1", "language", "HINDI", "", "", ""}));
    const char* names[] = {"zandri_hints_grant", "zandri_word_connect", "zandri_daily_quiz_removal",
                           "zandri_random_dice", "zandri_remove_ludo", "zandri_reward_video_hint",
                           "zandri_reward_video_coin", "zandri_difficulty_curve_wh", "zandri_regulate_economy",
                           "zandri_reward_video_progress_bar", "zandri_banner_refresh_rate",
                           "zandri_interstitial_refresh_rate", "zandri_new_content", "zandri_wh_background",
                           "zandri_lobby_share_reward"};
    // The experiments start at index 5, after the wallet records, in a fixed order. An experiment
    // without a value is sent as 0. The online_DAU one added above is not in the report's list, so
    // its 1 does not appear.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(r[5 + i][0], "live_experiment");
        EXPECT_EQ(r[5 + i][2], names[i]);
        EXPECT_EQ(r[5 + i][3], i == 1 ? "3" : "0");
    }
}

TEST_F(CountersTest, FirebaseEventIsCountedToo) {
    p()->sendFirebaseLogEvent("zandri_online_DAU_popup", "session_start", "");
    EXPECT_EQ(one(), (Fields{"gameplay", "1", "firebase_event", "zandri_online_DAU_popup", "session_start", "", ""}));
}

// The counters that also go to the Java side, and the device values they
// carry, against the JVM stand-ins.
class CountersJvmTest : public BackendJvmTest {
protected:
    void SetUp() override {
        BackendJvmTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked again here.
        if (IsSkipped() || HasFatalFailure()) return;
        ConfigurationController::setStatsServerAddress("");
    }
    std::vector<Fields> taken() {
        std::vector<Fields> out = queuedRecords(stats()->serializeCounterQueue());
        for (Fields& f : out) f.resize(7);
        return out;
    }
    std::string T(long long offset = 0) { return std::to_string(kFixedNow + offset); }
};

TEST_F(CountersJvmTest, GameStartAndUserLoadReachTheJavaSide) {
    using engine::test::Jvm;
    // The answers are set before the controller is created, so that they are in place for whatever
    // it asks from then on.
    Jvm::answer("getLatitude", "22.57");
    Jvm::answer("getLongitude", "88.36");
    Jvm::answer("getBannerAdUnitExperimentVariant", "4");
    Jvm::answer("getInterstitialAdUnitExperimentVariant", "5");
    PlayerController* p = PlayerController::sharedController();  // launched at kFixedNow
    // Forgets the Java calls made so far, so that the counts below cover only the counters under
    // test.
    Jvm::clearCalls();

    engine::Clock::advance(3);
    p->sendGameStartCounter(eGame_WordSearch, eGameType_Challenge, "S1", 4, 25);
    const auto sk = Jvm::calls("sendSkCounter");
    ASSERT_EQ(sk.size(), 1u);
    // Three different times are checked. T(10) has not moved with the 3 seconds, the time joined
    // to the device id is that of the controller's creation, and the last one, T(3), is the moment
    // of the call.
    EXPECT_EQ(sk[0].args, (std::vector<std::string>{"game_start", "1", "word_search_challenge_HINDI_S1", "1", "4",
                                                    "25", T(10), "dev42" + T(), T(3)}));
    taken();

    p->sendUserLoadCounter("hub");
    const auto load = taken();
    ASSERT_EQ(load.size(), 1u);
    EXPECT_EQ(load[0][3], "3.1.4");
    const auto javaLoad = Jvm::calls("sendUserLoad");
    ASSERT_EQ(javaLoad.size(), 1u);
    // The third argument is compared with the queued record, not with a fixed text: both sides
    // must be told the same value.
    EXPECT_EQ(javaLoad[0].args, (std::vector<std::string>{"hub", "3.1.4", load[0][4]}));

    p->sendLocationCounter(true);
    EXPECT_EQ(taken().at(0), (Fields{"location", "1", "22.57", "88.36", "", "", ""}));

    p->sendWalletCounters();
    const auto report = taken();
    // No level is stored in this test, so the report is eighteen records long and the experiments
    // start at index 3.
    ASSERT_EQ(report.size(), 2u + 1u + 15u);
    EXPECT_EQ(report[0][3], "3.1.4");
    EXPECT_EQ(report[1][3], "3.1.4");
    // The language field is empty although me_Language is HINDI, because the report reads the
    // stored "Language" key, which this test does not set.
    EXPECT_EQ(report[2], (Fields{"wallet", "1", "language", "", "3.1.4", "", ""}));
    // The two refresh-rate experiments, at places 10 and 11 of the list, take their variants from
    // the Java side and not from the experiment controller.
    EXPECT_EQ(report[3 + 10], (Fields{"live_experiment", "1", "zandri_banner_refresh_rate", "4", "", "", ""}));
    EXPECT_EQ(report[3 + 11], (Fields{"live_experiment", "1", "zandri_interstitial_refresh_rate", "5", "", "", ""}));
}

}  // namespace
}  // namespace backend_test
