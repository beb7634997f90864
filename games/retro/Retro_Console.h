#pragma once
// What the two consoles of the retro LED console share: the falling-blocks
// console and the snake console run the same menu, the same top bars, the
// same console keys and the same scene frame, told apart by a kind that
// names their own store keys, files and screens.

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class CMenuItemImage;
class Brick_PopUpManager;

struct Retro_ConsoleKind {
    bool snake;                   // the console flag the shared popups read
    const char* soundKey;         // the console's own sound switch
    const char* highScoreKey;
    const char* startLevelKey;    // the level the menu's Start began with
    const char* timeKey;          // seconds played, a float
    const char* pauseKey;
    const char* tutorialKey;      // set once the first visit's help is shown
    const char* menuVisitScreen;  // screen-visit counter of the menu
    const char* menuLocation;     // analytics screen of the menu
    const char* gamesEvent;       // the end and quit events
    int demoFile;                 // "XML/MenuData<n>.xml"
    int game;                     // eGame of the counters
    int leaderboard;
    int menuScreenType;           // screen types of the console popup host
    int gameScreenType;
    engine::Scene* (*menuScene)();
    engine::Scene* (*gameScene)();
};

// The end of a console game: the full curtain stands this long with the
// game's score on it before it empties and the menu's demo comes back.
constexpr float kRetroGameOverHold = 2.5f;
// "Game Over", "Your Score" and the score (and "New High Score!" when the
// game beat the best), on a dark card centred at `centre` of `parent`, the
// LED field's own parent. Named "RetroGameOver"; its score "RetroGameOverScore".
engine::Node* Retro_addGameOverCard(engine::Node* parent, const engine::Vec2& centre, int score, bool newBest);

const Retro_ConsoleKind& Retro_brickConsole();
const Retro_ConsoleKind& Retro_snakeConsole();
// The console the player is on, by the flag its menu set.
const Retro_ConsoleKind& Retro_currentConsole();

// The score of the console's last game this launch, which its menu shows on
// the score display once the game-over curtain hands over to it (the demo
// runs beside it): a game's end is never a blank score. 0 before any game.
int& Retro_lastScore(const Retro_ConsoleKind& kind);

bool Retro_soundOn(const Retro_ConsoleKind& kind);
// Plays an effect of the console while its own sound switch is on.
void Retro_playSound(const Retro_ConsoleKind& kind, const char* file);
// Turns the console's sound switch over and plays its click; the new state.
bool Retro_toggleSound(const Retro_ConsoleKind& kind);

// A touch's scene point in the console layer's design space: the layer is
// scaled vertically about the bottom edge of the screen.
engine::Vec2 Retro_designPoint(const engine::Vec2& location);

// A key of a console game: a round hit area about its picture, one finger
// (or desktop key) at a time; a finger that slides off keeps it pressed.
// While the console's pause key is set a key marked so only clicks.
class Retro_ConsoleButton {
public:
    Retro_ConsoleButton(const Retro_ConsoleKind& kind, engine::Sprite* normal, engine::Sprite* pressed,
                        float radiusOfWidth, bool skipWhilePaused, bool designSpace = true);

    void setTarget(std::function<void()> on, std::function<void()> off);
    void clearTarget() { setTarget(nullptr, nullptr); }
    // The touch's scene location; true when the button now tracks it.
    bool OnTouchBegan(int id, const engine::Vec2& location);
    void OnTouchEnded(int id);
    // Pressed at the picture's own centre, as a desktop key presses it.
    bool pressAtCentre(int id);
    bool isPressed() const { return m_iTouch >= 0; }
    engine::Sprite* normal() const { return m_pNormal; }

private:
    bool targetAllowed() const;

    const Retro_ConsoleKind& m_kind;
    engine::Sprite* m_pNormal;
    engine::Sprite* m_pPressed;
    std::function<void()> m_on, m_off;
    float m_fRadius;
    bool m_bSkipWhilePaused;
    bool m_bDesignSpace;
    int m_iTouch = -1;
};

// Whole seconds of unpaused play, stored under the console's key after
// each one; a new game screen starts again from 0.
class Retro_PlayClock {
public:
    void tick(float dt, const char* key);
    float seconds() const { return m_fSeconds; }

private:
    engine::TickClock m_fCollected;
    float m_fSeconds = 0.f;
};

// The back item of the consoles' top bars.
CMenuItemImage* Retro_backButton(const engine::Vec2& at, const std::function<void()>& callback);

// What the console popup host calls on the screen it serves; each screen
// answers what its kind of screen is asked.
class Retro_PopUpOwner {
public:
    virtual ~Retro_PopUpOwner() = default;
    // Menu top bars.
    virtual void goBackToHome() {}
    virtual void SetEnableUIButtons(bool) {}
    virtual void EnableDeviceBack(bool) {}
    // Game top bars.
    virtual void gotoMainMenu() {}
    virtual void OnPlayOnFromExitPopUp() {}
    virtual void OnEndFromExitPopUp() {}
};

// What a game top bar needs of its game layer.
class Retro_ConsoleGame {
public:
    virtual ~Retro_ConsoleGame() = default;
    virtual bool isPausedByPlayer() const = 0;
    virtual void OnPauseButtonPressed() = 0;
    virtual void OnResumeButtonPressed() = 0;
    virtual void setenableUiButton(bool enable) = 0;
};

// The top bar of a console game: the back item and the back key open the
// quit popup with the game paused; No gives the buttons back, Yes leaves
// for the console's menu.
class Retro_HudLayer : public engine::Layer, public Retro_PopUpOwner {
public:
    bool init() override;
    void gotoMainMenu() override;
    void OnPlayOnFromExitPopUp() override;
    void OnEndFromExitPopUp() override;
    void onExitTransitionDidStart() override;
    Brick_PopUpManager* popUpHost() const { return m_pPopUps; }

protected:
    explicit Retro_HudLayer(const Retro_ConsoleKind& kind) : m_kind(kind) {}
    void setConsoleGame(Retro_ConsoleGame* game) { m_pConsoleGame = game; }

private:
    const Retro_ConsoleKind& m_kind;
    Retro_ConsoleGame* m_pConsoleGame = nullptr;
    CMenuItemImage* m_pBack = nullptr;
    Brick_PopUpManager* m_pPopUps = nullptr;
    bool m_bLeaving = false;
};

// The scene frame of every console screen: the screen colour, the console
// layer scaled vertically by me_fScaleY and the top bar. Its end removes the
// console layers first (their owned pieces let go of their sprites), then
// the rest, and drops the textures no node uses any more.
class Retro_ConsoleScene : public engine::Scene {
public:
    ~Retro_ConsoleScene() override;

protected:
    void addConsoleLayers(engine::Layer* console, engine::Layer* top, int backdropZ);
    // A game scene: its game layer and top bar, each told of the other.
    template <typename Game, typename Hud>
    bool initGame(const char* name, Game*& game, Hud*& hud) {
        if (!Scene::init()) return false;
        setName(name);
        game = Game::create();
        hud = Hud::create();
        if (!game || !hud) return false;
        addConsoleLayers(game, hud, -1);
        removeFirstOnEnd(game);
        game->setHudlayer(hud);
        hud->SetGamelayer(game);
        return true;
    }
    // Removed first, in this order, when the scene ends.
    void removeFirstOnEnd(engine::Node* node) { m_vRemoveFirst.push_back(node); }

private:
    std::vector<engine::Node*> m_vRemoveFirst;
};

// A console's game scene: its game layer and the top bar over it.
template <typename Game, typename Hud>
class Retro_GameScene : public Retro_ConsoleScene {
public:
    Game* gameLayer() const { return m_pGame; }
    Hud* hudLayer() const { return m_pHud; }

protected:
    bool initGame(const char* name) { return Retro_ConsoleScene::initGame(name, m_pGame, m_pHud); }

private:
    Game* m_pGame = nullptr;
    Hud* m_pHud = nullptr;
};

// Leaves a console screen for a new scene, once.
void Retro_replaceScene(engine::Scene* next, float fade);

// create() of a console node built by its default constructor and init().
template <typename T, typename... Args>
T* Retro_create(Args&&... args) {
    auto* node = new T(std::forward<Args>(args)...);
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}
