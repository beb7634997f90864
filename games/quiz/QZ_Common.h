#pragma once
// What the quiz and daily-quiz screens add to the word games' shared
// pieces (games/shared_word/ModeCommon.h): the design-height mapping under a short
// name and the scene changes every quiz screen makes.

#include <functional>
#include <string>
#include <utility>

#include "engine/base/Types.h"
#include "games/shared_word/ModeCommon.h"

namespace engine {
class Label;
class Menu;
class Node;
class Ref;
class Scene;
class Sprite;
}  // namespace engine

class CMenuItemImage;

namespace quiz {

using namespace games;

// 1024 - me_fScaleY * (1024 - y).
inline float rh(float y) { return respectiveHeight(y); }

// Replaces the running scene at once, or through a slide of 0.3 s.
void showScene(engine::Scene* scene);
void slideInFromRight(engine::Scene* scene);
void slideInFromLeft(engine::Scene* scene);

// An answer option of the quiz and the daily quiz: a button of its two
// pictures with the caption centred on it, alone in a menu on `layer`. The
// menu takes no taps until the screen makes it live, when the question's
// clock starts: before that the board sits under the shutter or the intro.
struct OptionButton {
    CMenuItemImage* button = nullptr;
    engine::Label* label = nullptr;
    engine::Menu* menu = nullptr;
};
OptionButton addOptionButton(engine::Node* layer, engine::Sprite* normal, engine::Sprite* pressed,
                             const std::function<void(engine::Ref*)>& onTap, const std::string& name,
                             const engine::Vec2& position, const std::string& text, float fontSize,
                             float boxWidth, const engine::Color4B& colour);

template <typename T, typename... Args>
T* newAutoreleased(Args&&... args) {
    T* node = new T(std::forward<Args>(args)...);
    node->autorelease();
    return node;
}

}  // namespace quiz
