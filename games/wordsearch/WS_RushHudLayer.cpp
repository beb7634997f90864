/*
 * Runs the timed word-search challenge around the grid: the clock, coins, hints, scoring, revives
 * and the end of the run. Frames drive OnUpdateFrame, which turns their time into whole seconds; a
 * found word refills the clock, and a clock at zero closes the shutter and leads to a revive offer
 * or to OnGameOver. Popups open through the manager child, whose results come back by name to
 * LoadOtherPopUp. Each grid is a new scene with a new HUD, so the score, words found and time left
 * pass from one to the next through the store. Game state, button state and the running flag have
 * to change together whenever play stops or resumes.
 */
#include "games/wordsearch/WS_RushHudLayer.h"

#include <cmath>
#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/storage/UserDefault.h"
#include "engine/base/EventDispatcher.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_MenuScene.h"
#include "games/wordsearch/WS_RevivePopUp.h"
#include "games/wordsearch/WS_WordSearchUi.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
UserDefault* store() { return games::store(); }
PlayerController* wallet() { return PlayerController::sharedController(); }
void setState(eGameState s) { GameManager::getInstance()->SetGameState(s); }
eGameState state() { return GameManager::getInstance()->getGameState(); }
// Shown on the button by relabelHint and charged by OnHintButtonPressed, so the label and the
// charge stay equal.
constexpr int kHintPrice = 25;
// The time sits on the clock's white fill, which blinks red in the last ten
// seconds: a dark ink reads on both, where white vanished on the white.
const Color3B kClockInk(19, 33, 85);

void spentHint() {
    games::postSpentHint("WordSearch", "WordSearch_Challenge");
}
}  // namespace

// ---------------------------------------------------------------------------
// Scene


// ---------------------------------------------------------------------------
// HUD

float WS_RushHudLayer::getRespectiveHeight(float y) { return wordsearch::respectiveHeight(y); }

// A HUD built in the middle of a run picks up the time and score the previous grid stored. With
// nothing stored, the clock starts at 20 seconds.
WS_RushHudLayer::WS_RushHudLayer() : m_pListeners(std::make_unique<games::KeptListeners>()) {
    init();
    setName("WS_RushHudLayer");
    wordsearch::breadcrumb("WS_RushHudLayer", "Constructor");
    me_strLoaction = "WordSearchChallenge";
    games::bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    store()->setBoolForKey("WS_CHALLENGE_PLAYED", true);
    store()->flush();
    m_fSecondsLeft = store()->getFloatForKey("WS_CURRENT_SESSION_TIME", 20.f);
    m_iBestScore = store()->getIntegerForKey("WS_BEST_SCORE");
    m_iScore = store()->getIntegerForKey("WS_SCORE");
    me_bShowAds = false;
    // The back key goes to the manager, which knows whether a popup is open. The null test covers
    // a key that comes before the manager is created further down.
    games::listenToKeys(this, [](int) {}, [this](int code) {
        if (code == static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) && !m_backbutton && m_pPopUpManager != nullptr)
            m_pPopUpManager->OnKeyButtonPressed();
    });

    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);
    Sprite* bar = games::topStrip(true);
    addChild(bar, 1);
    m_pBackButton = games::backButton(getRespectiveHeight(965.f), [this] { onButtonBack(); });
    // The time over the fill and ring, which would otherwise hide it.
    m_clock = games::addClock(this, static_cast<int>(m_fSecondsLeft), 0.f, 1, 2);
    m_clock.back->setColor(me_colorButton);
    m_clock.text->setColor(kClockInk);
    m_clock.ring->setColor(me_colorButton);
    m_pCoinsBack = games::picture("Coins_Back.png");
    m_pCoinsBack->setPosition(Vec2(624.f, getRespectiveHeight(968.f)));
    m_pCoinsBack->setScaleY(me_fScaleY);
    m_pCoinsBack->setTag(2);
    addChild(m_pCoinsBack, 1);
    Sprite* coin = games::picture("Zandri.png");
    coin->setPosition(Vec2(714.f, getRespectiveHeight(968.f)));
    coin->setScaleY(me_fScaleY);
    addChild(coin, 1);
    m_pCoinLabel = games::ttfLabel(std::to_string(wallet()->getCoinCount()), 30);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setColor(Color3B::BLACK);
    m_pCoinLabel->setPosition(Vec2(627.f, getRespectiveHeight(968.f)));
    m_pCoinLabel->setScaleY(me_fScaleY);
    // A count of seven digits, from 1000000 up, gets a smaller font to fit the coin plate.
    if (wallet()->getCoinCount() > 999999) m_pCoinLabel->setSystemFontSize(25);
    addChild(m_pCoinLabel, 2);

    m_pHintButton = wordsearch::smallRedButton([this](Ref*) { OnHintButtonPressed(); }, Vec2(0.f, -9.f));
    m_pHintButton->setName("HintButton");
    m_pHintButton->setPosition(Vec2(630.f, getRespectiveHeight(830.f)));
    m_pHintButton->setScaleX(0.8f);
    m_pHintButton->setScaleY(0.8f * me_fScaleY);
    const Size hs = m_pHintButton->getContentSize();
    m_pHintLabel = games::systemLabel("", 27, Size(0, 100));
    m_pHintLabel->setName("HintLabel");
    m_pHintButton->addCustomChild(m_pHintLabel, 1);
    m_pPriceCoin = games::picture("Zandri.png");
    m_pPriceCoin->setScale(0.5f);
    m_pPriceCoin->setPosition(Vec2(0.8f * hs.width, 0.4f * hs.height));
    m_pHintButton->addCustomChild(m_pPriceCoin, 1);
    m_pHintIcon = games::picture("HintIcon.png");
    m_pHintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pHintIcon->setPosition(Vec2(20.f, hs.height / 2.f + 5.f));
    m_pHintButton->addCustomChild(m_pHintIcon, 2);
    relabelHint();
    m_pFreeHintButton = wordsearch::smallRedButton([this](Ref*) { OnFreeHintButtonPressed(); }, Vec2(0.f, -9.f));
    m_pFreeHintButton->setName("FreeHintButton");
    // Both hint buttons stand on the same spot, and the experiment flag below decides which one is
    // visible. They also share the size hs, so a change of picture for one affects the captions of
    // both.
    m_pFreeHintButton->setPosition(Vec2(630.f, getRespectiveHeight(830.f)));
    m_pFreeHintButton->setScaleX(0.8f);
    m_pFreeHintButton->setScaleY(0.8f * me_fScaleY);
    m_pFreeHintButton->setVisible(false);
    Label* freeCaption = games::systemLabel(games::tr("Hint") + "\n", 25, Size(0, 150), TextHAlignment::LEFT);
    freeCaption->setPosition(Vec2(hs.width / 2.f + 25.f, hs.height / 2.f + 4.5f));
    m_pFreeHintButton->addCustomChild(freeCaption, 1);
    m_pFreeHintCount = games::systemLabel(std::to_string(wallet()->getHintCount()), 25, Size(0, 150), TextHAlignment::LEFT);
    m_pFreeHintCount->setPosition(Vec2(hs.width / 2.f + 25.f, 0.35f * hs.height));
    m_pFreeHintButton->addCustomChild(m_pFreeHintCount, 1);
    if (me_bExperiment1Enabled) {
        m_pHintButton->setVisible(false);
        m_pFreeHintButton->setVisible(true);
    }
    Menu* menu = Menu::create();
    menu->setName("HudMenu");
    menu->setPosition(Vec2::ZERO);
    menu->addChild(m_pHintButton);
    menu->addChild(m_pBackButton);
    menu->addChild(m_pFreeHintButton);
    addChild(menu, 1);
    // The manager has to exist before any button can be pressed, since the back and hint handlers
    // use it without a null test. It is added at order 3, above the HUD's own parts at 1 and 2.
    m_pPopUpManager = WS_PopUpManager::create(this, WS_ScreenType_Challenge);
    addChild(m_pPopUpManager, 3);
    Label* caption = games::systemLabel(games::tr("WordsFound"), 25, Size(0, 100));
    caption->setColor(Color3B::BLACK);
    caption->setPosition(Vec2(caption->getContentSize().width * 0.6f, getRespectiveHeight(874.f)));
    caption->setScaleY(me_fScaleY);
    addChild(caption, 1);
    m_pWordsLabel = games::systemLabel(std::to_string(store()->getIntegerForKey("WS_WORD_FOUND")), 35, Size(0, 100));
    m_pWordsLabel->setName("WordsFound");
    m_pWordsLabel->setColor(Color3B::BLACK);
    // The distance from the left edge is five times the width of one digit, measured on a
    // throwaway label, so it follows the font and not the number shown.
    m_pWordsLabel->setPosition(Vec2(games::systemLabel("0", 35, Size(0, 100))->getContentSize().width * 5.f,
                                    getRespectiveHeight(825.f)));
    m_pWordsLabel->setScaleY(me_fScaleY);
    addChild(m_pWordsLabel, 1);
    UpdateTimer();

    // Play is held for one second after the HUD is built. Until startGame runs, m_bRunning is not
    // set here, the buttons are off and the paused state makes the hint handlers return early.
    setEnableUIButtons(false);
    setState(eGameState_Paused);
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] { startGame(); })));
}

WS_RushHudLayer::~WS_RushHudLayer() {
    wordsearch::breadcrumb("WS_RushHudLayer", "Destructor");
    // The kept listeners hold callbacks into this layer and its labels, so they go before the
    // children they would write to.
    m_pListeners->clear();
    removeAllChildrenWithCleanup(true);
}

void WS_RushHudLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // Listeners go as soon as the scene starts to leave, children's included, so a key or event
    // during the transition no longer reaches a HUD on its way out.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// Chooses between two faces of the button. With no hints it shows the price and the coin; with
// three it reads the free-hint text followed by " X3" and hides the coin. It must run again after
// the hint count changes.
void WS_RushHudLayer::relabelHint() {
    const Size hs = m_pHintButton->getContentSize();
    const int hints = wallet()->getHintCount();
    if (hints < 1) {
        m_pHintLabel->setString(games::tr("Hint") + "\n" + std::to_string(kHintPrice));
        m_pHintLabel->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
        m_pHintLabel->setPosition(Vec2(hs.width / 2.f + 25.f, hs.height / 2.f + 4.7f));
        m_pPriceCoin->setVisible(true);
    } else {
        // The longest int takes 11 characters, so with " X" and the terminator the text needs 14
        // of these 32 bytes.
        char count[32];
        std::snprintf(count, sizeof count, " X%d", hints);
        m_pHintLabel->setString(games::tr("FreeHint") + count);
        m_pHintLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        m_pHintLabel->setPosition(Vec2(0.6f * hs.width, 0.5f * hs.height));
        m_pPriceCoin->setVisible(false);
    }
}

// Enabling also starts the ticking loop, slow above 10 seconds and fast from 10 down. A caller
// that wants silence therefore has to stop the sounds after enabling, not before.
void WS_RushHudLayer::setEnableUIButtons(bool enabled) {
    if (enabled) PlayTickSound(m_fSecondsLeft > 10.f ? 0 : 1);
    m_pHintButton->setEnabled(enabled);
    m_pFreeHintButton->setEnabled(enabled);
    m_pBackButton->setEnabled(enabled);
}

// Refreshes the words-found label as well, so a caller that changes WS_WORD_FOUND in the store
// must write it before calling this.
void WS_RushHudLayer::UpdateCoins() {
    m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount()));
    m_pWordsLabel->setString(std::to_string(store()->getIntegerForKey("WS_WORD_FOUND")));
}

void WS_RushHudLayer::UpdateHints() { m_pFreeHintCount->setString(std::to_string(wallet()->getHintCount())); }

void WS_RushHudLayer::CreateUpdateCoinEvent() {
    // The manager may ask for this more than once; a second set of listeners would refresh the
    // labels twice for each wallet change.
    if (m_bWalletListeners) return;
    m_bWalletListeners = true;
    games::listenToWallet(*m_pListeners, this, [this] { UpdateCoins(); }, [this] { UpdateHints(); });
}

void WS_RushHudLayer::PlayTickSound(int type) {
    if (type == 0) games::playLoop("Sound/sfx_clock.mp3");
    if (type == 1) games::playLoop("Sound/sfx_clock_fast.mp3");
}

// One blink lasts twice d: 0.125 gives the clock's fill a cycle of a quarter of a second. The tag
// marks the sprite as blinking, which setTimer tests and doStopAlertAnimation uses to stop it.
void WS_RushHudLayer::doAlertAnimation(Sprite* sprite, float d, const Color3B& c1, const Color3B& c2) {
    Action* blink = RepeatForever::create(Sequence::create(TintTo::create(d, c1), TintTo::create(d, c2)));
    blink->setTag(1);
    sprite->runAction(blink);
}

void WS_RushHudLayer::doStopAlertAnimation(Sprite* sprite, const Color3B& colour) {
    if (sprite->getActionByTag(1) != nullptr) sprite->stopActionByTag(1);
    // Stopping the blink leaves the sprite at whatever tint it had reached, so the resting colour
    // is set outright, also when no blink was running.
    sprite->setColor(colour);
}

void WS_RushHudLayer::doCountAddUpAnimation(const Vec2& position, float distance, int amount, bool xp) {
    games::CountUpStyle style;
    style.name = "CountFlight";
    games::countUp(this, position, distance, amount, xp, style);
}

void WS_RushHudLayer::OnTouchBegan(const Vec2& point) { m_pPopUpManager->OnTouchBegan(point); }

// Asks before leaving. The quit mark is set before the popup opens, stays if the player confirms,
// and is cleared by onNoFromExitPopUp; OnGameOver reads it to report the run as not won.
void WS_RushHudLayer::onButtonBack() {
    games::stopSounds();
    wordsearch::playSound("Sound/sfx_transition.mp3");
    store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    setEnableUIButtons(false);
    setState(eGameState_Paused);
    m_bQuitAsked = true;
    m_pPopUpManager->LoadPopUp(6, 0);
}

void WS_RushHudLayer::OnHintButtonPressed() {
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    // A touch can arrive while a popup, the shutter or the end of the run holds the game, so hints
    // are given only in the playing state.
    if (state() != eGameState_Playing || me_eGameMode != 2) return;
    // An owned hint is spent before coins are considered. WS_R_HINTS counts both kinds for the
    // report at the end of the run.
    if (wallet()->getHintCount() >= 1) {
        store()->setIntegerForKey("WS_R_HINTS", store()->getIntegerForKey("WS_R_HINTS") + 1);
        wallet()->addHints(-1, HintRewardType(0), "");
        relabelHint();
        spentHint();
    } else if (wallet()->getCoinCount() < kHintPrice) {
        // Too poor for a hint: play pauses, the manager offers ways to earn coins, and the return
        // keeps the hint from being shown unpaid.
        me_strLoaction = "WordSearchChallengeHint";
        setState(eGameState_Paused);
        games::stopSounds();
        games::toast("NotEnoughZandri");
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    } else {
        store()->setIntegerForKey("WS_R_HINTS", store()->getIntegerForKey("WS_R_HINTS") + 1);
        games::postZandriSpent("WordSearchChallengeHint", kHintPrice);
        wordsearch::flyCoins(this, Vec2(m_pCoinsBack->getPositionX() + 10.f, m_pCoinsBack->getPositionY()), 0.5f, -kHintPrice);
        // The wallet changes first and the label is read back from it: 60 coins become 35.
        // UpdateCoins is called directly because the wallet listeners may not have been set up
        // yet.
        wallet()->addCoins(-kHintPrice, CoinRewardType(8), eGame_None);
        UpdateCoins();
        spentHint();
    }
    // Before the game layer or its answer list exists there is nothing to reveal, so both pointers
    // are tested.
    if (WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr) list->showHint();
}

void WS_RushHudLayer::OnFreeHintButtonPressed() {
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    if (state() != eGameState_Playing || me_eGameMode != 2) return;
    // This button does not fall back on coins. With no hints left it pauses and opens an offer:
    // online, the one whose turn it is; offline, type 45.
    if (wallet()->getHintCount() < 1) {
        me_strLoaction = "WordSearchChallengeHint";
        setState(eGameState_Paused);
        games::stopSounds();
        const int position = store()->getIntegerForKey("HINTS_SECOND_PRIORITY");
        if (games::bridge()->isNetworkAvailable())
            ShowHintsAndVideoPriorityPopUp(position);
        else
            m_pPopUpManager->LoadPopUp(45, 0);
        return;
    }
    store()->setIntegerForKey("WS_R_HINTS", store()->getIntegerForKey("WS_R_HINTS") + 1);
    wallet()->addHints(-1, HintRewardType(0), "");
    UpdateHints();
    spentHint();
    if (WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr) list->showHint();
}

// Offers take turns. The store holds the position of the next one, so the rotation carries on
// across grids and restarts of the app.
void WS_RushHudLayer::ShowHintsAndVideoPriorityPopUp(int n) {
    const games::HintOffer offer = games::hintOfferAt(n);
    m_pPopUpManager->LoadPopUp(offer.type, 0);
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
}

// ---------------------------------------------------------------------------
// The clock and scoring

void WS_RushHudLayer::startGame() {
    // Play begins here both after the constructor's wait and when the shutter opens again. The
    // state is set before the buttons go on, because their handlers refuse to act in any other
    // state.
    m_pShutter->UpdateShutterMessage();
    setState(eGameState_Playing);
    setEnableUIButtons(true);
    m_bRunning = true;
    m_pBackButton->setEnabled(true);
    PlayTickSound(0);
}

void WS_RushHudLayer::playsound() { PlayTickSound(m_fSecondsLeft <= 10.f ? 1 : 0); }

void WS_RushHudLayer::OnUpdateFrame(float dt) {
    if (m_bRunning) {
        // The clock runs on the frames' time: a slow device does not get
        // more seconds than a fast one.
        m_fSecondTimer.add(dt);
        while (m_bRunning && m_fSecondTimer.take()) clockSecond();
    }
    // Stands outside the running test because the revive popup opens when the clock has stopped,
    // and its own countdown still needs the frames.
    onupdateForRevive(dt);
}

// One whole second of play. The new value is stored before setTimer, which may find the time used
// up and start the time-out.
void WS_RushHudLayer::clockSecond() {
    m_fSecondsLeft -= 1.f;
    // Kept in memory each second; a found word, a revive, the grid's end
    // and the background step write it (a commit a second would be a disk
    // write a second for nothing).
    store()->setFloatForKey("WS_CURRENT_SESSION_TIME", m_fSecondsLeft);
    setTimer();
}

void WS_RushHudLayer::onupdateForRevive(float dt) {
    // The popup gets no time except through here. The type is checked first and the cast again, so
    // another popup under that number is left alone.
    if (m_pPopUpManager->getPopUp() != nullptr && m_pPopUpManager->getPopUpType() == 15) {
        if (auto* revive = dynamic_cast<WS_RevivePopUp*>(m_pPopUpManager->getPopUp())) revive->OnUpdateFrame(dt);
    }
}

void WS_RushHudLayer::setTimer() {
    // Each second adds 5 percent to the ring, so a fresh clock of 20 seconds fills it exactly: 20
    // times 5 is 100.
    m_fProgress += 5.f;
    ++m_iSecondsTicked;
    // The previous second's fill may still be running; two at once would pull the ring to
    // different values. The new one starts from the percentage shown, so it does not jump.
    m_clock.ring->stopActionByTag(1);
    Action* fill = EaseSineInOut::create(ProgressFromTo::create(1.f, m_clock.ring->getPercentage(), m_fProgress));
    fill->setTag(1);
    m_clock.ring->runAction(fill);
    // The blink's tag doubles as the sign that the alarm is on. From 20 seconds the tenth tick
    // reaches 10 and starts it; at 9 the tag is found and the toast and fast ticking are not
    // repeated.
    if (m_fSecondsLeft <= 10.f && m_clock.fill->getActionByTag(1) == nullptr) {
        m_clock.text->setColor(kClockInk);
        PlayTickSound(1);
        games::bridge()->ShowToastMessage(LanguageTranslator::withNumber(games::tr("SecondLeft"), 10));
        doAlertAnimation(m_clock.fill, 0.125f, Color3B::RED, Color3B::WHITE);
        doAlertAnimation(m_clock.back, 0.25f, Color3B::RED, Color3B::ORANGE);
    }
    UpdateTimer();
    // Clearing m_bRunning also ends the catch-up loop in OnUpdateFrame, so a long frame cannot
    // count past zero. The revive question is passed on to follow the closing shutter.
    if (m_fSecondsLeft <= 0.f) {
        m_fSecondsLeft = 0.f;
        m_bRunning = false;
        m_clock.text->setColor(Color3B(3, 73, 7));
        games::stopSounds();
        wordsearch::playSound("Sound/sfx_wrong_answer.mp3");
        OnGamePause([this] { OnReviveOption(); });
    }
}

void WS_RushHudLayer::UpdateTimer() {
    const int s = static_cast<int>(m_fSecondsLeft);
    // The fraction is cut off, so 9.5 shows as 9, and a negative time shows as zero.
    m_clock.text->setString(games::clockText(s < 0 ? 0 : s));
}

// Pays for a word found while others remain. It stops the alarm, adds coins and 3 points, refills
// the clock and writes the totals to the store, so leaving now keeps them. The grid's last word
// goes through OnAnswerCompleted instead.
void WS_RushHudLayer::onCurrentWordCompleted() {
    m_bRunning = true;
    m_clock.ring->stopActionByTag(1);
    setEnableUIButtons(false);
    doStopAlertAnimation(m_clock.fill, Color3B::WHITE);
    doStopAlertAnimation(m_clock.back, me_colorButton);
    games::stopSounds();
    wordsearch::playSound("Sound/sfx_level_clear.mp3");
    wallet()->addCoins(wordsearch::challengeWordCoins(), CoinRewardType(6), eGame_None);
    ++m_iGridWords;
    // The count of words in this grid is also the experience it will be worth; OnAnswerCompleted
    // adds it to the player's total when the grid is done.
    store()->setIntegerForKey("WS_XP_VALUE", m_iGridWords);
    me_strLoaction = "WordSearchChallenge";
    games::postZandriEarned("WordSearchChallenge", wordsearch::challengeWordCoins());
    store()->setIntegerForKey("WS_R_COINS", store()->getIntegerForKey("WS_R_COINS") + wordsearch::challengeWordCoins());
    store()->setIntegerForKey("WS_SCORE", store()->getIntegerForKey("WS_SCORE") + 3);
    if (store()->getIntegerForKey("WS_SCORE") > store()->getIntegerForKey("WS_BEST_SCORE"))
        store()->setIntegerForKey("WS_BEST_SCORE", store()->getIntegerForKey("WS_SCORE"));
    m_iScore += 3;
    // m_bRunning stays true through the one-second button lock below, so about a second is counted
    // while the buttons are off and the player has close to 20 when they return. The ring starts
    // again from empty with it.
    m_fSecondsLeft = 21.f;
    m_fProgress = 0.f;
    m_clock.ring->setPercentage(0.f);
    store()->setFloatForKey("WS_CURRENT_SESSION_TIME", 21.f);
    store()->setFloatForKey("LIFESCALEUPDATE", 0.1f);
    doCountAddUpAnimation(Vec2(m_pCoinLabel->getPositionX(), m_pCoinLabel->getPositionY() - 80.f), 80.f,
                          wordsearch::challengeWordCoins(), false);
    store()->setIntegerForKey("WS_WORD_FOUND", store()->getIntegerForKey("WS_WORD_FOUND") + 1);
    store()->flush();
    // Comes after WS_WORD_FOUND has been raised, since it reads that key for the words label.
    UpdateCoins();
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] {
                                   enableUIButtons();
                                   playsound();
                               })));
}

// Closes a finished grid. The clock stops before anything is paid, so no tick can run out during
// the move to the next grid, and everything the next HUD reads is in the store before
// LoadNextPuzzle.
void WS_RushHudLayer::OnAnswerCompleted() {
    m_bRunning = false;
    m_clock.ring->stopActionByTag(1);
    setState(eGameState_Paused);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    setEnableUIButtons(false);
    doStopAlertAnimation(m_clock.fill, Color3B::WHITE);
    doStopAlertAnimation(m_clock.back, me_colorButton);
    SessionManager::getInstance()->UpdatePlayedTime(static_cast<float>(m_iSecondsTicked));
    games::stopSounds();
    wordsearch::playSound("Sound/sfx_level_clear.mp3");
    ++m_iGridWords;
    m_iGridCoins += wordsearch::challengeWordCoins();
    store()->setIntegerForKey("WS_WORD_FOUND", store()->getIntegerForKey("WS_WORD_FOUND") + 1);
    store()->setIntegerForKey("WS_XP_VALUE", m_iGridWords);
    // Experience is banked per finished grid, one point a word: a player at 100 who completes a
    // grid of 8 words is stored at 108. WS_XP_VALUE has to be written first, as it is read back
    // here.
    games::storeLanguageXp(wordsearch::xpKey(me_Language),
                           wordsearch::playerXp() + store()->getIntegerForKey("WS_XP_VALUE"));
    // The grid's last word is paid once, as every other word is.
    wallet()->addCoins(wordsearch::challengeWordCoins(), CoinRewardType(6), eGame_None);
    store()->setIntegerForKey("WS_R_COINS", store()->getIntegerForKey("WS_R_COINS") + wordsearch::challengeWordCoins());
    store()->setIntegerForKey("WS_SCORE", store()->getIntegerForKey("WS_SCORE") + 3);
    store()->flush();
    if (store()->getIntegerForKey("WS_SCORE") > store()->getIntegerForKey("WS_BEST_SCORE"))
        store()->setIntegerForKey("WS_BEST_SCORE", store()->getIntegerForKey("WS_SCORE"));
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Praise);
    m_iScore += 3;
    // The next grid's HUD reads this as its starting time, so what was left on this grid is not
    // carried over.
    m_fSecondsLeft = 20.f;
    store()->setFloatForKey("WS_CURRENT_SESSION_TIME", 20.f);
    store()->setFloatForKey("LIFESCALEUPDATE", 0.1f);
    store()->flush();
    doCountAddUpAnimation(Vec2(m_pCoinLabel->getPositionX(), m_pCoinLabel->getPositionY() - 80.f), 80.f, 3, false);
    m_pCoinLabel->setString(std::to_string(m_iGridCoins));
    LoadNextPuzzle();
}

void WS_RushHudLayer::LoadNextPuzzle() {
    // Leaves 0.8 seconds for the coin flight and the sound before the scene changes.
    runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this] { OnWordCompleted(); })));
}

void WS_RushHudLayer::OnWordCompleted() {
    // Shares m_bLeaving with OnBackButtonPressed, so whichever asks first replaces the scene and
    // the other does nothing.
    if (m_bLeaving) return;
    m_bLeaving = true;
    Director::getInstance()->replaceScene(TransitionFade::create(0.3f, WS_RushGameScene::create()));
}

void WS_RushHudLayer::OpenShutterAndStartGame() {
    stopActionByTag(1);
    // Play resumes from the shutter's callback, not right away, so the clock does not run while
    // the grid is still covered.
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this] { startGame(); });
}

void WS_RushHudLayer::onNoFromExitPopUp() {
    // Without this a later time-out would be reported as a quit and its result card opened with 1
    // instead of 0.
    m_bQuitAsked = false;
    m_pBackButton->setEnabled(true);
    setEnableUIButtons(true);
    setState(eGameState_Playing);
}

// Resumes after a hint or coin offer. The quit mark is left as it is, since that way in does not
// set it.
void WS_RushHudLayer::onCloseFromHintPopUp() {
    setEnableUIButtons(true);
    setState(eGameState_Playing);
}

void WS_RushHudLayer::OnBackButtonPressed() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    games::stopSounds();
    wordsearch::playSound("Sound/sfx_transition.mp3");
    // The run ends here, so the time, score, coins and words go back to their starting values and
    // the next challenge begins afresh. The best score is kept.
    store()->setFloatForKey("WS_CURRENT_SESSION_TIME", 20.f);
    store()->setIntegerForKey("WS_SCORE", 0);
    store()->setIntegerForKey("WS_R_COINS", 0);
    store()->setIntegerForKey("WS_WORD_FOUND", 0);
    store()->flush();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, WS_MenuScene::create()));
}

// ---------------------------------------------------------------------------
// Time-out, revive and game over

void WS_RushHudLayer::OnGamePause(const std::function<void()>& then) {
    // Brings every moving part to rest before the shutter closes: sounds, state, clock, buttons
    // and both blinks. What comes next is handed to the shutter animation as its callback.
    games::stopSounds();
    setState(eGameState_Paused);
    m_bRunning = false;
    setEnableUIButtons(false);
    doStopAlertAnimation(m_clock.fill, Color3B::WHITE);
    doStopAlertAnimation(m_clock.back, me_colorButton);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, then);
}

void WS_RushHudLayer::OnReviveOption() {
    const char* offer = nullptr;
    // A run gets up to two offers, one for each key. The first time-out uses WS_ISREVIVE, the
    // second WS_ISREVIVE_SECOND, and the third finds both set and goes to OnGameOver.
    if (!store()->getBoolForKey("WS_ISREVIVE"))
        offer = "WS_ISREVIVE";
    else if (!store()->getBoolForKey("WS_ISREVIVE_SECOND"))
        offer = "WS_ISREVIVE_SECOND";
    if (offer == nullptr) {
        store()->setIntegerForKey("WS_WORD_FOUND", 0);
        OnGameOver();
        return;
    }
    // The offer is marked as used and written out before the popup opens, so closing the app
    // during the question does not win it back.
    store()->setBoolForKey(offer, true);
    store()->flush();
    SessionManager::getInstance()->setRevive(false);
    setEnableUIButtons(false);
    setState(eGameState_Paused);
    me_strLoaction = "WordSearchChallenge";
    m_pPopUpManager->LoadPopUp(15, 0);
}

void WS_RushHudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by copy, because the caller's string may be gone when the delay ends.
    // The action runs on this layer, so it stops with it.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name] { LoadOtherPopUp(this, name); })));
}

// Turns a result name into the next step. Names that need more than a popup are handled one by
// one; the rest come from the table, and a name that matches nothing is ignored.
void WS_RushHudLayer::LoadOtherPopUp(Ref* /*sender*/, const std::string& name) {
    // The state belongs to each row because one popup can serve two moments: type 13 pauses a live
    // run as "NotEnoughZandri" but keeps an ended one over as "OverNotenoughZandri".
    static const struct {
        const char* name;
        int type;
        eGameState state;
    } kTable[] = {{"FreeZandri", 5, eGameState_Paused},        {"NotEnoughZandri", 13, eGameState_Paused},
                  {"OverNotenoughZandri", 13, eGameState_RoundOver}, {"MiniRoll", 12, eGameState_Paused},
                  {"BuyZandri", 2, eGameState_Paused},         {"DailyBonus", 4, eGameState_Paused},
                  {"FBRequest_Hints", 54, eGameState_Paused},  {"FB_Invite_Frnds", 55, eGameState_Paused}};
    if (name == "LevelUp") {
        setState(eGameState_RoundOver);
        m_pPopUpManager->LoadPopUp(8, 0);
        return;
    }
    if (name == "RGameComplete") {
        // The report goes out before the card opens and reads its counters from the store. The
        // card gets 1 when the player quit and 0 when the time ran out.
        postEventForCompletion();
        store()->setFloatForKey("WS_CURRENT_SESSION_TIME", 20.f);
        store()->flush();
        setEnableUIButtons(false);
        setState(eGameState_RoundOver);
        m_pPopUpManager->LoadPopUp(16, m_bQuitAsked ? 1 : 0);
        return;
    }
    if (name == "Revive") {
        revive("WS_COIN_BUTTON_REVIVE", 0.f, true);
        return;
    }
    if (name == "Video") {
        revive("WS_VIDEO_BUTTON_REVIVE", 40.f, false);
        return;
    }
    if (name == "Get_Hints") {
        setEnableUIButtons(false);
        // Hints can also be asked for once the run is over. Changing that to paused would let the
        // ended run look like one that can resume.
        if (state() != eGameState_RoundOver) setState(eGameState_Paused);
        m_pPopUpManager->LoadPopUp(45, 0);
        return;
    }
    for (const auto& row : kTable) {
        if (name == row.name) {
            setEnableUIButtons(false);
            setState(row.state);
            m_pPopUpManager->LoadPopUp(row.type, 0);
            return;
        }
    }
}

// Gives 10 more seconds and marks the way it was paid for, so the next revive popup disables that
// button. After coins on the first offer, the second one can be taken by video alone.
void WS_RushHudLayer::revive(const char* usedKey, float ringTotal, bool coin) {
    store()->setBoolForKey(usedKey, true);
    UpdateCoins();
    m_fSecondsLeft += 10.f;
    if (coin) m_fClockTotal += 20.f;
    store()->setFloatForKey("LIFESCALEUPDATE", 1.f);
    // Written out at once, so the extra seconds survive if the app closes before the shutter has
    // opened.
    store()->setFloatForKey("WS_CURRENT_SESSION_TIME", m_fSecondsLeft);
    store()->flush();
    m_iScore = store()->getIntegerForKey("WS_SCORE");
    if (store()->getIntegerForKey("WS_SCORE") > store()->getIntegerForKey("WS_BEST_SCORE"))
        store()->setIntegerForKey("WS_BEST_SCORE", store()->getIntegerForKey("WS_SCORE"));
    const float total = coin ? m_fClockTotal : ringTotal;
    // Sets the ring so that it fills as the added time ends. For a total of 40 it is 2.5 times 20,
    // or 50 percent; ten seconds at 5 percent each then bring it to 100.
    m_fProgress = (100.f / total) * std::floor(total - 20.f);
    m_clock.ring->stopActionByTag(1);
    Action* fill = EaseSineInOut::create(ProgressFromTo::create(0.25f, m_clock.ring->getPercentage(), m_fProgress));
    fill->setTag(1);
    m_clock.ring->runAction(fill);
    UpdateTimer();
    // The clock was stopped by the time-out, and startGame sets it running again once the shutter
    // is open.
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this] { startGame(); });
}

// Ends the run for good, after a time-out with no offer left or a confirmed quit. It settles the
// best score first, then clears the values a new run must not inherit, and last chooses between
// the level-up popup and the result card.
void WS_RushHudLayer::OnGameOver() {
    games::stopSounds();
    m_pHintButton->setEnabled(false);
    m_pBackButton->setEnabled(false);
    setEnableUIButtons(false);
    stopActionByTag(1);
    // A run the player quits ends as not won, as a quit does in every game.
    if (m_bQuitAsked) wallet()->sendGameEndCounter(false);
    // An equal score is written too, which changes nothing in the store. The best score held here
    // was read when this HUD was built.
    if (m_iScore >= m_iBestScore) {
        m_iBestScore = m_iScore;
        store()->setIntegerForKey("WS_BEST_SCORE", m_iScore);
    }
    store()->setIntegerForKey("WS_WORD_FOUND", 0);
    store()->setFloatForKey("WS_CURRENT_SESSION_TIME", 20.f);
    store()->flush();
    const int xp = wordsearch::playerXp();
    const int level = wordsearch::playerLevel();
    // A level needs 8 times its square in experience, with the division in whole numbers. At 200,
    // 200 / 8 is 25 and the target is 5; at 199 it is 24, whose root 4.89 is cut to 4.
    const int target = static_cast<int>(std::sqrt(static_cast<double>(xp / 8)));
    if (level < target) {
        // The run ends in a level-up: its report goes now, since the
        // game-complete popup that follows is opened without it.
        postEventForCompletion();
        // The popup opens in the first step, and the picture is taken three seconds later so that
        // it shows the popup in place.
        runAction(Sequence::create(CallFunc::create([this] { LoadOtherPopUp(this, "LevelUp"); }), DelayTime::create(3.f),
                                   CallFunc::create([this] { CaptureScreenShot(); })));
        const std::string key = wordsearch::playerLevelKey(me_Language);
        if (!key.empty()) {
            // The stored level rises by one even if the target is further ahead: from 3 with a
            // target of 5 it becomes 4, and the next ended run can raise it again. With nothing
            // stored it counts as 1 and becomes 2.
            store()->setIntegerForKey(key.c_str(), store()->getIntegerForKey(key.c_str(), 1) + 1);
            store()->flush();
        }
        wallet()->sendLevelUpCounter(eGame_WordSearch, eGameType_Challenge, level + 1);
    } else {
        // The result card needs no report beforehand, because LoadOtherPopUp sends it under this
        // name.
        runAction(Sequence::create(CallFunc::create([this] { LoadOtherPopUp(this, "RGameComplete"); }),
                                   DelayTime::create(0.8f), CallFunc::create([this] { CaptureScreenShot(); })));
    }
    games::storeLanguageXp(wordsearch::xpKey(me_Language), xp);
    // WS_WORD_FOUND has been cleared above, so this also sets the words label to 0.
    UpdateCoins();
    wordsearch::flyCoins(this, Vec2(m_pCoinLabel->getPositionX(), m_pCoinLabel->getPositionY() - 100.f), 0.5f, m_iGridCoins);
}

void WS_RushHudLayer::postEventForCompletion() {
    // All counters come from the store, as a run can span several HUDs. The revive value is what
    // the last revive popup left: 0 from its opening, 1 once the revive was taken.
    games::postChallengeOver("WordSearch_", "TimeOver", 25, store()->getIntegerForKey("WS_R_HINTS"),
                             store()->getIntegerForKey("COMMONREVIVE"), store()->getIntegerForKey("WS_R_COINS"));
}

// The callback is empty, so a failed capture passes without notice and the popup on show is not
// affected.
void WS_RushHudLayer::CaptureScreenShot() { Device::captureScreen([](bool, const std::string&) {}, "screenshot.png"); }
