#pragma once
// The snake game's 10 x 20 LED field: 200 LEDs with their lit states (the
// walls and the snake are nothing but lit LEDs), the search for a free
// square for the food, and the curtain that wipes the field, fills it from
// the bottom and empties it from the top after a lost life and at game
// over.

#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "games/retro/Brick_LedTile.h"

namespace engine {
class SpriteBatchNode;
}
class G4_Layer;

// The snake field's LED and number display: those of the brick console.
class LedTile : public Brick_LedTile {
public:
    using Brick_LedTile::Brick_LedTile;
    bool isOn() const { return isLit(); }
};

class DigitValues : public Brick_DigitValues {
public:
    using Brick_DigitValues::Brick_DigitValues;
};

// Square (c, r) covers the 30 x 30 points from (168 + 30c, 670 + 30r).
inline engine::Vec2 snakeSquareCentre(int column, int row) {
    return engine::Vec2(183.f + 30.f * column, 685.f + 30.f * row);
}

class LedTileManager {
public:
    explicit LedTileManager(G4_Layer* owner);
    ~LedTileManager();
    LedTileManager(const LedTileManager&) = delete;
    LedTileManager& operator=(const LedTileManager&) = delete;

    void createTileAtLocation(const engine::Vec2& corner);
    LedTile* getTileAtIndex(const engine::Vec2& square) const;
    void setTileOn(bool lit, const engine::Vec2& square);
    // 0 or 1; squares outside the field read 0.
    int stateAt(int column, int row) const;
    engine::Vec2 getFreeTilePosition() const;
    void doLifeReduce();
    void doGameOver();
    void onUpdateFrame(float dt);

    bool isGameOver() const { return m_bGameOver; }
    bool isCurtainRunning() const { return m_bCurtainRunning; }
    int litCount() const;

private:
    void setRow(int row, bool lit);
    void endCurtain();
    void endGame();
    void showScore();

    std::vector<std::unique_ptr<LedTile>> m_vLeds;
    G4_Layer* m_pOwner;
    int m_aStates[20 * 10] = {};
    engine::SpriteBatchNode* m_pBatch = nullptr;
    float m_fCurtainTimer = 0.f;
    bool m_bCurtainFilling = true;
    bool m_bWipePending = true;
    bool m_bCurtainRunning = false;
    int m_iCurtainRow = 0;
    bool m_bGameOver = false;
    // The end runs once: one report, one interstitial request per game.
    bool m_bEnded = false;
    // The best score before this game, and how long the score card still stands.
    int m_iBestBefore = 0;
    float m_fScoreHold = 0.f;
};
