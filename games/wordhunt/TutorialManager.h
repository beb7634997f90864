#pragma once
// The first-puzzle clue tutorial: two dim bands slide in from the top and
// the bottom with "GuesstheAnswer" and "TapContinue" rising from below; the
// first tap after they settle sends everything away, and the answer step
// (the clue grid's green ring on the next right tile) follows on the same
// puzzle.

#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

class HudLayer;
class Tutorial;

enum TutorialType : int {
    TutorialType_None = 0,
    TutorialType_Clue = 1,
};

class TutorialManager : public engine::Ref {
public:
    explicit TutorialManager(HudLayer* hud);
    ~TutorialManager() override;

    void CreateTutorialWithType(TutorialType type);
    void setTouchOn() { m_bTouchEnabled = true; }
    void OnTouchBegan(const engine::Vec2& point);
    void OnTouchMoved(const engine::Vec2&) {}
    void OnTouchEnded(const engine::Vec2&) {}
    void OnTouchCancelled(const engine::Vec2& point) { OnTouchEnded(point); }
    void RemoveTutorial();

    Tutorial* getCurrentTutorial() const { return m_pCurrentTutorial; }
    TutorialType getType() const { return m_eType; }
    bool isTouchEnabled() const { return m_bTouchEnabled; }

private:
    HudLayer* m_pHud;
    Tutorial* m_pCurrentTutorial = nullptr;
    TutorialType m_eType = TutorialType_None;
    bool m_bTouchEnabled = false;
};

class Tutorial : public engine::Node {
public:
    Tutorial();
    ~Tutorial() override;
};

class TutorialClue : public Tutorial {
public:
    explicit TutorialClue(HudLayer* hud);
    // The "Try by yourself" variant that nothing shows.
    TutorialClue(HudLayer* hud, bool secondVariant);
    ~TutorialClue() override;

    void AnimateAlphaSprite();
    void AnimateSecAlphaSprite();

    engine::Sprite* getTopBand() const { return m_pTopBand; }
    engine::Sprite* getBottomBand() const { return m_pBottomBand; }
    engine::Label* getGuessLabel() const { return m_pGuessLabel; }
    engine::Label* getContinueLabel() const { return m_pContinueLabel; }
    std::string getDescription() const override { return "TutorialClue"; }

private:
    TutorialManager* m_pManager;
    engine::Sprite* m_pTopBand = nullptr;
    engine::Sprite* m_pBottomBand = nullptr;
    engine::Sprite* m_pDim = nullptr;
    engine::Label* m_pContinueLabel = nullptr;
    engine::Label* m_pGuessLabel = nullptr;
    engine::Label* m_pTryLabel = nullptr;
};
