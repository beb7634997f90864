// A game screen built from the shared pieces, run on the frame clock: a
// CMenuItemImage opens a popup, the popup closes once, the shutter closes
// and opens between two puzzles, and the matching roulette finds the
// opponent.
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/PlayerMatchLayer.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/base/Layer.h"
#include "engine/storage/UserDefault.h"
#include "tests/common/TestPopups.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

// What a HUD does with the pieces.
class TestHud : public Layer {
public:
    // The object is autoreleased, so the caller must add it to a parent before the pool is next
    // drained, or it is destroyed.
    static TestHud* create() {
        auto* hud = new TestHud();
        hud->init();
        hud->autorelease();
        return hud;
    }

    bool init() override {
        Layer::init();
        // The offset (0, -10) is what moves the custom children while the button is held; the
        // caption at y = 30 then stands at y = 20.
        openButton = CMenuItemImage::create("button.png", "button_pressed.png",
                                            [this](Ref*) { openPopup(); }, Vec2(0.f, -10.f));
        caption = Label::createWithSystemFont("Store", "Fonts/Oswald.ttf", 30.f);
        caption->setPosition(60.f, 30.f);
        openButton->addCustomChild(caption, 1);
        openButton->setPosition(0.f, -400.f);  // (384, 112) on the screen
        Menu* menu = Menu::create(openButton, nullptr);
        addChild(menu);

        // Built with new rather than a create function because the constructor needs the HUD. The
        // z orders used in this class put the shutter (1) under the popups (2), and the match
        // layer (3) above both.
        manager = new ClosingManager(this);
        manager->init();
        manager->autorelease();
        addChild(manager, 2);

        shutter = new ShutterAnimation();
        shutter->autorelease();
        addChild(shutter, 1);
        // The shutter is put in its closed position first, so that the opening animation has
        // something to open. The callback comes on a later frame, which is why "built" is recorded
        // ahead of "round 1".
        shutter->CloseShutter();
        events.push_back("built");
        shutter->doShutterAnimation(eShutterAnimationType_Open, [this] { roundStarts(); });
        return true;
    }

    void roundStarts() {
        events.push_back("round " + std::to_string(++round));
        GameManager::getInstance()->SetGameState(eGameState_Playing);
    }

    void openPopup() {
        events.push_back("open popup");
        GameManager::getInstance()->SetGameState(eGameState_Paused);
        manager->open();
    }

    void popupClosed(const std::string& result) {
        events.push_back("popup " + result);
        // The puzzle is solved behind the popup: shutter down, next puzzle,
        // shutter up, then the search for a match opponent.
        GameManager::getInstance()->SetGameState(eGameState_RoundOver);
        // The strip gets its new word before the shutter starts down, so the word is already on it
        // as it closes.
        shutter->UpdateShutterMessage();
        // The opening is started from the closing's callback, so the two animations never run on
        // the same panels at once. The match begins only after the second one ends, when the state
        // is Playing again.
        shutter->doShutterAnimation(eShutterAnimationType_Close, [this] {
            events.push_back("shutter closed");
            shutter->doShutterAnimation(eShutterAnimationType_Open, [this] {
                roundStarts();
                startMatch();
            });
        });
    }

    void startMatch() {
        match = new PlayerMatchLayer([this] { events.push_back("opponent found"); },
                                     [this] { events.push_back("no opponent"); });
        match->autorelease();
        addChild(match, 3);
    }

    // Makes popups whose close callback does the base manager's bookkeeping and then tells the
    // HUD, which lets a close drive the rest of the scene.
    class ClosingManager : public TestPopUpManager {
    public:
        explicit ClosingManager(TestHud* hud) : m_hud(hud) {}
        TestPopUp* open() {
            popup = new TestPopUp([this] {
                // This call must come first: it records the result that results.back() reads on
                // the next line. With the order swapped, the first close would call back() on an
                // empty vector.
                TestPopUpManager::onClose();
                m_hud->popupClosed(results.back());
            });
            popup->autorelease();
            popup->setPosition(popup->m_PopUpCentre);
            addChild(popup);
            return popup;
        }

    private:
        // A plain pointer that is not retained. The HUD is this manager's parent, and retaining it
        // here would make a cycle that keeps both alive.
        TestHud* m_hud;
    };

    CMenuItemImage* openButton = nullptr;
    Label* caption = nullptr;
    ClosingManager* manager = nullptr;
    ShutterAnimation* shutter = nullptr;
    PlayerMatchLayer* match = nullptr;
    std::vector<std::string> events;
    int round = 0;
};

class SceneTest : public CommonTest {};

TEST_F(SceneTest, SharedPiecesOnTheFrameClock) {
    me_bSound = true;
    UserDefault::getInstance()->setIntegerForKey("OpponentNotAvailable", 100);
    Scene* scene = runScene();
    TestHud* hud = TestHud::create();
    scene->addChild(hud);

    // Opening takes about 0.75 s, as measured further down, so 0.8 s is just enough for round 1 to
    // start.
    stepSeconds(0.8f);
    EXPECT_EQ(hud->events, (std::vector<std::string>{"built", "round 1"}));
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Playing);

    // The button's caption sinks while it is held; the release opens the popup.
    const Vec2 button(384.f, 112.f);
    // Press and release are sent separately, not as a tap, so the caption can be checked while the
    // button is held.
    touchDown(button);
    EXPECT_EQ(hud->caption->getPosition(), Vec2(60.f, 20.f));
    touchUp(button);
    EXPECT_EQ(hud->caption->getPosition(), Vec2(60.f, 30.f));
    ASSERT_NE(hud->manager->popup, nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Paused);
    stepFrames(5);

    // Two quick presses of its close button: one close.
    TestPopUp* popup = hud->manager->popup;
    // The position is taken once, before the first tap. After that tap the popup is closed and may
    // be gone, so the second tap reuses the point and does not touch the popup pointer.
    const Vec2 close = test::worldCenter(popup->closeButton);
    tap(close);
    tap(close);
    EXPECT_EQ(hud->manager->closes, 1);
    EXPECT_EQ(hud->manager->popup, nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_RoundOver);
    EXPECT_EQ(hud->shutter->getStripLabel()->getString(), me_ShutterWord);

    // The shutter: closed 0.7 s after the request, open again 0.75 s later.
    int frames = 0;
    // The limit of 120 frames ends the loop if the event never comes, and the time check below
    // then fails instead of the test hanging.
    while (hud->events.back() != "shutter closed" && frames < 120) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.7f, 2 * kFrame);
    EXPECT_EQ(hud->shutter->getUpShutter()->getPosition(), Vec2(384.f, 704.f));
    // Counting starts again at the "shutter closed" event, so the second figure covers the opening
    // alone.
    frames = 0;
    // startMatch runs in the same callback as this event, but the match layer reports only on a
    // later frame, so "round 2" is still the last entry when the loop looks.
    while (hud->events.back() != "round 2" && frames < 120) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.75f, 2 * kFrame);
    EXPECT_EQ(hud->shutter->getUpShutter()->getPosition(), Vec2(384.f, 1408.f));
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Playing);

    // The matching roulette reports, then stops on an avatar.
    ASSERT_NE(hud->match, nullptr);
    AvatarsLayer* avatars = hud->match->getAvatarsLayer();
    const int limit = avatars->getFrameLimit();
    stepFrames(limit);
    EXPECT_EQ(hud->events.back(), "opponent found");
    // The report comes while the roulette is still turning; these extra frames let it run out
    // before its stop is checked.
    stepFrames(200);
    EXPECT_TRUE(avatars->isStopped());
    // The avatar is not fixed in advance, so the test checks the range 1 to 12 rather than one
    // number.
    const int number = UserDefault::getInstance()->getIntegerForKey("OpponentAvatarNumber");
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 12);
    EXPECT_FALSE(UserDefault::getInstance()->getStringForKey("OpponentName").empty());
    EXPECT_EQ(hud->events, (std::vector<std::string>{"built", "round 1", "open popup", "popup Close",
                                                     "shutter closed", "round 2", "opponent found"}));
}

}  // namespace
}  // namespace common_test
