#pragma once
// The Challenge and Multiplayer screens as far as the board reaches them:
// the calls every mode's HUD answers for the board (touch began, frame step,
// buttons, the Clear button, a solved puzzle) and the puzzle start. Their
// clocks, scores, revives and the simulated opponent come with those
// screens; until then these HUDs keep what the board tells them.

#include <string>
#include <vector>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"

class GameLayer;

class RushHudLayer : public engine::Layer {
public:
    RushHudLayer();
    void setGameLayer(GameLayer* layer) { m_pGameLayer = layer; }
    GameLayer* getGameLayer() const { return m_pGameLayer; }

    void OnTouchBegan(const engine::Vec2& point);
    // Advances the Challenge clock.
    void OnUpdateFrame(float dt);
    void OnAnswerCompleted();
    void setEnableUIButtons(bool enabled) { m_bButtonsEnabled = enabled; }
    void setClearButtonsPosition(const engine::Vec2& point) { m_ClearPosition = point; }
    void setClearButtonEnable(bool enabled) { m_bClearEnabled = enabled; }
    void setClearStatus(bool cleared) { m_bCleared = cleared; }
    void LoadPuzzle();

    float getClock() const { return m_fClock; }
    int getTouchCount() const { return m_iTouches; }
    int getCompletedCount() const { return m_iCompleted; }
    bool areButtonsEnabled() const { return m_bButtonsEnabled; }
    bool isClearEnabled() const { return m_bClearEnabled; }
    bool wasCleared() const { return m_bCleared; }
    const engine::Vec2& getClearPosition() const { return m_ClearPosition; }
    std::string getDescription() const override { return "RushHudLayer"; }

private:
    GameLayer* m_pGameLayer = nullptr;
    float m_fClock = 0.f;
    int m_iTouches = 0;
    int m_iCompleted = 0;
    bool m_bButtonsEnabled = true;
    bool m_bClearEnabled = false;
    bool m_bCleared = false;
    engine::Vec2 m_ClearPosition;
};

class MultiplayerHud : public engine::Layer {
public:
    MultiplayerHud();
    void setGameLayer(GameLayer* layer) { m_pGameLayer = layer; }
    GameLayer* getGameLayer() const { return m_pGameLayer; }

    void OnTouchBegan(const engine::Vec2& point);
    void OnUpdateFrame(float dt);
    void OnAnswerCompleted();
    // Also moves the round state: 0 when enabling, 2 when disabling.
    void setEnableUIButtons(bool enabled);
    void setClearButtonsPosition(const engine::Vec2& point) { m_ClearPosition = point; }
    void setClearButtonEnable(bool enabled) { m_bClearEnabled = enabled; }
    void setClearStatus(bool cleared) { m_bCleared = cleared; }
    void LoadPuzzle();
    // The plan has no puzzle left: the match ends as lost (3) when the
    // opponent scored more, else as won (4).
    void TimeOutCondition();

    // The match plan as the loader takes it: the next game id (an id below
    // 1 reads as 1; -1 when none is left) and the opponent's answer time,
    // 10 or 11 seconds. The match plan itself comes with the Multiplayer
    // screen; until then a match plays the ids set here.
    static int getNextQuestion();
    static int returnAITime();
    static void setMatchPlan(const std::vector<int>& gameIds);

    int getTouchCount() const { return m_iTouches; }
    int getCompletedCount() const { return m_iCompleted; }
    int getMatchResult() const { return m_iMatchResult; }
    bool isClearEnabled() const { return m_bClearEnabled; }
    std::string getDescription() const override { return "MultiplayerHud"; }

private:
    GameLayer* m_pGameLayer = nullptr;
    int m_iTouches = 0;
    int m_iCompleted = 0;
    int m_iMatchResult = 0;
    bool m_bClearEnabled = false;
    bool m_bCleared = false;
    engine::Vec2 m_ClearPosition;
};

// A new match scene per puzzle: mode 3, a board and the match HUD, linked.
class MultiplayerGamescene : public engine::Scene {
public:
    MultiplayerGamescene();
    GameLayer* getGameLayer() const { return m_pGameLayer; }
    MultiplayerHud* getHud() const { return m_pHud; }
    std::string getDescription() const override { return "MultiplayerGamescene"; }

private:
    GameLayer* m_pGameLayer = nullptr;
    MultiplayerHud* m_pHud = nullptr;
};

// The word-hunt home scene the quest screen returns to.
class MenuScene : public engine::Scene {
public:
    MenuScene();
    std::string getDescription() const override { return "MenuScene"; }
};
