/*
 * Declares the functions through which Java calls into the library; control enters here, and
 * results go back only as return values. Neither compiler nor linker compares these declarations
 * with the Java classes. A wrong name shows up only when Java first calls the method, as an
 * UnsatisfiedLinkError, and a wrong parameter list is not reported at all, because names with C
 * linkage carry no types. Any change of a name, package or parameter therefore has to be made on
 * both sides together.
 */
#pragma once
// The library's native methods as the app's Java side declares them: the
// class com.orvane.zandri.NativeCall (static methods) and the activity
// com.orvane.zandri.ZandriActivity (instance methods). The VM binds each
// Java method to the exported function of its JNI name, so these names and
// parameter types are the contract with the Java side.
//
// Each sets a global or a store key, forwards to the bridge or the wallet,
// or answers a value, synchronously on the calling thread (the engine's
// thread). The receiver is not used. A null Java string counts as "".

#include <jni.h>

extern "C" {

// Not bound to a Java method: the VM looks this name up itself when it loads the library. It
// returns the JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// ---- com.orvane.zandri.NativeCall ------------------------------------------
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onInAppPurchaseSuccess(JNIEnv*, jobject,
                                                                                jstring product);
// For a static Java method the VM passes the class, not an object, as the second argument. jobject
// accepts it too, since jclass derives from jobject in C++.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onInAppPurchaseFailed(JNIEnv*, jobject,
                                                                               jstring name);
// Each sign-in or sign-out attempt has separate entries for success and failure, and no reason is
// passed with a failure.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onPlayServicesLogInSuccess(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onPlayServicesLogInFailed(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onPlayServicesLogOutSuccess(JNIEnv*,
                                                                                     jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onPlayServicesLogOutFailed(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onVideoAdsCloseAfterRewardGrant(JNIEnv*,
                                                                                         jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onVideoAdsSuccess(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onVideoAdsFailed(JNIEnv*, jobject);
// Answers the translation of the tag, or an empty text when the lookup throws, so Java needs no
// exception handling for it.
JNIEXPORT jstring JNICALL Java_com_orvane_zandri_NativeCall_getNotificationText(JNIEnv*, jobject,
                                                                                jstring tag);
JNIEXPORT jstring JNICALL Java_com_orvane_zandri_NativeCall_getShareDisplaymessageStr(JNIEnv*,
                                                                                      jobject);
JNIEXPORT jstring JNICALL Java_com_orvane_zandri_NativeCall_getShareDeeplinkStr(JNIEnv*, jobject);
JNIEXPORT jstring JNICALL Java_com_orvane_zandri_NativeCall_getSelectedLanguage(JNIEnv*, jobject);
// Reads the current setting at the time of the call; a later change is not announced to Java,
// which has to ask again.
JNIEXPORT jboolean JNICALL Java_com_orvane_zandri_NativeCall_isNotificationEnabled(JNIEnv*, jobject);
JNIEXPORT jboolean JNICALL Java_com_orvane_zandri_NativeCall_isIncentiveEnabled(JNIEnv*, jobject);
// The time arrives as a 64-bit jlong; a Java int in its place would not match this signature.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_setReferalTimeStamp(JNIEnv*, jobject,
                                                                            jlong time);
// The coin and hint entries take an amount to add, not a new balance. Calling one twice with 50
// grants 100. Counts outside 1 to 100000 are dropped, and since nothing is returned, Java is not
// told.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_setReferalZandris(JNIEnv*, jobject, jint n);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_setReferalHints(JNIEnv*, jobject, jint n);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_claimZandris(JNIEnv*, jobject, jint n);
// The three texts belong to one challenge and are taken over together. The call also raises the
// flag that starts it, so it must come when all texts are ready.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_startDailyChallenge(JNIEnv*, jobject,
                                                                            jstring data,
                                                                            jstring id,
                                                                            jstring imageUrl);
// Replaces both stored texts on each call; they are kept as received, without being parsed here.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_getJsonData(JNIEnv*, jobject, jstring stats,
                                                                    jstring played);
// Grants like setReferalHints and also records the granted count in a global, 0 for a refused one.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_claimHints(JNIEnv*, jobject, jint n);
// Takes one of the known language names. Any other text, the empty one for null included unless it
// is a known name, is ignored without an answer to Java.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_setLanguage(JNIEnv*, jobject,
                                                                    jstring language);
// The four popup entries show nothing themselves. They leave keys in the store that the hub picks
// up, so they also work while the app is in the background.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_showDailychallenge(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_showBuyCoinsPopUp(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_showFreeHintsPopUp(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_showFreeCoinsPopUp(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_reloadData(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_enableShareButton(JNIEnv*, jobject);
// result is a code, not a flag: 1 means success, any other number failure.
JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_sendsingleInviteResponse(JNIEnv*, jobject,
                                                                                 jint result,
                                                                                 jstring ids);
// Answers a number of hours, 6 or 12, not a point in time.
JNIEXPORT jint JNICALL Java_com_orvane_zandri_NativeCall_getFutureTimeInHour(JNIEnv*, jobject);

// ---- com.orvane.zandri.ZandriActivity -----------------------------------------
JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_locationIsReady(JNIEnv*, jobject,
                                                                            jboolean granted);
// The activity's entries report outcomes, and a negative one is a report too: Java should call
// them with false as well, since the flag is forwarded either way.
JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_appInteractionFromNotification(
    JNIEnv*, jobject, jboolean interacted);
JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_firebaseConfigFetched(JNIEnv*, jobject,
                                                                                  jboolean ok);
JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_openBiddingTimeStat(JNIEnv*, jobject,
                                                                                jstring name,
                                                                                jboolean end);
JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_shareStatusOnOtherApp(JNIEnv*, jobject,
                                                                                  jboolean shared);

}  // extern "C"
