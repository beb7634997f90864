/*
 * Checks how a scroll view moves its inner container through jumps, timed scrolls, drags, bounce
 * and inertia, and how it clips its children and shares touches with them. Most tests use a 400 x
 * 400 view over 1000 of content, where the container's y runs from 400 - 1000 = -600 with the top
 * showing to 0 with the bottom showing. Timed scrolls and scroll steps go through the virtual
 * moveInnerContainer, which a subclass counts, while jumps set the position without it. Events
 * collect in the fixture, and time passes only when a test steps frames.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/ScissorState.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ui::ScrollView;
using ui::Widget;
using Event = ScrollView::EventType;

// Counts the relative moves, as a list that follows its content would.
class CountingScrollView : public ScrollView {
public:
    // The new view is autoreleased, so it has to be added to a parent before the pending release
    // runs or it is destroyed.
    static CountingScrollView* create() {
        auto* v = new CountingScrollView();
        v->init();
        v->autorelease();
        return v;
    }
    void moveInnerContainer(const Vec2& delta, bool canStartBounceBack) override {
        // Counts calls and not distance, so a step that is cut short at an end still adds one.
        ++moves;
        ScrollView::moveInnerContainer(delta, canStartBounceBack);
    }
    int moves = 0;
};

// Remembers the scissor box its drawing happened under.
class ScissorProbe : public Node {
public:
    static ScissorProbe* create() {
        auto* n = new ScissorProbe();
        n->init();
        n->autorelease();
        return n;
    }
    // The scissor state is read during drawing because the view sets it just around its children;
    // once the frame is over it is off again.
    void draw() override {
        drawn = true;
        enabled = ScissorState::isEnabled();
        box = ScissorState::getBox();
    }
    bool drawn = false;
    bool enabled = false;
    Rect box;
};

class ScrollViewTest : public test::EngineTest {
protected:
    // A vertical view of 400 x 400 at (100, 100) over 400 x 1000 of content.
    CountingScrollView* makeView(Node* parent, float innerHeight = 1000.f) {
        CountingScrollView* v = CountingScrollView::create();
        v->setContentSize(Size(400, 400));
        v->setInnerContainerSize(Size(400, innerHeight));
        v->setPosition(100, 100);
        // The list is never cleared within a test, so each count covers everything since the view
        // was made.
        v->addEventListener([this](Ref*, Event e) { events.push_back(e); });
        parent->addChild(v);
        return v;
    }
    int count(Event e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    std::vector<Event> events;
};

TEST_F(ScrollViewTest, AColourAloneDoesNotGiveTheViewABackground) {
    using Type = ui::Layout::BackGroundColorType;
    CountingScrollView* v = makeView(runScene());
    v->setBackGroundColorType(Type::NONE);
    v->setBackGroundColor(Color3B::GRAY);
    EXPECT_EQ(v->getBackGroundColorType(), Type::NONE);
    v->setBackGroundColor(Color3B::RED, Color3B::BLUE);
    EXPECT_EQ(v->getBackGroundColorType(), Type::NONE);
    v->setBackGroundColorType(Type::SOLID);
    // The two-colour call replaced the earlier gray with its first colour, and that is the one a
    // solid background reports.
    EXPECT_EQ(v->getBackGroundColor(), Color3B::RED);
}

TEST_F(ScrollViewTest, InnerContainerStartsAtTheTopAndHoldsTheChildren) {
    Scene* scene = runScene();
    // The hub's grid: a view 768 x 544 over four rows of 181.33.
    ScrollView* grid = ScrollView::create();
    grid->setDirection(ScrollView::Direction::VERTICAL);
    grid->setContentSize(Size(768, 544));
    grid->setInnerContainerSize(Size(768, 725.33f));
    scene->addChild(grid);
    EXPECT_EQ(grid->getAnchorPoint(), Vec2::ZERO);
    // The top showing means the container hangs below the view by the extra height: 544 - 725.33 =
    // -181.33.
    EXPECT_NEAR(grid->getInnerContainerPosition().y, 544 - 725.33f, 1e-3f);
    EXPECT_NEAR(grid->getScrolledPercentVertical(), 0.f, 1e-4f);

    Node* tile = Node::create();
    grid->addChild(tile, 0, 7);
    EXPECT_EQ(tile->getParent(), grid->getInnerContainer());
    EXPECT_EQ(grid->getChildren().size(), 1u);
    EXPECT_EQ(grid->getChildByTag(7), tile);
    // Through a Node pointer the base class's list is read, which holds the inner container
    // itself. The view's own getChildren gives the container's children instead.
    EXPECT_EQ(static_cast<Node*>(grid)->getChildren().front(), grid->getInnerContainer());
    grid->removeAllChildren();
    EXPECT_EQ(grid->getChildrenCount(), 0u);
    // Removing all children empties the inner container but must leave it attached, or later
    // children would have nowhere to go.
    EXPECT_NE(grid->getInnerContainer()->getParent(), nullptr);

    // An inner area smaller than the view is the view's size: no scrolling.
    grid->setInnerContainerSize(Size(100, 100));
    EXPECT_EQ(grid->getInnerContainerSize(), Size(768, 544));
    EXPECT_EQ(grid->getInnerContainerPosition(), Vec2::ZERO);
}

TEST_F(ScrollViewTest, ScrollToPercentRunsOverTimeThroughMoveInnerContainer) {
    Scene* scene = runScene();
    CountingScrollView* v = makeView(scene);
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f);

    v->scrollToPercentVertical(100.f, 1.f, false);
    EXPECT_TRUE(v->isAutoScrolling());
    stepFrames(30);
    // Halfway through a linear second: -600 moves to -300, which is (600 - 300) / 600 = 50
    // percent.
    EXPECT_NEAR(v->getInnerContainerPosition().y, -300.f, 0.01f);
    EXPECT_NEAR(v->getScrolledPercentVertical(), 50.f, 0.01f);
    // One move per frame from the first frame on; unlike an action, the scroll spends no frame on
    // starting.
    EXPECT_EQ(v->moves, 30);
    stepFrames(30);
    EXPECT_EQ(v->getInnerContainerPosition().y, 0.f);
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_EQ(count(Event::AUTOSCROLL_ENDED), 1);
    EXPECT_EQ(count(Event::SCROLL_TO_BOTTOM), 1);
    // Extra frames after the end must add no moves, which shows that the timed scroll has really
    // stopped.
    stepFrames(10);
    EXPECT_EQ(v->moves, 60);

    // Attenuated: fast start, gentle stop (1 - (1 - t)^3).
    v->scrollToPercentVertical(0.f, 1.f, true);
    stepFrames(30);
    // At half time the curve gives 1 - 0.5^3 = 0.875, so the container is already at -525 on its
    // way from 0 to -600.
    EXPECT_NEAR(v->getInnerContainerPosition().y, -600.f * 0.875f, 0.05f);
    stepFrames(30);
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f);
    EXPECT_EQ(count(Event::SCROLL_TO_TOP), 1);

    // A time of 0 moves at once; percentages outside 0..100 stay in range.
    v->scrollToPercentVertical(250.f, 0.f, false);
    // 250 percent is cut to 100, the bottom end, where y is 0.
    EXPECT_EQ(v->getInnerContainerPosition().y, 0.f);
}

TEST_F(ScrollViewTest, JumpsSetThePositionDirectly) {
    Scene* scene = runScene();
    CountingScrollView* v = makeView(scene);
    v->jumpToBottom();
    EXPECT_EQ(v->getInnerContainerPosition().y, 0.f);
    v->jumpToPercentVertical(50.f);
    EXPECT_EQ(v->getInnerContainerPosition().y, -300.f);
    v->jumpToTop();
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f);
    v->jumpToLeft();  // a vertical view does not move sideways
    // None of the jumps passed through the override, so code that follows moves there does not
    // hear of them.
    EXPECT_EQ(v->moves, 0);
    v->scrollChildren(Vec2(50, 100));
    EXPECT_EQ(v->moves, 1);
    // The sideways 50 is dropped in a vertical view, and -600 + 100 = -500.
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -500));
    // Without bounce a scroll step stops at the end.
    v->scrollChildren(Vec2(0, 900));
    EXPECT_EQ(v->getInnerContainerPosition().y, 0.f);
}

TEST_F(ScrollViewTest, DragMovesAlongTheDirectionAndStopsAtTheEndsWithoutBounce) {
    Scene* scene = runScene();
    CountingScrollView* v = makeView(scene);
    drag(Vec2(300, 200), Vec2(350, 300));  // up and to the right
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -500));
    EXPECT_EQ(count(Event::SCROLLING_BEGAN), 1);
    EXPECT_EQ(count(Event::SCROLLING_ENDED), 1);
    // The drag asks for -500 - 300 = -800 and is held at -600.
    drag(Vec2(300, 400), Vec2(300, 100));  // down past the top end
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f);
    // A drag that starts outside the view does nothing.
    drag(Vec2(50, 50), Vec2(50, 300));
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f);
}

TEST_F(ScrollViewTest, BounceLetsTheDragPassTheEndAtHalfSpeedThenSpringsBack) {
    Scene* scene = runScene();
    CountingScrollView* v = makeView(scene);
    v->setBounceEnabled(true);
    drag(Vec2(300, 400), Vec2(300, 300), 4);  // four moves of 25 down
    // The first move is in range; the three after it are past the end.
    EXPECT_NEAR(v->getInnerContainerPosition().y, -600.f - 25.f - 37.5f, 1e-3f);
    EXPECT_EQ(count(Event::BOUNCE_TOP), 1);
    EXPECT_TRUE(v->isAutoScrolling());
    stepSeconds(ScrollView::BOUNCE_BACK_DURATION);
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f);
    EXPECT_FALSE(v->isAutoScrolling());
}

TEST_F(ScrollViewTest, InertiaCoastsOnAfterAQuickFlick) {
    Scene* scene = runScene();
    CountingScrollView* v = makeView(scene, 5000.f);
    const float start = v->getInnerContainerPosition().y;
    touchDown(Vec2(300, 150));
    for (int i = 1; i <= 5; ++i) {
        // A frame must pass before each move, since release speed needs time as well as distance:
        // 100 points in 5 frames of 1/60 s is 1200 a second.
        stepFrames(1);
        touchMove(Vec2(300, 150 + 20.f * i));
    }
    touchUp(Vec2(300, 250));
    const float released = v->getInnerContainerPosition().y;
    EXPECT_EQ(released, start + 100.f);
    // 1200 points a second, coasting 1.2 s over 1200 * 1.2 / 3.
    stepFrames(2);
    EXPECT_GT(v->getInnerContainerPosition().y, released);
    stepSeconds(1.5f);
    // The content of 5000 leaves 4600 to travel, so this coast of 480 ends by itself and not at a
    // limit.
    EXPECT_NEAR(v->getInnerContainerPosition().y, released + 480.f, 0.5f);

    // Near the end, with bounce off, it stops at the end.
    v->jumpToPercentVertical(99.f);
    touchDown(Vec2(300, 150));
    for (int i = 1; i <= 5; ++i) {
        stepFrames(1);
        touchMove(Vec2(300, 150 + 5.f * i));
    }
    touchUp(Vec2(300, 175));
    float highest = -1e9f;
    for (int i = 0; i < 120; ++i) {
        stepFrames(1);
        // Keeps the highest position of every frame, because an overshoot that was corrected later
        // wouldn't show in the final one. The start is close to the end: -46 after the jump, -21
        // after the drag.
        highest = std::max(highest, v->getInnerContainerPosition().y);
    }
    EXPECT_EQ(highest, 0.f);
    // A finger held still before lifting does not fling.
    touchDown(Vec2(300, 300));
    touchMove(Vec2(300, 250));
    // Twenty frames, a third of a second, pass without movement, so the earlier 50 points no
    // longer count as speed at release.
    stepFrames(20);
    touchUp(Vec2(300, 250));
    const float held = v->getInnerContainerPosition().y;
    stepFrames(30);
    EXPECT_EQ(v->getInnerContainerPosition().y, held);
}

TEST_F(ScrollViewTest, ChildWidgetKeepsTapsAndLosesThemToADrag) {
    Scene* scene = runScene();
    CountingScrollView* v = makeView(scene);
    Widget* item = Widget::create();
    item->setContentSize(Size(200, 100));
    item->setPosition(200, 900);  // shown at (300, 400) in the world (container at y -600)
    item->setTouchEnabled(true);
    std::vector<Widget::TouchEventType> log;
    item->addTouchEventListener([&](Ref*, Widget::TouchEventType t) { log.push_back(t); });
    v->addChild(item);

    tap(Vec2(300, 400));
    EXPECT_EQ(log.back(), Widget::TouchEventType::ENDED);
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f);

    log.clear();
    touchDown(Vec2(300, 400));
    touchMove(Vec2(300, 403));  // within the child's tolerance: no scroll
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f);
    touchMove(Vec2(300, 430));
    // Once the tolerance is passed the view catches up with the whole distance from the touch
    // down, 30 points and not just the last 27.
    EXPECT_EQ(v->getInnerContainerPosition().y, -570.f);
    EXPECT_FALSE(item->isHighlighted());
    touchUp(Vec2(300, 430));
    // The finger lifts while still over the item, yet the item must not take it as a tap, because
    // the drag has already cancelled its press.
    EXPECT_EQ(log.back(), Widget::TouchEventType::CANCELED);
}

TEST_F(ScrollViewTest, ChildrenDrawInsideTheViewsScissorBox) {
    Scene* scene = runScene();
    CountingScrollView* v = makeView(scene);
    v->setScale(0.5f);
    ScissorProbe* probe = ScissorProbe::create();
    v->addChild(probe);
    stepFrames(1);
    ASSERT_TRUE(probe->drawn);
    EXPECT_TRUE(probe->enabled);
    // A 400 x 400 view at (100, 100), scaled by 0.5 about its bottom-left.
    EXPECT_EQ(probe->box, Rect(100, 100, 200, 200));
    EXPECT_FALSE(ScissorState::isEnabled());

    // Cleared so that the second frame has to draw the probe again; otherwise the check below
    // could pass on the first frame's result.
    probe->drawn = false;
    v->setClippingEnabled(false);
    stepFrames(1);
    ASSERT_TRUE(probe->drawn);
    EXPECT_FALSE(probe->enabled);
}

TEST_F(ScrollViewTest, DragOnAScaledViewMovesInTheViewsOwnSpace) {
    Scene* scene = runScene();
    CountingScrollView* v = makeView(scene);
    v->setScaleY(0.5f);  // the view covers y 100..300 on screen
    drag(Vec2(300, 150), Vec2(300, 200));
    // Screen distance is converted to the view's own units: 50 points at a scale of 0.5 move the
    // content by 100.
    EXPECT_EQ(v->getInnerContainerPosition().y, -600.f + 100.f);
}

}  // namespace
}  // namespace engine
