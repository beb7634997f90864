/*
 * Runs the word-search board for the three modes and builds the Quest scene around it. A scene
 * sets me_eGameMode, creates the board and then links a HUD through setHudLayer; the board's
 * constructor already branches on the mode, so that order matters. Touches pass from the listener
 * to the letter grid and to the HUD of the mode, with the shared game state deciding who receives
 * them, and the frame tick is split in a similar way. The guided first word bypasses the game
 * state: it is armed in the constructor, moves on through delayed actions and ends in
 * setHideTutor, which loads a fresh Quest scene.
 */
#include "games/wordsearch/WS_GameLayer.h"

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_HudLayer.h"
#include "games/wordsearch/WS_LevelManager.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "games/wordsearch/WS_OptionObjectmanager.h"
#include "games/wordsearch/WS_RushHudLayer.h"
#include "games/wordsearch/WS_TutorialManager.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
// How far a finger must get from where it went down before the grid sees a move. The test is
// strict: an offset of (30, 40) is exactly 50 and is held back, (31, 40) is about 50.6 and passes.
constexpr float kMoveThreshold = 50.f;
UserDefault* store() { return UserDefault::getInstance(); }
}  // namespace

// ---------------------------------------------------------------------------
// Mode scenes

WS_GameLayer* wordsearch::buildModeBoard(Scene* scene, int mode) {
    // Set before the board is made, because the WS_GameLayer constructor reads it to choose the
    // word band and the tutorial check.
    me_eGameMode = mode;
    scene->addChild(LayerColor::create(me_colorBg));
    AdsPrioritywrapper::getInstance()->ShowBanner();
    auto* layer = new WS_GameLayer();
    layer->autorelease();
    scene->addChild(layer);
    return layer;
}

// makeHud has to return a HUD that is not autoreleased yet, since that is done here; doing it
// twice would release the object once too often.
void wordsearch::addModeHud(Scene* scene, WS_GameLayer* board, int mode, const std::function<Layer*()>& makeHud) {
    Layer* hud = makeHud();
    hud->autorelease();
    scene->addChild(hud);
    board->setHudLayer(hud, mode);
}

WS_GameScene* WS_GameScene::create() {
    auto* scene = new WS_GameScene();
    scene->autorelease();
    return scene;
}

WS_GameScene::WS_GameScene() : WS_GameScene(true) {}

// The first part builds the scene with its board, the second adds the HUD. Between the two the
// board lives without a HUD, which its null tests allow for.
engine::Director::SceneMaker WS_GameScene::createInSteps() {
    return Director::inParts<WS_GameScene>([] { return new WS_GameScene(false); },
                                           {[](WS_GameScene* scene) { scene->addHud(); }});
}

WS_GameScene::WS_GameScene(bool withHud) {
    init();
    setName("WS_GameScene");
    wordsearch::breadcrumb("WS_GameScene", "Constructor");
    me_eGameMode = 1;
    // The HUD is built after the board, which reads the mode and may arm
    // the guided first word the HUD then sees.
    addChild(LayerColor::create(me_colorBg));
    m_pGameLayer = new WS_GameLayer();
    m_pGameLayer->autorelease();
    addChild(m_pGameLayer);
    if (withHud) addHud();
}

// Needs the finished board. The link is made in both directions: the board learns its HUD first,
// which also locks the buttons during the tutorial, and then the HUD gets the board it asks for
// the answer list and the level advance. The banner is hidden while the guided word is on.
void WS_GameScene::addHud() {
    m_pHudLayer = new WS_HudLayer();
    m_pHudLayer->autorelease();
    addChild(m_pHudLayer);
    m_pGameLayer->setHudLayer(m_pHudLayer, me_eGameMode);
    m_pHudLayer->setGameLayer(m_pGameLayer);
    if (m_pGameLayer->IsTutorial())
        InterfaceManagerInstance::getInstance()->getInterfaceManager()->HideBanner();
    else
        AdsPrioritywrapper::getInstance()->ShowBanner();
}

WS_GameScene::~WS_GameScene() {
    wordsearch::breadcrumb("WS_GameScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// ---------------------------------------------------------------------------
// Board layer

WS_GameLayer::WS_GameLayer() {
    init();
    setName("WS_GameLayer");
    wordsearch::breadcrumb("WS_GameLayer", "Constructor");
    Device::setAccelerometerEnabled(true);
    schedule([this](float dt) { OnUpdateFrame(dt); }, "WS_GameLayer::OnUpdateFrame");
    // One finger at a time is followed, and a touch this layer accepts is swallowed, so listeners
    // below it do not see it. The callbacks capture this, so the listener must not outlive the
    // layer.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    createGreenBgForChallenge();
    // The word list and the grid come before the level manager, which receives this layer and
    // looks both up through it.
    m_pAnswerManager = new WS_AnswerObjectManager(this);
    m_pOptionsManager = new WS_OptionObjectmanager(this);
    m_iTutorialCount = 0;
    // Called on both sides of the level manager on purpose. On a first launch the first call arms
    // the tutorial before the board is filled, and the second, once the words exist, schedules the
    // guided step. On later launches both calls do nothing.
    if (me_eGameMode == 1) checkForTuorial();
    m_pLevelManager = new WS_LevelManager(this);
    if (me_eGameMode == 1) checkForTuorial();
    // When the scene opens behind a shutter, play must not start yet; the HUD's startGame sets
    // Playing once the shutter has opened.
    if (!me_bIsShutter) GameManager::getInstance()->SetGameState(eGameState_Playing);
}

WS_GameLayer::~WS_GameLayer() {
    wordsearch::breadcrumb("WS_GameLayer", "Destructor");
    // The managers were made with new and not autoreleased, so this layer holds one reference to
    // each and gives it back here.
    if (m_pAnswerManager != nullptr) m_pAnswerManager->release();
    m_pAnswerManager = nullptr;
    if (m_pOptionsManager != nullptr) m_pOptionsManager->release();
    m_pOptionsManager = nullptr;
    if (m_pLevelManager != nullptr) m_pLevelManager->release();
    m_pLevelManager = nullptr;
    if (m_pTutorialManager != nullptr) m_pTutorialManager->release();
    m_pTutorialManager = nullptr;
    removeAllChildrenWithCleanup(true);
}

float WS_GameLayer::getRespectiveHeight(float y) { return wordsearch::respectiveHeight(y); }

// Stores the HUD under its real type. A HUD that does not fit the mode casts to null, and the
// touch and frame code then skips it; an unknown mode changes the mode but leaves the links as
// they were.
void WS_GameLayer::setHudLayer(Layer* hud, int mode) {
    me_eGameMode = mode;
    switch (mode) {
        case 1:
            m_pHudLayer = dynamic_cast<WS_HudLayer*>(hud);
            m_pRushHudLayer = nullptr;
            // The buttons can be locked only now, because the HUD did not exist when the board's
            // constructor armed the tutorial.
            if (m_bTutorial && m_pHudLayer != nullptr) {
                m_pHudLayer->setEnableUIButtons(false);
                m_pHudLayer->setButtonAnimationDisable();
            }
            break;
        case 2:
            m_pRushHudLayer = dynamic_cast<WS_RushHudLayer*>(hud);
            m_pHudLayer = nullptr;
            break;
        case 3:
            m_pMultiplayerHud = dynamic_cast<WS_MultiplayerHud*>(hud);
            m_pHudLayer = nullptr;
            m_pRushHudLayer = nullptr;
            break;
        default: break;
    }
}

Layer* WS_GameLayer::getHudLayer() const { return m_pHudLayer; }
Layer* WS_GameLayer::getRushHudLayer() const { return m_pRushHudLayer; }
Layer* WS_GameLayer::getMultiplayerHud() const { return m_pMultiplayerHud; }
Ref* WS_GameLayer::getLevelManager() const { return m_pLevelManager; }
Ref* WS_GameLayer::getoptionsManager() const { return m_pOptionsManager; }
Ref* WS_GameLayer::getAnswerManager() const { return m_pAnswerManager; }

void WS_GameLayer::createGreenBgForChallenge() {
    // Quest gets no band behind the word; modes 2 and 3 do. A missing picture just leaves the band
    // out.
    if (me_eGameMode != 2 && me_eGameMode != 3) return;
    Sprite* band = Sprite::create("particle.png");
    if (band == nullptr) return;
    band->setName("WordBand");
    band->setColor(me_colorButton);
    band->setScaleX(3.5f);
    band->setScaleY(1.25f * me_fScaleY);
    band->setPosition(Vec2(384.f, getRespectiveHeight(825.f)));
    addChild(band, 0);
}

void WS_GameLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // Listeners go as soon as the scene starts to leave, including those of child nodes, so a
    // touch during the transition cannot start a stroke on a board about to be destroyed.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

bool WS_GameLayer::onTouchBegan(Touch* touch, Event* /*event*/) {
    // Refusing the touch here also means its moves and its end do not arrive. The guided step uses
    // this to block input while it is being shown.
    if (!m_bTouchEnabled) return false;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Kept in node space as the origin of the stroke; onTouchMoved measures its distance from here
    // and passes it to the grid as the start.
    m_vTouchBegan = point;
    // The tutorial has its own grid handlers and returns early, so neither the game state nor a
    // HUD takes part.
    if (m_bTutorial) {
        if (m_pOptionsManager != nullptr) m_pOptionsManager->onTouchBeganOptionGridTut(point, true);
        return true;
    }
    const eGameState state = GameManager::getInstance()->getGameState();
    if (state == eGameState_Playing) {
        if (m_pOptionsManager != nullptr) m_pOptionsManager->onTouchBeganOptionGrid(point, true);
        if (me_eGameMode == 1 && m_pHudLayer != nullptr) m_pHudLayer->OnTouchBegan(point);
        if (me_eGameMode == 2 && m_pRushHudLayer != nullptr) m_pRushHudLayer->OnTouchBegan(point);
        if (me_eGameMode == 3 && m_pMultiplayerHud != nullptr) m_pMultiplayerHud->OnTouchBegan(point);
    } else {
        // Outside Playing the grid gets nothing, but the Quest or mode 2 HUD still hears the
        // touch.
        if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchBegan(point);
        if (m_pRushHudLayer != nullptr) m_pRushHudLayer->OnTouchBegan(point);
    }
    return true;
}

void WS_GameLayer::onTouchMoved(Touch* touch, Event* /*event*/) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const bool far = point.distance(m_vTouchBegan) > kMoveThreshold;
    if (m_bTutorial) {
        if (far && m_pOptionsManager != nullptr) m_pOptionsManager->onTouchMoveOptionGridForTut(point, m_vTouchBegan, true);
        return;
    }
    const bool playing = GameManager::getInstance()->getGameState() == eGameState_Playing;
    if (far && playing && m_pOptionsManager != nullptr) m_pOptionsManager->onTouchMoveOptionGrid(point, m_vTouchBegan, true);
    // The Quest HUD gets small moves too, and in mode 1 also while the game is not playing; the
    // distance threshold applies to the grid alone.
    if ((playing || me_eGameMode == 1) && m_pHudLayer != nullptr) m_pHudLayer->OnTouchMoved(point);
}

void WS_GameLayer::onTouchEnded(Touch* touch, Event* /*event*/) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (m_bTutorial) {
        if (m_pOptionsManager != nullptr) m_pOptionsManager->onTouchEndedForTut(point);
        return;
    }
    const bool playing = GameManager::getInstance()->getGameState() == eGameState_Playing;
    if (playing && m_pOptionsManager != nullptr) {
        // Quest judges a finished stroke with its own method; modes 2 and 3 share the other one.
        if (me_eGameMode == 1)
            m_pOptionsManager->onTouchEnded(point);
        else
            m_pOptionsManager->onTouchEndedForChlng(point);
    }
    if ((playing || me_eGameMode == 1) && m_pHudLayer != nullptr) m_pHudLayer->OnTouchEnded(point);
}

// A touch the system takes away is no release: the stroke is dropped
// unjudged, in every mode and in the tutorial.
void WS_GameLayer::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    if (m_pOptionsManager != nullptr) m_pOptionsManager->cancelDrag();
}

// Play time advances only in Playing, so leaving that state freezes the HUD clocks. In mode 3 the
// tick goes to the HUD alone, and a paused mode 2 still ticks its revive step.
void WS_GameLayer::OnUpdateFrame(float dt) {
    const eGameState state = GameManager::getInstance()->getGameState();
    if (state == eGameState_Playing) {
        if (me_eGameMode == 1) {
            if (m_pOptionsManager != nullptr) m_pOptionsManager->updateFrame(dt);
            if (m_pHudLayer != nullptr) m_pHudLayer->OnUpdateFrame(dt);
        } else if (me_eGameMode == 2) {
            if (m_pOptionsManager != nullptr) m_pOptionsManager->updateFrame(dt);
            if (m_pRushHudLayer != nullptr) m_pRushHudLayer->OnUpdateFrame(dt);
        } else if (me_eGameMode == 3) {
            if (m_pMultiplayerHud != nullptr) m_pMultiplayerHud->OnUpdateFrame(dt);
        }
    } else if (state == eGameState_Paused && me_eGameMode == 2 && m_pRushHudLayer != nullptr) {
        m_pRushHudLayer->onupdateForRevive(dt);
    }
}

void WS_GameLayer::onAnaswerCompleted() {
    if (me_eGameMode == 1 && m_pHudLayer != nullptr) m_pHudLayer->OnAnswerCompleted();
    if (me_eGameMode == 2 && m_pRushHudLayer != nullptr) m_pRushHudLayer->OnAnswerCompleted();
}

// Moves the Quest level of the current language on and stores it. With 41 in the global, 42 is
// stored and 41 returned; 99 still becomes 100, and from 100 the count starts again at 1. A
// language without a row returns 0 and stores nothing.
int WS_GameLayer::getPlayedAndUpdateLanguagePuzzleCounts() {
    int* global = wordsearch::questLevelGlobal(me_Language);
    if (global == nullptr) return 0;
    int played = *global;
    if (played > 99) {
        *global = 1;
        played = 1;
    } else {
        *global = played + 1;
    }
    store()->setIntegerForKey(wordsearch::questLevelKey(me_Language).c_str(), *global);
    store()->flush();
    return played;
}

void WS_GameLayer::closingSutter() {
    if (m_pHudLayer != nullptr) m_pHudLayer->closeTheShutter();
}

void WS_GameLayer::LoadTheGame() { Director::getInstance()->replaceSceneWhenBuilt(WS_GameScene::createInSteps()); }

// ---------------------------------------------------------------------------
// The guided first word

void WS_GameLayer::checkForTuorial() {
    // The stored flag is false until the guided word is done, and the counter keeps the tutorial
    // from being armed twice on one board. m_bTutorial then stays set for the life of this board.
    if (!store()->getBoolForKey("Is_First_Launch_WS_Game") && m_iTutorialCount == 0) {
        m_bTutorial = true;
        m_pTutorialManager = new WS_TutorialManager(std::function<void()>());
        m_iTutorialCount = 1;
        return;
    }
    // Runs once per board, guarded by its own flag. The 0.4 second delay leaves time for
    // setPositionsForTut to supply the two ends that nextTutorialStep reads.
    if (m_iTutorialCount == 1 && !m_bTutorialStepScheduled) {
        m_bTutorialStepScheduled = true;
        if (m_pAnswerManager != nullptr) m_pAnswerManager->getStrtPositionofCurrentWord(0);
        runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { nextTutorialStep(); })));
    }
}

void WS_GameLayer::nextTutorialStep() {
    // Input stays off until the tutorial manager calls back; that callback turns touches on again
    // and removes the drawn guide stroke.
    m_bTouchEnabled = false;
    m_backbutton = true;
    if (m_pTutorialManager != nullptr)
        m_pTutorialManager->GameLayer_Tutorial_1(this, m_vTutorialStart, m_vTutorialEnd, [this] {
            m_bTouchEnabled = true;
            if (m_pOptionsManager != nullptr) m_pOptionsManager->RemoveDrawnodeOnTutor();
        });
    if (m_pOptionsManager != nullptr) m_pOptionsManager->drawingbrushonCompletionTut(m_vTutorialStart, m_vTutorialEnd);
}

void WS_GameLayer::setPositionsForTut(const Vec2& start, const Vec2& end) {
    m_vTutorialStart = start;
    m_vTutorialEnd = end;
}

void WS_GameLayer::setHideTutor() {
    // Stored at once, before the delays, so a player who quits during the closing animation does
    // not get the tutorial again.
    store()->setBoolForKey("Is_First_Launch_WS_Game", true);
    store()->flush();
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
        store()->setBoolForKey("Is_First_Launch_WS_Game", true);
        store()->flush();
        m_backbutton = false;
        // Tells the next scene to open behind a shutter. Counted from the call, the shutter closes
        // after 1.5 seconds and the new scene is requested after 2.5.
        me_bIsShutter = true;
        runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] { closingSutter(); }),
                                   DelayTime::create(1.f), CallFunc::create([this] { LoadTheGame(); })));
    })));
}
