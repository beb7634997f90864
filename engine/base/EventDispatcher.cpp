/*
 * Delivers events to registered listeners in a defined order and keeps the registration consistent
 * while callbacks add or remove listeners. Listeners sit in one list per ID; dispatchEvent takes a
 * cached delivery order from orderedListeners and tests each entry with isDeliverable just before
 * calling it. While m_dispatchDepth is above zero, additions wait in m_toAdd and removals are only
 * marked, until the outermost dispatch applies both in cleanup. Touches take their own route:
 * one-by-one listeners claim a touch when it begins and get its later events, then all-at-once
 * listeners receive the touches nobody swallowed.
 */
#include "engine/base/EventDispatcher.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/base/Transition.h"

namespace engine {

// The listeners registered under one ID, with the delivery order last computed for them. A
// listener stores its list and slot in m_details, so finding and removing it needs no search; put,
// take and compact must keep those two fields in step with the vector.
struct EventListenerList {
    explicit EventListenerList(EventDispatcher* dispatcher) : owner(dispatcher) {}
    EventDispatcher* const owner;
    // Registered listeners of one ID in registration order, each retained,
    // each at its slot; a removed one leaves a hole (null) until the list is
    // compacted, so removal costs O(1).
    std::vector<EventListener*> listeners;
    std::size_t holes = 0;
    // The bound is tested before the index, and the slot's content as well as the list pointer, so
    // a stale slot that is a hole or holds another listener counts as not listed.
    bool lists(const EventListener* l) const {
        const EventListener::Details& d = l->m_details;
        return d.list == this && d.slot < listeners.size() && listeners[d.slot] == l;
    }
    void put(EventListener* l) {
        l->m_details.list = this;
        l->m_details.slot = listeners.size();
        listeners.push_back(l);
    }
    // The other listeners keep their slots because the gap is not closed. The listener must be
    // listed here, and its reference is left for the caller to release.
    void take(EventListener* l) {
        listeners[l->m_details.slot] = nullptr;
        l->m_details.list = nullptr;
        ++holes;
    }
    // Drops the holes once they are half the list.
    void compact() {
        // With 10 slots, 4 holes are left alone (8 < 10), while the fifth triggers a compaction
        // down to 5 slots.
        if (holes == 0 || holes * 2 < listeners.size()) return;
        std::size_t n = 0;
        for (EventListener* l : listeners) {
            if (!l) continue;
            l->m_details.slot = n;
            // n never passes the slot being read, so writing in place overwrites nothing still to
            // be visited, and registration order is kept.
            listeners[n++] = l;
        }
        listeners.resize(n);
        holes = 0;
    }
    bool empty() const { return listeners.size() == holes; }
    // The delivery order, valid while `cached` and, when it ranks scene-graph
    // listeners against each other, while the graph is the one it was built
    // on.
    EventDispatcher::Ordered ordered;
    bool cached = false;
    bool dependsOnGraph = false;
    EventDispatcher::GraphKey builtOn;
};

namespace {

// Visit order of the nodes that carry listeners (a transition shows its
// outgoing scene, then itself, then its incoming one): each node's rank is
// its place in the visit of the running scene; nodes outside keep `outside`.
void rankVisitOrder(const Node* node, std::unordered_map<const Node*, std::size_t>& rank, std::size_t outside,
                    std::size_t& next) {
    // Relies on the children being sorted by local z-order: those below zero are visited before
    // the node, the rest after it. With children A (-1) and B (0), node P gives A rank 0, P rank 1
    // and B rank 2, so B is offered an event first and A last.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) rankVisitOrder(children[i], rank, outside, next);
    auto it = rank.find(node);
    // Only nodes entered in the map beforehand get a rank, and only on their first visit, but next
    // advances for every node visited.
    if (it != rank.end() && it->second == outside) it->second = next;
    ++next;
    for (; i < children.size(); ++i) rankVisitOrder(children[i], rank, outside, next);
}

void rankSceneVisitOrder(std::unordered_map<const Node*, std::size_t>& rank, std::size_t outside) {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return;
    // One counter runs through all the walks, so nodes first met in the incoming scene rank above
    // those of the transition and the outgoing scene, and are offered events before them.
    std::size_t next = 0;
    if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
        if (transition->getOutScene()) rankVisitOrder(transition->getOutScene(), rank, outside, next);
        rankVisitOrder(transition, rank, outside, next);
        if (transition->getInScene()) rankVisitOrder(transition->getInScene(), rank, outside, next);
    } else {
        rankVisitOrder(running, rank, outside, next);
    }
}

// Keeps the dispatch depth balanced even if a listener throws.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

// The id is this dispatcher's key into a node's m_listenerHandle, where listenersOf finds the
// record of that node's listeners.
EventDispatcher::EventDispatcher() : m_id(Node::newServiceId()) {}

EventDispatcher::NodeListeners* EventDispatcher::listenersOf(const Node* node) const {
    return static_cast<NodeListeners*>(node->m_listenerHandle.get(m_id));
}

EventDispatcher::~EventDispatcher() {
    // With the depth at zero, markRemoved takes listeners out and releases them at once. Otherwise
    // it would queue them for a cleanup that removeAllEventListeners then skips.
    m_dispatchDepth = 0;
    removeAllEventListeners();
}

EventDispatcher::ListenerList* EventDispatcher::listFor(const EventListener::ListenerID& id, bool create) {
    auto it = m_lists.find(id);
    if (it != m_lists.end()) return it->second.get();
    if (!create) return nullptr;
    auto& slot = m_lists[id];
    slot = std::make_unique<ListenerList>(this);
    return slot.get();
}

EventDispatcher::ListenerList* EventDispatcher::listOfType(EventListener::Type type, bool create) {
    const auto at = static_cast<std::size_t>(type);
    if (at >= m_typeLists.size()) m_typeLists.resize(at + 1, nullptr);
    // A type without a list stays null here and is looked up again next time. Once found, the
    // pointer is kept, so an entry of m_lists must not be erased while this cache points to it.
    if (!m_typeLists[at]) m_typeLists[at] = listFor(EventListener::idOfType(type), create);
    return m_typeLists[at];
}

EventDispatcher::ListenerList* EventDispatcher::listFor(const EventListener* listener, bool create) {
    if (listener->m_details.list) return listener->m_details.list;
    // Custom listeners have one list per event name, so their type alone cannot pick the list.
    if (listener->getType() == EventListener::Type::CUSTOM) return listFor(listener->getListenerID(), create);
    return listOfType(listener->getType(), create);
}

EventDispatcher::GraphKey EventDispatcher::currentGraphKey() {
    // The key gathers what the visit order is derived from: the graph's change counter, the
    // running scene and, during a transition, its two scenes. Comparing two keys tells whether a
    // cached order still holds without walking the graph.
    GraphKey key;
    key.changes = Node::getGraphChangeCount();
    Scene* running = Director::getInstance()->getRunningScene();
    key.running = running;
    if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
        key.out = transition->getOutScene();
        key.in = transition->getInScene();
    }
    return key;
}

void EventDispatcher::invalidateOrder(const EventListener* listener) {
    // A listener in no list yet is in no order either; its arrival will
    // invalidate.
    if (ListenerList* list = listener->m_details.list) {
        list->cached = false;
        list->ordered.reset();  // a dispatch under way keeps its own
    }
}

// --- registration ----------------------------------------------------------------

void EventDispatcher::addListener(EventListener* listener) {
    // This reference belongs to the list, or to m_toAdd, until the listener is removed. The
    // registered flag is set at once even if the listener has to wait, so a second add is refused
    // in the meantime.
    listener->retain();
    listener->m_registered = true;
    // Waiting keeps a list's vector from changing under a dispatch. A listener added by a callback
    // therefore hears nothing until the outermost dispatch has finished.
    if (m_dispatchDepth > 0)
        m_toAdd.push_back(listener);
    else
        forceAdd(listener);
}

void EventDispatcher::forceAdd(EventListener* listener) {
    ListenerList* list = listFor(listener, true);
    if (!list->lists(listener)) {
        list->put(listener);
        invalidateOrder(listener);
    } else {
        // Added twice while a dispatch ran (removed and added again between):
        // listed once, so one reference is one too many. The list keeps it
        // alive.
        listener->release();
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A null argument, a listener already registered or one that fails checkAvailable is ignored
    // without an error.
    if (!listener || !node || listener->m_registered || !listener->checkAvailable()) return;
    listener->m_node = node;
    listener->m_details.fixedPriority = 0;
    listener->m_paused = false;
    addListener(listener);
    // The node's record is made with its first listener and dropped by markRemoved with its last.
    // It is filled even while the listener waits in m_toAdd, so pausing or removing by target
    // reaches pending listeners too.
    NodeListeners* mine = listenersOf(node);
    if (!mine) {
        auto fresh = std::make_unique<NodeListeners>();
        fresh->node = node;
        mine = m_nodeListeners.add(std::move(fresh));
        node->m_listenerHandle.set(m_id, mine);
    }
    mine->listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener || listener->m_registered || !listener->checkAvailable()) return;
    listener->m_node = nullptr;
    listener->m_details.fixedPriority = fixedPriority;
    listener->m_paused = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (!listener) return nullptr;
    // Fixed priority 1 puts the listener behind the scene-graph listeners and behind fixed
    // priorities of 0 or below. The add can be refused without an error, hence the isRegistered
    // test that follows.
    addEventListenerWithFixedPriority(listener, 1);
    return listener->isRegistered() ? listener : nullptr;
}

// --- removal ----------------------------------------------------------------------

void EventDispatcher::markRemoved(EventListener* listener) {
    // Clearing the flag takes effect immediately: isDeliverable refuses the listener for the rest
    // of any dispatch under way, although its list entry may stay until cleanup.
    listener->m_registered = false;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        forgetClaims(static_cast<EventListenerTouchOneByOne*>(listener));
    if (listener->m_node) {
        if (NodeListeners* mine = listenersOf(listener->m_node)) {
            auto& list = mine->listeners;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) {
                // The handle is cleared before the record goes, so that listenersOf cannot hand
                // out a pointer to a removed record.
                mine->node->m_listenerHandle.set(m_id, nullptr);
                m_nodeListeners.remove(mine);
            }
        }
    }
    // Has to run while m_details.list is still set: take clears it, and invalidateOrder would then
    // find no order to reset.
    invalidateOrder(listener);
    if (m_dispatchDepth > 0) {
        m_needsCleanup = true;
        // The reference is not released yet, so the raw pointers in the orders being walked stay
        // valid until cleanup.
        m_removedDuringDispatch.push_back(listener);
        return;
    }
    // Not dispatching: take it out now. Erase before releasing, since the
    // release may destroy captured objects that call back in here.
    bool found = false;
    auto pending = std::find(m_toAdd.begin(), m_toAdd.end(), listener);
    if (pending != m_toAdd.end()) {
        m_toAdd.erase(pending);
        found = true;
    } else if (ListenerList* list = listener->m_details.list) {
        if (list->lists(listener)) {
            list->take(listener);
            list->compact();
            found = true;
        }
    }
    listener->m_node = nullptr;
    if (found) listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->m_registered) return;
    markRemoved(listener);
}

template <typename Fn>
void EventDispatcher::forNodeAndDescendants(Node* target, bool recursive, Fn fn) {
    // Visits target before its descendants. fn is copied at each level, so a callable must keep
    // its results outside itself, as the lambdas passed here do by capturing by reference.
    fn(target);
    if (!recursive) return;
    for (Node* child : target->getChildren()) forNodeAndDescendants(child, true, fn);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // Gathered first because markRemoved edits the node's listener vector, and may drop the whole
    // record, while a direct loop would still be walking it.
    std::vector<EventListener*> doomed;
    forNodeAndDescendants(target, recursive, [&](Node* node) {
        if (const NodeListeners* mine = listenersOf(node))
            doomed.insert(doomed.end(), mine->listeners.begin(), mine->listeners.end());
    });
    for (EventListener* l : doomed)
        if (l->m_registered) markRemoved(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName) {
    std::vector<EventListener*> doomed;
    if (ListenerList* list = listFor(customEventName, false))
        for (EventListener* l : list->listeners)
            if (l && l->m_registered) doomed.push_back(l);
    for (EventListener* l : m_toAdd)
        if (l->m_registered && l->getListenerID() == customEventName) doomed.push_back(l);
    // A listener removed and added again within one dispatch is both in its list and in m_toAdd,
    // so it can be gathered twice. The first markRemoved clears the flag, and the second entry is
    // skipped.
    for (EventListener* l : doomed)
        if (l->m_registered) markRemoved(l);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> doomed;
    for (auto& kv : m_lists)
        for (EventListener* l : kv.second->listeners)
            if (l && l->m_registered && l->getType() == type) doomed.push_back(l);
    for (EventListener* l : m_toAdd)
        if (l->m_registered && l->getType() == type) doomed.push_back(l);
    for (EventListener* l : doomed)
        if (l->m_registered) markRemoved(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> doomed;
    for (auto& kv : m_lists)
        for (EventListener* l : kv.second->listeners)
            if (l && l->m_registered) doomed.push_back(l);
    for (EventListener* l : m_toAdd)
        if (l->m_registered) doomed.push_back(l);
    for (EventListener* l : doomed)
        if (l->m_registered) markRemoved(l);
    // This matters to the destructor, which may run with additions and removals still queued from
    // a dispatch whose depth it has just reset.
    if (m_dispatchDepth == 0) cleanup();
}

void EventDispatcher::setPausedForTarget(Node* target, bool recursive, bool paused) {
    if (!target) return;
    // Only flags change, so cached orders stay valid and isDeliverable sees the new state before
    // the next call. Fixed-priority listeners belong to no node and are not reached.
    forNodeAndDescendants(target, recursive, [&](Node* node) {
        if (const NodeListeners* mine = listenersOf(node))
            for (EventListener* l : mine->listeners) l->m_paused = paused;
    });
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    setPausedForTarget(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    setPausedForTarget(target, recursive, false);
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // Scene-graph listeners are ordered by their node, so a priority set on one is ignored. For
    // the others the next dispatch sorts anew, while one already walking its order finishes with
    // the old one.
    if (!listener || listener->m_node) return;
    listener->m_details.fixedPriority = fixedPriority;
    invalidateOrder(listener);
}

// Applies what a dispatch put off, in a fixed sequence: removals, compaction, additions, releases.
// Removals precede additions so that a listener removed and added again gives up its old slot and
// gets a new one at the end. It must not run during a dispatch, because releasing a listener could
// leave a dangling pointer in the order being walked.
void EventDispatcher::cleanup() {
    m_needsCleanup = false;
    std::vector<EventListener*> dead;
    std::vector<EventListener*> removed;
    removed.swap(m_removedDuringDispatch);
    for (EventListener* l : removed) {
        ListenerList* list = l->m_details.list;
        if (!list || !list->lists(l)) continue;  // pending, or gone already
        // If the listener was added again after its removal, a nested dispatch may have rebuilt an
        // order that contains it. The reset comes before take, which clears the list pointer it
        // needs.
        invalidateOrder(l);
        list->take(l);
        dead.push_back(l);
    }
    for (auto& kv : m_lists) kv.second->compact();
    std::vector<EventListener*> added;
    added.swap(m_toAdd);
    for (EventListener* l : added) {
        // An entry with the flag cleared was removed while it waited. It never enters a list, but
        // the reference taken by addListener still has to be released.
        if (l->m_registered)
            forceAdd(l);
        else
            dead.push_back(l);
    }
    // Releases come last, when lists and queues are consistent again: one may destroy captured
    // objects that add or remove listeners, and those calls then find the member queues already
    // emptied.
    for (EventListener* l : dead) {
        if (!l->m_registered) l->m_node = nullptr;  // unless it was added again meanwhile
        l->release();
    }
}

// --- queries ------------------------------------------------------------------------

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const {
    // True already for a listener that still waits in m_toAdd, and false for one removed during a
    // dispatch but not yet taken out of its list.
    return getListenerCount(listenerID) > 0;
}

std::size_t EventDispatcher::getListenerCount() const {
    std::size_t n = 0;
    for (auto& kv : m_lists)
        for (EventListener* l : kv.second->listeners)
            if (l && l->m_registered) ++n;
    for (EventListener* l : m_toAdd)
        if (l->m_registered) ++n;
    return n;
}

std::size_t EventDispatcher::getListenerCount(const EventListener::ListenerID& listenerID) const {
    std::size_t n = 0;
    auto it = m_lists.find(listenerID);
    if (it != m_lists.end())
        for (EventListener* l : it->second->listeners)
            if (l && l->m_registered) ++n;
    for (EventListener* l : m_toAdd)
        if (l->m_registered && l->getListenerID() == listenerID) ++n;
    return n;
}

// --- dispatch ------------------------------------------------------------------------

bool EventDispatcher::isDeliverable(EventListener* l) const {
    // Asked right before each call and not when the order is built, because an earlier callback of
    // the same dispatch may have removed, disabled or paused this listener. A scene-graph listener
    // also needs its node to be running and not paused.
    if (!l->m_registered || !l->m_enabled || l->m_paused) return false;
    if (l->m_node) return l->m_node->isRunning() && !l->m_node->isPaused();
    return true;
}

EventDispatcher::Ordered EventDispatcher::orderedListeners(ListenerList* list) {
    if (!list || list->empty()) return nullptr;
    // An order that does not depend on the graph holds until invalidateOrder resets it. One that
    // does is also compared with the current graph key, and rebuilt if anything in the key
    // changed.
    if (list->cached) {
        if (!list->dependsOnGraph) return list->ordered;
        const GraphKey key = currentGraphKey();
        if (key == list->builtOn) return list->ordered;
    }

    // Delivery runs through three groups: negative fixed priorities, scene-graph listeners, then
    // fixed priorities from zero up. Fixed priorities 5, -1 and 0 beside one graph listener give
    // -1, the graph listener, 0, 5.
    std::vector<EventListener*> negative, graph, positive;
    for (EventListener* l : list->listeners) {  // registration order
        if (!l || !l->m_registered) continue;
        if (l->m_node)
            graph.push_back(l);
        else if (l->m_details.fixedPriority < 0)
            negative.push_back(l);
        else
            positive.push_back(l);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->m_details.fixedPriority < b->m_details.fixedPriority;
    };
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);
    // A single scene-graph listener has nothing to be ranked against, so its order survives graph
    // changes and the visit is not walked at all.
    list->dependsOnGraph = graph.size() > 1;
    if (list->dependsOnGraph) {
        list->builtOn = currentGraphKey();
        // Running nodes outside the scene go behind it.
        const std::size_t outside = static_cast<std::size_t>(-1);
        std::unordered_map<const Node*, std::size_t> rank;
        rank.reserve(graph.size());
        // Entering the nodes first limits the ranking to those with listeners. Several listeners
        // on one node share an entry, and so a rank.
        for (const EventListener* l : graph) rank.emplace(l->m_node, outside);
        rankSceneVisitOrder(rank, outside);
        // Front-most (visited last) first; equals keep registration order.
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            // Ranks 2, outside and 7 sort to 7, 2, outside. The tests for outside are needed
            // because it is the largest value and would otherwise come first.
            const std::size_t ra = rank.find(a->m_node)->second, rb = rank.find(b->m_node)->second;
            if (ra == rb) return false;
            if (ra == outside) return false;
            if (rb == outside) return true;
            return ra > rb;
        });
    }
    // A fresh vector is built instead of refilling the old one, which an outer dispatch may still
    // be walking through its own shared pointer.
    auto out = std::make_shared<std::vector<EventListener*>>();
    out->reserve(negative.size() + graph.size() + positive.size());
    out->insert(out->end(), negative.begin(), negative.end());
    out->insert(out->end(), graph.begin(), graph.end());
    out->insert(out->end(), positive.begin(), positive.end());
    list->ordered = std::move(out);
    list->cached = true;
    return list->ordered;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    // Blocked input drops only touches at this point. Keys go on to their own case, where the back
    // key is held for later and other keys are discarded.
    if (!m_enabled || (m_inputBlocked && event->getType() == Event::Type::TOUCH)) {
        // Dropped, but a touch that ends meanwhile is over all the same: a
        // claim left behind would take the next touch given its address.
        if (event->getType() == Event::Type::TOUCH) endClaimsIfEnding(static_cast<EventTouch*>(event));
        return;
    }
    event->resetForDispatch();
    {
        DepthGuard guard(m_dispatchDepth);
        switch (event->getType()) {
            case Event::Type::TOUCH:
                dispatchTouchEvent(static_cast<EventTouch*>(event));
                break;
            case Event::Type::KEYBOARD: {
                auto* key = static_cast<EventKeyboard*>(event);
                if (!EventKeyboard::isValidKeyCode(key->getKeyCode())) break;
                if (m_inputBlocked) {
                    if (key->getKeyCode() == EventKeyboard::KeyCode::KEY_BACK) holdBackKey(key->isPressed());
                    break;
                }
                // The local shared pointer keeps this order alive when a callback adds, removes or
                // reprioritises listeners and the list lets go of its copy.
                const Ordered ordered = orderedListeners(listOfType(EventListener::Type::KEYBOARD, false));
                if (!ordered) break;
                for (EventListener* l : *ordered) {
                    if (!isDeliverable(l)) continue;
                    event->setCurrentTarget(l->m_node);
                    l->onEvent(event);
                    if (event->isStopped()) break;
                }
                break;
            }
            default: {
                ListenerList* list = nullptr;
                if (event->getType() == Event::Type::CUSTOM)
                    list = listFor(static_cast<EventCustom*>(event)->getEventName(), false);
                else if (event->getType() == Event::Type::ACCELERATION)
                    list = listOfType(EventListener::Type::ACCELERATION, false);
                else
                    list = listOfType(event->getType() == Event::Type::MOUSE   ? EventListener::Type::MOUSE
                                      : event->getType() == Event::Type::FOCUS ? EventListener::Type::FOCUS
                                                                               : EventListener::Type::GAME_CONTROLLER,
                                      false);
                const Ordered ordered = orderedListeners(list);
                if (!ordered) break;
                for (EventListener* l : *ordered) {
                    if (!isDeliverable(l)) continue;
                    event->setCurrentTarget(l->m_node);
                    l->onEvent(event);
                    if (event->isStopped()) break;
                }
                break;
            }
        }
    }
    event->setCurrentTarget(nullptr);
    // Only the outermost dispatch cleans up. A nested one returns with the depth still above zero,
    // since its caller is still walking an order.
    if (m_dispatchDepth == 0 && (m_needsCleanup || !m_toAdd.empty())) cleanup();
}

void EventDispatcher::holdBackKey(bool pressed) {
    // One press and one release at most: presses made while the screens
    // change count as one back press, as they would on a screen that has
    // just taken one.
    for (bool held : m_heldKeys)
        if (held == pressed) return;
    // Press, release, press, release while input is blocked leaves one press followed by one
    // release.
    m_heldKeys.push_back(pressed);
}

void EventDispatcher::deliverHeldKeys() {
    if (m_inputBlocked || !m_enabled || m_heldKeys.empty()) return;
    std::vector<bool> held;
    // Emptied before delivery because a callback may block input again. dispatchEvent then puts
    // the remaining key back into m_heldKeys while this loop walks its own copy.
    held.swap(m_heldKeys);
    for (bool pressed : held) {
        EventKeyboard key(EventKeyboard::KeyCode::KEY_BACK, pressed);
        dispatchEvent(&key);
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
    // The event lives on this stack frame, so a listener must not keep a pointer to it beyond its
    // callback.
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

// --- touch claims ---------------------------------------------------------------------

EventDispatcher::TouchClaims* EventDispatcher::claimsOf(const Touch* touch) {
    for (TouchClaims& c : m_touchClaims)
        if (c.touch == touch) return &c;
    return nullptr;
}

bool EventDispatcher::hasClaimed(const EventListenerTouchOneByOne* listener, const Touch* touch) const {
    // claims counts the touches this listener holds, so zero answers without searching the
    // entries.
    if (listener->m_details.claims == 0) return false;
    for (const TouchClaims& c : m_touchClaims)
        if (c.touch == touch) return std::find(c.claimers.begin(), c.claimers.end(), listener) != c.claimers.end();
    return false;
}

// The claims are the dispatcher's: a listener in no list has none.
bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    const EventListenerList* list = m_details.list;
    return list && list->owner->hasClaimed(this, touch);
}

void EventDispatcher::claim(EventListenerTouchOneByOne* listener, Touch* touch, std::size_t at) {
    ++listener->m_details.claims;
    // The rank is only a hint: dispatchOneByOne checks that the order still has the listener at
    // that index before using it. A listener holding several touches has one rank for all of them.
    listener->m_details.rank = at;
    TouchClaims* claims = claimsOf(touch);
    // An entry with a null touch is free, so a finished touch's entry is reused, along with its
    // claimers vector, before a new one is added.
    if (!claims) claims = claimsOf(nullptr);
    if (!claims) {
        m_touchClaims.emplace_back();
        claims = &m_touchClaims.back();
    }
    claims->touch = touch;
    claims->claimers.push_back(listener);
}

void EventDispatcher::endClaims(const Touch* touch) {
    TouchClaims* claims = claimsOf(touch);
    // A second call for the same touch finds no entry and returns, so the counts are not lowered
    // twice. Both dispatchOneByOne and the exit guard in dispatchTouchEvent rely on this.
    if (!claims) return;
    for (EventListenerTouchOneByOne* l : claims->claimers) --l->m_details.claims;
    claims->claimers.clear();
    claims->touch = nullptr;
}

void EventDispatcher::endClaimsIfEnding(const EventTouch* event) {
    const EventTouch::EventCode code = event->getEventCode();
    if (code != EventTouch::EventCode::ENDED && code != EventTouch::EventCode::CANCELLED) return;
    for (const Touch* touch : event->getTouches()) endClaims(touch);
}

void EventDispatcher::forgetClaims(EventListenerTouchOneByOne* listener) {
    if (listener->m_details.claims == 0) return;
    for (TouchClaims& c : m_touchClaims) {
        if (!c.touch) continue;
        c.claimers.erase(std::remove(c.claimers.begin(), c.claimers.end(), listener), c.claimers.end());
        // With its last claimer gone the entry becomes free for another touch.
        if (c.claimers.empty()) c.touch = nullptr;
    }
    listener->m_details.claims = 0;
}

// --- touch dispatch ----------------------------------------------------------------------

namespace {
// A claimer with its place in the delivery order. A touch has few claimers:
// they sort in a buffer on the stack unless there are many.
struct Claimer {
    std::size_t at;
    EventListenerTouchOneByOne* listener;
};
// Collects the claimers of one touch and sorts them by place. The first 8 stay in the inline
// array, and the ninth, index 8, is m_more[0]; operator[] hides the split so that sort can move
// entries across it.
class ClaimerOrder {
public:
    void add(Claimer c) {
        if (m_size < kInline)
            m_inline[m_size] = c;
        else
            m_more.push_back(c);
        ++m_size;
    }
    Claimer& operator[](std::size_t i) { return i < kInline ? m_inline[i] : m_more[i - kInline]; }
    std::size_t size() const { return m_size; }
    void sort() {
        // Insertion sort: places 5, 2, 9 become 2, 5, 9. An empty or single-entry set passes
        // through unchanged.
        for (std::size_t i = 1; i < m_size; ++i)
            for (std::size_t j = i; j > 0 && (*this)[j - 1].at > (*this)[j].at; --j) std::swap((*this)[j - 1], (*this)[j]);
    }

private:
    static constexpr std::size_t kInline = 8;
    Claimer m_inline[kInline];
    std::vector<Claimer> m_more;
    std::size_t m_size = 0;
};
}  // namespace

// Returns false when a callback stopped the event, which makes dispatchTouchEvent skip the
// all-at-once listeners. Swallowing is narrower: it ends delivery of one touch and takes it out of
// remaining, while the event's other touches go on.
bool EventDispatcher::dispatchOneByOne(EventTouch* event, std::vector<Touch*>& remaining, bool keepRemaining) {
    const Ordered oneByOne = orderedListeners(listOfType(EventListener::Type::TOUCH_ONE_BY_ONE, false));
    if (!oneByOne) return true;
    const std::vector<EventListener*>& order = *oneByOne;
    const EventTouch::EventCode code = event->getEventCode();
    auto swallow = [&](Touch* touch) {
        if (keepRemaining) remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
    };
    for (Touch* touch : event->getTouches()) {
        if (code == EventTouch::EventCode::BEGAN) {
            for (std::size_t i = 0; i < order.size(); ++i) {
                auto* l = static_cast<EventListenerTouchOneByOne*>(order[i]);
                if (!isDeliverable(l) || !l->onTouchBegan) continue;
                event->setCurrentTarget(l->m_node);
                const bool claimed = l->onTouchBegan(touch, event);
                // A callback may remove its own listener and still return true; the registered
                // test keeps that listener out of the claims, where its pointer could outlive it.
                // The hasClaimed test avoids a second entry for the same touch.
                if (claimed && l->m_registered && !hasClaimed(l, touch)) claim(l, touch, i);
                if (claimed && l->m_swallow) {
                    swallow(touch);
                    break;
                }
                if (event->isStopped()) return false;
            }
            if (event->isStopped()) return false;
            continue;
        }

        // The claimers, in the order of the moment. Each is registered (a
        // removed listener gives up its claims), so alive through this
        // dispatch. Its rank is where it was when it claimed, or last found:
        // unless the order changed since, its place now. Otherwise it is
        // looked for among the order's pointers, which reads no listener.
        ClaimerOrder claimers;
        if (TouchClaims* claims = claimsOf(touch)) {
            for (EventListenerTouchOneByOne* l : claims->claimers) {
                std::size_t at = l->m_details.rank;
                if (at >= order.size() || order[at] != l) {
                    auto it = std::find(order.begin(), order.end(), l);
                    if (it == order.end()) continue;
                    at = static_cast<std::size_t>(it - order.begin());
                    l->m_details.rank = at;
                }
                // Copied out of the entry because endClaims empties it before the callbacks run,
                // and callbacks may themselves change claims.
                claimers.add({at, l});
            }
        }
        claimers.sort();
        // A claim ends with the touch, whether or not the claimer may still
        // be called.
        if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) endClaims(touch);
        for (std::size_t i = 0; i < claimers.size(); ++i) {
            EventListenerTouchOneByOne* l = claimers[i].listener;
            if (!isDeliverable(l)) continue;
            event->setCurrentTarget(l->m_node);
            if (code == EventTouch::EventCode::MOVED) {
                if (l->onTouchMoved) l->onTouchMoved(touch, event);
            } else if (code == EventTouch::EventCode::ENDED) {
                if (l->onTouchEnded) l->onTouchEnded(touch, event);
            } else {
                if (l->onTouchCancelled) l->onTouchCancelled(touch, event);
            }
            // Swallowing applies even if the listener has no handler for this event code. Claimers
            // later in the order then miss the event, but on an end or cancel their claims are
            // already gone.
            if (l->m_swallow) {
                swallow(touch);
                break;
            }
            if (event->isStopped()) return false;
        }
        if (event->isStopped()) return false;
    }
    return true;
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    const std::vector<Touch*>& touches = event->getTouches();
    if (touches.empty()) return;
    const EventTouch::EventCode code = event->getEventCode();
    // Only all-at-once listeners need the touches nobody swallowed.
    ListenerList* allAtOnce = listOfType(EventListener::Type::TOUCH_ALL_AT_ONCE, false);
    const bool keepRemaining = allAtOnce && !allAtOnce->empty();
    std::vector<Touch*> remaining;
    if (keepRemaining) remaining = touches;

    // The touches of an end or a cancel are over even for the claimers a
    // stop or a swallow kept from it (and if a callback throws).
    struct EndClaimsOnExit {
        EventDispatcher* dispatcher;
        EventTouch* event;
        ~EndClaimsOnExit() { dispatcher->endClaimsIfEnding(event); }
    } endClaimsOnExit{this, event};

    if (!dispatchOneByOne(event, remaining, keepRemaining)) return;

    // Also the way out when there are no all-at-once listeners, since remaining was then never
    // filled.
    if (remaining.empty()) return;
    // Fetched only after the one-by-one pass, so listeners removed by its callbacks are left out.
    const Ordered all = orderedListeners(allAtOnce);
    if (!all) return;
    for (EventListener* base : *all) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
        if (!isDeliverable(l)) continue;
        event->setCurrentTarget(l->m_node);
        // Callbacks get the whole remaining vector in one call. The event itself still carries the
        // swallowed touches, so a listener that reads event->getTouches() sees more than it was
        // handed.
        switch (code) {
            case EventTouch::EventCode::BEGAN:
                if (l->onTouchesBegan) l->onTouchesBegan(remaining, event);
                break;
            case EventTouch::EventCode::MOVED:
                if (l->onTouchesMoved) l->onTouchesMoved(remaining, event);
                break;
            case EventTouch::EventCode::ENDED:
                if (l->onTouchesEnded) l->onTouchesEnded(remaining, event);
                break;
            case EventTouch::EventCode::CANCELLED:
                if (l->onTouchesCancelled) l->onTouchesCancelled(remaining, event);
                break;
        }
        if (event->isStopped()) return;
    }
}

}  // namespace engine
