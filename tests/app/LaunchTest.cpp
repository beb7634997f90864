/*
 * Checks what launching the app leaves behind: layout globals, engine settings, stored defaults,
 * the order of bridge calls and the credit for a purchase delivered early. A test first arranges
 * the store, the bridge's answers, the random seed or the view, then calls launch(), and
 * afterwards reads the globals, the store and the recorded calls. Where one test plays several
 * launches, newProcess() goes before the next one, and the files stay unless the test deletes
 * them. Frame sizes reach the fixtures through overrides of frameSize().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "engine/base/Random.h"
#include "engine/base/EventDispatcher.h"
#include "tests/app/AppTest.h"
#include "popups/PurchaseCredit.h"

using namespace engine;

namespace {

// --- the layout globals for several frame sizes -----------------------------

struct FrameCase {
    // The last three values are expected results, not inputs. In the rows below positionY equals
    // 384 * (1 - scaleY): 1080 x 1920 has scaleY 0.75 and so 384 * 0.25 = 96, while a 3:4 frame
    // has scaleY 1 and no offset.
    float w, h;
    float scaleY, scaleX, positionY;
};

class LaunchFrameTest : public AppTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    Size frameSize() const override { return Size(GetParam().w, GetParam().h); }
};

TEST_P(LaunchFrameTest, ScaleGlobalsAndDesignResolution) {
    const FrameCase c = GetParam();
    launch();
    EXPECT_EQ(me_fWinSizeWidth, c.w);
    EXPECT_EQ(me_fWinSizeHeight, c.h);
    EXPECT_NEAR(me_fScaleY, c.scaleY, 1e-5);
    EXPECT_NEAR(me_fScaleX, c.scaleX, 1e-5);
    EXPECT_NEAR(me_fPositionY, c.positionY, 1e-3);
    // Single precision, with the constants as given.
    EXPECT_EQ(me_fScaleY, (c.w / c.h) * 1.3333334f);
    // An exact comparison, so the operations and their order count: a rearranged formula may round
    // differently in the last bit. For 1080 x 1920 this is 1.7777778 / 0.75 = 2.3703704.
    EXPECT_EQ(me_fScaleX, (c.h / c.w) / 0.75f);

    GLView* view = director()->getOpenGLView();
    EXPECT_EQ(view->getDesignResolutionSize(), Size(768.f, 1024.f));
    // EXACT_FIT stretches the two axes independently, w / 768 and h / 1024, so the whole design
    // area is visible on any frame. For 1080 x 1920 the stretches are 1.40625 and 1.875, and their
    // ratio is the 0.75 of me_fScaleY.
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director()->getVisibleSize(), Size(768.f, 1024.f));
    // The horizontal stretch over the vertical one.
    EXPECT_NEAR(view->getScaleX() / view->getScaleY(), me_fScaleY, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, LaunchFrameTest,
    ::testing::Values(FrameCase{1080.f, 1920.f, 0.75f, 2.3703704f, 96.f},
                      FrameCase{1536.f, 2048.f, 1.0f, 1.7777778f, 0.f},
                      FrameCase{768.f, 1024.f, 1.0f, 1.7777778f, 0.f},
                      FrameCase{720.f, 1280.f, 0.75f, 2.3703704f, 96.f},
                      FrameCase{1080.f, 2340.f, 0.6153847f, 2.8888888f, 147.69226f},
                      FrameCase{1200.f, 1920.f, 0.8333334f, 2.1333334f, 63.99997f}));

// --- the launch sequence ------------------------------------------------------

class LaunchTest : public AppTest {};

TEST_F(LaunchTest, EngineSetUp) {
    launch();
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 60.0f);
    const auto paths = FileUtils::getInstance()->getSearchPaths();
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), writablePath());
    EXPECT_EQ(runningName(), "SplashScene");
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

TEST_F(LaunchTest, CreatesTheViewWhenTheEngineHasNone) {
    // Without this the launch would find a view already in place and the creating path would not
    // run.
    director()->setOpenGLView(nullptr);
    launch();
    ASSERT_NE(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getOpenGLView()->getViewName(), "WordHunt");
    EXPECT_EQ(director()->getOpenGLView()->getDesignResolutionSize(), Size(768.f, 1024.f));
}

TEST_F(LaunchTest, StoreKeysOfAFirstLaunch) {
    // A leftover count, planted so that the zero below proves a reset: an absent key could read as
    // zero too.
    store()->setIntegerForKey("QUESTIONCOUNTCH", 17);
    launch();
    EXPECT_EQ(store()->getStringForKey("SESSION_START_TIME"), Clock::ctimeText(kFixedNow));
    EXPECT_EQ(store()->getIntegerForKey("QUESTIONCOUNTCH"), 0);
    EXPECT_EQ(store()->getStringForKey("Language"), "ENGLISH");
    EXPECT_EQ(store()->getStringForKey("PlayerProfileName"), "Guest");
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
    EXPECT_TRUE(store()->getBoolForKey("isnotFirstLaunch"));
    EXPECT_FALSE(store()->getBoolForKey("LaunchAds"));
    EXPECT_EQ(PlayerController::sharedController()->sessionGamesPlayed, 0);
    EXPECT_EQ(PlayerController::sharedController()->getCoinCount(), 125);
    EXPECT_TRUE(me_bIsNewUser);
    EXPECT_TRUE(m_bFirstLaunch);
}

TEST_F(LaunchTest, BucketDrawnOncePerInstallation) {
    launch();
    UserConfiguration* config = UserConfiguration::getInstance();
    ASSERT_TRUE(config->isDabrinBucketAvailable());
    const int bucket = config->getDabrinBucket();
    EXPECT_GE(bucket, 1);
    EXPECT_LE(bucket, 10);
    // New processes keep the files, so a stored bucket must win over whatever the new seed would
    // draw. Several seeds are tried because a fresh draw from ten values could match the first one
    // by chance.
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        newProcess();
        Random::seed(seed);
        launch();
        EXPECT_EQ(UserConfiguration::getInstance()->getDabrinBucket(), bucket);
    }
}

TEST_F(LaunchTest, BucketDrawCoversOneToTen) {
    std::vector<int> seen;
    // Twelve installations are enough to meet both ends of the range with
    // the engine's generator.
    for (std::uint32_t seed = 0; seed < 12; ++seed) {
        newProcess();
        // Emptying the directory makes this a new installation. With the files kept, the bucket of
        // the first pass would come back each time and the list would hold one value twelve times.
        test::removeTree(writablePath());
        FileUtils::getInstance()->createDirectory(writablePath());
        Random::seed(seed);
        launch();
        seen.push_back(UserConfiguration::getInstance()->getDabrinBucket());
    }
    for (int bucket : seen) {
        EXPECT_GE(bucket, 1);
        EXPECT_LE(bucket, 10);
    }
    // Depends on the engine's generator and on how many draws the launch makes before this one: a
    // change to either may move the twelve results off 1 or 10 although the range is still right.
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 1);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 10);
}

// The bridge calls of the launch, in order (other calls, e.g. the wallet's,
// may come between them).
TEST_F(LaunchTest, BridgeCallsInLaunchOrder) {
    launch();
    const std::vector<std::string> expected = {
        // first-launch defaults: coin values, bonus texts
        "getWordHuntZandris", "getWordSearchZandris", "getFourLettersZandris", "getQuizZandris",
        "getLudoZandris", "getSnakeZandris", "getBonusTimeString", "getReferalCoins",
        "getReferalHints",
        // platform start-up, timer service, ad spacing, quiz switch
        "Initialize", "getIncentiveTimeStamp", "getIncentiveCoins", "getIncentiveHints",
        "getSelectedLanguage", "getIncentivePriorityString", "GetDurationForAds",
        "getQzEnabledString",
        // the splash
        "HideBanner"};
    const auto names = bridge->names();
    std::size_t at = 0;
    for (const auto& name : names) {
        // Finds the expected names as a subsequence: the index moves on only when the next awaited
        // name turns up, and other names are passed over. With A, B awaited, the calls A, X, A, B
        // match fully. If a name is absent or comes too early, the index stays on it, which is
        // what the failure message prints.
        if (at < expected.size() && name == expected[at]) {
            ++at;
        }
    }
    EXPECT_EQ(at, expected.size()) << "missing or out of order: " << expected[std::min(at, expected.size() - 1)];
    // The subsequence match tolerates repeats, so the calls that must happen once are counted
    // separately.
    EXPECT_EQ(bridge->count("Initialize"), 1);
    EXPECT_EQ(bridge->count("HideBanner"), 1);
}

// A store re-delivers a pending purchase at launch, before the first frame
// and before any screen that sells something exists: one the app started
// in an earlier session is credited, one it never started is not.
TEST_F(LaunchTest, APurchaseDeliveredBeforeTheFirstFrameIsCredited) {
    // Only this product is recorded as started; the other one used below is not.
    PurchaseCredit::startPurchase("com.zandripackage.5000zandris");
    launch();
    PlayerController* wallet = PlayerController::sharedController();
    // Read after the launch, which itself gives a new player coins, so that the checks below
    // measure the purchases alone.
    const int coins = wallet->getCoinCount();
    // The event is dispatched with a name only, so the product has to be set on the bridge before
    // it is raised.
    bridge->m_strProductId = "com.zandripackage.17500zandris";
    director()->getEventDispatcher()->dispatchCustomEvent("PurchaseSucceed");
    EXPECT_EQ(wallet->getCoinCount(), coins);
    bridge->m_strProductId = "com.zandripackage.5000zandris";
    director()->getEventDispatcher()->dispatchCustomEvent("PurchaseSucceed");
    EXPECT_EQ(wallet->getCoinCount(), coins + 5000);
    // Once: the hub's own screens add no second credit.
    stepFrames(3);
    EXPECT_EQ(wallet->getCoinCount(), coins + 5000);
}

TEST_F(LaunchTest, ValuesFromTheJavaSideAtLaunch) {
    bridge->texts["getIncentivePriorityString"] = "1_0_2";
    // The switches go by position: a 1 in fifth place turns the Hindi quiz on.
    bridge->texts["getQzEnabledString"] = "00001";
    bridge->numbers["GetDurationForAds"] = 180;
    launch();
    EXPECT_EQ(me_eIncentivePriorityStr, "1_0_2");
    EXPECT_EQ(me_iAdsDisplayCount, 180);
    EXPECT_TRUE(me_bHindiqz);
    EXPECT_EQ(store()->getIntegerForKey("DAILY_CHALLENGE_HINDI"), 1);
}

TEST_F(LaunchTest, NewApplicationObjectReplacesTheOldOne) {
    GameApplication* first = createGameApplication();
    EXPECT_EQ(getGameApplication(), first);
    // The first pointer is not used from here on; only the second object is expected to be
    // registered.
    GameApplication* second = createGameApplication();
    EXPECT_EQ(getGameApplication(), second);
    EXPECT_EQ(Application::getInstance(), second);
    destroyGameApplication();
    EXPECT_EQ(getGameApplication(), nullptr);
}

}  // namespace

namespace {

class LaunchEmptyFrameTest : public AppTest {
protected:
    Size frameSize() const override { return Size(0.f, 0.f); }
};

// A frame of 0 x 0 would make both ratios 0 / 0, which is NaN and would spread into every position
// computed from them. The expected scale is that of the design size, 0.75 * 1.3333334, or 1.
TEST_F(LaunchEmptyFrameTest, ViewWithoutASizeLaysOutForTheDesignSize) {
    director()->getOpenGLView()->setFrameSize(0.f, 0.f);
    launch();
    EXPECT_EQ(me_fScaleY, (768.f / 1024.f) * 1.3333334f);
    EXPECT_TRUE(std::isfinite(me_fScaleX));
    EXPECT_TRUE(std::isfinite(me_fPositionY));
}

}  // namespace
