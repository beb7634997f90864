// The hint packs and the ten-roll pack are sold by the platform's own
// store, with no button of the library's: their success comes whatever
// screen the player is on, and pays what the pack sells, once per order.
#include <gtest/gtest.h>

#include <string>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/base/EventDispatcher.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "tests/app/AppTest.h"
#include "tests/support/StoreFile.h"

using engine::test::committedText;

namespace {

class PurchasesOnAnyScreenTest : public AppTest {
protected:
    // What the Java side reports, stored and raised as the bridge does.
    void platformReports(const std::string& text) {
        bridge->storePurchaseSuccess(text);
        director()->getEventDispatcher()->dispatchCustomEvent("PurchaseSucceed");
    }
    void onAGameScreen() {
        director()->replaceScene(WS_GameScene::create());
        stepFrames(3);
        ASSERT_EQ(runningName(), "WS_GameScene");
    }
};

TEST_F(PurchasesOnAnyScreenTest, HintAndRollPacksArePaidOnTheHubAndInAGame) {
    struct Case {
        const char* what;
        bool inGame;
        std::string success;
        int hints;
        int rolls;
    };
    const Case cases[] = {
        {"the 60-hint pack on the hub", false, "zed.ezazorororiri.vavod60", 60, 0},
        {"the ten-roll pack on the hub", false, "com.zandripackage.miniroll", 0, 10},
        {"the 25-hint pack on the hub", false, "com.zandripackage.hints25 GPA.1", 25, 0},
        {"the 60-hint pack in a game", true, "zed.ezazorororiri.vavod60 GPA.2", 60, 0},
        {"the ten-roll pack in a game", true, "com.zandripackage.miniroll", 0, 10},
        {"an order told again in a game", true, "com.zandripackage.hints25 GPA.1", 0, 0},
    };
    launchToHub();
    PlayerController* wallet = PlayerController::sharedController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inGame && runningName() != "WS_GameScene") onAGameScreen();
        const int hints = wallet->getHintCount();
        const int rolls = me_iMiniRollCount;
        platformReports(c.success);
        EXPECT_EQ(wallet->getHintCount(), hints + c.hints);
        EXPECT_EQ(me_iMiniRollCount, rolls + c.rolls);
        EXPECT_EQ(committedText("FreeHintCount"), std::to_string(hints + c.hints));
        EXPECT_EQ(committedText("MiniRollCount"), std::to_string(rolls + c.rolls));
        // The screen goes on.
        stepFrames(2);
        EXPECT_EQ(runningName(), c.inGame ? "WS_GameScene" : "GamesVemba");
    }
}

}  // namespace

namespace {

// The platform delivers a pack at launch, before the first frame: it adds
// to what the player holds, as stored.
TEST_F(PurchasesOnAnyScreenTest, APackDeliveredAtLaunchAddsToWhatIsHeld) {
    // An earlier session left four rolls and seven hints.
    launchToHub();
    store()->setIntegerForKey("MiniRollCount", 4);
    store()->setIntegerForKey("FreeHintCount", 7);
    store()->flushNow();
    newProcess();
    launch();
    platformReports("com.zandripackage.miniroll GPA.61");
    platformReports("com.zandripackage.hints25 GPA.62");
    EXPECT_EQ(committedText("MiniRollCount"), "14");
    EXPECT_EQ(committedText("FreeHintCount"), "32");
    stepToHub();
    EXPECT_EQ(me_iMiniRollCount, 14);
    EXPECT_EQ(PlayerController::sharedController()->getHintCount(), 32);
}

}  // namespace
