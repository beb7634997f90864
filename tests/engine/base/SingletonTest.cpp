// The one-instance base: made once and set up after it is stored, ended and
// made again by the test reset in the stated order, never reset when it
// lives for the process, and made once when threads race for it.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/base/Singleton.h"

namespace {

// The test empties this list just before the reset it checks, so the comparison sees only the
// endings which that reset causes.
std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

class Early : public engine::Singleton<Early, engine::resetOrder::kReporting> {
public:
    ~Early() { events().push_back("early ends"); }
};

class Late : public engine::Singleton<Late, engine::resetOrder::kConfiguration> {
public:
    // existingInstance() only looks and makes nothing. With getInstance() here, an Early that had
    // already ended would be made again in the middle of the reset.
    ~Late() {
        // Still there while the earlier service ends.
        events().push_back(Early::existingInstance() ? "late ends after early: no" : "late ends");
    }
};

// Its set-up reaches the instance again, as a service's set-up may reach a
// second service that reaches the first.
class SelfReaching : public engine::Singleton<SelfReaching, engine::resetOrder::kGame> {
public:
    SelfReaching* seenBySetUp = nullptr;
    int setUps = 0;

private:
    // The constructor and the set-up hook are private, so the base needs this friendship to make
    // the object and to call onInstanceCreated().
    friend Singleton;
    SelfReaching() = default;
    void onInstanceCreated() {
        ++setUps;
        // Works only because the pointer is stored before the set-up runs. Stored afterwards, this
        // inner call would find no instance and start making a second one.
        seenBySetUp = getInstance();
    }
};

class Counted : public engine::Ref, public engine::Singleton<Counted, engine::resetOrder::kGame> {
public:
    // Counts living objects, not the stored instance, so it reaches 2 while a held old object and
    // its successor exist side by side.
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

class ProcessWide : public engine::Singleton<ProcessWide, engine::resetOrder::kProcess> {
public:
    int value = 0;
};

class ClearedInPlace : public engine::Singleton<ClearedInPlace, engine::resetOrder::kGame> {
public:
    int value = 0;

private:
    friend Singleton;
    // Takes the place of the base's reset: the object stays, so pointers to it remain valid, and
    // only its value goes back to 0. Nothing is made if there was no instance.
    static void resetInstance() {
        if (ClearedInPlace* instance = existingInstance()) instance->value = 0;
    }
};

class Raced : public engine::Singleton<Raced, engine::resetOrder::kGame> {
public:
    // Atomic so that constructors running at the same time would each be counted, which is the
    // failure the race test looks for.
    static inline std::atomic<int> made{0};
    Raced() { ++made; }
};

TEST(SingletonTest, MadeOnceAndSetUpAfterItIsStored) {
    engine::resetAllServices();
    EXPECT_EQ(SelfReaching::existingInstance(), nullptr);
    SelfReaching* first = SelfReaching::getInstance();
    EXPECT_EQ(SelfReaching::getInstance(), first);
    EXPECT_EQ(first->seenBySetUp, first);
    EXPECT_EQ(first->setUps, 1);
}

TEST(SingletonTest, TheResetEndsInstancesInTheStatedOrderAndTheNextUseMakesAFreshOne) {
    Late::getInstance();
    Early::getInstance();  // made last, still ends first
    events().clear();
    engine::resetAllServices();
    EXPECT_EQ(events(), (std::vector<std::string>{"early ends", "late ends"}));
    EXPECT_EQ(Early::existingInstance(), nullptr);
    EXPECT_EQ(Late::existingInstance(), nullptr);
    EXPECT_NE(Early::getInstance(), nullptr);
}

TEST(SingletonTest, AReferenceCountedInstanceIsReleasedNotDeletedUnderAHolder) {
    engine::resetAllServices();
    Counted* held = Counted::getInstance();
    held->retain();
    Counted::destroyInstance();
    EXPECT_EQ(Counted::alive, 1);  // the holder's reference keeps it
    // The held object still occupies its memory, so a fresh instance cannot have the same address
    // and comparing the pointers is enough.
    EXPECT_NE(Counted::getInstance(), held);
    held->release();
    Counted::destroyInstance();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(SingletonTest, ProcessWideInstancesSurviveTheResetAndOthersMayClearInPlace) {
    ProcessWide* process = ProcessWide::getInstance();
    process->value = 7;
    ClearedInPlace* cleared = ClearedInPlace::getInstance();
    cleared->value = 7;
    engine::resetAllServices();
    EXPECT_EQ(ProcessWide::existingInstance(), process);
    EXPECT_EQ(process->value, 7);
    EXPECT_EQ(ClearedInPlace::existingInstance(), cleared);
    EXPECT_EQ(cleared->value, 0);
}

TEST(SingletonTest, ThreadsRacingForTheFirstUseShareOneInstance) {
    engine::resetAllServices();
    // The count only goes up, so it starts again from 0 here and the test can be repeated in one
    // process.
    Raced::made = 0;
    std::atomic<bool> go{false};
    std::vector<Raced*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The index is copied because the loop goes on changing it. The vector already has its
        // full size, so each thread writes its own element without a lock, and the flag holds them
        // all back until every thread exists.
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            seen[i] = Raced::getInstance();
        });
    }
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(Raced::made.load(), 1);
    for (Raced* p : seen) EXPECT_EQ(p, seen.front());
}

}  // namespace
