#include "platform/DeviceInfoInterface.h"

#include <climits>
#include <cstdlib>

#include "engine/platform/JniHelper.h"
#include "platform/PlatformHooks.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* kUtils = "com/selkor/utils/AppUtils";
constexpr const char* kActivity = "com/orvane/zandri/ZandriActivity";
constexpr const char* kText = "()Ljava/lang/String;";

// A static text method of the utility class, uncached.
std::string utilityText(const char* method) {
    std::string out;
    JniHelper::callStaticStringMethod(out, kUtils, method, kText);
    return out;
}

// Text to int as the C library's atoi reads it (leading blanks, a sign,
// digits up to the first other character; no digits give 0), but an
// out-of-range value from the Java side saturates instead of being undefined.
int decimalValue(const std::string& text) {
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int activityInt(const char* method) {
    int out = 0;
    JniHelper::callIntMethod(out, JniHelper::getActivity(), kActivity, method, "()I");
    return out;
}

}  // namespace

const char* const DeviceInfoInterface::kBuiltInDabrinPromoLink =
    "https://play.google.com/store/apps/details?id=com.orvane.dabrin"
    "&referrer=utm_source%3Dzandri%26utm_medium%3Dcross_promotion";

DeviceInfoInterface::DeviceInfoInterface() = default;
DeviceInfoInterface::~DeviceInfoInterface() = default;

void DeviceInfoInterface::resetInstance() {
    DeviceInfoInterface* instance = existingInstance();
    if (!instance) return;
    DeviceInfoInterface& d = *instance;
    for (Cached* slot :
         {&d.m_forceUpdateVersion, &d.m_researchPopupLocationMax, &d.m_researchPopupLocationMin,
          &d.m_researchPopupPlacement, &d.m_lobbyShareLanguage, &d.m_uniqueDeviceId,
          &d.m_networkPopupVariant, &d.m_showDabrinGameVariant, &d.m_dabrinPromoMinimumVersion,
          &d.m_dabrinPromoLink, &d.m_clientVersion}) {
        slot->value = slot->empty;
    }
}

// ---- cached values -------------------------------------------------------------

std::string DeviceInfoInterface::validateJstring(JniMethodInfo& info, jstring value) {
    std::string out = JniHelper::jstring2string(info.env, value);
    if (info.env) {
        if (value) info.env->DeleteLocalRef(value);
        if (info.classID) info.env->DeleteLocalRef(info.classID);
    }
    info.classID = nullptr;
    return out;
}

std::string DeviceInfoInterface::cachedRead(Cached& slot, const char* javaMethod) {
    // The empty text is no value for any slot, the cross-promotion variant
    // included, whose own "no value" is "0".
    if (!slot.value.empty() && slot.value != slot.empty) return slot.value;
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kUtils, javaMethod, kText)) return slot.empty;
    auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    if (JniHelper::clearException(info.env)) {
        // A throwing Java side is no answer: keep asking next time.
        if (result) info.env->DeleteLocalRef(result);
        info.env->DeleteLocalRef(info.classID);
        return slot.empty;
    }
    // An empty answer (or "0" for the cross-promotion variant) is stored too,
    // which leaves the slot counting as empty, so the next read asks again.
    slot.value = validateJstring(info, result);
    return slot.value;
}

std::string DeviceInfoInterface::getClientVersion() {
    return cachedRead(m_clientVersion, "getBuildVersion");
}
std::string DeviceInfoInterface::getUniqueDeviceId() {
    return cachedRead(m_uniqueDeviceId, "getUniqueDeviceId");
}
std::string DeviceInfoInterface::getForceUpdateVersion() {
    return cachedRead(m_forceUpdateVersion, "getForceUpdateVersion");
}
std::string DeviceInfoInterface::getNetworkPopupVariant() {
    return cachedRead(m_networkPopupVariant, "getNetworkPopupVariant");
}
std::string DeviceInfoInterface::getResearchPopupPlacement() {
    return cachedRead(m_researchPopupPlacement, "getResearchPopupPlacement");
}
std::string DeviceInfoInterface::getResearchPopupLocationMin() {
    return cachedRead(m_researchPopupLocationMin, "getResearchPopupLocationMin");
}
std::string DeviceInfoInterface::getResearchPopupLocationMax() {
    return cachedRead(m_researchPopupLocationMax, "getResearchPopupLocationMax");
}
std::string DeviceInfoInterface::getLobbyShareLanguge() {
    return cachedRead(m_lobbyShareLanguage, "getLobbyShareLanguge");
}
std::string DeviceInfoInterface::getShowDabrinGameVariant() {
    return cachedRead(m_showDabrinGameVariant, "getShowDabrinGameVariant");
}
std::string DeviceInfoInterface::getDabrinPromoMinimumVersion() {
    return cachedRead(m_dabrinPromoMinimumVersion, "getDabrinPromoMinimumVersion");
}
std::string DeviceInfoInterface::getDabrinPromoLink() {
    std::string link = cachedRead(m_dabrinPromoLink, "getDabrinPromoLink");
    if (link == "NONE") {
        m_dabrinPromoLink.value = kBuiltInDabrinPromoLink;
        return m_dabrinPromoLink.value;
    }
    return link;
}

// ---- uncached reads ----------------------------------------------------------------

std::string DeviceInfoInterface::getLatitude() { return utilityText("getLatitude"); }
std::string DeviceInfoInterface::getLongitude() { return utilityText("getLongitude"); }
std::string DeviceInfoInterface::getAppsflyerAdvertiserId() {
    return utilityText("getAppsflyerAdvertiserId");
}
int DeviceInfoInterface::getBannerAdUnitExperimentVariant() {
    return activityInt("getBannerAdUnitExperimentVariant");
}
int DeviceInfoInterface::getInterstitialAdUnitExperimentVariant() {
    return activityInt("getInterstitialAdUnitExperimentVariant");
}

// ---- calls without a result ------------------------------------------------------

void DeviceInfoInterface::sendCrashlyticsLog(const std::string& tag, const std::string& message) {
    JniHelper::callStaticVoidMethod(kUtils, "sendCrashlyticsLog",
                                    "(Ljava/lang/String;Ljava/lang/String;)V", tag, message);
}

void DeviceInfoInterface::sendUserLoad(const std::string& a, const std::string& b,
                                       const std::string& c) {
    JniHelper::callStaticVoidMethod(kUtils, "sendUserLoad",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a,
                                    b, c);
}

void DeviceInfoInterface::sendFirebaseLogEvent(const std::string& a, const std::string& b,
                                               const std::string& c) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivity, "sendFirebaseLogEvent",
                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a, b, c);
}

void DeviceInfoInterface::sendSkCounter(const std::string& name, int value, const std::string& a,
                                        const std::string& b, const std::string& c,
                                        const std::string& d, const std::string& e,
                                        const std::string& f, const std::string& g) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivity, "sendSkCounter",
                              "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;"
                              "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                              "Ljava/lang/String;Ljava/lang/String;)V",
                              name, value, a, b, c, d, e, f, g);
}

void DeviceInfoInterface::sendSkEconomy(const std::string& name, int value, const std::string& a,
                                        const std::string& b, const std::string& c,
                                        const std::string& d, const std::string& e,
                                        const std::string& f, const std::string& g,
                                        const std::string& h) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivity, "sendSkEconomy",
                              "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;"
                              "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                              "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                              name, value, a, b, c, d, e, f, g, h);
}

void DeviceInfoInterface::registerHintNotification() {
    JniHelper::callStaticVoidMethod(kUtils, "registerHintNotification", "()V");
}
void DeviceInfoInterface::cancelLocalNotification() {
    JniHelper::callStaticVoidMethod(kUtils, "cancelLocalNotification", "()V");
}
void DeviceInfoInterface::updateHintNotification() {
    JniHelper::callStaticVoidMethod(kUtils, "updateHintNotification", "()V");
}
void DeviceInfoInterface::setAppInForeGround(bool foreground) {
    JniHelper::callStaticVoidMethod(kUtils, "setAppInForeGround", "(Z)V", foreground);
}
void DeviceInfoInterface::setDeviceLocation() {
    JniHelper::callStaticVoidMethod(kUtils, "setDeviceLocation", "()V");
}

// ---- platform stubs -------------------------------------------------------------------

std::string DeviceInfoInterface::getLocale() { return std::string(); }
std::string DeviceInfoInterface::getOSVersion() { return std::string(); }
std::string DeviceInfoInterface::getLanguage() { return std::string(); }
std::string DeviceInfoInterface::getModel() { return std::string(); }
std::string DeviceInfoInterface::getNetworkState() { return std::string(); }
std::string DeviceInfoInterface::getCarrier() { return std::string(); }

// ---- configuration refresh ---------------------------------------------------------------

void DeviceInfoInterface::firebaseConfigFetched(bool success) {
    if (success) {
        m_forceUpdateVersion.value.clear();
        getForceUpdateVersion();
        m_networkPopupVariant.value.clear();
        getNetworkPopupVariant();
        m_researchPopupPlacement.value.clear();
        getResearchPopupPlacement();
        m_lobbyShareLanguage.value.clear();
        getLobbyShareLanguge();
        m_researchPopupLocationMin.value.clear();
        getResearchPopupLocationMin();
        m_researchPopupLocationMax.value.clear();
        getResearchPopupLocationMax();
        m_showDabrinGameVariant.value = "0";
        const std::string variant = getShowDabrinGameVariant();
        platformHooks().crossPromotionVariantFetched(decimalValue(variant));
        m_dabrinPromoMinimumVersion.value.clear();
        getDabrinPromoMinimumVersion();
        m_dabrinPromoLink.value.clear();
        getDabrinPromoLink();
    }
    platformHooks().onlineDauPopupVariantFetched(decimalValue(m_networkPopupVariant.value));
}
