/*
 * Drives the real quiz screens and lets a test read the outcome from the running scene, the
 * key-value store and the calls the bridge recorded. SetUp fills the store and the globals before
 * a scene exists; loadCounters then carries the stored question counters into the globals. The
 * screen helpers keep no pointers: each looks at the running scene again, so after a scene change
 * they answer for the new scene, or with null if it is of another kind. Taps and waits are built
 * on those lookups and move time on by stepping frames.
 */
#pragma once
// Fixture of the quiz tests: a fresh engine, the recording bridge, the
// first-launch defaults and translations as at a launch, a returning quiz
// player (welcome and first tutorial seen) unless a test says otherwise,
// and helpers that play the screens as a player does: taps on buttons and
// options at their on-screen centres, frames stepped in between.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "common/PopUp.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_HudLayer.h"
#include "games/quiz/QZ_MenuLayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/quiz/QZ_Options.h"
#include "games/quiz/QZ_PopUpManager.h"
#include "games/quiz/QZ_Questions.h"
#include "popups/PopUpManager.h"
#include "stats/StatsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

namespace quiz_test {

// One recorded analytics call as a flat list: the event name at 0, text pairs in 1 to 6, number
// pairs in 7 to 16, each key right before its value. Each lookup stays in its own stretch, so
// number() does not find a text key.
struct Fir {
    std::string name;
    std::vector<std::string> v;  // the 19 values as the bridge printed them
    std::string text(const std::string& key) const {
        // i takes 1, 3 and 5, the places of the text keys; the test against v.size() keeps a short
        // call from being read past its end. If a key occurs twice, the first one wins.
        for (std::size_t i = 1; i + 1 < 7 && i + 1 < v.size(); i += 2)
            if (v[i] == key) return v[i + 1];
        return "<none>";
    }
    int number(const std::string& key) const {
        // i runs over 7, 9, 11, 13 and 15. std::stoi throws on a value that does not begin with a
        // number, so such a value is not mistaken for a missing key, which gives -99999.
        for (std::size_t i = 7; i + 1 < 17 && i + 1 < v.size(); i += 2)
            if (v[i] == key) return std::stoi(v[i + 1]);
        return -99999;
    }
};

// A derived fixture with its own SetUp must call this one first: bridge is null until then.
class QuizTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        bridge->numbers["isNetworkAvailable"] = 1;
        bridge->numbers["isVideoAdsAvailable"] = 1;
        // With the writable directory on the search path, a file from writeAsset can stand in for
        // the packaged one of the same name.
        engine::FileUtils::getInstance()->addSearchPath(writablePath(), true);
        me_Language = "ENGLISH";
        me_fScaleX = 1.f;
        me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
        GameApplication* app = createGameApplication();
        app->loadZandriInitializers();
        app->loadQZInitializers();
        StatsManager::getInstance();
        LanguageTranslator::getInstance()->LoadTranslationFile();
        me_bSound = false;
        me_iQuizCValue = 2;
        me_iAdsDisplayCount = 600;
        me_iGame = eGame_Quiz;
        applyGameTheme(eGame_Quiz);
        // Leaving the quiz for the hub lands on an empty named scene, which a test can recognise
        // without building the real hub.
        PopUpManager::setHubSceneFactory([] {
            auto* s = engine::Scene::create();
            s->setName("HubStandIn");
            return s;
        });
        // SetUp runs after construction, so the virtual call reaches a derived fixture's override.
        if (returning()) {
            store()->setBoolForKey("QZ_WelcomePopUp_shown_new", true);
            store()->setBoolForKey("Is_first_launch_GL_QZ_new", true);
        }
        // Comes last so that the globals take what the store holds after all the steps above.
        loadCounters();
    }
    virtual bool returning() const { return true; }

    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    PlayerController* wallet() { return PlayerController::sharedController(); }
    eGameState state() { return GameManager::getInstance()->getGameState(); }
    // The wallet takes changes, not totals, so the difference is passed: from 250 coins,
    // setCoins(200) adds -50.
    void setCoins(int coins) { wallet()->addCoins(coins - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None); }
    void setHints(int hints) { wallet()->addHints(hints - wallet()->getHintCount(), HINT_REWARD_UNKNOWN, ""); }
    // What the hub loads when its quiz tile is tapped.
    void loadCounters() {
        // The globals are copies. A test that writes a counter to the store has to call this again
        // before it opens a scene, as askedAt does.
        for (const char* l : {"BANGLA", "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI", "KANNADA", "MALAYALAM",
                              "MARATHI", "TAMIL", "TELUGU", "ODIA", "PUNJABI"}) {
            *quiz::levelGlobalFor(l) = store()->getIntegerForKey(quiz::counterKeyFor(l).c_str());
        }
    }
    void writeAsset(const std::string& name, const std::string& text) {
        const std::string path = writablePath() + name;
        // Creates everything up to the last slash, so a name may include a folder that does not
        // exist yet.
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        // A failed ASSERT in a void helper leaves only the helper; the test goes on and reports
        // the failure.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path));
    }

    // The day's quiz as the platform delivers it: one question, "One?",
    // whose right option is "A" of A to D, and its rewards.
    void deliverDailyQuiz() {
        bridge->texts["getDailyChallengeRewards"] = "10_5";
        me_eStrDailyChallengeStr =
            "[{\"title\":\"Monday quiz\",\"questions\":[{\"id\":11,\"question\":\"One?\",\"answer\":0,"
            "\"options\":[\"A\",\"B\",\"C\",\"D\"]}]}]";
        me_eStrDailyChallengeId = "day-1";
        me_eStrImageUrl = "http://example.invalid/picture.png";
    }

    // --- screens ---
    QZ_MenuLayer* openHome() {
        runScene(QZ_MenuScene::create());
        stepSeconds(0.5f);
        return menu();
    }
    // Null on any other screen, so it also serves to check that the player is back at the quiz
    // home.
    QZ_MenuLayer* menu() {
        auto* s = dynamic_cast<QZ_MenuScene*>(runningScene());
        return s != nullptr ? s->getMenuLayer() : nullptr;
    }
    QZ_GameScene* play() { return dynamic_cast<QZ_GameScene*>(runningScene()); }
    // Null in a match too, since this HUD belongs to the single-player scene.
    QZ_HudLayer* hud() { return play() != nullptr ? play()->getHudLayer() : nullptr; }
    QZ_OptionObjectManager* board() {
        if (play() != nullptr) return play()->getGameLayer()->getoptionsManager();
        if (match() != nullptr) return match()->getGameLayer()->getoptionsManager();
        return nullptr;
    }
    QZ_MultiplayerGamescene* match() { return dynamic_cast<QZ_MultiplayerGamescene*>(runningScene()); }
    std::string questionText() {
        QZ_GameLayer* layer = play() != nullptr ? play()->getGameLayer()
                                                : (match() != nullptr ? match()->getGameLayer() : nullptr);
        // An empty string stands both for no question scene and for a question that could not be
        // shown.
        if (layer == nullptr || layer->getAnswerManager()->getObjects().empty()) return "";
        return layer->getAnswerManager()->getObjects()[0]->getLabel()->getString();
    }

    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(engine::test::worldCenter(node));
        stepFrames(1);
    }
    // Waits until the question is live (the shutter has opened).
    void waitUntilPlaying(float limit = 3.f) {
        // Counts 60 frames to the second, so the default limit is 180 frames. It gives up
        // silently: a caller that depends on the question being live must check state() itself. In
        // a match hud() is null and the state alone decides.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (state() == eGameState_Playing && (hud() == nullptr || hud()->isClockRunning())) return;
            stepFrames(1);
        }
    }
    // Steps until a new question's scene is live.
    bool waitForNextQuestion(QZ_HudLayer* previous, float limit = 10.f) {
        // previous is only compared, never dereferenced, so it may point to a HUD that is already
        // gone. Without it the question just answered could pass for the next one.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            // Live, and its buttons taken (they come on a second after the shutter).
            if (hud() != nullptr && hud() != previous && state() == eGameState_Playing && hud()->isClockRunning() &&
                hud()->getBackButton()->isEnabled())
                return true;
            stepFrames(1);
        }
        return false;
    }
    // Steps until the play HUD's popup manager shows `type`.
    bool waitForPopUp(QZ_PopUpManager* manager, int type, float limit = 15.f) {
        // manager is read at every frame and must be non-null and outlive the wait, so the scene
        // that holds it must not be replaced meanwhile.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (manager->getPopUp() != nullptr && manager->getPopUpType() == type && manager->IsPopUpAnimation())
                return true;
            stepFrames(1);
        }
        return false;
    }
    QZ_OptionsObject* rightOption() { return board() != nullptr ? board()->getansweredObjectRef() : nullptr; }
    QZ_OptionsObject* wrongOption() {
        if (board() == nullptr) return nullptr;
        // Compares texts, not positions, and passes over disabled buttons: with "A" right among A
        // to D it gives B, or C once B is disabled.
        for (QZ_OptionsObject* o : board()->getOptions())
            if (o->getText() != board()->getRightText() && o->getButton()->isEnabled()) return o;
        return nullptr;
    }
    void tapOption(QZ_OptionsObject* option) {
        // Checked here because getButton() is called on the option before tapNode can do its own
        // check.
        ASSERT_NE(option, nullptr);
        tapNode(option->getButton());
    }
    PopUp* popup(QZ_PopUpManager* manager) { return manager != nullptr ? manager->getPopUp() : nullptr; }
    // Null when there is no manager, no popup is up, or the popup is of another class.
    template <typename T>
    T* popupOf(QZ_PopUpManager* manager) {
        return dynamic_cast<T*>(popup(manager));
    }
    engine::Node* named(const std::string& name) { return engine::test::findByName(runningScene(), name); }

    std::vector<Fir> firs(const std::string& name) const {
        std::vector<Fir> out;
        // Keeps the order of the calls. The whole list goes into Fir, name included, because its
        // lookups count from the name at 0.
        for (const auto& c : bridge->named("PostFirBaseAnalyticsEvents"))
            if (!c.values.empty() && c.values[0] == name) out.push_back(Fir{name, c.values});
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        // A call without values still adds an empty entry, so the size equals the number of
        // toasts.
        for (const auto& c : bridge->named("ShowToastMessage")) out.push_back(c.values.empty() ? "" : c.values[0]);
        return out;
    }
    std::string tr(const std::string& tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

    engine::test::TestBridge* bridge = nullptr;
};

}  // namespace quiz_test
