/*
 * Synthetic touches check which widgets in a running scene take a press, which events they report
 * and when they look highlighted. Each test starts a scene first and puts its widgets in it before
 * touching, because a touch finds its target through the scene. Listeners append to a log, so one
 * accepted tap adds two entries, a begin and an end, and an ignored tap adds none.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ui::Widget;
using TouchType = Widget::TouchEventType;

// A widget subclass that overrides a hook, as a game's own widget would.
class CountingWidget : public Widget {
public:
    // Needed because the inherited create() would build a plain Widget without the counter. The
    // autorelease leaves the caller with a pointer it doesn't own.
    static CountingWidget* create() {
        auto* w = new CountingWidget();
        w->init();
        w->autorelease();
        return w;
    }
    bool onTouchBegan(Touch* touch, Event* event) override {
        ++began;
        // Forwarding keeps the normal press handling; without it the ENDED callback that the
        // removal test waits for would not be reached.
        return Widget::onTouchBegan(touch, event);
    }
    int began = 0;
};

class WidgetTest : public test::EngineTest {
protected:
    // The parent holds the widget, so the returned pointer is only borrowed. The listener keeps
    // the raw log pointer, so the log must outlive every touch sent to the widget.
    Widget* button(Node* parent, const Vec2& pos, std::vector<TouchType>* log) {
        Widget* w = Widget::create();
        w->setContentSize(Size(100, 50));
        w->setPosition(pos);
        w->setTouchEnabled(true);
        w->addTouchEventListener([log](Ref*, TouchType t) { log->push_back(t); });
        parent->addChild(w);
        return w;
    }
};

TEST_F(WidgetTest, TapInsideBeginsAndEndsReleaseOutsideCancels) {
    Scene* scene = runScene();
    std::vector<TouchType> log;
    int clicks = 0;
    Widget* w = button(scene, Vec2(200, 200), &log);
    w->addClickEventListener([&](Ref*) { ++clicks; });
    EXPECT_EQ(w->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // A 100 by 50 widget centred on (200, 200) spans x 150 to 250 and y 175 to 225. Its lower left
    // corner counts as inside, and one unit further left does not.
    EXPECT_TRUE(w->hitTest(Vec2(150, 175)));
    EXPECT_FALSE(w->hitTest(Vec2(149, 175)));

    tap(Vec2(210, 210));
    EXPECT_EQ(log, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(w->isHighlighted());

    log.clear();
    touchDown(Vec2(210, 210));
    EXPECT_TRUE(w->isHighlighted());
    // Leaving the rectangle drops the highlight at once, but the widget keeps following the touch,
    // so the release outside is still reported, as CANCELED and without a click.
    touchMove(Vec2(400, 400));
    EXPECT_FALSE(w->isHighlighted());
    touchUp(Vec2(400, 400));
    EXPECT_EQ(log, (std::vector<TouchType>{TouchType::BEGAN, TouchType::MOVED, TouchType::CANCELED}));
    EXPECT_EQ(clicks, 1);

    log.clear();
    tap(Vec2(10, 10));  // outside
    EXPECT_TRUE(log.empty());
}

TEST_F(WidgetTest, DisabledHiddenOrUntouchableWidgetsTakeNoTouch) {
    Scene* scene = runScene();
    std::vector<TouchType> log;
    Node* parent = Node::create();
    scene->addChild(parent);
    Widget* w = button(parent, Vec2(200, 200), &log);

    // Each obstacle is lifted before the next is set, so every silent tap has a single cause. The
    // last tap shows that none of them left a lasting effect.
    w->setEnabled(false);
    EXPECT_FALSE(w->isBright());
    tap(Vec2(200, 200));
    w->setEnabled(true);
    EXPECT_TRUE(w->isBright());
    parent->setVisible(false);
    tap(Vec2(200, 200));
    parent->setVisible(true);
    w->setTouchEnabled(false);
    tap(Vec2(200, 200));
    EXPECT_TRUE(log.empty());
    w->setTouchEnabled(true);
    tap(Vec2(200, 200));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetTest, ClippingParentHidesTouchesOutsideItsRectangle) {
    Scene* scene = runScene();
    std::vector<TouchType> log;
    ui::Layout* clip = ui::Layout::create();
    clip->setContentSize(Size(100, 100));
    clip->setClippingEnabled(true);
    scene->addChild(clip);
    button(clip, Vec2(100, 50), &log);  // half outside the layout
    // The button spans x 50 to 150 and the layout ends at 100, so x = 120 hits the button but is
    // clipped away, while x = 80 lies in both.
    tap(Vec2(120, 50));
    EXPECT_TRUE(log.empty());
    tap(Vec2(80, 50));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetTest, SwallowingDecidesWhetherWidgetsBehindGetTheTouch) {
    Scene* scene = runScene();
    std::vector<TouchType> back, front;
    button(scene, Vec2(200, 200), &back);
    // Added later at the same place, this one is in front and is asked first.
    Widget* top = button(scene, Vec2(200, 200), &front);
    tap(Vec2(200, 200));
    EXPECT_EQ(front.size(), 2u);
    EXPECT_TRUE(back.empty());
    top->setSwallowTouches(false);
    tap(Vec2(200, 200));
    EXPECT_EQ(front.size(), 4u);
    EXPECT_EQ(back.size(), 2u);
}

TEST_F(WidgetTest, OverriddenHookAndCallbackThatRemovesTheWidget) {
    Scene* scene = runScene();
    CountingWidget* w = CountingWidget::create();
    w->setContentSize(Size(50, 50));
    w->setPosition(100, 100);
    w->setTouchEnabled(true);
    w->addTouchEventListener([w](Ref*, TouchType t) {
        if (t == TouchType::ENDED) w->removeFromParent();
    });
    scene->addChild(w);
    tap(Vec2(100, 100));
    // The callback has already detached the widget, so the counter is read before a frame is
    // stepped, while the autoreleased object still exists.
    EXPECT_EQ(w->began, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    stepFrames(1);
    tap(Vec2(100, 100));  // gone: nothing happens
}

TEST_F(WidgetTest, TouchSurvivesRemovalWithCleanupAndReadding) {
    Scene* scene = runScene();
    std::vector<TouchType> log;
    Widget* w = button(scene, Vec2(200, 200), &log);
    // This reference keeps the widget alive between leaving the scene and being added again.
    w->retain();
    w->removeFromParent();  // cleanup drops its listeners
    scene->addChild(w);
    w->release();
    tap(Vec2(200, 200));
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace engine
