#pragma once
// The screen on which the questions of one progression level are played:
// a fresh embedded word-hunt board and quest HUD for every question, the
// board taking its puzzle from ProgressionManager. A solved question moves
// the position on and builds the next board; after the level's last one
// the scene is told. The scene forwards the back key and the enabling of
// buttons through this screen to the current HUD.

#include <functional>

#include "engine/base/Layer.h"
#include "engine/base/Types.h"

class GameLayer;
class HudLayer;

class ProgressionGameLayer : public engine::Layer {
public:
    static ProgressionGameLayer* create(std::function<void()> onLevelComplete, std::function<void()> onBack);
    ~ProgressionGameLayer() override;
    bool init() override;

    // Starts the current level of ProgressionManager on this screen.
    void resetLayer(bool allowBackgroundPicker);
    // Replaces the board and the HUD by new ones for the current question.
    void refreshGameLayers();
    // Moves the position on and starts the next question or ends the level.
    void loadNextPuzzel();
    void setEnableUIButtons(bool enabled);
    void backKeyPressed();

    GameLayer* getGameLayer() const { return gameLayer; }
    HudLayer* getHudLayer() const { return hudLayer; }
    std::string getDescription() const override { return "ProgressionGameLayer"; }

private:
    ProgressionGameLayer(std::function<void()> onLevelComplete, std::function<void()> onBack);
    // The HUD's call once its puzzle is solved.
    void onQuestionSolved();

    GameLayer* gameLayer = nullptr;
    HudLayer* hudLayer = nullptr;
    engine::Size visibleSize;
    std::function<void()> onLevelComplete;
    std::function<void()> onBack;
};
