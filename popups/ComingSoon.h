#pragma once
// Tells the player that the game behind a hub tile is not there yet: the
// tile's title and "Coming soon", a Back button, and a close of its own 3 s
// after it opened. Whichever comes first decides the counters.

#include <functional>

#include "popups/EconomyPopUp.h"

class ComingSoon : public EconomyPopUp {
public:
    static constexpr float kAutoClose = 3.f;

    ComingSoon(const std::function<void()>& closeCallback, int tileType);
    ~ComingSoon() override;

    void closePopup(float elapsed);
    void OnOkButtonPressed(engine::Ref* sender);
    // The title tag of a quiz-category tile (20 to 27); "" for another.
    static const char* titleTag(int tileType);

    CMenuItemImage* getBackButton() const { return m_pBackButton; }

private:
    engine::Sprite* m_pBackground = nullptr;
    CMenuItemImage* m_pBackButton = nullptr;
    [[maybe_unused]] int m_iTileType = 0;
};
