#pragma once
// Leaving a snakes-and-ladders game: "Yes" leaves for the lobby (the game
// counts as lost), "No" goes back to the board. Online with ads on, a
// native ad fills its middle; otherwise the game tip does.

#include "popups/EconomyPopUp.h"

class Snake_ExitPopUp : public EconomyPopUp {
public:
    static constexpr int kType = 6;
    explicit Snake_ExitPopUp(const std::function<void()>& closeCallback);
    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    bool hasNativeAdRoom() const { return m_bNativeAd; }

private:
    // "Snakes_LaddersQuit", with the mode of the game left.
    void reportQuit();
    bool m_bNativeAd = false;
};
