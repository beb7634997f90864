package com.orvane.zandri;

/**
 * An activity of the app's class name without any of the bridge's methods:
 * every lookup by name and signature fails, as on an app build that lacks
 * them, so the library's defaults show.
 */
public class ZandriActivity {
    public ZandriActivity() {}
}
