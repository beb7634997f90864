/*
 * Owns the tokens and plays each move as a chain of sprite actions. setplayerPos records the goal,
 * recursiveToJump hops cell by cell, and land decides between the last cell, a ladder, a snake and
 * a plain stop. Moves that hand the board back pass through EnableTouches, which spreads tokens
 * sharing a cell and then tells the game layer. The current token, its hop and its target are
 * shared by these steps, so one move must finish before the next starts.
 */
#include "games/snakes/Snake_PlayerManager.h"

#include "base/Globals.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/snakes/Snake_BoardGridManager.h"
#include "games/snakes/Snake_GameLayer.h"

using engine::Vec2;

namespace {

// Every way-point, and then the top cell, is jumped to jumpsPerLeg times. The ladder at 4 takes
// three jumps, 0.9 seconds; the one at 84 takes (2 + 1) x 2 = 6 jumps, 1.8 seconds, each second
// jump being made on the spot.
struct LadderPath {
    int foot;
    int jumpsPerLeg;
    std::vector<Vec2> points;
};

// Way-points of each ladder before its top cell, in board units from the
// board's bottom-left corner; they follow the ladders of the board picture.
const std::vector<LadderPath>& ladderPaths() {
    static const std::vector<LadderPath> paths = {
        {4, 1, {{316.11f, 77.50f}, {368.03f, 98.46f}}},
        {12, 1, {{682.51f, 159.36f}, {701.48f, 203.29f}, {717.45f, 234.24f}}},
        {21, 1, {{59.53f, 241.23f}, {83.49f, 275.17f}, {97.47f, 316.11f}}},
        {34, 1,
         {{480.84f, 313.11f}, {454.88f, 348.05f}, {425.93f, 379.00f}, {397.98f, 414.94f}, {364.03f, 455.88f},
          {329.09f, 503.80f}, {292.15f, 554.71f}}},
        {50, 1, {{732.47f, 364.03f}, {717.50f, 401.96f}, {691.54f, 443.90f}}},
        {60, 1, {{112.45f, 446.89f}, {163.36f, 464.86f}, {209.29f, 477.84f}}},
        {72, 1, {{679.51f, 625.60f}, {695.49f, 661.54f}, {712.46f, 697.48f}}},
        {84, 2, {{299.14f, 675.51f}, {323.10f, 702.47f}}},
    };
    return paths;
}

// The slide of each snake: the first curve's second control point and end,
// then whole curves (two control points and an end), the last curve's end
// being the tail cell's centre.
struct SnakePath {
    int head;
    std::vector<Vec2> points;
};

// Each list must hold one point more than a multiple of three, here 4, 7 or 10: two for the first
// curve, three for each middle curve and two for the last. Another length would leave the slide
// short of the tail cell.
const std::vector<SnakePath>& snakePaths() {
    static const std::vector<SnakePath> paths = {
        {14, {{538.75f, 140.43f}, {594.65f, 113.47f}, {638.58f, 59.56f}, {685.50f, 42.59f}}},
        {37, {{233.25f, 241.23f}, {195.31f, 210.28f}, {181.33f, 185.32f}, {151.38f, 125.42f}}},
        {48, {{594.65f, 362.06f}, {600.64f, 300.16f}, {553.72f, 269.21f}, {518.78f, 242.26f}}},
        {62,
         {{138.40f, 472.84f}, {143.39f, 450.88f}, {133.41f, 417.94f}, {157.37f, 370.02f}, {200.30f, 345.06f},
          {171.35f, 274.17f}, {149.38f, 209.28f}, {201.30f, 174.34f}, {231.25f, 142.39f}, {209.29f, 112.44f}}},
        {87,
         {{507.80f, 636.58f}, {536.75f, 609.62f}, {503.80f, 572.68f}, {467.86f, 535.74f}, {493.82f, 469.85f},
          {432.92f, 418.94f}, {368.03f, 388.99f}, {376.01f, 336.07f}, {396.97f, 274.17f}, {360.04f, 266.19f}}},
        {93,
         {{587.66f, 722.44f}, {606.63f, 733.42f}, {636.58f, 717.45f}, {636.58f, 688.49f}, {594.65f, 632.58f},
          {579.68f, 607.63f}, {587.66f, 591.65f}}},
        {95, {{401.97f, 742.44f}, {379.01f, 705.50f}, {403.97f, 658.58f}, {435.91f, 619.64f}}},
        {98,
         {{203.30f, 723.44f}, {214.28f, 692.49f}, {201.30f, 663.53f}, {173.34f, 646.56f}, {115.44f, 636.58f},
          {102.46f, 610.62f}, {106.46f, 588.66f}}},
    };
    return paths;
}

// Seconds for one hop, one ladder jump, one snake curve and one spreading step; a roll of 6 thus
// hops for 2.4 seconds.
constexpr float kHopSeconds = 0.4f;
constexpr float kClimbSeconds = 0.3f;
constexpr float kSlideCurveSeconds = 0.6f;
constexpr float kSpreadSeconds = 0.1f;

}  // namespace

// ---- a token ----------------------------------------------------------------------------

const char* Snake_PlayerManager::tokenPicture(int colourIndex) {
    static const char* const pictures[] = {"red.png", "blue.png", "green.png", "yellow.png"};
    // An index outside 0 to 3 falls back to the red picture.
    return colourIndex >= 0 && colourIndex < 4 ? pictures[colourIndex] : pictures[0];
}

// The sprite becomes a child of the board layer, not of the token, so the destructor has to take
// it out. Without a picture the token exists with a null sprite.
Snake_Player::Snake_Player(Snake_GameLayer* layer, const Vec2& position, int colourIndex) : m_pLayer(layer) {
    games::breadcrumb("Snake_Player", "Constructor");
    m_pSprite = engine::Sprite::create(Snake_PlayerManager::tokenPicture(colourIndex));
    if (m_pSprite != nullptr) {
        m_pSprite->setName("SnakeToken" + std::to_string(colourIndex + 1));
        m_pSprite->setPosition(position);
        m_pSprite->setScaleY(me_fScaleY);
        m_pLayer->addChild(m_pSprite, 2);
    }
}

Snake_Player::~Snake_Player() {
    games::breadcrumb("Snake_Player", "Destructor");
    // The cleanup also stops the sprite's running actions, whose callbacks point at the manager.
    if (m_pSprite != nullptr) m_pSprite->removeFromParentAndCleanup(true);
}

void Snake_Player::setPosition(const Vec2& position) {
    if (m_pSprite != nullptr) m_pSprite->setPosition(position);
}

// ---- the manager --------------------------------------------------------------------------

Snake_PlayerManager::Snake_PlayerManager(Snake_GameLayer* layer) : m_pLayer(layer) {
    games::breadcrumb("Snake_PlayerManager", "Constructor");
}

Snake_PlayerManager::~Snake_PlayerManager() {
    games::breadcrumb("Snake_PlayerManager", "Destructor");
    // Gives up the references taken by new in createPlayers; the two stored actions below were
    // retained when they were built.
    for (Snake_Player* token : m_tokens) token->release();
    m_tokens.clear();
    if (m_pSlide != nullptr) m_pSlide->release();
    if (m_pClimb != nullptr) m_pClimb->release();
}

void Snake_PlayerManager::createPlayers(int count, const Vec2&) {
    // Lines the tokens up 60 apart below the board. Two players start at x 340 and 400, other
    // numbers from 299. With a window height of 1024 and a scale of 1, y is 512 - 430 - 35 = 47.
    const float y = engine::Director::getInstance()->getWinSize().height / 2.f - 430.f * me_fScaleY - 35.f;
    const float x0 = engine::UserDefault::getInstance()->getIntegerForKey("PLAYERS_NUM") == 2 ? 340.f : 299.f;
    for (int i = 0; i < count; ++i) m_tokens.push_back(new Snake_Player(m_pLayer, Vec2(x0 + 60.f * i, y), i));
}

Snake_Player* Snake_PlayerManager::getPlayer(int index) const {
    return index >= 0 && index < static_cast<int>(m_tokens.size()) ? m_tokens[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

int Snake_PlayerManager::getPlayerStep(int index) const {
    const Snake_Player* token = getPlayer(index);
    // An index without a token reads as 0 steps.
    return token != nullptr ? token->getSteps() : 0;
}

// Only heights are scaled, measured from the stored bottom of the board: 100 units at a scale of
// 1.2 lie 120 above it. boardPoint leaves x as it is.
float Snake_PlayerManager::getSnakePointsOnBoard(float height) const {
    return engine::UserDefault::getInstance()->getFloatForKey("BOARD_INITIAL_POS") + height * me_fScaleY;
}

Vec2 Snake_PlayerManager::boardPoint(float x, float y) const { return Vec2(x, getSnakePointsOnBoard(y)); }

Vec2 Snake_PlayerManager::cellCentre(int cell) const {
    // Cells count from 1 and grid positions from 0, so cell 0, a token not yet on the board, must
    // not be passed.
    return m_pLayer->getBoardManager()->getgridPos(cell - 1);
}

// Players count from 1 here, tokens from 0. A roll that would go past the last cell moves nothing,
// but still runs EnableTouches so that play continues.
void Snake_PlayerManager::setplayerPos(int player, int roll) {
    games::playSound("Sound/cursor_move.mp3");
    Snake_Player* token = getPlayer(player - 1);
    if (token == nullptr) return;
    m_pCurrent = token;
    m_iPlayer = player;
    m_iHop = token->getSteps();
    m_iTarget = m_iHop + roll;
    m_bMoving = true;
    if (m_iTarget > Snake_GameLayer::kLastCell) {
        EnableTouches();
        return;
    }
    // Stored before the first hop, so getPlayerStep gives the landing cell while the token is
    // still on its way.
    token->setSteps(m_iTarget);
    recursiveToJump();
}

// Each hop's callback calls this again. From cell 10 with a roll of 3 it hops to 11, 12 and 13,
// and the fourth call lands.
void Snake_PlayerManager::recursiveToJump() {
    if (m_pCurrent == nullptr) return;
    if (m_iHop >= m_iTarget) {
        land();
        return;
    }
    games::playSound("Sound/cursor_move-2.mp3");
    ++m_iHop;
    engine::Sprite* sprite = m_pCurrent->getPlayerSprite();
    sprite->runAction(engine::Sequence::create(engine::JumpTo::create(kHopSeconds, cellCentre(m_iHop), 10.f, 1),
                                               engine::CallFunc::create([this]() { recursiveToJump(); }), nullptr));
}

// Takes at most one ladder or snake per move, since the cell reached by it is not looked up again.
// Outside a match, reaching the end stops here without handing touches back.
void Snake_PlayerManager::land() {
    const int cell = m_pCurrent->getSteps();
    if (cell > 99) {
        m_pLayer->onPlayerReachedLastCell(m_iPlayer);
        if (!m_pLayer->isMatch()) {
            m_bMoving = false;
            return;
        }
        EnableTouches();
        return;
    }
    const int top = getDestinyIf(cell);
    // The snake is looked up only where no ladder starts, because both lookups also build the
    // action to play; kNoSnake stands above every real tail.
    const int tail = top > 0 ? Snake_GameLayer::kNoSnake : getSnakePoints(cell);
    if (top > 0) {
        // EnableTouches reads the steps when the climb ends, so they must already name the top
        // cell.
        m_pCurrent->setSteps(top);
        games::playSound("Sound/up_level.mp3");
        m_pCurrent->getPlayerSprite()->runAction(m_pClimb);
        return;
    }
    if (tail < Snake_GameLayer::kNoSnake) {
        m_pCurrent->setSteps(tail);
        movePlayerOnSnake();
        return;
    }
    EnableTouches();
}

// Besides returning the top cell, this builds m_pClimb, which land runs straight after. The top
// comes from the game layer and the way-points from the table here, so both must list the same
// ladders; a cell without a path gives 0.
int Snake_PlayerManager::getDestinyIf(int cell) {
    for (const LadderPath& path : ladderPaths()) {
        if (path.foot != cell) continue;
        const int top = Snake_GameLayer::getDestinyIf(cell);
        std::vector<engine::FiniteTimeAction*> steps;
        for (const Vec2& p : path.points) {
            for (int i = 0; i < path.jumpsPerLeg; ++i)
                steps.push_back(engine::JumpTo::create(kClimbSeconds, boardPoint(p.x, p.y), 10.f, 1));
        }
        for (int i = 0; i < path.jumpsPerLeg; ++i)
            steps.push_back(engine::JumpTo::create(kClimbSeconds, cellCentre(top), 10.f, 1));
        steps.push_back(engine::CallFunc::create([this]() { EnableTouches(); }));
        // The old climb is released before being replaced, and the new one retained so that it
        // outlives the autorelease pool.
        if (m_pClimb != nullptr) m_pClimb->release();
        m_pClimb = engine::Sequence::create(steps);
        m_pClimb->retain();
        return top;
    }
    return 0;
}

// Builds m_pSlide and returns the tail cell, or kNoSnake when no head is on this cell.
int Snake_PlayerManager::getSnakePoints(int cell) {
    for (const SnakePath& path : snakePaths()) {
        if (path.head != cell) continue;
        const int tail = Snake_GameLayer::getSnakePoints(cell);
        const std::vector<Vec2>& pts = path.points;
        std::vector<engine::FiniteTimeAction*> steps;
        // The slide leaves from where the sprite really stands, which also serves as the first
        // control point.
        const Vec2 start = m_pCurrent != nullptr ? m_pCurrent->getPlayerSprite()->getPosition() : cellCentre(cell);
        engine::BezierConfig first;
        first.controlPoint_1 = start;
        first.controlPoint_2 = boardPoint(pts[0].x, pts[0].y);
        first.endPosition = boardPoint(pts[1].x, pts[1].y);
        steps.push_back(engine::BezierTo::create(kSlideCurveSeconds, first));
        for (std::size_t i = 2; i + 1 < pts.size(); i += 3) {
            engine::BezierConfig curve;
            curve.controlPoint_1 = boardPoint(pts[i].x, pts[i].y);
            curve.controlPoint_2 = boardPoint(pts[i + 1].x, pts[i + 1].y);
            // With 4 points the loop runs once, taking points 2 and 3 and ending on the tail cell:
            // two curves, 1.2 seconds. With 10 points it starts at 2, 5 and 8, making four curves
            // and 2.4 seconds; only the last lacks a third point.
            curve.endPosition = i + 2 < pts.size() ? boardPoint(pts[i + 2].x, pts[i + 2].y) : cellCentre(tail);
            steps.push_back(engine::BezierTo::create(kSlideCurveSeconds, curve));
        }
        steps.push_back(engine::CallFunc::create([this]() { EnableTouches(); }));
        if (m_pSlide != nullptr) m_pSlide->release();
        m_pSlide = engine::Sequence::create(steps);
        m_pSlide->retain();
        return tail;
    }
    return Snake_GameLayer::kNoSnake;
}

void Snake_PlayerManager::movePlayerOnSnake() {
    games::playSound("Sound/down_level.mp3");
    // Needs the slide that getSnakePoints has just built for this token.
    if (m_pCurrent != nullptr && m_pSlide != nullptr) m_pCurrent->getPlayerSprite()->runAction(m_pSlide);
}

void Snake_PlayerManager::EnableTouches() {
    if (m_pCurrent == nullptr) return;
    const int cell = m_pCurrent->getSteps();
    // The offsets keep up to four tokens apart. One resident moves to (5, 5) and the mover to (-5,
    // -5); with three residents the mover takes the free corner, (5, -5). At most three residents
    // are shifted, which keeps the index inside both tables.
    static const Vec2 others[] = {Vec2(5.f, 5.f), Vec2(-5.f, -5.f), Vec2(-5.f, 5.f)};
    static const Vec2 mover[] = {Vec2(-5.f, -5.f), Vec2(-5.f, 5.f), Vec2(5.f, -5.f)};
    int sharing = 0;
    if (cell > 0) {
        const Vec2 centre = cellCentre(cell);
        for (Snake_Player* token : m_tokens) {
            if (token == m_pCurrent || token->getSteps() != cell || sharing >= 3) continue;
            token->getPlayerSprite()->runAction(engine::MoveTo::create(kSpreadSeconds, centre + others[sharing]));
            ++sharing;
        }
        if (sharing > 0) {
            // Only the mover's step carries the callback, so the layer is told once, after the
            // spreading.
            m_pCurrent->getPlayerSprite()->runAction(engine::Sequence::create(
                engine::MoveTo::create(kSpreadSeconds, centre + mover[sharing - 1]),
                engine::CallFunc::create([this]() { enableTouchesFromGameLayer(); }), nullptr));
            return;
        }
    }
    enableTouchesFromGameLayer();
}

void Snake_PlayerManager::enableTouchesFromGameLayer() {
    // Cleared before the layer is told; done afterwards, it would mark a move started by that call
    // as finished.
    m_bMoving = false;
    m_pLayer->enableTouchFromGameLayer();
}
