#pragma once
// The letter grid of a word-search board: its generator (words placed
// longest first at random cells and directions where they fit, the other
// cells filled with letters of the language or of the board's own words,
// one tile per cell and faint lines between them) and the drag selection
// on it (a straight line of cells under the finger, judged by the word
// list on release, the found word drawn over the grid and floated up).

#include <string>
#include <vector>

#include "common/CPoint.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class DrawNode;
class Label;
class Sprite;
}  // namespace engine

class WS_GameLayer;

// A grid cell: row, then column.
struct point {
    int row = 0;
    int column = 0;
};

// The eight steps from a cell to its neighbours.
enum direction : int {
    kUp = 0,
    kDown = 1,
    kLeft = 2,
    kRight = 3,
    kUpLeft = 4,
    kUpRight = 5,
    kDownLeft = 6,
    kDownRight = 7,
};

class WS_OptionsObject : public engine::Ref {
public:
    WS_OptionsObject(WS_GameLayer* layer, const engine::Vec2& position, const CPoint& cell, float size,
                     const char* unit);
    ~WS_OptionsObject() override;

    void animateLetter(float delay);
    void setTileAsHint();
    engine::Sprite* getLetterTileSprite() const { return m_pTile; }
    engine::Label* getLetterLabel() const { return m_pLabel; }
    engine::Vec2 getTilePosition() const;

    // The tile picture of a tile size.
    static const char* pictureFor(float size);

private:
    WS_GameLayer* m_pGameLayer = nullptr;  // not owned
    engine::Sprite* m_pTile = nullptr;     // child of the board layer
    engine::Label* m_pLabel = nullptr;     // child of the tile
    float m_fFit = 1.f;                    // the letter's scale that fits its tile
};

class WS_OptionObjectmanager : public engine::Ref {
public:
    static constexpr int kMaxSide = 10;

    explicit WS_OptionObjectmanager(WS_GameLayer* layer);
    ~WS_OptionObjectmanager() override;

    // --- building -------------------------------------------------------
    void createOptionObjects(int gridSize, const std::vector<std::string>& words, int filledCells);
    // Places one word and returns its cells; empty when it fits nowhere.
    std::vector<std::vector<int>> InsertWord(const std::vector<std::string>& units);
    bool CanInsert(int length, point start, direction d) const;
    // The neighbour of p in direction d; false when it leaves the grid.
    bool ShiftPoint(point p, direction d, point& out) const;
    void Fillgrid(const std::vector<std::string>& pool);
    std::string getExtraLetter() const;
    static std::vector<std::string>& split(const std::string& s, char delimiter, std::vector<std::string>& out);
    static std::vector<std::string> split(const std::string& s, char delimiter);
    void addClueLetterTile(const engine::Vec2& p, const CPoint& cell, const char* unit, int row, int column);
    void createLine(const engine::Vec2& from, const engine::Vec2& to);
    static float getRespectiveHeight(float y);
    void setHint(int row, int column);
    void setAnsString(const std::string& text) { m_strAnswer = text; }
    void setAnsStringSize(int size) { m_iAnswerLength = size; }

    // --- dragging ---------------------------------------------------------
    void onTouchBeganOptionGrid(const engine::Vec2& location, bool unused);
    void onTouchMoveOptionGrid(const engine::Vec2& location, const engine::Vec2& previous, bool unused);
    void onTouchEnded(const engine::Vec2& location);
    // The touch was taken away: the stroke under way goes, unjudged.
    void cancelDrag();
    void onTouchEndedForChlng(const engine::Vec2& location);
    void onTouchBeganOptionGridTut(const engine::Vec2& location, bool unused);
    void onTouchMoveOptionGridForTut(const engine::Vec2& location, const engine::Vec2& previous, bool unused);
    void onTouchEndedForTut(const engine::Vec2& location);
    void updateFrame(float dt);

    void RightAnswerFromHint(const std::vector<int>& first, const std::vector<int>& last);
    void RightAnswerFromOppo(const std::vector<int>& first, const std::vector<int>& last);
    void getstrtAndEndForTut(const std::vector<int>& first, const std::vector<int>& last);
    void getAllPositionsOfTheCurrentWordForTut(const std::vector<std::vector<int>>& cells);
    void drawingbrushonCompletionTut(const engine::Vec2& from, const engine::Vec2& to);
    void RemoveDrawnodeOnTutor();

    // --- reading the board -----------------------------------------------
    int getGridSize() const { return m_iGridSize; }
    int getWordCount() const { return m_iWordCount; }
    int getWordsSolved() const { return m_iWordsSolved; }
    const std::string& getUnit(int row, int column) const;
    WS_OptionsObject* getTile(int row, int column) const;
    // Where the tile of a cell sits on the board layer ((0, 0) for none).
    engine::Vec2 cellPosition(int row, int column) const;
    // The words the grid found no room for, left off the board.
    const std::vector<std::string>& getLeftOutWords() const { return m_vLeftOut; }
    engine::DrawNode* getCurrentLine() const { return m_pCurrentLine; }
    bool isDragging() const { return m_bTileHit; }
    point getStartCell() const { return m_startCell; }
    point getEndCell() const { return m_endCell; }

private:
    engine::Vec2 getPositions();
    engine::Vec2 getEndPosition(int count);
    std::vector<std::string> getWord() const;
    bool isValidRange(point start, point end) const;
    void createbrush(const engine::Vec2& position);
    void drawingbrush(const engine::Vec2& from, const engine::Vec2& to);
    void drawingbrushonCompletion(const engine::Vec2& from, const engine::Vec2& to);
    void drawingbrushonHintCompletion(const engine::Vec2& from, const engine::Vec2& to);
    void drawingbrushonOpponentAnswered(const engine::Vec2& from, const engine::Vec2& to);
    void setAnimatedColors();
    void popOutAnswer(const engine::Vec2& from, const engine::Vec2& to);
    void checkweatherAllPuzzlesGotSolved();
    void checkweatherAllPuzzlesGotSolvedChlng();

    void removeCurrentLine();
    void letGoOfCurrentLine() { m_pCurrentLine = nullptr; }
    engine::DrawNode* newLine();
    void drawSegment(const engine::Vec2& from, const engine::Vec2& to, const engine::Color4F& colour);
    // The tile under a location among all cells (or the guided word's), the
    // last in row order winning; false when none.
    bool hitTile(const engine::Vec2& location, bool guidedOnly, point& cell) const;
    void beginDrag(const engine::Vec2& location, bool guidedOnly);
    void moveDrag(const engine::Vec2& location, bool guidedOnly);
    // Judges the selection on release: quest (any word), one-word modes.
    void endDrag(const engine::Vec2& location, bool oneWord, bool guided);
    void step(point& p, int dr, int dc) const { p.row += dr, p.column += dc; }
    bool inside(point p) const { return p.row >= 0 && p.column >= 0 && p.row < m_iGridSize && p.column < m_iGridSize; }

    WS_GameLayer* m_pGameLayer = nullptr;  // not owned
    int m_iGridSize = 2;
    std::string m_grid[kMaxSide][kMaxSide];
    WS_OptionsObject* m_tiles[kMaxSide][kMaxSide] = {};
    float m_fLayoutX = 34.f;
    float m_fLayoutY = 0.f;
    float m_fAreaWidth = 700.f;
    float m_fAreaHeight = 700.f;
    float m_fTileSize = 1.f;
    int m_iWordCount = 0;
    int m_iFilledCells = 0;
    int m_iTutorialWordsPlaced = 0;
    std::vector<std::string> m_vLeftOut;

    point m_startCell;
    point m_endCell;
    engine::Vec2 m_startPosition;
    engine::Vec2 m_endPosition;
    bool m_bTileHit = false;
    engine::DrawNode* m_pCurrentLine = nullptr;
    engine::Color4F m_strokeColour;
    std::string m_strAnswer;
    int m_iAnswerLength = 0;
    int m_iWordsSolved = 0;
    std::vector<point> m_vTutorialCells;
    int m_iGuideStep = 0;
    engine::Vec2 m_guideFrom;
    engine::Vec2 m_guideTo;
};
