#pragma once
// Pieces both screens of the brick console draw alike: the body and
// screen, the console's keys, and the sound switch's marks and label.

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class CMenuItemImage;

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
