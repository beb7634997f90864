#pragma once
// The Quest HUD of Quilo: the top bar with the back button and the wallet,
// the hint and skip buttons, the shutter between puzzles and the screen's
// popup manager. It ends every Quest puzzle: the puzzle's coins and one XP,
// the Quest counter advance, the analytics, the level check and the next
// puzzle behind the shutter. One HUD lives as long as one puzzle.

#include <string>

#include "base/Globals.h"
#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Types.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Event;
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

class CMenuItemImage;
class Quilo_PopUpManager;
class ShutterAnimation;

// A hint button's text: the free hints left ("FreeHint X<n>", centred,
// no coin) or the price in coins under "Hint", beside its coin icon.
void showHintPrice(engine::Label* label, engine::Sprite* coinIcon, int price);

class Quilo_HudLayer : public engine::Layer, public QuestHudPopUpOwner, public Quilo_BoardHud {
public:
    static constexpr int kHintPrice = 25;
    static constexpr int kSkipPrice = 100;

    Quilo_HudLayer();
    ~Quilo_HudLayer() override;

    void setGameLayer(Quilo_GameLayer* layer) { m_pGameLayer = layer; }
    Quilo_GameLayer* getGameLayer() const { return m_pGameLayer; }

    // --- the board's calls ---------------------------------------------------------
    void OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchCancelled(const engine::Vec2& point) override;
    void OnUpdateFrame(float dt) override;
    void OnAnswerCompleted() override;
    void OnPuzzleLoadFailed() override;
    bool isSkipInProgress() const override { return m_bSkipUsed; }

    // --- buttons --------------------------------------------------------------------
    void OnHintButtonPressed();
    void OnSkipLevelButtonPressed();
    void OnSkipLevelDone();
    void OnBackButtonPressed();
    void OnAddCoinButtonPressed();
    void OnFreeHintButtonPressed();
    void OnFreeCoinButtonPressed();
    void onKeyReleased(int keyCode, engine::Event* event);

    // --- the popup manager's calls -----------------------------------------------
    void setEnableUIButtons(bool enable) override;
    void CreateUpdateCoinEvent() override;
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    int getSkipCoinCount() override { return kSkipPrice; }
    void LoadNextPuzzle() override;
    bool IsContinue() override { return m_bContinue; }
    void OnAnswerWordAnimationCompleted() override;
    void UpdateGameData() override { CheckForFreeCoinAnimation(); }
    bool IsOtherLanguageSelected() override { return me_Language != m_strLanguage; }
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool slideOut) override;
    void OnGameExit() override;
    void SkipPuzzle(int charge) override;
    engine::Node* getOwnerNode() override { return this; }
    void onPopUpNotOpened(int type) override;

    void LoadOtherPopUp(const std::string& name);
    void BacktoMenu();
    void UpdateCoins();
    void UpdateHints();
    void doCoinAddUpAnimation(const engine::Vec2& from, float scale, int amount);
    void startGame();
    void resumeGame();
    // The free-coins button's badge from the rewards waiting, then the
    // pulse check.
    void CheckForFreeCoinAnimation();
    // The hint button pulses after 20 s of a puzzle, the skip button after 40 s.
    void CheckForButtonAnimation();

    // --- experience and level ----------------------------------------------------
    static std::string xpKey();
    static std::string levelKey();
    static int getLanguageXpCount();
    static void UpdateLanguageXpCount(int xp);
    static int getLanguageLevelCount();
    static int getPlayedLanguageLevelCount();
    void CheckForLevelUp();
    void CaptureScreenShot();

    // --- read by tests and the host ----------------------------------------------
    Quilo_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    ShutterAnimation* getShutter() const { return m_pShutter; }
    CMenuItemImage* getHintButton() const { return m_pHintButton; }
    CMenuItemImage* getSkipButton() const { return m_pSkipButton; }
    CMenuItemImage* getFreeHintButton() const { return m_pFreeHintButton; }
    CMenuItemImage* getFreeCoinButton() const { return m_pFreeCoinButton; }
    engine::Label* getFreeHintCountLabel() const { return m_pFreeHintCountLabel; }
    const games::TicketBadge& getTicketBadge() const { return m_ticket; }
    engine::MenuItem* getPlusButton() const { return m_pPlusButton; }
    int getButtonAnimationStage() const { return m_iButtonAnimationStage; }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Label* getHintLabel() const { return m_pHintLabel; }
    bool isAnswerCompleted() const { return m_bAnswerCompleted; }
    int getHintsUsed() const { return m_iHintsUsed; }
    int getPuzzleNumber() const { return m_iPuzzleNumber; }
    int getSecondsPlayed() const { return m_iSecondsPlayed; }
    std::string getDescription() const override { return "Quilo_HudLayer"; }

private:
    void buildLayout();
    void countHint();
    void refreshHintLabel();
    void pause() override;
    void postCompletion();

    Quilo_GameLayer* m_pGameLayer = nullptr;
    Quilo_PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    engine::MenuItem* m_pPlusButton = nullptr;
    CMenuItemImage* m_pSkipButton = nullptr;
    CMenuItemImage* m_pHintButton = nullptr;
    CMenuItemImage* m_pFreeHintButton = nullptr;
    CMenuItemImage* m_pFreeCoinButton = nullptr;
    engine::Label* m_pFreeHintCountLabel = nullptr;
    games::TicketBadge m_ticket;
    int m_iButtonAnimationStage = 0;
    bool m_bButtonAnimationAllowed = true;
    engine::Menu* m_pTopMenu = nullptr;
    engine::Menu* m_pHintMenu = nullptr;
    engine::Menu* m_pSkipMenu = nullptr;
    engine::Sprite* m_pCoinsBack = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::Sprite* m_pHintCoinIcon = nullptr;
    engine::Sprite* m_pHintIcon = nullptr;
    std::string m_strLanguage;
    int m_iHintsUsed = 0;
    int m_iSecondsPlayed = 0;
    engine::TickClock m_fSecondTimer;
    int m_iXpEarned = 0;
    int m_iTotalXp = 0;
    int m_iEarnedCoins = 0;
    int m_iPuzzleNumber = 0;
    bool m_bAnswerCompleted = false;
    bool m_bSkipUsed = false;
    // The price of the paid skip under way, charged when it completes the
    // puzzle (0 for none).
    int m_iSkipCharge = 0;
    bool m_bContinue = false;
    bool m_bFirstHintDone = false;
    bool m_bLeaving = false;
    games::KeptListeners m_walletListeners;
    // Answers of captures asked for by this HUD come to it only while it lives.
    engine::Lifetime m_captureLifetime;
};
