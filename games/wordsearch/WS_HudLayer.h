/*
 * Joins the Quest board, the player's buttons and the popups. Popups reach it through the
 * WS_PopUpOwner interface, so they can refresh the coins, ask for the next puzzle or go back to
 * the menu without knowing this class. The game layer comes in through setGameLayer after
 * construction. The puzzle's progress sits in private counters, some of them readable through
 * getters.
 */
#pragma once
// The Quest screen's head-up layer: the top bar with the coin balance, the
// add-coins, back and hint buttons (or the free-hint button of the hint
// experiment), the shutter over each new puzzle, coin flights, the popup
// manager, and the puzzle flow: coins per found word, XP and level-ups of
// the language, the level-up or level-complete popup and the next puzzle.
// A new HUD is built for every puzzle.

#include <memory>
#include <string>

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "games/wordsearch/WS_PopUpManager.h"

namespace engine {
// Pointers need no more than these declarations, while WS_PopUpManager.h is included whole because
// a base class must be a complete type.
class Label;
class Menu;
class MenuItem;
class Sprite;
class EventListenerCustom;
}  // namespace engine

class CMenuItemImage;
namespace games {
class KeptListeners;
}
class ShutterAnimation;
class WS_GameLayer;

class WS_HudLayer : public engine::Layer, public WS_PopUpOwner {
public:
    WS_HudLayer();
    ~WS_HudLayer() override;

    // Stores the bare pointer and takes no ownership. The constructor receives no layer, so work
    // that needs one has to wait for this call.
    void setGameLayer(WS_GameLayer* layer) { m_pGameLayer = layer; }
    static float getRespectiveHeight(float y);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void setEnableUIButtons(bool enabled) override;
    void startGame();
    void closeTheShutter();
    void UpdateCoins() override;
    void UpdateHints() override;
    void CreateUpdateCoinEvent() override;
    void doScaleAnimation(CMenuItemImage* button, float scale, bool withCover);
    void stopButtonScaleAnimation(CMenuItemImage* button, float scale, bool withCover);
    void CheckForButtonAnimation();
    void OnUpdateFrame(float dt);
    void doCoinAddUpAnimation(const engine::Vec2& start, float scale, int amount);
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnTouchBegan(const engine::Vec2&) {}
    void OnTouchMoved(const engine::Vec2&) {}
    void OnTouchEnded(const engine::Vec2&) {}
    void setButtonAnimationDisable() {}
    bool IsContinue() override { return m_bContinue; }
    void setMenuPopUpStatus(bool status) override { m_bMenuPopUp = status; }
    bool IsMenuPopUp() const { return m_bMenuPopUp; }
    bool IsOtherLanguageSelected() const;
    void UpdateGameData() override {}
    void showRatePopup();
    // WS_LevelManager has a method of the same name that turns a stored level outside 1 to 100
    // into 1, so 101 starts the language over. Building a Quest board can also move the stored
    // level on to a row that has words.
    static int getLanguagePuzzleCounts();

    // --- the puzzle flow ----------------------------------------------------
    void OnSingleWordCompleted();
    void OnAnswerCompleted();
    void OnAnswerWordAnimationCompleted() override;
    void CheckForLevelUp();
    // Being static, this cannot read m_strLanguage; the language has to come from outside the
    // object.
    static int getLanguageLevelCount();
    static int getPlayedLanguageLevelCount();
    static int getLanguageXpCount();
    void UpdateLanguageXpCount(int xp);
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    // Building a board has a lasting effect: WS_LevelManager saves how far each word list was
    // read. From place 5, three words with none passed over take 5, 6 and 7 and store 8, so
    // building again does not repeat the board.
    void LoadNextPuzzle() override;
    void OnWordCompleted() override;
    void OnAddCoinButtonPressed();
    void OnBackButtonPressed() override;
    // The default for finished is picked by the static type of the caller's pointer, so a call
    // through WS_PopUpOwner uses the default declared there, if any.
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool slideOut, bool finished = true) override;
    void backtoMenu() override;
    void CaptureScreenShot() override;

    // --- hints ------------------------------------------------------------
    void OnHintButtonPressed();
    void OnFreeHintButtonPressed();
    // The word of the next hint, recorded before the hint is paid for.
    void rememberHint();
    void showLoggedInPriorityHintsPopUp(int position);
    void ShowHintsAndVideoPriorityPopUp(int position);

    engine::Node* getOwnerNode() override { return this; }
    void onExitTransitionDidStart() override;
    WS_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    int getHintAnimationState() const { return m_iHintAnimationState; }
    int getWordsFound() const { return m_iWordsFound; }
    int getPuzzleSeconds() const { return m_iPuzzleSeconds; }
    int getHintsUsed() const { return m_iHintsUsed; }
    std::string getDescription() const override { return "WS_HudLayer"; }

private:
    enum class HintLabel { Price, Free, Stored };
    void setHintLabel(HintLabel state);
    void pauseForPopUp();
    engine::Vec2 coinStart(float dy) const;

    WS_GameLayer* m_pGameLayer = nullptr;
    WS_PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    int m_iHintAnimationState = 0;
    engine::MenuItem* m_pBuyCoinsButton = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    CMenuItemImage* m_pHintButton = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::Sprite* m_pCoinsBack = nullptr;
    engine::Sprite* m_pHintCostIcon = nullptr;
    engine::Sprite* m_pHintIcon = nullptr;
    std::string m_strLanguage;
    bool m_bCoinFlyPending = false;
    bool m_bContinue = false;
    bool m_bHintAnimationAllowed = true;
    bool m_bMenuPopUp = false;
    bool m_bCoinEventsAdded = false;
    // An object with its own state, not a float as the prefix suggests.
    engine::TickClock m_fSecondTimer;
    float m_fTotalTimePlayed = 0.f;
    int m_iPuzzleSeconds = 0;
    int m_iWordsFound = 0;
    int m_iCoinsEarned = 0;
    int m_iHintsUsed = 0;
    int m_iPlayedLevel = 0;
    int m_iCoinFlyAmount = 0;
    // Holds the opposite sense to the argument of setEnableUIButtons: false is the usable state.
    bool m_bUIButtonsDisabled = false;
    CMenuItemImage* m_pFreeHintButton = nullptr;
    engine::Label* m_pFreeHintLabel = nullptr;
    engine::Label* m_pHintCountLabel = nullptr;
    int m_iNewXp = 0;
    bool m_bLeaving = false;
    // KeptListeners is only declared here, so the constructor and destructor must be defined where
    // it is complete. As the last member it is destroyed first, while the other fields still
    // exist.
    std::unique_ptr<games::KeptListeners> m_pWalletListeners;
};
