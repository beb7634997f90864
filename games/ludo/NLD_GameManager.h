#pragma once
// The referee of one ludo game: turn order, whether a seat keeps the turn
// after a roll or a move, finishing and winning, captures, the match
// time-outs, the computer's choice of coin and the layout of coins sharing
// a square. It owns no pictures and reports to the play scene through three
// callbacks.

#include <functional>
#include <vector>

#include "engine/base/Node.h"
#include "games/ludo/NLD_Player.h"

namespace ludo {

class NLD_GameManager : public engine::Node {
public:
    static NLD_GameManager* create(int gameType, const std::vector<NLD_Player*>& seats,
                                   std::function<void(int)> onGameFinished,
                                   std::function<void(BoardZone)> onTurnStarted,
                                   std::function<void()> onMoveStarted);
    ~NLD_GameManager() override;
    bool init() override;

    void startGame();
    void setNextPlayerTurn();
    void playAgain();
    void resumeGame();
    void gameOver();
    void timeoutForPlayer();

    bool isAiPlayerJustRolledDice();
    bool isCoinReachedDestination();
    bool isPlayedThreeSixes();
    bool isPlayedSix();
    bool canMoveAnyCoin();
    bool isAnyCollision();

    std::vector<NLD_PlayerCoin*> getUnsafeCoinsOfOtherPlayers() const;
    std::vector<NLD_PlayerCoin*> getCoinsOfOtherPlayers() const;
    std::vector<NLD_PlayerCoin*> getAllCoinsOfOtherPlayersOnBoard() const;
    void updateLocalZOrderForPlayerCoins();

    // The computer's choice.
    void moveCoinAsPerAiType(const std::vector<NLD_PlayerCoin*>& coins);
    bool moveCoinCanKillOther(const std::vector<NLD_PlayerCoin*>& mine,
                              const std::vector<NLD_PlayerCoin*>& others);
    bool moveCoinCanBeKilledByOther(const std::vector<NLD_PlayerCoin*>& mine,
                                    const std::vector<NLD_PlayerCoin*>& others);
    bool moveHomeCoin(const std::vector<NLD_PlayerCoin*>& mine);

    // Coins sharing a square.
    void resetCoinOverlapping();
    void checkCoinOverlapping();
    bool checkOverlappingWithMyCoins(bool shared, CoinPositionAtPlace slot);
    static std::vector<BoardZone> getUniqueBoardZone(const std::vector<NLD_PlayerCoin*>& coins);
    static bool isNeighbours(const NLD_PlayerCoin* a, const NLD_PlayerCoin* b);

    // Set directly by the play scene while its exit dialog is open.
    bool m_stopped = false;

    int getCurrentSeat() const { return m_current; }
    NLD_Player* currentPlayer() const { return m_seats[static_cast<size_t>(m_current)]; }
    const std::vector<NLD_Player*>& getSeats() const { return m_seats; }
    int getGameType() const { return m_gameType; }
    bool isOver() const { return m_over; }

private:
    void moveForComputer(NLD_PlayerCoin* coin);
    std::vector<NLD_PlayerCoin*> otherSeatsCoins(bool (*keep)(const NLD_PlayerCoin*)) const;
    std::vector<NLD_PlayerCoin*> othersOnSquare(const NLD_PlayerCoin* m) const;
    std::vector<NLD_PlayerCoin*> ownStackOf(const NLD_PlayerCoin* m) const;
    void finishGame(int winnerIndex, bool humanWon);

    int m_gameType = kGameTypeComputer;
    std::vector<NLD_Player*> m_seats;
    int m_current = 0;
    std::vector<int> m_recordedFinished;
    bool m_timeout = false;
    // A turn decision that came while the game was stopped; it is replayed
    // when play resumes so that no seat waits for ever.
    bool m_decisionPending = false;
    bool m_over = false;
    std::function<void(int)> m_onGameFinished;
    std::function<void(BoardZone)> m_onTurnStarted;
    std::function<void()> m_onMoveStarted;
};

}  // namespace ludo
