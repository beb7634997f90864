#pragma once
// The library's second road to the Java side, beside the bridge: device
// values (device id, build version, location), remote-configuration values
// the Java side keeps, crash-log breadcrumbs, mirrored analytics and the
// hint-claim local notification.
//
// Static methods of "com/selkor/utils/AppUtils" ("utility") and instance
// methods of the running "com/orvane/zandri/ZandriActivity" ("activity").
// Remote values and the device id are cached here so that repeated reads
// make no JNI call; a successful configuration fetch refreshes them.
//
// A missing Java class or method gives the empty text (the show-cross-
// promotion variant "0", int reads 0) and makes the calls without a result
// do nothing. Engine thread only.

#include <jni.h>

#include <string>

#include "engine/base/Node.h"
#include "engine/base/Singleton.h"

namespace engine {
struct JniMethodInfo;
}

// Lives as long as the process; a test reset forgets what it cached.
class DeviceInfoInterface : public engine::Node,
                            public engine::Singleton<DeviceInfoInterface, engine::resetOrder::kGame> {
public:

    // --- cached values ---------------------------------------------------
    std::string getClientVersion();             // utility "getBuildVersion"
    std::string getUniqueDeviceId();
    std::string getForceUpdateVersion();
    std::string getNetworkPopupVariant();
    std::string getResearchPopupPlacement();
    std::string getResearchPopupLocationMin();
    std::string getResearchPopupLocationMax();
    std::string getLobbyShareLanguge();
    std::string getShowDabrinGameVariant();     // "0" counts as no value
    std::string getDabrinPromoMinimumVersion();
    std::string getDabrinPromoLink();           // "NONE" becomes the built-in link

    // --- uncached reads --------------------------------------------------
    std::string getLatitude();
    std::string getLongitude();
    std::string getAppsflyerAdvertiserId();
    int getBannerAdUnitExperimentVariant();        // activity, "()I"
    int getInterstitialAdUnitExperimentVariant();  // activity, "()I"

    // --- calls without a result -------------------------------------------
    // The breadcrumb: tag is the class label, message the method name.
    void sendCrashlyticsLog(const std::string& tag, const std::string& message);
    void sendUserLoad(const std::string& a, const std::string& b, const std::string& c);
    void sendFirebaseLogEvent(const std::string& a, const std::string& b, const std::string& c);
    void sendSkCounter(const std::string& name, int value, const std::string& a,
                       const std::string& b, const std::string& c, const std::string& d,
                       const std::string& e, const std::string& f, const std::string& g);
    void sendSkEconomy(const std::string& name, int value, const std::string& a,
                       const std::string& b, const std::string& c, const std::string& d,
                       const std::string& e, const std::string& f, const std::string& g,
                       const std::string& h);
    void registerHintNotification();
    void cancelLocalNotification();
    void updateHintNotification();
    void setAppInForeGround(bool foreground);
    void setDeviceLocation();

    // --- platform stubs: always the empty text here --------------------------
    std::string getLocale();
    std::string getOSVersion();
    std::string getLanguage();
    std::string getModel();
    std::string getNetworkState();
    std::string getCarrier();

    // --- configuration refresh (from the JNI entry point) --------------------
    void firebaseConfigFetched(bool success);

    // Turns a Java string returned by a call into text (null gives the empty
    // text) and releases the method lookup's class reference and the string.
    std::string validateJstring(engine::JniMethodInfo& info, jstring value);

    // The store link used when the remote link is "NONE".
    static const char* const kBuiltInDabrinPromoLink;

    ~DeviceInfoInterface() override;

protected:
    DeviceInfoInterface();

private:
    friend Singleton;
    void onInstanceCreated() { init(); }
    // Forgets every cached value, as a new process starts.
    static void resetInstance();

    // One cached remote value: `empty` is the text that counts as no value.
    struct Cached {
        std::string value;
        std::string empty;
    };
    std::string cachedRead(Cached& slot, const char* javaMethod);

    Cached m_forceUpdateVersion{"", ""};
    Cached m_researchPopupLocationMax{"", ""};
    Cached m_researchPopupLocationMin{"", ""};
    Cached m_researchPopupPlacement{"", ""};
    Cached m_lobbyShareLanguage{"", ""};
    Cached m_uniqueDeviceId{"", ""};
    Cached m_networkPopupVariant{"", ""};
    Cached m_showDabrinGameVariant{"0", "0"};
    Cached m_dabrinPromoMinimumVersion{"", ""};
    Cached m_dabrinPromoLink{"", ""};
    Cached m_clientVersion{"", ""};

};
