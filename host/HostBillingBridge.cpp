/*
 * Stands in for the store and the video ads: each request goes to the base class first, which
 * records it, and is then answered by a delayed scheduler callback that calls the exported JNI
 * functions. The callbacks work on copied values and never touch the bridge. When a purchase
 * result reaches the bridge, it is recorded, stored and then raised as an event.
 */
#include "host/HostBillingBridge.h"

#include <cstdio>
#include <cstring>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/JniHelper.h"
#include "host/HostJvm.h"
#include "platform/AndroidInterfaceManager.h"
#include "platform/JniEntryPoints.h"
#include "popups/PurchaseCredit.h"

namespace {

// The scheduler's key for the store's pending answers: they belong to no
// node and outlive whichever screen asked.
int s_storeTarget = 0;

// As the Java side reports a result: a Java string through the exported
// entry point, on the engine's thread.
void report(bool succeeded, const std::string& text) {
    std::string error;
    JNIEnv* env = hostjvm::env(error);
    if (env == nullptr) {
        std::fprintf(stderr, "zuze_host: the purchase of %s is not answered: %s\n", text.c_str(), error.c_str());
        return;
    }
    // Needs an environment with no Java caller above it, so the string is released by hand below;
    // no return to Java would free the local reference.
    jstring javaText = engine::JniHelper::newStringUTF(env, text);
    if (succeeded) {
        Java_com_orvane_zandri_NativeCall_onInAppPurchaseSuccess(env, nullptr, javaText);
    } else {
        Java_com_orvane_zandri_NativeCall_onInAppPurchaseFailed(env, nullptr, javaText);
    }
    if (javaText != nullptr) env->DeleteLocalRef(javaText);
}

void raise(const char* event) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

}  // namespace

HostBillingBridge::HostBillingBridge(bool printLive, Purchases purchases)
    : HostBridge(printLive), m_purchases(purchases) {}

std::string HostBillingBridge::priceOf(int pack) {
    // The packs' prices on the store of a test device in India.
    static const char* const kPrices[] = {"₹80.00", "₹160.00", "₹240.00"};
    // The range check keeps the index inside the table whatever tags the product list knows: a
    // known pack 1 gives the second price, while 3 or -1 gives "".
    return PurchaseCredit::coinPackForTag(pack) != nullptr && pack >= 0 && pack < 3 ? kPrices[pack] : "";
}

std::string HostBillingBridge::GetPrice(int pack) {
    // Must be set before the base call, which runs answer() on its way, and answer() is told only
    // the operation's name.
    m_iPricedPack = pack;
    return HostBridge::GetPrice(pack);
}

void HostBillingBridge::answer(const char* name, std::string& result) {
    HostBridge::answer(name, result);
    // Replaces the base's text before the call is recorded, so the log and the caller see the same
    // price.
    if (std::strcmp(name, "GetPrice") == 0) result = priceOf(m_iPricedPack);
}

void HostBillingBridge::OnInAppCoins(int pack) {
    HostBridge::OnInAppCoins(pack);
    // An unknown tag leaves the product empty, which answerLater() turns into a failure even under
    // SUCCEED.
    const EconomyProduct* product = PurchaseCredit::coinPackForTag(pack);
    answerLater(product != nullptr ? product->productId : "", kFailure);
}

void HostBillingBridge::OnInAppMiniRoll() {
    HostBridge::OnInAppMiniRoll();
    answerLater(kRollProduct, kRollFailure);
}

// FAIL and CANCEL report the same text and differ only in the delay, 1.5 against 0.5 seconds. The
// lambda owns its copy of the text, since the references passed in may be gone by then. The
// counter gives each request its own key under the shared target, so a second purchase does not
// reuse the key of one still pending.
void HostBillingBridge::answerLater(const std::string& product, const char* failure) {
    const bool succeeds = m_purchases == Purchases::SUCCEED && !product.empty();
    const float delay = m_purchases == Purchases::CANCEL ? kCancelSeconds : kPaymentSeconds;
    const std::string text = succeeds ? product : std::string(failure);
    engine::Director::getInstance()->getScheduler()->schedule(
        [succeeds, text](float) { report(succeeds, text); }, &s_storeTarget, 0.f, 0, delay, false,
        "purchase" + std::to_string(++m_iPurchasesStarted));
}

void HostBillingBridge::ShowVideoAd(int kind, const std::string& placement) {
    HostBridge::ShowVideoAd(kind, placement);
    engine::Director::getInstance()->getScheduler()->schedule(
        [](float) {
            std::string error;
            if (JNIEnv* env = hostjvm::env(error)) {
                Java_com_orvane_zandri_NativeCall_onVideoAdsFailed(env, nullptr);
            } else {
                std::fprintf(stderr, "zuze_host: the video request is not answered: %s\n", error.c_str());
            }
        },
        &s_storeTarget, 0.f, 0, kNoVideoSeconds, false, "video" + std::to_string(++m_iVideosAsked));
}

void HostBillingBridge::OnVideoAdsFailed() {
    HostBridge::OnVideoAdsFailed();
    AndroidInterfaceManager::reportVideoUnavailable(*this);
}

// The result is stored before the event is raised, so that a listener can already read it.
void HostBillingBridge::OnInAppSuccess(const std::string& product) {
    HostBridge::OnInAppSuccess(product);
    storePurchaseSuccess(product);
    raise("PurchaseSucceed");
}

void HostBillingBridge::OnInAppFailed(const std::string& product) {
    HostBridge::OnInAppFailed(product);
    storePurchaseFailure(product);
    raise("PurchaseFailed");
}
