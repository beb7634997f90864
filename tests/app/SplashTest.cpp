#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "base/Globals.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "app/SplashScene.h"
#include "engine/base/Clock.h"
#include "hub/GamesVemba.h"
#include "popups/ConsentPopup.h"
#include "popups/PopUpManager.h"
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

TEST_F(SplashTest, HandsOverToTheHubOnceItIsBuilt) {
    bridge->texts["getProfileName"] = "Asha";
    launch();
    ASSERT_EQ(runningName(), "SplashScene");
    me_iGame = 0;
    // Nothing ran before the first frame.
    EXPECT_EQ(me_Language, "");
    stepFrames(1);
    // Loading ran on the first frame; the hub is built over the next ones
    // and switched to at the end of the last.
    EXPECT_EQ(me_Language, "ENGLISH");
    EXPECT_EQ(runningName(), "SplashScene");
    for (int i = 0; i < 600 && runningName() != "GamesVemba"; ++i) stepFrames(1);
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

// The paths of the pictures the sprites under `node` show, but for those
// under `leftOut`.
void picturePaths(Node* node, std::vector<std::string>& out, const Node* leftOut = nullptr) {
    if (node == leftOut) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (sprite->getTexture() != nullptr && !sprite->getTexture()->getPath().empty()) {
            out.push_back(sprite->getTexture()->getPath());
        }
    }
    for (Node* child : node->getChildren()) picturePaths(child, out, leftOut);
}

// The hub is built over the splash's frames, a part a frame, and shown only
// when it is whole with its pictures decoded: the first frame it runs shows
// all of it.
TEST_F(SplashTest, BuildsTheHubOverItsFramesAndShowsItOnlyWhole) {
    launch();
    SplashLayer* splash = static_cast<SplashScene*>(director()->getRunningScene())->getSplashLayer();
    // Tiles of the hub being built, after each frame of the splash.
    std::vector<std::size_t> tiles;
    GamesVemba* shown = nullptr;
    for (int frame = 0; frame < 120; ++frame) {
        stepFrames(1);
        if (runningName() == "GamesVemba") {
            shown = static_cast<GamesVemba*>(director()->getRunningScene());
            break;
        }
        ASSERT_EQ(runningName(), "SplashScene");
        GamesVemba* pending = splash->getPendingHub();
        ASSERT_NE(pending, nullptr) << "frame " << frame;
        ASSERT_EQ(pending->getLayer()->getPopUpManager() != nullptr, pending->isBuilt()) << "frame " << frame;
        tiles.push_back(pending->getLayer()->getTiles().size());
    }
    ASSERT_NE(shown, nullptr);

    // Shown whole: every tile, the popup manager, the share strip.
    GamesVembaLayer* layer = shown->getLayer();
    EXPECT_TRUE(shown->isBuilt());
    ASSERT_NE(layer->getPopUpManager(), nullptr);
    EXPECT_NE(layer->getWhatsAppShareItem(), nullptr);
    const std::size_t whole = layer->getTiles().size();
    EXPECT_GE(whole, 9u);
    for (GamePlayButton* tile : layer->getTiles()) {
        EXPECT_NE(tile->getChildByName("LocalTitle"), nullptr);
        EXPECT_NE(tile->getChildByName("EnglishTitle"), nullptr);
    }
    // The pictures its first frame draws were decoded before it was first
    // shown, each once; those of the first-run popup, which slides in from
    // off the screen, are not waited for, and are decoded once too.
    const Node* popup = layer->getPopUpManager()->getPopUp();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> pictures;
    picturePaths(shown, pictures, popup);
    EXPECT_GE(pictures.size(), whole);
    for (const std::string& path : pictures) {
        EXPECT_EQ(DecodedPictures::getInstance()->decodeCount(path), 1) << path;
    }
    std::vector<std::string> all;
    picturePaths(shown, all);
    EXPECT_GT(all.size(), pictures.size());
    DecodedPictures::getInstance()->waitForWorker();
    for (const std::string& path : all) {
        EXPECT_EQ(DecodedPictures::getInstance()->decodeCount(path), 1) << path;
    }

    // No frame built it all: it began with no tile, and its tiles came over
    // more than one frame.
    ASSERT_GE(tiles.size(), 3u);
    EXPECT_EQ(tiles.front(), 0u);
    std::size_t framesAddingTiles = 0;
    for (std::size_t i = 1; i < tiles.size(); ++i) {
        if (tiles[i] > tiles[i - 1]) ++framesAddingTiles;
    }
    EXPECT_GE(framesAddingTiles, 2u);
    EXPECT_EQ(tiles.back(), whole);
}

// A measurer whose background set-up ends when the test says, and which
// counts what the engine thread measures.
class HeldBackMeasurer : public DefaultTextMeasurer {
public:
    explicit HeldBackMeasurer(std::thread::id engineThread) : m_engine(engineThread) {}
    float lineWidth(const std::string& line, const FontDescription& font) const override {
        if (std::this_thread::get_id() == m_engine) ++engineMeasures;
        return DefaultTextMeasurer::lineWidth(line, font);
    }
    void prepareInBackground(const std::vector<std::pair<std::string, FontDescription>>& lines) const override {
        ++preparations;
        asked = lines;
    }
    bool isPrepared() const override { return prepared; }

    mutable std::atomic<int> engineMeasures{0};
    mutable int preparations = 0;
    mutable std::vector<std::pair<std::string, FontDescription>> asked;
    bool prepared = false;

private:
    std::thread::id m_engine;
};

// The fonts are readied off the engine thread from the launch: the hub's
// build, which measures its labels, waits for them over frames that
// measure nothing, and goes on the frame after they are ready.
TEST_F(SplashTest, TheHubsBuildWaitsForTheFontsReadiedInTheBackground) {
    store()->setStringForKey("Language", "TAMIL");
    bridge->texts["getSelectedLanguage"] = "TAMIL";
    auto measurer = std::make_shared<HeldBackMeasurer>(std::this_thread::get_id());
    Label::setTextMeasurer(measurer);
    struct Restore {
        ~Restore() { Label::setTextMeasurer(nullptr); }
    } restore;
    launch();
    // Asked for at the launch, with the language's own script among the
    // lines shaped there.
    EXPECT_EQ(measurer->preparations, 1);
    bool tamil = false;
    for (const auto& line : measurer->asked) tamil = tamil || line.first == "மொழி";
    EXPECT_TRUE(tamil);

    SplashLayer* splash = static_cast<SplashScene*>(director()->getRunningScene())->getSplashLayer();
    for (int frame = 0; frame < 30; ++frame) {
        stepFrames(1);
        ASSERT_EQ(runningName(), "SplashScene");
        ASSERT_NE(splash->getPendingHub(), nullptr);
        EXPECT_EQ(splash->getPendingHub()->getLayer()->getLanguageLabel(), nullptr) << "frame " << frame;
    }
    EXPECT_EQ(measurer->engineMeasures.load(), 0);

    measurer->prepared = true;
    stepFrames(1);
    stepFrames(1);
    ASSERT_EQ(runningName(), "SplashScene");
    EXPECT_NE(splash->getPendingHub()->getLayer()->getLanguageLabel(), nullptr);
    EXPECT_GT(measurer->engineMeasures.load(), 0);
    stepToHub();
    EXPECT_EQ(runningName(), "GamesVemba");
    EXPECT_EQ(measurer->preparations, 1);
}

// A hub still being built that is run some other way is finished before
// it enters, never drawn in part.
TEST_F(SplashTest, AHubRunBeforeItsBuildEndsIsFinishedAsItEnters) {
    launchToHub();
    auto* hub = new GamesVemba(false, true);
    hub->autorelease();
    EXPECT_FALSE(hub->isBuilt());
    EXPECT_TRUE(hub->getLayer()->getTiles().empty());
    director()->replaceScene(hub);
    stepFrames(1);
    ASSERT_EQ(director()->getRunningScene(), hub);
    EXPECT_TRUE(hub->isBuilt());
    EXPECT_GE(hub->getLayer()->getTiles().size(), 9u);
    EXPECT_NE(hub->getLayer()->getPopUpManager(), nullptr);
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

    auto* background = dynamic_cast<LayerColor*>(layer->getChildByName("SplashBackground"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getDisplayedColor4B(), Color4B(43, 50, 69, 255));
    EXPECT_EQ(background->getContentSize(), Size(768.f, 1024.f));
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

// Once the hub has replaced it, the splash's end lets its pictures go from
// the texture cache: nothing stays there for the splash alone, and what the
// hub shows too stays cached as the very texture the hub's sprites hold, for
// the screens after it.
TEST_F(SplashTest, EndOfTheSplashKeepsCachedOnlyWhatTheHubShows) {
    writePicture("particle.png", 64, 64);
    writePicture("shadow.png", 64, 16);
    launch();
    const std::string particle = FileUtils::getInstance()->fullPathForFilename("particle.png");
    ASSERT_NE(TextureCache::getInstance()->getTextureForKey(particle), nullptr);
    stepToHub();
    ASSERT_EQ(runningName(), "GamesVemba");
    auto* bar = dynamic_cast<Sprite*>(test::findByName(runningScene(), "TopBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(particle), bar->getTexture());
    const std::string cached = TextureCache::getInstance()->getCachedTextureInfo();
    EXPECT_EQ(cached.find(" rc=1\n"), std::string::npos) << cached;
}

// A returning player's launch decodes no picture of the first-run consent
// or of the offline notice, which it does not show: nothing it never draws
// stands before the hub's pictures on the worker.
TEST_F(SplashTest, AReturningPlayersLaunchDecodesNoPictureOfThePopupsItDoesNotShow) {
    launchToHub();
    ASSERT_EQ(runningName(), "GamesVemba");
    const std::string panel = FileUtils::getInstance()->fullPathForFilename("ConsentPopUpBG.png");
    ASSERT_FALSE(panel.empty());
    // The first launch asked for the consent, which the player gave.
    DecodedPictures::getInstance()->waitForWorker();
    EXPECT_EQ(DecodedPictures::getInstance()->decodeCount(panel), 1);
    store()->setIntegerForKey(ConsentPopup::kVersionKey, ConsentPopup::kConsentTextVersion);
    store()->setStringForKey(ConsentPopup::kTimeKey, Clock::ctimeText(Clock::now()));
    store()->setBoolForKey("ISFIRSTLANGUAGESEL", true);
    store()->flush();

    newProcess();
    bridge->numbers["isNetworkAvailable"] = 1;
    launchToHub();
    ASSERT_EQ(runningName(), "GamesVemba");
    auto* hub = static_cast<GamesVemba*>(director()->getRunningScene());
    EXPECT_EQ(hub->getLayer()->getPopUpManager()->getPopUp(), nullptr);
    DecodedPictures::getInstance()->waitForWorker();
    EXPECT_EQ(DecodedPictures::getInstance()->decodeCount(panel), 0);
    EXPECT_GT(DecodedPictures::getInstance()->decodeCount(
                  FileUtils::getInstance()->fullPathForFilename("LobbyIcons/LobbyIconsLudo.png")),
              0);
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
    // The timers tick on the music channel; everything else is an effect.
    for (const char* music : {"Sound/sfx_clock.mp3", "Sound/sfx_clock_fast.mp3"}) {
        EXPECT_EQ(AudioEngine::getInstance()->countCalls("preloadBackgroundMusic", music), 1u) << music;
    }
    for (const char* effect :
         {"Sound/sfx_button_click.mp3", "Sound/sfx_level_clear.mp3", "Sound/sfx_level_up.mp3",
          "Sound/sfx_selection.mp3", "Sound/sfx_transition.mp3", "Sound/sfx_wrong_answer.mp3",
          "Sound/map_cleared_level_clicked.mp3", "Sound/map_locked_level_clicked.mp3"}) {
        EXPECT_EQ(AudioEngine::getInstance()->countCalls("preloadEffect", effect), 1u) << effect;
    }
}

// The loading step copies every stored setting into its global, whatever
// the first-launch defaults gave it.
TEST_F(SplashTest, LoadingCopiesTheSettingsIntoTheirGlobals) {
    launch();
    auto* splash = static_cast<SplashScene*>(director()->getRunningScene());
    struct BoolCase {
        const char* key;
        bool* global;
    };
    const BoolCase bools[] = {
        {"ADVERTISEMENTS", &me_bAds},           {"REMIND_SIGN_IN", &me_bRemindSignIn},
        {"REMIND_COIN", &me_bRemindCoin},       {"DailyBonusAvailable", &me_bDailyBonusAvailable},
        {"ACTIVE_FACEBOOK_SHARE", &me_bFBShare}, {"ACTIVE_WHATSAPP_SHARE", &me_bWhatsAppShare},
        {"Sound", &me_bSound},                  {"PushNotification", &me_bPushNotification},
        {"Vibration", &me_bVibration},          {"Shake", &me_bShake},
        {"RateApp", &me_bIsRated},              {"ACTIVE_FACEBOOK_LIKE", &me_bIsFacebookLike}};
    for (bool value : {true, false}) {
        SCOPED_TRACE(value);
        for (const auto& c : bools) {
            store()->setBoolForKey(c.key, value);
            *c.global = !value;
        }
        store()->setStringForKey("Language", value ? "GUJARATI" : "ODIA");
        store()->setStringForKey("PlayerProfileName", value ? "Ravi" : "Mina");
        store()->setIntegerForKey("MiniRollTutorial", value ? 2 : 0);
        splash->getSplashLayer()->LoadGameAssets();
        for (const auto& c : bools) {
            EXPECT_EQ(*c.global, value) << c.key;
        }
        EXPECT_EQ(me_Language, value ? "GUJARATI" : "ODIA");
        EXPECT_EQ(me_ProfileName, value ? "Ravi" : "Mina");
        EXPECT_EQ(me_iMiniRollTutorial, value ? 2 : 0);
    }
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
