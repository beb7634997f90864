#pragma once
// The cards of a player's first game against the computer: each slides up
// over the board as a dark band with a line of help, and slides away when
// the game or the player's button takes it down. Which cards were put up
// and taken down is kept in the store, so each is seen once. The cards run
// only while the program's tutorial switch is on.

#include <functional>
#include <string>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

class CMenuItemImage;
namespace engine {
class Sprite;
}

class Snake_TutorialGame : public engine::Node {
public:
    // The tags of the cards on their parents.
    static constexpr int kStep0Tag = 1;
    static constexpr int kStep1Tag = 2;
    static constexpr int kStep2Tag = 3;
    static constexpr int kStep3Tag = 4;
    static constexpr int kCompleteTag = 5;
    static constexpr int kComplete1Tag = 6;
    // What the completion card's claim pays.
    static constexpr int kReward = 100;

    static Snake_TutorialGame* create();
    ~Snake_TutorialGame() override;
    std::string getDescription() const override { return "Snake_TutorialGame"; }

    // Where the screen's lower left corner lies in the space of the card's
    // parent: the origin on a layer, (-384, -512) on a popup.
    void setOrigin(const engine::Vec2& origin) { m_origin = origin; }

    void Snake_TutorialGame0(engine::Node* parent);
    void Snake_TutorialGame1(engine::Node* parent);
    void Snake_TutorialGame2(engine::Node* parent);
    void Snake_TutorialGame3(engine::Node* parent);
    void Snake_TutorialGameComplete(engine::Node* parent, const std::function<void()>& callback);
    void Snake_TutorialGameComplete1(engine::Node* parent);
    void TryButtonPressed();

    void addLine();
    void addNodeAnimation(engine::Node* card);
    // Takes a card down: the action of every card button.
    void AnimateAlphaSprite(engine::Node* card);
    static CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void onClaimButtonPressed(engine::Node* card);
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount, engine::Node* card);
    void addHandAnimation();

    void setStepClosedCallback(const std::function<void()>& callback) { m_stepClosed = callback; }
    bool isClaimed() const { return m_bClaimed; }

private:
    Snake_TutorialGame() = default;
    // The common part of every card: a new card node on the parent, below
    // the screen, with its dark band.
    engine::Node* beginCard(engine::Node* parent, int tag);
    engine::Node* addCardText(engine::Node* card, const std::string& tag, float size, const engine::Size& box,
                              float y);
    CMenuItemImage* addCardButton(engine::Node* card, const std::string& caption, const std::string& name,
                                  const engine::Vec2& at, const std::function<void()>& action);
    void addPulsingHand(engine::Node* to, const engine::Vec2& at);

    // The band of the latest card; it belongs to that card, not to us.
    engine::Sprite* m_pDim = nullptr;
    engine::Node* m_pText = nullptr;
    std::function<void()> m_stepClosed;
    bool m_bClaimed = false;
    engine::Vec2 m_origin;
};
