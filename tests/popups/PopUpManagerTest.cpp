// The popup manager as a screen uses it: opening by type number, the slide
// in and out on the frame clock, one popup at a time, the result names by
// owner and the back key.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/GameTable.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Image.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/audio/AudioEngine.h"
#include "stats/StatsManager.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/HeldPictureWorkers.h"

using namespace engine;
using engine::test::findByName;

namespace {

class PopUpManagerTest : public PopUpTest {};

TEST_F(PopUpManagerTest, OpensOneAtATimeAndIgnoresUnknownTypes) {
    makeOwner(eScreenType_TopBar);
    // Type 10 gets no probe here, which makes the first request below the unknown one.
    registerProbes({3, 14});
    // A value without a popup changes nothing, and the next request opens.
    popups()->LoadPopUp(10, 0);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    EXPECT_EQ(popups()->getPopUpType(), 0);
    EXPECT_EQ(findByName(popups(), "PopUpDimBackground"), nullptr);
    popups()->LoadPopUp(3, 0);
    PopUp* first = popups()->getPopUp();
    ASSERT_NE(first, nullptr);
    // Read this flag against its name: it is false while a popup slides in and turns true once the
    // popup rests. The other tests rely on that sense.
    EXPECT_FALSE(popups()->IsPopUpAnimation());
    popups()->LoadPopUp(14, 0);
    EXPECT_EQ(popups()->getPopUp(), first);
    EXPECT_EQ(popups()->getPopUpType(), 3);
    // Counting the probes under the manager shows that the refused request left no second popup
    // attached, which the unchanged pointer alone would not tell.
    EXPECT_EQ(test::findAll<ProbePopUp>(popups()).size(), 1u);
}

TEST_F(PopUpManagerTest, SlidesInFromTheLeftAndOutToTheRight) {
    makeOwner(eScreenType_TopBar);
    registerProbes({3});
    registerProbes({11, 18}, PopUpPlacement::Unscaled);
    // A vertical factor other than 1 tells the placements apart: Standard gives 1.05 across and
    // 1.05 * 0.9 = 0.945 down, while Unscaled stays at 1 both ways.
    me_fScaleY = 0.9f;
    // The resting place and the exit depend on the type, not on the placement: 11 and 18 are both
    // Unscaled, yet 11 rests at x 320 and goes back out to the left, while 18 rests at 384 and
    // leaves to the right.
    struct Case {
        int type;
        Vec2 in, out;
        bool scaled;
    };
    const Case cases[] = {{3, {384, 512}, {1152, 512}, true},
                          {11, {320, 512}, {-384, 512}, false},
                          {18, {384, 512}, {1152, 512}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        popups()->LoadPopUp(c.type, 0);
        PopUp* p = popups()->getPopUp();
        ASSERT_NE(p, nullptr);
        // The window is 768 wide with its centre at 384, so one width to the left is 384 - 768 =
        // -384 and one width to the right is 384 + 768 = 1152.
        EXPECT_EQ(p->getPosition(), Vec2(-384.f, 512.f));
        EXPECT_FLOAT_EQ(p->getScaleX(), c.scaled ? 1.05f : 1.f);
        EXPECT_FLOAT_EQ(p->getScaleY(), c.scaled ? 1.05f * 0.9f : 1.f);
        Node* dim = findByName(popups(), "PopUpDimBackground");
        ASSERT_NE(dim, nullptr);
        // The dim has its full opacity by 0.25 s, well before the popup rests; the next step
        // brings the total to 0.55 s, when the slide is over.
        stepSeconds(0.25f);
        EXPECT_EQ(dim->getOpacity(), 230);
        stepSeconds(0.3f);
        EXPECT_TRUE(popups()->IsPopUpAnimation());
        EXPECT_NEAR(p->getPositionX(), c.in.x, 0.01f);
        // The manager lets go of the popup at the end of the slide-out, so this reference keeps it
        // alive for the position check after that; release() below balances it.
        p->retain();
        finish("Close");
        EXPECT_TRUE(popups()->IsPopUpClosing());
        // The popup is still held 0.45 s after the close and gone at 0.55 s, so the manager's slot
        // is not free until the slide-out ends.
        stepSeconds(0.45f);
        EXPECT_EQ(popups()->getPopUp(), p);
        stepSeconds(0.1f);
        EXPECT_EQ(popups()->getPopUp(), nullptr);
        EXPECT_NEAR(p->getPositionX(), c.out.x, 0.01f);
        p->release();
        EXPECT_EQ(findByName(popups(), "PopUpDimBackground"), nullptr);
        EXPECT_EQ(popups()->getPopUpType(), 0);
    }
    // Each slide plays the transition sound.
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("playEffect", "Sound/sfx_transition.mp3"), 6u);
}

TEST_F(PopUpManagerTest, LevelUpOpensInPlaceWithoutSlide) {
    makeOwner(eScreenType_QuestHud);
    // The LevelUp placement puts the popup at the origin, already at rest and with no dim, so no
    // time needs to pass before it can be closed.
    registerProbes({8}, PopUpPlacement::LevelUp);
    setRound(eGameState_RoundOver);
    popups()->LoadPopUp(8, 0);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(popups()->IsPopUpAnimation());
    EXPECT_EQ(findByName(popups(), "PopUpDimBackground"), nullptr);
    finish("Close");
    // Unloaded at once, the round over, and the next puzzle 1.2 s later.
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_RoundOver);
    // The two steps add up to 1.25 s, one check on either side of the delay.
    stepSeconds(1.1f);
    EXPECT_FALSE(owner->called("LoadNextPuzzle"));
    stepSeconds(0.15f);
    EXPECT_TRUE(owner->called("LoadNextPuzzle"));
}

TEST_F(PopUpManagerTest, ChallengeCloseRulesByType) {
    registerProbes({2, 4, 5, 6, 12, 13, 15, 16, 45, 49, 54, 3});
    // One row is one closing: `refresh` is expected in the log at once, `call` only after `delay`.
    // Type 13 has two rows because the round decides: over, it goes back after 0.5 s; paused, it
    // refreshes the coins and starts the game after 0.75 s.
    struct Case {
        int type;
        eGameState round;
        const char* refresh;  // "" for none
        const char* call;
        float delay;
    };
    const Case cases[] = {
        {13, eGameState_RoundOver, "", "OnBackButtonPressed", 0.5f},
        {13, eGameState_Paused, "UpdateCoins", "OpenShutterAndStartGame", 0.75f},
        {2, eGameState_Paused, "UpdateCoins", "OpenShutterAndStartGame", 0.75f},
        {45, eGameState_Paused, "UpdateCoins", "OpenShutterAndStartGame", 0.75f},
        {49, eGameState_Paused, "UpdateHints", "OpenShutterAndStartGame", 0.5f},
        {54, eGameState_Paused, "UpdateHints", "OpenShutterAndStartGame", 0.5f},
        {15, eGameState_Paused, "", "OnGameOver", 0.5f},
        {6, eGameState_Paused, "", "onNoFromExitPopUp", 0.5f},
        {3, eGameState_Paused, "", "OnBackButtonPressed", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The log belongs to the owner, so a new owner per row keeps calls of earlier rows from
        // satisfying this one.
        makeOwner(eScreenType_ChallengeHud);
        setRound(c.round);
        open(c.type);
        finish("Close");
        // An empty string starts with the terminating zero, so rows without a refresh skip this
        // check.
        if (*c.refresh) {
            EXPECT_TRUE(owner->called(c.refresh));
        }
        EXPECT_EQ(me_strLoaction, "WordHuntChallenge");
        // Checks 0.05 s either side of the delay: for 0.75 that is at 0.70 and at 0.80.
        stepSeconds(c.delay - 0.05f);
        EXPECT_FALSE(owner->called(c.call));
        stepSeconds(0.1f);
        EXPECT_TRUE(owner->called(c.call));
        // The scene held the owner, so the pointer must not be used again until makeOwner has
        // replaced it.
        owner->removeFromParent();
    }
}

TEST_F(PopUpManagerTest, ChallengeLevelUpFliesCoinsThenOpensTheResult) {
    makeOwner(eScreenType_ChallengeHud);
    registerProbes({8}, PopUpPlacement::LevelUp);
    registerProbes({16});
    popups()->LoadPopUp(8, 0);
    // The reward is set after the popup opened and still reaches the animation as 40, so the
    // manager reads it at the close and not at the opening.
    me_iRewardCoin = 40;
    finish("Close");
    EXPECT_TRUE(owner->called("doCoinAddUpAnimation(40)"));
    EXPECT_TRUE(owner->called("enableBack(true)"));
    // The coins are refreshed by 1.05 s, while the slot is still empty; the result popup, type 16,
    // has taken it by 1.55 s.
    stepSeconds(1.05f);
    EXPECT_TRUE(owner->called("UpdateCoins"));
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(popups()->getPopUpType(), 16);
}

TEST_F(PopUpManagerTest, ReplayChargesTwentyFiveOnlyWhenThePlayerHasThem) {
    registerProbes({16, 13});
    makeOwner(eScreenType_ChallengeHud);
    // Exactly the price: 25 - 25 = 0 shows that the comparison lets an equal amount through, and
    // the coins go at the press, before any time has passed.
    wallet()->setCoinCount(25, COIN_REWARD_DEFAULT);
    open(16);
    finish("Replay");
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    EXPECT_TRUE(owner->called("enableBack(false)"));
    stepFrames(2);
    EXPECT_TRUE(owner->called("OnWordCompleted"));
    // Gives the first popup time to leave; a request made while one is up would be ignored and the
    // second half would test the old popup.
    stepSeconds(1.f);

    // One coin short: nothing is taken, the button still counts as pressed and a toast is shown.
    wallet()->setCoinCount(24, COIN_REWARD_DEFAULT);
    open(16);
    PopUp* result = shown();
    finish("Replay");
    EXPECT_EQ(wallet()->getCoinCount(), 24);
    EXPECT_TRUE(result->m_bIsButtonPressed);
    ASSERT_EQ(bridge->count("ShowToastMessage"), 1);
    // The not-enough-coins popup follows the slide-out; it is not dropped
    // although the owner asks for it at the very moment of the unload.
    stepSeconds(0.55f);
    // The log entry only shows that the owner's timer fired. The type check after it shows that
    // the manager accepted the request.
    EXPECT_TRUE(owner->called("opens(OverNotenoughZandri)"));
    EXPECT_EQ(popups()->getPopUpType(), 13);
}

// Runs both owners with 25 and with 24 coins. Of the four pairs only the challenge with 25 pays,
// ending at 0; the other three keep their coins and their popup.
TEST_F(PopUpManagerTest, ReviveIsPaidOnlyOnTheChallengeWhenItStarts) {
    registerProbes({15});
    for (eScreenType type : {eScreenType_ChallengeHud, eScreenType_QuestHud}) {
        for (int coins : {25, 24}) {
            SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(coins));
            makeOwner(type);
            wallet()->setCoinCount(coins, COIN_REWARD_DEFAULT);
            open(15);
            finish("Revive");
            // The press itself costs nothing. The charge shows up after the wait below, together
            // with the request for the revive.
            EXPECT_EQ(wallet()->getCoinCount(), coins);
            stepSeconds(0.6f);
            const bool paid = type == eScreenType_ChallengeHud && coins >= 25;
            EXPECT_EQ(wallet()->getCoinCount(), paid ? coins - 25 : coins);
            EXPECT_EQ(owner->called("LoadOtherPopUpWithDelay(Revive)"), paid);
            // Without a revive the popup stays up (nothing else charged it).
            EXPECT_EQ(popups()->getPopUp() != nullptr, !paid);
            owner->removeFromParent();
        }
    }
}

TEST_F(PopUpManagerTest, OnceAClosingHasBegunNothingAnswersTwice) {
    registerProbes({13, 12});
    makeOwner(eScreenType_Hub);
    open(13);
    // With removal allowed, the late back key and tap can be refused only because a closing is
    // under way, not because of this flag.
    me_bIsPopUpCanRemove = true;
    ProbePopUp* p = shown<ProbePopUp>();
    p->finish("MiniRoll");
    EXPECT_TRUE(p->m_bIsButtonPressed);
    // A second result, the back key and a tap outside all come too late.
    p->finish("Close");
    popups()->OnKeyButtonPressed();
    popups()->OnTouchBegan(Vec2(5.f, 5.f));
    // A count is needed here, since called() would also pass if the result had been answered
    // twice.
    EXPECT_EQ(owner->countOf("LoadOtherPopUpWithDelay(MiniRoll)"), 1);
    EXPECT_FALSE(owner->called("UpdateMenuData(true)"));
    EXPECT_FALSE(owner->called("UpdateMenuData(false)"));
    stepSeconds(0.6f);
    EXPECT_EQ(popups()->getPopUpType(), 12);
}

TEST_F(PopUpManagerTest, HubChainsForANewPlayerAndAfterTheNewGamesPopup) {
    registerProbes({7, 19, 64, 2});
    makeOwner(eScreenType_Hub);
    // The flag is what the owner answers to IsNewPlayer(); it turns the closings of 19 and 7 into
    // the language popup and the tutorial.
    owner->newPlayer = true;
    open(19);
    finish("Close");
    // The follow-up is not there at 0.65 s but is at 0.75 s, so it comes after the slide-out has
    // freed the slot.
    stepSeconds(0.65f);
    EXPECT_FALSE(owner->called("showLanguagePopup"));
    stepSeconds(0.1f);
    EXPECT_TRUE(owner->called("showLanguagePopup"));
    open(7);
    finish("Close");
    stepSeconds(0.75f);
    EXPECT_TRUE(owner->called("showTutorForNewUser"));
    owner->newPlayer = false;
    // The value written to the open popup comes back as the argument of the feedback call. 20 and
    // 27 lead to one; 5 takes the same path and must lead to none.
    for (int tile : {20, 27, 5}) {
        open(64)->m_iPopUpValue = tile;
        finish("Close");
        stepSeconds(0.75f);
    }
    EXPECT_TRUE(owner->called("showNewGamesFeedbackPopup(20)"));
    EXPECT_TRUE(owner->called("showNewGamesFeedbackPopup(27)"));
    EXPECT_FALSE(owner->called("showNewGamesFeedbackPopup(5)"));
    // After a rewarded video in the coin store the hub hears of it.
    open(2)->m_bExtraFlag = true;
    finish("Close");
    stepSeconds(0.75f);
    EXPECT_TRUE(owner->called("onVideoAdsSuccedFor(2)"));
    EXPECT_EQ(me_strLoaction, "Home");
}

TEST_F(PopUpManagerTest, SkipSignInAndWordConnect) {
    registerProbes({23, 22, 61});
    makeOwner(eScreenType_QuestHud);
    store()->setBoolForKey("FREE_SKIP", true);
    open(23);
    finish("Skip");
    // The default is true so that a missing key fails as well: false must really have been
    // written.
    EXPECT_FALSE(store()->getBoolForKey("FREE_SKIP", true));
    EXPECT_EQ(store()->getStringForKey("FREE_SKIP_USED_TIME"), Clock::ctimeText(Clock::now()));
    stepSeconds(0.55f);
    EXPECT_TRUE(owner->called("SkipPuzzle(0)"));

    // With this answer from the bridge, signing in closes the popup without asking the owner for
    // the saved games.
    bridge->texts["getDataFromCloud"] = "empty";
    open(22);
    finish("SignIn");
    EXPECT_TRUE(popups()->IsPopUpClosing());
    EXPECT_FALSE(owner->called("LoadOtherPopUpWithDelay(SavedGames)"));
    stepSeconds(0.6f);

    owner->removeFromParent();
    makeOwner(eScreenType_Hub);
    Scene* built = nullptr;
    // The factory is kept and put back at the end because the one installed below refers to the
    // local `built`, which is gone once the test returns.
    const HomeSceneFactory installed = homeSceneFactory(eGame_WordConnect);
    // The checks inside run when the manager calls the factory, so they prove that the game number
    // and the top bar colour are set before the scene is built, not merely by the end.
    setHomeSceneFactory(eGame_WordConnect, [&built]() {
        EXPECT_EQ(me_iGame, 8);
        EXPECT_EQ(me_colorTopBar, Color3B(16, 119, 99));
        built = Scene::create();
        return built;
    });
    open(61);
    finish("PlayWc");
    stepSeconds(0.65f);
    EXPECT_EQ(built, nullptr);
    stepSeconds(0.1f);
    EXPECT_NE(built, nullptr);
    setHomeSceneFactory(eGame_WordConnect, installed);
}

TEST_F(PopUpManagerTest, MenuOpensThePendingAchievementAfterAnyPopup) {
    registerProbes({1, 3});
    makeOwner(eScreenType_Menu);
    open(3);
    // Set while type 3 is already up, so the pending achievement is looked at when a popup closes;
    // type 1 then takes the slot once 3 has slid out.
    me_bShareAchievement = true;
    finish("Close");
    stepSeconds(0.55f);
    EXPECT_EQ(popups()->getPopUpType(), 1);
    EXPECT_TRUE(owner->called("setEnableNativeAds(false)"));
    // The menu claims every touch while a popup is up.
    EXPECT_TRUE(popups()->OnTouchBegan(Vec2(1.f, 1.f)));
}

TEST_F(PopUpManagerTest, MultiplayerHudKeepsTheLastType) {
    registerProbes({6});
    makeOwner(eScreenType_MultiplayerHud);
    open(6);
    finish("Close");
    stepSeconds(0.6f);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    // Other owners go back to type 0 after an unload, but this one keeps 6. Code that asks whether
    // a popup is up must therefore test getPopUp(), not the type.
    EXPECT_EQ(popups()->getPopUpType(), 6);
    EXPECT_TRUE(owner->called("onNoFromExitPopUp"));
}

TEST_F(PopUpManagerTest, HubOutsideTapClosesTheSideMenuAndTheClaim) {
    registerProbes({11, 46}, PopUpPlacement::Unscaled);
    makeOwner(eScreenType_Hub);
    open(11);
    // The taps lift one obstacle at a time: removal forbidden, then a roll running, then a point
    // inside the popup. Only the last tap, outside with both flags clear, may close it.
    me_bIsPopUpCanRemove = false;
    popups()->OnTouchBegan(Vec2(5.f, 5.f));
    EXPECT_FALSE(popups()->IsPopUpClosing());
    me_bIsPopUpCanRemove = true;
    me_bIsMiniRollStart = true;
    popups()->OnTouchBegan(Vec2(5.f, 5.f));
    EXPECT_FALSE(popups()->IsPopUpClosing());
    me_bIsMiniRollStart = false;
    // The probe's rectangle reaches 200 to each side, so 330 lies inside it whether measured from
    // the resting x of 320 (120 to 520) or from the centre 384 (184 to 584); 5 lies outside both.
    popups()->OnTouchBegan(Vec2(330.f, 512.f));  // inside
    EXPECT_FALSE(popups()->IsPopUpClosing());
    popups()->OnTouchBegan(Vec2(5.f, 5.f));
    EXPECT_TRUE(popups()->IsPopUpClosing());
    stepSeconds(0.6f);
    // The claim closes on a tap outside whatever the flag says; one made
    // while it slides in closes it once it rests.
    me_bIsPopUpCanRemove = false;
    // LoadPopUp is used in place of open() so that the tap lands during the slide-in. The closing
    // is absent at 0.45 s and begun by 0.6 s.
    popups()->LoadPopUp(46, 0);
    popups()->OnTouchBegan(Vec2(5.f, 5.f));
    EXPECT_FALSE(popups()->IsPopUpClosing());
    stepSeconds(0.45f);
    EXPECT_FALSE(popups()->IsPopUpClosing());
    stepSeconds(0.15f);
    EXPECT_TRUE(popups()->IsPopUpClosing());
    EXPECT_TRUE(shown()->m_bIsButtonPressed);
}

// ---- the back key ---------------------------------------------------------------------

TEST_F(PopUpManagerTest, BackKeyByOwnerAndRound) {
    registerProbes({3, 7, 8, 13, 16, 52});
    // Rows that differ only in `removable` show where the flag counts: the paused quest HUD and
    // the menu obey it, while the top bar and the daily quiz HUD act on type 3 even when it is
    // false.
    struct Case {
        eScreenType owner;
        eGameState round;
        int type;  // 0: no popup
        bool removable;
        const char* expect;  // an owner call, "close" for a slide-out, "" for nothing
    };
    const Case cases[] = {
        {eScreenType_QuestHud, eGameState_Playing, 0, true, "OnGameExit"},
        {eScreenType_QuestHud, eGameState_Playing, 52, false, "OnGameExit"},
        {eScreenType_QuestHud, eGameState_Paused, 3, true, "close"},
        {eScreenType_QuestHud, eGameState_Paused, 3, false, ""},
        {eScreenType_QuestHud, eGameState_RoundOver, 8, true, ""},
        {eScreenType_ChallengeHud, eGameState_Playing, 0, true, "onButtonBack"},
        {eScreenType_ChallengeHud, eGameState_RoundOver, 13, false, "OnBackButtonPressed"},
        {eScreenType_ChallengeHud, eGameState_RoundOver, 3, true, ""},
        {eScreenType_ChallengeHud, eGameState_Paused, 3, true, "OpenShutterAndStartGame"},
        {eScreenType_MultiplayerHud, eGameState_Playing, 0, true, "onBackButtonPressed"},
        {eScreenType_MultiplayerHud, eGameState_RoundOver, 0, true, "backToMainMenu"},
        {eScreenType_DailyQuizHud, eGameState_Playing, 0, true, "OnBackButtonPressed"},
        {eScreenType_DailyQuizHud, eGameState_RoundOver, 0, true, "backtoMenu"},
        {eScreenType_DailyQuizHud, eGameState_Paused, 3, false, "onNoFromExitPopUp"},
        {eScreenType_TopBar, eGameState_Paused, 3, false, "close"},
        {eScreenType_Menu, eGameState_Paused, 3, true, "close"},
        {eScreenType_Menu, eGameState_Paused, 3, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owner) + "/" + std::to_string(c.round) + "/" + std::to_string(c.type));
        makeOwner(c.owner);
        if (c.type != 0) open(c.type);
        // Round and flag are set after the opening, so the row's values are the ones in force at
        // the key press.
        setRound(c.round);
        me_bIsPopUpCanRemove = c.removable;
        popups()->OnKeyButtonPressed();
        stepSeconds(0.6f);
        const std::string expect = c.expect;
        if (expect == "close") {
            EXPECT_EQ(popups()->getPopUp(), nullptr);
        } else if (expect.empty()) {
            // An empty expectation means that the popup is still up after the wait, so such a row
            // must name a popup type and not 0.
            EXPECT_NE(popups()->getPopUp(), nullptr);
        } else {
            EXPECT_TRUE(owner->called(expect));
        }
        owner->removeFromParent();
    }
}

// A press while the popup slides in waits for it to rest and then acts
// once, however many came; one while a prize roll spins does nothing. A
// press whose popup closes by its own button before it rests goes with it:
// on the hub it would otherwise ask whether to leave the app.
TEST_F(PopUpManagerTest, BackKeyWaitsForTheSlideInAndDoesNothingWhileSpinning) {
    registerProbes({3, 60});
    makeOwner(eScreenType_Hub);
    // The popup is loaded without waiting, so both presses arrive before it rests. A single
    // UpdateMenuData(false) in the log then shows that they were merged into one closing.
    popups()->LoadPopUp(3, 0);
    me_bIsPopUpCanRemove = true;
    popups()->OnKeyButtonPressed();
    popups()->OnKeyButtonPressed();
    EXPECT_FALSE(popups()->IsPopUpClosing());
    stepSeconds(0.45f);
    EXPECT_FALSE(popups()->IsPopUpClosing());
    stepSeconds(0.15f);
    EXPECT_TRUE(popups()->IsPopUpClosing());
    EXPECT_EQ(owner->countOf("UpdateMenuData(false)"), 1);
    stepSeconds(0.6f);
    ASSERT_EQ(popups()->getPopUp(), nullptr);

    popups()->LoadPopUp(3, 0);
    me_bIsPopUpCanRemove = true;
    stepSeconds(0.6f);
    // A press during the roll starts no closing. Once the flag is cleared a new press does, which
    // brings the count from 1 to 2.
    me_bIsMiniRollStart = true;
    popups()->OnKeyButtonPressed();
    EXPECT_FALSE(popups()->IsPopUpClosing());
    me_bIsMiniRollStart = false;
    popups()->OnKeyButtonPressed();
    EXPECT_TRUE(popups()->IsPopUpClosing());
    EXPECT_EQ(owner->countOf("UpdateMenuData(false)"), 2);
    stepSeconds(0.6f);

    popups()->LoadPopUp(3, 0);
    me_bIsPopUpCanRemove = true;
    // The press comes 0.2 s into the slide and the popup's own close follows at once. The 1.2 s
    // wait outlasts the slide-out, so a press left over would have had time to reach the empty hub
    // and disable its buttons.
    stepSeconds(0.2f);
    popups()->OnKeyButtonPressed();
    finish("Close");
    stepSeconds(1.2f);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    EXPECT_EQ(popups()->getPopUpType(), 0);
    EXPECT_FALSE(owner->called("setEnableUIButtons(false)"));
}

// Where the back key acts at once it does so on a popup still sliding in as
// well; everywhere else the press waits for the popup to rest and acts then.
TEST_F(PopUpManagerTest, BackKeyOnAPopUpSlidingInActsAtOnceOnlyWhereItAlwaysMay) {
    registerProbes({3, 13, 52});
    struct Case {
        eScreenType owner;
        eGameState round;
        int type;
        bool atOnce;
        const char* sign;  // the owner call it makes, "close" for a slide-out
    };
    const Case cases[] = {
        {eScreenType_QuestHud, eGameState_Playing, 52, true, "OnGameExit"},
        {eScreenType_ChallengeHud, eGameState_Playing, 3, true, "onButtonBack"},
        {eScreenType_ChallengeHud, eGameState_RoundOver, 13, true, "close"},
        {eScreenType_MultiplayerHud, eGameState_Paused, 3, true, "setEnableUIButtons(true)"},
        {eScreenType_DailyQuizHud, eGameState_Paused, 3, true, "onNoFromExitPopUp"},
        {eScreenType_TopBar, eGameState_Paused, 3, true, "close"},
        {eScreenType_QuestHud, eGameState_Paused, 3, false, "UpdateGameData"},
        {eScreenType_ChallengeHud, eGameState_Paused, 3, false, "close"},
        {eScreenType_Menu, eGameState_Paused, 3, false, "UpdateMenuData"},
        {eScreenType_Hub, eGameState_Paused, 3, false, "UpdateMenuData(false)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owner) + "/" + std::to_string(c.round) + "/" + std::to_string(c.type));
        makeOwner(c.owner);
        setRound(c.round);
        popups()->LoadPopUp(c.type, 0);
        me_bIsPopUpCanRemove = true;
        stepSeconds(0.1f);
        // Makes sure the press below really meets a moving popup; at rest the two kinds of row
        // could not be told apart.
        ASSERT_FALSE(popups()->IsPopUpAnimation());
        const std::string sign = c.sign;
        // Looks at the state anew at each call. `sign` is a std::string, so the comparison with
        // "close" is by text and not by pointer.
        auto seen = [&]() { return sign == "close" ? popups()->IsPopUpClosing() : owner->called(sign); };
        popups()->OnKeyButtonPressed();
        // Works both ways: rows that act at once must show their sign now, and waiting rows must
        // not show it yet. Half a second later both kinds must.
        EXPECT_EQ(seen(), c.atOnce);
        stepSeconds(0.5f);
        EXPECT_TRUE(seen());
        // Lets slides and delayed calls run out before their owner leaves the scene.
        stepSeconds(1.f);
        owner->removeFromParent();
    }
}

TEST_F(PopUpManagerTest, MenuBackKeyBuildsANewHub) {
    makeOwner(eScreenType_Menu);
    Scene* built = nullptr;
    PopUpManager::setHubSceneFactory([&built]() {
        built = Scene::create();
        return built;
    });
    // With no popup up, the menu's back key goes straight to building the scene, and the buttons
    // are disabled on the way.
    popups()->OnKeyButtonPressed();
    EXPECT_NE(built, nullptr);
    EXPECT_TRUE(owner->called("setEnableUIButtons(false)"));
    // The factory is shared by all managers and refers to the local `built`, so it must be taken
    // out before the test returns.
    PopUpManager::setHubSceneFactory(nullptr);
}

TEST_F(PopUpManagerTest, DailyQuizExitRequestWhileLockedResumes) {
    registerProbes({48});
    makeOwner(eScreenType_DailyQuizHud);
    open(48);
    // A second request while a popup is up is otherwise ignored; for the exit popup on this screen
    // it counts as the answer "no" and the quiz goes on.
    popups()->LoadPopUp(48, 0);
    EXPECT_TRUE(owner->called("onNoFromExitPopUp"));
}

// The popup `type` as a probe showing the picture at `path` five times
// its size.
void registerPanelPopUp(int type, const std::string& path) {
    // The path is captured by value because the registry keeps the builder and runs it after this
    // function has returned.
    PopUpRegistry::getInstance()->add(type, PopUpPlacement::Standard, [path](const PopUpRequest& r) -> PopUp* {
        auto* popup = new ProbePopUp(r);
        Sprite* panel = Sprite::create(path);
        // A picture 40 pixels wide becomes 200, and 210 with the 1.05 of the Standard placement,
        // so it has to be resampled and readying it at its own size would not be enough.
        panel->setScale(5.f);
        popup->addChild(panel);
        return popup;
    });
}

// A popup's pictures, and the dim behind it, are readied on the worker as it
// opens, at the size it comes to rest at: once the worker has had the time,
// no frame of its slide decodes or resamples a picture of it on the engine
// thread, and at rest it shows its picture.
TEST_F(PopUpManagerTest, APopUpSlidesInFromPicturesReadiedAsItOpened) {
    const std::string path = writablePath() + "panel.png";
    std::vector<unsigned char> rgba(40 * 40 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // i / 4 is the pixel and a further / 40 its row, so rows 0 to 19 are red: byte 3196 is
        // pixel 799 in row 19, while byte 3200 is pixel 800 in row 20 and blue.
        const bool top = i / 4 / 40 < 20;
        rgba[i] = top ? 255 : 0;
        rgba[i + 1] = 0;
        rgba[i + 2] = top ? 0 : 255;
        rgba[i + 3] = 255;
    }
    Image image;
    ASSERT_TRUE(image.initWithRgba(40, 40, rgba.data()) && image.saveToFile(path));
    registerPanelPopUp(3, path);
    makeOwner(eScreenType_TopBar);
    Renderer renderer;
    FrameBuffer frame{1, 1};
    // Drawing the owner's screen before the popup exists puts the background's own decoding ahead
    // of the counts taken below.
    renderer.renderRunningScene(frame);
    popups()->LoadPopUp(3, 0);
    DecodedPictures::getInstance()->waitForWorker();
    // The counts are taken after the worker is done, so a rise during the slide can only be work
    // done while drawing.
    const int decoded = DecodedPictures::getInstance()->decodedOnDraw();
    const std::size_t resampled = renderer.resampledPictureCount();
    for (int i = 0; i < 40; ++i) {
        stepFrames(1);
        renderer.renderRunningScene(frame);
        EXPECT_EQ(DecodedPictures::getInstance()->decodedOnDraw(), decoded) << "frame " << i;
        EXPECT_EQ(renderer.resampledPictureCount(), resampled) << "frame " << i;
    }
    EXPECT_TRUE(popups()->IsPopUpAnimation());
    // Without this the unchanged counts could also mean that no picture was prepared at all.
    EXPECT_GE(renderer.preparedPictureCount(), 1u);
    // Red above blue, 210 pixels across the centre.
    const Color4B above = frame.pixel(384, 512 - 50);
    // Rows count downwards. The panel covers 105 pixels either way from 512, that is 407 to 617,
    // so 462 and 562 lie well inside its red and its blue half.
    const Color4B below = frame.pixel(384, 512 + 50);
    EXPECT_GT(above.r, 150);
    EXPECT_LT(above.b, 100);
    EXPECT_GT(below.b, 150);
    EXPECT_LT(below.r, 100);
}

// A popup whose pictures are still being made when it opens waits, hidden
// at the start of its slide, and draws nothing of them meanwhile; it slides
// in once they are ready, or after a few frames if they are not.
TEST_F(PopUpManagerTest, APopUpWaitsHiddenForItsPicturesAndThenSlidesIn) {
    struct Case {
        const char* what;
        bool workersLetGo;
    };
    for (const Case c : {Case{"ready in time", true}, Case{"never ready", false}}) {
        SCOPED_TRACE(c.what);
        // A picture of its own, never decoded before.
        const std::string path = writablePath() + (c.workersLetGo ? "ready.png" : "late.png");
        ASSERT_TRUE(writeSolidPng(path, 40, 40, 200, 20, 20));
        registerPanelPopUp(3, path);
        makeOwner(eScreenType_TopBar);
        Renderer renderer;
        FrameBuffer frame{1, 1};
        renderer.renderRunningScene(frame);
        // The workers must be occupied before the popup is requested, or its picture could be
        // ready before the first frame is looked at.
        test::HeldPictureWorkers held(writablePath() + "blocker.png");
        ASSERT_TRUE(held.held());

        popups()->LoadPopUp(3, 0);
        PopUp* popup = popups()->getPopUp();
        ASSERT_NE(popup, nullptr);
        const Vec2 start = popup->getPosition();
        for (int i = 0; i < 3; ++i) {
            stepFrames(1);
            renderer.renderRunningScene(frame);
            EXPECT_FALSE(popup->isVisible()) << "frame " << i;
            EXPECT_EQ(popup->getPosition(), start) << "frame " << i;
        }
        // The dim behind it fades in meanwhile; the panel is not drawn.
        EXPECT_EQ(DecodedPictures::getInstance()->decodeCount(path), 0);

        if (c.workersLetGo) {
            held.release();
            DecodedPictures::getInstance()->waitForWorker();
        }
        // Both cases get at most ten more frames. In the second the workers are still held, so the
        // popup must give up waiting by itself within 3 + 10 = 13 frames of opening.
        for (int i = 0; i < 10 && !popup->isVisible(); ++i) {
            stepFrames(1);
            renderer.renderRunningScene(frame);
        }
        EXPECT_TRUE(popup->isVisible());
        stepFrames(2);
        renderer.renderRunningScene(frame);
        EXPECT_NE(popup->getPosition(), start);
        stepSeconds(0.6f);
        EXPECT_TRUE(popups()->IsPopUpAnimation());
        popups()->UnLoadPopUp();
        owner->removeFromParent();
    }
}

}  // namespace
