#pragma once
// Who asked for the rewarded video being shown. The Java side shows one
// video at a time and reports its end to every listener ("VideoAdsSucceed",
// "VideoAdsFailed"); every screen and popup asks for a video through here,
// and only the one whose request a result answers takes it. A newer request,
// of anyone, replaces one that never got its answer, so that a video is paid
// once, to the one who asked for it.
//
// A request may name what the video pays into the wallet. When its asker
// goes (the popup closed) before the answer, the video is still the
// player's: a success that comes after pays that reward into the wallet
// here, once, and tells the player by a toast; a failure, a second answer
// or a newer request pays nothing.

#include <string>

// The coins or the hints a video pays, with the wallet's source of a hint
// grant; the reason is the reward video's.
struct VideoReward {
    enum Kind { None, Coins, Hints } kind = None;
    int amount = 0;
    std::string hintSource;
    static VideoReward ofCoins(int coins) { return VideoReward{Coins, coins, std::string()}; }
    static VideoReward ofHints(int hints, const std::string& source) { return VideoReward{Hints, hints, source}; }
};

class RewardedVideo {
public:
    // Any object that asks: a screen or a popup, by its address.
    using Requester = const void*;

    using Reward = VideoReward;

    // Asks the Java side for a video on behalf of `requester`; `reward` is
    // what it pays if the requester has gone by its answer (nothing by
    // default: a revive or a skip means nothing once its screen is gone).
    static void request(Requester requester, int kind, const Reward& reward = Reward());
    // True once, for the requester of the video that ended; its request is
    // used up. False for everyone else.
    static bool takeResult(Requester requester);
    // True while the requester's request waits for its answer.
    static bool isPending(Requester requester);
    // A requester that goes away drops its request; the reward it named
    // waits for the answer on its own.
    static void forget(Requester requester);

    static void reset();

private:
    static void listen();
    static void payLeftReward();

    static Requester s_requester;
};
