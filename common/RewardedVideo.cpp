#include "common/RewardedVideo.h"

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "engine/base/ServiceRegistry.h"

RewardedVideo::Requester RewardedVideo::s_requester = nullptr;

ENGINE_REGISTER_SERVICE_RESET(RewardedVideo, 40, &RewardedVideo::reset);

void RewardedVideo::request(Requester requester, int kind) {
    s_requester = requester;
    // A result the Java side left in the polled flags for a request that was
    // dropped (its asker went) belongs to no one: it must not answer this one.
    me_bVideoAdsSucceed = false;
    me_bVideoAdsFailed = false;
    AdsPrioritywrapper::getInstance()->ShowVideoAds(kind);
}

bool RewardedVideo::takeResult(Requester requester) {
    if (requester == nullptr || requester != s_requester) return false;
    s_requester = nullptr;
    return true;
}

bool RewardedVideo::isPending(Requester requester) { return requester != nullptr && requester == s_requester; }

void RewardedVideo::forget(Requester requester) {
    if (requester == s_requester) s_requester = nullptr;
}

void RewardedVideo::reset() { s_requester = nullptr; }
