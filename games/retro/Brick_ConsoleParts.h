#pragma once
// Pieces every console screen draws alike: the body and screen, the
// console's keys, the sound switch's marks and label, the number displays
// and a game's Pause, Resume, Stop and Sound keys.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/base/Types.h"
#include "games/retro/Brick_LedTile.h"

namespace engine {
class Label;
class Menu;
class Node;
class Sprite;
}  // namespace engine
class CMenuItemImage;
class Retro_ConsoleButton;
struct Retro_ConsoleKind;
class Retro_PopUpOwner;

engine::Sprite* Brick_placeSprite(engine::Node* parent, const std::string& file, const engine::Vec2& at, int z,
                                  float scaleY = 1.f);
// The backdrop, the console body and its screen.
void Brick_buildConsoleBody(engine::Node* layer, int bodyZ, int screenZ = 1);
// A console key from "<name>_N.png" / "<name>_P.png", pressed 5 points down.
CMenuItemImage* Brick_consoleButton(const std::string& name, const engine::Vec2& at,
                                    const engine::ccMenuCallback& callback);
// The sound switch's key and its label beside it.
CMenuItemImage* Brick_soundItem(const engine::ccMenuCallback& callback);
engine::Label* Brick_soundLabel(engine::Node* parent);
// The sound switch: both marks, the key's picture and tint, the label.
void Brick_showSound(bool on, engine::Sprite* onMark, engine::Sprite* offMark, CMenuItemImage* item,
                     engine::Label* label, bool tintFollowsSound = true);
// The sound switch's two marks of a console: the brick console's stretch
// with the screen, the snake console's are drawn at half size.
void Brick_placeSoundMarks(engine::Node* layer, const Retro_ConsoleKind& kind, engine::Sprite*& onMark,
                           engine::Sprite*& offMark);
// The two clicks of a console key that does something.
void Retro_playKeySounds(const Retro_ConsoleKind& kind);

// What each number display shows, written over it in the player's language,
// in the LED digits' own pale ink on the screen's dark glass.
void Retro_addDisplayCaptions(engine::Node* layer);

// The score, high-score, level and speed displays of a console screen, on
// one batch of digit pictures.
template <typename Digits = Brick_DigitValues>
struct Retro_Displays {
    void build(engine::Node* layer) {
        batch = engine::SpriteBatchNode::create("Numbers2.png");
        layer->addChild(batch, 3);
        score = std::make_unique<Digits>(batch, engine::Vec2(500, 1232), 6);
        highScore = std::make_unique<Digits>(batch, engine::Vec2(501, 1164), 6);
        level = std::make_unique<Digits>(batch, engine::Vec2(499, 931), 6);
        speed = std::make_unique<Digits>(batch, engine::Vec2(499, 856), 6);
        Retro_addDisplayCaptions(layer);
    }
    // The displays let go of their sprites before the layer's children go.
    void reset() {
        score.reset();
        highScore.reset();
        level.reset();
        speed.reset();
    }

    engine::SpriteBatchNode* batch = nullptr;
    std::unique_ptr<Digits> score, highScore, level, speed;
};

// A console game's own keys: Pause and Resume in one place, Stop, the sound
// switch with its marks and label, and the sign shown while paused.
class Retro_GameKeys {
public:
    struct Actions {
        std::function<void()> pause, resume, stop, sound;
    };
    // `first` (may be null) leads the keys' menu.
    void build(engine::Node* layer, const Retro_ConsoleKind& kind, CMenuItemImage* first, const Actions& actions);
    // The sign, which of Pause and Resume shows, and the console's pause key.
    void showPaused(bool paused);
    void toggleSound();
    void showSound();
    // Stop: the high score goes to the console's leaderboard and the top bar
    // leaves for the menu.
    void stopGame(Retro_PopUpOwner* hud);

    CMenuItemImage* pause = nullptr;
    CMenuItemImage* resume = nullptr;
    CMenuItemImage* stop = nullptr;
    CMenuItemImage* sound = nullptr;
    engine::Label* soundLabel = nullptr;
    engine::Menu* menu = nullptr;
    engine::Sprite* pausedSign = nullptr;
    engine::Sprite* soundOn = nullptr;
    engine::Sprite* soundOff = nullptr;
    bool soundIsOn = false;

private:
    const Retro_ConsoleKind* m_kind = nullptr;
};

// The console keys of a game layer take its touches, all of a list at
// once; `keys` names those that take them now.
void Retro_listenForKeyTouches(engine::Node* layer, std::function<std::vector<Retro_ConsoleButton*>()> keys);
