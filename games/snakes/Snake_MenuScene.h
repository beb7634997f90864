#pragma once
// The snakes-and-ladders lobby: play against the computer, between two to
// four people on one device after choosing names, or a coin-bet match after
// the stake and the opponent search; the coin counter and store; back to
// the hub.

#include <functional>
#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "games/shared_word/MultiPlayerBettingLayer.h"

class CMenuItemImage;
class Snake_PopUpManager;
class Snake_MultiPlayerBettingLayer;
namespace engine {
class Label;
class Menu;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class Snake_MenuLayer : public engine::Layer, public MultiPlayerBettingOwner {
public:
    static Snake_MenuLayer* create();
    ~Snake_MenuLayer() override;
    bool init() override;
    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "Snake_MenuLayer"; }

    void OnComputerButtonPressed();
    void onPlayerSelected();
    // The coin-bet match: the stake and the opponent search over the lobby.
    void OnMultiplayerButtonPressed();
    void removeMatchLayer(bool startMatch) override;
    void onStakeAboveWallet(int fee) override;
    void UpdateMenuData() override { UpdateCoins(); }
    void loadMultiPlayerGame();
    void CheckOptionForEarnCoins();
    Snake_MultiPlayerBettingLayer* getBettingLayer() const { return m_pBettingLayer; }
    void OnBuyCoinsButtonPressed();
    void OnBackButtonPressed();
    // The lobby's sound switch (built hidden): sound off with a click, or on
    // without one; the icon shows which.
    void OnSoundButtonPressed();
    // The small square button of the lobby.
    CMenuItemImage* getButtonMadeSmallest(const std::function<void(engine::Ref*)>& callback);
    // Takes down the lobby's toast, if one is up.
    void removeToasts();
    void LoadOtherPopUp(const std::string& name);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name);
    void showRatePopup();
    // The first visit: the welcome popup 0.6 s after the lobby is built,
    // the buttons and the back key held until it is closed.
    void checkForTutorial();
    void callBackFromTutor();
    bool isTutorialPending() const { return m_bTutorialPending; }
    void setEnableUIButtons(bool enable);
    void UpdateCoins();
    // The lobby's exit popup's "Yes".
    void ExitGame();
    void leaveForHub();

    Snake_PopUpManager* getPopUpManager() const { return m_pPopUps; }
    engine::Menu* getMenu() const { return m_pMenu; }
    CMenuItemImage* getSoundButton() const { return m_pSoundButton; }
    engine::Sprite* getSoundIcon() const { return m_pSoundIcon; }

private:
    Snake_MenuLayer() = default;
    void onKeyReleased(int code);
    void startGame();

    Snake_PopUpManager* m_pPopUps = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Menu* m_pTopMenu = nullptr;
    engine::Label* m_pCoins = nullptr;
    CMenuItemImage* m_pSoundButton = nullptr;
    engine::Sprite* m_pSoundIcon = nullptr;
    engine::Node* m_pToast = nullptr;  // one reference of our own while set
    Snake_MultiPlayerBettingLayer* m_pBettingLayer = nullptr;  // one reference of our own
    // Set when the lobby opened the review prompt: the next Multiplayer
    // press only clears it.
    bool m_bReviewGuard = false;
    bool m_bLeaving = false;
    bool m_bTutorialPending = false;
    int m_iTutorialStage = 200;
};

class Snake_MenuScene : public engine::Scene {
public:
    static Snake_MenuScene* create();
    bool init() override;
    std::string getDescription() const override { return "Snake_MenuScene"; }
    Snake_MenuLayer* getMenuLayer() const { return m_pLayer; }

private:
    Snake_MenuLayer* m_pLayer = nullptr;
};
