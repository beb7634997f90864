/*
 * Holds what the brick and snake consoles share: round keys, sound switch, play clock, top bar,
 * scene frame and game-over card. Each console is described by one Retro_ConsoleKind with its
 * storage keys and scene functions, and the shared code reads that record instead of asking which
 * game is running. Layouts are made in design coordinates and stretched vertically by me_fScaleY,
 * so touches and positions are converted between the two spaces. Leaving a game runs from the back
 * button through the quit pop-up to a fade into the console's menu.
 */
#include "games/retro/Retro_Console.h"

#include <cmath>
#include <string>

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/BrickG1_Scene.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_MainMenuScene.h"
#include "games/retro/Brick_PopUpManager.h"
#include "games/retro/G4_Scene.h"
#include "games/retro/RSnake_MainMenuScene.h"
#include "games/shared_word/ModeCommon.h"

using namespace engine;

namespace {
using games::store;
// These wrappers give the create functions one common type returning Scene*, so their addresses
// can be stored in the console records.
Scene* brickMenu() { return Brick_MainMenuScene::create(); }
Scene* brickGame() { return BrickG1_Scene::create(); }
Scene* snakeMenu() { return MainMenuScene::create(); }
Scene* snakeGame() { return G4_Scene::create(); }
}  // namespace

// Built on first use and kept until the program ends, so a button or layer may hold a reference to
// it. The values are matched to the fields by position, so their order matters.
const Retro_ConsoleKind& Retro_brickConsole() {
    static const Retro_ConsoleKind kind{false,          kBrickSoundKey, "G1_HighScore", "BRICK_STARTLEVELNO",
                                        "BrickTimeConsumed", "BRICK_PAUSE", "BRICKVERYFIRSTTUT", "BR_menu",
                                        "BrickHome",    "Bricks_Games", 1, eGame_RetroBricks, 1, 1, 2,
                                        &brickMenu,     &brickGame};
    return kind;
}

const Retro_ConsoleKind& Retro_snakeConsole() {
    static const Retro_ConsoleKind kind{true,         "RETROSNAKESOUND", "G4_HighScore", "SNAKES_START_LEVELNUM",
                                        "RSnakeTimeConsumed", "SNAKE_PAUSE", "RETROSNAKEVERYFIRSTTUT", "RS_menu",
                                        "Snakes_Home", "Snakes_Games", 4, eGame_RetroSnake, 4, 3, 4,
                                        &snakeMenu,   &snakeGame};
    return kind;
}

// A true m_bBrickMenu selects the snake console.
const Retro_ConsoleKind& Retro_currentConsole() { return m_bBrickMenu ? Retro_snakeConsole() : Retro_brickConsole(); }

// Returns a reference, so callers can store a score through it. There is one value per console, 0
// at program start and not saved.
int& Retro_lastScore(const Retro_ConsoleKind& kind) {
    static int brick = 0;
    static int snake = 0;
    return kind.snake ? snake : brick;
}

bool Retro_soundOn(const Retro_ConsoleKind& kind) { return store()->getBoolForKey(kind.soundKey, true); }

void Retro_playSound(const Retro_ConsoleKind& kind, const char* file) {
    if (Retro_soundOn(kind)) AudioEngine::getInstance()->playEffect(file);
}

bool Retro_toggleSound(const Retro_ConsoleKind& kind) {
    const bool on = !Retro_soundOn(kind);
    // Saved before any sound is played, because Retro_playSound reads the setting afresh on each
    // call.
    store()->setBoolForKey(kind.soundKey, on);
    if (on) {
        Retro_playSound(kind, "MOVE_SOUND.mp3");
        Retro_playSound(kind, "PHYSICAL_BUTTON_SOUND.mp3");
    } else {
        // The click of the switch itself is heard as it turns the sound off.
        AudioEngine::getInstance()->playEffect("PHYSICAL_BUTTON_SOUND.mp3");
    }
    return on;
}

Vec2 Retro_designPoint(const Vec2& location) {
    // Undoes the vertical stretch of the console layer: at a scale of 1.25, a touch at y 1000
    // becomes 800. A scale of zero or less is treated as 1, which also avoids dividing by zero.
    const float scale = me_fScaleY > 0.f ? me_fScaleY : 1.f;
    return Vec2(location.x, location.y / scale);
}

// --- console keys -----------------------------------------------------------------

Retro_ConsoleButton::Retro_ConsoleButton(const Retro_ConsoleKind& kind, Sprite* normal, Sprite* pressed,
                                         float radiusOfWidth, bool skipWhilePaused, bool designSpace)
    : m_kind(kind),
      m_pNormal(normal),
      m_pPressed(pressed),
      m_fRadius(radiusOfWidth * normal->getContentSize().width),
      m_bSkipWhilePaused(skipWhilePaused),
      m_bDesignSpace(designSpace) {
    m_pPressed->setVisible(false);
}

void Retro_ConsoleButton::setTarget(std::function<void()> on, std::function<void()> off) {
    m_on = std::move(on);
    m_off = std::move(off);
}

bool Retro_ConsoleButton::targetAllowed() const {
    // The pause state is read from storage under the console's own key, so the button needs no
    // pointer to the game.
    return !m_bSkipWhilePaused || !store()->getBoolForKey(m_kind.pauseKey, false);
}

// A button follows one touch at a time, and a negative m_iTouch means it is free, so touch ids
// must be 0 or more. While paused, a skipping button still clicks and looks pressed but does not
// call its target.
bool Retro_ConsoleButton::OnTouchBegan(int id, const Vec2& location) {
    if (m_iTouch >= 0) return false;
    const Vec2 point = m_bDesignSpace ? Retro_designPoint(location) : location;
    const Vec2 at = m_pNormal->getPosition();
    // The touch area is a circle around the sprite's centre, its radius a multiple of the sprite's
    // width: a factor of 0.5 on a 100-point sprite reaches 50 points.
    if (std::hypot(point.x - at.x, point.y - at.y) > m_fRadius) return false;
    Retro_playSound(m_kind, "PHYSICAL_BUTTON_SOUND.mp3");
    if (targetAllowed() && m_on) m_on();
    m_iTouch = id;
    m_pNormal->setVisible(false);
    m_pPressed->setVisible(true);
    return true;
}

void Retro_ConsoleButton::OnTouchEnded(int id) {
    // Only the touch that pressed the button can release it; another finger lifting elsewhere
    // changes nothing.
    if (id != m_iTouch) return;
    m_iTouch = -1;
    if (targetAllowed() && m_off) m_off();
    m_pNormal->setVisible(true);
    m_pPressed->setVisible(false);
}

bool Retro_ConsoleButton::pressAtCentre(int id) {
    Vec2 at = m_pNormal->getPosition();
    // OnTouchBegan will divide y by the scale, so it is multiplied in here first and the press
    // lands on the centre.
    if (m_bDesignSpace) at.y *= me_fScaleY > 0.f ? me_fScaleY : 1.f;
    return OnTouchBegan(id, at);
}

void Retro_PlayClock::tick(float dt, const char* key) {
    m_fCollected.add(dt);
    // Storage is written when a whole second has been collected, not on every frame. For the
    // snake, endGame reads this key as the time used.
    if (m_fCollected.takeWhole() > 0) {
        m_fSeconds += 1.f;
        store()->setFloatForKey(key, m_fSeconds);
    }
}

CMenuItemImage* Retro_backButton(const Vec2& at, const std::function<void()>& callback) {
    Sprite* normal = Sprite::create("Brick_Back.png");
    Sprite* selected = Sprite::create("Brick_Back.png");
    selected->setColor(Color3B(82, 191, 177));
    // The callback is copied into the item's handler, so the caller's function object need not
    // outlive this call.
    CMenuItemImage* back = CMenuItemImage::create(normal, selected, [callback](Ref*) { callback(); }, Vec2(0, 0));
    back->setName("BrickBack");
    back->setPosition(at);
    back->setScaleX(0.8f);
    // The vertical factor is applied to the button itself because it sits in the top bar, which is
    // not stretched with the console.
    back->setScaleY(0.8f * me_fScaleY);
    return back;
}

// --- game top bar -------------------------------------------------------------------

bool Retro_HudLayer::init() {
    if (!Layer::init()) return false;
    auto* keys = EventListenerKeyboard::create();
    // m_pPopUps is read when a key is released, not now, so the listener can be registered before
    // the pop-up manager is created.
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        if (code == EventKeyboard::KeyCode::KEY_BACK) m_pPopUps->OnKeyButtonPressed();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // The button's distance from y 1024 grows with the scale: 61 points at scale 1 give 963, and
    // 73.2 points at 1.2 give 950.8.
    m_pBack = Retro_backButton(Vec2(52.5f, 1024.f - me_fScaleY * (1024.f - 963.f)), [this] { gotoMainMenu(); });
    Menu* menu = Menu::create(m_pBack);
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 2);
    m_pPopUps = Brick_PopUpManager::create(this, m_kind.gameScreenType);
    addChild(m_pPopUps, 3);
    return true;
}

void Retro_HudLayer::gotoMainMenu() {
    if (m_bLeaving || !m_pConsoleGame) return;
    m_pPopUps->LoadPopUp(kConsoleQuitPopUp);
    // A game the player has already paused is not paused a second time. The console's buttons and
    // the back button are then locked while the question is open, and OnPlayOnFromExitPopUp
    // unlocks both.
    if (!m_pConsoleGame->isPausedByPlayer()) m_pConsoleGame->OnPauseButtonPressed();
    m_pConsoleGame->setenableUiButton(false);
    m_pBack->setEnabled(false);
}

// The game stays paused: the player goes on with the Resume button.
void Retro_HudLayer::OnPlayOnFromExitPopUp() {
    if (m_bLeaving || !m_pConsoleGame) return;
    if (!m_pConsoleGame->isPausedByPlayer()) m_pConsoleGame->OnResumeButtonPressed();
    m_pConsoleGame->setenableUiButton(true);
    m_pBack->setEnabled(true);
}

void Retro_HudLayer::OnEndFromExitPopUp() {
    if (m_bLeaving) return;
    // This bar is still alive during the 0.3 s fade. The flag stops a second tap from reporting
    // the end again or starting another scene change, and it blocks the other two handlers as
    // well.
    m_bLeaving = true;
    PlayerController::sharedController()->sendGameEndCounter(false);
    Retro_replaceScene(m_kind.menuScene(), 0.3f);
}

void Retro_HudLayer::onExitTransitionDidStart() {
    // Listeners go as the transition starts, not when the scene is destroyed, so the back key no
    // longer reaches the pop-ups during the fade.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

// --- scene frame -----------------------------------------------------------------------

Retro_ConsoleScene::~Retro_ConsoleScene() {
    // These nodes are taken out ahead of the remaining children. The parent check passes over one
    // that is no longer a child of this scene.
    for (Node* node : m_vRemoveFirst)
        if (node->getParent() == this) removeChild(node, true);
    removeAllChildrenWithCleanup(true);
    // Comes after the children are removed, since textures still held by sprites count as used and
    // would stay cached.
    TextureCache::getInstance()->removeUnusedTextures();
}

// Stacks backdrop, console and top bar on consecutive z values. Only the console is stretched,
// which is why its buttons convert touches with Retro_designPoint.
void Retro_ConsoleScene::addConsoleLayers(Layer* console, Layer* top, int backdropZ) {
    addChild(LayerColor::create(me_colorBg), backdropZ);
    console->setScaleY(me_fScaleY > 0.f ? me_fScaleY : 1.f);
    addChild(console, backdropZ + 1);
    addChild(top, backdropZ + 2);
}

// A null scene leaves the current one running. A fade of 0 or less switches at once, without a
// transition.
void Retro_replaceScene(Scene* next, float fade) {
    if (!next) return;
    Director::getInstance()->replaceScene(fade > 0.f ? static_cast<Scene*>(TransitionFade::create(fade, next)) : next);
}

// Builds the card under the given parent and returns it, or returns null without a parent.
// Removing the card is left to the caller or to the parent's own cleanup.
engine::Node* Retro_addGameOverCard(engine::Node* parent, const engine::Vec2& centre, int score, bool newBest) {
    if (parent == nullptr) return nullptr;
    auto* card = engine::Node::create();
    card->setName("RetroGameOver");
    card->setPosition(centre);
    parent->addChild(card, 20);
    // The lit field behind is a dark LCD green; the card is darker still so
    // the light letters read on it.
    if (engine::Sprite* back = engine::Sprite::create("particle.png")) {
        back->setName("RetroGameOverCard");
        back->setColor(engine::Color3B(16, 24, 18));
        back->setOpacity(235);
        const engine::Size size = back->getContentSize();
        // Stretches the image to 280 x 250 points whatever its own size, so a 56-point-wide image
        // is scaled by 5 across. An empty size is skipped to avoid dividing by zero.
        if (size.width > 0.f && size.height > 0.f) back->setScale(280.f / size.width, 250.f / size.height);
        card->addChild(back, 0);
    }
    LanguageTranslator* texts = LanguageTranslator::getInstance();
    struct Line {
        const char* name;
        std::string text;
        float size;
        float y;
        engine::Color4B colour;
    };
    // Each y is an offset from the card's centre, so the title stands 80 above it and the score 28
    // below. The best-score line at -88 is added only for a new best, and the others keep their
    // places without it.
    std::vector<Line> lines = {
        {"RetroGameOverTitle", texts->getTranslatorStringWithTag("GameOver"), 40.f, 80.f,
         engine::Color4B(255, 236, 140, 255)},
        {"RetroGameOverCaption", texts->getTranslatorStringWithTag("YourScore"), 26.f, 28.f,
         engine::Color4B(214, 222, 206, 255)},
        {"RetroGameOverScore", std::to_string(score), 52.f, -28.f, engine::Color4B::WHITE},
    };
    if (newBest)
        lines.push_back({"RetroGameOverBest", texts->getTranslatorStringWithTag("NewHighScore"), 24.f, -88.f,
                         engine::Color4B(140, 240, 160, 255)});
    for (const Line& l : lines) {
        engine::Label* label = engine::Label::createWithSystemFont(l.text, "Fonts/Oswald.ttf", l.size,
                                                                   engine::Size(250.f, l.size * 1.5f),
                                                                   engine::TextHAlignment::CENTER,
                                                                   engine::TextVAlignment::CENTER);
        // Translated texts vary in length. Shrinking keeps each one inside its 250-point box, and
        // so within the 280-point card.
        label->setOverflow(engine::Label::Overflow::SHRINK);
        label->setName(l.name);
        label->setTextColor(l.colour);
        label->setPosition(engine::Vec2(0.f, l.y));
        card->addChild(label, 1);
    }
    return card;
}
