#pragma once
// The background picker of the word-hunt screens: two free pictures and a
// third (the Ocean) unlocked by five rewarded videos, with a progress bar.
// Applying a picture changes the owner screen's background at once.

#include <vector>

#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
class Menu;
class Sprite;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

class UiBgPopup : public EconomyPopUp {
public:
    // `background` is the owner's background sprite; it may be null.
    UiBgPopup(const std::function<void()>& closeCallback, engine::Sprite* background);
    ~UiBgPopup() override;

    static std::string getBackgroundName(int id);
    void addAlphaBg(const engine::Vec2& position, int id);
    void addActivateButton(const engine::Vec2& position, int id);
    void updateActivateButton();
    void createRewardVideoProgressBar(const engine::Vec2& position);
    void updateRewardVideoProgressBar();
    void onApplyButtonTapped(engine::Ref* sender);
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void onCloseButtonPressed(engine::Ref* sender);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

    bool isWaiting() const { return m_bWaiting; }
    const std::vector<CMenuItemImage*>& getApplyButtons() const { return m_vButtons; }

private:
    static bool oceanLocked();

    float m_fBandWidth = 10.625f;
    float m_fFillStep = 100.f;
    bool m_bWaiting = false;
    engine::Menu* m_pMenu = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    std::vector<CMenuItemImage*> m_vButtons;
    engine::ui::Scale9Sprite* m_pBarBackground = nullptr;
    engine::ui::Scale9Sprite* m_pBarFill = nullptr;
    engine::Label* m_pMessage = nullptr;
    engine::Label* m_pCount = nullptr;
};
