/*
 * Turns touches into selected(), unselected() and activate() calls on child items, and lays the
 * children out in a column or a row. initWithArray() sets up one touch listener whose callbacks
 * lead into the onTouch methods. onTouchBegan() claims a touch; the later handlers act only while
 * m_state is TRACKING_TOUCH and the touch id matches. A non-null m_selectedItem carries one
 * reference, given back by the method that clears it. Leaving the scene, disabling the menu or
 * removing the selected child goes through cancelTracking(), which returns the menu to WAITING.
 */
#include "engine/2d/Menu.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createWith<Menu>([&](Menu* menu) { return menu->initWithArray(items); });
}

Menu* Menu::createWithItem(MenuItem* item) {
    // A null item gives an empty menu, not a failed creation.
    std::vector<MenuItem*> items;
    if (item != nullptr) items.push_back(item);
    return createWithArray(items);
}

Menu::Menu() = default;

Menu::~Menu() {
    if (m_touchListener != nullptr) {
        // The listener's callbacks hold a raw pointer to this menu, so it must leave the
        // dispatcher before the menu is gone.
        if (Director::getInstance()->getEventDispatcher() != nullptr && m_touchListener->isRegistered()) {
            Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
        }
        m_touchListener->release();
        m_touchListener = nullptr;
    }
    safeRelease(m_selectedItem);
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    m_enabled = true;
    m_state = State::WAITING;
    const Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    // Puts the origin for item positions at the window centre: a 480 x 320 window gives (240,
    // 160), and an item at (0, 0) appears there.
    setPosition(win.width / 2, win.height / 2);
    for (MenuItem* item : items) {
        if (item != nullptr) addChild(item, 0);
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    // The listener is made once, so running init again reuses it. The retain() is matched by the
    // release() in the destructor.
    if (m_touchListener == nullptr) {
        m_touchListener = EventListenerTouchOneByOne::create();
        m_touchListener->retain();
        m_touchListener->setSwallowTouches(true);
        m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    registerTouchListener();
    return true;
}

// Reached from both initWithArray() and onEnter(); the isRegistered() test keeps the second call
// from adding the listener twice.
void Menu::registerTouchListener() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (dispatcher == nullptr || m_touchListener == nullptr || m_touchListener->isRegistered()) return;
    dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void Menu::onEnter() {
    // A menu taken out with cleanup and put back has lost its listener.
    registerTouchListener();
    Layer::onEnter();
}

void Menu::onExit() {
    // Tracking ends while the item is still attached. A later end event for the same touch is then
    // ignored, because the state is WAITING.
    cancelTracking();
    Layer::onExit();
}

void Menu::cancelTracking() {
    if (m_selectedItem != nullptr) {
        MenuItem* item = m_selectedItem;
        // Cleared before unselected() runs, so a nested call finds no item to unselect a second
        // time. The reference taken at selection is released last and keeps the item valid during
        // the call.
        m_selectedItem = nullptr;
        item->unselected();
        item->release();
    }
    m_trackedTouchId = -1;
    m_state = State::WAITING;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The item must get its unselected() call before it is detached; removing another child leaves
    // the touch tracked.
    if (child != nullptr && child == m_selectedItem) cancelTracking();
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    cancelTracking();
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::setEnabled(bool enabled) {
    m_enabled = enabled;
    // A disabled menu lets go of the touch it was tracking.
    if (!enabled) cancelTracking();
}

MenuItem* Menu::getItemForLocation(const Vec2& worldPoint) const {
    const std::vector<Node*>& children = getChildren();
    // Walks the child list from the back, so where two items overlap the later one in the list
    // wins. Children that are not menu items are skipped.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        // The unscaled size is right here because the point is already in the item's own space: a
        // 100 x 40 item drawn at scale 2 is still tested against 100 x 40.
        const Size size = item->getContentSize();
        if (Rect(0.f, 0.f, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed. A second finger is refused here while the first
    // is tracked, since the state is no longer WAITING.
    if (touch == nullptr || m_state != State::WAITING || !m_visible || !m_enabled) return false;
    for (Node* node = m_parent; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    MenuItem* item = getItemForLocation(touch->getLocation());
    if (item == nullptr) return false;
    // This reference keeps the item valid until it is unselected, even if it leaves the menu in
    // between.
    item->retain();
    m_selectedItem = item;
    m_trackedTouchId = touch->getID();
    m_state = State::TRACKING_TOUCH;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (m_state != State::TRACKING_TOUCH || touch == nullptr || touch->getID() != m_trackedTouchId) return;
    if (!m_enabled) {
        cancelTracking();
        return;
    }
    MenuItem* current = getItemForLocation(touch->getLocation());
    // Both are null while the finger stays off the items, so nothing happens. The touch remains
    // tracked, and moving back onto an item selects it again.
    if (current == m_selectedItem) return;
    if (m_selectedItem != nullptr) {
        MenuItem* old = m_selectedItem;
        m_selectedItem = nullptr;
        old->unselected();
        old->release();
    }
    if (current != nullptr) {
        current->retain();
        m_selectedItem = current;
        current->selected();
    }
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (m_state != State::TRACKING_TOUCH || touch == nullptr || touch->getID() != m_trackedTouchId) return;
    // The menu may be removed by the item's callback; keep it alive.
    keepAliveForFrame();
    MenuItem* item = m_selectedItem;
    // The tracking state is reset before any item code runs, so a callback sees a WAITING menu
    // with no selected item. The local pointer still carries the reference, released at the end.
    m_selectedItem = nullptr;
    m_trackedTouchId = -1;
    m_state = State::WAITING;
    if (item != nullptr) {
        // Activated only when the finger comes up over the item it selected.
        const bool over = m_enabled && item->getParent() == this &&
                          getItemForLocation(touch->getLocation()) == item;
        // unselected() comes before activate(): label items stop the zoom it starts, and toggle
        // items must unselect the sub-item shown before they switch.
        item->unselected();
        if (over) item->activate();
        item->release();
    }
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (m_state != State::TRACKING_TOUCH || touch == nullptr || touch->getID() != m_trackedTouchId) return;
    keepAliveForFrame();
    cancelTracking();
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding cancels the extra one added after the last item. Heights 40
    // and 20 with padding 5 give -5 + 45 + 25 = 65.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        // y is the top edge of the current item, and the position is its centre. In the same
        // example y starts at 32.5, so the items land at 12.5 and -22.5, spanning 32.5 down to
        // -32.5.
        child->setPosition(0.f, y - h / 2.f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Works like the vertical layout, but x is the left edge and grows. Widths 100 and 60 with
    // padding 5 total 165, so x starts at -82.5 and the centres are -32.5 and 52.5.
    float x = -width / 2.f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.f, 0.f);
        x += w + padding;
    }
}

std::string Menu::getDescription() const { return "Menu"; }

}  // namespace engine
