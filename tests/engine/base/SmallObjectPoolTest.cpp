// The small-object pool: address order and reuse within a class, alignment
// and the class boundaries, slots crossing threads and outliving a thread's
// cache, many threads at once, and the services' records made in it.
//
// Tests that look at which slot comes next run in threads of their own (a
// fresh thread holds no free slots) and each uses a size class no other test
// here uses, so they hold in one process as well as one test at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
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
#include "engine/base/Scene.h"
#include "engine/base/SmallObjectPool.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MemoryPatterns.h"

using namespace engine;

namespace {

using Pool = SmallObjectPool;

using engine::test::address;
using engine::test::exchangeBetweenThreads;
using engine::test::ExchangeDamage;
using engine::test::fill;
using engine::test::intact;
using engine::test::onNewThread;

TEST(SmallObjectPoolTest, SlotsOfOneClassFollowEachOtherAndTheLastFreedComesBackFirst) {
    constexpr std::size_t kBytes = 1000;  // the 1024-byte class
    const std::size_t slot = Pool::slotSize(kBytes);
    ASSERT_EQ(slot, 1024u);
    const std::size_t perChunk = Pool::kChunkBytes / slot;
    onNewThread([&] {
        // Free slots other threads left in the depot come first; take them
        // until the pool carves a new chunk, whose start this one is.
        std::vector<void*> earlier;
        const std::size_t chunks = Pool::chunkCount();
        void* first = nullptr;
        while (Pool::chunkCount() == chunks) {
            first = Pool::allocate(kBytes);
            earlier.push_back(first);
        }
        earlier.pop_back();
        std::vector<void*> run{first};
        for (std::size_t i = 1; i < perChunk; ++i) run.push_back(Pool::allocate(kBytes));
        for (std::size_t i = 1; i < perChunk; ++i) {
            ASSERT_EQ(address(run[i]), address(run[0]) + i * slot) << "slot " << i;
        }
        EXPECT_EQ(Pool::chunkCount(), chunks + 1);
        EXPECT_TRUE(Pool::contains(run[0]));
        EXPECT_TRUE(Pool::contains(run[perChunk - 1]));

        // Freed slots come back last-freed first, before any new memory.
        for (std::size_t i : {10u, 3u, 40u}) Pool::deallocate(run[i], kBytes);
        EXPECT_EQ(Pool::allocate(kBytes), run[40]);
        EXPECT_EQ(Pool::allocate(kBytes), run[3]);
        EXPECT_EQ(Pool::allocate(kBytes), run[10]);
        EXPECT_EQ(Pool::chunkCount(), chunks + 1);

        // The chunk is used up: the next slot starts another.
        void* next = Pool::allocate(kBytes);
        EXPECT_EQ(Pool::chunkCount(), chunks + 2);
        Pool::deallocate(next, kBytes);
        for (void* p : run) Pool::deallocate(p, kBytes);
        for (void* p : earlier) Pool::deallocate(p, kBytes);
    });
}

TEST(SmallObjectPoolTest, EverySizeIsAlignedAndGetsItsClassOrTheGlobalHeap) {
    struct Case {
        std::size_t bytes;
        std::size_t slot;
        bool pooled;
    };
    const Case cases[] = {
        {0, 16, true},       {1, 16, true},       {15, 16, true},      {16, 16, true},     {17, 32, true},
        {255, 256, true},    {256, 256, true},    {257, 272, true},    {511, 512, true},   {512, 512, true},
        {513, 576, true},    {576, 576, true},    {577, 640, true},    {1023, 1024, true}, {1024, 1024, true},
        {1025, 1025, false}, {4096, 4096, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Pool::slotSize(c.bytes), c.slot);
        // Two at once, so neither hides a slot shared with the other.
        void* a = Pool::allocate(c.bytes);
        void* b = Pool::allocate(c.bytes);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a, b);
        EXPECT_EQ(address(a) % Pool::kAlignment, 0u);
        EXPECT_EQ(address(b) % Pool::kAlignment, 0u);
        EXPECT_EQ(Pool::contains(a), c.pooled);
        const std::size_t used = std::max<std::size_t>(c.bytes, 1);
        fill(a, used, 1);
        fill(b, used, 2);
        EXPECT_TRUE(intact(a, used, 1));
        EXPECT_TRUE(intact(b, used, 2));
        Pool::deallocate(a, c.bytes);
        Pool::deallocate(b, c.bytes);
    }
    Pool::deallocate(nullptr, 64);
}

struct Entry : PoolAllocated {
    int id = 0;
    double weight = 0.0;
};
struct alignas(64) WideEntry : PoolAllocated {
    char bytes[100];
};
struct BigEntry : PoolAllocated {
    char bytes[3000];
};

TEST(SmallObjectPoolTest, PoolAllocatedTypesKeepTheirAlignmentAndLargeOnesUseTheGlobalHeap) {
    auto* entry = new Entry();
    auto* wide = new WideEntry();
    auto* big = new BigEntry();
    EXPECT_EQ(Pool::contains(entry), Pool::kServesPooledTypes);
    EXPECT_EQ(address(wide) % 64, 0u);
    EXPECT_FALSE(Pool::contains(wide));
    EXPECT_FALSE(Pool::contains(big));
    std::memset(big->bytes, 0x5a, sizeof(big->bytes));
    delete entry;
    delete wide;
    delete big;
}

// The services' per-node lists: a buffer that grows through the classes
// keeps its contents, lies in the pool while it is small and leaves it once
// it outgrows the largest class.
TEST(SmallObjectPoolTest, PoolVectorsGrowThroughTheClassesIntoTheGlobalHeap) {
    PoolVector<std::uint64_t> list;
    bool leftThePool = false;
    for (std::uint64_t i = 0; i < 1000; ++i) {
        list.push_back(i * 7919u);
        const bool inPool = Pool::contains(list.data());
        if (list.capacity() * sizeof(std::uint64_t) <= Pool::kLargestSize) {
            EXPECT_EQ(inPool, Pool::kServesPooledTypes) << list.capacity();
        } else {
            leftThePool = leftThePool || !inPool;
            EXPECT_FALSE(inPool) << list.capacity();
        }
    }
    EXPECT_TRUE(leftThePool);
    for (std::uint64_t i = 0; i < 1000; ++i) ASSERT_EQ(list[i], i * 7919u);
    PoolVector<std::uint64_t> copy = list;
    list.clear();
    list.shrink_to_fit();
    EXPECT_EQ(copy.size(), 1000u);
    EXPECT_EQ(copy.back(), 999u * 7919u);
}

TEST(SmallObjectPoolTest, ASlotFreedOnAnotherThreadIsReusedThereAndOutlivesThatThread) {
    constexpr std::size_t kBytes = 300;  // the 304-byte class
    constexpr std::size_t kCount = 100;
    std::vector<void*> made;
    onNewThread([&] {
        for (std::size_t i = 0; i < kCount; ++i) made.push_back(Pool::allocate(kBytes));
    });
    void* lastFreed = nullptr;
    onNewThread([&] {
        // Slots made on the first thread, freed here: they join this
        // thread's slots, and the last freed is the next one given here.
        for (void* p : made) Pool::deallocate(p, kBytes);
        void* again = Pool::allocate(kBytes);
        EXPECT_EQ(again, made.back());
        Pool::deallocate(again, kBytes);
        lastFreed = again;
        // The thread ends holding all of them.
    });
    const std::size_t chunks = Pool::chunkCount();
    std::vector<void*> reused;
    onNewThread([&] {
        for (std::size_t i = 0; i < kCount; ++i) reused.push_back(Pool::allocate(kBytes));
        for (void* p : reused) Pool::deallocate(p, kBytes);
    });
    EXPECT_EQ(reused.front(), lastFreed);
    EXPECT_EQ(std::set<void*>(reused.begin(), reused.end()), std::set<void*>(made.begin(), made.end()));
    EXPECT_EQ(Pool::chunkCount(), chunks) << "the ended thread's slots were carved anew";
}

// Frees (and makes) a slot in its destructor. Made on a thread before the
// pool's own thread state, it ends after that state has gone to the depot,
// as a static destructor does at process exit.
struct LateFree {
    static constexpr std::size_t kBytes = 700;  // the 704-byte class
    void* slot = nullptr;
    void** freed = nullptr;
    bool intactAtEnd = false;
    ~LateFree() {
        if (!slot) return;
        intactAtEnd = intact(slot, kBytes, 7);
        void* other = Pool::allocate(kBytes);
        fill(other, kBytes, 8);
        Pool::deallocate(other, kBytes);
        Pool::deallocate(slot, kBytes);
        *freed = slot;
        *result = intactAtEnd;
    }
    bool* result = nullptr;
};
thread_local LateFree t_lateFree;

TEST(SmallObjectPoolTest, FreesAfterAThreadsCacheIsGoneGoToTheDepot) {
    void* freed = nullptr;
    bool intactAtEnd = false;
    onNewThread([&] {
        LateFree& late = t_lateFree;  // constructed before the pool's thread state
        late.freed = &freed;
        late.result = &intactAtEnd;
        late.slot = Pool::allocate(LateFree::kBytes);
        fill(late.slot, LateFree::kBytes, 7);
    });
    ASSERT_NE(freed, nullptr);
    EXPECT_TRUE(intactAtEnd);
    void* next = nullptr;
    onNewThread([&] {
        next = Pool::allocate(LateFree::kBytes);
        Pool::deallocate(next, LateFree::kBytes);
    });
    EXPECT_EQ(next, freed) << "the slot freed last went to the depot's top";
}

TEST(SmallObjectPoolTest, ManyThreadsAtOnceKeepEveryObjectsBytes) {
    constexpr int kThreads = 8;
    auto allocate = [](std::size_t bytes) { return Pool::allocate(bytes); };
    auto deallocate = [](void* p, std::size_t bytes) { Pool::deallocate(p, bytes); };
    // The second wave's threads live on what the first wave's left behind
    // (give or take a chunk per thread where its draw needs more of a class).
    // They start from the first wave's seeds and run one at a time, so what
    // they need at once never exceeds what the first wave's threads held
    // together, however the machine happened to interleave those.
    const std::size_t start = Pool::chunkCount();
    const ExchangeDamage first = exchangeBetweenThreads(kThreads, 3000, Pool::kLargestSize, 1, true, allocate, deallocate);
    const std::size_t afterFirst = Pool::chunkCount();
    const ExchangeDamage second = exchangeBetweenThreads(kThreads, 3000, Pool::kLargestSize, 1, false, allocate, deallocate);
    for (int t = 0; t < kThreads; ++t) {
        const std::size_t k = static_cast<std::size_t>(t);
        EXPECT_EQ(first.perThread[k] + second.perThread[k], 0) << "thread " << t;
    }
    EXPECT_EQ(first.handedOver + second.handedOver, 0);
    EXPECT_LE(Pool::chunkCount() - afterFirst, (afterFirst - start) / 4 + kThreads);
}

class ServiceRecordsInThePoolTest : public engine::test::EngineTest {};

// What the services keep for a node comes from the pool and goes back to it
// when the node goes; the node itself lies in the object heap.
TEST_F(ServiceRecordsInThePoolTest, ActionsAndListenersOfANodeTakeAndGiveBackPoolSlots) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    stepFrames(1);
    const Pool::ThreadCounts before = Pool::threadCounts();
    // Long enough that the sequence keeps its parts in the pool, not in itself.
    node->runAction(Sequence::create(MoveBy::create(1.f, Vec2(10, 0)), MoveBy::create(1.f, Vec2(-10, 0)),
                                     MoveBy::create(1.f, Vec2(0, 10)), MoveBy::create(1.f, Vec2(0, -10)), nullptr));
    // And more actions than the node's record keeps in itself.
    node->runAction(RotateBy::create(1.f, 90.f));
    node->runAction(ScaleTo::create(1.f, 2.f));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return false; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    const Pool::ThreadCounts during = Pool::threadCounts();
    EXPECT_FALSE(Pool::contains(node));
    node->removeFromParent();
    stepFrames(1);
    const Pool::ThreadCounts after = Pool::threadCounts();
    if (Pool::kServesPooledTypes) {
        // The entries, the target record and its list, the sequence's part
        // block, the node's listener record and its list.
        EXPECT_GE(during.allocations - before.allocations, 6u);
        // Everything taken for the node, and for its removal, is given back.
        EXPECT_EQ(after.deallocations - before.deallocations, after.allocations - before.allocations);
    } else {
        EXPECT_EQ(during.allocations, before.allocations);
    }
}

}  // namespace
