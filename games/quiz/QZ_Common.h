#pragma once
// What the quiz and daily-quiz screens add to the word games' shared
// pieces (games/ModeCommon.h): the design-height mapping under a short
// name and the scene changes every quiz screen makes.

#include <utility>

#include "games/ModeCommon.h"

namespace engine {
class Scene;
}

namespace quiz {

using namespace games;

// 1024 - me_fScaleY * (1024 - y).
inline float rh(float y) { return respectiveHeight(y); }

// Replaces the running scene at once, or through a slide of 0.3 s.
void showScene(engine::Scene* scene);
void slideInFromRight(engine::Scene* scene);
void slideInFromLeft(engine::Scene* scene);

template <typename T, typename... Args>
T* newAutoreleased(Args&&... args) {
    T* node = new T(std::forward<Args>(args)...);
    node->autorelease();
    return node;
}

}  // namespace quiz
