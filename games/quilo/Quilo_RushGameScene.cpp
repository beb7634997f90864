/*
 * Plays a Challenge run as a row of scenes, one for each word, with the HUD in charge of clock,
 * score, hints, wallet and popups. A right word replaces the scene with a new one, so what must
 * outlast a word (score, coins, hints used, XP, revives offered) travels through UserDefault keys.
 * Play begins in startGame, stops behind the shutter or a popup, and ends in OnGameOver or
 * OnPuzzleLoadFailed. m_bClockRunning gates the clock, while m_bRunOver and m_bLeaving let the
 * ending and the scene change happen once.
 */
#include "games/quilo/Quilo_RushGameScene.h"

#include <cmath>
#include <cstdio>

#include "backend/PlayerController.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_HudLayer.h"
#include "games/quilo/Quilo_LevelManager.h"
#include "games/quilo/Quilo_LifeBarParentLayer.h"
#include "games/quilo/Quilo_MenuLayer.h"
#include "games/quilo/Quilo_MultiPlayer.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "games/quilo/Quilo_QuestionScene.h"
#include "popups/RevivePopUp.h"

using namespace engine;
using namespace games;

namespace {
GameManager* game() { return GameManager::getInstance(); }
PlayerController* wallet() { return PlayerController::sharedController(); }
float H(float y) { return respectiveHeight(y); }
// Marks the delayed first start, so that OnGameOver, OnPuzzleLoadFailed and
// OpenShutterAndStartGame can cancel it while it still waits.
constexpr int kTagRunStep = 1;

// Hands back the label it was given, so a creating call can be wrapped in place. The alpha of 171
// out of 255 makes the shadow about two thirds opaque.
Label* shadowed(Label* label) {
    label->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f));
    return label;
}
}  // namespace

Quilo_RushGameScene::Quilo_RushGameScene() {
    breadcrumb("Quilo_RushGameScene", "Constructor");
    init();
    // Mode 2 is the value both hint handlers compare me_eQuiloGameMode with, and m_pHudLayer is
    // filled in by reference. The key's spelling is part of the stored data: another spelling
    // would lose the flag already saved.
    m_pGameLayer = openQuestionScene(this, 2, "PLAYERPALYEDRUSH", false, m_pHudLayer);
}

Quilo_RushGameScene::~Quilo_RushGameScene() {
    breadcrumb("Quilo_RushGameScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// ---------------------------------------------------------------------------
// Building the HUD

Quilo_RushHudLayer::Quilo_RushHudLayer() {
    breadcrumb("Quilo_RushHudLayer", "Constructor");
    init();
    setName("Quilo_RushHudLayer");
    me_strLoaction = "FourLetterChallenge";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    me_bShowAds = false;
    // The score goes on from the word before, whose HUD stored it in updateStats; ResetRunKeys
    // puts it back to 0 for a new run.
    m_iScore = store()->getIntegerForKey("QUILO_SCORE");
    m_iBestScore = store()->getIntegerForKey("QUILO_BEST_SCORE");
    listenToKeys(this, [](int) {}, [this](int code) { onKeyReleased(code, nullptr); });
    // This has to come before the wallet listeners and setEnableUIButtons, which use the labels
    // and buttons made here without a null check.
    buildLayout();
    m_pPopUpManager = Quilo_PopUpManager::create(this, Quilo_eScreenType_RushHud);
    addChild(m_pPopUpManager, 3);
    CreateUpdateCoinEvent();
    // For the first second the buttons are off and the state is paused, so no hint can be spent
    // before startGame sets the clock going.
    setEnableUIButtons(false);
    game()->SetGameState(eGameState_Paused);
    Action* start = Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() { startGame(); }), nullptr);
    start->setTag(kTagRunStep);
    runAction(start);
}

Quilo_RushHudLayer::~Quilo_RushHudLayer() {
    breadcrumb("Quilo_RushHudLayer", "Destructor");
    // The wallet callbacks write to the coin and hint labels, so they are dropped before the
    // children are.
    m_walletListeners.clear();
    removeAllChildrenWithCleanup(true);
}

void Quilo_RushHudLayer::buildLayout() {
    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);
    // The answer row stands right under the top strip here, with no lower
    // strip between: a dropped shadow would lie across its tiles.
    addChild(topStrip(true, true), 1);
    m_pCoinsBack = picture("Coins_Back.png");
    m_pCoinsBack->setPosition(Vec2(624.f, H(968.f)));
    m_pCoinsBack->setScaleY(me_fScaleY);
    m_pCoinsBack->setTag(2);
    addChild(m_pCoinsBack, 1);
    m_pBackButton = backButton(968.f, [this]() { onButtonBack(); });
    Sprite* coin = picture("Zandri.png");
    coin->setPosition(Vec2(562.f, H(968.f)));
    coin->setScaleY(me_fScaleY);
    addChild(coin, 1);
    m_pCoinLabel = ttfLabel(std::to_string(wallet()->getCoinCount()), 30);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setColor(Color3B::BLACK);
    m_pCoinLabel->setPosition(Vec2(627.f, H(968.f)));
    m_pCoinLabel->setScaleY(me_fScaleY);
    // 999999 keeps the size of 30, while 1000000, with its seventh digit, is drawn at 25.
    if (wallet()->getCoinCount() > 999999) m_pCoinLabel->setSystemFontSize(25.f);
    addChild(m_pCoinLabel, 2);
    Label* scoreCaption = shadowed(systemLabel(tr("Score"), 25, Size(0.f, 100.f)));
    scoreCaption->setPosition(Vec2(82.f, H(875.f)));
    scoreCaption->setScaleY(me_fScaleY);
    addChild(scoreCaption, 0);
    m_pScoreLabel = shadowed(ttfLabel(std::to_string(m_iScore), 60));
    m_pScoreLabel->setName("ScoreLabel");
    m_pScoreLabel->setPosition(Vec2(82.f, H(810.f)));
    m_pScoreLabel->setScaleY(me_fScaleY);
    addChild(m_pScoreLabel, 0);
    // The right-hand caption stays inside the frame in the longer scripts:
    // it wraps, then shrinks, within the space right of the clock.
    Label* bestCaption = shadowed(systemLabel(tr("Best") + " " + tr("Score"), 25, Size(150.f, 60.f)));
    bestCaption->setOverflow(Label::Overflow::SHRINK);
    bestCaption->setPosition(Vec2(686.f, H(875.f)));
    bestCaption->setScaleY(me_fScaleY);
    addChild(bestCaption, 0);
    // The larger of the two is shown, so the best never reads lower than the running score: with a
    // score of 40 and a stored best of 30 it shows 40.
    m_pBestLabel = shadowed(ttfLabel(std::to_string(std::max(m_iBestScore, m_iScore)), 60));
    m_pBestLabel->setName("BestLabel");
    m_pBestLabel->setPosition(Vec2(686.f, H(810.f)));
    m_pBestLabel->setScaleY(me_fScaleY);
    addChild(m_pBestLabel, 0);

    m_pHintButton = filledButton("RedButton3", "RedCollor.png", me_colorButton, Vec2(0.f, -9.f),
                                 [this](Ref*) { OnHintButtonPressed(); });
    m_pHintButton->setName("HintButton");
    m_pHintButton->setPosition(Vec2(385.f, H(968.f)));
    m_pHintButton->setScaleX(0.8f);
    m_pHintButton->setScaleY(0.8f * me_fScaleY);
    const Size b = m_pHintButton->getContentSize();
    m_pHintLabel = shadowed(systemLabel("", 25, Size(0.f, 420.f), TextHAlignment::LEFT));
    m_pHintLabel->setName("HintLabel");
    m_pHintLabel->setPosition(Vec2(0.5f * b.width + 25.f, 0.5f * b.height + 5.5f));
    m_pHintButton->addCustomChild(m_pHintLabel, 1);
    m_pHintCoinIcon = picture("Zandri.png");
    m_pHintCoinIcon->setScale(0.35f);
    m_pHintCoinIcon->setPosition(
        Vec2(0.5f * b.width + (me_Language == "MARATHI" ? 55.f : 45.f), 0.5f * b.height - 10.f));
    m_pHintButton->addCustomChild(m_pHintCoinIcon, 1);
    Sprite* hintIcon = picture("HintIcon.png");
    hintIcon->setScale(0.9f);
    hintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    hintIcon->setPosition(Vec2(20.f, 0.5f * b.height + 5.f));
    m_pHintButton->addCustomChild(hintIcon, 2);
    // The label was made empty; its text is set here, once both the label and the coin icon that
    // showHintPrice takes exist.
    refreshHintLabel();
    m_pFreeHintButton = freeHintButton([this](Ref*) { OnFreeHintButtonPressed(); }, &m_pFreeHintCountLabel, 0.36f);
    m_pFreeHintButton->setPosition(Vec2(385.f, H(968.f)));
    m_pFreeHintButton->setScaleY(me_fScaleY);
    // Both hint buttons stand on the same spot, and the experiment flag shows one and hides the
    // other. Both are always created, so later code can enable or relabel them without asking
    // which is in view.
    m_pFreeHintButton->setVisible(me_bExperiment1Enabled);
    m_pHintButton->setVisible(!me_bExperiment1Enabled);
    m_pMenu = Menu::create(m_pHintButton, m_pBackButton, m_pFreeHintButton, nullptr);
    // With the menu at the origin, the positions given to its buttons count as positions in the
    // HUD.
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 1);
}

void Quilo_RushHudLayer::refreshHintLabel() { showHintPrice(m_pHintLabel, m_pHintCoinIcon, kHintPrice); }

// ---------------------------------------------------------------------------
// Play and the clock

void Quilo_RushHudLayer::startGame() {
    m_bStartingPlay = false;
    // The call comes from the delayed first start, from a revive or from a reopened shutter, and
    // the run may have ended since it was set up. Returning here keeps the clock, the buttons and
    // the ticking of an ended run off.
    if (m_bRunOver) return;
    m_pShutter->UpdateShutterMessage();
    game()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
    m_bClockRunning = true;
    m_bBackEnabled = true;
    PlayTickSound(0);
}

void Quilo_RushHudLayer::OnTouchBegan(const Vec2& point) {
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchBegan(point);
}

// The life bar drains with each frame, but setTimer looks at it only when m_fSecondTimer yields a
// whole second, so an empty bar may be noticed a little late. Time under a pause adds nothing, as
// the whole block waits for m_bClockRunning.
void Quilo_RushHudLayer::OnUpdateFrame(float dt) {
    if (m_bClockRunning && m_pGameLayer != nullptr && m_pGameLayer->getLifeBarParentLayer() != nullptr) {
        m_pGameLayer->getLifeBarParentLayer()->Lifeupdate(dt);
        m_fSecondTimer.add(dt);
        if (m_fSecondTimer.takeWhole() > 0) {
            ++m_iSecondsPlayed;
            setTimer();
        }
    }
    // This stands outside the clock's condition because the clock is stopped while a revive offer
    // is up, and the offer still needs its frames.
    onupdateForRevive(dt);
}

void Quilo_RushHudLayer::onupdateForRevive(float dt) {
    // 15 is the type OnReviveOption opens. The cast guards the call as well, so a missing popup or
    // one of another class gets no frame.
    if (m_pPopUpManager == nullptr || m_pPopUpManager->getPopUpType() != 15) return;
    if (auto* revive = dynamic_cast<RevivePopUp*>(m_pPopUpManager->getPopUp())) revive->OnUpdateFrame(dt);
}

// Uses the life bar unchecked, as OnUpdateFrame has made sure there is one. A fill of 1.5 starts
// the fast tick and returns; a fill of 0 goes on to stop the clock, store the level and close the
// shutter, with the revive offer as the shutter's callback.
void Quilo_RushHudLayer::setTimer() {
    Quilo_LifeBarParentLayer* clock = m_pGameLayer->getLifeBarParentLayer();
    if (clock->getSpritefill() <= 2.f) PlayTickSound(1);
    if (clock->getSpritefill() > 0.f) return;
    m_bClockRunning = false;
    if (me_bSound) {
        AudioEngine::getInstance()->stopBackgroundMusic();
        AudioEngine::getInstance()->stopAllEffects();
        playSound("Sound/sfx_wrong_answer.mp3");
    }
    clock->storeLevel();
    OnGamePause([this]() { OnReviveOption(); });
}

// The tick is played as looping background music, so stopping the music anywhere in this class
// also silences the clock. Type 0 is the normal tick and 1 the fast one; other values leave the
// sound as it was.
void Quilo_RushHudLayer::PlayTickSound(int type) {
    if (!me_bSound || (type != 0 && type != 1)) return;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->stopAllEffects();
    audio->playBackgroundMusic(type == 0 ? "Sound/sfx_clock.mp3" : "Sound/sfx_clock_fast.mp3", true);
}

// ---------------------------------------------------------------------------
// A right word

void Quilo_RushHudLayer::OnAnswerCompleted() {
    // One HUD serves one word, so a second report of the same answer must not pay again, nor may
    // an answer that comes after the run has ended.
    if (m_bRunOver || m_iWordsAnswered > 0) return;
    m_bClockRunning = false;
    game()->SetGameState(eGameState_Paused);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    setEnableUIButtons(false);
    stopSounds();
    playSound("Sound/sfx_level_clear.mp3");
    ++m_iWordsAnswered;
    // m_iWordsAnswered has just become 1 and the guard above lets no second word in, so each right
    // word adds 1 XP. It stays in this key until OnGameOver moves it to the language's total.
    store()->setIntegerForKey("QUILO_XP_VALUE", store()->getIntegerForKey("QUILO_XP_VALUE") + m_iWordsAnswered);
    updateStats();
    if (m_pGameLayer->getLifeBarParentLayer() != nullptr) m_pGameLayer->getLifeBarParentLayer()->storeLevel();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Praise);
    // This follows updateStats, which has raised m_iScore by kPointsPerWord.
    m_pScoreLabel->setString(std::to_string(m_iScore));
    FirEvent word;
    word.name = "FourLetter_" + me_Language + "Completed";
    word.k[0] = "GameMode";
    word.v[0] = "Challenge";
    word.k[1] = "WordNo";
    word.v[1] = std::to_string(store()->getIntegerForKey("QUILOCHLQUE"));
    word.nk[0] = "HintUsed";
    word.nv[0] = m_iHintsUsed;
    word.nk[1] = "TimeUsed";
    word.nv[1] = m_iSecondsPlayed;
    word.nk[3] = "ZandriEarned";
    word.nv[3] = me_iFourLetterCValue;
    word.value = m_iHintsUsed;
    word.hasValue = true;
    post(word);
    me_strLoaction = "FourLetterChallenge";
    postZandriEarned("FourLetterChallenge", me_iFourLetterCValue);
    LoadNextPuzzle();
}

// The wallet is paid here, while the store keeps the sums of the run: QUILO_COINS for the report
// at its end and QUILO_SCORE for the next scene's HUD. The best score gives way only to a higher
// one, so equalling a best of 50 writes nothing. The last flush comes before LoadNextPuzzle builds
// the next scene.
void Quilo_RushHudLayer::updateStats() {
    m_iEarnedCoins += me_iFourLetterCValue;
    m_iScore += kPointsPerWord;
    wallet()->addCoins(m_iEarnedCoins, COIN_REWARD_CHALLENGE_LEVEL_COMPLETE, eGame_None);
    store()->setIntegerForKey("QUILO_COINS", store()->getIntegerForKey("QUILO_COINS") + me_iFourLetterCValue);
    store()->flush();
    doCountAddUpAnimation(Vec2(m_pCoinsBack->getPositionX(), m_pCoinsBack->getPositionY() - 80.f), 80.f,
                          m_iEarnedCoins, false);
    doCountAddUpAnimation(Vec2(m_pScoreLabel->getPositionX(), m_pScoreLabel->getPositionY() - 80.f), 80.f,
                          kPointsPerWord, false);
    store()->setFloatForKey("LIFESCALEUPDATE", 1.f);
    store()->setIntegerForKey("QUILO_SCORE", m_iScore);
    if (m_iScore > m_iBestScore) store()->setIntegerForKey("QUILO_BEST_SCORE", m_iScore);
    store()->flush();
}

void Quilo_RushHudLayer::LoadNextPuzzle() {
    runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this]() { OnWordCompleted(); }), nullptr));
}

// Reached after a right word and from the popup manager's Replay, which charges the fee and calls
// ResetRunKeys first. The new scene's HUD reads the stored score while it is being built, so the
// keys must hold their final values by now.
void Quilo_RushHudLayer::OnWordCompleted() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    auto* next = new Quilo_RushGameScene();
    next->autorelease();
    Director::getInstance()->replaceScene(next);
}

// The wallet has been paid before the number flies; its landing only refreshes the coin label. The
// score's flight uses the same style, so it ends in that refresh too.
void Quilo_RushHudLayer::doCountAddUpAnimation(const Vec2& at, float rise, int amount, bool xp) {
    CountUpStyle style;
    style.name = "CountUp";
    style.landed = [this]() { UpdateCoins(); };
    shadowed(countUp(this, at, rise, amount, xp, style));
}

// ---------------------------------------------------------------------------
// Hints

void Quilo_RushHudLayer::OnHintButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    Quilo_LevelManager* level = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager() : nullptr;
    // A hint needs an open word, a game in play and the Challenge mode, so a press that slips
    // through during a pause or after the answer costs nothing.
    if (level == nullptr || level->m_bIsAnswerCompleted || game()->getGameState() != eGameState_Playing ||
        me_eQuiloGameMode != 2) {
        return;
    }
    // A stored hint is used before coins are: with 1 hint and plenty of coins, the hint goes and
    // the coins stay. With no hint, a balance of exactly kHintPrice is enough to buy one, and
    // anything below leads to the offer to earn coins.
    if (wallet()->getHintCount() >= 1) {
        // Two counts are kept: QUILO_HINTS runs through the whole run and is reported at its end,
        // while m_iHintsUsed covers this word and goes into its event.
        store()->setIntegerForKey("QUILO_HINTS", store()->getIntegerForKey("QUILO_HINTS") + 1);
        ++m_iHintsUsed;
        wallet()->addHints(-1, HINT_REWARD_UNKNOWN, std::string());
        refreshHintLabel();
        level->onHintPressed();
    } else if (wallet()->getCoinCount() < kHintPrice) {
        me_strLoaction = "FourLetterChallengeHint";
        // State, clock, buttons and sound are all stopped before the offer opens, so that no time
        // is lost under it. Should it not open, onPopUpNotOpened takes the game back to play.
        game()->SetGameState(eGameState_Paused);
        m_bClockRunning = false;
        setEnableUIButtons(false);
        AudioEngine::getInstance()->stopBackgroundMusic();
        AudioEngine::getInstance()->stopAllEffects();
        m_pPopUpManager->CheckOptionForEarnCoins();
    } else {
        store()->setIntegerForKey("QUILO_HINTS", store()->getIntegerForKey("QUILO_HINTS") + 1);
        postZandriSpent("FourLetterChallengeHint", kHintPrice);
        ++m_iHintsUsed;
        wallet()->addCoins(-kHintPrice, COIN_USED_FOR_HINTS, eGame_None);
        UpdateCoins();
        doCoinAddUpAnimation(Vec2(m_pCoinsBack->getPositionX() + 10.f, m_pCoinsBack->getPositionY()), 0.5f,
                             -kHintPrice);
        level->onHintPressed();
    }
    store()->flush();
}

// Follows the conditions of the other hint button but never takes coins: without a stored hint it
// leads to nextHintOffer, however full the wallet is.
void Quilo_RushHudLayer::OnFreeHintButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    Quilo_LevelManager* level = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager() : nullptr;
    if (level == nullptr || level->m_bIsAnswerCompleted || game()->getGameState() != eGameState_Playing ||
        me_eQuiloGameMode != 2) {
        return;
    }
    if (wallet()->getHintCount() < 1) {
        me_strLoaction = "FourLetterChallengeHint";
        setEnableUIButtons(false);
        game()->SetGameState(eGameState_Paused);
        m_bClockRunning = false;
        AudioEngine::getInstance()->stopBackgroundMusic();
        AudioEngine::getInstance()->stopAllEffects();
        m_pPopUpManager->LoadPopUp(nextHintOffer(), 0);
        return;
    }
    store()->setIntegerForKey("QUILO_HINTS", store()->getIntegerForKey("QUILO_HINTS") + 1);
    ++m_iHintsUsed;
    wallet()->addHints(-1, HINT_REWARD_UNKNOWN, std::string());
    UpdateHints();
    level->onHintPressed();
    store()->flush();
}

// ---------------------------------------------------------------------------
// Time out, revive, game over

void Quilo_RushHudLayer::OnGamePause(const std::function<void()>& callback) {
    if (me_bSound) AudioEngine::getInstance()->stopAllEffects();
    // All of this happens before the shutter moves, so that no hint can be spent and no second
    // time-out can come while it closes. The callback is handed to the closing animation.
    game()->SetGameState(eGameState_Paused);
    m_bClockRunning = false;
    setEnableUIButtons(false);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, callback);
}

// A run gets two offers, counted by two stored flags that last from word to word. With both down
// the first goes up, with one up the second does, and with both up the run is over. A flag goes up
// when the offer is made, so a declined offer is used up too.
void Quilo_RushHudLayer::OnReviveOption() {
    if (m_bRunOver) return;
    if (!store()->getBoolForKey("FL_ISREVIVE", false)) {
        store()->setBoolForKey("FL_ISREVIVE", true);
    } else if (!store()->getBoolForKey("FL_ISREVIVE_SECOND", false)) {
        store()->setBoolForKey("FL_ISREVIVE_SECOND", true);
    } else {
        OnGameOver();
        return;
    }
    me_strLoaction = "FourLetterChallenge";
    store()->flush();
    setEnableUIButtons(false);
    game()->SetGameState(eGameState_Paused);
    m_pPopUpManager->LoadPopUp(15, 0);
}

void Quilo_RushHudLayer::OnGameOver() {
    if (m_bRunOver) return;
    m_bRunOver = true;
    m_bClockRunning = false;
    if (me_bSound) AudioEngine::getInstance()->stopBackgroundMusic();
    setEnableUIButtons(false);
    stopActionByTag(kTagRunStep);
    // The run's XP is added to the total for the comparison below, and the level is read before
    // UpdateLanguageXpCount writes the new total.
    const int xp = Quilo_HudLayer::getLanguageXpCount() + store()->getIntegerForKey("QUILO_XP_VALUE");
    const int level = Quilo_HudLayer::getLanguageLevelCount();
    // Every ending is reported once, the level-up's too; a quit ends the
    // game as not won.
    postEventForCompletion();
    if (m_bQuitAsked) wallet()->sendGameEndCounter(false);
    // xp / 8 drops its remainder and the cast drops the fraction of the root: 71 XP gives 8 and so
    // level 2, 72 XP gives 9 and so level 3. A player held at level 2 therefore rises at 72.
    if (level < static_cast<int>(std::sqrt(static_cast<double>(xp / 8)))) {
        wallet()->sendLevelUpCounter(eGame_Quilo, eGameType_Challenge, level + 1);
        runAction(Sequence::create(CallFunc::create([this]() { LoadOtherPopUp("LevelUp"); }), DelayTime::create(3.f),
                                   CallFunc::create([this]() { CaptureScreenShot(); }), nullptr));
        Quilo_HudLayer::getPlayedLanguageLevelCount();
    } else {
        runAction(Sequence::create(CallFunc::create([this]() { LoadOtherPopUp("RGameComplete"); }),
                                   DelayTime::create(0.8f), nullptr));
    }
    Quilo_HudLayer::UpdateLanguageXpCount(xp);
    // The run's XP is in the language's now; the home screen settles only
    // what a run left unsettled.
    store()->setIntegerForKey("QUILO_XP_VALUE", 0);
    store()->flush();
}

// The totals are read from the store because each word had a HUD of its own. They must be reported
// before ResetRunKeys sets them to 0.
void Quilo_RushHudLayer::postEventForCompletion() {
    games::postChallengeOver("FourLetters_", "TimeOver", kEntryFee, store()->getIntegerForKey("QUILO_HINTS"),
                             store()->getIntegerForKey("COMMONREVIVE"), store()->getIntegerForKey("QUILO_COINS"));
}

// Replay calls this before it builds the next scene, which would otherwise take up the old score
// and find its revives used. QUILO_BEST_SCORE is left out on purpose of the lists, as it belongs
// to all runs.
void Quilo_RushHudLayer::ResetRunKeys() {
    UserDefault* kv = store();
    for (const char* key : {"QUILO_SCORE", "QUILO_COINS", "QUILO_HINTS", "QUILO_XP_VALUE", "COMMONREVIVE"}) {
        kv->setIntegerForKey(key, 0);
    }
    for (const char* key : {"FL_ISREVIVE", "FL_ISREVIVE_SECOND", "FL_VIDEO_BUTTON_REVIVE", "FL_COIN_BUTTON_REVIVE",
                            "ISFIRST"}) {
        kv->setBoolForKey(key, false);
    }
    kv->flush();
}

void Quilo_RushHudLayer::OnPuzzleLoadFailed() {
    // No word can be shown: the run ends at once and its entry fee goes
    // back to the player, who goes home.
    if (m_bRunOver) return;
    // With the flag up, a late startGame, a time-out or OnGameOver returns at once, so the
    // refunded run is not also reported as finished.
    m_bRunOver = true;
    stopActionByTag(kTagRunStep);
    wallet()->addCoins(kEntryFee, COIN_REWARD_UNKNOWN, eGame_Quilo);
    toast("PuzzleNotLoaded");
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { OnBackButtonPressed(); }), nullptr));
}

void Quilo_RushHudLayer::CaptureScreenShot() {
    Lifetime::Watch alive = m_captureLifetime.watch();
    Device::captureScreen([alive](bool, const std::string&) { (void)alive; }, "screenshot.png");
}

// ---------------------------------------------------------------------------
// Popups

void Quilo_RushHudLayer::LoadOtherPopUp(const std::string& name) {
    // These two are results of the revive offer and open no popup: each stores which way was
    // taken, refills the life bar and opens the shutter, and startGame sets the clock going again.
    if (name == "Revive" || name == "Video") {
        store()->setBoolForKey(name == "Revive" ? "FL_COIN_BUTTON_REVIVE" : "FL_VIDEO_BUTTON_REVIVE", true);
        UpdateCoins();
        store()->setFloatForKey("LIFESCALEUPDATE", 1.f);
        store()->flush();
        if (m_pGameLayer->getLifeBarParentLayer() != nullptr) m_pGameLayer->getLifeBarParentLayer()->setScaleAfterRevive();
        m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
        return;
    }
    static const struct {
        const char* name;
        int type;
        eGameState state;
        bool disable;
    } kTable[] = {
        {"LevelUp", 8, eGameState_RoundOver, false},       {"RGameComplete", 16, eGameState_RoundOver, false},
        {"FreeZandri", 5, eGameState_Paused, true},        {"NotEnoughZandri", 13, eGameState_Paused, true},
        {"OverNotenoughZandri", 13, eGameState_RoundOver, true}, {"MiniRoll", 12, eGameState_Paused, true},
        {"BuyZandri", 2, eGameState_Paused, true},         {"DailyBonus", 4, eGameState_Paused, true},
        {"FBRequest_Hints", 54, eGameState_Paused, true},  {"FB_Invite_Frnds", 55, eGameState_Paused, true},
        {"Get_Hints", 45, eGameState_Paused, true},
    };
    // The row gives the popup's number, the state to hold under it and whether the buttons go off.
    // The same popup can need two states: type 13 pauses a running word but keeps RoundOver after
    // the end. A name without a row does nothing.
    for (const auto& row : kTable) {
        if (name != row.name) continue;
        if (row.disable) setEnableUIButtons(false);
        // The game-over card must answer the back key even if the run ended before startGame had
        // switched the key on.
        if (row.type == 16) m_bBackEnabled = true;
        game()->SetGameState(row.state);
        // A quit's end went out as not won: the game-over card sends none.
        m_pPopUpManager->LoadPopUp(row.type, row.type == 16 && m_bQuitAsked ? 1 : 0);
        return;
    }
}

void Quilo_RushHudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value, as the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name]() { LoadOtherPopUp(name); }),
                               nullptr));
}

// 8 and 16 are the LevelUp and RGameComplete rows of LoadOtherPopUp, and 15 is the offer from
// OnReviveOption. The remaining types had interrupted a word, which is taken up again if the run
// still stands.
void Quilo_RushHudLayer::onPopUpNotOpened(int type) {
    // A game over whose popup cannot open still ends on the home screen; a
    // revive offer that cannot open is a declined one.
    if (type == 8 || type == 16) {
        OnBackButtonPressed();
    } else if (type == 15) {
        OnGameOver();
    } else if (!m_bRunOver) {
        OpenShutterAndStartGame();
    }
}

void Quilo_RushHudLayer::OpenShutterAndStartGame() {
    if (m_bRunOver) return;
    // Without this, a first start still waiting would call startGame once and the shutter would
    // call it again.
    stopActionByTag(kTagRunStep);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
}

// Sets the hidden hint button along with the visible one. The back key is not covered: it follows
// m_bBackEnabled.
void Quilo_RushHudLayer::setEnableUIButtons(bool enable) {
    m_pBackButton->setEnabled(enable);
    m_pHintButton->setEnabled(enable);
    m_pFreeHintButton->setEnabled(enable);
}

void Quilo_RushHudLayer::CreateUpdateCoinEvent() {
    // Listening twice would refresh the labels twice for each change, so a filled list is left as
    // it is.
    if (!m_walletListeners.empty()) return;
    listenToWallet(m_walletListeners, this, [this]() { UpdateCoins(); }, [this]() { UpdateHints(); });
}

void Quilo_RushHudLayer::UpdateCoins() { m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount())); }

void Quilo_RushHudLayer::UpdateHints() {
    refreshHintLabel();
    m_pFreeHintCountLabel->setString(std::to_string(wallet()->getHintCount()));
}

void Quilo_RushHudLayer::doCoinAddUpAnimation(const Vec2& from, float scale, int coins) {
    coinFlight(this, from, scale, coins, nullptr);
}

// ---------------------------------------------------------------------------
// Back

void Quilo_RushHudLayer::onKeyReleased(int keyCode, Event*) {
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) || m_bLeaving) return;
    // A revive offer without a count takes the key even while the run's own
    // back is off: nothing else answers it.
    const auto* revive = dynamic_cast<const RevivePopUp*>(m_pPopUpManager->getPopUp());
    // Until startGame or the game-over card raises m_bBackEnabled, the key is dropped. A revive
    // offer with a countdown is no exception, since its count ends it anyway.
    if (!m_bBackEnabled && (revive == nullptr || revive->hasCountdown())) return;
    m_pPopUpManager->OnKeyButtonPressed();
}

void Quilo_RushHudLayer::onButtonBack() {
    if (m_bRunOver) return;
    if (me_bSound) {
        AudioEngine::getInstance()->stopBackgroundMusic();
        AudioEngine::getInstance()->stopAllEffects();
        playSound("Sound/sfx_transition.mp3");
    }
    store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    setEnableUIButtons(false);
    game()->SetGameState(eGameState_Paused);
    // While this is up, OnGameOver sends the game's end as not won and LoadOtherPopUp passes 1 to
    // the game-over card. onNoFromExitPopUp takes it down again.
    m_bQuitAsked = true;
    m_pPopUpManager->LoadPopUp(6, 0);
}

void Quilo_RushHudLayer::onNoFromExitPopUp() {
    // This comes before the return, so the answer No always withdraws the quit; play resumes only
    // if the run has not ended meanwhile.
    m_bQuitAsked = false;
    if (m_bRunOver) return;
    m_pBackButton->setEnabled(true);
    setEnableUIButtons(true);
    PlayTickSound(0);
    game()->SetGameState(eGameState_Playing);
}

void Quilo_RushHudLayer::OnBackButtonPressed() {
    // OnWordCompleted shares this flag, so whichever scene change comes first wins and the other
    // does nothing.
    if (m_bLeaving) return;
    m_bLeaving = true;
    if (me_bSound) {
        AudioEngine::getInstance()->stopBackgroundMusic();
        AudioEngine::getInstance()->stopAllEffects();
        playSound("Sound/sfx_transition.mp3");
    }
    auto* home = new Quilo_MenuScene();
    home->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, home));
}

void Quilo_RushHudLayer::onExitTransitionDidStart() {
    // During the slide home this HUD is still alive beside the new scene. Dropping its listeners
    // as the transition starts keeps wallet changes and keys from reaching it; the destructor's
    // clear then finds an empty list.
    m_walletListeners.clear();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}
