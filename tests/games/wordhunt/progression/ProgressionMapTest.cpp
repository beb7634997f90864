// The progression map as the player sees and touches it: level nodes by
// status, the path and its dotted piece into the next region, the region
// bar, scrolling across regions (the background cross-fades, tinted for a
// region not reached yet), the locate-me button, and taps on levels.

#include "tests/games/wordhunt/progression/ProgressionTest.h"

#include "common/CustomListView.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Scale9Sprite.h"
#include "games/wordhunt/progression/ProgressionMapLayer.h"

using namespace engine;

namespace wordhunt_test {
namespace {

class ProgressionMapTest : public ProgressionTest {
protected:
    ProgressionMapLayer* openMap() {
        runScene();
        manager()->initialise();
        map = ProgressionMapLayer::create([this](int level) { taps.push_back(level); }, [this]() { ++backs; });
        EXPECT_NE(map, nullptr);
        runningScene()->addChild(map);
        stepSeconds(1.f);
        return map;
    }
    // Brings level `level`'s cell into view and answers its node.
    MapUnitNode* nodeOf(int level) {
        map->getListView()->scrollToIndex(static_cast<int>(manager()->levels.size()) - level);
        stepFrames(1);
        return map->getLevelNode(level);
    }
    // The picture a sprite shows, as the asset name it was loaded by.
    std::string texture(Sprite* sprite) const {
        if (sprite == nullptr || sprite->getTexture() == nullptr) return "";
        const std::string& path = sprite->getTexture()->getPath();
        const std::size_t at = path.find("ProgressionMap/");
        return at == std::string::npos ? path : path.substr(at);
    }
    // Drags the map by `dy` points (positive moves toward higher levels).
    void scrollBy(float dy) {
        const float step = std::abs(dy) > 60.f ? 60.f : std::abs(dy);
        float done = 0.f;
        while (done < std::abs(dy)) {
            const float d = std::min(step, std::abs(dy) - done);
            const float sign = dy > 0 ? -1.f : 1.f;
            drag(Vec2(384.f, 500.f), Vec2(384.f, 500.f + sign * d), 3);
            done += d;
            stepFrames(2);
        }
        stepSeconds(2.5f);
    }

    ProgressionMapLayer* map = nullptr;
    std::vector<int> taps;
    int backs = 0;
};

TEST_F(ProgressionMapTest, NodesShowTheirStatusAndFollowTheSavedPosition) {
    writeProgression({10, 10});
    setPosition(5);
    openMap();
    for (int level = 1; level <= 8; ++level) {
        MapUnitNode* node = nodeOf(level);
        ASSERT_NE(node, nullptr) << level;
        const LevelStatus want = level < 5 ? LevelStatus_Completed : level == 5 ? LevelStatus_Current : LevelStatus_Locked;
        EXPECT_EQ(node->getStatus(), want) << level;
        EXPECT_EQ(node->getLocatorIcon() != nullptr, level == 5) << level;
        EXPECT_EQ(node->getPulseCircle() != nullptr, level == 5) << level;
        EXPECT_EQ(texture(static_cast<Sprite*>(node->getHeaderButton()->getNormalImage())),
                  MapUnitNode::normalPicture(want))
            << level;
    }
    setPosition(6);
    map->setCurrentProgress();
    stepFrames(1);
    MapUnitNode* five = nodeOf(5);
    EXPECT_EQ(five->getStatus(), LevelStatus_Completed);
    EXPECT_EQ(five->getLocatorIcon(), nullptr);
    EXPECT_EQ(five->getPulseCircle(), nullptr);
    EXPECT_EQ(nodeOf(6)->getStatus(), LevelStatus_Current);
    EXPECT_NE(nodeOf(6)->getLocatorIcon(), nullptr);
}

TEST_F(ProgressionMapTest, LevelsAlternateSidesUpTheMapWithTheirOwnSizes) {
    writeProgression({60, 70});
    setPosition(1);
    me_fScaleY = 1.f;
    openMap();
    const auto& items = map->getListView()->getItems();
    ASSERT_EQ(items.size(), 130u);
    // Level 1 is the bottom cell, the last level the top one.
    EXPECT_FLOAT_EQ(items.back()->getContentSize().height, 150.f);
    EXPECT_FLOAT_EQ(items.front()->getContentSize().height, 299.25f + 160.f);
    EXPECT_FLOAT_EQ(items[5]->getContentSize().height, 299.25f);

    MapUnitNode* first = nodeOf(1);
    EXPECT_EQ(first->getPathCurve(), nullptr);
    EXPECT_FLOAT_EQ(first->getHeaderButton()->getPositionY(), 100.f);
    MapUnitNode* last = nodeOf(130);
    ASSERT_NE(last->getPathCurve(), nullptr);
    EXPECT_FLOAT_EQ(last->getPathCurve()->getPositionY(), -64.f);
    EXPECT_FLOAT_EQ(last->getHeaderButton()->getPositionY(),
                    207.f - 0.3f * last->getHeaderButton()->getContentSize().height);

    MapUnitNode* seven = nodeOf(7);
    EXPECT_TRUE(seven->isLeftSide());
    EXPECT_FLOAT_EQ(seven->getHeaderButton()->getPositionX(), -265.f);
    EXPECT_FLOAT_EQ(seven->getNameLabel()->getPositionX(), -200.f);
    EXPECT_EQ(seven->getNameLabel()->getString(), "L7");
    EXPECT_FLOAT_EQ(seven->getPathCurve()->getScaleX(), 1.f);
    MapUnitNode* eight = nodeOf(8);
    EXPECT_FALSE(eight->isLeftSide());
    EXPECT_FLOAT_EQ(eight->getHeaderButton()->getPositionX(), 265.f);
    EXPECT_FLOAT_EQ(eight->getPathCurve()->getScaleX(), -1.f);
    // Level 7 is drawn left of level 8 on the frame.
    EXPECT_LT(test::worldCenter(seven->getHeaderButton()).x, test::worldCenter(eight->getHeaderButton()).x);

    for (const auto& [level, size] : std::vector<std::pair<int, float>>{{5, 60.f}, {42, 50.f}, {123, 40.f}}) {
        EXPECT_FLOAT_EQ(nodeOf(level)->getNumberLabel()->getSystemFontSize(), size) << level;
    }
}

// A level's number leaves its button's tick, star or lock to be seen: it
// stands under the button, the first level's beside it (its button is the
// lowest, over the region bar).
TEST_F(ProgressionMapTest, EachLevelNumberStandsClearOfItsButton) {
    writeProgression({10, 10});
    setPosition(2);
    openMap();
    for (int level : {1, 2, 3, 4}) {
        MapUnitNode* node = nodeOf(level);
        ASSERT_NE(node, nullptr) << level;
        const Rect number = test::worldBoundingBox(node->getNumberLabel());
        const Rect button = test::worldBoundingBox(node->getHeaderButton());
        EXPECT_FALSE(number.intersectsRect(button)) << level;
        if (level > 1) {
            EXPECT_LT(number.getMidY(), button.getMinY()) << level;
            EXPECT_NEAR(number.getMidX(), button.getMidX(), 1.f) << level;
        }
    }
}

TEST_F(ProgressionMapTest, OnlyTheEntryIntoTheNextRegionIsDotted) {
    writeProgression({4, 4, 4});
    setPosition(6);  // region 2
    openMap();
    for (int level = 1; level <= 12; ++level) {
        EXPECT_EQ(nodeOf(level)->isDashed(), level == 9) << level;
    }
    EXPECT_EQ(texture(nodeOf(9)->getPathCurve()), "ProgressionMap/Dotted_SCurve.png");
    // In the last region nothing is dotted, also on nodes already made.
    setPosition(10);
    map->setCurrentProgress();
    for (int level = 1; level <= 12; ++level) EXPECT_FALSE(nodeOf(level)->isDashed()) << level;
    EXPECT_EQ(texture(nodeOf(9)->getPathCurve()), "ProgressionMap/S_Curve.png");
}

TEST_F(ProgressionMapTest, TappingACompletedOrTheCurrentLevelPlaysItAndALockedOneDoesNothing) {
    writeProgression({10});
    setPosition(3);
    openMap();
    struct Case {
        int level;
        const char* counter;
        const char* sound;
        bool plays;
    };
    const Case cases[] = {
        {1, "tap_completed_level", "Sound/map_cleared_level_clicked.mp3", true},
        {3, "tap_current_level", "Sound/map_cleared_level_clicked.mp3", true},
        {4, "tap_locked_level", "Sound/map_locked_level_clicked.mp3", false},
    };
    for (const Case& c : cases) {
        taps.clear();
        const std::size_t sounds = played(c.sound);
        const int before = countOf(c.counter);
        MapUnitNode* node = nodeOf(c.level);
        stepSeconds(1.f);
        tapNode(node->getHeaderButton());
        EXPECT_EQ(countOf(c.counter), before + 1) << c.level;
        EXPECT_EQ(played(c.sound), sounds + 1) << c.level;
        EXPECT_EQ(taps, c.plays ? std::vector<int>{c.level} : std::vector<int>{}) << c.level;
    }
}

TEST_F(ProgressionMapTest, TheRegionBarCountsTheLevelsDoneInTheCurrentRegion) {
    writeProgression({5, 10});
    struct Case {
        int level;
        const char* text;
        float width;
    };
    for (const Case& c : {Case{8, "2 / 10", 90.f}, Case{6, "0 / 10", 0.f}, Case{5, "4 / 5", 360.f}}) {
        setPosition(c.level);
        openMap();
        EXPECT_EQ(map->getProgressText()->getString(), c.text) << c.level;
        EXPECT_FLOAT_EQ(map->getProgressFill()->getContentSize().width, c.width) << c.level;
        EXPECT_EQ(map->getProgressRegionLabel()->getString(), c.level > 5 ? "River-hi" : "Forest-hi");
        EXPECT_EQ(map->getRegionNameLabel()->getString(), c.level > 5 ? "River-hi" : "Forest-hi");
        map->removeFromParent();
    }
}

TEST_F(ProgressionMapTest, ScrollingAcrossRegionsCrossFadesTheBackgroundAndLocateMeBringsThePlayerBack) {
    writeProgression({6, 6, 6});
    setPosition(3);
    openMap();
    // The first look fades to the current region's own picture.
    EXPECT_EQ(map->getShownRegion(), 1);
    EXPECT_EQ(texture(map->getBackground()), "ProgressionMap/Regions/Region_1.jpg");
    EXPECT_EQ(map->getBackground()->getColor(), Color3B::WHITE);

    // Up into region 2, which the player has not reached.
    scrollBy(2400.f);
    EXPECT_EQ(map->getShownRegion(), 2);
    EXPECT_EQ(texture(map->getBackground()), "ProgressionMap/Regions/Region_2.jpg");
    EXPECT_EQ(map->getBackground()->getColor(), Color3B(50, 50, 50));
    EXPECT_EQ(map->getRegionNameLabel()->getString(), "River-hi");
    EXPECT_EQ(map->getBackground()->getOpacity(), 255);
    // The player's level is out of view below.
    LocateMeButton* locate = map->getLocateMeButton();
    ASSERT_NE(locate, nullptr);
    EXPECT_TRUE(locate->isShown());
    EXPECT_FALSE(locate->pointsUp());
    EXPECT_FLOAT_EQ(locate->getButton()->getRotation(), 180.f);
    EXPECT_EQ(locate->getButton()->getOpacity(), 255);

    const int finds = countOf("find_me");
    tapNode(locate->getButton());
    stepSeconds(2.5f);
    EXPECT_EQ(countOf("find_me"), finds + 1);
    EXPECT_EQ(map->getShownRegion(), 1);
    EXPECT_EQ(map->getBackground()->getColor(), Color3B::WHITE);
    EXPECT_EQ(texture(map->getBackground()), "ProgressionMap/Regions/Region_1.jpg");
    EXPECT_FALSE(locate->isShown());
    EXPECT_FALSE(locate->getButton()->isEnabled());
    // A hidden button stays untappable when the screen's buttons come back.
    map->setEnableUIButtons(false);
    map->setEnableUIButtons(true);
    EXPECT_FALSE(locate->getButton()->isEnabled());
}

// The pictures of the regions beside the one in view are decoded on the
// workers before a scroll brings them in: the cross-fade into the next
// region finds its picture decoded, once, and the one after it is asked for.
TEST_F(ProgressionMapTest, TheRegionsBesideTheOneInViewAreDecodedBeforeAScrollReachesThem) {
    writeProgression({6, 6, 6, 6});
    setPosition(9);
    openMap();
    ASSERT_EQ(map->getCurrentRegion(), 2);
    DecodedPictures* decoded = DecodedPictures::getInstance();
    const auto decodes = [decoded](int region) {
        decoded->waitForWorker();
        return decoded->decodeCount(FileUtils::getInstance()->fullPathForFilename(
            "ProgressionMap/Regions/Region_" + std::to_string(region) + ".jpg"));
    };
    EXPECT_EQ(decodes(1), 1);
    EXPECT_EQ(decodes(3), 1);
    EXPECT_EQ(decodes(4), 0);

    scrollBy(2400.f);
    ASSERT_EQ(map->getShownRegion(), 3);
    EXPECT_EQ(texture(map->getBackground()), "ProgressionMap/Regions/Region_3.jpg");
    EXPECT_EQ(decodes(3), 1);
    EXPECT_EQ(decodes(4), 1);
    // The region left two behind is no longer held: no sprite shows it, so
    // it leaves the cache and its pixels are the budget's to drop, not kept
    // for a draw that is not coming.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("ProgressionMap/Regions/Region_1.jpg"), nullptr);
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("ProgressionMap/Regions/Region_4.jpg"), nullptr);
}

// A region scrolled two past is let go: its pixels leave the texture, the
// decoded pictures and the renderer, copies and all, rather than stay
// beside the region in view; the region read ahead behind the one in view
// stays decoded. Scrolled back, the region is read ahead again.
TEST_F(ProgressionMapTest, ARegionScrolledPastLeavesEveryPictureStore) {
    writeProgression({6, 6, 6, 6});
    setPosition(3);
    Renderer renderer;
    FrameBuffer frame(768, 1024);
    openMap();
    const auto drawn = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            stepFrames(1);
            renderer.renderRunningScene(frame);
        }
    };
    drawn(0.5f);
    DecodedPictures* decoded = DecodedPictures::getInstance();
    const auto decodes = [decoded](int region) {
        decoded->waitForWorker();
        return decoded->decodeCount(FileUtils::getInstance()->fullPathForFilename(
            "ProgressionMap/Regions/Region_" + std::to_string(region) + ".jpg"));
    };
    ASSERT_EQ(texture(map->getBackground()), "ProgressionMap/Regions/Region_1.jpg");
    std::weak_ptr<const std::vector<unsigned char>> first = map->getBackground()->getTexture()->getDrawnPixels();
    ASSERT_FALSE(first.expired());
    const std::size_t copiesOnOne = decoded->copyBytes();
    const std::size_t heldOnOne = decoded->heldBytes();

    // Scrolled a stroke at a time until the region comes into view.
    const auto scrollTo = [&](int region) {
        for (int i = 0; i < 40 && map->getShownRegion() != region; ++i) {
            scrollBy(region > map->getShownRegion() ? 400.f : -400.f);
            drawn(0.1f);
        }
        drawn(1.f);
        ASSERT_EQ(map->getShownRegion(), region);
    };
    scrollTo(2);
    scrollTo(3);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(decodes(1), 1);
    // What stays is the region in view and the two beside it, where one
    // was beside region 1.
    const std::size_t region = std::size_t{768} * 1024 * 4;
    EXPECT_LT(decoded->heldBytes(), heldOnOne + 2 * region);
    // The copies are those of the screen in view: region 3's tinted picture
    // and its copy at the frame's size stand for region 1's copy.
    EXPECT_LT(decoded->copyBytes(), copiesOnOne + 2 * region);

    // Back down: region 1 comes in through the read-ahead, decoded again.
    scrollTo(2);
    EXPECT_EQ(decodes(1), 2);
    scrollTo(1);
    EXPECT_EQ(decodes(1), 2);
    EXPECT_EQ(texture(map->getBackground()), "ProgressionMap/Regions/Region_1.jpg");
}

// The first frame of the map draws the current region's picture; the
// regions beside it are not decoded before that frame, so the workers spend
// the opening on what it draws, and they come in on the frame after.
TEST_F(ProgressionMapTest, TheRegionsBesideTheOneInViewWaitForTheMapsFirstFrame) {
    writeProgression({6, 6, 6, 6});
    setPosition(9);
    runScene();
    manager()->initialise();
    DecodedPictures* decoded = DecodedPictures::getInstance();
    const auto decodes = [decoded](int region) {
        decoded->waitForWorker();
        return decoded->decodeCount(FileUtils::getInstance()->fullPathForFilename(
            "ProgressionMap/Regions/Region_" + std::to_string(region) + ".jpg"));
    };
    map = ProgressionMapLayer::create([](int) {}, []() {});
    ASSERT_NE(map, nullptr);
    runningScene()->addChild(map);
    map->setCurrentProgress();
    ASSERT_EQ(map->getCurrentRegion(), 2);
    EXPECT_EQ(texture(map->getBackground()), "ProgressionMap/Regions/Region_2.jpg");
    EXPECT_EQ(decodes(2), 1);
    EXPECT_EQ(decodes(1), 0);
    EXPECT_EQ(decodes(3), 0);

    stepFrames(1);
    EXPECT_EQ(decodes(1), 0);
    EXPECT_EQ(decodes(3), 0);
    stepFrames(1);
    EXPECT_EQ(decodes(1), 1);
    EXPECT_EQ(decodes(3), 1);
    EXPECT_EQ(decodes(2), 1);
}

TEST_F(ProgressionMapTest, AMapOfOneRegionIsItsOwnNeighbour) {
    writeProgression({8});
    setPosition(4);
    openMap();
    EXPECT_EQ(map->getShownRegion(), 1);
    scrollBy(800.f);
    scrollBy(-800.f);
    EXPECT_EQ(map->getShownRegion(), 1);
    EXPECT_EQ(texture(map->getBackground()), "ProgressionMap/Regions/Region_1.jpg");
    EXPECT_EQ(map->getProgressText()->getString(), "3 / 8");
}

TEST_F(ProgressionMapTest, ACompletedGameHasNoBarAndEveryLevelDone) {
    writeProgression({3, 3});
    store()->setBoolForKey("PROGRESSION_GAME_COMPLETE_HINDI", true);
    setPosition(7);
    openMap();
    EXPECT_EQ(map->getProgressBar(), nullptr);
    EXPECT_EQ(map->getCurrentRegion(), 2);
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(nodeOf(level)->getStatus(), LevelStatus_Completed) << level;
    // Coming back to the map applies the same bound.
    map->setCurrentProgress();
    EXPECT_EQ(map->getCurrentRegion(), 2);
    EXPECT_EQ(map->getRegionNameLabel()->getString().empty(), false);
}

TEST_F(ProgressionMapTest, TheBackButtonLeavesAndTheCountsFollowTheWallet) {
    writeProgression({4, 4});
    setPosition(1);
    openMap();
    setHints(4);
    dispatchCustom("UpdateHints");
    EXPECT_EQ(map->getHintLabel()->getString(), "4");
    tapNode(map->getBackButton());
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace wordhunt_test
