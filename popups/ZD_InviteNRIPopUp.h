#pragma once
// The offer of the day: twice the usual hints for each friend invited,
// with a way to the hint store instead.

#include "popups/InviteOfferPopUp.h"

class ZD_InviteNRIPopUp : public InviteOfferPopUp {
public:
    explicit ZD_InviteNRIPopUp(const std::function<void()>& closeCallback);

    void OnButtonPressed(engine::Ref* sender) override;

private:
    void beforeInvite() override;
    void afterInviteDialog() override;
    void offerEvent(const std::string& action) const;
};
