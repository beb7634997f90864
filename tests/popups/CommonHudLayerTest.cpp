// The top bar of the progression and word-connect screens as a player sees
// it: the wallet counts (which follow a reward or purchase made anywhere
// from the moment the bar is built), the plus buttons opening their popups
// through the bar's own manager, the back button and back key, and the
// word-connect variant of the bar.

#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "popups/CommonHudLayer.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;

namespace {

// Runs the top bar on a scene of its own: TopBarScreen builds the bar in its constructor, passes
// the back key on as an owning scene does, and logs the switching of the buttons. makeBar sets the
// game before construction, because the bar's layout is chosen while it is built, and its callback
// counts how often the player leaves. The tests press buttons, send wallet events or the back key,
// and compare labels, button states and the type held by the bar's own popup manager, where 0
// means that no popup is open.
class TopBarScreen : public CommonHudLayer {
public:
    explicit TopBarScreen(std::function<void()> back) : CommonHudLayer(std::move(back)) {
        init();
        setContentSize(Size(768.f, 1024.f));
        addCommonHud();
        // The owning scene forwards the back key.
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
            if (code == EventKeyboard::KeyCode::KEY_BACK) backKeyPressed();
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    }
    void setEnableUIButtons(bool enable) override {
        CommonHudLayer::setEnableUIButtons(enable);
        calls.push_back(enable);
    }
    // Values given to setEnableUIButtons, oldest first. They let a test tell that no switch
    // happened at all, which the state of the buttons alone would not show.
    std::vector<bool> calls;
};

class CommonHudLayerTest : public PopUpTest {
protected:
    TopBarScreen* makeBar(int game = 0) {
        me_iGame = game;
        bar = new TopBarScreen([this]() { ++backs; });
        bar->autorelease();
        runningScene()->addChild(bar);
        stepFrames(1);
        return bar;
    }
    TopBarScreen* bar = nullptr;
    int backs = 0;
};

TEST_F(CommonHudLayerTest, TheCountsFollowTheWalletFromTheStart) {
    // Adding the difference makes the balance exactly 1000000, whatever the wallet started with.
    // At seven digits the label is drawn at 23; the next test has 999999 still at 30.
    wallet()->addCoins(1000000 - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None);
    makeBar();
    EXPECT_EQ(bar->getCoinLabel()->getString(), "1000000");
    EXPECT_FLOAT_EQ(bar->getCoinLabel()->getSystemFontSize(), 23.f);
    // A grant from another screen, before any popup opened here.
    wallet()->addCoins(5, COIN_REWARD_UNKNOWN, eGame_None);
    wallet()->addHints(3, HINT_REWARD_UNKNOWN, "");
    dispatchCustom("UpdateCoins");
    dispatchCustom("UpdateHints");
    EXPECT_EQ(bar->getCoinLabel()->getString(), "1000005");
    EXPECT_EQ(bar->getHintLabel()->getString(), std::to_string(wallet()->getHintCount()));
    // The size chosen at build time stays.
    EXPECT_FLOAT_EQ(bar->getCoinLabel()->getSystemFontSize(), 23.f);
}

TEST_F(CommonHudLayerTest, ABalanceBelowAMillionKeepsTheFullSize) {
    wallet()->addCoins(999999 - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None);
    makeBar();
    EXPECT_FLOAT_EQ(bar->getCoinLabel()->getSystemFontSize(), 30.f);
}

TEST_F(CommonHudLayerTest, PlusButtonsOpenTheStoreAndTheFreeHintsWithTheButtonsOff) {
    registerProbes({2, 45});
    makeBar();
    struct Case {
        MenuItem* button;
        int type;
    };
    // The coin plus opens type 2 and the hint plus type 45. Both rounds use one bar, so the second
    // also shows that the bar works again after a popup has closed.
    for (const Case& c : {Case{bar->getCoinPlusButton(), 2}, Case{bar->getHintPlusButton(), 45}}) {
        press(c.button);
        stepSeconds(0.6f);
        ASSERT_EQ(bar->getPopUpManager()->getPopUpType(), c.type);
        EXPECT_FALSE(bar->getBackButton()->isEnabled());
        EXPECT_FALSE(bar->getCoinPlusButton()->isEnabled());
        EXPECT_FALSE(bar->getHintPlusButton()->isEnabled());
        // The back key closes the popup and does not leave.
        backKey();
        stepSeconds(1.f);
        EXPECT_EQ(bar->getPopUpManager()->getPopUpType(), 0);
        EXPECT_EQ(backs, 0);
        EXPECT_TRUE(bar->getBackButton()->isEnabled());
        EXPECT_TRUE(bar->getHintPlusButton()->isEnabled());
    }
}

TEST_F(CommonHudLayerTest, APopUpThisBuildLacksLeavesTheButtonsOn) {
    PopUpRegistry::getInstance()->remove(2);
    makeBar();
    press(bar->getCoinPlusButton());
    // With nothing registered for type 2 the load fails, and the buttons have to be on afterwards,
    // or the player could not leave with Back.
    stepSeconds(0.6f);
    EXPECT_EQ(bar->getPopUpManager()->getPopUpType(), 0);
    EXPECT_TRUE(bar->getBackButton()->isEnabled());
    press(bar->getBackButton());
    EXPECT_EQ(backs, 1);
}

TEST_F(CommonHudLayerTest, PopUpsByNameOpenOnlyForKnownNames) {
    registerProbes({13});
    makeBar();
    // Clears what was logged while building. An unknown name has to return before any switch, so
    // the list must stay empty.
    bar->calls.clear();
    bar->LoadOtherPopUp(nullptr, "NoSuchPopUp");
    EXPECT_TRUE(bar->calls.empty());
    EXPECT_TRUE(bar->areButtonsEnabled());
    bar->LoadOtherPopUpWithDelay(0.5f, "NotEnoughZandri");
    // The delay is 0.5 seconds: at 0.3 nothing is open yet, at 0.9 type 13 is.
    stepSeconds(0.3f);
    EXPECT_EQ(bar->getPopUpManager()->getPopUpType(), 0);
    stepSeconds(0.6f);
    EXPECT_EQ(bar->getPopUpManager()->getPopUpType(), 13);
    ASSERT_FALSE(bar->calls.empty());
    EXPECT_FALSE(bar->calls.front());
}

TEST_F(CommonHudLayerTest, BackDisablesOnceClicksAndLeaves) {
    makeBar();
    bridge->clearCalls();
    backKey();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(bar->getBackButton()->isEnabled());
    EXPECT_FALSE(bar->areButtonsEnabled());
    // A second disable touches nothing.
    bar->setEnableUIButtons(false);
    EXPECT_FALSE(bar->getBackButton()->isEnabled());

    // With no back callback only the buttons go off.
    auto* lone = new TopBarScreen(nullptr);
    lone->autorelease();
    runningScene()->addChild(lone);
    lone->onBackButtonPressed();
    EXPECT_FALSE(lone->areButtonsEnabled());
    EXPECT_EQ(backs, 1);
}

TEST_F(CommonHudLayerTest, WordConnectHasNoCoinPanelAndItsOwnBand) {
    makeBar(8);
    EXPECT_EQ(bar->getCoinPlusButton(), nullptr);
    EXPECT_EQ(bar->getCoinLabel(), nullptr);
    auto* band = dynamic_cast<Sprite*>(test::findByName(bar, "TopBand"));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getColor(), Color3B(2, 121, 99));
    EXPECT_EQ(band->getOpacity(), 255);
    EXPECT_FLOAT_EQ(bar->getHintLabel()->getPositionX(), 627.f);
    // This bar has neither a coin label nor a coin plus button, so this call and the next have to
    // cope with their absence.
    bar->UpdateCoins();
    bar->setEnableUIButtons(false);
    EXPECT_FALSE(bar->getHintPlusButton()->isEnabled());
    EXPECT_FALSE(bar->getBackButton()->isEnabled());
}

TEST_F(CommonHudLayerTest, HeightsAndRegionPictures) {
    for (float scale : {1.f, 0.8f, 1.25f}) {
        me_fScaleY = scale;
        EXPECT_FLOAT_EQ(CommonHudLayer::getRespectiveHeight(1024.f), 1024.f);
        // What gets scaled is the distance from the top: 968 lies 56 below 1024, so 0.8 gives 1024
        // - 44.8 = 979.2 and 1.25 gives 954. The top itself stays at 1024.
        EXPECT_FLOAT_EQ(CommonHudLayer::getRespectiveHeight(968.f), 1024.f - 56.f * scale);
    }
    EXPECT_EQ(CommonHudLayer::regionPicture(3), "ProgressionMap/Regions/Region_3.jpg");
    Sprite* sprite = Sprite::create();
    CommonHudLayer::setBackgroundTexture(sprite, 1);
    // The cache is keyed by the picture's path. A second sprite for the same region has to share
    // this texture and not bring in another copy.
    Texture2D* loaded = TextureCache::getInstance()->getTextureForKey("ProgressionMap/Regions/Region_1.jpg");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(sprite->getTexture(), loaded);
    Sprite* again = Sprite::create();
    CommonHudLayer::setBackgroundTexture(again, 1);
    EXPECT_EQ(again->getTexture(), loaded);
}

}  // namespace
