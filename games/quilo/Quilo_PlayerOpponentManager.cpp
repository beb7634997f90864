/*
 * Moves the opponent along with one polled method and a chain of delayed steps. The caller sets
 * the clock with setAITime, lowers it with reduceAITime and calls updateOpponentState, which looks
 * at the network, then at a planned leave, then at the clock. A leave or a lost network covers the
 * game with the shutter and goes on through after(), until resumeGamePlay or the game-complete
 * popup. The constructor plans the leave; m_bWillLeave, m_bWillReconnect and m_bInterrupted carry
 * decisions from step to step, and UserDefault keeps the win counts between questions.
 */
#include "games/quilo/Quilo_PlayerOpponentManager.h"

#include <cstdint>

#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_MultiPlayer.h"
#include "games/quilo/Quilo_MultiplayerGamescene.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace games;

namespace {
std::uint32_t draw() { return static_cast<std::uint32_t>(Random::engine()()); }
Quilo_MultiPlayer* schedule() { return Quilo_MultiPlayer::getInstance(); }
void roundOver() { GameManager::getInstance()->SetGameState(eGameState_RoundOver); }
}  // namespace

Quilo_PlayerOpponentManager::Quilo_PlayerOpponentManager(Quilo_MultiplayerHud* hud, Quilo_GameLayer* board)
    : m_pHud(hud), m_pGameLayer(board) {
    breadcrumb("Quilo_PlayerOpponentManager", "Constructor");
    checkForOpponentLeavingCondition();
    schedule()->getWeatherOpponetTontsShown();
}

Quilo_PlayerOpponentManager::~Quilo_PlayerOpponentManager() {
    breadcrumb("Quilo_PlayerOpponentManager", "Destructor");
}

// The wait belongs to the HUD while the callback holds a plain this, so the manager must live as
// long as the HUD can still run its actions.
void Quilo_PlayerOpponentManager::after(float delay, void (Quilo_PlayerOpponentManager::*step)()) {
    m_pHud->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, step]() { (this->*step)(); }),
                                       nullptr));
}

// The flag goes up only when the played count has reached the scheduled number and the opponent
// has five stored wins or fewer. With 4 scheduled and 3 played the opponent stays; with 4 and 4 it
// leaves, but at six wins it stays and the schedule is not touched.
void Quilo_PlayerOpponentManager::checkForOpponentLeavingCondition() {
    m_bWillLeave = false;
    if (schedule()->getPuzzleNumbersForOpponentLeaving() > schedule()->getPuzzleNumbersForOpponentPlayedForLeaving()) {
        schedule()->SetPuzzleNumbersForOpponentLeaving();
    } else if (store()->getIntegerForKey("Quilo_OppoWins") <= 5) {
        m_bWillLeave = true;
        schedule()->initializeStatsForOpponentLeaving();
    }
}

// The order matters: the first call may raise m_bTimeOverScenario, for which the second picks 15
// to 19 seconds instead of 2 to 6.
void Quilo_PlayerOpponentManager::setAITime() {
    DecideOpponentProgression();
    decideStartingTime();
}

void Quilo_PlayerOpponentManager::DecideOpponentProgression() {
    if (schedule()->isOpponentTimeOver()) {
        schedule()->initializeOpponentStatsForTimeOver();
        m_bTimeOverScenario = true;
    } else {
        schedule()->setOpponentTimeOverCondition();
    }
}

void Quilo_PlayerOpponentManager::decideStartingTime() {
    m_iAITime = static_cast<int>((m_bTimeOverScenario ? 15u : 2u) + draw() % 5u);
}

void Quilo_PlayerOpponentManager::updateOpponentState(int secondsLeft) {
    m_iTimerSeconds = secondsLeft % 60;
    if (!m_pHud->isNetworkAvailable()) internetNotAvailableScreen();
    if (m_bInterrupted) return;
    // The limit is drawn afresh on each call, from 15 to 17: with 16 seconds left the opponent
    // goes one time in three, with 15 two times in three, with 14 for certain.
    if (m_bWillLeave && m_iTimerSeconds < static_cast<int>(15u + draw() % 3u)) {
        OpponentTerminationCondition();
        return;
    }
    if (m_iAITime <= 0) {
        m_iAITime = static_cast<int>(2u + draw() % 10u);
        OpponentAnswered();
    }
}

void Quilo_PlayerOpponentManager::OpponentAnswered() {
    if (m_bTimeOverScenario) {
        m_bTimeOverScenario = false;
        // Time-outs are counted in storage: the first two, n of 1 and 2, show a cross, and the
        // third sets the count back to 0 and gives the player the match.
        const int n = store()->getIntegerForKey("OPPONENT_WRONG_CONDITION") + 1;
        if (n > 2) {
            store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", 0);
            store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", true);
            store()->flush();
            m_pHud->AddGamecompletePopup(true);
            return;
        }
        m_pHud->addCrossOnTimeOverOPPO();
        store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", n);
        store()->flush();
        return;
    }
    store()->setIntegerForKey("Quilo_OppoWins", store()->getIntegerForKey("Quilo_OppoWins") + 1);
    playSound("Sound/sfx_level_clear.mp3");
    m_pHud->answerCompleted(eAnsweredBy_Opponent);
}

void Quilo_PlayerOpponentManager::playerAnsweredSounds() {
    m_bTimeOverScenario = false;
    store()->setIntegerForKey("Quilo_PlayerWins", store()->getIntegerForKey("Quilo_PlayerWins") + 1);
    roundOver();
    m_iXpGained += 2;
    m_pHud->UpdateLanguageXpCount(m_pHud->getLanguageXpCount() + m_iXpGained);
    playSound("Sound/sfx_level_clear.mp3");
    m_pHud->answerCompleted(eAnsweredBy_Player);
}

void Quilo_PlayerOpponentManager::reinitializeStats() {
    store()->setIntegerForKey("Quilo_PlayerWins", 0);
    store()->setIntegerForKey("Quilo_OppoWins", 0);
    store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", true);
    store()->flush();
}

// ---------------------------------------------------------------------------
// The opponent leaves

void Quilo_PlayerOpponentManager::OpponentTerminationCondition() {
    roundOver();
    m_pHud->closeQuestion();
    // The low bit decides: 0 is a departure for good, won after 5 seconds; 1 starts the wait,
    // whose result CheckingConditionForReconnection settles beforehand.
    if ((draw() & 1u) == 0u) {
        m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_OpponentDisconnected);
        m_pHud->runAction(Sequence::create(DelayTime::create(5.f), CallFunc::create([this]() {
                                               toast("OpponentDisconnected");
                                               PlayerWin();
                                           }),
                                           nullptr));
        return;
    }
    CheckingConditionForReconnection();
    waitingScreenFor5secs();
}

void Quilo_PlayerOpponentManager::CheckingConditionForReconnection() {
    Quilo_MultiPlayer* s = schedule();
    if (s->getPuzzleNumbersForOpponentReconnectionOpponentPlayed() >= s->getPuzzleNumbersForOpponentReconnection()) {
        m_bWillReconnect = true;
        s->initializeStatsForOpponentReconnection();
    } else {
        s->SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed();
    }
}

void Quilo_PlayerOpponentManager::waitingScreenFor5secs() {
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_WaitingOpponent);
    after(2.f, &Quilo_PlayerOpponentManager::countDown);
}

void Quilo_PlayerOpponentManager::countDown() {
    // The count starts at 1 and the first call comes 2 seconds into the wait, making it 2. It
    // reaches 10 at second 10, countDownDone follows at second 11 and countDownDoneAction at
    // second 13.
    ++m_iCountDown;
    if (m_iCountDown <= 9) {
        after(1.f, &Quilo_PlayerOpponentManager::countDown);
    } else {
        after(1.f, &Quilo_PlayerOpponentManager::countDownDone);
    }
}

void Quilo_PlayerOpponentManager::countDownDone() {
    m_pHud->updateShutterMessage(m_bWillReconnect ? eShutterOpponentMesg_WaitingOpponent
                                                  : eShutterOpponentMesg_OpponentDisconnected);
    after(2.f, &Quilo_PlayerOpponentManager::countDownDoneAction);
}

void Quilo_PlayerOpponentManager::countDownDoneAction() {
    if (m_bWillReconnect) {
        // Left up, the flag would send the returned opponent away again on a later update.
        m_bWillLeave = false;
        m_pHud->openShutterForgameplay([this]() { resumeGamePlay(); }, eShutterOpponentMesg_WaitingOpponent);
        return;
    }
    toast("OpponentDisconnected");
    PlayerWin();
}

void Quilo_PlayerOpponentManager::PlayerWin() {
    // beginQuestionScene reads this flag when it opens a question and then calls readData; the
    // flush keeps it should the app end before that.
    store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", true);
    store()->flush();
    m_pHud->AddGamecompletePopup(true);
}

// ---------------------------------------------------------------------------
// The network

void Quilo_PlayerOpponentManager::internetNotAvailableScreen() {
    // A second entry would start a second 10 second wait, and with it a second verdict.
    if (m_bInterrupted) return;
    m_bInterrupted = true;
    roundOver();
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_CheckingInternet);
    after(10.f, &Quilo_PlayerOpponentManager::playerDisconnectedForNoInternet);
}

void Quilo_PlayerOpponentManager::playerDisconnectedForNoInternet() {
    // The network is asked once, at the end of the wait, so a connection back after 3 seconds
    // still waits out the 10.
    if (bridge()->isNetworkAvailable()) {
        m_pHud->updateShutterMessage(eShutterOpponentMesg_Reconnecting);
        after(1.2f, &Quilo_PlayerOpponentManager::openingAfterInternetReconnection);
        return;
    }
    toast("GameDisconnected");
    m_pHud->AddGamecompletePopup(false);
}

void Quilo_PlayerOpponentManager::openingAfterInternetReconnection() {
    m_bInterrupted = false;
    m_pHud->openShutterForgameplay([this]() { resumeGamePlay(); }, eShutterOpponentMesg_Reconnecting);
}

void Quilo_PlayerOpponentManager::resumeGamePlay() {
    m_pHud->reopenQuestion();
    GameManager::getInstance()->SetGameState(eGameState_Playing);
}
