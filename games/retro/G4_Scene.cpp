/*
 * Puts the snake game's screen together and drives it. init() builds the console body and
 * displays, then the LED field, the walls, the snake and last the buttons, each step relying on
 * earlier ones. Touches and desktop keys both press the same console buttons, which steer the
 * snake's head. Every frame updates the snake and then the field, and afterwards keeps the stored
 * high score and the play clock current. Once m_bLeaving is set, that bookkeeping stops and
 * OnGameOver does nothing.
 */
#include "games/retro/G4_Scene.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/Brick_ConsoleParts.h"
#include "games/retro/G4_EnemyManager.h"
#include "games/retro/G4_SnakeManager.h"
#include "games/retro/LedTileManager.h"
#include "games/retro/Retro_MenuLayer.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

using games::store;
using games::bridge;
const Retro_ConsoleKind& snake() { return Retro_snakeConsole(); }

// The key code is added to this base, so each key acts as its own finger and releasing one does
// not lift another that is still held.
constexpr int kKeyFinger = 1000;  // the touch id a desktop key presses with

}  // namespace

// --- game layer -------------------------------------------------------------------

G4_Layer* G4_Layer::create() { return Retro_create<G4_Layer>(); }

// The buttons go first because their targets hold a raw pointer to the snake's head. The snake and
// walls follow, and the field they work on is released after them.
G4_Layer::~G4_Layer() {
    m_pLeft.reset();
    m_pRight.reset();
    m_pUp.reset();
    m_pDown.reset();
    m_pAction.reset();
    m_pSnake.reset();
    m_pWalls.reset();
    m_pField.reset();
    m_displays.reset();
    removeAllChildrenWithCleanup(true);
}

bool G4_Layer::init() {
    if (!Layer::init()) return false;
    setContentSize(Size(0, 0));
    // The quit question reports the console it is asked on, however the
    // game was reached.
    m_bBrickMenu = true;
    bridge()->ShowBanner(1);
    me_strLoaction = "Snake_GamePlay";
    bridge()->PostAnalyticsFirebaseScreen("Snake_GamePlay");

    // The buttons are passed as a function, not a list, because they do not exist yet:
    // buildButtons() makes them near the end of init().
    Retro_listenForKeyTouches(this, [this] {
        return std::vector<Retro_ConsoleButton*>{m_pLeft.get(), m_pRight.get(), m_pDown.get(), m_pUp.get(),
                                                 m_pAction.get()};
    });

    // Desktop keys press the console's own buttons; paused with the layer.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) { keyChanged(code, true); };
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) { keyChanged(code, false); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    store()->setBoolForKey("SNAKE_PAUSE", false);
    buildLayout();
    // The walls light their squares through the layer's tile manager while they are being
    // constructed, so the field has to come before them.
    m_pField = std::make_unique<LedTileManager>(this);
    // Walls first, then the snake: the first food keeps off both.
    m_pWalls = std::make_unique<G4_EnemyManager>(this);
    m_pSnake = std::make_unique<G4_SnakeManager>(this);
    // Must follow the snake, whose head the button targets capture.
    buildButtons();
    schedule([this](float dt) { onUpdateFrame(dt); }, "snake_frame");
    return true;
}

void G4_Layer::buildLayout() {
    Brick_buildConsoleBody(this, -1, -1);
    m_keys.build(this, snake(), nullptr,
                 {[this] { OnPauseButtonPressed(); }, [this] { OnResumeButtonPressed(); },
                  [this] { OnStopButtonPressed(); }, [this] { OnSoundButtonPressed(); }});
    // The snake console's Stop shows no pressed picture.
    m_keys.stop->setNormalImage(Sprite::create("BrickStop_N.png"));
    m_keys.stop->setSelectedImage(Sprite::create("BrickStop_N.png"));

    m_displays.build(this);
    m_displays.score->setDigitValue(store()->getIntegerForKey("RetroScore", 0));
    m_displays.highScore->setDigitValue(store()->getIntegerForKey("G4_HighScore", 0));
    m_displays.level->setDigitValue(store()->getIntegerForKey("Level", 1));
    m_displays.speed->setDigitValue(store()->getIntegerForKey("Speed", 1));
}

void G4_Layer::buildButtons() {
    // Places the normal and pressed pictures on the same spot at the same scale, and returns them
    // as a pair, normal first. Only the normal one is given the name.
    auto key = [this](const std::string& name, const Vec2& at, float scale) {
        Sprite* n = Brick_placeSprite(this, name + "_N.png", at, 2);
        Sprite* p = Brick_placeSprite(this, name + "_P.png", at, 2);
        n->setName(name);
        n->setScale(scale);
        p->setScale(scale);
        return std::make_pair(n, p);
    };
    auto left = key("BrickLeft", Vec2(115, 310), 0.8f);
    auto right = key("BrickRight", Vec2(390, 310), 0.8f);
    auto up = key("BrickUp", Vec2(253, 412), 0.8f);
    auto down = key("BrickDown", Vec2(253, 204), 0.8f);
    auto action = key("BrickRotate", Vec2(629.5f, 300), 1.f);
    m_pLeft = std::make_unique<Retro_ConsoleButton>(snake(), left.first, left.second, 0.75f, true);
    m_pRight = std::make_unique<Retro_ConsoleButton>(snake(), right.first, right.second, 0.75f, true);
    m_pUp = std::make_unique<Retro_ConsoleButton>(snake(), up.first, up.second, 0.75f, false);
    m_pDown = std::make_unique<Retro_ConsoleButton>(snake(), down.first, down.second, 0.5f, false);
    m_pAction = std::make_unique<Retro_ConsoleButton>(snake(), action.first, action.second, 0.5f, true);
    // The callbacks below keep this raw pointer, so the head must not be replaced while the
    // buttons live.
    G4_SnakeHead* head = m_pSnake->getSnakeHead();
    m_pLeft->setTarget([head] { head->LeftButtonOn(); }, [head] { head->LeftButtonOff(); });
    m_pRight->setTarget([head] { head->RightButtonOn(); }, [head] { head->RightButtonOff(); });
    m_pUp->setTarget([head] { head->UpButtonOn(); }, [head] { head->UpButtonOff(); });
    m_pDown->setTarget([head] { head->DownButtonOn(); }, [head] { head->DownButtonOff(); });
}

// Press and release compute the same finger number from the key code, which is how a release finds
// its own press. Keys without a button are ignored.
void G4_Layer::keyChanged(EventKeyboard::KeyCode code, bool down) {
    using K = EventKeyboard::KeyCode;
    Retro_ConsoleButton* b = code == K::KEY_LEFT_ARROW    ? m_pLeft.get()
                             : code == K::KEY_RIGHT_ARROW ? m_pRight.get()
                             : code == K::KEY_UP_ARROW    ? m_pUp.get()
                             : code == K::KEY_DOWN_ARROW  ? m_pDown.get()
                             : code == K::KEY_SPACE       ? m_pAction.get()
                                                          : nullptr;
    if (!b) return;
    if (down)
        b->pressAtCentre(kKeyFinger + static_cast<int>(code));
    else
        b->OnTouchEnded(kKeyFinger + static_cast<int>(code));
}

void G4_Layer::onUpdateFrame(float dt) {
    m_pSnake->onUpdateFrame(dt);
    m_pField->onUpdateFrame(dt);
    // Checked after the two updates, so if the game ends during them, the high score and the clock
    // are left alone for that frame.
    if (m_bLeaving) return;
    const int shown = m_displays.score->getScore();
    // The store is written and flushed only when the record is beaten. With 40 stored and 50
    // shown, this frame saves 50; on the next, 50 < 50 is false and nothing is written.
    if (store()->getIntegerForKey("G4_HighScore", 0) < shown) {
        m_displays.highScore->setDigitValue(shown);
        store()->setIntegerForKey("G4_HighScore", shown);
        store()->flush();
    }
    m_clock.tick(dt, "RSnakeTimeConsumed");
}

void G4_Layer::OnPauseButtonPressed() {
    if (m_pField->isGameOver()) return;
    Retro_playKeySounds(snake());
    // Recorded before the running check, so a pause pressed while the game is already halted still
    // counts as the player's own.
    m_bPlayerPaused = true;
    if (!m_bRunning) return;
    m_bRunning = false;
    pause();
    // The food's animation is stopped by its own call, besides the layer's pause(). The pointer
    // may be null, so it is tested first.
    if (G4_SnakeBonus* food = m_pSnake->doGetG4_SnakeBonus()) food->doStopAnimation();
    m_keys.showPaused(true);
}

void G4_Layer::OnResumeButtonPressed() {
    // After a game over neither Pause nor Resume does anything, not even play the key sound.
    if (m_pField->isGameOver()) return;
    m_bPlayerPaused = false;
    Retro_playKeySounds(snake());
    // Resume has no running check as Pause does, so pressing it in a running game goes through the
    // same steps again.
    m_bRunning = true;
    resume();
    if (G4_SnakeBonus* food = m_pSnake->doGetG4_SnakeBonus()) food->doResumeAnimation();
    m_keys.showPaused(false);
}

void G4_Layer::OnStopButtonPressed() { m_keys.stopGame(m_pHud); }

void G4_Layer::OnSoundButtonPressed() { m_keys.toggleSound(); }

void G4_Layer::setenableUiButton(bool enable) {
    for (CMenuItemImage* item : {m_keys.pause, m_keys.stop, m_keys.sound}) item->setEnabled(enable);
}

// The first call wins: the flag keeps a later one from replacing the scene again. The score is
// saved before the change, while the displays still exist, and counts as 0 if there is no score
// display.
void G4_Layer::OnGameOver() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    Retro_lastScore(Retro_snakeConsole()) = m_displays.score ? m_displays.score->getScore() : 0;
    Retro_replaceScene(snake().menuScene(), 0.f);
}

// A game left by its quit question stops here: a curtain still running
// under the fade must not end the game a second time.
void G4_Layer::onExitTransitionDidStart() {
    // Passing true covers the children as well, so keys and buttons stop answering as soon as the
    // transition out begins.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    unschedule("snake_frame");
    // Set here too, so that an OnGameOver() arriving during the fade returns at once and does not
    // bring up the menu scene.
    m_bLeaving = true;
    Layer::onExitTransitionDidStart();
}

// --- top bar and scene ---------------------------------------------------------------

RSnake_HudLayer* RSnake_HudLayer::create() { return Retro_create<RSnake_HudLayer>(); }

G4_Scene* G4_Scene::create() { return Retro_create<G4_Scene>(); }
