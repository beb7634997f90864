// The word-hunt home screen as a player meets it: what every entry resets,
// the layout by language and experiment, the three mode buttons with their
// fees and guards, the Multiplayer betting layer with its stake, search and
// back key, and the rewards and offers.

#include <cmath>

#include "popups/AchievementPopUp.h"
#include "popups/BuyCoinsPopUp.h"
#include "tests/games/HomeBadges.h"
#include "tests/games/wordhunt/ModesTest.h"

#include "backend/UserConfiguration.h"
#include "common/FitText.h"
#include "common/PlayerMatchLayer.h"
#include "engine/base/Clock.h"
#include "engine/widgets/ProgressTimer.h"
#include "stats/AchievementManager.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class HomeScreenTest : public ModesTest {
protected:
    MultiPlayerBettingLayer* betting() const { return home() != nullptr ? home()->getBettingLayer() : nullptr; }
};

TEST_F(HomeScreenTest, EveryEntryResetsTheMatchCountersAndNamesAGuest) {
    store()->setIntegerForKey("PlayerWins", 3);
    store()->setIntegerForKey("OPPOSCORE", 400);
    store()->setIntegerForKey("PLAYER_STATE", 2);
    store()->setIntegerForKey("WHQNO", 9);
    me_ProfileName = "";
    openHome();
    for (const char* key : {"PlayerWins", "OppoWins", "PLAYERSCORE", "OPPOSCORE"}) {
        EXPECT_EQ(store()->getIntegerForKey(key), 0) << key;
    }
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_EQ(me_ProfileName, "Guest");
    EXPECT_EQ(store()->getStringForKey("PlayerProfileName"), "Guest");
    // The first visit only zeroes the quest counter.
    EXPECT_EQ(store()->getIntegerForKey("WHQNO"), 0);
    EXPECT_EQ(me_strLoaction, "WordHuntHome");
    EXPECT_EQ(me_eGameMode, 0);
    store()->setIntegerForKey("WHQNO", 9);
    openHome();
    EXPECT_EQ(store()->getIntegerForKey("WHQNO"), 9);
    // The plain entry shows the banner 0.4 s in.
    EXPECT_GE(bridge->count("PostAnalyticsFirebaseScreen"), 2);
}

TEST_F(HomeScreenTest, LayoutFollowsTheLanguageTheWalletAndTheExperiments) {
    struct Case {
        const char* language;
        int coins;
        int backgroundVariant;
        float coinFont;
        bool badge;
        bool background;
    };
    const Case cases[] = {
        {"ENGLISH", 999999, 1, 30.f, false, false},
        {"ENGLISH", 1000000, 2, 23.f, false, true},
        {"BANGLADESH", 10, 3, 30.f, true, false},
        {"TAMIL", 10, 0, 30.f, false, false},
    };
    for (const Case& c : cases) {
        me_Language = c.language;
        ExperimentController::sharedController()->addExperiment("zandri_wh_background", c.backgroundVariant);
        setCoins(c.coins);
        store()->setIntegerForKey("LEVEL_BANGLADESH_PLAYER", 4);
        MenuLayer* menu = openHome();
        EXPECT_FLOAT_EQ(menu->getCoinLabel()->getSystemFontSize(), c.coinFont) << c.language << c.coins;
        EXPECT_EQ(menu->getLevelLabel() != nullptr, c.badge) << c.language;
        EXPECT_EQ(findByName(menu, "LevelCaption") != nullptr, c.badge);
        EXPECT_EQ(menu->getBackgroundSprite() != nullptr, c.background) << c.language << c.backgroundVariant;
        EXPECT_EQ(findByName(menu, "ChangeBackgroundButton") != nullptr, c.background);
        if (c.badge) {
            EXPECT_EQ(textOf(menu->getLevelLabel()), "4");
            games_test::expectHomeBadges(menu, menu->getChallengeButton());
        }
        // The Multiplayer caption stands at its language's spot, unless that
        // brings it within a space of the people icon: then just clear of it.
        Label* caption = menu->getMultiplayerLabel();
        const float multiplayerX = caption->getPositionX();
        const float width = menu->getMultiplayerButton()->getContentSize().width;
        const float spot = width * 0.5f + 20.f + (std::string(c.language) == "TAMIL" ? 15.f : 0.f);
        const Node* icon = nullptr;
        for (const Node* child : menu->getMultiplayerButton()->getChildren())
            if (dynamic_cast<const Sprite*>(child) != nullptr && child->getPositionX() < 0.25f * width) icon = child;
        ASSERT_NE(icon, nullptr);
        const float clear = iconDrawnRight(icon) + kCaptionIconGap * caption->getSystemFontSize();
        const float left = multiplayerX - 0.5f * linesBox(caption).size.width;
        EXPECT_GE(left, clear - 0.01f) << c.language;
        if (std::fabs(multiplayerX - spot) > 0.01f) {
            EXPECT_GT(multiplayerX, spot) << c.language;
            EXPECT_NEAR(left, clear, 0.01f) << c.language;
        }
        // Without the hint experiment the hint counter stays hidden.
        EXPECT_FALSE(menu->getHintNode()->isVisible());
        EXPECT_FALSE(menu->getFreeHintButton()->isVisible());
    }
}

// The achievement popup that comes on arriving home takes the first press
// that acts on it, the back key or its Later, as soon as it is there (while
// it still slides in as well: a back press then closes it once it rests),
// and the home is the player's again.
TEST_F(HomeScreenTest, TheAchievementPopUpOnArrivingHomeClosesOnTheFirstBackOrLater) {
    PopUpRegistry::getInstance()->add(1, PopUpPlacement::Standard, [](const PopUpRequest& r) -> PopUp* {
        return new AchievementPopUp(r.closeCallback);
    });
    // Frames from the one the popup is first there: every frame of its slide
    // in, the frame it rests on, and later.
    std::vector<int> waits;
    for (int f = 0; f <= 40; ++f) waits.push_back(f);
    for (int f : {48, 60, 90}) waits.push_back(f);
    for (bool back : {true, false}) {
        for (int wait : waits) {
            SCOPED_TRACE(std::string(back ? "back key" : "Later") + " " + std::to_string(wait) + " frames after it came");
            AchievementManager::getInstance()->OnAchievementUpdate("Puzzle", 1);
            AchievementManager::getInstance()->CheckAllAchievementsComplete();
            me_bShareAchievement = true;
            auto* scene = new MenuScene();
            scene->autorelease();
            runScene(scene);
            for (int f = 0; f < 120 && (home() == nullptr || home()->getPopUpManager()->getPopUp() == nullptr); ++f)
                stepFrames(1);
            MenuLayer* menu = home();
            ASSERT_NE(menu, nullptr);
            stepFrames(wait);
            auto* popup = dynamic_cast<AchievementPopUp*>(menu->getPopUpManager()->getPopUp());
            ASSERT_NE(popup, nullptr);
            if (back) {
                backKey();
            } else {
                tap(engine::test::worldCenter(findByName(popup, "LaterButton")));
            }
            stepSeconds(1.5f);
            EXPECT_EQ(menu->getPopUpManager()->getPopUp(), nullptr);
            EXPECT_TRUE(menu->getPlayButton()->isEnabled());
            EXPECT_EQ(home(), menu);
        }
    }
}

// An unlock pending on entry: the achievement popup comes up over the home
// screen, whose buttons it holds. A tap beside it is not lost without a word:
// the popup shakes, and the home screen does nothing behind it; the popup's
// own Later takes the first tap, and the home screen is the player's again.
TEST_F(HomeScreenTest, ATapBesideTheAchievementPopUpShakesItAndItsLaterTakesTheFirstTap) {
    PopUpRegistry::getInstance()->add(1, PopUpPlacement::Standard, [](const PopUpRequest& r) -> PopUp* {
        return new AchievementPopUp(r.closeCallback);
    });
    AchievementManager::getInstance()->OnAchievementUpdate("Puzzle", 1);
    AchievementManager::getInstance()->CheckAllAchievementsComplete();
    ASSERT_TRUE(me_bShareAchievement);
    MenuLayer* menu = openHome();
    stepSeconds(1.5f);
    auto* popup = dynamic_cast<AchievementPopUp*>(menu->getPopUpManager()->getPopUp());
    ASSERT_NE(popup, nullptr);
    // Below the popup, where the home screen's banner row is.
    tap(Vec2(384.f, 40.f));
    float turned = 0.f;
    for (int f = 0; f < 30; ++f) {
        stepFrames(1);
        turned = std::max(turned, std::abs(popup->getRotation()));
    }
    EXPECT_GT(turned, 1.f);
    EXPECT_FLOAT_EQ(popup->getRotation(), 0.f);
    EXPECT_EQ(home(), menu);
    EXPECT_EQ(menu->getPopUpManager()->getPopUp(), popup);
    // A tap on the popup itself (over the Play button) does not shake it,
    // nor reach the button.
    tapNode(menu->getPlayButton());
    stepFrames(10);
    EXPECT_FLOAT_EQ(popup->getRotation(), 0.f);
    tapNode(findByName(popup, "LaterButton"));
    EXPECT_EQ(popup->m_ResultName, "Close");
    stepSeconds(1.5f);
    EXPECT_EQ(menu->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_TRUE(menu->getPlayButton()->isEnabled());
}

TEST_F(HomeScreenTest, TwoTapsOnChallengeWithinAFrameTakeTheFeeOnce) {
    setCoins(100);
    writeStandardContent();
    MenuLayer* menu = openHome();
    const Vec2 at = worldCenter(menu->getChallengeButton());
    tap(at);
    tap(at);
    stepFrames(1);
    EXPECT_EQ(wallet()->getCoinCount(), 75);
    EXPECT_EQ(bridge->countFir("ZandriSpent"), 1);
}

TEST_F(HomeScreenTest, ChallengeCostsTwentyFiveCoinsOrOffersCoins) {
    setCoins(24);
    MenuLayer* menu = openHome();
    tapNode(menu->getChallengeButton());
    stepSeconds(0.6f);
    EXPECT_EQ(wallet()->getCoinCount(), 24);
    EXPECT_EQ(toasts("NotEnoughZandri"), 1);
    EXPECT_EQ(opened(13), 1);
    EXPECT_EQ(me_strLoaction, "WordHuntHomeChallenge");
    EXPECT_NE(home(), nullptr);

    setCoins(25);
    store()->setBoolForKey("WH_ISREVIVE", true);
    store()->setBoolForKey("COIN_BUTTON_REVIVE", true);
    store()->setIntegerForKey("HINTCHALLENGE", 3);
    writeStandardContent();
    menu = openHome();
    tapNode(menu->getChallengeButton());
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    EXPECT_FALSE(store()->getBoolForKey("WH_ISREVIVE"));
    EXPECT_FALSE(store()->getBoolForKey("COIN_BUTTON_REVIVE"));
    EXPECT_TRUE(store()->getBoolForKey("FromChallengeNow"));
    EXPECT_EQ(store()->getIntegerForKey("HINTCHALLENGE"), 0);
    const auto spent = bridge->lastFir("ZandriSpent");
    ASSERT_TRUE(spent.has_value());
    EXPECT_EQ(spent->texts[3], "WordHuntChallenge");
    EXPECT_EQ(spent->numbers[1], (std::pair<std::string, int>{"Zandri", 25}));
    stepSeconds(0.5f);
    ASSERT_NE(rush(), nullptr);
    EXPECT_EQ(me_eGameMode, 2);
}

TEST_F(HomeScreenTest, MultiplayerNeedsTheNetworkAndIgnoresAPressWhileAStakeIsUp) {
    MenuLayer* menu = openHome();
    bridge->setOnline(false);
    tapNode(menu->getMultiplayerButton());
    EXPECT_EQ(toasts("CheckingInternet"), 1);
    EXPECT_EQ(betting(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);

    openStakes();
    ASSERT_NE(betting(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    EXPECT_FALSE(menu->getPlayButton()->isEnabled());
    MultiPlayerBettingLayer* first = betting();
    // The automatic replay press can follow a tap: it is ignored.
    menu->OnMultiPlayerButtonPressed();
    EXPECT_EQ(betting(), first);
    EXPECT_EQ(findAll<MultiPlayerBettingLayer>(menu).size(), 1u);
    // A tap on the home screen's buttons goes to the layer, not the buttons.
    tapNode(menu->getChallengeButton());
    EXPECT_EQ(rush(), nullptr);
}

TEST_F(HomeScreenTest, TheBackKeyOnTheStakePopupRestoresTheHomeScreen) {
    MenuLayer* menu = openHome();
    openStakes();
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(betting(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_TRUE(menu->getPlayButton()->isEnabled());
    EXPECT_NE(home(), nullptr);
}

TEST_F(HomeScreenTest, AStakeAboveTheWalletEndsInTheCoinOfferAndOneEqualToItSearches) {
    setCoins(249);
    openHome();
    openStakes();
    chooseStake(2);
    EXPECT_EQ(store()->getIntegerForKey("BetEntryFee"), 250);
    EXPECT_EQ(store()->getIntegerForKey("WinAmount"), 500);
    EXPECT_EQ(betting(), nullptr);
    EXPECT_EQ(opened(13), 1);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_EQ(bridge->events().back().label, "Not_Enough_Coins_Bet_250");
    EXPECT_EQ(wallet()->getCoinCount(), 249);

    setCoins(250);
    openHome();
    openStakes();
    chooseStake(2);
    ASSERT_NE(betting(), nullptr);
    ASSERT_NE(betting()->getBetPopUp(), nullptr);
    EXPECT_EQ(betting()->getBetPopUp()->getType(), 34);
}

TEST_F(HomeScreenTest, OfflineAtTheStakeReturnsHomeWhateverWasTapped) {
    setCoins(500);
    openHome();
    openStakes();
    bridge->setOnline(false);
    chooseStake(1);
    EXPECT_EQ(betting(), nullptr);
    EXPECT_EQ(toasts("CheckingInternet"), 1);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
}

TEST_F(HomeScreenTest, TheBackKeyDuringTheSearchNeverLosesTheFee) {
    writeMatchContent();
    setCoins(500);
    store()->setIntegerForKey("OpponentNotAvailable", 15);
    openHome();
    openStakes();
    chooseStake(1);
    ASSERT_NE(betting(), nullptr);
    // Back a few frames before the roulette would stop on an opponent: the
    // search ends before the popup slides out, and no fee is taken.
    AvatarsLayer* roulette = nullptr;
    for (int i = 0; i < 180 && roulette == nullptr; ++i) {
        stepFrames(1);
        roulette = findFirst<AvatarsLayer>(betting());
    }
    ASSERT_NE(roulette, nullptr);
    while (roulette->getFrameCount() < roulette->getFrameLimit() - 5) stepFrames(1);
    backKey();
    for (int i = 0; i < 20 * 60; ++i) stepFrames(1);
    EXPECT_EQ(wallet()->getCoinCount(), 500);
    EXPECT_EQ(betting(), nullptr);
    EXPECT_EQ(match(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
}

TEST_F(HomeScreenTest, AFoundOpponentTakesTheFeeOnceAndOpensTheMatch) {
    writeMatchContent();
    setCoins(500);
    store()->setIntegerForKey("OpponentNotAvailable", 15);
    openHome();
    openStakes();
    chooseStake(1);
    ASSERT_TRUE(waitForMatchScene());
    EXPECT_EQ(wallet()->getCoinCount(), 450);
    const auto spent = bridge->lastFir("ZandriSpent");
    ASSERT_TRUE(spent.has_value());
    EXPECT_EQ(spent->texts[3], "WordHuntMultiplayer");
    EXPECT_EQ(spent->repeat, 50);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    EXPECT_EQ(bridge->events().back().action, "Multiplayer_Bet_50");
}

TEST_F(HomeScreenTest, AReplayPressesMultiplayerByItselfUnlessTheReviewPopupCameFirst) {
    bridge->setOnline(true);
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", true);
    MenuLayer* menu = openHome();
    EXPECT_EQ(betting(), nullptr);
    stepSeconds(0.4f);
    ASSERT_NE(betting(), nullptr);
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));

    store()->setBoolForKey("ISREPLAYMULTIPLAYER", true);
    menu = openHome();
    menu->showRatePopup();
    EXPECT_EQ(opened(47), 1);
    stepSeconds(1.f);
    EXPECT_EQ(betting(), nullptr);
    EXPECT_FALSE(menu->isRatePopUp());
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));
}

TEST_F(HomeScreenTest, AReplayPressSwallowedByAPopUpAtEntryIsUsedUpAllTheSame) {
    bridge->setOnline(true);
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", true);
    // An achievement to share comes up before the automatic press.
    me_bShareAchievement = true;
    openHome();
    stepSeconds(1.f);
    EXPECT_EQ(opened(1), 1);
    EXPECT_EQ(betting(), nullptr);
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));
    me_bShareAchievement = false;
    closePopUp();

    // The next visit opens no stake popup by itself.
    openHome();
    stepSeconds(1.5f);
    EXPECT_EQ(betting(), nullptr);
}

TEST_F(HomeScreenTest, OneWatchedVideoPaysItsHintsOnceAndOnlyToTheScreenThatAsked) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 3);
    me_eRewardVideoHints = 3;
    setHints(2);
    MenuLayer* menu = openHome();
    ASSERT_NE(menu->getRewardVideoMenu(), nullptr);
    EXPECT_EQ(textOf(findByName(menu, "RewardVideoAmount")), "+3");
    // A success nobody here asked for pays nothing.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 2);
    Node* button = findByName(menu, "RewardVideoButton");
    tapNode(button);
    tapNode(button);
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 5);
    EXPECT_EQ(textOf(menu->getHintLabel()), "5");
    tapNode(button);
    dispatchCustom("VideoAdsFailed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 5);
}

TEST_F(HomeScreenTest, APopUpsVideoIsPaidByThePopUpAloneAfterAnUnansweredHomeRequest) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 3);
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", 2);
    PopUpRegistry::getInstance()->add(2, PopUpPlacement::Standard, popUpFactory<BuyCoinsPopUp>());
    me_eRewardVideoHints = 3;
    me_eRewardVideoCoins = 100;
    setHints(2);
    setCoins(40);
    MenuLayer* menu = openHome();
    // The home screen's own request never gets an answer.
    tapNode(findByName(menu, "RewardVideoButton"));
    tapNode(menu->getBuyCoinsButton());
    stepSeconds(0.6f);
    ASSERT_EQ(menu->getPopUpManager()->getPopUpType(), 2);
    tapNode(findByName(menu->getPopUpManager()->getPopUp(), "WatchVideoButton"));
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), 140);
    EXPECT_EQ(wallet()->getHintCount(), 2);
}

TEST_F(HomeScreenTest, TheHintOfferRotatesOnceADayWhileHintsAreLow) {
    bridge->setOnline(true);
    m_bShowHintsPopUp = true;
    struct Case {
        int position;
        int hints;
        double ageSeconds;  // of the last offer
        bool due;
        int popup;          // 0: none
        int next;
    };
    const Case cases[] = {
        {0, 4, 86401, false, 45, 1}, {5, 0, 90000, false, 51, 0}, {9, 0, 90000, false, 45, 0},
        {1, 5, 90000, true, 0, 1},   {2, 0, 86400, false, 0, 2},  {3, 1, 10, true, 51, 4},
    };
    for (const Case& c : cases) {
        RecordedPopUp::opened().clear();
        setHints(c.hints);
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", c.position);
        store()->setBoolForKey("HINT_SHOW_AVAILABLE", c.due);
        store()->setStringForKey("HINTSHOWTIME",
                                 Clock::ctimeText(Clock::now() - static_cast<std::time_t>(c.ageSeconds)));
        openHome();
        stepSeconds(0.2f);
        const std::vector<int> popups = openedPopUps();
        EXPECT_EQ(popups.empty() ? 0 : popups.front(), c.popup) << c.position << " " << c.hints;
        EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), c.next) << c.position;
        if (c.popup != 0) {
            EXPECT_FALSE(store()->getBoolForKey("HINT_SHOW_AVAILABLE"));
        }
    }
}

TEST_F(HomeScreenTest, TheBackKeyWithNothingOpenLeavesForTheHubAndOtherKeysDoNothing) {
    openHome();
    keyPress(EventKeyboard::KeyCode::KEY_A);
    stepSeconds(0.5f);
    EXPECT_NE(home(), nullptr);
    int hubs = 0;
    PopUpManager::setHubSceneFactory([&hubs]() -> Scene* {
        ++hubs;
        return Scene::create();
    });
    backKey();
    stepSeconds(0.5f);
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(home(), nullptr);
    PopUpManager::setHubSceneFactory(nullptr);
}

TEST_F(HomeScreenTest, PlayInBangladeshOpensThePlainQuestAndHidesTheBanner) {
    writeStandardContent();
    me_Language = "BANGLADESH";
    MenuLayer* menu = openHome();
    tapNode(menu->getPlayButton());
    EXPECT_EQ(me_iPuzzleCount, 0);
    stepSeconds(0.5f);
    EXPECT_NE(dynamic_cast<GameScene*>(runningScene()), nullptr);
    EXPECT_FALSE(m_bShowHintsPopUp);
}

// PUNJABI, which only the Java side can choose, has no word-hunt puzzles:
// Play, Challenge and Multiplayer used to open an empty quest, an empty
// Challenge and a match whose clock stopped at 00:20. They are not offered,
// a note says why, and taps where they stand open nothing and take no coins.
TEST_F(HomeScreenTest, ALanguageWithoutPuzzlesOffersNoModes) {
    writeStandardContent();
    bridge->setOnline(true);
    for (const char* language : {"PUNJABI", "HINDI"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        store()->setStringForKey("Language", language);
        const bool offered = std::string(language) != "PUNJABI";
        MenuLayer* menu = openHome();
        Node* note = findByName(menu, "NoPuzzlesNote");
        EXPECT_EQ(note != nullptr, !offered);
        if (note != nullptr) {
            EXPECT_EQ(textOf(note), LanguageTranslator::getInstance()->getTranslatorStringWithTag("WordHuntNotInLanguage"));
        }
        for (Node* mode : {static_cast<Node*>(menu->getPlayButton()), static_cast<Node*>(menu->getChallengeButton()),
                           static_cast<Node*>(menu->getMultiplayerButton())}) {
            ASSERT_NE(mode, nullptr);
            EXPECT_EQ(mode->isVisible(), offered);
        }
        if (offered) continue;
        const int coins = wallet()->getCoinCount();
        for (Node* mode : {static_cast<Node*>(menu->getPlayButton()), static_cast<Node*>(menu->getChallengeButton()),
                           static_cast<Node*>(menu->getMultiplayerButton())}) {
            tap(worldCenter(mode));
            stepSeconds(0.5f);
            EXPECT_EQ(home(), menu);
            EXPECT_EQ(menu->getBettingLayer(), nullptr);
        }
        EXPECT_EQ(wallet()->getCoinCount(), coins);
    }
}

}  // namespace
}  // namespace wordhunt_test
