/*
 * Fills in one constant Look for DeepLinkPopUp and reports the popup's lifetime as a pair of stats
 * calls, true on construction and false on destruction.
 */
#include "popups/DLChallengePopUp.h"

namespace {
// Positional: the order must follow Look's fields.
const DeepLinkPopUp::Look kLook = {"DLChallengePopUp", true, "Challenge", "RushIcon.png",
                                   "DeepLinkChallenge1", 750.f, "DeepLinkChallenge2", 620.f,
                                   "timer.png", 493.f, "DeepLinkChallenge3", 344.f, 187.f, 0.f};
}  // namespace

DLChallengePopUp::DLChallengePopUp(const std::function<void()>& closeCallback) : DeepLinkPopUp(closeCallback, kLook) {
    sendStatsData(true, "daily_challenge_popup", "", false);
}

DLChallengePopUp::~DLChallengePopUp() { sendStatsData(false, "daily_challenge_popup", "", false); }
