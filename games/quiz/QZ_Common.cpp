#include "games/quiz/QZ_Common.h"

#include <algorithm>

#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"

using namespace engine;

namespace quiz {

namespace {
// Room kept free at each end of an option button. Its picture is a white
// face over a grey lip and a shadow: the face runs from 0.18 to 0.98 of its
// height, and an option's text stands in the middle of the face, an eighth
// of its letters clear of the lip (a second line centred on the whole
// picture stood on the lip).
constexpr float kOptionSideMargin = 18.f;
constexpr float kOptionFaceBottom = 0.18f;
constexpr float kOptionFaceTop = 0.98f;
constexpr float kOptionFaceRoom = 0.125f;
}  // namespace

void showScene(Scene* scene) { Director::getInstance()->replaceScene(scene); }
void slideInFromRight(Scene* scene) { Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, scene)); }
void slideInFromLeft(Scene* scene) { Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, scene)); }

OptionButton addOptionButton(Node* layer, Sprite* normal, Sprite* pressed, const std::function<void(Ref*)>& onTap,
                             const std::string& name, const Vec2& position, const std::string& text, float fontSize,
                             float boxWidth, const Color4B& colour) {
    OptionButton option;
    option.button = CMenuItemImage::create(normal, pressed, onTap, Vec2(0.f, -10.f));
    option.button->setName(name);
    option.button->setPosition(position);
    const Size size = option.button->getContentSize();
    // The caption keeps to the button's face, clear of its rounded ends
    // and of the shadow under it: a long option wraps to a second line, and
    // its font steps down only as far as two lines need.
    const float faceWidth = std::min(boxWidth, size.width - 2.f * kOptionSideMargin);
    const float faceHeight =
        std::min(420.f, size.height * (kOptionFaceTop - kOptionFaceBottom) - 2.f * kOptionFaceRoom * fontSize);
    option.label = systemLabel(text, fontSize, Size(faceWidth, faceHeight));
    option.label->setOverflow(Label::Overflow::SHRINK);
    option.label->setName("OptionLabel");
    option.label->setTextColor(colour);
    option.label->setPosition(Vec2(size.width / 2.f, size.height * 0.5f * (kOptionFaceBottom + kOptionFaceTop)));
    option.button->addCustomChild(option.label, 1);
    option.menu = Menu::create(option.button, nullptr);
    option.menu->setPosition(Vec2::ZERO);
    option.menu->setEnabled(false);
    layer->addChild(option.menu, 0);
    return option;
}

}  // namespace quiz
