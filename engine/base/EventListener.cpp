/*
 * Builds the concrete listener kinds and gives each one the ID under which the dispatcher files
 * it. Each create() goes through makeListener, and the matching init() stores the type tag from
 * which getListenerID() later works out the ID. checkAvailable() then reports whether a usable
 * callback is set. Keyboard, acceleration and custom listeners receive their events through
 * onEvent(), while the two touch kinds only hold callbacks that the dispatcher calls itself.
 */
#include "engine/base/EventListener.h"

#include <utility>

namespace engine {

// Returns a reference, so every string here has static storage. UNKNOWN and CUSTOM both reach the
// default case; a custom listener's real ID depends on the instance, which a type alone cannot
// give.
const EventListener::ListenerID& EventListener::idOfType(Type type) {
    static const ListenerID mouse = "__mouse", focus = "__focus", controller = "__game_controller", none;
    switch (type) {
        case Type::TOUCH_ONE_BY_ONE: return EventListenerTouchOneByOne::LISTENER_ID;
        case Type::TOUCH_ALL_AT_ONCE: return EventListenerTouchAllAtOnce::LISTENER_ID;
        case Type::KEYBOARD: return EventListenerKeyboard::LISTENER_ID;
        case Type::ACCELERATION: return EventListenerAcceleration::LISTENER_ID;
        case Type::MOUSE: return mouse;
        case Type::FOCUS: return focus;
        case Type::GAME_CONTROLLER: return controller;
        default: return none;
    }
}

// The cast relies on the tag alone: CUSTOM is set by EventListenerCustom::init(), so no other
// class may use that tag. For a custom listener the reference points into the listener and is
// valid only as long as it lives.
const EventListener::ListenerID& EventListener::getListenerID() const {
    if (getType() == Type::CUSTOM) return static_cast<const EventListenerCustom*>(this)->m_eventName;
    return idOfType(getType());
}

namespace {
template <typename T, typename... Args>
T* makeListener(Args&&... args) {
    return createWithInit<T>(std::forward<Args>(args)...);
}
}  // namespace

// --- one by one ----------------------------------------------------------------

const EventListener::ListenerID EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return makeListener<EventListenerTouchOneByOne>(); }

bool EventListenerTouchOneByOne::init() {
    EventListener::init(Type::TOUCH_ONE_BY_ONE);
    return true;
}

bool EventListenerTouchOneByOne::checkAvailable() {
    // Without onTouchBegan no touch could ever be claimed.
    return static_cast<bool>(onTouchBegan);
}

// Copies the callbacks and the swallow flag, but not the registration, node, priority, or the
// enabled and paused states: a clone of a disabled listener starts enabled and unregistered.
// Objects that a callback captured by pointer are shared by both listeners.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    auto* l = create();
    if (!l) return nullptr;
    l->onTouchBegan = onTouchBegan;
    l->onTouchMoved = onTouchMoved;
    l->onTouchEnded = onTouchEnded;
    l->onTouchCancelled = onTouchCancelled;
    l->m_swallow = m_swallow;
    return l;
}


// --- all at once ------------------------------------------------------------------

const EventListener::ListenerID EventListenerTouchAllAtOnce::LISTENER_ID = "__touch_all_at_once";

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() { return makeListener<EventListenerTouchAllAtOnce>(); }

bool EventListenerTouchAllAtOnce::init() {
    EventListener::init(Type::TOUCH_ALL_AT_ONCE);
    return true;
}

// One callback is enough, unlike the one-by-one kind, which cannot do without its began callback.
bool EventListenerTouchAllAtOnce::checkAvailable() {
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
    auto* l = create();
    if (!l) return nullptr;
    l->onTouchesBegan = onTouchesBegan;
    l->onTouchesMoved = onTouchesMoved;
    l->onTouchesEnded = onTouchesEnded;
    l->onTouchesCancelled = onTouchesCancelled;
    return l;
}

// --- keyboard -----------------------------------------------------------------------

const EventListener::ListenerID EventListenerKeyboard::LISTENER_ID = "__keyboard";

EventListenerKeyboard* EventListenerKeyboard::create() { return makeListener<EventListenerKeyboard>(); }

bool EventListenerKeyboard::init() {
    EventListener::init(Type::KEYBOARD);
    return true;
}

// The cast is unchecked, so only keyboard events may arrive here. With only onKeyReleased set, a
// press takes the first branch and does nothing, and the later release is reported.
void EventListenerKeyboard::onEvent(Event* event) {
    auto* key = static_cast<EventKeyboard*>(event);
    if (key->isPressed()) {
        if (onKeyPressed) onKeyPressed(key->getKeyCode(), event);
    } else {
        if (onKeyReleased) onKeyReleased(key->getKeyCode(), event);
    }
}

bool EventListenerKeyboard::checkAvailable() { return onKeyPressed || onKeyReleased; }

EventListenerKeyboard* EventListenerKeyboard::clone() {
    auto* l = create();
    if (!l) return nullptr;
    l->onKeyPressed = onKeyPressed;
    l->onKeyReleased = onKeyReleased;
    return l;
}

// --- acceleration -----------------------------------------------------------------------

const EventListener::ListenerID EventListenerAcceleration::LISTENER_ID = "__acceleration";

EventListenerAcceleration* EventListenerAcceleration::create(const std::function<void(Acceleration*, Event*)>& callback) {
    return makeListener<EventListenerAcceleration>(callback);
}

// An empty callback still yields a listener; checkAvailable() is what then reports it as unusable.
bool EventListenerAcceleration::init(const std::function<void(Acceleration*, Event*)>& callback) {
    onAccelerationEvent = callback;
    EventListener::init(Type::ACCELERATION);
    return true;
}

void EventListenerAcceleration::onEvent(Event* event) {
    auto* acc = static_cast<EventAcceleration*>(event);
    // The callback is a public member that can be cleared after registration, and calling an empty
    // std::function would throw.
    if (onAccelerationEvent) onAccelerationEvent(acc->getAccelerationPtr(), event);
}

bool EventListenerAcceleration::checkAvailable() { return static_cast<bool>(onAccelerationEvent); }

EventListenerAcceleration* EventListenerAcceleration::clone() { return create(onAccelerationEvent); }

// --- custom ------------------------------------------------------------------------------

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    return makeListener<EventListenerCustom>(eventName, callback);
}

bool EventListenerCustom::init(const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
    m_onCustomEvent = callback;
    m_eventName = eventName;
    // Once the type is CUSTOM, getListenerID() returns m_eventName, which is already filled in by
    // then.
    EventListener::init(Type::CUSTOM);
    return true;
}

void EventListenerCustom::onEvent(Event* event) {
    if (m_onCustomEvent) m_onCustomEvent(static_cast<EventCustom*>(event));
}

bool EventListenerCustom::checkAvailable() { return static_cast<bool>(m_onCustomEvent); }

// getListenerID() is the event name here, so a clone of a listener for "score" also listens for
// "score".
EventListenerCustom* EventListenerCustom::clone() { return create(getListenerID(), m_onCustomEvent); }

}  // namespace engine
