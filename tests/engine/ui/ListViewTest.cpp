#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ui::ListView;
using ui::ScrollView;
using ui::Widget;

// A list that follows its own moves, as the windowed list of the map does.
class FollowingList : public ListView {
public:
    static FollowingList* create() {
        auto* v = new FollowingList();
        v->init();
        v->autorelease();
        return v;
    }
    void moveInnerContainer(const Vec2& delta, bool canStartBounceBack) override {
        ListView::moveInnerContainer(delta, canStartBounceBack);
        heard.push_back(getInnerContainerPosition().y);
    }
    std::vector<float> heard;
};

class ListViewTest : public test::EngineTest {
protected:
    static Widget* cell(float w, float h, int tag) {
        Widget* c = Widget::create();
        c->setContentSize(Size(w, h));
        c->setTag(tag);
        return c;
    }
    // 100 cells of 100 in a view 400 high at the origin (the map's list).
    FollowingList* hundredCells(Node* parent) {
        FollowingList* list = FollowingList::create();
        list->setContentSize(Size(768, 400));
        list->setItemsMargin(0);
        list->setDirection(ScrollView::Direction::VERTICAL);
        for (int i = 0; i < 100; ++i) list->pushBackCustomItem(cell(700, 100, i));
        parent->addChild(list);
        list->forceDoLayout();
        return list;
    }
};

TEST_F(ListViewTest, ItemsStackFromTheTopInOrder) {
    Scene* scene = runScene();
    FollowingList* list = hundredCells(scene);
    EXPECT_EQ(list->getInnerContainerSize(), Size(768, 10000));
    EXPECT_EQ(list->getInnerContainerPosition().y, -9600.f);  // the top shows
    ASSERT_EQ(list->getItems().size(), 100u);
    for (int i : {0, 1, 50, 99}) {
        Widget* item = list->getItem(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), i);
        EXPECT_EQ(list->getIndex(item), i);
        // Anchored at its middle, centred across the list.
        EXPECT_EQ(item->getPosition(), Vec2(384, 10000 - 100.f * i - 50));
    }
    EXPECT_EQ(list->getItem(100), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);
    EXPECT_EQ(list->getIndex(cell(1, 1, 0)), -1);
}

TEST_F(ListViewTest, MarginGravityAndLazyLayout) {
    Scene* scene = runScene();
    ListView* list = ListView::create();
    list->setContentSize(Size(768, 650));
    list->setItemsMargin(15);
    list->setGravity(ListView::Gravity::LEFT);
    scene->addChild(list);
    Widget* a = cell(100, 200, 1);
    Widget* b = cell(300, 100, 2);
    b->setAnchorPoint(Vec2(0, 0));
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    // Laid out before the next frame's drawing, not at once.
    EXPECT_EQ(a->getPosition(), Vec2::ZERO);
    stepFrames(1);
    // Less content than view: the inner area is the view, items from its top.
    EXPECT_EQ(list->getInnerContainerSize(), Size(768, 650));
    EXPECT_EQ(a->getPosition(), Vec2(50, 650 - 100));
    EXPECT_EQ(b->getPosition(), Vec2(0, 650 - 200 - 15 - 100));

    list->setGravity(ListView::Gravity::RIGHT);
    list->forceDoLayout();
    EXPECT_EQ(a->getPosition().x, 768 - 50.f);
    EXPECT_EQ(b->getPosition().x, 768 - 300.f);

    // A scaled item takes its scaled length.
    a->setScale(0.5f);
    list->forceDoLayout();
    EXPECT_EQ(a->getPosition().y, 650 - 50.f);
    EXPECT_EQ(b->getPosition().y, 650 - 100 - 15 - 100.f);
}

TEST_F(ListViewTest, InsertRemoveAndRemoveAll) {
    Scene* scene = runScene();
    ListView* list = ListView::create();
    list->setContentSize(Size(400, 400));
    scene->addChild(list);
    for (int i = 0; i < 3; ++i) list->pushBackCustomItem(cell(10, 10, i));
    list->insertCustomItem(cell(10, 10, 9), 1);
    list->insertCustomItem(cell(10, 10, 8), 99);  // past the end: appended
    auto tags = [&] {
        std::vector<int> out;
        for (Widget* w : list->getItems()) out.push_back(w->getTag());
        return out;
    };
    EXPECT_EQ(tags(), (std::vector<int>{0, 9, 1, 2, 8}));
    list->removeItem(0);
    list->removeLastItem();
    list->removeItem(17);  // out of range: nothing
    EXPECT_EQ(tags(), (std::vector<int>{9, 1, 2}));
    // An item removed by its own node leaves the items.
    list->getItem(1)->removeFromParent();
    EXPECT_EQ(tags(), (std::vector<int>{9, 2}));
    // Widgets added as children become items; other nodes do not.
    list->addChild(cell(10, 10, 5));
    list->addChild(Node::create());
    EXPECT_EQ(tags(), (std::vector<int>{9, 2, 5}));
    EXPECT_EQ(list->getChildrenCount(), 4u);
    list->removeAllChildren();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getChildrenCount(), 0u);
    list->pushBackCustomItem(cell(10, 10, 1));
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
}

TEST_F(ListViewTest, AnItemAddedAgainIsListedOnceAtItsNewPlace) {
    Scene* scene = runScene();
    ListView* list = ListView::create();
    list->setContentSize(Size(400, 400));
    scene->addChild(list);
    std::vector<Widget*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(cell(10, 10, i));
        list->pushBackCustomItem(cells.back());
    }
    auto tags = [&] {
        std::vector<int> out;
        for (Widget* w : list->getItems()) out.push_back(w->getTag());
        return out;
    };
    list->pushBackCustomItem(cells[2]);  // listed already: nothing
    // Taken out by its own node, then pushed back with no read between.
    cells[1]->retain();
    cells[1]->removeFromParent();
    list->pushBackCustomItem(cells[1]);
    cells[1]->release();
    // Taken out, then inserted in the middle.
    cells[3]->retain();
    cells[3]->removeFromParent();
    list->insertCustomItem(cells[3], 1);
    cells[3]->release();
    EXPECT_EQ(tags(), (std::vector<int>{0, 3, 2, 1}));
    list->forceDoLayout();
    // Stacked from the top in that order, none twice.
    EXPECT_GT(cells[3]->getPositionY(), cells[2]->getPositionY());
    EXPECT_GT(cells[2]->getPositionY(), cells[1]->getPositionY());
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 4u);
}

// The map's scroll-to-cell: jump to the bottom end, then one scroll step
// that passes through moveInnerContainer.
TEST_F(ListViewTest, JumpThenScrollStepLandsWhereTheWindowExpects) {
    Scene* scene = runScene();
    FollowingList* list = hundredCells(scene);
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerPosition().y, 0.f);
    EXPECT_TRUE(list->heard.empty());  // a jump is no move
    list->scrollChildren(Vec2(0, -4750));
    ASSERT_EQ(list->heard.size(), 1u);
    EXPECT_EQ(list->heard.back(), -4750.f);

    // jumpToItem: the middle of cell 50 at the middle of the view.
    list->jumpToItem(50, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    EXPECT_EQ(list->getInnerContainerPosition().y, -4750.f);
    // The first and last cells cannot come to the middle: the range holds.
    list->jumpToItem(0, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    EXPECT_EQ(list->getInnerContainerPosition().y, -9600.f);
    list->jumpToItem(99, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    EXPECT_EQ(list->getInnerContainerPosition().y, 0.f);
    list->jumpToItem(100, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));  // no such item
    EXPECT_EQ(list->getInnerContainerPosition().y, 0.f);

    // scrollToItem moves there over time, every step through the override.
    list->heard.clear();
    list->scrollToItem(10, Vec2(0.5f, 1.f), Vec2(0.5f, 1.f), 0.5f);  // cell 10's top at the view's top
    stepSeconds(0.5f);
    EXPECT_EQ(list->getInnerContainerPosition().y, -9600.f + 1000.f);
    EXPECT_EQ(list->heard.size(), 30u);
    EXPECT_EQ(list->heard.back(), -8600.f);
}

TEST_F(ListViewTest, ScrollToTopOverTimeEased) {
    Scene* scene = runScene();
    ListView* requests = ListView::create();
    requests->setContentSize(Size(768, 770));
    requests->setItemsMargin(5);
    requests->setBounceEnabled(true);
    requests->setSwallowTouches(false);
    for (int i = 0; i < 10; ++i) requests->pushBackCustomItem(cell(700, 150, i));
    scene->addChild(requests);
    requests->forceDoLayout();
    EXPECT_EQ(requests->getInnerContainerSize().height, 10 * 150 + 9 * 5.f);
    requests->jumpToBottom();
    requests->scrollToTop(2.f, true);
    stepSeconds(1.f);
    const float minY = 770.f - 1545.f;
    EXPECT_NEAR(requests->getInnerContainerPosition().y, minY * 0.875f, 0.1f);
    stepSeconds(1.f);
    EXPECT_EQ(requests->getInnerContainerPosition().y, minY);
}

TEST_F(ListViewTest, HorizontalListRunsLeftToRight) {
    Scene* scene = runScene();
    ListView* list = ListView::create();
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    list->setContentSize(Size(300, 100));
    list->setItemsMargin(10);
    for (int i = 0; i < 4; ++i) list->pushBackCustomItem(cell(100, 50, i));
    scene->addChild(list);
    list->forceDoLayout();
    EXPECT_EQ(list->getGravity(), ListView::Gravity::CENTER_VERTICAL);
    EXPECT_EQ(list->getInnerContainerSize(), Size(430, 100));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(50, 50));
    EXPECT_EQ(list->getItem(3)->getPosition(), Vec2(380, 50));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2::ZERO);  // the left end shows
    list->scrollToPercentHorizontal(100.f, 0.f, false);
    EXPECT_EQ(list->getInnerContainerPosition().x, -130.f);
}

TEST_F(ListViewTest, TouchOnAnItemSelectsItAndADragScrolls) {
    Scene* scene = runScene();
    FollowingList* list = hundredCells(scene);
    for (Widget* w : list->getItems()) w->setTouchEnabled(true);
    std::vector<ListView::EventType> events;
    list->addEventListener([&](Ref*, ListView::EventType e) { events.push_back(e); });
    tap(Vec2(384, 350));  // cell 0 shows at y 300..400
    EXPECT_EQ(list->getCurSelectedIndex(), 0);
    EXPECT_EQ(events, (std::vector<ListView::EventType>{ListView::EventType::ON_SELECTED_ITEM_START,
                                                        ListView::EventType::ON_SELECTED_ITEM_END}));
    drag(Vec2(384, 150), Vec2(384, 350));
    EXPECT_EQ(list->getInnerContainerPosition().y, -9400.f);
    EXPECT_EQ(list->getCurSelectedIndex(), 2);
    EXPECT_EQ(events.size(), 3u);  // a drag is no selection
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The windowed list of the map builds its cells and lays them out before it
// joins the screen, then reads the inner container's position; a bounce
// back after an over-drag passes through the move override too, so the
// window follows it to the end.
TEST_F(ListViewTest, LaidOutBeforeEnteringAndBounceBackPassesTheOverride) {
    FollowingList* list = FollowingList::create();
    list->setContentSize(Size(768, 400));
    list->setDirection(ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    for (int i = 0; i < 100; ++i) {
        Widget* c = cell(700, 100, i);
        list->pushBackCustomItem(c);
        ASSERT_NE(c->getParent(), nullptr);
        c->setPosition(c->getParent()->getContentSize().width / 2, c->getPositionY());
    }
    list->forceDoLayout();
    EXPECT_EQ(list->getInnerContainerPosition().y, -9600.f);
    EXPECT_EQ(list->getItem(3)->getPosition(), Vec2(384, 10000 - 350.f));
    EXPECT_TRUE(list->heard.empty());

    Scene* scene = runScene();
    scene->addChild(list);
    EXPECT_EQ(list->getInnerContainerPosition().y, -9600.f);
    // Pull the top of the list down past its end, let go: it springs back.
    drag(Vec2(384, 300), Vec2(384, 100), 4);
    ASSERT_FALSE(list->heard.empty());
    EXPECT_LT(list->heard.back(), -9600.f);
    const std::size_t duringDrag = list->heard.size();
    stepSeconds(1.f);
    EXPECT_GT(list->heard.size(), duringDrag);
    EXPECT_EQ(list->getInnerContainerPosition().y, -9600.f);
    EXPECT_EQ(list->heard.back(), -9600.f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The friend pickers: each tile of a row has its own touch listener that
// claims every touch without swallowing it, so the list still scrolls
// under a drag that starts on a tile, and a tap reaches both.
TEST_F(ListViewTest, TileListenersThatDoNotSwallowLeaveTheListScrolling) {
    Scene* scene = runScene();
    ListView* list = ListView::create();
    list->setContentSize(Size(768, 650));
    list->setItemsMargin(15);
    list->setBounceEnabled(true);
    list->setClippingEnabled(true);
    list->setSwallowTouches(false);
    list->setTouchEnabled(true);
    std::vector<std::string> tileLog;
    for (int i = 0; i < 8; ++i) {
        Widget* row = cell(700, 200, i + 1);
        Node* tile = Node::create();
        tile->setContentSize(Size(150, 150));
        tile->setPosition(25, 25);
        row->addChild(tile);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(false);
        l->onTouchBegan = [&tileLog, i](Touch*, Event*) {
            tileLog.push_back("began " + std::to_string(i));
            return true;
        };
        l->onTouchEnded = [&tileLog, i](Touch*, Event*) { tileLog.push_back("ended " + std::to_string(i)); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, tile);
        list->pushBackCustomItem(row);
    }
    scene->addChild(list);
    list->forceDoLayout();
    const float top = list->getInnerContainerPosition().y;
    EXPECT_EQ(top, 650.f - (8 * 200 + 7 * 15));

    // Row 0 shows at 450..650 of the list; its tile at 475..625 across 25..175.
    drag(Vec2(100, 500), Vec2(100, 700), 4);
    EXPECT_EQ(list->getInnerContainerPosition().y, top + 200.f);
    // Every tile claims every touch (it checks the point itself), so all
    // eight heard the touch begin and end.
    int began = 0, ended = 0;
    for (const std::string& e : tileLog) (e.rfind("began", 0) == 0 ? began : ended)++;
    EXPECT_EQ(began, 8);
    EXPECT_EQ(ended, 8);
}

}  // namespace
}  // namespace engine
