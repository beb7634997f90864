#pragma once
// One quiz question on one scene. QZ_GameScene is the timed run's scene
// (colour layer, game layer, play HUD); the match builds the same game
// layer under its own HUD (QZ_MultiplayerGamescene). The game layer holds
// what belongs to the question: the level manager that loads it, the
// question panel, the options board and the tutorial cards; it forwards
// frames and touches to the HUD of the current mode. Every question gets a
// new scene, so what must outlive a question lives in the store.

#include <string>
#include <vector>

#include "engine/base/Layer.h"
#include "engine/base/Ref.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class Touch;
class Event;
}  // namespace engine

class QZ_GameLayer;
class QZ_HudLayer;
class QZ_MultiplayerHud;
class QZ_OptionObjectManager;
class QZ_TutorialManager;

// The quiz mode, kept in me_eQZGameMode.
enum QZ_eGameMode : int {
    QZ_eGameMode_Menu = 0,
    QZ_eGameMode_Challenge = 1,
    QZ_eGameMode_Multiplayer = 3,
};

class QZ_AnswerObject : public engine::Node {
public:
    QZ_AnswerObject(QZ_GameLayer* layer, const engine::Vec2& position, const std::string& text);
    ~QZ_AnswerObject() override;
    void scaleUpanimationForStart(float unused);
    engine::Label* getLabel() const { return m_pLabel; }

private:
    [[maybe_unused]] QZ_GameLayer* m_pGameLayer;
    engine::Label* m_pLabel = nullptr;
    engine::Vec2 m_Position;
};

class QZ_AnswerObjectManager : public engine::Ref {
public:
    explicit QZ_AnswerObjectManager(QZ_GameLayer* layer);
    ~QZ_AnswerObjectManager() override;
    void createAnswerObject(const std::string& text);
    void startingAnimationForAnswerObjects();
    const std::vector<QZ_AnswerObject*>& getObjects() const { return m_Objects; }

private:
    std::vector<QZ_AnswerObject*> m_Objects;  // one reference each
    QZ_GameLayer* m_pGameLayer;
};

class QZ_LevelManager : public engine::Ref {
public:
    explicit QZ_LevelManager(QZ_GameLayer* layer);
    ~QZ_LevelManager() override;

    static int getLanguagePuzzleCounts();
    static int fetchTotalPuzzForLaguage();
    void parseJson();
    void parseJsonMultiPlayer(int unused);
    void playMultiplayer();
    static std::vector<std::string> randomShuffle(const std::vector<std::string>& list);
    void startingAnimations();
    void startingAnimationsForOptionObjects();
    void startingAnimationsForAnswerObjects();

    int getIndex() const { return m_iIndex; }
    // A question was found and put on the board.
    bool hasQuestion() const { return m_bLoaded; }

private:
    void load(int gameType, int stake);
    QZ_GameLayer* m_pGameLayer;
    int m_iIndex = 0;
    bool m_bLoaded = false;
};

class QZ_GameLayer : public engine::Layer {
public:
    QZ_GameLayer();
    ~QZ_GameLayer() override;

    void setHudLayer(engine::Layer* hud, int mode);
    QZ_HudLayer* getHudLayer() const { return m_pHudLayer; }
    QZ_MultiplayerHud* getMultiplayerHud() const { return m_pMultiplayerHud; }
    QZ_LevelManager* getLevelManager() const { return m_pLevelManager; }
    QZ_OptionObjectManager* getoptionsManager() const { return m_pOptionsManager; }
    QZ_AnswerObjectManager* getAnswerManager() const { return m_pAnswerManager; }
    QZ_TutorialManager* getTutorialManager() const { return m_pTutorialManager; }

    bool getIsTutorialExsits() const { return m_bTutorial; }
    void setTutorialExsits(bool on) { m_bTutorial = on; }
    bool getTouchEnabled() const { return m_bTouch; }
    void SetTouchEnable(bool on) { m_bTouch = on; }

    void CheckForTutorial();
    void CallbackFromTut();
    void RemoveTutorial();
    void disableTimer();

    void OnUpdateFrame(float dt);
    void update(float dt) override { OnUpdateFrame(dt); }
    void OnLevelCompleted();
    void ReloadNewPuzzleMultiPlayer();
    int getPlayedAndUpdateLanguagePuzzleCounts();

    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "QZ_GameLayer"; }

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    QZ_MultiplayerHud* m_pMultiplayerHud = nullptr;
    QZ_HudLayer* m_pHudLayer = nullptr;
    QZ_LevelManager* m_pLevelManager = nullptr;
    QZ_AnswerObjectManager* m_pAnswerManager = nullptr;
    QZ_OptionObjectManager* m_pOptionsManager = nullptr;
    bool m_bTutorial = false;
    bool m_bTouch = true;
    // The card now up (9, 8 or 7; 0 for none): the first question's card
    // leads, on the next question, to the two cards about help and coins.
    int m_iCard = 0;
    QZ_TutorialManager* m_pTutorialManager = nullptr;
};

class QZ_GameScene : public engine::Scene {
public:
    QZ_GameScene();
    ~QZ_GameScene() override;
    QZ_GameLayer* getGameLayer() const { return m_pGameLayer; }
    QZ_HudLayer* getHudLayer() const { return m_pHudLayer; }
    std::string getDescription() const override { return "QZ_GameScene"; }

private:
    QZ_GameLayer* m_pGameLayer = nullptr;
    QZ_HudLayer* m_pHudLayer = nullptr;
};

namespace quiz {
// The key of the quiz's own tutorial counter (the Quilo word game keeps
// its own steps under another key).
extern const char* const kTutorialCountKey;
// A uniform 32-bit draw (the game's stand-in for arc4random), from the
// engine's shared random engine so that tests can seed it.
unsigned int random32();
// A new match scene (autoreleased) for the next question of a match.
engine::Scene* newMultiplayerScene();
}  // namespace quiz
