#pragma once
// The tokens of a snakes-and-ladders game and their moves. A move adds the
// roll to the token's cell (a total over 100 leaves it where it is), hops
// the token cell by cell, then climbs the ladder or slides down the snake
// of the landing cell along way-points that follow the board picture,
// spreads tokens that share the cell and hands the turn back to the layer.
// The stored cell changes before the sprite arrives, so a kill mid-move
// never replays a move.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Sprite;
}  // namespace engine
class Snake_GameLayer;

class Snake_Player : public engine::Ref {
public:
    // Colour index 0..3: red, blue, green, yellow.
    Snake_Player(Snake_GameLayer* layer, const engine::Vec2& position, int colourIndex);
    ~Snake_Player() override;
    void setSteps(int steps) { m_iSteps = steps; }
    int getSteps() const { return m_iSteps; }
    engine::Sprite* getPlayerSprite() const { return m_pSprite; }
    void setPosition(const engine::Vec2& position);

private:
    Snake_GameLayer* m_pLayer;
    engine::Sprite* m_pSprite = nullptr;
    int m_iSteps = 0;
};

class Snake_PlayerManager : public engine::Ref {
public:
    static const char* tokenPicture(int colourIndex);

    explicit Snake_PlayerManager(Snake_GameLayer* layer);
    ~Snake_PlayerManager() override;

    // Tokens wait in a row below the board until their first move.
    void createPlayers(int count, const engine::Vec2& cellOneCentre);
    // Starts the move of player 1..4 by the roll.
    void setplayerPos(int player, int roll);
    void recursiveToJump();
    // For a ladder foot prepares the climb and answers the top, else 0.
    int getDestinyIf(int cell);
    // For a snake head prepares the slide and answers the tail, else 200.
    int getSnakePoints(int cell);
    void movePlayerOnSnake();
    // The end of a move: tokens sharing the cell spread, then the turn ends.
    void EnableTouches();
    void enableTouchesFromGameLayer();

    int getPlayerStep(int index) const;
    int getPlayerCount() const { return static_cast<int>(m_tokens.size()); }
    Snake_Player* getPlayer(int index) const;
    bool isMoving() const { return m_bMoving; }
    // The screen y of a point `height` units above the board's bottom edge.
    float getSnakePointsOnBoard(float height) const;
    float getPlayerYPos(float v) const { return v + 27.f; }

private:
    engine::Vec2 boardPoint(float x, float y) const;
    engine::Vec2 cellCentre(int cell) const;
    void land();

    Snake_GameLayer* m_pLayer;
    std::vector<Snake_Player*> m_tokens;
    int m_iTarget = 0;
    int m_iHop = 0;
    int m_iPlayer = 0;
    bool m_bMoving = false;
    Snake_Player* m_pCurrent = nullptr;
    engine::FiniteTimeAction* m_pSlide = nullptr;
    engine::FiniteTimeAction* m_pClimb = nullptr;
};
