// The word-hunt quest screen's answer: what a solved puzzle pays and
// records, the XP it brings, the level-up and the way to the next puzzle.

#include <cmath>

#include "backend/PlayerController.h"
#include "common/AppsFlyerManager.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/BoardHud.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/HudLayerSupport.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/ZD_TutorialManager.h"
#include "stats/AchievementManager.h"
#include "stats/StatsManager.h"

using namespace engine;
using namespace wordhunt::hud;

namespace {
// Settles a solved puzzle in two stages, with the answer word's animation between them.
// OnAnswerCompleted ends the round, records and pays the puzzle, starts the animation and raises
// m_bAnswerAnimationPending. OnAnswerWordAnimationCompleted takes that flag down and, directly or
// once the shutter has closed, runs CheckForLevelUp, which banks the XP gathered in m_iXpEarned
// and then either opens the level-up popup or goes on to LoadNextPuzzle. XP and level are kept per
// language in the store, under keys found through one table by the current me_Language. A skipped
// puzzle joins the same path at the animation.
struct XpRow {
    const char* language;
    const char* levelKey;
    int* levelGlobal;
    const char* xpKey;
    // Stands in for the puzzle number when the stats return 0 for it. A 0 here leaves the number
    // at 0.
    int cappedNumber;
};

// A language without a row keeps no XP and reads as level 1, so a new language needs one here. The
// level key and the global in a row belong together: a level-up writes the same value to both.
const XpRow kXpRows[] = {
    {"BANGLA", "LEVEL_BANGLA_PLAYER", &me_iBanglaLevelNum, "BANGLA_XP_COUNT", 1000},
    {"BANGLADESH", "LEVEL_BANGLADESH_PLAYER", &me_iBangladeshLevelNum, "BANGLADESH_XP_COUNT", 0},
    {"ENGLISH", "LEVEL_ENGLISH_PLAYER", &me_iEnglishLevelNum, "ENGLISH_XP_COUNT", 1700},
    {"GUJARATI", "LEVEL_GUJARATI_PLAYER", &me_iGujaratiLevelNum, "GUJARATI_XP_COUNT", 1000},
    {"HINDI", "LEVEL_HINDI_PLAYER", &me_iHindiLevelNum, "HINDI_XP_COUNT", 1600},
    {"KANNADA", "LEVEL_KANNADA_PLAYER", &me_iKannadaLevelNum, "KANNADA_XP_COUNT", 2100},
    {"MALAYALAM", "LEVEL_MALAYALAM_PLAYER", &me_iMalyalamLevelNum, "MALAYALAM_XP_COUNT", 1960},
    {"MARATHI", "LEVEL_MARATHI_PLAYER", &me_iMarathiLevelNum, "MARATHI_XP_COUNT", 2000},
    {"ODIA", "LEVEL_ODIA_PLAYER", &me_iOdiaLevelNum, "ODIA_XP_COUNT", 1000},
    {"TAMIL", "LEVEL_TAMIL_PLAYER", &me_iTamilLevelNum, "TAMIL_XP_COUNT", 1700},
    {"TELUGU", "LEVEL_TELUGU_PLAYER", &me_iTeluguLevelNum, "TELUGU_XP_COUNT", 2100},
};

// Matched anew on each call, because me_Language is a global that may differ from the language the
// screen was built with. Callers must cope with nullptr.
const XpRow* xpRow() {
    for (const XpRow& row : kXpRows) {
        if (me_Language == row.language) return &row;
    }
    return nullptr;
}
}  // namespace

std::string HudLayer::getTheGameMode() const {
    if (me_eGameMode == 2) return "Challenge";
    if (me_eGameMode == 3) return "Multiplayer";
    return "Quest";
}

bool HudLayer::IsOtherLanguageSelected() { return me_Language != m_strLanguageAtConstruction; }

void HudLayer::OnAnswerCompleted() {
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    setEnableUIButtons(false);
    if (!m_bEmbedded) games::playSound("Sound/sfx_level_clear.mp3");
    setClearButtonEnable(false);
    m_bSkipOptionAvailable = false;
    m_bPulseClockRunning = false;
    // The stage has to be 0 before the call: that takes the default case, which stops both pulses
    // and turns the hint icon white again.
    m_iPulseStage = 0;
    CheckForButtonAnimation();
    if (me_bTutorialAnswer) {
        me_bTutorialAnswer = false;
        store()->setBoolForKey("TUTORIAL_ANSWER", false);
    }
    store()->setBoolForKey(activeGameKey().c_str(), false);
    store()->flush();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);

    // The progression board pays no coins, so it counts none toward the
    // coin achievements either.
    const int coinsPaid = m_bEmbedded ? 0 : me_iWordHuntQValue;
    m_iCoinsEarned += coinsPaid;
    m_iXpEarned += 1;
    me_iPuzzleCount += 1;
    me_iPlayedTime += m_iSecondsOnPuzzle;
    // Praise replaces the title set above only on every third counted puzzle, and only for a solve
    // within 20 seconds with no hint, no Clear and an untouched grid. The count already includes
    // this puzzle, so the third and sixth qualify, not the second.
    if (m_iSecondsOnPuzzle <= 20 && !m_bHintUsed && !m_bClearUsed && !m_pGameLayer->getAnswerGrid()->didTouched() &&
        me_iPuzzleCount % 3 == 0) {
        SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Praise);
    }

    StatsManager* stats = StatsManager::getInstance();
    m_iPlayedPuzzleNumber = stats->getPlayedAndUpdateLanguagePuzzleCounts();
    const int gameId = m_pGameLayer->getLevelManager()->m_iGameId;

    // Counts this puzzle in before the test, so the user property goes out on the 25th, 50th and
    // 75th solve, carrying that number.
    const int solved = store()->getIntegerForKey("WHQNO") + 1;
    if (solved % 25 == 0) {
        bridge()->SetUserProperty(me_Language == "TELUGU" ? "telugu" : me_Language, std::to_string(solved));
    }
    store()->setIntegerForKey("WHQNO", solved);

    const std::string mode = getTheGameMode();
    postEvent("WordHunt_" + me_Language + "Completed", "GameMode", mode, "WordNo", std::to_string(gameId), "", "",
              "HintUsed", m_iHintsUsed, "TimeUsed", m_iSecondsOnPuzzle, "ZandriEarned", coinsPaid, "", 0, "",
              0, m_iHintsUsed);
    postEvent("WordHuntQuest", "Language", me_Language, "WordNo", std::to_string(m_iPlayedPuzzleNumber), "Skipped",
              "false", "Hint", m_iHintsUsed, "TimeUsed", m_iSecondsOnPuzzle, "Zandris", coinsPaid, "", 0, "",
              0, m_iHintsUsed);
    me_strLoaction = "WordHuntQuest";
    if (coinsPaid > 0) {
        games::postZandriEarned(me_strLoaction, coinsPaid);
    }

    // For BANGLA a returned 0 becomes 1000, and UpdateStats then receives 1001. A language without
    // a row stays at 0 and passes 1.
    if (m_iPlayedPuzzleNumber == 0) {
        const XpRow* row = xpRow();
        m_iPlayedPuzzleNumber = row != nullptr ? row->cappedNumber : 0;
    }
    stats->UpdateStats(me_Language, m_iPlayedPuzzleNumber + 1, m_iHintsUsed, static_cast<float>(m_iSecondsOnPuzzle));
    // The puzzle is marked played in the commit that pays it (the count
    // and the coins with it), and its file written after.
    stats->recordPlayedPuzzle(gameId);
    if (!m_bEmbedded)
        PlayerController::sharedController()->addCoins(me_iWordHuntQValue, COIN_REWARD_QUEST_LEVEL_COMPLETE, eGame_None);
    // What the coins' commit did not take (a board that pays nothing).
    store()->flushNow();
    stats->writeRecordedPuzzle();
    m_pGameLayer->getClueGrid()->AnimateClueLetter();
    AnswerGrid* answers = m_pGameLayer->getAnswerGrid();
    if (m_bEmbedded) {
        answers->MoveAnswerWord(Vec2::ZERO, 2.f);
        if (m_SolvedCallback) m_SolvedCallback();
    } else {
        // The wallet was paid above, so the amount handed over here is only for the coin flight.
        m_iCoinsToAnimate = me_iWordHuntQValue;
        doCoinAddUpAnimation(Vec2(m_pCoinPanel->getPositionX() + 10.f, m_pCoinPanel->getPositionY() - 100.f), 0.5f,
                             m_iCoinsToAnimate);
        answers->MoveAnswerWord(Vec2(0.f, -200.f), 2.f);
    }
    // Without this flag the end of the word's move is ignored and the screen never reaches
    // CheckForLevelUp.
    m_bAnswerAnimationPending = true;
}

// Lowering the flag first makes this a one-shot: a second report for the same puzzle returns at
// once, so XP and achievements are not counted twice. Solved and skipped puzzles both arrive here.
void HudLayer::OnAnswerWordAnimationCompleted() {
    if (!m_bAnswerAnimationPending) return;
    m_bAnswerAnimationPending = false;
    if (m_bEmbedded) {
        CheckForLevelUp();
    } else {
        m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this]() { CheckForLevelUp(); });
    }
}

void HudLayer::CheckForLevelUp() {
    AppsFlyerManager::getInstance()->postGameCompletedEvent(eGame_WordHunt, me_Language);
    // m_iXpEarned grows only in OnAnswerCompleted, by 1 for each solved puzzle; a skip adds
    // nothing to it.
    m_iNewXpTotal = getLanguageXpCount() + m_iXpEarned;
    me_iTotalPuzzlePlayed += 1;
    const int level = getLanguageLevelCount();
    // Level n needs 8 * n * n XP. The division is done in integers and the root is cut down: 71 XP
    // gives 8, root 2.83, level 2, while 72 XP gives 9 and level 3.
    const int reachable = static_cast<int>(std::sqrt(static_cast<double>(m_iNewXpTotal / 8)));
    StatsManager* stats = StatsManager::getInstance();
    if (level < reachable && !m_bEmbedded) {
        // Called for its effect, the stored level going up by one; the result is not needed
        // because level + 1 below is the same number. Even if the XP would reach further, a single
        // call raises one level.
        getPlayedLanguageLevelCount();
        PlayerController::sharedController()->sendLevelUpCounter(eGame_WordHunt, eGameType_Play, level + 1);
        me_bIsShutter = true;
        AchievementManager::getInstance()->OnAchievementUpdate("XpLevel", 1);
        AchievementManager::getInstance()->CheckAllAchievementsComplete();
        // This branch does not load the next puzzle itself. The bar fills to 100 in one second,
        // the popup opens, and three seconds later the screenshot is taken.
        m_pProgressBar->runAction(Sequence::create(
            EaseSineInOut::create(ProgressFromTo::create(1.f, m_pProgressBar->getPercentage(), 100.f)),
            CallFunc::create([this]() { LoadOtherPopUp(nullptr, "LevelUp"); }), DelayTime::create(3.f),
            CallFunc::create([this]() { CaptureScreenShot(); })));
    } else {
        // A duration of 0 makes the bar jump to its new value instead of sliding. Embedded screens
        // come this way even when the XP would allow a new level.
        m_pProgressBar->runAction(Sequence::create(
            EaseSineInOut::create(
                ProgressFromTo::create(0.f, m_pProgressBar->getPercentage(), stats->getLevelProgressPercentage())),
            CallFunc::create([this]() { LoadNextPuzzle(); })));
        me_bIsShutter = true;
    }
    store()->setIntegerForKey("TotalPuzzlePlayed", me_iTotalPuzzlePlayed);
    store()->flush();
    UpdateLanguageXpCount(m_iNewXpTotal);
    UpdateCoins();
    bridge()->SubmitLevel(me_iLevelNumber);
    AchievementManager* achievements = AchievementManager::getInstance();
    achievements->OnAchievementUpdate("Puzzle", 1);
    achievements->OnAchievementUpdate("Time", static_cast<float>(m_iSecondsOnPuzzle));
    achievements->OnAchievementUpdate("Coins", m_iCoinsEarned);
    achievements->OnAchievementUpdate("Hint", m_iHintsUsed);
    achievements->OnAchievementUpdate("Language", stats->getDifferentLanguagePlayedCount(5));
    achievements->CheckAllAchievementsComplete();
    stats->SaveStats();
    bridge()->PostAnalyticsEvents("LevelsCompleted", me_Language, me_LanguageLevel, 0);
    bridge()->PostAnalyticsEvents("HintsUsed", me_Language, me_LanguageLevel, m_iHintsUsed);
    bridge()->PostAnalyticsEvents("TimeUsed", me_Language, me_LanguageLevel, m_iSecondsOnPuzzle);
    bridge()->SaveDataToCloud(stats->getStatsData());
}

// Gives 0 for a language without a row, so its total never builds up from one puzzle to the next.
int HudLayer::getLanguageXpCount() {
    const XpRow* row = xpRow();
    const int xp = row != nullptr ? store()->getIntegerForKey(row->xpKey) : 0;
    store()->flush();
    return xp;
}

// Takes the new total, not an increment. A language without a row is silently not stored.
void HudLayer::UpdateLanguageXpCount(int xp) {
    if (const XpRow* row = xpRow()) store()->setIntegerForKey(row->xpKey, xp);
    store()->flush();
}

// Reads the level without changing it; getPlayedLanguageLevelCount is the one that raises it.
int HudLayer::getLanguageLevelCount() {
    const XpRow* row = xpRow();
    const int level = row != nullptr ? store()->getIntegerForKey(row->levelKey) : 1;
    store()->flush();
    return level;
}

// Despite its name this writes: it raises the stored level by one, copies it to the language's
// global and returns the new value. Call it once per level-up. Without a row it returns 1 and
// changes neither.
int HudLayer::getPlayedLanguageLevelCount() {
    const XpRow* row = xpRow();
    int level = 1;
    if (row != nullptr) {
        level = store()->getIntegerForKey(row->levelKey) + 1;
        *row->levelGlobal = level;
        store()->setIntegerForKey(row->levelKey, level);
    }
    store()->flush();
    return level;
}

// Moves on to the next puzzle unless the try-it-yourself tutorial is still due, which needs both
// keys unset and an overlay tutorial manager. In that case the puzzle does not advance in this
// call.
void HudLayer::LoadNextPuzzle() {
    if (store()->getBoolForKey("ISFIRSTNEWTUT") || store()->getBoolForKey("TRYURSELFTUT") ||
        m_pZDTutorialManager == nullptr) {
        SessionManager::getInstance()->UpdatePatternNumber();
        AchievementManager::getInstance()->SaveAchievements();
        m_pGameLayer->OnLevelCompleted();
        return;
    }
    // Stored before the tutorial starts, so the next call takes the branch above and the tutorial
    // is not begun a second time.
    store()->setBoolForKey("TRYURSELFTUT", true);
    m_pZDTutorialManager->NewTut_TryByurself([this]() { setTutorialFinished(); });
}

// Only the first call counts; later ones keep the earlier time for as long as m_bStartTimeSet
// stays true.
void HudLayer::setStartTime() {
    if (m_bStartTimeSet) return;
    m_bStartTimeSet = true;
    m_fStartTime = static_cast<float>(m_fSecondAccumulator.seconds());
}
