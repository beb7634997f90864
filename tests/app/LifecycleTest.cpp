/*
 * Sends the app to the background and back and checks what each step stores, refreshes or resets.
 * Every test starts on the hub, sets up store keys and globals, then calls background() and
 * foreground() with chosen times of day; the difference between the two decides what happens to an
 * interrupted match or a running daily quiz. A scene change that follows needs frames to finish,
 * so settle() comes before the running scene is checked. In the player state keys, 2 stands for a
 * match that can be reset and 1 for the state after a reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerCustom.h"
#include "hub/GamesVemba.h"
#include "stats/AchievementManager.h"
#include "tests/app/AppTest.h"

using namespace engine;

namespace {

class LifecycleTest : public AppTest {
protected:
    // The base fixture is set up first, as launching relies on it. A fatal failure in here makes
    // GoogleTest skip the test body, so no test runs from a wrong scene.
    void SetUp() override {
        AppTest::SetUp();
        launchToHub();
        ASSERT_EQ(runningName(), "GamesVemba");
    }
    // Steps through a slide-in of 0.3 s and the scene switch after it.
    void settle() { stepFrames(30); }
};

TEST_F(LifecycleTest, BackgroundSequence) {
    me_bSound = true;
    AudioEngine::getInstance()->playBackgroundMusic("Sound/sfx_clock.mp3", true);
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", true);
    // Asked for during a frame that has not ended yet.
    store()->setIntegerForKey("CH_REMAINING", 3);
    // Only requests a commit, which would come at the end of a frame. No frame is stepped before
    // background(), so the last check of this test passes only if going to the background commits
    // by itself.
    store()->flush();
    // The launch may have saved already, so the test compares with this count and not with zero.
    const int savesBefore = AchievementManager::getInstance()->getSaveCount();

    background(at(13, 20, 5));

    EXPECT_TRUE(store()->getBoolForKey("DIDENTERBG"));
    // The time is kept as seconds since midnight: 13:20:05 is 48005.
    EXPECT_EQ(store()->getIntegerForKey("time_from_background"), 13 * 3600 + 20 * 60 + 5);
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(AchievementManager::getInstance()->getSaveCount(), savesBefore + 1);
    EXPECT_EQ(bridge->count("HideNativeAds"), 1);
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("pauseBackgroundMusic"), 1u);
    // Committed, with no frame to come: a new process reads it.
    EXPECT_EQ(store()->uncommittedChangeCount(), 0u);
}

TEST_F(LifecycleTest, ForegroundRefreshesValuesAndRaisesTheEvent) {
    int raised = 0;
    director()->getEventDispatcher()->addCustomEventListener(
        "game_enter_foreground", [&](EventCustom*) { ++raised; });
    me_bSound = true;
    AudioEngine::getInstance()->playBackgroundMusic("Sound/sfx_clock.mp3", true);
    background(at(12, 0, 0));
    // The answers change while the app is away, so the new values in the globals can only have
    // been read on the return.
    bridge->numbers["GetDurationForAds"] = 240;
    bridge->texts["getTheExperimentName"] = "Exp_Hint_Rollback";
    bridge->texts["getWordHuntZandris"] = "9_11";
    bridge->texts["getQzEnabledString"] = "0000001";
    // Three seconds away, under the limit that would reset a match or reopen the quiz.
    foreground(at(12, 0, 3));

    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(me_iAdsDisplayCount, 240);
    EXPECT_EQ(me_eStrExperiment, "Exp_Hint_Rollback");
    // The text "9_11" is split at the underscore, question value first.
    EXPECT_EQ(me_iWordHuntQValue, 9);
    EXPECT_EQ(me_iWordHuntCValue, 11);
    // Seventh place in the switch text is Malayalam, as the fifth is Hindi.
    EXPECT_TRUE(me_bMalayalamqz);
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("resumeBackgroundMusic"), 1u);
    EXPECT_FALSE(store()->getBoolForKey("DIDENTERBG"));
}

// The time-away rule: more than 10 seconds resets an interrupted match (or
// reopens a running daily quiz); under 10 seconds during a daily quiz the
// time away is stored; exactly 10 does neither.
TEST_F(LifecycleTest, TimeAwayTable) {
    struct Case {
        int awaySeconds;
        bool quizRunning;
        int matchState;
        int chRemaining;
        bool matchReset;
        const char* scene;
    };
    // An interrupted match goes before the quiz: at 11 seconds with both present, the match is
    // reset and the hub shown, and the quiz opens only when the state is 1. Ten seconds is the
    // edge where neither rule applies, even with both present.
    const Case cases[] = {
        {5, true, 1, 5, false, "GamesVemba"},    {5, false, 2, 0, false, "GamesVemba"},
        {10, true, 2, 0, false, "GamesVemba"},   {10, true, 1, 0, false, "GamesVemba"},
        {11, false, 2, 0, true, "GamesVemba"},   {11, true, 1, 0, false, "CH_GameScene"},
        {11, true, 2, 0, true, "GamesVemba"},    {11, false, 1, 0, false, "GamesVemba"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "away " << c.awaySeconds << " quiz " << c.quizRunning
                                          << " state " << c.matchState);
        // Back on the hub, a fresh state.
        if (runningName() != "GamesVemba") {
            // Needed after the row that ends in the daily quiz. The autorelease pool takes over
            // the creating reference, and the director keeps the scene alive once it is to be run.
            auto* hub = new GamesVemba(false);
            hub->autorelease();
            director()->replaceScene(hub);
            settle();
        }
        // Held so that a new scene cannot take its address.
        Scene* hubBefore = director()->getRunningScene();
        hubBefore->retain();
        store()->setBoolForKey("CHALLENGEON_ENGLISH", c.quizRunning);
        store()->setIntegerForKey("PLAYER_STATE", c.matchState);
        // Wins and score start above zero so that a reset shows.
        store()->setIntegerForKey("PlayerWins", 3);
        store()->setIntegerForKey("PLAYERSCORE", 40);
        // No row expects 77, so a return that leaves the key alone fails. The return writes the
        // seconds away or zero.
        store()->setIntegerForKey("CH_REMAINING", 77);

        background(at(14, 0, 0));
        foreground(at(14, 0, 0) + c.awaySeconds);
        // At the 1/60 s frame interval the launch sets, thirty frames are half a second, longer
        // than the slide-in.
        settle();

        EXPECT_EQ(store()->getIntegerForKey("CH_REMAINING"), c.chRemaining);
        EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), c.matchReset ? 1 : c.matchState);
        EXPECT_EQ(store()->getIntegerForKey("PlayerWins"), c.matchReset ? 0 : 3);
        EXPECT_EQ(store()->getIntegerForKey("PLAYERSCORE"), c.matchReset ? 0 : 40);
        EXPECT_EQ(runningName(), c.scene);
        // A reset shows a new hub; otherwise the scene stays.
        const bool newScene = c.matchReset || std::string(c.scene) == "CH_GameScene";
        EXPECT_EQ(director()->getRunningScene() != hubBefore, newScene);
        // Given back only after the comparison above, which needs the old address to stay taken.
        hubBefore->release();
    }
}

TEST_F(LifecycleTest, AcrossMidnightCountsAsUnderTenSeconds) {
    // Both a running quiz and an interrupted match are present, so either branch would leave a
    // trace. Only times of day are compared: 23:59:50 is second 86390, and the return falls on
    // second 30 of the next day.
    store()->setBoolForKey("CHALLENGEON_ENGLISH", true);
    store()->setIntegerForKey("PLAYER_STATE", 2);
    background(at(23, 59, 50));
    foreground(at(0, 0, 30, 1));
    settle();
    // 30 - 86390: negative, so under 10 seconds.
    EXPECT_EQ(store()->getIntegerForKey("CH_REMAINING"), 30 - 86390);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    EXPECT_EQ(runningName(), "GamesVemba");
}

TEST_F(LifecycleTest, OnlyTheFirstInterruptedMatchInOrderIsReset) {
    struct Case {
        bool wh, ws, quilo, qz;
        const char* resetKey;
    };
    // Each row takes away the first game still interrupted in the row before, so the expected
    // reset moves one place down the order.
    const Case cases[] = {{true, true, true, true, "PLAYER_STATE"},
                          {false, true, true, true, "WS_PLAYER_STATE"},
                          {false, false, true, true, "QUILO_PLAYER_STATE"},
                          {false, false, false, true, "QZ_PLAYER_STATE"}};
    const char* const keys[] = {"PLAYER_STATE", "WS_PLAYER_STATE", "QUILO_PLAYER_STATE",
                                "QZ_PLAYER_STATE"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resetKey);
        const bool states[] = {c.wh, c.ws, c.quilo, c.qz};
        for (int i = 0; i < 4; ++i) {
            // Games not interrupted in this row are put back to 1, since the row before leaves
            // some of them at 2.
            store()->setIntegerForKey(keys[i], states[i] ? 2 : 1);
        }
        for (const char* score : {"PlayerWins", "OppoWins", "PLAYERSCORE", "OPPOSCORE",
                                  "QZ_PlayerWins", "QZ_OppoWins"}) {
            // Non-zero, so that a cleared score can be told from one left alone.
            store()->setIntegerForKey(score, 5);
        }
        background(at(9, 0, 0));
        foreground(at(9, 0, 20));
        for (int i = 0; i < 4; ++i) {
            const bool isReset = std::string(keys[i]) == c.resetKey;
            // One return resets one match. In the third row the states go in as 1, 1, 2, 2 and
            // come out as 1, 1, 1, 2: the quiz match stays interrupted.
            EXPECT_EQ(store()->getIntegerForKey(keys[i]), isReset ? 1 : (states[i] ? 2 : 1))
                << keys[i];
        }
        const std::string reset = c.resetKey;
        // Which scores each game's reset clears: the running scores are word
        // hunt's and word search's, never Quilo's or the quiz's to clear.
        const bool keepsScores = reset == "QUILO_PLAYER_STATE" || reset == "QZ_PLAYER_STATE";
        // The win counters are shared by word hunt, word search and Quilo, so a reset of any of
        // these clears them. The quiz counts its wins under keys of its own and leaves the shared
        // ones at 5.
        EXPECT_EQ(store()->getIntegerForKey("PlayerWins"), reset == "QZ_PLAYER_STATE" ? 5 : 0);
        EXPECT_EQ(store()->getIntegerForKey("OppoWins"), reset == "QZ_PLAYER_STATE" ? 5 : 0);
        EXPECT_EQ(store()->getIntegerForKey("PLAYERSCORE"), keepsScores ? 5 : 0);
        EXPECT_EQ(store()->getIntegerForKey("OPPOSCORE"), keepsScores ? 5 : 0);
        EXPECT_EQ(store()->getIntegerForKey("QZ_PlayerWins"), reset == "QZ_PLAYER_STATE" ? 0 : 5);
        settle();
        EXPECT_EQ(runningName(), "GamesVemba");
    }
}

TEST_F(LifecycleTest, CompletedMatchIsNotReset) {
    // With the match marked complete, the long absence must not touch either state, although both
    // are at 2.
    me_bMultiPlayerComplete = true;
    store()->setIntegerForKey("PLAYER_STATE", 2);
    store()->setIntegerForKey("WS_PLAYER_STATE", 2);
    store()->setBoolForKey("CHALLENGEON_ENGLISH", true);
    background(at(9, 0, 0));
    foreground(at(9, 1, 0));
    settle();
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    EXPECT_EQ(store()->getIntegerForKey("WS_PLAYER_STATE"), 2);
    // The examination went on to the daily quiz.
    EXPECT_EQ(runningName(), "CH_GameScene");
}

TEST_F(LifecycleTest, MusicStopsOnAWordSearchReset) {
    me_bSound = true;
    store()->setIntegerForKey("WS_PLAYER_STATE", 2);
    background(at(9, 0, 0));
    foreground(at(9, 0, 30));
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("stopBackgroundMusic"), 1u);
    // Without sound nothing touches the music.
    me_bSound = false;
    // The first return put the state back to 1, so it must be set again; otherwise the second trip
    // would have no match to reset and would prove nothing about the sound.
    store()->setIntegerForKey("WS_PLAYER_STATE", 2);
    background(at(9, 1, 0));
    foreground(at(9, 1, 30));
    // The counts add up over the whole test. Still 1 after two trips means the silent one neither
    // paused nor stopped the music.
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("stopBackgroundMusic"), 1u);
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("pauseBackgroundMusic"), 1u);
}

TEST_F(LifecycleTest, WordSearchChallengeMarkerClearedOnEveryHandledReturn) {
    // Below, at and above the ten-second limit: clearing the marker does not depend on the time
    // away. It is set anew in each pass because the one before cleared it.
    for (int away : {3, 10, 60}) {
        store()->setBoolForKey("WS_CHALLENGE_PLAYED", true);
        background(at(8, 0, 0));
        foreground(at(8, 0, 0) + away);
        EXPECT_FALSE(store()->getBoolForKey("WS_CHALLENGE_PLAYED")) << away;
        settle();
    }
}

TEST_F(LifecycleTest, ReturnStartsANewSession) {
    PlayerController::sharedController()->sessionGamesPlayed = 4;
    background(at(18, 0, 0));
    foreground(at(18, 5, 0));
    // The session starts at the time of the return, not at the time the app was left.
    EXPECT_EQ(store()->getStringForKey("SESSION_START_TIME"), Clock::ctimeText(at(18, 5, 0)));
    EXPECT_EQ(PlayerController::sharedController()->sessionGamesPlayed, 0);
}

TEST_F(LifecycleTest, ResumeWithoutABackgroundOnlyRefreshes) {
    // Written by the launch in SetUp; it must still be there at the end.
    const std::string start = store()->getStringForKey("SESSION_START_TIME");
    PlayerController::sharedController()->sessionGamesPlayed = 4;
    store()->setBoolForKey("CHALLENGEON_ENGLISH", true);
    store()->setIntegerForKey("PLAYER_STATE", 2);
    store()->setIntegerForKey("CH_REMAINING", 8);
    store()->setBoolForKey("WS_CHALLENGE_PLAYED", true);
    // No background() came before, so there is no time away to judge. The quiz, the match and the
    // marker are all set up so that a wrongly handled return would show in one of them.
    foreground(at(18, 5, 0));
    settle();
    EXPECT_EQ(store()->getStringForKey("SESSION_START_TIME"), start);
    EXPECT_EQ(PlayerController::sharedController()->sessionGamesPlayed, 4);
    // The one stored value here that changes: the remaining time is cleared even when the rest of
    // the return is skipped.
    EXPECT_EQ(store()->getIntegerForKey("CH_REMAINING"), 0);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    EXPECT_TRUE(store()->getBoolForKey("WS_CHALLENGE_PLAYED"));
    EXPECT_EQ(runningName(), "GamesVemba");
}

TEST_F(LifecycleTest, UnknownLanguageNeverBecomesPartOfTheQuizKey) {
    store()->setStringForKey("Language", "HINDI");
    // Only the stored language has a running quiz. The time away is recorded just when a quiz is
    // running, so a 4 below proves that the key was built from the stored HINDI and not from the
    // bad global.
    store()->setBoolForKey("CHALLENGEON_HINDI", true);
    for (const char* bad : {"", "../../x", "hindi", "KLINGON"}) {
        me_Language = bad;
        background(at(10, 0, 0));
        foreground(at(10, 0, 4));
        // A 4 left by the pass before cannot hide a failure: a return that finds no running quiz
        // writes zero.
        EXPECT_EQ(store()->getIntegerForKey("CH_REMAINING"), 4) << bad;
        // Looking the quiz up must not create a key with the bad text in it either.
        EXPECT_FALSE(store()->isValueForKey((std::string("CHALLENGEON_") + bad).c_str())) << bad;
    }
}

}  // namespace
