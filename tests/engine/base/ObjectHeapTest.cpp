// The object heap engine objects are made in: objects made one after another
// lie one after another, freed memory is filled again lowest address first
// whatever order it was freed in (so a rebuilt scene lies where the first
// one did), and objects cross threads and outlive the thread that made them.
//
// Tests that look at addresses run in threads of their own: a fresh thread
// has no segment yet and starts on a fresh or an ended thread's one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerTouch.h"
#include "engine/base/Node.h"
#include "engine/base/ObjectHeap.h"
#include "engine/base/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MemoryPatterns.h"

using namespace engine;

namespace {

using Heap = ObjectHeap;

using engine::test::address;
using engine::test::exchangeBetweenThreads;
using engine::test::ExchangeDamage;
using engine::test::fill;
using engine::test::intact;
using engine::test::onNewThread;

// The sizes of one piece of a scene: a node, two moves, their sequence, the
// repeat around it.
constexpr std::size_t kPiece[] = {232, 88, 88, 120, 72};
constexpr std::size_t kPieceSizes = sizeof(kPiece) / sizeof(kPiece[0]);

struct Made {
    void* p;
    std::size_t bytes;
};

std::vector<Made> makePieces(std::size_t pieces) {
    std::vector<Made> made;
    for (std::size_t i = 0; i < pieces * kPieceSizes; ++i) {
        const std::size_t bytes = kPiece[i % kPieceSizes];
        made.push_back(Made{Heap::allocate(bytes), bytes});
    }
    return made;
}

TEST(ObjectHeapTest, EverySizeGetsWholeGranulesOrTheGlobalHeap) {
    struct Case {
        std::size_t bytes;
        std::size_t slot;
        bool inHeap;
    };
    const Case cases[] = {
        {0, 16, true},    {1, 16, true},    {16, 16, true},      {17, 32, true},
        {232, 240, true}, {1023, 1024, true}, {1024, 1024, true}, {1025, 1025, false},
    };
    onNewThread([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.bytes);
            EXPECT_EQ(Heap::slotSize(c.bytes), c.slot);
            void* p = Heap::allocate(c.bytes);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(address(p) % Heap::kAlignment, 0u);
            if (c.inHeap && c.bytes >= Heap::kLineStartBytes) {
                EXPECT_EQ(address(p) % Heap::kLineBytes, 0u);
            }
            EXPECT_EQ(Heap::contains(p), c.inHeap);
            fill(p, c.bytes, 3);
            EXPECT_TRUE(intact(p, c.bytes, 3));
            Heap::deallocate(p, c.bytes);
        }
    });
}

TEST(ObjectHeapTest, ObjectsMadeOneAfterAnotherLieOneAfterAnother) {
    onNewThread([] {
        // A move 24 bytes larger, so the pieces do not all happen to keep
        // their nodes on a line.
        std::vector<Made> made;
        for (std::size_t i = 0; i < 200 * kPieceSizes; ++i) {
            const std::size_t bytes = kPiece[i % kPieceSizes] + (i % kPieceSizes == 1 ? 24 : 0);
            made.push_back(Made{Heap::allocate(bytes), bytes});
        }
        std::size_t adjacent = 0;
        for (std::size_t i = 1; i < made.size(); ++i) {
            const std::uintptr_t end = address(made[i - 1].p) + Heap::slotSize(made[i - 1].bytes);
            // Right after the one before, or (a large one) on the next line.
            const std::uintptr_t at = made[i].bytes >= Heap::kLineStartBytes
                                          ? (end + Heap::kLineBytes - 1) / Heap::kLineBytes * Heap::kLineBytes
                                          : end;
            if (address(made[i].p) == at) ++adjacent;
            if (made[i].bytes >= Heap::kLineStartBytes) {
                EXPECT_EQ(address(made[i].p) % Heap::kLineBytes, 0u);
            }
        }
        // Only where one segment ends and the next begins may an object lie
        // elsewhere.
        const std::size_t bytes = 200 * (240 + 112 + 96 + 128 + 80 + 64);
        EXPECT_GE(adjacent + 1 + bytes / Heap::kSegmentBytes + 1, made.size());
        for (const Made& m : made) Heap::deallocate(m.p, m.bytes);
    });
}

TEST(ObjectHeapTest, MemoryFreedInAnyOrderIsFilledAgainLowestAddressFirst) {
    onNewThread([] {
        // Taken down in another order than made (a scene's destruction
        // follows its drawing order, not its creation), and built again.
        std::mt19937 random(7);
        auto takeDown = [&random](std::vector<Made> made) {
            std::shuffle(made.begin(), made.end(), random);
            for (const Made& m : made) Heap::deallocate(m.p, m.bytes);
        };
        // The first build's segments came in whatever order the system gave
        // them; once given back, they are filled in address order.
        takeDown(makePieces(2000));
        const std::vector<Made> first = makePieces(2000);
        takeDown(first);
        const std::vector<Made> again = makePieces(2000);
        for (std::size_t i = 1; i < first.size(); ++i) ASSERT_LT(address(first[i - 1].p), address(first[i].p)) << i;
        ASSERT_EQ(again.size(), first.size());
        std::size_t same = 0;
        for (std::size_t i = 0; i < first.size(); ++i) same += again[i].p == first[i].p;
        EXPECT_EQ(same, first.size()) << "the rebuilt objects are not where the first ones were";

        // A hole is filled from its start by what comes next, as far as it
        // fits; what does not fit goes on past it.
        const Made hole = again[6];  // an 88-byte move: 96 bytes
        Heap::deallocate(hole.p, hole.bytes);
        void* fits = Heap::allocate(72);
        EXPECT_EQ(fits, hole.p);
        void* rest = Heap::allocate(16);
        EXPECT_EQ(address(rest), address(hole.p) + 80);
        void* bigger = Heap::allocate(232);
        EXPECT_GT(address(bigger), address(again.back().p));
        Heap::deallocate(bigger, 232);
        Heap::deallocate(fits, 72);
        Heap::deallocate(rest, 16);
        for (const Made& m : again)
            if (m.p != hole.p) Heap::deallocate(m.p, m.bytes);
    });
}

TEST(ObjectHeapTest, ObjectsFreedOnAnotherThreadAndAnEndedThreadsSegmentsAreUsedAgain) {
    constexpr std::size_t kBytes = 100;
    constexpr std::size_t kCount = 100;  // well within one segment
    std::vector<void*> made;
    onNewThread([&] {
        for (std::size_t i = 0; i < kCount; ++i) made.push_back(Heap::allocate(kBytes));
        // The thread ends with all of them alive.
    });
    // Freed here, on another thread than the one that made them, after that
    // one has ended.
    for (void* p : made) Heap::deallocate(p, kBytes);
    const std::size_t segments = Heap::segmentCount();
    std::vector<void*> reused;
    onNewThread([&] {
        for (std::size_t i = 0; i < kCount; ++i) reused.push_back(Heap::allocate(kBytes));
        for (void* p : reused) Heap::deallocate(p, kBytes);
    });
    EXPECT_EQ(reused, made) << "the new thread did not fill the ended thread's segment from its start";
    EXPECT_EQ(Heap::segmentCount(), segments) << "a new segment was taken while an ended thread's was free";
}

// Frees (and makes) an object in its destructor. Made on a thread before the
// heap's own thread state, it ends after that state is gone, as a static
// destructor does at process exit.
struct LateFree {
    static constexpr std::size_t kBytes = 700;
    void* object = nullptr;
    bool* result = nullptr;
    ~LateFree() {
        if (!object) return;
        const bool wasIntact = intact(object, kBytes, 7);
        void* other = Heap::allocate(kBytes);
        fill(other, kBytes, 8);
        const bool bothIntact = intact(other, kBytes, 8) && intact(object, kBytes, 7);
        const bool inHeap = Heap::contains(other) && Heap::contains(object);
        Heap::deallocate(other, kBytes);
        Heap::deallocate(object, kBytes);
        *result = wasIntact && bothIntact && inHeap;
    }
};
thread_local LateFree t_lateFree;

TEST(ObjectHeapTest, FreesAndRequestsAfterAThreadsHeapIsGoneStillWork) {
    for (int round = 0; round < 3; ++round) {
        bool fine = false;
        onNewThread([&] {
            LateFree& late = t_lateFree;  // constructed before the heap's thread state
            late.result = &fine;
            late.object = Heap::allocate(LateFree::kBytes);
            fill(late.object, LateFree::kBytes, 7);
        });
        EXPECT_TRUE(fine) << "round " << round;
    }
}

TEST(ObjectHeapTest, ManyThreadsAtOnceKeepEveryObjectsBytes) {
    constexpr int kThreads = 8;
    auto allocate = [](std::size_t bytes) { return Heap::allocate(bytes); };
    auto deallocate = [](void* p, std::size_t bytes) { Heap::deallocate(p, bytes); };
    const std::size_t start = Heap::segmentCount();
    const ExchangeDamage first = exchangeBetweenThreads(kThreads, 3000, Heap::kLargestSize, 1, true, allocate, deallocate);
    const std::size_t afterFirst = Heap::segmentCount();
    // The second wave lives on the segments the first left behind, give or
    // take a few where its draw needs more at once.
    const ExchangeDamage second =
        exchangeBetweenThreads(kThreads, 3000, Heap::kLargestSize, 100, true, allocate, deallocate);
    for (int t = 0; t < kThreads; ++t) {
        const std::size_t k = static_cast<std::size_t>(t);
        EXPECT_EQ(first.perThread[k] + second.perThread[k], 0) << "thread " << t;
    }
    EXPECT_EQ(first.handedOver + second.handedOver, 0);
    EXPECT_LE(Heap::segmentCount() - afterFirst, (afterFirst - start) / 4 + kThreads);
}

class SceneInTheObjectHeapTest : public engine::test::EngineTest {
protected:
    struct Piece {
        Node* node;
        Action* action;
        EventListener* listener;
    };

    // A board of pieces, each a node with a repeating move and a listener,
    // as a game board is built; children alternate in z, so they are drawn
    // (and destroyed) in another order than they were made.
    std::vector<Piece> buildBoard(Scene* scene, int pieces) {
        Node* board = Node::create();
        scene->addChild(board);
        std::vector<Piece> made;
        for (int i = 0; i < pieces; ++i) {
            Node* node = Node::create();
            board->addChild(node, i % 5);
            Action* action = node->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.5f, Vec2(20, 0)), MoveBy::create(0.5f, Vec2(-20, 0)), nullptr)));
            auto* listener = EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](Touch*, Event*) { return false; };
            director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
            made.push_back(Piece{node, action, listener});
        }
        stepFrames(1);
        return made;
    }
};

TEST_F(SceneInTheObjectHeapTest, ARebuiltSceneLiesWhereTheOneBeforeItDidEachPieceTogether) {
    Scene* scene = runScene();
    std::vector<std::vector<Piece>> builds;
    for (int round = 0; round < 3; ++round) {
        builds.push_back(buildBoard(scene, 1500));
        EXPECT_EQ(Heap::contains(builds.back().front().node), Heap::kServesObjects);
        builds.back().front().node->getParent()->removeFromParent();
        stepFrames(1);
    }
    if (!Heap::kServesObjects) return;  // objects come from the global heap in this build
    // The first build may fill holes other tests left; from then on each
    // build finds the memory the one before it gave back.
    const std::vector<Piece>& before = builds[1];
    const std::vector<Piece>& after = builds[2];
    std::size_t moved = 0;
    std::size_t apart = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        moved += after[i].node != before[i].node || after[i].action != before[i].action ||
                 after[i].listener != before[i].listener;
        // A piece's objects were made together and lie together.
        const std::uintptr_t node = address(after[i].node);
        for (const void* p : {static_cast<const void*>(after[i].action), static_cast<const void*>(after[i].listener)})
            apart += address(p) < node || address(p) - node > 1024;
    }
    EXPECT_EQ(moved, 0u);
    // Except where a piece straddles two segments (a piece takes less than
    // 1 KiB).
    const std::size_t segments = after.size() * 1024 / Heap::kSegmentBytes + 2;
    EXPECT_LE(apart, 2 * segments) << "pieces' objects lie apart from their nodes";
}

}  // namespace
