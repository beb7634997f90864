#include "games/wordconnect/WC_RevivePopUp.h"

#include "games/wordconnect/WC_Common.h"

namespace {

// Word connect's marks of the revives taken in this run ("WC_COIN_BUTTON_REVIVE",
// "WC_VIDEO_BUTTON_REVIVE") and the source of its coin revive.
ReviveSettings wordConnectSettings() {
    ReviveSettings settings;
    settings.keyPrefix = "WC_";
    settings.source = "WordConnectRevive";
    return settings;
}

}  // namespace

WC_RevivePopUp::WC_RevivePopUp(const std::function<void()>& closeCallback)
    : RevivePopUp(closeCallback, wordConnectSettings()) {
    setName("WC_RevivePopUp");
    wordconnect::breadcrumb("WC_RevivePopUp", "Constructor");
}
