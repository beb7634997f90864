/*
 * Runs one Quilo board from construction to the scene that replaces it, and holds the Quest scene
 * that joins a board to its HUD. Touches and frames pass a few gates (touch switch, running skip,
 * game state, mode 1 to 3) before they reach the HUD and the level manager. A finished puzzle
 * moves the stored counter on, and a one-time request then swaps in a whole new scene, so a board
 * is not reused. The first-play tutorial is a small state machine whose step lives in UserDefault:
 * CheckForTutorial shows the stored step, and CallbackFromTut advances it and checks again.
 */
#include "games/quilo/Quilo_GameLayer.h"

#include <algorithm>
#include <cmath>

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_AnswerObjectManager.h"
#include "games/quilo/Quilo_HudLayer.h"
#include "games/quilo/Quilo_LevelData.h"
#include "games/quilo/Quilo_LevelManager.h"
#include "games/quilo/Quilo_LifeBarParentLayer.h"
#include "games/quilo/Quilo_OptionObjectManager.h"
#include "games/quilo/Quilo_Scenes.h"
#include "games/quilo/Quilo_TutorialManager.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using games::breadcrumb;
using games::picture;
using games::store;

namespace {
GameManager* game() { return GameManager::getInstance(); }
// A touch that moves further than this from where it began is a swipe.
constexpr float kDragDistance = 50.f;
}  // namespace

// The mode is copied from me_eQuiloGameMode here, so a scene has to set that global before it
// creates the layer. No HUD is attached yet: m_pHud stays null until setHudLayer, and the code
// that uses it tests for that.
Quilo_GameLayer::Quilo_GameLayer() {
    breadcrumb("Quilo_GameLayer", "Constructor");
    init();
    setName("Quilo_GameLayer");
    m_iMode = me_eQuiloGameMode;
    schedule([this](float dt) { OnUpdateFrame(dt); }, "Quilo_GameLayer::OnUpdateFrame");
    games::listenToTouches(this, {[this](const Vec2& p) { return onTouchBegan(p); },
                                  [this](const Vec2& p) { onTouchMoved(p); }, [this](const Vec2& p) { onTouchEnded(p); },
                                  [this](const Vec2& p) { onTouchCancelled(p); }});
    addChild(LayerColor::create(me_colorBg), 0);
    addQuiloPattern(this);
    // The layer keeps the reference from new as well as the one addChild takes, so the destructor
    // both removes this node and releases it.
    m_pLifeBarParentLayer = new Quilo_LifeBarParentLayer();
    m_pLifeBarParentLayer->setScaleY(me_fScaleY);
    m_pLifeBarParentLayer->setPositionY(me_fPositionY);
    addChild(m_pLifeBarParentLayer, 0);
    m_pAnswerManager = new Quilo_AnswerObjectManager(this);
    m_pOptionsManager = new Quilo_OptionObjectManager(this);
    m_pLevelManager = new Quilo_LevelManager(this);
    m_pTutorialManager = new Quilo_TutorialManager();
    // When a board follows another, OnLevelCompleted or ReloadNewPuzzleQuilo_MultiPlayer has
    // raised me_bIsShutter, and the state is then left as it is instead of play starting at once.
    if (!me_bIsShutter) game()->SetGameState(eGameState_Playing);
    m_bTutorialExists = false;
    m_iTutCount = 0;
    m_bTouchEnabled = true;
    m_backbutton = false;
}

Quilo_GameLayer::~Quilo_GameLayer() {
    breadcrumb("Quilo_GameLayer", "Destructor");
    // The managers are not children of the layer, so removing the children would not free them;
    // each is released here by hand.
    if (m_pAnswerManager != nullptr) m_pAnswerManager->release();
    m_pAnswerManager = nullptr;
    if (m_pOptionsManager != nullptr) m_pOptionsManager->release();
    m_pOptionsManager = nullptr;
    if (m_pTutorialManager != nullptr) m_pTutorialManager->release();
    m_pTutorialManager = nullptr;
    if (m_pLevelManager != nullptr) m_pLevelManager->release();
    m_pLevelManager = nullptr;
    if (m_pLifeBarParentLayer != nullptr) {
        m_pLifeBarParentLayer->removeFromParentAndCleanup(true);
        m_pLifeBarParentLayer->release();
        m_pLifeBarParentLayer = nullptr;
    }
    removeAllChildrenWithCleanup(true);
}

void addQuiloPattern(Node* parent) {
    const float s = me_fScaleY;
    // The division gives the index of the last row, as the loop below includes it. At scale 1 and
    // height 1024 it is 8, so nine rows are drawn, the last centred at 64 + 8 * 128 = 1088.
    // Screens lower than 1024 are filled as if they were 1024 high.
    const int rows = me_fWinSizeHeight <= 1024.f ? static_cast<int>(1024.f / (128.f * s))
                                                  : static_cast<int>(std::trunc(me_fWinSizeHeight) / (128.f * s));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < 6; ++c) {
            Sprite* tile = picture("Pattern_7.png");
            tile->setPosition(Vec2(64.f + 128.f * static_cast<float>(c), 64.f * s + static_cast<float>(r) * 128.f * s));
            // Opacity runs to 255, so 30 leaves the black tiles at about 12 percent over the
            // background colour.
            tile->setOpacity(30);
            tile->setColor(Color3B::BLACK);
            tile->setScaleY(s);
            parent->addChild(tile, 0);
        }
    }
}

void Quilo_GameLayer::setHudLayer(Quilo_BoardHud* hud, int mode) {
    me_eQuiloGameMode = mode;
    m_iMode = mode;
    m_pHud = hud;
    // The level manager is created before any HUD is known, so a load that failed by then could
    // not be reported; it is passed on here, once there is a HUD to act on it.
    if (m_pLevelManager != nullptr && m_pLevelManager->isLoadFailed() && hud != nullptr) hud->OnPuzzleLoadFailed();
}

// True means the touch is to be ignored: either the board's own switch is off, as during the
// tutorial panel, or the HUD is running a skip.
bool Quilo_GameLayer::guarded() const {
    return !m_bTouchEnabled || (m_pHud != nullptr && m_pHud->isSkipInProgress());
}

bool Quilo_GameLayer::onTouchBegan(const Vec2& point) {
    if (guarded()) return false;
    m_vTouchBeganPoint = point;
    const bool playing = game()->getGameState() == eGameState_Playing;
    // The HUD may get the touch while the round is paused, but the level manager below gets it
    // only in play. The start point is stored before either, since onTouchMoved measures from it.
    if (m_pHud != nullptr && (playing || m_pHud->takesTouchesWhilePaused())) m_pHud->OnTouchBegan(point);
    if (playing && m_iMode >= 1 && m_iMode <= 3 && m_pLevelManager != nullptr) {
        m_pLevelManager->onTouchBegan(point, false);
    }
    return true;
}

void Quilo_GameLayer::onTouchMoved(const Vec2& point) {
    if (guarded() || game()->getGameState() != eGameState_Playing || m_iMode < 1 || m_iMode > 3) return;
    // The distance is taken from the start of the touch, not from the last move. From (100, 100),
    // a move to (130, 140) is exactly 50 and still a tap; (130, 145) is about 54 and a drag.
    // Moving back does not undo a drag, because the flag stays set until the touch ends.
    if (point.distance(m_vTouchBeganPoint) <= kDragDistance) return;
    m_bIsDragging = true;
    if (m_pLevelManager != nullptr) m_pLevelManager->onTouchMoved(point, {});
}

void Quilo_GameLayer::onTouchEnded(const Vec2& point) {
    if (guarded()) return;
    if (game()->getGameState() != eGameState_Playing) {
        // Only the latest tap is kept, so a second one during the grow-in replaces the first.
        // OnUpdateFrame plays it when the state turns to playing.
        if (m_pHud != nullptr && m_pHud->isStartingPlay() && !m_bIsDragging) {
            m_bTapWaiting = true;
            m_vTapWaiting = point;
        }
        return;
    }
    // The end of a drag chooses no tile: the answer row is told to drop its touched state and the
    // level manager gets no tap.
    if (m_bIsDragging) {
        m_bIsDragging = false;
        if (m_pAnswerManager != nullptr) m_pAnswerManager->touchedGridNorma();
        return;
    }
    if (m_pLevelManager != nullptr) m_pLevelManager->onTouchFromGameLayer(point, false, {});
}

void Quilo_GameLayer::onTouchCancelled(const Vec2& point) {
    // Unlike the other handlers this does not ask guarded(), so a cancel still reaches the HUD
    // during a skip. In mode 1 it does so in any game state.
    if (!m_bTouchEnabled) return;
    if (m_pHud != nullptr && (game()->getGameState() == eGameState_Playing || m_iMode == 1)) {
        m_pHud->OnTouchCancelled(point);
    }
}

void Quilo_GameLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // The listeners go as the scene starts to leave, so touches during the transition no longer
    // reach this board.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

void Quilo_GameLayer::OnUpdateFrame(float dt) {
    if (m_pHud == nullptr) return;
    const eGameState state = game()->getGameState();
    if (state == eGameState_Playing && m_iMode >= 1 && m_iMode <= 3) {
        if (m_bTapWaiting) {
            // The tap made while the board grew in, now that it plays.
            m_bTapWaiting = false;
            // The flag is already cleared, so a tap that meets a guarded board is dropped, not
            // tried again next frame. Both calls are made in the order a live tap makes them,
            // began and then ended.
            if (!guarded() && m_pLevelManager != nullptr) {
                m_pLevelManager->onTouchBegan(m_vTapWaiting, false);
                m_pLevelManager->onTouchFromGameLayer(m_vTapWaiting, false, {});
            }
        }
        m_pHud->OnUpdateFrame(dt);
        if (m_pLevelManager != nullptr) m_pLevelManager->update(dt);
    } else if (state == eGameState_Paused && m_iMode == 2) {
        // In mode 2 a paused round still gets frames through this call, while the normal HUD
        // update and the level manager stand still.
        m_pHud->onupdateForRevive(dt);
    }
}

void Quilo_GameLayer::answerCompletedForMode() {
    if (m_pHud != nullptr && m_iMode >= 1 && m_iMode <= 3) m_pHud->OnAnswerCompleted();
}

int Quilo_GameLayer::getPlayedAndUpdateLanguagePuzzleCounts() {
    const QuiloLanguage* row = quiloLanguage(me_Language);
    // An unknown language returns 0 and leaves both the counter and the store untouched.
    if (row == nullptr) return 0;
    // The answer is the puzzle just played, also at the wrap: the last
    // puzzle of the language is reported as itself, not as the first one
    // the counter goes back to. A counter past the last puzzle had the
    // Quest load the first one.
    const int counter = *row->levelGlobal;
    *row->levelGlobal = counter >= row->puzzles ? 1 : counter + 1;
    // With 100 puzzles, a counter of 42 stores 43 and returns 42; a counter of 100 stores 1 and
    // returns 100. The flush puts the new value on disk before the scene changes.
    store()->setIntegerForKey(quiloLevelKey(me_Language).c_str(), *row->levelGlobal);
    store()->flush();
    return counter > row->puzzles ? 1 : counter;
}

void Quilo_GameLayer::OnLevelCompleted() {
    // The flag is shared with ReloadNewPuzzleQuilo_MultiPlayer and is never lowered, so one board
    // asks for one replacement however many callbacks arrive.
    if (m_bNextRequested) return;
    m_bNextRequested = true;
    // This must be set before the new scene is built, because the constructor of its board reads
    // it.
    me_bIsShutter = true;
    // The director swaps scenes at its own step of the frame, after this
    // board's callbacks have returned.
    auto* next = new Quilo_GameScene();
    next->autorelease();
    Director::getInstance()->replaceScene(next);
}

void Quilo_GameLayer::ReloadNewPuzzleQuilo_MultiPlayer() {
    if (m_bNextRequested) return;
    m_bNextRequested = true;
    me_bIsShutter = true;
    Director::getInstance()->replaceScene(newQuiloMatchScene());
}

// ---------------------------------------------------------------------------
// First-play tutorial. Each step is flushed as it is written, so a player
// who leaves or is killed mid-way comes back to the step they were on: the
// instruction panel again when they left while it showed, the hand over
// the tiles when they left after "Okay".

namespace {
// A player's progress is stored under these names. If either of the first two changed, the default
// false or 0 would be read and the tutorial would start over.
constexpr const char* kFirstLaunchKey = "Is_first_launch_GL_Quilo";
constexpr const char* kTutorialStepKey = "m_iTutCount";
constexpr const char* kHandRemovedKey = "ISFSTTUTQZR";
const Vec2 kHandStart(394.f, 555.f);
// Where the hand stands from the tile it points at: on the tile's lower
// right, its finger by the letter, which it leaves to be read.
const Vec2 kHandFromTile(62.f, -52.f);
}  // namespace

int Quilo_GameLayer::getTutorialCount() const { return store()->getIntegerForKey(kTutorialStepKey, 0); }

// Writes the step both to the board and to the store. CheckForTutorial and CallbackFromTut write
// the store alone, so m_iTutCount can lag behind getTutorialCount, which reads the store.
void Quilo_GameLayer::setTutorialCount(int count) {
    m_iTutCount = count;
    store()->setIntegerForKey(kTutorialStepKey, count);
    store()->flush();
}

void Quilo_GameLayer::enableQuestButtons(bool on) {
    if (m_iMode != 1) return;
    // m_pHud is only known as the interface, which has no call for the buttons, hence the cast;
    // with another kind of HUD or none, nothing happens.
    if (auto* quest = dynamic_cast<Quilo_HudLayer*>(m_pHud)) quest->setEnableUIButtons(on);
}

// The returned sprite is owned by the layer as a child. The caller keeps a bare pointer and has to
// clear it when the hand is removed, as removeHand and removeFirstHand do.
Sprite* Quilo_GameLayer::addHand(bool visible) {
    Sprite* hand = picture("Tap_Icon.png");
    hand->setScaleY(me_fScaleY);
    hand->setVisible(visible);
    // Over the first tile as the later steps place it, wherever the
    // screen's height put the board; the design's place without tiles.
    Vec2 at = kHandStart;
    if (m_pOptionsManager != nullptr && !m_pOptionsManager->getOptionObjects().empty()) {
        const Vec2 first = m_pOptionsManager->getOptionObjects().front()->getPosition();
        at = first + kHandFromTile;
    }
    hand->setPosition(at);
    addChild(hand, 5);
    return hand;
}

// Picks what to show from the stored step: below 2 the panel, 2 the hand over the tiles, anything
// else clears the tutorial and opens the board. It needs the HUD attached first, or the Quest
// buttons would stay enabled.
void Quilo_GameLayer::CheckForTutorial() {
    if (m_pTutorialManager == nullptr) return;
    const bool shown = store()->getBoolForKey(kFirstLaunchKey, false);
    const int step = getTutorialCount();
    // A first panel left unanswered (step 0 or 1 behind the flag) is shown
    // again: otherwise the player would never get the second step, and the
    // Quest would keep dealing the units in reading order for good.
    if (!shown || step < 2) {
        SetTouchEnable(false);
        m_backbutton = true;
        m_bTutorialExists = true;
        enableQuestButtons(false);
        if (m_pFirstHand == nullptr) {
            m_pFirstHand = addHand(true);
            m_pFirstHand->setName("TutorialFirstHand");
        }
        // The panel stops under the lowest tile (the tiles stand at their
        // resting height, a tile's height scaled by the screen's).
        float ceiling = 1e9f;
        if (m_pOptionsManager != nullptr) {
            for (Quilo_OptionsObject* tile : m_pOptionsManager->getOptionObjects()) {
                // The content size is unscaled, so it is multiplied by the screen's scale. A tile
                // 120 high at scale 1.25 has a half height of 75; standing at y 500, it lowers the
                // ceiling to 425. Without tiles the ceiling stays at 1e9 and sets no real limit.
                const float half = 0.5f * tile->getTileSprite()->getContentSize().height * me_fScaleY;
                ceiling = std::min(ceiling, tile->getPosition().y - half);
            }
        }
        m_pTutorialManager->setPanelCeiling(ceiling);
        m_pTutorialManager->Quilo_GL_tutoria6(this, [this]() { CallbackFromTut(); });
        store()->setIntegerForKey(kTutorialStepKey, 1);
        store()->setBoolForKey(kFirstLaunchKey, true);
        store()->flush();
        return;
    }
    // m_iTutCount is 0 on a new board, so a stored 2 brings the hand step up. Once
    // setTutorialCount has given this board another count, a stored 2 falls through and changes
    // nothing.
    if (step == 2 && m_iTutCount == 0) {
        SetTouchEnable(true);
        m_backbutton = true;
        m_bTutorialExists = true;
        enableQuestButtons(false);
        // A repeated check keeps the hand that is already there, rather than adding a second one
        // with its own actions.
        if (m_pHand == nullptr) {
            m_pHand = addHand(false);
            m_pHand->setName("TutorialHand");
            const float s = me_fScaleY;
            m_pHand->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.2f, 0.75f * s), ScaleTo::create(0.2f, 0.5f * s), nullptr)));
            // Runs beside the pulse as a separate action, since a step placed after a
            // RepeatForever would never be reached. The hand is added hidden and appears after 0.8
            // seconds.
            m_pHand->runAction(
                Sequence::create(DelayTime::create(0.8f), CallFunc::create([this]() { MakeHandVisible(); }), nullptr));
        }
        m_pTutorialManager->Quilo_GL_tutorial2(this, [this]() { CallbackFromTut(); });
        store()->setIntegerForKey(kTutorialStepKey, 2);
        store()->flush();
        return;
    }
    if (step != 2) {
        if (m_bTutorialExists) RemoveTutorial();
        m_bTutorialExists = false;
        SetTouchEnable(true);
        m_backbutton = false;
    }
}

void Quilo_GameLayer::CallbackFromTut() {
    const int step = getTutorialCount();
    if (step == 0 || step == 1) {
        RemoveTutorial();
        m_bTutorialExists = false;
        if (step == 0) m_iTutCount = 0;
        m_backbutton = false;
        // The step has to be stored before CheckForTutorial runs, as that reads it back: with 1
        // still there the panel would open again instead of the hand step.
        store()->setIntegerForKey(kTutorialStepKey, 2);
        store()->flush();
        removeFirstHand();
        CheckForTutorial();
    } else if (step == 2) {
        RemoveTutorial();
        m_backbutton = false;
        // With 3 stored, the check below takes its last branch and closes the tutorial. The lines
        // after it leave touches and the Quest buttons on.
        store()->setIntegerForKey(kTutorialStepKey, 3);
        store()->flush();
        CheckForTutorial();
        if (m_bTutorialExists) RemoveTutorial();
        SetTouchEnable(true);
        m_backbutton = false;
        m_bTutorialExists = false;
        enableQuestButtons(true);
    }
}

// Works only while m_bTutorialExists is true, so callers have to call it before they lower the
// flag.
void Quilo_GameLayer::RemoveTutorial() {
    if (m_bTutorialExists && m_pTutorialManager != nullptr) m_pTutorialManager->AnimateAlphaSprite();
}

void Quilo_GameLayer::MakeHandVisible() {
    if (m_pHand != nullptr) m_pHand->setVisible(true);
}

void Quilo_GameLayer::sethandPositionDiff(const Vec2& point) {
    if (m_pHand != nullptr) m_pHand->setPosition(point + kHandFromTile);
}

void Quilo_GameLayer::removeFirstHand() {
    if (m_pFirstHand == nullptr) return;
    m_pFirstHand->stopAllActions();
    m_pFirstHand->removeFromParentAndCleanup(true);
    m_pFirstHand = nullptr;
}

void Quilo_GameLayer::removeHand() {
    // The flag is stored even when no hand is on the board, so the call counts also before the
    // hand step or after an earlier removal.
    store()->setBoolForKey(kHandRemovedKey, true);
    store()->flush();
    if (m_pHand == nullptr) return;
    m_pHand->stopAllActions();
    m_pHand->removeFromParentAndCleanup(true);
    m_pHand = nullptr;
}

// ---------------------------------------------------------------------------

Quilo_GameScene::Quilo_GameScene() {
    breadcrumb("Quilo_GameScene", "Constructor");
    init();
    // Set ahead of the layer, whose constructor copies it as the board's mode.
    me_eQuiloGameMode = 1;
    m_pGameLayer = new Quilo_GameLayer();
    m_pGameLayer->autorelease();
    addChild(m_pGameLayer, 0);
    m_pHudLayer = new Quilo_HudLayer();
    m_pHudLayer->autorelease();
    addChild(m_pHudLayer, 1);
    // Board and HUD are joined in both directions before the tutorial check, which disables the
    // HUD's buttons through the board.
    m_pGameLayer->setHudLayer(m_pHudLayer, 1);
    m_pHudLayer->setGameLayer(m_pGameLayer);
    m_pGameLayer->CheckForTutorial();
    // The answer is valid only after CheckForTutorial, which raises the flag when it shows a step.
    // The banner stays hidden while the tutorial is up.
    if (m_pGameLayer->getIsTutorialExsits()) {
        games::bridge()->HideBanner();
    } else {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    }
}

Quilo_GameScene::~Quilo_GameScene() {
    breadcrumb("Quilo_GameScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}
