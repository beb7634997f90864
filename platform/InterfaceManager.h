#pragma once
// The bridge to the app's Java side. Every request the library makes of the
// platform (ads, purchases, sign-in, analytics, notifications, sharing,
// remote values, the daily quiz) is one virtual operation here, and every
// result the Java side reports through the JNI entry points enters through
// the same interface. The default bodies answer the value members (empty,
// 0, false) or the fixed texts of the operations' table; a platform
// implementation overrides what it serves. Texts are UTF-8 byte strings.
//
// Reach it only through the holder:
//   InterfaceManagerInstance::getInstance()->getInterfaceManager()->ShowToastMessage(...)

#include <cstdint>
#include <memory>
#include <string>

#include "platform/AdPlacement.h"
#include "engine/base/Singleton.h"
#include "platform/BridgeOperations.h"

namespace engine {
class Node;
}

class InterfaceManager {
public:
    InterfaceManager() = default;
    // The holder may replace the implementation (the desktop host, tests),
    // so deletion through this type must be sound.
    virtual ~InterfaceManager() = default;

    InterfaceManager(const InterfaceManager&) = delete;
    InterfaceManager& operator=(const InterfaceManager&) = delete;

    // --- the operations, in their slot order (platform/BridgeOperations.h) --
#define BRIDGE_DECLARE(result, name, parameters, arguments, answer, android) \
    virtual result name parameters;
    BRIDGE_OPERATIONS(BRIDGE_DECLARE)
#undef BRIDGE_DECLARE

    // --- value members answered by the default bodies ----------------------
    // The product of the last successful purchase or the name of the last
    // failed one, stored before "PurchaseSucceed" or "PurchaseFailed" goes
    // out; the purchase handlers read it to see whose result it is.
    std::string m_strProductId;
    // The store's order id of the last successful purchase, when the Java
    // side told one; empty otherwise and after a failure.
    std::string m_strOrderId;
    // Stores what the Java side reports of a purchase: a success's text is
    // the product id, or the product id, one space and the store's order id
    // ("com.zandripackage.hints25 GPA.3312-1234-5678-90123"); a failure's is
    // its name. Every bridge's OnInAppSuccess and OnInAppFailed store
    // through these before they raise their event.
    void storePurchaseSuccess(const std::string& text);
    void storePurchaseFailure(const std::string& name);
    std::string m_strCurrencyType;
    std::string m_strCloudData;
    std::string m_strProfileName;
    std::string m_strUpdateVersion;
    std::string m_strProfileImage;
    int m_iInboxMessageCount = 0;
    int m_iDurationForAds = 0;
    bool m_bVideoAdsAvailable = false;
    bool m_bPlayServicesLoggedIn = false;
    bool m_bFreeHintAvailable = false;
    bool m_bNetworkAvailable = false;
    bool m_bPromotionOfferAvailable = false;
    std::string m_strIncentivePriority;
    bool m_bQuizEnabled = false;
    int m_iQuizDisplayCount = 0;
    std::string m_strQzEnabled;
    std::string m_strExperimentName;
    std::string m_strBonusTime;
    std::int64_t m_lIncentiveTimeStamp = 0;
    int m_iIncentiveCoins = 0;
    int m_iIncentiveHints = 0;
    std::int64_t m_lReferalTimeStamp = 0;
    std::string m_strDailyChallengeRewards;
    int m_iReferalCoins = 0;
    int m_iReferalHints = 0;
};

// The process-wide holder of the one bridge implementation. Its first use
// creates the Android bridge (platform/AndroidInterfaceManager.h). Never
// destroyed: callers everywhere hold the bridge only for one call, and entry
// points may arrive until the process ends; a test reset installs a fresh
// Android bridge, as a new process would have.
class InterfaceManagerInstance
    : public engine::Singleton<InterfaceManagerInstance, engine::resetOrder::kGame> {
public:

    InterfaceManager* getInterfaceManager() const { return m_pInterfaceManager; }

    // Installs another implementation (the desktop host's base bridge, a test
    // double); null installs a fresh Android bridge. The holder owns it from
    // then on and deletes the previous one, so no caller may keep a pointer
    // across this call.
    void setInterfaceManager(std::unique_ptr<InterfaceManager> impl);

    InterfaceManagerInstance(const InterfaceManagerInstance&) = delete;
    InterfaceManagerInstance& operator=(const InterfaceManagerInstance&) = delete;

private:
    friend Singleton;
    InterfaceManagerInstance();
    static void resetInstance() {
        if (InterfaceManagerInstance* holder = existingInstance()) holder->setInterfaceManager(nullptr);
    }

    InterfaceManager* m_pInterfaceManager = nullptr;
    std::unique_ptr<InterfaceManager> m_owned;
};
