// The board tables, the pattern table and the dice planner of the
// snakes-and-ladders game layer.

#include "games/snakes/Snake_GameLayer.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/snakes/Ladders.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Random;
using engine::UserDefault;

// The layer without its planned game, so a test sets the target list itself.
class Planner : public Snake_GameLayer {
public:
    // Built directly rather than through create(), which plans a whole game from the stored
    // settings. A Planner starts with no targets and no plans, so what a test finds in it comes
    // from that test's own calls.
    Planner() = default;
    using Snake_GameLayer::planGame;
    using Snake_GameLayer::readMode;
};

// The two lookups use different values for "no jump": 0 from the ladder table, kNoSnake from the
// snake table. Square 14 has ladder value 0 but snake tail 10, so it jumps; square 1 gives 0 and
// kNoSnake, so it does not.
bool isJumpCell(int cell) {
    return Snake_GameLayer::getDestinyIf(cell) != 0 || Snake_GameLayer::getSnakePoints(cell) != Snake_GameLayer::kNoSnake;
}

std::string jumpName(int cell) {
    for (const auto& j : Snake_GameLayer::ladders())
        if (j.from == cell) return j.name;
    for (const auto& j : Snake_GameLayer::snakes())
        if (j.from == cell) return j.name;
    return "";
}

// Counts copies instead of testing for presence, because the target list may hold the same name
// more than once.
int listed(const Snake_GameLayer& layer, const std::string& name) {
    const auto& list = layer.getTargetList();
    return static_cast<int>(std::count(list.begin(), list.end(), name));
}

// A pattern whose row names `name` (or, with `has` false, a non-empty row
// that does not).
int patternWith(const std::string& name, bool has) {
    for (int p = 1; p <= Snake_GameLayer::kPatterns; ++p) {
        const auto& row = Snake_GameLayer::patternRow(p);
        const bool in = std::find(row.begin(), row.end(), name) != row.end();
        // The empty row of pattern 59 lacks every name and would satisfy `has` false, but a
        // planner with nothing to aim at follows other rules, so it is skipped.
        if (!row.empty() && in == has) return p;
    }
    // No row matched. 0 is outside the patterns 1 to 60, and choosing it adds no names.
    return 0;
}

// The names a plan hits, replayed as play moves the token: a roll past 100
// leaves it where it is.
std::vector<std::string> hitsOf(const std::vector<int>& plan, int* finalCell = nullptr) {
    std::vector<std::string> hits;
    int cell = 0;
    for (int roll : plan) {
        // The roll is spent but the token stays, so the next roll starts from the same square.
        if (cell + roll > Snake_GameLayer::kLastCell) continue;
        cell += roll;
        if (isJumpCell(cell)) {
            hits.push_back(jumpName(cell));
            // A jump is taken at once, before the next roll. With the plan {4, 6} the token
            // reaches 4, climbs l_1 to 15, then reaches 21 and climbs l_3 to 42. One step is
            // enough because no jump ends on another jump square.
            if (int top = Snake_GameLayer::getDestinyIf(cell)) cell = top;
            else cell = Snake_GameLayer::getSnakePoints(cell);
        }
    }
    if (finalCell) *finalCell = cell;
    return hits;
}

class SnakeGameLayerTest : public engine::test::EngineTest {};

TEST_F(SnakeGameLayerTest, EveryLadderAndSnakeSquareJumpsWhereTheBoardDrawsIt) {
    // A ladderTop of 0 and a snakeTail of 200 mean that the square has no such jump. The last row
    // of cases holds plain squares, the start and the finish among them.
    struct Case { int cell; int ladderTop; int snakeTail; const char* name; };
    const Case cases[] = {
        {4, 15, 200, "l_1"},  {12, 31, 200, "l_2"}, {21, 42, 200, "l_3"}, {34, 77, 200, "l_4"},
        {50, 69, 200, "l_5"}, {60, 64, 200, "l_6"}, {72, 91, 200, "l_7"}, {84, 96, 200, "l_8"},
        {14, 0, 10, "s_1"},   {37, 0, 19, "s_2"},   {48, 0, 27, "s_3"},   {62, 0, 18, "s_4"},
        {87, 0, 36, "s_5"},   {93, 0, 73, "s_6"},   {95, 0, 75, "s_7"},   {98, 0, 79, "s_8"},
        {0, 0, 200, ""},      {100, 0, 200, ""},    {1, 0, 200, ""},      {99, 0, 200, ""},
    };
    Ladders ladders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Snake_GameLayer::getDestinyIf(c.cell), c.ladderTop);
        // The Ladders class answers the same question separately, so a change to one ladder table
        // must be made in the other as well.
        EXPECT_EQ(ladders.getDestinyIf(c.cell), c.ladderTop);
        EXPECT_EQ(Snake_GameLayer::getSnakePoints(c.cell), c.snakeTail);
        EXPECT_EQ(jumpName(c.cell), c.name);
    }
    // Exactly the sixteen squares above jump, and no jump lands on another.
    std::set<int> ends;
    int jumps = 0;
    // The sweep runs past both ends of the board, so numbers that are no square at all must also
    // report no jump.
    for (int cell = -5; cell <= 205; ++cell) {
        if (!isJumpCell(cell)) continue;
        ++jumps;
        const int to = Snake_GameLayer::getDestinyIf(cell) ? Snake_GameLayer::getDestinyIf(cell)
                                                            : Snake_GameLayer::getSnakePoints(cell);
        EXPECT_FALSE(isJumpCell(to)) << cell << " -> " << to;
        // insert() reports false for a value already present, so this fails if two jumps share an
        // end square.
        EXPECT_TRUE(ends.insert(to).second) << to;
    }
    EXPECT_EQ(jumps, 16);
}

TEST_F(SnakeGameLayerTest, PatternRowsHoldTheirNamesAndAppendWithoutClearing) {
    // Row lengths, pattern 1 to 60.
    const int lengths[60] = {3, 3, 4, 3, 6, 6, 6, 5, 5, 7, 6, 4, 5, 8, 7, 8, 8, 7, 5, 8,
                             6, 7, 5, 8, 7, 8, 5, 9, 11, 7, 10, 10, 9, 10, 9, 8, 7, 10, 11, 4,
                             6, 10, 9, 8, 8, 3, 7, 5, 5, 8, 8, 5, 3, 4, 5, 6, 6, 3, 0, 5};
    std::map<std::string, int> rowsNaming;
    std::set<int> withoutSnakes;
    for (int p = 1; p <= 60; ++p) {
        const auto& row = Snake_GameLayer::patternRow(p);
        EXPECT_EQ(static_cast<int>(row.size()), lengths[p - 1]) << p;
        // The set makes rowsNaming count rows, not occurrences. The expected counts below add up
        // to 389, the same as the row lengths above, so no row repeats a name.
        std::set<std::string> names(row.begin(), row.end());
        bool snake = false;
        for (const auto& n : names) {
            ++rowsNaming[n];
            snake = snake || n[0] == 's';
        }
        if (!snake) withoutSnakes.insert(p);
    }
    const std::map<std::string, int> expected = {
        {"l_1", 36}, {"l_2", 15}, {"l_3", 33}, {"l_4", 24}, {"l_5", 31}, {"l_6", 10}, {"l_7", 31}, {"l_8", 38},
        {"s_1", 4},  {"s_2", 22}, {"s_3", 26}, {"s_4", 8},  {"s_5", 21}, {"s_6", 29}, {"s_7", 25}, {"s_8", 36}};
    EXPECT_EQ(rowsNaming, expected);
    // Pattern 59 belongs here because its row is empty; the other five rows hold ladders alone.
    EXPECT_EQ(withoutSnakes, (std::set<int>{1, 2, 3, 4, 58, 59}));
    // Comparing vectors fixes the order of the names in the row as well as their presence.
    EXPECT_EQ(Snake_GameLayer::patternRow(5),
              (std::vector<std::string>{"s_7", "l_1", "l_3", "l_5", "l_7", "l_8"}));

    Planner layer;
    // Three numbers outside 1 to 60 and the one empty row: each must leave the list as it was.
    for (int p : {0, 61, -3, 59}) layer.chooseAmongSnakeandLadder(p);
    EXPECT_TRUE(layer.getTargetList().empty());
    layer.chooseAmongSnakeandLadder(1);
    layer.chooseAmongSnakeandLadder(1);
    EXPECT_EQ(std::vector<std::string>(layer.getTargetList().begin(), layer.getTargetList().end()),
              (std::vector<std::string>{"l_2", "l_4", "l_8", "l_2", "l_4", "l_8"}));
}

// Every approach square of a ladder foot or snake head: listed, the roll
// lands on it and every copy of the name goes; unlisted, the roll steps one
// past it (near the end, with nothing left to aim at, the end-game rule).
TEST_F(SnakeGameLayerTest, ApproachSquaresLandOnListedTargetsAndStepPastOthers) {
    // An approach square lies at most five short of the target with no other jump square between.
    // So s_3 at 48 has 43 to 47, while s_1 at 14 has just 13, because 12 is the foot of l_2. The
    // limit of five keeps the step past the target within a die: from 43, passing 48 means rolling
    // 6 to reach 49.
    struct Rule { const char* name; int target; int first; int last; bool lateGame; };
    const Rule rules[] = {
        {"l_1", 4, 1, 3, false},    {"l_2", 12, 7, 11, false},  {"s_1", 14, 13, 13, false},
        {"l_3", 21, 16, 20, false}, {"l_4", 34, 29, 33, false}, {"s_2", 37, 35, 36, false},
        {"s_3", 48, 43, 47, false}, {"l_5", 50, 49, 49, false}, {"l_6", 60, 55, 59, false},
        {"s_4", 62, 61, 61, false}, {"l_7", 72, 67, 71, false}, {"l_8", 84, 79, 83, true},
        {"s_5", 87, 85, 86, true},  {"s_6", 93, 88, 92, true},  {"s_7", 95, 94, 94, true},
        {"s_8", 98, 96, 97, true},
    };
    for (const Rule& r : rules) {
        for (int cell = r.first; cell <= r.last; ++cell) {
            SCOPED_TRACE(std::string(r.name) + " from " + std::to_string(cell));
            {
                Planner layer;
                const int p = patternWith(r.name, true);
                layer.chooseAmongSnakeandLadder(p);
                // The row is added twice so that the list holds two copies of the name. Landing
                // must remove both, hence the size falling by exactly 2.
                layer.chooseAmongSnakeandLadder(p);
                const auto before = layer.getTargetList().size();
                EXPECT_EQ(layer.getdicenumber(cell), r.target - cell);
                EXPECT_EQ(layer.getLastPlannedRoll(), r.target - cell);
                EXPECT_EQ(listed(layer, r.name), 0);
                EXPECT_EQ(layer.getTargetList().size(), before - 2);
            }
            {
                Planner layer;
                layer.chooseAmongSnakeandLadder(patternWith(r.name, false));
                const auto before = layer.getTargetList();
                // Example: from 47 with s_3 not listed, the roll is 48 + 1 - 47 = 2, which reaches
                // 49. Nothing was hit, so the list must stay unchanged.
                EXPECT_EQ(layer.getdicenumber(cell), r.target + 1 - cell);
                EXPECT_EQ(layer.getTargetList(), before);
            }
            // With an empty list these squares draw at random, so there is no single expected
            // roll. Twenty seeds are tried, and each roll must stay on the board and miss the
            // jumps.
            if (r.lateGame) {
                for (int seed = 0; seed < 20; ++seed) {
                    Random::seed(static_cast<std::uint32_t>(seed));
                    Planner layer;
                    const int roll = layer.getdicenumber(cell);
                    EXPECT_GE(roll, 1);
                    EXPECT_LE(cell + roll, 100);
                    EXPECT_FALSE(isJumpCell(cell + roll)) << roll;
                }
            }
        }
    }
}

TEST_F(SnakeGameLayerTest, EndGameRollsStayInTheirRangesAndMissEveryJump) {
    struct Case { int cell; std::set<int> rolls; };
    // Each set leaves out the rolls that would meet a jump. From 80 a 4 would reach the foot of
    // l_8 at 84, so 5 and 6 remain. A set may also omit harmless rolls: from 85 a 1 would reach
    // plain 86, yet it is not offered.
    const Case cases[] = {
        {79, {1, 2, 3, 4, 6}}, {80, {5, 6}}, {81, {4, 5}}, {82, {3, 4}}, {83, {2, 3}},
        {85, {3, 4, 5, 6}},    {86, {2, 3, 4, 5, 6}},      {88, {3, 4, 6}}, {89, {2, 3, 5}},
        {90, {1, 2, 4}},       {91, {3, 5, 6}},            {92, {2, 4, 5}}, {94, {2, 3}},
        {96, {3, 4}},          {97, {2, 3}},               {99, {1, 2, 3, 4, 5, 6}},
    };
    Planner layer;
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(layer.decide_last_move(c.cell));
        // Equality works both ways: a roll outside the set fails, and so does an allowed roll that
        // never turns up in the 400 draws.
        EXPECT_EQ(seen, c.rolls) << c.cell;
        for (int roll : seen) {
            // Square 99 offers 1 to 6, so sums above 100 occur there. They are no squares and are
            // left out of the jump check.
            if (c.cell + roll < 100) {
                EXPECT_FALSE(isJumpCell(c.cell + roll)) << c.cell << "+" << roll;
            }
        }
    }
    // Squares the end game does not know repeat the last planned roll.
    layer.decide_last_move(83);
    const int last = layer.getLastPlannedRoll();
    for (int cell : {0, 50, 84, 100}) EXPECT_EQ(layer.decide_last_move(cell), last);
}

TEST_F(SnakeGameLayerTest, FirstAndOpenSquaresRollWithinTheirRules) {
    std::set<int> aimed, open;
    {
        Planner layer;
        layer.chooseAmongSnakeandLadder(2);  // names "l_1"
        // With l_1 listed, the first roll stops at 1, 2 or 3, from where the next roll can land
        // exactly on 4. Without it, 4 is the one roll left out, since it would climb the ladder.
        for (int i = 0; i < 300; ++i) aimed.insert(layer.decide_first_move());
        layer.getdicenumber(0);
        EXPECT_EQ(listed(layer, "l_1"), 1);  // the first roll keeps the name for the next
    }
    Planner layer;
    for (int i = 0; i < 300; ++i) open.insert(layer.decide_first_move());
    EXPECT_EQ(aimed, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(open, (std::set<int>{1, 2, 3, 5, 6}));

    // Squares six short of a jump roll 1 to 5; the rest of the board 1 to 6,
    // neither landing on a jump.
    for (int cell : {5, 6, 15, 22, 28, 38, 42, 54, 66, 78}) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(layer.getdicenumber(cell));
        // From 28 a 6 would land on 34, the foot of l_4, so the largest roll is 5. From 22 a 6
        // reaches plain 28, so all six rolls are open.
        const bool shortened = cell == 6 || cell == 15 || cell == 28 || cell == 42 || cell == 54 || cell == 66 || cell == 78;
        EXPECT_EQ(*seen.rbegin(), shortened ? 5 : 6) << cell;
        EXPECT_EQ(*seen.begin(), 1) << cell;
        for (int roll : seen) EXPECT_FALSE(isJumpCell(cell + roll)) << cell << "+" << roll;
    }
}

// Whole plans of every pattern over many seeds: the token only ever meets
// the ladders and snakes its row names, each once, and reaches 100.
TEST_F(SnakeGameLayerTest, APlanHitsOnlyItsRowsNamesAndFinishes) {
    for (int pattern = 1; pattern <= 60; ++pattern) {
        const auto& row = Snake_GameLayer::patternRow(pattern);
        for (int seed = 0; seed < 25; ++seed) {
            // Patterns stop at 60, below the factor 131, so each pair of seed and pattern gets its
            // own random sequence.
            Random::seed(static_cast<std::uint32_t>(seed * 131 + pattern));
            Planner layer;
            layer.printPath(1, pattern);
            const auto& plan = layer.getPlan(1);
            ASSERT_FALSE(plan.empty());
            ASSERT_LE(plan.size(), 100u);
            int end = 0;
            const auto hits = hitsOf(plan, &end);
            std::set<std::string> once;
            for (const auto& hit : hits) {
                EXPECT_NE(std::find(row.begin(), row.end(), hit), row.end()) << pattern << " hits " << hit;
                EXPECT_TRUE(once.insert(hit).second) << pattern << " hits " << hit << " twice";
            }
            // Landing on a target removes its name, so a name that was hit must be gone from the
            // list after planning.
            for (const auto& name : once) EXPECT_EQ(listed(layer, name), 0);
            // The simulated game ends at 100, or one overshoot from 99.
            int cell = 0;
            // This second replay follows the planner's own count: a jump is taken just before the
            // next roll, and a roll past 100 is added instead of ignored. If the token stands on
            // 99 and the last roll is 3, this count ends at 102 while hitsOf leaves the token on
            // 99, which the last check accepts.
            for (int roll : plan) {
                if (int top = Snake_GameLayer::getDestinyIf(cell)) cell = top;
                if (int tail = Snake_GameLayer::getSnakePoints(cell); tail != Snake_GameLayer::kNoSnake) cell = tail;
                cell += roll;
                EXPECT_GE(roll, 1);
                EXPECT_LE(roll, 6);
            }
            EXPECT_GE(cell, 100) << pattern;
            EXPECT_TRUE(cell == 100 || end == 99) << pattern;
        }
    }
    // Pattern 59 alone aims at nothing, so its plan passes every jump.
    for (int seed = 0; seed < 50; ++seed) {
        Random::seed(static_cast<std::uint32_t>(seed));
        Planner layer;
        layer.printPath(1, 59);
        EXPECT_TRUE(hitsOf(layer.getPlan(1)).empty());
    }
}

TEST_F(SnakeGameLayerTest, NamesALaterPlayerInheritsSteerItsPlan) {
    // The second player's row adds nothing: whatever that plan hits, the
    // first player's plan left behind.
    int inherited = 0;
    for (int pattern = 1; pattern <= 60; ++pattern) {
        for (int seed = 0; seed < 10; ++seed) {
            Random::seed(static_cast<std::uint32_t>(seed * 61 + pattern));
            Planner layer;
            layer.printPath(1, pattern);
            // A copy, taken before the second plan, because planning removes names from the list
            // as it hits them.
            const auto left = layer.getTargetList();
            layer.printPath(2, 59);
            for (const auto& hit : hitsOf(layer.getPlan(2))) {
                EXPECT_NE(std::find(left.begin(), left.end(), hit), left.end()) << pattern << " " << hit;
                ++inherited;
            }
        }
    }
    // Without a single inherited hit the check inside the loop would never run and the test would
    // pass without proving anything.
    EXPECT_GT(inherited, 0);
}

// The planner's runaway guard counts one plan's rolls: the calls of earlier
// plans never make a later player's plan forget its names.
TEST_F(SnakeGameLayerTest, EachPlanHasItsOwnRollBudget) {
    Planner layer;
    // More calls than one plan's budget of a hundred. Were they charged to the plan that follows,
    // its names would be dropped and l_1 would not be its first hit.
    for (int i = 0; i < 150; ++i) layer.getdicenumber(50);
    layer.printPath(1, 2);  // "l_1", "l_4", "l_8"
    const auto hits = hitsOf(layer.getPlan(1));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), "l_1");

    // Past a plan's hundred rolls the list is let go.
    Planner runaway;
    runaway.printPath(1, 59);
    runaway.chooseAmongSnakeandLadder(2);
    // Square 50 is not an approach square of l_1, l_4 or l_8, so these rolls do not use the names
    // up by landing on them; it is the budget that empties the list.
    for (int i = 0; i < 100; ++i) runaway.getdicenumber(50);
    EXPECT_TRUE(runaway.getTargetList().empty());
}

TEST_F(SnakeGameLayerTest, PlayTakesEachPlayersPlanInTurnThenTheEndGame) {
    Planner layer;
    layer.pushTheDiceNum(1, 4);
    layer.pushTheDiceNum(1, 6);
    layer.pushTheDiceNum(2, 3);
    // Plans exist for players 1 to 4. A roll pushed for 0 or 5 is dropped.
    layer.pushTheDiceNum(0, 2);
    layer.pushTheDiceNum(5, 2);
    EXPECT_EQ(layer.getPlan(1), (std::vector<int>{4, 6}));
    EXPECT_TRUE(layer.getPlan(3).empty());
    EXPECT_TRUE(layer.getPlan(0).empty());
    // Turns count from 0 and players from 1, so turn 0 plays the plan of player 1.
    layer.setTurn(0);
    EXPECT_EQ(layer.getPlayerDiceNum(0), 4);
    layer.setTurn(1);
    EXPECT_EQ(layer.getPlayerDiceNum(0), 3);
    layer.setTurn(0);
    // Each player keeps a separate place in their plan: after the other player's turn, player 1
    // goes on with the second roll. The square passed in has no effect while planned rolls remain.
    EXPECT_EQ(layer.getPlayerDiceNum(4), 6);
    // Used up: the end-game rule of the token's square.
    for (int i = 0; i < 20; ++i) {
        const int roll = layer.getPlayerDiceNum(80);
        EXPECT_TRUE(roll == 5 || roll == 6) << roll;
    }
    layer.setTurn(1);
    // Player 2 had a single planned roll, so this one comes from the end-game rule for 97, which
    // gives 2 or 3 and records it as the last planned roll.
    const int endRoll = layer.getPlayerDiceNum(97);
    EXPECT_EQ(endRoll, layer.getLastPlannedRoll());
    EXPECT_TRUE(layer.getLastPlannedRoll() == 2 || layer.getLastPlannedRoll() == 3);
}

TEST_F(SnakeGameLayerTest, TheLobbysWayOfPlayingGivesEachPlayerAPatternOfItsOwnRange) {
    // `stored` is the saved player count. It is overruled against the computer and in a match,
    // where 4 and 3 still give two players, and values such as 7 or -1 also fall back to two.
    // Against the computer the ranges leave out patterns 31 to 40.
    struct Case { bool comp; bool match; int stored; int players; std::vector<std::pair<int, int>> ranges; };
    const Case cases[] = {
        {true, false, 4, 2, {{1, 30}, {41, 60}}},
        {false, true, 3, 2, {{1, 30}, {31, 60}}},
        {false, false, 2, 2, {{1, 30}, {31, 60}}},
        {false, false, 3, 3, {{1, 20}, {21, 40}, {41, 60}}},
        {false, false, 4, 4, {{1, 15}, {16, 30}, {31, 45}, {46, 60}}},
        {false, false, 7, 2, {{1, 30}, {31, 60}}},
        {false, false, -1, 2, {{1, 30}, {31, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.comp) + std::to_string(c.match) + std::to_string(c.stored));
        UserDefault* store = UserDefault::getInstance();
        // The settings must be stored before create(), which reads them while it builds the layer
        // and plans the game.
        store->setBoolForKey("WITHCOMP", c.comp);
        store->setBoolForKey("WITHMULTIPLAYER", c.match);
        store->setIntegerForKey("PLAYERS_NUM", c.stored);
        std::set<std::vector<int>> seatOrders;
        for (int seed = 0; seed < 60; ++seed) {
            Random::seed(static_cast<std::uint32_t>(seed));
            Snake_GameLayer* layer = Snake_GameLayer::create();
            ASSERT_NE(layer, nullptr);
            ASSERT_EQ(layer->getPlayerCount(), c.players);
            const auto& patterns = layer->getPatterns();
            ASSERT_EQ(patterns.size(), c.ranges.size());
            std::vector<int> seats;
            for (int pattern : patterns) {
                const auto in = std::find_if(c.ranges.begin(), c.ranges.end(), [&](const auto& r) {
                    return pattern >= r.first && pattern <= r.second;
                });
                ASSERT_NE(in, c.ranges.end()) << pattern;
                // The seat is the index of the range the pattern falls in. With three players,
                // pattern 25 lies in 21 to 40 and gives seat 1.
                seats.push_back(static_cast<int>(in - c.ranges.begin()));
            }
            // A set drops repeats, so equal sizes mean that no two players drew from the same
            // range.
            EXPECT_EQ(std::set<int>(seats.begin(), seats.end()).size(), seats.size());
            seatOrders.insert(seats);
            EXPECT_EQ(store->getIntegerForKey("Snake_LadderPlayerPattern"), patterns.front());
            for (int player = 1; player <= c.players; ++player) EXPECT_FALSE(layer->getPlan(player).empty());
            for (int player = c.players + 1; player <= 4; ++player) EXPECT_TRUE(layer->getPlan(player).empty());
        }
        // Either player may draw from any range.
        EXPECT_GT(seatOrders.size(), 1u);
    }
}

}  // namespace
