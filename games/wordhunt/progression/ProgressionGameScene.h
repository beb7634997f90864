#pragma once
// The progression mode's scene, which the word-hunt home screen's Play
// opens in every language but BANGLADESH. It owns the game screen, the map
// and the screen between levels, each from the first time it is shown for
// the scene's whole life, and slides one of them
// in at a time (0.3 s; taps and back presses during a slide are ignored),
// decides where a finished level leads, places the mode's banner and
// interstitials, routes the back key to the screen shown, and returns to
// the home screen when the player leaves the map.

#include <functional>

#include "engine/base/Scene.h"

namespace engine {
class Texture2D;
}
class InterimLayer;
class ProgressionGameLayer;
class ProgressionMapLayer;

// The slot of a sliding screen.
enum LayerPosition : int {
    LayerPosition_OnScreen = 0,
    LayerPosition_Right = 1,
    LayerPosition_Left = 2,
};

class ProgressionGameScene : public engine::Scene {
public:
    // The screens, in `currentScreen`.
    static constexpr int kGameScreen = 1;
    static constexpr int kMapScreen = 2;
    static constexpr int kInterimScreen = 3;

    // The scene, autoreleased; null when it cannot be built (also when the
    // language has no progression to play).
    static ProgressionGameScene* create();
    // The same scene with the map shown first.
    static ProgressionGameScene* createOnMap();
    // The same scene showing the screen between levels for the level before
    // the saved one, as finishing that level shows it (its rewards granted
    // once, as then): how the host and the atlas show that screen.
    static ProgressionGameScene* createBetweenLevels();
    ~ProgressionGameScene() override;
    bool init() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;

    // Slides `layer` from one place to another; one slid off is hidden and
    // `hidden` then runs.
    void moveLayer(engine::Node* layer, LayerPosition from, LayerPosition to,
                   const std::function<void()>& hidden = nullptr);
    void mapLayerBackButtonPressed();
    void interimLayerBackButtonPressed();
    void gameLayerBackButtonPressed();

    // Spaces interstitials by the shared rule (which survives midnight):
    // true when one may show now, and then the spacing restarts.
    static bool DidShowAd();
    static void resetAdTime();

    // Each screen once it has been shown; null before.
    ProgressionGameLayer* getGameLayer() const { return progressionGameLayer; }
    ProgressionMapLayer* getMapLayer() const { return mapLayer; }
    InterimLayer* getInterimLayer() const { return interimLayer; }
    int getCurrentScreen() const { return currentScreen; }
    bool isNavigationEnabled() const { return m_bNavigationEnabled; }
    std::string getDescription() const override { return "ProgressionGameScene"; }

private:
    ProgressionGameScene();
    // A scene whose first screen is `screen`; the game screen is built in
    // init only when it shows first.
    static ProgressionGameScene* createShowing(int screen);
    void onLevelTapped(int level);
    void onNext();
    void onLevelComplete();
    void onKeyReleased(int keyCode);
    void setAllButtons(bool enabled);
    void showMapFrom(engine::Node* outgoing, LayerPosition to);
    ProgressionMapLayer* map();
    InterimLayer* interim();
    ProgressionGameLayer* game();
    // Builds the screen between levels, hidden, and asks for its pictures
    // where it comes to rest, ahead of the level's end.
    void prepareInterim();
    void prepareBoardAhead();
    // Asks the workers for the pictures of a screen, hidden or sliding, as
    // drawn where it comes to rest.
    static void prepareAtRest(engine::Node* layer);
    // Has the picture the map opens on decoded while the game is played, so
    // that a back to the map slides it in without waiting for it.
    void readMapPictureAhead();

    InterimLayer* interimLayer = nullptr;
    ProgressionGameLayer* progressionGameLayer = nullptr;
    ProgressionMapLayer* mapLayer = nullptr;
    int currentScreen = kGameScreen;
    bool m_bNavigationEnabled = true;
    // Frames the level's last question has been played, until the screen
    // between levels is built.
    int m_iFramesOnLastQuestion = 0;
    int m_iFramesOnGame = 0;
    // Frames the screen between levels has shown without the finished board.
    int m_iFramesWithoutBoard = 0;
    // Frames the screen between levels has offered Next over the hidden board.
    int m_iFramesNextOffered = 0;
    engine::Texture2D* m_pMapPicture = nullptr;  // retained
    int m_iMapPictureRegion = 0;
};
