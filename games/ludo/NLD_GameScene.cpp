/*
 * Builds the board screen and its scene, and passes events between the rules engine, the timer
 * bar, the popups and the back key. The scene makes the layer first, because the manager is
 * created from the layer's players, and then starts the game. In a match the manager's callbacks
 * refill or hide the bar, and a bar that runs out calls back into the manager; other games leave
 * these callbacks empty. A game ends through the manager's finish callback or the back key, and
 * the popups then lead to a replay or the menu.
 */
#include "games/ludo/NLD_GameScene.h"

#include "base/Globals.h"
#include "common/OpenMatch.h"
#include "backend/PlayerController.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/ludo/NLD_Board.h"
#include "games/ludo/NLD_ExitPopup.h"
#include "games/ludo/NLD_GameCompletePopup.h"
#include "games/ludo/NLD_GameManager.h"
#include "games/ludo/NLD_MenuScene.h"
#include "games/ludo/NLD_Sound.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"

namespace ludo {

using engine::Color3B;
using engine::Size;
using engine::Vec2;

namespace {
constexpr int kAlertTag = 1;
// Percent taken off the bar per update call, whatever the frame time. A full bar passes 20 percent
// on the 534th call (100 - 80.1 = 19.9) and times out on the 667th, when 0.1 is left, so a slower
// frame rate gives a longer turn.
constexpr float kStepPerFrame = 0.15f;
using games::store;
using games::bridge;

void stopSounds() {
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    engine::AudioEngine::getInstance()->stopAllEffects();
}

// A zone outside the four cases falls through to keep, so the bar stays in the colour it has.
Color3B timerTint(BoardZone zone, const Color3B& keep) {
    switch (zone) {
    case RED: return Color3B(255, 127, 0);
    case GREEN: return Color3B(0, 255, 0);
    case YELLOW: return Color3B(255, 255, 0);
    case BLUE: return Color3B(0, 255, 255);
    }
    return keep;
}
}  // namespace

// ---- the board screen ----

void addPatternTiles(engine::Node* parent, int z) {
    // Screens lower than 1024 are treated as 1024 high, and a taller height loses its fraction.
    const float T = me_fWinSizeHeight <= 1024.f ? 1024.f : static_cast<float>(static_cast<int>(me_fWinSizeHeight));
    // The loop below runs to rows inclusive, so a partly covered row at the top is still drawn. At
    // height 1024 and scale 1 this gives 8, hence nine rows, the last one starting exactly at
    // 1024.
    const int rows = static_cast<int>(T / (128.f * me_fScaleY));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < 6; ++c) {
            auto* tile = engine::Sprite::create("Pattern_3.png");
            tile->setPosition(Vec2(64.f + 128.f * static_cast<float>(c), (64.f + 128.f * static_cast<float>(r)) * me_fScaleY));
            tile->setOpacity(30);
            tile->setColor(Color3B(0, 0, 0));
            tile->setScaleY(me_fScaleY);
            parent->addChild(tile, z);
        }
    }
}

// The fields are filled before initWithBack, which reads the seats and the game type. When it
// fails, the layer is deleted here and the caller gets null.
NLD_GameLayer* NLD_GameLayer::create(int gameType, const SeatList& seats,
                                     const std::function<void(engine::Ref*)>& onBack,
                                     std::function<void()> onTimeout) {
    auto* layer = new NLD_GameLayer();
    layer->m_gameType = gameType;
    layer->m_seats = seats;
    layer->m_onTimeout = std::move(onTimeout);
    if (layer->initWithBack(onBack)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

NLD_GameLayer::~NLD_GameLayer() = default;

// Scales the distance from the 1024 line, not the height itself, so things near the top keep their
// place under it. With a scale of 1.25, 890 becomes 1024 - 1.25 * 134 = 856.5, while 1024 stays
// 1024.
float NLD_GameLayer::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

bool NLD_GameLayer::initWithBack(const std::function<void(engine::Ref*)>& onBack) {
    if (!Layer::init() || m_seats.empty()) {
        return false;
    }
    setName("NLD_GameLayer");
    addBackground(onBack);
    m_board = NLD_Board::create();
    m_board->setScaleY(me_fScaleY);
    m_board->setPosition(Vec2(getContentSize().width / 2.f, getContentSize().height / 2.f));
    addChild(m_board, 1);
    // Players are added in seat order, so m_players and m_seats line up by position. The manager
    // is given this same list.
    for (const auto& seat : m_seats) {
        const auto coins = m_board->addPlayerCoins(seat->playerIndex, seat->zone);
        NLD_Dice* dice = m_board->addPlayerDice(seat->zone, seat->name, seat->playerType == HUMAN);
        NLD_Player* player = NLD_Player::create(seat->playerIndex, seat->zone, seat->playerType, coins, dice,
                                                seat->aiType, m_gameType);
        if (!player) {
            return false;
        }
        addChild(player);
        m_players.push_back(player);
        // A seat whose dice blinks while it waits (a person's, or any in a
        // match) has its blink's tints made while the board is shown.
        if (!player->isComputer() || m_gameType == kGameTypeMatch) dice->readyBlinkTints();
    }
    // The bar and the per-frame update exist only in a match. Elsewhere m_timerBar stays null,
    // which is why the timer methods test it first.
    if (m_gameType == kGameTypeMatch) {
        addMiddleWinsUI();
        auto* track = engine::Sprite::create("WS_ProgressFill_Bar.png");
        track->setPosition(Vec2(384.f, getRespectiveHeight(890.f)));
        track->setScaleX(1.f);
        track->setScaleY(0.55f * me_fScaleY);
        track->setColor(Color3B(166, 166, 166));
        addChild(track, 2);
        m_timerBar = engine::ProgressTimer::create(engine::Sprite::create("WS_ProgressFill_Bar.png"));
        m_timerBar->setName("LudoTimerBar");
        m_timerBar->setType(engine::ProgressTimer::Type::BAR);
        // The midpoint at the left and a change rate along x only make the bar shrink towards its
        // left end, uncovering the grey track beneath it.
        m_timerBar->setMidpoint(Vec2(0.f, 0.f));
        m_timerBar->setBarChangeRate(Vec2(1.f, 0.f));
        m_timerBar->setPosition(track->getPosition());
        m_timerBar->setScaleX(1.f);
        m_timerBar->setScaleY(0.55f * me_fScaleY);
        m_timerBar->setPercentage(100.f);
        m_timerBar->setColor(Color3B(0, 255, 255));
        addChild(m_timerBar, 3);
        scheduleUpdate();
    }
    return true;
}

void NLD_GameLayer::addBackground(const std::function<void(engine::Ref*)>& onBack) {
    // Layers from back to front: colour -2, pattern -1, board 1, top bar and timer track 2, menu
    // and timer bar 3, prize box 4.
    addChild(engine::LayerColor::create(me_colorBg), -2);
    addPatternTiles(this, -1);
    auto* bar = engine::Sprite::create("particle.png");
    bar->setColor(me_colorTopBar);
    bar->setScaleX(12.f);
    bar->setScaleY(2.5f * me_fScaleY);
    bar->setPosition(Vec2(384.f, getRespectiveHeight(958.f)));
    addChild(bar, 2);
    auto* shadow = engine::Sprite::create("shadow.png");
    shadow->setAnchorPoint(Vec2(0.5f, 0.f));
    shadow->setPosition(Vec2(bar->getContentSize().width / 2.f, 0.f));
    // As a child of the bar, the shadow takes on the bar's stretch and needs no scale of its own.
    bar->addChild(shadow);
    CMenuItemImage* back = CMenuItemImage::create("back_normal.png", "back_pressed.png", onBack, Vec2(0.f, -10.f));
    back->setName("LudoBack");
    back->setScaleX(0.9f);
    back->setScaleY(0.9f * me_fScaleY);
    back->setPosition(Vec2(back->getContentSize().width / 2.f + 20.f, getRespectiveHeight(968.f)));
    auto* menu = engine::Menu::create(back);
    menu->setPosition(Vec2(0.f, 0.f));
    addChild(menu, 3);
}

// Reads the prize once, while the screen is built; a later change of WinAmount does not reach the
// label. The amount and the coin are children of the box and placed by shares of its size, so only
// the box is scaled for the screen.
void NLD_GameLayer::addMiddleWinsUI() {
    auto* vs = engine::Label::createWithSystemFont("VS", "Fonts/Oswald.ttf", 35.f, Size::ZERO,
                                                  engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    vs->setScaleY(me_fScaleY);
    vs->setPosition(Vec2(385.f, getRespectiveHeight(995.f)));
    addChild(vs, 4);
    auto* bg = engine::Sprite::create("TimerBg.png");
    bg->setScaleY(me_fScaleY);
    bg->setColor(Color3B(166, 166, 166));
    bg->setPosition(Vec2(385.f, getRespectiveHeight(940.f)));
    addChild(bg, 4);
    const Size s = bg->getContentSize();
    auto* fill = engine::Sprite::create("TimerProgressFill.png");
    // Dark under the white amount.
    fill->setColor(Color3B(47, 52, 56));
    fill->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
    bg->addChild(fill);
    auto* prize = engine::Label::createWithSystemFont(std::to_string(store()->getIntegerForKey("WinAmount", 0)),
                                                     "Fonts/Oswald.ttf", 35.f, Size::ZERO,
                                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    prize->setName("LudoPrize");
    prize->setPosition(Vec2(0.34f * s.width, 0.5f * s.height));
    bg->addChild(prize, 2);
    auto* coin = engine::Sprite::create("Zandri.png");
    coin->setScale(0.5f);
    coin->setPosition(Vec2(0.81f * s.width, 0.5f * s.height));
    bg->addChild(coin, 2);
}

// Runs once per frame while the turn is timed. The test against one step comes before the
// subtraction, so the percentage never goes below zero.
void NLD_GameLayer::update(float /*dt*/) {
    if (m_timerStopped || !m_timerBar) {
        return;
    }
    const float p = m_timerBar->getPercentage();
    if (p < kStepPerFrame) {
        stopAlert();
        // Set before the callback, because starting the next turn from inside it goes through
        // resetTimerBar, which clears the flag again. Setting it afterwards would freeze the new
        // turn's bar.
        m_timerStopped = true;
        if (m_onTimeout) m_onTimeout();
        // Comes after the callback, since a game that finishes inside it runs stopSounds, which
        // would cut this effect off.
        playEffect("Sound/sfx_wrong_answer.mp3");
        return;
    }
    m_timerBar->setPercentage(p - kStepPerFrame);
    // The tag lookup lets the alert start once per turn; without it each frame under 20 percent
    // would restart the music and add another tint action.
    if (m_timerBar->getPercentage() <= 20.f && !m_timerBar->getActionByTag(kAlertTag)) {
        if (me_bSound) {
            engine::AudioEngine::getInstance()->playBackgroundMusic("Sound/sfx_clock_fast.mp3", true);
        }
        auto* alert = engine::RepeatForever::create(engine::Sequence::create(
            engine::TintTo::create(0.125f, 255, 0, 0), engine::TintTo::create(0.125f, 100, 0, 0), nullptr));
        alert->setTag(kAlertTag);
        m_timerBar->runAction(alert);
    }
}

// Starts a fresh turn: full, visible and running again, whatever pauseProgressBar or a timeout
// left behind.
void NLD_GameLayer::resetTimerBar(BoardZone zone) {
    if (!m_timerBar) {
        return;
    }
    m_timerBar->setPercentage(100.f);
    m_timerBar->setVisible(true);
    m_timerStopped = false;
    stopAlert();
    // Follows stopAlert, because a tint action still running would overwrite the colour on the
    // next frame.
    m_timerBar->setColor(timerTint(zone, m_timerBar->getColor()));
}

// Hides the bar and keeps its percentage; only resetTimerBar starts it again. endOfPlay calls this
// in every kind of game, so a missing bar must be accepted.
void NLD_GameLayer::pauseProgressBar() {
    if (!m_timerBar) {
        return;
    }
    m_timerStopped = true;
    m_timerBar->setVisible(false);
}

// Silences sound only when an alert is really running. resetTimerBar calls this on every turn, and
// stopping all sounds each time would cut effects that have nothing to do with the clock.
void NLD_GameLayer::stopAlert() {
    if (!m_timerBar || !m_timerBar->getActionByTag(kAlertTag)) {
        return;
    }
    m_timerBar->stopAllActions();
    stopSounds();
}

// ---- the scene ----

NLD_GameScene* NLD_GameScene::create(int gameType, const SeatList& seats) {
    auto* scene = new NLD_GameScene();
    scene->m_gameType = gameType;
    scene->m_seats = seats;
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// Order matters here: the layer makes the players, the manager takes them, and startGame comes
// once both are in the scene and both pointers are set, so that its callbacks find them.
bool NLD_GameScene::init() {
    if (!Scene::init()) {
        return false;
    }
    setName("NLD_GameScene");
    const bool match = m_gameType == kGameTypeMatch;
    std::function<void()> onTimeout;
    if (match) {
        onTimeout = [this]() {
            // The layer gets this callback before the manager exists, hence the test.
            if (m_gameManager) m_gameManager->timeoutForPlayer();
        };
    }
    m_gameLayer = NLD_GameLayer::create(m_gameType, m_seats, [this](engine::Ref*) { onBackButtonPressed(); },
                                        onTimeout);
    if (!m_gameLayer) {
        return false;
    }
    addChild(m_gameLayer);
    std::function<void(BoardZone)> onTurnStarted;
    std::function<void()> onMoveStarted;
    if (match) {
        onTurnStarted = [this](BoardZone zone) { m_gameLayer->resetTimerBar(zone); };
        onMoveStarted = [this]() { m_gameLayer->pauseProgressBar(); };
    }
    m_gameManager = NLD_GameManager::create(m_gameType, m_gameLayer->getPlayers(),
                                            [this](int winner) { onGameFinished(winner); }, onTurnStarted,
                                            onMoveStarted);
    if (!m_gameManager) {
        return false;
    }
    addChild(m_gameManager);
    m_gameManager->startGame();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) onBackButtonPressed();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    AdsPrioritywrapper::getInstance()->ShowBanner();
    // The last argument is the stake, which is 0 outside a match even if an earlier match left a
    // BetEntryFee in the store.
    PlayerController::sharedController()->sendGameStartCounter(
        eGame_Ludo, static_cast<eGameType>(m_gameType), std::to_string(m_seats.size()), 0,
        match ? store()->getIntegerForKey("BetEntryFee", 0) : 0);
    return true;
}

// Drops the key listener as the scene starts to leave, so a back press during the transition
// cannot reach onBackButtonPressed.
void NLD_GameScene::onExitTransitionDidStart() {
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Scene::onExitTransitionDidStart();
}

// Built on the first call and then reused. The scene owns it as a child, at 5, below the result
// popup at 6.
NLD_ExitPopup* NLD_GameScene::getExitPopup() {
    if (m_exitPopup == nullptr) {
        const Size win = engine::Director::getInstance()->getWinSize();
        m_exitPopup = NLD_ExitPopup::create([this](bool quit) { onExitClosed(quit); });
        m_exitPopup->setPosition(Vec2(win.width / 2.f, win.height / 2.f * me_fScaleY));
        m_exitPopup->setScaleY(me_fScaleY);
        addChild(m_exitPopup, 5);
    }
    return m_exitPopup;
}

NLD_GameCompletePopup* NLD_GameScene::getCompletePopup() {
    if (m_completePopup == nullptr) {
        const Size win = engine::Director::getInstance()->getWinSize();
        m_completePopup =
            NLD_GameCompletePopup::create(m_seats, [this]() { onReplay(); }, m_gameType == kGameTypeMatch);
        m_completePopup->setPosition(Vec2(win.width / 2.f, win.height / 2.f * me_fScaleY));
        m_completePopup->setScaleY(me_fScaleY);
        addChild(m_completePopup, 6);
    }
    return m_completePopup;
}

// Shared by a finished game and a match given up with the back key. Turning the key off keeps a
// further press from ending the game a second time.
void NLD_GameScene::endOfPlay() {
    m_backKeyEnabled = false;
    m_gameLayer->pauseProgressBar();
    if (m_gameType == kGameTypeMatch) {
        // The app shell's return from the background reads it.
        me_bMultiPlayerComplete = true;
    }
}

void NLD_GameScene::onGameFinished(int winner) {
    endOfPlay();
    getCompletePopup()->show(winner);
    stopSounds();
}

// Other games stop and ask through the exit popup. A match keeps running: the first press shows a
// hint and arms the exit, and a second press within two seconds gives the match up.
void NLD_GameScene::onBackButtonPressed() {
    if (!m_backKeyEnabled || m_leaving) {
        return;
    }
    if (m_gameType != kGameTypeMatch) {
        m_backKeyEnabled = false;
        // The key stays off and the manager stopped until onExitClosed is told to go on.
        m_gameManager->m_stopped = true;
        getExitPopup()->show();
        return;
    }
    if (!m_exitArmed) {
        bridge()->ShowToastMessage(LanguageTranslator::getInstance()->getTranslatorStringWithTag("PressToExit"));
        m_exitArmed = true;
        scheduleOnce([this](float dt) { disableForceBack(dt); }, 2.0f, "ludo_force_back");
        return;
    }
    endOfPlay();
    // Seat 1 is shown as the winner; in a match the lobby puts the opponent there and the person
    // leaving at 0.
    getCompletePopup()->show(1);
    m_gameManager->gameOver();
    PlayerController::sharedController()->sendGameEndCounter(false);
    stopSounds();
}

void NLD_GameScene::disableForceBack(float /*dt*/) { m_exitArmed = false; }

// Answer of the exit popup, which only games other than a match open.
void NLD_GameScene::onExitClosed(bool quit) {
    if (quit) {
        m_leaving = true;
        {
            // Left for a loss: no longer open, on disk at once.
            PlayerController::OneCommit commit;
            open_match::settled();
        }
        // The block above has closed, so commit is already destroyed when the counter is sent and
        // the scene replaced.
        PlayerController::sharedController()->sendGameEndCounter(false);
        engine::Director::getInstance()->replaceScene(
            engine::TransitionSlideInL::create(0.3f, NLD_MenuScene::create()));
        return;
    }
    m_backKeyEnabled = true;
    // Goes through the manager rather than just clearing m_stopped, because a turn decision may
    // have been held back while the dialog was open.
    m_gameManager->resumeGame();
}

// Starts another game with the same seats. A match must be paid for again: with a fee of 500, a
// wallet of 499 goes to the menu, while 500 is enough and leaves 0.
void NLD_GameScene::onReplay() {
    m_leaving = true;
    engine::Director* director = engine::Director::getInstance();
    if (m_gameType != kGameTypeMatch) {
        if (NLD_GameScene* next = NLD_GameScene::create(m_gameType, m_seats)) director->replaceScene(next);
        return;
    }
    const int fee = store()->getIntegerForKey("BetEntryFee", 0);
    PlayerController* wallet = PlayerController::sharedController();
    if (wallet->getCoinCount() < fee) {
        director->replaceScene(engine::TransitionSlideInL::create(0.3f, NLD_MenuScene::create()));
        return;
    }
    // Created before any coins move, so a scene that cannot be built costs nothing and leads back
    // to the menu.
    NLD_GameScene* next = NLD_GameScene::create(m_gameType, m_seats);
    if (!next) {
        director->replaceScene(engine::TransitionSlideInL::create(0.3f, NLD_MenuScene::create()));
        return;
    }
    // The stake of the match that is about to start, and only then.
    open_match::charged(eGame_Ludo, fee);
    wallet->addCoins(-fee, COIN_USED_FOR_MULTIPLAYER_ENTRY, eGame_Ludo);
    // endOfPlay set this when the last match ended; the new one is open again.
    me_bMultiPlayerComplete = false;
    director->replaceScene(next);
}

}  // namespace ludo
