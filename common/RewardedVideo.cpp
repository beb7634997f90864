#include "common/RewardedVideo.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerCustom.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

RewardedVideo::Requester RewardedVideo::s_requester = nullptr;

ENGINE_REGISTER_SERVICE_RESET(RewardedVideo, 40, &RewardedVideo::reset);

namespace {

// What the pending request pays when its asker has gone.
RewardedVideo::Reward s_reward;
// The requester a gone asker leaves behind: the video is still awaited,
// on behalf of the wallet.
const char s_leftBehind = 0;
EventDispatcher* s_dispatcher = nullptr;

bool paysSomething(const RewardedVideo::Reward& r) { return r.kind != RewardedVideo::Reward::None && r.amount > 0; }

}  // namespace

void RewardedVideo::request(Requester requester, int kind, const Reward& reward) {
    s_requester = requester;
    s_reward = reward;
    // A result the Java side left in the polled flags for a request that was
    // dropped (its asker went) belongs to no one: it must not answer this one.
    me_bVideoAdsSucceed = false;
    me_bVideoAdsFailed = false;
    if (paysSomething(reward)) listen();
    AdsPrioritywrapper::getInstance()->ShowVideoAds(kind);
}

bool RewardedVideo::takeResult(Requester requester) {
    if (requester == nullptr || requester != s_requester) return false;
    s_requester = nullptr;
    return true;
}

bool RewardedVideo::isPending(Requester requester) { return requester != nullptr && requester == s_requester; }

void RewardedVideo::forget(Requester requester) {
    if (requester == nullptr || requester != s_requester) return;
    s_requester = paysSomething(s_reward) ? &s_leftBehind : nullptr;
}

void RewardedVideo::listen() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (dispatcher == nullptr || dispatcher == s_dispatcher) return;
    s_dispatcher = dispatcher;
    dispatcher->addEventListenerWithFixedPriority(
        EventListenerCustom::create("VideoAdsSucceed", [](EventCustom*) { payLeftReward(); }), 100);
    dispatcher->addEventListenerWithFixedPriority(
        EventListenerCustom::create("VideoAdsFailed", [](EventCustom*) { takeResult(&s_leftBehind); }), 100);
}

void RewardedVideo::payLeftReward() {
    if (!takeResult(&s_leftBehind)) return;
    const Reward reward = s_reward;
    s_reward = Reward();
    PlayerController* wallet = PlayerController::sharedController();
    InterfaceManager* bridge = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    LanguageTranslator* translator = LanguageTranslator::getInstance();
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    // The wallet commits the grant at once: the request, the mark that
    // it is unpaid, lives only in memory and went with the answer.
    if (reward.kind == Reward::Coins) {
        wallet->addCoins(reward.amount, COIN_REWARD_REWARD_VIDEO, eGame_None);
        events->dispatchCustomEvent("UpdateCoins");
        bridge->ShowToastMessage(
            LanguageTranslator::withNumber(translator->getTranslatorStringWithTag("YouEarnedZandri"), reward.amount));
    } else {
        wallet->addHints(reward.amount, HINT_REWARD_REWARD_VIDEO, reward.hintSource);
        events->dispatchCustomEvent("UpdateHints");
        const char* tag = reward.amount == 1 ? "GotHint" : "GotHints";
        bridge->ShowToastMessage(
            LanguageTranslator::withNumber(translator->getTranslatorStringWithTag(tag), reward.amount));
    }
}

void RewardedVideo::reset() {
    s_requester = nullptr;
    s_reward = Reward();
    s_dispatcher = nullptr;
}
