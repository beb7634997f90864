#pragma once
// One seat of a ludo game: its colour, who plays it, its four coins and its
// dice. It carries out its part of a turn and hands every roll that leads to
// no move, and every finished move, to the turn-done callback.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "games/ludo/NLD_Dice.h"
#include "games/ludo/NLD_PlayerCoin.h"
#include "games/ludo/NLD_Types.h"

namespace ludo {

class NLD_Player : public engine::Node {
public:
    static NLD_Player* create(int playerIndex, BoardZone zone, PlayerType type,
                              const std::vector<NLD_PlayerCoin*>& coins, NLD_Dice* dice,
                              AiType aiType, int gameType);
    ~NLD_Player() override;
    bool init() override;

    void play();
    void rollDice();
    void playerTouchedDice();
    void highLightCoins();
    void playerTouchedCoin(NLD_PlayerCoin* coin);
    void moveCoin(NLD_PlayerCoin* coin, std::function<void()> done);
    void putCoinBackInHome(NLD_PlayerCoin* coin, std::function<void()> done);
    void doneForTurn();
    int increaseCrossCount();

    std::vector<NLD_PlayerCoin*> getCoinsCanMove(int n) const;
    std::vector<NLD_PlayerCoin*> getCoinsOnBoard() const;
    std::vector<NLD_PlayerCoin*> getCoinsNotInHome() const;
    std::vector<NLD_PlayerCoin*> getCoinsNotInSafeZone() const;
    static bool isAllCoinsOnSameIndex(const std::vector<NLD_PlayerCoin*>& coins);

    int getPlayerIndex() const { return m_playerIndex; }
    BoardZone getZone() const { return m_zone; }
    PlayerType getPlayerType() const { return m_type; }
    bool isComputer() const { return m_type == COMPUTER; }
    AiType getAiType() const { return m_aiType; }
    const std::vector<NLD_PlayerCoin*>& getCoins() const { return m_coins; }
    NLD_Dice* getDice() const { return m_dice; }
    int getDiceValue() const { return m_dice->getFaceValue(); }

    int m_sixesCount = 0;
    int m_yardCount = 4;
    int m_finishedCount = 0;
    bool m_rolled = false;
    NLD_PlayerCoin* m_lastMovedCoin = nullptr;
    int m_crossCount = 0;
    std::function<void()> m_onTurnDone;
    std::function<void(NLD_PlayerCoin*)> m_onBeforeMove;

private:
    void turnDone();

    int m_playerIndex = 0;
    BoardZone m_zone = RED;
    PlayerType m_type = HUMAN;
    AiType m_aiType = AI_NONE;
    int m_gameType = kGameTypeComputer;
    std::vector<NLD_PlayerCoin*> m_coins;
    NLD_Dice* m_dice = nullptr;
};

}  // namespace ludo
