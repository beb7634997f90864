#pragma once
// The first scene: the hub's dark blue-grey with the logo strip. On its
// first frame it loads what every later screen needs (translations,
// achievements, statistics, the settings mirrors, sounds) and hands over to
// the hub. It also decides whether ads are shown this session and counts the
// session for the rate-app rule.

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"

class SplashLayer : public engine::Layer {
public:
    SplashLayer();
    ~SplashLayer() override;

    // The loading step (first frame).
    void LoadGameAssets();
    // The hand-over to the hub (same frame, right after loading).
    void LoadMenuScene();
    // Whether ads are shown this session, from the incentive timer.
    void incentiveTimerInitializations();

    // 1024 - me_fScaleY * (1024 - y).
    float getRespectiveHeight(float y) const;
    // The app's title line in the current language (no caller).
    std::string getTitleName();

    std::string getDescription() const override { return "SplashLayer"; }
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
