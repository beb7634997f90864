#pragma once
// Listeners registered with the EventDispatcher. A listener is either tied
// to a node (scene-graph priority: front-most node first) or has a fixed
// priority (negative ones before the scene graph, positive ones after).
// The dispatcher retains a registered listener; it does not retain the node.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class EventDispatcher;
// The dispatcher's list of the listeners of one ID (opaque outside it).
struct EventListenerList;

class EventListener : public Ref {
public:
    enum class Type {
        UNKNOWN,
        TOUCH_ONE_BY_ONE,
        TOUCH_ALL_AT_ONCE,
        KEYBOARD,
        MOUSE,
        ACCELERATION,
        FOCUS,
        GAME_CONTROLLER,
        CUSTOM
    };
    // Listeners of one ID receive the same events ("__touch_one_by_one",
    // "__keyboard", ... or a custom event's name).
    using ListenerID = std::string;

    // True when the listener has what it needs to be called.
    virtual bool checkAvailable() = 0;
    virtual EventListener* clone() = 0;

    // A disabled listener is skipped but stays registered.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    Type getType() const { return m_details.type; }
    // A type's own ID, or a custom listener's event name.
    const ListenerID& getListenerID() const;
    // The node of a scene-graph listener, else null.
    Node* getAssociatedNode() const { return m_node; }
    int getFixedPriority() const { return m_details.fixedPriority; }
    bool isRegistered() const { return m_registered; }
    bool isPaused() const { return m_paused; }

protected:
    // What the dispatcher keeps on each listener.
    struct Details {
        EventListenerList* list = nullptr;  // the list it is in, null while pending or gone
        std::size_t slot = 0;               // its place in that list
        std::size_t rank = 0;               // a touch claimer's place in the delivery order, as last seen
        int fixedPriority = 0;
        Type type = Type::UNKNOWN;
        std::size_t claims = 0;  // live touches it claimed (one-by-one touch listeners)
    };
    EventListener() = default;
    void init(Type type) { m_details.type = type; }
    Details m_details;
    static const ListenerID& idOfType(Type type);
    // Called for events of the listener's ID (touch listeners are called by
    // the dispatcher through their own members instead).
    virtual void onEvent(Event*) {}

private:
    friend class EventDispatcher;
    friend struct EventListenerList;
    bool m_registered = false;
    bool m_enabled = true;
    bool m_paused = false;
    Node* m_node = nullptr;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static const ListenerID LISTENER_ID;  // "__touch_one_by_one"
    static EventListenerTouchOneByOne* create();

    // Returning true claims the touch: its moves, end or cancel then come to
    // this listener. A swallowing listener that claims a touch keeps it from
    // every listener after it.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    bool checkAvailable() override;
    EventListenerTouchOneByOne* clone() override;

    bool init();
    bool hasClaimed(const Touch* touch) const;

private:
    friend class EventDispatcher;
    bool m_swallow = false;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static const ListenerID LISTENER_ID;  // "__touch_all_at_once"
    static EventListenerTouchAllAtOnce* create();

    // Called with the touches of the event that no swallowing one-by-one
    // listener kept.
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

    bool checkAvailable() override;
    EventListenerTouchAllAtOnce* clone() override;
    bool init();

};

class EventListenerKeyboard : public EventListener {
public:
    static const ListenerID LISTENER_ID;  // "__keyboard"
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

    bool checkAvailable() override;
    EventListenerKeyboard* clone() override;
    bool init();

protected:
    void onEvent(Event* event) override;

};

class EventListenerAcceleration : public EventListener {
public:
    static const ListenerID LISTENER_ID;  // "__acceleration"
    static EventListenerAcceleration* create(const std::function<void(Acceleration*, Event*)>& callback);

    std::function<void(Acceleration*, Event*)> onAccelerationEvent;

    bool checkAvailable() override;
    EventListenerAcceleration* clone() override;
    bool init(const std::function<void(Acceleration*, Event*)>& callback);

protected:
    void onEvent(Event* event) override;

};

class EventListenerCustom : public EventListener {
public:
    // The listener ID is the event name.
    static EventListenerCustom* create(const std::string& eventName,
                                       const std::function<void(EventCustom*)>& callback);

    bool checkAvailable() override;
    EventListenerCustom* clone() override;
    bool init(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

protected:
    void onEvent(Event* event) override;

private:
    friend class EventListener;  // its ID is the event name
    std::function<void(EventCustom*)> m_onCustomEvent;
    ListenerID m_eventName;
};

}  // namespace engine
