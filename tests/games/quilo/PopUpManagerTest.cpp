// The popups of the Quilo screens as the player meets them, each the
// library's own class: opened by a touch on its owner screen, shown by the
// screen's Quilo popup manager, and closed by the back key back to a screen
// that takes taps.

#include <functional>

#include "popups/BuyCoinsPopUp.h"
#include "popups/CoinOfferPopUp.h"
#include "popups/ExitPopUp.h"
#include "popups/OutOfHintsPopUp.h"
#include "popups/PopUpRegistry.h"
#include "popups/ZD_FreeHintsPopUp.h"
#include "popups/ZD_SkipPopUp.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "games/quilo/Quilo_RushGameScene.h"
#include "tests/games/quilo/QuiloTest.h"

namespace quilo_test {
namespace {

class PopUpManagerTest : public QuiloTest {
protected:
    void SetUp() override {
        // Must run first: it registers RecordedPopUp for types such as 2, 6 and 13, and the
        // library registration below has to come later to take their place.
        QuiloTest::SetUp();
        writeStandardContent();
        setQuestCounter(1);
        // The library's popups, not the fixture's stand-ins.
        registerLibraryPopUps(*PopUpRegistry::getInstance());
        m_bShowHintsPopUp = false;
        me_bShowAds = false;
        store()->setBoolForKey("HINT_SHOW_AVAILABLE", false);
        store()->setStringForKey("HINTSHOWTIME", engine::Clock::ctimeText(engine::Clock::now()));
        bridge->setOnline(true);
    }
};

TEST_F(PopUpManagerTest, EachHomeScreenPopUpOpensByTouchAsItsOwnClassAndTheBackKeyGivesTheScreenBack) {
    struct Case {
        const char* what;
        int type;
        std::function<void()> open;
        std::function<bool(PopUp*)> isItsClass;
    };
    // Each opener calls home() when it runs, not when the table is built, so it acts on the screen
    // that the loop has just opened.
    const Case cases[] = {
        {"the coin store", 2, [this]() { tapNode(home()->getBuyCoinsButton(), 1.f); },
         [](PopUp* p) { return dynamic_cast<BuyCoinsPopUp*>(p) != nullptr; }},
        {"the hint store", 45,
         [this]() {
             // The loop has already opened a home screen with this flag off, so the screen is
             // opened again under the new value before its hint button is tapped.
             me_bExperiment1Enabled = true;
             openHome();
             tapNode(home()->getFreeHintButton(), 1.f);
         },
         [](PopUp* p) { return dynamic_cast<ZD_FreeHintsPopUp*>(p) != nullptr; }},
        {"coins short for Challenge", 13,
         [this]() {
             setCoins(10);
             tapNode(home()->getChallengeButton(), 1.f);
         },
         [](PopUp* p) { return dynamic_cast<ZD_NotEnoughCoinsPopUp*>(p) != nullptr; }},
        {"the day's video offer", 51,
         [this]() {
             // No tap here: the reopened home screen brings up the offer by itself. The loop
             // resets this flag but not the two store keys below, so a case added after this one
             // would start with them set.
             m_bShowHintsPopUp = true;
             store()->setBoolForKey("HINT_SHOW_AVAILABLE", true);
             store()->setIntegerForKey("HINTS_SECOND_PRIORITY", 1);
             openHome();
             stepSeconds(1.f);
         },
         [](PopUp* p) { return dynamic_cast<ZD_WatchVideoPopUp*>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me_bExperiment1Enabled = false;
        m_bShowHintsPopUp = false;
        setCoins(100);
        setHints(0);
        openHome();
        c.open();
        // Fetched after the opener, since two of the cases replace the home scene and an earlier
        // pointer would belong to the old one.
        Quilo_PopUpManager* manager = home()->getPopUpManager();
        ASSERT_EQ(manager->getPopUpType(), c.type);
        EXPECT_TRUE(c.isItsClass(manager->getPopUp()));
        EXPECT_FALSE(home()->getPlayButton()->isEnabled());
        backKey();
        // Gives the closing popup time to finish before the manager is checked for its empty
        // state.
        stepSeconds(1.2f);
        EXPECT_EQ(manager->getPopUpType(), 0);
        EXPECT_EQ(manager->getPopUp(), nullptr);
        EXPECT_TRUE(home()->getPlayButton()->isEnabled());
        EXPECT_EQ(me_strLoaction, "FourLetterHome");
    }
}

TEST_F(PopUpManagerTest, TheQuestAndChallengeScreensOpenTheirPopUpsByTouch) {
    // Short of the skip's price, the skip button offers the paid skip.
    setCoins(99);
    playQuestFromHome();
    tapNode(hud()->getSkipButton(), 1.f);
    ASSERT_EQ(hud()->getPopUpManager()->getPopUpType(), 23);
    EXPECT_NE(dynamic_cast<ZD_SkipPopUp*>(hud()->getPopUpManager()->getPopUp()), nullptr);
    EXPECT_EQ(state(), eGameState_Paused);
    backKey();
    stepSeconds(1.2f);
    EXPECT_EQ(hud()->getPopUpManager()->getPopUpType(), 0);
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_EQ(me_strLoaction, "FourLetterQuest");
    tapNode(hud()->getBackButton(), 1.f);
    ASSERT_EQ(hud()->getPopUpManager()->getPopUpType(), 6);
    EXPECT_NE(dynamic_cast<ExitPopUp*>(hud()->getPopUpManager()->getPopUp()), nullptr);

    // Enough coins to enter: with 10, the first test gets popup 13 from this same button. Opening
    // home replaces the Quest scene along with its unanswered exit popup.
    setCoins(100);
    openHome();
    tapNode(home()->getChallengeButton(), 0.5f);
    auto* run = dynamic_cast<Quilo_RushGameScene*>(runningScene());
    // Steps one frame at a time, for at most 300, and casts again after each, because the result
    // stays null until the rush scene is the running one.
    for (int i = 0; i < 300 && !(run != nullptr && run->getHudLayer()->isClockRunning()); ++i) {
        stepFrames(1);
        run = dynamic_cast<Quilo_RushGameScene*>(runningScene());
    }
    ASSERT_NE(run, nullptr);
    stepSeconds(0.6f);
    tapNode(run->getHudLayer()->getBackButton(), 1.f);
    Quilo_PopUpManager* manager = run->getHudLayer()->getPopUpManager();
    ASSERT_EQ(manager->getPopUpType(), 6);
    EXPECT_NE(dynamic_cast<ExitPopUp*>(manager->getPopUp()), nullptr);
    EXPECT_EQ(manager->getQuiloScreenType(), Quilo_eScreenType_RushHud);
}

// Word hunt's popups have numbers of their own in the shared numbering (its
// game complete, its side menu, its hint offers): asked for on a Quilo
// screen, they open nothing, and the screen stays usable, so the next
// listed popup opens as usual.
TEST_F(PopUpManagerTest, ATypeQuilosTableDoesNotListOpensNothing) {
    const int unlisted[] = {9, 11, 19, 46, 48, 60, 62};
    struct Screen {
        const char* name;
        std::function<Quilo_PopUpManager*()> open;
    };
    const Screen screens[] = {
        {"home", [this]() { openHome(); return home()->getPopUpManager(); }},
        {"Quest", [this]() { playQuestFromHome(); return hud()->getPopUpManager(); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Quilo_PopUpManager* manager = screen.open();
        ASSERT_NE(manager, nullptr);
        for (int type : unlisted) {
            SCOPED_TRACE(type);
            // Proves that the type is registered, so the null popup below comes from the manager's
            // refusal and not from an empty registry.
            ASSERT_NE(PopUpRegistry::getInstance()->find(type), nullptr) << "the library has no popup of this type";
            manager->LoadPopUp(type, 0);
            stepSeconds(0.7f);
            EXPECT_EQ(manager->getPopUp(), nullptr);
            EXPECT_EQ(manager->getPopUpType(), 0);
        }
        // Uses the same manager right after seven refused types, to show that they left nothing
        // behind that blocks a listed one.
        manager->LoadPopUp(2, 0);
        stepSeconds(0.7f);
        EXPECT_NE(dynamic_cast<BuyCoinsPopUp*>(manager->getPopUp()), nullptr);
        EXPECT_EQ(manager->getPopUpType(), 2);
    }
}

}  // namespace
}  // namespace quilo_test
