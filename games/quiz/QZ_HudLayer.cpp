/*
 * Shows the timed run's controls around a question: coins, hint buttons, back button, clock bar,
 * shutter and popups. Construction lays everything out with the buttons disabled, closes the
 * shutter and schedules its opening; startGame() then sets the shared state to playing, which
 * makes the game layer send frames here. Opening a popup switches the buttons off and normally
 * pauses the game through that same state. Wallet events refresh the coin and hint captions.
 * Listeners and delayed actions hold a plain pointer to this layer, so they are cleared before it
 * goes.
 */
#include "games/quiz/QZ_HudLayer.h"
#include "games/quiz/QZ_Options.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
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
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_PopUpManager.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace quiz;

namespace {
GameManager* game() { return GameManager::getInstance(); }
PlayerController* wallet() { return PlayerController::sharedController(); }
constexpr int kPulseTag = games::kOfferPulseTag;
}  // namespace

float QZ_HudLayer::getRespectiveHeight(float y) { return rh(y); }

// Builds the red button both hint controls share. Each state needs its own collar sprite, since a
// node can have just one parent. The pressed collar sits at 44 percent of the image height instead
// of 54, so it moves down with the press.
CMenuItemImage* QZ_HudLayer::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    Sprite* normal = picture("RedButton3_N.png");
    Sprite* collar = picture("RedCollor.png");
    collar->setColor(me_colorButton);
    collar->setPosition(Vec2(normal->getContentSize().width / 2.f, normal->getContentSize().height * 0.54f));
    normal->addChild(collar);
    Sprite* pressed = picture("RedButton3_P.png");
    Sprite* collar2 = picture("RedCollor.png");
    collar2->setColor(me_colorButton);
    collar2->setPosition(Vec2(pressed->getContentSize().width / 2.f, pressed->getContentSize().height * 0.44f));
    pressed->addChild(collar2);
    return CMenuItemImage::create(normal, pressed, callback, Vec2(0.f, -9.f));
}

QZ_HudLayer::QZ_HudLayer() {
    init();
    setName("QZ_HudLayer");
    breadcrumb("QZ_HudLayer", "Constructor");
    // Every new HUD, and so every new question of the timed run, starts this stored count from 0.
    store()->setIntegerForKey("COMMONREVIVE", 0);
    me_strLoaction = "QuizChallenge";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    m_iCoinValue = store()->getIntegerForKey("QUIZ_COIN_MULT_COUNT");
    // The language at the start of the question, kept so that IsOtherLanguageSelected() can notice
    // a later change.
    m_strLanguage = me_Language;

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    m_KeyListener.add(this, keys);

    buildLayout();
    // buildLayout() creates the shutter, so it has to run first.
    m_pShutter->CloseShutter();
    createProgressBar();
    m_pPopUpManager = newAutoreleased<QZ_PopUpManager>(this, QZ_eScreenType_ChallengeHud);
    // Order 8 puts popups above everything else added here, which goes no higher than 4.
    addChild(m_pPopUpManager, 8);
    // The shutter starts to open after 0.5 seconds and the buttons come on at 1.5 seconds. The
    // first delay also gives the scene time to call setGameLayer(), which both steps rely on.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { OpenTheShutter(); }),
                               DelayTime::create(1.f), CallFunc::create([this]() { enableUIButtons(); }), nullptr));
}

QZ_HudLayer::~QZ_HudLayer() {
    breadcrumb("QZ_HudLayer", "Destructor");
    // The listeners' callbacks capture this layer, so they go before any of its parts are taken
    // down.
    m_WalletListeners.clear();
    m_KeyListener.clear();
    stopAllActions();
    if (m_pShutter != nullptr) m_pShutter->removeFromParentAndCleanup(true);
    if (m_pPopUpManager != nullptr) m_pPopUpManager->removeFromParentAndCleanup(true);
    m_pShutter = nullptr;
    m_pPopUpManager = nullptr;
    removeAllChildrenWithCleanup(true);
}

// Drops the wallet and back-key listeners as soon as the scene starts to leave, so that the old
// HUD does not react alongside the new one during the transition.
void QZ_HudLayer::onExitTransitionDidStart() {
    m_WalletListeners.clear();
    m_KeyListener.clear();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

void QZ_HudLayer::buildLayout() {
    m_pTopBar = picture("particle.png");
    m_pTopBar->setColor(me_colorTopBar);
    m_pTopBar->setScaleX(12.f);
    m_pTopBar->setScaleY(2.25f * me_fScaleY);
    m_pTopBar->setPosition(Vec2(384.f, rh(968.f)));
    // The drawing orders decide what the shutter (2) covers: the hint menu at 1 lies beneath it,
    // while this bar and the clock at 3 and the coins and top menu at 4 stay visible.
    addChild(m_pTopBar, 3);

    m_pTopBarShade = picture("particle.png");
    m_pTopBarShade->setColor(me_colorTopBar);
    m_pTopBarShade->setOpacity(50);
    m_pTopBarShade->setScaleX(12.f);
    m_pTopBarShade->setScaleY(2.25f * me_fScaleY);
    m_pTopBarShade->setPosition(Vec2(384.f, rh(840.f)));
    Sprite* shadow = picture("shadow.png");
    shadow->setAnchorPoint(Vec2(0.5f, 0.f));
    shadow->setPosition(Vec2(m_pTopBarShade->getContentSize().width / 2.f, -10.f));
    m_pTopBarShade->addChild(shadow, 5);
    addChild(m_pTopBarShade, 2);

    m_pCoinCard = picture("Coins_Back.png");
    m_pCoinCard->setScaleY(me_fScaleY);
    m_pCoinCard->setPosition(Vec2(624.f, rh(968.f)));
    addChild(m_pCoinCard, 4);
    Sprite* coin = picture("Zandri.png");
    coin->setScaleY(me_fScaleY);
    coin->setPosition(Vec2(562.f, rh(968.f)));
    addChild(coin, 4);
    const int coins = wallet()->getCoinCount();
    // Seven digits need a smaller font: 999999 is drawn at size 30, 1000000 at 23.
    m_pCoinLabel = ttfLabel(std::to_string(coins), coins > 999999 ? 23.f : 30.f);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setTextColor(Color4B::BLACK);
    m_pCoinLabel->setScaleY(me_fScaleY);
    m_pCoinLabel->setPosition(Vec2(629.f, rh(968.f)));
    addChild(m_pCoinLabel, 4);

    m_pAddCoinButton = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                              [this](Ref*) { OnAddCoinButtonPressed(); });
    m_pAddCoinButton->setName("AddCoinButton");
    m_pAddCoinButton->setScaleY(me_fScaleY);
    // Adding half the width keeps the button's left edge at x = 540 whatever the width of its
    // picture.
    m_pAddCoinButton->setPosition(Vec2(540.f + m_pAddCoinButton->getContentSize().width / 2.f, rh(967.5f)));
    m_pAddCoinButton->setEnabled(false);

    m_pFiftyButton = getButtonMadeSmall([this](Ref*) { OnHintButtonPressed(); });
    m_pFiftyButton->setName("FiftyFiftyButton");
    m_pFiftyButton->setScaleY(me_fScaleY);
    // Both hint buttons stand on this same spot; the experiment flag at the end of the layout
    // decides which one is visible.
    m_pFiftyButton->setPosition(Vec2(384.f, rh(830.f)));
    m_pFiftyButton->setEnabled(false);
    const Size fs = m_pFiftyButton->getContentSize();
    // The second line is the price, next to which the small coin is placed. rewriteFiftyLabel()
    // replaces this text when the player owns hints.
    m_pFiftyLabel = systemLabel(tr("Hint") + "\n25", 25, Size(0.f, 420.f), TextHAlignment::LEFT);
    m_pFiftyLabel->setName("FiftyFiftyLabel");
    m_pFiftyLabel->setPosition(Vec2(fs.width / 2.f + 25.f, fs.height / 2.f + 4.5f));
    edgeInShadeOf(m_pFiftyLabel, me_colorButton);
    m_pFiftyButton->addCustomChild(m_pFiftyLabel, 1);
    m_pFiftyCoin = picture("Zandri.png");
    m_pFiftyCoin->setScale(0.35f);
    // In these three languages the coin sits 10 units further right, at 55 from the centre instead
    // of 45.
    const bool wide = me_Language == "BANGLA" || me_Language == "MARATHI" || me_Language == "GUJARATI";
    m_pFiftyCoin->setPosition(Vec2(fs.width / 2.f + (wide ? 55.f : 45.f), fs.height / 2.f - 10.f));
    m_pFiftyButton->addCustomChild(m_pFiftyCoin, 1);
    m_pFiftyHintIcon = picture("HintIcon.png");
    m_pFiftyHintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pFiftyHintIcon->setPosition(Vec2(20.f, fs.height / 2.f + 5.f));
    m_pFiftyButton->addCustomChild(m_pFiftyHintIcon, 2);

    m_pHintButton = getButtonMadeSmall([this](Ref*) { OnFreeHintButtonPressed(); });
    m_pHintButton->setName("HintButton");
    m_pHintButton->setVisible(false);
    m_pHintButton->setEnabled(false);
    m_pHintButton->setScaleY(me_fScaleY);
    m_pHintButton->setPosition(Vec2(384.f, rh(830.f)));
    const Size hs = m_pHintButton->getContentSize();
    // The trailing line break leaves an empty second line under the title, where the separate
    // count label goes.
    m_pHintTitle = systemLabel(tr("Hint") + "\n", 25, Size(0.f, 150.f), TextHAlignment::LEFT);
    m_pHintTitle->setPosition(Vec2(hs.width / 2.f + 25.f, hs.height / 2.f + 4.5f));
    // The top bar's translucent shade lies over the hint menu and lightens
    // its buttons: their small white captions keep an edge of the buttons'
    // own deep blue.
    edgeInShadeOf(m_pHintTitle, me_colorButton);
    m_pHintButton->addCustomChild(m_pHintTitle, 1);
    m_pHintCount = systemLabel(std::to_string(wallet()->getHintCount()), 25, Size(0.f, 150.f), TextHAlignment::LEFT);
    m_pHintCount->setName("HintCount");
    m_pHintCount->setPosition(Vec2(hs.width / 2.f + 25.f, hs.height * 0.35f));
    edgeInShadeOf(m_pHintCount, me_colorButton);
    m_pHintButton->addCustomChild(m_pHintCount, 1);
    Sprite* hintIcon = picture("HintIcon.png");
    hintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    hintIcon->setPosition(Vec2(20.f, hs.height / 2.f + 5.f));
    m_pHintButton->addCustomChild(hintIcon, 1);

    m_pHintMenu = Menu::create(m_pFiftyButton, m_pHintButton, nullptr);
    m_pHintMenu->setPosition(Vec2::ZERO);
    addChild(m_pHintMenu, 1);

    // Needs the label and the coin picture to exist already, as it changes both.
    rewriteFiftyLabel();
    // The experiment swaps the paid button for the one with the hint count and hides the button
    // for buying coins.
    if (me_bExperiment1Enabled) {
        m_pFiftyButton->setVisible(false);
        m_pAddCoinButton->setVisible(false);
        m_pHintButton->setVisible(true);
    }

    m_pShutter = newAutoreleased<ShutterAnimation>();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    addChild(m_pShutter, 2);

    m_pBackButton = backButton(968.f, [this]() { OnBackButtonPressed(); });
    m_pBackButton->setEnabled(false);
    // The add-coin button was made earlier but joins its menu here, because it must be drawn above
    // the top bar, unlike the hint menu.
    m_pTopMenu = Menu::create(m_pAddCoinButton, m_pBackButton, nullptr);
    m_pTopMenu->setPosition(Vec2::ZERO);
    addChild(m_pTopMenu, 4);
}

// Lays a green copy of the bar picture over a plain one. As the percentage falls, the green
// shrinks and uncovers the bar beneath.
void QZ_HudLayer::createProgressBar() {
    Sprite* back = picture("WS_ProgressFill_Bar.png");
    back->setPosition(Vec2(384.f, rh(895.f)));
    back->setScaleY(0.35f * me_fScaleY);
    addChild(back, 3);
    Sprite* fill = picture("WS_ProgressFill_Bar.png");
    fill->setColor(Color3B(0, 255, 0));
    m_pClockBar = ProgressTimer::create(fill);
    m_pClockBar->setName("ClockBar");
    m_pClockBar->setType(ProgressTimer::Type::BAR);
    // A midpoint at x = 0 with change along x alone makes the bar shrink towards its left end: at
    // 50 percent the left half is green.
    m_pClockBar->setMidpoint(Vec2(0.f, 0.f));
    m_pClockBar->setBarChangeRate(Vec2(1.f, 0.f));
    m_pClockBar->setPosition(Vec2(384.f, rh(895.f)));
    m_pClockBar->setScaleX(1.f);
    m_pClockBar->setScaleY(0.35f * me_fScaleY);
    m_pClockBar->setPercentage(100.f);
    addChild(m_pClockBar, 3);
}

// ---------------------------------------------------------------------------
// Wallet display

void QZ_HudLayer::rewriteFiftyLabel() {
    const Size fs = m_pFiftyButton->getContentSize();
    const int hints = wallet()->getHintCount();
    if (hints > 0) {
        m_pFiftyLabel->setString(tr("FreeHint") + " X" + std::to_string(hints));
        m_pFiftyLabel->setDimensions(115.f, 420.f);
        m_pFiftyLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        m_pFiftyLabel->setPosition(Vec2(fs.width / 2.f + 33.f, fs.height / 2.f + 4.5f));
        m_pFiftyCoin->setVisible(false);
    } else {
        m_pFiftyLabel->setString(tr("Hint") + "\n25");
        m_pFiftyLabel->setDimensions(0.f, 420.f);
        m_pFiftyLabel->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
        m_pFiftyLabel->setPosition(Vec2(fs.width / 2.f + 25.f, fs.height / 2.f + 4.5f));
        m_pFiftyCoin->setVisible(true);
    }
}

void QZ_HudLayer::UpdateCoins() {
    m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount()));
    if (wallet()->getHintCount() > 0) rewriteFiftyLabel();
}

void QZ_HudLayer::UpdateHints() { m_pHintCount->setString(std::to_string(wallet()->getHintCount())); }

void QZ_HudLayer::CreateUpdateCoinEvent() {
    // A second call adds nothing; otherwise every wallet event would be handled twice.
    if (!m_WalletListeners.empty()) return;
    m_WalletListeners.add(this, EventListenerCustom::create("UpdateCoins", [this](EventCustom*) { UpdateCoins(); }));
    m_WalletListeners.add(this, EventListenerCustom::create("UpdateHints", [this](EventCustom*) { UpdateHints(); }));
}

// ---------------------------------------------------------------------------
// Enabling

void QZ_HudLayer::setEnableUIButtons(bool enable) {
    // There is no count of nested calls: the last call wins, so whatever switches the buttons off
    // must also see that they come back on.
    m_pAddCoinButton->setEnabled(enable);
    m_pBackButton->setEnabled(enable);
    // Items are switched along with their menu, because the 50-50 button may have to stay off
    // while the menu is on.
    if (m_pHintMenu != nullptr) {
        m_pHintMenu->setEnabled(enable);
        // A used 50-50 stays off for the rest of the question.
        m_pFiftyButton->setEnabled(enable && !m_bHintUsed);
        m_pHintButton->setEnabled(enable);
    }
}

void QZ_HudLayer::enableUIButtons() {
    // The constructor's timer ends up here even when a tutorial card is showing. The buttons then
    // stay off until CallbackFromTut() switches them on.
    if (m_pGameLayer != nullptr && m_pGameLayer->getIsTutorialExsits()) return;
    setEnableUIButtons(true);
}

// Here true means blocked: onKeyReleased() ignores the back key while this is set.
void QZ_HudLayer::setBackButtonDisabled() { m_backbutton = true; }

// ---------------------------------------------------------------------------
// The 50-50 pulse

void QZ_HudLayer::doScaleAnimation(CMenuItemImage* button, float s, bool withCover) {
    // The tag keeps a button to one pulse at a time; two would both drive its scale.
    if (button->getActionByTag(kPulseTag) == nullptr) {
        // One beat lasts 0.75 seconds: 0.25 growing by a tenth, 0.25 shrinking back and 0.25 at
        // rest. The height carries the screen stretch too, so with s = 1 and a stretch of 1.2 it
        // goes from 1.2 to 1.32 and back.
        auto* pulse = RepeatForever::create(Sequence::create(
            Spawn::create(ScaleX::create(0.25f, 1.1f * s), EaseOut::create(ScaleY::create(0.25f, 1.1f * s * me_fScaleY), 0.25f),
                          nullptr),
            Spawn::create(EaseIn::create(ScaleX::create(0.25f, s), 0.5f), ScaleY::create(0.25f, s * me_fScaleY), nullptr),
            DelayTime::create(0.25f), nullptr));
        pulse->setTag(kPulseTag);
        button->runAction(pulse);
    }
    if (withCover) games::addOfferCover(button);
}

void QZ_HudLayer::stopButtonScaleAnimation(CMenuItemImage* button, float s, bool withCover) {
    games::stopOfferPulse(button, s, withCover);
}

void QZ_HudLayer::CheckForButtonAnimation() {
    if (m_iPulseStage == 1) {
        // A disabled button gets no new pulse, so an offer is not advertised while it cannot be
        // tapped.
        if (m_pFiftyButton->isEnabled()) doScaleAnimation(m_pFiftyButton, 1.f, true);
    } else {
        // Also a button the answer has just switched off: the pulse of an
        // answered question does not go on under the next one's shutter.
        stopButtonScaleAnimation(m_pFiftyButton, 1.f, true);
    }
}

void QZ_HudLayer::CheckForFreeCoinAnimation() {
    // With any other count nothing happens at all: a running pulse is not stopped either.
    if (me_iMiniRollCount == 0) CheckForButtonAnimation();
}

// ---------------------------------------------------------------------------
// Popups

void QZ_HudLayer::pauseForPopUp(bool evenWhenOver) {
    setEnableUIButtons(false);
    // A finished round keeps its state under a popup unless the caller insists, as LevelUp does.
    // Once paused, the game layer calls onupdateForRevive() instead of the normal frame update.
    if (evenWhenOver || game()->getGameState() != eGameState_RoundOver) game()->SetGameState(eGameState_Paused);
}

// Resolves a popup name in three steps: the table of plain popups, then the platform screens, then
// the names that need special handling. A name found in none of them does nothing. The node
// argument is unused.
void QZ_HudLayer::LoadOtherPopUp(Node*, const std::string& name) {
    static const std::pair<const char*, int> kTable[] = {
        {"BuyZandri", 2}, {"Credits", 3},   {"FreeZandri", 5}, {"NotEnoughZandri", 13}, {"Language", 7},
        {"MiniRoll", 12}, {"SavedGames", 17}, {"Settings", 18}, {"DailyBonus", 4},      {"Profile", 14},
        {"FBRequest_Hints", 54}, {"FB_Invite_Frnds", 55}, {"Get_Hints", 45},
    };
    for (const auto& row : kTable) {
        if (name == row.first) {
            pauseForPopUp();
            m_pPopUpManager->LoadPopUp(row.second);
            return;
        }
    }
    // Platform screens return here without pausing the game or touching the buttons.
    if (showPlatformScreen(name)) return;
    if (name == "LevelUp") {
        pauseForPopUp(true);
        m_pPopUpManager->LoadPopUp(8);
    } else if (name == "Revive") {
        continueAfterRevive(false);
    } else if (name == "Video") {
        continueAfterRevive(true);
    } else if (name == "RGameComplete") {
        m_bBackKeyEnabled = true;
        postEventForCompletion();
        setEnableUIButtons(false);
        // Sets round over directly rather than pausing, so that later popups opened through
        // pauseForPopUp() leave the result standing.
        game()->SetGameState(eGameState_RoundOver);
        m_pPopUpManager->LoadPopUp(16);
    }
}

void QZ_HudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by copy, because the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name]() { LoadOtherPopUp(this, name); }),
                               nullptr));
}

void QZ_HudLayer::OnAddCoinButtonPressed() {
    me_strLoaction = "QuizChallenge";
    playSound("Sound/sfx_button_click.mp3");
    pauseForPopUp();
    m_pPopUpManager->LoadPopUp(2);
}

void QZ_HudLayer::OnBackButtonPressed() {
    playSound("Sound/sfx_transition.mp3");
    store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    // A game layer built while this flag is false enters the playing state straight away instead
    // of waiting for a shutter.
    me_bIsShutter = false;
    setEnableUIButtons(false);
    // Pauses even after the round is over, which pauseForPopUp() would not do by default.
    game()->SetGameState(eGameState_Paused);
    m_pPopUpManager->LoadPopUp(6);
}

void QZ_HudLayer::UpdateGameData() {
    // These numbers match the table in LoadOtherPopUp(): 4, 5 and 12 are the daily bonus, free
    // coins and mini roll, after which the offer pulse is looked at again; 14 is the profile,
    // where the name may have changed.
    const int type = m_pPopUpManager->getPopUpType();
    if (type == 4 || type == 5 || type == 12) {
        CheckForFreeCoinAnimation();
    } else if (type == 14) {
        refreshProfileName();
    }
}

// ---------------------------------------------------------------------------
// Input

void QZ_HudLayer::OnTouchBegan(const Vec2& p) {
    // Touches arriving from the game layer matter just to popups here; the HUD's own buttons are
    // handled by their menus.
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchBegan(p);
}
void QZ_HudLayer::OnTouchMoved(const Vec2&) {}
void QZ_HudLayer::OnTouchEnded(const Vec2& p) {
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchEnded(p);
}
// A cancelled touch counts as an ended one, so a popup that saw the touch begin also sees it
// finish.
void QZ_HudLayer::OnTouchCancelled(const Vec2& p) { OnTouchEnded(p); }

void QZ_HudLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // Two switches must agree: m_bBackKeyEnabled is off until startGame(), and m_backbutton blocks
    // the key during the shutter and the tutorial cards. The key goes to the popup manager, not to
    // OnBackButtonPressed().
    if (code != EventKeyboard::KeyCode::KEY_BACK || !m_bBackKeyEnabled || m_backbutton) return;
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnKeyButtonPressed();
}

bool QZ_HudLayer::IsOtherLanguageSelected() const { return me_Language != m_strLanguage; }

void QZ_HudLayer::CaptureScreenShot() {
    // The result callback is empty, so a failed capture goes unnoticed.
    Device::captureScreen([](bool, const std::string&) {}, "screenshot.png");
}

// ---------------------------------------------------------------------------
// Start of a question

void QZ_HudLayer::OpenTheShutter() {
    // Blocks the back key while the shutter moves; startGame() decides afterwards whether to
    // release it.
    m_backbutton = true;
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
}

// Runs when the shutter has finished opening and sets the question going: clock, options board,
// game state and back key. Without a game layer the board is skipped and the back key is simply
// released.
void QZ_HudLayer::startGame() {
    m_bClockRunning = true;
    if (m_pGameLayer != nullptr && m_pGameLayer->getoptionsManager() != nullptr)
        m_pGameLayer->getoptionsManager()->setLive(true);
    m_pShutter->UpdateShutterMessage();
    // From the next frame the game layer's update reaches this HUD's OnUpdateFrame().
    game()->SetGameState(eGameState_Playing);
    m_bBackKeyEnabled = true;
    // A tutorial card up keeps the back key away until its "Okay".
    m_backbutton = m_pGameLayer != nullptr && !m_pGameLayer->getTouchEnabled();
}
