/*
 * Checks reference counts, the autorelease pool and parent-child ownership by watching when
 * destructors run. Counted, Plain and Chain objects add one to g_destroyed as they die, so a test
 * compares the counter around a release, a pool drain or a stepped frame to see exactly when an
 * object went. The fixture zeroes that shared counter before every test.
 */
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

int g_destroyed = 0;

class Counted : public Node {
public:
    static Counted* create() { return createWithInit<Counted>(); }
    ~Counted() override { ++g_destroyed; }
    bool init() override { return initOk; }
    // Static because create() passes no arguments to init(): a test sets it before the call to
    // make the creation fail.
    static bool initOk;
};
bool Counted::initOk = true;

class Plain : public Ref {
public:
    Plain() = default;
    ~Plain() override { ++g_destroyed; }
    bool init(int v) { value = v; return v >= 0; }
    int value = 0;
};

class RefTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Reset after the base set-up, so nothing destroyed there is counted by the test.
        g_destroyed = 0;
        Counted::initOk = true;
    }
};

TEST_F(RefTest, RetainReleaseCountsAndDeleteAtZero) {
    Plain* p = new Plain();
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->retain();
    EXPECT_EQ(p->getReferenceCount(), 2u);
    p->release();
    EXPECT_EQ(g_destroyed, 0);
    p->release();
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    Counted* c = Counted::create();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(c));
    c->retain();  // someone keeps it
    stepFrames(1);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(c->getReferenceCount(), 1u);
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(c));
    c->release();
    EXPECT_EQ(g_destroyed, 1);

    Counted::create();  // nobody keeps this one
    EXPECT_EQ(g_destroyed, 1);
    stepFrames(1);
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(RefTest, CreateReturnsNullAndFreesWhenInitFails) {
    Counted::initOk = false;
    // Compared with the size before the call, since the pool need not be empty here.
    const std::size_t pooled = AutoreleasePool::getInstance()->size();
    EXPECT_EQ(Counted::create(), nullptr);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), pooled);

    // The argument is forwarded to init(int), which refuses negative values.
    EXPECT_EQ(createWithInit<Plain>(-1), nullptr);
    EXPECT_EQ(g_destroyed, 2);
    Plain* ok = createWithInit<Plain>(7);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->value, 7);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(ok));
}

TEST_F(RefTest, ParentRetainsChildAndReleasesOnRemoval) {
    Node* parent = Node::create();
    parent->retain();
    // Two references from here: the pool's, dropped at the end of the frame, and the parent's,
    // dropped by removeChild.
    Counted* child = Counted::create();
    parent->addChild(child);
    EXPECT_EQ(child->getReferenceCount(), 2u);
    stepFrames(1);  // the pool lets go of both
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    parent->removeChild(child);
    EXPECT_EQ(g_destroyed, 1);
    parent->release();
}

// The pool holds the only reference to the parent, so the frame's end destroys it. Each child dies
// only once both the pool and the parent have let go, in whichever order that happens.
TEST_F(RefTest, DestroyingAParentReleasesItsChildren) {
    Node* p = Node::create();
    p->addChild(Counted::create());
    p->addChild(Counted::create());
    stepFrames(1);
    EXPECT_EQ(g_destroyed, 2);
}

// Destroying the first object puts the second into the pool in the middle of clear(), which has to
// go on until nothing is left: a single pass over the initial contents would end with one
// destroyed and one pooled.
TEST_F(RefTest, PoolReleasesObjectsAutoreleasedWhileItIsDraining) {
    struct Chain : Ref {
        ~Chain() override {
            ++g_destroyed;
            if (next) next->autorelease();
        }
        Ref* next = nullptr;
    };
    Chain* a = new Chain();
    a->next = new Chain();
    a->autorelease();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(g_destroyed, 2);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(RefTest, OverReleaseIsRefusedInsteadOfDoubleFreeing) {
    struct Odd : Ref {
        ~Odd() override {
            // A destructor that releases itself again (a classic mistake).
            release();
        }
    };
    Odd* o = new Odd();
    o->release();  // would crash or double free without the guard
    SUCCEED();
}

}  // namespace
