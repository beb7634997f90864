#pragma once
// The rows of answer tiles of a word-connect level: one row per answer
// word, one tile per letter unit. The grid judges every word the wheel
// submits, fills found rows with their animation, reveals letters for hints
// and whole rows for the simulated opponent, keeps the found rows of a
// Quest level across restarts and tells the play scene what happened
// through the level callback: 0 touches off, 1 touches on, 2 level
// complete, 3 word found (Challenge and Multiplayer).

#include <functional>
#include <string>
#include <vector>

#include "backend/BackendTypes.h"
#include "engine/base/Node.h"
#include "engine/base/Types.h"
#include "games/shared_word/PuzzleHints.h"

namespace engine {
class CallFunc;
class Label;
class Sprite;
}  // namespace engine

struct LevelRecord;

class WC_GridElement : public engine::Node {
public:
    static WC_GridElement* create(std::string unit);
    ~WC_GridElement() override;
    using engine::Node::init;
    bool init(const std::string& unit);
    static engine::Size getElementSize();
    void show(float delay, engine::CallFunc* action);
    void showFadeIn();
    void showExists();

    engine::Node* getCover() const { return m_pCover; }
    engine::Label* getLabel() const { return m_pLabel; }
    // The letter is shown (its label faded in or fading in).
    bool isShown() const { return m_bShown; }

private:
    engine::Node* m_pCover = nullptr;
    engine::Label* m_pLabel = nullptr;
    bool m_bShown = false;
};

struct GridWord {
    std::vector<WC_GridElement*> tiles;
    std::string word;
    float centreX = 0.f;
    float centreY = 0.f;
    bool found = false;
    int revealed = 0;
};

class WC_AnswerGrid : public engine::Node {
public:
    enum Code : int { kTouchesOff = 0, kTouchesOn = 1, kLevelComplete = 2, kWordFound = 3 };

    static WC_AnswerGrid* create(std::function<void(int)> callback, const engine::Size& area, float availableHeight,
                                 eGameType type);
    ~WC_AnswerGrid() override;
    bool init() override;

    void refresh();
    int checkAnswerIsFound(std::string word);
    bool isLevelCompleted() const;
    void checkForLevelComplete(bool touchesOn);
    // Reveals one letter; false when every row is found (nothing to reveal).
    bool showHint();
    // The row the next hint goes to (one of the unfound rows with the
    // fewest letters shown, drawn at random), or -1; and the reveal of the
    // next letter of that row.
    int chooseHintRow() const;
    bool showHintIn(int row);
    // The hints bought on this Quest level (row indexes, a row once per
    // letter); a grid of another mode keeps none.
    games::PuzzleHints questHints() const;
    // True while an unfound row is left, so that a hint has something to show.
    bool hasUnfoundRow() const;
    void showwordByWordForMultiplayer();
    void showAnswerFromOpponent(std::string word);
    void showwordByWord(int) {}
    void saveAnsweredGrid(GridWord* row);
    void answerFoundAnimationForGrid(GridWord* row, bool newFind, engine::CallFunc* action);

    // Layout, from the built level.
    float getScaleForGridElement() const;
    float getMaxWidthWord(float scale) const;
    float getVerticalGap() const;
    float getStartPosY(float scale, float maxWidth) const;
    int getLineOfRow(int row) const;
    float getPosY(int row, float scale, float maxWidth) const;
    float getStartPosX(int row, float step) const;

    const std::vector<GridWord*>& getRows() const { return m_vRows; }
    int getFoundCount() const { return m_iFoundCount; }
    engine::Vec2 getLastFoundPosition() const { return m_LastFound; }
    const LevelRecord* getBuiltLevel() const { return m_pLevel; }
    const std::string& getFoundRowsText() const { return m_sFoundRows; }
    float getElementScale() const { return m_fScale; }
    float getTileStep() const { return m_fStep; }

    static std::string foundRowsKey();
    static std::string hintsKey();

private:
    WC_AnswerGrid(std::function<void(int)> callback, const engine::Size& area, float availableHeight,
                  eGameType type);
    void createGrid();
    void clearRows();
    void raise(int code);
    void storeFoundRows();
    int indexOf(const GridWord* row) const;
    int rowUnits(int row) const;

    eGameType m_eGameType;
    std::vector<GridWord*> m_vRows;
    float m_fAvailableHeight;
    std::function<void(int)> m_Callback;
    engine::Size m_AreaSize;
    const LevelRecord* m_pLevel = nullptr;
    std::string m_sFoundRows;
    int m_iFoundCount = 0;
    bool m_bComplete = false;
    engine::Vec2 m_LastFound;
    float m_fScale = 1.f;
    float m_fStep = 0.f;
};
