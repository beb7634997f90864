/*
 * Runs the opponent's word clock, credits each side's words through the HUD and steers the match
 * through a lost connection. setAITime draws the first wait, reduceAITime counts it down, and
 * updateOpponentState checks the connection and lets the opponent answer once the wait is used up.
 * m_bNoConnection ties these together: while it is set the opponent can't answer.
 */
#include "games/wordconnect/WC_PlayerOpponentManager.h"

#include "base/Globals.h"
#include "common/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_MultiplayerHud.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
UserDefault* store() { return UserDefault::getInstance(); }
}  // namespace

void WC_MultiPlayer::initializeStatsForOpponentLeaving() { seedGrowingLeaving("IS_FIRST_WC_MUL", "WC_MUL_FACTOR"); }

void WC_MultiPlayer::advanceLeavingSchedule() {
    if (getPuzzleNumbersForOpponentPlayedForLeaving() < getPuzzleNumbersForOpponentLeaving()) {
        SetPuzzleNumbersForOpponentLeaving();
    } else {
        initializeStatsForOpponentLeaving();
    }
}

WC_PlayerOpponentManager::WC_PlayerOpponentManager(WC_MultiplayerHud* hud, WC_GameLayer* board)
    : m_pHud(hud), m_pBoard(board) {
    wordconnect::breadcrumb("WC_PlayerOpponentManager", "Constructor");
    WC_MultiPlayer::getInstance()->advanceLeavingSchedule();
}

WC_PlayerOpponentManager::~WC_PlayerOpponentManager() = default;

void WC_PlayerOpponentManager::setAITime() {
    // The time-over decision has to come first, because decideStartingTime picks its base wait
    // from m_bTimeOverDue.
    DecideOpponentProgression();
    decideStartingTime();
}

void WC_PlayerOpponentManager::DecideOpponentProgression() {
    WC_MultiPlayer* schedule = WC_MultiPlayer::getInstance();
    if (schedule->isOpponentTimeOver()) {
        schedule->initializeOpponentStatsForTimeOver();
        m_bTimeOverDue = true;
    } else {
        schedule->setOpponentTimeOverCondition();
        m_bTimeOverDue = false;
    }
}

void WC_PlayerOpponentManager::decideStartingTime() {
    // Gives 10 to 14 normally and 15 to 19 when time-over is due.
    m_iAITime = (m_bTimeOverDue ? 15 : 10) + Random::randomInt(0, 4);
}

void WC_PlayerOpponentManager::updateOpponentState(int) {
    checkForInterruption();
    // A wait that runs out offline stays at zero or below, so the opponent answers at the first
    // update after the flag is cleared.
    if (m_bNoConnection || m_iAITime > 0) return;
    m_iAITime = 15 + Random::randomInt(0, 5);
    OpponentAnswered();
}

void WC_PlayerOpponentManager::OpponentAnswered() {
    ++m_iOpponentWords;
    wordconnect::playSound("Sound/sfx_level_clear.mp3");
    m_pHud->answerCompleted(eAnsweredBy_Opponent);
}

void WC_PlayerOpponentManager::playerAnsweredSounds() {
    ++m_iPlayerWords;
    m_bTimeOverDue = false;
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    // Two XP a word: the stored XP grows by the word's own two points.
    m_iXpTally += 2;
    // The HUD is given a new total, not an increase: 40 becomes 42.
    m_pHud->UpdateLanguageXpCount(m_pHud->getLanguageXpCount() + 2);
    wordconnect::playSound("Sound/sfx_level_clear.mp3");
    m_pHud->answerCompleted(eAnsweredBy_Player);
}

void WC_PlayerOpponentManager::checkForInterruption() {
    if (!games::bridge()->isNetworkAvailable()) internetNotAvailableScreen();
}

void WC_PlayerOpponentManager::internetNotAvailableScreen() {
    // Updates can keep calling this while offline; without the guard each one would close the
    // shutter again and start another 10-second check.
    if (m_bNoConnection) return;
    m_bNoConnection = true;
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_CheckingInternet);
    m_pHud->runAction(Sequence::create(DelayTime::create(10.f), CallFunc::create([this] { playerDisconnectedForNoInternet(); })));
}

void WC_PlayerOpponentManager::playerDisconnectedForNoInternet() {
    // The connection is looked at once, when the 10 seconds are over, so one that returns after 3
    // seconds still waits out the rest.
    if (games::bridge()->isNetworkAvailable()) {
        m_pHud->updateShutterMessage(eShutterOpponentMesg_Reconnecting);
        m_pHud->runAction(Sequence::create(DelayTime::create(1.2f), CallFunc::create([this] { openingAfterInternetReconnection(); })));
        return;
    }
    games::toast("GameDisconnected");
    m_pHud->AddGamecompletePopupForNoInternetFromPly(false);
}

void WC_PlayerOpponentManager::openingAfterInternetReconnection() {
    // The flag is cleared before the shutter opens, but the state returns to playing only through
    // the callback.
    m_bNoConnection = false;
    m_pHud->openShutterForgameplay([] { GameManager::getInstance()->SetGameState(eGameState_Playing); },
                                   eShutterOpponentMesg_Reconnecting);
}

void WC_PlayerOpponentManager::reinitializeStats() {
    // The XP tally and the opponent's wait are left as they are.
    m_iPlayerWords = 0;
    m_iOpponentWords = 0;
    store()->setBoolForKey("WC_READMULTIPLAYERDATA", true);
    store()->flush();
}
