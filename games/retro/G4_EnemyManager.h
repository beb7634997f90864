#pragma once
// The walls of the snake game: each level from 2 to 15 has a fixed pattern
// of lit squares the snake must not run into; level 1 is open.

#include <memory>
#include <vector>

#include "engine/base/Types.h"

class G4_Layer;

// One wall square: lit while the wall stands (its end leaves the LED).
class G4_Enemy {
public:
    G4_Enemy(G4_Layer* layer, const engine::Vec2& square);
    const engine::Vec2& doGetPosition() const { return m_square; }

private:
    G4_Layer* m_pLayer;
    engine::Vec2 m_square;
};

// The squares of a level's walls, in the order they are made.
std::vector<engine::Vec2> G4_wallSquares(int level);

class G4_EnemyManager {
public:
    // Builds the walls of the stored "Level".
    explicit G4_EnemyManager(G4_Layer* layer);
    void createG4_Enemy(int level);
    const std::vector<std::unique_ptr<G4_Enemy>>& walls() const { return m_vWalls; }

private:
    G4_Layer* m_pLayer;
    std::vector<std::unique_ptr<G4_Enemy>> m_vWalls;
};
