#pragma once
// The falling piece of the brick game: chooses and previews the next kind,
// spawns it at the top, lets it fall on a speed-dependent clock, moves it
// while Left or Right is held, turns it, and writes it into the board when
// it lands.

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}  // namespace engine
class BrickG1_Owner;

class Brick_customLeftButtonProtocol {
public:
    virtual ~Brick_customLeftButtonProtocol() = default;
    virtual void LeftButtonOn() {}
    virtual void LeftButtonOff() {}
};
class Brick_customRightButtonProtocol {
public:
    virtual ~Brick_customRightButtonProtocol() = default;
    virtual void RightButtonOn() {}
    virtual void RightButtonOff() {}
};
class Brick_customDownButtonProtocol {
public:
    virtual ~Brick_customDownButtonProtocol() = default;
    virtual void DownButtonOn() {}
    virtual void DownButtonOff() {}
};

// One cell of the falling piece; it keeps its square beside its sprite.
class BrickG1_Shape {
public:
    BrickG1_Shape(engine::SpriteBatchNode* batch, int column, int row);
    ~BrickG1_Shape();
    BrickG1_Shape(const BrickG1_Shape&) = delete;
    BrickG1_Shape& operator=(const BrickG1_Shape&) = delete;

    void onUpdateFrame(float dt);  // one row down
    void setToLeft();
    void setToRight();
    void setSquare(int column, int row);
    int column() const { return m_iColumn; }
    int row() const { return m_iRow; }
    engine::Vec2 getPosition() const;
    void setBlink();
    void removeSprite();
    engine::Sprite* sprite() const { return m_pSprite; }

private:
    engine::SpriteBatchNode* m_pBatch = nullptr;
    engine::Sprite* m_pSprite = nullptr;
    int m_iColumn = 0;
    int m_iRow = 0;
};

class BrickG1_ShapeManager : public Brick_customLeftButtonProtocol,
                             public Brick_customRightButtonProtocol,
                             public Brick_customDownButtonProtocol {
public:
    static constexpr int kKinds = 13;

    explicit BrickG1_ShapeManager(BrickG1_Owner* owner);
    ~BrickG1_ShapeManager() override;
    BrickG1_ShapeManager(const BrickG1_ShapeManager&) = delete;
    BrickG1_ShapeManager& operator=(const BrickG1_ShapeManager&) = delete;

    void LeftButtonOn() override { m_bLeftHeld = true; }
    void RightButtonOn() override { m_bRightHeld = true; }
    void LeftButtonOff() override { m_bLeftHeld = false; }
    void RightButtonOff() override { m_bRightHeld = false; }
    void DownButtonOn() override { doSetSpeed(); }
    void DownButtonOff() override { doResetSpeed(); }

    void onUpdateFrame(float dt);
    void doCreateShape();
    void doCreateNextShape();
    void doLeftMove();
    void doRightMove();
    void stopShapeAtAnyLocation();
    void doSetSpeed();
    void doResetSpeed();
    void doSetLebelSpeed();
    void doSetLevel(int level) { m_iLevel = level; }
    void doSetPause() { m_bTurnLocked = true; }
    void doSetResume() { m_bTurnLocked = false; }
    void doRotation();

    // The kind the preview shows, which the next spawn brings in; the demo
    // and the tests set it.
    void setNextKind(int kind);
    int getNextKind() const { return m_iNextKind; }
    int getFamily() const { return m_iFamily; }
    int getTurnState() const { return m_iTurnState; }
    float getFallInterval() const { return m_fFallInterval; }
    // The current piece's squares in list order.
    std::vector<engine::Vec2> cellSquares() const;
    const std::vector<engine::Sprite*>& previewSprites() const { return m_vPreview; }

private:
    struct Square {
        int c = 0;
        int r = 0;
    };
    bool lit(int c, int r) const;
    Square base(int i, const Square& v) const;
    bool doCheckBeforeRotation(const Square& v);
    bool doCheckForDifferentShapeBeforeRotation(const Square& v);
    void doRotationAfterCheck(const Square& v);
    void doRotationOfDifferentShapeAfterCheck(const Square& v);
    bool sweepRefused(const Square& v);
    void fillTurnPoints(const Square& v);
    void setPositionOfShape();
    void fallStep();
    void sinkStep();
    bool sideMove(int dx);

    BrickG1_Owner* m_pOwner = nullptr;
    engine::SpriteBatchNode* m_pBatch = nullptr;
    std::vector<engine::Sprite*> m_vPreview;
    std::vector<std::unique_ptr<BrickG1_Shape>> m_vCells;
    std::array<Square, 16> m_turnPoints{};
    Square m_sinkTarget{};
    bool m_bLandingMark = false;
    bool m_bTurnLocked = false;
    bool m_bLeftHeld = false;
    bool m_bRightHeld = false;
    float m_fFallTimer = 0.f;
    float m_fFallInterval = 0.f;
    float m_fBaseInterval = 0.f;
    float m_fSpeed = 1.f;
    float m_fLeftTimer = 0.f;
    float m_fRightTimer = 0.f;
    int m_iTurnState = 0;
    int m_iFamily = 0;
    int m_iNextKind = 0;
    bool m_bSinkTargetKnown = false;
    int m_iLevel = 1;
};
