#pragma once
// The four option tiles of a Quilo board, set out as a diamond under the
// answer row: each carries one letter unit of the puzzle's word. A tap on
// a filled tile (begun and ended on it) takes its unit into the answer
// row, a swipe takes the tiles in the order the finger enters them, and a
// tap on an emptied tile gives its unit back. A hint locks the tiles of
// its unit for the rest of the puzzle.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class Quilo_GameLayer;

class Quilo_OptionsObject : public engine::Ref {
public:
    Quilo_OptionsObject(Quilo_GameLayer* layer, const engine::Vec2& position, const std::string& unit, int index);
    ~Quilo_OptionsObject() override;

    void scaleUpanimationForStart(float delay);
    void scaleUpTileForRightAnswer();
    void setOptionGridTouched();
    void setOptionGridTouchRemoved();
    void setOptionGridTouchedonBegan();
    void setOptionGridTouchBeganRemoved();

    bool IsTouched() const { return m_bIsTouched; }
    bool isHintLocked() const { return m_bIsHintLocked; }
    void setHintLocked() { m_bIsHintLocked = true; }
    bool isHighlighted() const { return m_bIsHighlighted; }
    int getTileIndex() const { return m_iTileIndex; }
    std::string getOptionLetter() const { return m_strLetter; }
    engine::Label* getLetterLabel() const { return m_pLetterLabel; }
    engine::Sprite* getTileSprite() const { return m_pTileSprite; }
    engine::Sprite* getGlowSprite() const { return m_pGlowSprite; }
    const engine::Vec2& getPosition() const { return m_vPosition; }
    engine::Rect getOptionrect() const;

private:
    void scaleDownanimationForLetterRemove();
    void setTileLetterEmptyAndInvisble();
    void scaleUpanimationForLetterAdd();
    void setTileLetterFilledAndVisible();
    void setactualParams();
    void setonTouchedParams();

    [[maybe_unused]] Quilo_GameLayer* m_pGameLayer;
    engine::Vec2 m_vPosition;
    std::string m_strLetter;
    int m_iTileIndex;
    engine::Sprite* m_pTileSprite = nullptr;
    engine::Sprite* m_pGlowSprite = nullptr;
    engine::Label* m_pLetterLabel = nullptr;
    bool m_bIsTouched = false;
    bool m_bIsHintLocked = false;
    bool m_bIsHighlighted = false;
};

class Quilo_OptionObjectManager : public engine::Ref {
public:
    explicit Quilo_OptionObjectManager(Quilo_GameLayer* layer);
    ~Quilo_OptionObjectManager() override;

    void createOptionObjects(const std::vector<std::string>& units);
    void startingAnimationsOptionObjects();
    void animateOptionAfterRightAnswerDone();
    void setAlloptionGridsTouchedOnSkip();

    void onTouchBeganOptionGrid(const engine::Vec2& point, bool quiet);
    void onTutorOfQuilo(const engine::Vec2& point, bool quiet);
    void onTouchMoveOptionGrid(const engine::Vec2& point, bool unused, const std::vector<engine::Vec2>& points);
    bool onTouchOptionGrid(const engine::Vec2& point, bool unused, const std::vector<engine::Vec2>& points);
    bool TouchingSinglegrid(const engine::Vec2& point, bool unused);
    void touchOnEmptyOption(Quilo_OptionsObject* tile);
    // Locks the tiles of `unit` up to the first filled one and takes that
    // one; the index of the tile taken, 0 when none was filled.
    int onHintTouched(int unused, const std::string& unit);
    void setSingoptionGridNotTouched(int index);
    void setoptionGridsNotTouched();

    std::string getTouchedLetter() const { return m_strTouchedLetter; }
    int getTouchedIndex() const { return m_iTouchedIndex; }
    const std::vector<Quilo_OptionsObject*>& getOptionObjects() const { return m_pOptionObjects; }
    static float getRespectiveHeight(float y);

    int m_iTouchedIndex = 0;

private:
    bool tutorialStepTwo() const;
    void highlight(Quilo_OptionsObject* tile, bool quiet);

    Quilo_GameLayer* m_pGameLayer;
    std::vector<Quilo_OptionsObject*> m_pOptionObjects;  // one reference each
    std::string m_strTouchedLetter = " ";
    int m_iTutorialTapCount = 0;
};
