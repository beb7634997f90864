// The popup base: one close per popup however often a button is pressed,
// the shared fields, listener clean-up on removal, the texture cache, the
// show and hide counter.
#include "backend/ConfigurationController.h"
#include "backend/StatsController.h"
#include "base/Globals.h"
#include "engine/2d/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "tests/common/TestPopups.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

class PopUpTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        Scene* scene = runScene();
        manager = TestPopUpManager::create();
        scene->addChild(manager);
        stepFrames(1);
    }
    Vec2 centreOf(Node* node) { return test::worldCenter(node); }
    TestPopUpManager* manager = nullptr;
};

TEST_F(PopUpTest, BaseValuesAfterConstruction) {
    struct Bare : PopUp {};
    Bare* bare = new Bare();
    EXPECT_EQ(bare->m_PopUpContentRect, Rect::ZERO);
    EXPECT_EQ(bare->m_PopUpCentre, Vec2::ZERO);
    EXPECT_FALSE(bare->m_bIsButtonPressed);
    EXPECT_FALSE(bare->m_bExtraFlag);
    EXPECT_FALSE(static_cast<bool>(bare->m_CloseCallback));
    EXPECT_EQ(bare->m_eGame, 0);
    EXPECT_EQ(bare->m_eGameType, 1);
    EXPECT_EQ(bare->m_iPopUpValue, 0);
    // Without a panel every touch lies outside the (empty) content rectangle.
    const Rect rect = bare->getPopUpContentRect();
    EXPECT_EQ(rect.size.width * rect.size.height, 0.f);
    EXPECT_FALSE(rect.containsPoint(Vec2(10.f, 10.f)));
    EXPECT_FALSE(rect.containsPoint(Vec2(-200.f, 100.f)));
    // The base hooks do nothing; a press without a callback closes nothing.
    bare->OnButtonPressed(nullptr);
    bare->setNativeAdsVisible(true);
    bare->SetBannerHide();
    EXPECT_TRUE(bare->closeWithResult("Close"));
    EXPECT_EQ(bare->m_ResultName, "Close");
    bare->release();
}

TEST_F(PopUpTest, TwoPressesInOneFrameCloseOnce) {
    me_bSound = true;
    TestPopUp* popup = manager->open();
    stepFrames(1);
    EXPECT_EQ(popup->m_PopUpCentre, Vec2(384.f, 512.f));
    EXPECT_EQ(popup->getPopUpContentRect().size, Size(600.f, 500.f));

    popup->retain();
    const Vec2 close = centreOf(popup->closeButton);
    tap(close);
    tap(close);
    popup->OnButtonPressed(popup->closeButton);  // and once more directly
    EXPECT_EQ(manager->closes, 1);
    EXPECT_EQ(manager->results, std::vector<std::string>{"Close"});
    EXPECT_TRUE(popup->m_bIsButtonPressed);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("playEffect", "Sound/sfx_button_click.mp3"), 1u);
    popup->release();
    stepFrames(2);
}

TEST_F(PopUpTest, APressThatDoesNotCloseKeepsTheButtonsLive) {
    TestPopUp* popup = manager->open();
    stepFrames(1);
    tap(centreOf(popup->stayButton));
    tap(centreOf(popup->stayButton));
    EXPECT_EQ(manager->results, (std::vector<std::string>{"None", "None"}));
    EXPECT_FALSE(popup->m_bIsButtonPressed);
    tap(centreOf(popup->closeButton));
    EXPECT_EQ(manager->results, (std::vector<std::string>{"None", "None", "Close"}));
}

TEST_F(PopUpTest, NoListenerOfARemovedPopupRemains) {
    int coinUpdates = 0;
    TestPopUp* popup = manager->open(&coinUpdates);
    stepFrames(1);
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    dispatcher->dispatchCustomEvent("UpdateCoins");
    EXPECT_EQ(coinUpdates, 1);
    EXPECT_EQ(dispatcher->getListenerCount("UpdateCoins"), 1u);

    // Kept alive by someone else: its listeners must still be gone.
    popup->retain();
    tap(centreOf(popup->closeButton));
    EXPECT_EQ(dispatcher->getListenerCount("UpdateCoins"), 0u);
    dispatcher->dispatchCustomEvent("UpdateCoins");
    EXPECT_EQ(coinUpdates, 1);
    // Nor does its menu take touches any more.
    tap(centreOf(popup->closeButton));
    EXPECT_EQ(manager->closes, 1);
    popup->release();
}

TEST_F(PopUpTest, DestroyingAPopupDropsOnlyTheTexturesNothingShows) {
    // The screen behind shows the panel picture too.
    Sprite* behind = Sprite::create("Popupbg.png");
    ASSERT_NE(behind, nullptr);
    runningScene()->addChild(behind);
    TestPopUp* popup = manager->open();
    stepFrames(1);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* shared = cache->getTextureForKey("Popupbg.png");
    ASSERT_NE(shared, nullptr);
    tap(centreOf(popup->closeButton));
    stepFrames(2);  // the autorelease pool lets go of the last reference
    EXPECT_EQ(manager->popup, nullptr);
    // The screen's picture stays cached: a sprite made from it again gets
    // the same texture instead of a fresh load.
    EXPECT_EQ(cache->getTextureForKey("Popupbg.png"), shared);
    EXPECT_EQ(behind->getTexture(), shared);
}

TEST_F(PopUpTest, ShowAndHideCounter) {
    ConfigurationController::setStatsServerAddress("");
    me_Language = "HINDI";
    me_iGame = 0;
    struct Bare : PopUp {};
    Bare* bare = new Bare();
    bare->sendStatsData(true, "coin_store", "given_kingdom", false);
    bare->sendStatsData(false, "coin_store", "given_kingdom", true);
    bare->release();
    const std::string queued = StatsController::sharedController()->serializeCounterQueue();
    const auto first = queued.find("popup,1,show,coin_store,given_kingdom");
    const auto second = queued.find("popup,1,hide,coin_store,");
    EXPECT_NE(first, std::string::npos) << queued;
    ASSERT_NE(second, std::string::npos) << queued;
    // With the current game the counter reports the current game's kingdom.
    EXPECT_EQ(queued.find("given_kingdom", second), std::string::npos) << queued;
}

}  // namespace
}  // namespace common_test
