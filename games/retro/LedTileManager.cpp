/*
 * Keeps the 200 LEDs with a parallel array of 0/1 states, and plays the curtain that follows a
 * lost life or the end of the game. The snake's code lights and darkens squares through setTileOn,
 * while doLifeReduce and doGameOver only set flags that onUpdateFrame works off row by row. When
 * the last row is empty, endCurtain either rebuilds walls and snake or reports the finished game.
 */
#include "games/retro/LedTileManager.h"


#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/G4_EnemyManager.h"
#include "games/retro/G4_Scene.h"
#include "games/retro/G4_SnakeManager.h"
#include "games/retro/Retro_Console.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
using games::store;
using games::bridge;
}  // namespace

LedTileManager::LedTileManager(G4_Layer* owner) : m_pOwner(owner) {
    // Read before play starts because the snake overwrites this key as soon as the best is passed.
    // With 120 stored and a game of 150, the key already holds 150 when the score card is shown.
    m_iBestBefore = store()->getIntegerForKey("G4_HighScore", 0);
    m_pBatch = SpriteBatchNode::create("Brick22.png", 29);
    owner->addChild(m_pBatch, 0);
    // LEDs are created row by row in the same order as the states, so square (5, 10) is entry 105
    // in both.
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 10; ++c) {
            m_aStates[r * 10 + c] = 0;
            createTileAtLocation(Vec2(168.f + 30.f * c, 670.f + 30.f * r));
        }
}

// The LEDs were built on the batch node, so they are released while it is still in place.
LedTileManager::~LedTileManager() {
    m_vLeds.clear();
    m_pBatch->removeFromParentAndCleanup(true);
}

void LedTileManager::createTileAtLocation(const Vec2& corner) {
    m_vLeds.push_back(std::make_unique<LedTile>(m_pBatch, Vec2(corner.x + 15.f, corner.y + 15.f)));
}

LedTile* LedTileManager::getTileAtIndex(const Vec2& square) const {
    const int index = brickSquareIndex(square);
    return index < 0 ? nullptr : m_vLeds[static_cast<size_t>(index)].get();
}

// The LED's look and its state change together here, which keeps litCount and stateAt in step with
// the field. Squares outside the field are ignored.
void LedTileManager::setTileOn(bool lit, const Vec2& square) {
    const int index = brickSquareIndex(square);
    if (index < 0) return;
    LedTile* led = m_vLeds[static_cast<size_t>(index)].get();
    if (lit) {
        led->setSolidOpacity();
        m_aStates[index] = 1;
    } else {
        led->setFadeOpacity();
        m_aStates[index] = 0;
    }
}

int LedTileManager::stateAt(int column, int row) const {
    if (column < 0 || column > 9 || row < 0 || row > 19) return 0;
    return m_aStates[row * 10 + column];
}

int LedTileManager::litCount() const {
    int n = 0;
    for (int s : m_aStates) n += s;
    return n;
}

// Draws until an unlit square comes up. At most 73 of the 200 squares are
// lit when food is placed (the 56 of the whole border and a snake of 17);
// a field with none free (never reached in play) gives the middle square
// rather than drawing for ever.
Vec2 LedTileManager::getFreeTilePosition() const {
    // The result is a centre point for placing a sprite, not a square: (5, 10) comes back as (333,
    // 985).
    if (litCount() >= 200) return snakeSquareCentre(5, 10);
    for (;;) {
        const int column = Random::randomInt(0, 9);
        const int row = Random::randomInt(0, 19);
        const LedTile* led = getTileAtIndex(Vec2(float(column), float(row)));
        if (led && !led->isOn()) return snakeSquareCentre(column, row);
    }
}

// The curtain row needs no reset: it starts at 0, and a finished curtain leaves it at 0.
void LedTileManager::doLifeReduce() {
    m_bGameOver = false;
    m_bWipePending = true;
    m_bCurtainRunning = true;
    m_bCurtainFilling = true;
    m_fCurtainTimer = 0.f;
}

void LedTileManager::doGameOver() {
    m_bCurtainRunning = true;
    m_bGameOver = true;
    m_bCurtainFilling = true;
    m_bWipePending = true;
    m_fCurtainTimer = 0.f;
}

void LedTileManager::setRow(int row, bool lit) {
    for (int c = 0; c < 10; ++c) setTileOn(lit, Vec2(float(c), float(row)));
}

void LedTileManager::onUpdateFrame(float dt) {
    if (!m_bCurtainRunning) return;
    // The wipe takes one frame, before any row is filled, and removes what is left of the walls
    // and snake.
    if (m_bWipePending) {
        for (int r = 19; r >= 0; --r) setRow(r, false);
        m_bWipePending = false;
    }
    if (m_fScoreHold > 0.f) {
        // The full field stands with the score on it.
        m_fScoreHold -= dt;
        return;
    }
    m_fCurtainTimer += dt;
    // At most one row changes per frame, and only after more than 0.05 s. Twenty rows up and
    // twenty down therefore take at least 2 seconds.
    if (static_cast<double>(m_fCurtainTimer) <= 0.05) return;
    if (m_bCurtainFilling) {
        setRow(m_iCurtainRow, true);
        // The row stays at 19 when the direction turns, so emptying begins with the top row that
        // was just lit.
        if (m_iCurtainRow == 19) {
            m_bCurtainFilling = false;
            if (m_bGameOver) showScore();
        } else {
            ++m_iCurtainRow;
        }
    } else {
        setRow(m_iCurtainRow, false);
        if (m_iCurtainRow != 0) {
            --m_iCurtainRow;
        } else {
            m_bCurtainRunning = false;
            endCurtain();
        }
    }
    // Time beyond the 0.05 s is dropped, so a slow frame delays the curtain instead of skipping
    // rows.
    m_fCurtainTimer = 0.f;
}

// At game over the player reads what the game scored over the full
// curtain before the field empties and the menu's demo takes over.
void LedTileManager::showScore() {
    const DigitValues* shown = m_pOwner->getScore();
    const int score = shown != nullptr ? shown->getScore() : 0;
    // The middle of the two corner squares, (183, 685) and (453, 1255), is (318, 970). Only a
    // score above the earlier best counts as new; an equal one does not.
    const Vec2 centre = (snakeSquareCentre(0, 0) + snakeSquareCentre(9, 19)) * 0.5f;
    Retro_addGameOverCard(m_pBatch != nullptr ? m_pBatch->getParent() : nullptr, centre, score, score > m_iBestBefore);
    m_fScoreHold = kRetroGameOverHold;
}

void LedTileManager::endCurtain() {
    if (!m_bGameOver) {
        // Walls are rebuilt before the snake, because createSnakeAfterCollission also places the
        // food and must find the wall squares lit.
        if (G4_EnemyManager* walls = m_pOwner->getG4_EnemyManager())
            walls->createG4_Enemy(store()->getIntegerForKey("Level", 1));
        if (G4_SnakeManager* snake = m_pOwner->doGetG4_SnakeManager()) {
            snake->doNotStop();
            snake->createSnakeAfterCollission();
        }
        return;
    }
    endGame();
}

void LedTileManager::endGame() {
    if (m_bEnded) return;
    // Set before any of the reporting, so a further call returns without repeating it.
    m_bEnded = true;
    store()->setIntegerForKey("LoadGame", 2);
    // Sends the stored best score, which may come from an earlier game.
    bridge()->SubmitScore(4, store()->getIntegerForKey("G4_HighScore", 0));
    const int seconds = static_cast<int>(store()->getFloatForKey("RSnakeTimeConsumed", 0.f));
    const int start = store()->getIntegerForKey("SNAKES_START_LEVELNUM", 1);
    const int reached = store()->getIntegerForKey("Level", 1);
    PlayerController::sharedController()->sendGameEndCounter(false);
    bridge()->PostFirBaseAnalyticsEvents("Snakes_Games", "", "", "", "", "Result", "GameOver", "StartLevelNo", start,
                                         "EndLevelNo", reached, "TimeUsed", seconds, "", 0, "", 0, 0, true);
    // The one interstitial of a game over, and only while ads are on.
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS", true);
    if (me_bAds) bridge()->ShowInterstitial(1, "SNAKEONGAMEOVER");
    m_pOwner->OnGameOver();
}
