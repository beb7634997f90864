#pragma once
// A coin-bet snakes-and-ladders match: the board layer under the match HUD,
// linked both ways.

#include "engine/base/Scene.h"

class Snake_GameLayer;
class Snake_MultiplayerHud;

class Snake_MultiplayerGameScene : public engine::Scene {
public:
    static Snake_MultiplayerGameScene* create();
    ~Snake_MultiplayerGameScene() override;
    bool init() override;
    std::string getDescription() const override { return "Snake_MultiplayerGameScene"; }
    Snake_GameLayer* getGameLayer() const { return m_pLayer; }
    Snake_MultiplayerHud* getHud() const { return m_pHud; }

private:
    Snake_MultiplayerGameScene() = default;
    Snake_GameLayer* m_pLayer = nullptr;
    Snake_MultiplayerHud* m_pHud = nullptr;
};
