#pragma once
// The N x N letter tiles the player taps to spell the answer, with the clue
// text above the answer rows. A tapped tile's letter flies into the first
// empty answer slot; when every slot is filled the answer is judged: a
// right one bursts into particles and tells the screen of the mode, a wrong
// one flashes red, vibrates and pauses the tiles for 0.6 s. The grid also
// keeps the screen's Clear button beside the answer, offers a skip after
// repeated wrong answers, shuffles on a shake, draws the guiding rings of
// the answer tutorial and of new players, and rebuilds a saved board.

#include <functional>
#include <string>
#include <vector>

#include "common/CPoint.h"
#include "engine/2d/HeldPicture.h"
#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

class GameLayer;
class AnswerLetterTile;

// One saved clue tile.
struct ClueGridData {
    std::string letter;
    bool isHint = false;
    int wordIndex = 0;
    int answerTileIndex = -1;  // -1: not in an answer slot
};

class ClueLetterTile : public engine::Node {
public:
    ClueLetterTile(GameLayer* board, const engine::Vec2& position, const CPoint& cell, float tileSize,
                   const std::string& letter);
    ~ClueLetterTile() override;

    // Moves the sprite to `point` over 0.5 s, then calls back.
    void MoveTileTo(const engine::Vec2& point, const std::function<void()>& callback);
    void doFadeAnimation(float delay, const std::function<void()>& callback);
    void SetSelected();
    bool GetSelected() const { return m_bSelected; }
    void doReset();
    void setAnswerTile(AnswerLetterTile* slot) { m_pAnswerTile = slot; }
    AnswerLetterTile* getAnswerTile() const { return m_pAnswerTile; }
    void SetHintStatus(bool hint) { m_bHint = hint; }
    bool GetHintStatus() const { return m_bHint; }
    void setPositionIndex(const CPoint& cell) { m_Cell = cell; }
    const CPoint& getPositionIndex() const { return m_Cell; }
    engine::Sprite* getClueLetterSprite() const { return m_pSprite; }
    engine::Label* getLetterLabel() const { return m_pLabel; }
    const std::string& getClueLetter() const { return m_strLetter; }
    const engine::Vec2& getCreatedPosition() const { return m_Position; }

    std::string getDescription() const override { return "ClueLetterTile"; }

private:
    GameLayer* m_pBoard;
    AnswerLetterTile* m_pAnswerTile = nullptr;
    engine::Label* m_pLabel = nullptr;
    engine::Sprite* m_pSprite = nullptr;
    engine::Vec2 m_Position;
    CPoint m_Cell;
    std::string m_strLetter;
    bool m_bSelected = false;
    bool m_bHint = false;
};

class ClueGrid : public engine::Ref {
public:
    ClueGrid(GameLayer* board, bool embedded);
    ~ClueGrid() override;

    void createClueGrid(int gridSize, const std::vector<std::string>& letters);
    void createClueGridWithPreviousData(int gridSize, const std::vector<ClueGridData>& records);
    static std::vector<std::string> randomShuffle(const std::vector<std::string>& list);
    ClueLetterTile* addClueLetterTile(const engine::Vec2& position, const CPoint& cell, const std::string& letter);
    void setHintText(const std::string& text);
    const std::string& getHintText() const { return m_strClue; }
    engine::Label* getHintLabel() const { return m_pClueLabel; }
    int getGridSize() const { return m_iGridSize; }
    const std::vector<ClueLetterTile*>& getClueLetterTileArray() const { return m_vTiles; }
    ClueLetterTile* getTileAt(int row, int column) const;

    void OnTouchBegan(const engine::Vec2& point);
    void OnTouchMoved(const engine::Vec2&) {}
    void OnTouchEnded(const engine::Vec2&) {}
    void OnTouchCancelled(const engine::Vec2& point) { OnTouchEnded(point); }

    void doLetterAnimation(AnswerLetterTile* slot, ClueLetterTile* tile, bool byHint);
    void doAfterLetterAnimation(engine::Node* flyingSprite);
    void enableInputs();
    void CheckForSkipOption();
    engine::Vec2 getPositionForClearButton() const;
    void checkForClearButtonRemoval();
    void setClearButtonStatus(bool shown) { m_bClearShown = shown; }
    bool getClearButtonStatus() const { return m_bClearShown; }
    void doParticleEffect(const engine::Vec2& point);
    void CreateSelectorSprite(const engine::Color3B& color, engine::Sprite* tileSprite);
    static void RemoveSelectorSprite(engine::Sprite* tileSprite);
    void CheckForTutorial();
    ClueLetterTile* getClueLetterForTutorial() const;
    ClueLetterTile* getClueLetterTileForAnswerTile(AnswerLetterTile* slot, bool steal) const;
    void RandomShuffleTile();
    void ShuffleTileCallback();
    void AnimateClueLetter();
    void AnimationCallBack() { ++m_iFadedTiles; }
    void ResetSkipOption();
    bool IsSkipOptionAvailable() const { return m_bSkipOffered; }

    bool isInputEnabled() const { return m_bInputEnabled; }
    int getWrongAnswers() const { return m_iWrongAnswers; }

    static float getRespectiveHeight(float y);

private:
    void layOut(int gridSize, const std::vector<std::string>& letters);
    // The screen of the mode: buttons, Clear button.
    void setScreenButtons(bool enabled);
    void moveScreenClearButton();
    void setScreenClearButtonEnable(bool enabled);
    void setScreenClearStatus(bool cleared);
    void resetProgressionAppreciation();

    GameLayer* m_pBoard;
    // What a solved answer's burst draws.
    engine::HeldPicture m_BurstPicture;
    ClueLetterTile* m_pFlyingTile = nullptr;
    std::vector<ClueLetterTile*> m_vTiles;
    ClueLetterTile* m_aCells[5][5] = {};
    AnswerLetterTile* m_pFlyingSlot = nullptr;
    engine::Label* m_pClueLabel = nullptr;
    float m_fTileSize = 175.f;
    bool m_bInputEnabled = true;
    bool m_bLastByHint = false;
    bool m_bClearShown = false;
    bool m_bSkipOffered = false;
    bool m_bEmbedded;
    int m_iWrongAnswers = 0;
    int m_iGridSize = 2;
    int m_iFadedTiles = 0;
    std::string m_strClue;
};
