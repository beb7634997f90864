#pragma once
// A scroll view that stacks item widgets along its direction with a fixed
// margin between them. Vertical lists run from the top of the inner
// container down (item 0 at the top), horizontal ones from the left; the
// inner container grows to the items' total length (at least the view),
// keeping its top-left corner in place (see ScrollView), so a fresh list
// shows its first items.
//
// Layout: an item's length is its content size times its scale. Across the
// list an item is placed by the gravity (vertical lists: LEFT, RIGHT,
// CENTER_HORIZONTAL, the default; horizontal lists: TOP, BOTTOM,
// CENTER_VERTICAL, the default), always honouring the item's anchor point.
// Changes (adding, inserting, removing items, margin, gravity, direction)
// ask for a layout that happens before the next visit or frame step;
// forceDoLayout lays out at once, and the jump/scroll-to-item calls do it
// first. The list directions NONE and BOTH lay out like VERTICAL.
//
// Items are widgets; adding any widget as a child appends it as an item,
// removing an item's node (by any path) drops it from the items.

#include <sys/types.h>

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    using ccListViewCallback = std::function<void(Ref*, EventType)>;

    static constexpr float DEFAULT_SCROLL_TIME = 1.f;

    static ListView* create();
    ~ListView() override;
    bool init() override;

    // --- items ----------------------------------------------------------------
    void pushBackCustomItem(Widget* item);
    // index is clamped to 0..count.
    void insertCustomItem(Widget* item, ssize_t index);
    void removeLastItem();
    void removeItem(ssize_t index);
    void removeAllItems();
    // In list order.
    const std::vector<Widget*>& getItems() const;
    // nullptr for an index out of range.
    Widget* getItem(ssize_t index) const;
    // -1 when not an item.
    ssize_t getIndex(Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_itemsMargin; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return m_gravity; }
    void setDirection(Direction direction) override;

    void requestDoLayout() { m_layoutDirty = true; }
    void forceDoLayout();
    void doLayout();

    // Puts the item's point at itemAnchorPoint (fractions of the item) at
    // positionRatioInView (fractions of the view), as far as the range
    // allows.
    void jumpToItem(ssize_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
    void scrollToItem(ssize_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
    void scrollToItem(ssize_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                      float timeInSec);

    // The item a touch last began on (-1 before any).
    ssize_t getCurSelectedIndex() const { return m_curSelectedIndex; }
    void addEventListener(const ccListViewCallback& callback) { m_listViewCallback = callback; }
    using ScrollView::addEventListener;

    // Widgets become items; other nodes are plain children of the inner
    // container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void visit() override;
    void update(float dt) override;
    std::string getDescription() const override;

protected:
    ListView() = default;
    void syncItems() const;
    void addItem(Widget* item, ssize_t index);
    Vec2 destinationForItem(ssize_t index, const Vec2& ratio, const Vec2& anchor);

    mutable std::vector<Widget*> m_items;  // retained, in list order
    mutable std::unordered_set<Widget*> m_itemSet;  // the same, to look one up
    float m_itemsMargin = 0.f;
    Gravity m_gravity = Gravity::CENTER_HORIZONTAL;
    bool m_layoutDirty = true;
    ssize_t m_curSelectedIndex = -1;
    ccListViewCallback m_listViewCallback;
};

}  // namespace ui
}  // namespace engine
