#pragma once
// The snake: its head steered by the four direction buttons, its body
// following square by square, the food, the step clock, the score, the
// levels and speeds, and the four lives. The snake crawls off one edge
// and comes back on the opposite one; running into any lit LED (its own
// body or a wall) costs a life.

#include <memory>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Sprite;
}
class G4_Layer;
class G4_SnakeManager;
class LedTileManager;

// The direction interfaces the console's buttons press.
class customLeftButtonProtocol {
public:
    virtual ~customLeftButtonProtocol() = default;
    virtual void LeftButtonOn() {}
    virtual void LeftButtonOff() {}
};
class customRightButtonProtocol {
public:
    virtual ~customRightButtonProtocol() = default;
    virtual void RightButtonOn() {}
    virtual void RightButtonOff() {}
};
class customUpButtonProtocol {
public:
    virtual ~customUpButtonProtocol() = default;
    virtual void UpButtonOn() {}
    virtual void UpButtonOff() {}
};
class customDownButtonProtocol {
public:
    virtual ~customDownButtonProtocol() = default;
    virtual void DownButtonOn() {}
    virtual void DownButtonOff() {}
};

class G4_SnakeHead : public customLeftButtonProtocol,
                     public customRightButtonProtocol,
                     public customUpButtonProtocol,
                     public customDownButtonProtocol {
public:
    G4_SnakeHead(G4_SnakeManager* manager, const engine::Vec2& square, G4_Layer* layer);

    // A turn is taken only across the axis of the last step, so the snake
    // never reverses onto itself; of several between two steps the last wins.
    void LeftButtonOn() override;
    void RightButtonOn() override;
    void UpButtonOn() override;
    void DownButtonOn() override;

    void moveHead();
    void doReset(const engine::Vec2& square);
    void doResetAfterPreLevel(const engine::Vec2& square);
    // The centre point of the head's square.
    engine::Vec2 getG4_SnakeHeadPosition() const;

    const engine::Vec2& square() const { return m_square; }
    const engine::Vec2& appliedDirection() const { return m_applied; }
    const engine::Vec2& requestedDirection() const { return m_requested; }
    int livesLost() const { return m_iLivesLost; }

private:
    [[maybe_unused]] G4_Layer* m_pLayer;
    G4_SnakeManager* m_pManager;
    LedTileManager* m_pField;
    engine::Vec2 m_square;
    engine::Vec2 m_applied;
    engine::Vec2 m_requested;
    int m_iLivesLost = 0;
};

class G4_SnakeBody {
public:
    G4_SnakeBody(G4_SnakeManager* manager, const engine::Vec2& square);
    void setPosition(const engine::Vec2& square);
    const engine::Vec2& getTileLocation() const { return m_square; }

private:
    [[maybe_unused]] G4_SnakeManager* m_pManager;
    LedTileManager* m_pField;
    engine::Vec2 m_square;
};

// The food: a blinking sprite of its own over an unlit square, so the head
// enters it without a collision.
class G4_SnakeBonus {
public:
    explicit G4_SnakeBonus(G4_SnakeManager* manager);
    ~G4_SnakeBonus();
    G4_SnakeBonus(const G4_SnakeBonus&) = delete;
    G4_SnakeBonus& operator=(const G4_SnakeBonus&) = delete;

    bool checkCollisionWithHeadPosition(const engine::Vec2& point) const;
    void setVisible();
    void doStopAnimation();
    void doResumeAnimation();
    const engine::Vec2& doGetPosition() const { return m_position; }
    engine::Sprite* sprite() const { return m_pSprite; }

private:
    [[maybe_unused]] G4_SnakeManager* m_pManager;
    engine::Sprite* m_pSprite = nullptr;
    engine::Vec2 m_position;
};

class G4_SnakeManager {
public:
    static constexpr int kLives = 4;
    static constexpr int kFoodsPerLevel = 15;

    explicit G4_SnakeManager(G4_Layer* layer);
    ~G4_SnakeManager();
    G4_SnakeManager(const G4_SnakeManager&) = delete;
    G4_SnakeManager& operator=(const G4_SnakeManager&) = delete;

    void createSnake();
    // Counts frames, not seconds: dt is not used.
    void onUpdateFrame(float dt);
    void moveBodyElementsToPosition(const engine::Vec2& oldHeadSquare);
    void snakeShouldGrow() { m_bGrow = true; }
    void doSetScoreAndLebel();
    bool CheckCollisionWithPosition(const engine::Vec2& square) const;
    void doSetVisiblity(int marker);
    void doStop() { m_bStopped = true; }
    void doNotStop() { m_bStopped = false; }
    void doGameOver();
    void createSnakeAfterCollission();
    void createSnakeAfterPreLebel();

    G4_SnakeHead* getSnakeHead() const { return m_pHead.get(); }
    G4_Layer* getG4_Layer() const { return m_pLayer; }
    LedTileManager* getTileManager() const { return m_pField; }
    G4_SnakeBonus* doGetG4_SnakeBonus() const { return m_pFood.get(); }

    int score() const { return m_iScore; }
    int level() const { return m_iLevel; }
    int speed() const { return m_iSpeed; }
    int foodsThisLevel() const { return m_iFoods; }
    float stepThreshold() const { return m_fThreshold; }
    bool isStopped() const { return m_bStopped; }
    // Head first, then the body to the tail.
    std::vector<engine::Vec2> squares() const;
    engine::Sprite* lifeMarker(int n) const { return n >= 1 && n <= kLives ? m_aMarkers[n - 1] : nullptr; }

private:
    void dropBody();
    void newBody();
    static float thresholdFor(int speed);

    G4_Layer* m_pLayer;
    std::unique_ptr<G4_SnakeHead> m_pHead;
    std::unique_ptr<G4_SnakeBonus> m_pFood;
    LedTileManager* m_pField;
    std::vector<std::unique_ptr<G4_SnakeBody>> m_vBody;
    engine::Sprite* m_aMarkers[kLives] = {};
    bool m_bGrow = false;
    bool m_bStopped = false;
    float m_fThreshold = 0.75f;
    float m_fAccumulator = 0.f;
    int m_iScore = 0;
    int m_iLevel = 1;
    int m_iSpeed = 1;
    int m_iFoods = 0;
};
