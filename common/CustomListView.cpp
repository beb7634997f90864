/*
 * Builds a list of empty cells from their sizes and fills a cell when scrolling brings it into
 * view. initWithSizes records where each cell ends, measured from the start of the list; onScroll
 * compares those ends with the visible stretch and passes newly entered and departed ranges to
 * enableWidgets and disableWidgets. Moves arrive through moveInnerContainer, and scrollToIndex
 * jumps by way of a scroll step. Before initWithSizes has run there are no ends, and moves do
 * nothing.
 */
#include "common/CustomListView.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;
using namespace engine::ui;

CustomListViewWidget* CustomListViewWidget::create() {
    auto* cell = new CustomListViewWidget();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

void CustomListViewWidget::initWithNode(Node* node) {
    // A null node leaves the cell empty, so enableWidgets asks the generator again the next time
    // this cell is enabled.
    if (node == nullptr) return;
    m_child = node;
    addChild(node);
    // Uses the cell's size at this moment, so the size must be set before the content arrives;
    // initWithSizes does that.
    node->setPosition(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
}

CustomListView* CustomListView::create() {
    auto* list = new CustomListView();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

CustomListViewWidget* CustomListView::cell(int index) const {
    if (index < 0 || index >= static_cast<int>(getItems().size())) return nullptr;
    // The cast relies on every item being a cell pushed by initWithSizes; a different widget added
    // to the list would break it.
    return static_cast<CustomListViewWidget*>(getItems()[static_cast<std::size_t>(index)]);
}

Node* CustomListView::getNodeForIdx(int index) const {
    CustomListViewWidget* c = cell(index);
    return c != nullptr ? c->getChild() : nullptr;
}

void CustomListView::initWithSizes(const std::vector<Size>& sizes) {
    if (sizes.empty() || !m_itemEnds.empty()) return;
    const float margin = getItemsMargin();
    float sum = 0.f;
    for (const Size& size : sizes) {
        CustomListViewWidget* c = CustomListViewWidget::create();
        c->setContentSize(size);
        pushBackCustomItem(c);
        switch (getDirection()) {
            case Direction::VERTICAL:
                c->setPositionX(getInnerContainer()->getContentSize().width * 0.5f);
                sum += size.height;
                break;
            case Direction::HORIZONTAL:
                c->setPositionY(getInnerContainer()->getContentSize().height * 0.5f);
                sum += size.width;
                break;
            default:
                break;
        }
        // Each end includes the margin after its cell, so it is also where the next cell starts.
        // The total drops the last margin.
        sum += margin;
        m_itemEnds.push_back(sum);
    }
    if (sum > 0.f) sum -= margin;
    m_totalLength = sum;
    // The layout must come first, because onScroll reads the inner container's position.
    forceDoLayout();
    onScroll();
}

void CustomListView::onScroll() {
    const int n = cellCount();
    if (n == 0) return;
    const float y = getInnerContainerPosition().y;
    const float top = getPositionY() + getContentSize().height * (1.f - getAnchorPoint().y);
    // a and b are the upper and lower edges of the view, measured down from the list's start. With
    // ten cells of 100, a view height of 300, top at 300 and y = -550, a is 150 and b is 450, so
    // the window is cells 1 to 4.
    const float a = m_totalLength + y - top;
    const float b = m_totalLength + y;

    int s = m_startIdx;
    while (s < n - 1 && m_itemEnds[static_cast<std::size_t>(s)] < a) ++s;
    while (s > 0 && m_itemEnds[static_cast<std::size_t>(s - 1)] > a) --s;
    int e = m_endIdx;
    while (e < n - 1 && m_itemEnds[static_cast<std::size_t>(e)] < b) ++e;
    while (e > 0 && m_itemEnds[static_cast<std::size_t>(e - 1)] > b) --e;

    if (!m_windowBuilt) {
        m_windowSize = std::abs(s - e) + 1;
        enableWidgets(s, e);
        m_windowBuilt = true;
    } else {
        const int s0 = m_startIdx;
        const int e0 = m_endIdx;
        // The min and max keep each range inside the old or new window after a long jump. From
        // 0..2 to 6..8 this hides 0..2 and enables 6..8, and cells 3 to 5 are not touched.
        if (s0 < s) {
            disableWidgets(s0, std::min(s - 1, e0));
        } else if (s < s0) {
            enableWidgets(s, std::min(s0 - 1, e));
        }
        if (e0 < e) {
            enableWidgets(std::max(e0 + 1, s), e);
        } else if (e < e0) {
            disableWidgets(std::max(e + 1, s0), e0);
        }
    }
    m_startIdx = s;
    m_endIdx = e;
    // The callback gets the negated position: y = -700 is reported as 700.
    if (m_scrollCallback) m_scrollCallback(-getInnerContainerPosition().y);
}

void CustomListView::enableWidgets(int first, int last) {
    m_middleIdx = (first + last) / 2;
    for (int i = std::max(first, 0); i <= last && i < cellCount(); ++i) {
        CustomListViewWidget* c = cell(i);
        if (c == nullptr) continue;
        if (c->hasNode()) {
            // The updater is not called for content made just now, so the generator must return it
            // ready to show.
            if (m_updater) m_updater(c->getChild(), i);
        } else if (m_generator) {
            c->initWithNode(m_generator(i));
        }
        c->setVisible(true);
    }
}

void CustomListView::disableWidgets(int first, int last) {
    for (int i = std::max(first, 0); i <= last && i < cellCount(); ++i) {
        if (CustomListViewWidget* c = cell(i)) c->setVisible(false);
    }
}

void CustomListView::scrollToIndex(int index) {
    const int n = cellCount();
    if (index < 0 || index >= n) return;
    const float h = getContentSize().height;
    const auto end = [this](int i) { return m_itemEnds[static_cast<std::size_t>(i)]; };
    const float t = index >= 1 ? end(index - 1) : 0.f;
    const float span = index == 0 ? 0.f : index == 1 ? end(0) : end(index - 1) - end(index - 2);
    // Solves for the y that puts the cell in the middle of the view. With ten cells of 100 and h =
    // 300, index 5 gives 500 - 1000 + 150 + 50 = -300; index 0 gives -850 and is held at -700.
    float f = (t - m_totalLength) + h / 2.f + span / 2.f;
    if (f > 0.f) {
        f = 0.f;
    } else if (f < h - m_totalLength) {
        f = h - m_totalLength;
    }
    // A jump does not recompute the window; the scroll step that follows
    // does.
    setInnerContainerPosition(Vec2(getInnerContainerPosition().x, 0.f));
    // The container was put at y = 0 just before, so this relative move ends at f.
    scrollChildren(Vec2(0.f, f));
}

void CustomListView::moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack) {
    ListView::moveInnerContainer(deltaMove, canStartBounceBack);
    // Runs after the base class has moved the container, so the window is computed from the new
    // position.
    onScroll();
}
