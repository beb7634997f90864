/*
 * Applies one change to the target, or runs a callback, on each update() and ignores the fraction
 * passed in. Values the actions need are stored by an init method that create() runs inside
 * makeAction(), and update() reads them back. clone() and reverse() build new actions through
 * create() from those stored values. Show and Hide reverse to each other and the flips to the
 * negated flag, while the remaining actions reverse to an equal copy.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/2d/Sprite.h"
#include "engine/base/Node.h"

namespace engine {

// --- visibility ------------------------------------------------------------------

Show* Show::create() {
    return makeAction<Show>([](Show*) { return true; });
}
void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}
Show* Show::clone() const { return Show::create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() {
    return makeAction<Hide>([](Hide*) { return true; });
}
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}
Hide* Hide::clone() const { return Hide::create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() {
    return makeAction<ToggleVisibility>([](ToggleVisibility*) { return true; });
}
// The visibility is read at the time of the call, so a second toggle restores the first state;
// that is why the reverse is another toggle.
void ToggleVisibility::update(float) {
    if (m_target) m_target->setVisible(!m_target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return ToggleVisibility::create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return ToggleVisibility::create(); }

// --- RemoveSelf --------------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return makeAction<RemoveSelf>([&](RemoveSelf* a) { return a->init(cleanup); });
}
bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}
void RemoveSelf::update(float) {
    // The manager holds the target for the rest of the step, so removing it
    // (and its actions, this one included) here is safe.
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}
RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(m_cleanup); }
// A removal is not undone: the reverse removes the target too, with the same cleanup flag.
RemoveSelf* RemoveSelf::reverse() const { return RemoveSelf::create(m_cleanup); }

// --- Place --------------------------------------------------------------------

Place* Place::create(const Vec2& position) {
    return makeAction<Place>([&](Place* a) { return a->initWithPosition(position); });
}
bool Place::initWithPosition(const Vec2& position) {
    m_position = position;
    return true;
}
void Place::update(float) {
    if (m_target) m_target->setPosition(m_position.x, m_position.y);
}
Place* Place::clone() const { return Place::create(m_position); }
// The earlier position is not recorded, so the reverse places the target at the same point again.
Place* Place::reverse() const { return Place::create(m_position); }

// --- FlipX / FlipY -----------------------------------------------------------------

FlipX* FlipX::create(bool flip) {
    return makeAction<FlipX>([&](FlipX* a) { return a->initWithFlipX(flip); });
}
bool FlipX::initWithFlipX(bool flip) {
    m_flip = flip;
    return true;
}
void FlipX::update(float) {
    // dynamic_cast gives null for a null target as well, so no separate check is needed.
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setFlippedX(m_flip);
}
FlipX* FlipX::clone() const { return FlipX::create(m_flip); }
// The reverse sets the opposite flag and does not restore the earlier state: a sprite that was
// flipped before FlipX(true) ends up unflipped.
FlipX* FlipX::reverse() const { return FlipX::create(!m_flip); }

FlipY* FlipY::create(bool flip) {
    return makeAction<FlipY>([&](FlipY* a) { return a->initWithFlipY(flip); });
}
bool FlipY::initWithFlipY(bool flip) {
    m_flip = flip;
    return true;
}
void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setFlippedY(m_flip);
}
FlipY* FlipY::clone() const { return FlipY::create(m_flip); }
FlipY* FlipY::reverse() const { return FlipY::create(!m_flip); }

// --- CallFunc / CallFuncN ------------------------------------------------------------

CallFunc* CallFunc::create(const std::function<void()>& func) {
    return makeAction<CallFunc>([&](CallFunc* a) { return a->initWithFunction(func); });
}
// An empty function is accepted; execute() then does nothing.
bool CallFunc::initWithFunction(const std::function<void()>& func) {
    m_function = func;
    return true;
}
// Going through the virtual execute() lets CallFuncN change what is called without its own
// update().
void CallFunc::update(float) { execute(); }
void CallFunc::execute() {
    if (!m_function) return;
    // A copy, so the callback's captures outlive anything the call does to
    // this action.
    std::function<void()> fn = m_function;
    fn();
}
// The copy has its own captured values, but captured pointers and references still lead to the
// same objects.
CallFunc* CallFunc::clone() const { return CallFunc::create(m_function); }
CallFunc* CallFunc::reverse() const { return CallFunc::create(m_function); }

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    return makeAction<CallFuncN>([&](CallFuncN* a) { return a->initWithFunction(func); });
}
// The inherited m_function stays empty, so the base execute() would do nothing here and the
// override is essential.
bool CallFuncN::initWithFunction(const std::function<void(Node*)>& func) {
    m_functionN = func;
    return true;
}
void CallFuncN::execute() {
    if (!m_functionN) return;
    // Copied for the same reason as in CallFunc::execute().
    std::function<void(Node*)> fn = m_functionN;
    fn(m_target);
}
CallFuncN* CallFuncN::clone() const { return CallFuncN::create(m_functionN); }
CallFuncN* CallFuncN::reverse() const { return CallFuncN::create(m_functionN); }

}  // namespace engine
