package com.orvane.zandri;

/**
 * The app's native-call class: results and data the Java side hands to the
 * game library. Each method is bound by the VM to the library's exported
 * function Java_com_orvane_zandri_NativeCall_<name> when first called.
 */
public final class NativeCall {
    private NativeCall() {}

    public static native void onInAppPurchaseSuccess(String product);
    public static native void onInAppPurchaseFailed(String name);
    public static native void onPlayServicesLogInSuccess();
    public static native void onPlayServicesLogInFailed();
    public static native void onPlayServicesLogOutSuccess();
    public static native void onPlayServicesLogOutFailed();
    public static native void onVideoAdsCloseAfterRewardGrant();
    public static native void onVideoAdsSuccess();
    public static native void onVideoAdsFailed();
    public static native String getNotificationText(String tag);
    public static native String getShareDisplaymessageStr();
    public static native String getShareDeeplinkStr();
    public static native String getSelectedLanguage();
    public static native boolean isNotificationEnabled();
    public static native boolean isIncentiveEnabled();
    public static native void setReferalTimeStamp(long time);
    public static native void setReferalZandris(int n);
    public static native void setReferalHints(int n);
    public static native void claimZandris(int n);
    public static native void startDailyChallenge(String data, String id, String imageUrl);
    public static native void getJsonData(String stats, String played);
    public static native void claimHints(int n);
    public static native void setLanguage(String language);
    public static native void showDailychallenge();
    public static native void showBuyCoinsPopUp();
    public static native void showFreeHintsPopUp();
    public static native void showFreeCoinsPopUp();
    public static native void reloadData();
    public static native void enableShareButton();
    public static native void sendsingleInviteResponse(int result, String ids);
    public static native int getFutureTimeInHour();
}
