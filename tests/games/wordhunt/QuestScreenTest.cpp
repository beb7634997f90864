// The quest screen's own parts: the wallet display, the background and
// pattern, the popups by result name, the share and rate step, leaving by
// the back button, the praise after a clean fast solve and the user
// property every 25 solved puzzles, the solved answer's burst drawn from a
// picture decoded ahead.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "backend/StatsController.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"
#include "tests/support/ReadyPictures.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// Drives the quest screen through the shared fixture and checks what a player or the platform
// bridge would notice. A test writes puzzle content, sets the globals and store keys the screen
// depends on, opens the quest, then taps or steps time and reads labels, recorded pop-ups, bridge
// calls or the store. Globals, the store and the pop-up record live on between openings, so the
// tests that loop over cases set their inputs again for each case. Order matters: most inputs are
// set before openQuest, and delayed effects are read only after frames have been stepped.
class QuestScreenTest : public WordHuntTest {};

// The last letter of the answers bursts stars over every answer tile: their
// picture was decoded on the workers while the board was played, so the
// burst's first frame decodes nothing itself.
TEST_F(QuestScreenTest, TheSolvedBurstDrawsAPictureDecodedWhileTheBoardWasPlayed) {
    writeStandardContent();
    openQuest();
    Renderer renderer;
    FrameBuffer frame{1, 1};
    renderer.renderRunningScene(frame);
    std::vector<std::string> units;
    for (const std::string& w : answerWords()) LevelManager::split(w, ',', units);
    ASSERT_FALSE(units.empty());
    // The final unit is held back, so that the answers can be completed only by the tap whose
    // burst is being watched.
    for (std::size_t i = 0; i + 1 < units.size(); ++i) tapLetter(units[i]);
    // Looked up after the other taps: when the last letter also occurs earlier in the answers, a
    // tile that is already placed must not be picked.
    ClueLetterTile* last = freeTile(units.back());
    ASSERT_NE(last, nullptr);
    tap(worldCenter(last->getClueLetterSprite()));
    // The helper gets a callback that moves the game on by one frame per call. An empty string is
    // the passing result; other text shows up in the failure message.
    EXPECT_EQ(burstPictureWork("SolvedBurst", "StarParticle.png", renderer, frame, 60, [this] { stepFrames(1); }), "");
}

TEST_F(QuestScreenTest, TheWalletDisplayFitsItsNumbers) {
    writeStandardContent();
    // The two amounts sit on either side of the step from six digits to seven: 999999 keeps size
    // 30, while 1000000 has one digit more and drops to 23.
    const std::vector<std::pair<int, float>> cases = {{999999, 30.f}, {1000000, 23.f}};
    for (const auto& c : cases) {
        setCoins(c.first);
        // With no hints owned the label reads Hint above 25. With three owned, further down, the
        // same label turns into the free count.
        setHints(0);
        openQuest();
        EXPECT_EQ(textOf(hud()->getCoinLabel()), std::to_string(c.first));
        EXPECT_FLOAT_EQ(hud()->getCoinLabel()->getSystemFontSize(), c.second);
        EXPECT_EQ(textOf(hud()->getHintLabel()), "Hint\n25");
    }
    setHints(3);
    openQuest();
    EXPECT_EQ(textOf(hud()->getHintLabel()), "Free Hint X3");
    // A free skip shows no price and lowers the caption by 15.
    EXPECT_FALSE(findByName(hud(), "SkipPrice")->isVisible());
    // Kept as a number, because the next openQuest builds the caption anew and the two heights are
    // compared across both openings.
    const float freeY = findByName(hud(), "SkipCaption")->getPositionY();
    store()->setBoolForKey("FREE_SKIP", false);
    // The text has the form that ctime produces, including its trailing newline.
    store()->setStringForKey("FREE_SKIP_USED_TIME", "Fri Mar 15 09:00:00 2024\n");
    openQuest();
    EXPECT_FLOAT_EQ(findByName(hud(), "SkipCaption")->getPositionY(), freeY + 15.f);
}

TEST_F(QuestScreenTest, TheBackgroundPictureFollowsTheExperimentAndTheLanguage) {
    writeStandardContent();
    // The last case plays in BANGLADESH, so that language needs a puzzle file and a quest list of
    // its own beside the standard content.
    writePuzzleFile(1, {Puzzle{2, {"A,B,C"}, "D", "c"}}, "Bangladesh");
    writeQuestList({3}, "bangladeshquestv.json");
    struct Case {
        int variant;
        std::string language;
        bool picture;
    };
    // Variants 2 and 3 bring the picture and variant 1 does not. The last row repeats variant 2 to
    // show that the language alone can take the picture away.
    const std::vector<Case> cases = {{2, "ENGLISH", true}, {3, "ENGLISH", true}, {1, "ENGLISH", false},
                                     {2, "BANGLADESH", false}};
    for (const Case& c : cases) {
        ExperimentController::sharedController()->addExperiment("zandri_wh_background", c.variant);
        me_Language = c.language;
        openQuest();
        EXPECT_EQ(board()->getBackground() != nullptr, c.picture) << c.variant << " " << c.language;
        // 1024 / 128 = 8, so nine rows of six pattern tiles.
        EXPECT_EQ(findAllByName(board(), "Pattern").size(), 54u);
    }
}

TEST_F(QuestScreenTest, ResultNamesOpenTheirPopUps) {
    writeStandardContent();
    openQuest();
    // An unknown name must be harmless even after its delay has run out: 0.6 s is stepped against
    // a delay of 0.5 s, and the game is still playing.
    hud()->LoadOtherPopUpWithDelay(0.5f, "NoSuchName");
    stepSeconds(0.6f);
    EXPECT_TRUE(RecordedPopUp::opened().empty());
    EXPECT_EQ(state(), eGameState_Playing);
    hud()->LoadOtherPopUpWithDelay(0.5f, "BuyZandri");
    stepSeconds(0.6f);
    EXPECT_EQ(openedPopUps(), (std::vector<int>{2}));
    EXPECT_EQ(state(), eGameState_Paused);
    closePopUp();
    EXPECT_EQ(state(), eGameState_Playing);
    // This name leads to the platform's leaderboard, so the bridge call is counted and not a
    // recorded pop-up.
    hud()->LoadOtherPopUpWithDelay(0.f, "Leaderboard");
    stepFrames(2);
    EXPECT_EQ(bridge->count("ShowLeaderboard"), 1);
}

TEST_F(QuestScreenTest, ANextPuzzleBringsTheInterstitialStepWhenItIsDue) {
    writeStandardContent();
    me_iAdsDisplayCount = 0;
    me_bIsShutter = true;
    me_iPuzzleCount = 3;
    openQuest();
    EXPECT_EQ(bridge->countEvents("Conversion"), 1);
    // 36000 seconds is ten hours into the day: the step stores the time of day at which it ran.
    EXPECT_EQ(store()->getIntegerForKey("LAUNCHADSTARTTIME"), 36000);
    // Two puzzles since Play never bring the step.
    bridge->clearCalls();
    me_iPuzzleCount = 2;
    openQuest();
    EXPECT_EQ(bridge->countEvents("Conversion"), 0);
}

TEST_F(QuestScreenTest, TheAdServicesCallbackOpensTheShareOrRatePopUp) {
    writeStandardContent();
    struct Case {
        int shareCount;
        bool rate;
        int popup;  // 0: none
    };
    // A rating prompt due on the share turn opens first; the turn stays.
    const std::vector<Case> cases = {{8, false, 59}, {9, false, 0}, {9, true, 47}, {8, true, 47}, {4, true, 47}};
    store()->setIntegerForKey("LEVEL_ENGLISH_PLAYER", 6);
    for (const Case& c : cases) {
        openQuest();
        // Set after the quest is open, so the share turn starts from exactly this count whatever
        // opening the screen does to the store.
        store()->setIntegerForKey("SHARE_SESSION_COUNT", c.shareCount);
        me_bIsRate = c.rate;
        // The record is shared by all cases, so what an earlier case opened has to go before this
        // one is compared.
        RecordedPopUp::opened().clear();
        hud()->showRatePopup();
        stepFrames(1);
        SCOPED_TRACE(c.shareCount);
        EXPECT_EQ(openedPopUps(), c.popup ? std::vector<int>{c.popup} : std::vector<int>{});
        if (c.popup == 59) {
            // The share pop-up carries the player level stored above, 6, and uses up the turn: the
            // count goes from 8 to 0. When the rating prompt wins, the count stays at 8.
            EXPECT_EQ(RecordedPopUp::opened()[0].second, 6);
            EXPECT_EQ(store()->getIntegerForKey("SHARE_SESSION_COUNT"), 0);
        } else {
            EXPECT_EQ(store()->getIntegerForKey("SHARE_SESSION_COUNT"), c.shareCount);
        }
        EXPECT_EQ(state(), c.popup ? eGameState_Paused : eGameState_Playing);
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
    }
}

TEST_F(QuestScreenTest, TheBackButtonLeavesOnlyForBangladesh) {
    writeStandardContent();
    openQuest();
    tapButton(hud()->getBackButton());
    EXPECT_NE(quest(), nullptr);
    writePuzzleFile(1, {Puzzle{2, {"A,B,C"}, "D", "c"}}, "Bangladesh");
    writeQuestList({3}, "bangladeshquestv.json");
    me_Language = "BANGLADESH";
    openQuest();
    // Called once before the tap with its result dropped; the search for game_end uses the text
    // fetched after leaving.
    StatsController::sharedController()->serializeCounterQueue();
    tapButton(hud()->getBackButton());
    stepSeconds(0.5f);
    EXPECT_NE(dynamic_cast<MenuScene*>(runningScene()), nullptr);
    EXPECT_NE(StatsController::sharedController()->serializeCounterQueue().find("game_end"), std::string::npos);
}

TEST_F(QuestScreenTest, AFastCleanSolveOnEveryThirdPuzzleBringsThePraise) {
    writeStandardContent();
    struct Case {
        int puzzlesBefore;
        float waitSeconds;
        bool praise;
    };
    // Two puzzles before plus this one make three, which earns praise; three before make this the
    // fourth, which does not. The last row is a third puzzle again, but 22 seconds of waiting make
    // it too slow.
    const std::vector<Case> cases = {{2, 0.f, true}, {3, 0.f, false}, {2, 22.f, false}};
    for (const Case& c : cases) {
        me_iPuzzleCount = c.puzzlesBefore;
        // Completing a level raises this flag, so it is lowered again before each case.
        me_bIsShutter = false;
        openQuest();
        stepSeconds(c.waitSeconds);
        solve();
        EXPECT_EQ(SessionManager::getInstance()->getShutterMessageType() == eShutterMessageType_Praise, c.praise)
            << c.puzzlesBefore << " " << c.waitSeconds;
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
    }
}

TEST_F(QuestScreenTest, EveryTwentyFifthSolveSetsTheLanguagesUserProperty) {
    writeStandardContent();
    writePuzzleFile(1, {Puzzle{2, {"A,B,C"}, "D", "c"}}, "Telugu");
    writeQuestList({3}, "teluguquestv.json");
    me_Language = "TELUGU";
    store()->setIntegerForKey("WHQNO", 24);
    openQuest();
    solve();
    // The solve takes the counter from 24 to 25, a multiple of 25. The property is named after the
    // language in lower case and its value is the count as text.
    EXPECT_EQ(bridge->userProperties(), (std::vector<std::pair<std::string, std::string>>{{"telugu", "25"}}));
    me_Language = "ENGLISH";
    store()->setIntegerForKey("WHQNO", 48);
    me_bIsShutter = false;
    openQuest();
    solve();
    // 49 is no multiple of 25: nothing more is set.
    EXPECT_EQ(bridge->userProperties().size(), 1u);
    EXPECT_EQ(store()->getIntegerForKey("WHQNO"), 49);
}

}  // namespace
}  // namespace wordhunt_test
