#pragma once
// A scrolling list of fixed-size cells whose contents are made only when
// they are needed. The caller gives every cell's size up front (the list has
// its final length from the start) and three callables: a generator that
// makes a cell's content the first time the cell enters the visible window,
// an updater that refreshes that content when the cell comes back, and a
// scroll callback that hears every move. Cells that leave the window are
// hidden; their content stays in them for the life of the list.
//
// Each recomputation walks the cell ends from the previous window, so its
// cost grows with the cells crossed since the last move, not with the
// length of the list. The window follows the vertical axis.
//
// Calling order: create, content size, margin and direction, the three
// callables, then initWithSizes once. A missing callable is skipped (the
// cell stays empty); initWithSizes with no sizes, or a second time, does
// nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

// One cell: a widget holding at most one content node at its centre.
class CustomListViewWidget : public engine::ui::Widget {
public:
    static CustomListViewWidget* create();
    // Keeps `node` as the content, a child placed at the cell's centre.
    void initWithNode(engine::Node* node);
    bool hasNode() const { return m_child != nullptr; }
    engine::Node* getChild() const { return m_child; }
    std::string getDescription() const override { return "CustomListViewWidget"; }

private:
    engine::Node* m_child = nullptr;
};

class CustomListView : public engine::ui::ListView {
public:
    using ElemGenerator = std::function<engine::Node*(int)>;
    using ElemUpdater = std::function<void(engine::Node*, int)>;
    using ScrollCallback = std::function<void(float)>;

    static CustomListView* create();

    void setElemGenerator(ElemGenerator generator) { m_generator = std::move(generator); }
    void setElemUpdaterCallback(ElemUpdater updater) { m_updater = std::move(updater); }
    void setScrollCallback(ScrollCallback callback) { m_scrollCallback = std::move(callback); }

    // Makes one cell per size, lays the list out and shows the first window.
    void initWithSizes(const std::vector<engine::Size>& sizes);
    // Recomputes the window from the inner container's position.
    virtual void onScroll();
    // Makes or refreshes cells first..last and shows them.
    virtual void enableWidgets(int first, int last);
    // Hides cells first..last; their content stays.
    virtual void disableWidgets(int first, int last);
    void refreshCurrentElements() { enableWidgets(m_startIdx, m_endIdx); }
    // Brings cell `index` to the middle of the view (as far as the ends
    // allow); an index out of range does nothing.
    void scrollToIndex(int index);

    int getStartIdx() const { return m_startIdx; }
    int getEndIdx() const { return m_endIdx; }
    int getMiddleIdx() const { return m_middleIdx; }
    int getWindowSize() const { return m_windowSize; }
    float getTotalLength() const { return m_totalLength; }
    const std::vector<float>& getItemEnds() const { return m_itemEnds; }
    // The content of cell `index`; null when not made yet or out of range.
    engine::Node* getNodeForIdx(int index) const;

    void moveInnerContainer(const engine::Vec2& deltaMove, bool canStartBounceBack) override;
    std::string getDescription() const override { return "CustomListView"; }

protected:
    CustomListView() = default;

private:
    CustomListViewWidget* cell(int index) const;
    int cellCount() const { return static_cast<int>(m_itemEnds.size()); }

    ElemGenerator m_generator;
    ElemUpdater m_updater;
    ScrollCallback m_scrollCallback;
    std::vector<float> m_itemEnds;
    float m_totalLength = 0.f;
    bool m_windowBuilt = false;
    int m_startIdx = 0;
    int m_endIdx = 0;
    int m_middleIdx = 0;
    int m_windowSize = 0;
};
