// A service's records, each knowing its slot: removal leaves a hole, the
// holes go when the records next grow past them, and every record stays
// reachable at the slot it knows.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

#include "engine/base/OwnedSlots.h"

using namespace engine;

namespace {

struct Record {
    int id = 0;
    std::uint32_t index = 0;
    int* destroyed = nullptr;
    ~Record() { ++*destroyed; }
};

TEST(OwnedSlotsTest, RecordsStayAtTheSlotTheyKnowThroughAnyMixOfAddsAndRemovals) {
    OwnedSlots<Record> slots;
    int destroyed = 0;
    std::mt19937 random(3);
    std::vector<Record*> live;
    int made = 0;
    for (int step = 0; step < 5000; ++step) {
        const bool adding = live.empty() || random() % 3 != 0;
        if (adding) {
            auto r = std::make_unique<Record>();
            r->id = made++;
            r->destroyed = &destroyed;
            live.push_back(slots.add(std::move(r)));
        } else {
            const std::size_t k = random() % live.size();
            slots.remove(live[k]);
            live[k] = live.back();
            live.pop_back();
        }
        // Every live record is where it says; the other slots are holes,
        // no more than half of them right after the records grew.
        std::size_t found = 0;
        for (std::size_t i = 0; i < slots.slots(); ++i) {
            if (Record* r = slots.at(i)) {
                ASSERT_EQ(r->index, i);
                ++found;
            }
        }
        ASSERT_EQ(found, live.size());
        if (adding) {
            ASSERT_LE(slots.slots(), 2 * live.size() + 1);
        }
    }
    EXPECT_EQ(destroyed, made - static_cast<int>(live.size()));
    // Taking every record away leaves no slot at all.
    for (Record* r : live) slots.remove(r);
    EXPECT_EQ(slots.slots(), 0u);
    EXPECT_EQ(destroyed, made);
}

TEST(OwnedSlotsTest, RemovalsMoveNoOtherRecord) {
    OwnedSlots<Record> slots;
    int destroyed = 0;
    std::vector<Record*> made;
    for (int i = 0; i < 8; ++i) {
        auto r = std::make_unique<Record>();
        r->destroyed = &destroyed;
        made.push_back(slots.add(std::move(r)));
    }
    for (int i : {0, 2, 4, 6, 7}) slots.remove(made[static_cast<std::size_t>(i)]);
    for (int i : {1, 3, 5}) EXPECT_EQ(made[static_cast<std::size_t>(i)]->index, static_cast<std::uint32_t>(i));
    EXPECT_EQ(slots.slots(), 8u);
    // The next record drops the holes first.
    auto r = std::make_unique<Record>();
    r->destroyed = &destroyed;
    Record* added = slots.add(std::move(r));
    EXPECT_EQ(slots.slots(), 4u);
    EXPECT_EQ(added->index, 3u);
    EXPECT_EQ(made[1]->index, 0u);
    EXPECT_EQ(made[5]->index, 2u);
    slots.clear();
    EXPECT_EQ(destroyed, 9);
}

}  // namespace
