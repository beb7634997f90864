package zuze.app;

import com.orvane.zandri.NativeCall;
import com.orvane.zandri.ZandriActivity;

/**
 * Java code that a test runs to call the library's entry points the way the
 * app does: through the native methods of NativeCall and of the activity,
 * which the VM resolves by their exported names in the loaded library.
 * Loading the library from here ties it to the app stand-ins' class loader.
 */
public final class NativeDriver {
    private NativeDriver() {}

    public static void load(String path) { System.load(path); }

    /** A native method the library does not export: calling it must fail. */
    public static native void notExportedByTheLibrary();

    public static void callMissing() { notExportedByTheLibrary(); }

    /** Calls a no-argument void entry point of NativeCall by name. */
    public static void call(String name) {
        switch (name) {
            case "onPlayServicesLogInSuccess": NativeCall.onPlayServicesLogInSuccess(); break;
            case "onPlayServicesLogInFailed": NativeCall.onPlayServicesLogInFailed(); break;
            case "onPlayServicesLogOutSuccess": NativeCall.onPlayServicesLogOutSuccess(); break;
            case "onPlayServicesLogOutFailed": NativeCall.onPlayServicesLogOutFailed(); break;
            case "onVideoAdsCloseAfterRewardGrant": NativeCall.onVideoAdsCloseAfterRewardGrant(); break;
            case "onVideoAdsSuccess": NativeCall.onVideoAdsSuccess(); break;
            case "onVideoAdsFailed": NativeCall.onVideoAdsFailed(); break;
            case "showDailychallenge": NativeCall.showDailychallenge(); break;
            case "showBuyCoinsPopUp": NativeCall.showBuyCoinsPopUp(); break;
            case "showFreeHintsPopUp": NativeCall.showFreeHintsPopUp(); break;
            case "showFreeCoinsPopUp": NativeCall.showFreeCoinsPopUp(); break;
            case "reloadData": NativeCall.reloadData(); break;
            case "enableShareButton": NativeCall.enableShareButton(); break;
            default: throw new IllegalArgumentException("no entry point " + name);
        }
    }

    /** Calls a void entry point of NativeCall that takes one text. */
    public static void callText(String name, String a) {
        switch (name) {
            case "onInAppPurchaseSuccess": NativeCall.onInAppPurchaseSuccess(a); break;
            case "onInAppPurchaseFailed": NativeCall.onInAppPurchaseFailed(a); break;
            case "setLanguage": NativeCall.setLanguage(a); break;
            default: throw new IllegalArgumentException("no entry point " + name);
        }
    }

    /** Calls a void entry point of NativeCall that takes one int. */
    public static void callInt(String name, int n) {
        switch (name) {
            case "setReferalZandris": NativeCall.setReferalZandris(n); break;
            case "setReferalHints": NativeCall.setReferalHints(n); break;
            case "claimZandris": NativeCall.claimZandris(n); break;
            case "claimHints": NativeCall.claimHints(n); break;
            default: throw new IllegalArgumentException("no entry point " + name);
        }
    }

    public static void setReferalTimeStamp(long time) { NativeCall.setReferalTimeStamp(time); }
    public static void startDailyChallenge(String data, String id, String url) { NativeCall.startDailyChallenge(data, id, url); }
    public static void getJsonData(String stats, String played) { NativeCall.getJsonData(stats, played); }
    public static void sendsingleInviteResponse(int result, String ids) { NativeCall.sendsingleInviteResponse(result, ids); }

    /** Calls a text-answering entry point of NativeCall; tag is used by getNotificationText only. */
    public static String ask(String name, String tag) {
        switch (name) {
            case "getNotificationText": return NativeCall.getNotificationText(tag);
            case "getShareDisplaymessageStr": return NativeCall.getShareDisplaymessageStr();
            case "getShareDeeplinkStr": return NativeCall.getShareDeeplinkStr();
            case "getSelectedLanguage": return NativeCall.getSelectedLanguage();
            default: throw new IllegalArgumentException("no entry point " + name);
        }
    }

    public static boolean isNotificationEnabled() { return NativeCall.isNotificationEnabled(); }
    public static boolean isIncentiveEnabled() { return NativeCall.isIncentiveEnabled(); }
    public static int getFutureTimeInHour() { return NativeCall.getFutureTimeInHour(); }

    /** Calls one of the activity's entry points on the given activity. */
    public static void activity(ZandriActivity a, String name, boolean flag, String text) {
        switch (name) {
            case "locationIsReady": a.locationIsReady(flag); break;
            case "appInteractionFromNotification": a.appInteractionFromNotification(flag); break;
            case "firebaseConfigFetched": a.firebaseConfigFetched(flag); break;
            case "openBiddingTimeStat": a.openBiddingTimeStat(text, flag); break;
            case "shareStatusOnOtherApp": a.shareStatusOnOtherApp(flag); break;
            default: throw new IllegalArgumentException("no entry point " + name);
        }
    }
}
