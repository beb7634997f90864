// The order the picture workers take their work in, and what a warmer
// waits for: what the next frame draws comes before what was asked for
// earlier, and a picture lying off the screen is not waited for.

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Image.h"
#include "engine/2d/PictureWarmer.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/Scene.h"
#include "engine/widgets/ParticleSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Patience.h"

namespace engine {
namespace {

// A resampler that holds every worker given a job with a negative id (the
// request's x) until that id is let go, and writes down the others as the
// workers reach them, with how often the watched picture was decoded by
// then.
struct Recorder {
    std::mutex mutex;
    std::condition_variable changed;
    int held = 0;
    std::set<int> released;
    bool releasedAll = false;
    std::vector<int> order;
    std::vector<int> watchedDecodes;
    std::string watched;
};
Recorder* s_recorder = nullptr;

Image::Pixels record(const Image::Pixels& pixels, int, int, const DecodedPictures::ScaleRequest& request, Image::Pixels*) {
    Recorder& r = *s_recorder;
    const int id = static_cast<int>(request.x);
    if (id < 0) {
        std::unique_lock<std::mutex> lock(r.mutex);
        ++r.held;
        r.changed.notify_all();
        r.changed.wait(lock, [&r, id]() { return r.releasedAll || r.released.count(id) != 0; });
        return pixels;
    }
    const int decodes = DecodedPictures::getInstance()->decodeCount(r.watched);
    std::lock_guard<std::mutex> lock(r.mutex);
    r.order.push_back(id);
    r.watchedDecodes.push_back(decodes);
    r.changed.notify_all();
    return pixels;
}

class PictureOrderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        s_recorder = &m_recorder;
        DecodedPictures::setResampler(&record);
    }
    void TearDown() override {
        {
            std::lock_guard<std::mutex> lock(m_recorder.mutex);
            m_recorder.releasedAll = true;
            m_recorder.changed.notify_all();
        }
        DecodedPictures::getInstance()->waitForWorker();
        DecodedPictures::setResampler(nullptr);
        s_recorder = nullptr;
        EngineTest::TearDown();
    }
    std::string picture(const std::string& name) {
        const std::string path = writablePath() + name;
        EXPECT_TRUE(writeSolidPng(path, 16, 16, 10, 200, 30));
        return path;
    }
    void scale(const std::string& path, int id) {
        DecodedPictures::ScaleRequest request;
        request.x = static_cast<float>(id);
        request.w = 1.f;
        request.h = 1.f;
        request.width = 8;
        request.height = 8;
        DecodedPictures::getInstance()->prepareScaled(path, 16, 16, request);
    }
    Recorder m_recorder;
};

// Pictures are asked for in one order while the workers are busy, and the
// next frame then names some of them: those are resampled first, even
// before an earlier picture's decoding, and the rest keep their order.
TEST_F(PictureOrderTest, WhatTheNextFrameDrawsIsDoneBeforeWhatWasAskedForEarlier) {
    // Each worker held by a job of its own, so that what is asked for next
    // waits in the queues.
    const std::string blocker = picture("blocker.png");
    scale(blocker, -1);
    scale(blocker, -2);
    {
        std::unique_lock<std::mutex> lock(m_recorder.mutex);
        ASSERT_TRUE(m_recorder.changed.wait_for(lock, test::kPatience, [&]() { return m_recorder.held == 2; }));
    }
    DecodedPictures* decoded = DecodedPictures::getInstance();
    const std::string earlier = picture("earlier.png");
    m_recorder.watched = earlier;
    decoded->preload(earlier);
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) paths.push_back(picture("p" + std::to_string(i) + ".png"));
    for (int i = 0; i < 4; ++i) scale(paths[i], i);
    decoded->hurry({paths[3], paths[1]});

    // One worker let go does all of it, in the order it chooses.
    {
        std::lock_guard<std::mutex> lock(m_recorder.mutex);
        m_recorder.released.insert(-1);
        m_recorder.changed.notify_all();
    }
    std::unique_lock<std::mutex> lock(m_recorder.mutex);
    ASSERT_TRUE(m_recorder.changed.wait_for(lock, test::kPatience, [&]() { return m_recorder.order.size() == 4; }));
    EXPECT_EQ(m_recorder.order, (std::vector<int>{1, 3, 0, 2}));
    // The earlier picture waited for the needed ones, and was decoded
    // before the others' copies.
    EXPECT_EQ(m_recorder.watchedDecodes, (std::vector<int>{0, 0, 1, 1}));
}

// A warmer waits only for what a frame drawn now shows: a sprite wholly off
// the screen (a popup about to slide in) is left out, one partly on it and
// one hidden on it are not.
TEST_F(PictureOrderTest, AWarmerLeavesOutSpritesLyingOffTheScreen) {
    auto* root = Scene::create();
    const Size screen = director()->getWinSize();
    ASSERT_GT(screen.width, 0.f);
    struct Place {
        const char* name;
        Vec2 at;
        bool hidden;
        bool waited;
    };
    const Place places[] = {
        {"middle.png", Vec2(0.5f * screen.width, 0.5f * screen.height), false, true},
        {"edge.png", Vec2(-7.f, 40.f), false, true},  // 16 wide: its right part shows
        {"hidden.png", Vec2(100.f, 100.f), true, true},
        {"left.png", Vec2(-0.5f * screen.width, 0.5f * screen.height), false, false},
        {"above.png", Vec2(40.f, screen.height + 30.f), false, false},
    };
    std::size_t waited = 0;
    for (const Place& p : places) {
        Sprite* sprite = Sprite::create(picture(p.name));
        ASSERT_NE(sprite, nullptr) << p.name;
        sprite->setPosition(p.at);
        sprite->setVisible(!p.hidden);
        root->addChild(sprite);
        if (p.waited) ++waited;
    }
    // A panel sliding in carries its children with it.
    Node* panel = Node::create();
    panel->setPosition(Vec2(-2.f * screen.width, 0.f));
    panel->addChild(Sprite::create(picture("onpanel.png")));
    root->addChild(panel);
    // Particles are drawn from their picture too, on the screen or off it.
    for (const Place& p : {Place{"spark.png", Vec2(60.f, 60.f), false, true},
                           Place{"sparkoff.png", Vec2(-2.f * screen.width, 60.f), false, false}}) {
        ParticleSystem* sparks = ParticleSystem::createWithTotalParticles(8);
        sparks->setTexture(TextureCache::getInstance()->addImage(picture(p.name)));
        sparks->setPosition(p.at);
        root->addChild(sparks);
        if (p.waited) ++waited;
    }

    PictureWarmer warmer(root);
    EXPECT_EQ(warmer.pendingCount(), waited);
    while (!warmer.step(1)) {
    }
}

}  // namespace
}  // namespace engine
