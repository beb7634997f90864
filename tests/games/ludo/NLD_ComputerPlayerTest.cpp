// The computer's choice of coin, each case a small board: the computer is
// green (its global square is local + 13 up to local 37), the other seat
// blue (local + 39 up to 11, local - 13 from 13).

#include "tests/games/ludo/LudoFixture.h"

namespace ludo {
namespace test {
namespace {

using Coins = std::vector<int>;

struct ChoiceCase {
    const char* name;
    Coins computer;
    Coins other;
    int roll;
    int expectedCoin;
};

const ChoiceCase kChoices[] = {
    {"all in the yard on a six: the first", {-1, -1, -1, -1}, {-1, -1, -1, -1}, 6, 0},
    {"coins sharing one square: the first", {10, 10, -1, -1}, {-1, -1, -1, -1}, 3, 0},
    // 14 + 6 lands on global 33, blue's 46; coin 0 (global 18) is also
    // threatened by blue 29 (global 16) and a yard coin could come out.
    {"capture before escape", {5, 14, -1, -1}, {29, 46, -1, -1}, 6, 1},
    {"escape before leaving the yard", {5, 14, -1, -1}, {29, -1, -1, -1}, 6, 0},
    {"escape before the furthest coin", {5, 30, -1, -1}, {29, -1, -1, -1}, 3, 0},
    // Coin 0 stands on safe 8 with blue 30 (global 17) four behind it.
    {"a coin on a safe square never escapes", {8, 30, -1, -1}, {30, -1, -1, -1}, 3, 1},
    {"last yard coin with none finished: the furthest", {20, 30, 40, -1}, {-1, -1, -1, -1}, 6, 2},
    {"last yard coin once one has finished", {20, 30, 56, -1}, {-1, -1, -1, -1}, 6, 3},
    {"two yard coins: one comes out", {20, 30, -1, -1}, {-1, -1, -1, -1}, 6, 2},
    {"the furthest, even in its lane", {10, 52, -1, -1}, {-1, -1, -1, -1}, 3, 1},
    // 48 + 3 enters green's lane, whose first square shares the number 12
    // with the track square blue 25 stands on: no capture there.
    {"entering the lane captures nobody", {48, 50, -1, -1}, {25, -1, -1, -1}, 3, 1},
};

class ComputerPlayerTest : public LudoTest {};

TEST_F(ComputerPlayerTest, OrderOfPreference) {
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.name);
        start(kGameTypeComputer, {{GREEN, COMPUTER, c.computer}, {BLUE, HUMAN, c.other}});
        computerRolls(0, c.roll);
        NLD_PlayerCoin* moved = seat(0)->m_lastMovedCoin;
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved, coin(0, c.expectedCoin));
        m_gm->removeFromParent();
    }
}

TEST_F(ComputerPlayerTest, ACaptureIsPlayedAndTheComputerRollsAgainByItself) {
    start(kGameTypeComputer, {{GREEN, COMPUTER, {14, -1, -1, -1}}, {BLUE, HUMAN, {46, -1, -1, -1}}});
    computerRolls(0, 6);
    stepSeconds(1.5f);
    for (int f = 0; f < 600 && coin(1, 0)->getIndex() != kYard; ++f) stepFrames(1);
    EXPECT_EQ(coin(0, 0)->getIndex(), 20);
    EXPECT_EQ(coin(1, 0)->getIndex(), kYard);
    EXPECT_EQ(m_gm->getCurrentSeat(), 0);
    // Its next roll comes after its second's wait, without a touch; any
    // value moves a coin.
    const int moves = m_moveStarts;
    stepSeconds(2.f);
    EXPECT_EQ(m_moveStarts, moves + 1);
}

TEST_F(ComputerPlayerTest, TakesNoTouches) {
    start(kGameTypeComputer, {{GREEN, COMPUTER, {10, 20, -1, -1}}, {BLUE, HUMAN}});
    for (auto* c : seat(0)->getCoins()) EXPECT_FALSE(c->isTouchEnabled());
    seat(0)->getDice()->highLight(true);
    seat(0)->getDice()->diceTouched();
    EXPECT_FALSE(seat(0)->getDice()->isRolling());
    coin(0, 0)->highLight(true);
    coin(0, 0)->coinTouched();
    EXPECT_EQ(seat(0)->m_lastMovedCoin, nullptr);
}

TEST_F(ComputerPlayerTest, InAMatchTheMoveWaitsAndIsDroppedWhenTheTurnPasses) {
    start(kGameTypeMatch, {{BLUE, HUMAN, {8, -1, -1, -1}}, {GREEN, COMPUTER, {10, 20, -1, -1}}});
    m_gm->timeoutForPlayer();
    ASSERT_EQ(m_gm->getCurrentSeat(), 1);
    computerRolls(1, 3);
    EXPECT_EQ(seat(1)->m_lastMovedCoin, nullptr);  // waits 0.5..1 s
    stepSeconds(1.1f);
    EXPECT_EQ(seat(1)->m_lastMovedCoin, coin(1, 1));

    // Its next chance: rolled, then the turn times out before it moves.
    walk(3);
    ASSERT_EQ(m_gm->getCurrentSeat(), 0);
    m_gm->timeoutForPlayer();
    ASSERT_EQ(m_gm->getCurrentSeat(), 1);
    const Coins before = indices(1);
    computerRolls(1, 3);
    m_gm->timeoutForPlayer();
    stepSeconds(1.5f);
    EXPECT_EQ(indices(1), before);
    EXPECT_EQ(m_gm->getCurrentSeat(), 0);
}

}  // namespace
}  // namespace test
}  // namespace ludo
