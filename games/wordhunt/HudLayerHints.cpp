// The word-hunt quest screen's hints and skips: the paid and free hint,
// the skip and its price, the Clear button, the pulse that offers a hint or
// a skip on a slow puzzle, and the coin store button.

#include <ctime>

#include "backend/PlayerController.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/BoardHud.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/HudLayerSupport.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "popups/PopUpManager.h"
#include "stats/StatsManager.h"

using namespace engine;
using namespace wordhunt::hud;

namespace {
// Spends hints, coins or the daily free skip on the current puzzle, and pulses the buttons that
// offer them. The hint handlers ask the answer grid to place a hint and charge only when it
// reports success. A paid skip goes straight to skipPuzzle, while a free one first opens a popup.
// skipPuzzle shows the answer, records the puzzle and charges it in one commit, then raises
// m_bAnswerAnimationPending so that the end of the word's animation carries the screen on as after
// a solved puzzle. m_bHintUsed and m_bClearUsed are left behind for the praise test in
// OnAnswerCompleted.
constexpr int kHintPrice = 25;
}  // namespace

// Pays from the hint balance first and from coins second. The pulses are stopped before the
// tutorial check, so even a press the tutorial refuses ends the offer.
void HudLayer::OnHintButtonPressed() {
    stopButtonScaleAnimation(m_pSkipButton, 1.f, true);
    stopButtonScaleAnimation(m_pHintButton, 1.f, true);
    m_pHintIcon->setColor(Color3B::WHITE);
    games::playSound("Sound/sfx_button_click.mp3");
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    PlayerController* wallet = PlayerController::sharedController();
    AnswerGrid* answers = m_pGameLayer->getAnswerGrid();
    // The order of the two tests matters: doHint changes the board, so it must run only when there
    // is a hint to pay with. If it returns false no hint is taken and the coin branch is tried.
    if (wallet->getHintCount() > 0 && answers->doHint()) {
        ++m_iHintsUsed;
        wallet->addHints(-1, HINT_REWARD_UNKNOWN, "");
        showHintLabel();
        games::postSpentHint("WordHunt", "WordHunt_Quest");
        StatsManager::getInstance()->SaveStats();
        m_bHintUsed = true;
        return;
    }
    // Exactly 25 coins are enough and leave 0. The balance is tested before doHint, so no letter
    // is given that cannot be paid for, and a doHint that fails costs nothing.
    if (wallet->getCoinCount() >= kHintPrice) {
        if (!answers->doHint()) return;
        ++m_iHintsUsed;
        games::postZandriSpent("WordHuntQuesrtHint", kHintPrice);
        wallet->addCoins(-kHintPrice, COIN_USED_FOR_HINTS, eGame_None);
        m_pCoinLabel->setString(std::to_string(wallet->getCoinCount()));
        m_bHintUsed = true;
        doCoinAddUpAnimation(m_pCoinLabel->getPosition(), 0.5f, -kHintPrice);
        StatsManager::getInstance()->SaveStats();
        games::postSpentHint("WordHunt", "WordHunt_Quest");
        return;
    }
    me_strLoaction = "WordHuntQuestHint";
    bridge()->ShowToastMessage(tr("NotEnoughZandri"));
    m_pPopUpManager->CheckOptionForEarnCoins();
}

// Unlike the other hint button this one never takes coins. When no hint could be given it disables
// the buttons, pauses the game and opens a popup instead.
void HudLayer::OnFreeHintButtonPressed() {
    games::playSound("Sound/sfx_button_click.mp3");
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    PlayerController* wallet = PlayerController::sharedController();
    if (wallet->getHintCount() > 0 && m_pGameLayer->getAnswerGrid()->doHint()) {
        ++m_iHintsUsed;
        wallet->addHints(-1, HINT_REWARD_UNKNOWN, "");
        m_pFreeHintCount->setString(std::to_string(wallet->getHintCount()));
        m_bHintUsed = true;
        StatsManager::getInstance()->SaveStats();
        games::postSpentHint("WordHunt", "WordHunt_Quest");
        return;
    }
    setEnableUIButtons(false);
    GameManager::getInstance()->SetGameState(eGameState_Paused);
    // The position moves on only when an offer is shown; offline, popup 45 opens and the same
    // offer is still next.
    const int position = store()->getIntegerForKey("HINTS_SECOND_PRIORITY");
    if (!bridge()->isNetworkAvailable()) {
        openPopUp(45);
    } else {
        showLoggedInPriorityHintsPopUp(position);
    }
}

void HudLayer::showLoggedInPriorityHintsPopUp(int position) { ShowHintsAndVideoPriorityPopUp(position); }

void HudLayer::ShowHintsAndVideoPriorityPopUp(int position) {
    const games::HintOffer offer = games::hintOfferAt(position);
    openPopUp(offer.type);
    // Storing the follower of the offer just shown lets successive presses walk through the
    // offers, also across puzzles, since the position lives in the store.
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
}

void HudLayer::OnSkipLevelButtonPressed() {
    stopButtonScaleAnimation(m_pSkipButton, 1.f, true);
    stopButtonScaleAnimation(m_pHintButton, 1.f, true);
    m_pHintIcon->setColor(Color3B::WHITE);
    games::playSound("Sound/sfx_button_click.mp3");
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    m_bSkipOptionAvailable = false;
    PlayerController* wallet = PlayerController::sharedController();
    // Nothing is skipped or charged yet. The popup gets a freshly computed price, and the
    // pass-over happens only if SkipPuzzle is called later.
    if (m_bFreeSkipAvailable) {
        GameManager::getInstance()->SetGameState(eGameState_Paused);
        setEnableUIButtons(false);
        openPopUp(23, getSkipCoinCount());
        return;
    }
    // Uses the price last set by setSkipCoinCount, the same one the button's label shows. A
    // balance equal to the price is enough: 100 coins at a price of 100 leave 0.
    if (wallet->getCoinCount() < m_iSkipPrice) {
        me_strLoaction = "WordHuntQuestSkip";
        bridge()->ShowToastMessage(tr("NotEnoughZandri"));
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    // The flight and the report of the price are the button's (the skip
    // offer shows and reports its own); the charge is the pass-over's.
    doCoinAddUpAnimation(m_pCoinLabel->getPosition(), 0.5f, -m_iSkipPrice);
    postEvent("ZandriSpent", "", "", "Source", "WordHuntQuestSkip", "", "", "", 0, "Zandri", m_iSkipPrice, "", 0, "", 0,
              "", 0, m_iSkipPrice);
    skipPuzzle(m_iSkipPrice);
}

// The popups' way in through the owner interface. The caller decides the charge, and 0 makes the
// skip free.
void HudLayer::SkipPuzzle(int charge) { skipPuzzle(charge); }

// Does for a skipped puzzle what OnAnswerCompleted does for a solved one, but adds no coins, no XP
// and no played time. The caller must have checked the balance, as no test is made here.
void HudLayer::skipPuzzle(int price) {
    setClearButtonEnable(false);
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    setEnableUIButtons(false);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    AnswerGrid* answers = m_pGameLayer->getAnswerGrid();
    answers->ShowCorrectAnswerWord();
    m_pGameLayer->getClueGrid()->AnimateClueLetter();
    if (!m_bEmbedded) {
        answers->MoveAnswerWord(Vec2(0.f, -200.f), 2.f);
    } else {
        answers->MoveAnswerWord(Vec2::ZERO, 2.f);
        // To the embedding screen a skip ends the puzzle just as a solution does, so it gets the
        // same callback.
        if (m_SolvedCallback) m_SolvedCallback();
    }
    // The puzzle is passed over in the commit that charges the skip (the
    // count, the played record and the finished game with it), and its file
    // written after: a kill never takes the coins and gives the puzzle back.
    StatsManager* stats = StatsManager::getInstance();
    {
        // Lives to the closing brace, which ends the commit. Any store write that must stand or
        // fall with the charge belongs inside this block, and writeRecordedPuzzle must stay after
        // it.
        PlayerController::OneCommit commit;
        if (store()->getBoolForKey(activeGameKey().c_str())) store()->setBoolForKey(activeGameKey().c_str(), false);
        m_iPlayedPuzzleNumber = stats->getPlayedAndUpdateLanguagePuzzleCounts();
        stats->recordPlayedPuzzle(m_pGameLayer->getLevelManager()->m_iGameId);
        me_iTotalPuzzlePlayed += 1;
        me_iPuzzleCount += 1;
        store()->setIntegerForKey("TotalPuzzlePlayed", me_iTotalPuzzlePlayed);
        if (price > 0) PlayerController::sharedController()->addCoins(-price, COIN_USED_FOR_SKIP_LEVEL, eGame_None);
    }
    // Read back from the wallet after the charge, so the label shows the real balance. A free skip
    // leaves it as it was.
    if (price > 0) m_pCoinLabel->setString(std::to_string(PlayerController::sharedController()->getCoinCount()));
    stats->writeRecordedPuzzle();
    postEvent("WordHunt_" + me_Language + "Skipped", "GameMode", getTheGameMode(), "WordNoSkipped",
              std::to_string(m_iPlayedPuzzleNumber), "", "", "HintUsed", m_iHintsUsed, "TimeUsed", m_iSecondsOnPuzzle,
              "", 0, "", 0, "", 0, m_iHintsUsed);
    postEvent("WordHuntQuest", "Language", me_Language, "WordNo", std::to_string(m_iPlayedPuzzleNumber), "Skipped",
              "true", "Hint", m_iHintsUsed, "TimeUsed", m_iSecondsOnPuzzle, "Zandris", 0, "", 0, "", 0, m_iHintsUsed);
    // Passes 0 seconds, where a solved puzzle passes the time spent on it.
    stats->UpdateStats(me_Language, m_iPlayedPuzzleNumber + 1, m_iHintsUsed, 0.f);
    store()->flush();
    bridge()->PostAnalyticsEvents("Skiplevel", me_Language, me_LanguageLevel, 0);
    // Hands over to OnAnswerWordAnimationCompleted, which does nothing unless this is set.
    m_bAnswerAnimationPending = true;
    me_bIsShutter = true;
    if (!store()->getBoolForKey("TUTORIAL_COMPLTE")) store()->setBoolForKey("TUTORIAL_COMPLTE", true);
    stats->SaveStats();
    bridge()->SubmitLevel(me_iLevelNumber);
    bridge()->SaveDataToCloud(stats->getStatsData());
}

// The price follows the number of letter tiles over all answer words: 1 costs 25, 2 cost 50, 3
// cost 75, and from 4 on it is a flat 100. Without a game layer there are no tiles to count and
// the price becomes 0.
void HudLayer::setSkipCoinCount() {
    int units = 0;
    if (m_pGameLayer != nullptr) {
        for (AnswerWord* word : m_pGameLayer->getAnswerGrid()->getAnswerWordArray()) {
            units += static_cast<int>(word->getAnswerLetterTileArray().size());
        }
    }
    m_iSkipPrice = units > 3 ? 100 : 25 * units;
    // The cast gives null when the button has no such child or the child is not a label; the price
    // is then kept without being shown.
    if (auto* label = dynamic_cast<Label*>(m_pSkipButton->getChildByTag(kSkipPriceTag))) {
        label->setString(std::to_string(m_iSkipPrice));
    }
}

// Not a plain getter: it recounts the tiles and rewrites the button's label, so the price returned
// fits the board as it is now.
int HudLayer::getSkipCoinCount() {
    setSkipCoinCount();
    return m_iSkipPrice;
}

// The free skip comes back with the next calendar day in local time, not after 24 hours: used at
// 23:50, it is available again at 00:10.
void HudLayer::CheckFreeSkipAvailability() {
    std::time_t used = 0;
    // Stays all zero when the stored time can't be parsed. A tm_year of 0 means 1900, which is
    // earlier than today, so a player with no recorded use gets the free skip.
    std::tm stored{};
    if (Clock::parseCtime(store()->getStringForKey("FREE_SKIP_USED_TIME"), used)) {
        localtime_r(&used, &stored);
    }
    const std::tm today = Clock::localNow();
    // Month and day count only when the larger units are equal: 31 January is earlier than 1
    // February although 31 is greater than 1. A stored date later than today, after the device's
    // clock was set back, gives no free skip.
    const bool earlier = stored.tm_year < today.tm_year ||
                         (stored.tm_year == today.tm_year && stored.tm_mon < today.tm_mon) ||
                         (stored.tm_year == today.tm_year && stored.tm_mon == today.tm_mon && stored.tm_mday < today.tm_mday);
    m_bFreeSkipAvailable = earlier;
    store()->setBoolForKey("FREE_SKIP", earlier);
    store()->flush();
}

void HudLayer::OnClearButtonPressed() {
    games::playSound("Sound/sfx_button_click.mp3");
    ProgressionManager::getInstance()->appreciationCount = 0;
    setClearButtonEnable(false);
    m_pGameLayer->getClueGrid()->setClearButtonStatus(false);
    // The flag rises only if doClear reports success, so pressing Clear to no effect does not cost
    // the player the praise.
    if (m_pGameLayer->getAnswerGrid()->doClear() && !m_bClearUsed) m_bClearUsed = true;
}

// One beat lasts 0.75 seconds: a quarter to grow, a quarter to return to rest and a quarter of
// pause. Heights are multiplied by me_fScaleY, so restScale is the scale before that correction.
void HudLayer::doScaleAnimation(CMenuItemImage* button, float restScale, bool cover) {
    const float s = restScale;
    Action* pulse = RepeatForever::create(Sequence::create(
        EaseOut::create(Spawn::create(ScaleTo::create(0.25f, 1.1f * s, button->getScaleY()),
                                      ScaleTo::create(0.25f, button->getScaleX(), 1.1f * s * me_fScaleY)),
                        0.25f),
        EaseIn::create(Spawn::create(ScaleTo::create(0.25f, s, s * me_fScaleY)), 0.5f), DelayTime::create(0.25f)));
    pulse->setTag(games::kOfferPulseTag);
    // Must come before runAction: the new pulse bears the same tag and would be stopped as well.
    // Stopping the old one first keeps a single pulse on the button.
    button->stopActionByTag(games::kOfferPulseTag);
    button->runAction(pulse);
    if (cover) games::addOfferCover(button);
}

void HudLayer::stopButtonScaleAnimation(CMenuItemImage* button, float restScale, bool cover) {
    games::stopOfferPulse(button, restScale, cover);
}

// Stage 1 offers the hint, stage 2 the skip, any other value neither. Stage 1 does not stop a
// running skip pulse, so go from 2 back to 1 by way of 0.
void HudLayer::CheckForButtonAnimation() {
    switch (m_iPulseStage) {
        case 1:
            m_pHintIcon->setColor(Color3B::YELLOW);
            doScaleAnimation(m_pHintButton, 1.f, true);
            break;
        case 2:
            m_pHintIcon->setColor(Color3B::WHITE);
            stopButtonScaleAnimation(m_pHintButton, 1.f, true);
            doScaleAnimation(m_pSkipButton, 1.f, true);
            break;
        default:
            m_pHintIcon->setColor(Color3B::WHITE);
            stopButtonScaleAnimation(m_pHintButton, 1.f, true);
            stopButtonScaleAnimation(m_pSkipButton, 1.f, true);
            break;
    }
}

// Values from 1 to 39 are only stored. From 40 on both pulses stop but the stage and the icon's
// colour stay, while 0 resets those too.
void HudLayer::setButtonAnimationTime(int seconds) {
    m_iPulseSeconds = seconds;
    if (seconds > 39) {
        stopButtonScaleAnimation(m_pHintButton, 1.f, true);
        stopButtonScaleAnimation(m_pSkipButton, 1.f, true);
    }
    if (seconds == 0) {
        m_iPulseStage = 0;
        CheckForButtonAnimation();
    }
}

void HudLayer::OnAddCoinButtonPressed() {
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    me_strLoaction = "WordHuntQuest";
    games::playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    pauseUnlessOver();
    openPopUp(2);
}

void HudLayer::OnPromotionOfferSucceed() {
    // The Android bridge holds no promotion amount on the desktop.
    m_iCoinsToAnimate = 0;
    // Adds 0, so the balance stays the same. The flag is still raised, and play resumes as it does
    // after a failed offer.
    PlayerController::sharedController()->addCoins(m_iCoinsToAnimate, COIN_REWARD_UNKNOWN, eGame_None);
    UpdateCoins();
    m_bPromotionCoinsPending = true;
    GameManager::getInstance()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
}

void HudLayer::OnPromotionOfferFailed() {
    GameManager::getInstance()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
}
