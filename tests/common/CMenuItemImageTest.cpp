// The standard button with sinking captions, and the one-axis scale actions.
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/ScaleXY.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

// Builds one button with two custom children and drives it with touches, so that the positions of
// the children, the visible picture and the click count can be checked after each step.
class MenuItemTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        scene = runScene();
    }
    // A button at the window centre with a caption and an icon.
    CMenuItemImage* button(const std::string& selected, const Vec2& offset = Vec2(0.f, -10.f)) {
        // The callback captures the fixture and only counts, so a test can tell a completed click
        // from a press that was abandoned.
        CMenuItemImage* item = CMenuItemImage::create("button.png", selected, [this](Ref*) { ++clicks; }, offset);
        caption = Label::createWithSystemFont("Play", "Fonts/Oswald.ttf", 30.f);
        caption->setPosition(60.f, 30.f);
        // Custom children are the ones the item moves by its press offset. Their positions are in
        // the item's own space, so the checks do not depend on where the menu stands.
        item->addCustomChild(caption, 1);
        icon = Sprite::create("button.png");
        icon->setPosition(10.f, 30.f);
        item->addCustomChild(icon, 2, 77);
        Menu* menu = Menu::create(item, nullptr);
        scene->addChild(menu);
        stepFrames(1);
        return item;
    }
    Scene* scene = nullptr;
    Label* caption = nullptr;
    Sprite* icon = nullptr;
    int clicks = 0;
    // The button picture is 120 by 60, so around this point it covers x 324 to 444 and y 482 to
    // 542. The point beside it, at y 900, is well outside.
    const Vec2 centre{384.f, 512.f};
    const Vec2 beside{384.f, 900.f};
};

TEST_F(MenuItemTest, PressSinksTheCaptionsAndReleaseBringsThemBack) {
    CMenuItemImage* item = button("button_pressed.png");
    EXPECT_EQ(item->getCustomChildren().size(), 2u);
    EXPECT_EQ(icon->getTag(), 77);
    EXPECT_EQ(icon->getLocalZOrder(), 2);

    touchDown(centre);
    // The default offset (0, -10) is added to each child: y goes from 30 to 20 and x stays.
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 20.f));
    EXPECT_EQ(icon->getPosition(), Vec2(10.f, 20.f));
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    touchUp(centre);
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 30.f));
    EXPECT_EQ(icon->getPosition(), Vec2(10.f, 30.f));
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_EQ(clicks, 1);
}

// The offset follows the selected state and not the touch events. Leaving the button takes it
// back, returning applies it again, and moves within the button must not add to it.
TEST_F(MenuItemTest, SlidingOffAndBackOnOffsetsOnce) {
    button("button_pressed.png");
    touchDown(centre);
    touchMove(beside);
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 30.f));
    touchMove(centre);
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 20.f));
    touchMove(centre + Vec2(5.f, 5.f));  // moving on the button changes nothing
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 20.f));
    touchMove(beside);
    // Releasing outside the button ends the touch without a click.
    touchUp(beside);
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 30.f));
    EXPECT_EQ(clicks, 0);
    // Many presses leave no drift.
    for (int i = 0; i < 5; ++i) tap(centre);
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 30.f));
    // Exactly five: the abandoned touch above added none, and each tap added one.
    EXPECT_EQ(clicks, 5);
}

// With no selected picture there is nothing to switch to, so the press leaves the normal picture
// visible and the caption in place. The click still runs.
TEST_F(MenuItemTest, WithoutASelectedPictureNothingMoves) {
    CMenuItemImage* item = button("");
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    touchDown(centre);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 30.f));
    touchUp(centre);
    EXPECT_EQ(caption->getPosition(), Vec2(60.f, 30.f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuItemTest, Factories) {
    CMenuItemImage* none = CMenuItemImage::create();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getNormalImage(), nullptr);
    EXPECT_EQ(none->getPressOffset(), Vec2::ZERO);
    // An empty std::function converts to false, so this shows that no callback was set.
    EXPECT_FALSE(static_cast<bool>(none->getCallback()));

    CMenuItemImage* empty = CMenuItemImage::create("", "button_pressed.png", Vec2(0.f, -5.f));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getNormalImage(), nullptr);  // a name of length 0 gives no node
    EXPECT_NE(empty->getSelectedImage(), nullptr);
    EXPECT_EQ(empty->getPressOffset(), Vec2(0.f, -5.f));

    CMenuItemImage* three =
        CMenuItemImage::create("button.png", "button_pressed.png", "button.png", [](Ref*) {}, Vec2(0.f, -8.f));
    ASSERT_NE(three, nullptr);
    EXPECT_NE(three->getDisabledImage(), nullptr);
    // The item takes its size from the normal picture, 120 by 60.
    EXPECT_EQ(three->getContentSize(), Size(120.f, 60.f));

    // From nodes, the disabled node is not used.
    CMenuItemImage* nodes = CMenuItemImage::create(Sprite::create("button.png"), Sprite::create("button_pressed.png"),
                                                   Sprite::create("button.png"), [](Ref*) {}, Vec2(0.f, -7.f));
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(nodes->getDisabledImage(), nullptr);
    EXPECT_EQ(nodes->getPressOffset(), Vec2(0.f, -7.f));

    // A picture that does not exist gives no node; the item is still made.
    CMenuItemImage* missing = CMenuItemImage::create("nope.png", "nope2.png", [](Ref*) {}, Vec2(0.f, -10.f));
    ASSERT_NE(missing, nullptr);
    // The missing picture shows as a null node and not as a failed creation, so callers must check
    // the node before using it.
    EXPECT_EQ(missing->getNormalImage(), nullptr);
    EXPECT_EQ(missing->getDescription(), "CMenuItemImage");
}

TEST_F(MenuItemTest, EnableSwitchAndSpriteFrames) {
    CMenuItemImage* item =
        CMenuItemImage::create("button.png", "button_pressed.png", "button.png", [](Ref*) {}, Vec2(0.f, -10.f));
    item->setEnabled(false);
    EXPECT_FALSE(item->isEnabled());
    // Disabling shows the disabled picture and hides the normal one; enabling swaps them back.
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->setEnabled(false);  // the same value changes nothing
    item->setEnabled(true);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getDisabledImage()->isVisible());

    Texture2D* texture = TextureCache::getInstance()->addImage("button_pressed.png");
    ASSERT_NE(texture, nullptr);
    // The frame is 40 by 20, unlike the 120 by 60 pictures, so the sizes below prove that each
    // node was really replaced.
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0.f, 0.f, 40.f, 20.f));
    item->setNormalSpriteFrame(frame);
    item->setSelectedSpriteFrame(frame);
    item->setDisabledSpriteFrame(frame);
    EXPECT_EQ(item->getNormalImage()->getContentSize(), Size(40.f, 20.f));
    EXPECT_EQ(item->getSelectedImage()->getContentSize(), Size(40.f, 20.f));
    EXPECT_EQ(item->getDisabledImage()->getContentSize(), Size(40.f, 20.f));
}

TEST_F(MenuItemTest, ARemovedCustomChildIsForgotten) {
    CMenuItemImage* item = button("button_pressed.png");
    caption->removeFromParentAndCleanup(true);
    // The removed caption must leave the list at once. The list holds plain pointers, so a later
    // press would otherwise move a node that may be gone. The caption pointer is not used after
    // this.
    EXPECT_EQ(item->getCustomChildren(), std::vector<Node*>{icon});
    tap(centre);
    EXPECT_EQ(icon->getPosition(), Vec2(10.f, 30.f));
    item->removeAllChildrenWithCleanup(true);
    EXPECT_TRUE(item->getCustomChildren().empty());
}

TEST_F(MenuItemTest, OneAxisScaleActions) {
    Node* node = Node::create();
    scene->addChild(node);
    struct Case {
        bool vertical;
        float end;
    };
    const Case cases[] = {{false, 1.1f}, {true, 1.1f}, {false, 0.f}, {true, 2.5f}};
    for (const Case& c : cases) {
        // The two axes start at different values, so a change on the wrong axis shows up in the
        // last check of the loop.
        node->setScale(0.5f, 0.75f);
        if (c.vertical) {
            node->runAction(ScaleY::create(0.3f, c.end));
        } else {
            node->runAction(ScaleX::create(0.3f, c.end));
        }
        stepFrames(9);  // half way
        const float moving = c.vertical ? node->getScaleY() : node->getScaleX();
        // Half way only has to differ from the end value; the check does not fix the curve of the
        // movement.
        EXPECT_NE(moving, c.end);
        stepSeconds(0.5f);
        // The comparison is exact, also for 0 and 2.5: the action must land on its end scale
        // without a rounding remainder.
        EXPECT_EQ(c.vertical ? node->getScaleY() : node->getScaleX(), c.end);
        EXPECT_EQ(c.vertical ? node->getScaleX() : node->getScaleY(), c.vertical ? 0.5f : 0.75f);
    }

    // The button pulse of the screens: both together, the vertical one with
    // the vertical scale global.
    me_fScaleY = 0.8f;
    node->setScale(1.f, me_fScaleY);
    // Both actions run at the same time for 0.2 seconds. The vertical end is 1.1 times 0.8, or
    // 0.88, so the button grows by the same 10 percent on both axes.
    node->runAction(Spawn::create(ScaleX::create(0.2f, 1.1f), ScaleY::create(0.2f, 1.1f * me_fScaleY), nullptr));
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.1f * 0.8f);

    ScaleX* x = ScaleX::create(0.4f, 3.f);
    ScaleY* y = ScaleY::create(0.6f, 2.f);
    // These actions have no reverse and return null, so a pulse back needs a second action with
    // its own end scale.
    EXPECT_EQ(x->reverse(), nullptr);
    EXPECT_EQ(y->reverse(), nullptr);
    ScaleX* xc = x->clone();
    ScaleY* yc = y->clone();
    EXPECT_EQ(xc->getDuration(), 0.4f);
    EXPECT_EQ(xc->getEndScale(), 3.f);
    EXPECT_EQ(yc->getDuration(), 0.6f);
    EXPECT_EQ(yc->getEndScale(), 2.f);
    // Without a target a step does nothing.
    x->update(0.5f);
}

}  // namespace
}  // namespace common_test
