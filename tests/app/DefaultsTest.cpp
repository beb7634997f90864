/*
 * Checks how the application fills its globals and stored keys at launch, one step at a time
 * instead of through a whole launch. A test scripts the bridge's answers or writes to the store,
 * calls a method of the application object, then compares the globals, the stored keys or the
 * returned text. Globals and store carry over between the rows of a table and between calls in one
 * test. Inputs are therefore set again before a call, or left as they were where the test is about
 * what a second call keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "games/quilo/Quilo_MultiPlayer.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordsearch/WS_MultiPlayer.h"
#include "tests/app/AppTest.h"

using namespace engine;

namespace {

class DefaultsTest : public AppTest {
protected:
    // Only creates the application object, after the base has installed the bridge.
    // applicationDidFinishLaunching, which launch() would run, is not called, so a test decides
    // which step runs and in what state. The base's TearDown destroys the object.
    void SetUp() override {
        AppTest::SetUp();
        app = createGameApplication();
    }
};

// getZandriValues turns six texts into ten numbers: a Q and a C part for word hunt, word search
// and Quilo, a C and a CM part for quiz, one number each for ludo and snake. The defaults step in
// only when all ten read as zero, so the values are judged as a set and a single zero is a legal
// value.
TEST_F(DefaultsTest, CoinValuesTable) {
    struct Case {
        const char *wh, *ws, *quilo, *quiz, *ludo, *snake;
        int expected[10];  // WH Q C, WS Q C, Quilo Q C, quiz C CM, ludo, snake
    };
    // Traced for the fifth row: "1_2_3" splits at its first "_" into "1" and "2_3", read as 1 and
    // 2; "_5" has nothing before the "_" and gives 0 and 5; "abc" has no leading digit and gives
    // 0. That 0 stays, because other values in the row are not zero. In the last row "35" gives Q
    // 35, and its shortened form "3" gives C 3.
    const Case cases[] = {
        // Everything zero: the defaults.
        {"0", "0", "0", "0", "0", "0", {3, 6, 3, 6, 3, 6, 2, 2, 25, 25}},
        {"", "", "", "", "", "", {3, 6, 3, 6, 3, 6, 2, 2, 25, 25}},
        // One non-zero value keeps every value as read, zeros included.
        {"0_0", "0", "0", "0", "1", "0", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"4_8", "5_10", "6_12", "3_1", "30", "40", {4, 8, 5, 10, 6, 12, 3, 1, 30, 40}},
        // Leading digits only; the part after the first "_" is read whole.
        {"7x_9y", "1_2_3", "_5", "2_", "25_30", "abc", {7, 9, 1, 2, 0, 5, 2, 0, 25, 0}},
        // Without "_": Q from the whole text, C from it without its last character.
        {"35", "0", "0", "0", "0", "0", {35, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Assigning the whole map, not single entries, drops the answers scripted for the row
        // before.
        bridge->texts = {{"getWordHuntZandris", c.wh},   {"getWordSearchZandris", c.ws},
                         {"getFourLettersZandris", c.quilo}, {"getQuizZandris", c.quiz},
                         {"getLudoZandris", c.ludo},     {"getSnakeZandris", c.snake}};
        app->getZandriValues();
        // Listed in the column order of expected; the two are compared by index, so a change to
        // one needs the same change in the other.
        const int got[10] = {me_iWordHuntQValue,   me_iWordHuntCValue,  me_iWordSearchQValue,
                             me_iWordSearchCValue, me_iFourLetterQValue, me_iFourLetterCValue,
                             me_iQuizCValue,       me_iQuizCMValue,     me_iLudoValue,
                             me_iSnakeValue};
        for (int i = 0; i < 10; ++i) {
            // The word hunt text differs in every row, so it is enough to tell which row failed.
            EXPECT_EQ(got[i], c.expected[i]) << "value " << i << " for word hunt '" << c.wh << "'";
        }
    }
}

// getTimeForBonus splits the text at "_". Part 1 is the claim delay in hours, kept in seconds;
// part 2 is the number of hints per video, raised to 5 when lower. Version 3 of the
// regulate-economy setting replaces the delay but leaves the hints as read.
TEST_F(DefaultsTest, BonusTimeTable) {
    struct Case {
        const char* text;
        int regulateVersion;
        float delay;
        int videoHints;
    };
    // "0_2.5_3" gives 2.5 x 3600 = 9000 seconds, and its 3 hints become 5. "0_1_8" gives 3600
    // seconds at version 0 but 43200, twelve hours, at version 3, with 8 hints both times. A delay
    // that is no number reads as 0, and -4 hints also end at 5.
    const Case cases[] = {
        {"0_2.5_3", 0, 9000.f, 5},  {"0_1_8", 0, 3600.f, 8},    {"0_1_8", 3, 43200.f, 8},
        {"x_0.5_20", 2, 1800.f, 20}, {"0_abc_x", 0, 0.f, 5},    {"0_24_-4", 0, 86400.f, 5},
    };
    for (const auto& c : cases) {
        // Set in every row, since a version 3 left from the row before would override the delay of
        // the next one.
        UserConfiguration::getInstance()->setRegulateEconomyExperimentVersion(c.regulateVersion);
        bridge->texts["getBonusTimeString"] = c.text;
        app->getTimeForBonus();
        EXPECT_FLOAT_EQ(me_efClaimTimeDelay, c.delay) << c.text << " v" << c.regulateVersion;
        EXPECT_EQ(me_eVideoHints, c.videoHints) << c.text;
    }
}

// A part the text does not have leaves its global at the value it had, so the results here depend
// on what is assigned before each call.
TEST_F(DefaultsTest, ShortBonusTextKeepsWhatItCannotRead) {
    me_efClaimTimeDelay = 7200.f;
    me_eVideoHints = 9;
    for (const char* text : {"", "5", "0_2"}) {
        bridge->texts["getBonusTimeString"] = text;
        app->getTimeForBonus();
        EXPECT_EQ(me_eVideoHints, 9) << text;
    }
    // The value "0_2" gives: 2 x 3600 = 7200.
    EXPECT_FLOAT_EQ(me_efClaimTimeDelay, 7200.f);  // "0_2" gave part 1
    bridge->texts["getBonusTimeString"] = "";
    me_efClaimTimeDelay = 7200.f;
    app->getTimeForBonus();
    EXPECT_FLOAT_EQ(me_efClaimTimeDelay, 7200.f);
    // The regulate-economy version forces twelve hours even then.
    UserConfiguration::getInstance()->setRegulateEconomyExperimentVersion(3);
    // The text still has no delay part, so the twelve hours can come only from the version.
    app->getTimeForBonus();
    EXPECT_FLOAT_EQ(me_efClaimTimeDelay, 43200.f);
    // The minimum of five hints per video applies to a fresh value too.
    me_eVideoHints = 0;
    // With no hints part to read, the minimum is applied to the global itself: 0 becomes 5, while
    // the 9 above was high enough to stay.
    app->getTimeForBonus();
    EXPECT_EQ(me_eVideoHints, 5);
}

// The referral rewards are also read by getTimeForBonus, from the bridge's value members and not
// from a scripted text. Zero and negative numbers give way to 1000 coins and 25 hints; 1 is the
// smallest number that is kept.
TEST_F(DefaultsTest, ReferralRewardsFallBack) {
    struct Case {
        int coins, hints, expectedCoins, expectedHints;
    };
    const Case cases[] = {{0, 0, 1000, 25}, {-5, -1, 1000, 25}, {1, 1, 1, 1}, {500, 40, 500, 40}};
    for (const auto& c : cases) {
        bridge->m_iReferalCoins = c.coins;
        bridge->m_iReferalHints = c.hints;
        app->getTimeForBonus();
        EXPECT_EQ(me_iReferalCoins, c.expectedCoins);
        EXPECT_EQ(me_iReferalHints, c.expectedHints);
    }
}

TEST_F(DefaultsTest, QuizAvailabilityTable) {
    // The order is that of the digits: flags[i] is set from position i + 1 of the text, so ENGLISH
    // is at position 1 and TELUGU at position 10. Position 0 belongs to none of these ten
    // languages.
    bool* const flags[] = {&me_bEnglishqz,  &me_bBanglaqz,   &me_bGujaratiqz, &me_bHindiqz,
                           &me_bKannadaqz,  &me_bMalayalamqz, &me_bMarathiqz, &me_bOdiaqz,
                           &me_bTamilqz,    &me_bTeluguqz};
    const char* const names[] = {"ENGLISH", "BANGLA",  "GUJARATI", "HINDI", "KANNADA",
                                 "MALAYALAM", "MARATHI", "ODIA",   "TAMIL", "TELUGU"};
    // Eleven digits: ENGLISH count 1, TELUGU count 3, the other eight off.
    for (bool* f : flags) {
        *f = true;
    }
    // All flags were set to true first, so the eight that end false were switched off by this
    // call.
    app->setQzEnable("01000000003");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(*flags[i], i == 0 || i == 9) << names[i];
    }
    EXPECT_EQ(store()->getIntegerForKey("DAILY_CHALLENGE_ENGLISH"), 1);
    EXPECT_EQ(store()->getIntegerForKey("DAILY_CHALLENGE_TELUGU"), 3);
    // A count of zero switches the language off without writing its DAILY_CHALLENGE_ key.
    EXPECT_FALSE(store()->isValueForKey("DAILY_CHALLENGE_HINDI"));
    EXPECT_TRUE(me_bQuizEnabled);

    // One digit changes nothing; a short text only its positions; positions
    // past 10 are ignored.
    app->setQzEnable("9");
    EXPECT_TRUE(me_bEnglishqz);
    // Still true from the eleven-digit text, as is ENGLISH.
    EXPECT_TRUE(me_bTeluguqz);
    app->setQzEnable("000");
    EXPECT_FALSE(me_bEnglishqz);
    EXPECT_FALSE(me_bBanglaqz);
    // Three digits reach positions 0 to 2, that is up to BANGLA; position 10 is not there, so
    // TELUGU keeps its flag.
    EXPECT_TRUE(me_bTeluguqz);
    // ODIA is enabled without a stored count; non-digits count as 0.
    app->setQzEnable("00000000200x99");
    // The 2 stands at position 8, which is ODIA. Positions 9 and 10 hold 0, so TAMIL and TELUGU go
    // off.
    EXPECT_TRUE(me_bOdiaqz);
    EXPECT_FALSE(store()->isValueForKey("DAILY_CHALLENGE_ODIA"));
    EXPECT_FALSE(me_bTamilqz);
    EXPECT_TRUE(me_bTeluguqz == false);
}

// These indexes are not the positions setQzEnable uses: BANGLA comes before ENGLISH here, the list
// starts at 0, and it has BANGLADESH as an eleventh name.
TEST_F(DefaultsTest, LanguageNamesByIndex) {
    const char* const expected[] = {"BANGLA",  "ENGLISH", "GUJARATI", "HINDI", "KANNADA", "MALAYALAM",
                                    "MARATHI", "ODIA",    "TAMIL",    "TELUGU", "BANGLADESH"};
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(app->getLanguageName(i), expected[i]);
    }
    EXPECT_EQ(app->getLanguageName(-1), "");
    EXPECT_EQ(app->getLanguageName(11), "");
}

// Every guard key of a block that runs once per installation.
const char* const kGuards[] = {
    "V-4.0.3", "isnotFirstLaunchForMulti", "isnotFirstLaunch", "PromotionUpdate",
    "Update15122016", "RATE_SHOW_UPDATE", "IS_DAY_CAL_SET", "Update_3_4", "Update_3_3_6",
    "Update_3_3_7", "Update_4_1_0", "Quilo_isnotFirstLaunch", "QuiloUpdate_3_8",
    "isnotFirstLaunch_WS", "IS_WS_NEW_UPDATE", "WSUpdate_3_8", "isnotFirstLaunch_QZ",
    "QZUpdate_3_8", "NotFirstTimeLaunch", "LEFTBUTTON_FIX", "SNAKE_LEFTBUTTON_FIX",
    "DAILYCHALLNEGEUPDATENEW", "ISPERMISSIONSFB", "LAUNCH_SHARE"};

// zandriInitializers runs each once-only block whose guard key is still false and then sets the
// guard. The guards are asserted false beforehand, so finding them true proves that this run set
// them.
TEST_F(DefaultsTest, FreshInstallationRunsEveryBlockOnce) {
    for (const char* guard : kGuards) {
        ASSERT_FALSE(store()->getBoolForKey(guard)) << guard;
    }
    app->zandriInitializers();
    for (const char* guard : kGuards) {
        EXPECT_TRUE(store()->getBoolForKey(guard)) << guard;
    }
    EXPECT_EQ(MultiPlayer::getInstance()->getSeedCount(), 1);
    EXPECT_EQ(Quilo_MultiPlayer::getInstance()->getSeedCount(), 1);
    // First launch of word search and its update block.
    EXPECT_EQ(WS_MultiPlayer::getInstance()->getSeedCount(), 2);

    // A sample of what the blocks wrote.
    struct IntKey {
        const char* key;
        int value;
    };
    // The spelling of a language in a key depends on the game: LEVEL_ODIA but QUILO_LEVEL_ORIYA
    // and WS_LEVEL_ORIYA. Levels are found again only under the exact key, so these names cannot
    // be unified without moving stored progress.
    const IntKey ints[] = {
        {"HINDI_SHARE_MESSAGE_COUNT", 0}, {"PUNJABI_SHARE_MESSAGE_COUNT", 0},
        {"LEVEL_PLAYER", 1},             {"LEVEL_ODIA", 1},
        {"LEVEL_HINDI_PLAYER", 0},       {"MiniRollCount", 1},
        {"QUILO_LEVEL_ORIYA", 1},        {"QUILO_LEVEL_PUNJABI", 1},
        {"WS_LEVEL_ORIYA", 1},           {"PUNJABI_WS_9", 0},
        {"QZ_LEVEL_PUNJABI", 1},         {"PROMOTION_PRIORITY", 0},
        {"ACTIVE_WHATSAPP_SHARE_COUNT", 1}, {"LoadGame", 1},
        {"RATE_SESSION_COUNT", 0},       {"SHARE_SESSION_COUNT", 0},
    };
    for (const auto& k : ints) {
        // A missing key and a stored 0 must not look alike, hence the presence check and the
        // fallback of -99, which no row expects.
        EXPECT_TRUE(store()->isValueForKey(k.key)) << k.key;
        EXPECT_EQ(store()->getIntegerForKey(k.key, -99), k.value) << k.key;
    }
    EXPECT_FALSE(store()->isValueForKey("LEVEL_PUNJABI"));
    EXPECT_FALSE(store()->isValueForKey("QUILO_LEVEL_ODIA"));
    EXPECT_TRUE(store()->getBoolForKey("HALF_MARATHON_PLAYAR") == false &&
                store()->isValueForKey("ZANDRI_MINT"));
    EXPECT_EQ(store()->getStringForKey("playerAvatarName"), "Avatar1.png");
    EXPECT_EQ(store()->getStringForKey("LanguageLevel"), "Level_0001");
    EXPECT_EQ(store()->getStringForKey("GAME_START_TIME"), Clock::ctimeText(kFixedNow));
    EXPECT_FALSE(store()->getBoolForKey("CHALLENGEON_BANGLADESH"));
    EXPECT_TRUE(store()->isValueForKey("ChallengeId_TELUGU"));
    EXPECT_FALSE(store()->isValueForKey("ChallengeId_BANGLADESH"));
    EXPECT_TRUE(store()->isValueForKey("RETROSNAKESOUND") == false);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("QUILO_LIFEBARFIXEDVAL"), 60.f);
    EXPECT_TRUE(store()->getBoolForKey("SHOWONLYONGAMESVEMBA"));
    EXPECT_FALSE(store()->getBoolForKey("FETCH_PELCRO_STRING"));
}

// The first run uses up the guards. Keys written by guarded blocks must then survive the second
// run with the player's values, while the every-launch keys must return to their starting values.
TEST_F(DefaultsTest, SecondLaunchLeavesOncePerInstallationKeysAlone) {
    app->zandriInitializers();
    // The player (or later versions) changed these since.
    store()->setBoolForKey("Sound", false);
    store()->setStringForKey("Language", "TAMIL");
    store()->setStringForKey("PlayerProfileName", "Meera");
    store()->setIntegerForKey("MiniRollCount", 0);
    store()->setIntegerForKey("LEVEL_HINDI", 7);
    store()->setIntegerForKey("QUILO_LEVEL_ORIYA", 4);
    store()->setIntegerForKey("HINDI_WS_2", 5);
    store()->setStringForKey("ChallengeId_HINDI", "q-17");
    store()->setIntegerForKey("SHARE_SESSION_COUNT", 4);
    store()->setIntegerForKey("HINDI_SHARE_MESSAGE_COUNT", 3);
    store()->setIntegerForKey("G1_HighScore", 10);
    store()->setBoolForKey("BRICK_PAUSE", true);
    store()->setStringForKey("PROMOTION_SHOW_TIME", "x");
    // ...and these are every-launch values.
    store()->setIntegerForKey("PLAYER_STATE", 2);
    store()->setIntegerForKey("QZ_PLAYER_STATE", 2);
    store()->setFloatForKey("QUILO_LIFEBARFIXEDVAL", 10.f);
    store()->setIntegerForKey("WS_PlayerFALLS", 3);
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", true);

    app->zandriInitializers();

    EXPECT_FALSE(store()->getBoolForKey("Sound"));
    EXPECT_EQ(store()->getStringForKey("Language"), "TAMIL");
    EXPECT_EQ(store()->getStringForKey("PlayerProfileName"), "Meera");
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), 0);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), 7);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ORIYA"), 4);
    EXPECT_EQ(store()->getIntegerForKey("HINDI_WS_2"), 5);
    EXPECT_EQ(store()->getStringForKey("ChallengeId_HINDI"), "q-17");
    EXPECT_EQ(store()->getIntegerForKey("SHARE_SESSION_COUNT"), 4);
    EXPECT_EQ(store()->getIntegerForKey("HINDI_SHARE_MESSAGE_COUNT"), 3);
    EXPECT_EQ(store()->getIntegerForKey("G1_HighScore"), 10);
    EXPECT_TRUE(store()->getBoolForKey("BRICK_PAUSE"));
    EXPECT_EQ(store()->getStringForKey("PROMOTION_SHOW_TIME"), "x");

    // State 2 is what an open match leaves in the store; a launch puts it back to 1.
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_EQ(store()->getIntegerForKey("QZ_PLAYER_STATE"), 1);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("QUILO_LIFEBARFIXEDVAL"), 60.f);
    EXPECT_EQ(store()->getIntegerForKey("WS_PlayerFALLS"), 0);
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));

    // Unchanged from a single run: the seeding blocks did not run again.
    EXPECT_EQ(MultiPlayer::getInstance()->getSeedCount(), 1);
    EXPECT_EQ(WS_MultiPlayer::getInstance()->getSeedCount(), 2);
    EXPECT_FALSE(m_bFirstLaunch);
    EXPECT_EQ(PlayerController::sharedController()->getCoinCount(), 125);
}

// Every global is first set to the opposite of what is expected, so a value that passes was
// written by the call.
TEST_F(DefaultsTest, EveryLaunchGlobals) {
    me_bIsEnableTutorial = true;
    m_bShowHintsPopUp = false;
    m_bshowNRIPopUp = true;
    me_bFromNriPopUp = true;
    me_bShareButtonClick = true;
    me_IsBack = false;
    me_iPendingRequestCount = 5;
    app->zandriInitializers();
    EXPECT_FALSE(me_bIsEnableTutorial);
    EXPECT_TRUE(m_bShowHintsPopUp);
    EXPECT_FALSE(m_bshowNRIPopUp);
    EXPECT_FALSE(me_bFromNriPopUp);
    EXPECT_FALSE(me_bShareButtonClick);
    EXPECT_TRUE(me_IsBack);
    EXPECT_EQ(me_iPendingRequestCount, 0);
    EXPECT_TRUE(m_bFirstLaunch);
    // A second run: first launch over, the pending count left alone.
    me_iPendingRequestCount = 5;
    app->zandriInitializers();
    EXPECT_FALSE(m_bFirstLaunch);
    // Unlike the flags above, the pending count is cleared only in the first-launch block: 5
    // became 0 in the first run and stays 5 in this one.
    EXPECT_EQ(me_iPendingRequestCount, 5);
}

// With the first-launch guard already set, a player counts as new only when no language was chosen
// and the old-tutorial flag is true.
TEST_F(DefaultsTest, ReturningPlayerNewUserRule) {
    struct Case {
        bool languageChosen, oldTutorial;
        bool newUser;
    };
    const Case cases[] = {{false, true, true}, {false, false, false}, {true, true, false},
                          {true, false, false}};
    for (const auto& c : cases) {
        store()->setBoolForKey("isnotFirstLaunch", true);
        store()->setBoolForKey("ISFIRSTLANGUAGESEL", c.languageChosen);
        store()->setBoolForKey("ISFIRSTOLDTUT", c.oldTutorial);
        store()->setBoolForKey("NewUser", true);
        // Starts from the wrong answer, so the call has to write the flag in both directions.
        me_bIsNewUser = !c.newUser;
        app->loadZandriInitializers();
        EXPECT_EQ(me_bIsNewUser, c.newUser) << c.languageChosen << c.oldTutorial;
        // A player found not to be new is also marked as having chosen a language: the second row
        // starts with false and ends with true. Only the first row keeps false.
        EXPECT_EQ(store()->getBoolForKey("ISFIRSTLANGUAGESEL"), !c.newUser || c.languageChosen);
        EXPECT_FALSE(store()->getBoolForKey("NewUser"));
    }
}

// One is taken from the day of the month and nothing else is adjusted. On the 1st that gives day 0
// of the same month, and the weekday remains that of today: 14 March 2024 was a Thursday, yet the
// text says Fri.
TEST_F(DefaultsTest, YesterdayTextIsNotNormalised) {
    Clock::setNow(1709287200);  // Fri 1 Mar 2024 10:00:00 UTC
    EXPECT_EQ(GameApplication::yesterdayText(), "Fri Mar  0 10:00:00 2024\n");
    Clock::setNow(kFixedNow);  // Fri 15 Mar 2024
    EXPECT_EQ(GameApplication::yesterdayText(), "Fri Mar 14 10:00:00 2024\n");
    app->loadZandriInitializers();
    EXPECT_EQ(store()->getStringForKey("RATE_SHOW_TIME"), "Fri Mar 14 10:00:00 2024\n");
}

// The stored variant flag decides, not the experiment's name: the name alone does not enable it in
// the first row, and the rollback name disables it in the second although the flag is set.
TEST_F(DefaultsTest, HintExperimentCheck) {
    struct Case {
        bool variantA;
        const char* experiment;
        bool enabled;
        const char* property;
    };
    const Case cases[] = {{false, "Exp_Hint_Variant_A", false, "No_Experiment"},
                          {true, "Exp_Hint_Rollback", false, "No_Experiment"},
                          {true, "", true, "Exp_Hint_Variant_A"},
                          {true, "Exp_Hint_Variant_A", true, "Exp_Hint_Variant_A"}};
    for (const auto& c : cases) {
        store()->setBoolForKey("Exp_Hint_Variant_A", c.variantA);
        me_eStrExperiment = c.experiment;
        app->checkForExperimentationConditions();
        EXPECT_EQ(me_bExperiment1Enabled, c.enabled) << c.experiment;
        // The property must be the last call made, so a bridge call added after it in the method
        // fails here. The recorded args keep the quotes around texts, which is why the expected
        // ones carry them.
        const auto& last = bridge->calls().back();
        EXPECT_EQ(last.name, "SetUserProperty");
        EXPECT_EQ(last.args, (std::vector<std::string>{"\"Experiment_Hint\"",
                                                       std::string("\"") + c.property + "\""}));
    }
}

}  // namespace
