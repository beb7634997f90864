#pragma once
// The one event dispatcher of the engine (Director::getEventDispatcher()).
//
// Delivery order for one event: fixed-priority listeners with a negative
// priority (lowest first), then scene-graph listeners from the front-most
// node to the back-most (the reverse of the visit order), then fixed
// priorities >= 0 (lowest first; 0 counts as the first of these). Equal
// priorities keep their registration order.
//
// Skipped: disabled listeners, paused listeners, and scene-graph listeners
// whose node is not running or is paused. Visibility is not checked: a
// hidden node's listeners still hear events (handlers test it themselves).
// Custom events are delivered synchronously inside dispatchCustomEvent.
//
// Changing listeners while an event is being dispatched is safe: a removed
// listener is not called again, even later in the same dispatch; a listener
// added during a dispatch takes part from the next dispatch on.
//
// One-by-one touch: BEGAN goes to listeners in order until one that returns
// true from onTouchBegan swallows; MOVED/ENDED/CANCELLED go only to the
// listeners that claimed the touch, in the delivery order of the moment (a
// swallowing claimer still keeps it from later ones). A claim ends with its
// touch's ENDED or CANCELLED, whether or not the claimer is called then
// (disabled, paused, swallowed by an earlier claimer, the event stopped);
// a listener that is removed gives up its claims. All-at-once listeners then
// get the touches nobody swallowed.
//
// Cost: the delivery order of each listener type is kept until a listener
// of that type comes or goes, a fixed priority changes, or the scene graph
// changes (Node::getGraphChangeCount, the running scene); a dispatch with the
// order cached walks the listeners and allocates nothing. A touch's BEGAN
// walks every one-by-one listener; its other phases reach only the touch's
// claimers. Adding, removing and pausing listeners cost O(1) amortised per
// listener (a listener knows its list; no lookup by ID), so tearing down N
// nodes that listen is linear in N.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/EventListener.h"
#include "engine/base/OwnedSlots.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Both retain the listener. A listener can be registered once; a second
    // registration is ignored. Null or unavailable listeners are ignored.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener at fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // Changes a fixed-priority listener's priority.
    void setPriority(EventListener* listener, int fixedPriority);

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // While input is blocked (during scene transitions) touch and key events
    // are dropped; custom and acceleration events still go out. The back key
    // alone is held (one press and one release) and goes out with
    // deliverHeldKeys() once the block is over: a player who presses back
    // while a screen slides in means the screen coming in.
    void setInputBlocked(bool blocked) { m_inputBlocked = blocked; }
    bool isInputBlocked() const { return m_inputBlocked; }
    // Delivers the back key held while input was blocked, when it no longer
    // is (the director calls it at the start of each frame).
    void deliverHeldKeys();
    void dropHeldKeys() { m_heldKeys.clear(); }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    bool hasEventListener(const EventListener::ListenerID& listenerID) const;
    // Registered listeners (pending additions included) for diagnostics.
    std::size_t getListenerCount() const;
    std::size_t getListenerCount(const EventListener::ListenerID& listenerID) const;

private:
    friend struct EventListenerList;
    friend class EventListenerTouchOneByOne;
    using ListenerList = EventListenerList;
    // Listeners of one ID in delivery order, shared so that a dispatch keeps
    // its own while the cache is rebuilt under it.
    using Ordered = std::shared_ptr<const std::vector<EventListener*>>;
    // What a cached scene-graph order depends on.
    struct GraphKey {
        std::uint64_t changes = 0;
        const Node* running = nullptr;
        const Node* out = nullptr;
        const Node* in = nullptr;
        bool operator==(const GraphKey& o) const {
            return changes == o.changes && running == o.running && out == o.out && in == o.in;
        }
    };
    static GraphKey currentGraphKey();

    ListenerList* listFor(const EventListener::ListenerID& id, bool create);
    // The list of a listener's ID, found once per type for the engine's own
    // IDs.
    ListenerList* listOfType(EventListener::Type type, bool create);
    ListenerList* listFor(const EventListener* listener, bool create);
    void addListener(EventListener* listener);
    void forceAdd(EventListener* listener);
    void cleanup();
    void markRemoved(EventListener* listener);
    void invalidateOrder(const EventListener* listener);
    // Listeners in delivery order for one list (never includes removed
    // ones), or null when there are none. Cached until the listeners, a
    // priority or the scene graph change.
    Ordered orderedListeners(ListenerList* list);
    Ordered orderedListeners(const EventListener::ListenerID& id) { return orderedListeners(listFor(id, false)); }
    void dispatchTouchEvent(EventTouch* event);
    // One-by-one delivery of a touch event; false when a listener stopped it.
    bool dispatchOneByOne(EventTouch* event, std::vector<Touch*>& remaining, bool keepRemaining);
    bool isDeliverable(EventListener* listener) const;
    template <typename Fn>
    void forNodeAndDescendants(Node* target, bool recursive, Fn fn);
    void setPausedForTarget(Node* target, bool recursive, bool paused);

    // The one-by-one listeners that claimed a live touch, in the order they
    // claimed it. A record whose touch is null is free and keeps its
    // capacity for the next touch.
    struct TouchClaims {
        const Touch* touch = nullptr;
        std::vector<EventListenerTouchOneByOne*> claimers;
    };
    TouchClaims* claimsOf(const Touch* touch);
    bool hasClaimed(const EventListenerTouchOneByOne* listener, const Touch* touch) const;
    // `at`: the claimer's place in the delivery order it claimed from.
    void claim(EventListenerTouchOneByOne* listener, Touch* touch, std::size_t at);
    void endClaims(const Touch* touch);
    void endClaimsIfEnding(const EventTouch* event);
    void holdBackKey(bool pressed);
    void forgetClaims(EventListenerTouchOneByOne* listener);

    // Lists are never dropped before the dispatcher: listeners point at theirs.
    std::unordered_map<EventListener::ListenerID, std::unique_ptr<ListenerList>> m_lists;
    std::vector<ListenerList*> m_typeLists;  // by EventListener::Type, null until first wanted
    std::vector<EventListener*> m_toAdd;  // retained; added after the outermost dispatch
    // Removed during a dispatch; taken out of their lists after the
    // outermost dispatch.
    std::vector<EventListener*> m_removedDuringDispatch;
    // Registered scene-graph listeners per node (pending ones included),
    // reached from the node's handle: most nodes have none, and every
    // destroyed node asks.
    struct NodeListeners {
        const Node* node = nullptr;
        std::size_t index = 0;  // its slot in m_nodeListeners
        std::vector<EventListener*> listeners;
    };
    NodeListeners* listenersOf(const Node* node) const;
    OwnedSlots<NodeListeners> m_nodeListeners;  // in no particular order
    std::vector<TouchClaims> m_touchClaims;  // a few: one per finger down
    const std::uint64_t m_id;
    int m_dispatchDepth = 0;
    bool m_enabled = true;
    bool m_inputBlocked = false;
    bool m_needsCleanup = false;
    // The back key's press and release (true for a press) held under a block.
    std::vector<bool> m_heldKeys;
};

}  // namespace engine
