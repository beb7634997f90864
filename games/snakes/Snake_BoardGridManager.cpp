/*
 * Lays out the board's cell centres and answers for them by index. The manager walks a pen, m_fX
 * and m_fY, over the board and makes one hidden marker sprite per cell; getgridPos reads the
 * position back from that marker.
 */
#include "games/snakes/Snake_BoardGridManager.h"

#include "base/Globals.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"

using engine::Vec2;

Snake_BoardGrid::Snake_BoardGrid(engine::Layer* layer, const Vec2& position) : m_pLayer(layer) {
    games::breadcrumb("Snake_BoardGrid", "Constructor");
    init();
    m_pSprite = engine::Sprite::create("particle_and.png");
    if (m_pSprite != nullptr) {
        m_pSprite->setVisible(false);
        m_pSprite->setScaleY(me_fScaleY);
        m_pSprite->setPosition(position);
        m_pLayer->addChild(m_pSprite);
    }
}

Snake_BoardGrid::~Snake_BoardGrid() {
    games::breadcrumb("Snake_BoardGrid", "Destructor");
    if (m_pSprite != nullptr) m_pSprite->removeFromParentAndCleanup(true);
}

Vec2 Snake_BoardGrid::getTilePosition() const { return m_pSprite != nullptr ? m_pSprite->getPosition() : Vec2(); }

Snake_BoardGridManager::Snake_BoardGridManager(engine::Layer* layer) : m_pLayer(layer) {
    games::breadcrumb("Snake_BoardGridManager", "Constructor");
    m_fBottom = engine::Director::getInstance()->getWinSize().height / 2.f - 380.f * me_fScaleY;
    m_fY = m_fBottom;
    engine::UserDefault::getInstance()->setFloatForKey("BOARD_INITIAL_POS", m_fBottom);
}

Snake_BoardGridManager::~Snake_BoardGridManager() {
    games::breadcrumb("Snake_BoardGridManager", "Destructor");
    // Each cell takes its marker off the layer as it goes, so the layer must still be alive here.
    for (Snake_BoardGrid* cell : m_cells) cell->release();
    m_cells.clear();
}

void Snake_BoardGridManager::createBoardItems(int count) {
    if (count < 1) return;
    m_iPerSide = count;
    const float w = kCellSize;
    const float h = kCellSize * me_fScaleY;
    int counter = 1;
    for (int row = 0; row < count; ++row) {
        m_fY += h / 2.f;
        const float step = row % 2 == 0 ? w / 2.f : -w / 2.f;
        // The pen moves half a cell before and after each centre. Row 0 starts at 4, has centres
        // 42 to 726 and ends at 764; row 1 starts there and walks back to 4. That turn gives the
        // alternating numbering, so the pen is not reset after an even row.
        for (int column = 0; column < count; ++column) {
            m_fX += step;
            addGrids(Vec2(m_fX, m_fY), counter % 4 + 1, counter, row, column);
            m_fX += step;
            ++counter;
        }
        if (row % 2 == 1) m_fX = kLeftEdge;
        m_fY += h / 2.f;
    }
}

void Snake_BoardGridManager::addGrids(const Vec2& position, int, int, int, int) {
    auto* cell = new Snake_BoardGrid(m_pLayer, position);
    m_cells.push_back(cell);
}

Vec2 Snake_BoardGridManager::getgridPos(int index) const {
    if (index < 0 || index >= static_cast<int>(m_cells.size())) return Vec2();
    return m_cells[static_cast<std::size_t>(index)]->getTilePosition();
}
