#pragma once
// The panels of the first-play tutorial: the dark strip with the
// instruction and its "Okay" button that rises over the board, and the
// empty panel of the second step, where the board's hand does the
// teaching. The board decides which step shows and when (its tutorial
// hooks); this class only builds a step's panel on the layer it is given
// and takes it away again. It is owned by the board, never a child of it:
// only its panel is.

#include <functional>
#include <string>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Ref;
}  // namespace engine

class CMenuItemImage;

class Quilo_TutorialManager : public engine::Node {
public:
    Quilo_TutorialManager();
    ~Quilo_TutorialManager() override;

    // The first step: the instruction and "Okay", rising from below.
    void Quilo_GL_tutoria6(engine::Node* layer, const std::function<void()>& callback);
    // The highest the first panel's backing may rise to (the layer's y),
    // so that it leaves the tiles it speaks of in view.
    void setPanelCeiling(float y) { m_fPanelCeiling = y; }
    // The second step: the first panel goes at once, an empty one replaces it.
    void Quilo_GL_tutorial2(engine::Node* layer, const std::function<void()>& callback);
    // The panel slides down off the screen and goes.
    void AnimateAlphaSprite();
    void removeChildren();
    void OnButtonPressed(engine::Ref* sender);

    engine::Node* getTutorialNode() const { return m_pTutorialNode; }
    CMenuItemImage* getOkayButton() const { return m_pOkayButton; }
    std::string getDescription() const override { return "Quilo_TutorialManager"; }

private:
    void Node_CallBack(engine::Node* node, int dy);
    void add_bg_tutorial(const engine::Vec2& point, engine::Node* parent);
    void add_instructions(const std::string& text, const engine::Vec2& point, int size, engine::Node* parent);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void dropPanel();

    engine::Node* m_pTutorialNode = nullptr;
    CMenuItemImage* m_pOkayButton = nullptr;
    float m_fPanelCeiling = 1e9f;
    std::function<void()> m_fnTutorialCallBack;
};
