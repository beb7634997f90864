#pragma once
// The top bar of a snakes-and-ladders game against the computer or between
// players on one device: the back button and the screen's popup manager.
// It pauses play while a popup covers the game and resumes it after.

#include <functional>

#include "engine/base/Layer.h"

class CMenuItemImage;
class Snake_GameLayer;
class Snake_PopUpManager;
namespace engine {
class Menu;
}

class Snake_HudLayer : public engine::Layer {
public:
    static Snake_HudLayer* create();
    ~Snake_HudLayer() override;
    bool init() override;
    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "Snake_HudLayer"; }

    void setEnableUIButtons(bool enable);
    void enableGamePlay();
    void StopGamePlay();
    void OnBackButtonPressed();
    // Leaves for the lobby; replays; the popup manager's answers.
    void OnExitGame();
    void OnReplayGame();
    void OnplayGame();
    void UnloadPopUpAndRun(const std::function<void()>& call, float delay, bool slideOut);

    void setGameLayer(Snake_GameLayer* layer) { m_pGameLayer = layer; }
    Snake_GameLayer* getGameLayer() const { return m_pGameLayer; }
    Snake_PopUpManager* getPopUpManager() const { return m_pPopUps; }
    CMenuItemImage* getBackButton() const { return m_pBack; }
    bool areButtonsEnabled() const;

private:
    Snake_HudLayer() = default;
    void onKeyReleased(int code);
    void leaveFor(engine::Scene* scene);

    Snake_GameLayer* m_pGameLayer = nullptr;
    Snake_PopUpManager* m_pPopUps = nullptr;
    CMenuItemImage* m_pBack = nullptr;
    engine::Menu* m_pMenu = nullptr;
    bool m_bLeaving = false;
};
