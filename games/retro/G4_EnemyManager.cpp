/*
 * Turns a level number into a list of wall squares and lights them on the snake's LED field.
 * G4_wallSquares holds the patterns as chained row, column and single-square calls, and the
 * manager makes one G4_Enemy per square. The field must exist before the manager is built, since
 * each wall lights its LED in its constructor.
 */
#include "games/retro/G4_EnemyManager.h"

#include <initializer_list>

#include "engine/storage/UserDefault.h"
#include "games/retro/G4_Scene.h"
#include "games/retro/LedTileManager.h"

using engine::Vec2;

G4_Enemy::G4_Enemy(G4_Layer* layer, const Vec2& square) : m_pLayer(layer), m_square(square) {
    m_pLayer->getTileManager()->setTileOn(true, square);
}

namespace {

struct Walls {
    std::vector<Vec2> squares;
    // Columns a..b of one row.
    Walls& row(int a, int b, int r) {
        // Both ends are included: row(3, 6, 2) adds columns 3, 4, 5 and 6 of row 2. If a is
        // greater than b, nothing is added.
        for (int c = a; c <= b; ++c) squares.emplace_back(float(c), float(r));
        return *this;
    }
    // Rows a..b of one column.
    Walls& column(int c, int a, int b) {
        for (int r = a; r <= b; ++r) squares.emplace_back(float(c), float(r));
        return *this;
    }
    Walls& at(std::initializer_list<std::pair<int, int>> list) {
        for (const auto& p : list) squares.emplace_back(float(p.first), float(p.second));
        return *this;
    }
};

// A 2 x 2 block in each corner.
Walls& cornerBlocks(Walls& w) {
    return w.at({{0, 0}, {0, 1}, {0, 18}, {0, 19}, {1, 0}, {1, 1}, {1, 18}, {1, 19},
                 {8, 0}, {8, 1}, {8, 18}, {8, 19}, {9, 0}, {9, 1}, {9, 18}, {9, 19}});
}

}  // namespace

// No pattern touches the snake's start squares (5, 8) to (5, 10).
std::vector<Vec2> G4_wallSquares(int level) {
    // Squares may repeat. Level 15 lists 60 squares but only 56 different ones, because its rows
    // and columns share the four corners; lighting an LED twice changes nothing.
    Walls w;
    switch (level) {
        case 2: w.row(3, 6, 2).row(3, 6, 17); break;
        case 3: w.column(2, 4, 15).column(7, 4, 15); break;
        case 4: w.row(1, 3, 1).row(6, 8, 18).column(1, 2, 3).column(8, 16, 17); break;
        case 5: w.row(7, 9, 0).row(0, 2, 19).column(9, 1, 2).column(0, 17, 18); break;
        case 6: w.at({{0, 0}, {0, 19}, {9, 0}, {9, 19}}); break;
        case 7:
            w.at({{0, 0}, {1, 0}, {8, 0}, {9, 0}, {0, 19}, {1, 19}, {8, 19}, {9, 19}, {0, 1}, {9, 1}, {0, 18}, {9, 18}});
            break;
        case 8: cornerBlocks(w); break;
        case 9: w.row(3, 6, 0).row(3, 6, 19).column(0, 8, 11).column(9, 8, 11); break;
        case 10: cornerBlocks(w).column(2, 5, 14).column(7, 5, 14).at({{3, 5}, {3, 14}, {6, 5}, {6, 14}}); break;
        case 11: w.at({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {8, 0}, {8, 1}, {9, 0}, {9, 1}}).row(2, 7, 19); break;
        case 12: w.column(0, 2, 17).column(9, 2, 17); break;
        case 13: w.row(0, 9, 0).row(0, 9, 19); break;
        case 14: w.row(2, 7, 0).row(2, 7, 19).column(0, 4, 15).column(9, 4, 15); break;
        case 15: w.row(0, 9, 0).row(0, 9, 19).column(0, 0, 19).column(9, 0, 19); break;
        // Level 1 and numbers outside 2 to 15 give an empty list, which is an open field.
        default: break;
    }
    return w.squares;
}

G4_EnemyManager::G4_EnemyManager(G4_Layer* layer) : m_pLayer(layer) {
    createG4_Enemy(engine::UserDefault::getInstance()->getIntegerForKey("Level", 1));
}

void G4_EnemyManager::createG4_Enemy(int level) {
    while (!m_vWalls.empty()) {
        // Destroying a wall does not darken its LED, so it is switched off here while its position
        // can still be read.
        m_pLayer->getTileManager()->setTileOn(false, m_vWalls.front()->doGetPosition());
        m_vWalls.erase(m_vWalls.begin());
    }
    // New walls are lit only after the old ones are dark, so a square shared by both patterns ends
    // up lit.
    for (const Vec2& square : G4_wallSquares(level)) m_vWalls.push_back(std::make_unique<G4_Enemy>(m_pLayer, square));
}
