#pragma once
// Two hints for every friend invited, with "Continue" as the way out.

#include "popups/InviteOfferPopUp.h"

class ZD_InviteWinPopUp : public InviteOfferPopUp {
public:
    explicit ZD_InviteWinPopUp(const std::function<void()>& closeCallback);

    void OnButtonPressed(engine::Ref* sender) override;
};
