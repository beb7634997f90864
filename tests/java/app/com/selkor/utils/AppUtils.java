package com.selkor.utils;

import zuze.rig.Recorder;

/** Stand-in of the app's static utility class; records and answers like the activity. */
public final class AppUtils {
    private AppUtils() {}

    public static String getBuildVersion() { Recorder.record("getBuildVersion"); return Recorder.text("getBuildVersion"); }
    public static String getUniqueDeviceId() { Recorder.record("getUniqueDeviceId"); return Recorder.text("getUniqueDeviceId"); }
    public static String getForceUpdateVersion() { Recorder.record("getForceUpdateVersion"); return Recorder.text("getForceUpdateVersion"); }
    public static String getNetworkPopupVariant() { Recorder.record("getNetworkPopupVariant"); return Recorder.text("getNetworkPopupVariant"); }
    public static String getResearchPopupPlacement() { Recorder.record("getResearchPopupPlacement"); return Recorder.text("getResearchPopupPlacement"); }
    public static String getResearchPopupLocationMin() { Recorder.record("getResearchPopupLocationMin"); return Recorder.text("getResearchPopupLocationMin"); }
    public static String getResearchPopupLocationMax() { Recorder.record("getResearchPopupLocationMax"); return Recorder.text("getResearchPopupLocationMax"); }
    public static String getLobbyShareLanguge() { Recorder.record("getLobbyShareLanguge"); return Recorder.text("getLobbyShareLanguge"); }
    public static String getShowDabrinGameVariant() { Recorder.record("getShowDabrinGameVariant"); return Recorder.text("getShowDabrinGameVariant"); }
    public static String getDabrinPromoMinimumVersion() { Recorder.record("getDabrinPromoMinimumVersion"); return Recorder.text("getDabrinPromoMinimumVersion"); }
    public static String getDabrinPromoLink() { Recorder.record("getDabrinPromoLink"); return Recorder.text("getDabrinPromoLink"); }
    public static String getLatitude() { Recorder.record("getLatitude"); return Recorder.text("getLatitude"); }
    public static String getLongitude() { Recorder.record("getLongitude"); return Recorder.text("getLongitude"); }
    public static String getAppsflyerAdvertiserId() { Recorder.record("getAppsflyerAdvertiserId"); return Recorder.text("getAppsflyerAdvertiserId"); }
    public static void sendCrashlyticsLog(String a0, String a1) { Recorder.record("sendCrashlyticsLog", a0, a1); }
    public static void sendUserLoad(String a0, String a1, String a2) { Recorder.record("sendUserLoad", a0, a1, a2); }
    public static void registerHintNotification() { Recorder.record("registerHintNotification"); }
    public static void cancelLocalNotification() { Recorder.record("cancelLocalNotification"); }
    public static void updateHintNotification() { Recorder.record("updateHintNotification"); }
    public static void setAppInForeGround(boolean a0) { Recorder.record("setAppInForeGround", a0); }
    public static void setDeviceLocation() { Recorder.record("setDeviceLocation"); }
}
