#pragma once
// The base of the full-screen layers that show the player's wallet above
// their content (the progression map, the screen between progression
// levels, word connect's screen between levels): the top bar with the coin
// and hint counts and their plus buttons, the back button, a popup manager
// of its own (owner type 7) through which the plus buttons and chained
// popups open, and a few services for the layers built on it.
//
// With the word-connect game current (me_iGame 8) the band takes that
// game's colour, there is no coin panel and the hint panel takes its place.
//
// The counts listen to "UpdateCoins" and "UpdateHints" from the moment the
// bar is built, so a reward or a purchase made anywhere shows at once.

#include <functional>
#include <string>

#include "engine/base/Layer.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Label;
class MenuItem;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

class CMenuItemImage;
class PopUpManager;

class CommonHudLayer : public engine::Layer, public TopBarPopUpOwner {
public:
    explicit CommonHudLayer(std::function<void()> backCallback);
    ~CommonHudLayer() override;

    // Builds the bar and the popup manager; a subclass calls it once from
    // its initialisation.
    void addCommonHud();
    // Enables or disables the bar's buttons; subclasses add their own.
    void setEnableUIButtons(bool enable) override;

    void onBuyCoinsButtonPressed();
    void onFreeHintButtonPressed();
    void onBackButtonPressed();
    // The device back key: closes the popup shown, else acts as back.
    void backKeyPressed();

    // Opens the popup a name stands for ("BuyZandri", "Get_Hints", ...);
    // an unknown name does nothing.
    void LoadOtherPopUp(engine::Node* sender, const std::string& name);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    void CreateUpdateCoinEvent() override;
    void UpdateCoins();
    void UpdateHints();
    void showRunningOutOfHints();

    // Puts region `region`'s picture on `sprite`, from the texture cache when
    // it is loaded.
    static void setBackgroundTexture(engine::Sprite* sprite, int region);
    static std::string regionPicture(int region);
    // The large green button of the between-levels screens.
    static CMenuItemImage* getButtonForInterimScreen(const std::function<void(engine::Ref*)>& callback);
    // A design y placed for the frame's height.
    static float getRespectiveHeight(float y);

    void onExitTransitionDidStart() override;

    PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    engine::Node* getTopBarGroup() const { return m_pTopBarGroup; }
    engine::Node* getBackGroup() const { return m_pBackGroup; }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::MenuItem* getCoinPlusButton() const { return m_pCoinPlusButton; }
    engine::MenuItem* getHintPlusButton() const { return m_pHintPlusButton; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Label* getHintLabel() const { return m_pHintLabel; }
    bool areButtonsEnabled() const { return m_bButtonsEnabled; }

protected:
    // True when the word-connect game is current.
    static bool isWordConnect();
    // Opens `type` through the manager with the buttons off; they come back
    // at once when the manager has nothing to show for it.
    void openPopUp(int type);

private:
    std::function<void()> m_BackCallback;
    PopUpManager* m_pPopUpManager = nullptr;
    bool m_bListenersRegistered = false;
    engine::Label* m_pHintLabel = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Node* m_pTopBarGroup = nullptr;
    engine::Node* m_pBackGroup = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    engine::MenuItem* m_pCoinPlusButton = nullptr;
    engine::MenuItem* m_pHintPlusButton = nullptr;
    bool m_bButtonsEnabled = true;
};
