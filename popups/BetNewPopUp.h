#pragma once
// A five-row stake picker of fees 25 to 1000; no screen creates it. Unlike
// the stake picker of the betting layers it stores no fee or win amount.

#include <functional>

#include "popups/FlowPopUp.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine
class CMenuItemImage;

class BetNewPopUp : public FlowPopUp {
public:
    explicit BetNewPopUp(const std::function<void()>& closeCallback);
    ~BetNewPopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void OnBuyButtonPressed(engine::Ref* sender);
    void OnUpdateFrame(float dt);
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount);
    // Tints the label through three colours for ever (action tag 1).
    static void doAlertAnimation(engine::Label* label);

private:
    void addStakeButton(float y, int tag, int fee);

    bool m_bRewardPending = false;
    int m_iRewardAmount = 0;
    engine::Menu* m_pMenu = nullptr;
};
