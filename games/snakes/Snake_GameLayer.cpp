/*
 * Runs a game of snakes and ladders from the board to the stored winner. At the start each player
 * is dealt a pattern, which printPath plays out into a list of rolls; in play the dice reads that
 * list, unless an experiment asks for random rolls. A turn is a chain of callbacks: a tap or a
 * delay starts addAnimation, setOtherFrame picks the roll and moves the token, and
 * enableTouchFromGameLayer swaps the dice and passes the turn. i_playerTurn counts from 0, while
 * dice, holders and names go by player numbers from 1.
 */
#include "games/snakes/Snake_GameLayer.h"

#include <algorithm>
#include <numeric>

#include "backend/ExperimentController.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "common/FitText.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Random.h"
#include "engine/base/Touch.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/snakes/Ladders.h"
#include "games/snakes/Snake_BoardGridManager.h"
#include "games/snakes/Snake_GameManager.h"
#include "games/snakes/Snake_HudLayer.h"
#include "games/snakes/Snake_MultiplayerHud.h"
#include "games/snakes/Snake_PlayerManager.h"
#include "games/snakes/Snake_PopUpManager.h"
#include "games/snakes/Snake_TutorialGame.h"
#include "platform/InterfaceManager.h"

using engine::Random;
using engine::UserDefault;
using engine::Vec2;

namespace {

// Name, foot, top. The ranges in getdicenumber and the cells in decide_last_move are written out
// to fit these numbers and the snakes', so moving a jump means changing them too. No jump in
// either table ends where another begins, so one landing leads to one jump at most.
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
    // Each row names the jumps its player is to land on. They are looked up by name, so their
    // order in a row means nothing. A name works once: approach strikes it off as it aims the
    // roll, and on a later pass the same jump is stepped over.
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

// Marks the opponent's pending roll, so that a new schedule can take it down and leave the layer's
// other actions running.
constexpr int kOpponentRollTag = 7;

}  // namespace

Snake_GameLayer::Snake_GameLayer() = default;

Snake_GameLayer::~Snake_GameLayer() {
    games::breadcrumb("Snake_GameLayer", "Destructor");
    // The tokens and cells take their sprites off this layer as they go.
    if (m_pPlayers != nullptr) m_pPlayers->release();
    if (m_pBoard != nullptr) m_pBoard->release();
    if (m_pLadders != nullptr) m_pLadders->release();
}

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
    games::breadcrumb("Snake_GameLayer", "Constructor");
    setName("Snake_GameLayer");
    // The order matters: buildScreen seats as many tokens as readMode counted, planGame picks its
    // ranges by the same mode and count, and addDiceToScreen lays out a holder per seat.
    readMode();
    buildScreen();
    planGame();
    addDiceToScreen();
    m_pTutorial = Snake_TutorialGame::create();
    addChild(m_pTutorial, 3);
    GameTouchEnabled(true);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    schedule(engine::scheduleSelector(&Snake_GameLayer::OnUpdateFrame));
    return true;
}

const std::array<Snake_GameLayer::Jump, 8>& Snake_GameLayer::ladders() { return kLadders; }
const std::array<Snake_GameLayer::Jump, 8>& Snake_GameLayer::snakes() { return kSnakes; }

// Gives 15 for cell 4 and 0 for cell 5. No ladder ends at 0, so the result can serve as the test,
// as in printPath.
int Snake_GameLayer::getDestinyIf(int cell) {
    for (const Jump& ladder : kLadders) {
        if (ladder.from == cell) {
            return ladder.to;
        }
    }
    return 0;
}

// Cell 14 gives 10. Other cells give kNoSnake, which a caller must rule out before using the
// result as a cell.
int Snake_GameLayer::getSnakePoints(int cell) {
    for (const Jump& snake : kSnakes) {
        if (snake.from == cell) {
            return snake.to;
        }
    }
    return kNoSnake;
}

// Patterns count from 1, rows from 0. A number out of range gets a shared empty row that lives as
// long as the program, so the reference stays valid.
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

// One range of pattern numbers per seat, with no overlap, so two players can't be dealt the same
// pattern. Against the computer, 31 to 40 are left out. Counts other than three and four get two
// ranges.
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

// Deals each seat a pattern and writes out its rolls. With two seats, drawn might be {12, 47}; if
// the swaps leave order as {1, 0}, m_patterns is {47, 12}, so player 1 plays pattern 47 and player
// 2 pattern 12.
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
    // Player 1's pattern is stored for the exit popup, which reports it when the game is quit.
    UserDefault::getInstance()->setIntegerForKey("Snake_LadderPlayerPattern", m_patterns.front());
    for (int player = 1; player <= n; ++player) {
        printPath(player, m_patterns[static_cast<std::size_t>(player - 1)]);
    }
}

// Plays the whole game for one player off the screen and writes down each roll. A jump is taken at
// the top of the next pass, before the next roll is chosen, because the token will stand at its
// far end by then. From cell 2 with l_1 listed, roll 2 lands on 4, the next pass lifts the cell to
// 15, and the following roll is chosen for 15.
void Snake_GameLayer::printPath(int player, int pattern) {
    chooseAmongSnakeandLadder(pattern);
    // Every player's plan gets its own budget of rolls.
    m_iDiceCalls = 0;
    int cell = 0;
    // Stops at or past the last cell; the count of rolls bounds the loop even if snakes keep
    // throwing the cell back.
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

// Each roll chosen for a plan passes through here, so decide_last_move has one to fall back on for
// cells it has no rule for.
int Snake_GameLayer::remember(int roll) {
    m_iLastPlannedRoll = roll;
    return roll;
}

// Lands on the jump at target or steps one past it. From cell 9 with l_2 at 12: listed gives 3,
// onto the foot, and the name is struck off; not listed gives 4, onto 13. Callers pass cells one
// to five short of the target, which keeps the roll within 1 to 6. With lateGame set and no
// targets left, decide_last_move varies the roll but still misses the jumps.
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

// Chooses a roll from where the player stands. Cells shortly before a jump go to approach, which
// hits or misses it on purpose. From the cells between, a six either can't reach the next jump or
// is left out, so a plan lands on a jump by design and not by chance.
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

// Cell 4 is the foot of l_1. If the plan wants it, 1 to 3 stops short and leaves the hit to the
// next roll; if not, the roll is anything but 4.
int Snake_GameLayer::decide_first_move() {
    if (isListed("l_1")) {
        return remember(Random::randomInt(1, 3));
    }
    return remember(coin() ? Random::randomInt(5, 6) : Random::randomInt(1, 3));
}

// Keeps clear of 84, 87, 93, 95 and 98 on the last stretch, both late in a plan and in play once a
// plan has run out. From 88 it gives 6 (to 94) or 3 to 4 (to 91 or 92); from 97 it gives 2 or 3
// (to 99 or 100). A cell with no rule, such as 40, repeats the last planned roll.
int Snake_GameLayer::decide_last_move(int cell) {
    int roll = m_iLastPlannedRoll;
    if (cell == 79) {
        // Five is left out, as it would land on 84, the foot of l_8.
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

// Takes the next planned roll and moves that player's reading place on, so a second call in one
// turn would use up a roll. The plan was written for a token that makes precisely the planned
// moves; cell is not compared with it and counts once the plan has run out.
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

// ---- the screen ----------------------------------------------------------------------

namespace {

constexpr int kBlinkTag = 1;
constexpr float kDiceScale = 0.6f;
constexpr float kRollSeconds = 0.5f;

using games::store;
float halfHeight() { return engine::Director::getInstance()->getWinSize().height / 2.f; }

}  // namespace

// Returns the shared name itself, not a copy, so the player-choosing popup can write through it.
// Numbers outside 2 to 4 give red, player 1.
std::string& Snake_GameLayer::playerName(int player) {
    switch (player) {
    case 2: return me_PlayerBlue;
    case 3: return me_PlayerGreen;
    case 4: return me_PlayerYellow;
    default: return me_PlayerRed;
    }
}

engine::Color3B Snake_GameLayer::playerColour(int player) {
    switch (player) {
    case 2: return me_ColorBlue;
    case 3: return me_ColorGreen;
    case 4: return me_ColorYellow;
    default: return me_ColorRed;
    }
}

engine::Color3B Snake_GameLayer::blinkColour(int player) {
    switch (player) {
    case 2: return engine::Color3B(0, 255, 255);
    case 3: return engine::Color3B(0, 255, 0);
    case 4: return engine::Color3B(255, 255, 0);
    default: return engine::Color3B(220, 120, 90);
    }
}

engine::Sprite* Snake_GameLayer::getDice(int player) const {
    return player >= 1 && player <= kPlayers ? m_dice[static_cast<std::size_t>(player - 1)] : nullptr;
}

engine::Sprite* Snake_GameLayer::getHolder(int player) const {
    return player >= 1 && player <= kPlayers ? m_holders[static_cast<std::size_t>(player - 1)] : nullptr;
}

void Snake_GameLayer::buildScreen() {
    const float s = me_fScaleY;
    const float rows = std::max(engine::Director::getInstance()->getWinSize().height, 1024.f) / (128.f * s);
    // Lays one row more than the whole rows that fit, to cover a part row at the top. At a height
    // of 1024 and a scale of 1, rows is 8 and nine rows are laid, with centres from 64 to 1088.
    for (int i = 0; i <= static_cast<int>(rows); ++i) {
        for (int x = 64; x <= 704; x += 128) {
            engine::Sprite* tile = engine::Sprite::create("Snake_Pattern_7.png");
            if (tile == nullptr) continue;
            tile->setPosition(Vec2(static_cast<float>(x), 64.f * s + 128.f * s * i));
            tile->setColor(engine::Color3B::BLACK);
            tile->setOpacity(30);
            tile->setScaleY(s);
            addChild(tile, 0);
        }
    }
    if (engine::Sprite* board = engine::Sprite::create("New-Board.png")) {
        board->setName("SnakeBoard");
        board->setPosition(Vec2(386.5f, halfHeight()));
        board->setScaleY(s);
        addChild(board, 1);
    }
    // These three are made with new and are not added as children, so the layer keeps its
    // reference to each until its destructor.
    m_pLadders = new Ladders();
    m_pPlayers = new Snake_PlayerManager(this);
    m_pBoard = new Snake_BoardGridManager(this);
    Snake_GameManager::getInstance()->SetGameState(eeGameState_Playing);
    // The cells must exist before the tokens: getgridPos(0) answers (0, 0) while there are none,
    // and the tokens would start in the corner.
    m_pBoard->createBoardItems(10);
    m_pPlayers->createPlayers(m_iPlayerCount, m_pBoard->getgridPos(0));
}

void Snake_GameLayer::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    // A card still up when the game is left gives the back key back.
    if (m_bTutorialHoldsBack) m_backbutton = false;
    m_bTutorialHoldsBack = false;
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// ---- dice holders ----------------------------------------------------------------------

void Snake_GameLayer::addDiceToScreen() {
    const float s = me_fScaleY;
    const float m = halfHeight();
    // Seats 1 and 2 sit below the board, left and right, and 3 and 4 above it in the same order.
    // The heights are measured from the middle of the screen with the vertical scale.
    const float left = 4.f + 100.f;
    const float right = 760.f - 100.f + 4.f;
    const Vec2 lower(0.f, m - 430.f * s);
    const Vec2 upper(0.f, m + 470.f * s);
    if (m_iPlayerCount < 2 || m_iPlayerCount > kPlayers) return;
    createDi(Vec2(left, lower.y), playerColour(1), 1, playerName(1), false);
    createDi(Vec2(right, lower.y), playerColour(2), 2, playerName(2), true);
    if (m_iPlayerCount >= 3) createDi(Vec2(left, upper.y), playerColour(3), 3, playerName(3), false);
    if (m_iPlayerCount >= 4) createDi(Vec2(right, upper.y), playerColour(4), 4, playerName(4), true);
}

// Builds one seat: a tinted holder, the name plate under it and the dice on it. Holder and dice
// are entered in the arrays together at the end, so a seat lacking either sprite is not entered; a
// missing plate costs just the name.
void Snake_GameLayer::createDi(const Vec2& position, const engine::Color3B& colour, int playerNumber,
                               const std::string& name, bool mirrored) {
    const float s = me_fScaleY;
    engine::Sprite* holder = engine::Sprite::create("Dice-holder.png");
    if (holder == nullptr) return;
    holder->setName("SnakeHolder" + std::to_string(playerNumber));
    holder->setPosition(position);
    holder->setColor(colour);
    holder->setScaleY(s);
    holder->setFlippedX(mirrored);
    addChild(holder, 2);
    engine::Sprite* plate = engine::Sprite::create("NameHold.png");
    if (plate != nullptr) {
        plate->setPosition(Vec2(position.x, position.y - 0.7f * holder->getContentSize().height * s));
        plate->setColor(colour);
        plate->setScaleY(s);
        plate->setFlippedX(mirrored);
        addChild(plate, 2);
        // The name stays on its plate in every script: one line, smaller
        // when it is long.
        const engine::Size box = plate->getContentSize();
        engine::Label* label = engine::Label::createWithSystemFont(name, "Fonts/Oswald.ttf", 20.f,
                                                                  engine::Size(box.width - 16.f, box.height));
        label->setName("SnakeName" + std::to_string(playerNumber));
        // White reads on the red and blue seats' plates, not on the green's
        // or the yellow's.
        const engine::Color3B ink = inkOn(colour);
        label->setTextColor(engine::Color4B(ink.r, ink.g, ink.b, 255));
        label->setOverflow(engine::Label::Overflow::SHRINK);
        label->setPosition(Vec2(box.width / 2.f, box.height / 2.f));
        plate->addChild(label, 1);
    }
    engine::Sprite* dice =
        engine::Sprite::create("Dice-Face" + std::to_string(Random::randomInt(1, 6)) + ".png");
    if (dice == nullptr) return;
    dice->setName("SnakeDice" + std::to_string(playerNumber));
    dice->setScale(kDiceScale, kDiceScale * s);
    // The dice stands toward the middle of the screen: right of centre on the left-hand holders,
    // left of it on the mirrored ones.
    const bool leftHand = playerNumber == 1 || playerNumber == 3;
    dice->setPosition(Vec2(position.x + (leftHand ? 48.5f : -48.5f), position.y));
    // The other seats' dice start hidden at scale 0, and PopOutDice grows each one as its turn
    // comes. tapOnPlayer relies on that zero to pass over a hidden dice.
    if (playerNumber != 1) dice->setScale(0.f);
    addChild(dice, 3);
    m_holders[static_cast<std::size_t>(playerNumber - 1)] = holder;
    m_dice[static_cast<std::size_t>(playerNumber - 1)] = dice;
    enableTouchForRealPlayer();
}

// Opens no touches, despite its name: it blinks the holder whose turn it is, for the computer and
// the opponent too. createDi calls it for each seat, which does not pile up blinks because
// doBlinkAnimation stops the earlier one first.
void Snake_GameLayer::enableTouchForRealPlayer() {
    if (i_playerTurn < 0 || i_playerTurn >= kPlayers) return;
    engine::Sprite* holder = m_holders[static_cast<std::size_t>(i_playerTurn)];
    if (holder == nullptr) return;
    doBlinkAnimation(holder, playerColour(i_playerTurn + 1), blinkColour(i_playerTurn + 1));
}

void Snake_GameLayer::doBlinkAnimation(engine::Sprite* sprite, const engine::Color3B& a, const engine::Color3B& b) {
    sprite->stopActionByTag(kBlinkTag);
    auto* blink = engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(0.125f, a), engine::TintTo::create(0.125f, b), nullptr));
    blink->setTag(kBlinkTag);
    sprite->runAction(blink);
}

void Snake_GameLayer::stopDiceHolderAnimation() {
    const int seated = m_bMatch ? 2 : m_iPlayerCount;
    for (int k = 1; k <= seated; ++k) {
        engine::Sprite* holder = getHolder(k);
        if (holder == nullptr) continue;
        holder->stopAllActions();
        // The blink can stop halfway between two tints, so the seat's own colour is put back.
        holder->setColor(playerColour(k));
    }
}

void Snake_GameLayer::increaseTurnForRealPlayer() {
    if (i_playerTurn < m_iPlayerCount) i_playerTurn = (i_playerTurn + 1) % m_iPlayerCount;
    enableTouchForRealPlayer();
}

// Hands the turn to the other side. Nobody taps for the computer, so a delay sets off its roll.
// m_bDiceTouch stays on during that wait, and it is the turn test in playingWithComp that ignores
// the player's taps.
void Snake_GameLayer::increasTurnForComp() {
    if (i_playerTurn != 0) {
        i_playerTurn = 0;
    } else {
        i_playerTurn = 1;
        computerTurnTutorial();
        // Read after computerTurnTutorial, which sets this key when it shows its card, so the turn
        // with the card already gets the longer wait.
        const float delay = store()->getBoolForKey("Snake_TutorialGame1") ? 1.f : 0.8f;
        runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::CallFunc::create([this]() { addAnimationForComp(); }), nullptr));
    }
    enableTouchForRealPlayer();
}

// ---- a roll ---------------------------------------------------------------------------------

void Snake_GameLayer::addAnimationForComp() {
    if (m_bGameOver) return;
    addAnimation(getDice(2));
}

// Passes the turn in a match and switches the timer on for either side. The opponent's roll is
// made on this device after a random wait of 0.25 to 9 seconds, unless the HUD asks for a skip.
void Snake_GameLayer::increaseTurnForMulti() {
    if (i_playerTurn != 0) {
        if (m_pMultiHud != nullptr) m_pMultiHud->setTimerOn(true);
        i_playerTurn = 0;
    } else {
        i_playerTurn = 1;
        // The comma switches the timer on first and then reads the skip request; with no HUD there
        // is neither.
        const bool skip = m_pMultiHud != nullptr && (m_pMultiHud->setTimerOn(true), m_pMultiHud->getIsSkipReqForOpp());
        if (!skip) {
            const float delay = Random::randomReal(0.25f, 9.f);
            scheduleOpponentRoll(delay);
        }
    }
    enableTouchForRealPlayer();
}

void Snake_GameLayer::addAnimationForMulti() {
    // A roll scheduled for a turn that has already gone (timed out) is void.
    if (m_bGameOver || i_playerTurn != 1) return;
    if (m_bOpponentMayRoll) {
        addAnimation(getDice(2));
        if (m_pMultiHud != nullptr) m_pMultiHud->setTimerOn(false);
    } else {
        stopDiceHolderAnimation();
    }
}

// Gives the opponent leave to roll. If its turn is already under way, the roll comes after one
// second, in place of one still waiting. On the player's turn the flag is enough, as
// increaseTurnForMulti will schedule the roll.
void Snake_GameLayer::EnableMultiplayer() {
    m_bOpponentMayRoll = true;
    if (!m_bMatch || i_playerTurn == 0 || m_bGameOver) return;
    i_playerTurn = 1;
    scheduleOpponentRoll(1.f);
}

void Snake_GameLayer::scheduleOpponentRoll(float delay) {
    // One roll pending at a time: a later schedule replaces an earlier one.
    stopActionByTag(kOpponentRollTag);
    auto* roll = engine::Sequence::create(engine::DelayTime::create(delay),
                                          engine::CallFunc::create([this]() { addAnimationForMulti(); }), nullptr);
    roll->setTag(kOpponentRollTag);
    runAction(roll);
}

// Stops the game without storing a winner or showing a result, unlike onPlayerReachedLastCell.
// Delayed rolls still waiting come to nothing, because they test m_bGameOver when their time
// comes.
void Snake_GameLayer::endMatch() {
    m_bGameOver = true;
    m_bDiceTouch = false;
    m_bOpponentMayRoll = false;
    stopDiceHolderAnimation();
}

void Snake_GameLayer::addAnimation(engine::Sprite* dice) {
    if (dice == nullptr || m_bGameOver) return;
    if (m_bMatch && m_pMultiHud != nullptr) m_pMultiHud->setTimerOn(false);
    stopDiceHolderAnimation();
    dice->stopAllActions();
    // Taps are off from here until enableTheTouch, so one turn can't start two rolls.
    m_bDiceTouch = false;
    dice->setScale(1.f, me_fScaleY);
    games::playSound("Sound/dice_up.mp3");
    engine::Animation* frames = engine::Animation::create();
    // Seven frames of 0.07 seconds make a round of 0.49, just under kRollSeconds, when
    // setOtherFrame stops the endless spin.
    for (int i = 1; i <= 7; ++i) frames->addSpriteFrameWithFile("Di_" + std::to_string(i) + ".png");
    frames->setDelayPerUnit(0.07f);
    if (engine::Animate* spin = engine::Animate::create(frames)) dice->runAction(engine::RepeatForever::create(spin));
    dice->runAction(engine::Sequence::create(engine::DelayTime::create(kRollSeconds),
                                             engine::CallFunc::create([this, dice]() { setOtherFrame(dice); }), nullptr));
}

// The roll is decided here, when the spin ends, and not at the tap. Variant 2 of the experiment
// throws plain random numbers and leaves the plan unread; otherwise the next planned roll is
// taken. Both the face and the token's move come from m_iShownRoll, so the dice shows what is
// played.
void Snake_GameLayer::setOtherFrame(engine::Sprite* dice) {
    dice->stopAllActions();
    const bool random = ExperimentController::sharedController()->getVariantForExperiment("zandri_random_dice") == 2;
    // getPlayerStep is given an index from 0, while setplayerPos gets the player number from 1.
    const int cell = m_pPlayers->getPlayerStep(movingPlayer() - 1);
    m_iShownRoll = random ? Random::randomInt(1, 6) : getPlayerDiceNum(cell);
    dice->setTexture("Dice-Face" + std::to_string(m_iShownRoll) + ".png");
    dice->setScale(kDiceScale, kDiceScale * me_fScaleY);
    playerMovement();
}

// Turns the current turn into a player number. Against the computer or in a match, a turn other
// than 0 or 1 gives 0, which playerMovement takes as nobody to move.
int Snake_GameLayer::movingPlayer() const {
    if (!m_bWithComputer && !m_bMatch) return i_playerTurn + 1;
    return i_playerTurn == 0 ? 1 : i_playerTurn == 1 ? 2 : 0;
}

void Snake_GameLayer::playerMovement() {
    const int player = movingPlayer();
    if (player == 0) return;
    m_pPlayers->setplayerPos(player, m_iShownRoll);
}

// ---- the end of a turn -------------------------------------------------------------------------

void Snake_GameLayer::enableTouchFromGameLayer() {
    if (m_bGameOver) return;
    // The turn passes in steps: diminishDice shrinks the dice just used, PopOutDice grows the
    // next, and enableTheTouch moves the turn on. i_playerTurn changes in that last step, so the
    // two before it still see the old player.
    diminishDice();
}

void Snake_GameLayer::diminishDice() {
    engine::Sprite* dice = getDice(i_playerTurn + 1);
    // A missing dice must not stall the game, so the turn passes without the animation.
    if (dice == nullptr) {
        PopOutDice();
        return;
    }
    dice->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, kDiceScale, kDiceScale * me_fScaleY),
                                             engine::ScaleTo::create(0.2f, 0.f),
                                             engine::CallFunc::create([this]() { PopOutDice(); }), nullptr));
}

// Works out the next seat itself, because i_playerTurn has not moved yet, and must agree with the
// turn methods. After turn 1 comes seat 3 with three or four players and seat 1 with two; after
// turn 2 comes seat 4 with four and seat 1 with three.
void Snake_GameLayer::PopOutDice() {
    int next = 1;
    switch (i_playerTurn) {
    case 0: next = 2; break;
    case 1: next = m_iPlayerCount > 2 ? 3 : 1; break;
    case 2: next = m_iPlayerCount > 3 ? 4 : 1; break;
    default: next = 1; break;
    }
    engine::Sprite* dice = getDice(next);
    if (dice == nullptr) {
        enableTheTouch();
        return;
    }
    dice->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, kDiceScale, kDiceScale * me_fScaleY),
                                             engine::ScaleTo::create(0.1f, kDiceScale, kDiceScale * me_fScaleY),
                                             engine::CallFunc::create([this]() { enableTheTouch(); }), nullptr));
}

void Snake_GameLayer::enableTheTouch() {
    // A game that ended arms no dice: the result is up.
    if (m_bGameOver) return;
    m_bDiceTouch = true;
    if (m_bWithComputer) {
        increasTurnForComp();
    } else if (m_bMatch) {
        increaseTurnForMulti();
    } else {
        increaseTurnForRealPlayer();
    }
}

// Ends a won game. m_bGameOver is set first, as it stops the dice exchange and delayed rolls. The
// winner is stored before the result popups are asked for. In a match the popup is told whether
// player 1 won.
void Snake_GameLayer::onPlayerReachedLastCell(int player) {
    m_bGameOver = true;
    m_bDiceTouch = false;
    stopDiceHolderAnimation();
    store()->setIntegerForKey("WINNER", player);
    if (m_pMultiHud != nullptr) {
        m_pMultiHud->setEnableUIButtons(false);
        m_pMultiHud->AddGamecompletePopup(player == 1);
    }
    if (m_pHud != nullptr) {
        m_pHud->setEnableUIButtons(false);
        if (Snake_PopUpManager* popups = m_pHud->getPopUpManager()) popups->LoadPopUp(16);
    }
    store()->flush();
}

// ---- touches ---------------------------------------------------------------------------------

bool Snake_GameLayer::onTouchBegan(engine::Touch*, engine::Event*) { return m_bPlayEnabled && m_bDiceTouch; }

// A tap counts on the dice or anywhere on its holder. The holder answers even while its dice is
// hidden, so callers must test the turn as well.
bool Snake_GameLayer::tapOnPlayer(int player, const Vec2& point) const {
    engine::Sprite* dice = getDice(player);
    engine::Sprite* holder = getHolder(player);
    const bool onDice = dice != nullptr && dice->getScaleX() > 0.f && dice->getBoundingBox().containsPoint(point);
    return onDice || (holder != nullptr && holder->getBoundingBox().containsPoint(point));
}

bool Snake_GameLayer::Is_Touched_at_req_location(const Vec2& point) const {
    return i_playerTurn == 0 && tapOnPlayer(1, point);
}

void Snake_GameLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!m_bPlayEnabled || !m_bDiceTouch) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Takes the tap hint down once: ISFIRSTTAP says the hint has been shown, ISFIRSTTIMETAP that
    // it has been answered.
    if (m_bWithComputer && store()->getBoolForKey("ISFIRSTTAP") && Is_Touched_at_req_location(point) &&
        !store()->getBoolForKey("ISFIRSTTIMETAP")) {
        store()->setBoolForKey("ISFIRSTTIMETAP", true);
        RemoveHandAnimation();
    }
    if (m_bMatch) {
        if (Is_Touched_at_req_location(point) && m_pMultiHud != nullptr) m_pMultiHud->setTimerOn(false);
        PlayingwithMulti(point);
        return;
    }
    if (m_iPlayerCount == 3) {
        playingWithThreePlayers(point);
    } else if (m_iPlayerCount == 4) {
        playingWithRealPlayers(point);
    } else {
        playingWithComp(point);
    }
}

void Snake_GameLayer::playingWithComp(const Vec2& point) {
    if (tapOnPlayer(1, point) && i_playerTurn == 0) {
        // Keeps OnUpdateFrame from bringing up the tap hint for a player who has already rolled.
        m_bPlayerOneRolled = true;
        addAnimation(getDice(1));
    } else if (tapOnPlayer(2, point) && i_playerTurn == 1 && !m_bWithComputer && !m_bMatch) {
        addAnimation(getDice(2));
    }
}

void Snake_GameLayer::playingWithThreePlayers(const Vec2& point) {
    for (int k = 1; k <= 3; ++k) {
        if (tapOnPlayer(k, point) && i_playerTurn == k - 1) {
            addAnimation(getDice(k));
            return;
        }
    }
}

void Snake_GameLayer::playingWithRealPlayers(const Vec2& point) {
    for (int k = 1; k <= 4; ++k) {
        if (tapOnPlayer(k, point) && i_playerTurn == k - 1) {
            addAnimation(getDice(k));
            return;
        }
    }
}

void Snake_GameLayer::PlayingwithMulti(const Vec2& point) {
    // The opponent's dice is its own: only the player's holder rolls.
    if (tapOnPlayer(1, point) && i_playerTurn == 0) addAnimation(getDice(1));
}

// ---- the first-tap hint --------------------------------------------------------------------------

void Snake_GameLayer::AddHandTutorAnimation() {
    // OnUpdateFrame calls this on each frame while its count of seconds stands at 8, and the
    // stored keys let it through once. Being stored, they also keep the hint out of later games.
    if (store()->getBoolForKey("ISFIRSTTAP") || store()->getBoolForKey("Is_First_Launch_S_L_Game")) return;
    store()->setBoolForKey("ISFIRSTTAP", true);
    store()->setBoolForKey("Is_First_Launch_S_L_Game", true);
    store()->flush();
    addHandAnimation();
}

void Snake_GameLayer::addHandAnimation() {
    const float s = me_fScaleY;
    m_pHand = engine::Sprite::create("Tap_Icon.png");
    if (m_pHand != nullptr) {
        m_pHand->setName("SnakeTapHint");
        m_pHand->setPosition(Vec2(201.29936f, 130.f));
        m_pHand->setScale(0.6f, 0.6f * s);
        addChild(m_pHand, 3);
        m_pHand->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.2f, s * 0.75f), engine::ScaleTo::create(0.2f, s * 0.45f), nullptr)));
    }
    m_pHandPanel = engine::Sprite::create("SnakeBgTut.png");
    if (m_pHandPanel != nullptr) {
        m_pHandPanel->setPosition(Vec2(540.f, 176.f));
        m_pHandPanel->setColor(engine::Color3B(58, 54, 53));
        m_pHandPanel->setScaleY(s);
        addChild(m_pHandPanel, 3);
        const engine::Size panel = m_pHandPanel->getContentSize();
        engine::Label* text = engine::Label::createWithSystemFont(
            LanguageTranslator::getInstance()->getTranslatorStringWithTag("TapOnDicetoRoll"), "Fonts/Oswald.ttf", 30.f,
            engine::Size(panel.width, 150.f));
        text->setPosition(Vec2(panel.width / 2.f, panel.height / 2.f));
        m_pHandPanel->addChild(text, 2);
    }
}

// ---- the first game's cards ------------------------------------------------------------------

bool Snake_GameLayer::isTutorialOn() const { return me_bIsEnableTutorial && m_bWithComputer && !m_bMatch; }

void Snake_GameLayer::holdForTutorial() {
    if (m_pHud != nullptr) m_pHud->setEnableUIButtons(false);
    m_backbutton = true;
    // Marks the hold on the back key as this layer's own, so that leaving with a card up releases
    // it and a hold taken elsewhere is left alone.
    m_bTutorialHoldsBack = true;
}

// Runs at the start of each computer turn. The first shows card 1 and records it; the next takes
// the card down, if that is not yet recorded, and sets the key firstGameTutorial waits for. The
// keys are stored, so a later game goes on from the same point.
void Snake_GameLayer::computerTurnTutorial() {
    if (!isTutorialOn() || m_pTutorial == nullptr) return;
    if (!store()->getBoolForKey("Snake_TutorialGame1")) {
        m_pTutorial->Snake_TutorialGame1(this);
        store()->setBoolForKey("Snake_TutorialGame1", true);
        store()->flush();
        holdForTutorial();
    } else if (!store()->getBoolForKey("Snake_TutorialGame1_removed")) {
        removeChildByTag(Snake_TutorialGame::kStep1Tag, true);
        store()->setBoolForKey("Snake_TutorialGame1_removed", true);
        store()->flush();
    }
}

// Runs every frame and moves the cards on by their stored keys: card 2 once card 1 is gone, card 3
// once card 2 is gone, then FIRSTTIME when both are gone. Each _shown key is written in the same
// pass as its card, or the next frame would show the card again.
void Snake_GameLayer::firstGameTutorial() {
    if (!isTutorialOn() || m_pTutorial == nullptr) return;
    if (store()->getBoolForKey("Snake_TutorialGame0") && m_pHud != nullptr) m_pHud->setEnableUIButtons(false);
    if (!store()->getBoolForKey("Snake_TutorialGame1_removed")) return;
    const bool secondDown = store()->getBoolForKey("Snake_TutorialGame2_removed");
    const bool thirdDown = store()->getBoolForKey("Snake_TutorialGame3_removed");
    if (!store()->getBoolForKey("Snake_TutorialGame2_shown")) {
        m_pTutorial->Snake_TutorialGame2(this);
        store()->setBoolForKey("Snake_TutorialGame2_shown", true);
        store()->flush();
        holdForTutorial();
    } else if (secondDown && !store()->getBoolForKey("Snake_TutorialGame3_shown")) {
        m_pTutorial->Snake_TutorialGame3(this);
        store()->setBoolForKey("Snake_TutorialGame3_shown", true);
        store()->flush();
        holdForTutorial();
    } else if (secondDown && thirdDown && !store()->getBoolForKey("FIRSTTIME")) {
        // FIRSTTIME closes this branch, so the buttons and the back key are handed back once and
        // not on every frame.
        store()->setBoolForKey("FIRSTTIME", true);
        store()->flush();
        // The result keeps the bar off; otherwise it is the player's again.
        if (m_pHud != nullptr && !m_bGameOver) m_pHud->setEnableUIButtons(true);
        m_backbutton = false;
        m_bTutorialHoldsBack = false;
    }
}

// The pointers are cleared after the removal, so a second call does nothing.
void Snake_GameLayer::RemoveHandAnimation() {
    if (m_pHand != nullptr) m_pHand->removeFromParentAndCleanup(true);
    if (m_pHandPanel != nullptr) m_pHandPanel->removeFromParentAndCleanup(true);
    m_pHand = nullptr;
    m_pHandPanel = nullptr;
}

void Snake_GameLayer::OnUpdateFrame(float dt) {
    // The HUD's buttons are given back by whoever took them (a popup, the
    // result), not every frame: the result popup must keep them off.
    m_fSecondClock.add(dt);
    // However many whole seconds takeWhole gives back, one frame counts one. The time is stored as
    // it grows, so the exit popup can report it whenever the game is quit.
    if (m_fSecondClock.takeWhole() > 0) {
        m_fElapsed += 1.f;
        store()->setFloatForKey("S&LTimeConsumed", m_fElapsed);
        ++m_iWholeSeconds;
    }
    if (m_iWholeSeconds == 8 && m_bWithComputer && !m_bPlayerOneRolled) AddHandTutorAnimation();
    firstGameTutorial();
    if (m_pMultiHud != nullptr && me_eSGameMode == 3 &&
        Snake_GameManager::getInstance()->getGameState() == eeGameState_Playing) {
        m_pMultiHud->OnUpdateFrame(dt);
    }
}
