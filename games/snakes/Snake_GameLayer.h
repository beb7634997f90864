#pragma once
// The board layer of one snakes-and-ladders game. Its dice are not rolled at
// random during play: when the layer is built every player gets a pattern,
// a row of ladder and snake names to aim at, and that player's whole game is
// simulated roll by roll; play then shows the planned rolls in turn. The
// planning rules land the simulated token on every listed ladder foot and
// snake head within reach and step it past the unlisted ones.

#include <array>
#include <list>
#include <string>
#include <vector>

#include "engine/base/Layer.h"

class Snake_GameLayer : public engine::Layer {
public:
    // A ladder (foot -> top) or a snake (head -> tail) of the board.
    struct Jump {
        const char* name;
        int from;
        int to;
    };
    static constexpr int kPlayers = 4;
    static constexpr int kLastCell = 100;
    static constexpr int kPatterns = 60;
    // Marks "no snake here" in getSnakePoints; a cell no token can reach.
    static constexpr int kNoSnake = 200;

    // Reads the way of playing the lobby stored and plans every player.
    static Snake_GameLayer* create();
    bool init() override;
    std::string getDescription() const override { return "Snake_GameLayer"; }

    // The board, in the order of the foot and head cells ("l_1".."l_8",
    // "s_1".."s_8").
    static const std::array<Jump, 8>& ladders();
    static const std::array<Jump, 8>& snakes();
    // The ladder top for a ladder foot, else 0.
    static int getDestinyIf(int cell);
    // The snake tail for a snake head, else kNoSnake.
    static int getSnakePoints(int cell);

    // The names of one pattern row, in the row's order; empty outside 1..60.
    static const std::vector<std::string>& patternRow(int pattern);
    // Appends the pattern's row to the target list (kept, never emptied here).
    void chooseAmongSnakeandLadder(int pattern);

    // Plans the game of player 1..4 for the pattern.
    void printPath(int player, int pattern);
    // The planning roll for a token on the cell.
    int getdicenumber(int cell);
    int decide_first_move();
    int decide_last_move(int cell);
    // Appends a roll to the plan of player 1..4; other numbers are ignored.
    void pushTheDiceNum(int player, int roll);
    // The next planned roll of the current player, standing on `cell`; once
    // the plan is used up, the end-game rule for that cell.
    int getPlayerDiceNum(int cell);

    // The pattern ranges of the way of playing, one per player, before the
    // shuffle.
    static std::vector<std::pair<int, int>> patternRanges(bool withComputer, int players);

    const std::list<std::string>& getTargetList() const { return m_targets; }
    const std::vector<int>& getPlan(int player) const;
    const std::vector<int>& getPatterns() const { return m_patterns; }
    int getPlayerCount() const { return m_iPlayerCount; }
    bool isWithComputer() const { return m_bWithComputer; }
    bool isMatch() const { return m_bMatch; }
    int getTurn() const { return i_playerTurn; }
    void setTurn(int turn) { i_playerTurn = turn; }
    int getLastPlannedRoll() const { return m_iLastPlannedRoll; }

protected:
    Snake_GameLayer();
    // Reads "WITHCOMP", "WITHMULTIPLAYER" and "PLAYERS_NUM".
    void readMode();
    // Draws, shuffles and stores the patterns, then plans each player.
    void planGame();

private:
    bool isListed(const std::string& name) const;
    // Lands on the named cell when listed (and forgets the name), else steps
    // one past it, or, when `lateGame` and the list is empty, the end-game
    // rule.
    int approach(const char* name, int target, int cell, bool lateGame);
    int remember(int roll);

    bool m_bWithComputer = false;
    bool m_bMatch = false;
    int m_iPlayerCount = 2;
    int i_playerTurn = 0;
    std::list<std::string> m_targets;
    std::array<std::vector<int>, kPlayers> m_plans;
    std::array<std::size_t, kPlayers> m_planRead{};
    std::vector<int> m_patterns;
    int m_iLastPlannedRoll = 0;
    // getdicenumber calls since the current plan began; a runaway plan
    // (past one game's worth of rolls) stops aiming at anything.
    int m_iDiceCalls = 0;
};
