/*
 * Runs the snake as a set of lit LEDs on the shared field. The manager counts frames and has the
 * head take a step; the head tests the next square, moves its LED and hands its old square back to
 * the manager, which shifts the body along and deals with food, score and levels. The field's LED
 * states are the only collision map, so the order in which squares are lit and darkened matters
 * throughout. After a lost life the manager stays stopped until the field's curtain ends and calls
 * doNotStop and createSnakeAfterCollission.
 */
#include "games/retro/G4_SnakeManager.h"

#include <cmath>

#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/G4_EnemyManager.h"
#include "games/retro/G4_Scene.h"
#include "games/retro/LedTileManager.h"
#include "games/retro/Retro_Console.h"
#include "games/shared_word/ModeCommon.h"

using namespace engine;

namespace {

using games::store;
void play(const char* file) { Retro_playSound(Retro_snakeConsole(), file); }

// Directions are in squares, with y growing upwards. The head starts at (5, 10) facing up, above
// the two body squares (5, 9) and (5, 8) that newBody lights.
const Vec2 kUp(0, 1), kDown(0, -1), kLeft(-1, 0), kRight(1, 0);
const Vec2 kStart(5, 10);

}  // namespace

// --- head ---------------------------------------------------------------------

G4_SnakeHead::G4_SnakeHead(G4_SnakeManager* manager, const Vec2& square, G4_Layer* layer)
    : m_pLayer(layer), m_pManager(manager), m_pField(manager->getTileManager()), m_square(square),
      m_applied(kUp), m_requested(kUp) {
    m_pField->setTileOn(true, square);
}

void G4_SnakeHead::LeftButtonOn() {
    // Tests the direction of the last step, not the pending request. Going up, Left and then Down
    // before the next step leaves Left standing; tested against the request, Down would pass and
    // send the head back into its own neck.
    if (std::fabs(m_applied.x) < 1.f) m_requested = kLeft;
}
void G4_SnakeHead::RightButtonOn() {
    if (std::fabs(m_applied.x) < 1.f) m_requested = kRight;
}
void G4_SnakeHead::UpButtonOn() {
    if (std::fabs(m_applied.y) < 1.f) m_requested = kUp;
}
void G4_SnakeHead::DownButtonOn() {
    if (std::fabs(m_applied.y) < 1.f) m_requested = kDown;
}

// One step: take up the requested turn, find the next square, test it, move head and body, then
// settle a hit. m_square is updated before the body moves because the manager's food test reads
// the head's position from it.
void G4_SnakeHead::moveHead() {
    const Vec2 old = m_square;
    m_applied = m_requested;
    const float dx = m_applied.x, dy = m_applied.y;
    Vec2 next;
    // Exact float comparison works here because squares are whole numbers. At an edge the head
    // wraps: (9, 4) going right becomes (0, 4), and (3, 0) going down becomes (3, 19).
    if (old.x == 9.f && dx == 1.f)
        next = Vec2(0, old.y);
    else if (old.x == 0.f && dx == -1.f)
        next = Vec2(9, old.y);
    else if (old.y == 19.f && dy == 1.f)
        next = Vec2(old.x, 0);
    else if (old.y == 0.f && dy == -1.f)
        next = Vec2(old.x, 19);
    else
        next = Vec2(old.x + dx, old.y + dy);
    m_square = next;
    // Taken before anything moves: the square the tail is about to leave
    // still counts as lit.
    const bool hit = m_pManager->CheckCollisionWithPosition(next);
    // The old square goes dark only for a moment: the first body segment lights it again when the
    // body moves up.
    m_pField->setTileOn(false, old);
    m_pField->setTileOn(true, next);
    m_pManager->moveBodyElementsToPosition(old);
    if (!hit) return;
    // The first three hits hide a marker and restart the snake; the fourth, with kLives at 4, ends
    // the game and skips the restart.
    ++m_iLivesLost;
    if (m_iLivesLost >= G4_SnakeManager::kLives) {
        play("GAME_OVER.mp3");
        m_pManager->doSetVisiblity(G4_SnakeManager::kLives);
        m_pManager->doGameOver();
        m_pField->doGameOver();
        return;
    }
    play("EXPLOSION.mp3");
    m_pManager->doSetVisiblity(m_iLivesLost);
    if (G4_SnakeBonus* food = m_pManager->doGetG4_SnakeBonus()) food->setVisible();
    // Stopping the manager keeps the snake still while the curtain uses the same LEDs. The reset
    // below also lights the start square, but the curtain's wipe darkens it, so
    // createSnakeAfterCollission lights it again.
    m_pManager->doStop();
    m_pField->doLifeReduce();
    doReset(kStart);
}

void G4_SnakeHead::doReset(const Vec2& square) {
    m_square = square;
    m_pField->setTileOn(true, square);
    m_applied = kUp;
    m_requested = kUp;
}

// The old square is darkened first. Done after the reset, it would put out the start square
// whenever the head already stood there.
void G4_SnakeHead::doResetAfterPreLevel(const Vec2& square) {
    m_pField->setTileOn(false, m_square);
    doReset(square);
}

// Must agree with snakeSquareCentre, since food is found by comparing the two points: square (5,
// 10) gives (333, 985) in both.
Vec2 G4_SnakeHead::getG4_SnakeHeadPosition() const {
    return Vec2(168.f + 30.f * m_square.x + 15.f, 670.f + 30.f * m_square.y + 15.f);
}

// --- body -----------------------------------------------------------------------

G4_SnakeBody::G4_SnakeBody(G4_SnakeManager* manager, const Vec2& square)
    : m_pManager(manager), m_pField(manager->getTileManager()), m_square(square) {
    m_pField->setTileOn(true, square);
}

// Darkens its own square before lighting the new one. In a body move the next segment then
// relights the square just left, so only the tail's last square ends up dark.
void G4_SnakeBody::setPosition(const Vec2& square) {
    m_pField->setTileOn(false, m_square);
    m_pField->setTileOn(true, square);
    m_square = square;
}

// --- food -------------------------------------------------------------------------

G4_SnakeBonus::G4_SnakeBonus(G4_SnakeManager* manager) : m_pManager(manager) {
    // The position is drawn from the unlit squares, so the walls and the whole snake must be lit
    // before a food is built.
    m_position = manager->getTileManager()->getFreeTilePosition();
    m_pSprite = Sprite::create("Brick22.png");
    m_pSprite->setName("SnakeFood");
    m_pSprite->setPosition(m_position);
    manager->getG4_Layer()->addChild(m_pSprite, 0);
    m_pSprite->runAction(RepeatForever::create(Blink::create(1.f, 1)));
}

G4_SnakeBonus::~G4_SnakeBonus() {
    m_pSprite->stopAllActions();
    m_pSprite->removeFromParentAndCleanup(true);
}

// Both points are square centres 30 points apart, so the 0.1 margin only absorbs rounding and
// cannot match a neighbouring square.
bool G4_SnakeBonus::checkCollisionWithHeadPosition(const Vec2& point) const {
    return std::hypot(point.x - m_position.x, point.y - m_position.y) <= 0.1f;
}

void G4_SnakeBonus::setVisible() {
    // The blink action switches visibility itself, so it is paused first; left running, it would
    // show the food again.
    m_pSprite->pause();
    m_pSprite->setVisible(false);
}

void G4_SnakeBonus::doStopAnimation() {
    m_pSprite->pause();
    // The blink may have been paused in its hidden half, so the sprite is shown explicitly.
    m_pSprite->setVisible(true);
}

void G4_SnakeBonus::doResumeAnimation() { m_pSprite->resume(); }

// --- manager ------------------------------------------------------------------------

float G4_SnakeManager::thresholdFor(int speed) { return static_cast<float>(0.8 - 0.05 * speed); }

// The layer's field must exist before this runs: the snake built at the end lights its LEDs at
// once. The life markers run downwards from y 1093 in steps of 30, the fourth at 1003.
G4_SnakeManager::G4_SnakeManager(G4_Layer* layer) : m_pLayer(layer), m_pField(layer->getTileManager()) {
    m_iSpeed = store()->getIntegerForKey("Speed", 1);
    m_iLevel = store()->getIntegerForKey("Level", 1);
    m_fThreshold = thresholdFor(m_iSpeed);
    for (int i = 0; i < kLives; ++i) {
        Sprite* marker = Sprite::create("Brick22.png");
        marker->setName("SnakeLife" + std::to_string(i + 1));
        marker->setPosition(Vec2(523, 1093.f - 30.f * i));
        layer->addChild(marker, 0);
        m_aMarkers[i] = marker;
    }
    createSnake();
}

G4_SnakeManager::~G4_SnakeManager() {
    m_pFood.reset();
    m_vBody.clear();
    m_pHead.reset();
}

// Food comes last so that its search sees the head and body as lit.
void G4_SnakeManager::createSnake() {
    m_pHead = std::make_unique<G4_SnakeHead>(this, kStart, m_pLayer);
    newBody();
    m_pFood = std::make_unique<G4_SnakeBonus>(this);
}

void G4_SnakeManager::newBody() {
    m_vBody.push_back(std::make_unique<G4_SnakeBody>(this, Vec2(5, 9)));
    m_vBody.push_back(std::make_unique<G4_SnakeBody>(this, Vec2(5, 8)));
}

void G4_SnakeManager::dropBody() {
    for (const auto& segment : m_vBody) m_pField->setTileOn(false, segment->getTileLocation());
    m_vBody.clear();
}

void G4_SnakeManager::onUpdateFrame(float) {
    if (m_bStopped) return;
    // Each frame adds a fixed 0.05 against a threshold of 0.8 - 0.05 * speed. Speed 1 gives 0.75,
    // about 15 frames a step; speed 15 gives 0.05, a step every frame.
    m_fAccumulator += 0.05f;
    if (m_fAccumulator >= m_fThreshold) {
        m_fAccumulator = 0.f;
        m_pHead->moveHead();
    }
}

void G4_SnakeManager::moveBodyElementsToPosition(const Vec2& oldHeadSquare) {
    // Food is checked before the body moves, but the growth waits until after the loop, when
    // previous holds the square the tail has just left. The new segment goes there.
    if (m_pFood && m_pFood->checkCollisionWithHeadPosition(m_pHead->getG4_SnakeHeadPosition())) snakeShouldGrow();
    Vec2 previous = oldHeadSquare;
    for (const auto& segment : m_vBody) {
        const Vec2 own = segment->getTileLocation();
        segment->setPosition(previous);
        previous = own;
    }
    if (!m_bGrow) return;
    m_vBody.push_back(std::make_unique<G4_SnakeBody>(this, previous));
    m_bGrow = false;
    // The eaten food goes before scoring, which may rebuild the snake for a new level.
    m_pFood.reset();
    doSetScoreAndLebel();
    // After any new walls and reset snake, so the food never lands on them.
    m_pFood = std::make_unique<G4_SnakeBonus>(this);
}

void G4_SnakeManager::doSetScoreAndLebel() {
    m_iScore += 10;
    if (store()->getIntegerForKey("G4_HighScore", 0) < m_iScore) {
        store()->setIntegerForKey("G4_HighScore", m_iScore);
        // A score the display shows as the best is kept through a kill; the
        // frame's end commits it with the frame's other changes.
        store()->flush();
        if (Brick_DigitValues* high = m_pLayer->getHighScore()) high->setDigitValue(m_iScore);
    }
    if (Brick_DigitValues* shown = m_pLayer->getScore()) shown->setDigitValue(m_iScore);
    ++m_iFoods;
    play("ROTATE_SOUND.mp3");
    if (m_iFoods >= kFoodsPerLevel) {
        play("NEW_LEVEL.mp3");
        // The old body is darkened before the new snake is lit. The other way round, an old
        // segment lying on (5, 10) would put out the new head's LED.
        dropBody();
        createSnakeAfterPreLebel();
        m_iFoods = 0;
        // Fifteen levels make one round: level 15 is followed by level 1 at the next speed, and
        // speed 15 by speed 1. The threshold has to be worked out again with the speed.
        if (m_iLevel >= 15) {
            m_iLevel = 1;
            m_iSpeed = m_iSpeed >= 15 ? 1 : m_iSpeed + 1;
            m_fThreshold = thresholdFor(m_iSpeed);
        } else {
            ++m_iLevel;
        }
    }
    // The level reached is what the end and quit events report.
    store()->setIntegerForKey("Level", m_iLevel);
    // Runs for each food eaten, not only when the level has changed.
    if (G4_EnemyManager* walls = m_pLayer->getG4_EnemyManager()) walls->createG4_Enemy(m_iLevel);
    if (Brick_DigitValues* d = m_pLayer->getLebel()) d->setDigitValue(m_iLevel);
    if (Brick_DigitValues* d = m_pLayer->getSpeed()) d->setDigitValue(m_iSpeed);
}

bool G4_SnakeManager::CheckCollisionWithPosition(const Vec2& square) const {
    // A square without an LED counts as no collision.
    const LedTile* led = m_pField->getTileAtIndex(square);
    return led && led->isOn();
}

void G4_SnakeManager::doSetVisiblity(int marker) {
    if (marker >= 1 && marker <= kLives) m_aMarkers[marker - 1]->setVisible(false);
}

void G4_SnakeManager::doGameOver() {
    m_pFood.reset();
    dropBody();
    m_bStopped = true;
}

void G4_SnakeManager::createSnakeAfterCollission() {
    m_pFood.reset();
    dropBody();
    newBody();
    // The head waits on its start square lit, so the new food keeps off it.
    m_pField->setTileOn(true, m_pHead->square());
    m_pFood = std::make_unique<G4_SnakeBonus>(this);
}

void G4_SnakeManager::createSnakeAfterPreLebel() {
    m_pHead->doResetAfterPreLevel(kStart);
    newBody();
}

std::vector<Vec2> G4_SnakeManager::squares() const {
    std::vector<Vec2> out{m_pHead->square()};
    for (const auto& segment : m_vBody) out.push_back(segment->getTileLocation());
    return out;
}
