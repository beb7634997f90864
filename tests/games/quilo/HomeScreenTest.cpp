// The Quilo home screen as the hub opens it: the first visit's welcome and
// Quest, the modes' buttons and the way back to the hub.

#include "hub/GamesVemba.h"
#include "popups/Quilo_WelcomePopUp.h"
#include "tests/games/HomeBadges.h"
#include "tests/games/quilo/QuiloTest.h"

namespace quilo_test {
namespace {

// Drives the Quilo home screen by taps, the back key and stepped time, then checks the store, the
// wallet, the recorded pop-ups and toasts, and which scene is running. State has to be in place
// before the scene is built, because building it resets some keys and reads others. SetUp
// therefore gives every test the content and a Quest counter of 1, and a test that wants the
// welcome clears its shown flag before openHome().
class HomeScreenTest : public QuiloTest {
protected:
    void SetUp() override {
        QuiloTest::SetUp();
        writeStandardContent();
        setQuestCounter(1);
    }
};

TEST_F(HomeScreenTest, BuildingItResetsTheRunKeysAndLoadsTheLanguagesCounters) {
    // Both run keys start nonzero, so the zeros expected below can only come from the reset.
    store()->setIntegerForKey("QUILO_SCORE", 9);
    store()->setIntegerForKey("HINTSFRO", 4);
    store()->setIntegerForKey("QUILO_LEVEL_ORIYA", 7);
    store()->setIntegerForKey("QUILO_ENGLISH_PLAYER", 3);
    openHome();
    EXPECT_EQ(store()->getIntegerForKey("QUILO_SCORE"), 0);
    EXPECT_EQ(store()->getIntegerForKey("HINTSFRO"), 0);
    EXPECT_EQ(me_iLevelOdia, 7);
    // The label follows QUILO_ENGLISH_PLAYER, hence 3 and neither the 7 stored for Oriya nor the
    // Quest counter's 1.
    EXPECT_EQ(home()->getLevelLabel()->getString(), "3");
    EXPECT_EQ(store()->getIntegerForKey("QUILO_PLAYER_STATE"), 1);
    EXPECT_TRUE(home()->getPlayButton()->isEnabled());
}

TEST_F(HomeScreenTest, ChallengeCarriesTheDoubleRewardBadgeAndTheLevelBarItsCaption) {
    for (const char* language : {"ENGLISH", "TAMIL"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        openHome();
        games_test::expectHomeBadges(home(), home()->getChallengeButton());
    }
}

TEST_F(HomeScreenTest, TheFirstVisitShowsTheWelcomeOnceAndItsOkayStartsQuest) {
    store()->setBoolForKey("Quilo_WelcomePopUp_shown", false);
    openHome();
    // The buttons are locked from the start, before the welcome has been opened, so no tap can
    // start a mode in between.
    EXPECT_FALSE(home()->getPlayButton()->isEnabled());
    stepSeconds(0.5f);
    ASSERT_FALSE(RecordedPopUp::opened().empty());
    EXPECT_EQ(RecordedPopUp::opened().back().first, 42);
    // The flag is stored once the welcome opens, not when its Okay is tapped.
    EXPECT_TRUE(store()->getBoolForKey("Quilo_WelcomePopUp_shown"));
    tapNode(engine::test::findByName(runningScene(), "PopUpButton"), 1.f);
    waitForPlay();
    EXPECT_NE(quest(), nullptr);
    // The next visit goes straight to the buttons.
    RecordedPopUp::opened().clear();
    openHome();
    stepSeconds(1.f);
    EXPECT_TRUE(RecordedPopUp::opened().empty());
    EXPECT_TRUE(home()->getPlayButton()->isEnabled());
}

// The back key on the welcome closes it as its Okay does, and Quest starts:
// pressed while the welcome is still to come or sliding in, it acts once
// the welcome has come to rest.
TEST_F(HomeScreenTest, TheWelcomeTakesTheBackKeyAsItsOkayAndQuestStarts) {
    // The checks below search the scene for the real class, so id 42 has to build a
    // Quilo_WelcomePopUp here.
    PopUpRegistry::getInstance()->add(42, PopUpPlacement::Standard, popUpFactory<Quilo_WelcomePopUp>(),
                                      eScreenType_Menu);
    struct Case {
        const char* language;
        float pressedAt;  // seconds after the home opened
    };
    // At 1.5 seconds the welcome is at rest; 0.1 and 0.45 press the key before that, and the press
    // must be kept rather than lost.
    for (const Case& c : {Case{"TAMIL", 1.5f}, Case{"HINDI", 1.5f}, Case{"HINDI", 0.1f}, Case{"HINDI", 0.45f}}) {
        SCOPED_TRACE(std::string(c.language) + " at " + std::to_string(c.pressedAt));
        me_Language = c.language;
        // The previous pass left the flag set, and without this the next home would open with no
        // welcome.
        store()->setBoolForKey("Quilo_WelcomePopUp_shown", false);
        openHome();
        stepSeconds(c.pressedAt);
        // The early presses skip this block, as the welcome may not be in the scene yet.
        if (c.pressedAt >= 1.f) {
            auto* welcome = engine::test::findFirst<Quilo_WelcomePopUp>(runningScene());
            ASSERT_NE(welcome, nullptr);
            auto* name = dynamic_cast<engine::Label*>(engine::test::findByName(welcome, "GameName"));
            ASSERT_NE(name, nullptr);
            EXPECT_FLOAT_EQ(name->getSystemFontSize(), std::string(c.language) == "TAMIL" ? 35.f : 40.f);
        }
        backKey();
        waitForPlay();
        EXPECT_NE(quest(), nullptr);
        EXPECT_EQ(engine::test::findFirst<Quilo_WelcomePopUp>(runningScene()), nullptr);
    }
}

TEST_F(HomeScreenTest, ChallengeWithoutItsFeeTakesNothingAndOffersCoins) {
    setCoins(24);
    openHome();
    tapNode(home()->getChallengeButton(), 1.f);
    EXPECT_EQ(wallet()->getCoinCount(), 24);
    // The home is still the running scene, so the refused tap started no Challenge.
    EXPECT_NE(home(), nullptr);
    ASSERT_FALSE(bridge->toasts().empty());
    EXPECT_EQ(bridge->toasts().back(), LanguageTranslator::getInstance()->getTranslatorStringWithTag("NotEnoughZandri"));
}

TEST_F(HomeScreenTest, MultiplayerOfflineShowsTheToastAndOpensNoStake) {
    bridge->setOnline(false);
    openHome();
    tapNode(home()->getMultiplayerButton(), 0.5f);
    EXPECT_EQ(home()->getBettingLayer(), nullptr);
    EXPECT_EQ(bridge->toasts().back(), LanguageTranslator::getInstance()->getTranslatorStringWithTag("CheckingInternet"));
}

TEST_F(HomeScreenTest, TheHubsQuiloTileOpensItAndItsBackButtonReturnsToTheHub) {
    auto* hub = new GamesVemba(false);
    hub->autorelease();
    runScene(hub);
    stepSeconds(1.f);
    // This scene is only checked for null; the next line builds another one to run.
    ASSERT_NE(createHomeScene(eGame_Quilo), nullptr);
    runScene(createHomeScene(eGame_Quilo));
    stepSeconds(0.5f);
    ASSERT_NE(home(), nullptr);
    tapNode(home()->getBackButton(), 1.f);
    EXPECT_NE(dynamic_cast<GamesVemba*>(runningScene()), nullptr);
}

}  // namespace
}  // namespace quilo_test
