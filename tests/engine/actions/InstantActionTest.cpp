// Instant actions and the tween that feeds a delegate.

#include "engine/2d/Sprite.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine {
namespace test {
namespace {

// Instant actions take no time, so the whole sequence, callbacks included, has to complete within
// one frame.
TEST_F(ActionTest, VisibilityAndPlaceActions) {
    Node* node = addNode();
    std::vector<bool> seen;
    // Builds a new callback action for each place in the sequence. Each one notes the visibility
    // left by the action just before it: hidden, shown, then toggled off and on again.
    auto record = [&] { return CallFuncN::create([&](Node* n) { seen.push_back(n->isVisible()); }); };
    node->runAction(Sequence::create(Hide::create(), record(), Show::create(), record(), ToggleVisibility::create(),
                                     record(), ToggleVisibility::create(), record(),
                                     Place::create(Vec2(12, 34)), nullptr));
    stepFrames(1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(node->getPosition(), Vec2(12, 34));
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
}

// The clone must call the same function but with its own target, hence "a" and then "b".
TEST_F(ActionTest, CallFuncNGetsItsTargetAndClonesKeepTheFunction) {
    Node* a = addNode("a");
    Node* b = addNode("b");
    std::vector<std::string> names;
    auto* call = CallFuncN::create([&](Node* n) { names.push_back(n->getName()); });
    a->runAction(call);
    b->runAction(call->clone());
    int plain = 0;
    // The original is not run itself. Its clone and its reverse each call the function once, which
    // makes the count 2: reversing a callback still calls it.
    auto* f = CallFunc::create([&] { ++plain; });
    a->runAction(f->clone());
    a->runAction(f->reverse());
    stepFrames(1);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(plain, 2);
    // An empty function is harmless.
    a->runAction(CallFunc::create(nullptr));
    a->runAction(CallFuncN::create(nullptr));
    stepFrames(1);
}

TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsTheNodesOtherActions) {
    Node* node = addNode();
    // Removal from the parent drops the parent's reference. This one keeps the node alive until
    // the scene holds it again, and only then is it released.
    node->retain();
    node->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    node->runAction(RemoveSelf::create(false));
    stepFrames(1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // paused with the node, not stopped
    m_scene->addChild(node);
    node->release();
    // The start frame was spent before the removal, so only the four timed frames of 0.25 are
    // left.
    EXPECT_EQ(framesUntilIdle(node, 0.25f), 4);
    EXPECT_EQ(node->getPositionX(), 10.f);
}

// The same actions also run on a plain node, which has nothing to flip and must come through the
// frame unharmed.
TEST_F(ActionTest, FlipActionsFlipSpritesOnly) {
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    m_scene->addChild(sprite);
    Node* plain = addNode();
    sprite->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), nullptr));
    plain->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), nullptr));
    stepFrames(1);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    // The reverse of a flip to true is a flip to false, not a toggle.
    sprite->runAction(FlipX::create(true)->reverse());
    stepFrames(1);
    EXPECT_FALSE(sprite->isFlippedX());
}

// --- ActionTween ---------------------------------------------------------------------

class ZoomNode : public Node, public ActionTweenDelegate {
public:
    static ZoomNode* create() {
        auto* n = new ZoomNode();
        n->init();
        n->autorelease();
        return n;
    }
    // Both lists grow together, so values[i] was delivered under keys[i].
    void updateTweenAction(float value, const std::string& key) override {
        values.push_back(value);
        keys.push_back(key);
    }
    std::vector<float> values;
    std::vector<std::string> keys;
};

TEST_F(ActionTest, TweenFeedsItsDelegateAndEndsOnTheTargetValue) {
    ZoomNode* node = ZoomNode::create();
    m_scene->addChild(node);
    node->runAction(ActionTween::create(1.f, "zoomScale", 0.3f, 1.7f));
    // Five frames give t = 0, 0.25, 0.5, 0.75 and 1, so the values are 0.3, 0.65, 1.0, 1.35 and
    // 1.7, one per frame.
    EXPECT_EQ(framesUntilIdle(node, 0.25f), 5);
    ASSERT_EQ(node->values.size(), 5u);
    EXPECT_NEAR(node->values[0], 0.3f, 1e-6f);
    EXPECT_NEAR(node->values[2], 1.f, 1e-6f);
    EXPECT_EQ(node->values.back(), 1.7f);  // exactly
    EXPECT_EQ(node->keys, std::vector<std::string>(5, "zoomScale"));
}

TEST_F(ActionTest, TweenReverseAndEasedTween) {
    ZoomNode* node = ZoomNode::create();
    m_scene->addChild(node);
    auto* tween = ActionTween::create(0.5f, "w", 10.f, 20.f);
    ActionTween* back = tween->reverse();
    EXPECT_EQ(back->getFrom(), 20.f);
    EXPECT_EQ(back->getTo(), 10.f);
    EXPECT_EQ(back->getKey(), "w");
    // In steps of 0.25 the eased half reaches its middle on the second frame, so values[1] is 10 +
    // 10 * 0.5 = 15. The reversed tween then ends at 10.
    node->runAction(Sequence::create(EaseSineInOut::create(tween), back, nullptr));
    framesUntilIdle(node, 0.25f);
    ASSERT_FALSE(node->values.empty());
    EXPECT_EQ(node->values.back(), 10.f);
    EXPECT_NEAR(node->values[1], 15.f, 1e-5f);  // sine in-out is 0.5 at half time
}

TEST_F(ActionTest, TweenOnANodeThatIsNoDelegateDoesNothing) {
    Node* node = addNode();
    node->runAction(ActionTween::create(0.5f, "x", 0.f, 1.f));
    // The action still runs its full time without a delegate: one starting frame and two of 0.25.
    EXPECT_EQ(framesUntilIdle(node, 0.25f), 3);
}

}  // namespace
}  // namespace test
}  // namespace engine
