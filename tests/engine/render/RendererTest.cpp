// The desktop renderer, checked on small frames by what a person would see:
// where colours land, what a clip hides, how much of a timer shows.
#include <gtest/gtest.h>
#include <malloc.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <thread>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerTouch.h"
#include "engine/base/Layer.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/SkeletonAnimation.h"
#include "tests/support/HeldPictureWorkers.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

bool near(const Color4B& a, const Color4B& b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string text(const Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// A texture of four quadrants: as seen upright, red top-left, green
// top-right, blue bottom-left, white bottom-right.
std::vector<unsigned char> quadrantRgba(int size) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool top = y < size / 2;
            const bool left = x < size / 2;
            const Color4B c = top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return rgba;
}

Texture2D* quadrantTexture(int size) {
    const std::vector<unsigned char> rgba = quadrantRgba(size);
    auto* texture = new Texture2D();
    texture->initWithRgba(size, size, rgba.data());
    texture->autorelease();
    return texture;
}

bool writeQuadrantPng(const std::string& path, int size) {
    Image image;
    return image.initWithRgba(size, size, quadrantRgba(size).data()) && image.saveToFile(path);
}

Texture2D* solidTexture(int w, int h, const Color4B& c) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    auto* texture = new Texture2D();
    texture->initWithRgba(w, h, rgba.data());
    texture->autorelease();
    return texture;
}

class RendererTest : public test::EngineTest {
protected:
    Size frameSize() const override { return Size(64.f, 64.f); }
    Size designSize() const override { return Size(64.f, 64.f); }

    // The running scene as drawn now.
    const FrameBuffer& draw() {
        renderer.renderRunningScene(frame);
        return frame;
    }
    // The pixel under the design point (y up).
    Color4B at(float x, float y) const {
        return frame.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(frame.height() - y)));
    }

    Renderer renderer;
    FrameBuffer frame{1, 1};
};

TEST_F(RendererTest, ColourLayerFillsItsRectangleAndNegativeZDrawsBehind) {
    Scene* scene = runScene();
    LayerColor* back = LayerColor::create(kBlue, 64.f, 64.f);
    scene->addChild(back);
    LayerColor* red = LayerColor::create(kRed, 20.f, 10.f);
    red->setPosition(10.f, 30.f);
    scene->addChild(red, 1);
    // A child at negative z sits under its parent's own colour.
    LayerColor* hidden = LayerColor::create(kGreen, 5.f, 5.f);
    red->addChild(hidden, -1);
    LayerColor* onTop = LayerColor::create(kGreen, 5.f, 5.f);
    onTop->setPosition(10.f, 0.f);
    red->addChild(onTop, 1);
    draw();
    EXPECT_TRUE(near(at(12, 38), kRed)) << text(at(12, 38));
    EXPECT_TRUE(near(at(29.5f, 30.5f), kRed));
    EXPECT_TRUE(near(at(30.5f, 35), kBlue)) << "right of the rectangle";
    EXPECT_TRUE(near(at(20, 40.5f), kBlue)) << "above the rectangle";
    EXPECT_TRUE(near(at(12, 32), kRed)) << "the negative-z child is covered";
    EXPECT_TRUE(near(at(22, 32), kGreen)) << "the positive-z child is on top";
}

TEST_F(RendererTest, SpriteLandsInItsBoxScaledRotatedAndFlipped) {
    struct Case {
        const char* name;
        float rotation;
        bool flipX;
        // Expected colours at the screen's top-left, top-right, bottom-left
        // and bottom-right quarter of the sprite's box.
        Color4B tl, tr, bl, br;
    };
    const Case cases[] = {
        {"upright", 0.f, false, kRed, kGreen, kBlue, kWhite},
        {"quarter turn clockwise", 90.f, false, kBlue, kRed, kWhite, kGreen},
        {"half turn", 180.f, false, kWhite, kBlue, kGreen, kRed},
        {"mirrored", 0.f, true, kGreen, kRed, kWhite, kBlue},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        Sprite* sprite = Sprite::createWithTexture(quadrantTexture(8));
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(32.f, 32.f);
        sprite->setScale(4.f);  // 32 x 32 on screen, from 16 to 48
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        scene->addChild(sprite);
        draw();
        EXPECT_TRUE(near(at(20, 44), c.tl)) << c.name << " top-left " << text(at(20, 44));
        EXPECT_TRUE(near(at(44, 44), c.tr)) << c.name << " top-right " << text(at(44, 44));
        EXPECT_TRUE(near(at(20, 20), c.bl)) << c.name << " bottom-left " << text(at(20, 20));
        EXPECT_TRUE(near(at(44, 20), c.br)) << c.name << " bottom-right " << text(at(44, 20));
        EXPECT_EQ(at(12, 32).a, 255);
        EXPECT_TRUE(near(at(12, 32), kBlack)) << c.name << ": nothing outside the box";
        EXPECT_TRUE(near(at(52, 32), kBlack)) << c.name << ": nothing outside the box";
    }
}

TEST_F(RendererTest, SpriteColourTintsAndOpacityCascadesOnlyWhenEnabled) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    Sprite* tinted = Sprite::createWithTexture(solidTexture(16, 16, kWhite));
    tinted->setAnchorPoint(Vec2::ZERO);
    tinted->setColor(Color3B(255, 128, 0));
    parent->addChild(tinted);
    LayerColor* layer = LayerColor::create(kWhite, 16.f, 16.f);
    layer->setPosition(32.f, 0.f);
    parent->addChild(layer);

    parent->setOpacity(128);
    draw();
    EXPECT_TRUE(near(at(8, 8), Color4B(255, 128, 0, 255))) << text(at(8, 8));
    EXPECT_TRUE(near(at(40, 8), kWhite)) << "a plain node does not cascade its opacity";

    parent->setCascadeOpacityEnabled(true);
    draw();
    EXPECT_TRUE(near(at(8, 8), Color4B(128, 64, 0, 255))) << text(at(8, 8));
    EXPECT_TRUE(near(at(40, 8), Color4B(128, 128, 128, 255))) << text(at(40, 8));
}

TEST_F(RendererTest, ClippingShowsChildrenInsideTheStencilOrOutsideWhenInverted) {
    for (bool inverted : {false, true}) {
        Scene* scene = runScene(Scene::create());
        DrawNode* stencil = DrawNode::create();
        stencil->drawSolidRect(Vec2(16, 16), Vec2(48, 48), Color4F(1, 1, 1, 1));
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(inverted);
        clip->addChild(LayerColor::create(kGreen, 64.f, 64.f));
        scene->addChild(clip);
        draw();
        const Color4B inside = inverted ? kBlack : kGreen;
        const Color4B outside = inverted ? kGreen : kBlack;
        EXPECT_TRUE(near(at(32, 32), inside)) << "inverted " << inverted << " " << text(at(32, 32));
        EXPECT_TRUE(near(at(17, 47), inside)) << "inverted " << inverted;
        EXPECT_TRUE(near(at(4, 4), outside)) << "inverted " << inverted << " " << text(at(4, 4));
        EXPECT_TRUE(near(at(60, 32), outside)) << "inverted " << inverted;
    }
}

TEST_F(RendererTest, AlphaThresholdKeepsOnlyTheOpaquePartsOfAStencilPicture) {
    // The stencil's left half is opaque, its right half nearly transparent.
    std::vector<unsigned char> rgba(32 * 32 * 4, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x) rgba[(y * 32 + x) * 4 + 3] = 40;
    struct Case {
        float threshold;
        bool rightHalfShows;
    };
    for (const Case c : {Case{1.f, true}, Case{0.5f, false}, Case{0.1f, true}}) {
        Scene* scene = runScene(Scene::create());
        auto* texture = new Texture2D();
        texture->initWithRgba(32, 32, rgba.data());
        texture->autorelease();
        Sprite* stencil = Sprite::createWithTexture(texture);
        stencil->setPosition(32.f, 32.f);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(LayerColor::create(kRed, 64.f, 64.f));
        scene->addChild(clip);
        draw();
        EXPECT_TRUE(near(at(24, 32), kRed)) << "threshold " << c.threshold;
        EXPECT_EQ(near(at(40, 32), kRed), c.rightHalfShows) << "threshold " << c.threshold << text(at(40, 32));
        EXPECT_TRUE(near(at(4, 32), kBlack)) << "threshold " << c.threshold;
    }
}

TEST_F(RendererTest, ATurnedDiamondStencilClipsWithinItsOwnBoxAndTheRestOfTheFrameIsUntouched) {
    // A plain square turned 45 degrees, as the Quilo board's diamond: its
    // corners reach 22.6 from the middle along the axes.
    struct Case {
        const char* name;
        bool inverted;
        float childSize;  // a red square child, centred
        Color4B middle, offDiamondInBox, farOut;
    };
    const Case cases[] = {
        {"inside the diamond", false, 64.f, kRed, kBlack, kBlack},
        {"outside the diamond, over the frame", true, 64.f, kBlack, kRed, kRed},
        {"a ring round the diamond, within the child", true, 56.f, kBlack, kRed, kBlack},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        LayerColor* back = LayerColor::create(kBlack, 64.f, 64.f);
        scene->addChild(back);
        Sprite* stencil = Sprite::createWithTexture(solidTexture(16, 16, kWhite));
        stencil->setPosition(32.f, 32.f);
        stencil->setScale(2.f);
        stencil->setRotation(45.f);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(0.f);
        clip->setInverted(c.inverted);
        Sprite* child = Sprite::createWithTexture(solidTexture(4, 4, kRed));
        child->setPosition(32.f, 32.f);
        child->setScale(c.childSize / 4.f);
        clip->addChild(child);
        scene->addChild(clip, 1);
        draw();
        EXPECT_TRUE(near(at(32, 32), c.middle)) << c.name << " " << text(at(32, 32));
        EXPECT_TRUE(near(at(32, 52), c.middle)) << c.name << ": near the top corner " << text(at(32, 52));
        EXPECT_TRUE(near(at(47, 47), c.offDiamondInBox)) << c.name << " " << text(at(47, 47));
        EXPECT_TRUE(near(at(1, 62), c.farOut)) << c.name << " " << text(at(1, 62));
    }
}

TEST_F(RendererTest, ATintedPlainPictureAndATwoColourOneLandTurnedInTheirTurnedBoxes) {
    // A plain square tinted and turned 45 degrees fills a diamond.
    Scene* scene = runScene(Scene::create());
    Sprite* plain = Sprite::createWithTexture(solidTexture(16, 16, kWhite));
    plain->setColor(Color3B(255, 128, 0));
    plain->setPosition(32.f, 32.f);
    plain->setScale(2.f);
    plain->setRotation(45.f);
    scene->addChild(plain);
    draw();
    EXPECT_TRUE(near(at(32, 32), Color4B(255, 128, 0, 255))) << text(at(32, 32));
    EXPECT_TRUE(near(at(12, 32), Color4B(255, 128, 0, 255))) << "the left corner " << text(at(12, 32));
    EXPECT_TRUE(near(at(48, 48), kBlack)) << "off the diamond " << text(at(48, 48));

    // A picture twice as wide as high, red left and blue right, turned a
    // quarter clockwise: a tall box, red on top.
    std::vector<unsigned char> rgba(16 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[1] = 0;
            p[2] = x < 8 ? 0 : 255;
        }
    }
    for (const float turn : {90.f, -270.f}) {
        scene = runScene(Scene::create());
        auto* texture = new Texture2D();
        texture->initWithRgba(16, 8, rgba.data());
        texture->autorelease();
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(32.f, 32.f);
        sprite->setScale(2.f);  // 16 wide and 32 high once turned: x 24 to 40, y 16 to 48
        sprite->setRotation(turn);
        scene->addChild(sprite);
        draw();
        EXPECT_TRUE(near(at(32, 44), kRed)) << turn << " " << text(at(32, 44));
        EXPECT_TRUE(near(at(32, 20), kBlue)) << turn << " " << text(at(32, 20));
        EXPECT_TRUE(near(at(21, 32), kBlack)) << turn << ": left of the box " << text(at(21, 32));
        EXPECT_TRUE(near(at(43, 32), kBlack)) << turn << ": right of the box " << text(at(43, 32));
        EXPECT_TRUE(near(at(32, 50), kBlack)) << turn << ": above the box " << text(at(32, 50));
    }
}

TEST_F(RendererTest, ScissorLayoutClipsItsChildrenToItsRectangle) {
    Scene* scene = runScene();
    auto* layout = ui::Layout::create();
    layout->setContentSize(Size(20.f, 20.f));
    layout->setPosition(Vec2(10.f, 10.f));
    layout->setClippingEnabled(true);
    LayerColor* wide = LayerColor::create(kBlue, 64.f, 64.f);
    wide->setPosition(-10.f, -10.f);
    layout->addChild(wide);
    scene->addChild(layout);
    draw();
    EXPECT_TRUE(near(at(20, 20), kBlue));
    EXPECT_TRUE(near(at(35, 20), kBlack)) << text(at(35, 20));
    EXPECT_TRUE(near(at(20, 5), kBlack));
}

// A long list in a clipping box, as the inbox and the friend pickers lay
// them: only the rows in the box are drawn, and a row scrolled into it
// shows where it is.
TEST_F(RendererTest, RowsOutsideAClippingBoxAreNotDrawn) {
    Scene* scene = runScene();
    auto* layout = ui::Layout::create();
    layout->setContentSize(Size(64.f, 20.f));
    layout->setPosition(Vec2(0.f, 20.f));
    layout->setClippingEnabled(true);
    scene->addChild(layout);
    auto* rows = Node::create();
    layout->addChild(rows);
    for (int i = 0; i < 200; ++i) {
        Sprite* row = Sprite::createWithTexture(solidTexture(64, 10, i % 2 == 0 ? kRed : kGreen));
        row->setAnchorPoint(Vec2::ZERO);
        row->setPosition(0.f, 10.f * static_cast<float>(i));
        rows->addChild(row);
        Label* name = Label::createWithSystemFont("row " + std::to_string(i), "Arial", 8);
        name->setPosition(32.f, 10.f * static_cast<float>(i) + 5.f);
        rows->addChild(name);
    }
    struct Case {
        float scrolled;  // how far the rows moved down
        Color4B lower;   // the colour of the box's lower half
    };
    const Case cases[] = {{0.f, kRed}, {-10.f, kGreen}, {-1000.f, kRed}, {-1990.f, kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrolled);
        rows->setPositionY(c.scrolled);
        draw();
        // Two rows and their names show, with a few near the edges (of
        // four hundred pictures and texts).
        EXPECT_LE(renderer.getDrawnNodeCount(), 30u);
        EXPECT_TRUE(near(at(2.f, 22.f), c.lower)) << text(at(2.f, 22.f));
        EXPECT_TRUE(near(at(2.f, 45.f), kBlack)) << text(at(2.f, 45.f));
    }
}

// A popup scaling in draws its pictures at a new size every frame: they are
// drawn through their transform while the size changes and resampled once
// it comes to rest, not once per size; what shows is the picture all along.
TEST_F(RendererTest, APictureScalingInIsResampledOnceItComesToRest) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(40));
    sprite->setPosition(32.f, 32.f);
    scene->addChild(sprite);
    const float scales[] = {0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 1.05f, 1.1f, 1.0f, 1.0f, 1.0f};
    const std::size_t before = renderer.resampledPictureCount();
    for (float scale : scales) {
        SCOPED_TRACE(scale);
        sprite->setScale(scale);
        draw();
        // Red top-left, white bottom-right, whatever the size.
        const float quarter = 10.f * scale;
        EXPECT_TRUE(near(at(32.f - quarter, 32.f + quarter), kRed, 40)) << text(at(32.f - quarter, 32.f + quarter));
        EXPECT_TRUE(near(at(32.f + quarter, 32.f - quarter), kWhite, 40)) << text(at(32.f + quarter, 32.f - quarter));
    }
    // The first size, and the size it rests at.
    EXPECT_EQ(renderer.resampledPictureCount() - before, 2u);
    // At rest it is drawn from that copy.
    draw();
    EXPECT_EQ(renderer.resampledPictureCount() - before, 2u);
}

// A picture moving between pixels keeps the size its scale gives it: a
// popup sliding in draws the one copy made for it, not a copy a pixel wider
// or narrower wherever its edges round the other way (25.5 pixels wide, it
// spans 26 pixels centred at 32 and 25 at 32.5).
TEST_F(RendererTest, APictureSlidingBetweenPixelsKeepsItsOneCopy) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(40));
    sprite->setScale(25.5f / 40.f);
    scene->addChild(sprite);
    const float xs[] = {32.f, 32.f, 32.f, 32.1f, 32.2f, 32.3f, 32.4f, 32.5f, 32.5f, 32.5f, 32.5f};
    const std::size_t before = renderer.resampledPictureCount();
    for (float x : xs) {
        SCOPED_TRACE(x);
        sprite->setPosition(x, 32.f);
        draw();
        EXPECT_TRUE(near(at(x - 6.f, 38.f), kRed, 40)) << text(at(x - 6.f, 38.f));
        EXPECT_TRUE(near(at(x + 6.f, 26.f), kWhite, 40)) << text(at(x + 6.f, 26.f));
    }
    EXPECT_EQ(renderer.resampledPictureCount() - before, 1u);
}

// A screen's first frame resamples a frame's worth of its pictures and
// draws the others through their transforms, resampling them over the next
// frames: it shows every picture from the first frame without paying for
// all the copies in it.
TEST_F(RendererTest, AFirstFrameResamplesAFramesWorthOfPicturesAndTheRestFollow) {
    Scene* scene = runScene();
    // Three bands of 14000 x 20 pixels (1.1 MiB a copy), one over each
    // third of the frame.
    for (int i = 0; i < 3; ++i) {
        Sprite* sprite = Sprite::createWithTexture(quadrantTexture(40));
        sprite->setScale(350.f, 0.5f);
        sprite->setPosition(-100.f, 10.f + 20.f * static_cast<float>(i));
        scene->addChild(sprite);
    }
    const std::size_t before = renderer.resampledPictureCount();
    for (std::size_t frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        draw();
        EXPECT_EQ(renderer.resampledPictureCount() - before, std::min<std::size_t>(frame, 3));
        // The bottom-right quarter of each, white over green, shows from
        // the first frame.
        for (int i = 0; i < 3; ++i) {
            const float y = 20.f * static_cast<float>(i);
            EXPECT_TRUE(near(at(30.f, y + 4.f), kWhite, 40)) << i << " " << text(at(30.f, y + 4.f));
            EXPECT_TRUE(near(at(30.f, y + 16.f), kGreen, 40)) << i << " " << text(at(30.f, y + 16.f));
        }
    }
}

TEST_F(RendererTest, RadialTimerUncoversClockwiseFromTwelveAndBarFromItsMidpoint) {
    struct Case {
        const char* name;
        ProgressTimer::Type type;
        float percentage;
        bool reverse;
        Vec2 midpoint;
        Vec2 rate;
        // Shown at the top-right, top-left, bottom-left, bottom-right quarter.
        bool tr, tl, bl, br;
    };
    const Case cases[] = {
        {"radial 25%", ProgressTimer::Type::RADIAL, 25.f, false, Vec2(0.5f, 0.5f), Vec2(1, 1), true, false, false,
         false},
        {"radial 25% reversed", ProgressTimer::Type::RADIAL, 25.f, true, Vec2(0.5f, 0.5f), Vec2(1, 1), false, true,
         false, false},
        {"radial 75%", ProgressTimer::Type::RADIAL, 75.f, false, Vec2(0.5f, 0.5f), Vec2(1, 1), true, false, true,
         true},
        {"radial 0%", ProgressTimer::Type::RADIAL, 0.f, false, Vec2(0.5f, 0.5f), Vec2(1, 1), false, false, false,
         false},
        {"bar 50% from the left", ProgressTimer::Type::BAR, 50.f, false, Vec2(0.f, 0.f), Vec2(1, 0), false, true,
         true, false},
        {"bar 50% from the top", ProgressTimer::Type::BAR, 50.f, false, Vec2(0.f, 1.f), Vec2(0, 1), true, true,
         false, false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solidTexture(40, 40, kWhite)));
        timer->setType(c.type);
        timer->setReverseDirection(c.reverse);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        timer->setPosition(32.f, 32.f);  // from 12 to 52
        scene->addChild(timer);
        draw();
        auto shown = [&](float x, float y) { return near(at(x, y), kWhite, 40); };
        EXPECT_EQ(shown(42, 42), c.tr) << c.name << " top-right";
        EXPECT_EQ(shown(22, 42), c.tl) << c.name << " top-left";
        EXPECT_EQ(shown(22, 22), c.bl) << c.name << " bottom-left";
        EXPECT_EQ(shown(42, 22), c.br) << c.name << " bottom-right";
    }
}


// A clock's fill is a white picture tinted green, red or yellow: the tint
// must reach the frame however it was given.
TEST_F(RendererTest, TimerFillShowsTheTintOfItsFillSpriteOrOfTheTimer) {
    const Color3B green(0, 255, 0), red(255, 0, 0);
    struct Case {
        const char* name;
        bool tintFillFirst;      // the fill tinted before the timer takes it
        bool tintTimer;          // the timer tinted afterwards
        bool parentCascades;     // a parent above the timer cascading a pink
        Color4B drawn;
    };
    const Case cases[] = {
        {"tint on the fill", true, false, false, kGreen},
        {"tint on the timer", false, true, false, kGreen},
        {"the timer's tint replaces the fill's", true, true, false, kGreen},
        {"nothing tinted", false, false, false, kWhite},
        {"a cascading parent darkens the fill", true, false, true, Color4B(0, 128, 0, 255)},
        {"a cascading parent over a white fill", false, false, true, Color4B(255, 128, 255, 255)},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        Sprite* fill = Sprite::createWithTexture(solidTexture(40, 40, kWhite));
        if (c.tintFillFirst) fill->setColor(c.tintTimer ? red : green);
        ProgressTimer* timer = ProgressTimer::create(fill);
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(Vec2(0.f, 0.f));
        timer->setBarChangeRate(Vec2(1.f, 0.f));
        timer->setPercentage(100.f);
        if (c.tintTimer) timer->setColor(green);
        timer->setPosition(32.f, 32.f);
        Node* parent = Node::create();
        if (c.parentCascades) {
            parent->setColor(Color3B(255, 128, 255));
            parent->setCascadeColorEnabled(true);
        }
        parent->addChild(timer);
        scene->addChild(parent);
        draw();
        EXPECT_TRUE(near(at(32, 32), c.drawn)) << c.name << " " << text(at(32, 32));
    }
}
TEST_F(RendererTest, DrawNodeShapesFillWhereTheyAreRecorded) {
    Scene* scene = runScene();
    DrawNode* node = DrawNode::create();
    node->drawSolidCircle(Vec2(16, 16), 10.f, 0.f, 48, Color4F(1, 0, 0, 1));
    node->drawSegment(Vec2(36, 50), Vec2(60, 50), 3.f, Color4F(0, 1, 0, 1));
    node->drawRect(Vec2(36, 4), Vec2(60, 28), Color4F(0, 0, 1, 1));
    scene->addChild(node);
    draw();
    EXPECT_TRUE(near(at(16, 16), kRed));
    EXPECT_TRUE(near(at(16, 24), kRed));
    EXPECT_TRUE(near(at(16, 28), kBlack)) << "outside the radius";
    EXPECT_TRUE(near(at(48, 50), kGreen));
    EXPECT_TRUE(near(at(48, 55), kBlack));
    EXPECT_TRUE(near(at(36.5f, 16), kBlue, 80)) << "the outline " << text(at(36.5f, 16));
    EXPECT_TRUE(near(at(48, 16), kBlack)) << "an outline is not filled";
}

TEST_F(RendererTest, NineSliceKeepsItsBordersWhenStretched) {
    // A 30 x 30 picture: a red ring 10 pixels wide around a green middle.
    std::vector<unsigned char> rgba(30 * 30 * 4, 255);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool middle = x >= 10 && x < 20 && y >= 10 && y < 20;
            unsigned char* p = &rgba[(y * 30 + x) * 4];
            p[0] = middle ? 0 : 255;
            p[1] = middle ? 255 : 0;
            p[2] = 0;
        }
    auto* texture = new Texture2D();
    texture->initWithRgba(30, 30, rgba.data());
    texture->autorelease();
    Scene* scene = runScene();
    auto* panel = ui::Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 30, 30)), Rect(10, 10, 10, 10));
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPosition(2.f, 10.f);
    panel->setPreferredSize(Size(60.f, 40.f));
    scene->addChild(panel);
    draw();
    EXPECT_TRUE(near(at(2.5f, 10.5f), kRed)) << "corner";
    EXPECT_TRUE(near(at(11.5f, 30), kRed)) << "the left border stays 10 wide " << text(at(11.5f, 30));
    EXPECT_TRUE(near(at(12.5f, 30), kGreen)) << "the middle starts after it " << text(at(12.5f, 30));
    EXPECT_TRUE(near(at(32, 30), kGreen)) << "the middle stretches";
    EXPECT_TRUE(near(at(51.5f, 30), kGreen)) << text(at(51.5f, 30));
    EXPECT_TRUE(near(at(52.5f, 30), kRed)) << "the right border " << text(at(52.5f, 30));
    EXPECT_TRUE(near(at(32, 49.5f), kRed)) << "the top border";
    EXPECT_TRUE(near(at(32, 50.5f), kBlack)) << "nothing above the panel";
}

// Each slice of a stretched panel lands on whole pixels on its own: wherever
// the panel stands between pixels and however wide it is, no line of what
// lies under it shows between two slices.
TEST_F(RendererTest, NineSliceShowsNothingBetweenItsSlicesWhereverItStands) {
    // A 30 x 30 picture in two reds, so it is resampled rather than filled.
    std::vector<unsigned char> rgba(30 * 30 * 4, 255);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            unsigned char* p = &rgba[(y * 30 + x) * 4];
            p[0] = static_cast<unsigned char>(x < 15 ? 250 : 210);
            p[1] = 0;
            p[2] = 0;
        }
    struct Case {
        float x, y, width, height, scale;
    };
    const Case cases[] = {
        {2.3f, 3.4f, 41.4f, 30.4f, 1.f},  {2.5f, 3.5f, 40.6f, 31.3f, 1.f},  {1.7f, 2.2f, 45.45f, 33.35f, 1.f},
        {3.2f, 4.6f, 50.3f, 36.7f, 0.85f}, {2.4f, 2.4f, 38.2f, 28.2f, 1.15f}, {4.45f, 5.45f, 47.55f, 35.55f, 0.95f},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        auto* texture = new Texture2D();
        texture->initWithRgba(30, 30, rgba.data());
        texture->autorelease();
        auto* panel = ui::Scale9Sprite::createWithSpriteFrame(
            SpriteFrame::createWithTexture(texture, Rect(0, 0, 30, 30)), Rect(10, 10, 10, 10));
        ASSERT_NE(panel, nullptr);
        panel->setAnchorPoint(Vec2::ZERO);
        panel->setPosition(c.x, c.y);
        panel->setScale(c.scale);
        panel->setPreferredSize(Size(c.width, c.height));
        scene->addChild(panel);
        draw();
        const int left = static_cast<int>(std::ceil(c.x)) + 1;
        const int right = static_cast<int>(std::floor(c.x + c.width * c.scale)) - 2;
        const int bottom = static_cast<int>(std::ceil(c.y)) + 1;
        const int top = static_cast<int>(std::floor(c.y + c.height * c.scale)) - 2;
        int seams = 0;
        for (int x = left; x <= right; ++x)
            for (int y = bottom; y <= top; ++y) seams += at(x + 0.5f, y + 0.5f).r < 150;
        EXPECT_EQ(seams, 0) << "at (" << c.x << ", " << c.y << ") " << c.width << " x " << c.height << " scaled "
                            << c.scale;
    }
}

TEST_F(RendererTest, AdditiveParticlesAddUpWhereTheyOverlap) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 0, 100, 255), 64.f, 64.f));
    ParticleSystem* burst = ParticleSystemQuad::createWithTotalParticles(20);
    ASSERT_NE(burst, nullptr);
    burst->setTexture(solidTexture(8, 8, kWhite));
    burst->setDuration(ParticleSystem::DURATION_INFINITY);
    burst->setEmissionRate(1000.f);
    burst->setLife(10.f);
    burst->setLifeVar(0.f);
    burst->setSpeed(0.f);
    burst->setSpeedVar(0.f);
    burst->setPosVar(Vec2::ZERO);
    burst->setStartSize(16.f);
    burst->setStartSizeVar(0.f);
    burst->setEndSize(16.f);
    burst->setStartColor(Color4F(0.3f, 0.f, 0.f, 1.f));
    burst->setStartColorVar(Color4F(0, 0, 0, 0));
    burst->setEndColor(Color4F(0.3f, 0.f, 0.f, 1.f));
    burst->setEndColorVar(Color4F(0, 0, 0, 0));
    burst->setBlendFunc(BlendFunc::ADDITIVE);
    burst->setPosition(32.f, 32.f);
    scene->addChild(burst);
    stepFrames(2);
    ASSERT_GE(burst->getParticleCount(), 4);
    draw();
    const Color4B c = at(32, 32);
    // Several particles of a dark red on one spot add up to full red, over
    // the blue that stays.
    EXPECT_GT(c.r, 240) << text(c);
    EXPECT_GT(c.b, 90) << text(c);
    EXPECT_TRUE(near(at(4, 4), Color4B(0, 0, 100, 255))) << "outside the particles";
}

TEST_F(RendererTest, GradientLayerRunsFromItsStartToItsEndColourAlongItsDirection) {
    Scene* scene = runScene();
    // The default direction: the start colour at the top edge.
    scene->addChild(LayerGradient::create(kRed, kBlue));
    LayerGradient* sideways = LayerGradient::create(kBlack, kWhite, Vec2(1.f, 0.f));
    sideways->changeWidthAndHeight(64.f, 16.f);
    scene->addChild(sideways);
    draw();
    EXPECT_TRUE(near(at(32, 63.5f), kRed, 12)) << text(at(32, 63.5f));
    EXPECT_TRUE(near(at(32, 32), Color4B(128, 0, 128, 255), 24)) << text(at(32, 32));
    EXPECT_TRUE(near(at(32, 16.5f), Color4B(64, 0, 191, 255), 24)) << text(at(32, 16.5f));
    EXPECT_TRUE(near(at(0.5f, 8), kBlack, 12)) << text(at(0.5f, 8));
    EXPECT_TRUE(near(at(63.5f, 8), kWhite, 12)) << text(at(63.5f, 8));
}

TEST_F(RendererTest, FadeUpShowsTheNewSceneBelowItsRisingEdgeAndTheOldAbove) {
    Scene* out = runScene();
    out->addChild(LayerColor::create(kRed, 64.f, 64.f));
    Scene* in = Scene::create();
    in->addChild(LayerColor::create(kBlue, 64.f, 64.f));
    director()->replaceScene(TransitionFadeUp::create(1.f, in));
    stepFrames(1);
    stepSeconds(0.5f);
    draw();
    // Half way the edge runs from 3/8 to 5/8 of the height.
    EXPECT_TRUE(near(at(32, 8), kBlue)) << text(at(32, 8));
    EXPECT_TRUE(near(at(32, 56), kRed)) << text(at(32, 56));
    const Color4B mid = at(32, 32);
    EXPECT_GT(mid.r, 80);
    EXPECT_GT(mid.b, 80);
}

TEST_F(RendererTest, SlideTransitionShowsBothScenesOnTheWay) {
    Scene* out = runScene();
    out->addChild(LayerColor::create(kRed, 64.f, 64.f));
    Scene* in = Scene::create();
    in->addChild(LayerColor::create(kBlue, 64.f, 64.f));
    director()->replaceScene(TransitionSlideInR::create(1.f, in));
    stepFrames(1);
    stepSeconds(0.5f);
    draw();
    // The new scene comes in from the right, pushing the old one out.
    EXPECT_TRUE(near(at(8, 32), kRed)) << text(at(8, 32));
    EXPECT_TRUE(near(at(56, 32), kBlue)) << text(at(56, 32));
    stepSeconds(0.6f);
    draw();
    EXPECT_TRUE(near(at(8, 32), kBlue));
}

TEST_F(RendererTest, CrossFadeBlendsTheOldSceneOverTheNew) {
    Scene* out = runScene();
    out->addChild(LayerColor::create(kWhite, 64.f, 64.f));
    Scene* in = Scene::create();
    in->addChild(LayerColor::create(kBlack, 64.f, 64.f));
    director()->replaceScene(TransitionCrossFade::create(1.f, in));
    stepFrames(1);
    stepSeconds(0.5f);
    draw();
    const Color4B mid = at(32, 32);
    EXPECT_GT(mid.r, 90);
    EXPECT_LT(mid.r, 165);
}

TEST_F(RendererTest, ScreenCaptureWritesTheDrawnFrame) {
    Scene* scene = runScene();
    LayerColor* layer = LayerColor::create(kRed, 32.f, 64.f);
    scene->addChild(layer);
    useRendererForScreenCapture(&renderer);
    bool done = false;
    bool ok = false;
    std::string path;
    Device::captureScreen(
        [&](bool succeed, const std::string& file) {
            done = true;
            ok = succeed;
            path = file;
        },
        "capture.png");
    ASSERT_TRUE(finishCaptures());
    useRendererForScreenCapture(nullptr);
    ASSERT_TRUE(done);
    ASSERT_TRUE(ok);
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path, true));
    ASSERT_EQ(image.getWidth(), 64);
    const auto& pixels = *image.getPixels();
    auto pixel = [&](int x, int y) {
        const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * 64 + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    EXPECT_TRUE(near(pixel(10, 10), kRed)) << text(pixel(10, 10));
    EXPECT_TRUE(near(pixel(50, 10), kBlack)) << text(pixel(50, 10));
}

// A capture waiting for its frame keeps the last one drawn; drawn again
// while it waits, that one copy is drawn over, but never a copy that the
// capture's worker still reads.
TEST_F(RendererTest, TheFrameKeptForAWaitingCaptureIsReusedUnlessItIsStillRead) {
    Scene* scene = runScene();
    LayerColor* layer = LayerColor::create(kRed, 64.f, 64.f);
    scene->addChild(layer);
    Device::captureScreen([](bool, const std::string&) {}, "capture.png");
    draw();
    const FrameBuffer* kept = renderer.frameForCapture().get();
    ASSERT_NE(kept, nullptr);
    layer->setColor(Color3B(0, 0, 255));
    draw();
    ASSERT_EQ(renderer.frameForCapture().get(), kept);
    EXPECT_TRUE(near(renderer.frameForCapture()->pixel(32, 32), kBlue)) << text(renderer.frameForCapture()->pixel(32, 32));

    const std::shared_ptr<FrameBuffer> read = renderer.frameForCapture();
    layer->setColor(Color3B(255, 0, 0));
    draw();
    ASSERT_NE(renderer.frameForCapture(), read);
    EXPECT_TRUE(near(read->pixel(32, 32), kBlue)) << text(read->pixel(32, 32));
    EXPECT_TRUE(near(renderer.frameForCapture()->pixel(32, 32), kRed)) << text(renderer.frameForCapture()->pixel(32, 32));
    ASSERT_TRUE(finishCaptures());
}

// Captures: the picture of the frame the player saw, of the screen rather
// than of the transition that brings it.
class CaptureTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        useRendererForScreenCapture(&renderer);
    }
    void TearDown() override {
        useRendererForScreenCapture(nullptr);
        RendererTest::TearDown();
    }
    // Asks for a capture and runs frames as the host does (a frame, then
    // its drawing) until it is answered; the colour at the middle of it.
    // The answer comes from the encoding worker, which a loaded machine
    // may hold back for a while: frames keep running until it comes, with
    // only a generous bound so a capture that never answers still fails.
    Color4B captureWhileRunning() {
        bool done = false;
        std::string path;
        Device::captureScreen(
            [&](bool ok, const std::string& file) {
                done = true;
                path = ok ? file : std::string();
            },
            "capture.png");
        draw();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done && std::chrono::steady_clock::now() < giveUp) {
            stepFrames(1);
            draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Image image;
        if (!done || path.empty() || !image.initWithImageFile(path, true)) return Color4B(1, 2, 3, 4);
        const unsigned char* p = &(*image.getPixels())[(static_cast<std::size_t>(32) * 64 + 32) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }
};

TEST_F(CaptureTest, ACaptureReadsTheFrameDrawnRatherThanDrawingAgain) {
    Scene* scene = runScene();
    LayerColor* layer = LayerColor::create(kRed, 64.f, 64.f);
    scene->addChild(layer);
    bool done = false;
    std::string path;
    Device::captureScreen(
        [&](bool ok, const std::string& file) {
            done = ok;
            path = file;
        },
        "capture.png");
    draw();
    // Changed after the frame was drawn, and never drawn: not what the
    // player saw when the capture was asked for.
    layer->setColor(Color3B(0, 0, 255));
    ASSERT_TRUE(finishCaptures());
    ASSERT_TRUE(done);
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path, true));
    const unsigned char* p = &(*image.getPixels())[(static_cast<std::size_t>(32) * 64 + 32) * 4];
    EXPECT_TRUE(near(Color4B(p[0], p[1], p[2], p[3]), kRed));
}

TEST_F(CaptureTest, ACaptureAskedForAsAScreenComesInShowsThatScreen) {
    Scene* out = runScene();
    out->addChild(LayerColor::create(kRed, 64.f, 64.f));
    stepFrames(1);
    Scene* in = Scene::create();
    in->addChild(LayerColor::create(kBlue, 64.f, 64.f));
    director()->replaceScene(TransitionSlideInR::create(0.5f, in));
    stepFrames(1);
    // The screen coming in asks at once, as the word-hunt home does.
    const Color4B shot = captureWhileRunning();
    EXPECT_TRUE(near(shot, kBlue)) << text(shot);
}

// A tap that opens a screen builds it and asks for its capture before the
// switch has happened: the capture waits for the switch (and the
// transition, when there is one) and shows the screen that comes in.
TEST_F(CaptureTest, ACaptureAskedBeforeThePendingSwitchShowsTheNewScreen) {
    struct Case {
        const char* what;
        bool transition;
        bool newPicture;
    };
    const Case cases[] = {{"plain switch", false, false},
                          {"slide in", true, false},
                          {"held for a picture not decoded yet", false, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene* out = runScene();
        out->addChild(LayerColor::create(kRed, 64.f, 64.f));
        stepFrames(1);
        draw();
        Scene* in = Scene::create();
        in->addChild(LayerColor::create(kBlue, 64.f, 64.f));
        if (c.newPicture) {
            // In a corner, off the middle the capture is read at.
            const std::string path = writablePath() + "corner" + std::to_string(n++) + ".png";
            ASSERT_TRUE(writeSolidPng(path, 8, 8, 0, 255, 0, 255));
            Sprite* corner = Sprite::create(path);
            corner->setPosition(4.f, 4.f);
            in->addChild(corner);
        }
        director()->replaceScene(c.transition ? static_cast<Scene*>(TransitionSlideInR::create(0.3f, in)) : in);
        const Color4B shot = captureWhileRunning();
        EXPECT_TRUE(near(shot, kBlue)) << text(shot);
    }
}

// Pictures from files: decoded once, from the header until drawn.
TEST_F(RendererTest, APictureFileIsDecodedOnceAcrossACachePurgeAndAReturn) {
    const std::string path = writablePath() + "once.png";
    ASSERT_TRUE(writeSolidPng(path, 32, 32, 0, 255, 0));
    DecodedPictures* decoded = DecodedPictures::getInstance();
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        Scene* scene = runScene();
        Sprite* sprite = Sprite::create(path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
        sprite->setPosition(16.f, 16.f);
        scene->addChild(sprite);
        draw();
        EXPECT_TRUE(near(at(16.f, 16.f), kGreen)) << text(at(16.f, 16.f));
        // Leaving a screen empties the texture cache as the screens do.
        TextureCache::getInstance()->removeAllTextures();
        TextureCache::getInstance()->removeUnusedTextures();
        stepFrames(1);
    }
    EXPECT_EQ(decoded->decodeCount(path), 1);
}

TEST_F(RendererTest, ARewrittenPictureFileIsDecodedAnewForItsNextTexture) {
    const std::string path = writablePath() + "face.png";
    ASSERT_TRUE(writeSolidPng(path, 16, 16, 255, 0, 0));
    Scene* scene = runScene();
    Sprite* first = Sprite::create(path);
    ASSERT_NE(first, nullptr);
    first->setPosition(8.f, 8.f);
    scene->addChild(first);
    draw();
    EXPECT_TRUE(near(at(8.f, 8.f), kRed));
    first->removeFromParent();
    TextureCache::getInstance()->removeAllTextures();
    // A downloaded picture saved again under the same name, a moment later
    // and of another size.
    ASSERT_TRUE(writeSolidPng(path, 20, 20, 0, 0, 255));
    Sprite* second = Sprite::create(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getContentSize(), Size(20, 20));
    second->setPosition(10.f, 10.f);
    scene->addChild(second);
    draw();
    EXPECT_TRUE(near(at(10.f, 10.f), kBlue)) << text(at(10.f, 10.f));
}

TEST_F(RendererTest, APictureBrokenPastItsHeaderShowsNothingAndDoesNotCrash) {
    const std::string good = writablePath() + "good.png";
    ASSERT_TRUE(writeSolidPng(good, 24, 24, 255, 255, 255));
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string cut = writablePath() + "cut.png";
    {
        std::ofstream out(cut, std::ios::binary);
        out << bytes.substr(0, bytes.size() - 20);
    }
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create(cut);
    ASSERT_NE(sprite, nullptr);  // the header is whole: the layout has its size
    EXPECT_EQ(sprite->getContentSize(), Size(24, 24));
    sprite->setPosition(12.f, 12.f);
    scene->addChild(sprite);
    draw();
    EXPECT_TRUE(near(at(12.f, 12.f), kBlack)) << text(at(12.f, 12.f));
    EXPECT_EQ(sprite->getTexture()->getPixels(), nullptr);
}

TEST_F(RendererTest, PicturesNoTextureShowsAreKeptWithinTheBudgetAndTheirSurfacesDropped) {
    DecodedPictures* decoded = DecodedPictures::getInstance();
    const std::size_t one = 40 * 40 * 4;
    decoded->setBudget(2 * one);
    // The decoded pixels' budget alone: surfaces of pictures no texture
    // shows are not kept.
    renderer.setPictureBudget(0);
    Scene* scene = runScene();
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) {
        paths.push_back(writablePath() + "p" + std::to_string(i) + ".png");
        ASSERT_TRUE(writeSolidPng(paths.back(), 40, 40, 10, 20, 30));
    }
    // Shown one after the other, each replacing the last.
    for (const std::string& path : paths) {
        scene->removeAllChildren();
        TextureCache::getInstance()->removeUnusedTextures();
        Sprite* sprite = Sprite::create(path);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(20.f, 20.f);
        scene->addChild(sprite);
        stepFrames(1);
        draw();
        EXPECT_LE(decoded->idleBytes(), 2 * one);
    }
    // The one on screen is held whatever the budget; its surface alone stays.
    decoded->setBudget(0);
    EXPECT_EQ(decoded->idleBytes(), 0u);
    EXPECT_EQ(decoded->heldBytes(), one);
    decoded->setBudget(one);
    Sprite* last = Sprite::create(paths[0]);
    ASSERT_NE(last, nullptr);
    scene->addChild(last);
    draw();
    EXPECT_EQ(renderer.pictureCount(), 2u);
    EXPECT_EQ(decoded->decodeCount(paths[0]), 2);  // dropped by the budget, so decoded again
}

TEST_F(RendererTest, OpaqueClearAndHalfClearPixelsOfAPictureBlendOverWhatLiesBelow) {
    // One picture, three columns: opaque, clear and half clear.
    const Color4B kOrange(200, 100, 50, 255);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(48) * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 48; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * 48 + x) * 4];
            p[0] = kOrange.r;
            p[1] = kOrange.g;
            p[2] = kOrange.b;
            p[3] = x < 16 ? 255 : x < 32 ? 0 : 128;
        }
    }
    // Drawn from memory and from a file (decoded on the worker).
    const std::string path = writablePath() + "columns.png";
    Image image;
    ASSERT_TRUE(image.initWithRgba(48, 16, rgba.data()));
    ASSERT_TRUE(image.saveToFile(path));
    // Owned here from `new`; each sprite takes its own reference.
    auto* texture = new Texture2D();
    texture->initWithRgba(48, 16, rgba.data());
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from a file" : "from memory");
        Scene* scene = runScene();
        Sprite* sprite = fromFile ? Sprite::create(path) : Sprite::createWithTexture(texture);
        ASSERT_NE(sprite, nullptr);
        scene->addChild(LayerColor::create(kBlue, 64.f, 64.f));
        sprite->setAnchorPoint(Vec2::ZERO);
        scene->addChild(sprite);
        draw();
        EXPECT_TRUE(near(at(8, 8), kOrange, 1)) << text(at(8, 8));
        EXPECT_TRUE(near(at(24, 8), kBlue, 1)) << text(at(24, 8));
        EXPECT_TRUE(near(at(40, 8), Color4B(100, 50, 152, 255), 2)) << text(at(40, 8));
    }
    texture->release();
}

// Pictures shown one screen after another, each screen's textures released
// when it goes, as the texture cache does between screens.
class PictureReuseTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            paths.push_back(writablePath() + "q" + std::to_string(i) + ".png");
            ASSERT_TRUE(writeQuadrantPng(paths.back(), 16));
        }
        scene = runScene();
    }
    // Shows only the picture at paths[i], drawn at twice its size.
    void show(int i) {
        scene->removeAllChildren();
        stepFrames(1);
        TextureCache::getInstance()->removeUnusedTextures();
        Sprite* sprite = Sprite::create(paths[static_cast<std::size_t>(i)]);
        ASSERT_NE(sprite, nullptr);
        sprite->setScale(2.f);
        sprite->setPosition(32.f, 32.f);
        scene->addChild(sprite);
        draw();
        EXPECT_TRUE(near(at(20, 44), kRed)) << text(at(20, 44));
        EXPECT_TRUE(near(at(44, 20), kWhite)) << text(at(44, 20));
    }
    static constexpr std::size_t kOne = 16 * 16 * 4;
    std::vector<std::string> paths;
    Scene* scene = nullptr;
};

TEST_F(PictureReuseTest, APictureShownAgainAfterItsTextureWentIsNeitherConvertedNorResampledAgain) {
    show(0);
    show(1);
    const std::size_t made = renderer.pictureSurfacesMade();
    const std::size_t resampled = renderer.resampledPictureCount();
    EXPECT_EQ(made, 2u);
    EXPECT_GE(resampled, 2u);
    show(0);
    show(1);
    EXPECT_EQ(renderer.pictureSurfacesMade(), made);
    EXPECT_EQ(renderer.resampledPictureCount(), resampled);
    EXPECT_EQ(DecodedPictures::getInstance()->decodeCount(paths[0]), 1);
}

TEST_F(PictureReuseTest, PicturesNoTextureShowsAreDroppedLeastRecentlyDrawnFirstBeyondTheBudget) {
    // Room for one unshown picture (its pixels and its copy at twice its
    // size) but not two.
    renderer.setPictureBudget(kOne * 6);
    show(0);
    show(1);
    show(2);  // 0 and 1 unshown: 0, the older, goes
    EXPECT_EQ(renderer.pictureCount(), 2u);
    std::size_t made = renderer.pictureSurfacesMade();
    show(1);  // kept
    EXPECT_EQ(renderer.pictureSurfacesMade(), made);
    show(0);  // made again; 2 is now the older unshown one and goes
    EXPECT_EQ(renderer.pictureSurfacesMade(), made + 1);
    made = renderer.pictureSurfacesMade();
    show(1);
    EXPECT_EQ(renderer.pictureSurfacesMade(), made);
    show(2);
    EXPECT_EQ(renderer.pictureSurfacesMade(), made + 1);
}

// The store's budget covers the renderer's copies beside the pictures no
// texture holds: a screen whose own copies fill it does not keep the last
// screen's pictures beside them (the word-hunt map after the hub), however
// much room the renderer's own budget has left.
TEST_F(PictureReuseTest, PicturesNoTextureShowsGoWhenTheCopiesShownFillTheStoresBudget) {
    struct Case {
        const char* what;
        std::size_t storeBudget;
        std::size_t pictures;  // kept once the second screen is drawn
    };
    // Each picture drawn at twice its size: its copy takes four of its own
    // pixels' bytes. Shown, picture 1 and its copy; unshown, picture 0 and its copy.
    const Case cases[] = {
        {"room for both copies and the unshown pixels", 9 * kOne, 2u},
        {"room for both copies alone", 8 * kOne, 1u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer.clearCaches();
        DecodedPictures::getInstance()->setBudget(c.storeBudget);
        show(0);
        show(1);
        draw();
        EXPECT_EQ(renderer.pictureCount(), c.pictures);
        // Shown again, it is not decoded again while the store has room
        // for its pixels.
        const std::size_t made = renderer.pictureSurfacesMade();
        show(0);
        EXPECT_EQ(renderer.pictureSurfacesMade(), made + (c.pictures == 2u ? 0u : 1u));
        EXPECT_EQ(DecodedPictures::getInstance()->decodeCount(paths[0]), 1);
    }
}

TEST_F(PictureReuseTest, APictureOnScreenIsKeptWhateverTheBudget) {
    renderer.setPictureBudget(0);
    show(0);
    Sprite* second = Sprite::create(paths[1]);
    ASSERT_NE(second, nullptr);
    scene->addChild(second);
    draw();
    EXPECT_EQ(renderer.pictureCount(), 2u);
    const std::size_t made = renderer.pictureSurfacesMade();
    const std::size_t resampled = renderer.resampledPictureCount();
    // Another picture made while both are shown drops neither.
    Sprite* third = Sprite::create(paths[2]);
    ASSERT_NE(third, nullptr);
    scene->addChild(third);
    draw();
    draw();
    EXPECT_EQ(renderer.pictureCount(), 3u);
    EXPECT_EQ(renderer.pictureSurfacesMade(), made + 1);
    // Only the new picture's copy is made: those of the others are kept.
    EXPECT_LE(renderer.resampledPictureCount(), resampled + 1);
    third->removeFromParent();
    stepFrames(1);
    TextureCache::getInstance()->removeUnusedTextures();
    renderer.setPictureBudget(0);
    EXPECT_EQ(renderer.pictureCount(), 2u);
}

// A picture let go on purpose goes from every store once nothing shows it:
// its pixels, its surface and its copies, whatever the budgets would keep.
TEST_F(PictureReuseTest, APictureLetGoLeavesEveryStoreOnceNothingShowsIt) {
    DecodedPictures* decoded = DecodedPictures::getInstance();
    const auto pixelsShown = [this]() -> std::weak_ptr<const std::vector<unsigned char>> {
        auto* sprite = dynamic_cast<Sprite*>(scene->getChildren().front());
        return sprite != nullptr ? sprite->getTexture()->getDrawnPixels() : nullptr;
    };
    show(0);
    draw();  // the copies a frame made are counted at the next
    const std::weak_ptr<const std::vector<unsigned char>> first = pixelsShown();
    ASSERT_FALSE(first.expired());
    ASSERT_EQ(decoded->copyBytes(), 4 * kOne);  // drawn at twice its size
    // Still on screen: let go, it stays, neither decoded nor resampled again.
    const std::size_t resampled = renderer.resampledPictureCount();
    decoded->letGo(paths[0]);
    draw();
    draw();
    EXPECT_FALSE(first.expired());
    EXPECT_EQ(renderer.resampledPictureCount(), resampled);
    EXPECT_EQ(decoded->decodeCount(paths[0]), 1);
    // Its sprite gone, it goes at the next frame: only the one shown stays.
    show(1);
    draw();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(renderer.pictureCount(), 1u);
    EXPECT_EQ(decoded->heldBytes(), kOne);
    EXPECT_EQ(decoded->copyBytes(), 4 * kOne);

    // A picture the budgets keep for a return goes as soon as it is let go.
    const std::weak_ptr<const std::vector<unsigned char>> second = pixelsShown();
    show(2);
    draw();
    EXPECT_FALSE(second.expired());
    EXPECT_EQ(renderer.pictureCount(), 2u);
    decoded->letGo(paths[1]);
    draw();
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(renderer.pictureCount(), 1u);
    EXPECT_EQ(decoded->copyBytes(), 4 * kOne);

    // Shown again, it is decoded and its copy made again, as any picture;
    // a path never decoded is nothing to let go.
    show(0);
    EXPECT_EQ(decoded->decodeCount(paths[0]), 2);
    decoded->letGo(writablePath() + "none.png");
    draw();
    EXPECT_EQ(renderer.pictureCount(), 2u);
}

// Pictures made on the workers leave their pages to the workers' heaps when
// they go: a large one let go hands them back to the system once it is
// dropped (not while it is still drawn); a small one is left to the
// allocator, as is a large one that goes by the budget alone.
TEST_F(PictureReuseTest, ALargePictureLetGoHandsItsPagesBackOnceDroppedAndASmallOneDoesNot) {
    DecodedPictures* decoded = DecodedPictures::getInstance();
    const std::string large = writablePath() + "large.png";
    ASSERT_TRUE(writeQuadrantPng(large, 512));  // a MiB of pixels
    const auto showLarge = [&]() {
        scene->removeAllChildren();
        stepFrames(1);
        TextureCache::getInstance()->removeUnusedTextures();
        Sprite* sprite = Sprite::create(large);
        ASSERT_NE(sprite, nullptr);
        sprite->setScale(0.125f);
        sprite->setPosition(32.f, 32.f);
        scene->addChild(sprite);
        draw();
        EXPECT_TRUE(near(at(20, 44), kRed)) << text(at(20, 44));
    };
    const std::size_t returned = renderer.pagesReturnedCount();
    show(0);
    decoded->letGo(paths[0]);
    show(1);
    draw();
    EXPECT_EQ(decoded->decodeCount(paths[0]), 1);
    EXPECT_EQ(renderer.pagesReturnedCount(), returned) << "a small picture";

    showLarge();
    decoded->letGo(large);
    draw();
    draw();
    EXPECT_EQ(renderer.pagesReturnedCount(), returned) << "still drawn";
    show(1);
    draw();
    EXPECT_EQ(renderer.pictureCount(), 1u);
    EXPECT_EQ(renderer.pagesReturnedCount(), returned + 1);
    draw();
    EXPECT_EQ(renderer.pagesReturnedCount(), returned + 1) << "once";

    // Shown again and gone by the budget, not let go: nothing handed back.
    showLarge();
    show(1);
    renderer.setPictureBudget(0);
    draw();
    EXPECT_EQ(renderer.pictureCount(), 1u);
    EXPECT_EQ(renderer.pagesReturnedCount(), returned + 1);
}

// Text: frames big enough for a line of it.
class TextRenderTest : public RendererTest {
protected:
    Size frameSize() const override { return Size(320.f, 120.f); }
    Size designSize() const override { return Size(320.f, 120.f); }
    void SetUp() override {
        RendererTest::SetUp();
        Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
    }
    void TearDown() override {
        Label::setTextMeasurer(nullptr);
        RendererTest::TearDown();
    }
    // The box of the pixels brighter than the background, in frame pixels.
    Rect ink() const {
        int minX = frame.width(), minY = frame.height(), maxX = -1, maxY = -1;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixel(x, y).r > 60) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        if (maxX < 0) return Rect::ZERO;
        return Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                    static_cast<float>(maxY - minY + 1));
    }
};

TEST_F(TextRenderTest, DevanagariConjunctShapesToFewerGlyphsAndFitsItsMeasuredWidth) {
    // "क्षत्रिय": ksha and tra are conjuncts, the i sign goes before its
    // consonant.
    const std::string word = "\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F";
    FontDescription font;
    font.fontName = "Fonts/Oswald.ttf";
    font.fontSize = 40.f;
    TextShaper& shaper = TextShaper::getInstance();
    EXPECT_LT(shaper.glyphCount(word, font), static_cast<int>(utf8Length(word)));
    EXPECT_EQ(shaper.glyphCount("abc", font), 3);

    Scene* scene = runScene();
    Label* label = Label::createWithTTF(word, "Fonts/Oswald.ttf", 40.f);
    label->setPosition(160.f, 60.f);
    scene->addChild(label);
    EXPECT_FLOAT_EQ(label->getContentSize().width, shaper.lineWidth(word, font));
    draw();
    const Rect box = ink();
    const Size size = label->getContentSize();
    ASSERT_GT(box.size.width, 0.f) << "nothing drawn";
    EXPECT_GT(box.size.width, size.width * 0.6f);
    EXPECT_LE(box.size.width, size.width + 4.f);
    EXPECT_GE(box.origin.x, 160.f - size.width / 2.f - 3.f);
    EXPECT_LE(box.getMaxX(), 160.f + size.width / 2.f + 3.f);
}

// Odia: the vowel sign u belongs under the conjunct it follows. Debian's
// Noto Sans Oriya draws it after the next letter, under that letter: the
// conjunct of ssa and tta with u, then ka, read as if the u were ka's.
// A letter unit may draw past its advance (a Malayalam chandrakkala, a
// Telugu sign hanging right of its consonant): the ink half-width a label
// reports holds every pixel it draws, where half its width did not.
TEST_F(TextRenderTest, ALabelsInkHalfWidthHoldsWhatItDraws) {
    const char* units[] = {"\u0D28\u0D4D", "\u0D15\u0D4D\u0D37\u0D4D\u0D2E", "\u0C38\u0C4D\u0C24\u0C4D\u0C30\u0C40",
                           "\u0C15\u0C4D\u0C37\u0C4C", "\u0D24\u0D4D\u0D24\u0D4C", "\u0C1C\u0C4D\u0C1E\u0C3E"};
    bool pastItsAdvance = false;
    for (const char* unit : units) {
        SCOPED_TRACE(unit);
        Scene* scene = runScene();
        Label* label = Label::createWithSystemFont(unit, "Fonts/Oswald-bold.ttf", 40.f, Size(0.f, 110.f),
                                                   TextHAlignment::CENTER, TextVAlignment::CENTER);
        label->setPosition(160.f, 60.f);
        scene->addChild(label);
        draw();
        const Rect box = ink();
        ASSERT_GT(box.size.width, 0.f) << "nothing drawn";
        const float half = label->getInkHalfWidth();
        EXPECT_GE(box.getMinX(), 160.f - half - 1.5f);
        EXPECT_LE(box.getMaxX(), 160.f + half + 1.5f);
        if (std::max(160.f - box.getMinX(), box.getMaxX() - 160.f) > label->getContentSize().width / 2.f + 1.5f) {
            pastItsAdvance = true;
        }
    }
    EXPECT_TRUE(pastItsAdvance) << "no unit drew past its advance: the case is not shown";
}

TEST_F(TextRenderTest, OdiaVowelSignUnderAConjunctStaysUnderIt) {
    const std::string conjunct = "\u0B37\u0B4D\u0B1F";  // ଷ୍ଟ
    const std::string sign = "\u0B41";                    // ୁ
    const std::string next = "\u0B15";                    // କ
    const float left = 20.f;
    // The ink of a word drawn from `left`, one flag a pixel.
    auto inkOf = [&](const std::string& word) {
        Scene* scene = runScene(Scene::create());
        Label* label = Label::createWithTTF(word, "Fonts/Oswald.ttf", 60.f);
        label->setAnchorPoint(Vec2(0.f, 0.5f));
        label->setPosition(left, 60.f);
        scene->addChild(label);
        draw();
        std::vector<bool> ink(static_cast<std::size_t>(frame.width()) * frame.height());
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) ink[static_cast<std::size_t>(y) * frame.width() + x] = frame.pixel(x, y).r > 60;
        return ink;
    };
    FontDescription font;
    font.fontName = "Fonts/Oswald.ttf";
    font.fontSize = 60.f;
    TextShaper& shaper = TextShaper::getInstance();
    const float conjunctEnd = left + shaper.lineWidth(conjunct, font);
    const float nextMiddle = conjunctEnd + shaper.lineWidth(next, font) / 2.f;
    const std::vector<bool> with = inkOf(conjunct + sign + next);
    const std::vector<bool> without = inkOf(conjunct + next);
    // Where the sign adds ink: its hook may reach a little past the
    // conjunct's advance, never under the middle of the next letter.
    int signPixels = 0, rightmost = -1;
    double sumX = 0.0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * frame.width() + x;
            if (with[i] && !without[i]) {
                ++signPixels;
                sumX += x;
                rightmost = std::max(rightmost, x);
            }
        }
    }
    ASSERT_GT(signPixels, 20) << "the sign drew nothing";
    const double centre = sumX / signPixels;
    EXPECT_LT(centre, conjunctEnd) << "the sign is centred at x " << centre << ", past the conjunct's end at "
                                   << conjunctEnd;
    EXPECT_LT(static_cast<float>(rightmost), nextMiddle)
        << "the sign reaches x " << rightmost << ", under the next letter (its middle at " << nextMiddle << ")";
}

// The names the screens use come out in the family they stand for, and that
// family is installed: fontconfig does not swap in another one.
TEST_F(TextRenderTest, TheScreensFontNamesLoadTheirInstalledFamilies) {
    const std::pair<const char*, const char*> cases[] = {
        {"Fonts/Oswald.ttf", "Noto Sans Display"}, {"Arial", "Noto Sans"}, {"Fonts/Other.ttf", "Noto Sans"}};
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(fontFamilyFor(c.first).rfind(std::string(c.second) + ",", 0), 0u) << fontFamilyFor(c.first);
        PangoFontDescription* wanted = pango_font_description_new();
        pango_font_description_set_family(wanted, fontFamilyFor(c.first).c_str());
        pango_font_description_set_absolute_size(wanted, 20 * PANGO_SCALE);
        PangoFont* font = pango_font_map_load_font(map, context, wanted);
        ASSERT_NE(font, nullptr);
        PangoFontDescription* got = pango_font_describe(font);
        EXPECT_STREQ(pango_font_description_get_family(got), c.second);
        pango_font_description_free(got);
        g_object_unref(font);
        pango_font_description_free(wanted);
    }
    g_object_unref(context);
}

// A label draws the pixels Pango draws laying its text out at the label's
// size and placing it where the label's line stands, in five scripts, at
// sizes above and below the one the shaper lays every face out at.
TEST_F(TextRenderTest, ALabelDrawsWhatPangoDrawsAtItsSize) {
    const char* words[] = {"Word Hunt", "शब्द खोज", "சொல் வேட்டை", "ଷ୍ଟୁକ ଖୋଜ", "ক্ষুদ্র প্রশ্ন"};
    PangoContext* context = newShapingContext();
    for (const char* word : words) {
        for (const float size : {17.f, 33.5f, 71.f}) {
            SCOPED_TRACE(std::string(word) + " at " + std::to_string(size));
            Scene* scene = runScene(Scene::create());
            Label* label = Label::createWithTTF(word, "Fonts/Oswald.ttf", size);
            label->setAnchorPoint(Vec2::ZERO);
            label->setPosition(12.f, 20.f);
            scene->addChild(label);
            draw();

            // The same line laid out by Pango at the size, its baseline the
            // font's ascent under the top of the label's line.
            PangoFontDescription* desc = pango_font_description_new();
            pango_font_description_set_family(desc, fontFamilyFor("Fonts/Oswald.ttf").c_str());
            pango_font_description_set_absolute_size(desc, static_cast<double>(size) * PANGO_SCALE);
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, desc);
            pango_layout_set_text(layout, word, -1);
            PangoFontMetrics* metrics = pango_context_get_metrics(context, desc, nullptr);
            const double ascent = static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
            const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
            pango_font_metrics_unref(metrics);
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width(), frame.height());
            cairo_t* cr = cairo_create(surface);
            const double lineTop = 20.0 + label->getLines()[0].origin.y + label->getLineHeight();
            cairo_move_to(cr, 12.0, frame.height() - lineTop + ascent - baseline);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            pango_cairo_show_layout(cr, layout);
            cairo_surface_flush(surface);

            // Coverage, pixel by pixel: the same to within antialiasing.
            const unsigned char* expected = cairo_image_surface_get_data(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            long ink = 0, apart = 0;
            int worst = 0;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    const int want = expected[y * stride + x * 4 + 3];
                    const Color4B got = frame.pixel(x, y);
                    const int drawn = got.r * got.a / 255;
                    ink += want;
                    apart += std::abs(drawn - want);
                    worst = std::max(worst, std::abs(drawn - want));
                }
            }
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            g_object_unref(layout);
            pango_font_description_free(desc);
            ASSERT_GT(ink, 0) << "Pango drew nothing";
            EXPECT_LE(worst, 24);
            EXPECT_LE(static_cast<double>(apart), 0.02 * static_cast<double>(ink));
        }
    }
    g_object_unref(context);
}

TEST_F(TextRenderTest, CentredLabelOfTheDeterministicMeasurerStillDrawsCentred) {
    Label::setTextMeasurer(nullptr);
    Scene* scene = runScene();
    Label* label = Label::createWithSystemFont("Zuze Games", "Arial", 30.f, Size(300.f, 60.f),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setPosition(160.f, 60.f);
    scene->addChild(label);
    draw();
    const Rect box = ink();
    ASSERT_GT(box.size.width, 0.f);
    EXPECT_NEAR(box.getMidX(), 160.f, 4.f);
    EXPECT_NEAR(box.getMidY(), 60.f, 8.f);
}

TEST_F(TextRenderTest, OutlineAndShadowDrawInTheirColoursAroundTheText) {
    Scene* scene = runScene();
    Label* label = Label::createWithTTF("HIT", "Fonts/Oswald.ttf", 60.f);
    label->setPosition(160.f, 60.f);
    label->setTextColor(Color4B(0, 0, 255, 255));
    label->enableOutline(Color4B(255, 0, 0, 255), 3);
    scene->addChild(label);
    draw();
    int red = 0, blue = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Color4B c = frame.pixel(x, y);
            if (c.r > 200 && c.b < 60) ++red;
            if (c.b > 200 && c.r < 60) ++blue;
        }
    EXPECT_GT(red, 50) << "outline";
    EXPECT_GT(blue, 50) << "fill";
}

// Labels a win or a popup scales in: plain, and with the effects that
// draw the text's outlines.
struct ScaledLabelCase {
    const char* name;
    const char* text;
    bool effects;
};
const ScaledLabelCase kScaledLabels[] = {
    {"plain", "Level complete!", false},
    {"outlined and shadowed", "शब्द खोज 250", true},
};

Label* scaledLabel(Scene* scene, const ScaledLabelCase& c) {
    Label* label = Label::createWithTTF(c.text, "Fonts/Oswald.ttf", 30.f);
    label->setPosition(160.f, 60.f);
    if (c.effects) {
        label->enableOutline(Color4B(255, 0, 0, 255), 2);
        label->enableShadow(Color4B(0, 0, 0, 200), Size(2.f, -2.f));
    }
    scene->addChild(label);
    return label;
}

std::vector<Color4B> pixelsOf(const FrameBuffer& frame) {
    std::vector<Color4B> pixels;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) pixels.push_back(frame.pixel(x, y));
    return pixels;
}

TEST_F(TextRenderTest, TextScaledOverManyFramesLeavesTheHeapBounded) {
    // Every frame of a scale animation is a scale never drawn before; each
    // one made Cairo keep a font and its glyph images.
    for (const ScaledLabelCase& c : kScaledLabels) {
        SCOPED_TRACE(c.name);
        Scene* scene = runScene(Scene::create());
        Label* label = scaledLabel(scene, c);
        float scale = 0.5f;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                scale += 0.004f;
                label->setScale(scale);
                draw();
            }
        };
        frames(20);
        const std::size_t before = mallinfo2().uordblks;
        frames(240);
        const std::size_t after = mallinfo2().uordblks;
        EXPECT_LT(after, before + 512 * 1024) << "heap grew by " << (after - before) / 1024 << " KiB";
    }
}

TEST_F(TextRenderTest, TextScaledInDrawsWhereItsStillLabelDrawsAndSettlesToTheSamePixels) {
    for (const ScaledLabelCase& c : kScaledLabels) {
        SCOPED_TRACE(c.name);
        // The same label still at 1.3, drawn in its first frame.
        Scene* still = runScene(Scene::create());
        scaledLabel(still, c)->setScale(1.3f);
        draw();
        const std::vector<Color4B> settled = pixelsOf(frame);
        const Rect stillInk = ink();

        Scene* scene = runScene(Scene::create());
        Label* label = scaledLabel(scene, c);
        for (float scale = 0.6f; scale < 1.29f; scale += 0.05f) {
            label->setScale(scale);
            draw();
        }
        label->setScale(1.3f);
        draw();
        // The last frame of the animation: the text at its place and size.
        const Rect movingInk = ink();
        EXPECT_NEAR(movingInk.getMinX(), stillInk.getMinX(), 1.f);
        EXPECT_NEAR(movingInk.getMaxX(), stillInk.getMaxX(), 1.f);
        EXPECT_NEAR(movingInk.getMinY(), stillInk.getMinY(), 1.f);
        EXPECT_NEAR(movingInk.getMaxY(), stillInk.getMaxY(), 1.f);
        // Still again: what a label never scaled draws.
        draw();
        EXPECT_TRUE(pixelsOf(frame) == settled);
    }
}

TEST_F(TextRenderTest, SkeletonShowsItsStandInPictureCaptionedWithTheCurrentAnimation) {
    const std::string dir = writablePath();
    std::ofstream(dir + "hero.skel") << "skel";
    std::ofstream(dir + "hero.atlas") << "hero.png\nsize: 40,40\n";
    std::ofstream(dir + "hero.skel.anims.json") << R"({"animations": {"wave": 1.0}})";
    ASSERT_TRUE(writeSolidPng(dir + "hero.png", 40, 40, 0, 200, 0));
    Scene* scene = runScene();
    SkeletonAnimation* hero = SkeletonAnimation::createWithBinaryFile(dir + "hero.skel", dir + "hero.atlas");
    ASSERT_NE(hero, nullptr);
    hero->setPosition(160.f, 80.f);
    hero->setAnimation(0, "wave", true);
    scene->addChild(hero);
    draw();
    EXPECT_TRUE(near(at(160, 80), Color4B(0, 200, 0, 255))) << "the stand-in picture " << text(at(160, 80));
    // The caption sits under the picture.
    int light = 0;
    for (int y = 45; y < 60; ++y)
        for (int x = 120; x < 200; ++x)
            if (at(static_cast<float>(x), static_cast<float>(y)).r > 150) ++light;
    EXPECT_GT(light, 15) << "the animation's name";
}

// Pictures of a screen handed to the director (a scene replaced or pushed,
// a layer opened over the running one) are decoded and resampled on the
// worker at the sizes they will be drawn at, tinted as drawn, so its first
// frame, once the worker has had the time, draws from ready copies; without
// that time it draws the same pixels, making what it lacks itself.
class ScreenPicturesTest : public RendererTest {
protected:
    // A screen of pictures from new files: an upright sprite at one and a
    // half times its size in the lower left, a flipped one in the lower
    // right, and a nine-slice panel across the top.
    Node* buildScreen(Node* root, const std::string& name) {
        for (int i = 0; i < 3; ++i) {
            const std::string path = writablePath() + name + std::to_string(i) + ".png";
            EXPECT_TRUE(writeQuadrantPng(path, 16));
            paths.push_back(path);
        }
        Sprite* upright = Sprite::create(paths[paths.size() - 3]);
        upright->setScale(1.5f);  // 24 pixels, from 4 to 28
        upright->setPosition(16.f, 16.f);
        root->addChild(upright);
        Sprite* flipped = Sprite::create(paths[paths.size() - 2]);
        flipped->setScale(1.5f);
        flipped->setFlippedX(true);
        flipped->setPosition(48.f, 16.f);
        root->addChild(flipped);
        auto* panel = ui::Scale9Sprite::create(paths[paths.size() - 1], Rect(0, 0, 16, 16), Rect(4, 4, 8, 8));
        panel->setAnchorPoint(Vec2::ZERO);
        panel->setPosition(2.f, 36.f);
        panel->setPreferredSize(Size(60.f, 26.f));
        root->addChild(panel);
        // A white bar tinted orange between them.
        const std::string bar = writablePath() + name + "bar.png";
        EXPECT_TRUE(writeSolidPng(bar, 16, 8, 255, 255, 255, 200));
        Sprite* tinted = Sprite::create(bar);
        tinted->setScale(3.f, 0.5f);  // 48 x 4, from 8 to 56 and 30 to 34
        tinted->setPosition(32.f, 32.f);
        tinted->setColor(Color3B(255, 128, 0));
        root->addChild(tinted);
        return root;
    }
    // What the screen above shows: the quadrants where they belong.
    void expectScreen() {
        EXPECT_TRUE(near(at(10, 22), kRed)) << text(at(10, 22));
        EXPECT_TRUE(near(at(22, 10), kWhite)) << text(at(22, 10));
        EXPECT_TRUE(near(at(42, 22), kGreen)) << "mirrored " << text(at(42, 22));
        EXPECT_TRUE(near(at(54, 10), kBlue)) << "mirrored " << text(at(54, 10));
        EXPECT_TRUE(near(at(3, 61), kRed)) << "panel corner " << text(at(3, 61));
        EXPECT_TRUE(near(at(61, 37), kWhite)) << "panel corner " << text(at(61, 37));
        EXPECT_TRUE(near(at(32, 32), Color4B(200, 100, 0, 255), 12)) << "tinted " << text(at(32, 32));
    }
    int decodedOnDraw() const { return DecodedPictures::getInstance()->decodedOnDraw(); }
    std::vector<std::string> paths;
};

TEST_F(ScreenPicturesTest, AScreenHandedOverDrawsItsFirstFramesFromPicturesReadiedOnTheWorker) {
    enum class Way { Replaced, Pushed, ThroughATransition, OpenedOverTheScene };
    struct Case {
        const char* name;
        Way way;
        int frames;  // drawn until it rests
    };
    const Case cases[] = {
        {"replaced", Way::Replaced, 1},
        {"pushed", Way::Pushed, 1},
        {"through a slide", Way::ThroughATransition, 24},
        {"opened over the running scene", Way::OpenedOverTheScene, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* old = runScene();
        old->addChild(LayerColor::create(kBlack, 64.f, 64.f));
        draw();
        const std::string name = "screen" + std::to_string(n++) + "_";
        if (c.way == Way::OpenedOverTheScene) {
            Node* layer = Node::create();
            old->addChild(buildScreen(layer, name));
            Director::prepareToShow(layer);
        } else {
            Scene* in = static_cast<Scene*>(buildScreen(Scene::create(), name));
            if (c.way == Way::Replaced) director()->replaceScene(in);
            if (c.way == Way::Pushed) director()->pushScene(in);
            if (c.way == Way::ThroughATransition) director()->replaceScene(TransitionSlideInR::create(0.3f, in));
        }
        DecodedPictures::getInstance()->waitForWorker();
        const int decoded = decodedOnDraw();
        const std::size_t resampled = renderer.resampledPictureCount();
        const std::size_t prepared = renderer.preparedPictureCount();
        for (int frame = 0; frame < c.frames; ++frame) {
            stepFrames(1);
            draw();
            EXPECT_EQ(decodedOnDraw(), decoded) << "frame " << frame;
            EXPECT_EQ(renderer.resampledPictureCount(), resampled) << "frame " << frame;
        }
        stepFrames(1);
        draw();
        expectScreen();
        EXPECT_EQ(decodedOnDraw(), decoded);
        EXPECT_EQ(renderer.resampledPictureCount(), resampled);
        // Three sprites and the panel's nine slices.
        EXPECT_GE(renderer.preparedPictureCount() - prepared, 12u);
    }
}

// A scene replaced in whose pictures are not decoded yet is held back, the
// old one still running and drawn, until the workers have readied them: the
// frame of the request pays for the build alone, and the new scene's first
// frame decodes and resamples nothing itself. Workers that never get there
// hold it back a few frames at most; a scene whose pictures are decoded
// already comes in at once, as one without pictures does.
TEST_F(ScreenPicturesTest, AReplacedSceneWaitsForItsPicturesOnlyWhenTheyAreNotDecodedYet) {
    enum class Workers { LetGo, NeverLetGo, DecodedBefore };
    struct Case {
        const char* what;
        Workers workers;
        bool transition;
    };
    const Case cases[] = {
        {"new pictures", Workers::LetGo, false},
        {"new pictures, through a slide", Workers::LetGo, true},
        {"workers that never get to them", Workers::NeverLetGo, false},
        {"pictures decoded before", Workers::DecodedBefore, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene* old = runScene();
        old->addChild(LayerColor::create(kBlack, 64.f, 64.f));
        draw();
        const std::string name = "held" + std::to_string(n++) + "_";
        if (c.workers == Workers::DecodedBefore) {
            // Shown once on a screen of their own, then left.
            director()->pushScene(static_cast<Scene*>(buildScreen(Scene::create(), name)));
            stepFrames(1);
            draw();
            director()->popScene();
            stepFrames(1);
            draw();
            paths.clear();
        }
        auto held = std::make_unique<test::HeldPictureWorkers>(writablePath() + name + "blocker.png");
        ASSERT_TRUE(held->held());
        const int decoded = decodedOnDraw();
        const std::size_t resampled = renderer.resampledPictureCount();
        Scene* in = static_cast<Scene*>(buildScreen(Scene::create(), name));
        director()->replaceScene(c.transition ? static_cast<Scene*>(TransitionSlideInR::create(0.3f, in)) : in);
        stepFrames(1);
        draw();
        if (c.workers == Workers::DecodedBefore) {
            EXPECT_EQ(director()->getRunningScene(), in);
            expectScreen();
            continue;
        }
        EXPECT_EQ(director()->getRunningScene(), old);
        EXPECT_TRUE(near(at(10, 22), kBlack)) << text(at(10, 22));
        if (c.workers == Workers::NeverLetGo) {
            for (int frame = 1; frame < Director::kMaxFramesForPictures; ++frame) {
                stepFrames(1);
                draw();
                EXPECT_EQ(director()->getRunningScene(), old) << "frame " << frame;
            }
            stepFrames(1);
            draw();
            EXPECT_EQ(director()->getRunningScene(), in);
            expectScreen();
            continue;
        }
        held.reset();
        stepFrames(1);
        draw();
        EXPECT_NE(director()->getRunningScene(), old);
        if (c.transition) {
            stepFrames(20);
            draw();
        }
        EXPECT_EQ(director()->getRunningScene(), in);
        expectScreen();
        EXPECT_EQ(decodedOnDraw(), decoded);
        EXPECT_EQ(renderer.resampledPictureCount(), resampled);
    }
}

// A tinted picture's tint is made on the worker with its copy, upright or
// turned at an angle (drawn through its transform, with no copy to ask
// for): the screen's first frames tint nothing on the engine thread.
TEST_F(ScreenPicturesTest, AScreensTintsAreMadeOnTheWorkerUprightOrTurned) {
    runScene();
    draw();
    Scene* in = Scene::create();
    const std::string bar = writablePath() + "tintbar.png";
    ASSERT_TRUE(writeSolidPng(bar, 16, 8, 255, 255, 255, 255));
    Sprite* upright = Sprite::create(bar);
    upright->setScale(2.f, 1.f);  // 32 x 8, from 0 to 32 and 12 to 20
    upright->setPosition(16.f, 16.f);
    upright->setColor(Color3B(255, 128, 0));
    in->addChild(upright);
    const std::string square = writablePath() + "tintsquare.png";
    ASSERT_TRUE(writeSolidPng(square, 16, 16, 255, 255, 255, 255));
    Sprite* turned = Sprite::create(square);
    turned->setRotation(30.f);
    turned->setPosition(44.f, 44.f);
    turned->setColor(Color3B(0, 128, 255));
    in->addChild(turned);
    director()->replaceScene(in);
    DecodedPictures::getInstance()->waitForWorker();
    const std::size_t tinted = renderer.tintedPictureCount();
    const int decoded = decodedOnDraw();
    // The old screen may stay up a frame while the new one's pictures come in.
    for (int frame = 0; frame < Director::kMaxFramesForPictures && director()->getRunningScene() != in; ++frame) {
        stepFrames(1);
        draw();
    }
    ASSERT_EQ(director()->getRunningScene(), in);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        stepFrames(1);
        draw();
        EXPECT_TRUE(near(at(16, 16), Color4B(255, 128, 0, 255), 12)) << text(at(16, 16));
        EXPECT_TRUE(near(at(44, 44), Color4B(0, 128, 255, 255), 12)) << text(at(44, 44));
        EXPECT_EQ(renderer.tintedPictureCount(), tinted);
        EXPECT_EQ(decodedOnDraw(), decoded);
    }
}

// A picture of one opaque colour is drawn as a fill, tinted or not: the
// copy the worker made of it for a screen readied ahead is not kept, while
// a picture with translucent pixels keeps the copy it is drawn from.
TEST_F(ScreenPicturesTest, APlainOpaquePictureReadiedAheadKeepsNoCopy) {
    struct Case {
        const char* name;
        int alpha;
        bool copyKept;
    };
    const Case cases[] = {{"opaque", 255, false}, {"translucent", 200, true}};
    DecodedPictures* decoded = DecodedPictures::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runScene();
        draw();
        Scene* in = Scene::create();
        const std::string veil = writablePath() + "veil" + std::to_string(c.alpha) + ".png";
        ASSERT_TRUE(writeSolidPng(veil, 16, 16, 255, 255, 255, c.alpha));
        Sprite* sprite = Sprite::create(veil);
        sprite->setScale(4.f);  // the whole 64 x 64 frame
        sprite->setPosition(32.f, 32.f);
        sprite->setColor(Color3B(0, 128, 255));
        in->addChild(sprite);
        director()->replaceScene(in);
        decoded->waitForWorker();
        for (int frame = 0; frame < Director::kMaxFramesForPictures && director()->getRunningScene() != in; ++frame) {
            stepFrames(1);
            draw();
        }
        ASSERT_EQ(director()->getRunningScene(), in);
        stepFrames(1);
        draw();
        const int a = c.alpha;
        EXPECT_TRUE(near(at(32, 32), Color4B(0, 128 * a / 255, a, 255), 12)) << text(at(32, 32));
        const std::size_t frameCopy = std::size_t{64} * 64 * 4;
        EXPECT_EQ(decoded->copyBytes() >= frameCopy, c.copyKept) << decoded->copyBytes();
    }
}

// The player asked to leave: while the screen is held on for the next
// one's pictures, a second tap on it (a button that pays and leaves) reaches
// nothing, nor does a key; the screen brought in takes both at once, and a
// hold given up for another request gives the input back.
TEST_F(ScreenPicturesTest, AScreenHeldOnForTheNextOnesPicturesTakesNoMoreInput) {
    int n = 0;
    const auto countTaps = [](Scene* scene, int* taps) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [taps](Touch*, Event*) {
            ++*taps;
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    };
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "the hold given up for a pushed scene" : "the held scene brought in");
        int oldTaps = 0, newTaps = 0;
        Scene* old = runScene();
        countTaps(old, &oldTaps);
        draw();
        tap(Vec2(32.f, 32.f));
        ASSERT_EQ(oldTaps, 1);
        const std::string name = "input" + std::to_string(n++) + "_";
        auto held = std::make_unique<test::HeldPictureWorkers>(writablePath() + name + "blocker.png");
        ASSERT_TRUE(held->held());
        Scene* in = static_cast<Scene*>(buildScreen(Scene::create(), name));
        countTaps(in, &newTaps);
        director()->replaceScene(in);
        stepFrames(1);
        draw();
        ASSERT_EQ(director()->getRunningScene(), old);
        tap(Vec2(32.f, 32.f));
        EXPECT_EQ(oldTaps, 1);
        Scene* next = in;
        if (givenUp) {
            next = Scene::create();
            countTaps(next, &newTaps);
            director()->pushScene(next);
        }
        held.reset();
        stepFrames(2);
        draw();
        ASSERT_EQ(director()->getRunningScene(), next);
        tap(Vec2(32.f, 32.f));
        EXPECT_EQ(newTaps, 1);
        EXPECT_EQ(oldTaps, 1);
    }
}

// A screen asked for while a transition slides another in wins over it
// when its pictures hold it back past the transition's end: the screen
// slid in does not take its place.
TEST_F(ScreenPicturesTest, AScreenHeldForItsPicturesWinsOverATransitionEndingMeanwhile) {
    runScene();
    draw();
    Scene* slid = Scene::create();
    slid->addChild(LayerColor::create(kBlack, 64.f, 64.f));
    director()->replaceScene(TransitionSlideInR::create(0.1f, slid));
    stepFrames(1);
    draw();
    ASSERT_NE(dynamic_cast<TransitionScene*>(director()->getRunningScene()), nullptr);
    auto held = std::make_unique<test::HeldPictureWorkers>(writablePath() + "meanwhile_blocker.png");
    ASSERT_TRUE(held->held());
    Scene* asked = static_cast<Scene*>(buildScreen(Scene::create(), "meanwhile_"));
    director()->replaceScene(asked);
    // Past the transition's end, the workers still busy.
    stepFrames(10);
    draw();
    EXPECT_NE(director()->getRunningScene(), slid);
    held.reset();
    stepFrames(2);
    draw();
    EXPECT_EQ(director()->getRunningScene(), asked);
    expectScreen();
    EXPECT_FALSE(director()->getEventDispatcher()->isInputBlocked());
}

// Drawn at once, before the worker may have done anything (a pushed scene
// comes in at once), the screen shows the same: a picture not ready is
// decoded and resampled by the draw.
TEST_F(ScreenPicturesTest, AScreenDrawnBeforeTheWorkerIsDoneStillShowsEveryPicture) {
    Scene* old = runScene();
    draw();
    director()->pushScene(static_cast<Scene*>(buildScreen(Scene::create(), "hurried_")));
    stepFrames(1);
    draw();
    expectScreen();
    DecodedPictures::getInstance()->waitForWorker();
    // The copies the worker finishes late are the ones already made, or
    // stand in for them pixel for pixel.
    stepFrames(1);
    draw();
    expectScreen();
    (void)old;
}

// A screen drawn in the frame it is handed over in, before the worker can
// have made its copies, lays its pictures through their transforms instead
// of making the same copies on the engine thread; the worker's copies are
// then taken in, and no frame makes one of its own.
TEST_F(ScreenPicturesTest, AScreenDrawnInTheFrameItIsHandedOverInLeavesItsCopiesToTheWorker) {
    runScene();
    draw();
    const std::size_t resampled = renderer.resampledPictureCount();
    const std::size_t prepared = renderer.preparedPictureCount();
    director()->pushScene(static_cast<Scene*>(buildScreen(Scene::create(), "sameframe_")));
    stepFrames(1);
    draw();
    expectScreen();
    EXPECT_EQ(renderer.resampledPictureCount(), resampled);
    DecodedPictures::getInstance()->waitForWorker();
    for (int frame = 0; frame < 3; ++frame) {
        stepFrames(1);
        draw();
        expectScreen();
    }
    EXPECT_EQ(renderer.resampledPictureCount(), resampled);
    EXPECT_GE(renderer.preparedPictureCount() - prepared, 12u);
}

// A copy the worker never delivers is not waited for for ever: the draw
// makes it itself once the wait is over, and the screen shows the same
// throughout.
TEST_F(ScreenPicturesTest, ACopyTheWorkerNeverDeliversIsMadeByTheDrawAfterAWhile) {
    // A new cache hands the worker its resampler again, whatever happens.
    struct GiveBack {
        ~GiveBack() { PictureCache restores; }
    } giveBack;
    runScene();
    draw();
    DecodedPictures::setResampler(nullptr);
    const std::size_t resampled = renderer.resampledPictureCount();
    director()->replaceScene(static_cast<Scene*>(buildScreen(Scene::create(), "undelivered_")));
    DecodedPictures::getInstance()->waitForWorker();
    for (std::uint64_t frame = 0; frame < PictureCache::kAwaitFrames; ++frame) {
        stepFrames(1);
        draw();
        EXPECT_EQ(renderer.resampledPictureCount(), resampled) << "frame " << frame;
    }
    expectScreen();
    stepFrames(1);
    draw();
    expectScreen();
    EXPECT_GT(renderer.resampledPictureCount(), resampled);
    EXPECT_EQ(renderer.preparedPictureCount(), 0u);
}

// With no frame drawn yet (a test or a tool that never draws) nothing is
// resampled ahead: the first draw makes its copies itself.
TEST_F(ScreenPicturesTest, NothingIsResampledAheadForARendererThatHasNotDrawn) {
    Scene* first = runScene();
    (void)first;
    director()->replaceScene(static_cast<Scene*>(buildScreen(Scene::create(), "undrawn_")));
    DecodedPictures::getInstance()->waitForWorker();
    stepFrames(1);
    draw();
    expectScreen();
    EXPECT_EQ(renderer.preparedPictureCount(), 0u);
    EXPECT_GT(renderer.resampledPictureCount(), 0u);
}

}  // namespace
}  // namespace engine
