#pragma once
// The progression mode's scene, which the word-hunt home screen's Play
// opens in every language but BANGLADESH. It loads the levels and the
// saved position, shows the game screen, routes the back key to it, and
// returns to the home screen when the player leaves.
//
// The map of levels and the screen between levels are not here yet: back
// on the game screen returns to the home screen, and a finished level goes
// straight on to the next one.

#include <functional>

#include "engine/base/Scene.h"

class ProgressionGameLayer;

class ProgressionGameScene : public engine::Scene {
public:
    // The scene, autoreleased; null when it cannot be built.
    static ProgressionGameScene* create();
    ~ProgressionGameScene() override;
    bool init() override;
    void onExitTransitionDidStart() override;

    void gameLayerBackButtonPressed();

    ProgressionGameLayer* getGameLayer() const { return progressionGameLayer; }
    int getCurrentScreen() const { return currentScreen; }
    std::string getDescription() const override { return "ProgressionGameScene"; }

private:
    ProgressionGameScene();
    void onLevelComplete();
    void onKeyReleased(int keyCode);
    void goBackToHomeMenu();

    ProgressionGameLayer* progressionGameLayer = nullptr;
    // 1 game screen (the only one built so far).
    int currentScreen = 1;
    // Cleared once the player starts to leave, so a second press does
    // nothing while the home screen slides in.
    bool isNavigationEnabled = true;
};
