// Sequence, Spawn, Repeat, RepeatForever, Speed and TargetedAction.

#include "tests/engine/actions/ActionTestSupport.h"

namespace engine {
namespace test {
namespace {

using Log = RecordingAction::Log;

// --- construction --------------------------------------------------------------------

TEST_F(ActionTest, SequenceAndSpawnCreateForms) {
    // None of these parts is run in this test, so the same three can go into several composites.
    // Their lengths are 0.5, 0.25 and 1 s, and the expected durations below follow from those.
    auto* a = MoveBy::create(0.5f, Vec2(1, 0));
    auto* b = RotateBy::create(0.25f, 10.f);
    auto* c = FadeOut::create(1.f);

    // The argument list ends at the first nullptr, so c is never read: two parts, 0.5 + 0.25 =
    // 0.75 s.
    Sequence* upToNull = Sequence::create(a, b, nullptr, c);
    ASSERT_NE(upToNull, nullptr);
    EXPECT_EQ(upToNull->getActions().size(), 2u);
    EXPECT_FLOAT_EQ(upToNull->getDuration(), 0.75f);

    // In a vector a null entry is skipped instead of ending the list, so b and c still count: 0.5
    // + 0.25 + 1 = 1.75 s.
    Sequence* fromVector = Sequence::create(std::vector<FiniteTimeAction*>{a, nullptr, b, c});
    EXPECT_EQ(fromVector->getActions().size(), 3u);
    EXPECT_FLOAT_EQ(fromVector->getDuration(), 1.75f);
    EXPECT_FLOAT_EQ(Sequence::createWithTwoActions(b, c)->getDuration(), 1.25f);

    Spawn* spawn = Spawn::create(a, b, c, nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.f);  // the longest part
    EXPECT_FLOAT_EQ(Spawn::createWithTwoActions(a, b)->getDuration(), 0.5f);

    // An empty list gives a usable action of zero length, not nullptr. Code that builds its parts
    // in a loop can therefore run the result without a special case.
    Sequence* empty = Sequence::create(std::vector<FiniteTimeAction*>{});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getDuration(), 0.f);
    Node* node = addNode();
    node->runAction(empty);
    node->runAction(Spawn::create(nullptr));
    stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, APartListedTwiceRunsTwice) {
    Node* node = addNode();
    auto* hop = MoveBy::create(0.5f, Vec2(10, 0));
    node->runAction(Sequence::create(hop, hop, hop, nullptr));
    // The first frame only starts the action at elapsed 0, so 1.5 s in steps of 0.25 s takes 6 + 1
    // frames. Most frame counts in these tests carry the same extra one.
    EXPECT_EQ(framesUntilIdle(node, 0.25f), 7);
    EXPECT_EQ(node->getPositionX(), 30.f);
}

// --- Sequence --------------------------------------------------------------------------

TEST_F(ActionTest, SequencePassesLeftoverTimeToTheNextPart) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10)), nullptr));
    // Elapsed time is 0, 0.3, 0.6, 0.9 and 1.2 s. At 0.6 the first move is complete and the
    // remaining 0.1 s already belongs to the second: 0.1 / 0.5 x 10 = 2. The last frame overshoots
    // the total of 1 s and must stop at the end point.
    const Vec2 expected[] = {{0, 0}, {6, 0}, {10, 2}, {10, 8}, {10, 10}};
    for (const Vec2& e : expected) {
        stepFrames(1, 0.3f);
        EXPECT_TRUE(node->getPosition().fuzzyEquals(e, 1e-4f))
            << node->getPositionX() << "," << node->getPositionY() << " expected " << e.x << "," << e.y;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequencePartsStartWhereThePreviousEnded) {
    Node* node = addNode();
    // A RecordingAction keeps a bare pointer to its log and writes to it even in its destructor,
    // so a log has to outlive the actions that use it.
    Log first, second;
    node->runAction(Sequence::create(MoveTo::create(0.2f, Vec2(100, 0)), RecordingAction::create(0.2f, &first),
                                     MoveBy::create(0.2f, Vec2(0, 50)), RecordingAction::create(0.2f, &second),
                                     nullptr));
    stepFrames(1, 0.1f);
    EXPECT_EQ(first.starts, 0);  // not before its time
    // Three frames make 0.2 s, exactly the end of the first move. The next part starts in that
    // same frame, not one later.
    stepFrames(2, 0.1f);
    EXPECT_EQ(first.starts, 1);
    // The four parts last 0.8 s, which is 9 frames with the starting one; 3 of them have been
    // stepped already.
    EXPECT_EQ(framesUntilIdle(node, 0.1f), 6);
    // This holds only if the MoveBy adds its offset to the place where the MoveTo left the node.
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    for (const Log* log : {&first, &second}) {
        EXPECT_EQ(log->starts, 1);
        EXPECT_EQ(log->stops, 1);
        EXPECT_EQ(log->updates.back(), 1.f);
        // The final update(1) must arrive once per run. A missing one would leave a part short of
        // its end, and a second one could repeat its effect.
        EXPECT_EQ(std::count(log->updates.begin(), log->updates.end(), 1.f), 1);
    }
}

TEST_F(ActionTest, FrameCoveringSeveralPartsRunsThemAllInOrder) {
    Node* node = addNode();
    std::vector<std::string> fired;
    Log log;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { fired.push_back("a"); }),
                                     RecordingAction::create(0.1f, &log),
                                     CallFunc::create([&] { fired.push_back("b"); }), DelayTime::create(0.5f),
                                     CallFunc::create([&] { fired.push_back("c"); }), nullptr));
    // However long the first frame is, it starts the sequence at elapsed 0, so even the 0.1 s
    // delay has not passed yet.
    stepFrames(1, 1.f);
    EXPECT_TRUE(fired.empty());
    stepFrames(1, 1.f);  // one long frame covers everything
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c"}));
    // A part that begins and ends within one frame gets no intermediate values, just the closing
    // 1.
    EXPECT_EQ(log.updates, (std::vector<float>{1.f}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceReverseRunsReversedPartsBackwards) {
    Node* node = addNode();
    auto* go = Sequence::create(MoveBy::create(0.2f, Vec2(10, 0)), RotateBy::create(0.2f, 30.f),
                                ScaleBy::create(0.2f, 2.f), nullptr);
    Sequence* back = go->reverse();
    ASSERT_NE(back, nullptr);
    // The reversed list starts with the part that came last, here the scaling.
    EXPECT_NE(dynamic_cast<ScaleBy*>(back->getActions().front()), nullptr);
    node->runAction(Sequence::create(go, back, nullptr));
    framesUntilIdle(node, 0.05f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2::ZERO, 1e-4f));
    EXPECT_NEAR(node->getRotation(), 0.f, 1e-4f);
    EXPECT_NEAR(node->getScale(), 1.f, 1e-6f);
    // A move to an absolute position has no reverse, and one such part makes the reverse of the
    // whole sequence nullptr.
    EXPECT_EQ(Sequence::create(MoveTo::create(1.f, Vec2(1, 1)), nullptr)->reverse(), nullptr);
}

TEST_F(ActionTest, SequenceCloneRunsIndependently) {
    Node* a = addNode();
    Node* b = addNode();
    auto* seq = Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10)), nullptr);
    a->runAction(seq);
    // The copy is taken while the original is already attached to a, but before any frame. From
    // here on each must keep its own target and progress.
    b->runAction(seq->clone());
    stepFrames(1, 0.25f);
    // Elapsed is now 0.75 s, in the middle of the second part, so the comparison also covers the
    // switch between parts.
    stepFrames(3, 0.25f);
    EXPECT_EQ(a->getPosition(), b->getPosition());
    stepFrames(1, 0.25f);
    EXPECT_EQ(a->getPosition(), Vec2(10, 10));
    EXPECT_EQ(b->getPosition(), Vec2(10, 10));
}

// --- Spawn -----------------------------------------------------------------------------

TEST_F(ActionTest, SpawnRunsPartsTogetherAndShortOnesFinishEarly) {
    Node* node = addNode();
    Log short_, long_;
    node->runAction(Spawn::create(MoveBy::create(1.f, Vec2(100, 0)), FadeTo::create(0.5f, 0),
                                  RecordingAction::create(0.5f, &short_), RecordingAction::create(1.f, &long_),
                                  nullptr));
    stepFrames(1, 0.25f);
    EXPECT_EQ(short_.starts, 1);
    EXPECT_EQ(long_.starts, 1);
    stepFrames(2, 0.25f);  // 0.5
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getPositionX(), 50.f);
    EXPECT_EQ(short_.stops, 1);
    EXPECT_EQ(short_.updates.back(), 1.f);
    EXPECT_EQ(long_.stops, 0);
    stepFrames(1, 0.25f);
    // The three updates are 0, 0.5 and 1; the frame at 0.75 s adds none.
    EXPECT_EQ(short_.updates.size(), 3u);  // nothing after its end
    stepFrames(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 100.f);
    // Exact comparison works because multiples of 0.25 have no rounding error in a float.
    EXPECT_EQ(long_.updates, (std::vector<float>{0.f, 0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(long_.stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnReverseKeepsEachPartsTiming) {
    Node* node = addNode();
    auto* spawn = Spawn::create(MoveBy::create(1.f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 40)), nullptr);
    Spawn* back = spawn->reverse();
    ASSERT_NE(back, nullptr);
    // The reverse lasts as long as the longest part. The 0.5 s move back is therefore preceded by
    // a 0.5 s wait, mirroring the rest it had at the end going forward.
    EXPECT_FLOAT_EQ(back->getDuration(), 1.f);
    node->runAction(Sequence::create(spawn, back, nullptr));
    stepFrames(1, 0.25f);
    stepFrames(4, 0.25f);  // spawn done at (100, 40)
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 40), 1e-4f));
    stepFrames(2, 0.25f);  // the short part's reverse waits for the second half
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(50, 40), 1e-4f));
    stepFrames(2, 0.25f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2::ZERO, 1e-4f));
}

// Short lists live in the composite, long ones in a block of their own: both
// must run, restart, stop and copy alike, whatever the length.
TEST_F(ActionTest, SequencesAndSpawnsOfEveryLengthRunAlike) {
    for (int n : {1, 2, 3, 4, 7}) {
        SCOPED_TRACE(n);
        // Made afresh for each use: a frame lets go of what nothing runs.
        auto walk = [n] {
            std::vector<FiniteTimeAction*> steps;
            for (int i = 0; i < n; ++i) steps.push_back(MoveBy::create(0.25f, Vec2(10, 0)));
            return Sequence::create(steps);
        };
        ASSERT_EQ(walk()->getActions().size(), static_cast<std::size_t>(n));
        EXPECT_FLOAT_EQ(walk()->getDuration(), 0.25f * static_cast<float>(n));

        // Each part in its own quarter, the second round where the first ended.
        Node* walker = addNode();
        // Running a clone puts the copied part list to the test, not just the created one.
        walker->runAction(RepeatForever::create(walk()->clone()));
        stepFrames(1, 0.125f);
        // One round lasts 0.25 x n s, or 2n frames, so 4n frames cover two rounds. Each frame is
        // half a part and moves the node by 5: with n = 2, 8 frames reach 40.
        for (int k = 1; k <= 4 * n; ++k) {
            stepFrames(1, 0.125f);
            EXPECT_NEAR(walker->getPositionX(), 5.f * static_cast<float>(k), 1e-3f) << "frame " << k;
        }
        // The repeat never ends by itself and would keep running through the frames stepped below.
        walker->stopAllActions();

        // Reversed it walks back; stopped halfway it leaves the node there.
        Node* back = addNode();
        Sequence* there = walk();
        back->runAction(Sequence::create(there, there->reverse(), nullptr));
        // There and back is 2n parts of one frame each, plus the starting frame: 7 for n = 3.
        EXPECT_EQ(framesUntilIdle(back, 0.25f), 2 * n + 1);
        EXPECT_NEAR(back->getPositionX(), 0.f, 1e-3f);
        Node* stopped = addNode();
        stopped->runAction(walk());
        // Elapsed is n x 0.125 s, half of the walk. For an odd n this stops inside a part: n = 3
        // leaves the node at 15.
        stepFrames(1 + n, 0.125f);
        stopped->stopAllActions();
        stepFrames(2, 0.125f);
        EXPECT_NEAR(stopped->getPositionX(), 5.f * static_cast<float>(n), 1e-3f);

        // A spawn of staggered parts: each starts and stops once, in turn.
        std::vector<Log> logs(static_cast<std::size_t>(n));
        std::vector<FiniteTimeAction*> rises;
        for (int i = 0; i < n; ++i) {
            // Part i records from i x 0.25 to (i + 1) x 0.25 s. For i = 0 the delay has zero
            // length and must not hold up the part behind it.
            rises.push_back(Sequence::create(DelayTime::create(0.25f * static_cast<float>(i)),
                                             RecordingAction::create(0.25f, &logs[static_cast<std::size_t>(i)]),
                                             nullptr));
        }
        Node* riser = addNode();
        riser->runAction(Spawn::create(rises));
        EXPECT_EQ(framesUntilIdle(riser, 0.25f), n + 1);
        for (int i = 0; i < n; ++i) {
            const Log& log = logs[static_cast<std::size_t>(i)];
            EXPECT_EQ(log.starts, 1);
            EXPECT_EQ(log.stops, 1);
            // Both ends of a part fall on a frame: part 2 gets 0 at 0.5 s and 1 at 0.75 s, with
            // nothing in between.
            ASSERT_EQ(log.updates.size(), 2u) << "part " << i;
            EXPECT_NEAR(log.updates.front(), 0.f, 1e-6f) << "part " << i;
            EXPECT_EQ(log.updates.back(), 1.f) << "part " << i;
        }
    }
}

// --- Repeat ----------------------------------------------------------------------------

TEST_F(ActionTest, RepeatRestartsEachRoundWithoutDrift) {
    Node* node = addNode();
    std::vector<int> roundFrames;
    int frame = 0;
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(1, 0)), CallFunc::create([&] { roundFrames.push_back(frame); }),
                         nullptr),
        4));
    // The loop counts in the variable that the callback captured by reference, so each round's end
    // is noted with the number of the frame being stepped. If the 0.05 s left over at frame 4 were
    // lost, the second round would end at frame 7 instead of 6.
    for (frame = 1; frame <= 12; ++frame) stepFrames(1, 0.1f);
    // Elapsed after frame f is (f - 1) x 0.1; rounds end at 0.25, 0.5, 0.75, 1.
    EXPECT_EQ(roundFrames, (std::vector<int>{4, 6, 9, 11}));
    EXPECT_EQ(node->getPositionX(), 4.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatCallsStartUpdateOneAndStopPerRound) {
    Node* node = addNode();
    Log log;
    auto* rep = Repeat::create(RecordingAction::create(0.5f, &log), 3);
    EXPECT_FLOAT_EQ(rep->getDuration(), 1.5f);
    node->runAction(rep);
    EXPECT_EQ(framesUntilIdle(node, 0.25f), 7);
    // Rounds meet at 0.5 and 1 s, so in those frames one round must be stopped before the next is
    // started.
    EXPECT_EQ(log.starts, 3);
    EXPECT_EQ(log.stops, 3);
    EXPECT_EQ(std::count(log.updates.begin(), log.updates.end(), 1.f), 3);
}

TEST_F(ActionTest, RepeatOfInstantsAndOfZeroTimes) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 5));
    // Repeating zero times must not call the action even once; the step of 100 would make such a
    // call stand out from the five expected ones.
    node->runAction(Repeat::create(CallFunc::create([&] { calls += 100; }), 0));
    stepFrames(1);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
}

// --- RepeatForever --------------------------------------------------------------------

TEST_F(ActionTest, RepeatForeverKeepsLeftoverTime) {
    Node* node = addNode();
    int rounds = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }), nullptr)));
    stepFrames(101, 0.1f);  // 10 s after the first step
    EXPECT_EQ(rounds, 40);  // restarting without the leftover would give 33
    // Unlike Repeat, the action stays on the node however many rounds have passed.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverRunsSeveralShortRoundsInALongFrame) {
    Node* node = addNode();
    int heads = 0;
    // The callback comes first in the sequence, so it counts rounds begun, not rounds completed.
    node->runAction(
        RepeatForever::create(Sequence::create(CallFunc::create([&] { ++heads; }), DelayTime::create(0.1f), nullptr)));
    stepFrames(1, 0.35f);
    EXPECT_EQ(heads, 1);
    stepFrames(1, 0.35f);  // rounds start at 0, 0.1, 0.2, 0.3
    EXPECT_EQ(heads, 4);
    stepFrames(1, 0.35f);  // ... 0.4, 0.5, 0.6, 0.7
    EXPECT_EQ(heads, 8);
}

TEST_F(ActionTest, RepeatForeverOfAZeroLengthActionRunsOncePerFrame) {
    Node* node = addNode();
    int calls = 0;
    // A round without length uses up no time, so repeating until the frame's time is spent would
    // never finish. Such an action is limited to one round per frame.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), nullptr)));
    stepFrames(5);
    EXPECT_EQ(calls, 5);
    node->stopAllActions();
    stepFrames(2);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, RepeatForeverRotationIsContinuous) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(RotateBy::create(1.f, 360.f)));
    stepFrames(1, 0.3f);
    stepFrames(10, 0.3f);  // 3 s
    // The angle keeps growing past 360 and is not wrapped. Since 0.3 s does not divide a 1 s turn
    // evenly, rounds end inside frames: the one at 1.2 s has to carry 0.2 s, or 72 degrees, into
    // the second turn.
    EXPECT_NEAR(node->getRotation(), 3.f * 360.f, 1e-2f);
    stepFrames(1, 0.3f);
    EXPECT_NEAR(node->getRotation(), 3.3f * 360.f, 1e-2f);
}

// --- Speed and TargetedAction -------------------------------------------------------

TEST_F(ActionTest, SpeedScalesTime) {
    Node* node = addNode();
    Speed* fast = Speed::create(MoveBy::create(1.f, Vec2(100, 0)), 2.f);
    node->runAction(fast);
    stepFrames(1, 0.25f);
    stepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
    // A new speed applies to the time still to come and leaves the progress made so far alone:
    // 0.25 s x 0.5 adds 0.125 s of inner time, or 12.5 units.
    fast->setSpeed(0.5f);
    stepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 62.5f);
    // This frame offers 1 s of inner time where only 0.375 s is left, so the move has to end
    // exactly at 100.
    fast->setSpeed(4.f);
    stepFrames(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Speed::create(nullptr, 1.f), nullptr);
}

TEST_F(ActionTest, TargetedActionMovesTheOtherNode) {
    Node* runner = addNode("runner");
    Node* other = addNode("other");
    // The wrapped move takes its time in the runner's sequence but acts on the other node, and the
    // part after it acts on the runner again.
    runner->runAction(Sequence::create(TargetedAction::create(other, MoveBy::create(0.5f, Vec2(10, 0))),
                                       MoveBy::create(0.5f, Vec2(0, 5)), nullptr));
    framesUntilIdle(runner, 0.25f);
    EXPECT_EQ(other->getPosition(), Vec2(10, 0));
    EXPECT_EQ(runner->getPosition(), Vec2(0, 5));
}

}  // namespace
}  // namespace test
}  // namespace engine
