// Picture widgets as the ludo board and popups use them: a tinted coin that
// takes taps, a dim background that swallows them, and buttons with a
// pressed picture and press / release / cancel events.

#include "engine/ui/ImageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ui::Button;
using ui::ImageView;
using ui::Widget;
using TouchType = Widget::TouchEventType;

// Gives each test a running scene and four solid pictures written to disk, so sizes can be checked
// against known numbers. The base set-up goes first because the scene and the file helpers come
// from it.
class ImageViewTest : public test::EngineTest {
protected:
    Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        // A failed write here is fatal to SetUp, and gtest then skips the test body, so no test
        // runs on a picture that isn't there.
        ASSERT_TRUE(writeSolidPng(file("CoinsWhite.png"), 60, 40, 255, 255, 255));
        ASSERT_TRUE(writeSolidPng(file("Btn_N.png"), 100, 50, 0, 150, 0));
        ASSERT_TRUE(writeSolidPng(file("Btn_P.png"), 100, 50, 0, 90, 0));
        ASSERT_TRUE(writeSolidPng(file("Btn_D.png"), 100, 50, 90, 90, 90));
    }
    std::string file(const std::string& name) const { return writablePath() + name; }
};

TEST_F(ImageViewTest, TintedTouchableImageTakesTapsAndSwallowsThem) {
    ImageView* coin = ImageView::create(file("CoinsWhite.png"));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getContentSize(), Size(60, 40));
    // The picture is drawn by an inner renderer that sits at the middle of the widget: half of 60
    // x 40 is (30, 20).
    EXPECT_EQ(coin->getVirtualRenderer()->getPosition(), Vec2(30, 20));
    coin->setColor(Color3B(230, 30, 30));
    EXPECT_EQ(coin->getVirtualRenderer()->getDisplayedColor(), Color3B(230, 30, 30));
    coin->setPosition(Vec2(300, 300));
    scene->addChild(coin);

    // Something behind the coin that would take the same taps.
    int behind = 0;
    auto* back = EventListenerTouchOneByOne::create();
    back->onTouchBegan = [&](Touch*, Event*) {
        ++behind;
        return true;
    };
    // Priority 10 puts this listener after the coin's own, so its count tells whether a tap got
    // past the coin.
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(back, 10);

    std::vector<TouchType> events;
    coin->addTouchEventListener([&](Ref* sender, TouchType t) {
        EXPECT_EQ(sender, coin);
        events.push_back(t);
    });
    tap(Vec2(300, 300));
    EXPECT_EQ(behind, 1);  // not touch-enabled yet: the tap goes through
    EXPECT_TRUE(events.empty());
    coin->setTouchEnabled(true);
    // This point is 10 right and 5 up from the coin's position, still inside its 60 x 40 picture.
    // The finger doesn't move between down and up, so no MOVED shows up in the list.
    tap(Vec2(310, 305));
    EXPECT_EQ(events, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
    EXPECT_EQ(behind, 1);  // swallowed
    tap(Vec2(500, 500));   // off the picture
    EXPECT_EQ(behind, 2);

    // Another picture: the size follows; a missing one empties the widget.
    ASSERT_TRUE(writeSolidPng(file("Dice-Face3.png"), 20, 22, 1, 2, 3));
    coin->loadTexture(file("Dice-Face3.png"));
    EXPECT_EQ(coin->getContentSize(), Size(20, 22));
    EXPECT_EQ(coin->getFileName(), file("Dice-Face3.png"));
    // A failed load must not leave the old picture's size or name behind: 20 x 22 becomes 0 x 0
    // and the stored name becomes empty.
    coin->loadTexture(file("nothing.png"));
    EXPECT_EQ(coin->getContentSize(), Size(0, 0));
    EXPECT_EQ(coin->getFileName(), "");
}

TEST_F(ImageViewTest, ImageOfACachedFrame) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file("CoinsWhite.png"));
    // The frame covers a 16 x 8 corner of the 60 x 40 texture, so the size check below tells the
    // frame's size from the texture's.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 16, 8)),
                                                    "coin_small");
    ImageView* v = ImageView::create("coin_small", Widget::TextureResType::PLIST);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getContentSize(), Size(16, 8));
    // An unknown frame name ends the same way as a missing file: the widget stays usable but has
    // no size.
    v->loadTexture("no_frame", Widget::TextureResType::PLIST);
    EXPECT_EQ(v->getContentSize(), Size(0, 0));
}

TEST_F(ImageViewTest, ButtonShowsItsPressedPictureAndReportsPressReleaseAndCancel) {
    Button* b = Button::create(file("Btn_N.png"), file("Btn_P.png"), file("Btn_D.png"));
    ASSERT_NE(b, nullptr);
    // A button takes touches from the start, unlike the plain image above, which needed
    // setTouchEnabled first.
    EXPECT_TRUE(b->isTouchEnabled());
    EXPECT_EQ(b->getContentSize(), Size(100, 50));
    b->setPosition(Vec2(200, 200));
    scene->addChild(b);
    std::vector<TouchType> events;
    int clicks = 0;
    b->addTouchEventListener([&](Ref*, TouchType t) { events.push_back(t); });
    b->addClickEventListener([&](Ref*) { ++clicks; });
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());

    // Press, hold: the pressed picture shows.
    touchDown(Vec2(210, 210));
    EXPECT_EQ(b->getShownRenderer(), b->getRendererClicked());
    // Off and back on while held.
    touchMove(Vec2(400, 400));
    // Leaving the button with the finger down changes the picture but doesn't end the press, so
    // coming back can show the pressed picture again.
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    touchMove(Vec2(205, 205));
    EXPECT_EQ(b->getShownRenderer(), b->getRendererClicked());
    touchUp(Vec2(205, 205));
    // Both moves are reported, the one off the button included. The release counts as ENDED
    // because it happens inside, and that is what raises the click count.
    EXPECT_EQ(events, (std::vector<TouchType>{TouchType::BEGAN, TouchType::MOVED, TouchType::MOVED,
                                              TouchType::ENDED}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());

    // Released off the button, or cancelled: CANCELED and no click.
    for (bool cancel : {false, true}) {
        // Clearing here makes front() and back() speak of this pass alone. The click count is not
        // reset: it must stay at the 1 left by the full press above.
        events.clear();
        touchDown(Vec2(210, 210));
        if (cancel) {
            touchCancel(Vec2(210, 210));
        } else {
            touchMove(Vec2(400, 400));
            touchUp(Vec2(400, 400));
        }
        // Only the first and last events are compared, since the pass that drags off the button
        // also has a MOVED between them.
        EXPECT_EQ(events.front(), TouchType::BEGAN);
        EXPECT_EQ(events.back(), TouchType::CANCELED);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    }

    // Disabled: its own picture, and no touch.
    events.clear();
    b->setEnabled(false);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererDisabled());
    // The same point started a press while the button was enabled, so the empty list comes from
    // the disabled state and not from a miss.
    tap(Vec2(210, 210));
    EXPECT_TRUE(events.empty());
    b->setEnabled(true);
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
}

TEST_F(ImageViewTest, ButtonWithoutAPressedPictureZoomsAndCarriesATitle) {
    Button* b = Button::create(file("Btn_N.png"));
    ASSERT_NE(b, nullptr);
    b->setPosition(Vec2(200, 200));
    scene->addChild(b);
    b->setTitleText("Play");
    b->setTitleFontSize(30.f);
    b->setTitleColor(Color3B(190, 73, 92));
    // Stops the test before the title's renderer is used through the pointer below.
    ASSERT_NE(b->getTitleRenderer(), nullptr);
    EXPECT_EQ(b->getTitleText(), "Play");
    EXPECT_EQ(b->getTitleColor(), Color3B(190, 73, 92));
    // The title is centred on the 100 x 50 button, which gives (50, 25).
    EXPECT_EQ(b->getTitleRenderer()->getPosition(), Vec2(50, 25));
    touchDown(Vec2(200, 200));
    // With no pressed picture to swap in, the normal one stays and is enlarged to 1.1 while held.
    // The scale is read from the renderer, not from the button node.
    EXPECT_EQ(b->getShownRenderer(), b->getRendererNormal());
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.1f);
    touchUp(Vec2(200, 200));
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.f);
}

TEST_F(ImageViewTest, ButtonRemovedByItsOwnCallbackStaysAliveUntilTheCallReturns) {
    Button* b = Button::create(file("Btn_N.png"), file("Btn_P.png"));
    ASSERT_NE(b, nullptr);
    b->setPosition(Vec2(200, 200));
    scene->addChild(b);
    // A new button still has an autorelease pending, and that reference would keep it alive
    // through the callback by itself. Letting it run out first makes removeFromParent drop the
    // scene's reference, the case under test.
    stepFrames(1);  // only the scene holds it now
    std::vector<TouchType> events;
    b->addTouchEventListener([&](Ref* sender, TouchType t) {
        events.push_back(t);
        if (t == TouchType::ENDED) {
            static_cast<Node*>(sender)->removeFromParent();
            // Still whole here: the widget is kept alive across the call.
            EXPECT_EQ(static_cast<Button*>(sender)->getContentSize(), Size(100, 50));
        }
    });
    tap(Vec2(200, 200));
    stepFrames(1);
    // From here on the button may be gone, so the checks read the local event list and the scene,
    // not b.
    EXPECT_EQ(events, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace engine
