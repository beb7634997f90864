#pragma once
// The game hub: the scene the splash hands over to and the foreground reset
// returns to. Here: what the app shell and the JNI entry points rely on (the
// colour theme, the remote values on entering, and the per-frame reactions
// to the flags and keys the Java side sets); the grid of games, the wallet
// bar and the notices are added with the hub itself.

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "popups/PopUpOwners.h"

class PopUpManager;

class GamesVembaLayer : public engine::Layer, public HubPopUpOwner {
public:
    explicit GamesVembaLayer(bool fromSplash);
    ~GamesVembaLayer() override;

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    // Opens the offer that "PROMOTION_PRIORITY" names and moves it on.
    void ShowPromotionWisePopUp(float dt = 0.f);
    // Sizes the reward-video progress bar.
    void createRewardVideoProgressBar();

    PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    bool isOpenedFromSplash() const override { return m_bFromSplash; }
    // What the hub's popup manager asks of it.
    void setEnableUIButtons(bool enabled) override { m_bButtonsEnabled = enabled; }
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    void UpdateMenuData(bool fromPopUpButton) override;
    // Package of the last share started from the hub ("com.whatsapp", ...).
    std::string m_strLastSharePackage;
    // Progress bar: videos already shown, and the stored watch count.
    int m_iProgressBarStart = 0;
    int m_iProgressBarTarget = 0;
    bool m_bButtonsEnabled = true;

    std::string getDescription() const override { return "GamesVembaLayer"; }

private:
    bool m_bFromSplash;
    PopUpManager* m_pPopUpManager = nullptr;
};

class GamesVemba : public engine::Scene {
public:
    // fromSplash is true only when the splash opens the hub at launch.
    explicit GamesVemba(bool fromSplash);

    GamesVembaLayer* getLayer() const { return m_pLayer; }
    std::string getDescription() const override { return "GamesVemba"; }

private:
    GamesVembaLayer* m_pLayer = nullptr;
};
