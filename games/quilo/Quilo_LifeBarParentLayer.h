#pragma once
// The clock of Quilo's timed modes, drawn on every board: a diamond behind
// the option tiles filled from the bottom like a tank (a full tank, 10.62,
// drains in 20 s), a ring round it that blinks on alerts and answers, and
// the invisible board area the clearing double tap is measured against.
// The level is kept in memory every frame and stored at a word's end and
// when the app goes to the background (storeLevel), not on every frame.

#include "engine/base/Node.h"
#include "engine/base/Types.h"
#include "games/shared_word/ModeCommon.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

class Quilo_LifeBarParentLayer;

class Quilo_LifeBarLayer : public engine::Node {
public:
    static constexpr float kFull = 10.62f;

    explicit Quilo_LifeBarLayer(Quilo_LifeBarParentLayer* parent);
    ~Quilo_LifeBarLayer() override;
    void setInitialScale();
    void setScaleAfterRevive();
    engine::Sprite* getBarSprite() const { return m_pBarSprite; }
    static float getRespectiveHeight(float y);

private:
    [[maybe_unused]] Quilo_LifeBarParentLayer* m_pParentLayer;
    engine::Sprite* m_pBarSprite = nullptr;
    float m_fLife = kFull;
};

class Quilo_LifeBarParentLayer : public engine::Node {
public:
    Quilo_LifeBarParentLayer();
    ~Quilo_LifeBarParentLayer() override;

    void maskImage();
    void animateForstartBorder();
    void startingAnimationForLife();
    // One drain step of dt seconds.
    void Lifeupdate(float dt, float unused1 = 0.f, float unused2 = 0.f);
    float getSpritefill() const;
    void animateForRightAnswer();
    void animateForWrongAnswer();
    void setScaleAfterRevive();
    void fadeoutLife();
    // Writes the level to "LIFEBARPREVSCALE" (flushed with the frame); at
    // a word's end and on the app's background event.
    void storeLevel() const;
    static void doAlertAnimation(engine::Node* picture, float duration, const engine::Color3B& a,
                                 const engine::Color3B& b);
    static void doAlertAnimationForWrongAns(engine::Node* picture, float duration, const engine::Color3B& a,
                                            const engine::Color3B& b);
    static float getRespectiveHeight(float y);

    engine::Sprite* getBoardSprite() const { return m_pBoardSprite; }
    engine::Sprite* getBorderSprite() const { return m_pBorderSprite; }
    engine::Sprite* getFillSprite() const { return m_pLifeBarLayer->getBarSprite(); }
    // The board area in the coordinates of the game layer this layer sits on.
    engine::Rect getBoardAreaInGameLayer() const;
    bool isAlertRunning() const { return m_bIsAlertRunning; }

private:
    Quilo_LifeBarLayer* m_pLifeBarLayer = nullptr;  // one reference of our own
    engine::ClippingNode* m_pBarClipper = nullptr;
    engine::Sprite* m_pBarStencilSprite = nullptr;
    engine::Sprite* m_pBorderSprite = nullptr;
    engine::ClippingNode* m_pBorderClipper = nullptr;
    engine::Sprite* m_pBoardSprite = nullptr;
    bool m_bIsAlertRunning = false;
    games::KeptListeners m_backgroundListener;
};
