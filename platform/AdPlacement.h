#pragma once
// Where a native ad is shown; the bridge passes it to the Java side and the
// wallet reports it. Its numbers travel in analytics records.

// The popup that hosts a native ad.
enum NatitiveAdPopupType : int {
    NATIVE_AD_EXIT_POPUP = 0,            // "Exit_popup"
    NATIVE_AD_NOT_ENOUGH_COIN = 1,       // "Not_enough_coin"
    NATIVE_AD_GAME_COMPLETE = 2,         // "Game_complete_popup"
    NATIVE_AD_GAME_COMPLETE_REVIVE = 3,  // "Game_complete_popup"
    NATIVE_AD_BUY_COINS = 4,             // "Buy_coins"
    NATIVE_AD_GAME_COMPLETE_RESULT = 5,  // "Game_complete_popup"
    NATIVE_AD_EXIT_SHARE_POPUP = 6,      // "Exit_popup"
    NATIVE_AD_FREE_ZANDRI = 7,           // "Free_zandri"
};
