#include "games/snakes/Snake_GameLayer.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"

using engine::Random;
using engine::UserDefault;

namespace {

constexpr std::array<Snake_GameLayer::Jump, 8> kLadders{{
    {"l_1", 4, 15}, {"l_2", 12, 31}, {"l_3", 21, 42}, {"l_4", 34, 77},
    {"l_5", 50, 69}, {"l_6", 60, 64}, {"l_7", 72, 91}, {"l_8", 84, 96},
}};

constexpr std::array<Snake_GameLayer::Jump, 8> kSnakes{{
    {"s_1", 14, 10}, {"s_2", 37, 19}, {"s_3", 48, 27}, {"s_4", 62, 18},
    {"s_5", 87, 36}, {"s_6", 93, 73}, {"s_7", 95, 75}, {"s_8", 98, 79},
}};

// Row p - 1 is pattern p. Pattern 59 aims at nothing of its own.
const std::vector<std::vector<std::string>>& patternTable() {
    static const std::vector<std::vector<std::string>> table = {
        {"l_2", "l_4", "l_8"},
        {"l_1", "l_4", "l_8"},
        {"l_1", "l_3", "l_5", "l_8"},
        {"l_2", "l_5", "l_7"},
        {"s_7", "l_1", "l_3", "l_5", "l_7", "l_8"},
        {"s_8", "l_1", "l_3", "l_5", "l_7", "l_8"},
        {"s_3", "s_8", "l_1", "l_3", "l_4", "l_8"},
        {"s_3", "s_6", "l_1", "l_3", "l_4"},
        {"s_7", "s_8", "l_1", "l_8", "l_7"},
        {"s_5", "s_8", "l_1", "l_4", "l_5", "l_8", "l_7"},
        {"s_2", "s_3", "l_3", "l_1", "l_5", "l_7"},
        {"s_3", "l_8", "l_1", "l_5"},
        {"s_2", "s_8", "l_2", "l_5", "l_7"},
        {"s_3", "s_5", "s_8", "l_7", "l_5", "l_4", "l_8", "l_2"},
        {"s_6", "s_7", "s_8", "l_7", "l_5", "l_3", "l_1"},
        {"s_3", "s_7", "s_6", "s_8", "l_4", "l_8", "l_3", "l_1"},
        {"s_3", "s_5", "s_8", "l_4", "l_8", "l_1", "l_7", "l_5"},
        {"s_2", "s_7", "s_6", "l_7", "l_6", "l_3", "l_2"},
        {"s_2", "s_7", "s_8", "l_5", "l_2"},
        {"s_3", "s_8", "s_1", "s_5", "l_4", "l_5", "l_8", "l_3"},
        {"s_5", "s_6", "l_7", "l_6", "l_5", "l_1"},
        {"s_5", "s_7", "s_6", "l_3", "l_6", "l_5", "l_1"},
        {"s_3", "s_2", "s_1", "l_6", "l_7"},
        {"s_5", "s_8", "s_7", "s_6", "l_4", "l_7", "l_6", "l_1"},
        {"s_5", "s_7", "s_3", "s_2", "l_1", "l_5", "l_4"},
        {"s_4", "s_6", "s_3", "s_2", "l_3", "l_8", "l_7", "l_1"},
        {"s_4", "s_3", "s_2", "l_1", "l_8"},
        {"s_2", "s_5", "s_6", "s_3", "s_8", "l_5", "l_1", "l_8", "l_4"},
        {"s_3", "s_8", "s_2", "s_5", "s_6", "s_7", "l_2", "l_3", "l_7", "l_8", "l_4"},
        {"s_4", "s_5", "s_6", "s_8", "l_2", "l_7", "l_3"},
        {"s_8", "s_3", "s_7", "s_6", "s_5", "l_7", "l_5", "l_8", "l_2", "l_6"},
        {"s_5", "s_8", "s_4", "s_6", "s_7", "l_2", "l_3", "l_7", "l_8", "l_5"},
        {"s_8", "s_7", "s_6", "s_2", "s_3", "s_5", "l_4", "l_7", "l_5"},
        {"s_2", "s_7", "s_5", "s_4", "s_8", "l_7", "l_5", "l_3", "l_1", "l_8"},
        {"s_3", "s_7", "s_6", "s_8", "s_4", "s_2", "l_8", "l_3", "l_1"},
        {"s_8", "s_2", "s_6", "s_5", "s_7", "s_1", "l_4", "l_3"},
        {"s_6", "s_2", "s_7", "s_8", "l_8", "l_6", "l_1"},
        {"s_6", "s_8", "s_5", "s_7", "l_5", "l_7", "l_1", "l_6", "l_3", "l_8"},
        {"s_6", "s_2", "s_3", "s_8", "s_5", "l_6", "l_1", "l_3", "l_7", "l_4", "l_8"},
        {"s_8", "s_5", "l_3", "l_1"},
        {"s_3", "s_7", "s_2", "s_8", "l_8", "l_2"},
        {"s_2", "s_5", "s_6", "s_8", "s_3", "l_8", "l_3", "l_5", "l_4", "l_2"},
        {"s_7", "s_6", "s_5", "s_2", "l_1", "l_5", "l_7", "l_3", "l_4"},
        {"s_6", "s_4", "s_8", "s_7", "l_1", "l_4", "l_3", "l_8"},
        {"s_6", "s_1", "s_7", "s_8", "s_3", "l_4", "l_3", "l_8"},
        {"s_4", "l_1", "l_8"},
        {"s_2", "s_3", "s_8", "l_5", "l_2", "l_7", "l_3"},
        {"s_6", "s_8", "l_1", "l_3", "l_8"},
        {"s_7", "s_8", "s_6", "l_8", "l_4"},
        {"s_6", "s_3", "s_2", "l_5", "l_1", "l_7", "l_3", "l_8"},
        {"s_2", "s_3", "s_8", "l_3", "l_1", "l_7", "l_5", "l_8"},
        {"s_3", "s_8", "l_5", "l_2", "l_7"},
        {"s_7", "s_6", "l_4"},
        {"s_7", "l_7", "l_1", "l_3"},
        {"s_6", "s_8", "l_6", "l_8", "l_4"},
        {"s_6", "l_1", "l_7", "l_3", "l_5", "l_8"},
        {"s_8", "l_7", "l_3", "l_5", "l_1", "l_8"},
        {"l_8", "l_5", "l_2"},
        {},
        {"s_3", "l_8", "l_1", "l_3", "l_4"},
    };
    return table;
}

bool coin() { return Random::randomInt(0, 1) == 0; }

}  // namespace

Snake_GameLayer::Snake_GameLayer() = default;

Snake_GameLayer* Snake_GameLayer::create() {
    auto* layer = new Snake_GameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Snake_GameLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    readMode();
    planGame();
    return true;
}

const std::array<Snake_GameLayer::Jump, 8>& Snake_GameLayer::ladders() { return kLadders; }
const std::array<Snake_GameLayer::Jump, 8>& Snake_GameLayer::snakes() { return kSnakes; }

int Snake_GameLayer::getDestinyIf(int cell) {
    for (const Jump& ladder : kLadders) {
        if (ladder.from == cell) {
            return ladder.to;
        }
    }
    return 0;
}

int Snake_GameLayer::getSnakePoints(int cell) {
    for (const Jump& snake : kSnakes) {
        if (snake.from == cell) {
            return snake.to;
        }
    }
    return kNoSnake;
}

const std::vector<std::string>& Snake_GameLayer::patternRow(int pattern) {
    static const std::vector<std::string> none;
    if (pattern < 1 || pattern > kPatterns) {
        return none;
    }
    return patternTable()[static_cast<std::size_t>(pattern - 1)];
}

void Snake_GameLayer::chooseAmongSnakeandLadder(int pattern) {
    const std::vector<std::string>& row = patternRow(pattern);
    m_targets.insert(m_targets.end(), row.begin(), row.end());
}

void Snake_GameLayer::readMode() {
    UserDefault* store = UserDefault::getInstance();
    m_bWithComputer = store->getBoolForKey("WITHCOMP", false);
    m_bMatch = store->getBoolForKey("WITHMULTIPLAYER", false);
    if (m_bWithComputer || m_bMatch) {
        m_iPlayerCount = 2;
    } else {
        // A count the lobby never writes (a damaged store) plays two.
        const int stored = store->getIntegerForKey("PLAYERS_NUM", 2);
        m_iPlayerCount = (stored >= 2 && stored <= kPlayers) ? stored : 2;
    }
}

std::vector<std::pair<int, int>> Snake_GameLayer::patternRanges(bool withComputer, int players) {
    if (withComputer) {
        return {{1, 30}, {41, 60}};
    }
    switch (players) {
    case 3:
        return {{1, 20}, {21, 40}, {41, 60}};
    case 4:
        return {{1, 15}, {16, 30}, {31, 45}, {46, 60}};
    default:
        return {{1, 30}, {31, 60}};
    }
}

void Snake_GameLayer::planGame() {
    const auto ranges = patternRanges(m_bWithComputer, m_iPlayerCount);
    const int n = static_cast<int>(ranges.size());
    std::vector<int> drawn;
    for (const auto& range : ranges) {
        drawn.push_back(Random::randomInt(range.first, range.second));
    }
    // n x n random swaps of the seat order, so no seat keeps its range.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < n * n; ++i) {
        std::swap(order[static_cast<std::size_t>(Random::randomInt(0, n - 1))],
                  order[static_cast<std::size_t>(Random::randomInt(0, n - 1))]);
    }
    m_patterns.clear();
    for (int index : order) {
        m_patterns.push_back(drawn[static_cast<std::size_t>(index)]);
    }
    UserDefault::getInstance()->setIntegerForKey("Snake_LadderPlayerPattern", m_patterns.front());
    for (int player = 1; player <= n; ++player) {
        printPath(player, m_patterns[static_cast<std::size_t>(player - 1)]);
    }
}

void Snake_GameLayer::printPath(int player, int pattern) {
    chooseAmongSnakeandLadder(pattern);
    // Every player's plan gets its own budget of rolls.
    m_iDiceCalls = 0;
    int cell = 0;
    for (int roll = 0; roll < kLastCell && cell < kLastCell; ++roll) {
        if (const int top = getDestinyIf(cell)) {
            cell = top;
        }
        if (const int tail = getSnakePoints(cell); tail != kNoSnake) {
            cell = tail;
        }
        const int dice = getdicenumber(cell);
        pushTheDiceNum(player, dice);
        cell += dice;
    }
}

bool Snake_GameLayer::isListed(const std::string& name) const {
    return std::find(m_targets.begin(), m_targets.end(), name) != m_targets.end();
}

int Snake_GameLayer::remember(int roll) {
    m_iLastPlannedRoll = roll;
    return roll;
}

int Snake_GameLayer::approach(const char* name, int target, int cell, bool lateGame) {
    if (isListed(name)) {
        m_targets.remove(name);
        return remember(target - cell);
    }
    if (lateGame && m_targets.empty()) {
        return decide_last_move(cell);
    }
    return remember(target + 1 - cell);
}

int Snake_GameLayer::getdicenumber(int cell) {
    if (++m_iDiceCalls > kLastCell) {
        m_targets.clear();
    }
    if (cell == 0) {
        return decide_first_move();
    }
    if (cell >= 1 && cell <= 3) return approach("l_1", 4, cell, false);
    if (cell >= 7 && cell <= 11) return approach("l_2", 12, cell, false);
    if (cell == 13) return approach("s_1", 14, cell, false);
    if (cell >= 16 && cell <= 20) return approach("l_3", 21, cell, false);
    if (cell >= 29 && cell <= 33) return approach("l_4", 34, cell, false);
    if (cell >= 35 && cell <= 36) return approach("s_2", 37, cell, false);
    if (cell >= 43 && cell <= 47) return approach("s_3", 48, cell, false);
    if (cell == 49) return approach("l_5", 50, cell, false);
    if (cell >= 55 && cell <= 59) return approach("l_6", 60, cell, false);
    if (cell == 61) return approach("s_4", 62, cell, false);
    if (cell >= 67 && cell <= 71) return approach("l_7", 72, cell, false);
    if (cell >= 79 && cell <= 83) return approach("l_8", 84, cell, true);
    if (cell >= 85 && cell <= 86) return approach("s_5", 87, cell, true);
    if (cell >= 88 && cell <= 92) return approach("s_6", 93, cell, true);
    if (cell == 94) return approach("s_7", 95, cell, true);
    if (cell >= 96 && cell <= 97) return approach("s_8", 98, cell, true);
    switch (cell) {
    // Six from here would reach the next ladder foot or snake head.
    case 6: case 15: case 28: case 42: case 54: case 66: case 78:
        return remember(Random::randomInt(1, 5));
    default:
        return remember(Random::randomInt(1, 6));
    }
}

int Snake_GameLayer::decide_first_move() {
    if (isListed("l_1")) {
        return remember(Random::randomInt(1, 3));
    }
    return remember(coin() ? Random::randomInt(5, 6) : Random::randomInt(1, 3));
}

int Snake_GameLayer::decide_last_move(int cell) {
    int roll = m_iLastPlannedRoll;
    if (cell == 79) {
        roll = coin() ? 6 : Random::randomInt(1, 4);
    } else if (cell >= 80 && cell <= 83) {
        roll = Random::randomInt(85 - cell, 86 - cell);
    } else if (cell == 85) {
        roll = Random::randomInt(3, 6);
    } else if (cell == 86) {
        roll = Random::randomInt(2, 6);
    } else if (cell >= 88 && cell <= 90) {
        roll = coin() ? 94 - cell : Random::randomInt(91 - cell, 92 - cell);
    } else if (cell >= 91 && cell <= 92) {
        roll = coin() ? 94 - cell : Random::randomInt(96 - cell, 97 - cell);
    } else if (cell == 94) {
        roll = Random::randomInt(2, 3);
    } else if (cell >= 96 && cell <= 97) {
        roll = Random::randomInt(99 - cell, 100 - cell);
    } else if (cell == 99) {
        roll = Random::randomInt(1, 6);
    }
    return remember(roll);
}

void Snake_GameLayer::pushTheDiceNum(int player, int roll) {
    if (player < 1 || player > kPlayers) {
        return;
    }
    m_plans[static_cast<std::size_t>(player - 1)].push_back(roll);
}

const std::vector<int>& Snake_GameLayer::getPlan(int player) const {
    static const std::vector<int> none;
    if (player < 1 || player > kPlayers) {
        return none;
    }
    return m_plans[static_cast<std::size_t>(player - 1)];
}

int Snake_GameLayer::getPlayerDiceNum(int cell) {
    if (i_playerTurn < 0 || i_playerTurn >= kPlayers) {
        return decide_last_move(cell);
    }
    const auto turn = static_cast<std::size_t>(i_playerTurn);
    if (m_planRead[turn] < m_plans[turn].size()) {
        return m_plans[turn][m_planRead[turn]++];
    }
    return decide_last_move(cell);
}
