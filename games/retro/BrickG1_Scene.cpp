/*
 * Runs the falling-blocks screen: it builds the console, displays, board and piece manager, then
 * feeds them input and frames. Arrow touches and desktop arrow keys meet in the
 * Retro_ConsoleButton objects, which call the piece manager, while Rotate goes through a menu
 * item. The scheduled frame step moves the pieces, then the board, then the play clock, and the
 * running flag halts all three together. After the stop flag goes up, the next running step
 * destroys the piece manager while the board goes on stepping.
 */
#include "games/retro/BrickG1_Scene.h"

#include <cmath>

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/2d/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/Brick_ConsoleParts.h"
#include "games/retro/Brick_MainMenuScene.h"
#include "games/retro/BrickG1_ShapeManager.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_LedTileManager1.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

using games::store;
using games::bridge;

constexpr int kKeyFinger = 1000;  // the touch id a desktop key presses with

}  // namespace

// --- game layer ---------------------------------------------------------------

BrickG1_Layer* BrickG1_Layer::create() { return Retro_create<BrickG1_Layer>(); }

// Teardown order matters. The arrow buttons hold callbacks with a bare pointer to the piece
// manager, so they go before it. The manager removes its own sprites through bare pointers, which
// needs the child nodes still alive, so the children go last.
BrickG1_Layer::~BrickG1_Layer() {
    m_pLeft.reset();
    m_pRight.reset();
    m_pDown.reset();
    m_pPieces.reset();
    m_pBoard.reset();
    m_displays.reset();
    removeAllChildrenWithCleanup(true);
}

bool BrickG1_Layer::init() {
    if (!Layer::init()) return false;
    setContentSize(Size(0, 0));
    // The quit question reports the console it is asked on, however the
    // game was reached.
    m_bBrickMenu = false;
    me_strLoaction = "Brick_Gameplay";
    bridge()->PostAnalyticsFirebaseScreen("Brick_Gameplay");

    // The list is asked for through a callback so that it follows the stop flag: once the game is
    // stopped it comes back empty.
    Retro_listenForKeyTouches(this, [this] {
        return m_bStopped ? std::vector<Retro_ConsoleButton*>{}
                          : std::vector<Retro_ConsoleButton*>{m_pLeft.get(), m_pRight.get(), m_pDown.get()};
    });

    // Desktop keys press the console's own buttons.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) { keyChanged(static_cast<int>(code), true); };
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        keyChanged(static_cast<int>(code), false);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // onExitTransitionDidStart unschedules the step by this name, so the two strings have to stay
    // equal.
    schedule([this](float dt) { onUpdateFrame(dt); }, "brick_frame");
    // The key is kept in the user defaults and outlasts a game. A true left behind would make
    // OnEnterButtonPressed click and return without turning the piece.
    store()->setBoolForKey("BRICK_PAUSE", false);
    buildLayout();
    return true;
}

void BrickG1_Layer::buildLayout() {
    Brick_buildConsoleBody(this, 1);
    m_pRotate = Brick_consoleButton("BrickRotate", Vec2(629.5f, 300), [this](Ref*) { OnEnterButtonPressed(); });
    m_keys.build(this, Retro_brickConsole(), m_pRotate,
                 {[this] { OnPauseButtonPressed(); }, [this] { OnResumeButtonPressed(); },
                  [this] { OnStopButtonPressed(); }, [this] { OnSoundButtonPressed(); }});

    m_displays.build(this);
    m_displays.highScore->setDigitValue(store()->getIntegerForKey("G1_HighScore", 0));
    m_displays.level->setDigitValue(store()->getIntegerForKey("Level", 1));
    m_displays.speed->setDigitValue(store()->getIntegerForKey("Speed", 1));
    // The board comes first: the piece manager's constructor spawns a piece and asks
    // getTileManager() which squares are lit, which would be a null pointer before this line.
    m_pBoard = std::make_unique<Brick_LedTileManager1>(this);
    m_pPieces = std::make_unique<BrickG1_ShapeManager>(this);

    // Places both pictures of an arrow on one spot and returns them for a button. The up arrow
    // keeps both visible and its pair is dropped, because no button is made for it.
    auto arrow = [this](const std::string& name, const Vec2& at, bool hidePressed) {
        Sprite* n = Brick_placeSprite(this, name + "_N.png", at, 2);
        Sprite* p = Brick_placeSprite(this, name + "_P.png", at, 2);
        n->setName(name);
        n->setScale(0.8f);
        p->setScale(0.8f);
        if (hidePressed) p->setVisible(false);
        return std::make_pair(n, p);
    };
    auto left = arrow("BrickLeft", Vec2(115, 310), true);
    auto right = arrow("BrickRight", Vec2(390, 310), true);
    arrow("BrickUp", Vec2(253, 412), false);
    auto down = arrow("BrickDown", Vec2(253, 204), true);
    const Retro_ConsoleKind& brick = Retro_brickConsole();
    m_pLeft = std::make_unique<Retro_ConsoleButton>(brick, left.first, left.second, 0.75f, true);
    m_pRight = std::make_unique<Retro_ConsoleButton>(brick, right.first, right.second, 0.775f, true);
    m_pDown = std::make_unique<Retro_ConsoleButton>(brick, down.first, down.second, 0.5f, false);
    BrickG1_ShapeManager* pieces = m_pPieces.get();
    m_pLeft->setTarget([pieces] { pieces->LeftButtonOn(); }, [pieces] { pieces->LeftButtonOff(); });
    m_pRight->setTarget([pieces] { pieces->RightButtonOn(); }, [pieces] { pieces->RightButtonOff(); });
    m_pDown->setTarget([pieces] { pieces->DownButtonOn(); }, [pieces] { pieces->DownButtonOff(); });
}

// Rotate acts on the key press alone and goes through the menu item, so a disabled or hidden item
// ignores the key too. The side and down arrows need press and release, because they are held.
void BrickG1_Layer::keyChanged(int key, bool down) {
    using K = EventKeyboard::KeyCode;
    const K code = static_cast<K>(key);
    if (code == K::KEY_SPACE || code == K::KEY_UP_ARROW) {
        if (down && m_pRotate->isEnabled() && m_pRotate->isVisible()) m_pRotate->activate();
        return;
    }
    Retro_ConsoleButton* b = code == K::KEY_LEFT_ARROW    ? m_pLeft.get()
                               : code == K::KEY_RIGHT_ARROW ? m_pRight.get()
                               : code == K::KEY_DOWN_ARROW  ? m_pDown.get()
                                                            : nullptr;
    if (!b || m_bStopped) return;
    if (down) {
        // A key presses at the arrow's own centre, through the same path as a finger.
        b->pressAtCentre(kKeyFinger);
    } else {
        b->OnTouchEnded(kKeyFinger);
    }
}

void BrickG1_Layer::onUpdateFrame(float dt) {
    if (!m_bRunning) return;
    if (m_bStopped) {
        if (m_pPieces) {
            // doSetStop merely sets a flag, so whoever raises it can finish its own call before
            // the manager is destroyed here. The targets are cleared first, as they would
            // otherwise point at freed memory.
            for (auto* b : {m_pLeft.get(), m_pRight.get(), m_pDown.get()}) b->clearTarget();
            m_pPieces.reset();
        }
    } else if (m_pPieces) {
        m_pPieces->onUpdateFrame(dt);
    }
    m_pBoard->onUpdateFrame(dt);
    m_clock.tick(dt, "BrickTimeConsumed");
}

void BrickG1_Layer::OnEnterButtonPressed() {
    if (store()->getBoolForKey("BRICK_PAUSE", false)) {
        Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
        return;
    }
    if (m_pPieces) m_pPieces->doRotation();
}

void BrickG1_Layer::OnPauseButtonPressed() {
    Retro_playKeySounds(Retro_brickConsole());
    // Recorded before the early return, so a press while the game is already halted still counts
    // as the player's pause.
    m_bPausedByPlayer = true;
    if (!m_bRunning) return;
    // Only the frame step stops: the arrows still click and Down and Sound
    // still switch while paused.
    m_bRunning = false;
    if (m_pPieces) m_pPieces->doSetPause();
    m_keys.showPaused(true);
    // Rotate does not depend on the frame step and would still turn the piece during a pause.
    // Disabling the item also shuts out the space bar and the up arrow.
    m_pRotate->setEnabled(false);
}

void BrickG1_Layer::OnResumeButtonPressed() {
    m_bPausedByPlayer = false;
    Retro_playKeySounds(Retro_brickConsole());
    m_bRunning = true;
    if (m_pPieces) m_pPieces->doSetResume();
    m_pRotate->setEnabled(true);
    m_keys.pause->setNormalImage(Sprite::create("BrickPause_N.png"));
    m_keys.showPaused(false);
}

void BrickG1_Layer::OnStopButtonPressed() { m_keys.stopGame(m_pHud); }

void BrickG1_Layer::OnSoundButtonPressed() { m_keys.toggleSound(); }

// Rotate and the arrows are not covered. The items come from buildLayout, so init must have run.
void BrickG1_Layer::setenableUiButton(bool enable) {
    for (CMenuItemImage* item : {m_keys.stop, m_keys.sound, m_keys.pause, m_keys.resume}) item->setEnabled(enable);
}

// One body overrides OnGameOver of both base classes. The flag lets only the first call through,
// and the score, or 0 without a score display, is stored before the scene is replaced.
void BrickG1_Layer::OnGameOver() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    Retro_lastScore(Retro_brickConsole()) = m_displays.score ? m_displays.score->getScore() : 0;
    Director::getInstance()->replaceScene(Brick_MainMenuScene::create());
}

// A game left by its quit question stops here: a curtain still running
// under the fade must not end the game a second time.
void BrickG1_Layer::onExitTransitionDidStart() {
    // The second argument takes in the listeners of child nodes as well.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    unschedule("brick_frame");
    m_bLeaving = true;
    Layer::onExitTransitionDidStart();
}

// --- top bar and scene -------------------------------------------------------------

Brick_HudLayer* Brick_HudLayer::create() { return Retro_create<Brick_HudLayer>(); }

BrickG1_Scene* BrickG1_Scene::create() { return Retro_create<BrickG1_Scene>(); }
