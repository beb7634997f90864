#pragma once
// A snakes-and-ladders game against the computer or between players on one
// device: the game layer under its top bar, linked both ways.

#include "engine/base/Scene.h"

class Snake_GameLayer;
class Snake_HudLayer;

class Snake_GameScene : public engine::Scene {
public:
    static Snake_GameScene* create();
    ~Snake_GameScene() override;
    bool init() override;
    std::string getDescription() const override { return "Snake_GameScene"; }
    Snake_GameLayer* getGameLayer() const { return m_pLayer; }
    Snake_HudLayer* getHudLayer() const { return m_pHud; }

private:
    Snake_GameScene() = default;
    Snake_GameLayer* m_pLayer = nullptr;
    Snake_HudLayer* m_pHud = nullptr;
};
