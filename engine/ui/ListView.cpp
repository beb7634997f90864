/*
 * Keeps an ordered list of widgets inside a scroll view's inner container and lays them out as a
 * column or a row. m_items holds the order with one retain per entry, and m_itemSet mirrors it for
 * quick membership tests, so the two must change together. Items that left the container by
 * another path are dropped later by syncItems. Changes only request a layout, which doLayout
 * carries out at the next update or visit, while jumps and timed scrolls to an item force it first
 * because they need current positions. Touches passed up from children are matched to an item and
 * reported through the list callback.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Touch.h"

namespace engine {
namespace ui {

ListView* ListView::create() {
    ListView* v = new ListView();
    if (v->init()) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

ListView::~ListView() {
    // Gives back the list's own retain. Entries that already left the container still carry it, so
    // no sync is needed first.
    for (Widget* w : m_items) w->release();
    m_items.clear();
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

std::string ListView::getDescription() const { return "ListView"; }

// --- items -------------------------------------------------------------------------

void ListView::syncItems() const {
    // An item removed from the inner container by any path is no item any more.
    auto it = std::remove_if(m_items.begin(), m_items.end(), [this](Widget* w) {
        // Reading the parent is valid even after the container let the widget go, because the list
        // still holds its own retain.
        if (w->getParent() == m_innerContainer) return false;
        m_itemSet.erase(w);
        // This may destroy the widget, so it comes after the last use of the pointer.
        w->release();
        return true;
    });
    m_items.erase(it, m_items.end());
}

void ListView::addItem(Widget* item, ssize_t index) {
    if (!item) return;
    // An add costs the same however long the list: only an item listed
    // already makes it look the list through, and an item taken out by
    // another path is forgotten when the list is next read or laid out.
    if (m_itemSet.count(item) > 0) {
        // An item still in place keeps its position; adding it again does not move it.
        if (item->getParent() == m_innerContainer) return;
        syncItems();  // it went by another path: its old place goes
    }
    if (item->getParent()) {
        // Already someone else's child: the inner container refuses it too.
        return;
    }
    // A place inside the list counts only the items still there (an insert
    // there moves the rest anyway).
    if (index < static_cast<ssize_t>(m_items.size())) syncItems();
    const ssize_t count = static_cast<ssize_t>(m_items.size());
    // Out of range indices are clamped: with 3 items, 10 becomes 3 and -2 becomes 0. This also
    // covers an append whose index was taken before a sync shortened the list.
    index = std::max<ssize_t>(0, std::min(index, count));
    m_innerContainer->addChild(item);
    // The container may refuse the child; then nothing has been retained or listed yet and there
    // is nothing to undo.
    if (item->getParent() != m_innerContainer) return;
    // The list's own hold, on top of the container's. Each path that drops an entry must match it
    // with one release.
    item->retain();
    m_items.insert(m_items.begin() + index, item);
    m_itemSet.insert(item);
    requestDoLayout();
}

void ListView::pushBackCustomItem(Widget* item) { addItem(item, static_cast<ssize_t>(m_items.size())); }

void ListView::insertCustomItem(Widget* item, ssize_t index) { addItem(item, index); }

void ListView::removeItem(ssize_t index) {
    // Stale entries go first, so that the index means the same item as in getItems.
    syncItems();
    if (index < 0 || index >= static_cast<ssize_t>(m_items.size())) return;
    Widget* item = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    m_itemSet.erase(item);
    m_innerContainer->removeChild(item, true);
    // Released last, since removeChild above still needs the item alive.
    item->release();
    if (m_curSelectedIndex >= static_cast<ssize_t>(m_items.size())) m_curSelectedIndex = -1;
    requestDoLayout();
}

// On an empty list this passes -1, which removeItem ignores.
void ListView::removeLastItem() { removeItem(static_cast<ssize_t>(getItems().size()) - 1); }

void ListView::removeAllItems() {
    syncItems();
    std::vector<Widget*> items;
    // The members are emptied before any child is removed, so code that runs during the removal
    // sees an empty list and not a half-cleared one.
    items.swap(m_items);
    m_itemSet.clear();
    for (Widget* item : items) {
        m_innerContainer->removeChild(item, true);
        item->release();
    }
    m_curSelectedIndex = -1;
    requestDoLayout();
}

// Returns the live vector, not a copy. Adding, removing or a later sync changes it, so don't hold
// on to it across such calls.
const std::vector<Widget*>& ListView::getItems() const {
    syncItems();
    return m_items;
}

Widget* ListView::getItem(ssize_t index) const {
    const auto& items = getItems();
    if (index < 0 || index >= static_cast<ssize_t>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)];
}

ssize_t ListView::getIndex(Widget* item) const {
    const auto& items = getItems();
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<ssize_t>(it - items.begin());
}

void ListView::setItemsMargin(float margin) {
    m_itemsMargin = margin;
    requestDoLayout();
}

void ListView::setGravity(Gravity gravity) {
    m_gravity = gravity;
    requestDoLayout();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    // A gravity that belongs to the other axis is replaced by the centred one for the new axis; a
    // fitting one is kept. Any direction other than HORIZONTAL counts as vertical here, as it does
    // in doLayout.
    if (direction == Direction::HORIZONTAL) {
        if (m_gravity == Gravity::LEFT || m_gravity == Gravity::RIGHT || m_gravity == Gravity::CENTER_HORIZONTAL)
            m_gravity = Gravity::CENTER_VERTICAL;
    } else if (m_gravity == Gravity::TOP || m_gravity == Gravity::BOTTOM || m_gravity == Gravity::CENTER_VERTICAL) {
        m_gravity = Gravity::CENTER_HORIZONTAL;
    }
    requestDoLayout();
}

// --- layout ------------------------------------------------------------------------

void ListView::forceDoLayout() {
    // Marks the layout dirty even if nobody asked, so that the items' present sizes and scales are
    // taken into account.
    m_layoutDirty = true;
    doLayout();
}

void ListView::doLayout() {
    if (!m_layoutDirty) return;
    // Cleared before the work, so a request made while laying out survives for the next pass.
    m_layoutDirty = false;
    syncItems();
    const bool horizontal = m_direction == Direction::HORIZONTAL;
    const Size view = getContentSize();

    // Sums the items' scaled lengths with a margin between neighbours but none after the last:
    // three items 100 high with a margin of 10 give 320. The absolute scale lets a mirrored item
    // take up its normal room.
    float total = 0.f;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Widget* w = m_items[i];
        const Size s = w->getContentSize();
        total += horizontal ? s.width * std::fabs(w->getScaleX()) : s.height * std::fabs(w->getScaleY());
        if (i + 1 < m_items.size()) total += m_itemsMargin;
    }
    if (horizontal)
        setInnerContainerSize(Size(total, view.height));
    else
        setInnerContainerSize(Size(view.width, total));

    // Read back from the container, so that positions fit the size it really has and not just the
    // one asked for.
    const Size inner = m_innerContainer->getContentSize();
    float cursor = 0.f;  // from the top (vertical) or the left (horizontal)
    for (Widget* w : m_items) {
        const Size cs = w->getContentSize();
        const float iw = cs.width * std::fabs(w->getScaleX());
        const float ih = cs.height * std::fabs(w->getScaleY());
        // A node that ignores its anchor is positioned by its bottom-left corner, hence the zero
        // anchor.
        const Vec2 anchor = w->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : w->getAnchorPoint();
        Vec2 pos;
        if (horizontal) {
            const float left = cursor;
            pos.x = left + anchor.x * iw;
            // Centred across the row unless gravity says top or bottom.
            float bottom = (inner.height - ih) * 0.5f;
            if (m_gravity == Gravity::TOP) bottom = inner.height - ih;
            if (m_gravity == Gravity::BOTTOM) bottom = 0.f;
            pos.y = bottom + anchor.y * ih;
            cursor += iw + m_itemsMargin;
        } else {
            // The y axis points up while the list runs down, so the offset is taken from the top.
            // In a container 320 high, items of 100 with a margin of 10 get bottoms at 220, 110
            // and 0.
            const float bottom = inner.height - cursor - ih;
            pos.y = bottom + anchor.y * ih;
            float left = (inner.width - iw) * 0.5f;
            if (m_gravity == Gravity::LEFT) left = 0.f;
            if (m_gravity == Gravity::RIGHT) left = inner.width - iw;
            pos.x = left + anchor.x * iw;
            cursor += ih + m_itemsMargin;
        }
        w->setPosition(pos);
    }
}

void ListView::visit() {
    // Done before drawing, so items added or removed since the last update are not drawn in their
    // old places.
    doLayout();
    ScrollView::visit();
}

void ListView::update(float dt) {
    // The scroll step that follows then works with the current inner size.
    doLayout();
    ScrollView::update(dt);
}

// --- jumping to items ------------------------------------------------------------------

Vec2 ListView::destinationForItem(ssize_t index, const Vec2& ratio, const Vec2& anchor) {
    // Finds the container position that brings a chosen point of the item onto a chosen point of
    // the view. An item with its bottom at 220 and a height of 100, anchored at 0.5, has its point
    // at 270; the middle of a view 300 high is 150, which gives y = -120 before clamping.
    forceDoLayout();
    Widget* item = getItem(index);
    // Without such an item the answer is the present position, which means no move.
    if (!item) return getInnerContainerPosition();
    const Rect box = item->getBoundingBox();  // in the inner container
    const Vec2 itemPoint(box.origin.x + box.size.width * anchor.x, box.origin.y + box.size.height * anchor.y);
    const Size view = getContentSize();
    const Vec2 viewPoint(view.width * ratio.x, view.height * ratio.y);
    return clampToRange(viewPoint - itemPoint);
}

void ListView::jumpToItem(ssize_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
    if (!getItem(itemIndex)) return;
    const Vec2 dest = destinationForItem(itemIndex, positionRatioInView, itemAnchorPoint);
    const Vec2 cur = getInnerContainerPosition();
    const Vec2 along = filterByDirection(dest - cur);
    // A running automatic scroll would otherwise carry the container away from the place set next.
    stopAutoScroll();
    setInnerContainerPosition(cur + along);
}

void ListView::scrollToItem(ssize_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
    scrollToItem(itemIndex, positionRatioInView, itemAnchorPoint, DEFAULT_SCROLL_TIME);
}

void ListView::scrollToItem(ssize_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                            float timeInSec) {
    if (!getItem(itemIndex)) return;
    scrollToDestination(destinationForItem(itemIndex, positionRatioInView, itemAnchorPoint), timeInSec, true);
}

// --- children ----------------------------------------------------------------------------

void ListView::addChild(Node* child) { addChild(child, child ? child->getLocalZOrder() : 0); }

void ListView::addChild(Node* child, int localZOrder) {
    // Widgets become items at the end of the list, whatever their z order; other nodes go to the
    // scroll view as plain children.
    if (auto* w = dynamic_cast<Widget*>(child)) {
        pushBackCustomItem(w);
        // A widget that was refused because it has another parent keeps its z order.
        if (w->getParent() == m_innerContainer) w->setLocalZOrder(localZOrder);
        return;
    }
    ScrollView::addChild(child, localZOrder);
}

void ListView::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void ListView::removeChild(Node* child, bool cleanup) {
    if (auto* w = dynamic_cast<Widget*>(child)) {
        // After this an item that already left the container is no longer found below, and the
        // call goes on to the scroll view.
        syncItems();
        auto it = std::find(m_items.begin(), m_items.end(), w);
        if (it != m_items.end()) {
            m_items.erase(it);
            m_itemSet.erase(w);
            m_innerContainer->removeChild(w, cleanup);
            w->release();
            requestDoLayout();
            return;
        }
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    syncItems();
    std::vector<Widget*> items;
    items.swap(m_items);
    m_itemSet.clear();
    // Unlike removeAllItems this goes through the scroll view's own removal, which is not limited
    // to listed items. The retains are given back only after it.
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    for (Widget* w : items) w->release();
    m_curSelectedIndex = -1;
    requestDoLayout();
}

// --- selection ---------------------------------------------------------------------------

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // Which item the touch is on: the item the sender belongs to.
    if (event == TouchEventType::BEGAN || event == TouchEventType::ENDED) {
        const auto& items = getItems();
        // Climbs from the touched widget to the list, so a touch on a button deep inside an item
        // still counts for that item.
        for (Node* n = sender; n && n != this; n = n->getParent()) {
            auto it = std::find(items.begin(), items.end(), n);
            if (it != items.end()) {
                if (event == TouchEventType::BEGAN) {
                    // Set before the callback runs, so that the callback can read the new
                    // selection.
                    m_curSelectedIndex = static_cast<ssize_t>(it - items.begin());
                    if (m_listViewCallback) {
                        // Called through a copy, because the callback may replace or clear the
                        // stored one while it runs.
                        auto cb = m_listViewCallback;
                        cb(this, EventType::ON_SELECTED_ITEM_START);
                    }
                } else if (!isScrolling() && m_listViewCallback) {
                    // Reached only when the list is not scrolling, so a drag that ends over an
                    // item reports no selection. The selected index stays the one from BEGAN.
                    auto cb = m_listViewCallback;
                    cb(this, EventType::ON_SELECTED_ITEM_END);
                }
                // The callback may have changed the items, so neither the iterator nor the vector
                // is used after it.
                break;
            }
        }
    }
    // Scrolling gets each event, including the moves and cancels that selection ignores.
    ScrollView::interceptTouchEvent(event, sender, touch);
}

}  // namespace ui
}  // namespace engine
