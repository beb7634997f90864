#pragma once
// The guided first word of a player's first Quest: a dark band with an
// instruction and an "Okay" button rises from the bottom, a hand glides
// along the first word and the grid draws a guide line over it. The
// manager is held by its owner and never added to the scene; what it shows
// it adds to the layer it is given.

#include <functional>

#include "engine/base/Node.h"

namespace engine {
class Sprite;
}

class CMenuItemImage;

class WS_TutorialManager : public engine::Node {
public:
    explicit WS_TutorialManager(const std::function<void()>& unused);
    ~WS_TutorialManager() override;

    void GameLayer_Tutorial_1(engine::Node* layer, const engine::Vec2& start, const engine::Vec2& end,
                              const std::function<void()>& stepDone);
    void OkeyButtonPressed();
    void Remove1stNode();
    void add_bg_tutorial(const engine::Vec2& position, engine::Node* parent);
    void add_instructions(const std::string& text, const engine::Vec2& position, int fontSize, engine::Node* parent);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    engine::Sprite* add_tap_icon_Move(const engine::Vec2& start, const engine::Vec2& end, engine::Node* parent);
    void setPositionOfHand(const engine::Vec2& position);
    void Node_CallBack_witTap(engine::Node* panel, int rise, engine::Sprite* hand, bool fade);
    void setOpaqueToHand(engine::Node* hand);

    engine::Node* getPanel() const { return m_pPanel; }
    engine::Sprite* getHand() const { return m_pHand; }

private:
    engine::Node* m_pPanel = nullptr;   // child of the board layer
    engine::Sprite* m_pHand = nullptr;  // child of the board layer
    std::function<void()> m_fnStepDone;
};
