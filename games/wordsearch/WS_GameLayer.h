#pragma once
// The word-search board layer of every mode, and the Quest scene.
//
// WS_GameLayer owns the board's three managers (word list, letter grid,
// level manager, made in that order so the level manager finds the other
// two), receives every touch and the frame tick and passes them to the grid
// and to the HUD of the current mode, tells that HUD when every word is
// found, advances the stored Quest level and carries the guided first word.
// WS_GameScene is the Quest scene: a background colour, one board and the
// Quest HUD, built anew for every puzzle.

#include <functional>

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "games/wordsearch/WS_Common.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

class WS_HudLayer;
class WS_RushHudLayer;
class WS_MultiplayerHud;
class WS_LevelManager;
class WS_AnswerObjectManager;
class WS_OptionObjectmanager;
class WS_TutorialManager;

class WS_GameLayer : public engine::Layer {
public:
    WS_GameLayer();
    ~WS_GameLayer() override;

    void setHudLayer(engine::Layer* hud, int mode);
    engine::Layer* getHudLayer() const;
    engine::Layer* getRushHudLayer() const;
    engine::Layer* getMultiplayerHud() const;
    WS_HudLayer* getQuestHud() const { return m_pHudLayer; }
    WS_RushHudLayer* getRushHud() const { return m_pRushHudLayer; }
    WS_MultiplayerHud* getMatchHud() const { return m_pMultiplayerHud; }

    engine::Ref* getLevelManager() const;
    engine::Ref* getoptionsManager() const;
    engine::Ref* getAnswerManager() const;
    WS_LevelManager* getLevelManagerObject() const { return m_pLevelManager; }
    WS_OptionObjectmanager* getOptionsManagerObject() const { return m_pOptionsManager; }
    WS_AnswerObjectManager* getAnswerManagerObject() const { return m_pAnswerManager; }

    static float getRespectiveHeight(float y);
    void createGreenBgForChallenge();
    void OnUpdateFrame(float dt);
    void onAnaswerCompleted();
    int getPlayedAndUpdateLanguagePuzzleCounts();
    void closingSutter();
    void LoadTheGame();

    // --- the guided first word --------------------------------------------
    bool IsTutorial() const { return m_bTutorial; }
    int getTutorialCount() const { return m_iTutorialCount; }
    void checkForTuorial();
    void setHideTutor();
    void setPositionsForTut(const engine::Vec2& start, const engine::Vec2& end);
    const engine::Vec2& getTutorialStart() const { return m_vTutorialStart; }
    const engine::Vec2& getTutorialEnd() const { return m_vTutorialEnd; }
    WS_TutorialManager* getTutorialManager() const { return m_pTutorialManager; }
    void setTouchEnabledForTutorial(bool enabled) { m_bTouchEnabled = enabled; }

    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    std::string getDescription() const override { return "WS_GameLayer"; }

private:
    void nextTutorialStep();

    WS_MultiplayerHud* m_pMultiplayerHud = nullptr;  // sibling in the scene
    WS_HudLayer* m_pHudLayer = nullptr;
    WS_RushHudLayer* m_pRushHudLayer = nullptr;
    WS_LevelManager* m_pLevelManager = nullptr;            // owned
    WS_AnswerObjectManager* m_pAnswerManager = nullptr;    // owned
    WS_OptionObjectmanager* m_pOptionsManager = nullptr;   // owned
    engine::Vec2 m_vTouchBegan;
    engine::Vec2 m_vTutorialStart;
    engine::Vec2 m_vTutorialEnd;
    WS_TutorialManager* m_pTutorialManager = nullptr;      // owned
    bool m_bTutorial = false;
    int m_iTutorialCount = 0;
    [[maybe_unused]] bool m_bTutorialArmed = false;
    bool m_bTutorialStepScheduled = false;
    bool m_bTouchEnabled = true;
};

namespace wordsearch {
// Fills a mode scene in two parts: me_eGameMode, the background colour and
// the board layer (which reads the mode as it is built; returned), then the
// HUD `makeHud` builds, the board linked to it (the HUD's start state wins
// over the board's). The HUD's setGameLayer is the caller's.
WS_GameLayer* buildModeBoard(engine::Scene* scene, int mode);
void addModeHud(engine::Scene* scene, WS_GameLayer* board, int mode, const std::function<engine::Layer*()>& makeHud);
}  // namespace wordsearch

// The scene of a Challenge grid or a Multiplayer match: the board under
// the mode's HUD, built once, named for the crash log by `name`.
template <class Hud>
class WS_ModeScene : public engine::Scene {
public:
    WS_GameLayer* getGameLayer() const { return m_pGameLayer; }
    std::string getDescription() const override { return m_strName; }

protected:
    // Without the HUD (withHud false), addHud adds it later: a scene built
    // a part a frame (see inParts).
    WS_ModeScene(const std::string& name, int mode, bool withHud = true) : m_iMode(mode), m_strName(name) {
        init();
        setName(name);
        wordsearch::breadcrumb(name, "Constructor");
        m_pGameLayer = wordsearch::buildModeBoard(this, mode);
        if (withHud) addHud();
    }
    void addHud() {
        wordsearch::addModeHud(this, m_pGameLayer, m_iMode, [this] { return m_pModeHud = new Hud(); });
        m_pModeHud->setGameLayer(m_pGameLayer);
    }
    // The scene S for Director::replaceSceneWhenBuilt in two frames: the
    // board, then the HUD over it.
    template <class S>
    static engine::Director::SceneMaker inParts() {
        return engine::Director::inParts<S>([] { return new S(false); }, {[](S* scene) { scene->addHud(); }});
    }
    ~WS_ModeScene() override {
        wordsearch::breadcrumb(m_strName, "Destructor");
        removeAllChildrenWithCleanup(true);
    }
    // A new autoreleased scene of the mode.
    template <class S>
    static S* make() {
        auto* scene = new S();
        scene->autorelease();
        return scene;
    }
    Hud* m_pModeHud = nullptr;
    int m_iMode = 0;

private:
    std::string m_strName;
    WS_GameLayer* m_pGameLayer = nullptr;
};

class WS_GameScene : public engine::Scene {
public:
    WS_GameScene();
    ~WS_GameScene() override;
    static WS_GameScene* create();
    // The same scene for Director::replaceSceneWhenBuilt, made in two
    // frames: the board, then the HUD over it.
    static engine::Director::SceneMaker createInSteps();

    WS_GameLayer* getGameLayer() const { return m_pGameLayer; }
    WS_HudLayer* getHudLayer() const { return m_pHudLayer; }
    std::string getDescription() const override { return "WS_GameScene"; }

private:
    explicit WS_GameScene(bool withHud);
    void addHud();

    WS_GameLayer* m_pGameLayer = nullptr;
    WS_HudLayer* m_pHudLayer = nullptr;
};
