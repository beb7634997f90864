// A coin's arithmetic across colours, its slots on a shared square and its
// step walks on the frame clock.

#include "games/ludo/NLD_PlayerCoin.h"
#include "tests/support/EngineTest.h"

namespace ludo {
namespace test {
namespace {

using engine::Vec2;

// Checks a ludo coin from its rules up to its motion: which rolls it may take, how its own path
// index maps to the squares all colours share, where those squares lie, and how slots, walks and
// touches change it. Most tests place a coin by index alone and read the answer at once. The walk
// test also needs a running scene, a parent for the coin and stepped frames, because arrival is
// reported through a callback.
class PlayerCoinTest : public engine::test::EngineTest {
protected:
    // The extra retain keeps the coin alive until TearDown, which releases each list entry once,
    // so the two must stay paired.
    NLD_PlayerCoin* coinAt(BoardZone zone, int index) {
        auto* c = NLD_PlayerCoin::create(0, zone);
        c->setIndex(index);
        m_coins.push_back(c);
        c->retain();
        return c;
    }
    void TearDown() override {
        for (auto* c : m_coins) c->release();
        EngineTest::TearDown();
    }
    std::vector<NLD_PlayerCoin*> m_coins;
};

TEST_F(PlayerCoinTest, MovesOnlyOutOfTheYardOnASixAndFinishesExactly) {
    // From the yard, index -1, only a six moves the coin. Elsewhere index plus roll may not pass
    // 56: 51 + 5 lands on it exactly, while 51 + 6 would be 57.
    struct { int index, n; bool can; } cases[] = {
        {-1, 6, true}, {-1, 5, false}, {-1, 1, false}, {0, 1, true},
        {50, 6, true}, {51, 6, false}, {51, 5, true}, {55, 1, true}, {55, 2, false}, {56, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index * 10 + c.n);
        EXPECT_EQ(coinAt(RED, c.index)->canMove(c.n), c.can);
    }
}

TEST_F(PlayerCoinTest, GlobalSquaresMeetAcrossColours) {
    // On the shared track the square is (index + n + 13 * zone) % 52, with 51 written as 60: GREEN
    // 38 gives 51, so 60, and GREEN 39 wraps to 0. Index 51 has left that track, so RED 51 stays
    // 51. A yard coin gives -1 even with a six.
    struct { BoardZone zone; int index, n, global; } cases[] = {
        {GREEN, 38, 0, 60}, {GREEN, 39, 0, 0}, {GREEN, 0, 0, 13}, {RED, 51, 0, 51},
        {GREEN, 51, 0, 12}, {YELLOW, 0, 0, 26}, {YELLOW, 25, 0, 60}, {BLUE, 0, 0, 39},
        {BLUE, 10, 2, 60}, {BLUE, 13, 0, 0}, {RED, -1, 6, -1}, {RED, 50, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.zone) + "/" + std::to_string(c.index));
        NLD_PlayerCoin* coin = coinAt(c.zone, c.index);
        EXPECT_EQ(coin->getGlobalIndex(c.n), c.global);
        // The way back is checked only for track indices with no steps added: BLUE 10 with n = 2
        // gives 60, which is index 12, not 10.
        if (c.index >= 0 && c.index <= 50 && c.n == 0) {
            EXPECT_EQ(coin->getIndexForGlobalIndex(c.global), c.index);
        }
    }
    // Every zone's start square is four squares of thirteen apart, and all
    // zones agree on every track square they share.
    for (int z = 0; z < 4; ++z) {
        // Each colour covers 51 of the 52 squares, leaving out the one just before its own start.
        for (int l = 0; l <= 50; ++l) {
            NLD_PlayerCoin* a = coinAt(static_cast<BoardZone>(z), l);
            const int g = a->getGlobalIndex(0);
            const int expected = (l + 13 * z) % 52;
            ASSERT_EQ(g, expected == 51 ? 60 : expected) << z << "/" << l;
        }
    }
}

TEST_F(PlayerCoinTest, DistanceToASquareAheadOnly) {
    NLD_PlayerCoin* blue = coinAt(BLUE, 10);
    // BLUE 10 stands on global 49, and 60 is its index 12, so the distance is 12 - 10 = 2.
    EXPECT_EQ(blue->getGlobalDistanceFromOther(60), 2);
    EXPECT_EQ(blue->getGlobalDistanceFromOther(49), 0);
    EXPECT_EQ(blue->getGlobalDistanceFromOther(45), 100);  // behind it
    EXPECT_EQ(coinAt(BLUE, -1)->getGlobalDistanceFromOther(40), 100);
    // The square just before green's own start is not on green's path.
    EXPECT_EQ(coinAt(GREEN, 0)->getIndexForGlobalIndex(12), -1);
    // Square 12 has no index on green's path, so it gets the same 100 as a square behind the coin.
    EXPECT_EQ(coinAt(GREEN, 5)->getGlobalDistanceFromOther(12), 100);
}

TEST_F(PlayerCoinTest, SafeSquares) {
    for (int l = -1; l <= 56; ++l) {
        // Indices count from the coin's own start, so 13, 26 and 39 are the other colours' starts,
        // and 8, 21, 34 and 47 lie eight past a start.
        const bool safe = l <= 0 || l > 50 || l == 8 || l == 13 || l == 21 || l == 26 || l == 34 ||
                          l == 39 || l == 47;
        EXPECT_EQ(coinAt(YELLOW, l)->isInSafeZone(), safe) << l;
    }
    EXPECT_FALSE(coinAt(RED, 1)->isInSafeZone());
    EXPECT_FALSE(coinAt(RED, 50)->isInSafeZone());
}

TEST_F(PlayerCoinTest, PathPointsRunRoundTheBoard) {
    const auto& p = NLD_PlayerCoin::pathPositions();
    ASSERT_EQ(p.size(), 57u);
    struct { int i; float x, y; } cases[] = {
        {0, -300, 50}, {4, -100, 50}, {5, -50, 100}, {11, 0, 350}, {12, 50, 350}, {24, 350, 0},
        {37, 0, -350}, {44, -100, -50}, {50, -350, 0}, {51, -300, 0}, {55, -100, 0}, {56, -43, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p[static_cast<size_t>(c.i)].x, c.x) << c.i;
        EXPECT_EQ(p[static_cast<size_t>(c.i)].y, c.y) << c.i;
    }
    // Consecutive track squares are neighbours.
    for (int i = 1; i <= 50; ++i) {
        // Adding both axes gives 50 for a straight step and 100 where the path cuts a corner, as
        // from (-100, 50) to (-50, 100), hence the limit.
        const float d = std::abs(p[static_cast<size_t>(i)].x - p[static_cast<size_t>(i - 1)].x) +
                        std::abs(p[static_cast<size_t>(i)].y - p[static_cast<size_t>(i - 1)].y);
        EXPECT_LE(d, 100.f) << i;
    }
}

TEST_F(PlayerCoinTest, CountLabelShowsFromTwo) {
    NLD_PlayerCoin* c = coinAt(RED, 10);
    c->setLabelCount(3);
    EXPECT_TRUE(c->isLabelShown());
    EXPECT_EQ(c->getLabelCount(), 3);
    c->setLabelCount(1);
    EXPECT_FALSE(c->isLabelShown());
}

TEST_F(PlayerCoinTest, ChangingSlotsKeepsTheCoinOnItsSquare) {
    NLD_PlayerCoin* c = coinAt(RED, 10);
    // The qualified call runs the base class's setPosition directly, so the yard spot is still (0,
    // 0) at the end.
    c->engine::Node::setPosition(-50, 350);
    c->setCoinPositionAtPlace(LEFT);
    EXPECT_EQ(c->getPosition(), Vec2(-58, 350));
    EXPECT_FLOAT_EQ(c->getScale(), 0.75f);
    // The old slot's offset must come off before the new one goes on: -50 + 8 = -42, not -58 + 8.
    // Repeating RIGHT must not shift it again.
    c->setCoinPositionAtPlace(RIGHT);
    EXPECT_EQ(c->getPosition(), Vec2(-42, 350));
    c->setCoinPositionAtPlace(RIGHT);
    EXPECT_EQ(c->getPosition(), Vec2(-42, 350));
    c->setCoinPositionAtPlace(TOP_LEFT);  // top (0, 8) plus left (-8, 0)
    EXPECT_EQ(c->getPosition(), Vec2(-58, 358));
    c->setCoinPositionAtPlace(CENTER);
    EXPECT_EQ(c->getPosition(), Vec2(-50, 350));
    EXPECT_FLOAT_EQ(c->getScale(), 1.f);
    EXPECT_EQ(c->getYardSpot(), Vec2(0, 0));  // slots never move the yard spot
}

TEST_F(PlayerCoinTest, WalksForwardSquareBySquareAndBackToItsYard) {
    runScene();
    NLD_PlayerCoin* c = coinAt(RED, -1);
    c->setPosition(Vec2(-200, 200));
    runningScene()->addChild(c);
    int done = 0;
    // The argument counts squares, not a roll, so 1 is enough to leave the yard. The index must
    // read 0 before any frame has run.
    c->moveForward(1, [&]() { ++done; });
    EXPECT_EQ(c->getIndex(), 0);
    stepSeconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(c->getPosition(), Vec2(-300, 50));
    c->moveForward(20, [&]() { ++done; });
    // Allows 0.2 seconds a square, 4 seconds in all, plus half a second of slack.
    stepSeconds(20 * 0.2f + 0.5f);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(c->getIndex(), 20);
    EXPECT_EQ(c->getPosition(), NLD_PlayerCoin::pathPositions()[20]);

    c->moveBackward(20, [&]() { ++done; });
    stepSeconds(0.2f);
    EXPECT_GT(c->getIndex(), 0);  // still running back over the squares
    // The cap of 600 frames makes a callback that never comes fail the test instead of hanging it.
    for (int f = 0; f < 600 && done < 3; ++f) stepFrames(1);
    EXPECT_EQ(done, 3);
    // Twenty back from index 20 ends in the yard, not on index 0, at the spot passed to
    // setPosition before the walk.
    EXPECT_EQ(c->getIndex(), kYard);
    EXPECT_EQ(c->getPosition(), Vec2(-200, 200));
}

TEST_F(PlayerCoinTest, GlowArmsOneTouch) {
    NLD_PlayerCoin* c = coinAt(RED, 10);
    int touched = 0;
    c->setTouchedCallback([&](NLD_PlayerCoin*) { ++touched; });
    // A touch before highLight is ignored, and the first touch after it uses up the glow, so the
    // second adds nothing.
    c->coinTouched();
    EXPECT_EQ(touched, 0);
    c->highLight(true);
    c->coinTouched();
    c->coinTouched();
    EXPECT_EQ(touched, 1);
}

}  // namespace
}  // namespace test
}  // namespace ludo
