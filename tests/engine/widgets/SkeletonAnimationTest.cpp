#include "engine/widgets/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class SkeletonAnimationTest : public test::EngineTest {
protected:
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(writablePath() + name, std::ios::binary) << text;
    }
    // A gift box whose skeleton holds "animation" (1.5 s) and "idle" (0.5 s);
    // a text, a negative length and one no float holds are no animations.
    SkeletonAnimation* giftBox() {
        writeFile("Trial3535.skel", std::string("\x01\x02skel", 6));
        writeFile("Trial3535.atlas", "Trial3535.png\nsize: 64,64\n");
        writeFile("Trial3535.skel.anims.json", R"({"animations": {"animation": 1.5, "idle": 0.5, "bad": "x", "back": -1, "for ever": 1e99}})");
        SkeletonAnimation* s = SkeletonAnimation::createWithBinaryFile(writablePath() + "Trial3535.skel",
                                                                       writablePath() + "Trial3535.atlas", 0.5f);
        EXPECT_NE(s, nullptr);
        return s;
    }
    std::vector<std::string> log;
    void listen(SkeletonAnimation* s) {
        s->setStartListener([this](TrackEntry* e) { log.push_back("start " + e->getAnimationName()); });
        s->setInterruptListener([this](TrackEntry* e) { log.push_back("interrupt " + e->getAnimationName()); });
        s->setEndListener([this](TrackEntry* e) { log.push_back("end " + e->getAnimationName()); });
        s->setCompleteListener([this](TrackEntry* e) {
            log.push_back("complete " + e->getAnimationName() + " " + std::to_string(e->getLoopCount()) + " track " +
                          std::to_string(e->getTrackIndex()));
        });
    }
};

TEST_F(SkeletonAnimationTest, ReadsNamesAndDurationsFromTheSidecar) {
    SkeletonAnimation* s = giftBox();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getAnimationNames(), (std::vector<std::string>{"animation", "idle"}));
    EXPECT_EQ(s->getAnimationDuration("animation"), 1.5f);
    EXPECT_EQ(s->getAnimationDuration("nothing"), -1.f);
    EXPECT_EQ(s->getSkeletonScale(), 0.5f);
}

TEST_F(SkeletonAnimationTest, MissingFilesGiveNoNodeButAMissingSidecarGivesDefaults) {
    writeFile("a.skel", "x");
    writeFile("a.atlas", "x");
    EXPECT_EQ(SkeletonAnimation::createWithBinaryFile(writablePath() + "none.skel", writablePath() + "a.atlas"),
              nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithBinaryFile(writablePath() + "a.skel", writablePath() + "none.atlas"),
              nullptr);
    // A readable sidecar: only its names exist.
    writeFile("a.skel.anims.json", "{\"animations\": {\"x\": 1}}");
    SkeletonAnimation* described =
        SkeletonAnimation::createWithBinaryFile(writablePath() + "a.skel", writablePath() + "a.atlas");
    ASSERT_NE(described, nullptr);
    EXPECT_TRUE(described->hasDescription());
    EXPECT_FALSE(described->hasAnimation("animation"));

    // No sidecar, or one that does not parse: a node all the same, and every
    // name plays for the default length.
    for (const char* sidecar : {"", "{\"animations\": [1, 2"}) {
        SCOPED_TRACE(sidecar);
        FileUtils::getInstance()->removeFile(writablePath() + "a.skel.anims.json");
        if (*sidecar) writeFile("a.skel.anims.json", sidecar);
        SkeletonAnimation* s = SkeletonAnimation::createWithBinaryFile(writablePath() + "a.skel", writablePath() + "a.atlas");
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->hasDescription());
        EXPECT_TRUE(s->hasAnimation("animation"));
        EXPECT_EQ(s->getAnimationDuration("anything"), SkeletonAnimation::DEFAULT_ANIMATION_SECONDS);
        EXPECT_FALSE(s->hasAnimation(""));
        EXPECT_TRUE(s->getAnimationNames().empty());
    }
}

// A table or atlas grown huge (a broken update, a hostile file) is refused
// unread with a log line: the node is made all the same, with the default
// lengths and no placeholder, instead of a screen waiting on megabytes.
TEST_F(SkeletonAnimationTest, AHugeTableOrAtlasIsRefusedWithALogLine) {
    ASSERT_TRUE(writeSolidPng(writablePath() + "Gift.png", 40, 30, 200, 100, 0));
    writeFile("Huge.skel", "skel");
    const std::string table = R"({"animations": {"animation": 1.5}})";
    const std::string atlas = "Gift.png\nsize: 40,30\n";
    const std::string padding(4u << 20, ' ');
    const struct {
        const char* what;
        std::string table, atlas;
        bool described, placeholder;
        const char* why;
    } cases[] = {
        {"a huge table", table + padding, atlas, false, true, "animation table"},
        {"a huge atlas", table, atlas + padding, true, false, "skeleton atlas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("Huge.skel.anims.json", c.table);
        writeFile("Huge.atlas", c.atlas);
        testing::internal::CaptureStderr();
        SkeletonAnimation* s =
            SkeletonAnimation::createWithBinaryFile(writablePath() + "Huge.skel", writablePath() + "Huge.atlas");
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->hasDescription(), c.described);
        EXPECT_EQ(s->getChildByName("placeholder") != nullptr, c.placeholder);
        EXPECT_NE(log.find(c.why), std::string::npos) << log;
        EXPECT_NE(log.find("longer than"), std::string::npos) << log;
    }
}

// A gift box packaged without its sidecar opens, shows the atlas's picture,
// and reports its one-shot finished after the default length (60 frames).
TEST_F(SkeletonAnimationTest, WithoutASidecarAnimationsFinishAfterTheDefaultLength) {
    ASSERT_TRUE(writeSolidPng(writablePath() + "Gift.png", 40, 30, 200, 100, 0));
    writeFile("Gift.skel", "skel");
    writeFile("Gift.atlas", "\nGift.png\nsize: 40,30\nformat: RGBA8888\n");
    SkeletonAnimation* gift = SkeletonAnimation::createWithBinaryFile(writablePath() + "Gift.skel",
                                                                      writablePath() + "Gift.atlas", 0.5f);
    ASSERT_NE(gift, nullptr);
    Node* placeholder = gift->getChildByName("placeholder");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getContentSize(), Size(40, 30));
    Scene* scene = runScene();
    scene->addChild(gift);
    listen(gift);
    ASSERT_NE(gift->setAnimation(1, "animation", false), nullptr);
    stepFrames(59);
    EXPECT_EQ(log, (std::vector<std::string>{"start animation"}));
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start animation", "complete animation 1 track 1"}));

    // Without a readable picture there is simply no placeholder.
    writeFile("Bare.skel", "skel");
    writeFile("Bare.atlas", "Missing.png\n");
    SkeletonAnimation* bare = SkeletonAnimation::createWithBinaryFile(writablePath() + "Bare.skel",
                                                                      writablePath() + "Bare.atlas");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getChildByName("placeholder"), nullptr);
}

// The gift opens: "animation" once on track 1; its completion comes on the
// frame that reaches 1.5 s.
TEST_F(SkeletonAnimationTest, OneShotCompletesOnceOnTheFrameClock) {
    Scene* scene = runScene();
    SkeletonAnimation* s = giftBox();
    scene->addChild(s);
    listen(s);
    TrackEntry* e = s->setAnimation(1, "animation", false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"start animation"}));
    EXPECT_EQ(s->getCurrent(1), e);
    stepFrames(89);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(e->isComplete());
    stepFrames(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "complete animation 1 track 1");
    stepFrames(200);
    EXPECT_EQ(log.size(), 2u);           // holds its last pose
    EXPECT_EQ(s->getCurrent(1), e);      // and stays current
}

TEST_F(SkeletonAnimationTest, LoopCompletesAtEveryLoopEnd) {
    Scene* scene = runScene();
    SkeletonAnimation* s = giftBox();
    scene->addChild(s);
    listen(s);
    s->setAnimation(0, "idle", true);
    stepFrames(30);
    stepFrames(30);
    stepFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"start idle", "complete idle 1 track 0", "complete idle 2 track 0",
                                             "complete idle 3 track 0"}));
    // Twice as fast: the next two loop ends come within 30 frames.
    log.clear();
    s->setTimeScale(2.f);
    stepFrames(30);
    EXPECT_EQ(log.size(), 2u);
    // Paused with the node: no time passes.
    s->pause();
    stepFrames(100);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SkeletonAnimationTest, QueueInterruptAndUnknownNames) {
    Scene* scene = runScene();
    SkeletonAnimation* s = giftBox();
    scene->addChild(s);
    listen(s);
    TrackEntry* first = s->setAnimation(0, "idle", false);
    TrackEntry* next = s->addAnimation(0, "animation", false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getDelay(), 0.5f);  // after "idle" completes
    stepFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"start idle", "complete idle 1 track 0", "end idle", "start animation"}));
    EXPECT_EQ(s->getCurrent(0), next);

    // An unknown name leaves the track alone.
    log.clear();
    EXPECT_EQ(s->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(s->addAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(s->getCurrent(0), next);
    EXPECT_TRUE(log.empty());

    // Replacing what plays interrupts and ends it.
    s->setAnimation(0, "idle", true);
    EXPECT_EQ(log, (std::vector<std::string>{"interrupt animation", "end animation", "start idle"}));
    log.clear();
    s->clearTracks();
    EXPECT_EQ(log, (std::vector<std::string>{"end idle"}));
    EXPECT_EQ(s->getCurrent(0), nullptr);
    (void)first;
}

TEST_F(SkeletonAnimationTest, ListenerMayRemoveTheNode) {
    Scene* scene = runScene();
    SkeletonAnimation* s = giftBox();
    scene->addChild(s);
    int completions = 0;
    s->setCompleteListener([&](TrackEntry*) {
        ++completions;
        s->removeFromParent();
    });
    s->setAnimation(1, "idle", true);
    stepFrames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonAnimationTest, PerEntryListenerAndDelayOnAnEmptyTrack) {
    Scene* scene = runScene();
    SkeletonAnimation* s = giftBox();
    scene->addChild(s);
    TrackEntry* e = s->addAnimation(2, "idle", false, 1.f);
    ASSERT_NE(e, nullptr);
    int done = 0;
    s->setTrackCompleteListener(e, [&](TrackEntry* entry) {
        EXPECT_EQ(entry, e);
        ++done;
    });
    stepFrames(60 + 29);
    EXPECT_EQ(done, 0);
    stepFrames(1);  // 1 s wait + 0.5 s
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Screens name the gift box by its packaged path; the node finds the pair
// and the sidecar through the search paths, and a node built hidden and
// shown later plays its one-shot on track 1 to one completion.
TEST_F(SkeletonAnimationTest, PackagedNamesResolveThroughSearchPaths) {
    FileUtils* fu = FileUtils::getInstance();
    ASSERT_TRUE(fu->createDirectory(writablePath() + "InterimLayer/GiftBoxAnimation"));
    writeFile("InterimLayer/GiftBoxAnimation/Trial3535.skel", "skel");
    writeFile("InterimLayer/GiftBoxAnimation/Trial3535.atlas", "atlas");
    writeFile("InterimLayer/GiftBoxAnimation/Trial3535.skel.anims.json", R"({"animations": {"animation": 1.0}})");
    fu->addSearchPath(writablePath(), true);
    SkeletonAnimation* gift = SkeletonAnimation::createWithBinaryFile(
        "InterimLayer/GiftBoxAnimation/Trial3535.skel", "InterimLayer/GiftBoxAnimation/Trial3535.atlas", 0.5f);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->hasAnimation("animation"));
    gift->setVisible(false);
    Scene* scene = runScene();
    scene->addChild(gift, 5);
    int completions = 0;
    gift->setCompleteListener([&](TrackEntry* e) {
        EXPECT_EQ(e->getTrackIndex(), 1);
        ++completions;
    });
    stepSeconds(2.f);  // nothing plays yet
    EXPECT_EQ(completions, 0);
    gift->setVisible(true);
    ASSERT_NE(gift->setAnimation(1, "animation", false), nullptr);
    stepSeconds(0.9f);
    EXPECT_EQ(completions, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(completions, 1);
    stepSeconds(3.f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(gift->getCurrent(1), nullptr);
    EXPECT_TRUE(gift->getCurrent(1)->isComplete());
}

}  // namespace
}  // namespace engine
