#pragma once
// The cells of the snakes-and-ladders board: a square of ten by ten cells
// numbered 1 to 100 in alternating rows from the bottom (even rows left to
// right, odd rows right to left), laid out once when the game layer is
// built. Tokens move between the cell centres kept here.

#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

// One cell: an invisible marker sprite on the game layer at the centre.
class Snake_BoardGrid : public engine::Node {
public:
    Snake_BoardGrid(engine::Layer* layer, const engine::Vec2& position);
    ~Snake_BoardGrid() override;
    engine::Vec2 getTilePosition() const;
    engine::Sprite* getLetterTileSprite() const { return m_pSprite; }
    bool getTileIsTouched() const { return m_bTouched; }
    void setTileTouched(bool touched) { m_bTouched = touched; }

private:
    engine::Layer* m_pLayer;
    engine::Sprite* m_pSprite = nullptr;
    bool m_bTouched = false;
};

class Snake_BoardGridManager : public engine::Ref {
public:
    static constexpr float kCellSize = 76.f;
    static constexpr float kLeftEdge = 4.f;

    // Stores the board's bottom edge under "BOARD_INITIAL_POS".
    explicit Snake_BoardGridManager(engine::Layer* layer);
    ~Snake_BoardGridManager() override;

    // Lays out count x count cells (the game layer asks for 10).
    void createBoardItems(int count);
    void addGrids(const engine::Vec2& position, int colourIndex, int counter, int row, int column);
    // The centre of the cell at board index 0..99 (cell number - 1); (0, 0)
    // for an index with no cell.
    engine::Vec2 getgridPos(int index) const;
    float getScaleFactor() const { return kCellSize; }
    float getBottomEdge() const { return m_fBottom; }
    int getCellCount() const { return static_cast<int>(m_cells.size()); }

private:
    engine::Layer* m_pLayer;
    std::vector<Snake_BoardGrid*> m_cells;
    float m_fX = kLeftEdge;
    float m_fY = 0.f;
    float m_fBottom = 0.f;
    int m_iPerSide = 0;
};
