// The decoded-picture store's byte budget covers the renderer's copies of
// pictures too: pixels held for no texture make room for them, the longest
// unused first, and come back under the budget once the copies go.

#include <gtest/gtest.h>

#include <string>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class PictureBudgetTest : public test::EngineTest {};

TEST_F(PictureBudgetTest, TheRenderersCopiesCountAgainstTheBudgetOfIdlePixels) {
    DecodedPictures* decoded = DecodedPictures::getInstance();
    decoded->setCopyBytes(0);
    // Four pictures of 64 KiB each, decoded and then held by nothing.
    constexpr std::size_t kPicture = 128 * 128 * 4;
    std::string paths[4];
    for (int i = 0; i < 4; ++i) {
        paths[i] = writablePath() + "p" + std::to_string(i) + ".png";
        ASSERT_TRUE(writeSolidPng(paths[i], 128, 128, 10, 20, 30));
        ASSERT_NE(decoded->pixelsFor(paths[i], 128, 128), nullptr);
    }
    decoded->setBudget(5 * kPicture);
    EXPECT_EQ(decoded->idleBytes(), 4 * kPicture);

    struct Case {
        std::size_t copies;
        std::size_t idleLeft;
    };
    const Case cases[] = {
        {kPicture, 4 * kPicture},          // both fit
        {2 * kPicture, 3 * kPicture},      // the longest unused goes
        {5 * kPicture + 1, 0},             // copies alone over it: no idle pixels kept
    };
    for (const Case& c : cases) {
        decoded->setCopyBytes(c.copies);
        EXPECT_EQ(decoded->idleBytes(), c.idleLeft) << c.copies;
    }
    // Pixels let go are decoded again when next asked for.
    EXPECT_NE(decoded->pixelsFor(paths[3], 128, 128), nullptr);
    EXPECT_EQ(decoded->decodeCount(paths[3]), 2);
    decoded->setCopyBytes(0);
}

// Pixels decoded ahead for a texture that has not been drawn yet are not
// the budget's to drop: however far over it the store is, the first draw
// finds them decoded once, on the worker. A texture that goes undrawn lets
// its pixels go to the budget.
TEST_F(PictureBudgetTest, PixelsDecodedAheadForATextureAreKeptUntilItsFirstDraw) {
    DecodedPictures* decoded = DecodedPictures::getInstance();
    constexpr std::size_t kPicture = 128 * 128 * 4;
    const std::string drawn = writablePath() + "drawn.png";
    const std::string undrawn = writablePath() + "undrawn.png";
    for (const std::string& path : {drawn, undrawn}) ASSERT_TRUE(writeSolidPng(path, 128, 128, 10, 20, 30));
    decoded->setBudget(0);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage(drawn);
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(cache->addImage(undrawn), nullptr);
    decoded->waitForWorker();
    // Screens built meanwhile ask the budget to make room.
    decoded->setCopyBytes(4 * kPicture);
    EXPECT_EQ(decoded->heldBytes(), 2 * kPicture);
    const int onDraw = decoded->decodedOnDraw();
    ASSERT_NE(texture->getDrawnPixels(), nullptr);
    EXPECT_EQ(decoded->decodedOnDraw(), onDraw);
    EXPECT_EQ(decoded->decodeCount(drawn), 1);

    cache->removeTextureForKey(undrawn);
    EXPECT_EQ(decoded->heldBytes(), kPicture);
    decoded->setCopyBytes(0);
    decoded->setBudget(DecodedPictures::kDefaultBudget);
}

}  // namespace
}  // namespace engine
