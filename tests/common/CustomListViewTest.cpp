// The windowed list as the map drives it: a vertical list of 100 cells of
// 100 points in a view of 400 at the origin. Content is made only for cells
// that have come into view, once each; cells that leave are hidden; the
// window follows drags and scroll steps from its last place.

#include <map>
#include <vector>

#include "common/CustomListView.h"
#include "engine/base/Node.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::test;

namespace {

class CustomListViewTest : public EngineTest {
protected:
    // The list at the origin of a running scene, with `cells` cells.
    CustomListView* makeList(const std::vector<float>& heights, float viewHeight = 400.f) {
        Scene* scene = runScene();
        list = CustomListView::create();
        list->setContentSize(Size(768.f, viewHeight));
        list->setAnchorPoint(Vec2::ZERO);
        list->setPosition(Vec2::ZERO);
        list->setItemsMargin(0.f);
        list->setDirection(ui::ScrollView::Direction::VERTICAL);
        list->setBounceEnabled(false);
        list->setElemGenerator([this](int i) {
            ++generated[i];
            Node* n = Node::create();
            n->setTag(i);
            return n;
        });
        list->setElemUpdaterCallback([this](Node* node, int i) {
            EXPECT_EQ(node->getTag(), i);
            ++updated[i];
        });
        list->setScrollCallback([this](float offset) { offsets.push_back(offset); });
        std::vector<Size> sizes;
        for (float h : heights) sizes.emplace_back(768.f, h);
        scene->addChild(list);
        list->initWithSizes(sizes);
        return list;
    }
    CustomListView* makeEven(int cells = 100) { return makeList(std::vector<float>(cells, 100.f)); }
    // Moves the inner container to `y` the way a drag would.
    void moveTo(float y) { list->moveInnerContainer(Vec2(0.f, y - list->getInnerContainerPosition().y), false); }
    bool shown(int i) const { return list->getItems()[static_cast<std::size_t>(i)]->isVisible(); }
    void clearCounts() {
        generated.clear();
        updated.clear();
    }

    CustomListView* list = nullptr;
    std::map<int, int> generated;
    std::map<int, int> updated;
    std::vector<float> offsets;
};

TEST_F(CustomListViewTest, TheFirstWindowMakesOnlyTheCellsInViewAndReportsTheOffset) {
    makeEven();
    EXPECT_FLOAT_EQ(list->getTotalLength(), 10000.f);
    EXPECT_FLOAT_EQ(list->getItemEnds().front(), 100.f);
    EXPECT_FLOAT_EQ(list->getItemEnds().back(), 10000.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -9600.f);
    EXPECT_EQ(list->getStartIdx(), 0);
    EXPECT_EQ(list->getEndIdx(), 3);
    EXPECT_EQ(list->getWindowSize(), 4);
    EXPECT_EQ(list->getMiddleIdx(), 1);
    EXPECT_EQ(generated, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    ASSERT_FALSE(offsets.empty());
    EXPECT_FLOAT_EQ(offsets.back(), 9600.f);
    EXPECT_NE(list->getNodeForIdx(3), nullptr);
    EXPECT_EQ(list->getNodeForIdx(4), nullptr);
    EXPECT_EQ(list->getNodeForIdx(100), nullptr);
    EXPECT_EQ(list->getNodeForIdx(-1), nullptr);
    // The content sits at its cell's centre.
    EXPECT_EQ(list->getNodeForIdx(2)->getPosition(), Vec2(384.f, 50.f));
}

TEST_F(CustomListViewTest, MovesHideCellsThatLeaveAndRefreshCellsThatComeBack) {
    makeEven();
    clearCounts();
    moveTo(-9450.f);
    EXPECT_EQ(list->getStartIdx(), 1);
    EXPECT_EQ(list->getEndIdx(), 5);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(4));
    EXPECT_TRUE(shown(5));
    EXPECT_EQ(list->getMiddleIdx(), 4);
    EXPECT_EQ(generated, (std::map<int, int>{{4, 1}, {5, 1}}));
    EXPECT_TRUE(updated.empty());

    // Back to the top: arriving from below, the end of cell 3 equals the
    // view's bottom edge, so cell 4 stays in.
    clearCounts();
    moveTo(-9600.f);
    EXPECT_EQ(list->getStartIdx(), 0);
    EXPECT_EQ(list->getEndIdx(), 4);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(5));
    EXPECT_TRUE(shown(4));
    EXPECT_EQ(list->getMiddleIdx(), 0);
    EXPECT_TRUE(generated.empty());
    EXPECT_EQ(updated, (std::map<int, int>{{0, 1}}));

    // A move far past the old window hides all of it and shows the new one.
    clearCounts();
    moveTo(-5000.f);
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(shown(i)) << i;
    for (int i = list->getStartIdx(); i <= list->getEndIdx(); ++i) EXPECT_TRUE(shown(i)) << i;
    EXPECT_EQ(generated.size(), static_cast<std::size_t>(list->getEndIdx() - list->getStartIdx() + 1));

    clearCounts();
    list->refreshCurrentElements();
    EXPECT_TRUE(generated.empty());
    EXPECT_EQ(updated.size(), static_cast<std::size_t>(list->getEndIdx() - list->getStartIdx() + 1));
    EXPECT_EQ(list->getMiddleIdx(), (list->getStartIdx() + list->getEndIdx()) / 2);
}

TEST_F(CustomListViewTest, ScrollToIndexCentresTheCellWithinTheEnds) {
    makeEven();
    struct Case {
        int index;
        float y;
    };
    for (const Case& c : {Case{50, -4750.f}, Case{0, -9600.f}, Case{99, 0.f}, Case{20, -7750.f}}) {
        list->scrollToIndex(c.index);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.y) << c.index;
        EXPECT_LE(list->getStartIdx(), c.index);
        EXPECT_GE(list->getEndIdx(), c.index);
        EXPECT_NE(list->getNodeForIdx(c.index), nullptr) << c.index;
        EXPECT_FLOAT_EQ(offsets.back(), -c.y);
    }
    list->scrollToIndex(30);
    const float at = list->getInnerContainerPosition().y;
    const std::size_t heard = offsets.size();
    list->scrollToIndex(100);
    list->scrollToIndex(-1);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, at);
    EXPECT_EQ(offsets.size(), heard);
}

TEST_F(CustomListViewTest, UnequalCellsCentreByHalfTheSpanOfTheCellBefore) {
    // Cell 2 follows a cell of 300: f = (T - L) + H / 2 + S / 2 with T = 400,
    // S = 300, L = 1600, H = 400.
    makeList({100.f, 300.f, 200.f, 500.f, 500.f});
    list->scrollToIndex(2);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, (400.f - 1600.f) + 200.f + 150.f);
}

TEST_F(CustomListViewTest, ADragMovesTheWindowAndOnlyNewCellsAreMade) {
    makeEven();
    clearCounts();
    // The finger pulls the content up by 300 points.
    drag(Vec2(384.f, 100.f), Vec2(384.f, 400.f), 6);
    stepFrames(1);
    EXPECT_GE(list->getStartIdx(), 2);
    for (const auto& [i, n] : generated) {
        EXPECT_EQ(n, 1) << i;
        EXPECT_GT(i, 3);
    }
    EXPECT_FALSE(generated.empty());
}

TEST_F(CustomListViewTest, ASecondInitAndAnEmptyInitDoNothing) {
    makeEven(10);
    const std::size_t cells = list->getItems().size();
    list->initWithSizes({Size(768.f, 50.f)});
    EXPECT_EQ(list->getItems().size(), cells);

    CustomListView* empty = CustomListView::create();
    empty->initWithSizes({});
    EXPECT_TRUE(empty->getItems().empty());
    empty->scrollToIndex(0);
    EXPECT_EQ(empty->getNodeForIdx(0), nullptr);
}

}  // namespace
