/*
 * Declares two classes that point at each other and the scene that holds them. The hud owns the
 * opponent manager, while the manager keeps raw pointers back to the hud and the game layer. A
 * player's find arrives from the letter grid through answeredbyPlayer. The shutter, taunt panel
 * and result card are reached through the hud, which also exposes its counters through plain
 * getters.
 */
#pragma once
// The word-search match: eleven words raced one at a time against the
// simulated opponent, a point to whoever finds the current word first, a
// per-word timer bar that moves on when nobody does, the taunt picker, a
// double back press to forfeit, and the result popup after the eleventh
// word. WS_PlayerOpponentManager plays the opponent: its finds on its own
// clock, and the scripted departures, returns and the offline screen.

#include <memory>
#include <string>

#include "common/SessionManager.h"
#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Ref.h"
#include "engine/base/Scene.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_PopUpManager.h"

namespace engine {
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace engine

class MatchResultCard;
class ShutterAnimation;
class TauntPanel;
class WS_GameLayer;
class WS_MultiplayerHud;

class WS_PlayerOpponentManager : public engine::Ref {
public:
    WS_PlayerOpponentManager(WS_MultiplayerHud* hud, WS_GameLayer* layer);
    // Defaulted, so it frees neither the hud nor the layer: both are borrowed, and both must still
    // exist whenever the manager uses them.
    ~WS_PlayerOpponentManager() override = default;

    void setAITime();
    void decideStartingTime();
    // There is no floor here: a call at zero leaves -1, so code that reads the countdown has to
    // allow for values below zero.
    void reduceAITime() { --m_iCountdown; }
    void updateOpponentState(int seconds);
    void reinitializeStats();

    int getCountdown() const { return m_iCountdown; }
    bool isLeavingDue() const { return m_bLeavingDue; }
    bool isSlowStart() const { return m_bSlowStart; }
    bool isOfflineScreen() const { return m_bOfflineScreen; }

private:
    void OpponentAnswered();
    void checkForOpponentLeavingCondition();
    void DecideOpponentProgression();
    void OpponentTerminationCondition();
    void CheckingConditionForReconnection();
    void waitingScreenFor5secs();
    void countDown();
    void countDownDone();
    void PlayerWin();
    void internetNotAvailableScreen();
    void playerDisconnectedForNoInternet();
    void resumeGamePlay();
    void after(float delay, const std::function<void()>& step);

    WS_MultiplayerHud* m_pHud = nullptr;
    int m_iCountdown = 0;
    int m_iSecondsRemainder = 0;
    [[maybe_unused]] WS_GameLayer* m_pGameLayer = nullptr;
    bool m_bLeavingDue = false;
    bool m_bWillReconnect = false;
    bool m_bSlowStart = false;
    int m_iWaitStep = 1;
    bool m_bOfflineScreen = false;
    bool m_bDeparting = false;
};

// The second base lets pop-ups treat the hud as their owner. They get the node through
// getOwnerNode, which returns the hud itself as a node, without knowing the concrete class.
class WS_MultiplayerHud : public engine::Layer, public WS_PopUpOwner {
public:
    enum eAnsweredBy : int { eAnsweredBy_Player = 0, eAnsweredBy_Opponent = 1 };

    WS_MultiplayerHud();
    // Has to be defined in the source file, where MatchResultCard and TauntPanel are complete
    // types. They are only forward declared here, and a unique_ptr cannot delete an incomplete
    // type, so a defaulted body in this header would break the build for whoever includes it.
    ~WS_MultiplayerHud() override;

    // The layer arrives here and not through the constructor; m_pGameLayer starts out null.
    void setGameLayer(WS_GameLayer* layer);
    void startGame();
    static float getRespectiveHeight(float y);
    void OnUpdateFrame(float dt);
    void OnTouchBegan(const engine::Vec2& point);
    // The grid calls this with 0 at the end of a correct stroke in game mode 3, so it runs inside
    // the handling of that touch.
    void answeredbyPlayer(float unused);
    void answerCompleted(eAnsweredBy by);
    void checkForTotalQueCount(bool byOpponent);
    void UpdateTimer();
    void TimeOutCondition();
    void UpdateCoins() override;
    void doCountAddUpAnimation(const engine::Vec2& at, float distance, int amount, bool xp);
    void GameCompleted(bool unused);
    void AddGamecompletePopup(bool unused);
    void AddGamecompletePopupForNoInternetFromPly(bool won);
    void postEventForCompletion(bool won);
    void popupcallBack();
    void closeShutterForgameplay(const std::function<void()>& callback, eShutterOpponentMesg message);
    void updateShutterMessage(eShutterOpponentMesg message);
    void openShutterForgameplay(const std::function<void()>& callback, eShutterOpponentMesg message);
    void setEnableUIButtons(bool enabled) override;
    void setTontButtonsEnable(bool enabled);
    void addTonts();
    void TontsCallBack();
    void backToMainMenu();
    void onExitTransitionDidStart() override;
    engine::Node* getOwnerNode() override { return this; }

    WS_PlayerOpponentManager* getOpponent() const { return m_pOpponent; }
    // The card stays owned by the hud: callers must not delete it or keep it past the hud, and get
    // null while no card is held.
    MatchResultCard* getResultCard() const { return m_pResult.get(); }
    engine::ProgressTimer* getWordBar() const { return m_pWordBar; }
    int getWordsDone() const { return m_iWordsDone; }
    TauntPanel* getTaunts() const { return m_pTaunts.get(); }
    int getSecondsCounter() const { return m_iSeconds; }
    bool hasQuit() const { return m_bQuit; }
    std::string getDescription() const override { return "WS_MultiplayerHud"; }

private:
    void buildLayout();
    void onBack();
    void showResult(bool won);
    void leave();

    WS_GameLayer* m_pGameLayer = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    engine::MenuItem* m_pTauntButton = nullptr;
    engine::ProgressTimer* m_pWordBar = nullptr;
    engine::Label* m_pPlayerPoints = nullptr;
    engine::Label* m_pOpponentPoints = nullptr;
    bool m_bTimerRunning = false;
    int m_iSeconds = 30;
    engine::TickClock m_fSecondTimer;
    // Held raw, so unlike the two unique_ptr members below nothing frees it automatically.
    WS_PlayerOpponentManager* m_pOpponent = nullptr;  // owned
    std::unique_ptr<MatchResultCard> m_pResult;
    WS_PopUpManager* m_pPopUpManager = nullptr;
    std::unique_ptr<TauntPanel> m_pTaunts;
    bool m_bBackArmed = false;
    engine::TickClock m_fBackWindow;
    int m_iBackTicks = 0;
    int m_iPlayerCrosses = 0;
    engine::Sprite* m_pOpponentFrame = nullptr;
    engine::Sprite* m_pPlayerFrame = nullptr;
    int m_iWordsDone = 0;
    engine::MenuItem* m_pBackButton = nullptr;
    bool m_bQuit = false;
    bool m_bMatchOver = false;
    bool m_bLeaving = false;
};

class WS_MultiplayerGamescene : public WS_ModeScene<WS_MultiplayerHud> {
public:
    // The flag is passed straight to the base template, which also holds the hud that getHud
    // returns.
    explicit WS_MultiplayerGamescene(bool withHud = true) : WS_ModeScene("WS_MultiplayerGamescene", 3, withHud) {}
    static WS_MultiplayerGamescene* create() { return make<WS_MultiplayerGamescene>(); }
    // Hands back a SceneMaker and not a finished scene, unlike create.
    static engine::Director::SceneMaker createInSteps() { return inParts<WS_MultiplayerGamescene>(); }
    WS_MultiplayerHud* getHud() const { return m_pModeHud; }
};
