/*
 * Runs the timed challenge, in which each solved word replaces the whole scene with a fresh one.
 * What must outlast a word, such as the time, score, words and coins, is kept in SessionManager
 * and read back when the next HUD is built. startWord leads through the shutter to startGame;
 * OnUpdateFrame then ticks the clock through setTimer until OnAnswerCompleted pays the word and
 * loads the next, or the time runs out and OnReviveOption offers a revive or hands over to
 * OnGameOver. A pause stops the clock, disables the buttons and sets the game state together;
 * startGame and onNoFromExitPopUp undo all three.
 */
#include "games/wordhunt/RushGameScene.h"

#include <cmath>
#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/BoardHud.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/RushTutorial.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/XpKeys.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"
#include "popups/RevivePopUp.h"
#include "stats/AchievementManager.h"
#include "stats/LanguageStats.h"
#include "stats/StatsManager.h"
#include "stats/StatsObserver.h"

using namespace engine;
using namespace wordhunt;
using namespace games;

namespace {
// One tag serves the HUD's delayed start, the ring's sweep and the clock's colour alerts. They run
// on different nodes, so stopping the tag on one node leaves the others going.
constexpr int kTag = 1;
// The hint captions spell this price out as "25" and OnHintButtonPressed tests for more than 24
// coins, so those places have to change together with it.
constexpr int kPrice = 25;
const Color3B kClockText(3, 73, 7);
const Color3B kGreen(0, 255, 0);

GameManager* game() { return GameManager::getInstance(); }
SessionManager* session() { return SessionManager::getInstance(); }
PlayerController* wallet() { return PlayerController::sharedController(); }

void addTagged(Node* node, Action* action) {
    action->setTag(kTag);
    node->runAction(action);
}
}  // namespace

// ---------------------------------------------------------------------------
// RushGameScene

RushGameScene::RushGameScene() {
    init();
    setName("RushGameScene");
    me_eGameMode = 2;
    addChild(LayerColor::create(me_colorBg));
    placeBoardAndHud();
    AdsPrioritywrapper::getInstance()->ShowBanner();
}

// ---------------------------------------------------------------------------
// Construction

RushHudLayer::RushHudLayer() {
    init();
    setName("RushHudLayer");
    breadcrumb("WH_RushHudLayer", "Constructor");
    me_strLoaction = "WordHuntChallenge";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    me_bShowAds = false;
    // Entries of the array may be null. With no record for the current language the best score
    // keeps its initial value, and buildLayout then raises it to the running score if that is
    // higher.
    for (RushLanguageStats* record : StatsManager::getInstance()->getStatsObserver()->getRushLanguageStatsArray()) {
        if (record != nullptr && record->getLanguage() == me_Language) m_iBestScore = record->getBestScore();
    }
    // The HUD is rebuilt for every word, so the run's time and score come from the session and not
    // from starting values.
    m_fTimeLeft = session()->getCurrentSessionTime();
    m_fSessionTime = session()->getTotalSessionTime();
    m_iScore = session()->getCollectedItemCount(CollectedItemType_Score);

    listenToKeys(
        this, [this](int code) { onKeyPressed(code, nullptr); }, [this](int code) { onKeyReleased(code, nullptr); });
    // The order matters: startWord disables the buttons and closes the shutter that buildLayout
    // creates, and its delayed steps may open a popup, so the popup manager has to exist by then
    // too.
    buildLayout();
    m_pPopUpManager = PopUpManager::create(this, eScreenType_ChallengeHud);
    addChild(m_pPopUpManager, 3);
    startWord();
}

// The wallet listeners go first because their callbacks capture this HUD and write to its labels.
// The shutter's actions are stopped for the same reason: the callbacks given to it call back into
// the HUD.
RushHudLayer::~RushHudLayer() {
    breadcrumb("WH_RushHudLayer", "Destructor");
    m_Listeners.clear();
    if (m_pShutter != nullptr) {
        m_pShutter->stopAllActions();
        m_pShutter->removeFromParentAndCleanup(true);
        m_pShutter = nullptr;
    }
    if (m_pTutorial != nullptr) {
        m_pTutorial->removeFromParentAndCleanup(true);
        m_pTutorial = nullptr;
    }
    removeAllChildrenWithCleanup(true);
}

CMenuItemImage* RushHudLayer::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return filledButton("RedButton3", "RedCollor.png", me_colorButton, Vec2(0.f, -9.f), callback);
}

void RushHudLayer::buildLayout() {
    const auto h = [](float y) { return respectiveHeight(y); };
    m_pClearButton = makeClearButton([this](Ref*) { OnClearButtonPressed(); });
    Menu* clearMenu = Menu::create(m_pClearButton, nullptr);
    clearMenu->setPosition(Vec2::ZERO);
    addChild(clearMenu, 1);

    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);

    addChild(topStrip(true), 1);

    m_pLevelProgress = ProgressTimer::create(picture("ProgressFill_Bar.png"));
    m_pLevelProgress->setName("LevelBar");
    // A bar with its midpoint at x 0 and a change rate along x only grows from the left edge to
    // the right. It stays at opacity 0 here, yet it is still needed: OnGameOver hangs the result
    // popup and the screenshot on this node's action sequence.
    m_pLevelProgress->setType(ProgressTimer::Type::BAR);
    m_pLevelProgress->setMidpoint(Vec2(0.f, 0.f));
    m_pLevelProgress->setBarChangeRate(Vec2(1.f, 0.f));
    m_pLevelProgress->setPosition(Vec2(158.f, h(948.f)));
    m_pLevelProgress->setOpacity(0);
    m_pLevelProgress->setScaleX(0.85f);
    m_pLevelProgress->setScaleY(0.85f * me_fScaleY);
    m_pLevelProgress->setPercentage(StatsManager::getInstance()->getLevelProgressPercentage());
    addChild(m_pLevelProgress, 1);

    const HudClock clock = addClock(this, static_cast<int>(m_fTimeLeft), m_fTimerPercent, 1, 2);
    m_sprTimerBg = clock.back;
    m_lblTimer = clock.text;
    m_sprTimerFill = clock.fill;
    m_pTimerProgress = clock.ring;

    m_pBackButton = backButton(960.f, [this]() { onButtonBack(); });

    m_sprCoinsBack = picture("Coins_Back.png");
    m_sprCoinsBack->setPosition(Vec2(624.f, h(968.f)));
    m_sprCoinsBack->setScaleY(me_fScaleY);
    addChild(m_sprCoinsBack, 1, 2);
    Sprite* coin = picture("Zandri.png");
    coin->setPosition(Vec2(714.f, h(968.f)));
    coin->setScaleY(me_fScaleY);
    addChild(coin, 1);
    m_lblCoins = ttfLabel(std::to_string(wallet()->getCoinCount()), 30);
    m_lblCoins->setName("CoinLabel");
    m_lblCoins->setTextColor(Color4B::BLACK);
    // Seven digits and more get a smaller font. The size is chosen once, here; UpdateCoins changes
    // the text alone.
    if (wallet()->getCoinCount() > 999999) m_lblCoins->setSystemFontSize(25);
    m_lblCoins->setPosition(Vec2(627.f, h(968.f)));
    m_lblCoins->setScaleY(me_fScaleY);
    addChild(m_lblCoins, 2);

    Sprite* bottom = lowerStrip(me_colorBottomBar, false);
    bottom->setName("BottomStrip");
    addChild(bottom, 1);
    Label* scoreCaption = systemLabel(tr("Score"), 25, Size(0.f, 150.f));
    scoreCaption->setPosition(Vec2(132.f, h(875.f)));
    scoreCaption->setScaleY(me_fScaleY);
    addChild(scoreCaption, 2);
    m_lblScore = ttfLabel(std::to_string(m_iScore), 60);
    m_lblScore->setName("ScoreLabel");
    m_lblScore->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
    m_lblScore->setPosition(Vec2(132.f, h(810.f)));
    m_lblScore->setScaleY(me_fScaleY);
    addChild(m_lblScore, 1);
    Label* bestCaption = systemLabel(tr("Best") + " " + tr("Score"), 25, Size(0.f, 150.f));
    bestCaption->setPosition(Vec2(636.f, h(875.f)));
    bestCaption->setScaleY(me_fScaleY);
    addChild(bestCaption, 2);
    // The run may already be ahead of the stored best when a later word's HUD is built, so the
    // label never starts below the current score.
    m_iBestScore = std::max(m_iBestScore, m_iScore);
    m_lblBestScore = ttfLabel(std::to_string(m_iBestScore), 60);
    m_lblBestScore->setName("BestScoreLabel");
    m_lblBestScore->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
    m_lblBestScore->setPosition(Vec2(636.f, h(810.f)));
    m_lblBestScore->setScaleY(me_fScaleY);
    addChild(m_lblBestScore, 1);

    m_pHintButton = getButtonMadeSmall([this](Ref*) { OnHintButtonPressed(); });
    m_pHintButton->setName("HintButton");
    m_pHintButton->setPosition(Vec2(384.f, h(840.f)));
    m_pHintButton->setScaleY(me_fScaleY);
    const Size size = m_pHintButton->getContentSize();
    m_lblHint = systemLabel(tr("Hint") + "\n25", 25, Size(0.f, 150.f), TextHAlignment::LEFT);
    m_lblHint->setName("HintText");
    m_lblHint->setPosition(Vec2(0.5f * size.width + 25.f, 0.5f * size.height + 4.5f));
    m_pHintButton->addCustomChild(m_lblHint, 1);
    m_sprHintPrice = picture("Zandri.png");
    m_sprHintPrice->setName("HintPrice");
    m_sprHintPrice->setScale(0.35f);
    const float priceDx = (me_Language == "MARATHI" || me_Language == "GUJARATI") ? 55.f : 45.f;
    m_sprHintPrice->setPosition(Vec2(0.5f * size.width + priceDx, 0.5f * size.height - 10.f));
    m_pHintButton->addCustomChild(m_sprHintPrice, 1);
    m_sprHintIcon = picture("HintIcon.png");
    m_sprHintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    m_sprHintIcon->setPosition(Vec2(20.f, 0.5f * size.height + 5.f));
    m_pHintButton->addCustomChild(m_sprHintIcon, 2);
    // With hints in stock the button offers them in place of the coin price.
    if (wallet()->getHintCount() > 0) showHintPrice(false);

    // Sits exactly where the priced hint button does. The experiment flag below decides which of
    // the two is visible, so one must be hidden whenever the other is shown.
    m_pFreeHintButton = getButtonMadeSmall([this](Ref*) { OnFreeHintButtonPressed(); });
    m_pFreeHintButton->setName("FreeHintButton");
    m_pFreeHintButton->setPosition(Vec2(384.f, h(840.f)));
    m_pFreeHintButton->setScaleY(me_fScaleY);
    m_pFreeHintButton->setVisible(false);
    m_lblFreeHint = systemLabel(tr("Hint") + "\n", 25, Size(0.f, 150.f), TextHAlignment::LEFT);
    m_lblFreeHint->setPosition(Vec2(0.5f * size.width + 25.f, 0.5f * size.height + 4.5f));
    m_pFreeHintButton->addCustomChild(m_lblFreeHint, 1);
    m_lblFreeHintCount = systemLabel(std::to_string(wallet()->getHintCount()), 25, Size(0.f, 150.f),
                                     TextHAlignment::LEFT);
    m_lblFreeHintCount->setName("FreeHintCount");
    m_lblFreeHintCount->setPosition(Vec2(0.5f * size.width + 25.f, 0.36f * size.height));
    m_pFreeHintButton->addCustomChild(m_lblFreeHintCount, 1);
    Sprite* freeIcon = picture("HintIcon.png");
    freeIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    freeIcon->setPosition(Vec2(20.f, 0.5f * size.height + 5.f));
    m_pFreeHintButton->addCustomChild(freeIcon, 1);
    if (me_bExperiment1Enabled) {
        m_pHintButton->setVisible(false);
        m_pFreeHintButton->setVisible(true);
    }
    Menu* menu = Menu::create(m_pHintButton, m_pBackButton, m_pFreeHintButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);
}

// Switches the caption between the coin price and the number of hints in stock. A width of 0
// leaves the price lines unwrapped, while the longer stock text is wrapped at 115 and centred,
// with the coin picture hidden.
void RushHudLayer::showHintPrice(bool withPrice) {
    if (withPrice) {
        m_lblHint->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
        m_lblHint->setDimensions(0.f, 150.f);
        m_lblHint->setString(tr("Hint") + "\n25");
        m_sprHintPrice->setVisible(true);
    } else {
        m_lblHint->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        m_lblHint->setDimensions(115.f, 150.f);
        m_lblHint->setString(tr("FreeHint") + " X" + std::to_string(wallet()->getHintCount()));
        m_sprHintPrice->setVisible(false);
    }
}

// Lifts or lowers all parts of the clock as one. The tutorial layer sits at 3, so startWord raises
// the clock to 4 to keep it visible above, and RemoveTutorial puts it back to 1.
void RushHudLayer::setClockZ(int z) {
    for (Node* node : {static_cast<Node*>(m_sprTimerBg), static_cast<Node*>(m_sprTimerFill),
                       static_cast<Node*>(m_pTimerProgress)}) {
        node->setLocalZOrder(z);
    }
    // The time stays over its own ring wherever the clock is lifted.
    m_lblTimer->setLocalZOrder(z + 1);
}

// Chooses how the word begins. The buttons are off and the game is paused before anything else, so
// nothing can be played until startGame runs, whichever road leads there.
void RushHudLayer::startWord() {
    setEnableUIButtons(false);
    game()->SetGameState(eGameState_Paused);
    m_pShutter->CloseShutter();
    // From the second word of a run on, the session is already marked as started, so the tutorial
    // and the coin reminder are passed over and the shutter opens at once.
    if (session()->IsSessionStart()) {
        m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
        return;
    }
    session()->setSessionStart(true);
    // The tutorial holds the start back: no puzzle is loaded and no clock runs until
    // RemoveTutorial takes over.
    if (me_bTutorialChallenge) {
        m_pTutorial = new RushTutorial(this);
        m_pTutorial->autorelease();
        m_pTutorial->setPosition(Vec2::ZERO);
        addChild(m_pTutorial, 3);
        setClockZ(4);
    } else if (wallet()->getCoinCount() <= 50 && me_bRemindCoin) {
        addTagged(this, Sequence::create(DelayTime::create(0.8f), CallFunc::create([this]() { LoadPuzzle(); }),
                                         CallFunc::create([this]() { LoadPopUp(); }), nullptr));
    } else {
        addTagged(this, Sequence::create(DelayTime::create(0.6f), CallFunc::create([this]() { LoadPuzzle(); }),
                                         CallFunc::create([this]() { OpenShutterAndStartGame(); }), nullptr));
    }
}

// Ends the tutorial and carries on with the start that startWord put off. A second call finds the
// pointer null and does nothing, so the puzzle is not loaded twice.
void RushHudLayer::RemoveTutorial() {
    if (m_pTutorial == nullptr) return;
    m_pTutorial->stopAllActions();
    m_pTutorial->removeFromParentAndCleanup(true);
    m_pTutorial = nullptr;
    setClockZ(1);
    LoadPuzzle();
    addTagged(this, Sequence::create(DelayTime::create(0.2f), CallFunc::create([this]() { OpenShutterAndStartGame(); }),
                                     nullptr));
}

// Does nothing while no board has been attached.
void RushHudLayer::LoadPuzzle() {
    if (m_pGameLayer != nullptr) m_pGameLayer->getLevelManager()->LoadLevel();
}

void RushHudLayer::OpenShutterAndStartGame() {
    // Drops a delayed start that is still pending on the HUD, so that it cannot go on to open the
    // shutter a second time.
    stopActionByTag(kTag);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
}

// Puts the run into play once the shutter has been told to open: at the start of a word, after the
// tutorial, after a revive and after a popup that could not be opened.
void RushHudLayer::startGame() {
    m_bBackKeyEnabled = true;
    m_pShutter->UpdateShutterMessage();
    game()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
    m_bClockRunning = true;
    PlayTickSound(ClockSoundType_Normal);
}

// Freezes the run behind the shutter and hands the callback to the closing animation, so the next
// step, such as the revive offer or the popup about missing coins, follows from there. The colour
// alerts repeat forever and must be stopped by hand; that also clears their tag, which setTimer
// checks before it starts them again.
void RushHudLayer::OnGamePause(const std::function<void()>& callback) {
    if (me_bSound) AudioEngine::getInstance()->stopAllEffects();
    game()->SetGameState(eGameState_Paused);
    m_bClockRunning = false;
    setEnableUIButtons(false);
    doStopAlertAnimation(m_sprTimerFill, Color3B::WHITE);
    doStopAlertAnimation(m_sprTimerBg, kGreen);
    session()->setShutterMessageType(eShutterMessageType_Title);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, callback);
}

void RushHudLayer::setEnableUIButtons(bool on) {
    m_pFreeHintButton->setEnabled(on);
    m_pBackButton->setEnabled(on);
    m_pHintButton->setEnabled(on);
    enableClearButton(m_pClearButton, on);
}


void RushHudLayer::OnClearButtonPressed() {
    // A clear that took effect costs the word its full points: OnAnswerCompleted then gives 3 and
    // not 5.
    if (clearAnswer(m_pClearButton, m_pGameLayer)) m_bClearUsed = true;
}

void RushHudLayer::OnTouchBegan(const Vec2& point) {
    ++m_iTouches;
    m_pPopUpManager->OnTouchBegan(point);
    // The first touch alone moves the tutorial on; the flag is dropped before the call so that
    // later touches pass by.
    if (m_pTutorial != nullptr && m_bTutorialActive) {
        m_bTutorialActive = false;
        m_pTutorial->AnimateAlphaSprite();
    }
}

// Keys are acted on when released, so a press does nothing.
void RushHudLayer::onKeyPressed(int /*keyCode*/, Event* /*event*/) {}

void RushHudLayer::onKeyReleased(int keyCode, Event* /*event*/) {
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) return;
    // A revive offer without a count takes the key even while the run's own
    // back is off: nothing else answers it.
    const auto* revive = dynamic_cast<const RevivePopUp*>(m_pPopUpManager->getPopUp());
    // While the run's back key is off, a revive offer with a countdown swallows the key, and one
    // without a countdown lets it through to the popup manager.
    if (!m_bBackKeyEnabled && (revive == nullptr || revive->hasCountdown())) return;
    m_pPopUpManager->OnKeyButtonPressed();
}

// Listeners are dropped as soon as the scene starts to leave, so a back key during the slide to
// the menu no longer reaches this HUD.
void RushHudLayer::onExitTransitionDidStart() { getEventDispatcher()->removeEventListenersForTarget(this, true); }

// ---------------------------------------------------------------------------
// Wallet and effects

void RushHudLayer::UpdateCoins() {
    // Turns the hint button to the stock caption when hints have arrived, but not back to the
    // price when they run out. OnHintButtonPressed does that itself after spending one.
    m_lblCoins->setString(std::to_string(wallet()->getCoinCount()));
    if (wallet()->getHintCount() > 0) showHintPrice(false);
}

void RushHudLayer::UpdateHints() { m_lblFreeHintCount->setString(std::to_string(wallet()->getHintCount())); }

void RushHudLayer::CreateUpdateCoinEvent() {
    // Subscribing twice would run each wallet update twice.
    if (m_bCoinListenersAdded) return;
    m_bCoinListenersAdded = true;
    listenToWallet(m_Listeners, this, [this]() { UpdateCoins(); }, [this]() { UpdateHints(); });
}

// Floats a coin and an amount from p and removes both when done: one second of movement, then one
// second of fading. Gains rise by 100 and losses sink by 100, so a hint shows "-25" drifting down.
// The minus comes from the number itself, the plus has to be added.
void RushHudLayer::doCoinAddUpAnimation(const Vec2& p, float s, int n) {
    Sprite* coin = picture("Zandri.png");
    coin->setName("CoinEffect");
    coin->setScaleX(s);
    coin->setScaleY(s * me_fScaleY);
    coin->setPosition(p);
    addChild(coin, 2);
    char text[24];
    std::snprintf(text, sizeof(text), n >= 0 ? "+%d" : "%d", n);
    Label* label = ttfLabel(text, 50.f * s);
    label->setName("CoinEffectText");
    label->setScaleY(me_fScaleY);
    // Places the text so that its right edge meets the coin's left edge. With a text 60 wide and a
    // coin 80 wide at scale 0.5, the centre lies 30 + 20 = 50 to the left of p.x.
    label->setPosition(Vec2(p.x - 0.5f * label->getContentSize().width - 0.5f * coin->getContentSize().width * s, p.y));
    addChild(label, 2);
    const float d = n >= 0 ? 100.f : -100.f;
    coin->runAction(Sequence::create(MoveTo::create(1.f, Vec2(p.x, p.y + d)), FadeOut::create(1.f), RemoveSelf::create(),
                                     nullptr));
    label->runAction(Sequence::create(MoveTo::create(1.f, Vec2(label->getPositionX(), p.y + d)), FadeOut::create(1.f),
                                      RemoveSelf::create(), nullptr));
}

void RushHudLayer::doCountAddUpAnimation(const Vec2& p, float d, int n, bool xp) {
    games::CountUpStyle style;
    style.name = "CountEffect";
    style.landed = [this]() { UpdateCoins(); };
    style.landedAfterPause = false;
    games::countUp(this, p, d, n, xp, style);
}

void RushHudLayer::CaptureScreenShot() {
    // The capture can report back after the HUD is gone, for example when the scene was replaced
    // in between. The watch on m_captureLifetime tells the callback so, and it then leaves the HUD
    // alone.
    Device::captureScreen([this, alive = m_captureLifetime.watch()](bool ok, const std::string& path) {
            if (!alive.expired()) afterCaptureScreenShot(ok, path);
        },
                          "screenshot.png");
}

void RushHudLayer::afterCaptureScreenShot(bool /*succeeded*/, const std::string& /*path*/) {}

// ---------------------------------------------------------------------------
// The clock

void RushHudLayer::OnUpdateFrame(float dt) {
    m_fFrameTime += dt;
    if (m_bClockRunning) {
        // Frame times are gathered until a whole second is due. However many seconds one long
        // frame yields, the clock moves by a single one, so the exact tests for 10 and 0 in
        // setTimer cannot be jumped over.
        m_fSecondAcc.add(dt);
        if (m_fSecondAcc.takeWhole() > 0) {
            m_fTimeLeft -= 1.f;
            setTimer();
            m_fTimeUsed += 1.f;
        }
    }
    // Type 15 is the revive offer. It is fed from here, outside the clock's own branch, because
    // the run's clock is stopped while the offer is open.
    if (m_pPopUpManager->getPopUp() != nullptr && m_pPopUpManager->getPopUpType() == 15) {
        if (auto* revive = dynamic_cast<RevivePopUp*>(m_pPopUpManager->getPopUp())) revive->OnUpdateFrame(dt);
    }
}

void RushHudLayer::setTimer() {
    // Called once per elapsed second, after the time left has been lowered. It moves the ring,
    // starts the last-seconds alert at 10 and ends the word at 0.
    if (m_lblTimer == nullptr || m_pTimerProgress == nullptr) return;
    ++m_iWordSeconds;
    session()->UpdateSessionTime(TimeType_PlayedTime, 1.f);
    // Twenty seconds at 5 percent each make one full ring. The sweep starts from the percentage
    // shown at the moment, not from the last target, so a sweep that was cut short does not make
    // the ring jump.
    m_fTimerPercent += 5.f;
    m_pTimerProgress->stopActionByTag(kTag);
    addTagged(m_pTimerProgress,
              EaseSineInOut::create(ProgressFromTo::create(1.f, m_pTimerProgress->getPercentage(), m_fTimerPercent)));
    // Comparing floats for equality works because the time starts as whole seconds and falls by
    // exactly 1: from 20, ten ticks give 10. The tag test keeps a second endless alert from being
    // stacked on the first.
    if (m_fTimeLeft == 10.f && m_sprTimerFill->getActionByTag(kTag) == nullptr) {
        m_lblTimer->setColor(Color3B::WHITE);
        PlayTickSound(ClockSoundType_Fast);
        bridge()->ShowToastMessage(LanguageTranslator::withNumber(tr("SecondLeft"), 10));
        doAlertAnimation(m_sprTimerFill, 0.125f, Color3B(255, 0, 0), Color3B::WHITE);
        doAlertAnimation(m_sprTimerBg, 0.25f, Color3B(255, 0, 0), Color3B(255, 127, 0));
    }
    UpdateTimer();
    // OnGamePause stops the clock, so the time does not run below 0 while the shutter closes and
    // the revive offer is prepared.
    if (m_fTimeLeft == 0.f) {
        m_lblTimer->setColor(kClockText);
        if (me_bSound) {
            stopSounds();
            AudioEngine::getInstance()->playEffect("Sound/sfx_wrong_answer.mp3");
        }
        OnGamePause([this]() { OnReviveOption(); });
    }
}

void RushHudLayer::UpdateTimer() { m_lblTimer->setString(clockText(static_cast<int>(m_fTimeLeft))); }

void RushHudLayer::PlayTickSound(ClockSoundType type) {
    playLoop(type == ClockSoundType_Fast ? "Sound/sfx_clock_fast.mp3" : "Sound/sfx_clock.mp3");
}

// Swings between two colours for ever, each way taking the given duration, so 0.125 makes a full
// cycle of a quarter second. It ends through doStopAlertAnimation, which also has to set the
// colour, as the tint may stop anywhere between the two.
void RushHudLayer::doAlertAnimation(Node* sprite, float duration, const Color3B& a, const Color3B& b) {
    addTagged(sprite, RepeatForever::create(Sequence::create(TintTo::create(duration, a.r, a.g, a.b),
                                                             TintTo::create(duration, b.r, b.g, b.b), nullptr)));
}

void RushHudLayer::doStopAlertAnimation(Node* sprite, const Color3B& color) {
    sprite->stopActionByTag(kTag);
    sprite->setColor(color);
}

// ---------------------------------------------------------------------------
// A solved word

void RushHudLayer::OnAnswerCompleted() {
    // Pays for the solved word and moves on. The clock is stopped first so that no further second
    // can count against a word already won; the results then go into the session, because this HUD
    // is about to be replaced.
    const int coins = me_iWordHuntCValue;
    m_bClockRunning = false;
    m_pTimerProgress->stopActionByTag(kTag);
    game()->SetGameState(eGameState_Paused);
    session()->setShutterMessageType(eShutterMessageType_Title);
    setClearButtonEnable(false);
    setEnableUIButtons(false);
    doStopAlertAnimation(m_sprTimerFill, Color3B::WHITE);
    doStopAlertAnimation(m_sprTimerBg, kGreen);
    session()->UpdatePlayedTime(static_cast<float>(m_iWordSeconds));
    if (me_bSound) {
        stopSounds();
        AudioEngine::getInstance()->playEffect("Sound/sfx_level_clear.mp3");
    }
    m_iWordsAnswered += 1;
    m_iCoinsEarned += coins;
    const bool touched = m_pGameLayer != nullptr && m_pGameLayer->getAnswerGrid()->didTouched();
    // A word solved without a hint, a clear or a touched answer grid gives 5 points, any other
    // gives 3. A full-point word also earns the praise message when the played count divides by 3:
    // counts 3 and 6 do, 4 does not.
    int points = 5;
    if (m_bHintUsed || m_bClearUsed || touched) {
        points = 3;
    } else if (session()->getLevelPlayedCount() % 3 == 0) {
        session()->setShutterMessageType(eShutterMessageType_Praise);
    }
    m_iScore += points;
    // The time is set, not added to: a word solved with 12 seconds left and one solved with 2 both
    // lead to 20 seconds for the next.
    m_fTimeLeft = 20.f;
    session()->UpdateCollectedItem(CollectedItemType_Score, m_iScore);
    session()->UpdateCollectedItem(CollectedItemType_Coins, coins);
    session()->UpdateCollectedItem(CollectedItemType_Words, m_iWordsAnswered);
    session()->UpdateSessionTime(TimeType_CurrentSession, 20.f);
    session()->UpdateSessionTime(TimeType_TotalSession, m_fSessionTime);
    AchievementManager::getInstance()->OnAchievementUpdate("Word", 1);
    AchievementManager::getInstance()->CheckAllAchievementsComplete();
    const int gameId = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager()->m_iGameId : 0;
    // The word is marked played in the commit that pays it, and its file
    // written after.
    StatsManager::getInstance()->recordPlayedPuzzle(gameId);
    wallet()->addCoins(coins, COIN_REWARD_CHALLENGE_LEVEL_COMPLETE, eGame_None);
    engine::UserDefault::getInstance()->flushNow();
    StatsManager::getInstance()->writeRecordedPuzzle();
    doCountAddUpAnimation(Vec2(m_sprCoinsBack->getPositionX(), m_sprCoinsBack->getPositionY() - 80.f), 80.f, coins,
                          false);
    doCountAddUpAnimation(Vec2(m_lblScore->getPositionX(), m_lblScore->getPositionY() - 80.f), 80.f, points, false);
    m_lblScore->setString(std::to_string(m_iScore));
    StatsManager::getInstance()->getPlayedPuzzCount();
    FirEvent done;
    done.name = "WordHunt_" + me_Language + "Completed";
    done.k[0] = "GameMode";
    done.v[0] = "Challenge";
    done.k[1] = "WordNo";
    done.v[1] = std::to_string(gameId);
    done.nk[0] = "HintUsed";
    done.nv[0] = m_iHintsUsed;
    done.nk[1] = "TimeUsed";
    done.nv[1] = static_cast<int>(m_fTimeUsed);
    done.nk[2] = "ZandriEarned";
    done.nv[2] = coins;
    done.value = m_iHintsUsed;
    done.hasValue = true;
    post(done);
    me_strLoaction = "WordHuntChallenge";
    postZandriEarned("WordHuntChallenge", coins);
    LoadNextPuzzle();
}

// Closes the shutter and changes the scene from its callback, so the old board is covered before
// it is swapped for the new one.
void RushHudLayer::LoadNextPuzzle() {
    me_bIsShutter = true;
    session()->UpdateShutterMessageNumber();
    session()->UpdatePatternNumber();
    AchievementManager::getInstance()->SaveAchievements();
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this]() { OnWordCompleted(); });
}

void RushHudLayer::OnWordCompleted() {
    // The new scene builds its own HUD, which finds the session already started and opens its
    // shutter without the first-word steps. This HUD is released along with the old scene, so
    // nothing should be added after the replacement that relies on it.
    auto* next = new RushGameScene();
    next->autorelease();
    Director::getInstance()->replaceScene(next);
}

// ---------------------------------------------------------------------------
// Game over

int RushHudLayer::getLanguageXpCount() { return languageXp(); }

void RushHudLayer::UpdateLanguageXpCount(int xp) { storeLanguageXp(xp); }

// Reads the level without changing it. A language that has no level key counts as level 1.
int RushHudLayer::getLanguageLevelCount() {
    const std::string key = levelKey();
    const int level = key.empty() ? 1 : store()->getIntegerForKey(key.c_str());
    store()->flush();
    return level;
}

// Despite its name this raises the level: it writes the stored level plus one to the store and to
// the matching global, and returns the level from before. With 4 stored it returns 4 and leaves 5.
// Without a key it returns 1 and writes nothing.
int RushHudLayer::getPlayedLanguageLevelCount() {
    const std::string key = levelKey();
    if (key.empty()) return 1;
    const int level = store()->getIntegerForKey(key.c_str());
    if (int* global = levelGlobal()) *global = level + 1;
    store()->setIntegerForKey(key.c_str(), level + 1);
    store()->flush();
    return level;
}

void RushHudLayer::OnGameOver() {
    if (me_bSound) AudioEngine::getInstance()->stopBackgroundMusic();
    m_bBeforeGameOver = false;
    setClearButtonEnable(false);
    setEnableUIButtons(false);
    stopActionByTag(kTag);
    const float played = session()->getSessionPlayedTime();
    session()->UpdatePlayedTime(static_cast<float>(m_iWordSeconds));
    // The members so far cover little more than the current word, so the totals of the run are
    // fetched from the session before they are shown and recorded.
    m_iWordsAnswered = session()->getCollectedItemCount(CollectedItemType_Words);
    m_iCoinsEarned = session()->getCollectedItemCount(CollectedItemType_Coins);
    m_iScore = session()->getCollectedItemCount(CollectedItemType_Score);
    m_iHintsUsed = session()->getCollectedItemCount(CollectedItemType_Hints);
    m_iBestScore = std::max(m_iBestScore, m_iScore);
    // A run the player quits ends as not won, as a quit does in every game.
    if (m_bQuitAsked) wallet()->sendGameEndCounter(false);

    // Each answered word is worth one experience point.
    m_iNewXp = getLanguageXpCount() + m_iWordsAnswered;
    const int level = getLanguageLevelCount();
    // Level n is reached at 8 * n * n points, with both the division and the root rounded down. 72
    // points give 9 and so level 3, while 71 give 8 and stay at level 2.
    const int reached = static_cast<int>(std::sqrt(static_cast<double>(m_iNewXp / 8)));
    const float from = m_pLevelProgress->getPercentage();
    if (level < reached) {
        wallet()->sendLevelUpCounter(eGame_WordHunt, eGameType_Challenge, level + 1);
        // The popup and the screenshot are steps of the bar's sequence: the popup waits until the
        // bar is full, and the capture waits 3 seconds more so that the popup is on screen by
        // then.
        m_pLevelProgress->runAction(Sequence::create(
            EaseSineInOut::create(ProgressFromTo::create(1.f, from, 100.f)),
            CallFunc::create([this]() { LoadOtherPopUp(this, "LevelUp"); }), DelayTime::create(3.f),
            CallFunc::create([this]() { CaptureScreenShot(); }), nullptr));
        // Called for what it writes; the returned old level is not needed. One run raises the
        // level by one, even if the points would reach further.
        getPlayedLanguageLevelCount();
        AchievementManager::getInstance()->OnAchievementUpdate("XpLevel", 1);
        AchievementManager::getInstance()->CheckAllAchievementsComplete();
    } else {
        const float to = StatsManager::getInstance()->getLevelProgressPercentage();
        m_pLevelProgress->runAction(Sequence::create(
            EaseSineInOut::create(ProgressFromTo::create(1.f, from, to)),
            CallFunc::create([this]() { LoadOtherPopUp(this, "RGameComplete"); }), DelayTime::create(0.8f),
            CallFunc::create([this]() { CaptureScreenShot(); }), nullptr));
    }
    // Stored on both roads, with or without a new level, and flushed together with it.
    UpdateLanguageXpCount(m_iNewXp);
    store()->flush();
    // Shows the run's coins as an effect and pays nothing: OnAnswerCompleted has already added
    // them to the wallet word by word.
    doCoinAddUpAnimation(Vec2(m_lblCoins->getPositionX(), m_lblCoins->getPositionY() - 100.f), 0.5f, m_iCoinsEarned);
    StatsManager::getInstance()->UpdateRushStats(me_Language, 1, m_iBestScore, session()->getLevelPlayedCount(),
                                                 m_iHintsUsed, played);
    StatsManager::getInstance()->SaveStats();
    AchievementManager* achievements = AchievementManager::getInstance();
    achievements->OnAchievementUpdate("CTime", played);
    achievements->OnAchievementUpdate("CCoins", m_iCoinsEarned);
    achievements->OnAchievementUpdate("Score", m_iScore);
    achievements->OnAchievementUpdate("Session", 1);
    achievements->CheckAllAchievementsComplete();
    achievements->SaveAchievements();
}

void RushHudLayer::postEventForCompletion() {
    const int gameId = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager()->m_iGameId : 0;
    StatsManager::getInstance()->updateTheQuestionNumbers(gameId);
    m_iScore = session()->getCollectedItemCount(CollectedItemType_Score);
    games::postChallengeOver("WordHunt_", m_bBeforeGameOver ? "QuitBackButton" : "TimeOver", 25,
                             store()->getIntegerForKey("HINTCHALLENGE"), store()->getIntegerForKey("COMMONREVIVE"),
                             session()->getCollectedItemCount(CollectedItemType_Coins));
    // The count has just been reported, so it starts again from 0; otherwise the next report would
    // include the same hints once more.
    store()->setIntegerForKey("HINTCHALLENGE", 0);
    store()->flush();
}

// ---------------------------------------------------------------------------
// Hints

void RushHudLayer::OnHintButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    AnswerGrid* answers = m_pGameLayer != nullptr ? m_pGameLayer->getAnswerGrid() : nullptr;
    // The order of the tests matters. The board is asked for a hint only once the wallet can cover
    // it, and the wallet is charged only after doHint has reported success. Hints in stock are
    // used before coins.
    if (answers != nullptr && wallet()->getHintCount() >= 1 && answers->doHint()) {
        session()->UpdateCollectedItem(CollectedItemType_Hints, 1);
        m_iHintsUsed += 1;
        wallet()->addHints(-1, HINT_REWARD_UNKNOWN, "");
        // Spending the last hint brings the coin price back; before that the caption just shows
        // the lower number.
        showHintPrice(wallet()->getHintCount() == 0);
        m_bHintUsed = true;
        return;
    }
    if (answers != nullptr && wallet()->getCoinCount() > 24 && answers->doHint()) {
        postZandriSpent("WordHuntChallengeHint", kPrice);
        m_iHintsUsed += 1;
        session()->UpdateCollectedItem(CollectedItemType_Hints, 1);
        wallet()->addCoins(-kPrice, COIN_USED_FOR_HINTS, eGame_None);
        m_lblCoins->setString(std::to_string(wallet()->getCoinCount()));
        m_bHintUsed = true;
        doCoinAddUpAnimation(m_lblCoins->getPosition(), 0.5f, -kPrice);
        return;
    }
    me_strLoaction = "WordHuntChallengeHint";
    // With reminders on, the run is paused behind the shutter and a popup opens. With them off a
    // toast is enough and the clock keeps running.
    if (me_bRemindCoin) {
        if (me_bSound) AudioEngine::getInstance()->stopBackgroundMusic();
        OnGamePause([this]() { LoadOtherPopUp(this, "RNotEnoughZandri"); });
    } else {
        toast("NotEnoughZandri");
    }
}

void RushHudLayer::OnFreeHintButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    AnswerGrid* answers = m_pGameLayer != nullptr ? m_pGameLayer->getAnswerGrid() : nullptr;
    if (answers != nullptr && wallet()->getHintCount() >= 1 && answers->doHint()) {
        m_iHintsUsed += 1;
        store()->setIntegerForKey("HINTCHALLENGE", store()->getIntegerForKey("HINTCHALLENGE") + 1);
        wallet()->addHints(-1, HINT_REWARD_UNKNOWN, "");
        m_lblFreeHintCount->setString(std::to_string(wallet()->getHintCount()));
        m_bHintUsed = true;
        StatsManager::getInstance()->SaveStats();
        games::postSpentHint("WordHunt", "WordHunt_Challenge");
        return;
    }
    // No hint was given, so the run is frozen in place, without closing the shutter, while an
    // offer is shown.
    stopSounds();
    m_bClockRunning = false;
    setEnableUIButtons(false);
    game()->SetGameState(eGameState_Paused);
    // The stored step says which offer comes next. Without a network popup 45 opens instead and
    // the step stays as it is, so no offer is skipped.
    const int step = store()->getIntegerForKey("HINTS_SECOND_PRIORITY");
    if (bridge()->isNetworkAvailable()) {
        showLoggedInPriorityHintsPopUp(step);
    } else {
        openPopUp(45);
    }
}

void RushHudLayer::showLoggedInPriorityHintsPopUp(int step) { ShowHintsAndVideoPriorityPopUp(step); }

void RushHudLayer::ShowHintsAndVideoPriorityPopUp(int step) {
    const HintOffer offer = hintOfferAt(step);
    openPopUp(offer.type);
    // The following step is kept in the store, so the sequence of offers goes on across words and
    // runs.
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
}

// ---------------------------------------------------------------------------
// Popups by name, revive, leaving

void RushHudLayer::openPopUp(int type) { m_pPopUpManager->LoadPopUp(type, 0); }

// The coin reminder of the first word. The pending start is dropped, so the shutter stays closed
// under the popup.
void RushHudLayer::LoadPopUp() {
    stopActionByTag(kTag);
    openPopUp(13);
}

void RushHudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is copied into the callback because the caller's string may be gone when the delay
    // ends. The sequence has no tag, so stopping a pending start does not cancel it.
    runAction(Sequence::create(DelayTime::create(delay),
                               CallFunc::create([this, name]() { LoadOtherPopUp(this, name); }), nullptr));
}

void RushHudLayer::LoadOtherPopUp(Ref* /*sender*/, const std::string& name) {
    // These two names are actions and not popups, so they are handled before the lookup.
    if (name == "Revive" || name == "Video") {
        revive(name == "Video");
        return;
    }
    const int type = PopUpNames::typeForName(eScreenType_ChallengeHud, name);
    // An unknown name is ignored before any state has changed, so the run goes on as it was.
    if (type == 0) return;
    if (name == "LevelUp") {
        // The run's completion is reported on this road too.
        postEventForCompletion();
        game()->SetGameState(eGameState_RoundOver);
        openPopUp(8);
        return;
    }
    if (name == "RGameComplete") {
        m_iBestScore = std::max(m_iBestScore, m_iScore);
        enableBack(true);
        postEventForCompletion();
        StatsManager::getInstance()->SaveStats();
        game()->SetGameState(eGameState_RoundOver);
        // The second argument tells the result popup whether the player quit (1) or the run ended
        // by itself (0).
        m_pPopUpManager->LoadPopUp(16, m_bQuitAsked ? 1 : 0);
        return;
    }
    setEnableUIButtons(false);
    // The state chosen here also decides what happens if the popup fails to open: onPopUpNotOpened
    // goes home from a finished round and resumes a paused one.
    game()->SetGameState(name == "OverNotenoughZandri" ? eGameState_RoundOver : eGameState_Paused);
    openPopUp(type);
}

void RushHudLayer::onPopUpNotOpened(int type) {
    // As after the popup's close: without a level-up the run still ends in
    // its result, without a revive offer the run is over, and an ended run
    // with no result to show goes home; anything else resumes the run.
    switch (type) {
        case 8:
            enableBack(true);
            // Opened by number and not through LoadOtherPopUp, because the level-up road has
            // already reported the run's completion and going by name would report it again.
            openPopUp(16);
            return;
        case 15: OnGameOver(); return;
        case 6: onNoFromExitPopUp(); return;
        default: break;
    }
    if (game()->getGameState() == eGameState_RoundOver) {
        OnBackButtonPressed();
        return;
    }
    OpenShutterAndStartGame();
}

void RushHudLayer::OnReviveOption() {
    // Allows two offers, tracked by two flags: the first time-out sets one, the second sets the
    // other, and a third finds both set and ends the run. They are kept in the store because the
    // HUD is rebuilt with each word and could not remember them.
    UserDefault* kv = store();
    if (!kv->getBoolForKey("WH_ISREVIVE")) {
        kv->setBoolForKey("WH_ISREVIVE", true);
        kv->flush();
    } else if (!kv->getBoolForKey("WH_ISREVIVE_SECOND")) {
        kv->setBoolForKey("WH_ISREVIVE_SECOND", true);
        kv->flush();
    } else {
        OnGameOver();
        return;
    }
    session()->setRevive(false);
    setEnableUIButtons(false);
    game()->SetGameState(eGameState_Paused);
    me_strLoaction = "WordHuntChallenge";
    openPopUp(15);
}

void RushHudLayer::revive(bool byVideo) {
    postEventForCompletion();
    store()->setBoolForKey(byVideo ? "VIDEO_BUTTON_REVIVE" : "COIN_BUTTON_REVIVE", true);
    if (!byVideo) bridge()->PostAnalyticsEvents("ReviveUsed", me_Language, "Challenge", 1);
    UpdateCoins();
    // The revive adds to what is left, which is 0 after a time-out, so the word goes on with 20
    // seconds. Both times are passed to the session and read back, so the HUD and the session
    // agree.
    m_fTimeLeft += 20.f;
    m_fSessionTime += 20.f;
    session()->UpdateSessionTime(TimeType_CurrentSession, m_fTimeLeft);
    session()->UpdateSessionTime(TimeType_TotalSession, m_fSessionTime);
    m_fTimeLeft = session()->getCurrentSessionTime();
    m_fSessionTime = session()->getTotalSessionTime();
    m_iScore = session()->getCollectedItemCount(CollectedItemType_Score);
    // The ring begins anew: it sweeps from 0 to 5 at once, and setTimer adds 5 for each second
    // from there.
    m_fTimerPercent = 5.f;
    m_pTimerProgress->stopActionByTag(kTag);
    addTagged(m_pTimerProgress, EaseSineInOut::create(ProgressFromTo::create(1.f, 0.f, 5.f)));
    UpdateTimer();
    // The clock was stopped at the time-out and starts again in startGame, handed to the opening
    // shutter.
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
}

// Asks before leaving. The board stays in view because the shutter is not closed, and m_bQuitAsked
// lets OnGameOver and the result popup treat the end as a quit.
void RushHudLayer::onButtonBack() {
    store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    stopSounds();
    m_bClockRunning = false;
    setEnableUIButtons(false);
    game()->SetGameState(eGameState_Paused);
    m_bQuitAsked = true;
    openPopUp(6);
}

// Takes back what onButtonBack did. The quit mark has to be cleared, or a run that later ends on
// time would count as quit.
void RushHudLayer::onNoFromExitPopUp() {
    m_bQuitAsked = false;
    // Exactly 10 seconds gets the fast tick, matching setTimer, which starts the alert at 10. The
    // colour alert was not stopped by onButtonBack, so the sound is all that needs restoring.
    PlayTickSound(m_fTimeLeft > 10.f ? ClockSoundType_Normal : ClockSoundType_Fast);
    m_bClockRunning = true;
    m_pBackButton->setEnabled(true);
    setEnableUIButtons(true);
    game()->SetGameState(eGameState_Playing);
}

// Leaves the run for the menu. The session outlives this scene, so it is reset here; otherwise the
// next run would be taken for a later word of this one.
void RushHudLayer::OnBackButtonPressed() {
    AudioEngine::getInstance()->stopBackgroundMusic();
    if (me_bSound) {
        AudioEngine::getInstance()->stopAllEffects();
        AudioEngine::getInstance()->playEffect("Sound/sfx_transition.mp3");
    }
    StatsManager::getInstance()->SaveStats();
    session()->ResetSession();
    auto* home = new MenuScene();
    home->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, home));
}
