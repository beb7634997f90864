#pragma once
// The question before the player leaves a game in progress: Yes leaves,
// No stays. Above it room for a native ad, or, when "EXIT_SCREEN_SHARE" is
// set, a share block with the next share message.

#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

class ExitPopUp : public EconomyPopUp {
public:
    explicit ExitPopUp(const std::function<void()>& closeCallback);

    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }
    void SetBannerHide() override { hideBannerOnTablet(); }

    void AddSharePopUp();
    void onGreedyButtonPressed();
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

    float getVerticalOffset() const { return m_fOffset; }

private:
    CMenuItemImage* textButton(const std::string& text, const engine::Size& box, float x, float y, int tag,
                               const std::function<void(engine::Ref*)>& callback);

    engine::Sprite* m_pPanel = nullptr;
    float m_fOffset = 0.f;
    engine::Menu* m_pMenu = nullptr;
};
