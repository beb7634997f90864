#pragma once
// The host program's bridge: the recorder, and the store of a test device
// in place of the app's Java billing. A purchase the library starts (a coin
// pack, the ten-roll pack) is answered a little later on the frame clock,
// as the Java side answers once the player has paid: through the library's
// JNI entry points "onInAppPurchaseSuccess" and "onInAppPurchaseFailed",
// with a real JVM's environment and strings. The results are stored and
// raised as the Android bridge does.

#include <string>

#include "host/HostBridge.h"

class HostBillingBridge : public HostBridge {
public:
    enum class Purchases {
        SUCCEED,  // the player pays
        FAIL,     // the store refuses the payment
        CANCEL,   // the player closes the payment sheet
    };
    // Seconds from the request to the store's answer.
    static constexpr float kPaymentSeconds = 1.5f;
    static constexpr float kCancelSeconds = 0.5f;
    // What the Java side reports for a failed or cancelled purchase.
    static constexpr const char* kFailure = "PurchaseFailed";
    static constexpr const char* kRollFailure = "MiniRollPurchaseFailed";
    static constexpr const char* kRollProduct = "com.zandripackage.miniroll";

    HostBillingBridge(bool printLive, Purchases purchases);

    // The store's price text of a coin pack, as the Java side formats it;
    // "" for a pack it does not sell.
    static std::string priceOf(int pack);

    std::string GetPrice(int pack) override;
    void OnInAppCoins(int pack) override;
    void OnInAppMiniRoll() override;
    void OnInAppSuccess(const std::string& product) override;
    void OnInAppFailed(const std::string& product) override;
    // No ad is ever ready here: a video request is answered "none" a
    // moment later through the JNI entry point, as the Java side answers.
    void ShowVideoAd(int kind, const std::string& placement) override;
    void OnVideoAdsFailed() override;
    static constexpr float kNoVideoSeconds = 0.5f;

protected:
    void answer(const char* name, std::string& result) override;

private:
    // The store's answer for `product` ("" when the pack does not exist,
    // which the store refuses), reported as `failure` when it fails.
    void answerLater(const std::string& product, const char* failure);

    Purchases m_purchases;
    int m_iPurchasesStarted = 0;
    int m_iVideosAsked = 0;
    int m_iPricedPack = -1;  // the pack of the GetPrice being answered
};
