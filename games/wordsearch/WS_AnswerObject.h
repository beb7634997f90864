#pragma once
// The word list of a word-search board: the words to find, the check of a
// dragged selection against them, found words marked, hints revealing a
// word letter by letter, and the opponent's finds in a match.
//
// Quest shows up to six words in two rows of three and brings in a hidden
// word each time one is found; Challenge, Multiplayer and the guided board
// show one word at a time and accept only that one.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

class WS_GameLayer;

// A cell, {row, column}.
using WS_Cell = std::vector<int>;

class WS_AnswerObject : public engine::Ref {
public:
    WS_AnswerObject(WS_GameLayer* layer, const std::string& text, const engine::Vec2& position, int number,
                    const std::vector<std::string>& units);
    ~WS_AnswerObject() override;

    engine::Sprite* getansSprite() const { return m_pAnswerSprite; }
    engine::Label* getAnswerLabel() const { return m_pAnswerLabel; }
    const std::string& getAnsString() const { return m_strAnswer; }
    bool getIsanswered() const { return m_bAnswered; }
    std::vector<std::string> getstringArray() const { return m_vUnits; }
    int getUnitCount() const { return static_cast<int>(m_vUnits.size()); }
    int getHintCount() const { return m_iHintCount; }
    void sethintCount() { ++m_iHintCount; }

    void setIndexOftheAnswer(const std::vector<WS_Cell>& cells);
    bool hasCells() const { return !m_vCells.empty(); }
    // The cell of the next unit a hint reveals; {-1, -1} when there is none.
    WS_Cell getHintIndex() const { return getHintIndxat(m_iHintCount); }
    WS_Cell getHintIndxat(int i) const;
    int getIndexArraySize() const { return static_cast<int>(m_vCells.size()); }
    const std::vector<WS_Cell>& getCells() const { return m_vCells; }

    void setAnswered(bool answered);
    void setAnsweredForChlng(bool answered);
    void animateLetter(float unused);
    void makeObjInvisible();
    void setOpacityOfWord(float opacity);
    void setOpacityOfWordTo();

private:
    engine::Sprite* m_pAnswerSprite = nullptr;  // child of the board layer
    engine::Label* m_pAnswerLabel = nullptr;    // child of the panel
    WS_GameLayer* m_pGameLayer = nullptr;       // not owned
    std::string m_strAnswer;
    bool m_bAnswered = false;
    std::vector<std::string> m_vUnits;
    std::vector<WS_Cell> m_vCells;
    int m_iHintCount = 0;
    float m_fOpacity = 255.f;
};

class WS_AnswerObjectManager : public engine::Ref {
public:
    explicit WS_AnswerObjectManager(WS_GameLayer* layer);
    ~WS_AnswerObjectManager() override;

    void createWord(const std::vector<std::string>& words);
    void createWordChlng(const std::vector<std::string>& words);
    static std::vector<std::string> split(const std::string& text, char separator);

    void showFirstWord(int unused);
    void showwordByWord(int unused);
    void showwordByWordForMultiplayer();

    bool CheckWeatherAnswerRight(const std::vector<std::string>& selection);
    bool isAnswerCorrectForChlng(const std::vector<std::string>& selection);
    void showHint();
    // The word the next hint goes to (the first not found), or -1; and the
    // reveal of that word's next unit.
    int nextHintWord() const;
    void showHintIn(int index);
    void changeIndexForHint() { ++m_iCurrentWord; }
    void showRemainingWords(const engine::Vec2& position, WS_AnswerObject* found);
    void showAnswerFromOpponent(const std::string& unused);
    void setAnswerIndex(const std::string& word, const std::vector<std::string>& units,
                        const std::vector<WS_Cell>& cells);
    void getStrtPositionofCurrentWord(int n);
    // Drops the words the grid could not place, so a board never asks for
    // a word that is not on it; the Quest rows close up.
    void removeUnplacedWords();
    static float getRespectiveHeight(float y);

    const std::vector<WS_AnswerObject*>& getAnswers() const { return m_vAnswers; }
    int getCurrentWordIndex() const { return m_iCurrentWord; }
    int getNextHiddenWordIndex() const { return m_iNextHiddenWord; }
    // The word being asked, null once the list is done.
    WS_AnswerObject* getCurrentWord() const;
    int getFoundCount() const;

private:
    static bool matches(const WS_AnswerObject* word, const std::vector<std::string>& selection);
    void layOutQuest();
    void callUpCurrentWord(float delay);

    std::vector<WS_AnswerObject*> m_vAnswers;  // owned
    WS_GameLayer* m_pGameLayer = nullptr;      // not owned
    int m_iCurrentWord = 0;
    int m_iNextHiddenWord = 6;
    bool m_bOneAtATime = false;
};
