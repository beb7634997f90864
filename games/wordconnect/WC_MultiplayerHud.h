/*
 * Declares a layer that is built only through create(), its constructor being private, and that
 * gets its board and opponent afterwards through setGameLayer(). Outside code reports words and
 * asks for pauses and shutter moves; the layer keeps the tally and decides when the match is over.
 * Its helpers for the opponent, the taunts and the result card are owned through unique_ptr, while
 * the board and the widgets are plain pointers.
 */
#pragma once
// The heads-up layer of a word-connect match: both players with their word
// counts, the word timer, the stake's prize, the taunt button and the back
// button (twice within two seconds forfeits). It counts every word of the
// match, decides the winner when the last one has gone and shows the one
// result card of the match.

#include <functional>
#include <memory>

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "common/SessionManager.h"
#include "games/shared_word/MatchResultCard.h"  // eAnsweredBy

namespace engine {
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace engine
class MatchResultCard;
class ShutterAnimation;
class TauntPanel;
class WC_GameLayer;
class WC_PlayerOpponentManager;
class WC_PopUpManager;


class WC_MultiplayerHud : public engine::Layer {
public:
    static WC_MultiplayerHud* create(std::function<void(bool)> touchSwitch);
    ~WC_MultiplayerHud() override;
    void update(float dt) override;
    void onExitTransitionDidStart() override;

    // Call once after create() and before words are reported: the counting code uses the board
    // without a null test.
    void setGameLayer(WC_GameLayer* board);
    void OnAnswerCompleted();
    // Pairs with OpenShutterAndStartGame(), which alone of the shutter calls here sets the clock
    // going again.
    void OnGamePause(const std::function<void()>& then);
    void OpenShutterAndStartGame();
    void onBackKeyPressed();
    // Has no effect once the match is over, so a late word can't change the result.
    void answerCompleted(eAnsweredBy by);
    void closeShutterForgameplay(const std::function<void()>& then, eShutterOpponentMesg message);
    void updateShutterMessage(eShutterOpponentMesg message);
    void openShutterForgameplay(const std::function<void()>& then, eShutterOpponentMesg message);
    void AddGamecompletePopupForNoInternetFromPly(bool won);
    int getLanguageXpCount() const;
    void UpdateLanguageXpCount(int xp);
    void setEnableUIButtons(bool on);
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool closePopup);
    void backToMainMenu();
    void startGame();
    void UpdateCoins();

    int getWordsDone() const { return m_iWordsDone; }
    int getWordsInMatch() const { return m_iWordsInMatch; }
    bool isMatchOver() const { return m_bMatchOver; }
    bool isRunning() const { return m_bRunning; }
    engine::ProgressTimer* getTimerBar() const { return m_pTimerBar; }
    // Null when the match has no opponent manager, so callers have to test it.
    WC_PlayerOpponentManager* getOpponent() const { return m_pOpponent.get(); }
    MatchResultCard* getResultCard() const { return m_pResult.get(); }
    engine::Label* getPlayerWords() const { return m_pPlayerWords; }
    engine::Label* getOpponentWords() const { return m_pOpponentWords; }
    ShutterAnimation* getShutter() const { return m_pShutter; }
    engine::MenuItem* getBackButton() const { return m_pBack; }

private:
    explicit WC_MultiplayerHud(std::function<void(bool)> touchSwitch);
    bool build();
    void TimeOutCondition();
    void checkForTotalQueCount(bool byOpponent);
    void finishMatch();
    // `postEarned` is separate from `won` so that a match cut short can be shown without posting
    // earnings.
    void showResult(bool won, bool postEarned);
    void countUp(const engine::Vec2& at, float rise, int n);
    engine::Sprite* profile(float x, const std::string& avatar, const std::string& name, const engine::Color3B& plate,
                            const engine::Color3B& wordPlate, engine::Label** words, float wordDx);

    // Called with true when the board may take touches and with false when not; it may be empty,
    // and each call tests for that.
    std::function<void(bool)> m_TouchSwitch;
    WC_GameLayer* m_pBoard = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    engine::MenuItem* m_pTaunt = nullptr;
    engine::ProgressTimer* m_pTimerBar = nullptr;
    engine::Label* m_pPlayerWords = nullptr;
    engine::Label* m_pOpponentWords = nullptr;
    // Off during a pause and after the result. It is not the opposite of m_bMatchOver: for a
    // second after the last word both are true.
    bool m_bRunning = false;
    int m_iSeconds = 30;
    engine::TickClock m_fSecond;
    std::unique_ptr<WC_PlayerOpponentManager> m_pOpponent;
    std::unique_ptr<MatchResultCard> m_pResult;
    WC_PopUpManager* m_pPopUpManager = nullptr;
    std::unique_ptr<TauntPanel> m_pTaunts;
    // True between a first back press and either the second press or the end of the two-tick
    // window counted in m_iExitTicks.
    bool m_bExitArmed = false;
    engine::TickClock m_fExit;
    int m_iExitTicks = 0;
    // Goes from false to true once and is never set back, so a new match needs a new layer.
    bool m_bMatchOver = false;
    engine::Sprite* m_pPlayerProfile = nullptr;
    engine::Sprite* m_pOpponentProfile = nullptr;
    // Counts the words of both players and the timed-out ones, so it can exceed the sum of the two
    // shown counts.
    int m_iWordsDone = 0;
    int m_iWordsInMatch = 0;
    engine::MenuItem* m_pBack = nullptr;
};
