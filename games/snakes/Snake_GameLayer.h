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

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
class Touch;
class Event;
}  // namespace engine
class Snake_BoardGridManager;
class Snake_HudLayer;
class Snake_MultiplayerHud;
class Snake_PlayerManager;
class Ladders;
class Snake_TutorialGame;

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

    // Reads the way of playing the lobby stored, plans every player and
    // lays out the board, the tokens and the dice holders.
    static Snake_GameLayer* create();
    ~Snake_GameLayer() override;
    bool init() override;
    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "Snake_GameLayer"; }

    // ---- the HUD link ------------------------------------------------------------
    void setHudLayer(Snake_HudLayer* hud) { m_pHud = hud; }
    Snake_HudLayer* getHudLayer() const { return m_pHud; }
    // The match HUD of a coin-bet match; its clock runs in this layer's frame.
    void setMultiplayerHud(Snake_MultiplayerHud* hud) { m_pMultiHud = hud; }
    Snake_MultiplayerHud* getMultiPlayerHud() const { return m_pMultiHud; }
    Snake_BoardGridManager* getBoardManager() const { return m_pBoard; }
    Snake_PlayerManager* getPlayerManager() const { return m_pPlayers; }
    Ladders* getLadders() const { return m_pLadders; }

    // ---- dice holders and turns ----------------------------------------------------
    void addDiceToScreen();
    void createDi(const engine::Vec2& position, const engine::Color3B& colour, int playerNumber,
                  const std::string& name, bool mirrored);
    void enableTouchForRealPlayer();
    void doBlinkAnimation(engine::Sprite* sprite, const engine::Color3B& a, const engine::Color3B& b);
    void stopDiceHolderAnimation();
    void increaseTurnForRealPlayer();
    void increasTurnForComp();
    // The match's turn change: the turn timer restarts for each turn, and
    // the opponent rolls after its delay unless it lets the turn pass.
    void increaseTurnForMulti();
    void addAnimationForMulti();
    // The connection is back: the opponent may roll again, and does when
    // the turn is its own.
    void EnableMultiplayer();
    // While clear (the connection-loss shutter is down, the match is over)
    // a scheduled opponent roll does not start.
    void setTurnAnimation(bool enabled) { m_bOpponentMayRoll = enabled; }
    bool isTurnAnimation() const { return m_bOpponentMayRoll; }
    // The match ended by its HUD (a forfeit, a lost connection): no dice is
    // armed again.
    void endMatch();
    void scheduleOpponentRoll(float delay);
    // A roll on the dice: the animation, then the planned value and the move.
    void addAnimation(engine::Sprite* dice);
    void addAnimationForComp();
    void setOtherFrame(engine::Sprite* dice);
    void playerMovement();
    // The end of a move: the dice hand-over, then the next turn.
    void enableTouchFromGameLayer();
    void diminishDice();
    void PopOutDice();
    void enableTheTouch();
    void GameTouchEnabled(bool enabled) { m_bDiceTouch = enabled; }
    // A token stood on the last cell: the result popup, no further turn.
    void onPlayerReachedLastCell(int player);
    // Whether play runs (the HUD stops it around popups).
    void setPlayEnabled(bool enabled) { m_bPlayEnabled = enabled; }
    bool isPlayEnabled() const { return m_bPlayEnabled; }
    bool isDiceTouchEnabled() const { return m_bDiceTouch; }
    bool isGameOver() const { return m_bGameOver; }
    int getShownRoll() const { return m_iShownRoll; }

    // ---- touches ---------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    bool Is_Touched_at_req_location(const engine::Vec2& point) const;
    void playingWithComp(const engine::Vec2& point);
    void playingWithThreePlayers(const engine::Vec2& point);
    void playingWithRealPlayers(const engine::Vec2& point);
    void PlayingwithMulti(const engine::Vec2& point);

    // ---- the first-tap hint ------------------------------------------------------------
    void AddHandTutorAnimation();
    void addHandAnimation();
    void RemoveHandAnimation();
    engine::Sprite* getHandSprite() const { return m_pHand; }

    // ---- the first game's cards (behind the program's tutorial switch) ------------------
    Snake_TutorialGame* getTutorial() const { return m_pTutorial; }

    void OnUpdateFrame(float dt);

    // Player k's (1..4) dice and holder; null for a player not seated.
    engine::Sprite* getDice(int player) const;
    engine::Sprite* getHolder(int player) const;
    static engine::Color3B playerColour(int player);
    // The program-wide name of player 1..4 (red, blue, green, yellow).
    static std::string& playerName(int player);
    static engine::Color3B blinkColour(int player);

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
    void buildScreen();
    bool tapOnPlayer(int player, const engine::Vec2& point) const;
    // The player number whose token the current roll moves.
    int movingPlayer() const;

    Snake_HudLayer* m_pHud = nullptr;
    Snake_MultiplayerHud* m_pMultiHud = nullptr;
    bool m_bOpponentMayRoll = true;
    Snake_BoardGridManager* m_pBoard = nullptr;
    Snake_PlayerManager* m_pPlayers = nullptr;
    Ladders* m_pLadders = nullptr;
    std::array<engine::Sprite*, kPlayers> m_dice{};
    std::array<engine::Sprite*, kPlayers> m_holders{};
    bool isTutorialOn() const;
    // A card is up: the top bar and the back key wait for it.
    void holdForTutorial();
    // The card of the computer's first turn, taken down at its next.
    void computerTurnTutorial();
    // The cards that follow each other once the previous one is down.
    void firstGameTutorial();
    Snake_TutorialGame* m_pTutorial = nullptr;
    bool m_bTutorialHoldsBack = false;
    engine::Sprite* m_pHand = nullptr;
    engine::Sprite* m_pHandPanel = nullptr;
    int m_iShownRoll = 0;
    bool m_bDiceTouch = false;
    bool m_bPlayEnabled = true;
    bool m_bPlayerOneRolled = false;
    bool m_bGameOver = false;
    engine::TickClock m_fSecondClock;
    float m_fElapsed = 0.f;
    int m_iWholeSeconds = 0;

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
