#pragma once
// The falling-blocks board: 200 LEDs with their lit states, the only record
// of what has landed. Each frame it removes full rows and scores them,
// raises level and speed, follows the high score, detects the top-out and
// plays the game-over curtain.

#include <memory>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class SpriteBatchNode;
}
class BrickG1_Owner;
class Brick_LedTile1;

class Brick_LedTileManager1 {
public:
    static constexpr int kLastLevel = 15;

    explicit Brick_LedTileManager1(BrickG1_Owner* owner);
    ~Brick_LedTileManager1();
    Brick_LedTileManager1(const Brick_LedTileManager1&) = delete;
    Brick_LedTileManager1& operator=(const Brick_LedTileManager1&) = delete;

    // 0 or 1; squares outside the field read 0.
    int getTileLocation(const engine::Vec2& square) const;
    Brick_LedTile1* getTileAtIndex(const engine::Vec2& square) const;
    void setTileOn(bool lit, const engine::Vec2& square);

    void onUpdateFrame(float dt);
    void doSetScoreAndLebel();

    int score() const { return m_iScore; }
    int level() const { return m_iLevel; }
    int speed() const { return m_iSpeed; }
    bool isGameOver() const { return m_bGameOver; }
    bool isGameEnded() const { return m_bEnded; }
    const std::vector<std::unique_ptr<Brick_LedTile1>>& leds() const { return m_vLeds; }

private:
    void endGame();
    void showScore();

    std::vector<std::unique_ptr<Brick_LedTile1>> m_vLeds;
    BrickG1_Owner* m_pOwner = nullptr;
    int m_aStates[20][10] = {};
    engine::SpriteBatchNode* m_pBatch = nullptr;
    float m_fCurtainTimer = 0.f;
    bool m_bCurtainFilling = true;
    bool m_bGameOver = false;
    int m_iCurtainRow = 0;
    int m_iScore = 0;
    int m_iLevel = 1;
    int m_iRowsSinceLevelUp = 0;
    int m_iSpeed = 1;
    int m_iRowsForNextLevel = 15;
    // The end runs once: one report, one interstitial request per game.
    bool m_bEnded = false;
    // The best score before this game, and how long the score card still stands.
    int m_iBestBefore = 0;
    float m_fScoreHold = 0.f;
};
