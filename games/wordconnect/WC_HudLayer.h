#pragma once
// The top bar of the word-connect board in Quest: the coins with the store's
// plus button, the back button and the hint button (the installation's
// first hint free, then a wallet hint, then 25 coins); in one experiment a
// free-hint button that spends wallet hints only and offers more when the
// wallet is empty. It owns the Quest screen's popup manager.

#include <functional>
#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Types.h"
#include "games/shared_word/ModeHud.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Ref;
class Sprite;
}  // namespace engine
class CMenuItemImage;
class WC_GameLayer;
class WC_PopUpManager;

class WC_HudLayer : public engine::Layer {
public:
    static WC_HudLayer* create(std::function<void()> backCallback);
    ~WC_HudLayer() override;

    void setGameLayer(WC_GameLayer* board) { m_pGameLayer = board; }
    void refreshHintWallet();
    void onBackKeyPressed();
    void setEnableUIButtons(bool enable);
    void startGame();
    void UpdateCoins();
    void UpdateHints();
    void OnHintButtonPressed();
    void OnFreeHintButtonPressed();
    void OnAddCoinButtonPressed();
    void OnBackButtonPressed();
    void doCoinAddUpAnimation(const engine::Vec2& at, float scale, int amount);
    // Reached through the popup manager.
    void UpdateGameData() {}
    void LoadOtherPopUpWithDelay(float delay, const std::string& name);
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool closePopup);
    void backtoMenu();
    void LoadNextPuzzle();
    void OnWordCompleted();
    void OnSkipLevelButtonPressed();
    // The paid skip: the play scene moves on to the next level.
    // Passes the level over, charging `charge` coins in the same commit.
    void skipLevel(int charge);
    void setSkipCallback(std::function<void(int)> skip) { m_SkipCallback = std::move(skip); }
    void onExitTransitionDidStart() override;

    WC_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    CMenuItemImage* getHintButton() const { return m_pHintButton; }
    CMenuItemImage* getFreeHintButton() const { return m_pFreeHintButton; }
    engine::Label* getHintLabel() const { return m_pHintLabel; }
    engine::Label* getFreeHintCount() const { return m_pFreeHintCount; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Sprite* getPriceIcon() const { return m_pPriceIcon; }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }

private:
    explicit WC_HudLayer(std::function<void()> backCallback);
    bool build();
    void showHintState();
    void postSpentHint();
    // The row of the next hint, recorded before the hint is paid for so
    // that the charge's commit keeps it; then its reveal.
    int rememberHint();
    void reveal(int row);
    void openPopUp(int type);

    std::function<void()> m_BackCallback;
    std::function<void(int)> m_SkipCallback;
    WC_PopUpManager* m_pPopUpManager = nullptr;
    WC_GameLayer* m_pGameLayer = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Sprite* m_pCoinBack = nullptr;
    engine::MenuItem* m_pAddCoinButton = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    CMenuItemImage* m_pHintButton = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::Sprite* m_pPriceIcon = nullptr;
    CMenuItemImage* m_pFreeHintButton = nullptr;
    engine::Label* m_pFreeHintCount = nullptr;
    engine::Menu* m_pMenu = nullptr;
    bool m_bButtonsDisabled = false;
    games::KeptListeners* m_pListeners = nullptr;
};
