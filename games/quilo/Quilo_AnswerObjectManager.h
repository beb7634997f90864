#pragma once
// The answer row of a Quilo board: four tiles that fill from the left with
// the units taken from the option tiles. A full row is judged against every
// word of the puzzle (any listed anagram is right). A tap on a filled tile
// gives its unit back to the option tile it came from; a hint places the
// right unit at the leftmost empty place and locks it for the puzzle.

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class Quilo_GameLayer;

class Quilo_AnswerObject : public engine::Node {
public:
    Quilo_AnswerObject(Quilo_GameLayer* layer, const engine::Vec2& position, const std::string& rightUnit);
    ~Quilo_AnswerObject() override;

    void scaleUpanimationForStart(float delay);
    void setAnswerTileLetter(const std::string& unit);
    void setAnswerTileLetterEmpty();
    void setAnswerGridTouchedonBegan();
    void setAnsGridTouchBeganRemoved();
    void setAnswerOnSkip();
    void AnimateLetterTile();
    void AnimateLetterTileForWrong();

    bool HasContain() const { return m_bHasContent; }
    std::string getAnswerLetter() const { return m_strAnswerLetter; }
    std::string getLetterAnswered() const { return m_strAnsweredLetter; }
    engine::Label* getLetterLabel() const { return m_pLetterLabel; }
    engine::Sprite* getTileSprite() const { return m_pTileSprite; }
    engine::Rect getAnswerRect() const;
    bool isHintLocked() const { return m_bIsHintLocked; }
    void setHintLocked() { m_bIsHintLocked = true; }
    bool isPressed() const { return m_bIsPressed; }

    int m_iOptionIndex = 0;

private:
    void scaleUpanimationForLetterAdd();
    void scaleDownanimationForLetterRemove();
    void setactualParams();
    void setTouchedParams();

    [[maybe_unused]] Quilo_GameLayer* m_pGameLayer;
    engine::Vec2 m_vPosition;
    std::string m_strAnswerLetter;
    std::string m_strAnsweredLetter;
    bool m_bHasContent = false;
    bool m_bIsHintLocked = false;
    bool m_bIsPressed = false;
    engine::Sprite* m_pTileSprite = nullptr;
    engine::Sprite* m_pGlowSprite = nullptr;
    engine::Label* m_pLetterLabel = nullptr;
};

class Quilo_AnswerObjectManager : public engine::Ref {
public:
    explicit Quilo_AnswerObjectManager(Quilo_GameLayer* layer);
    ~Quilo_AnswerObjectManager() override;

    void createAnswerObject(const std::vector<std::string>& words, const std::vector<std::string>& units);
    void startingAnimationForAnswerObjects();
    void setAnsweredObject(const std::string& unit, int optionIndex);

    void onToucbeganOnAnswerGrid(const engine::Vec2& point);
    bool onTouchAnswerGrid(const engine::Vec2& point);
    void touchedGridNorma();

    void setSingAnsGridNotTouched(int optionIndex);
    void MakeSingleTileEmpty(Quilo_AnswerObject* tile);
    void makeAnswerTilesEmpty();
    void MakeAllTilesEmpty();

    bool isAllTilesFulled() const;
    std::string getAnsweredString() const;
    bool checkWeatherAnsweredRight() const;
    void AnimateAnswerForRight();
    void AnimateAnswerForWrong();
    void enableTouches();
    void setAnsweredObjectForHint();
    // The answer tile the next hint fills (the first empty one), or -1.
    int nextHintTile() const;
    // Fills the answer tile at index with its own unit, locked, as a hint
    // does; nothing for an index with no empty tile.
    void revealHintAt(int index);
    void showRightAnswer();

    static std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    void createWord(const std::vector<std::string>& words);
    static float getRespectiveHeight(float y);

    const std::vector<Quilo_AnswerObject*>& getAnswerObjects() const { return m_pAnswerObjects; }
    const std::vector<std::string>& getWords() const { return m_WordArray; }

private:
    bool tutorialStepTwo() const;

    Quilo_GameLayer* m_pGameLayer;
    std::vector<Quilo_AnswerObject*> m_pAnswerObjects;  // one reference each
    std::vector<std::string> m_WordArray;
    Quilo_AnswerObject* m_pPressedTile = nullptr;
};
