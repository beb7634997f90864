/*
 * Keeps the board of landed squares and runs its rules once per frame: clearing rows, scoring,
 * raising the level and ending the game. The state grid is what the rules read, and setTileOn
 * changes it together with the LEDs so that the two agree. After a game over, onUpdateFrame fills
 * the field row by row, holds it with the score card, empties it from the top and then calls
 * endGame once. The stored best score is checked in every one of these phases.
 */
#include "games/retro/Brick_LedTileManager1.h"


#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/base/Node.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/BrickG1_Owner.h"
#include "games/retro/BrickG1_ShapeManager.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Retro_Console.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
using games::store;
using games::bridge;
}  // namespace

Brick_LedTileManager1::Brick_LedTileManager1(BrickG1_Owner* owner) : m_pOwner(owner) {
    m_iLevel = store()->getIntegerForKey("Level", 1);
    m_iSpeed = store()->getIntegerForKey("Speed", 1);
    m_iRowsForNextLevel = 15 * m_iLevel;
    // Remembered at the start because onUpdateFrame raises the stored best during play; by the
    // end, a comparison with the stored value could no longer reveal a new record.
    m_iBestBefore = store()->getIntegerForKey("G1_HighScore", 0);
    m_pBatch = SpriteBatchNode::create("Brick22.png");
    owner->ownerNode()->addChild(m_pBatch, 1);
    m_vLeds.reserve(kBrickColumns * kBrickRows);
    // Row by row from square (0, 0), which is the order brickSquareIndex relies on to find an LED.
    for (int r = 0; r < kBrickRows; ++r)
        for (int c = 0; c < kBrickColumns; ++c)
            m_vLeds.push_back(std::make_unique<Brick_LedTile1>(m_pBatch, brickSquareCentre(c, r)));
}

Brick_LedTileManager1::~Brick_LedTileManager1() {
    // The LEDs go first, since each destructor still uses the batch to remove its sprite.
    m_vLeds.clear();
    if (m_pBatch) m_pBatch->removeFromParentAndCleanup(true);
}

// Squares off the board read as empty, so a caller has to check the walls and floor itself.
// Coordinates are truncated here but rounded in brickSquareIndex; the two agree for whole squares.
int Brick_LedTileManager1::getTileLocation(const Vec2& square) const {
    const int c = static_cast<int>(square.x);
    const int r = static_cast<int>(square.y);
    if (c < 0 || c >= kBrickColumns || r < 0 || r >= kBrickRows) return 0;
    return m_aStates[r][c];
}

Brick_LedTile1* Brick_LedTileManager1::getTileAtIndex(const Vec2& square) const {
    const int index = brickSquareIndex(square);
    return index < 0 ? nullptr : m_vLeds[static_cast<size_t>(index)].get();
}

void Brick_LedTileManager1::setTileOn(bool lit, const Vec2& square) {
    const int index = brickSquareIndex(square);
    if (index < 0) return;
    Brick_LedTile1* led = m_vLeds[static_cast<size_t>(index)].get();
    lit ? led->setSolidOpacity() : led->setFadeOpacity();
    // Turns the index back into a square: 47 is row 4, column 7.
    m_aStates[index / kBrickColumns][index % kBrickColumns] = lit ? 1 : 0;
}

void Brick_LedTileManager1::onUpdateFrame(float dt) {
    auto setRow = [this](int r, bool lit) {
        for (int c = 0; c < kBrickColumns; ++c) setTileOn(lit, Vec2(static_cast<float>(c), static_cast<float>(r)));
    };
    for (int c = 0; c < kBrickColumns; ++c) {
        // A single lit square in the top row ends the game.
        if (m_aStates[kBrickRows - 1][c] != 1) continue;
        // The closing animation lights the top row too, so without this guard the game over would
        // start again and wipe the field.
        if (!m_bGameOver) {
            m_pOwner->doSetStop(true);
            for (int r = kBrickRows - 1; r >= 0; --r) setRow(r, false);
            m_bGameOver = true;
            Brick_playSound("GAME_OVER.mp3");
        }
        break;
    }

    if (!m_bGameOver) {
        int cleared = 0;
        int bonus = 0;
        int i = 0;
        // i stays put after a clear because the rows above have moved down. If rows 0 and 1 are
        // both full, the second lands in row 0 and is found on the next pass.
        while (i <= kBrickRows - 1) {
            bool full = true;
            for (int c = 0; c < kBrickColumns && full; ++c) full = m_aStates[i][c] == 1;
            if (!full) {
                ++i;
                continue;
            }
            if (cleared == 0) {
                Brick_playSound("REMOVE_LINE.mp3");
                cleared = 1;
            } else {
                cleared += 1;
                // The bonus is replaced, not added up, so one to four rows cleared in a frame
                // score 10, 40, 60 and 80.
                bonus = 10 * cleared;
            }
            doSetScoreAndLebel();
            // The shift below copies only lit squares, so the target row must be dark first. Each
            // moved square is switched off at its old place, which leaves that row empty for the
            // next one.
            setRow(i, false);
            for (int k = i; k <= kBrickRows - 2; ++k) {
                for (int c = 0; c < kBrickColumns; ++c) {
                    if (m_aStates[k + 1][c] != 1) continue;
                    setTileOn(true, Vec2(static_cast<float>(c), static_cast<float>(k)));
                    setTileOn(false, Vec2(static_cast<float>(c), static_cast<float>(k + 1)));
                }
            }
        }
        m_iScore += 10 * cleared + bonus;
        if (Brick_DigitValues* d = m_pOwner->getScore()) d->setDigitValue(m_iScore);
    } else if (m_fScoreHold > 0.f) {
        // The full field stands with the score on it.
        m_fScoreHold -= dt;
    } else if (!m_bEnded) {
        // Moves the animation by at most one row per frame, each after more than 0.05 seconds,
        // however long the frame was.
        m_fCurtainTimer += dt;
        if (static_cast<double>(m_fCurtainTimer) > 0.05) {
            m_fCurtainTimer = 0.f;
            if (m_bCurtainFilling) {
                setRow(m_iCurtainRow, true);
                if (m_iCurtainRow == kBrickRows - 1) {
                    // The row index stays at the top, so emptying starts there once the hold set
                    // by showScore has run out.
                    m_bCurtainFilling = false;
                    showScore();
                } else {
                    ++m_iCurtainRow;
                }
            } else {
                setRow(m_iCurtainRow, false);
                if (m_iCurtainRow == 0)
                    endGame();
                else
                    --m_iCurtainRow;
            }
        }
    }

    Brick_DigitValues* shown = m_pOwner->getScore();
    const int value = shown ? shown->getScore() : m_iScore;
    if (store()->getIntegerForKey("G1_HighScore", 0) < value) {
        if (Brick_DigitValues* high = m_pOwner->getHighScore()) high->setDigitValue(value);
        store()->setIntegerForKey("G1_HighScore", value);
        // Shown as the best, so kept through a kill: committed at the frame's end.
        store()->flush();
    }
}

// Called once per cleared row, before the score is added. The count restarts at each level: from
// level 1 it takes 15 rows to reach level 2 and 30 more to reach level 3.
void Brick_LedTileManager1::doSetScoreAndLebel() {
    ++m_iRowsSinceLevelUp;
    if (m_iLevel >= kLastLevel) {
        m_iRowsSinceLevelUp = 0;
        return;
    }
    // Testing for equality is enough because the count grows by one per call. Rows of the same
    // clear that come after a level-up count towards the next level.
    if (m_iRowsSinceLevelUp != m_iRowsForNextLevel) return;
    Brick_playSound("NEW_LEVEL.mp3");
    ++m_iLevel;
    ++m_iSpeed;
    // The level reached is what the quit question reports.
    store()->setIntegerForKey("Level", m_iLevel);
    m_iRowsForNextLevel = 15 * m_iLevel;
    m_iRowsSinceLevelUp = 0;
    if (BrickG1_ShapeManager* pieces = m_pOwner->getG1_ShapeManager()) {
        pieces->doSetLebelSpeed();
        pieces->doSetLevel(m_iLevel);
    }
    if (Brick_DigitValues* d = m_pOwner->getLebel()) d->setDigitValue(m_iLevel);
    if (Brick_DigitValues* d = m_pOwner->getSpeed()) d->setDigitValue(m_iSpeed);
}

// Over the full curtain the player reads what the game scored before the
// field empties and the menu's demo takes over.
void Brick_LedTileManager1::showScore() {
    // The midpoint of the first and last squares: (183, 687) and (453, 1257) give (318, 972).
    // Equalling the earlier best does not count as a record.
    const Vec2 centre = (brickSquareCentre(0, 0) + brickSquareCentre(kBrickColumns - 1, kBrickRows - 1)) * 0.5f;
    Retro_addGameOverCard(m_pBatch != nullptr ? m_pBatch->getParent() : nullptr, centre, m_iScore,
                          m_iScore > m_iBestBefore);
    m_fScoreHold = kRetroGameOverHold;
}

void Brick_LedTileManager1::endGame() {
    // Stops the animation branch of onUpdateFrame, so the score and the analytics event are sent
    // once.
    m_bEnded = true;
    store()->setIntegerForKey("G1_GameNumber", 2);
    // Submits the stored best, which earlier frames have already raised if this game beat it.
    bridge()->SubmitScore(1, store()->getIntegerForKey("G1_HighScore", 0));
    PlayerController::sharedController()->sendGameEndCounter(false);
    // The level reached is reported, not the level the game began at.
    bridge()->PostFirBaseAnalyticsEvents(
        "Bricks_Games", "", "", "", "", "Result", "GameOver", "StartLevelNo",
        store()->getIntegerForKey("BRICK_STARTLEVELNO", 1), "EndLevelNo", m_iLevel, "TimeUsed",
        static_cast<int>(store()->getFloatForKey("BrickTimeConsumed", 0.f)), "", 0, "", 0, 0, true);
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS", true);
    if (me_bAds) bridge()->ShowInterstitial(1, "BRICK_GAMEOVER");
    m_fCurtainTimer = 0.f;
    // onUpdateFrame goes on to read m_pOwner after this returns, so the owner must keep this
    // manager alive during the call.
    m_pOwner->OnGameOver();
}
