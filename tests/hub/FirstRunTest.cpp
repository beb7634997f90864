// A new player's first run as one scripted session on the frame clock: the
// app starts on an empty writable directory, the splash hands over to the
// hub, the consent and the language popups are answered by touch, the
// word-hunt tile opens its home screen and the back key returns to the hub;
// then the app starts again on the same directory. Only touches, keys and
// the Java side's answers drive it.
#include <algorithm>

#include "app/GameApplication.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/base/Clock.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/wordhunt/MenuLayer.h"
#include "hub/GamesVemba.h"
#include "popups/ConsentPopup.h"
#include "popups/LanguagePopUp.h"
#include "popups/PopUpManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

using namespace engine;

namespace {

class FirstRunTest : public test::EngineTest {
protected:
    // A phone: the hub's rows and the popups are laid out for 9:16.
    Size frameSize() const override { return Size(1080.f, 1920.f); }

    void SetUp() override {
        EngineTest::SetUp();
        installJavaSide();
    }
    void TearDown() override {
        destroyGameApplication();
        EngineTest::TearDown();
    }

    // The Java side remembers the language the game reports and gives it
    // back, as the activity does.
    void installJavaSide() {
        bridge = test::TestBridge::install();
        bridge->texts["getSelectedLanguage"] = javaLanguage;
        bridge->reactions["OnSelelectedLanguage"] = [this](const test::TestBridge::Call& call) {
            javaLanguage = call.values.at(0);
            bridge->texts["getSelectedLanguage"] = javaLanguage;
        };
    }

    void launch() {
        app = createGameApplication();
        app->initGLContextAttrs();
        ASSERT_TRUE(app->applicationDidFinishLaunching());
    }
    // The splash's frames, the hub built over them, until it switches to the hub.
    void stepToHub() {
        for (int i = 0; i < 600 && runningName() != "GamesVemba"; ++i) stepFrames(1);
    }
    // Another start on the same device: memory is lost, the store keeps
    // what was flushed.
    void newProcess() {
        destroyGameApplication();
        const std::time_t now = Clock::now();
        resetAllServices();
        Clock::setNow(now);
        FileUtils::getInstance()->setWritablePath(writablePath());
        director()->setOpenGLView(GLView::createWithRect("FirstRun", Rect(0.f, 0.f, 1080.f, 1920.f)));
        installJavaSide();
        m_counters.clear();
    }

    UserDefault* store() const { return UserDefault::getInstance(); }
    std::string runningName() const {
        Scene* s = director()->getRunningScene();
        return s != nullptr ? s->getDescription() : "";
    }
    GamesVembaLayer* hub() const {
        auto* scene = dynamic_cast<GamesVemba*>(director()->getRunningScene());
        return scene != nullptr ? scene->getLayer() : nullptr;
    }
    template <typename T>
    T* onScreen() const {
        return test::findFirst<T>(director()->getRunningScene());
    }
    Node* named(const std::string& name) const { return test::findByName(director()->getRunningScene(), name); }
    void tapNode(Node* node) {
        ASSERT_NE(node, nullptr);
        tap(test::worldCenter(node));
    }
    GamePlayButton* tile(int tag) const {
        for (GamePlayButton* t : hub()->getTiles())
            if (t->getGamePlayType() == tag) return t;
        return nullptr;
    }
    // The counter records queued so far (the queue empties as it is read).
    const std::string& counters() {
        m_counters += StatsController::sharedController()->serializeCounterQueue();
        return m_counters;
    }
    bool counted(const std::string& a, const std::string& b = "") {
        std::size_t at = 0;
        const std::string& all = counters();
        while ((at = all.find(a, at)) != std::string::npos) {
            const std::size_t end = all.find('\n', at);
            if (b.empty() || all.substr(at, end - at).find(b) != std::string::npos) return true;
            ++at;
        }
        return false;
    }
    std::vector<std::vector<std::string>> callValues(const std::string& name) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : bridge->named(name)) out.push_back(c.values);
        return out;
    }

    test::TestBridge* bridge = nullptr;
    GameApplication* app = nullptr;
    std::string javaLanguage = "ENGLISH";
    std::string m_counters;
};

TEST_F(FirstRunTest, FreshInstallThroughConsentAndLanguageToWordHuntAndBack) {
    // --- the launch: splash, then the hub holding for the first run -----------------
    launch();
    EXPECT_EQ(runningName(), "SplashScene");
    EXPECT_NE(StatsController::sharedController()->getPendingOpenStats().find("app_open"), std::string::npos);
    stepToHub();
    ASSERT_EQ(runningName(), "GamesVemba");
    GamesVembaLayer* lobby = hub();
    EXPECT_TRUE(lobby->isOpenedFromSplash());
    EXPECT_EQ(me_iGame, eGame_Lobby);
    EXPECT_EQ(me_colorBg, Color4B(43, 50, 69, 255));
    EXPECT_TRUE(me_bIsNewUser);
    EXPECT_TRUE(counted("zandri_online_DAU_popup", "session_start"));
    EXPECT_TRUE(counted("visit", "lobby"));
    EXPECT_EQ(bridge->count("ShowBanner"), 0);
    EXPECT_GE(bridge->count("HideBanner"), 1);

    // --- the consent popup -----------------------------------------------------------
    stepSeconds(1.f);
    PopUpManager* popups = lobby->getPopUpManager();
    ASSERT_EQ(popups->getPopUpType(), 19);
    auto* consent = onScreen<ConsentPopup>();
    ASSERT_NE(consent, nullptr);
    EXPECT_TRUE(lobby->isHeldByFirstLanguage());
    // The hub under it takes no tap and no back key.
    tapNode(tile(GamePlayType_WordHunt));
    backKey();
    stepSeconds(0.5f);
    EXPECT_EQ(runningName(), "GamesVemba");
    EXPECT_EQ(popups->getPopUpType(), 19);
    EXPECT_FALSE(store()->getBoolForKey("ISFIRSTLANGUAGESEL"));
    EXPECT_EQ(store()->getIntegerForKey(ConsentPopup::kVersionKey), 0);

    tapNode(consent->getOkButton());
    EXPECT_EQ(store()->getIntegerForKey(ConsentPopup::kVersionKey), ConsentPopup::kConsentTextVersion);
    EXPECT_EQ(store()->getStringForKey(ConsentPopup::kTimeKey), Clock::ctimeText(Clock::now()));
    EXPECT_TRUE(counted("consent_popup", "claim"));

    // --- the language popup, 0.7 s after the consent has gone -----------------------------
    stepSeconds(2.f);
    ASSERT_EQ(popups->getPopUpType(), 7);
    EXPECT_EQ(onScreen<ConsentPopup>(), nullptr);
    auto* languages = onScreen<LanguagePopUp>();
    ASSERT_NE(languages, nullptr);
    // Shown for the first time ever: the player leaves it only by choosing.
    EXPECT_FALSE(languages->getCloseButton()->isVisible());
    EXPECT_TRUE(lobby->isHeldByFirstLanguage());
    EXPECT_EQ(test::textOf(test::findByName(languages, "Title")), "Language");
    backKey();
    stepSeconds(0.5f);
    EXPECT_EQ(popups->getPopUpType(), 7);

    tapNode(test::findByName(languages, "Language_HINDI"));
    EXPECT_EQ(store()->getStringForKey("Language"), "HINDI");
    EXPECT_EQ(me_Language, "HINDI");
    EXPECT_EQ(store()->getStringForKey("LanguageLevel"), "Level_0001");
    EXPECT_EQ(callValues("OnSelelectedLanguage"), (std::vector<std::vector<std::string>>{{"HINDI"}}));
    EXPECT_TRUE(counted("settings", "ENGLISH"));

    // The hold ends 0.7 s after the language popup has gone.
    stepSeconds(2.f);
    EXPECT_EQ(popups->getPopUpType(), 0);
    EXPECT_FALSE(lobby->isHeldByFirstLanguage());
    EXPECT_TRUE(lobby->isGameLaunchEnabled());
    EXPECT_FALSE(me_bIsNewUser);
    EXPECT_TRUE(store()->getBoolForKey("ISFIRSTLANGUAGESEL"));
    EXPECT_TRUE(store()->getBoolForKey("SECOND_TIME_STORAGE"));
    EXPECT_EQ(bridge->count("showStoragePermissionDailog"), 1);
    // The hub speaks the chosen language.
    EXPECT_EQ(lobby->getLanguageLabel()->getString(), "भाषा");
    EXPECT_EQ(tile(GamePlayType_WordHunt)->getLocalTitleLabel()->getString(), "शब्द शिकार");
    EXPECT_EQ(tile(GamePlayType_WordHunt)->getEnglishTitleLabel()->getString(), "Word Hunt");
    EXPECT_EQ(lobby->getWatchVideoLabel()->getString(), "वीडियो देखें");

    // --- the word-hunt tile ----------------------------------------------------------------
    bridge->clearCalls();
    tapNode(tile(GamePlayType_WordHunt));
    EXPECT_EQ(me_iGame, eGame_WordHunt);
    EXPECT_EQ(me_colorBg, Color4B(87, 100, 121, 255));
    EXPECT_EQ(me_colorTextStrip, Color3B(251, 182, 36));
    EXPECT_TRUE(counted("button", "word_hunt"));
    EXPECT_EQ(callValues("PostAnalyticsEvents"),
              (std::vector<std::vector<std::string>>{{"GAME", "WORDHUNT", "HINDI", "0"}}));
    ASSERT_EQ(bridge->count("PostFirBaseAnalyticsEvents"), 1);
    EXPECT_EQ(bridge->named("PostFirBaseAnalyticsEvents")[0].values[0], "Games");
    EXPECT_EQ(bridge->named("PostFirBaseAnalyticsEvents")[0].values[2], "WordHunt");
    stepSeconds(1.f);
    ASSERT_EQ(runningName(), "MenuScene");
    ASSERT_NE(onScreen<MenuLayer>(), nullptr);
    EXPECT_EQ(hub(), nullptr);

    // --- back to the hub -------------------------------------------------------------
    backKey();
    stepSeconds(1.f);
    ASSERT_EQ(runningName(), "GamesVemba");
    lobby = hub();
    EXPECT_FALSE(lobby->isOpenedFromSplash());
    EXPECT_EQ(me_iGame, eGame_Lobby);
    EXPECT_EQ(me_colorBg, Color4B(43, 50, 69, 255));
    EXPECT_EQ(me_Language, "HINDI");
    EXPECT_EQ(lobby->getPopUpManager()->getPopUpType(), 0);
    EXPECT_TRUE(lobby->isGameLaunchEnabled());
    EXPECT_EQ(lobby->getLanguageLabel()->getString(), "भाषा");

    // --- the second start on the same device: no consent, no language popup --------------
    newProcess();
    launch();
    stepToHub();
    ASSERT_EQ(runningName(), "GamesVemba");
    stepSeconds(2.f);
    lobby = hub();
    EXPECT_FALSE(me_bIsNewUser);
    EXPECT_FALSE(lobby->isHeldByFirstLanguage());
    EXPECT_EQ(lobby->getPopUpManager()->getPopUpType(), 0);
    EXPECT_EQ(onScreen<ConsentPopup>(), nullptr);
    EXPECT_EQ(onScreen<LanguagePopUp>(), nullptr);
    EXPECT_EQ(me_Language, "HINDI");
    EXPECT_EQ(store()->getIntegerForKey(ConsentPopup::kVersionKey), ConsentPopup::kConsentTextVersion);
    // A returning player's hub sends the wallet report.
    EXPECT_TRUE(counted("wallet", "zandri"));
    EXPECT_GE(bridge->count("ShowBanner"), 1);
    // The player's taps reach the hub at once.
    tapNode(tile(GamePlayType_WordHunt));
    stepSeconds(1.f);
    EXPECT_EQ(runningName(), "MenuScene");
}

}  // namespace
