/*
 * Runs one Challenge from its first second to the game-over popup. Each frame update() draws the
 * time left, warns at ten seconds and, at zero, closes the shutter and asks for a revive, while a
 * completed word refills the clock and pays coins and points. m_bRunning gates the countdown;
 * m_bOver is set once and turns away later words, resumes and revive offers. The clock is changed
 * through setClock(), and popups open either through LoadOtherPopUp() or straight on the popup
 * host. Coins and hints live in the wallet, and the labels are redrawn from it.
 */
#include "games/wordconnect/WC_RushHudLayer.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_GameLayer.h"
#include "games/wordconnect/WC_GameScene.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordconnect/WC_PopUpManager.h"
#include "popups/RevivePopUp.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

// The clock of a start or a revive, and the time that counts as a full bar: 5 seconds left draw 5
// * 100 / 20 = 25 percent.
constexpr float kClock = 20.f;
PlayerController* wallet() { return PlayerController::sharedController(); }
void setState(eGameState s) { GameManager::getInstance()->SetGameState(s); }
eGameState state() { return GameManager::getInstance()->getGameState(); }

}  // namespace

// touchSwitch is called before create() returns, since build() turns the controls off and
// startGame() turns them on again. Whatever it captures must be ready by then; an empty function
// is accepted.
WC_RushHudLayer* WC_RushHudLayer::create(std::function<void(bool)> touchSwitch) {
    return autoreleaseIfInitialized(new (std::nothrow) WC_RushHudLayer(std::move(touchSwitch)),
                                    [](WC_RushHudLayer* hud) { return hud->build(); });
}

WC_RushHudLayer::WC_RushHudLayer(std::function<void(bool)> touchSwitch) : m_TouchSwitch(std::move(touchSwitch)) {
    wordconnect::breadcrumb("WC_RushHudLayer", "Constructor");
}

// The listeners are a plain heap object owned by this layer. If build() stopped early the pointer
// is still null, and deleting null does nothing.
WC_RushHudLayer::~WC_RushHudLayer() {
    wordconnect::breadcrumb("WC_RushHudLayer", "Destructor");
    delete m_pListeners;
}

// Nodes first, then the clock, then the wallet listeners. startGame() uses the shutter and both
// buttons, and the wallet callbacks write to the coin and hint labels, so neither step can move
// further up.
bool WC_RushHudLayer::build() {
    if (!Layer::init()) return false;
    setName("WC_RushHudLayer");
    me_strLoaction = "WordConnectChallenge";
    games::bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // The session's figures start at zero here; later calls hand over the total of the run, not
    // the gain of one word.
    SessionManager::getInstance()->UpdateCollectedItem(CollectedItemType_Score, 0);
    SessionManager::getInstance()->UpdateCollectedItem(CollectedItemType_WCCoins, 0);
    me_bShowAds = false;
    m_iBestScore = games::store()->getIntegerForKey("WC_BEST_SCORE", 0);
    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);
    m_pPopUpManager = WC_PopUpManager::create(this, WC_Screen_Challenge);
    // Popups sit on level 3, above the clock bar on 2 and the shutter and menu on 1.
    addChild(m_pPopUpManager, 3);

    addChild(games::topStrip(true), 1);
    m_pBack = games::backButton(965.f, [this] { onButtonBack(); });
    m_pBack->setName("WC_ChallengeBack");
    Sprite* barBack = games::picture("WS_ProgressFill_Bar.png");
    barBack->setColor(Color3B(166, 166, 166));
    barBack->setPosition(Vec2(384.f, wordconnect::getRespectiveHeight(890.f)));
    barBack->setScale(1.f, 0.45f * me_fScaleY);
    addChild(barBack, 2);
    m_pClockBar = ProgressTimer::create(games::picture("WS_ProgressFill_Bar.png"));
    m_pClockBar->setName("WC_ClockBar");
    m_pClockBar->setType(ProgressTimer::Type::BAR);
    // With the midpoint at the left and change along x only, the bar shrinks towards its left end
    // and keeps its height.
    m_pClockBar->setMidpoint(Vec2(0.f, 0.f));
    m_pClockBar->setBarChangeRate(Vec2(1.f, 0.f));
    m_pClockBar->setColor(Color3B::GREEN);
    m_pClockBar->setPercentage(100.f);
    m_pClockBar->setPosition(barBack->getPosition());
    m_pClockBar->setScale(1.f, 0.45f * me_fScaleY);
    addChild(m_pClockBar, 2);
    const wordconnect::CoinPanel coins = wordconnect::addCoinPanel(this, 563.f, 25.f, "WC_ChallengeCoins");
    m_pCoinBack = coins.back;
    m_pCoinLabel = coins.label;

    m_pHintButton = games::filledButton("RedButton3", "RedCollor.png", me_colorButton, Vec2(0.f, -9.f),
                                        [this](Ref*) { OnFreeHintButtonPressed(); });
    m_pHintButton->setName("WC_ChallengeHint");
    m_pHintButton->setPosition(Vec2(384.f, wordconnect::getRespectiveHeight(966.f)));
    m_pHintButton->setScaleY(me_fScaleY);
    const Size hb = m_pHintButton->getContentSize();
    m_pHintText = games::systemLabel(wordconnect::text("Hint") + "\n", 25.f, Size(0.f, 150.f), TextHAlignment::LEFT,
                                     TextVAlignment::CENTER);
    m_pHintText->setPosition(Vec2(hb.width / 2.f + 25.f, hb.height / 2.f + 4.5f));
    m_pHintButton->addCustomChild(m_pHintText, 1);
    m_pHintCount = games::systemLabel(std::to_string(wallet()->getHintCount()), 25.f, Size(0.f, 150.f),
                                      TextHAlignment::LEFT, TextVAlignment::CENTER);
    m_pHintCount->setPosition(Vec2(hb.width / 2.f + 25.f, hb.height * 0.35f));
    m_pHintButton->addCustomChild(m_pHintCount, 1);
    Sprite* icon = games::picture("HintIcon.png");
    icon->setAnchorPoint(Vec2(0.f, 0.5f));
    icon->setPosition(Vec2(20.f, hb.height / 2.f + 5.f));
    m_pHintButton->addCustomChild(icon, 1);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(m_pBack);
    menu->addChild(m_pHintButton);
    addChild(menu, 1);

    setEnableUIButtons(false);
    setState(eGameState_Paused);
    startGame();
    scheduleUpdate();
    m_pListeners = new games::KeptListeners();
    games::listenToWallet(*m_pListeners, this, [this] { UpdateCoins(); }, [this] { UpdateHints(); });
    return true;
}

// During the slide to the next scene this layer is still alive, so the wallet callbacks, which
// capture it, are dropped as the exit begins and not in the destructor. The null test covers a
// layer whose build() ended early.
void WC_RushHudLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    if (m_pListeners) m_pListeners->clear();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// The countdown runs only while m_bRunning is set; the revive popup gets its frame time either
// way.
void WC_RushHudLayer::update(float dt) {
    if (m_bRunning) {
        m_clockRun.add(dt);
        if (!m_clockRun.reached(m_fClock)) {
            m_pClockBar->setPercentage(getClock() * 100.f / kClock);
            // Fires once per clock, when ten seconds are left: after 10 seconds of a 20-second
            // clock, after 11 of a 21-second one. m_bAlertShown keeps the following frames from
            // stacking more blinks and toasts.
            if (m_clockRun.reached(m_fClock - 10.f) && !m_bAlertShown) {
                PlayTickSound(1);
                games::bridge()->ShowToastMessage(LanguageTranslator::withNumber(wordconnect::text("SecondLeft"), 10));
                Action* blink = m_pClockBar->runAction(RepeatForever::create(
                    Sequence::create(TintTo::create(0.125f, Color3B::RED), TintTo::create(0.125f, Color3B::WHITE))));
                // The tag lets onCurrentWordCompleted() find the endless blink and stop it.
                blink->setTag(1);
                m_bAlertShown = true;
            }
        } else {
            wordconnect::playSound("Sound/sfx_wrong_answer.mp3");
            m_bTimedOut = true;
            // OnGamePause() clears m_bRunning at once, so the next frame does not come here again
            // for the same expiry. The revive question is passed on as the shutter's follow-up.
            OnGamePause([this] { OnReviveOption(); });
        }
    }
    // The clock stands still while the revive offer is up, so this cannot move into the branch
    // above. The cast makes sure that the host's popup really is a revive offer.
    if (m_pPopUpManager->getPopUpType() == 15)
        if (auto* revive = dynamic_cast<RevivePopUp*>(m_pPopUpManager->getPopUp())) revive->OnUpdateFrame(dt);
}

float WC_RushHudLayer::getClock() const {
    return m_fClock - static_cast<float>(m_clockRun.seconds());
}

// Base and elapsed time change together. With 21 set and 5 seconds run, getClock() gives 16;
// setting 20 without the reset would give 15 and not 20.
void WC_RushHudLayer::setClock(float seconds) {
    m_fClock = seconds;
    m_clockRun.reset();
}

void WC_RushHudLayer::PlayTickSound(int type) {
    if (!me_bSound) return;
    games::playLoop(type == 0 ? "Sound/sfx_clock.mp3" : "Sound/sfx_clock_fast.mp3");
}

// Turning the controls on also restarts the ticking, slow above ten seconds and fast from ten
// down, so the clock must be set before this is called with true. Turning them off leaves the
// sound alone; callers that want silence stop it themselves.
void WC_RushHudLayer::setEnableUIButtons(bool enable) {
    if (enable) PlayTickSound(getClock() > 10.f ? 0 : 1);
    m_pHintButton->setEnabled(enable);
    m_pBack->setEnabled(enable);
    if (m_TouchSwitch) m_TouchSwitch(enable);
}

// Rewards a found word and starts a fresh clock. A word that finishes after the game over earns
// nothing. The warning's blink, colour and flag are all undone here, so the new clock can warn
// again.
void WC_RushHudLayer::onCurrentWordCompleted() {
    if (m_bOver) return;
    m_bRunning = true;
    m_pClockBar->stopActionByTag(1);
    m_pClockBar->setColor(Color3B::GREEN);
    m_pClockBar->setPercentage(100.f);
    PlayTickSound(0);
    m_bAlertShown = false;
    const int value = me_iWordSearchCValue;
    wallet()->addCoins(value, COIN_REWARD_CHALLENGE_LEVEL_COMPLETE, eGame_None);
    m_iCoinsEarned += value;
    // The running total is handed over: with 5 coins a word, the third word passes 15.
    SessionManager::getInstance()->UpdateCollectedItem(CollectedItemType_WCCoins, m_iCoinsEarned);
    m_iScore += 3;
    checkForBestScore();
    SessionManager::getInstance()->UpdateCollectedItem(CollectedItemType_Score, m_iScore);
    // The bar is full at 20, so during the first second the share works out above 100 percent (21
    // * 100 / 20 = 105).
    setClock(21.f);
    // The text starts 80 below the coin label and rises by 80, ending at the label's height.
    countUp(Vec2(m_pCoinLabel->getPositionX(), m_pCoinLabel->getPositionY() - 80.f), 80.f, value);
    UpdateCoins();
}

// Floats an amount that removes itself after 0.5 + 0.5 + 0.25 seconds. Gains get a plus sign and
// rise; losses already carry their minus sign and sink by the same distance.
void WC_RushHudLayer::countUp(const Vec2& at, float distance, int amount) {
    Label* label = games::ttfLabel(amount < 0 ? std::to_string(amount) : "+" + std::to_string(amount), 30.f);
    label->setScaleY(me_fScaleY);
    label->setPosition(at);
    addChild(label, 2);
    const float d = amount < 0 ? -distance : distance;
    label->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(at.x, at.y + d)), FadeOut::create(0.5f),
                                      DelayTime::create(0.25f), RemoveSelf::create()));
}

// Writes only when the record is beaten: with 9 stored, a score of 9 changes nothing and 12 is
// saved. Calling it again with the same score therefore costs no write.
void WC_RushHudLayer::checkForBestScore() {
    if (m_iScore <= m_iBestScore) return;
    m_iBestScore = m_iScore;
    games::store()->setIntegerForKey("WC_BEST_SCORE", m_iBestScore);
    // The best score shown is the one kept: committed at this frame's end.
    games::store()->flush();
}

// Freezes the run behind the shutter and passes `then` on to the closing animation. The game state
// is left as it was, so a caller that needs Paused sets it in its own step, as OnReviveOption()
// does.
void WC_RushHudLayer::OnGamePause(const std::function<void()>& then) {
    if (me_bSound) games::stopSounds();
    m_bRunning = false;
    setEnableUIButtons(false);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, then);
}

// Refused while a revive offer is open or waiting, or the run would restart underneath it. The
// clock is filled before the shutter moves, and startGame() fills it again, so the opening
// animation takes no playing time.
void WC_RushHudLayer::OpenShutterAndStartGame() {
    if (m_bOver || reviveOfferShown()) return;
    setClock(kClock);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this] { startGame(); });
}

// Does nothing while the clock is already running, so a second call cannot hand out another full
// clock. The clock is set before the controls are enabled, because that step picks the tick sound
// from the time left.
void WC_RushHudLayer::startGame() {
    if (m_bRunning || m_bOver) return;
    m_pShutter->UpdateShutterMessage();
    setClock(kClock);
    m_bTimedOut = false;
    setState(eGameState_Playing);
    setEnableUIButtons(true);
    m_pBack->setEnabled(true);
    m_bRunning = true;
    PlayTickSound(0);
}

// Unlike startGame(), goes on with the time that was left. setEnableUIButtons() comes last and
// asks for the tick that fits: with 7 seconds left, the fast one.
void WC_RushHudLayer::resumeTheGame() {
    if (m_bOver) return;
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, nullptr);
    m_bRunning = true;
    PlayTickSound(0);
    setState(eGameState_Playing);
    setEnableUIButtons(true);
}

// True while the offer is waiting for another popup to go, and while popup 15 is the host's
// current one. The popup-close handlers and OpenShutterAndStartGame() ask this before they give
// play back.
bool WC_RushHudLayer::reviveOfferShown() const {
    return m_bRevivePending || m_pPopUpManager->getPopUpType() == 15;
}

void WC_RushHudLayer::OnReviveOption() {
    if (m_bOver) return;
    // The counter goes up when an offer opens, whether or not it is accepted. The first two
    // expiries find 0 and 1 and make an offer; the third finds 2 and ends the run.
    if (m_iRevivesUsed > 1) {
        OnGameOver();
        return;
    }
    // A popup still up (the hint offer under a running clock) holds the
    // offer back until it has gone; the run never waits behind the shutter.
    if (m_pPopUpManager->getPopUp() != nullptr) {
        m_bRevivePending = true;
        return;
    }
    m_bRevivePending = false;
    ++m_iRevivesUsed;
    SessionManager::getInstance()->setRevive(false);
    setEnableUIButtons(false);
    setState(eGameState_Paused);
    me_strLoaction = "WordConnectChallenge";
    m_pPopUpManager->LoadPopUp(15, 0);
}

// Retries a held-back offer. It goes through an action instead of a direct call, so the host can
// finish removing the old popup first. By then another popup may have opened; the flag then stays
// set and that popup's own removal tries again.
void WC_RushHudLayer::onPopUpGone(int type) {
    if (type == 15 || !m_bRevivePending || m_bOver) return;
    runAction(CallFunc::create([this] {
        if (m_bRevivePending && m_pPopUpManager->getPopUp() == nullptr) OnReviveOption();
    }));
}

// m_bOver is set before anything else, so each call below already sees a finished run:
// LoadOtherPopUp() picks RoundOver from it, and a second call returns at once. Nothing here sets
// it back; another run gets a new scene.
void WC_RushHudLayer::OnGameOver() {
    if (m_bOver) return;
    m_bOver = true;
    m_bRunning = false;
    m_bRevivePending = false;
    games::stopSounds();
    setEnableUIButtons(false);
    m_pBack->setEnabled(false);
    // On the layer itself, tag 1 marks popups still waiting in LoadOtherPopUpWithDelay();
    // cancelling them keeps them from opening over the result. The bar's blink has the same tag
    // but belongs to another node.
    stopAllActionsByTag(1);
    checkForBestScore();
    games::store()->flush();
    LoadOtherPopUp(this, "RGameComplete");
    UpdateCoins();
}

void WC_RushHudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    Action* a = runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name] { LoadOtherPopUp(this, name); })));
    a->setTag(1);
}

// Either resumes after a revive or opens the popup listed under `name`. A name found in neither
// place does nothing.
void WC_RushHudLayer::LoadOtherPopUp(Ref*, const std::string& name) {
    if (name == "Revive" || name == "Video") {
        // Each way of reviving sets its own flag; OnWordCompleted() clears both before the next
        // run.
        games::store()->setBoolForKey(name == "Revive" ? "WC_COIN_BUTTON_REVIVE" : "WC_VIDEO_BUTTON_REVIVE", true);
        games::store()->flush();
        UpdateCoins();
        setClock(kClock);
        checkForBestScore();
        // The alert of this clock is not over: the bar refills and goes on
        // blinking until a word is found.
        m_pClockBar->runAction(EaseSineInOut::create(ProgressFromTo::create(0.25f, m_pClockBar->getPercentage(), 100.f)));
        m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this] { startGame(); });
        return;
    }
    struct Entry {
        const char* name;
        eGameState state;
        int type;
    };
    // Some names share a popup and differ only in the state they leave: both 13 entries open the
    // same type, one with the run paused and one with the round over.
    static const Entry kTypes[] = {
        {"GameExit", eGameState_Paused, 6},       {"RGameComplete", eGameState_RoundOver, 16},
        {"FreeZandri", eGameState_Paused, 5},     {"NotEnoughZandri", eGameState_Paused, 13},
        {"OverNotenoughZandri", eGameState_RoundOver, 13}, {"MiniRoll", eGameState_Paused, 12},
        {"BuyZandri", eGameState_Paused, 2},      {"FBRequest_Hints", eGameState_Paused, 54},
        {"FB_Invite_Frnds", eGameState_Paused, 55}, {"Get_Hints", eGameState_Paused, 45}};
    for (const Entry& e : kTypes) {
        if (name != e.name) continue;
        setEnableUIButtons(false);
        eGameState s = e.state;
        // A finished round must not drop back to Paused because a popup opens over it. Type 45
        // keeps a RoundOver that is already set, and m_bOver forces it for every entry.
        if (e.type == 45 && state() == eGameState_RoundOver) s = eGameState_RoundOver;
        if (m_bOver) s = eGameState_RoundOver;
        setState(s);
        m_pPopUpManager->LoadPopUp(e.type, 0);
        return;
    }
}

void WC_RushHudLayer::OnFreeHintButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    // An open offer leaves the state at Paused, so another press has no effect until play is
    // handed back.
    if (state() != eGameState_Playing) return;
    if (wallet()->getHintCount() < 1) {
        me_strLoaction = "WordConnectChallengeHint";
        // m_bRunning is not touched, so time goes on under the hint offer. If it runs out,
        // OnReviveOption() waits for this popup to go.
        setState(eGameState_Paused);
        games::stopSounds();
        if (games::bridge()->isNetworkAvailable()) {
            // Online, the kind of offer follows a stored position, and the next position is saved
            // at once so that the following press can bring another one. Offline, type 45 opens
            // and the position stays.
            const games::HintOffer offer = games::hintOfferAt(games::store()->getIntegerForKey("HINTS_SECOND_PRIORITY", 0));
            games::store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
            m_pPopUpManager->LoadPopUp(offer.type, 0);
        } else {
            m_pPopUpManager->LoadPopUp(45, 0);
        }
        return;
    }
    // A hint is taken only while a row is left to show (not during the
    // last word's animation).
    if (m_pBoard == nullptr || !m_pBoard->getAnswerGrid()->hasUnfoundRow()) return;
    games::store()->setIntegerForKey("WC_R_HINTS", games::store()->getIntegerForKey("WC_R_HINTS", 0) + 1);
    wallet()->addHints(-1, HINT_REWARD_UNKNOWN, "");
    UpdateHints();
    wordconnect::postSpentHint("WordConnect_Challenge");
    m_pBoard->getAnswerGrid()->showHint();
}

// The countdown stops before the exit question opens, so thinking about it costs no time.
void WC_RushHudLayer::onButtonBack() {
    if (m_bOver) return;
    m_bRunning = false;
    if (me_bSound) games::stopSounds();
    wordconnect::playSound("Sound/sfx_transition.mp3");
    games::store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    LoadOtherPopUp(this, "GameExit");
}

void WC_RushHudLayer::onBackKeyPressed() { m_pPopUpManager->OnKeyButtonPressed(); }

void WC_RushHudLayer::onNoFromExitPopUp() {
    if (m_bOver || reviveOfferShown()) return;
    m_pBack->setEnabled(true);
    setEnableUIButtons(true);
    setState(eGameState_Playing);
}

// If the time ran out while the hint offer was up, the controls stay off here and onPopUpGone()
// brings the revive offer instead.
void WC_RushHudLayer::onCloseFromHintPopUp() {
    if (m_bOver || reviveOfferShown()) return;
    setEnableUIButtons(true);
    setState(eGameState_Playing);
}

// Goes back to the menu. m_bLeaving is shared with OnWordCompleted(), so a double tap, or a tap on
// each way out, replaces the scene only once.
void WC_RushHudLayer::OnBackButtonPressed() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    if (me_bSound) games::stopSounds();
    wordconnect::playSound("Sound/sfx_transition.mp3");
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, WC_MenuScene::create()));
}

// Pays for and starts another Challenge, whatever the name suggests. With 24 coins it returns
// before m_bLeaving is set, so it can be tried again once there are 25.
void WC_RushHudLayer::OnWordCompleted() {
    if (m_bLeaving) return;
    if (wallet()->getCoinCount() < 25) return;
    m_bLeaving = true;
    wallet()->addCoins(-25, COIN_USED_FOR_CHALLENGE_ENTRY, eGame_WordConnect);
    games::store()->setBoolForKey("WC_VIDEO_BUTTON_REVIVE", false);
    games::store()->setBoolForKey("WC_COIN_BUTTON_REVIVE", false);
    games::store()->setIntegerForKey("WC_XP_VALUE", 0);
    games::store()->flush();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, WC_GameScene::create(eGameType_Challenge)));
}

void WC_RushHudLayer::UpdateCoins() { m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount())); }

void WC_RushHudLayer::UpdateHints() { m_pHintCount->setString(std::to_string(wallet()->getHintCount())); }
