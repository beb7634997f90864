#pragma once
// Enumerations shared by the wallet, the analytics counters and every screen
// that changes the wallet or reports an event. Their numeric values travel
// in analytics records and stored keys, so they never change.

#include "base/GameTable.h"  // eGame
#include "platform/AdPlacement.h"  // NatitiveAdPopupType

// How a game is played.
enum eGameType : int {
    eGameType_None = 0,
    eGameType_Play = 1,          // Quest
    eGameType_Challenge = 2,
    eGameType_Multiplayer = 3,
    eGameType_PlayerVsComp = 4,
    eGameType_Local = 5,         // players on one device
};

// Reason of a coin change: one list for grants and spends (8 to 12 are
// spends).
enum CoinRewardType : int {
    COIN_REWARD_UNKNOWN = 0,
    COIN_REWARD_DEFAULT = 1,                   // "default": first-launch balance
    COIN_REWARD_REWARD_VIDEO = 2,              // "reward_video"
    COIN_REWARD_MINI_ROLL = 3,                 // "mini_roll"
    COIN_REWARD_PURCHASED = 4,                 // "purchased"
    COIN_REWARD_QUEST_LEVEL_COMPLETE = 5,      // "quest_level_complete"
    COIN_REWARD_CHALLENGE_LEVEL_COMPLETE = 6,  // "challenge_level_complete"
    COIN_REWARD_CHALLENGE_GAME_COMPLETE = 7,   // "challenge_game_complete"
    COIN_USED_FOR_HINTS = 8,                   // "used_for_hints"
    COIN_USED_FOR_SKIP_LEVEL = 9,              // "used_for_skip_level"
    COIN_USED_FOR_CHALLENGE_ENTRY = 10,        // "used_for_challenge_entry"
    COIN_USED_FOR_REVIVE = 11,                 // "used_for_revive"
    COIN_USED_FOR_MULTIPLAYER_ENTRY = 12,      // "used_for_multiplayer_entry"
    COIN_REWARD_MULTIPLAYER_GAME_COMPLETE = 13,// "multiplayer_game_complete"
    COIN_REWARD_TIMER_INCENTIVE = 14,          // timer incentive coins (no name)
    COIN_REWARD_VIDEO_PROGRESS_BAR = 15,       // "reward_video_progress_bar"
    COIN_REWARD_SNAKE_LADDER_WIN = 16,         // "snake_ladder_win": a game won against the computer
    COIN_REWARD_DAILY_CHALLENGE_GAME_COMPLETE = 17,  // "daily_challenge_game_complete"
};

// Reason of a hint grant (hint spends carry reason 0).
enum HintRewardType : int {
    HINT_REWARD_UNKNOWN = 0,                     // "UNKNOWN"
    HINT_REWARD_DEFAULT = 1,                     // "default"
    HINT_REWARD_REWARD_VIDEO = 2,                // "reward_video"
    HINT_REWARD_MINI_ROLL = 3,                   // "mini_roll"
    HINT_REWARD_PROGRESSION_LEVEL_COMPLETE = 4,  // "progression_level_complete"
    HINT_REWARD_PROGRESSION_REGION_COMPLETE = 5, // "progression_region_complete"
    HINT_REWARD_WC_MILESTONE_COMPLETE = 6,       // "wc_milestone_complete"
    HINT_REWARD_PURCHASED = 7,                   // "purchased"
    HINT_REWARD_DAILY_CHALLENGE_GAME_COMPLETE = 8,// "daily_challenge_game_complete"
    HINT_REWARD_TIMER_CLAIM = 9,                 // "timer_claim"
    HINT_REWARD_INCENTIVE = 10,                  // "incentive"
    HINT_REWARD_VIDEO_PROGRESS_BAR = 11,         // "reward_video_progress_bar"
    HINT_REWARD_SHARE_LOBBY_WHATSAPP = 12,       // "share_lobby_whatsapp"
};

// Event kinds of the app-lifecycle counter.
enum AppStat : int {
    APP_STAT_BACKGROUND = 0,
    APP_STAT_FOREGROUND = 1,
    APP_STAT_CLOSE = 2,
};

// Event kinds of the hint-notification counter.
enum hintNotificationStat : int {
    HINT_NOTIFICATION_QUEUED = 0,
    HINT_NOTIFICATION_DISPLAYED = 1,
    HINT_NOTIFICATION_INTERACTED = 2,
};

// Variant of the hint-claim experiment.
using HintExperiment = int;
