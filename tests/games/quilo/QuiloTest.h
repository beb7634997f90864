#pragma once
// Fixture of the Quilo screen tests: a fresh engine with the recording
// bridge, the Quilo colours the hub sets, a returning player who has seen
// the welcome popup, and small puzzle files in the writable directory
// (first in the search path) in place of the packaged ones. Screens are
// played as a player plays them: taps and swipes at the tiles' centres on
// the frame clock.

#include <memory>
#include <string>
#include <vector>

#include "base/GameTable.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/base/Random.h"
#include "games/quilo/Quilo_AnswerObjectManager.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/quilo/Quilo_HudLayer.h"
#include "games/quilo/Quilo_LevelData.h"
#include "games/quilo/Quilo_LevelManager.h"
#include "games/quilo/Quilo_LifeBarParentLayer.h"
#include "games/quilo/Quilo_MenuLayer.h"
#include "games/quilo/Quilo_MultiPlayer.h"
#include "games/quilo/Quilo_OptionObjectManager.h"
#include "engine/base/Clock.h"
#include "engine/base/GLView.h"
#include "engine/base/ServiceRegistry.h"
#include "tests/games/wordhunt/WordHuntTest.h"
#include "tests/support/ReplacedAssets.h"
#include "tests/support/StoreFile.h"

namespace quilo_test {

using wordhunt_test::RecordedPopUp;
using wordhunt_test::WordHuntBridge;

// One entry of a fixture file: its words (units joined by commas).
struct Entry {
    std::vector<std::string> words;
};

class QuiloTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        startProcess();
        store()->setBoolForKey("Quilo_WelcomePopUp_shown", true);
        // A returning player: the first-play tutorial is behind them.
        store()->setBoolForKey("Is_first_launch_GL_Quilo", true);
        store()->setIntegerForKey("m_iTutCount", 3);
        // The first hint of the game is free; the tests that count hints
        // begin past it unless they say otherwise.
        store()->setBoolForKey("IS_TUT_QUILO", true);
        setHints(0);
        setCoins(0);
    }

    // What every process of the app sets up: the recording bridge, the
    // search path, the Quilo colours and the registered popups.
    void startProcess() {
        bridge = WordHuntBridge::install();
        engine::FileUtils::getInstance()->addSearchPath(writablePath(), true);
        me_Language = "ENGLISH";
        me_fScaleX = 1.f;
        me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
        GameApplication* app = createGameApplication();
        app->loadZandriInitializers();
        app->loadQuiloInitializers();
        StatsManager::getInstance();
        LanguageTranslator::getInstance()->LoadTranslationFile();
        applyGameTheme(eGame_Quilo);
        me_iGame = eGame_Quilo;
        me_iFourLetterQValue = 3;
        me_iDistButtons = 0;
        me_iAdsDisplayCount = 100000;
        me_bSound = false;
        me_bExperiment1Enabled = false;
        RecordedPopUp::opened().clear();
        RecordedPopUp::nextResult() = "Close";
        for (int type : {2, 6, 8, 13, 23, 42, 45, 51}) {
            PopUpRegistry::getInstance()->add(type, type == 8 ? PopUpPlacement::LevelUp : PopUpPlacement::Standard,
                                              [](const PopUpRequest& r) -> PopUp* { return new RecordedPopUp(r); });
        }
    }
    // The app killed and started again on the same device: all in memory
    // is lost, the store keeps what was flushed.
    void newProcess() {
        destroyGameApplication();
        const std::time_t now = engine::Clock::now();
        engine::resetAllServices();
        engine::Clock::setNow(now);
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
        engine::GLView* view = engine::GLView::createWithRect("QuiloTest", engine::Rect(0.f, 0.f, 768.f, 1024.f));
        view->setDesignResolutionSize(768.f, 1024.f, engine::ResolutionPolicy::EXACT_FIT);
        director()->setOpenGLView(view);
        startProcess();
    }
    // Killed at this moment: what the store has not committed is lost.
    void killAndRestart() {
        store()->forgetUncommitted();
        newProcess();
    }

    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    PlayerController* wallet() { return PlayerController::sharedController(); }
    eGameState state() { return GameManager::getInstance()->getGameState(); }
    void setCoins(int coins) { wallet()->addCoins(coins - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None); }
    void setHints(int hints) { wallet()->addHints(hints - wallet()->getHintCount(), HINT_REWARD_UNKNOWN, ""); }

    // --- content ---------------------------------------------------------------------
    void writeAsset(const std::string& name, const std::string& text) {
        const std::string path = writablePath() + name;
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path)) << path;
    }
    static std::string entryJson(const Entry& e, int id) {
        std::string s = "{\"GameId\":" + std::to_string(id) + ",\"Words\":[";
        for (std::size_t i = 0; i < e.words.size(); ++i) s += (i ? ",\"" : "\"") + e.words[i] + "\"";
        return s + "],\"Language\":\"ENGLISH\"}";
    }
    // The ENGLISH file: `entries` at ids 1.., the rest of `count` entries
    // repeating the last.
    static std::string levelFileText(const std::vector<Entry>& entries, int count = 500) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) {
            const Entry& e = entries[std::min<std::size_t>(static_cast<std::size_t>(i), entries.size() - 1)];
            text += (i ? "," : "") + entryJson(e, i + 1);
        }
        return text + "]";
    }
    void writeLevelFile(const std::vector<Entry>& entries, int count = 500, const std::string& stem = "English") {
        writeAsset("Quilo_LevelData/F_" + stem + "_1.json", levelFileText(entries, count));
    }
    // name holds text in the writable directory and among the packaged
    // files alike: no copy is left to give way to.
    void writeEveryCopy(const std::string& name, const std::string& text) {
        writeAsset(name, text);
        if (!m_packaged) m_packaged = std::make_unique<engine::test::ReplacedAssets>();
        m_packaged->replace(name, text);
    }
    void TearDown() override {
        m_packaged.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<engine::test::ReplacedAssets> m_packaged;
    // STOP (with its anagrams POTS, TOPS, SPOT) at id 1, then GAME, then
    // FISH for the rest.
    void writeStandardContent() {
        writeLevelFile({{{"S,T,O,P", "P,O,T,S", "T,O,P,S", "S,P,O,T"}}, {{"G,A,M,E"}}, {{"F,I,S,H"}}});
    }
    // The standard words from the first Quest puzzle on, the tutorial's
    // hand gone so the units come shuffled.
    void questPastTheTutorial() {
        writeStandardContent();
        setQuestCounter(1);
        store()->setBoolForKey("ISFSTTUTQZR", true);
    }
    void setQuestCounter(int id) {
        store()->setIntegerForKey("QUILO_LEVEL_ENGLISH", id);
        me_iLevelEnglish = id;
    }

    // --- screens -------------------------------------------------------------------
    Quilo_MenuLayer* openHome() {
        runScene(Quilo_MenuScene::create());
        stepSeconds(0.5f);
        return home();
    }
    Quilo_MenuLayer* home() const {
        auto* scene = dynamic_cast<Quilo_MenuScene*>(runningScene());
        return scene != nullptr ? scene->getMenuLayer() : nullptr;
    }
    Quilo_GameScene* quest() const { return dynamic_cast<Quilo_GameScene*>(runningScene()); }
    Quilo_GameLayer* board() const { return quest() != nullptr ? quest()->getGameLayer() : nullptr; }
    Quilo_HudLayer* hud() const { return quest() != nullptr ? quest()->getHudLayer() : nullptr; }

    void tapNode(const engine::Node* node, float settle = 0.25f) {
        ASSERT_NE(node, nullptr);
        tap(engine::test::worldCenter(node));
        stepSeconds(settle);
    }
    // From the home screen to a Quest puzzle in play: the Quest button, the
    // slide and the shutter.
    void playQuestFromHome() {
        if (home() == nullptr) openHome();
        ASSERT_NE(home(), nullptr);
        tapNode(home()->getPlayButton(), 0.5f);
        waitForPlay();
    }
    void waitForPlay() {
        for (int i = 0; i < 240 && !(quest() != nullptr && state() == eGameState_Playing); ++i) stepFrames(1);
        ASSERT_NE(quest(), nullptr);
        ASSERT_EQ(state(), eGameState_Playing);
        stepSeconds(1.2f);  // the tiles' opening and the buttons coming on
    }
    // The option tile that carries `unit` and is still filled.
    Quilo_OptionsObject* optionTile(const std::string& unit) const {
        for (Quilo_OptionsObject* t : board()->getoptionsManager()->getOptionObjects()) {
            if (!t->IsTouched() && t->getOptionLetter() == unit) return t;
        }
        return nullptr;
    }
    void tapUnit(const std::string& unit) {
        Quilo_OptionsObject* tile = optionTile(unit);
        ASSERT_NE(tile, nullptr) << unit;
        tapNode(tile->getTileSprite());
    }
    void tapWord(const std::string& units) {
        for (const std::string& u : Quilo_LevelManager::split(units, ',')) tapUnit(u);
    }
    // One finger through the tiles of `units`, in that order.
    void swipeWord(const std::string& units) {
        std::vector<engine::Vec2> points;
        for (const std::string& u : Quilo_LevelManager::split(units, ',')) {
            Quilo_OptionsObject* tile = optionTile(u);
            ASSERT_NE(tile, nullptr) << u;
            points.push_back(engine::test::worldCenter(tile->getTileSprite()));
        }
        touchDown(points.front());
        stepFrames(1);
        // Off the first tile first, so the finger counts as a swipe.
        touchMove(points.front() + engine::Vec2(0.f, 60.f));
        stepFrames(1);
        for (const engine::Vec2& p : points) {
            touchMove(p);
            stepFrames(1);
        }
        touchUp(points.back());
        stepSeconds(0.25f);
    }
    std::string answered() const { return board()->getAnswerManager()->getAnsweredString(); }

    WordHuntBridge* bridge = nullptr;
};

}  // namespace quilo_test
