#pragma once
// The ludo lobby: the coin count with the store button, the way back to the
// hub and the three ways to play: against the computer, two to four players
// on this device (after the choose-players popup) and the coin-bet match
// (through the betting layer). It seats the players for the chosen mode and
// opens the play scene.

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "games/ludo/NLD_PlayerInfo.h"
#include "games/shared_word/MultiPlayerBettingLayer.h"

class CMenuItemImage;
namespace engine {
class Label;
class MenuItem;
class TransitionScene;
}  // namespace engine

namespace ludo {

class NLD_MultiPlayerBettingLayer;
class NLD_PopupManager;

class NLD_MenuLayer : public engine::Layer, public MultiPlayerBettingOwner {
public:
    static NLD_MenuLayer* create();
    ~NLD_MenuLayer() override;
    bool init() override;
    void onExitTransitionDidStart() override;

    void OnPlayCompButtonPressed();
    void OnPlayLocalButtonPressed();
    void OnMultiPlayerPressed();
    void StartGamePlay();
    void removeMatchLayer(bool matched) override;
    void onStakeAboveWallet(int fee) override;
    void UpdateMenuData() override { UpdateCoins(); }
    void loadMultiPlayerGame();
    void CheckOptionForEarnCoins();
    void OnBuyCoinsButtonPressed();
    void OnBackButtonPressed();
    void LoadOtherPopUpWithDelay(float delay, const std::string& name);
    void LoadOtherPopUp(const std::string& name);
    void setEnableUIButton(bool enable);
    void UpdateCoins();
    bool DidShowAd() const;
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    static float getRespectiveHeight(float y);
    // Replaces the lobby once: later taps during the transition do nothing.
    void leave(engine::Scene* next);

    NLD_PopupManager* getPopupManager() const { return m_popupManager; }
    NLD_MultiPlayerBettingLayer* getBettingLayer() const { return m_bettingLayer; }
    engine::Label* getCoinLabel() const { return m_coinLabel; }

private:
    void startGame(int gameType, const SeatList& seats);
    void addModeButton(CMenuItemImage* button, const char* icon, float iconDx, const std::string& text,
                       float size, float textDx);

    NLD_PopupManager* m_popupManager = nullptr;
    NLD_MultiPlayerBettingLayer* m_bettingLayer = nullptr;
    engine::MenuItem* m_back = nullptr;
    engine::MenuItem* m_plus = nullptr;
    CMenuItemImage* m_comp = nullptr;
    CMenuItemImage* m_local = nullptr;
    CMenuItemImage* m_multi = nullptr;
    engine::Label* m_coinLabel = nullptr;
    bool m_leaving = false;
};

class NLD_MenuScene : public engine::Scene {
public:
    static NLD_MenuScene* create();
    bool init() override;
    std::string getDescription() const override { return "NLD_MenuScene"; }
    NLD_MenuLayer* getMenuLayer() const { return m_layer; }

private:
    NLD_MenuLayer* m_layer = nullptr;
};

}  // namespace ludo
