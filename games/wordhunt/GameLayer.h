#pragma once
// The word-hunt board of every mode and the plain quest scene.
//
// GameLayer owns the four working parts of one puzzle (clue grid, answer
// grid, saved-game writer, loader), tiles the background pattern, and is the
// one door through which touches, shakes and the frame step reach the board
// and the screen (HUD) of the current mode. A board lives for one puzzle:
// the next puzzle always comes with a new scene.
//
// GameScene is the plain quest scene: a background colour, one board and one
// quest screen, rebuilt from scratch for every next quest puzzle.

#include <functional>
#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"

namespace engine {
class Sprite;
class Touch;
class Event;
struct Acceleration;
}  // namespace engine

class HudLayer;
class RushHudLayer;
class MultiplayerHud;
class LevelManager;
class ClueGrid;
class AnswerGrid;
class CreateJson;

class GameLayer : public engine::Layer {
public:
    GameLayer(bool embedded, std::function<void()> callback);
    ~GameLayer() override;

    // Stores the mode into me_eGameMode and keeps `hud` as the link of that
    // mode (1 quest, 2 challenge, 3 multiplayer), clearing the others.
    void setHudLayer(engine::Layer* hud, int gameMode);

    HudLayer* getHudLayer() const { return m_pHudLayer; }
    RushHudLayer* getRushHudLayer() const { return m_pRushHudLayer; }
    MultiplayerHud* getMultiplayerHud() const { return m_pMultiplayerHud; }
    ClueGrid* getClueGrid() const { return m_pClueGrid; }
    AnswerGrid* getAnswerGrid() const { return m_pAnswerGrid; }
    LevelManager* getLevelManager() const { return m_pLevelManager; }
    CreateJson* getCreateJson() const { return m_pCreateJson; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    bool isEmbedded() const { return m_bEmbedded; }
    static float getRespectiveHeight(float y);

    void OnLevelCompleted();
    void ReloadNewPuzzleMultiPlayer();
    void addBackGround();
    void OnUpdateFrame(float dt);

    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void onAcceleration(engine::Acceleration* acceleration, engine::Event* event);

    bool isShakeLatched() const { return m_bShakeLatch; }
    std::string getDescription() const override { return "GameLayer"; }

private:
    void addPattern();

    MultiplayerHud* m_pMultiplayerHud = nullptr;
    HudLayer* m_pHudLayer = nullptr;
    RushHudLayer* m_pRushHudLayer = nullptr;
    LevelManager* m_pLevelManager = nullptr;
    ClueGrid* m_pClueGrid = nullptr;
    AnswerGrid* m_pAnswerGrid = nullptr;
    CreateJson* m_pCreateJson = nullptr;
    bool m_bShakeLatch = false;
    bool m_bEmbedded;
    engine::Sprite* m_pBackground = nullptr;
    std::function<void()> m_Callback;
};

class GameScene : public engine::Scene {
public:
    GameScene();
    ~GameScene() override;
    // The quest scene of `language` (one of the known names; any other
    // keeps the current language), opened directly as the hub would: the
    // language stored and its puzzle counter read from the store.
    static GameScene* createForLanguage(const std::string& language);

    GameLayer* getGameLayer() const { return m_pGameLayer; }
    HudLayer* getHudLayer() const { return m_pHudLayer; }
    std::string getDescription() const override { return "GameScene"; }

private:
    GameLayer* m_pGameLayer = nullptr;
    HudLayer* m_pHudLayer = nullptr;
};
