/*
 * Checks how a view maps between frame pixels and design units. Each test gives a view a frame
 * size and a design size with a policy, then reads back scales, visible area, converted points or
 * touches. Sizes and origins are read through the director, so a view the test creates must be
 * installed there first, while scales and point conversions come straight from the view. Frame y
 * runs down and design y runs up, so conversions flip the vertical axis.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/GLView.h"
#include "engine/base/Layer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct PolicyCase {
    const char* name;
    ResolutionPolicy policy;
    Size winSize;
    Size visibleSize;
    Vec2 visibleOrigin;
    float scaleX, scaleY;
};

class GLViewTest : public engine::test::EngineTest {};

TEST_F(GLViewTest, PoliciesOnAPhoneFrame) {
    // The axis ratios are 1080/768 = 1.40625 and 1920/1024 = 1.875. No border takes the larger for
    // both axes, so only 1080/1.875 = 576 units of width are visible, starting at (768 - 576)/2 =
    // 96. Show all takes the smaller. The fixed policies keep one design side and resize the
    // other: 1920/1.40625 gives the height 1365.3334.
    const PolicyCase cases[] = {
        {"exact fit", ResolutionPolicy::EXACT_FIT, {768, 1024}, {768, 1024}, {0, 0}, 1.40625f, 1.875f},
        {"no border", ResolutionPolicy::NO_BORDER, {768, 1024}, {576, 1024}, {96, 0}, 1.875f, 1.875f},
        {"show all", ResolutionPolicy::SHOW_ALL, {768, 1024}, {768, 1024}, {0, 0}, 1.40625f, 1.40625f},
        {"fixed height", ResolutionPolicy::FIXED_HEIGHT, {576, 1024}, {576, 1024}, {0, 0}, 1.875f, 1.875f},
        {"fixed width", ResolutionPolicy::FIXED_WIDTH, {768, 1365.3334f}, {768, 1365.3334f}, {0, 0}, 1.40625f,
         1.40625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view for each case keeps one policy's result from carrying into the next.
        GLView* view = GLView::createWithRect("t", Rect(0, 0, 1080, 1920));
        view->setDesignResolutionSize(768, 1024, c.policy);
        director()->setOpenGLView(view);
        EXPECT_NEAR(director()->getWinSize().width, c.winSize.width, 1e-3);
        EXPECT_NEAR(director()->getWinSize().height, c.winSize.height, 1e-3);
        EXPECT_NEAR(director()->getVisibleSize().width, c.visibleSize.width, 1e-3);
        EXPECT_NEAR(director()->getVisibleSize().height, c.visibleSize.height, 1e-3);
        EXPECT_EQ(director()->getVisibleOrigin(), c.visibleOrigin);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
        // The frame's centre is the design area's centre under every policy.
        Vec2 centre = view->framePointToDesign(Vec2(540, 960));
        EXPECT_NEAR(centre.x, c.winSize.width / 2, 1e-3);
        EXPECT_NEAR(centre.y, c.winSize.height / 2, 1e-3);
        Vec2 back = view->designPointToFrame(Vec2(10, 20));
        EXPECT_TRUE(view->framePointToDesign(back).fuzzyEquals(Vec2(10, 20), 1e-3f));
    }
}

TEST_F(GLViewTest, FrameTopLeftIsDesignTopLeft) {
    GLView* view = GLView::createWithRect("t", Rect(0, 0, 1080, 1920));
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(view->framePointToDesign(Vec2(0, 0)), Vec2(0, 1024));
    EXPECT_EQ(view->framePointToDesign(Vec2(1080, 1920)), Vec2(768, 0));
}

TEST_F(GLViewTest, FrameSizeChangeReappliesThePolicyAndBadSizesAreRefused) {
    GLView* view = director()->getOpenGLView();
    // Only the frame size changes here; the new scale 1536/768 = 2 shows that the policy is
    // applied again without another setDesignResolutionSize call.
    view->setFrameSize(1536, 2048);
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.f);
    view->setFrameSize(0, 100);
    view->setFrameSize(-5, 100);
    view->setDesignResolutionSize(0, 0, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(view->getFrameSize(), Size(1536, 2048));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(768, 1024));
}

TEST_F(GLViewTest, PlatformTouchesInFramePixels) {
    GLView* view = GLView::createWithRect("t", Rect(0, 0, 1080, 1920));
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    director()->setOpenGLView(view);
    runScene();
    Vec2 got;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        got = t->getLocation();
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    std::intptr_t id = 3;
    // Under exact fit this becomes x = 540/1.40625 = 384 and y = 1024 - 480/1.875 = 768.
    float x = 540, y = 480;  // a quarter down from the top
    view->handleTouchesBegin(1, &id, &x, &y);
    EXPECT_TRUE(got.fuzzyEquals(Vec2(384, 768), 1e-3f));
    EXPECT_EQ(view->getActiveTouchCount(), 1u);
    view->handleTouchesBegin(1, &id, &x, &y);  // a repeated begin for a touch that is down
    EXPECT_EQ(view->getActiveTouchCount(), 1u);
    view->cancelAllTouches();
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
    // The cancel above freed id 3, so a count of zero now shows that the NaN coordinate and the
    // null id array were refused, not that the id was taken for a duplicate.
    float nanX = std::numeric_limits<float>::quiet_NaN();
    view->handleTouchesBegin(1, &id, &nanX, &y);  // refused
    view->handleTouchesBegin(1, nullptr, &x, &y);
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
}

TEST_F(GLViewTest, ContextAttributesAreKept) {
    GLContextAttrs attrs{8, 8, 8, 8, 24, 8};
    // The setter and getter are static, so the attributes can be set before a view exists.
    GLView::setGLContextAttrs(attrs);
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 24);
    EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 8);
}

}  // namespace
