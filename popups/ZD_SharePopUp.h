#pragma once
// Between levels, asks the player to share the game: the next share message
// of the language (the rotation the exit popups move on too), "Share" and
// "Later". The game, game type and level of its counters are the base's
// m_eGame, m_eGameType and m_iPopUpValue, set by whoever opens it.

#include "popups/EconomyPopUp.h"

struct PopUpRequest;

class ZD_SharePopUp : public EconomyPopUp {
public:
    explicit ZD_SharePopUp(const std::function<void()>& closeCallback);
    ~ZD_SharePopUp() override;

    // The popup for a request, or none when the language has no message to
    // show: the next message is picked first, so nothing opens empty.
    static PopUp* forRequest(const PopUpRequest& request);

    void OnButtonPressed(engine::Ref* sender) override;
    void onShareButtonPressed();
    void OnLinkPressed() {}
};
