#pragma once
// The last popup before the player leaves the app from the hub: the next
// share message of the language with a Share button, an exit button
// ("Yes") and a close button ("Close", stay).

#include "popups/EconomyPopUp.h"

class ExitSharePopUp : public EconomyPopUp {
public:
    explicit ExitSharePopUp(const std::function<void()>& closeCallback);

    void OnButtonPressed(engine::Ref* sender) override;
    void OnShareButtonPressed();
    // Despite its name, the big red button.
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
};
