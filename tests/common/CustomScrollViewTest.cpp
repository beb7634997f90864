// The scroll and zoom view: drags, the vertical travel limits, fingers,
// flings, zoom, clipping; and the integer grid point.
#include <cmath>

#include "common/CPoint.h"
#include "common/CustomScrollView.h"
#include "engine/2d/Sprite.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "engine/platform/Device.h"
#include "engine/widgets/ScissorState.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

// Records the scissor state while its own content is drawn.
class ScissorProbe : public Node {
public:
    // Hands back an autoreleased node, so the caller must add it to a parent to keep it beyond the
    // current pool.
    static ScissorProbe* create() {
        auto* p = new ScissorProbe();
        p->init();
        p->autorelease();
        return p;
    }
    // Copies the scissor state at the moment of its own draw, because the view puts the state back
    // once its children are done and a look after the visit would miss it.
    void draw() override {
        enabled = ScissorState::isEnabled();
        box = ScissorState::getBox();
        ++draws;
    }
    bool enabled = false;
    Rect box;
    // Counts draws, so a test can tell that the recorded state comes from exactly one visit.
    int draws = 0;
};

// Puts a view of 400 x 600 at (100, 200) over content of 1000 x 1800. The offset then ranges from
// (400 - 1000, 600 - 1800) = (-600, -1200) to (0, 0), and the tests below take their numbers from
// this.
class ScrollViewTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        scene = runScene();
        view = CustomScrollView::create(Size(400.f, 600.f), nullptr);
        view->setPosition(100.f, 200.f);
        view->setContentSize(Size(1000.f, 1800.f));
        scene->addChild(view);
        // One frame runs with the view in the scene before a test sends its first touch.
        stepFrames(1);
    }
    // A point inside the view, in the world.
    Vec2 inView(float x, float y) const { return Vec2(100.f + x, 200.f + y); }

    Scene* scene = nullptr;
    CustomScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, Construction) {
    CustomScrollView* plain = CustomScrollView::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getViewSize(), Size(200.f, 200.f));
    EXPECT_TRUE(plain->isTouchEnabled());
    EXPECT_TRUE(plain->isBounceable());
    EXPECT_TRUE(plain->isClippingToBounds());
    EXPECT_EQ(plain->getDirection(), CustomScrollView::Direction::BOTH);
    EXPECT_EQ(plain->getContentOffset(), Vec2::ZERO);
    EXPECT_EQ(plain->getZoomScale(), 1.f);
    EXPECT_EQ(plain->getContainer()->getAnchorPoint(), Vec2::ZERO);
    EXPECT_FALSE(plain->getContainer()->isIgnoreAnchorPointForPosition());

    // Children go into the container.
    Sprite* tile = Sprite::create("button.png");
    view->addChild(tile, 3, 9);
    EXPECT_EQ(tile->getParent(), view->getContainer());
    EXPECT_EQ(view->getContentSize(), Size(1000.f, 1800.f));
    // The insets widen the offset range by a fifth of the view size on each side: 0.2 * 400 = 80
    // and 0.2 * 600 = 120, so x may reach 80 at one end and -600 - 80 = -680 at the other.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-600.f, -1200.f));
    EXPECT_EQ(view->getMaxInset(), Vec2(80.f, 120.f));
    EXPECT_EQ(view->getMinInset(), Vec2(-680.f, -1320.f));

    // A new container replaces the old one.
    Layer* other = Layer::create();
    view->setContainer(other);
    EXPECT_EQ(view->getContainer(), other);
    EXPECT_EQ(other->getParent(), view);
    // Null is ignored: the view keeps the container it has, so getContainer() still gives a usable
    // node.
    view->setContainer(nullptr);
    EXPECT_EQ(view->getContainer(), other);
}

// The threshold of 0.04375 inch is 7 points at 160 dpi. It is measured from where the finger went
// down: the move to 290 is 10 points from 300 but only 6 from the refused move at 296, and it is
// accepted.
TEST_F(ScrollViewTest, DragFollowsTheFingerAfterTheThreshold) {
    touchDown(inView(200.f, 300.f));
    EXPECT_TRUE(view->isDragging());
    touchMove(inView(200.f, 296.f));  // 4 points: under 0.04375 inch at 160 dpi
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    touchMove(inView(200.f, 290.f));  // accepted, but the first move is zero
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    // The accepted move made (200, 290) the new reference point, so this one counts as (180 - 200,
    // 240 - 290) = (-20, -50).
    touchMove(inView(180.f, 240.f));
    EXPECT_EQ(view->getContentOffset(), Vec2(-20.f, -50.f));
    EXPECT_EQ(view->getScrollDistance(), Vec2(-20.f, -50.f));
    // A cancelled touch ends the drag and leaves the view holding no finger, as a lifted one does.
    touchCancel(inView(180.f, 240.f));
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getTouchCount(), 0u);
}

// Dragging has its own vertical limits, and the lower one, -1112, is reached before the -1200 that
// the content size would allow. A move that hits a limit also has its vertical scroll distance
// zeroed, so nothing is left over to fling with.
TEST_F(ScrollViewTest, VerticalTravelIsHeldBetweenMinus1112AndZero) {
    // The container is moved directly to choose the starting offset, without going through
    // setContentOffset.
    view->getContainer()->setPosition(0.f, -20.f);
    touchDown(inView(200.f, 300.f));
    touchMove(inView(200.f, 310.f));
    touchMove(inView(200.f, 360.f));  // would go to +30
    EXPECT_EQ(view->getContentOffset().y, 0.f);
    EXPECT_EQ(view->getScrollDistance().y, 0.f);
    touchUp(inView(200.f, 360.f));
    // Gives whatever the release set going time to finish, so that it cannot shift the offset
    // placed by hand next.
    stepFrames(30);

    view->getContainer()->setPosition(0.f, -1100.f);
    touchDown(inView(200.f, 300.f));
    touchMove(inView(200.f, 290.f));
    touchMove(inView(200.f, 250.f));  // would go to -1140
    EXPECT_EQ(view->getContentOffset().y, -1112.f);
    EXPECT_EQ(view->getScrollDistance().y, 0.f);
}

TEST_F(ScrollViewTest, OutOfRangeDragsMeetResistanceAndOneAxisDirectionsIgnoreTheOther) {
    // 40 is past the range but still inside the inset of 80. From there a drag of 20 points counts
    // for 0.35 of its length, 7 points, and the offset becomes 47.
    view->getContainer()->setPosition(40.f, -100.f);  // x beyond the max offset 0
    touchDown(inView(200.f, 300.f));
    touchMove(inView(220.f, 300.f));
    touchMove(inView(240.f, 300.f));
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 40.f + 20.f * 0.35f);
    touchUp(inView(240.f, 300.f));
    // Frames for the out-of-range offset to settle before the second half sets its own.
    stepFrames(60);

    view->setDirection(CustomScrollView::Direction::VERTICAL);
    view->getContainer()->setPosition(-100.f, -100.f);
    touchDown(inView(200.f, 300.f));
    // With the VERTICAL direction only the vertical distance counts towards the threshold: 60
    // points sideways are 0, and the next move is 2 points up, still under 7.
    touchMove(inView(260.f, 300.f));
    touchMove(inView(320.f, 302.f));
    EXPECT_EQ(view->getContentOffset(), Vec2(-100.f, -100.f));  // horizontal moves do nothing
    touchMove(inView(320.f, 280.f));  // the first accepted move is zero
    EXPECT_EQ(view->getContentOffset(), Vec2(-100.f, -100.f));
    // From the accepted point (320, 280) the finger goes 60 right and 22 down. Only the 22 is
    // applied, taking y from -100 to -122.
    touchMove(inView(380.f, 258.f));
    EXPECT_EQ(view->getContentOffset(), Vec2(-100.f, -122.f));
}

// The number after each point is the finger's id. One finger drags and two pinch; a third is
// counted but stops both, and a fourth is not counted.
TEST_F(ScrollViewTest, FingersThirdAcceptedFourthRefused) {
    touchDown(inView(100.f, 100.f), 0);
    touchDown(inView(300.f, 100.f), 1);
    EXPECT_FALSE(view->isDragging());  // a pinch
    touchDown(inView(200.f, 400.f), 2);
    EXPECT_EQ(view->getTouchCount(), 3u);
    touchDown(inView(250.f, 400.f), 3);
    EXPECT_EQ(view->getTouchCount(), 3u);
    // With three fingers moves do nothing.
    touchMove(inView(100.f, 50.f), 0);
    touchMove(inView(200.f, 300.f), 2);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    // The fingers lift in another order than they came down, and the count still has to reach
    // zero.
    touchUp(inView(200.f, 300.f), 2);
    touchUp(inView(100.f, 50.f), 0);
    touchUp(inView(300.f, 100.f), 1);
    EXPECT_EQ(view->getTouchCount(), 0u);
    EXPECT_FALSE(view->isDragging());
    // A touch outside the view is not taken.
    touchDown(Vec2(50.f, 50.f), 4);
    EXPECT_EQ(view->getTouchCount(), 0u);
    touchUp(Vec2(50.f, 50.f), 4);
    // Nor by a hidden view.
    view->setVisible(false);
    touchDown(inView(10.f, 10.f), 5);
    EXPECT_EQ(view->getTouchCount(), 0u);
    touchUp(inView(10.f, 10.f), 5);
}

// The limits are set before the fingers go down so that 1.5 lies inside them and the second
// stretch ends on the upper one. Both fingers keep the same y, so their distance is the difference
// in x: 100 at the start, then 250 - 100 = 150.
TEST_F(ScrollViewTest, PinchZoomsWithinTheScaleLimits) {
    view->setMinScale(0.5f);
    view->setMaxScale(2.f);
    touchDown(inView(150.f, 300.f), 0);
    touchDown(inView(250.f, 300.f), 1);
    touchMove(inView(100.f, 300.f), 0);  // 150 apart: 1.5 times
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
    touchMove(inView(300.f, 300.f), 1);  // 200 apart of 100: 2 times the current, clamped
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.f);
    touchUp(inView(300.f, 300.f), 1);
    touchUp(inView(100.f, 300.f), 0);
}

// With the container at (-50, -80), the view's centre (200, 300) lies over content point (250,
// 380). To keep it there at scale 2, the container has to move to (200 - 500, 300 - 760) = (-300,
// -460).
TEST_F(ScrollViewTest, ZoomKeepsTheCentreOnItsContentPoint) {
    view->setMinScale(0.25f);
    view->setMaxScale(4.f);
    view->getContainer()->setPosition(-50.f, -80.f);
    const Vec2 centreWorld = view->convertToWorldSpace(Vec2(200.f, 300.f));
    const Vec2 before = view->getContainer()->convertToNodeSpace(centreWorld);
    view->setZoomScale(2.f);
    EXPECT_EQ(view->getZoomScale(), 2.f);
    const Vec2 after = view->getContainer()->convertToNodeSpace(centreWorld);
    // The point goes through the node transforms and back in floats, so it is compared with a
    // tolerance.
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    view->setZoomScale(10.f);
    EXPECT_EQ(view->getZoomScale(), 4.f);

    view->setZoomScale(1.f, true);  // animated: 0.15 s tween
    // Two frames in, the tween must still be on its way; the 0.3 s that follow are twice its
    // length, so the scale must then be exactly 1.
    stepFrames(2);
    EXPECT_GT(view->getZoomScale(), 1.f);
    stepSeconds(0.3f);
    EXPECT_EQ(view->getZoomScale(), 1.f);
    // A duration of zero sets the scale within the call; no frame is stepped before the check.
    view->setZoomScaleInDuration(0.5f, 0.f);  // at once
    EXPECT_EQ(view->getZoomScale(), 0.5f);
}

// The two axes of a fling stop separately. Reaching the vertical limit zeroes only the y part of
// the scroll distance, and the x part keeps the fling alive.
TEST_F(ScrollViewTest, FlingStopsVerticallyAtTheLimitWhileHorizontalGoesOn) {
    view->getContainer()->setPosition(-300.f, -30.f);
    touchDown(inView(200.f, 300.f));
    touchMove(inView(190.f, 310.f));
    // The move before this one was accepted as zero, so this one alone shifts the offset by (-20,
    // 20), to (-320, -10). That leaves y 10 short of its limit at a speed of 20 a frame, enough to
    // reach it in the first frame after release.
    touchMove(inView(170.f, 330.f));  // moving left and up, 20 a frame
    EXPECT_EQ(view->getContentOffset(), Vec2(-320.f, -10.f));
    touchUp(inView(170.f, 330.f));
    EXPECT_TRUE(view->isFlinging());
    stepFrames(1);
    EXPECT_EQ(view->getContentOffset().y, 0.f);  // the limit
    EXPECT_EQ(view->getScrollDistance().y, 0.f);
    EXPECT_LT(view->getContentOffset().x, -320.f);
    const float x = view->getContentOffset().x;
    stepFrames(1);
    EXPECT_LT(view->getContentOffset().x, x);  // horizontal motion goes on
    stepSeconds(3.f);
    EXPECT_FALSE(view->isFlinging());
    // Settled into range.
    EXPECT_GE(view->getContentOffset().x, view->minContainerOffset().x);
    EXPECT_LE(view->getContentOffset().x, 0.f);
}

// The first move is accepted as zero and the next three add -30 each, so the finger lifts at -500
// - 90 = -590. Only 10 points of range remain at a speed of 30 a frame, so the fling runs past
// -600 and has to be brought back to exactly that value.
TEST_F(ScrollViewTest, FlingEndsAtTheBounceMarginAndSettles) {
    view->getContainer()->setPosition(-500.f, -600.f);
    touchDown(inView(200.f, 300.f));
    touchMove(inView(170.f, 300.f));
    for (int i = 1; i <= 3; ++i) touchMove(inView(170.f - 30.f * i, 300.f));
    touchUp(inView(80.f, 300.f));
    stepSeconds(3.f);
    EXPECT_FALSE(view->isFlinging());
    EXPECT_EQ(view->getContentOffset().x, view->minContainerOffset().x);  // relocated into range
}

TEST_F(ScrollViewTest, VisibleNodesAndTheViewRect) {
    Sprite* near = Sprite::create("button.png");
    near->setPosition(100.f, 100.f);
    Sprite* far = Sprite::create("button.png");
    far->setPosition(900.f, 1700.f);
    view->addChild(near);
    view->addChild(far);
    EXPECT_TRUE(view->isNodeVisible(near));
    EXPECT_FALSE(view->isNodeVisible(far));
    // This offset shows content from (600, 1200) to (1000, 1800), which leaves out the sprite at
    // (100, 100) and takes in the one at (900, 1700). It also passes the -1112 that holds drags:
    // that limit does not apply to an offset set by call.
    view->setContentOffset(Vec2(-600.f, -1200.f));
    EXPECT_FALSE(view->isNodeVisible(near));
    EXPECT_TRUE(view->isNodeVisible(far));
    // Without bounce the offset is held in range.
    view->setBounceable(false);
    // Each axis is held by itself: 50 comes down to 0 and -5000 up to -1200.
    view->setContentOffset(Vec2(50.f, -5000.f));
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, -1200.f));

    EXPECT_EQ(view->getViewRect(), Rect(100.f, 200.f, 400.f, 600.f));
    Node* holder = Node::create();
    // A negative x scale makes the view's 100 points run from 0 to -50 in the world. The rectangle
    // must still have a positive width, so its origin is the left edge, -50, and its size 50 x
    // 200.
    holder->setScale(-0.5f, 2.f);
    scene->addChild(holder);
    CustomScrollView* inner = CustomScrollView::create(Size(100.f, 100.f), nullptr);
    holder->addChild(inner);
    const Rect r = inner->getViewRect();
    EXPECT_FLOAT_EQ(r.size.width, 50.f);
    EXPECT_FLOAT_EQ(r.size.height, 200.f);
    EXPECT_FLOAT_EQ(r.origin.x, -50.f);  // mirrored: the origin at the other edge
}

TEST_F(ScrollViewTest, ChildrenAreDrawnInsideTheViewRect) {
    ScissorProbe* probe = ScissorProbe::create();
    view->addChild(probe);
    // The scissor state is shared by everything that draws, so it is cleared first. The visit is
    // called directly and no frame is stepped, which is why the probe counts one draw.
    ScissorState::reset();
    scene->visit();
    EXPECT_EQ(probe->draws, 1);
    EXPECT_TRUE(probe->enabled);
    EXPECT_EQ(probe->box, Rect(100.f, 200.f, 400.f, 600.f));
    EXPECT_FALSE(ScissorState::isEnabled());

    // Inside an outer clip the box is the overlap, and the outer one comes back.
    ScissorState::enable(Rect(0.f, 0.f, 300.f, 300.f));
    scene->visit();
    EXPECT_EQ(probe->box, Rect(100.f, 200.f, 200.f, 100.f));
    EXPECT_TRUE(ScissorState::isEnabled());
    EXPECT_EQ(ScissorState::getBox(), Rect(0.f, 0.f, 300.f, 300.f));
    // The outer clip has to go before the next visit, or the probe would find scissoring on even
    // with the view's own clipping off.
    ScissorState::reset();

    view->setClippingToBounds(false);
    scene->visit();
    EXPECT_FALSE(probe->enabled);
}

TEST_F(ScrollViewTest, TouchSwitchAndRemoval) {
    touchDown(inView(200.f, 300.f));
    // Switching touch off in the middle of a drag drops the finger already held, so the later lift
    // finds nothing to end.
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getTouchCount(), 0u);
    touchUp(inView(200.f, 300.f));
    touchDown(inView(200.f, 300.f));
    EXPECT_EQ(view->getTouchCount(), 0u);
    touchUp(inView(200.f, 300.f));
    view->setTouchEnabled(true);
    touchDown(inView(200.f, 300.f));
    EXPECT_EQ(view->getTouchCount(), 1u);
    touchUp(inView(200.f, 300.f));

    // The extra reference keeps the view alive after its removal. The listener must therefore be
    // gone because the view left the scene, not because it was destroyed.
    view->retain();
    view->removeFromParentAndCleanup(true);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(EventListenerTouchOneByOne::LISTENER_ID), 0u);
    view->release();
}

// Results are stored as int, so the fraction is cut off: the distance from (0, 0) to (1, 1) is
// 1.41 and comes back as 1.
TEST(CPointTest, Geometry) {
    EXPECT_EQ(CPoint::distance(CPoint(0, 0), CPoint(1, 1)), 1);
    EXPECT_EQ(CPoint(3, 4).length(), 5);
    EXPECT_EQ(CPoint(2, 3).dot(CPoint(4, -1)), 5);
    // The tolerance holds for each axis by itself and includes its bound: (-1, 1) is 2 away in x
    // and matches only at v = 2, while (1, 4) is 3 away in y and matches at none of these. At 0
    // the comparison is plain equality.
    for (int v = 0; v < 3; ++v) {
        for (const CPoint& p : {CPoint(1, 1), CPoint(2, 1), CPoint(1, 4), CPoint(-1, 1)}) {
            EXPECT_EQ(CPoint(1, 1).fuzzyEquals(p, 0), CPoint(1, 1).equals(p));
            EXPECT_EQ(CPoint(1, 1).fuzzyEquals(p, v), std::abs(p.x - 1) <= v && std::abs(p.y - 1) <= v);
        }
    }
    // Normalising multiplies by the integer part of 1 / length.
    EXPECT_EQ(CPoint(1, 0).getNormalized(), CPoint(1, 0));
    EXPECT_EQ(CPoint(1, 1).getNormalized(), CPoint(1, 1));  // length 1.41 truncates to 1
    // 1 / 5 has the integer part 0, so the point collapses to zero. The zero point is returned as
    // it is, having no length to divide by.
    EXPECT_EQ(CPoint(5, 0).getNormalized(), CPoint::ZERO);
    EXPECT_EQ(CPoint::ZERO.getNormalized(), CPoint::ZERO);
    EXPECT_EQ(CPoint::angle(CPoint(1, 0), CPoint(0, 1)), 1);  // 1.57 truncated
    EXPECT_EQ(CPoint::angle(CPoint(1, 0), CPoint(-1, 0)), 3);

    CPoint out;
    CPoint::add(CPoint(1, 2), CPoint(3, 4), &out);
    EXPECT_EQ(out, CPoint(4, 6));
    CPoint::subtract(CPoint(1, 2), CPoint(3, 4), &out);
    EXPECT_EQ(out, CPoint(-2, -2));
    CPoint::clamp(CPoint(9, -9), CPoint(0, 0), CPoint(5, 5), &out);
    EXPECT_EQ(out, CPoint(5, 0));
    const int xy[] = {7, 8};
    out.set(xy);
    EXPECT_EQ(out, CPoint(7, 8));

    CPoint r(2, 0);
    r.rotate(CPoint(1, 0), 3);  // about pi: (1 + cos 3, sin 3) truncated
    EXPECT_EQ(r, CPoint(0, 0));
    EXPECT_EQ(CPoint(2, 0).rotateByAngle(CPoint(0, 0), 0), CPoint(2, 0));
    // Unlike angle(), getAngle() gives a float with its fraction and a sign: a quarter turn from x
    // to y is about 1.57, and the way back about -1.57.
    EXPECT_EQ(CPoint(1, 0).getAngle(CPoint(1, 0)), 0.f);
    EXPECT_GT(CPoint(1, 0).getAngle(CPoint(0, 1)), 1.5f);
    EXPECT_LT(CPoint(0, 1).getAngle(CPoint(1, 0)), -1.5f);
}

TEST(CPointTest, Lines) {
    int s = 0;
    int t = 0;
    // Parallel lines neither intersect nor have a crossing point.
    EXPECT_FALSE(CPoint::isLineIntersect(CPoint(0, 0), CPoint(2, 0), CPoint(0, 1), CPoint(2, 1), &s, &t));
    // ZERO also stands for "no crossing", so only isLineIntersect tells it from lines that do
    // cross at the origin.
    EXPECT_EQ(CPoint::getIntersectPoint(CPoint(0, 0), CPoint(2, 0), CPoint(0, 1), CPoint(2, 1)), CPoint::ZERO);
    EXPECT_TRUE(CPoint::isLineParallel(CPoint(0, 0), CPoint(2, 0), CPoint(0, 1), CPoint(2, 1)));
    EXPECT_FALSE(CPoint::isLineOverlap(CPoint(0, 0), CPoint(2, 0), CPoint(0, 1), CPoint(2, 1)));
    // A point is no line.
    EXPECT_FALSE(CPoint::isLineIntersect(CPoint(1, 1), CPoint(1, 1), CPoint(0, 1), CPoint(2, 1)));
    EXPECT_FALSE(CPoint::isLineParallel(CPoint(1, 1), CPoint(1, 1), CPoint(0, 1), CPoint(2, 1)));

    // These lines cross at (2, 2), halfway along both. The int outputs lose the 0.5, yet
    // getIntersectPoint below gives (2, 2), so it cannot be working from the truncated values.
    EXPECT_TRUE(CPoint::isLineIntersect(CPoint(0, 0), CPoint(4, 4), CPoint(0, 4), CPoint(4, 0), &s, &t));
    EXPECT_EQ(s, 0);  // 0.5 truncated
    EXPECT_EQ(t, 0);
    EXPECT_EQ(CPoint::getIntersectPoint(CPoint(0, 0), CPoint(4, 4), CPoint(0, 4), CPoint(4, 0)), CPoint(2, 2));
    // Lines have no ends here: the crossing at (2, 2) lies two lengths of the first pair away from
    // its start, hence s = 2. The segments with the same points do not meet, as the second case
    // below shows.
    EXPECT_TRUE(CPoint::isLineIntersect(CPoint(0, 0), CPoint(1, 1), CPoint(0, 4), CPoint(4, 0), &s, &t));
    EXPECT_EQ(s, 2);

    struct Case {
        CPoint a, b, c, d;
        bool intersect;
    };
    const Case cases[] = {
        {{0, 0}, {4, 4}, {0, 4}, {4, 0}, true},
        {{0, 0}, {1, 1}, {0, 4}, {4, 0}, false},  // the lines cross beyond the first segment
        {{0, 0}, {2, 2}, {0, 4}, {4, 0}, true},   // touching at an end
        {{0, 0}, {4, 0}, {2, 0}, {6, 0}, true},   // overlapping on one line
        {{0, 0}, {1, 0}, {2, 0}, {6, 0}, false},  // one line, apart
        {{0, 0}, {4, 0}, {0, 1}, {4, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPoint::isSegmentIntersect(c.a, c.b, c.c, c.d), c.intersect)
            << c.a.x << "," << c.a.y << "-" << c.b.x << "," << c.b.y;
    }
    CPoint from;
    CPoint to;
    // The second segment is given from right to left, and the shared part still comes out with its
    // smaller end first: 0..4 and 2..6 share 2..4.
    EXPECT_TRUE(CPoint::isSegmentOverlap(CPoint(0, 0), CPoint(4, 0), CPoint(6, 0), CPoint(2, 0), &from, &to));
    EXPECT_EQ(from, CPoint(2, 0));
    EXPECT_EQ(to, CPoint(4, 0));
    // On a vertical line x is the same throughout, so the ends are ordered by y: 1..5 and 3..9
    // share 3..5.
    EXPECT_TRUE(CPoint::isSegmentOverlap(CPoint(1, 0), CPoint(1, 5), CPoint(1, 3), CPoint(1, 9), &from, &to));
    EXPECT_EQ(from, CPoint(1, 3));
    EXPECT_EQ(to, CPoint(1, 5));
    // Lying on one line is not enough when there is a gap between the segments. The two outputs
    // may be left out.
    EXPECT_FALSE(CPoint::isSegmentOverlap(CPoint(0, 0), CPoint(1, 0), CPoint(2, 0), CPoint(6, 0)));
}

}  // namespace
}  // namespace common_test
