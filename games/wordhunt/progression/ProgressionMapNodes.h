#pragma once
// The pieces of the progression map: one node per level (its button by
// status, number, name and the piece of path through it) and the
// locate-me button that brings the player's level back into view.

#include <functional>
#include <string>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// The state of one level on the map.
enum LevelStatus : int {
    LevelStatus_Completed = 0,
    LevelStatus_Current = 1,
    LevelStatus_Locked = 2,
};

class MapUnitNode : public engine::Node {
public:
    // `levelCount` places the last level's pieces.
    static MapUnitNode* create(LevelStatus status, int levelNumber, int levelCount, const std::string& levelName,
                               bool leftSide, std::function<void(int)> onTap, bool dashed);
    ~MapUnitNode() override;

    void updateNode(LevelStatus status, bool dashed);
    void setHeaderNode(LevelStatus status);
    void setPathCurve();
    void setDashedLine(bool dashed);

    LevelStatus getStatus() const { return m_eStatus; }
    int getLevelNumber() const { return m_iLevelNumber; }
    bool isLeftSide() const { return m_bLeftSide; }
    bool isDashed() const { return m_bDashed; }
    engine::MenuItemSprite* getHeaderButton() const { return m_pHeaderButton; }
    engine::Label* getNumberLabel() const { return m_pNumberLabel; }
    engine::Label* getNameLabel() const { return m_pNameLabel; }
    engine::Sprite* getPathCurve() const { return m_pPathCurve; }
    engine::Sprite* getLocatorIcon() const { return m_pLocatorIcon; }
    engine::Sprite* getPulseCircle() const { return m_pPulseCircle; }
    std::string getDescription() const override { return "MapUnitNode"; }

    // The node pictures of a status: normal, pressed.
    static const char* normalPicture(LevelStatus status);
    static const char* pressedPicture(LevelStatus status);

private:
    MapUnitNode(LevelStatus status, int levelNumber, int levelCount, bool leftSide, std::function<void(int)> onTap);
    bool initWithName(const std::string& levelName, bool dashed);
    void onHeaderPressed();

    LevelStatus m_eStatus;
    int m_iLevelNumber;
    int m_iLevelCount;
    bool m_bLeftSide;
    std::function<void(int)> m_OnTap;
    engine::MenuItemSprite* m_pHeaderButton = nullptr;
    engine::Label* m_pNumberLabel = nullptr;
    engine::Sprite* m_pNumberBadge = nullptr;
    engine::Label* m_pNameLabel = nullptr;
    engine::Sprite* m_pPathCurve = nullptr;
    engine::Sprite* m_pLocatorIcon = nullptr;
    engine::Sprite* m_pPulseCircle = nullptr;
    engine::Node* m_pPulseHolder = nullptr;
    bool m_bDashed = false;
};

class LocateMeButton : public engine::Node {
public:
    static LocateMeButton* create(std::function<void()> onPress);
    ~LocateMeButton() override;

    // Turns the arrow up (0 degrees) or down (180) when it changes.
    void setDirection(bool up);
    void show();
    void hide();
    void setEnabled(bool enabled);
    void setPosition(const engine::Vec2& position) override;

    bool pointsUp() const { return m_bUp; }
    bool isShown() const { return m_bShown; }
    engine::MenuItemSprite* getButton() const { return m_pButton; }
    std::string getDescription() const override { return "LocateMeButton"; }

private:
    explicit LocateMeButton(std::function<void()> onPress);
    bool init() override;

    engine::MenuItemSprite* m_pButton = nullptr;
    std::function<void()> m_OnPress;
    bool m_bUp = true;
    bool m_bShown = true;
    float m_fFadeTime = 0.4f;
};
