#pragma once
// The bridge on Android: each request becomes a call of an instance method
// of the running activity ("com/orvane/zandri/ZandriActivity", the object
// engine::JniHelper::getActivity() holds), looked up by name and signature
// on every call; a method the activity lacks answers the default (nothing,
// false, 0 or the empty text). Results the Java side reports through the JNI
// entry points become program-wide flags or custom events, dispatched
// synchronously on the engine's thread.

#include <jni.h>

#include <cstdint>
#include <string>

#include "engine/platform/JniHelper.h"
#include "platform/InterfaceManager.h"

class AndroidInterfaceManager : public InterfaceManager {
public:
    static constexpr const char* kActivityClass = "com/orvane/zandri/ZandriActivity";

    AndroidInterfaceManager() = default;

    // Every operation but those the table keeps at the interface's default.
#define ANDROID_DECLARE(result, name, parameters, arguments, answer, android) \
    ANDROID_DECLARE_##android(result, name, parameters)
#define ANDROID_DECLARE_JAVA(method, signature) ANDROID_OVERRIDE
#define ANDROID_DECLARE_OWN(method, signature) ANDROID_OVERRIDE
#define ANDROID_DECLARE_LOCAL ANDROID_OVERRIDE
#define ANDROID_DECLARE_BASE(result, name, parameters)
#define ANDROID_OVERRIDE(result, name, parameters) result name parameters override;
    BRIDGE_OPERATIONS(ANDROID_DECLARE)
#undef ANDROID_DECLARE
#undef ANDROID_DECLARE_JAVA
#undef ANDROID_DECLARE_OWN
#undef ANDROID_DECLARE_LOCAL
#undef ANDROID_DECLARE_BASE
#undef ANDROID_OVERRIDE

    // --- members nothing in the library calls ------------------------------
    void ShowLeaderboard() { ShowLeaderboard(0); }
    void UnlockAchievement(int id, int steps);  // "unlockAchievement" "(II)V"
    std::string GetVersion();                   // "getVersion"; "" if missing
    // The Java call ShowNativeAds makes: "showNativeAds" "(IIIII)V".
    void showAdMobNativeAd(int layout, int x, int y, int width, int height);

    // Calls the activity's method `name` with signature "()V".
    void CallVoidMethod(const char* name);

    // A Java string answered by `method` as UTF-8 text; null gives the empty
    // text. The string's characters are released after the copy; the string
    // reference itself stays the caller's to delete.
    static std::string validateJstring(const engine::JniMethodInfo& method, jstring string);

    // What the Java side's "no video" answer does, whichever bridge hears
    // it: the player is told, and the screen that asked hears of it (by its
    // flags or by the "VideoAdsFailed" event).
    static void reportVideoUnavailable(InterfaceManager& bridge);

    // OnInAppSuccess and OnInAppFailed store their text in the interface's
    // m_strProductId (and a success's order id in m_strOrderId) before they
    // raise their event.
    // Coins of a promotion offer; never written here, so 0.
    int m_iPromotionOfferCoins = 0;

private:
    // A method of the activity: its name and JNI signature.
    struct JavaMethod {
        const char* name;
        const char* signature;
    };
    // The Java method of each operation, by the operation's name (empty for
    // the operations that call none).
    struct Java {
#define ANDROID_JAVA_METHOD(result, name, parameters, arguments, answer, android) \
    static constexpr JavaMethod name = ANDROID_JAVA_METHOD_##android;
#define ANDROID_JAVA_METHOD_JAVA(method, signature) JavaMethod{method, signature}
#define ANDROID_JAVA_METHOD_OWN(method, signature) JavaMethod{method, signature}
#define ANDROID_JAVA_METHOD_LOCAL JavaMethod{}
#define ANDROID_JAVA_METHOD_BASE JavaMethod{}
        BRIDGE_OPERATIONS(ANDROID_JAVA_METHOD)
#undef ANDROID_JAVA_METHOD
#undef ANDROID_JAVA_METHOD_JAVA
#undef ANDROID_JAVA_METHOD_OWN
#undef ANDROID_JAVA_METHOD_LOCAL
#undef ANDROID_JAVA_METHOD_BASE
    };

    // Calls `method` on the activity with the arguments and answers its
    // result as R; a missing activity or method answers R's default.
    template <typename R, typename... Arguments>
    static R callJava(JavaMethod method, const Arguments&... arguments);
    // True when the activity is there and has the method.
    static bool activityHas(JavaMethod method);
};

