/*
 * Shows the Quest HUD and carries a solved puzzle through coins, experience and pop-ups to the
 * next scene. OnAnswerCompleted starts a chain: the shutter closes, CheckForLevelUp settles the XP
 * and opens a result pop-up, and LoadNextPuzzle or backtoMenu leaves the scene. Coins and stored
 * hints belong to the shared wallet and the labels mirror it, so the wallet is changed first and
 * the labels after. The puzzle clock runs on ticks the board sends while the state is Playing, so
 * leaving that state for a pop-up also stops the clock.
 */
#include "games/wordsearch/WS_HudLayer.h"

#include <cmath>
#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/AppsFlyerManager.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/ScaleXY.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/EventListenerCustom.h"
#include "engine/base/EventListenerKeyboard.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_MenuScene.h"
#include "games/wordsearch/WS_WordSearchUi.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
UserDefault* store() { return UserDefault::getInstance(); }
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
PlayerController* wallet() { return PlayerController::sharedController(); }
void setState(eGameState s) { GameManager::getInstance()->SetGameState(s); }
eGameState state() { return GameManager::getInstance()->getGameState(); }
// Coins charged for one hint once the free one and the stored ones are gone.
constexpr int kHintPrice = 25;
}  // namespace

float WS_HudLayer::getRespectiveHeight(float y) { return wordsearch::respectiveHeight(y); }

// Builds the buttons and labels before the menu, the pop-up manager and the shutter start, since
// those steps use them. The board is not linked yet: m_pGameLayer is set afterwards through
// setGameLayer, so nothing here may rely on it.
WS_HudLayer::WS_HudLayer() : m_pWalletListeners(std::make_unique<games::KeptListeners>()) {
    init();
    setName("WS_HudLayer");
    wordsearch::breadcrumb("WS_HudLayer", "Constructor");
    me_strLoaction = "WordSearchQuest";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    store()->setBoolForKey("WS_CHALLENGE_PLAYED", true);
    store()->flush();
    // The totals continue from the stored values, so m_iCoinsEarned is a running sum over puzzles
    // and not the earnings of this board.
    m_fTotalTimePlayed = store()->getFloatForKey("WS_TOTAL_TIME_PLAYED", 0.f);
    m_iCoinsEarned = static_cast<int>(store()->getFloatForKey("WS_TOTAL_COIN_EARNED", 0.f));
    // Remembers the language this HUD was built for, so IsOtherLanguageSelected can tell when the
    // player has switched since.
    m_strLanguage = me_Language;
    me_bIsOfferEarn = true;
    me_bIsPromotionOfferEarn = true;
    me_bOfferEarnSucceed = me_bOfferEarnFailed = false;
    me_bPromotionOfferEarnSucceed = me_bPromotionOfferEarnFailed = false;
    me_bIsVideoAds = true;
    me_bVideoAdsSucceed = me_bVideoAdsFailed = false;
    m_backbutton = false;
    if (bridge()->isPlayServicesLoggedIn() && store()->getBoolForKey("WS_FirstTimeSignIn")) {
        store()->setBoolForKey("WS_FirstTimeSignIn", false);
        store()->flush();
    }
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        // The pop-up manager is created further down, so the handler tests it for null. The back
        // key is handed to that manager and does not leave the scene directly.
        if (code == EventKeyboard::KeyCode::KEY_BACK && !m_backbutton && m_pPopUpManager != nullptr)
            m_pPopUpManager->OnKeyButtonPressed();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);

    // The bar hands back its parts; its two buttons join the HUD menu below together with the hint
    // buttons.
    wordsearch::TopBar bar = wordsearch::buildTopBar(this, [this](Ref*) { OnAddCoinButtonPressed(); },
                                                     [this](Ref*) { OnBackButtonPressed(); });
    m_pCoinsBack = bar.coinPlate;
    m_pCoinLabel = bar.coinLabel;
    m_pBuyCoinsButton = bar.addCoins;
    m_pBackButton = bar.back;

    m_pHintButton = getButtonMadeSmall([this](Ref*) { OnHintButtonPressed(); });
    m_pHintButton->setName("HintButton");
    m_pHintButton->setPosition(Vec2(384.f, getRespectiveHeight(966.f)));
    m_pHintButton->setScaleY(me_fScaleY);
    const Size hs = m_pHintButton->getContentSize();
    m_pHintLabel = Label::createWithSystemFont("", "Fonts/Oswald.ttf", 25, Size(0, 700), TextHAlignment::LEFT,
                                               TextVAlignment::TOP);
    m_pHintLabel->setName("HintLabel");
    m_pHintLabel->setPosition(Vec2(hs.width / 2.f + 25.f, hs.height / 2.f + 4.5f));
    m_pHintButton->addCustomChild(m_pHintLabel, 1);
    m_pHintCostIcon = Sprite::create("Zandri.png");
    // A missing picture is replaced by an empty sprite, because setHintLabel and the pulse code
    // use these icons without a null test.
    if (m_pHintCostIcon == nullptr) m_pHintCostIcon = Sprite::create();
    m_pHintCostIcon->setScale(0.35f);
    // These three languages get the coin icon ten units further right, at 55 from the middle
    // instead of 45.
    const bool wide = me_Language == "BANGLA" || me_Language == "MARATHI" || me_Language == "GUJARATI";
    m_pHintCostIcon->setPosition(Vec2(hs.width / 2.f + (wide ? 55.f : 45.f), hs.height / 2.f - 10.f));
    m_pHintButton->addCustomChild(m_pHintCostIcon, 1);
    m_pHintIcon = Sprite::create("HintIcon.png");
    if (m_pHintIcon == nullptr) m_pHintIcon = Sprite::create();
    m_pHintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pHintIcon->setPosition(Vec2(20.f, hs.height / 2.f + 5.f));
    m_pHintButton->addCustomChild(m_pHintIcon, 2);

    // Sits on the same spot as the normal hint button, so just one of the two may be visible at a
    // time.
    m_pFreeHintButton = getButtonMadeSmall([this](Ref*) { OnFreeHintButtonPressed(); });
    m_pFreeHintButton->setName("FreeHintButton");
    m_pFreeHintButton->setPosition(Vec2(384.f, getRespectiveHeight(966.f)));
    m_pFreeHintButton->setScaleY(me_fScaleY);
    m_pFreeHintButton->setVisible(false);
    m_pFreeHintLabel = Label::createWithSystemFont(wordsearch::translate("Hint") + "\n", "Fonts/Oswald.ttf", 25,
                                                   Size(0, 150), TextHAlignment::LEFT, TextVAlignment::CENTER);
    m_pFreeHintLabel->setPosition(Vec2(hs.width / 2.f + 25.f, hs.height / 2.f + 4.5f));
    m_pFreeHintButton->addCustomChild(m_pFreeHintLabel, 1);
    m_pHintCountLabel = Label::createWithSystemFont(std::to_string(wallet()->getHintCount()), "Fonts/Oswald.ttf", 25,
                                                    Size(0, 150), TextHAlignment::LEFT, TextVAlignment::CENTER);
    m_pHintCountLabel->setName("HintCount");
    m_pHintCountLabel->setPosition(Vec2(hs.width / 2.f + 25.f, hs.height * 0.35f));
    m_pFreeHintButton->addCustomChild(m_pHintCountLabel, 1);
    if (Sprite* bulb = Sprite::create("HintIcon.png")) {
        bulb->setAnchorPoint(Vec2(0.f, 0.5f));
        bulb->setPosition(Vec2(20.f, hs.height / 2.f + 5.f));
        m_pFreeHintButton->addCustomChild(bulb, 1);
    }

    // WS_HINT is false until the free first hint has been taken. After that the label shows the
    // stored hints, or the coin price when there are none.
    if (!store()->getBoolForKey("WS_HINT"))
        setHintLabel(HintLabel::Free);
    else
        setHintLabel(wallet()->getHintCount() < 1 ? HintLabel::Price : HintLabel::Stored);
    // The experiment swaps in the button that spends stored hints and hides both ways of dealing
    // in coins: the priced hint button and the buy button.
    if (me_bExperiment1Enabled) {
        m_pHintButton->setVisible(false);
        m_pBuyCoinsButton->setVisible(false);
        m_pFreeHintButton->setVisible(true);
    }
    m_pMenu = Menu::create();
    m_pMenu->setName("HudMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    m_pMenu->addChild(m_pBuyCoinsButton);
    m_pMenu->addChild(m_pBackButton);
    m_pMenu->addChild(m_pHintButton);
    m_pMenu->addChild(m_pFreeHintButton);
    addChild(m_pMenu, 1);
    // Needs the finished HUD as its owner. At depth 3 it draws over the menu and the shutter,
    // which are both at depth 1.
    m_pPopUpManager = WS_PopUpManager::create(this, WS_ScreenType_Quest);
    addChild(m_pPopUpManager, 3);

    if (me_bIsShutter) {
        // No advertisement comes before the stored Quest level has passed 1. The clock is reset
        // before the ad is shown, so the next one is timed from here, and the rating or share
        // prompt waits for the ad's callback.
        if (getLanguagePuzzleCounts() > 1 && games::interstitialDue()) {
            games::resetInterstitialClock();
            AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this] { showRatePopup(); });
        }
        // The buttons stay dead until startGame, which the opening shutter calls when it is done.
        // Without a shutter the board has already set Playing and this block is skipped.
        setEnableUIButtons(false);
        SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
        m_pShutter->UpdateShutterMessage();
        m_pShutter->CloseShutter();
        m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this] { startGame(); });
    }
}

WS_HudLayer::~WS_HudLayer() {
    wordsearch::breadcrumb("WS_HudLayer", "Destructor");
    // The wallet callbacks capture this HUD, so they are dropped before its labels are destroyed.
    m_pWalletListeners->clear();
    removeAllChildrenWithCleanup(true);
}

void WS_HudLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // Removes the key listener along with those of the child nodes, so no back key or button acts
    // while the scene slides out.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

CMenuItemImage* WS_HudLayer::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return wordsearch::smallRedButton(callback, Vec2(0.f, -9.f));
}

// Sets text, layout and coin icon together, so a change of state leaves nothing of the previous
// one. The price text brings its own line break and has no width limit; the two free texts are
// centred in a width of 115. With 3 stored hints the text ends in " X3".
void WS_HudLayer::setHintLabel(HintLabel s) {
    switch (s) {
        case HintLabel::Price:
            m_pHintLabel->setString(wordsearch::translate("Hint") + "\n" + std::to_string(kHintPrice));
            m_pHintLabel->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
            m_pHintLabel->setDimensions(0, 700);
            m_pHintCostIcon->setVisible(true);
            break;
        case HintLabel::Free:
            m_pHintLabel->setString(wordsearch::translate("FreeHint"));
            m_pHintLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
            m_pHintLabel->setDimensions(115, 700);
            m_pHintCostIcon->setVisible(false);
            break;
        case HintLabel::Stored: {
            char count[32];
            std::snprintf(count, sizeof count, " X%d", wallet()->getHintCount());
            m_pHintLabel->setString(wordsearch::translate("FreeHint") + count);
            m_pHintLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
            m_pHintLabel->setDimensions(115, 700);
            m_pHintCostIcon->setVisible(false);
            break;
        }
    }
}

// Keeps the flag and the four buttons in step. The flag is also read by OnBackButtonPressed, so
// code that locks the HUD should go through here.
void WS_HudLayer::setEnableUIButtons(bool enabled) {
    m_bUIButtonsDisabled = !enabled;
    m_pBuyCoinsButton->setEnabled(enabled);
    m_pBackButton->setEnabled(enabled);
    m_pHintButton->setEnabled(enabled);
    m_pFreeHintButton->setEnabled(enabled);
}

// Ends the opening: the board takes strokes and the clock ticks from the moment the state becomes
// Playing.
void WS_HudLayer::startGame() {
    m_pShutter->UpdateShutterMessage();
    setState(eGameState_Playing);
    setEnableUIButtons(true);
}

void WS_HudLayer::closeTheShutter() {
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    m_pShutter->UpdateShutterMessage();
    m_pShutter->CloseShutter();
}

void WS_HudLayer::UpdateCoins() { m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount())); }

void WS_HudLayer::UpdateHints() { m_pHintCountLabel->setString(std::to_string(wallet()->getHintCount())); }

// Registers the wallet listeners once, however often it is called; a second set would refresh the
// labels twice for one change.
void WS_HudLayer::CreateUpdateCoinEvent() {
    if (m_bCoinEventsAdded) return;
    m_bCoinEventsAdded = true;
    games::listenToWallet(*m_pWalletListeners, this, [this] { UpdateCoins(); }, [this] { UpdateHints(); });
}

void WS_HudLayer::doScaleAnimation(CMenuItemImage* button, float scale, bool withCover) {
    wordsearch::startPulse(button, scale, withCover);
}

void WS_HudLayer::stopButtonScaleAnimation(CMenuItemImage* button, float scale, bool withCover) {
    wordsearch::stopPulse(button, scale, withCover);
}

// State 1 starts the hint button's pulse with a yellow bulb, state 2 ends it and turns the bulb
// white; in state 0 the button is left alone. State 1 stops the pulse before starting it, so two
// do not run on one button.
void WS_HudLayer::CheckForButtonAnimation() {
    if (m_iHintAnimationState == 1) {
        m_pHintIcon->setColor(Color3B(255, 255, 0));
        stopButtonScaleAnimation(m_pHintButton, 1.f, true);
        doScaleAnimation(m_pHintButton, 1.f, true);
    } else if (m_iHintAnimationState == 2) {
        m_pHintIcon->setColor(Color3B::WHITE);
        stopButtonScaleAnimation(m_pHintButton, 1.f, true);
    }
}

// Start point for flying coins, measured from the coin plate. Rewards start 100 units below it, a
// payment starts level with it.
Vec2 WS_HudLayer::coinStart(float dy) const {
    return Vec2(m_pCoinsBack->getPositionX() + 10.f, m_pCoinsBack->getPositionY() + dy);
}

// Called by the board while the game is playing. It keeps the time, times the hint pulse, asks for
// the result of a reward video and launches a waiting coin flight.
void WS_HudLayer::OnUpdateFrame(float dt) {
    m_fSecondTimer.add(dt);
    m_fTotalTimePlayed += dt;
    // Adds at most one second per frame, even after a long one. The tests for 10, 20 and 40 below
    // compare for equality and depend on the counter not skipping a number.
    if (m_fSecondTimer.takeWhole() > 0) {
        ++m_iPuzzleSeconds;
    }
    if (m_bHintAnimationAllowed) {
        // A player who has finished the tutorial but not used the free hint is nudged at 10
        // seconds. The counter shows 10 for many frames, so the test for state 0 makes it fire
        // once.
        if (!store()->getBoolForKey("WS_HINT") && store()->getBoolForKey("Is_First_Launch_WS_Game") &&
            m_iPuzzleSeconds == 10 && m_iHintAnimationState == 0) {
            m_iHintAnimationState = 1;
            CheckForButtonAnimation();
        }
        // Everyone else gets the pulse at 20 seconds. If it began at 10, the state is already 1
        // and this is passed over. At 40 it ends and stays off, because state 2 matches none of
        // the tests.
        if (m_iPuzzleSeconds == 20 && m_iHintAnimationState == 0) {
            m_iHintAnimationState = 1;
            CheckForButtonAnimation();
        } else if (m_iPuzzleSeconds == 40 && m_iHintAnimationState == 1) {
            m_iHintAnimationState = 2;
            CheckForButtonAnimation();
        }
    }
    wordsearch::pollVideoResult(this, [this] { OnVideoAdsSucceed(); }, [this] { OnVideoAdsFailed(); });
    // The flag is cleared before the flight, so one reward flies once.
    if (m_bCoinFlyPending) {
        m_bCoinFlyPending = false;
        doCoinAddUpAnimation(coinStart(-100.f), 0.5f, m_iCoinFlyAmount);
    }
}

// Refreshes the label from the wallet first, so the caller must have booked the coins already. The
// amount concerns the flight alone and is negative for a payment.
void WS_HudLayer::doCoinAddUpAnimation(const Vec2& start, float scale, int amount) {
    UpdateCoins();
    wordsearch::flyCoins(this, start, scale, amount);
}

void WS_HudLayer::OnVideoAdsSucceed() {
    // Only a video this screen asked for reaches here (pollVideoResult),
    // and it pays once.
    m_iCoinFlyAmount = 50;
    wallet()->addCoins(50, CoinRewardType(2), eGame_None);
    UpdateCoins();
    // Leaves the flight to OnUpdateFrame, which finds the amount in m_iCoinFlyAmount.
    m_bCoinFlyPending = true;
    setState(eGameState_Playing);
    setEnableUIButtons(true);
}

void WS_HudLayer::OnVideoAdsFailed() {
    setState(eGameState_Playing);
    setEnableUIButtons(true);
}

bool WS_HudLayer::IsOtherLanguageSelected() const { return me_Language != m_strLanguage; }

// Reads the stored Quest level of the current language without changing it. A language without a
// row, or a global above 100, gives 1.
int WS_HudLayer::getLanguagePuzzleCounts() {
    int count = 1;
    int* global = wordsearch::questLevelGlobal(me_Language);
    if (global != nullptr && *global <= 100) count = store()->getIntegerForKey(wordsearch::questLevelKey(me_Language).c_str());
    store()->flush();
    return count;
}

void WS_HudLayer::showRatePopup() {
    // A due rating prompt goes first: the ad service has already marked the
    // first one as shown, so a share on the same game end would lose it for
    // good.
    if (me_bIsRate) {
        setEnableUIButtons(false);
        setState(eGameState_Paused);
        m_pPopUpManager->LoadPopUp(47, 0);
    } else if (store()->getIntegerForKey("SHARE_SESSION_COUNT") == 4) {
        // The share prompt appears when the counter stands at exactly 4, and the reset to 0 starts
        // the next round.
        setEnableUIButtons(false);
        setState(eGameState_Paused);
        m_pPopUpManager->LoadPopUp(59, getLanguageLevelCount());
        store()->setIntegerForKey("SHARE_SESSION_COUNT", 0);
    }
}

// ---------------------------------------------------------------------------
// The puzzle flow

void WS_HudLayer::OnSingleWordCompleted() {
    // Books one found word: its XP count, its coins and their flight. OnAnswerCompleted books the
    // board's last word itself, so a word must be reported through one of the two and not both, or
    // it pays twice.
    wordsearch::playSound("Sound/sfx_level_clear.mp3");
    m_bHintAnimationAllowed = false;
    m_iHintAnimationState = 0;
    ++m_iWordsFound;
    m_iCoinsEarned += wordsearch::questWordCoins();
    wallet()->addCoins(wordsearch::questWordCoins(), CoinRewardType(6), eGame_None);
    doCoinAddUpAnimation(coinStart(-100.f), 0.5f, wordsearch::questWordCoins());
}

// Settles a solved board. RoundOver comes first because the board then stops passing strokes and
// ticks, which fixes m_iPuzzleSeconds before the events report it.
void WS_HudLayer::OnAnswerCompleted() {
    setState(eGameState_RoundOver);
    setEnableUIButtons(false);
    wordsearch::playSound("Sound/sfx_level_clear.mp3");
    m_bHintAnimationAllowed = false;
    m_iHintAnimationState = 0;
    CheckForButtonAnimation();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    // The last word of the board earns its XP like every other word.
    ++m_iWordsFound;
    m_iCoinsEarned += wordsearch::questWordCoins();
    // The level moves on (its hints forgotten) before its last coins are
    // paid: the wallet commits all of it at once, so a kill neither pays
    // the level twice nor loses its coins.
    wordsearch::questHints().clear();
    m_iPlayedLevel = m_pGameLayer != nullptr ? m_pGameLayer->getPlayedAndUpdateLanguagePuzzleCounts() : 0;
    ++me_iPuzzleCount;
    store()->setFloatForKey("WS_TOTAL_TIME_PLAYED", m_fTotalTimePlayed);
    store()->setFloatForKey("WS_TOTAL_COIN_EARNED", static_cast<float>(m_iCoinsEarned));
    wallet()->addCoins(wordsearch::questWordCoins(), CoinRewardType(6), eGame_None);
    store()->flush();
    doCoinAddUpAnimation(coinStart(-100.f), 0.5f, wordsearch::questWordCoins());
    // Both events name the level as the count before the advance, less one: a returned 42 is
    // posted as "41".
    const std::string level = std::to_string(m_iPlayedLevel - 1);
    wordsearch::postEvent("WordSearch_" + me_Language + "Completed", {{"GameMode", "Quest"}, {"LevelNo", level}},
                          {{"HintUsed", m_iHintsUsed}, {"TimeUsed", m_iPuzzleSeconds}, {"ZandriEarned", m_iCoinsEarned}},
                          m_iHintsUsed, true);
    wordsearch::postEvent("WordSearchQuest", {{"Language", me_Language}, {"LevelNo", level}, {"Skipped", "false"}},
                          {{"Hints", m_iHintsUsed}, {"TimeUsed", m_iPuzzleSeconds}, {"Zandris", m_iCoinsEarned}},
                          m_iHintsUsed, true);
    me_strLoaction = "WordSearchQuest";
    games::postZandriEarned(me_strLoaction, m_iCoinsEarned);
    // Arms the follow-up one second later. OnAnswerWordAnimationCompleted clears the flag again,
    // so the shutter closes and the XP is settled once per solved board.
    m_bContinue = true;
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] { OnAnswerWordAnimationCompleted(); })));
}

void WS_HudLayer::OnAnswerWordAnimationCompleted() {
    if (!m_bContinue) return;
    m_bContinue = false;
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this] { CheckForLevelUp(); });
}

int WS_HudLayer::getLanguageLevelCount() { return wordsearch::playerLevel(); }

// Unlike what its name suggests, this writes: it raises the stored player level by one and returns
// the new value, so it may run only when a level has been earned. The first call in a language
// gives 2. Without a key it returns 1 and stores nothing.
int WS_HudLayer::getPlayedLanguageLevelCount() {
    const std::string key = wordsearch::playerLevelKey(me_Language);
    if (key.empty()) return 1;
    const int level = store()->getIntegerForKey(key.c_str(), 1) + 1;
    store()->setIntegerForKey(key.c_str(), level);
    store()->flush();
    return level;
}

int WS_HudLayer::getLanguageXpCount() { return wordsearch::playerXp(); }

// Expects the new total and not an increase, as it overwrites the stored number.
void WS_HudLayer::UpdateLanguageXpCount(int xp) {
    const std::string key = wordsearch::xpKey(me_Language);
    if (key.empty()) return;
    store()->setIntegerForKey(key.c_str(), xp);
    store()->flush();
}

// Runs behind the closed shutter. It adds the words found to the XP, decides between the level-up
// and the completed pop-up, and then stores the new total.
void WS_HudLayer::CheckForLevelUp() {
    AppsFlyerManager::getInstance()->postGameCompletedEvent(eGame_WordSearch, me_Language);
    m_iNewXp = getLanguageXpCount() + m_iWordsFound;
    ++me_iTotalPuzzlePlayed;
    const int level = getLanguageLevelCount();
    // Inverts xpForLevel, which is 8 * level * level. With 28 XP and 7 new words the total is 35,
    // 35 / 8 is 4 in whole numbers and the root gives 2, so a player on level 1 moves up. At 31 XP
    // the quotient is 3 and the root is cut to 1, so nothing happens.
    const int threshold = static_cast<int>(std::sqrt(static_cast<double>(m_iNewXp / 8)));
    if (level < threshold) {
        // Raises the level by one however far the threshold lies ahead; a larger gap closes over
        // the following puzzles.
        getPlayedLanguageLevelCount();
        wallet()->sendLevelUpCounter(eGame_WordSearch, eGameType_Play, level + 1);
        me_bIsShutter = true;
        // The screenshot waits three seconds, so the pop-up has time to appear before it is taken.
        runAction(Sequence::create(CallFunc::create([this] { LoadOtherPopUp(nullptr, "LevelUp"); }), DelayTime::create(3.f),
                                   CallFunc::create([this] { CaptureScreenShot(); })));
    } else {
        runAction(CallFunc::create([this] { LoadOtherPopUp(nullptr, "Complete"); }));
    }
    UpdateLanguageXpCount(m_iNewXp);
    UpdateCoins();
    bridge()->SubmitLevel(me_iLevelNumber);
}

void WS_HudLayer::pauseForPopUp() {
    setEnableUIButtons(false);
    // A solved board stays in RoundOver. Overwriting that with Paused would lose the fact that the
    // puzzle is finished.
    if (state() != eGameState_RoundOver) setState(eGameState_Paused);
}

// Opens a pop-up by name. The match is exact, and an unknown name does nothing at all: the game is
// not paused and the buttons keep working.
void WS_HudLayer::LoadOtherPopUp(Ref* /*sender*/, const std::string& name) {
    static const struct {
        const char* name;
        int type;
    } kTable[] = {{"BuyZandri", 2}, {"Complete", 9}, {"Credits", 3}, {"FreeZandri", 5}, {"NotEnoughZandri", 13},
                  {"Language", 7}, {"LevelUp", 8}, {"MiniRoll", 12}, {"Settings", 18}, {"DailyBonus", 4},
                  {"Profile", 14}, {"FBRequest_Hints", 54}, {"FB_Invite_Frnds", 55}, {"Get_Hints", 45}};
    // Names the platform handles itself end here, before the HUD is locked for a pop-up that would
    // not come.
    if (games::showPlatformScreen(name)) return;
    for (const auto& row : kTable) {
        if (name == row.name) {
            pauseForPopUp();
            m_pPopUpManager->LoadPopUp(row.type, 0);
            return;
        }
    }
}

void WS_HudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name] { LoadOtherPopUp(nullptr, name); })));
}

// Puts a short delay before the change of scene, so the caller can finish its own work first.
void WS_HudLayer::LoadNextPuzzle() {
    runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { OnWordCompleted(); })));
}

void WS_HudLayer::OnWordCompleted() {
    // Shared with backtoMenu. Whichever comes first wins, so a second tap or a late delayed action
    // cannot replace the scene twice.
    if (m_bLeaving) return;
    m_bLeaving = true;
    // The next scene reads this while it is built: its board then holds back Playing and its HUD
    // opens the shutter.
    me_bIsShutter = true;
    // Built over the frames behind the closed shutter, a step a frame.
    Director::getInstance()->replaceSceneWhenBuilt(WS_GameScene::createInSteps());
}

void WS_HudLayer::OnAddCoinButtonPressed() {
    me_strLoaction = "WordSearchQuest";
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    pauseForPopUp();
    m_pPopUpManager->LoadPopUp(2, 0);
}

void WS_HudLayer::OnBackButtonPressed() {
    // Guards against a repeated press, which would open the exit pop-up a second time.
    if (m_bUIButtonsDisabled) return;
    wordsearch::playSound("Sound/sfx_transition.mp3");
    store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    m_bUIButtonsDisabled = true;
    me_bIsShutter = false;
    setEnableUIButtons(false);
    setState(eGameState_Paused);
    m_pPopUpManager->LoadPopUp(6, 0);
}

// Reports the end of the game at once, with whether it was finished, while the change to the menu
// waits for the delay. The optional slide moves the pop-up out during that time.
void WS_HudLayer::UnloadPopUpAndGoBackToMainMenu(float delay, bool slideOut, bool finished) {
    // A puzzle left unsolved ends as not won, as a quit does in every game.
    wallet()->sendGameEndCounter(finished);
    if (slideOut) m_pPopUpManager->PopUpTransitionAnimation(1);
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this] { backtoMenu(); })));
}

void WS_HudLayer::backtoMenu() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    me_bShowAds = true;
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, WS_MenuScene::create()));
}

void WS_HudLayer::CaptureScreenShot() {
    Device::captureScreen([](bool, const std::string&) {}, "screenshot.png");
}

// ---------------------------------------------------------------------------
// Hints

void WS_HudLayer::OnHintButtonPressed() {
    // Tries three ways to pay, in a fixed order: the free first hint, then a stored hint, then
    // coins. In each the hint is recorded and paid for before the list shows it, and the first
    // that applies ends the method, so one press costs one payment.
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    stopButtonScaleAnimation(m_pHintButton, 1.f, true);
    m_pHintIcon->setColor(Color3B::WHITE);
    WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr;
    const auto spent = [] {
        games::postSpentHint("WordSearch", "WordSearch_Quest");
    };
    // The free hint is not counted in m_iHintsUsed. No wallet charge follows here, so the flush is
    // what saves the used flag together with the remembered word.
    if (!store()->getBoolForKey("WS_HINT")) {
        m_pHintButton->stopAllActions();
        store()->setBoolForKey("WS_HINT", true);
        rememberHint();
        store()->flush();
        setHintLabel(wallet()->getHintCount() >= 1 ? HintLabel::Stored : HintLabel::Price);
        spent();
        if (list != nullptr) list->showHint();
        return;
    }
    if (wallet()->getHintCount() > 0) {
        ++m_iHintsUsed;
        rememberHint();
        wallet()->addHints(-1, HintRewardType(0), "");
        // Looks at the count after the charge: spending the last stored hint switches the label to
        // the price.
        setHintLabel(wallet()->getHintCount() >= 1 ? HintLabel::Stored : HintLabel::Price);
        spent();
        if (list != nullptr) list->showHint();
        return;
    }
    // With 24 coins the player gets a message and ways to earn more, and nothing is recorded or
    // charged. With 25 the hint is bought and the wallet goes to 0.
    if (wallet()->getCoinCount() < kHintPrice) {
        me_strLoaction = "WordSearchQuestHint";
        bridge()->ShowToastMessage(wordsearch::translate("NotEnoughZandri"));
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    ++m_iHintsUsed;
    games::postZandriSpent("WordSearchQuestHint", kHintPrice);
    rememberHint();
    wallet()->addCoins(-kHintPrice, CoinRewardType(8), eGame_None);
    UpdateCoins();
    doCoinAddUpAnimation(coinStart(0.f), 0.5f, -kHintPrice);
    spent();
    if (list != nullptr) list->showHint();
}

void WS_HudLayer::rememberHint() {
    // Recorded before the charge: the wallet's commit keeps the hint with it.
    // The tutorial's board is never shown again.
    if (m_pGameLayer == nullptr || m_pGameLayer->IsTutorial()) return;
    WS_AnswerObjectManager* list = m_pGameLayer->getAnswerManagerObject();
    // Has to be asked before showHint runs, while the word about to be shown is still the next
    // one. A negative index means there is no word to remember.
    const int word = list != nullptr ? list->nextHintWord() : -1;
    if (word >= 0) wordsearch::questHints().add(word);
}

// The experiment's button deals in stored hints alone. With none left it pauses the game and
// offers ways to get some, and no coins are charged.
void WS_HudLayer::OnFreeHintButtonPressed() {
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    if (wallet()->getHintCount() < 1) {
        setEnableUIButtons(false);
        setState(eGameState_Paused);
        const int position = store()->getIntegerForKey("HINTS_SECOND_PRIORITY");
        // Without a network the fixed pop-up 45 opens, and the stored position in the round of
        // offers stays as it is.
        if (bridge()->isNetworkAvailable())
            showLoggedInPriorityHintsPopUp(position);
        else
            m_pPopUpManager->LoadPopUp(45, 0);
        return;
    }
    ++m_iHintsUsed;
    rememberHint();
    wallet()->addHints(-1, HintRewardType(0), "");
    // This button shows its count in a label of its own, refreshed straight after the charge.
    m_pHintCountLabel->setString(std::to_string(wallet()->getHintCount()));
    if (WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr) list->showHint();
    games::postSpentHint("WordSearch", "WordSearch_Quest");
}

void WS_HudLayer::showLoggedInPriorityHintsPopUp(int position) { ShowHintsAndVideoPriorityPopUp(position); }

void WS_HudLayer::ShowHintsAndVideoPriorityPopUp(int position) {
    // Takes the offer at the stored position and saves the position that follows it, so the next
    // press without hints goes on from there.
    const games::HintOffer offer = games::hintOfferAt(position);
    m_pPopUpManager->LoadPopUp(offer.type, 0);
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
}
