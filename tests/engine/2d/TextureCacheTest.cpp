/*
 * Checks how the texture cache loads, shares, purges and asynchronously delivers textures, using
 * PNG files written for each test. The full path of a picture is its key, and the reference count
 * tells who holds a texture: one for the cache, one more for a sprite using it. Tests that depend
 * on objects being let go step a frame first, because that drains the autorelease pool.
 * Asynchronous results also arrive only while frames are stepped.
 */
#include "engine/2d/TextureCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TextureCacheTest : public test::EngineTest {
protected:
    // Writing to an existing name replaces that file, which the test with the broken picture uses
    // to repair it.
    std::string picture(const std::string& name, int w, int h) {
        const std::string p = writablePath() + name;
        EXPECT_TRUE(writeSolidPng(p, w, h, 200, 100, 50));
        return p;
    }
    // The instance is fetched on each call and not stored, because a test here destroys it and a
    // kept pointer would dangle.
    TextureCache* cache() { return TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, LoadsOnceAndSharesByFullPath) {
    const std::string a = picture("a.png", 30, 20);
    Texture2D* t = cache()->addImage(a);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 30);
    EXPECT_EQ(t->getPixelsHigh(), 20);
    EXPECT_EQ(t->getContentSize(), Size(30, 20));
    EXPECT_EQ(t->getPath(), a);
    EXPECT_EQ(t->getReferenceCount(), 1u);  // the cache's own reference

    EXPECT_EQ(cache()->addImage(a), t);
    EXPECT_EQ(cache()->getTextureForKey(a), t);
    EXPECT_EQ(cache()->getTextureFilePath(t), a);
    EXPECT_EQ(cache()->getTextureCount(), 1u);

    // A relative name resolves through the search paths to the same key.
    FileUtils::getInstance()->addSearchPath(writablePath(), true);
    EXPECT_EQ(cache()->addImage("a.png"), t);
    EXPECT_EQ(cache()->getTextureForKey("a.png"), t);
    // A separate entry under the short name would have made this 2.
    EXPECT_EQ(cache()->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, MissingOrUnreadablePicturesGiveNullAndAreNotCached) {
    EXPECT_EQ(cache()->addImage(writablePath() + "missing.png"), nullptr);
    EXPECT_EQ(cache()->addImage(""), nullptr);
    {
        // The enclosing block closes the stream, so the bytes are on disk before the load is
        // tried.
        std::ofstream out(writablePath() + "broken.png", std::ios::binary);
        out << "\x89PNG\r\n\x1a\n garbage that is no picture";
    }
    EXPECT_EQ(cache()->addImage(writablePath() + "broken.png"), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    // A failed load leaves no null entry under its key. If it did, the repaired file below would
    // never be read.
    EXPECT_EQ(cache()->getTextureForKey(writablePath() + "broken.png"), nullptr);

    // Once the file is repaired it loads.
    picture("broken.png", 5, 6);
    Texture2D* t = cache()->addImage(writablePath() + "broken.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), Size(5, 6));
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesHeldBySprites) {
    runScene();
    const std::string held = picture("held.png", 10, 10);
    const std::string loose = picture("loose.png", 12, 12);
    Sprite* sprite = Sprite::create(held);
    ASSERT_NE(sprite, nullptr);
    // The scene's reference keeps the sprite alive once the pool is drained, and through it the
    // sprite's reference to the texture.
    runningScene()->addChild(sprite);
    Texture2D* heldTexture = cache()->getTextureForKey(held);
    ASSERT_NE(cache()->addImage(loose), nullptr);
    stepFrames(1);  // drains the autorelease pool

    cache()->removeUnusedTextures();
    // Only the cache holds this one, so its count is 1 and the purge drops it. The other stands at
    // 2, cache and sprite, and stays.
    EXPECT_EQ(cache()->getTextureForKey(loose), nullptr);
    EXPECT_EQ(cache()->getTextureForKey(held), heldTexture);
    EXPECT_EQ(heldTexture->getReferenceCount(), 2u);

    // Once the sprite is gone nothing holds it.
    sprite->removeFromParent();
    stepFrames(1);
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureForKey(held), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveAllLeavesHeldTexturesAliveForTheirHolders) {
    runScene();
    const std::string p = picture("p.png", 8, 4);
    Sprite* sprite = Sprite::create(p);
    ASSERT_NE(sprite, nullptr);
    runningScene()->addChild(sprite);
    Texture2D* old = sprite->getTexture();
    stepFrames(1);

    cache()->removeAllTextures();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_EQ(cache()->getTextureForKey(p), nullptr);
    // The cache gave up its reference, so the count falls from 2 to 1 and the sprite is the sole
    // owner. The check is fatal because the old pointer is used right after it.
    ASSERT_EQ(sprite->getTexture(), old);
    EXPECT_EQ(old->getReferenceCount(), 1u);
    EXPECT_EQ(old->getPixelsWide(), 8);

    // Loading again makes a new cached texture; the sprite keeps its own.
    Texture2D* fresh = cache()->addImage(p);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getReferenceCount(), 1u);
    EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(8, 4));
}

TEST_F(TextureCacheTest, RemoveTextureByKeyOrPointer) {
    const std::string a = picture("a.png", 2, 2);
    const std::string b = picture("b.png", 3, 3);
    Texture2D* ta = cache()->addImage(a);
    Texture2D* tb = cache()->addImage(b);
    ASSERT_NE(ta, nullptr);
    ASSERT_NE(tb, nullptr);
    cache()->removeTextureForKey(a);
    EXPECT_EQ(cache()->getTextureForKey(a), nullptr);
    // The cache held the only reference, so the pointer must not be used after this call.
    cache()->removeTexture(tb);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    // Unknown keys and null are harmless.
    cache()->removeTextureForKey("never-loaded.png");
    cache()->removeTexture(nullptr);
}

TEST_F(TextureCacheTest, AsyncLoadCompletesOnALaterFrame) {
    runScene();
    const std::string p = picture("async.png", 16, 9);
    int calls = 0;
    Texture2D* got = nullptr;
    // The callbacks capture locals by reference, so every pending load has to be delivered or
    // cancelled before the test returns.
    cache()->addImageAsync(p, [&](Texture2D* t) {
        ++calls;
        got = t;
    });
    int missingCalls = 0;
    bool missingWasNull = false;
    cache()->addImageAsync(writablePath() + "nope.png", [&](Texture2D* t) {
        ++missingCalls;
        missingWasNull = t == nullptr;
    });
    int cancelledCalls = 0;
    cache()->addImageAsync(p, [&](Texture2D*) { ++cancelledCalls; });
    EXPECT_EQ(calls, 0);  // never synchronously
    // Unbinding drops both callbacks waiting on this path, the counting one and the cancelled one,
    // but not the request for the missing file. The single call expected later thus comes from the
    // request added next.
    cache()->unbindImageAsync(p);
    cache()->addImageAsync(p, [&](Texture2D* t) {
        ++calls;
        got = t;
    });

    stepFrames(1);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->getContentSize(), Size(16, 9));
    EXPECT_EQ(missingCalls, 1);
    EXPECT_TRUE(missingWasNull);
    EXPECT_EQ(cancelledCalls, 0);
    // Further frames show that a delivered callback is not run again.
    stepFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TextureCacheTest, AsyncCallbackDroppedByAResetNeverRuns) {
    const std::string p = picture("r.png", 4, 4);
    int calls = 0;
    cache()->addImageAsync(p, [&](Texture2D*) { ++calls; });
    // Destroyed while the request is still queued. The frames stepped afterwards must not deliver
    // it.
    TextureCache::destroyInstance();
    runScene();
    stepFrames(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
