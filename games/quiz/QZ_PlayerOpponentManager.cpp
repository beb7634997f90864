// The simulated opponent of a quiz match, one per question, and the
// persisted schedules of its scripted events.

#include "base/Globals.h"
#include "common/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/QZ_Common.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/quiz/QZ_Options.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace quiz;

namespace {
GameManager* game() { return GameManager::getInstance(); }
QZ_MultiPlayer* schedule() { return QZ_MultiPlayer::getInstance(); }
}  // namespace

// ---------------------------------------------------------------------------
// The schedules

QZ_MultiPlayer::QZ_MultiPlayer() : OpponentSchedule(eGame_Quiz) { breadcrumb("QZ_MultiPlayer", "Constructor"); }

QZ_MultiPlayer* QZ_MultiPlayer::getInstance() {
    // One per process, never destroyed: its state is all in the store.
    static QZ_MultiPlayer* instance = new QZ_MultiPlayer();
    return instance;
}

// A stored number below its floor counts as not drawn yet and is initialised again; one at or
// above it is kept, so a schedule carries on from one question to the next. A leaving number of 79
// is replaced, 80 stays.
void QZ_MultiPlayer::seedUnseeded() {
    if (getPuzzleNumbersForOppoForWrondCondition() < 2) initializeOpponentStatsForWrongAnswer();
    if (getPuzzleNumbersForOpponentLeaving() < 80) initializeStatsForOpponentLeaving();
    if (getPuzzleNumbersForOpponentReconnection() < 3) initializeStatsForOpponentReconnection();
    if (read(key("OpponentTimeOver")) < 10) initializeOpponentStatsForTimeOver();
}

// ---------------------------------------------------------------------------
// The opponent

QZ_PlayerOpponentManager::QZ_PlayerOpponentManager(QZ_MultiplayerHud* hud, QZ_GameLayer* layer)
    : m_pHud(hud), m_pGameLayer(layer) {
    breadcrumb("QZ_PlayerOpponentManager", "Constructor");
    // Must come before the two checks below, which compare their played counts with these stored
    // numbers.
    schedule()->seedUnseeded();
    checkForOpponentLeavingCondition();
    checkForOpponentWrongAns();
}

QZ_PlayerOpponentManager::~QZ_PlayerOpponentManager() { breadcrumb("QZ_PlayerOpponentManager", "Destructor"); }

// The wait runs as an action on the HUD, so it advances and ends with the HUD's actions. The steps
// passed in capture this object, which has to outlive any step still pending there.
void QZ_PlayerOpponentManager::later(float delay, const std::function<void()>& step) {
    m_pHud->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(step), nullptr));
}

// Decides once, at construction, whether this opponent walks out. Below the scheduled number the
// question is only recorded. Once it is reached, the opponent leaves if QZ_OppoWins is 5 or less;
// at 6 neither the flag nor the schedule changes, so the next opponent built meets the same test
// again.
void QZ_PlayerOpponentManager::checkForOpponentLeavingCondition() {
    m_bLeave = false;
    QZ_MultiPlayer* s = schedule();
    if (s->getPuzzleNumbersForOpponentPlayedForLeaving() < s->getPuzzleNumbersForOpponentLeaving()) {
        s->SetPuzzleNumbersForOpponentLeaving();
    } else if (store()->getIntegerForKey("QZ_OppoWins") <= 5) {
        m_bLeave = true;
        s->initializeStatsForOpponentLeaving();
    }
}

// Questions below the scheduled number are recorded as ones to answer right; the one that reaches
// it is answered wrong and starts a new schedule. With a number of 2 and a played count of 2, this
// opponent is wrong.
void QZ_PlayerOpponentManager::checkForOpponentWrongAns() {
    QZ_MultiPlayer* s = schedule();
    if (s->getPuzzleNumbersForOppoPlayedRight() < s->getPuzzleNumbersForOppoForWrondCondition()) {
        s->setPuzzleNumbersForOppoPlayedRight();
    } else {
        m_bWrongAnswer = true;
        s->initializeOpponentStatsForWrongAnswer();
    }
}

void QZ_PlayerOpponentManager::setAITime() {
    DecideOpponentProgression();
    decideStartingTime();
}

void QZ_PlayerOpponentManager::DecideOpponentProgression() {
    if (schedule()->isOpponentTimeOver()) {
        schedule()->initializeOpponentStatsForTimeOver();
    } else {
        schedule()->setOpponentTimeOverCondition();
    }
}

// Four draws in five give 2 to 6, the fifth gives 2 to 16, so most opponents are quick and a few
// are slow.
void QZ_PlayerOpponentManager::decideStartingTime() {
    if (random32() % 5 != 0) {
        m_iAnswerCountdown = 2 + static_cast<int>(random32() % 5);
    } else {
        m_iAnswerCountdown = 2 + static_cast<int>(random32() % 15);
    }
}

void QZ_PlayerOpponentManager::updateOpponentState(int secondsLeft) {
    if (m_bAnswered || m_bDeparted) return;
    // Only the seconds within the minute count: 75 left gives 15, and exactly 60 gives 0.
    m_iTimeBase = secondsLeft % 60;
    checkForInterruption();
    // The network check above may just have closed the shutter; no answer or departure may happen
    // behind it.
    if (m_bInterrupted) return;
    // The limit is drawn anew on each update, from 15 to 17. At 16 the opponent leaves on one draw
    // in three, at 15 on two in three, and from 14 down at once.
    if (m_bLeave && m_iTimeBase < 15 + static_cast<int>(random32() % 3)) {
        OpponentTerminationCondition();
        return;
    }
    if (m_iAnswerCountdown < 1) {
        decideStartingTime();
        OpponentAnswered();
    }
}

void QZ_PlayerOpponentManager::OpponentAnswered() {
    // Set before anything else so that later updates return early and the opponent answers a
    // question once, even when there is no board to show it on.
    m_bAnswered = true;
    playSound("Sound/bubble.mp3");
    QZ_OptionObjectManager* board = m_pGameLayer->getoptionsManager();
    if (board == nullptr) return;
    if (m_bWrongAnswer) {
        if (QZ_OptionsObject* wrong = board->getwrongIndex()) wrong->WronganswerFromOpponent();
    } else {
        // A right answer ends the round before the option is marked. A wrong one leaves the game
        // state alone, so the round goes on.
        game()->SetGameState(eGameState_RoundOver);
        if (QZ_OptionsObject* right = board->getansweredObjectRef()) right->RightanswerFromOpponent();
    }
}

// ---------------------------------------------------------------------------
// The network

void QZ_PlayerOpponentManager::checkForInterruption() {
    if (!checkForInternetAvailable()) internetNotAvailableScreen();
}

bool QZ_PlayerOpponentManager::checkForInternetAvailable() { return bridge()->isNetworkAvailable(); }

void QZ_PlayerOpponentManager::internetNotAvailableScreen() {
    // One outage starts one shutter and one ten-second wait; a further call while it lasts changes
    // nothing.
    if (m_bInterrupted) return;
    m_bInterrupted = true;
    game()->SetGameState(eGameState_RoundOver);
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_CheckingInternet);
    later(10.f, [this]() { playerDisconnectedForNoInternet(); });
}

// The second look at the network, ten seconds after the first failure. If it is back, the message
// changes and the shutter opens 1.2 s later; if not, the match ends as a loss and m_bInterrupted
// stays set, which keeps updates from acting.
void QZ_PlayerOpponentManager::playerDisconnectedForNoInternet() {
    if (checkForInternetAvailable()) {
        m_pHud->updateShutterMessage(eShutterOpponentMesg_Reconnecting);
        later(1.2f, [this]() { openingAfterInternetReconnection(); });
    } else {
        toast("GameDisconnected");
        m_pHud->AddGamecompletePopup(false);
    }
}

void QZ_PlayerOpponentManager::openingAfterInternetReconnection() {
    m_bInterrupted = false;
    // Play resumes from the shutter's callback, not here, so the state stays at round over until
    // then.
    m_pHud->openShutterForgameplay([this]() { resumeGamePlay(); }, eShutterOpponentMesg_Reconnecting);
}

void QZ_PlayerOpponentManager::resumeGamePlay() { game()->SetGameState(eGameState_Playing); }

// ---------------------------------------------------------------------------
// The departure

void QZ_PlayerOpponentManager::OpponentTerminationCondition() {
    // Stops updateOpponentState from answering or leaving a second time while the departure plays
    // out.
    m_bDeparted = true;
    game()->SetGameState(eGameState_RoundOver);
    if (random32() % 2 == 0) {
        m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_OpponentDisconnected);
        later(5.f, [this]() {
            toast("OpponentDisconnected");
            PlayerWin();
        });
    } else {
        // Has to run before the waiting screen, whose end reads m_bReconnect to choose between a
        // return and a win.
        CheckingConditionForReconnection();
        waitingScreenFor5secs();
    }
}

void QZ_PlayerOpponentManager::CheckingConditionForReconnection() {
    QZ_MultiPlayer* s = schedule();
    if (s->getPuzzleNumbersForOpponentReconnectionOpponentPlayed() < s->getPuzzleNumbersForOpponentReconnection()) {
        s->SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed();
    } else {
        m_bReconnect = true;
        s->initializeStatsForOpponentReconnection();
    }
}

void QZ_PlayerOpponentManager::waitingScreenFor5secs() {
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_WaitingOpponent);
    later(2.f, [this]() { countDown(); });
}

// Calls itself once a second until the count reaches 10. With the 2 s before the first call, nine
// repeats and the last 1 s step, countDownDone comes 12 s after the shutter closes.
void QZ_PlayerOpponentManager::countDown() {
    ++m_iWaitingCount;
    if (m_iWaitingCount < 10) {
        later(1.f, [this]() { countDown(); });
    } else {
        later(1.f, [this]() { countDownDone(); });
    }
}

void QZ_PlayerOpponentManager::countDownDone() {
    m_pHud->updateShutterMessage(m_bReconnect ? eShutterOpponentMesg_OpponentReconnected
                                              : eShutterOpponentMesg_OpponentDisconnected);
    later(2.f, [this]() { countDownDoneAction(); });
}

void QZ_PlayerOpponentManager::countDownDoneAction() {
    if (m_bReconnect) {
        // Without clearing the leave flag, the next update with little time left would send the
        // returned opponent away again.
        m_bLeave = false;
        m_bDeparted = false;
        m_pHud->openShutterForgameplay([this]() { resumeGamePlay(); }, eShutterOpponentMesg_OpponentReconnected);
    } else {
        toast("OpponentDisconnected");
        PlayerWin();
    }
}

void QZ_PlayerOpponentManager::PlayerWin() {
    // The flag is stored and flushed before the popup is added, so it is already written when the
    // result shows.
    store()->setBoolForKey("QZ_READMULTIPLAYERDATA", true);
    store()->flush();
    m_pHud->AddGamecompletePopup(true);
}

// Setting QZ_OppoWins back to 0 also lets a scheduled departure happen again, since that needs 5
// or fewer.
void QZ_PlayerOpponentManager::reinitializeStats() {
    store()->setIntegerForKey("QZ_PlayerWins", 0);
    store()->setIntegerForKey("QZ_OppoWins", 0);
    store()->setBoolForKey("QZ_READMULTIPLAYERDATA", true);
    store()->flush();
}
