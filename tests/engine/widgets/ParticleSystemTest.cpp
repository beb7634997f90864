/*
 * Particle emitters are stepped frame by frame with a fixed time step, and the number, life and
 * position of their particles are compared with values worked out from the settings. Emitters are
 * set up either through setters or from a plist written to the writable directory just before it
 * is loaded. An emitter is added to a running scene before the frames are stepped, since the scene
 * is what advances it. Random spread is handled by checking ranges or by reseeding, so no test
 * depends on one particular draw.
 */
#include "engine/widgets/ParticleSystem.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    // The star burst of the word boards: 15 particles, 0.07 s of emission
    // at 1000 a second, life 0.75 +- 0.5, removed when finished.
    ParticleFireworks* starBurst() {
        ParticleFireworks* ps = ParticleFireworks::createWithTotalParticles(15);
        // EXPECT is used because a fatal ASSERT can't appear in a function with a return value.
        EXPECT_NE(ps, nullptr);
        ps->setBlendAdditive(true);
        ps->setDuration(0.07f);
        ps->setEmissionRate(1000.f);
        ps->setPosVar(Vec2(50, 0));
        ps->setLife(0.75f);
        ps->setLifeVar(0.5f);
        ps->setAngle(90.f);
        ps->setAngleVar(153.59f);
        ps->setSpeed(250.f);
        ps->setSpeedVar(150.f);
        ps->setGravity(Vec2(0, -250));
        ps->setStartSize(60.f);
        ps->setStartSizeVar(10.f);
        ps->setEndSize(20.f);
        ps->setStartColor(Color4F(1, 1, 1, 1));
        ps->setStartColorVar(Color4F(0, 0, 0, 0));
        ps->setEndColor(Color4F(1, 1, 1, 0));
        ps->setEndColorVar(Color4F(0, 0, 0, 0));
        ps->setStartSpin(0.f);
        ps->setStartSpinVar(45.f);
        ps->setEndSpin(90.f);
        ps->setEndSpinVar(90.f);
        ps->setPositionType(ParticleSystem::PositionType::RELATIVE);
        // The emitter leaves its parent by itself when done, and that may free it. Callers must
        // hold a reference or switch this off if they look at it later.
        ps->setAutoRemoveOnFinish(true);
        return ps;
    }
    void writeFile(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a loader opens the file. Binary mode keeps the line ends as written. Folders in
        // the name must already exist, as the stream doesn't create them.
        std::ofstream(writablePath() + name, std::ios::binary) << text;
    }
};

TEST_F(ParticleSystemTest, FireworksPresetDefaults) {
    ParticleFireworks* ps = ParticleFireworks::create();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTotalParticles(), 1500);
    EXPECT_EQ(ps->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(ps->getGravity(), Vec2(0, -90));
    // The preset derives its rate from total divided by life, about 428.6 a second, which keeps
    // roughly the full 1500 alive.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 1500.f / 3.5f);
    EXPECT_FALSE(ps->isBlendAdditive());
    EXPECT_TRUE(ps->isActive());
    ps->setBlendAdditive(true);
    EXPECT_EQ(ps->getBlendFunc(), BlendFunc::ADDITIVE);
}

TEST_F(ParticleSystemTest, FiniteBurstEndsEmissionAndRemovesItselfAfterTheLastParticle) {
    Scene* scene = runScene();
    ParticleFireworks* ps = starBurst();
    // Keeps the emitter readable after it has removed itself from the scene.
    ps->retain();
    scene->addChild(ps, -1);

    stepFrames(1);
    // One frame of 1/60 s holds 16 emission intervals; the total caps it.
    EXPECT_EQ(ps->getParticleCount(), 15);
    EXPECT_TRUE(ps->isFull());
    float longest = 0.f;
    for (const auto& p : ps->getParticles()) {
        // The bounds are 0.75 - 0.5 and 0.75 + 0.5. They still hold after one frame, so life here
        // is the full span given at birth and not what remains of it.
        EXPECT_GE(p.life, 0.25f);
        EXPECT_LE(p.life, 1.25f);
        longest = std::max(longest, p.life);
    }

    // Five frames are about 0.083 s, past the duration, while the shortest possible life is 0.25
    // s. Emission has therefore ended with every particle still alive, and the emitter must still
    // be attached.
    stepFrames(4);  // 5 frames: past 0.07 s
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParent(), scene);

    // It stays until its longest-lived particle has died, then goes.
    int frames = 5;
    // The longest possible life of 1.25 s is 75 frames, so the limit of 200 is reached only if
    // removal never happens, and it keeps such a failure from looping forever.
    while (ps->getParent() && frames < 200) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_EQ(ps->getParent(), nullptr);
    EXPECT_EQ(ps->getParticleCount(), 0);
    // Died in the frame where its remaining life ran out (the first frame
    // already took one dt off it).
    EXPECT_NEAR(frames * kFrame, longest, kFrame + 1e-4f);
    ps->release();
}

TEST_F(ParticleSystemTest, CountFollowsEmissionRateAndLife) {
    Scene* scene = runScene();
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithTotalParticles(100);
    ps->setEmissionRate(10.f);
    ps->setLife(0.5f);
    ps->setLifeVar(0.f);
    scene->addChild(ps);
    stepSeconds(0.25f);
    // At 10 a second one particle is due every 0.1 s, so those of 0.1 and 0.2 s exist and the
    // third is not yet due. None has reached its life of 0.5 s.
    EXPECT_EQ(ps->getParticleCount(), 2);  // 0.25 s at 10 a second
    stepSeconds(2.f);
    // Steady state: about rate x life alive at once.
    EXPECT_GE(ps->getParticleCount(), 4);
    // 10 a second times 0.5 s gives 5. The count may be 4 when one has just died and its successor
    // is not yet due. The limit of 100 plays no part.
    EXPECT_LE(ps->getParticleCount(), 5);
    EXPECT_TRUE(ps->isActive());

    // Stopping ends emission only; living particles run out their 0.5 s, which is why 0.6 s are
    // stepped before the count is expected to be zero.
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    stepSeconds(0.6f);
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), scene);  // no auto-remove asked
    // A stopped emitter is reused and not rebuilt: after the reset it emits again from the same
    // settings.
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    stepSeconds(0.25f);
    EXPECT_GT(ps->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SeededRunsRepeatAndGravityPullsParticles) {
    Scene* scene = runScene();
    auto run = [this, scene]() {
        // Reseeding at the start of each run gives both the same sequence of random numbers.
        // Seeding once outside would let the second run continue where the first stopped.
        Random::seed(777);
        Node* holder = Node::create();
        scene->addChild(holder);
        ParticleFireworks* ps = starBurst();
        // The particles are read after 20 frames, so the emitter must not be able to remove itself
        // before that.
        ps->setAutoRemoveOnFinish(false);
        holder->addChild(ps);
        stepFrames(20);
        std::vector<Vec2> out;
        // Positions are copied out because removing the holder may free the emitter and its
        // particles.
        for (const auto& p : ps->getParticles()) out.push_back(p.pos);
        holder->removeFromParent();
        return out;
    };
    const auto a = run();
    const auto b = run();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    // Compared exactly and in order, since equal seeds and equal steps must repeat the same
    // arithmetic.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);

    // A particle shot straight up slows under gravity.
    ParticleSystemQuad* up = ParticleSystemQuad::createWithTotalParticles(1);
    // The rate makes the particle appear in the first frame, and the total of 1 stops any more
    // from following, so index 0 is the one observed throughout.
    up->setEmissionRate(100.f);
    up->setLife(10.f);
    up->setAngle(90.f);
    up->setSpeed(100.f);
    up->setGravity(Vec2(0, -100));
    scene->addChild(up);
    stepFrames(60);
    ASSERT_EQ(up->getParticleCount(), 1);
    const auto& p = up->getParticles()[0];
    // After one second the starting speed of 100 has been used up by a pull of 100 per second, so
    // the speed is near 0 and the height near 100 - 50 = 50. The margins allow for stepping in
    // frames instead of solving exactly.
    EXPECT_NEAR(p.dir.y, 100.f - 100.f * 60 * kFrame, 2.f);
    EXPECT_NEAR(p.pos.y, 50.f, 3.f);
    // The cosine of 90 degrees is not exactly zero in floating point, so a tiny sideways drift is
    // accepted.
    EXPECT_NEAR(p.pos.x, 0.f, 1e-3f);
}

TEST_F(ParticleSystemTest, ReadsAParticlePlist) {
    ASSERT_TRUE(writeSolidPng(writablePath() + "star.png", 8, 8, 255, 255, 255));
    writeFile("burst.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>40</real>
<key>duration</key><real>0.5</real>
<key>particleLifespan</key><real>2</real>
<key>particleLifespanVariance</key><real>0.5</real>
<key>angle</key><real>45</real><key>angleVariance</key><real>10</real>
<key>speed</key><real>120</real><key>speedVariance</key><real>20</real>
<key>gravityx</key><real>1</real><key>gravityy</key><real>-30</real>
<key>radialAcceleration</key><real>5</real><key>tangentialAcceleration</key><real>-5</real>
<key>startParticleSize</key><real>32</real><key>finishParticleSize</key><real>-1</real>
<key>rotationStart</key><real>10</real><key>rotationEnd</key><real>20</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>
<key>startColorBlue</key><real>0.25</real><key>startColorAlpha</key><real>1</real>
<key>finishColorAlpha</key><real>0</real>
<key>sourcePositionx</key><real>160</real><key>sourcePositiony</key><real>240</real>
<key>sourcePositionVariancex</key><real>7</real><key>sourcePositionVariancey</key><real>3</real>
<key>emitterType</key><real>0</real>
<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
<key>textureFileName</key><string>star.png</string>
</dict></plist>)");
    ParticleSystemQuad* ps = ParticleSystemQuad::create(writablePath() + "burst.plist");
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTotalParticles(), 40);
    EXPECT_EQ(ps->getDuration(), 0.5f);
    // No rate is given in this plist, so it is derived as 40 / 2 = 20.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 20.f);  // maxParticles / particleLifespan
    EXPECT_EQ(ps->getLifeVar(), 0.5f);
    EXPECT_EQ(ps->getAngle(), 45.f);
    EXPECT_EQ(ps->getSpeedVar(), 20.f);
    EXPECT_EQ(ps->getGravity(), Vec2(1, -30));
    EXPECT_EQ(ps->getRadialAccel(), 5.f);
    EXPECT_EQ(ps->getTangentialAccel(), -5.f);
    // The -1 in the plist is not a size but the marker for an end size equal to the start size,
    // and it must come through unchanged.
    EXPECT_EQ(ps->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    EXPECT_EQ(ps->getStartColor(), Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(ps->getEndColor().a, 0.f);
    EXPECT_EQ(ps->getPosVar(), Vec2(7, 3));
    // The source position places the node itself, while its variance above becomes the spread of
    // the particles.
    EXPECT_EQ(ps->getPosition(), Vec2(160, 240));
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    // The source and destination factors are read from the plist as a pair and must be recognised
    // as additive blending.
    EXPECT_TRUE(ps->isBlendAdditive());
    ASSERT_NE(ps->getTexture(), nullptr);
    // The width of 8 matches the picture written above, so the texture really came from that file.
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);

    // An explicit rate wins over the derived one; a missing texture leaves
    // none but the system works.
    writeFile("rate.plist", R"(<plist><dict><key>maxParticles</key><integer>5</integer>
<key>particleLifespan</key><real>1</real><key>emissionRate</key><real>3</real>
<key>emitterType</key><integer>1</integer><key>maxRadius</key><real>50</real>
<key>textureFileName</key><string>nowhere.png</string></dict></plist>)");
    ParticleSystemQuad* rate = ParticleSystemQuad::create(writablePath() + "rate.plist");
    ASSERT_NE(rate, nullptr);
    // Deriving it would have given 5 / 1 = 5, so 3 can only come from the explicit key.
    EXPECT_EQ(rate->getEmissionRate(), 3.f);
    EXPECT_EQ(rate->getTexture(), nullptr);
    EXPECT_EQ(rate->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    // In radius mode the start radius is taken from the maxRadius key.
    EXPECT_EQ(rate->getStartRadius(), 50.f);
}

TEST_F(ParticleSystemTest, MissingOrCorruptPlistGivesNoSystem) {
    EXPECT_EQ(ParticleSystemQuad::create(writablePath() + "absent.plist"), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(std::string()), nullptr);
    // The text breaks off inside an element. No partly filled emitter may come back, even though
    // the total could already be read.
    writeFile("broken.plist", "<plist><dict><key>maxParticles</key><real>4");
    EXPECT_EQ(ParticleSystemQuad::create(writablePath() + "broken.plist"), nullptr);
    // An empty dictionary is refused too, so a caller gets null and not an emitter made of
    // defaults.
    EXPECT_EQ(ParticleSystemQuad::create(ValueMap()), nullptr);

    // An absurd total is cut so one frame cannot exhaust memory.
    writeFile("huge.plist", R"(<plist><dict><key>maxParticles</key><real>1e12</real>
<key>particleLifespan</key><real>1</real><key>emissionRate</key><real>1e12</real></dict></plist>)");
    ParticleSystemQuad* huge = ParticleSystemQuad::create(writablePath() + "huge.plist");
    ASSERT_NE(huge, nullptr);
    // The total of 1e12 doesn't fit in a 32-bit integer, so it has to be limited as part of the
    // conversion.
    EXPECT_LE(huge->getTotalParticles(), ParticleSystem::MAX_TOTAL_PARTICLES);
    // The setter applies the same limit as the loader. About 1.07 billion is far above it, so the
    // result must be exactly the maximum.
    huge->setTotalParticles(1 << 30);
    EXPECT_EQ(huge->getTotalParticles(), ParticleSystem::MAX_TOTAL_PARTICLES);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindWhenTheEmitterMoves) {
    Scene* scene = runScene();
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithTotalParticles(1);
    ps->setEmissionRate(100.f);
    ps->setLife(10.f);
    ps->setPositionType(ParticleSystem::PositionType::FREE);
    ps->setPosition(100, 100);
    scene->addChild(ps);
    stepFrames(2);
    // The particle was born with the emitter at (100, 100), and no speed is set here.
    ASSERT_EQ(ps->getParticleCount(), 1);
    ps->setPosition(300, 100);
    // The emitter moved 200 to the right, so seen from it the particle is now 200 to the left. No
    // frame runs in between, which shows the offset is worked out when asked for.
    EXPECT_EQ(ps->getParticlePosition(ps->getParticles()[0]), Vec2(-200, 0));
    ps->setPositionType(ParticleSystem::PositionType::GROUPED);
    // The same particle now moves along with its emitter, so the offset vanishes. The position
    // type is applied at the query and not stored with the particle.
    EXPECT_EQ(ps->getParticlePosition(ps->getParticles()[0]), Vec2(0, 0));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The region-complete star burst names its plist by packaged path; the
// texture named in it sits next to it.
TEST_F(ParticleSystemTest, PackagedPlistFindsItsTextureBesideIt) {
    FileUtils* fu = FileUtils::getInstance();
    // The directory has to exist before the picture and the plist can be written into it.
    ASSERT_TRUE(fu->createDirectory(writablePath() + "InterimLayer"));
    ASSERT_TRUE(writeSolidPng(writablePath() + "InterimLayer/burst_star.png", 4, 4, 255, 255, 255));
    writeFile("InterimLayer/GiftBoxStarBurstParticle.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>10</real>
<key>duration</key><real>0.1</real>
<key>particleLifespan</key><real>0.5</real>
<key>emissionRate</key><real>1000</real>
<key>textureFileName</key><string>burst_star.png</string>
</dict></plist>)");
    // Only the parent directory becomes a search path. The bare name burst_star.png can't be found
    // there, so the texture loads only if it is looked up relative to the plist.
    fu->addSearchPath(writablePath(), true);
    ParticleSystemQuad* ps = ParticleSystemQuad::create("InterimLayer/GiftBoxStarBurstParticle.plist");
    ASSERT_NE(ps, nullptr);
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 4);
    ps->setAutoRemoveOnFinish(true);
    Scene* scene = runScene();
    Node* giftBox = Node::create();
    scene->addChild(giftBox);
    giftBox->addChild(ps);
    stepSeconds(0.2f);
    // Emission ended after 0.1 s, but the particles live for 0.5 s, so at 0.2 s the emitter is
    // inactive and still attached.
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParent(), giftBox);
    stepSeconds(0.5f);
    // At 0.7 s even a particle born at the very end of emission, due to die at 0.6 s, is gone, so
    // the emitter has removed itself from the box.
    EXPECT_TRUE(giftBox->getChildren().empty());
}

}  // namespace
}  // namespace engine
