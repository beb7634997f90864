#pragma once
// The letter wheel of the word-connect board: one button per letter unit of
// the level on a ring, the bar above it that shows the word being formed,
// the segments between the chosen letters and the rubber band to the
// finger. A stroke chooses letters; going back onto the letter before the
// last takes the last one off again; lifting the finger submits the word to
// the answer grid and then to the level's extra words.

#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/base/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

struct LevelRecord;
class WC_AnswerGrid;
class WC_GameLayer;
class WC_PlayerInput;

class WC_InputCharacter : public engine::Sprite {
public:
    static WC_InputCharacter* create(WC_PlayerInput* wheel, std::string unit, float scale);
    ~WC_InputCharacter() override;
    bool init() override;
    void setInputCharacterSelected(bool selected);

    bool isSelected() const { return m_bSelected; }
    const std::string& getUnit() const { return m_sUnit; }
    engine::ui::Scale9Sprite* getLink() const { return m_pLink; }
    engine::Sprite* getInnerDisc() const { return m_pInner; }
    engine::Label* getLabel() const { return m_pLabel; }

private:
    WC_InputCharacter(WC_PlayerInput* wheel, std::string unit, float scale);

    engine::Sprite* m_pInner = nullptr;
    WC_PlayerInput* m_pWheel;
    engine::Label* m_pLabel = nullptr;
    std::string m_sUnit;
    bool m_bSelected = true;
    float m_fScale;
    engine::ui::Scale9Sprite* m_pLink = nullptr;
};

class WC_PlayerInput : public engine::Node {
public:
    enum Result : int { kNone = 0, kNewAnswer = 1, kOldAnswer = 2, kNewExtra = 3, kOldExtra = 4 };

    static WC_PlayerInput* create(WC_GameLayer* board, WC_AnswerGrid* grid);
    ~WC_PlayerInput() override;
    bool init() override;
    void refresh();

    void OnTouchBegan(engine::Vec2 point);
    void OnTouchMoved(engine::Vec2 point);
    void OnTouchEnded(engine::Vec2 point);
    void OnTouchCancelled(engine::Vec2 point);

    int checkAnswerAndClearSelectedCharacter();
    int checkIsExtraAnswerFound(std::string word);
    void addSelectedInputCharacter(WC_InputCharacter* button);
    void removeSelectedInputCharacter(WC_InputCharacter* button);
    WC_InputCharacter* getLastSelectedCharacter() const;
    WC_InputCharacter* getLastButOneSelectedCharacter() const;
    void drawLineBetweenCharacter();
    void updateAnswerLabel();
    void addInputCharacters();
    static engine::Vec2 getStraightPointWithRadius(float radius, float angle);
    static float getAnglebetweenTwoPoints(engine::Vec2 p, engine::Vec2 q);

    const std::vector<WC_InputCharacter*>& getLetters() const { return m_vLetters; }
    const std::vector<WC_InputCharacter*>& getSelection() const { return m_vSelection; }
    const std::vector<std::string>& getFoundExtraWords() const { return m_vFoundExtra; }
    engine::ui::Scale9Sprite* getAnswerBar() const { return m_pAnswerBar; }
    engine::ui::Scale9Sprite* getRubberBand() const { return m_pRubberBand; }
    engine::Label* getAnswerLabel() const { return m_pAnswerLabel; }
    float getRingDiameter() const { return m_fRingDiameter; }
    // The last submission's result (tests, the board's appreciation).
    int getLastResult() const { return m_iLastResult; }

private:
    WC_PlayerInput(WC_GameLayer* board, WC_AnswerGrid* grid);
    void clearLetters();
    std::vector<WC_InputCharacter*> hitButtons(const engine::Vec2& local) const;

    WC_GameLayer* m_pBoard;
    const LevelRecord* m_pLevel = nullptr;
    WC_AnswerGrid* m_pGrid;
    std::vector<std::string> m_vUnits;
    std::vector<std::string> m_vWords;
    std::vector<std::string> m_vExtraWords;
    std::vector<std::string> m_vFoundExtra;
    std::vector<WC_InputCharacter*> m_vLetters;
    std::vector<WC_InputCharacter*> m_vSelection;
    engine::ui::Scale9Sprite* m_pRubberBand = nullptr;
    engine::ui::Scale9Sprite* m_pAnswerBar = nullptr;
    engine::Label* m_pAnswerLabel = nullptr;
    float m_fRingDiameter = 0.f;
    int m_iLastResult = kNone;
};
