#pragma once
// The first scene: the hub's dark blue-grey with the logo strip. From its
// start a worker readies the fonts. On its first frame it loads what every
// later screen needs (translations, achievements, statistics, the settings
// mirrors, sounds) and starts the hub; over its next frames it waits for
// the fonts without holding a frame up, builds the hub over two frames and
// readies the pictures its first frame draws, and hands over once the hub
// is whole, so no frame of the launch carries all of it. It also decides whether ads are
// shown this session and counts the session for the rate-app rule.

#include <memory>
#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"

namespace engine {
class PictureWarmer;
}
class GamesVemba;

class SplashLayer : public engine::Layer {
public:
    SplashLayer();
    ~SplashLayer() override;

    // The loading step (first frame).
    void LoadGameAssets();
    // The launch flags and the start of the hub's build (same frame, right
    // after loading).
    void LoadMenuScene();
    // The hub being built, until it is handed over.
    GamesVemba* getPendingHub() const { return m_pHub; }
    // Whether ads are shown this session, from the incentive timer.
    void incentiveTimerInitializations();

    // 1024 - me_fScaleY * (1024 - y).
    float getRespectiveHeight(float y) const;
    // The app's title line in the current language (no caller).
    std::string getTitleName();

    std::string getDescription() const override { return "SplashLayer"; }

private:
    enum class Stage { Load, Fonts, BuildHub, Pictures, Shown };
    // Frames the hub's pictures are left to the decoding worker; after them
    // a frame decodes one the worker has not finished yet itself.
    static constexpr int kFramesLeftToTheWorker = 20;
    // Parts of the hub built in one frame: the top bar and cards, the grid
    // and a row of tiles are one frame's work, the last tiles and the
    // start-up (popups, share strip) the next's.
    static constexpr int kBuildStepsPerFrame = 3;
    void nextStep();
    // Starts the font set-up and the language's script font on a worker,
    // so neither is paid in a frame (nor in the hub's first draw).
    void prepareFonts();
    void showHub();

    Stage m_stage = Stage::Load;
    int m_iPictureFrames = 0;
    GamesVemba* m_pHub = nullptr;
    std::unique_ptr<engine::PictureWarmer> m_pictures;
};

class SplashScene : public engine::Scene {
public:
    SplashScene();
    ~SplashScene() override;

    SplashLayer* getSplashLayer() const { return m_pSplashLayer; }
    std::string getDescription() const override { return "SplashScene"; }

private:
    SplashLayer* m_pSplashLayer = nullptr;
};
