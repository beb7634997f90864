#include <gtest/gtest.h>

#include <vector>

#include "common/Globals.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "app/SplashScene.h"
#include "hub/GamesVemba.h"
#include "tests/app/AppTest.h"

using namespace engine;

namespace {

class SplashTest : public AppTest {
protected:
    // Pictures in the writable directory, which the launch puts first in
    // the search path.
    void writePicture(const std::string& name, int w, int h) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4), 255);
        ASSERT_TRUE(writePng(writablePath() + name, w, h, rgba));
    }
};

TEST_F(SplashTest, HandsOverToTheHubOnItsFirstFrame) {
    bridge->texts["getProfileName"] = "Asha";
    launch();
    ASSERT_EQ(runningName(), "SplashScene");
    me_iGame = 0;
    // Nothing ran before the first frame.
    EXPECT_EQ(me_Language, "");
    stepFrames(1);
    // Both steps ran in that frame; the switch is applied at its end.
    EXPECT_EQ(runningName(), "GamesVemba");
    auto* hub = static_cast<GamesVemba*>(director()->getRunningScene());
    EXPECT_TRUE(hub->getLayer()->isOpenedFromSplash());
    EXPECT_EQ(me_Language, "ENGLISH");
    EXPECT_TRUE(me_bSound);
    // The splash copied the stored "Guest"; the hub then took the Java
    // side's name over (once per installation).
    EXPECT_EQ(me_ProfileName, "Asha");
    EXPECT_FLOAT_EQ(store()->getFloatForKey("MESSAGEFONT"), 65.f);
    EXPECT_EQ(store()->getIntegerForKey("MultiplayerXpCount", -1), 0);
    EXPECT_TRUE(store()->getBoolForKey("READMULTIPLAYERDATA"));
    EXPECT_FALSE(store()->getBoolForKey("ISEXPFROMLAUNCH"));
    // The hub fetched the remote values once it had entered.
    EXPECT_GE(bridge->count("getWordHuntZandris"), 2);
    EXPECT_EQ(me_iDailyRewradCoins, 6);
    EXPECT_EQ(me_iNumberofInvite, 10);
}

TEST_F(SplashTest, GameIsTheSplashWhileItLoads) {
    launch();
    auto* splash = static_cast<SplashScene*>(director()->getRunningScene());
    splash->getSplashLayer()->LoadGameAssets();
    EXPECT_EQ(me_iGame, 11);
}

TEST_F(SplashTest, LaunchAdFlagsFirstAndLaterLaunches) {
    launchToHub();
    EXPECT_TRUE(store()->getBoolForKey("LaunchAds"));
    EXPECT_FALSE(store()->isValueForKey("SHOWLAUNCHNEW"));
    EXPECT_EQ(store()->getIntegerForKey("LAUNCHADSTARTTIME"), Clock::secondsOfDay());
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_COUNT"), 1);

    newProcess();
    Clock::setNow(at(21, 30, 0));
    launchToHub();
    EXPECT_TRUE(store()->getBoolForKey("SHOWLAUNCHNEW"));
    EXPECT_EQ(store()->getIntegerForKey("LAUNCHADSTARTTIME"), 21 * 3600 + 30 * 60);
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_COUNT"), 2);
}

TEST_F(SplashTest, ProcessKilledInTheBackgroundStartsNoSessionOnResume) {
    launchToHub();
    background(at(11, 0, 0));
    ASSERT_TRUE(store()->getBoolForKey("DIDENTERBG"));
    newProcess();
    Clock::setNow(at(11, 5, 0));
    launchToHub();
    EXPECT_FALSE(store()->getBoolForKey("DIDENTERBG"));
    const std::string start = store()->getStringForKey("SESSION_START_TIME");
    store()->setIntegerForKey("PLAYER_STATE", 2);
    foreground(at(11, 9, 0));
    EXPECT_EQ(store()->getStringForKey("SESSION_START_TIME"), start);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
}

TEST_F(SplashTest, AdsFreePeriodTurnsAdsOffForTheSession) {
    bridge->m_lIncentiveTimeStamp = (kFixedNow + 3600) * 1000LL;
    launchToHub();
    EXPECT_FALSE(me_bAds);
    EXPECT_FALSE(store()->getBoolForKey("ADVERTISEMENTS"));
}

TEST_F(SplashTest, WithoutAnIncentiveAdsAreOn) {
    launchToHub();
    EXPECT_TRUE(me_bAds);
    EXPECT_TRUE(store()->getBoolForKey("ADVERTISEMENTS"));
}

TEST_F(SplashTest, StoredLanguageThatIsNotOneOfTheTwelveFallsBackToEnglish) {
    launchToHub();
    for (const char* stored : {"TAMIL", "../../secret", "", "Hindi"}) {
        newProcess();
        store()->setStringForKey("Language", stored);
        launchToHub();
        EXPECT_EQ(me_Language, std::string(stored) == "TAMIL" ? "TAMIL" : "ENGLISH") << stored;
    }
}

TEST_F(SplashTest, ScreenLayout) {
    writePicture("particle.png", 64, 64);
    writePicture("shadow.png", 64, 16);
    launch();
    auto* splash = static_cast<SplashScene*>(director()->getRunningScene());
    SplashLayer* layer = splash->getSplashLayer();
    EXPECT_FLOAT_EQ(layer->getRespectiveHeight(978.f), 989.5f);

    Node* background = layer->getChildByName("SplashBackground");
    ASSERT_NE(background, nullptr);
    auto* particle = dynamic_cast<Sprite*>(layer->getChildByName("particle"));
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getLocalZOrder(), 1);
    EXPECT_EQ(particle->getPosition(), Vec2(384.f, 989.5f));
    EXPECT_FLOAT_EQ(particle->getScaleX(), 12.f);
    EXPECT_FLOAT_EQ(particle->getScaleY(), 2.25f);
    EXPECT_EQ(particle->getColor(), Color3B(43, 50, 69));
    auto* shadow = dynamic_cast<Sprite*>(particle->getChildByName("shadow"));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getAnchorPoint(), Vec2(0.5f, 0.f));
    EXPECT_EQ(shadow->getPosition(), Vec2(32.f, -10.f));
}

TEST_F(SplashTest, MissingPicturesDoNotStopTheSplash) {
    launchToHub();
    EXPECT_EQ(runningName(), "GamesVemba");
}

TEST_F(SplashTest, PreloadsTheSounds) {
    launchToHub();
    const auto effects = AudioEngine::getInstance()->getPreloadedEffects();
    (void)effects;
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("preloadEffect"), 8u);
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("preloadBackgroundMusic"), 2u);
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("preloadEffect", "Sound/sfx_transition.mp3"), 1u);
}

TEST_F(SplashTest, TitleLineByLanguage) {
    launch();
    auto* splash = static_cast<SplashScene*>(director()->getRunningScene());
    SplashLayer* layer = splash->getSplashLayer();
    store()->setStringForKey("Language", "HINDI");
    const std::string hindi = layer->getTitleName();
    store()->setStringForKey("Language", "MARATHI");
    EXPECT_EQ(layer->getTitleName(), hindi);
    EXPECT_EQ(me_Language, "MARATHI");
    for (const char* empty : {"BANGLADESH", "PUNJABI"}) {
        store()->setStringForKey("Language", empty);
        EXPECT_EQ(layer->getTitleName(), "") << empty;
    }
    store()->setStringForKey("Language", "TAMIL");
    EXPECT_FALSE(layer->getTitleName().empty());
}

}  // namespace
