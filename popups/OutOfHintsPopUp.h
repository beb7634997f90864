#pragma once
// The three out-of-hints offers of one shape: hints for inviting friends
// (ZD_HintsInvitePopUp), a hint for asking friends (ZD_AskHintsPopUp) and
// one hint for a rewarded video (ZD_WatchVideoPopUp), each with a link to
// the hint store and a close button.

#include "popups/EconomyPopUp.h"

class OutOfHintsPopUp : public EconomyPopUp {
public:
    void OnButtonPressed(engine::Ref* sender) override;

protected:
    enum class Offer { Invite, Ask, Video };
    OutOfHintsPopUp(const std::function<void()>& closeCallback, Offer offer);

    // "RunningLowOnHints" or "OutOfHints".
    static std::string eventName();
    // The offer event: "Type" = kind, "Actions" = action.
    void postOffer(const std::string& kind, const std::string& action);
    // The social offers: the invite dialog or the platform's login prompt.
    bool socialOffer(int loginKind);

    Offer m_eOffer;
};

class ZD_HintsInvitePopUp : public OutOfHintsPopUp {
public:
    explicit ZD_HintsInvitePopUp(const std::function<void()>& closeCallback)
        : OutOfHintsPopUp(closeCallback, Offer::Invite) {}
    void InvitefrndsButtonPressed();
};

class ZD_AskHintsPopUp : public OutOfHintsPopUp {
public:
    explicit ZD_AskHintsPopUp(const std::function<void()>& closeCallback)
        : OutOfHintsPopUp(closeCallback, Offer::Ask) {}
    void AskHintsButtonPressed();
};

class ZD_WatchVideoPopUp : public OutOfHintsPopUp {
public:
    explicit ZD_WatchVideoPopUp(const std::function<void()>& closeCallback);
    void WatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnUpdateFrame(float dt);
    void doCoinAddUpAnimation(const engine::Vec2& position, int amount);
    void RemovePopUp();

    bool m_bHintAddUpPending = false;
};
