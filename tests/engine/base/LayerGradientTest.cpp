// The gradient layer behind the quiz and console screens: both ends in the
// one background colour give a flat fill; two colours mix along the
// direction.

#include <gtest/gtest.h>

#include "engine/2d/TextureCache.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class LayerGradientTest : public test::EngineTest {};

TEST_F(LayerGradientTest, ColoursMixAlongTheDirection) {
    const Color4B bg(30, 60, 90, 255);
    LayerGradient* flat = LayerGradient::create(bg, bg);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->getContentSize(), Size(768, 1024));  // the whole window
    for (const Vec2& p : {Vec2(0, 0), Vec2(384, 512), Vec2(768, 1024)}) {
        const Color4B c = flat->getColorAt(p);
        EXPECT_EQ(c.r, 30);
        EXPECT_EQ(c.g, 60);
        EXPECT_EQ(c.b, 90);
        EXPECT_EQ(c.a, 255);
    }

    // Default direction (0, -1): the start colour at the top edge.
    LayerGradient* down = LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 55));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->getVector(), Vec2(0, -1));
    struct Probe {
        Vec2 at;
        uint8_t r, b, a;
    };
    for (const Probe& p : {Probe{Vec2(100, 1024), 255, 0, 255}, Probe{Vec2(700, 0), 0, 255, 55},
                           Probe{Vec2(384, 512), 128, 128, 155}}) {
        const Color4B c = down->getColorAt(p.at);
        EXPECT_EQ(c.r, p.r) << p.at.x << "," << p.at.y;
        EXPECT_EQ(c.b, p.b) << p.at.x << "," << p.at.y;
        EXPECT_EQ(c.a, p.a) << p.at.x << "," << p.at.y;
    }

    // Left to right; a zero vector keeps it; the layer's opacity scales both.
    down->setVector(Vec2(3, 0));
    down->setVector(Vec2(0, 0));
    EXPECT_EQ(down->getVector(), Vec2(1, 0));
    EXPECT_EQ(down->getColorAt(Vec2(0, 500)).r, 255);
    EXPECT_EQ(down->getColorAt(Vec2(768, 500)).b, 255);
    down->setOpacity(128);
    EXPECT_EQ(down->getColorAt(Vec2(0, 500)).a, 128);
}

TEST_F(LayerGradientTest, TheDirectorHandsOutTheProcesssTextureCache) {
    EXPECT_EQ(director()->getTextureCache(), TextureCache::getInstance());
}

}  // namespace
}  // namespace engine
