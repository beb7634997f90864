#pragma once
// The hub's free hint claim at launch: tells the player that free hints are
// waiting, takes them by its button or doubles them by a rewarded video.
// The claim proper is granted whenever the popup closes, by its button, a
// tap outside or the back key (grantClaim, which the hub calls).

#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class FreeHintsClaimPopup : public EconomyPopUp {
public:
    explicit FreeHintsClaimPopup(const std::function<void()>& closeCallback);

    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }

    void OnClaimButtonPressed(engine::Ref* sender);
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void closePopup(int tag);

    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void AddNumberOfHints(const engine::Vec2& position, const std::string& text, float fontSize, float width,
                          float height, engine::Node* parent);

    // The claim as the hub grants it when this popup has closed; true when
    // the popup's own button (or its video) closed it.
    static void grantClaim(bool fromPopUpButton);

private:
    CMenuItemImage* m_pClaimButton = nullptr;
    engine::Label* m_pCaption = nullptr;
    engine::Sprite* m_pBackground = nullptr;
};
