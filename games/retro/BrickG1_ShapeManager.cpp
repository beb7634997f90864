/*
 * Spawns, drops, shifts and turns the current piece and shows the next one in the preview. A piece
 * is a list of single-cell objects that stay off the board until stopShapeAtAnyLocation lights
 * their squares, so collision tests with lit() do not meet the piece itself. Each frame step may
 * run one fall step and one side move; landing at once spawns the previewed kind and draws
 * another. A turn first checks a block of squares, then records it in m_turnPoints, then picks the
 * new squares from a table by family and turn state. Row 0 is the floor, and pieces spawn with
 * their top at row 19.
 */
#include "games/retro/BrickG1_ShapeManager.h"

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/BrickG1_Owner.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_LedTileManager1.h"

using namespace engine;

namespace {

struct Cell {
    int c, r;
};
// The family picks the turn rules, and kinds of one family differ in the turn state they start in.
// The locked kinds lie flat on row 19: turning one there would sweep rows 18 to 20, past the top
// spawn row, so turning waits for a fall step.
struct Kind {
    int family;
    int startState;
    bool locked;
    std::vector<Cell> cells;
    std::vector<Cell> preview;
};

// Spawn squares in list order (the order decides how the piece turns) and
// the preview's squares.
const Kind kKindTable[BrickG1_ShapeManager::kKinds] = {
    {0, 0, false, {{4, 17}, {4, 18}, {4, 19}, {5, 19}}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
    {1, 0, false, {{4, 17}, {4, 18}, {4, 19}, {3, 17}, {3, 19}}, {{0, 2}, {1, 2}, {1, 1}, {1, 0}, {0, 0}}},
    {2, 0, false, {{4, 17}, {3, 18}, {3, 19}, {4, 18}}, {{1, 1}, {1, 2}, {0, 2}, {0, 3}}},
    {3, 0, false, {{4, 17}, {4, 18}, {4, 19}, {3, 18}}, {{1, 1}, {1, 2}, {1, 3}, {0, 2}}},
    {0, 1, true, {{2, 19}, {3, 19}, {4, 19}, {4, 18}}, {{0, 2}, {1, 2}, {2, 2}, {2, 1}}},
    {5, 0, false, {{4, 16}, {4, 17}, {4, 18}, {4, 19}}, {{0, 3}, {0, 2}, {0, 1}, {0, 0}}},
    {6, 0, false, {{4, 19}}, {{0, 2}}},
    {7, 0, false, {{4, 17}, {4, 18}, {4, 19}, {3, 19}}, {{0, 3}, {1, 3}, {1, 2}, {1, 1}}},
    {8, 0, false, {{4, 18}, {5, 18}, {4, 19}, {5, 19}}, {{0, 1}, {0, 2}, {1, 1}, {1, 2}}},
    {9, 0, false, {{3, 17}, {4, 18}, {4, 19}, {3, 18}}, {{0, 1}, {0, 2}, {1, 2}, {1, 3}}},
    {1, 3, true, {{4, 19}, {3, 19}, {2, 19}, {4, 18}, {2, 18}}, {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {2, 1}}},
    {3, 3, true, {{4, 19}, {3, 19}, {2, 19}, {3, 18}}, {{0, 1}, {1, 1}, {2, 1}, {1, 0}}},
    {7, 3, true, {{4, 19}, {3, 19}, {2, 19}, {2, 18}}, {{0, 2}, {1, 2}, {2, 2}, {0, 1}}},
};

// Families with four turn states. Cell 1 is the pivot and keeps its square.
bool quarterTurn(int family) { return family == 0 || family == 1 || family == 3 || family == 7; }
// Families that flip between two states. Families 6 and 8 are in neither group and do not turn.
bool twoWay(int family) { return family == 2 || family == 5 || family == 9; }

}  // namespace

// --- BrickG1_Shape --------------------------------------------------------

BrickG1_Shape::BrickG1_Shape(SpriteBatchNode* batch, int column, int row) : m_pBatch(batch) {
    m_pSprite = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 28, 28));
    batch->addChild(m_pSprite);
    setSquare(column, row);
}

BrickG1_Shape::~BrickG1_Shape() { removeSprite(); }

// One call is one row down; the time is ignored because the manager does the timing.
void BrickG1_Shape::onUpdateFrame(float) { setSquare(m_iColumn, m_iRow - 1); }
void BrickG1_Shape::setToLeft() { setSquare(m_iColumn - 1, m_iRow); }
void BrickG1_Shape::setToRight() { setSquare(m_iColumn + 1, m_iRow); }
void BrickG1_Shape::setSquare(int column, int row) {
    m_iColumn = column;
    m_iRow = row;
    if (m_pSprite) m_pSprite->setPosition(brickSquareCentre(column, row));
}
Vec2 BrickG1_Shape::getPosition() const { return brickSquareCentre(m_iColumn, m_iRow); }
void BrickG1_Shape::setBlink() {
    if (m_pSprite) m_pSprite->runAction(RepeatForever::create(Blink::create(0.1f, 2)));
}
// Can be called twice: landing removes the sprite and the destructor then finds a null pointer.
// The parent test reads the sprite, so a cell has to go before the batch node's children are
// destroyed.
void BrickG1_Shape::removeSprite() {
    if (m_pSprite && m_pSprite->getParent() == m_pBatch) m_pBatch->removeChild(m_pSprite, true);
    m_pSprite = nullptr;
}

// --- BrickG1_ShapeManager ---------------------------------------------------

BrickG1_ShapeManager::BrickG1_ShapeManager(BrickG1_Owner* owner) : m_pOwner(owner) {
    m_fSpeed = UserDefault::getInstance()->getIntegerForKey("Speed", 1);
    m_iLevel = static_cast<int>(m_fSpeed);
    // Speed 1 gives 1.5 seconds per row and speed 10 gives 0.6. The base interval is kept apart so
    // that doResetSpeed can return to it after a quick drop.
    m_fBaseInterval = m_fFallInterval = static_cast<float>(1.6 - m_fSpeed / 10.0);
    m_pBatch = SpriteBatchNode::create("Brick22.png");
    owner->ownerNode()->addChild(m_pBatch, 1);
    // Five sprites cover the largest kinds; setNextKind hides those a smaller kind does not use.
    for (int i = 0; i < 5; ++i) {
        Sprite* s = Sprite::create("Brick22.png");
        s->setVisible(i < 4);
        owner->ownerNode()->addChild(s, 1);
        m_vPreview.push_back(s);
    }
    // Needs the batch node from above and a board in the owner, since it creates sprites and tests
    // lit squares. The order is the same as after a landing: use m_iNextKind, then draw a new one.
    doCreateShape();
    doCreateNextShape();
}

BrickG1_ShapeManager::~BrickG1_ShapeManager() {
    for (Sprite* s : m_vPreview) s->removeFromParentAndCleanup(true);
    m_vCells.clear();
}

bool BrickG1_ShapeManager::lit(int c, int r) const {
    return m_pOwner->getTileManager()->getTileLocation(Vec2(static_cast<float>(c), static_cast<float>(r))) == 1;
}

std::vector<Vec2> BrickG1_ShapeManager::cellSquares() const {
    std::vector<Vec2> out;
    for (const auto& cell : m_vCells)
        out.emplace_back(static_cast<float>(cell->column()), static_cast<float>(cell->row()));
    return out;
}

// Preview squares are 30 apart from a corner at (523, 1003), so square {1, 2} is placed at (553,
// 1063).
void BrickG1_ShapeManager::setNextKind(int kind) {
    m_iNextKind = kind;
    const auto& squares = kKindTable[kind].preview;
    for (size_t i = 0; i < m_vPreview.size(); ++i) {
        m_vPreview[i]->setVisible(i < squares.size());
        if (i < squares.size())
            m_vPreview[i]->setPosition(Vec2(523.f + 30.f * squares[i].c, 1003.f + 30.f * squares[i].r));
    }
}

void BrickG1_ShapeManager::doCreateNextShape() {
    // The unsigned cast keeps the remainder from being negative, as it is used as a table index.
    int kind = static_cast<int>(static_cast<std::uint32_t>(Random::engine()()) % kKinds);
    // Up to level 9 the two five-cell kinds, 10 and 1, are swapped for the four-cell kinds 7 and
    // 2, which therefore turn up more often than the others.
    if (m_iLevel <= 9) {
        if (kind == 10) kind = 7;
        if (kind == 1) kind = 2;
    }
    setNextKind(kind);
}

void BrickG1_ShapeManager::doCreateShape() {
    m_iTurnState = 0;
    const Kind& k = kKindTable[m_iNextKind];
    m_vCells.clear();
    for (const Cell& c : k.cells) m_vCells.push_back(std::make_unique<BrickG1_Shape>(m_pBatch, c.c, c.r));
    m_iFamily = k.family;
    m_iTurnState = k.startState;
    if (k.locked) m_bTurnLocked = true;
    if (m_iFamily == 6) {
        m_bSinkTargetKnown = false;
        m_vCells.front()->setBlink();
    }
    // If a spawn square is already lit, the timer is filled so that the next frame step runs a
    // fall step at once instead of after a whole interval.
    for (const Cell& c : k.cells) {
        if (lit(c.c, c.r)) {
            m_fFallTimer = m_fFallInterval;
            break;
        }
    }
}

void BrickG1_ShapeManager::onUpdateFrame(float dt) {
    m_fFallTimer += dt;
    if (m_fFallTimer >= m_fFallInterval) {
        // Cleared before the fall step, not after: a landing spawns a piece, and doCreateShape may
        // fill the timer, which a later reset would undo. Time beyond the interval is dropped, so
        // one call falls one row at most.
        m_fFallTimer = 0.f;
        fallStep();
    }
    // Left wins when both sides are held. A move needs more than 0.1 seconds on its timer, which
    // then starts again from zero.
    if (m_bLeftHeld) {
        m_fLeftTimer += dt;
        if (static_cast<double>(m_fLeftTimer) > 0.1) {
            doLeftMove();
            m_fLeftTimer = 0.f;
        }
    } else if (m_bRightHeld) {
        m_fRightTimer += dt;
        if (static_cast<double>(m_fRightTimer) > 0.1) {
            doRightMove();
            m_fRightTimer = 0.f;
        }
    }
}

void BrickG1_ShapeManager::fallStep() {
    if (m_vCells.empty()) return;
    if (m_iFamily == 6) {
        sinkStep();
        return;
    }
    // Every cell is tested before one is moved, so the piece falls whole or lands whole. The
    // return after landing is essential, because m_vCells has by then been refilled with the next
    // piece.
    for (const auto& cell : m_vCells) {
        if (cell->row() == 0) {
            stopShapeAtAnyLocation();
            return;
        }
        // Has to come before the landing call: the piece spawned there may be a locked kind, and
        // clearing the flag afterwards would unlock it.
        m_bTurnLocked = false;
        if (lit(cell->column(), cell->row() - 1)) {
            stopShapeAtAnyLocation();
            return;
        }
    }
    for (const auto& cell : m_vCells) cell->onUpdateFrame(0.f);
}

// The single cell sinks through the stack to the lowest free square of its
// column; with the column below it all lit it lands where it is.
void BrickG1_ShapeManager::sinkStep() {
    BrickG1_Shape& cell = *m_vCells.front();
    const int c = cell.column();
    const int r = cell.row();
    if (r == 0) {
        stopShapeAtAnyLocation();
        return;
    }
    if (!m_bSinkTargetKnown) {
        m_sinkTarget = {-1, -1};
        bool freeSeen = false;
        // The target is the square just below the stopping place. With the cell on row 5, rows 4
        // and 3 lit, row 2 free and rows 1 and 0 lit, the walk sets row 4 twice, then row 1, and
        // freeSeen keeps the rest from changing it. The cell passes two lit squares and lands on
        // row 2. If row 0 is free the target is row -1, and the floor test above ends the fall.
        for (int k = r - 1; k >= 0; --k) {
            if (!lit(c, k)) {
                m_sinkTarget = {c, k - 1};
                freeSeen = true;
            } else if (!freeSeen) {
                m_sinkTarget = {c, r - 1};
            }
        }
        m_bSinkTargetKnown = true;
    }
    if (m_sinkTarget.c == c && m_sinkTarget.r == r - 1)
        stopShapeAtAnyLocation();
    else
        cell.onUpdateFrame(0.f);
}

bool BrickG1_ShapeManager::sideMove(int dx) {
    // The sink target belongs to one column, so a side move makes sinkStep look for it again.
    m_bSinkTargetKnown = false;
    if (m_vCells.empty()) return false;
    for (const auto& cell : m_vCells) {
        const int c = cell->column() + dx;
        if (c < 0 || c >= kBrickColumns) return false;
        // The sinking cell may enter a lit square, provided the new column has a free square at
        // its row or lower for it to come to rest in.
        if (m_iFamily == 6) {
            bool anyFree = false;
            for (int k = cell->row(); k >= 0; --k) anyFree = anyFree || !lit(c, k);
            if (!anyFree) return false;
        } else if (lit(c, cell->row())) {
            return false;
        }
    }
    for (const auto& cell : m_vCells) dx < 0 ? cell->setToLeft() : cell->setToRight();
    return true;
}

void BrickG1_ShapeManager::doLeftMove() { sideMove(-1); }
void BrickG1_ShapeManager::doRightMove() { sideMove(1); }

// Hands the squares to the board before the next piece is spawned, so the spawn test sees them
// lit. doCreateShape must run before doCreateNextShape, which overwrites the m_iNextKind it uses.
void BrickG1_ShapeManager::stopShapeAtAnyLocation() {
    Brick_LedTileManager1* board = m_pOwner->getTileManager();
    for (const auto& cell : m_vCells) {
        board->setTileOn(true, Vec2(static_cast<float>(cell->column()), static_cast<float>(cell->row())));
        cell->removeSprite();
    }
    m_vCells.clear();
    Brick_playSound("BRICK_FINISHEDMOVE.mp3");
    doCreateShape();
    doCreateNextShape();
}

// Speed 1 gives 0.1 seconds per row, speed 10 gives 0.01.
void BrickG1_ShapeManager::doSetSpeed() { m_fFallInterval = static_cast<float>(0.1 / m_fSpeed); }
void BrickG1_ShapeManager::doResetSpeed() { m_fFallInterval = m_fBaseInterval; }
// Writes the current interval too, so a quick drop in progress ends here.
void BrickG1_ShapeManager::doSetLebelSpeed() {
    m_fBaseInterval -= 0.1f;
    m_fFallInterval = m_fBaseInterval;
}

// --- turning ----------------------------------------------------------------

BrickG1_ShapeManager::Square BrickG1_ShapeManager::base(int i, const Square& v) const {
    const BrickG1_Shape& cell = *m_vCells[i];
    const Square self{cell.column(), cell.row()};
    const Square back{self.c - v.c, self.r - v.r};
    switch (m_iFamily) {
        case 2:
            return i == 0 ? self : back;
        case 9:
            if (m_iTurnState == 0) return i == 0 ? Square{self.c + 2, self.r} : back;
            return i == 0 ? back : self;
        default:
            return back;
    }
}

// The limits on a swept cell's base square: true refuses; the landing
// mark is raised where the turn brings the piece onto the floor.
bool BrickG1_ShapeManager::sweepRefused(const Square& v) {
    const int swept = m_iFamily == 5 ? 4 : 3;
    const int f = m_iFamily;
    const int s = m_iTurnState;
    for (int i = 0; i < swept; ++i) {
        const Square b = base(i, v);
        bool refuse = false;
        bool floorRow = false;
        bool belowFloor = false;
        // The column limits keep the sweep on the board. Family 0 in state 0 sweeps left over
        // three squares: from base column 1 it would end at -1, so 1 is refused. In state 2 it
        // sweeps right, and base column 8 would end at 10.
        if (f == 0 && s == 0) refuse = b.c <= 1;
        if (f == 0 && s == 2) refuse = b.c >= 8;
        if (f == 0 && s == 3) floorRow = b.r == 0, belowFloor = b.r == -1;
        if ((f == 1 || f == 3) && s == 0) refuse = b.c >= 10;
        if ((f == 1 || f == 3 || f == 7) && s == 1) floorRow = b.r == 0, belowFloor = b.r == -1;
        if ((f == 1 || f == 3) && s == 2) refuse = b.c <= -1;
        if ((f == 1 || f == 3 || f == 7) && s == 3) floorRow = b.r == 0;
        if (f == 7 && s == 0) refuse = b.c >= 10 || b.c <= 1;
        if (f == 7 && s == 2) refuse = b.c <= -1 || b.c >= 8;
        if (f == 2 && s == 0) refuse = b.c >= 9 || b.c <= 1;
        if (f == 5 && s == 0) refuse = b.c >= 9 || b.c <= 2;
        if (f == 9 && s == 0) refuse = b.c >= 9;
        if (f == 5 && s == 1) floorRow = b.r == 0, belowFloor = b.r == -1;
        if (refuse || belowFloor) return true;
        if (floorRow) m_bLandingMark = true;
        // The whole block, 3 by 3 or 4 by 4 for family 5, has to be unlit, including squares the
        // turned piece will not fill.
        for (int j = 0; j < swept; ++j)
            if (lit(b.c + j * v.c, b.r + j * v.r)) return true;
    }
    return false;
}

// Both checks run the same sweep, as both placements below share their steps; what differs between
// families sits in base() and in the tables.
bool BrickG1_ShapeManager::doCheckBeforeRotation(const Square& v) { return sweepRefused(v); }
bool BrickG1_ShapeManager::doCheckForDifferentShapeBeforeRotation(const Square& v) { return sweepRefused(v); }

// Records the swept block before a cell moves, because base() reads the cells' present squares.
// The stride of 4 fits family 5, and the smaller blocks leave the fourth entry unused.
void BrickG1_ShapeManager::fillTurnPoints(const Square& v) {
    const int swept = m_iFamily == 5 ? 4 : 3;
    for (int i = 0; i < swept; ++i) {
        const Square b = base(i, v);
        for (int k = 0; k < swept; ++k) m_turnPoints[i * 4 + k] = {b.c + k * v.c, b.r + k * v.r};
    }
}

void BrickG1_ShapeManager::doRotationAfterCheck(const Square& v) {
    fillTurnPoints(v);
    setPositionOfShape();
}
void BrickG1_ShapeManager::doRotationOfDifferentShapeAfterCheck(const Square& v) {
    fillTurnPoints(v);
    setPositionOfShape();
}

void BrickG1_ShapeManager::setPositionOfShape() {
    struct P {
        int i, k;
    };
    static const std::vector<P> kQuarter[8] = {
        {{1, 2}, {1, 1}, {1, 0}, {0, 0}},          // family 0
        {{1, 2}, {1, 1}, {1, 0}, {2, 2}, {2, 0}},  // family 1
        {},
        {{1, 2}, {1, 1}, {1, 0}, {2, 1}},  // family 3
        {},
        {},
        {},
        {{1, 2}, {1, 1}, {1, 0}, {2, 0}},  // family 7
    };
    static const std::vector<P> kTwoWay[10][2] = {
        {}, {}, {{{0, 2}, {1, 1}, {1, 0}, {0, 1}}, {{2, 0}, {1, 1}, {1, 2}, {2, 1}}},  // family 2
        {}, {}, {{{1, 3}, {1, 2}, {1, 1}, {1, 0}}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},  // family 5
        {}, {}, {},
        {{{1, 2}, {0, 1}, {0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {1, 2}, {0, 1}}},  // family 9
    };
    // Entry n names the recorded point that cell n moves to: i is the sweep, k the step along it.
    // Family 0 at (4,17), (4,18), (4,19), (5,19), swept left, goes to (3,18), (4,18), (5,18),
    // (5,17), a clockwise quarter turn. The two-way tables need the state from before the turn.
    const std::vector<P>& table = quarterTurn(m_iFamily) ? kQuarter[m_iFamily] : kTwoWay[m_iFamily][m_iTurnState];
    for (size_t n = 0; n < table.size() && n < m_vCells.size(); ++n) {
        const Square& p = m_turnPoints[table[n].i * 4 + table[n].k];
        m_vCells[n]->setSquare(p.c, p.r);
    }
}

void BrickG1_ShapeManager::doRotation() {
    // The sounds come before the tests, so a refused turn is heard as well.
    Brick_playSound("ROTATE_SOUND.mp3");
    Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    if (m_bTurnLocked || m_vCells.empty()) return;
    if (m_iFamily == 6 || m_iFamily == 8) return;
    const Square left{-1, 0}, right{1, 0}, up{0, 1}, down{0, -1};
    Square check, place;
    int next;
    if (quarterTurn(m_iFamily)) {
        switch (m_iTurnState) {
            case 0: check = left, place = left, next = 1; break;
            case 1: check = up, place = up, next = 2; break;
            case 2: check = right, place = right, next = 3; break;
            // Checked upwards but placed downwards. Both sweeps cover the same squares, but going
            // down numbers them from the top, which is what brings the shared table back to the
            // state 0 squares.
            default: check = up, place = down, next = 0; break;
        }
        m_bLandingMark = false;
        if (doCheckBeforeRotation(check)) {
            // The sweep may raise the mark on one cell and refuse on a later one, so a refusal
            // clears it.
            m_bLandingMark = false;
            return;
        }
        doRotationAfterCheck(place);
    } else if (twoWay(m_iFamily)) {
        if (m_iTurnState == 0)
            check = left, place = left, next = 1;
        else
            check = up, place = up, next = 0;
        m_bLandingMark = false;
        if (doCheckForDifferentShapeBeforeRotation(check)) {
            m_bLandingMark = false;
            return;
        }
        doRotationOfDifferentShapeAfterCheck(place);
    } else {
        return;
    }
    // Set after the placement, which still needs the old state, and before the landing, which
    // spawns a piece with a start state of its own that this would overwrite.
    m_iTurnState = next;
    if (m_bLandingMark) {
        m_bLandingMark = false;
        stopShapeAtAnyLocation();
    }
}
