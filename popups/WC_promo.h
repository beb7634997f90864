#pragma once
// Advertises the word-connect game on the hub: a "new" ribbon, the game's
// logo and name, "Play Now" (straight into the game) and a close button.

#include <functional>

#include "popups/EconomyPopUp.h"

class WC_promo : public EconomyPopUp {
public:
    explicit WC_promo(const std::function<void()>& closeCallback);
    ~WC_promo() override;

    // Tag 1 closes, tag 2 plays.
    void OnButtonPressed(engine::Ref* sender) override;
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    // A height measured from the top of the view, kept at its distance from
    // the top on taller screens.
    static float getRespectiveHeight(float y);
};
