/*
 * Runs sprites, sprite frames and the frame cache against real PNG and plist files that the tests
 * write under the writable path. A picture goes from its file through the texture cache into a
 * Texture2D; an atlas goes from its plist into named SpriteFrames, which sprites then look up by
 * name. Both caches are reached through getInstance() and shared, so the checks on frame counts
 * and reference counts need them to hold nothing from an earlier test. An atlas picture must be on
 * disk before its plist is loaded, because a plist whose texture is missing is refused as a whole.
 */
#include "engine/2d/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class SpriteTest : public test::EngineTest {
protected:
    // The returned full path doubles as the texture's key in the cache and as the value of
    // getPath(). A failed write is recorded as a test failure, but the path is still returned and
    // the test runs on.
    std::string picture(const std::string& name, int w, int h) {
        const std::string p = writablePath() + name;
        EXPECT_TRUE(writeSolidPng(p, w, h, 255, 255, 255));
        return p;
    }
    // Binary mode keeps the bytes exactly as given, which matters for the PNG signature, and trunc
    // replaces an existing file. The stream closes when the function returns, so the text is on
    // disk before the caller loads it.
    void writeText(const std::string& name, const std::string& text) {
        std::ofstream out(writablePath() + name, std::ios::binary | std::ios::trunc);
        out << text;
    }
};

TEST_F(SpriteTest, ContentSizeIsThePicturesPixelSize) {
    // Neither side is a power of two, so a size padded to 128 by 64 could not pass for the
    // picture's own.
    const std::string p = picture("hero.png", 77, 33);
    Sprite* s = Sprite::create(p);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(77, 33));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 77, 33));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getPath(), p);
    s->setPosition(100, 100);
    s->setScale(2.f);
    // Scaled by 2 the sprite is 154 by 66, and its centre anchor sits at (100, 100), so the box
    // starts half of that lower and further left, at (23, 67).
    EXPECT_EQ(s->getBoundingBox(), Rect(100 - 77, 100 - 33, 154, 66));

    // A packaged placeholder through the resource root.
    Sprite* packaged = Sprite::create("test/red_64x32.png");
    ASSERT_NE(packaged, nullptr);
    EXPECT_EQ(packaged->getContentSize(), Size(64, 32));
}

TEST_F(SpriteTest, MissingOrBrokenPictureGivesNoSprite) {
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    // Only the eight signature bytes of a PNG, with no picture data behind them: the file exists
    // and looks like a PNG at first, yet decoding has to fail.
    writeText("half.png", "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(Sprite::create(writablePath() + "half.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("unknown-frame.png"), nullptr);

    // Creating a sprite without arguments is no failure: it gives a usable sprite with no texture
    // and zero size, whereas the failed loads above give null.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
}

TEST_F(SpriteTest, SetTextureFromFileTakesTheNewPicturesSize) {
    Sprite* s = Sprite::create(picture("small.png", 10, 10));
    ASSERT_NE(s, nullptr);
    // Setting by path resets the rectangle to the whole new picture, so the old 10 by 10 must not
    // linger. Setting a texture object behaves differently, as the next test shows.
    s->setTexture(picture("big.png", 50, 40));
    EXPECT_EQ(s->getContentSize(), Size(50, 40));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 50, 40));

    // A missing picture leaves an empty sprite, not a crash.
    s->setTexture(writablePath() + "gone.png");
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), Size::ZERO);
}

TEST_F(SpriteTest, SetTextureObjectKeepsTheRectangle) {
    // The rectangle covers only part of the 20 by 20 picture, and the content size follows the
    // rectangle, not the texture.
    Sprite* s = Sprite::create(picture("a.png", 20, 20), Rect(0, 0, 8, 6));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(8, 6));
    Texture2D* other = TextureCache::getInstance()->addImage(picture("b.png", 64, 64));
    s->setTexture(other);
    EXPECT_EQ(s->getTexture(), other);
    // One reference belongs to the cache and one to the sprite. This has to be checked before the
    // second sprite below takes the same texture and raises the count.
    EXPECT_EQ(other->getReferenceCount(), 2u);
    EXPECT_EQ(s->getContentSize(), Size(8, 6));

    // An empty sprite takes the texture's whole size.
    Sprite* empty = Sprite::create();
    empty->setTexture(other);
    EXPECT_EQ(empty->getContentSize(), Size(64, 64));

    // Only the rectangle's size sets the content size; its origin (4, 4) just selects the texels.
    // The area ends at (34, 14), inside the 64 by 64 texture.
    s->setTextureRect(Rect(4, 4, 30, 10));
    EXPECT_EQ(s->getContentSize(), Size(30, 10));
}

TEST_F(SpriteTest, FlipDoesNotMoveTheNode) {
    Sprite* s = Sprite::create(picture("f.png", 10, 20));
    ASSERT_NE(s, nullptr);
    s->setPosition(5, 5);
    // Taken before flipping, as the reference for the later comparison. With a centre anchor at
    // (5, 5) and a size of 10 by 20 the box starts at (0, -5), and mirroring the picture must
    // change neither its origin nor its size.
    const Rect box = s->getBoundingBox();
    s->setFlippedX(true);
    s->setFlippedY(true);
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_TRUE(s->isFlippedY());
    EXPECT_EQ(s->getBoundingBox(), box);
    s->setFlippedY(false);
    EXPECT_FALSE(s->isFlippedY());
}

TEST_F(SpriteTest, TintMultipliesWithACascadingParentOnly) {
    const std::string p = picture("t.png", 4, 4);
    Node* parent = Node::create();
    // Without this flag on the parent, the child would show its own colour unchanged.
    parent->setCascadeColorEnabled(true);
    Sprite* child = Sprite::create(p);
    parent->addChild(child);
    child->setColor(Color3B(255, 128, 255));
    parent->setColor(Color3B(128, 255, 0));
    EXPECT_EQ(child->getColor(), Color3B(255, 128, 255));
    // The displayed colour is the product per channel over 255: red 255 * 128 / 255 = 128, green
    // 128 * 255 / 255 = 128, blue 255 * 0 / 255 = 0. The colour set on the child itself stays as
    // it was. Red and green get a tolerance of 1 for rounding.
    const Color3B shown = child->getDisplayedColor();
    EXPECT_NEAR(shown.r, 128, 1);
    EXPECT_NEAR(shown.g, 128, 1);
    EXPECT_EQ(shown.b, 0);

    // A sprite does not cascade to its own children by default.
    Sprite* grand = Sprite::create(p);
    child->addChild(grand);
    EXPECT_FALSE(child->isCascadeColorEnabled());
    EXPECT_FALSE(child->isCascadeOpacityEnabled());
    // Black and an opacity of 10 would show clearly on the grandchild if they were passed down.
    // The top parent's tint stops at the child as well, so the grandchild stays fully white and
    // opaque.
    child->setColor(Color3B(0, 0, 0));
    child->setOpacity(10);
    EXPECT_EQ(grand->getDisplayedColor(), Color3B::WHITE);
    EXPECT_EQ(grand->getDisplayedOpacity(), 255);
}

// --- atlases -------------------------------------------------------------------

const char* kAtlasV2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>coin.png</key>
    <dict>
      <key>frame</key><string>{{2,2},{40,30}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{5,3},{40,30}}</string>
      <key>sourceSize</key><string>{48,40}</string>
    </dict>
    <key>gem.png</key>
    <dict>
      <key>frame</key><string>{{50,2},{20,10}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{20,10}</string>
    </dict>
    <key>broken.png</key>
    <dict>
      <key>frame</key><string>{{1,2}}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
    <key>size</key><string>{128,64}</string>
  </dict>
</dict>
</plist>
)";

// Format 3 names its keys differently from format 2 and can list aliases for a frame. The metadata
// here holds no texture file name, which forces the loader to derive one from the plist's own
// name.
const char* kAtlasV3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>star.png</key>
    <dict>
      <key>aliases</key><array><string>star_alias.png</string></array>
      <key>spriteOffset</key><string>{0,1}</string>
      <key>spriteSize</key><string>{16,14}</string>
      <key>spriteSourceSize</key><string>{16,16}</string>
      <key>textureRect</key><string>{{0,0},{16,14}}</string>
      <key>textureRotated</key><false/>
    </dict>
  </dict>
  <key>metadata</key>
  <dict><key>format</key><integer>3</integer></dict>
</dict>
</plist>
)";

// This oldest layout has no metadata, hence no format number, and spreads each frame over separate
// numeric keys. The original width is negative on purpose: the test expects 14 from -14, so the
// reader has to drop the sign.
const char* kAtlasV0 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>old.png</key>
    <dict>
      <key>x</key><integer>3</integer>
      <key>y</key><integer>4</integer>
      <key>width</key><integer>10</integer>
      <key>height</key><integer>12</integer>
      <key>offsetX</key><real>0.5</real>
      <key>offsetY</key><real>0</real>
      <key>originalWidth</key><integer>-14</integer>
      <key>originalHeight</key><integer>12</integer>
    </dict>
  </dict>
</dict>
</plist>
)";

TEST_F(SpriteTest, AtlasFramesGiveSpritesOfTheirOriginalSize) {
    picture("sheet.png", 128, 64);
    writeText("sheet.plist", kAtlasV2);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile(writablePath() + "sheet.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(writablePath() + "sheet.plist"));

    SpriteFrame* coin = frames->getSpriteFrameByName("coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getRect(), Rect(2, 2, 40, 30));
    EXPECT_EQ(coin->getOffset(), Vec2(1, -2));
    EXPECT_EQ(coin->getOriginalSize(), Size(48, 40));
    EXPECT_FALSE(coin->isRotated());
    ASSERT_NE(coin->getTexture(), nullptr);
    // The plist gives the bare name sheet.png, which is looked up in the plist's own directory.
    EXPECT_EQ(coin->getTexture()->getPath(), writablePath() + "sheet.png");

    SpriteFrame* gem = frames->getSpriteFrameByName("gem.png");
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->isRotated());
    // The malformed frame is skipped, the others are kept.
    EXPECT_EQ(frames->getSpriteFrameByName("broken.png"), nullptr);
    // Coin and gem make two. The frame string of broken.png has one pair where a rectangle needs
    // two, so it yields no entry, and it does not fail the whole load either.
    EXPECT_EQ(frames->getSpriteFrameCount(), 2u);

    Sprite* s = Sprite::createWithSpriteFrameName("coin.png");
    ASSERT_NE(s, nullptr);
    // The sprite takes the untrimmed 48 by 40 as its size, though only 40 by 30 is stored in the
    // sheet. Layout therefore does not shift when an atlas trims transparent borders.
    EXPECT_EQ(s->getContentSize(), Size(48, 40));
    EXPECT_EQ(s->getTextureRect(), Rect(2, 2, 40, 30));
    EXPECT_EQ(s->getSpriteFrame(), coin);
    EXPECT_TRUE(s->isFrameDisplayed(coin));

    s->setSpriteFrame("gem.png");
    // Rotation inside the sheet does not swap the sides: the size stays 20 by 10 and the flag
    // alone records the turn.
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
    EXPECT_TRUE(s->isTextureRectRotated());
    s->setSpriteFrame("not-there.png");  // ignored
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
}

TEST_F(SpriteTest, AtlasFormatsThreeAndZeroAndTheTextureNamedAfterThePlist) {
    picture("stars.png", 32, 32);  // no textureFileName: the plist's name
    writeText("stars.plist", kAtlasV3);
    picture("legacy.png", 32, 32);
    writeText("legacy.plist", kAtlasV0);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile(writablePath() + "stars.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile(writablePath() + "legacy.plist"));

    SpriteFrame* star = frames->getSpriteFrameByName("star.png");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getRect(), Rect(0, 0, 16, 14));
    EXPECT_EQ(star->getOriginalSize(), Size(16, 16));
    EXPECT_EQ(star->getOffset(), Vec2(0, 1));
    EXPECT_EQ(star->getTexture()->getPath(), writablePath() + "stars.png");
    // An alias is a second name for the same frame object, not a copy, so the pointers match.
    EXPECT_EQ(frames->getSpriteFrameByName("star_alias.png"), star);

    SpriteFrame* old = frames->getSpriteFrameByName("old.png");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->getRect(), Rect(3, 4, 10, 12));
    EXPECT_EQ(old->getOriginalSize(), Size(14, 12));
    EXPECT_EQ(old->getOffset(), Vec2(0.5f, 0));

    // Removal by file takes the plist's frames together with their aliases, and leaves frames of
    // other plists, here old.png, in place.
    frames->removeSpriteFramesFromFile(writablePath() + "stars.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("star.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("star_alias.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("old.png"), nullptr);
}

TEST_F(SpriteTest, BadAtlasesAddNothing) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames->addSpriteFramesWithFile(writablePath() + "absent.plist"));
    // The text breaks off inside a key, so no element is ever closed and parsing cannot complete.
    writeText("bad.plist", "<plist><dict><key>frames</key><dict><key>x");
    EXPECT_FALSE(frames->addSpriteFramesWithFile(writablePath() + "bad.plist"));
    // A good plist whose texture is missing.
    writeText("orphan.plist", kAtlasV2);
    // This test writes no sheet.png and depends on none lying in the writable path. The frames
    // parse well, but none may stay behind without a texture, as the count of 0 confirms.
    EXPECT_FALSE(frames->addSpriteFramesWithFile(writablePath() + "orphan.plist"));
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("coin.png"), nullptr);
}

TEST_F(SpriteTest, FirstLoadedFrameOfANameWinsAndFramesHoldTheirTexture) {
    picture("sheet.png", 128, 64);
    writeText("sheet.plist", kAtlasV2);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile(writablePath() + "sheet.plist"));
    SpriteFrame* first = frames->getSpriteFrameByName("coin.png");
    // Loading the same plist again still reports success, but the existing frame object is kept,
    // so pointers taken earlier remain the current ones.
    ASSERT_TRUE(frames->addSpriteFramesWithFile(writablePath() + "sheet.plist"));
    EXPECT_EQ(frames->getSpriteFrameByName("coin.png"), first);

    // The texture survives a purge of unused textures while frames hold it.
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey(writablePath() + "sheet.png"), nullptr);
    // Dropping the frames releases their hold on the texture, so this must come before the second
    // purge. No frame of the loop runs in between, so the release has to take effect at once.
    frames->removeSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(writablePath() + "sheet.png"), nullptr);
}

TEST_F(SpriteTest, FrameOfAFileAndManualFrames) {
    const std::string p = picture("strip.png", 90, 30);
    // The middle one of three 30 by 30 tiles in a strip of 90 by 30.
    SpriteFrame* frame = SpriteFrame::create(p, Rect(30, 0, 30, 30));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getTexture(), nullptr);
    // A frame built by hand can be registered under a free name, without a plist, and is then
    // found like an atlas frame.
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "middle");
    Sprite* s = Sprite::createWithSpriteFrameName("middle");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 30));
    EXPECT_EQ(s->getTextureRect().origin, Vec2(30, 0));

    // A frame of a missing picture exists but has no texture.
    SpriteFrame* ghost = SpriteFrame::create(writablePath() + "ghost.png", Rect(0, 0, 5, 5));
    ASSERT_NE(ghost, nullptr);
    // A non-null frame therefore does not prove that its picture was loaded; the texture has to be
    // checked separately.
    EXPECT_EQ(ghost->getTexture(), nullptr);
}

}  // namespace
}  // namespace engine
