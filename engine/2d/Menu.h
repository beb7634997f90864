#pragma once
// A layer of menu items driven by touches.
//
// The menu listens for one-by-one touches at its own scene-graph priority
// (front-most nodes first) and swallows the touches it claims. A touch that
// goes down on an enabled, visible item is claimed and selects that item;
// moving off it unselects it, moving onto another item selects that one;
// lifting the finger over the selected item unselects and activates it.
// Touches that go down beside every item are not claimed and pass on to
// listeners behind the menu. Only one touch is tracked at a time.
//
// Hit tests use each item's rectangle as placed in the world (the touch is
// converted into the item's space), whatever its opacity; an invisible or
// disabled item is never hit, and a menu that is disabled, invisible or
// under an invisible ancestor claims nothing.
//
// The menu fills the window like any layer, sits at the window's centre with
// its anchor ignored, so item positions are relative to the window centre,
// and cascades its opacity and colour to its items.

#include <cstddef>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/base/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class Event;
class Touch;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static constexpr float kDefaultPadding = 5.f;

    static Menu* create();
    // create(item1, item2, ..., nullptr): the items up to the first null.
    template <typename... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        std::vector<MenuItem*> items;
        detail::collectMenuItems(items, first, rest...);
        return createWithArray(items);
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);

    Menu();
    ~Menu() override;

    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    // --- layout ------------------------------------------------------------
    // Stacks the items top to bottom around the menu's origin with `padding`
    // points between them (scaled sizes count).
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    // Lines the items up left to right around the menu's origin.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    // --- input ---------------------------------------------------------------
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    State getState() const { return m_state; }
    MenuItem* getSelectedItem() const { return m_selectedItem; }
    // The front-most enabled, visible item under a world point, or nullptr.
    MenuItem* getItemForLocation(const Vec2& worldPoint) const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // --- node ------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    // Removing the selected item ends the tracked touch.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    std::string getDescription() const override;

protected:
    void registerTouchListener();
    void cancelTracking();

    bool m_enabled = true;
    State m_state = State::WAITING;
    MenuItem* m_selectedItem = nullptr;  // a child; not retained
    int m_trackedTouchId = -1;
    EventListenerTouchOneByOne* m_touchListener = nullptr;  // retained
};

}  // namespace engine
