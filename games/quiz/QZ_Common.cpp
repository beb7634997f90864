#include "games/quiz/QZ_Common.h"

#include "engine/base/Director.h"
#include "engine/base/Transition.h"

using namespace engine;

namespace quiz {

void showScene(Scene* scene) { Director::getInstance()->replaceScene(scene); }
void slideInFromRight(Scene* scene) { Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, scene)); }
void slideInFromLeft(Scene* scene) { Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, scene)); }

}  // namespace quiz
