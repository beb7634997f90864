// The turn engine on its own: seats on a bare scene, rolls given by value,
// coins walking on the frame clock.

#include "backend/PlayerController.h"
#include "tests/games/ludo/LudoFixture.h"

namespace ludo {
namespace test {
namespace {

using Coins = std::vector<int>;

// Seat builders for the cases below: -1 is a coin in the yard, so a bare call gives a seat that
// has not come out yet. Both seats are human, so a roll comes from the test and not from a
// computer's own wait.
SeatSpec blue(Coins c = {-1, -1, -1, -1}) { return {BLUE, HUMAN, std::move(c)}; }
SeatSpec green(Coins c = {-1, -1, -1, -1}) { return {GREEN, HUMAN, std::move(c)}; }

class TurnEngineTest : public LudoTest {};

TEST_F(TurnEngineTest, AllInYardWithoutSixLosesTheTurnAtOnce) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        start(kGameTypeLocal, {blue(), green()});
        humanRolls(0, n);
        // Checked straight after the roll with no walk between: there is no move to wait for, so
        // the turn must already be with green.
        EXPECT_EQ(m_gm->getCurrentSeat(), 1);
        EXPECT_EQ(glowing(0), 0);
        EXPECT_TRUE(seat(1)->getDice()->isTouchArmed());
        EXPECT_EQ(indices(0), (Coins{-1, -1, -1, -1}));
        // The next pass builds a new game, so the old manager leaves the scene first and cannot go
        // on running beside it.
        m_gm->removeFromParent();
    }
}

TEST_F(TurnEngineTest, SixFromTheYardOffersEveryCoinAndKeepsTheTurn) {
    start(kGameTypeLocal, {blue(), green()});
    humanRolls(0, 6);
    EXPECT_EQ(glowing(0), 4);
    coin(0, 1)->coinTouched();  // a coin that glows is a choice
    EXPECT_EQ(glowing(0), 0);
    // Coming out is a single step from -1 to 0, whatever the six on the dice, so one step of
    // walking is enough.
    walk(1);
    EXPECT_EQ(indices(0), (Coins{-1, 0, -1, -1}));
    EXPECT_EQ(seat(0)->m_yardCount, 3);
    EXPECT_EQ(m_gm->getCurrentSeat(), 0);
    EXPECT_TRUE(seat(0)->getDice()->isTouchArmed());
}

TEST_F(TurnEngineTest, ForcedMovesNeedNoTap) {
    // Two coins on one square are one choice; the first of them moves.
    start(kGameTypeLocal, {blue({10, 10, -1, -1}), green()});
    // Both coins at 10 could go to 13 and the yard coins need a six, so the move starts without a
    // tap and the second coin stays behind.
    humanRolls(0, 3);
    walk(3);
    EXPECT_EQ(indices(0), (Coins{13, 10, -1, -1}));
    EXPECT_EQ(m_gm->getCurrentSeat(), 1);
}

TEST_F(TurnEngineTest, ATapOnACoinThatDoesNotGlowIsIgnored) {
    start(kGameTypeLocal, {blue({10, 20, -1, -1}), green()});
    humanRolls(0, 3);
    EXPECT_EQ(glowing(0), 2);
    // Coin 2 is in the yard and cannot use a 3. The walk after the tap gives a wrongly accepted
    // move time to show, and the second tap proves that the choice was still open.
    coin(0, 2)->coinTouched();
    walk(3);
    EXPECT_EQ(indices(0), (Coins{10, 20, -1, -1}));
    coin(0, 1)->coinTouched();
    walk(3);
    EXPECT_EQ(indices(0), (Coins{10, 23, -1, -1}));
    EXPECT_EQ(m_gm->getCurrentSeat(), 1);
}

TEST_F(TurnEngineTest, ThirdSixInARowIsNotPlayed) {
    // Only the coin at 10 can move a six; the lane coins cannot.
    start(kGameTypeLocal, {blue({10, 52, 53, 54}), green()});
    // The finish is at 56 and must be hit exactly: 52 + 6 is already 58. So each six is forced on
    // coin 0, which goes 10, 16, 22.
    humanRolls(0, 6);
    walk(6);
    EXPECT_EQ(m_gm->getCurrentSeat(), 0);
    EXPECT_EQ(seat(0)->m_sixesCount, 1);
    humanRolls(0, 6);
    walk(6);
    EXPECT_EQ(m_gm->getCurrentSeat(), 0);
    humanRolls(0, 6);
    EXPECT_EQ(m_gm->getCurrentSeat(), 1);
    // Time for a third move to show if one had started; the coin would then stand at 28 instead of
    // 22.
    walk(6);
    EXPECT_EQ(indices(0), (Coins{22, 52, 53, 54}));
    // The count starts again once the turn is lost, so these sixes do not weigh on blue's next
    // turn.
    EXPECT_EQ(seat(0)->m_sixesCount, 0);
}

// A six normally keeps the turn, but after 46 + 6 = 52 the last coin is four squares from the
// finish and the other three are home. With no coin able to use another six, the extra roll is not
// given.
TEST_F(TurnEngineTest, SixLeavingNoCoinAbleToMoveSixPassesTheTurn) {
    start(kGameTypeLocal, {blue({46, 56, 56, 56}), green()});
    humanRolls(0, 6);
    walk(6);
    EXPECT_EQ(coin(0, 0)->getIndex(), 52);
    EXPECT_EQ(m_gm->getCurrentSeat(), 1);
    EXPECT_TRUE(m_winners.empty());
}

// One landing of blue's coin 0: it goes from `from` to `from + roll`, and the first green coin
// waits on that same global square.
struct LandingCase {
    const char* name;
    int from, roll;
    Coins greenCoins;
    bool captured;
};

// Blue local 4 and green local 30 are global square 43 (unsafe); blue 8 and
// green 34 are 47 (safe); blue 7 and green 33 are 46 (unsafe).
const LandingCase kLandings[] = {
    {"capture on an unsafe square", 1, 3, {30, -1, -1, -1}, true},
    {"safe square shared", 5, 3, {34, -1, -1, -1}, false},
    {"two coins of one seat are a block", 1, 3, {30, 30, -1, -1}, false},
    {"capture with a six", 1, 6, {33, -1, -1, -1}, true},
};

TEST_F(TurnEngineTest, LandingOnAnotherSeatsCoin) {
    for (const LandingCase& c : kLandings) {
        SCOPED_TRACE(c.name);
        // The coins at 55 can move neither 3 nor 6, which leaves coin 0 as the forced choice and
        // spares the test a tap.
        start(kGameTypeLocal, {blue({c.from, 55, 55, 55}), green(c.greenCoins)});
        const int greenAt = c.greenCoins[0];
        humanRolls(0, c.roll);
        walk(c.roll == 6 ? 6 : c.roll);
        EXPECT_EQ(coin(0, 0)->getIndex(), c.from + c.roll);
        if (c.captured) {
            // The captured coin walks home before the capturing seat rolls.
            EXPECT_FALSE(seat(0)->getDice()->isTouchArmed());
            // The captured coin has left the square, so blue's coin stands alone in its middle;
            // coins that share a square are both shifted off it, as the other branch checks.
            EXPECT_EQ(coin(0, 0)->getCoinPositionAtPlace(), CENTER);
            bool armedBeforeHome = false;
            // The dice is sampled before each step, so arming on the very frame that brings the
            // coin home does not count as too early. The limit of 600 frames turns a coin that
            // never arrives into a failed check instead of an endless loop.
            for (int f = 0; f < 600 && coin(1, 0)->getIndex() != kYard; ++f) {
                armedBeforeHome |= seat(0)->getDice()->isTouchArmed();
                stepFrames(1);
            }
            EXPECT_FALSE(armedBeforeHome);
            stepSeconds(0.3f);
            EXPECT_EQ(coin(1, 0)->getIndex(), kYard);
            EXPECT_EQ(coin(1, 0)->getPosition().x, coin(1, 0)->getYardSpot().x);
            EXPECT_EQ(seat(1)->m_yardCount, 4);
            EXPECT_EQ(m_gm->getCurrentSeat(), 0);
            EXPECT_TRUE(seat(0)->getDice()->isTouchArmed());
            // One more roll for the capture and the six together, and the
            // six still counts towards three.
            EXPECT_EQ(seat(0)->m_sixesCount, c.roll == 6 ? 1 : 0);
        } else {
            EXPECT_EQ(coin(1, 0)->getIndex(), greenAt);
            // The rows without a capture roll a 3, which earns nothing, so the turn passes.
            EXPECT_EQ(m_gm->getCurrentSeat(), 1);
            EXPECT_NE(coin(0, 0)->getCoinPositionAtPlace(), CENTER);
            EXPECT_NE(coin(1, 0)->getCoinPositionAtPlace(), CENTER);
        }
        m_gm->removeFromParent();
    }
}

// Coin 0 finishes with 50 + 6 = 56 while the coins left at 55 cannot move a six. A six alone would
// pass the turn here, as in the test of the coin at 46, so the roll that blue keeps comes from
// finishing.
TEST_F(TurnEngineTest, EachFinishedCoinGivesOneMoreRollAndCountsInTheCentre) {
    for (int before = 0; before <= 2; ++before) {
        SCOPED_TRACE(before);
        Coins coins = {50, 55, 55, 55};
        for (int i = 1; i <= before; ++i) coins[static_cast<size_t>(i)] = kFinish;
        start(kGameTypeLocal, {blue(coins), green()});
        humanRolls(0, 6);
        walk(6);
        EXPECT_EQ(seat(0)->m_finishedCount, before + 1);
        EXPECT_EQ(m_gm->getCurrentSeat(), 0);
        EXPECT_TRUE(seat(0)->getDice()->isTouchArmed());
        // A lone finished coin shows no number. From two on, the finished coins carry the same
        // total, so the label of a coin that was already there must change too.
        EXPECT_EQ(coin(0, 0)->isLabelShown(), before + 1 >= 2);
        if (before + 1 >= 2) {
            EXPECT_EQ(coin(0, 0)->getLabelCount(), before + 1);
            EXPECT_EQ(coin(0, 1)->getLabelCount(), before + 1);
        }
        m_gm->removeFromParent();
    }
    EXPECT_TRUE(m_winners.empty());
}

TEST_F(TurnEngineTest, FourthFinishedCoinEndsTheGameAtOnce) {
    auto* pc = PlayerController::sharedController();
    // The controller is shared and may hold an earlier game's value; emptied here, it can be
    // filled again only by this game's end.
    pc->lastGameEnd = "";
    start(kGameTypeLocal, {blue(), green({53, 56, 56, 56})});
    humanRolls(0, 1);  // blue cannot move; green's turn
    ASSERT_EQ(m_gm->getCurrentSeat(), 1);
    humanRolls(1, 3);
    walk(3);
    EXPECT_EQ(m_winners, (std::vector<int>{1}));
    EXPECT_TRUE(m_gm->isOver());
    EXPECT_FALSE(seat(1)->getDice()->isShown());
    EXPECT_FALSE(pc->lastGameEnd.empty());
    // Nothing plays on.
    m_gm->setNextPlayerTurn();
    stepSeconds(3.f);
    EXPECT_EQ(m_winners.size(), 1u);
    EXPECT_FALSE(seat(0)->getDice()->isTouchArmed());
}

TEST_F(TurnEngineTest, ThirdTimeOutOfAMatchSeatLosesTheMatch) {
    start(kGameTypeMatch, {blue(), {GREEN, COMPUTER}});
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // No frames run between the timeouts, so the computer's waiting roll cannot come in
        // between. The computer gathers two crosses on the way, and blue is the first to reach
        // three.
        m_gm->timeoutForPlayer();
        EXPECT_EQ(seat(0)->getDice()->crossesShown(), round);
        ASSERT_EQ(m_gm->getCurrentSeat(), 1);
        m_gm->timeoutForPlayer();
        ASSERT_EQ(m_gm->getCurrentSeat(), 0);
        EXPECT_TRUE(m_winners.empty());
    }
    m_gm->timeoutForPlayer();
    EXPECT_EQ(seat(0)->getDice()->crossesShown(), 3);
    EXPECT_EQ(m_winners, (std::vector<int>{1}));
    EXPECT_TRUE(m_gm->isOver());
    // The count stops at three, even when it is raised again after the game is over.
    EXPECT_EQ(seat(0)->increaseCrossCount(), 3);
}

TEST_F(TurnEngineTest, ARollInFlightWhenTheTurnTimesOutIsDropped) {
    // Blue's coins stand on safe squares, out of the computer's reach.
    start(kGameTypeMatch, {blue({8, 13, -1, -1}), {GREEN, COMPUTER}});
    seat(0)->getDice()->diceTouched();
    ASSERT_TRUE(seat(0)->getDice()->isRolling());
    stepFrames(5);
    m_gm->timeoutForPlayer();
    ASSERT_EQ(m_gm->getCurrentSeat(), 1);
    // Kept under the one second that the computer waits at least before it rolls, so any change on
    // the board would come from blue's dropped roll.
    stepSeconds(0.9f);
    EXPECT_EQ(glowing(0), 0);
    EXPECT_EQ(indices(0), (Coins{8, 13, -1, -1}));
    EXPECT_EQ(seat(0)->m_lastMovedCoin, nullptr);
    EXPECT_FALSE(seat(0)->getDice()->isRolling());
}

TEST_F(TurnEngineTest, AComputerRollWaitingWhenItsTurnTimesOutNeverComes) {
    start(kGameTypeMatch, {blue({8, -1, -1, -1}), {GREEN, COMPUTER, {20, 30, -1, -1}}});
    m_gm->timeoutForPlayer();  // to the computer, whose roll now waits 1..3 s
    ASSERT_EQ(m_gm->getCurrentSeat(), 1);
    m_gm->timeoutForPlayer();  // and back before it rolls
    ASSERT_EQ(m_gm->getCurrentSeat(), 0);
    // Longer than the longest wait of 3 s, so a roll left over from the computer's lost turn would
    // have come by now.
    stepSeconds(5.f);
    EXPECT_EQ(indices(1), (Coins{20, 30, -1, -1}));
    EXPECT_FALSE(seat(1)->m_rolled);
    EXPECT_EQ(m_gm->getCurrentSeat(), 0);
    EXPECT_TRUE(seat(0)->getDice()->isTouchArmed());
}

TEST_F(TurnEngineTest, AMoveEndingWhileStoppedIsDecidedOnResume) {
    start(kGameTypeLocal, {blue({10, -1, -1, -1}), green()});
    humanRolls(0, 3);
    // The walk still finishes while the flag is set, but what follows from it, here passing the
    // turn after a 3, is held back until resumeGame().
    m_gm->m_stopped = true;  // the exit dialog opens mid-walk
    walk(3);
    EXPECT_EQ(coin(0, 0)->getIndex(), 13);
    EXPECT_EQ(m_gm->getCurrentSeat(), 0);
    m_gm->resumeGame();
    EXPECT_EQ(m_gm->getCurrentSeat(), 1);
    EXPECT_TRUE(seat(1)->getDice()->isTouchArmed());
    // Resuming again decides nothing twice.
    m_gm->resumeGame();
    EXPECT_EQ(m_gm->getCurrentSeat(), 1);
}

// The counterpart of the test above: with no move ended during the stop, resuming must not pass
// the turn.
TEST_F(TurnEngineTest, ResumeWithNothingSwallowedLeavesTheTurnAlone) {
    start(kGameTypeLocal, {blue({10, -1, -1, -1}), green()});
    m_gm->m_stopped = true;
    m_gm->resumeGame();
    EXPECT_EQ(m_gm->getCurrentSeat(), 0);
    EXPECT_TRUE(seat(0)->getDice()->isTouchArmed());
}

TEST_F(TurnEngineTest, OtherSeatsAreListedFromTheNextSeatOn) {
    start(kGameTypeLocal, {blue({5, -1, -1, -1}), {RED, HUMAN, {1, 13, -1, -1}},
                           green({2, 56, -1, -1}), {YELLOW, HUMAN, {3, 51, -1, -1}}});
    // Blue's 5 + 2 = 7 is forced and hands the turn to red, so the list starts at green, goes on
    // to yellow and wraps round to blue. Red's own coins stay out of it, as do those in the yard,
    // in the lane (51) and at the finish (56).
    humanRolls(0, 2);
    walk(2);
    ASSERT_EQ(m_gm->getCurrentSeat(), 1);
    const auto onTrack = m_gm->getCoinsOfOtherPlayers();
    ASSERT_EQ(onTrack.size(), 3u);
    EXPECT_EQ(onTrack[0], coin(2, 0));
    EXPECT_EQ(onTrack[1], coin(3, 0));
    EXPECT_EQ(onTrack[2], coin(0, 0));
    const auto unsafe = m_gm->getUnsafeCoinsOfOtherPlayers();
    EXPECT_EQ(unsafe.size(), 3u);  // 2, 3 and 7; the yard, lane and finish are safe
    EXPECT_EQ(m_turnStarts.back(), RED);
}

}  // namespace
}  // namespace test
}  // namespace ludo
