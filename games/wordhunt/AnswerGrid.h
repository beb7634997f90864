#pragma once
// The answer rows below the clue grid: one row of slots per answer word, on
// one line while the words fit in ten units (gaps included), the rest on a
// second line. Letters tapped in the clue grid fly into the first empty
// slot in reading order; a full answer is judged slot by slot. The rows also
// take hints, give letters back, flash a wrong answer red, show the right
// answer after a skip and carry the simulated opponent's marks.
//
// None of these are nodes: their sprites sit directly on the board layer.

#include <functional>
#include <string>
#include <vector>

#include "common/CPoint.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

class GameLayer;
class ClueLetterTile;

class AnswerLetterTile : public engine::Ref {
public:
    AnswerLetterTile(GameLayer* board, const engine::Vec2& position, const CPoint& index,
                     const std::string& correctUnit);
    ~AnswerLetterTile() override;

    // Claims the slot for `tile` unless it is filled already.
    bool didReceiveLetter(ClueLetterTile* tile, bool byHint);
    // Shows the letter of the linked tile (green when a hint brought it).
    void setLetterVisible(ClueLetterTile* tile);
    // Filled, linked, and the letter is the one that belongs here.
    bool didValided() const;
    // Empties the slot; refused for a hint letter, an empty slot and while
    // the red flash runs.
    bool doClear();

    bool HasContain() const { return m_bFilled; }
    ClueLetterTile* getClueLetterTile() const { return m_pClueTile; }
    engine::Sprite* getLetterTileSprite() const { return m_pSprite; }
    engine::Label* getLetterLabel() const { return m_pLabel; }
    const engine::Vec2& getPosition() const { return m_Position; }
    const std::string& getAnswerLetter() const { return m_strCorrect; }
    const CPoint& getPositionIndex() const { return m_Index; }
    const std::string& getShownLetter() const { return m_strShown; }
    bool isByHint() const { return m_bByHint; }
    bool isAnimating() const { return m_bAnimating; }
    bool isMarked() const { return m_bMarked; }
    engine::Sprite* getMarkSprite() const { return m_pMark; }

    void AnimateLetterTile();
    void setAnimationComplete() { m_bAnimating = false; }
    void MoveTileTo(const engine::Vec2& offset, float duration, const std::function<void()>& callback);

    // The opponent's marks.
    void setAnswerTileColor(bool marked);
    void setAnswerTileRed(bool unused);
    void createTileBlue();
    void ShowLetterTile();

private:
    void replaceMark(const engine::Color3B& color);
    void fitLabel(const std::string& letter);

    GameLayer* m_pBoard;
    ClueLetterTile* m_pClueTile = nullptr;
    engine::Label* m_pLabel = nullptr;
    engine::Sprite* m_pSprite = nullptr;
    engine::Vec2 m_Position;
    CPoint m_Index;
    bool m_bAnimating = false;
    bool m_bByHint = false;
    bool m_bFilled = false;
    std::string m_strCorrect;
    bool m_bMarked = false;
    engine::Sprite* m_pMark = nullptr;
    std::string m_strShown;
};

class AnswerWord : public engine::Ref {
public:
    AnswerWord(GameLayer* board, const std::string& word, const engine::Vec2& start, int wordIndex);
    ~AnswerWord() override;

    AnswerLetterTile* GetEmptyTile() const;
    AnswerLetterTile* GetIncorrectTile() const;
    AnswerLetterTile* didReceiveLetter(ClueLetterTile* tile, bool byHint);
    bool didLetterFull() const;
    bool didValided() const;
    bool HasContain() const;
    bool doClear();
    bool didTouched() const { return m_bTouched; }
    const std::vector<AnswerLetterTile*>& getAnswerLetterTileArray() const { return m_vTiles; }
    AnswerLetterTile* createAnswerLetterTile(const engine::Vec2& position, const CPoint& index,
                                             const std::string& unit);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static std::vector<std::string>& split(const std::string& text, char delimiter,
                                           std::vector<std::string>& out);
    void OnTouchBegan(const engine::Vec2& point);
    void ShowCorrectAnswerLetter();
    void AnimateAnswerLetter();
    void MoveAnswerTileTo(const engine::Vec2& offset, const std::function<void()>& callback, float duration);
    int getWordIndex() const { return m_iWordIndex; }

private:
    GameLayer* m_pBoard;
    std::vector<AnswerLetterTile*> m_vTiles;
    engine::Vec2 m_Cursor;
    int m_iWordIndex;
    bool m_bTouched = false;
};

class AnswerGrid : public engine::Ref {
public:
    explicit AnswerGrid(GameLayer* board);
    ~AnswerGrid() override;

    void createWord(const std::vector<std::string>& words);
    void AddWord(const std::string& word, const engine::Vec2& start, int wordIndex);
    const std::vector<AnswerWord*>& getAnswerWordArray() const { return m_vWords; }
    const std::vector<std::string>& getWordArray() const { return m_vWordList; }
    const engine::Vec2& getLastGridPosition() const { return m_LastPosition; }
    // The top edge on screen of the answer rows as laid out: their slots,
    // or in a match the opponent's marks behind them, which stand taller.
    float getRowsTop() const;
    AnswerLetterTile* didReceiveLetter(ClueLetterTile* tile, bool byHint);
    bool didWordsFull() const;
    bool didValided() const;
    bool HasContain() const;
    bool didTouched() const;
    std::string getCurrentAnswer() const;
    bool doHint();
    bool doClear();
    void OnTouchBegan(const engine::Vec2& point);
    void OnTouchMoved(const engine::Vec2&) {}
    void OnTouchEnded(const engine::Vec2&) {}
    void OnTouchCancelled(const engine::Vec2& point) { OnTouchEnded(point); }
    void AnimateAnswerWords();
    void ShowCorrectAnswerWord();
    void MoveAnswerWord(const engine::Vec2& offset, float duration);
    void AnswerWordCallBack();
    int getTotalUnits() const { return m_iTotalUnits; }
    int getWordCount() const { return m_iWordCount; }

private:
    std::vector<AnswerWord*> m_vWords;
    GameLayer* m_pBoard;
    std::vector<std::string> m_vWordList;
    std::vector<int> m_vUnitCounts;
    engine::Vec2 m_LastPosition;
    int m_iWordCount = 0;
    int m_iTotalUnits = 0;
    int m_iFinishedMoves = 0;
};
