/*
 * Drives menus with synthetic touches on a running scene and checks what the items show and how
 * often their callbacks ran. A test typically builds items whose callback bumps a local counter,
 * puts them in a menu, adds the menu to the fixture's scene, and sends touches as offsets from the
 * window centre. Items sit centred on the menu's origin unless moved, so a 120 x 60 button is hit
 * up to 60 across and 30 up or down from there. A touch is claimed when it goes down and may
 * activate an item only when it is lifted, so the order down, move, up matters throughout.
 */
#include "engine/2d/Menu.h"

#include <gtest/gtest.h>

#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// The window is 768 x 1024; a menu's origin is the window centre.
const Vec2 kCentre(384, 512);

// gtest builds a new fixture object for each test, so the scene and the backstop count never carry
// over from one test to the next.
class MenuTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        scene = runScene();
    }

    // A 120 x 60 button with normal, selected and disabled pictures.
    MenuItemImage* button(int* presses) {
        // The callback keeps the bare pointer, so the counter must outlive the last touch that can
        // reach the item. The tests pass the address of a local and send no touches after their
        // body ends.
        return MenuItemImage::create("test/button_normal_120x60.png", "test/button_selected_120x60.png",
                                     "test/button_disabled_120x60.png", [presses](Ref*) { ++*presses; });
    }

    // A listener behind everything that records the touches it got.
    int* addBackstop() {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            // Returning true claims the touch. The count goes up once for each touch that goes
            // down, not for its moves or its lift.
            ++backstopTouches;
            return true;
        };
        // The fixed priority of 100 comes after the menus' listeners, so a touch arrives here only
        // if no menu swallowed it. The listener holds this fixture's pointer and must not be
        // called once the test is over.
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 100);
        return &backstopTouches;
    }

    Scene* scene = nullptr;
    int backstopTouches = 0;
};

TEST_F(MenuTest, TapActivatesOnceAndSelectsWhileDown) {
    int presses = 0;
    MenuItemImage* item = button(&presses);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(120, 60));
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    EXPECT_EQ(menu->getPosition(), kCentre);

    // 50 across and 20 up is inside the half size of 60 x 30, but away from the middle, so the hit
    // area is tested and not just the origin.
    touchDown(kCentre + Vec2(50, 20));
    EXPECT_TRUE(item->isSelected());
    // The selected picture replaces the normal one instead of being drawn over it; exactly one of
    // the two is visible at a time.
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
    EXPECT_EQ(presses, 0);

    touchUp(kCentre + Vec2(50, 20));
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

TEST_F(MenuTest, MovingOffUnselectsAndLiftingOffDoesNotActivate) {
    int presses = 0;
    MenuItemImage* item = button(&presses);
    scene->addChild(Menu::create(item, nullptr));

    touchDown(kCentre);
    // 200 across is well past the half width of 60.
    touchMove(kCentre + Vec2(200, 0));
    EXPECT_FALSE(item->isSelected());
    touchUp(kCentre + Vec2(200, 0));
    EXPECT_EQ(presses, 0);

    // Off and back on again: selected again, activated once.
    touchDown(kCentre);
    // The menu claimed the touch when it went down, so it still gets the moves made off the item
    // and can select it again on the way back.
    touchMove(kCentre + Vec2(0, 100));
    touchMove(kCentre + Vec2(10, 10));
    EXPECT_TRUE(item->isSelected());
    touchUp(kCentre + Vec2(10, 10));
    EXPECT_EQ(presses, 1);

    // Lifted beside the item without a move in between.
    touchDown(kCentre);
    // The item is still selected here, so the place of the lift itself must be hit-tested; going
    // by the last selection alone would count a second press.
    touchUp(kCentre + Vec2(0, 300));
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(item->isSelected());

    // A cancelled touch unselects and never activates.
    touchDown(kCentre);
    // The cancel comes at a point on the item, so it is the cancel and not the place that keeps
    // the callback from running.
    touchCancel(kCentre);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, SlidingFromOneItemToAnotherSelectsTheOther) {
    int a = 0, b = 0;
    MenuItemImage* left = button(&a);
    MenuItemImage* right = button(&b);
    // The centres are 200 apart: the left item covers -160 to -40 and the right one 40 to 160, so
    // no point hits both.
    left->setPosition(-100, 0);
    right->setPosition(100, 0);
    scene->addChild(Menu::create(left, right, nullptr));

    touchDown(kCentre + Vec2(-100, 0));
    EXPECT_TRUE(left->isSelected());
    touchMove(kCentre + Vec2(100, 0));
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    touchUp(kCentre + Vec2(100, 0));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(MenuTest, ClaimedTouchesAreSwallowedOthersPassThrough) {
    int presses = 0;
    scene->addChild(Menu::create(button(&presses), nullptr));
    addBackstop();

    tap(kCentre);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(backstopTouches, 0);

    // With no item under the finger the menu must not claim the touch, though it covers the whole
    // window.
    tap(kCentre + Vec2(0, 200));  // beside the item
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(backstopTouches, 1);
}

TEST_F(MenuTest, DisabledOrHiddenItemsAreNotHitButTransparentOnesAre) {
    int presses = 0;
    MenuItemImage* item = button(&presses);
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    addBackstop();

    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    tap(kCentre);
    EXPECT_EQ(presses, 0);
    // The backstop got the touch, so a disabled item does not block what lies behind it either.
    EXPECT_EQ(backstopTouches, 1);

    item->setEnabled(true);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getDisabledImage()->isVisible());
    item->setVisible(false);
    tap(kCentre);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(backstopTouches, 2);

    item->setVisible(true);
    // Opacity does not count for hits, only the visible flag does: a fully transparent item in a
    // fully transparent menu is still pressed.
    item->setOpacity(0);
    menu->setOpacity(0);
    tap(kCentre);
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, DisabledOrHiddenMenuIgnoresTouches) {
    int presses = 0;
    MenuItemImage* item = button(&presses);
    Menu* menu = Menu::create(item, nullptr);
    Node* holder = Node::create();
    holder->addChild(menu);
    scene->addChild(holder);

    menu->setEnabled(false);
    tap(kCentre);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(item->isSelected());
    menu->setEnabled(true);

    // The menu's own visible flag stays true here. It must look at its parents' flags as well to
    // know that it is hidden.
    holder->setVisible(false);
    tap(kCentre);
    EXPECT_EQ(presses, 0);
    holder->setVisible(true);

    // Disabled while the finger is down: let go, nothing fires.
    touchDown(kCentre);
    EXPECT_TRUE(item->isSelected());
    menu->setEnabled(false);
    EXPECT_FALSE(item->isSelected());
    touchUp(kCentre);
    EXPECT_EQ(presses, 0);

    // A press that works now shows that the interrupted touch left no tracking state behind.
    menu->setEnabled(true);
    tap(kCentre);
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, HitTestFollowsTheItemsTransform) {
    int presses = 0;
    MenuItemImage* item = button(&presses);
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);

    tap(kCentre + Vec2(100, 0));  // outside 120 x 60
    EXPECT_EQ(presses, 0);
    item->setScale(2.f);
    // At scale 2 the half width is 120, so the point 100 across that missed before is a hit.
    tap(kCentre + Vec2(100, 0));  // inside 240 x 120
    EXPECT_EQ(presses, 1);

    item->setScale(1.f);
    item->setRotation(90.f);  // now 60 wide, 120 high
    // Turned by 90 degrees, the half height is 60 and the half width 30: 50 up hits and 50 across
    // misses.
    tap(kCentre + Vec2(0, 50));
    EXPECT_EQ(presses, 2);
    tap(kCentre + Vec2(50, 0));
    EXPECT_EQ(presses, 2);

    // The menu itself moved and scaled. A layer scales about its centre
    // even though its anchor is ignored for its position, so the menu's
    // origin lands at (100, 100) + half the window x (1 - 0.5).
    item->setRotation(0.f);
    menu->setPosition(100, 100);
    menu->setScale(0.5f);
    // This comes to (292, 356).
    const Vec2 origin(100 + 384 * 0.5f, 100 + 512 * 0.5f);
    // At half scale the button covers 60 x 30, so its half size is 30 x 15: (25, 10) is inside and
    // 40 across is outside, though both would hit at full size.
    tap(origin + Vec2(25, 10));
    EXPECT_EQ(presses, 3);
    tap(origin + Vec2(40, 0));
    EXPECT_EQ(presses, 3);
}

TEST_F(MenuTest, FrontMostItemAndMenuWin) {
    int back = 0, front = 0, other = 0;
    MenuItemImage* lower = button(&back);
    MenuItemImage* upper = button(&front);
    // Both items lie on the same spot with the same z order, so the one added later is in front.
    Menu* menu = Menu::createWithArray({lower, upper});
    scene->addChild(menu, 1);
    tap(kCentre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // A negative z order moves the upper item behind the lower one, and the hit must follow the
    // new drawing order.
    upper->setLocalZOrder(-1);
    tap(kCentre);
    EXPECT_EQ(back, 1);

    // A menu drawn above takes the touch before the one below.
    Menu* above = Menu::create(button(&other), nullptr);
    scene->addChild(above, 2);
    tap(kCentre);
    EXPECT_EQ(other, 1);
    // The two presses are those of the earlier taps; the menu below got nothing from the third.
    EXPECT_EQ(back + front, 2);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // Declared before the item because the callback captures it by reference; it is assigned
    // before the first touch can run the callback.
    Menu* menu = nullptr;
    int presses = 0;
    MenuItemImage* item = MenuItemImage::create("test/button_normal_120x60.png", "", [&](Ref* sender) {
        ++presses;
        EXPECT_NE(sender, nullptr);
        // This runs inside the menu's own handling of the lift, so menu and item must both survive
        // until that handling has returned.
        menu->removeFromParent();
    });
    menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    stepFrames(1);
    tap(kCentre);
    EXPECT_EQ(presses, 1);
    stepFrames(1);
    // From here on neither pointer may be used, so only the counter is checked.
    tap(kCentre);
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, ItemRemovedWhileTrackedIsLetGo) {
    int presses = 0;
    MenuItemImage* item = button(&presses);
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    stepFrames(1);
    touchDown(kCentre);
    // The item pointer must not be used after this; only the menu is asked about what it still
    // holds.
    item->removeFromParent();
    stepFrames(1);  // the item is gone now
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    // The touch is still under way without an item. Its move and lift must cope with that and
    // bring the menu back to waiting.
    touchMove(kCentre + Vec2(1, 1));
    touchUp(kCentre);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

TEST_F(MenuTest, MenuPutBackAfterCleanupStillListens) {
    int presses = 0;
    Menu* menu = Menu::create(button(&presses), nullptr);
    // Taking the menu off the scene drops the scene's reference. This extra one keeps the menu
    // alive in between and is given back once the scene holds it again.
    menu->retain();
    scene->addChild(menu);
    menu->removeFromParent();  // cleans the menu up
    scene->addChild(menu);
    menu->release();
    tap(kCentre);
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, ItemWithoutASelectedImageShowsItsNormalImage) {
    int presses = 0;
    MenuItemImage* item = MenuItemImage::create("test/button_normal_120x60.png", "", [&](Ref*) { ++presses; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    scene->addChild(Menu::create(item, nullptr));
    touchDown(kCentre);
    // With nothing to swap in, hiding the normal picture would leave a pressed item blank.
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    touchUp(kCentre);
    EXPECT_EQ(presses, 1);

    // Names that are empty or missing give no node; the item still exists.
    MenuItemImage* bare = MenuItemImage::create("", "");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getNormalImage(), nullptr);
    EXPECT_EQ(bare->getContentSize(), Size::ZERO);
    MenuItemImage* missing = MenuItemImage::create("test/nope.png", "test/nope2.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getNormalImage(), nullptr);
}

TEST_F(MenuTest, ToggleCyclesThroughItsItems) {
    // Records the index as the callback sees it. The first entry is 1, so the toggle moves on
    // before it calls back.
    std::vector<unsigned int> seen;
    MenuItemToggle* toggle = nullptr;
    toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        MenuItemImage::create("test/button_normal_120x60.png", ""),
        MenuItemImage::create("test/button_selected_120x60.png", ""),
        MenuItemImage::create("test/red_64x32.png", ""), nullptr);
    ASSERT_NE(toggle, nullptr);
    ASSERT_EQ(toggle->getSubItems().size(), 3u);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle->getContentSize(), Size(120, 60));
    scene->addChild(Menu::create(toggle, nullptr));

    tap(kCentre);
    tap(kCentre);
    // Two taps went from 0 to 2, and the toggle takes the size of the item it now shows.
    EXPECT_EQ(toggle->getContentSize(), Size(64, 32));
    tap(kCentre);
    EXPECT_EQ(seen, (std::vector<unsigned int>{1, 2, 0}));
    EXPECT_EQ(toggle->getSelectedItem(), toggle->getSubItems()[0]);
    // Only the current sub-item is a child; the others are held in the sub-item list alone.
    EXPECT_EQ(toggle->getChildrenCount(), 1u);

    toggle->setSelectedIndex(7);  // ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->getSelectedItem(), toggle->getSubItems()[2]);

    toggle->setEnabled(false);
    // The current index is 2, so this checks that disabling reaches sub-items that are not shown.
    EXPECT_FALSE(toggle->getSubItems()[1]->isEnabled());
    tap(kCentre);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MenuTest, LabelItemZoomsWhilePressedAndGreysWhenDisabled) {
    int presses = 0;
    Label* label = Label::createWithSystemFont("Play", "Arial", 40);
    MenuItemLabel* item = MenuItemLabel::create(label, [&](Ref*) { ++presses; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    scene->addChild(Menu::create(item, nullptr));

    touchDown(kCentre);
    // The zoom runs over several frames; twelve are enough for it to finish.
    stepFrames(12);
    EXPECT_NEAR(item->getScale(), 1.2f, 1e-4);
    touchUp(kCentre);
    EXPECT_EQ(presses, 1);
    // Lifting restores the scale at once, before another frame. The frames stepped next show that
    // no leftover zoom moves it again.
    EXPECT_FLOAT_EQ(item->getScale(), 1.f);
    stepFrames(12);
    EXPECT_NEAR(item->getScale(), 1.f, 1e-4);

    label->setColor(Color3B(10, 20, 30));
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), Color3B(126, 126, 126));
    // The colour set before disabling has to be remembered, as the grey overwrites it on the label
    // itself.
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), Color3B(10, 20, 30));

    item->setString("Play again");
    EXPECT_EQ(item->getString(), "Play again");
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
}

TEST_F(MenuTest, AlignItems) {
    MenuItemImage* a = MenuItemImage::create("test/button_normal_120x60.png", "");
    MenuItemImage* b = MenuItemImage::create("test/green_20x40.png", "");
    Menu* menu = Menu::create(a, b, nullptr);
    menu->alignItemsVertically();
    // 60 + 5 + 40 = 105 high, centred on the origin.
    EXPECT_EQ(a->getPosition(), Vec2(0, 22.5f));
    // From the top edge at 52.5, the first item reaches down to -7.5 and the gap to -12.5; half of
    // 40 more gives -32.5.
    EXPECT_EQ(b->getPosition(), Vec2(0, -32.5f));
    menu->alignItemsHorizontallyWithPadding(10);
    // 120 + 10 + 20 = 150 wide.
    EXPECT_EQ(a->getPosition(), Vec2(-15, 0));
    // From the left edge at -75, the first item ends at 45 and the gap at 55; half of 20 more
    // gives 65. The vertical offsets of the earlier alignment are reset to 0.
    EXPECT_EQ(b->getPosition(), Vec2(65, 0));
}

TEST_F(MenuTest, MenuCascadesOpacityAndColourToItsItems) {
    MenuItemImage* item = MenuItemImage::create("test/button_normal_120x60.png", "");
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    menu->setOpacity(128);
    // The value has to pass through two levels, from menu to item and from item to its picture.
    EXPECT_EQ(item->getDisplayedOpacity(), 128);
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 128);
    menu->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(item->getNormalImage()->getDisplayedColor(), Color3B(255, 0, 0));
}

}  // namespace
}  // namespace engine
