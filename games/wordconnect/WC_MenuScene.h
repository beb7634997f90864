/*
 * Declares the lobby as a scene holding one layer, together with a stake picker that talks back to
 * that layer. The layer is itself the MultiPlayerBettingOwner, so the picker is constructed with a
 * pointer to it and answers through overrides such as removeMatchLayer() and onStakeAboveWallet().
 * The widgets, the picker and the pop-up manager are held as plain pointers that start as nullptr.
 */
#pragma once
// The word-connect lobby: Quest ("Play"), Challenge for 25 coins and the
// Multiplayer bet, the coin and hint stores, hints for a rewarded video and
// the way back to the hub. Every word-connect screen returns here.

#include <string>

#include "backend/BackendTypes.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "games/shared_word/MultiPlayerBettingLayer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Node;
class Ref;
class Sprite;
}  // namespace engine
class CMenuItemImage;
class WC_PopUpManager;
namespace games {
class KeptListeners;
}

// The stake picker and the opponent search of a word-connect match.
class WC_MultiPlayerBettingLayer : public MultiPlayerBettingLayer {
public:
    // Adds no behaviour to the shared picker: it fixes the name passed to the base and leaves only
    // the owner to be supplied.
    explicit WC_MultiPlayerBettingLayer(MultiPlayerBettingOwner* lobby)
        : MultiPlayerBettingLayer(lobby, "WC_MultiPlayerBettingLayer") {}
};

class WC_MenuLayer : public engine::Layer, public MultiPlayerBettingOwner {
public:
    WC_MenuLayer();
    ~WC_MenuLayer() override;
    void onExitTransitionDidStart() override;

    void OnPlayButtonPressed();
    void OnChallengeButtonPressed();
    void OnMultiPlayerButtonPressed();
    void OnBackButtonPressed();
    void OnBuyCoinsButtonPressed();
    void OnFreeHintButtonPressed();
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    // This and the next two are the lobby's side of the betting layer's contract, so a changed
    // signature has to change in the base too.
    void removeMatchLayer(bool found) override;
    void onStakeAboveWallet(int fee) override;
    void UpdateMenuData() override;
    void loadMultiPlayerGame();
    void CheckOptionForEarnCoins();
    void setEnableUIButtons(bool enable);
    void setEnableNativeAds(bool on);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name);
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void showRatePopup();
    void UpdateCoins();
    void UpdateHints();
    int getLanguageLevelCount() const;
    void OnUpdateFrame(float dt);
    void onKeyReleased(int key);

    // These getters return the member as it stands, so a caller gets nullptr until the layer has
    // set it.
    WC_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    WC_MultiPlayerBettingLayer* getBettingLayer() const { return m_pBettingLayer; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Label* getHintLabel() const { return m_pHintLabel; }
    CMenuItemImage* getPlayButton() const { return m_pPlay; }
    CMenuItemImage* getChallengeButton() const { return m_pChallenge; }
    CMenuItemImage* getMultiplayerButton() const { return m_pMultiplayer; }
    engine::Menu* getRewardVideoMenu() const { return m_pVideoMenu; }
    bool isVideoPending() const { return m_bVideoPending; }
    bool isRateStepOpen() const { return m_bRateStepOpen; }

private:
    void build();
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& click);
    void createRewardVideoButton();
    // The caption made; `iconMade`, when given, gets the icon beside it.
    engine::Label* modeButton(CMenuItemImage* button, const std::string& icon, float iconDx, const std::string& tag,
                              float textDx, engine::Sprite** iconMade = nullptr);
    void open(eGameType type);

    WC_MultiPlayerBettingLayer* m_pBettingLayer = nullptr;
    WC_PopUpManager* m_pPopUpManager = nullptr;
    engine::Sprite* m_pCoinBack = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Node* m_pHintPanel = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::MenuItem* m_pBack = nullptr;
    engine::MenuItem* m_pCoinStore = nullptr;
    engine::MenuItem* m_pHintStore = nullptr;
    CMenuItemImage* m_pPlay = nullptr;
    CMenuItemImage* m_pChallenge = nullptr;
    CMenuItemImage* m_pMultiplayer = nullptr;
    engine::Menu* m_pVideoMenu = nullptr;
    // The flags belong to one layer and start false. The match HUD returns here with a newly
    // created scene, so a pending step of an earlier lobby is not carried over.
    bool m_bVideoPending = false;
    bool m_bRateStepOpen = false;
    bool m_bLeaving = false;
    games::KeptListeners* m_pListeners = nullptr;
};

class WC_MenuScene : public engine::Scene {
public:
    // Gives a new lobby on each call; the match HUD passes the result straight into the transition
    // it hands to replaceScene().
    static WC_MenuScene* create();
    bool init() override;
    std::string getDescription() const override { return "WC_MenuScene"; }
    WC_MenuLayer* getMenuLayer() const { return m_pLayer; }

private:
    // Stays nullptr until the layer is made, and getMenuLayer() passes that on unchanged.
    WC_MenuLayer* m_pLayer = nullptr;
};
