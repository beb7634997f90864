// The wallet labels of the word-hunt screens follow "UpdateCoins" and
// "UpdateHints" for as long as the screen lives: a popup that closes, or
// another screen that registers its own listeners and goes, takes none of
// this screen's with it.

#include "tests/games/wordhunt/ModesTest.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class WalletLabelsTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        writeStandardContent();
        setCoins(100);
    }
    RushHudLayer* startChallenge() {
        startRun();
        for (int i = 0; i < 180 && state() != eGameState_Playing; ++i) stepFrames(1);
        return rush();
    }
    // A wallet change as a popup makes one: the coins, then the event.
    void payCoins(int coins) {
        setCoins(coins);
        dispatchCustom("UpdateCoins");
    }
};

TEST_F(WalletLabelsTest, TheChallengeCoinLabelOutlivesAClosedPopupAndOtherScreensListeners) {
    RushHudLayer* hud = startChallenge();
    ASSERT_NE(hud, nullptr);
    // The exit question registers the screen's wallet listeners; closing it
    // removes only the popup's own.
    tapNode(hud->getBackButton());
    stepSeconds(0.6f);
    ASSERT_EQ(opened(6), 1);
    closePopUp();
    payCoins(130);
    EXPECT_EQ(textOf(hud->getCoinLabel()), "130");

    // Other screens built beside it register theirs and are destroyed.
    struct Other {
        const char* name;
        std::function<void()> make;
    };
    const Other others[] = {
        {"another Challenge HUD",
         []() {
             auto* scene = new RushGameScene();
             scene->getHud()->CreateUpdateCoinEvent();
             scene->release();
         }},
        {"a quest HUD",
         []() {
             auto* scene = new GameScene();
             scene->getHudLayer()->CreateUpdateCoinEvent();
             scene->release();
         }},
        {"a home screen",
         []() {
             auto* scene = new MenuScene();
             scene->getLayer()->CreateUpdateCoinEvent();
             scene->release();
         }},
    };
    int coins = 130;
    for (const Other& other : others) {
        SCOPED_TRACE(other.name);
        other.make();
        // The board routes frames by the mode of the screen built last.
        me_eGameMode = 2;
        stepFrames(1);
        coins += 10;
        payCoins(coins);
        EXPECT_EQ(textOf(hud->getCoinLabel()), std::to_string(coins));
    }
    EXPECT_EQ(rush(), hud);
}

}  // namespace
}  // namespace wordhunt_test
