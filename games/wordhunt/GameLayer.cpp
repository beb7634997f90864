/*
 * Builds the quest scene and the board layer that the game modes share, and routes touches, frame
 * ticks and shakes from that layer to the two grids and the HUD. Two globals steer the routing:
 * me_eGameMode picks the HUD, and the GameManager state decides whether the grids hear anything at
 * all. setHudLayer has to run before a HUD can receive input, and until then the null checks drop
 * its share. A finished board is not reset in place; a new scene replaces the old one.
 */
#include "games/wordhunt/GameLayer.h"

#include <cmath>

#include "backend/ExperimentController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "engine/storage/UserDefault.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/platform/Device.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/BoardHud.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/CreateJson.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"
#include "games/wordhunt/WordHuntCommon.h"

using namespace engine;

namespace {
// The shake bound is a single-precision 2.8 compared with double readings.
constexpr double kShakeBound = static_cast<double>(2.8f);
}  // namespace

// ---------------------------------------------------------------------------
// GameScene

GameScene::GameScene() {
    init();
    games::breadcrumb("WH_GameScene", "Constructor");
    me_eGameMode = 1;
    addChild(LayerColor::create(me_colorBg));
    m_pGameLayer = new GameLayer(false, std::function<void()>());
    m_pHudLayer = wordhunt::pairBoardAndHud(this, m_pGameLayer,
                                  new HudLayer(false, std::function<void()>(), std::function<void()>()));
    AdsPrioritywrapper::getInstance()->ShowBanner();
}

// An unknown name leaves me_Language as it was, and the scene then opens in that earlier language
// with its own stored level, or level 1 when none is stored. Language and counter are set before
// the scene is constructed, so the board built inside it finds them ready. The scene is returned
// autoreleased, so a caller that keeps it must retain it.
GameScene* GameScene::createForLanguage(const std::string& language) {
    UserDefault* store = UserDefault::getInstance();
    if (isKnownLanguageName(language)) {
        me_Language = language;
        store->setStringForKey("Language", language);
    }
    if (int* counter = LevelManager::levelCounterOf(me_Language)) {
        *counter = store->getIntegerForKey(("LEVEL_" + me_Language).c_str(), 1);
    }
    me_iGame = 0;
    auto* scene = new GameScene();
    scene->autorelease();
    return scene;
}

GameScene::~GameScene() {
    games::breadcrumb("WH_GameScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// ---------------------------------------------------------------------------
// GameLayer

GameLayer::GameLayer(bool embedded, std::function<void()> callback)
    : m_bEmbedded(embedded), m_Callback(std::move(callback)) {
    init();
    setName("GameLayer");
    games::breadcrumb("WH_GameLayer", "Constructor");
    Device::setAccelerometerEnabled(true);
    schedule([this](float dt) { OnUpdateFrame(dt); }, "GameLayer::OnUpdateFrame");

    auto* touches = EventListenerTouchOneByOne::create();
    // onTouchBegan claims every touch, so a swallowing listener keeps them all from the listeners
    // behind it. An embedded board lets them pass on, because the scene around it has touch
    // targets of its own.
    touches->setSwallowTouches(!m_bEmbedded);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* shakes = EventListenerAcceleration::create([this](Acceleration* a, Event* e) { onAcceleration(a, e); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(shakes, this);

    addPattern();
    // Added after the pattern at the same depth, so the picture is drawn over it.
    if (ExperimentController::sharedController()->getVariantForExperiment("zandri_wh_background") >= 2 &&
        me_Language != "BANGLADESH") {
        addBackGround();
    }

    // Each of these four objects holds one reference from new, owned by this layer and given up in
    // the destructor. They receive the layer while it is still under construction, and the level
    // manager comes last, when the grids and the writer are already in place.
    m_pClueGrid = new ClueGrid(this, m_bEmbedded);
    m_pAnswerGrid = new AnswerGrid(this);
    m_pCreateJson = new CreateJson(this);
    m_pLevelManager = new LevelManager(this, m_bEmbedded);
    // The board starts paused: until the state becomes Playing, the grids get no touches and
    // shakes are ignored.
    GameManager::getInstance()->SetGameState(eGameState_Paused);
}

GameLayer::~GameLayer() {
    games::breadcrumb("WH_GameLayer", "Destructor");
    // The grids' sprites are children of this layer; they go before the
    // children are cleared so that each object removes its own.
    if (m_pLevelManager != nullptr) m_pLevelManager->release();
    // Each pointer is cleared right after its release, so nothing in the rest of the teardown can
    // follow it to a dead object. The writer goes before the grids because it reads them through
    // this layer.
    m_pLevelManager = nullptr;
    if (m_pCreateJson != nullptr) m_pCreateJson->release();
    m_pCreateJson = nullptr;
    if (m_pClueGrid != nullptr) m_pClueGrid->release();
    m_pClueGrid = nullptr;
    if (m_pAnswerGrid != nullptr) m_pAnswerGrid->release();
    m_pAnswerGrid = nullptr;
    removeAllChildrenWithCleanup(true);
}

float GameLayer::getRespectiveHeight(float y) { return Globals::getRespectiveHeight(y); }

// Covers the window with a faint 6-column pattern whose rows are 128 * me_fScaleY apart. The count
// is truncated and the loop runs to r <= rows, so one extra row fills the remainder: at height
// 1366 and scale 1.3 the quotient is 8.2, rows is 8, and nine rows reach 1497.6 where eight would
// stop at 1331.2. Windows of 1024 or less are treated as 1024 high.
void GameLayer::addPattern() {
    int rows = 0;
    if (me_fWinSizeHeight <= 1024.f) {
        rows = static_cast<int>(1024.f / (me_fScaleY * 128.f));
    } else {
        rows = static_cast<int>(std::floor(me_fWinSizeHeight) / (me_fScaleY * 128.f));
    }
    static const float kColumns[] = {64.f, 192.f, 320.f, 448.f, 576.f, 704.f};
    for (int r = 0; r <= rows; ++r) {
        for (float x : kColumns) {
            Sprite* tile = Sprite::create("Pattern_5.png");
            if (tile == nullptr) continue;
            tile->setName("Pattern");
            tile->setPosition(Vec2(x, me_fScaleY * 64.f + static_cast<float>(r) * me_fScaleY * 128.f));
            tile->setOpacity(30);
            tile->setColor(Color3B::BLACK);
            tile->setScaleY(me_fScaleY);
            addChild(tile);
        }
    }
}

void GameLayer::addBackGround() {
    const std::string file =
        "Backgrounds/WH/BG" + std::to_string(UserConfiguration::getInstance()->getBackgroundId()) + ".jpg";
    Sprite* picture = Sprite::create(file);
    // Without the picture m_pBackground is left untouched and the pattern alone shows.
    if (picture == nullptr) return;
    picture->setName("Background");
    const Size win = Director::getInstance()->getWinSize();
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(Vec2(win.width / 2.f, win.height / 2.f));
    const Size size = picture->getContentSize();
    const float f = Globals::getScaleFector(size.width, size.height, win.width, win.height);
    picture->setScaleX(f);
    // The height takes the extra me_fScaleY stretch that the pattern tiles also get, so the
    // picture's proportions change whenever that factor is not 1.
    picture->setScaleY(f * me_fScaleY);
    addChild(picture);
    m_pBackground = picture;
}

// For modes 1 to 3 at most one HUD pointer is set afterwards, and the other two are cleared so
// that no HUD of an earlier mode gets input. A HUD of the wrong class casts to null and is then
// skipped everywhere. Any other mode number changes me_eGameMode but keeps the pointers.
void GameLayer::setHudLayer(Layer* hud, int gameMode) {
    me_eGameMode = gameMode;
    switch (gameMode) {
        case 1:
            m_pHudLayer = dynamic_cast<HudLayer*>(hud);
            m_pRushHudLayer = nullptr;
            m_pMultiplayerHud = nullptr;
            break;
        case 2:
            m_pRushHudLayer = dynamic_cast<RushHudLayer*>(hud);
            m_pHudLayer = nullptr;
            m_pMultiplayerHud = nullptr;
            break;
        case 3:
            m_pMultiplayerHud = dynamic_cast<MultiplayerHud*>(hud);
            m_pHudLayer = nullptr;
            m_pRushHudLayer = nullptr;
            break;
        default:
            break;
    }
}

void GameLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // Takes away the listeners of this layer and, with true, of its children as the exit begins,
    // so the outgoing board reacts to no touch or shake during the transition. They are registered
    // only in the constructor, so a layer that has left the stage does not get them back.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

bool GameLayer::onTouchBegan(Touch* touch, Event* /*event*/) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // The touch is still claimed under an overlay, but neither the grids nor the HUD is told here.
    if (me_eGameMode == 1 && m_pHudLayer != nullptr && m_pHudLayer->isOverlayActive()) return true;
    // Outside Playing only the quest and Rush HUDs hear the tap, which keeps their buttons usable
    // while the tiles are locked. The multiplayer HUD gets nothing in that case.
    if (GameManager::getInstance()->getGameState() != eGameState_Playing) {
        if (me_eGameMode == 1 && m_pHudLayer != nullptr) m_pHudLayer->OnTouchBegan(point);
        if (me_eGameMode == 2 && m_pRushHudLayer != nullptr) m_pRushHudLayer->OnTouchBegan(point);
        return true;
    }
    // Both grids and the HUD receive the same point in this layer's coordinates, and none can stop
    // the next one from seeing it, so each has to do its own hit test.
    m_pClueGrid->OnTouchBegan(point);
    m_pAnswerGrid->OnTouchBegan(point);
    switch (me_eGameMode) {
        case 1:
            if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchBegan(point);
            break;
        case 2:
            if (m_pRushHudLayer != nullptr) m_pRushHudLayer->OnTouchBegan(point);
            break;
        case 3:
            if (m_pMultiplayerHud != nullptr) m_pMultiplayerHud->OnTouchBegan(point);
            break;
        default:
            break;
    }
    return true;
}

void GameLayer::onTouchMoved(Touch* touch, Event* /*event*/) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Checked again in each phase, since an overlay may open while a finger is still down.
    if (me_eGameMode == 1 && m_pHudLayer != nullptr && m_pHudLayer->isOverlayActive()) return;
    if (GameManager::getInstance()->getGameState() == eGameState_Playing) {
        m_pClueGrid->OnTouchMoved(point);
        m_pAnswerGrid->OnTouchMoved(point);
    }
    // Runs in any game state, but m_pHudLayer is null in modes 2 and 3, so the Rush and
    // multiplayer HUDs hear only the start of a touch.
    if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchMoved(point);
}

void GameLayer::onTouchEnded(Touch* touch, Event* /*event*/) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (me_eGameMode == 1 && m_pHudLayer != nullptr && m_pHudLayer->isOverlayActive()) return;
    if (GameManager::getInstance()->getGameState() == eGameState_Playing) {
        m_pClueGrid->OnTouchEnded(point);
        m_pAnswerGrid->OnTouchEnded(point);
    }
    // Outside the Playing check, so that a press the quest HUD took while paused also gets its
    // end.
    if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchEnded(point);
}

void GameLayer::onTouchCancelled(Touch* touch, Event* /*event*/) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (me_eGameMode == 1 && m_pHudLayer != nullptr && m_pHudLayer->isOverlayActive()) return;
    if (GameManager::getInstance()->getGameState() == eGameState_Playing) {
        m_pClueGrid->OnTouchCancelled(point);
        m_pAnswerGrid->OnTouchCancelled(point);
    }
    if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchCancelled(point);
}

void GameLayer::OnUpdateFrame(float dt) {
    const eGameState state = GameManager::getInstance()->getGameState();
    if (state == eGameState_Playing) {
        if (me_eGameMode == 1 && m_pHudLayer != nullptr) m_pHudLayer->OnUpdateFrame(dt);
        if (me_eGameMode == 2 && m_pRushHudLayer != nullptr) m_pRushHudLayer->OnUpdateFrame(dt);
        if (me_eGameMode == 3 && m_pMultiplayerHud != nullptr) m_pMultiplayerHud->OnUpdateFrame(dt);
    } else if (state == eGameState_Paused) {
        // The Rush HUD is the only one that keeps ticking while paused; in any state other than
        // Playing or Paused no HUD is ticked.
        if (me_eGameMode == 2 && m_pRushHudLayer != nullptr) m_pRushHudLayer->OnUpdateFrame(dt);
    }
}

void GameLayer::onAcceleration(Acceleration* acceleration, Event* /*event*/) {
    GameManager* game = GameManager::getInstance();
    if (game->getGameState() != eGameState_Playing) return;
    // One axis beyond the bound in either direction is enough: a reading of -3.0 on x counts, 2.0
    // on all three axes does not.
    const auto strong = [](double v) { return v > kShakeBound || v < -kShakeBound; };
    if (!strong(acceleration->x) && !strong(acceleration->y) && !strong(acceleration->z)) return;
    // Strong readings received in Playing alternate: the first shuffles and sets the latch, the
    // next only clears it, the third shuffles again. This comes before the me_bShake test, so a
    // latch left set is cleared even when shaking has been switched off.
    if (m_bShakeLatch) {
        m_bShakeLatch = false;
        return;
    }
    if (!me_bShake) return;
    m_bShakeLatch = true;
    // Keeps a finished round finished; writing Paused over RoundOver would lose that state.
    const auto pauseUnlessOver = [game]() {
        if (game->getGameState() != eGameState_RoundOver) game->SetGameState(eGameState_Paused);
    };
    switch (me_eGameMode) {
        case 1:
            // The three modes take the same steps on their own HUD: buttons off, pause, shuffle,
            // mark as cleared, empty the answer. The pause comes before the shuffle so that taps
            // no longer reach the tiles once they start to change places. In Rush it does not stop
            // the HUD, which OnUpdateFrame ticks in Paused as well.
            if (m_pHudLayer != nullptr) m_pHudLayer->setEnableUIButtons(false);
            pauseUnlessOver();
            m_pClueGrid->RandomShuffleTile();
            if (m_pHudLayer != nullptr) m_pHudLayer->setClearStatus(true);
            m_pAnswerGrid->doClear();
            break;
        case 2:
            if (m_pRushHudLayer != nullptr) m_pRushHudLayer->setEnableUIButtons(false);
            pauseUnlessOver();
            m_pClueGrid->RandomShuffleTile();
            if (m_pRushHudLayer != nullptr) m_pRushHudLayer->setClearStatus(true);
            m_pAnswerGrid->doClear();
            break;
        case 3:
            if (m_pMultiplayerHud != nullptr) m_pMultiplayerHud->setEnableUIButtons(false);
            pauseUnlessOver();
            m_pClueGrid->RandomShuffleTile();
            if (m_pMultiplayerHud != nullptr) m_pMultiplayerHud->setClearStatus(true);
            m_pAnswerGrid->doClear();
            break;
        default:
            break;
    }
}

void GameLayer::OnLevelCompleted() {
    me_bIsShutter = true;
    // An embedded board only raises the flag, since replacing the running scene would throw away
    // the screen that hosts it.
    if (m_bEmbedded) return;
    // Built directly and not through createForLanguage, so language and level counter are taken
    // from memory as they stand and not read from the store again. The GameScene constructor also
    // puts me_eGameMode back to 1.
    auto* next = new GameScene();
    next->autorelease();
    Director::getInstance()->replaceScene(next);
}

// The multiplayer counterpart of OnLevelCompleted; it replaces the scene even when the board is
// embedded.
void GameLayer::ReloadNewPuzzleMultiPlayer() {
    me_bIsShutter = true;
    auto* next = new MultiplayerGamescene();
    next->autorelease();
    Director::getInstance()->replaceScene(next);
}
