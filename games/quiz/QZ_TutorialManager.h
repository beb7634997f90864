#pragma once
// The quiz's tutorial cards: a dark card with one instruction and an
// "Okay" button rises from below over a dimmed question; the game layer
// decides which card shows and what its "Okay" leads to.

#include <functional>
#include <string>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

class CMenuItemImage;

class QZ_TutorialManager : public engine::Node {
public:
    QZ_TutorialManager();
    ~QZ_TutorialManager() override;

    void QZ_GL_tutorial9(engine::Node* layer, const std::function<void()>& onDone, const std::function<void()>& onShown);
    void QZ_GL_tutorial8(engine::Node* layer, const std::function<void()>& onDone, const std::function<void()>& onShown);
    void QZ_GL_tutorial7(engine::Node* layer, const std::function<void()>& onDone);
    void OnButtonPressed(engine::Ref* sender);
    void AnimateAlphaSprite();
    void removeChildren();
    void Node_CallBack(engine::Node* node, float rise);
    void add_instructions(const std::string& tag, const engine::Vec2& at, float size, engine::Node* parent,
                          const engine::Size& box = engine::Size(750.f, 300.f));
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& onClick);

    engine::Node* getCurrentCard() const { return m_pCard; }
    std::string getDescription() const override { return "QZ_TutorialManager"; }

private:
    engine::Node* startCard(engine::Node* parent, int z, float startY, bool dim, const std::function<void()>& onDone);
    void addOkay(engine::Node* card, const engine::Vec2& at, int number);
    void edgedPanel(engine::Node* card, float scaleY);

    engine::Node* m_pCard = nullptr;
    std::function<void()> m_Done;
};
