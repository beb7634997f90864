#pragma once
// The word-hunt Multiplayer match, one scene per puzzle: the board and, over
// it, MultiplayerHud with both players' avatars, names and scores, the
// 20-second clock, the stake the match pays, Clear and back, the shutter
// between puzzles and the (hidden) taunt picker. The HUD creates the
// simulated opponent of each puzzle and runs the match: puzzle after puzzle
// to the seventh, the result popup that pays a win, and the forfeit by two
// back presses within two clock seconds. What lasts from puzzle to puzzle
// lives in the store (scores, puzzle wins) and in the match plan.

#include <memory>
#include <string>

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/shared_word/TauntPanel.h"
#include "games/wordhunt/BoardHud.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Event;
class Label;
class MenuItem;
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace engine

class CMenuItemImage;
class GameLayer;
class MGameCompletePopUp;
class PlayerOpponentManager;
class PopUpManager;
class ShutterAnimation;
class Tonts;

class MultiplayerHud : public engine::Layer, public MultiplayerHudPopUpOwner, public wordhunt::BoardHudParts {
public:
    MultiplayerHud();
    ~MultiplayerHud() override;

    void onExitTransitionDidStart() override;
    void onKeyPressed(int keyCode, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);

    void setGameLayer(GameLayer* layer);

    // --- what the board and the opponent call ---------------------------------------
    void setEnableUIButtons(bool on) override;
    void onPopUpNotOpened(int type) override;
    void OnClearButtonPressed();
    void OnAnswerCompleted();
    void OnTouchBegan(const engine::Vec2& point);
    void OnUpdateFrame(float dt);
    void setTontButtonsEnable(bool on);
    void addTonts();
    void closeShutterForgameplay(const std::function<void()>& callback, int message);
    void updateShutterMessage(int message);
    void openShutterForgameplay(const std::function<void()>& callback, int message);
    int getLanguageXpCount();
    void UpdateLanguageXpCount(int xp);

    // --- the match flow ------------------------------------------------------------------
    void startGame();
    void LoadPuzzle();
    void UpdateTimer();
    void answerCompleted(int answeredBy);
    void waitingAnimation();
    void closeShutter();
    void SessionCompleted();
    void TimeOutCondition();
    void AddGamecompletePopup();
    void postEventForCompletion();
    void PopUpExitAnimation();
    void popupcallBack();
    void UnLoadPopUp();
    void UpdateCoins();
    void onBackButtonPressed() override;
    void backToMainMenu() override;
    void backtoMenu();
    void onNoFromExitPopUp() override;
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool slideOut) override;
    engine::Node* getOwnerNode() override { return this; }

    // Puzzles are left while fewer than seven were handed out and the plan
    // has one more.
    static bool puzzlesLeft();
    // The first road that ends this puzzle (an answer, the clock, a
    // forfeit, the end of an opponent's departure or of a lost connection)
    // holds it: true for that road, false for every later one, which then
    // changes nothing. A road that only pauses the puzzle takes nothing.
    bool claimOutcome();
    bool isOutcomeClaimed() const { return m_bOutcomeClaimed; }

    // --- read by the opponent, tests and the host ---------------------------------------
    int m_iTimeLeft = 20;
    PlayerOpponentManager* getOpponentManager() const { return m_pOpponentManager; }
    PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    ShutterAnimation* getShutter() const { return m_pShutter; }
    MGameCompletePopUp* getResultPopUp() const { return m_resultCard.getPopUp(); }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::Label* getTimerLabel() const { return m_lblTimer; }
    engine::Label* getPlayerScoreLabel() const { return m_lblPlayerScore; }
    engine::Label* getOpponentScoreLabel() const { return m_lblOpponentScore; }
    engine::Label* getStakeLabel() const { return m_lblStake; }
    engine::Sprite* getStakeCoin() const { return m_sprStakeCoin; }
    engine::Sprite* getTimerFill() const { return m_sprTimerFill; }
    engine::ProgressTimer* getTimerRing() const { return m_pTimerProgress; }
    Tonts* getTonts() const { return m_pTaunts->getTonts(); }
    int getAnsweredBy() const { return m_eAnsweredBy; }
    bool isPlayerWon() const { return m_bPlayerWon; }
    bool isQuitByBack() const { return m_bQuitByBack; }
    bool isBackWindowOpen() const { return m_bBackWindowOpen; }
    bool isClockRunning() const { return m_bClockRunning; }
    float getTimerPercent() const { return m_fTimerPercent; }
    std::string getDescription() const override { return "MultiplayerHud"; }

private:
    void buildLayout();

    ShutterAnimation* m_pShutter = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    engine::MenuItem* m_pTauntButton = nullptr;
    PopUpManager* m_pPopUpManager = nullptr;
    engine::ProgressTimer* m_pTimerProgress = nullptr;
    engine::Sprite* m_sprTimerFill = nullptr;
    engine::Label* m_lblHiddenName = nullptr;
    engine::Label* m_lblPlayerScore = nullptr;
    engine::Label* m_lblTimer = nullptr;
    engine::Label* m_lblOpponentScore = nullptr;
    engine::Label* m_lblStake = nullptr;
    engine::Sprite* m_sprStakeCoin = nullptr;
    bool m_bClockRunning = true;
    float m_fTimerPercent = 0.f;
    engine::TickClock m_fSecondAcc;
    bool m_bPlayerWon = false;
    bool m_bQuitByBack = false;
    PlayerOpponentManager* m_pOpponentManager = nullptr;
    int m_eAnsweredBy = eAnsweredBy_None;
    bool m_bBackWindowOpen = false;
    engine::TickClock m_fBackWindowAcc;
    int m_iBackWindowTicks = 0;
    // One outcome per puzzle and one result per match: set by the first
    // report, every later one is dropped.
    bool m_bOutcomeLatched = false;
    bool m_bOutcomeClaimed = false;
    MatchResultCard m_resultCard{this};
    std::unique_ptr<TauntPanel> m_pTaunts;
};

class MultiplayerGamescene : public wordhunt::BoardAndHudScene<MultiplayerHud> {
public:
    MultiplayerGamescene();
    std::string getDescription() const override { return "MultiplayerGamescene"; }
};
