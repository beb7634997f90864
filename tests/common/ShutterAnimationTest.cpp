// The shutter between puzzles on the frame clock: positions, the sound once
// per request, callbacks 0.7 s after a close and 0.75 s after an open, the
// strip message, and the older splash cover.
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/LanguageTranslator.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

// Builds a real shutter in a running scene and drives it frame by frame, reading back positions,
// running actions, recorded sound calls and callbacks. SetUp fills the global sound flag and
// colours before it creates the shutter, because the colours are taken over while the shutter is
// built. The tests then either place the halves at once with CloseShutter or request a timed move
// with doShutterAnimation and step the clock. SessionManager decides which message element travels
// with the strip, so tests set its type before the request. MenuSplash is driven the same way,
// except that it starts without a request.
class ShutterTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        me_bSound = true;
        me_colorShutter = Color3B(10, 20, 30);
        me_colorTextStrip = Color3B(40, 50, 60);
        scene = runScene();
        shutter = new ShutterAnimation();
        shutter->autorelease();
        // The scene holds the reference that keeps the shutter alive once the autorelease takes
        // effect, so the raw pointer is good as long as the shutter stays in the scene.
        scene->addChild(shutter, 1);
        stepFrames(1);
    }
    // A running total of matching calls, so a test with several requests has to compare it with a
    // count taken earlier.
    std::size_t sounds() const {
        return AudioEngine::getInstance()->countCalls("playEffect", "Sound/sfx_transition.mp3");
    }
    // Steps frame by frame until `done` or the limit; the time of the frame
    // in which it became true, counted from the request.
    float secondsUntil(const bool& done, float limit = 3.f) {
        // The flag comes in by reference because the callback changes it while the loop runs; a
        // copy would never change and the loop would run to the limit. The frame that sets it is
        // not added: a flag set in the third frame gives two frames. A callback that never comes
        // gives about the limit, which then fails the caller's comparison.
        float t = 0.f;
        while (!done && t < limit) {
            stepFrames(1);
            if (!done) t += kFrame;
        }
        return t;
    }
    // Time from the request to the first transition sound.
    float secondsUntilSound(std::size_t before, float limit = 3.f) {
        // A sound already played inside the request gives 0 without stepping a frame, provided the
        // caller took the count before the request.
        float t = 0.f;
        while (sounds() == before && t < limit) {
            stepFrames(1);
            if (sounds() == before) t += kFrame;
        }
        return t;
    }

    Scene* scene = nullptr;
    ShutterAnimation* shutter = nullptr;
};

TEST_F(ShutterTest, BuiltOpenWithItsParts) {
    EXPECT_EQ(shutter->getShutterAnimationType(), eShutterAnimationType_None);
    // Open means just off the screen. The upper half is 640 high, so centred at 1408 it begins at
    // 1088, above the top edge at 1024. The lower half is 384 high, so centred at -192 it ends at
    // 0.
    EXPECT_EQ(shutter->getUpShutter()->getPosition(), Vec2(384.f, 1408.f));
    EXPECT_EQ(shutter->getDownShutter()->getPosition(), Vec2(384.f, -192.f));
    EXPECT_EQ(shutter->getShutterStrip()->getPosition(), Vec2(384.f, 1088.f));
    EXPECT_EQ(shutter->getStripLabel()->getPosition(), Vec2(384.f, 1088.f));
    EXPECT_EQ(shutter->getStripTextSprite()->getPosition(), Vec2(384.f, 1088.f));
    EXPECT_EQ(shutter->getUpShutter()->getScaleX(), 12.f);
    EXPECT_EQ(shutter->getUpShutter()->getScaleY(), 10.f);
    EXPECT_EQ(shutter->getDownShutter()->getScaleY(), 6.f);
    EXPECT_EQ(shutter->getUpShutter()->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(shutter->getShutterStrip()->getColor(), Color3B(40, 50, 60));
    EXPECT_EQ(shutter->getShutterStrip()->getLocalZOrder(), 1);
    EXPECT_EQ(shutter->getShutterStrip()->getChildrenCount(), 2u);  // the two shadows
    EXPECT_EQ(shutter->getStripLabel()->getString(), me_ShutterWord);
    EXPECT_EQ(shutter->getStripTextSprite()->getScaleX(), 0.33f);
    EXPECT_EQ(shutter->getStripTextSprite()->getChildrenCount(), 1u);  // the "ZuzeGame" label

    // With the whole screen covered when closed.
    shutter->CloseShutter();
    // No frame is stepped between the call and these checks, so CloseShutter has to place the
    // parts itself rather than start a move.
    EXPECT_EQ(shutter->getUpShutter()->getPosition(), Vec2(384.f, 704.f));
    EXPECT_EQ(shutter->getDownShutter()->getPosition(), Vec2(384.f, 192.f));
    EXPECT_EQ(shutter->getShutterStrip()->getPosition(), Vec2(384.f, 384.f));
    EXPECT_EQ(shutter->getStripLabel()->getPosition(), Vec2(384.f, 384.f));  // praise word shown
    EXPECT_EQ(shutter->getStripTextSprite()->getPosition(), Vec2(384.f, 1088.f));
    const Rect upper = test::worldBoundingBox(shutter->getUpShutter());
    const Rect lower = test::worldBoundingBox(shutter->getDownShutter());
    // The halves share the edge at 384 without a gap: 704 - 320 = 384 above and 192 + 192 = 384
    // below. The strip is centred on that seam.
    EXPECT_FLOAT_EQ(upper.getMinY(), 384.f);
    EXPECT_FLOAT_EQ(upper.getMaxY(), 1024.f);
    EXPECT_FLOAT_EQ(lower.getMinY(), 0.f);
    EXPECT_FLOAT_EQ(lower.getMaxY(), 384.f);
}

// The game's name rides on the title picture the strip shows at a third of
// its size: written in it at the splash's size it was drawn about 12 points
// high, a few pixels on a phone. It stands under the picture, on the strip,
// at a size that reads, in every language.
TEST_F(ShutterTest, TheGamesNameReadsUnderTheTitleOnTheStrip) {
    LanguageTranslator::getInstance()->LoadTranslationFile();
    for (const std::string& language : allLanguageNames()) {
        SCOPED_TRACE(language);
        me_Language = language;
        // The caption is checked on a new shutter for each language, built after me_Language is
        // set, so it is the constructor that has to pick up the language.
        auto* fresh = new ShutterAnimation();
        fresh->autorelease();
        scene->addChild(fresh, 2);
        Sprite* title = fresh->getStripTextSprite();
        ASSERT_EQ(title->getChildrenCount(), 1u);
        auto* name = dynamic_cast<Label*>(title->getChildren().front());
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), LanguageTranslator::getInstance()->getTranslatorStringWithTag("ZuzeGame"));
        // Its letters as drawn on the 768-point-wide screen.
        EXPECT_GE(name->getSystemFontSize() * title->getScaleY(), 20.f);
        // World boxes are needed because the name is a child of the scaled title, so its own
        // coordinates are not screen points.
        const Rect text = test::worldLinesBox(name);
        const Rect picture = test::worldBoundingBox(title);
        const Rect strip = test::worldBoundingBox(fresh->getShutterStrip());
        // Half a point of slack lets the two boxes touch in spite of rounding.
        EXPECT_LE(text.getMaxY(), picture.getMinY() + 0.5f);
        EXPECT_GE(text.getMinY(), strip.getMinY());
        EXPECT_GE(text.getMinX(), 0.f);
        EXPECT_LE(text.getMaxX(), 768.f);
        // Takes this shutter out before the next language, so they don't pile up in the scene.
        fresh->removeFromParent();
    }
}

TEST_F(ShutterTest, CloseThenOpenCallBackAtTheirTimes) {
    // Puts the parts in the closed position first, so the first step is an opening that has a way
    // to go.
    shutter->CloseShutter();
    // A HUD opens first, as after building; then closes and opens again.
    struct Step {
        eShutterAnimationType type;
        float callbackAt;
        float soundAt;
    };
    // The order matters, since each step starts from where the previous one left the parts. A
    // close sounds at once, an open only after a quarter of a second.
    const Step steps[] = {{eShutterAnimationType_Open, 0.75f, 0.25f},
                          {eShutterAnimationType_Close, 0.7f, 0.f},
                          {eShutterAnimationType_Open, 0.75f, 0.25f}};
    for (const Step& s : steps) {
        bool done = false;
        int calls = 0;
        // Counted before the request, since a close may sound inside the call itself; a later
        // count would miss it and the wait would run to its limit.
        const std::size_t before = sounds();
        shutter->doShutterAnimation(s.type, [&] {
            done = true;
            ++calls;
        });
        EXPECT_EQ(shutter->getShutterAnimationType(), s.type);
        const float soundAt = secondsUntilSound(before);
        EXPECT_NEAR(soundAt, s.soundAt, kFrame + 1e-4f) << s.type;
        // The second wait goes on from the frame of the sound, so both parts add up to the time
        // since the request. The tolerance of one frame covers the frames the helpers leave out.
        const float t = soundAt + secondsUntil(done);
        EXPECT_NEAR(t, s.callbackAt, kFrame + 1e-4f) << s.type;
        // Runs on past the callback, so that a second callback or a second sound would show in the
        // counts below.
        stepSeconds(0.5f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(sounds(), before + 1);
    }
    // Open again at the end.
    EXPECT_EQ(shutter->getUpShutter()->getPosition(), Vec2(384.f, 1408.f));
    EXPECT_EQ(shutter->getDownShutter()->getPosition(), Vec2(384.f, -192.f));
    EXPECT_EQ(shutter->getShutterStrip()->getPosition(), Vec2(384.f, 1088.f));
    EXPECT_EQ(shutter->getStripLabel()->getPosition(), Vec2(384.f, 1088.f));
}

TEST_F(ShutterTest, HalvesMeetOnlyAtTheEndOfTheClose) {
    bool done = false;
    shutter->doShutterAnimation(eShutterAnimationType_Close, [&] { done = true; });
    stepSeconds(0.25f);
    const float up = shutter->getUpShutter()->getPositionY();
    // Strictly between both ends, which rules out a jump to the closed position as well as a move
    // that has not begun.
    EXPECT_GT(up, 704.f);
    EXPECT_LT(up, 1408.f);
    // Now 0.55 s after the request: the move is over, but the callback at 0.7 s is still to come.
    // The last step goes to 0.8 s.
    stepSeconds(0.3f);
    EXPECT_EQ(shutter->getUpShutter()->getPosition(), Vec2(384.f, 704.f));
    EXPECT_EQ(shutter->getDownShutter()->getPosition(), Vec2(384.f, 192.f));
    EXPECT_FALSE(done);  // 0.2 s after the move
    stepSeconds(0.25f);
    EXPECT_TRUE(done);
}

TEST_F(ShutterTest, TitleFirstThenPraiseWords) {
    SessionManager* session = SessionManager::getInstance();
    session->setShutterMessageType(eShutterMessageType_Title);
    shutter->CloseShutter();
    EXPECT_EQ(shutter->getStripTextSprite()->getPosition(), Vec2(384.f, 384.f));
    EXPECT_EQ(shutter->getStripLabel()->getPosition(), Vec2(384.f, 1088.f));

    // A null callback is allowed; the move still runs to its end.
    shutter->doShutterAnimation(eShutterAnimationType_Open, nullptr);
    // The type changes inside the call, before any frame, yet the title still has to leave with
    // this opening. The element to move must therefore be chosen from the type as it was before
    // the change.
    EXPECT_EQ(session->getShutterMessageType(), eShutterMessageType_Praise);
    stepSeconds(1.f);
    EXPECT_EQ(shutter->getStripTextSprite()->getPosition(), Vec2(384.f, 1088.f));
    EXPECT_EQ(shutter->getStripLabel()->getPosition(), Vec2(384.f, 1088.f));

    shutter->doShutterAnimation(eShutterAnimationType_Close, nullptr);
    stepSeconds(1.f);
    EXPECT_EQ(shutter->getStripLabel()->getPosition(), Vec2(384.f, 384.f));
    EXPECT_EQ(shutter->getStripTextSprite()->getPosition(), Vec2(384.f, 1088.f));
}

TEST_F(ShutterTest, OtherTypesStoreAndAnimateNothing) {
    int calls = 0;
    // For types other than open and close the callback is dropped, not called early, so code that
    // waits for it would wait forever.
    shutter->doShutterAnimation(static_cast<eShutterAnimationType>(0), [&] { ++calls; });
    EXPECT_EQ(shutter->getShutterAnimationType(), eShutterAnimationType_None);
    for (Node* child : shutter->getChildren()) EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    shutter->doShutterAnimation(static_cast<eShutterAnimationType>(7), [&] { ++calls; });
    EXPECT_EQ(shutter->getShutterAnimationType(), 7);
    stepSeconds(1.f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sounds(), 0u);
    // A message type outside 0..2 moves no message element.
    SessionManager::getInstance()->setShutterMessageType(static_cast<eShutterMessageType>(5));
    shutter->doShutterAnimation(eShutterAnimationType_Close, nullptr);
    stepSeconds(1.f);
    EXPECT_EQ(shutter->getStripLabel()->getPosition(), Vec2(384.f, 1088.f));
    EXPECT_EQ(shutter->getStripTextSprite()->getPosition(), Vec2(384.f, 1088.f));
    // The strip closes whatever the message type is; only the text on it depends on the type.
    EXPECT_EQ(shutter->getShutterStrip()->getPosition(), Vec2(384.f, 384.f));
}

TEST_F(ShutterTest, OverlappingRequestsCallEachBackOnce) {
    int closes = 0;
    int opens = 0;
    shutter->doShutterAnimation(eShutterAnimationType_Close, [&] { ++closes; });
    // The close would call back at 0.7 s, so the opening arrives while it is still under way.
    // Starting the second move must not lose the first one's callback.
    stepSeconds(0.3f);
    shutter->doShutterAnimation(eShutterAnimationType_Open, [&] { ++opens; });
    // Long enough for both: the opening's callback is due 0.3 + 0.75 = 1.05 s after the first
    // request.
    stepSeconds(2.f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(opens, 1);
}

TEST_F(ShutterTest, StripMessageAndItsFontSize) {
    SessionManager* session = SessionManager::getInstance();
    UserDefault* store = UserDefault::getInstance();
    struct Case {
        eShutterMessageType type;
        int opponent;
        float size;
    };
    const Case cases[] = {{eShutterMessageType_Opponent, eShutterOpponentMesg_CheckingInternet, 35.f},
                          {eShutterMessageType_Opponent, eShutterOpponentMesg_TimeUp, 40.f},
                          {eShutterMessageType_Opponent, eShutterOpponentMesg_Reconnecting, 40.f},
                          {eShutterMessageType_Praise, 0, 65.f}};
    for (const Case& c : cases) {
        // Type and opponent message must both be set before UpdateShutterMessage, which picks the
        // text and size from them.
        session->setShutterMessageType(c.type);
        session->setOpponentShutterMesg(static_cast<eShutterOpponentMesg>(c.opponent));
        shutter->UpdateShutterMessage();
        EXPECT_EQ(shutter->getStripLabel()->getSystemFontSize(), c.size);
        EXPECT_EQ(store->getFloatForKey("MESSAGEFONT"), c.size);
        EXPECT_EQ(shutter->getStripLabel()->getString(), me_ShutterWord);
    }
    // The praise word advanced: "Wow" after the initial "SmartJob".
    EXPECT_EQ(session->getShutterMessageNumber(), 1);
    // The next shutter starts with the stored size.
    ShutterAnimation* next = new ShutterAnimation();
    EXPECT_EQ(next->getStripLabel()->getSystemFontSize(), 65.f);
    // This shutter was neither autoreleased nor given a parent, so the reference from new is given
    // back by hand.
    next->release();
    // The title kind changes nothing.
    session->setShutterMessageType(eShutterMessageType_Title);
    // A marker text: any write to the label by the update would replace it.
    shutter->getStripLabel()->setString("kept");
    shutter->UpdateShutterMessage();
    EXPECT_EQ(shutter->getStripLabel()->getString(), "kept");
    EXPECT_EQ(store->getFloatForKey("MESSAGEFONT"), 65.f);
}

TEST_F(ShutterTest, ColoursAndSilence) {
    shutter->setUpShutterColor(Color3B(1, 2, 3));
    shutter->setDownShutterColor(Color3B(4, 5, 6));
    shutter->setShutterStripColor(Color3B(7, 8, 9));
    EXPECT_EQ(shutter->getUpShutter()->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(shutter->getDownShutter()->getColor(), Color3B(4, 5, 6));
    EXPECT_EQ(shutter->getShutterStrip()->getColor(), Color3B(7, 8, 9));
    // Switched off after the shutter was built, so the flag has to be looked at when the animation
    // runs, not kept from construction. The callback must not depend on the sound.
    me_bSound = false;
    bool done = false;
    shutter->doShutterAnimation(eShutterAnimationType_Close, [&] { done = true; });
    stepSeconds(1.f);
    EXPECT_TRUE(done);
    EXPECT_EQ(sounds(), 0u);
}

TEST_F(ShutterTest, WithoutItsPicturesItStillCallsBack) {
    const std::string empty = writablePath() + "empty/";
    FileUtils::getInstance()->createDirectory(empty);
    FileUtils::getInstance()->setDefaultResourceRootPath(empty);
    FileUtils::getInstance()->setSearchPaths({});
    // The fixture's shutter has already loaded the pictures, so without emptying the cache they
    // could still be found despite the empty folder.
    TextureCache::getInstance()->removeAllTextures();
    ShutterAnimation* bare = new ShutterAnimation();
    bare->autorelease();
    scene->addChild(bare);
    // Confirms that the picture is really absent, as otherwise the rest would prove nothing.
    EXPECT_EQ(bare->getUpShutter()->getTexture(), nullptr);
    bool done = false;
    bare->doShutterAnimation(eShutterAnimationType_Close, [&] { done = true; });
    stepSeconds(1.f);
    EXPECT_TRUE(done);
}

TEST_F(ShutterTest, MenuSplashSlidesAwayAndCallsBack) {
    bool done = false;
    MenuSplash* splash = new MenuSplash([&] { done = true; });
    splash->autorelease();
    scene->addChild(splash, 4);
    EXPECT_EQ(splash->getCover()->getScaleY(), 16.f);
    EXPECT_EQ(splash->getTitle()->getColor(), Color3B(62, 62, 62));
    // The splash starts by itself and must call back between 0.9 and 1.1 s after it is added.
    stepSeconds(0.9f);
    EXPECT_FALSE(done);
    stepSeconds(0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(splash->getCover()->getPosition(), Vec2(384.f, -768.f));
    EXPECT_EQ(splash->getTitle()->getPosition(), Vec2(384.f, -768.f));
    EXPECT_EQ(splash->getLogo()->getPosition(), Vec2(384.f, -768.f));
    EXPECT_EQ(sounds(), 1u);
}

}  // namespace
}  // namespace common_test
